/*
 * Turns doubles and booleans into text and reads doubles and integers back, with one process-wide
 * decimal separator for both directions. Writing reduces a value to its significant digits and a
 * decimal exponent, by a short integer route when possible and by std::to_chars otherwise, then
 * lays them out in fixed or exponent notation. Reading trims the text and accepts it only when
 * std::from_chars consumes all of it; the throwing readers wrap the ones that return false.
 */
#include "logica/utilidades/FormatoNumerico.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <cstdlib>

#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/StringUtils.h"

namespace {
// Plain global without locking, so it has to be set before other threads format or parse.
char separadorDecimal = '.';

std::string_view Recortar(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r')) t.remove_suffix(1);
    return t;
}
// The 15 significant digits of a positive value with at most six decimals and at most 15 digits
// in all, and the exponent of the first: such a value is the double nearest to m / 10^d, so its
// 15-digit rounding is those digits, read without the general conversion. False for any other.
bool DigitosCortos(double Valor, char* Digitos, size_t& N, int& Exponente) {
    static constexpr double kPotencias[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    for (int d = 0; d < static_cast<int>(std::size(kPotencias)); ++d) {
        const double m = Valor * kPotencias[d];
        if (m >= 1e15) return false;
        // 0.25 fails at d = 0 and 1 and passes at d = 2 with m = 25, which gives the exponent 2 -
        // 1 - 2 = -1. Dividing back must return the very same double, or the product was rounded.
        if (m != std::nearbyint(m) || m / kPotencias[d] != Valor) continue;
        N = static_cast<size_t>(std::to_chars(Digitos, Digitos + 16, static_cast<long long>(m)).ptr - Digitos);
        Exponente = static_cast<int>(N) - 1 - d;
        return true;
    }
    return false;
}
}  // namespace

char GetSeparadorDecimal() { return separadorDecimal; }
void SetSeparadorDecimal(char separador) { separadorDecimal = separador; }

std::string FormatearReal(double valor) {
    if (std::isnan(valor)) return "NAN";
    if (std::isinf(valor)) return valor > 0 ? "INF" : "-INF";
    // Also takes -0, so no sign is written, and keeps zero away from the digit search.
    if (valor == 0) return "0";
    const bool negativo = valor < 0;
    char digitos[32];
    size_t n = 0;
    int exponente = 0;
    if (!DigitosCortos(std::fabs(valor), digitos, n, exponente)) {
        char buf[64];
        // One digit before the point and 14 after it make the 15 significant ones.
        auto [fin, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(valor), std::chars_format::scientific, 14);
        std::string_view texto(buf, fin - buf);
        const auto posE = texto.find('e');
        for (char c : texto.substr(0, posE))
            if (c != '.') digitos[n++] = c;
        std::string_view textoExponente = texto.substr(posE + 1);
        if (textoExponente.front() == '+') textoExponente.remove_prefix(1);
        std::from_chars(textoExponente.data(), textoExponente.data() + textoExponente.size(), exponente);
    }
    while (n > 1 && digitos[n - 1] == '0') --n;

    // Built in place: at most sign, 15 digits, separator, 5 leading zeros and "E-308".
    char r[48];
    size_t k = 0;
    const auto poner = [&](const char* Desde, size_t Cuantos) {
        for (size_t i = 0; i < Cuantos; ++i) r[k++] = Desde[i];
    };
    const auto ceros = [&](size_t Cuantos) {
        for (size_t i = 0; i < Cuantos; ++i) r[k++] = '0';
    };
    if (negativo) r[k++] = '-';
    if (exponente < -5 || exponente >= 15) {
        r[k++] = digitos[0];
        if (n > 1) {
            r[k++] = separadorDecimal;
            poner(digitos + 1, n - 1);
        }
        r[k++] = 'E';
        k = std::to_chars(r + k, r + sizeof r, exponente).ptr - r;
    } else if (exponente < 0) {
        r[k++] = '0';
        r[k++] = separadorDecimal;
        // 0.00025 has exponent -4 and digits 25: three zeros after the separator, then 25.
        ceros(-exponente - 1);
        poner(digitos, n);
    } else {
        // For 1200 the digits are 12 and the exponent 3, so enteros is 4 and two zeros fill up;
        // 12.5 has enteros 2 and splits 125 after the 12.
        const size_t enteros = exponente + 1;
        if (n <= enteros) {
            poner(digitos, n);
            ceros(enteros - n);
        } else {
            poner(digitos, enteros);
            r[k++] = separadorDecimal;
            poner(digitos + enteros, n - enteros);
        }
    }
    return std::string(r, k);
}

std::string FormatearBooleano(bool valor) { return valor ? "-1" : "0"; }

bool IntentarLeerReal(std::string_view texto, double& valor) {
    std::string_view t = Recortar(texto);
    // A copy only when another decimal separator must become a point.
    std::string conPunto;
    // With ',' set, "1,5" becomes "1.5", while a text that already uses the point is parsed as it
    // is.
    if (separadorDecimal != '.' && t.find(separadorDecimal) != std::string_view::npos) {
        conPunto.assign(t);
        std::replace(conPunto.begin(), conPunto.end(), separadorDecimal, '.');
        t = conPunto;
    }
    if (t.empty()) return false;
    if (t.front() == '+') t.remove_prefix(1);
    // "nan", "inf" and values beyond the range of a double are no numbers of a model.
    auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), valor);
    // "12abc" stops at the a and is refused, though valor already holds 12, so callers may use
    // valor only after true.
    return ec == std::errc() && fin == t.data() + t.size() && std::isfinite(valor);
}

double LeerReal(std::string_view texto) {
    double valor = 0;
    if (!IntentarLeerReal(texto, valor))
        throw NalvoError(MensajeRealInvalido(texto));
    return valor;
}

bool IntentarLeerEntero(std::string_view texto, int32_t& valor) {
    std::string_view t = Recortar(texto);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return false;
    // Beyond 32 bits ec is result_out_of_range, so 2147483648 is refused rather than wrapped.
    auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), valor);
    return ec == std::errc() && fin == t.data() + t.size();
}

int32_t LeerEntero(std::string_view texto) {
    int32_t valor = 0;
    if (!IntentarLeerEntero(texto, valor))
        throw NalvoError(MensajeEnteroInvalido(texto));
    return valor;
}

std::string MensajeRealInvalido(std::string_view texto) {
    return "'" + StringUtils::CitarTexto(texto) + "' is not a valid floating point value";
}

std::string MensajeEnteroInvalido(std::string_view texto) {
    return "'" + StringUtils::CitarTexto(texto) + "' is not a valid integer value";
}

double RedondearDecimales(double valor, int decimales) {
    // 0.125 at two decimals gives 12.5, which goes to the even 12 and back to 0.12.
    const double escala = std::pow(10.0, decimales);
    return std::nearbyint(valor * escala) / escala;
}
