#pragma once
// Errors of the calculators: refusals and failures of the solvers, and checked arithmetic.
#include "logica/utilidades/NalvoError.h"

namespace vururedu {

NALVO_DECLARAR_ERROR(TCalculoException);
// A floating-point failure (invalid operation, division by zero, overflow), raised where the
// calculators relied on processor traps.
NALVO_DECLARAR_ERROR(TAritmeticaException);

// Text of an iteration that ran out of passes.
std::string MensajeLimiteIteraciones(const std::string& calculo, int pasos);

// Most passes of the loops that balance pipes in series or in parallel.
inline constexpr int kMaxPasosBalance = 10000;

}  // namespace vururedu
