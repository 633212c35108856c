#include "logica/utilidades/Aleatorio.h"

#include <chrono>

TAleatorio& TAleatorio::GetInstance() {
    static TAleatorio instancia;
    return instancia;
}

// The top 53 bits of a draw as a fraction: never 1.
double TAleatorio::Uniforme() { return static_cast<double>(generador_() >> 11) * 0x1.0p-53; }

void TAleatorio::SembrarCorrida() {
    const auto reloj = std::chrono::steady_clock::now().time_since_epoch().count();
    SetSemilla(semillaCorridas_.value_or(static_cast<std::uint64_t>(reloj)));
}
