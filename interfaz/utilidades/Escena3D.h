#pragma once
// The 3D chart: the series seen through an orthographic projection of rotation, elevation and
// zoom, painted back to front. The data box is scaled to a unit cube first, each axis on its own.
#include <array>
#include <vector>

#include "interfaz/utilidades/EscenaGrafica.h"

// Projection of the data box onto a chart of the given size. Angles in degrees; at rotation and
// elevation 0 the view looks along the depth axis, x across and y up.
class TProyeccion3D {
public:
    struct TProyectado {
        TPuntoPixel pixel;
        double profundidad;  //!< larger is farther from the viewer
    };

    TProyeccion3D(const std::array<double, 3>& Minimo, const std::array<double, 3>& Maximo, double Rotacion,
                  double Elevacion, double Zoom, int Ancho, int Alto);
    TProyectado Proyectar(double X, double Y, double Z) const;
    // A direction of the unit cube in view space (across, up, depth).
    std::array<double, 3> AVista(const std::array<double, 3>& Direccion) const;
    // A direction of the data in unit-cube terms.
    std::array<double, 3> Normalizar(const std::array<double, 3>& Direccion) const;

private:
    std::array<double, 3> centro_;
    std::array<double, 3> rango_;
    double cosR_, sinR_, cosE_, sinE_;
    double escala_;
    double centroX_, centroY_;
};

class TEscena3D : public TEscenaGrafica {
public:
    // The projection of the current data box (a unit box at the origin when empty).
    TProyeccion3D Proyeccion() const;
    // The zoom at which the data box, seen at the current angles, takes that share (0..1] of the
    // chart's width or height, whichever it reaches first.
    double ZoomAjustado(double Ocupacion) const;
    // Turns the view by a mouse drag: half a degree per pixel, across for rotation, up for elevation.
    void Girar(double DxPixeles, double DyPixeles);

    // Every primitive carries its depth; the list is sorted back to front.
    std::vector<TPrimitiva> Primitivas() const override;

    double rotacion = 345;
    double elevacion = 345;
    double zoom = 100;    //!< percent
    bool luz = true;      //!< fills darken as their faces turn away from the viewer
    double luzAmbiente = 0.55;  //!< 0..1, the brightness of a face seen edge-on
    bool arrastreGira = true;

private:
    // The data box: the extent of every series position (all zero when empty).
    void Caja(std::array<double, 3>& minimo, std::array<double, 3>& maximo) const;
};
