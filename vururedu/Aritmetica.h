#pragma once
// Checked floating-point operations: each raises TAritmeticaException where the processor
// would have trapped (invalid operation, division by zero, overflow) instead of giving NaN
// or an infinity.
namespace vururedu {

double Dividir(double a, double b);
double Raiz(double x);
double Ln(double x);
double Log10(double x);
double Potencia(double base, double exponente);
// Raises when x is not finite (NaN: invalid operation, infinity: overflow); returns x.
double Finito(double x);

}  // namespace vururedu
