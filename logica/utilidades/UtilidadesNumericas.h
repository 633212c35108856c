#pragma once
// Numeric routines without state: rounding, remainders, straight lines, least-squares fits,
// a descending sort and number formatting.
#include <string>
#include <vector>

#include "logica/utilidades/NalvoError.h"

// A division by zero ("Floating point division by zero") or 0/0 ("Invalid floating point
// operation"), checked where the original arithmetic would have trapped.
NALVO_DECLARAR_ERROR(TErrorPuntoFlotante);

class TUtilidadesNumericas {
public:
    // A / B, refusing a zero divisor with TErrorPuntoFlotante.
    static double Dividir(double A, double B);
    // X itself, or the error a trapping processor would have raised for the arithmetic that
    // produced it: NaN "Invalid floating point operation", an infinity "Floating point division by zero".
    static double Comprobar(double X);

    // X to the nearest integer, halves to even, as a masked processor rounds: NaN and the
    // infinities give 0; values beyond the integer range give its nearest end.
    static int RedondearEntero(double X);
    // X to Decimales decimals, halves to even; |X| < 1e-6 gives 0; scaled values outside
    // 1e-10..1e10 are left unrounded.
    static double Redondear(int Decimales, double X);
    // Redondear in the general floating format.
    static std::string RedondearATexto(int Decimales, double X);
    // Dividendo - Divisor * trunc(Dividendo / Divisor).
    static double Residuo(double Dividendo, double Divisor);
    // Line through two points: M slope, B intercept.
    static void RectaPorDosPuntos(double& B, double& M, double X1, double Y1, double X2, double Y2);
    // Sorts the first N elements, largest first; the rest are untouched.
    static void OrdenarDescendente(std::vector<double>& A, int N);
    // Least-squares line through the points 1..last of 1-based arrays (element 0 ignored).
    static void RegresionLineal(const std::vector<double>& Y, const std::vector<double>& X, double& Pendiente,
                                double& Intercepto);
    // Parabola Y = A X^2 + B X + C through 1-based arrays, pivoting on point 1.
    static void RegresionCuadratica(const std::vector<double>& Y, const std::vector<double>& X, double& A,
                                    double& B, double& C);
    // trunc((X - trunc(X)) * 10^N) as a decimal integer.
    static std::string ParteDecimalTexto(int N, double X);
    // X rounded to whole cents, with groups of three digits and two decimals (1234.5 with "."
    // and "," gives "1.234,50").
    static std::string FormatearMiles(const std::string& SeparadorMiles, const std::string& SeparadorDecimal,
                                      double X);
};
