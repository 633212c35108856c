#include "logica/utilidades/Aleatorio.h"

TAleatorio& TAleatorio::GetInstance() {
    static TAleatorio instancia;
    return instancia;
}

// The top 53 bits of a draw as a fraction: never 1.
double TAleatorio::Uniforme() { return static_cast<double>(generador_() >> 11) * 0x1.0p-53; }
