/*
 * Removes series by pointer identity, so an unknown pointer changes nothing, and keeps both chart
 * sides at least one pixel.
 */
#include "interfaz/utilidades/EscenaGrafica.h"

#include <algorithm>

void TEscenaGrafica::QuitarSerie(const TSerieGrafica* Serie) {
    std::erase_if(series_, [Serie](const auto& s) { return s.get() == Serie; });
}

void TEscenaGrafica::SetTamano(int Ancho, int Alto) {
    ancho_ = std::max(Ancho, 1);
    alto_ = std::max(Alto, 1);
}
