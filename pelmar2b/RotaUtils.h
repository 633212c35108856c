#pragma once
// Rotations of a point about the X, Y and Z axes (angles in radians), and the isometric view
// of the irrigation drawings: the view angles, the rotations and the presets of "Vista 3D".
#include <array>
#include <string>

namespace pelmar2b {

struct TPunto3D {
    double x, y, z;
};

struct TPuntoPlano {
    double x, y;
};

namespace RotaUtils {
TPunto3D RotarZ(double angulo, double x, double y, double z);
TPunto3D RotarY(double angulo, double x, double y, double z);
TPunto3D RotarX(double angulo, double x, double y, double z);
}  // namespace RotaUtils

// The view presets, in the order of the "Vista 3D" combo: their names and (alfa, beta).
struct TPresetVista {
    const char* nombre;
    double alfa, beta;
};
extern const std::array<TPresetVista, 4> kPresetsVista;

// Isometric view: the point is turned about Z, then Y, then X, and projected with
// horizontal = cos a x - cos b y, vertical = sin a x + z + sin b y.
struct TVistaIsometrica {
    TPuntoPlano Proyectar(double x, double y, double z) const;
    // Angles and rotations of preset i (0 .. 3).
    void AplicarPreset(int i);

    double alfa;
    double beta;
    double gamaX = 0, gamaY = 0, gamaZ = 0;
};

// alfa = beta = 30 degrees, no rotation.
TVistaIsometrica VistaInicial();

// The step of the view buttons: 15 degrees.
double PasoVista();

}  // namespace pelmar2b
