#pragma once
// Generated looped grids for the design methods, shared by the design tests and benchmarks.
#include <cmath>
#include <memory>
#include <string>

#include "logica/red/Red.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"

namespace malla {

// Square grid of n junctions 100 m apart, pipes to the right and downwards, a reservoir of
// 80 m at one corner; elevations 0 to 12 m, demands 0.1 to 0.5 L/s. Variada: every seventh
// junction without demand and a second reservoir of 78 m at the far corner.
inline std::unique_ptr<TRed> CrearRed(int n, bool Variada = false) {
    auto red = std::make_unique<TRed>("Malla", TListaOrdenadaFabrica::GetInstance());
    const int lado = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    const auto id = [](int k) { return "J" + std::to_string(k); };
    for (int k = 0; k < n; ++k) {
        const double demanda = Variada && k % 7 == 3 ? 0 : 1e-4 + (k % 5) * 1e-4;
        red->AddNodoDatos(id(k), k % lado * 100.0, k / lado * 100.0, (k * 7) % 13, demanda);
    }
    for (int k = 0; k < n; ++k) {
        if ((k + 1) % lado != 0 && k + 1 < n)
            red->AddTubo("H" + std::to_string(k), id(k), id(k + 1), 0.3, 100, 1e-4, 0);
        if (k + lado < n) red->AddTubo("V" + std::to_string(k), id(k), id(k + lado), 0.3, 100, 1e-4, 0);
    }
    red->AddEmbalseDatos("R1", -100, 0, 0, 80);
    red->AddTubo("A1", "R1", id(0), 1.0, 100, 1e-4, 0);
    if (Variada) {
        red->AddEmbalseDatos("R2", lado * 100.0, lado * 100.0, 0, 78);
        red->AddTubo("A2", "R2", id(n - 1), 1.0, 100, 1e-4, 0);
    }
    return red;
}

}  // namespace malla
