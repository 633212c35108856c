/*
 * Wraps the basic operations so that a bad operand or result raises an exception instead of
 * spreading through a calculation. Operands are checked before the operation, and Finito also
 * checks results that could overflow.
 */
#include "vururedu/Aritmetica.h"

#include <cmath>

#include "vururedu/CalculoException.h"

namespace vururedu {

namespace {
const char* const kInvalida = "Invalid floating point operation";
const char* const kDivisionCero = "Floating point division by zero";
const char* const kDesbordamiento = "Floating point overflow";
}  // namespace

double Finito(double x) {
    if (std::isnan(x)) throw TAritmeticaException(kInvalida);
    if (std::isinf(x)) throw TAritmeticaException(kDesbordamiento);
    return x;
}

double Dividir(double a, double b) {
    Finito(a);
    Finito(b);
    // Zero over zero is an invalid operation; any other finite number over zero is a division by
    // zero.
    if (b == 0) throw TAritmeticaException(a == 0 ? kInvalida : kDivisionCero);
    return Finito(a / b);
}

double Raiz(double x) {
    Finito(x);
    if (x < 0) throw TAritmeticaException(kInvalida);
    return std::sqrt(x);
}

namespace {
void VerificarArgumentoLogaritmo(double x) {
    Finito(x);
    if (x < 0) throw TAritmeticaException(kInvalida);
    // The logarithm of zero is minus infinity, which is reported as a division by zero.
    if (x == 0) throw TAritmeticaException(kDivisionCero);
}
}  // namespace

double Ln(double x) {
    VerificarArgumentoLogaritmo(x);
    return std::log(x);
}

double Log10(double x) {
    VerificarArgumentoLogaritmo(x);
    return std::log10(x);
}

double Potencia(double base, double exponente) {
    Finito(base);
    Finito(exponente);
    // A negative base needs a whole exponent: (-8)^2 passes, (-8)^0.5 is refused.
    if (base < 0 && exponente != std::trunc(exponente)) throw TAritmeticaException(kInvalida);
    if (base == 0 && exponente < 0) throw TAritmeticaException(kDivisionCero);
    return Finito(std::pow(base, exponente));
}

}  // namespace vururedu
