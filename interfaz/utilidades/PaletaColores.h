#pragma once
// Palette of a surface or contour series: levels in rising order, each with its colour.
// A value takes the colour of the first level at or above it; a smooth palette blends it
// from the level below.
#include <vector>

#include "interfaz/utilidades/UtilidadesColor.h"

class TPaletaColores {
public:
    struct TNivel {
        double valor;
        TColor color;
    };

    void Limpiar() { niveles_.clear(); }
    // Levels are expected in rising order, as the drawers add them.
    void AddNivel(double Valor, TColor Color) { niveles_.push_back({Valor, Color}); }
    const std::vector<TNivel>& Niveles() const { return niveles_; }
    bool GetSuave() const { return suave_; }
    void SetSuave(bool Suave) { suave_ = Suave; }

    // Colour of a value; above the last level the last colour, no level: no colour.
    TColor GetColor(double Valor) const;

private:
    std::vector<TNivel> niveles_;
    bool suave_ = true;
};
