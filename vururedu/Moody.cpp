/*
 * Builds the chart by sampling: CurvasMoody steps the relative roughness geometrically, CurvaMoody
 * evaluates the shared THidraulica along the Reynolds axis for each step, and ColoresCurvas then
 * attaches a palette matched by index.
 */
#include "vururedu/Moody.h"

#include <cmath>

#include "logica/calculoHidraulico/Hidraulica.h"
#include "vururedu/HidraUtils.h"

namespace vururedu {

VectorCurvas CurvasMoody() {
    VectorCurvas r;
    for (int j = 1;; ++j) {
        const double e = 4e-6 * std::exp(0.5148 * j);
        // j = 19 gives about 0.0708 and j = 20 about 0.118, so 19 curves come out, as many as
        // kPaleta has entries.
        if (e > 0.1) break;
        r.curvas.push_back(CurvaMoody(e));
    }
    ColoresCurvas(r);
    return r;
}

VectorCoordenadas CurvaMoody(double e) {
    const THidraulica& hidraulica = THidraulica::GetInstance();
    VectorCoordenadas curva;
    for (int k = 1;; ++k) {
        // Twelve points a decade, shifted by 620: the first lies near 632, and k = 84 passes 1e8,
        // leaving 83.
        const double Re = std::pow(10.0, 1 + k / 12.0) + 620;
        if (Re > 1e8) break;
        // Vururedu's friction factor above Reynolds 4000 is its Newton-Raphson Colebrook.
        curva.push_back({hidraulica.FactorDeFriccion(1, e, Re, &ColebrookNewtonRaphson), Re, e});
    }
    return curva;
}

void ColoresCurvas(VectorCurvas& curvas) {
    static const uint32_t kPaleta[] = {0x0000FF, 0xFF0000, 0x00FF00, 0x00FFFF, 0xFF00FF, 0xFFFF00,
                                       0x216CDE, 0x51AE5A, 0xBF407C, 0x1D2563, 0x7C1414, 0x0000FF,
                                       0xFF0000, 0x00FF00, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x216CDE,
                                       0x51AE5A};
    curvas.colores.assign(std::begin(kPaleta), std::end(kPaleta));
}

}  // namespace vururedu
