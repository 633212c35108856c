/*
 * Turns a multiplier into text through its value alone, without its time.
 */
#include "logica/red/Multiplicador.h"

#include "logica/utilidades/FormatoNumerico.h"

std::string TMultiplicador::GetTexto() const { return FormatearReal(valor_); }
