/*
 * Does stateless arithmetic in which a zero divisor raises an error instead of spreading
 * infinities or NaN. Residuo, RectaPorDosPuntos and the fits divide through Dividir; the linear
 * fit turns its error into a NalvoError with its own message. The quadratic fit reduces its
 * problem to a line and hands that to RegresionLineal. The text routines check the range before
 * converting to a 64-bit integer.
 */
#include "logica/utilidades/UtilidadesNumericas.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "logica/utilidades/FormatoNumerico.h"

double TUtilidadesNumericas::Dividir(double A, double B) {
    if (B == 0 || std::isnan(B) || std::isnan(A)) {
        // So 0/0 and any NaN operand are invalid operations, while 5/0 is a division by zero.
        if (A == 0 || std::isnan(A) || std::isnan(B)) throw TErrorPuntoFlotante("Invalid floating point operation");
        throw TErrorPuntoFlotante("Floating point division by zero");
    }
    return A / B;
}

double TUtilidadesNumericas::Comprobar(double X) {
    if (std::isnan(X)) throw TErrorPuntoFlotante("Invalid floating point operation");
    if (std::isinf(X)) throw TErrorPuntoFlotante("Floating point division by zero");
    return X;
}

int TUtilidadesNumericas::RedondearEntero(double X) {
    if (!std::isfinite(X)) return 0;
    const double r = std::nearbyint(X);
    // The limits are tested before the cast because converting a double outside the int range is
    // undefined.
    if (r <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (r >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(r);
}

double TUtilidadesNumericas::Redondear(int Decimales, double X) {
    const double f = std::pow(10.0, Decimales);
    if (std::fabs(X) < 1e-6) X = 0;
    double c = X * f;
    // 1.237 with 2 decimals scales to 123.7, rounds to 124 and returns 1.24. With 6 decimals
    // 12345.6789012 scales past 1e10 and keeps its digits.
    if (std::fabs(c) > 1e-10 && std::fabs(c) < 1e10) c = std::nearbyint(c);
    return c / f;
}

std::string TUtilidadesNumericas::RedondearATexto(int Decimales, double X) {
    return FormatearReal(Redondear(Decimales, X));
}

double TUtilidadesNumericas::Residuo(double Dividendo, double Divisor) {
    // Truncation gives the remainder the sign of the dividend: -7 and 3 give -7 + 6 = -1.
    return Dividendo - Divisor * std::trunc(Dividir(Dividendo, Divisor));
}

void TUtilidadesNumericas::RectaPorDosPuntos(double& B, double& M, double X1, double Y1, double X2, double Y2) {
    // M comes first because B uses it. Points (1,3) and (3,7) give M = 2 and B = 1; equal X values
    // throw with both outputs untouched.
    M = Dividir(Y2 - Y1, X2 - X1);
    B = Y2 - M * X2;
}

void TUtilidadesNumericas::OrdenarDescendente(std::vector<double>& A, int N) {
    if (N < 0 || N > static_cast<int>(A.size()))
        throw NalvoError("[TUtilidadesNumericas.OrdenarDescendente]: N = " + std::to_string(N) +
                         " fuera del arreglo de " + std::to_string(A.size()) + " elementos");
    // Selection sort: each pass swaps the largest remaining value into place i. With N = 2, {1, 3,
    // 9} becomes {3, 1, 9}.
    for (int i = 0; i < N; ++i) {
        int mayor = i;
        for (int j = i + 1; j < N; ++j)
            if (A[j] > A[mayor]) mayor = j;
        std::swap(A[i], A[mayor]);
    }
}

void TUtilidadesNumericas::RegresionLineal(const std::vector<double>& Y, const std::vector<double>& X,
                                           double& Pendiente, double& Intercepto) {
    if (X.size() != Y.size())
        throw NalvoError("Fallo en la regresión lineal, X y Y no tienen el mismo número de puntos");
    try {
        const double n = X.empty() ? 0 : static_cast<double>(X.size() - 1);
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (size_t i = 1; i < X.size(); ++i) {
            sx += X[i];
            sy += Y[i];
            sxx += X[i] * X[i];
            sxy += X[i] * Y[i];
        }
        // Equal X values, a single point or none make this 0, which Dividir refuses. Points (1,3)
        // and (2,5) give 2*5 - 3*3 = 1, slope 26 - 24 = 2 and intercept 40 - 39 = 1.
        const double denominador = n * sxx - sx * sx;
        Pendiente = Dividir(n * sxy - sx * sy, denominador);
        Intercepto = Dividir(sxx * sy - sx * sxy, denominador);
    } catch (const TErrorPuntoFlotante&) {
        throw NalvoError("No se pudo hacer la regresión lineal");
    }
}

void TUtilidadesNumericas::RegresionCuadratica(const std::vector<double>& Y, const std::vector<double>& X,
                                               double& A, double& B, double& C) {
    if (X.size() != Y.size())
        throw NalvoError("Fallo en la regresión caudrática, X y Y no tienen el mismo número de puntos");
    if (X.size() < 3) throw NalvoError("Fallo en la regresión cuadrática, se debe tener al menos 3 puntos");
    double a = 0, i = 0;
    try {
        // Slopes from point 1 to each later point, as 1-based arrays against X.
        std::vector<double> pendientes(1), xs(1);
        // For a parabola, the slope from point 1 to X equals A*X + (A*X1 + B), a straight line in
        // X. Its fit therefore yields A as slope and A*X1 + B as intercept. A later point sharing
        // X1 makes the division fail.
        for (size_t k = 2; k < X.size(); ++k) {
            pendientes.push_back(Dividir(Y[k] - Y[1], X[k] - X[1]));
            xs.push_back(X[k]);
        }
        RegresionLineal(pendientes, xs, a, i);
    } catch (const NalvoError&) {
        throw NalvoError("No se pudo hacer la regresión");
    }
    // Outputs are set only after the fit succeeds, and C makes the curve pass through point 1.
    // Points (1,1), (2,4), (3,9) have slopes 3 and 4, so a = 1, i = 1, and A, B, C are 1, 0, 0.
    A = a;
    B = i - A * X[1];
    C = Y[1] - (A * X[1] * X[1] + B * X[1]);
}

std::string TUtilidadesNumericas::ParteDecimalTexto(int N, double X) {
    // The result is a plain integer, so leading zeros are not kept: 2.0625 with N = 4 gives "625".
    const double parte = std::trunc((X - std::trunc(X)) * std::pow(10.0, N));
    if (!std::isfinite(parte) || std::fabs(parte) >= 9.2e18)
        throw NalvoError("[TUtilidadesNumericas.ParteDecimalTexto]: valor fuera de rango: " + FormatearReal(X));
    return std::to_string(static_cast<int64_t>(parte));
}

std::string TUtilidadesNumericas::FormatearMiles(const std::string& SeparadorMiles,
                                                 const std::string& SeparadorDecimal, double X) {
    // Rounding to cents before splitting lets a carry reach the whole part: 999.999 becomes 100000
    // cents and prints as 1.000,00. A tiny negative that rounds to zero gets no minus sign.
    const double centavos = std::nearbyint(X * 100);
    if (!std::isfinite(centavos) || std::fabs(centavos) >= 9.2e18)
        throw NalvoError("[TUtilidadesNumericas.FormatearMiles]: valor fuera de rango: " + FormatearReal(X));
    const int64_t total = static_cast<int64_t>(std::fabs(centavos));
    const std::string decimales = std::to_string(total % 100);
    std::string texto = SeparadorDecimal + std::string(2 - decimales.size(), '0') + decimales;
    int64_t entero = total / 100;
    // Groups are put in front from right to left, padded to three digits so that inner zeros
    // survive.
    while (entero >= 1000) {
        const std::string grupo = std::to_string(entero % 1000);
        texto = SeparadorMiles + std::string(3 - grupo.size(), '0') + grupo + texto;
        entero /= 1000;
    }
    return (centavos < 0 ? "-" : "") + std::to_string(entero) + texto;
}
