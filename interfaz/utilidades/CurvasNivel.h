#pragma once
// Contour lines of a grid by marching squares: for one level, the segments that cross the
// cells whose four nodes exist.
#include <vector>

#include "interfaz/utilidades/Rejilla.h"

struct TSegmentoNivel {
    double x0, z0, x1, z1;
};

// Segments of the level; a node counts as above the level when its value is at or above it.
// A cell cut at all four edges is resolved by the mean of its corners.
std::vector<TSegmentoNivel> CalcularCurvaNivel(const TRejilla& Rejilla, const std::vector<TNodoRejilla>& Nodos,
                                               double Nivel);
