/*
 * Stops ValorEnPaso with the step and the series size when the step is out of range.
 */
#include "logica/red/VariablesElemento.h"

#include "logica/utilidades/NalvoError.h"

void PasoFueraDeSerie(size_t Tamano, int Paso) {
    throw NalvoError("El paso de tiempo " + std::to_string(Paso) + " está fuera de la serie de " +
                     std::to_string(Tamano) + " pasos");
}

