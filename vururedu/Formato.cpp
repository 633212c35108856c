/*
 * Turns reals into display text with a chosen number of significant figures or with thousands
 * separators. Formatear either rounds the value in place or passes it to FormatoCientifico, which
 * builds on MantisaExponente. The one shared object holds no data.
 */
#include "vururedu/Formato.h"

#include <algorithm>
#include <cmath>

#include "logica/utilidades/FormatoNumerico.h"

namespace vururedu {

namespace {
// Digits of a non-negative whole number; 0 has none.
int Digitos(double entero) {
    int d = 0;
    for (; entero >= 1; entero = std::trunc(entero / 10)) ++d;
    return d;
}
}  // namespace

TFormato& TFormato::GetInstance() {
    static TFormato instancia;
    return instancia;
}

double TFormato::Redondear(int n, double x) const {
    const double paso = std::pow(10.0, -n);
    return std::nearbyint(x / paso) * paso;
}

TFormato::TMantisaExponente TFormato::MantisaExponente(int n, double x) const {
    const double signo = x >= 0 ? 1 : -1;
    double c = std::fabs(x);
    // Zero or infinity would keep the scaling loops below running for ever.
    if (c == 0 || !std::isfinite(c)) return {x, 0};
    int exponente = 0;
    if (c > 1) {
        int divisiones = 0;
        // Divides until the whole part is gone, then steps back once: 12345 takes five divisions
        // to 0.12345, so the exponent is 4 and the mantissa 1.2345 before rounding.
        for (; std::trunc(c) != 0; ++divisiones) c /= 10;
        exponente = divisiones - 1;
        c *= 10;
    } else {
        for (; std::trunc(c) == 0; --exponente) c *= 10;
    }
    return {signo * Redondear(n - 1, c), exponente};
}

std::string TFormato::FormatoCientifico(int n, double x) const {
    const TMantisaExponente me = MantisaExponente(n, x);
    return FormatearReal(me.mantisa) + " E" + std::to_string(me.exponente);
}

std::string TFormato::Formatear(int n, double x) const {
    if (!std::isfinite(x)) return FormatearReal(x);
    const double c = std::fabs(x);
    const double k = std::trunc(c);
    if (k >= std::pow(10.0, n) || (c > 0 && c < 0.1)) return FormatoCientifico(n, x);
    // Whole digits use up figures: 123.456 with n = 4 keeps one decimal and gives 123.5.
    return FormatearReal(Redondear(n - Digitos(k), x));
}

std::string TFormato::FormatearMiles(double x) const {
    const double redondeado = Redondear(2, x);
    const std::string t = FormatearReal(redondeado);
    const int d = std::max(1, Digitos(std::trunc(std::fabs(redondeado))));
    std::string r;
    const int copiar = std::min<int>(t.size(), d + 3);
    for (int i = 1; i <= copiar; ++i) {
        // d - i + 1 counts the whole digits still to copy, this one included.
        if (d > 6 && d - i + 1 == 6) r += "\u00B4";
        if (d > 3 && d - i + 1 == 3) r += ' ';
        r += t[i - 1];
    }
    return r;
}

}  // namespace vururedu
