/*
 * Turns a 3D point into drawing coordinates by rotating it and projecting it on two inclined axes.
 * A view holds the angles, and a preset replaces them all, so it also undoes earlier rotations.
 */
#include "pelmar2b/RotaUtils.h"

#include <cmath>
#include <numbers>

#include "logica/utilidades/NalvoError.h"

namespace pelmar2b {

namespace {
constexpr double kGrado = std::numbers::pi / 180;
}

const std::array<TPresetVista, 4> kPresetsVista = {{
    {"Isométrico 1", 30 * kGrado, 30 * kGrado},
    {"Isométrico 2", -30 * kGrado, -30 * kGrado},
    {"Isométrico 3", 120 * kGrado, -30 * kGrado},
    {"Isométrico 4", -30 * kGrado, 120 * kGrado},
}};

TPunto3D RotaUtils::RotarZ(double angulo, double x, double y, double z) {
    const double c = std::cos(angulo), s = std::sin(angulo);
    return {x * c - y * s, x * s + y * c, z};
}

// A positive angle takes +x towards +z, so (1, 0, 0) turned 90 degrees becomes (0, 0, 1).
TPunto3D RotaUtils::RotarY(double angulo, double x, double y, double z) {
    const double c = std::cos(angulo), s = std::sin(angulo);
    return {x * c - z * s, y, x * s + z * c};
}

TPunto3D RotaUtils::RotarX(double angulo, double x, double y, double z) {
    const double c = std::cos(angulo), s = std::sin(angulo);
    return {x, y * c - z * s, y * s + z * c};
}

TPuntoPlano TVistaIsometrica::Proyectar(double x, double y, double z) const {
    // Rotations do not commute: another order gives another view for the same angles.
    TPunto3D p = RotaUtils::RotarZ(gamaZ, x, y, z);
    p = RotaUtils::RotarY(gamaY, p.x, p.y, p.z);
    p = RotaUtils::RotarX(gamaX, p.x, p.y, p.z);
    // At 30 degrees for both angles, (1, 0, 0) lands at (0.866, 0.5) and (0, 1, 0) at (-0.866,
    // 0.5).
    return {std::cos(alfa) * p.x - std::cos(beta) * p.y, std::sin(alfa) * p.x + p.z + std::sin(beta) * p.y};
}

void TVistaIsometrica::AplicarPreset(int i) {
    Verificar(i >= 0 && i < static_cast<int>(kPresetsVista.size()), "Vista desconocida: " + std::to_string(i));
    alfa = kPresetsVista[i].alfa;
    beta = kPresetsVista[i].beta;
    gamaX = gamaY = gamaZ = 0;
}

TVistaIsometrica VistaInicial() {
    TVistaIsometrica v{};
    v.AplicarPreset(0);
    return v;
}

double PasoVista() { return 15 * kGrado; }

}  // namespace pelmar2b
