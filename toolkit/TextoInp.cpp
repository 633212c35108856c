/*
 * Splits lines of the input file into fields and a comment, and reads keywords, numbers and times
 * from those fields. PartirLineaInp does the splitting; the readers then take single fields, or
 * for times a field and its optional unit. They report bad input by returning false and leave the
 * error to the caller.
 */
#include "toolkit/TextoInp.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace nalvoend {

TCamposInp PartirLineaInp(std::string_view linea) {
    TCamposInp r;
    size_t i = 0;
    const size_t n = linea.size();
    auto esBlanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (i < n) {
        const char c = linea[i];
        if (esBlanco(c)) {
            ++i;
        } else if (c == ';') {
            // The comment takes the rest of the line without its outer blanks, so quotes and
            // further semicolons in it have no effect.
            size_t a = i + 1;
            size_t b = n;
            while (a < b && esBlanco(linea[a])) ++a;
            while (b > a && esBlanco(linea[b - 1])) --b;
            r.comentario = std::string(linea.substr(a, b - a));
            break;
        } else if (c == '"') {
            // Quotes keep blanks and semicolons inside one field, and an empty pair gives an empty
            // field. A missing closing quote extends the field to the end of the line.
            const size_t fin = linea.find('"', i + 1);
            const size_t hasta = fin == std::string_view::npos ? n : fin;
            r.campos.emplace_back(linea.substr(i + 1, hasta - i - 1));
            i = hasta == n ? n : hasta + 1;
        } else {
            size_t j = i;
            while (j < n && !esBlanco(linea[j]) && linea[j] != ';') ++j;
            r.campos.emplace_back(linea.substr(i, j - i));
            i = j;
        }
    }
    return r;
}

std::string MayusculasInp(std::string_view texto) {
    std::string r(texto);
    for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

// Prefix match without regard to case: MINUTES matches MIN, but MI does not.
bool CoincideInp(std::string_view campo, std::string_view abreviatura) {
    if (campo.size() < abreviatura.size()) return false;
    for (size_t i = 0; i < abreviatura.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(campo[i])) !=
            std::toupper(static_cast<unsigned char>(abreviatura[i])))
            return false;
    }
    return true;
}

bool LeerNumeroInp(std::string_view campo, double& valor) {
    // from_chars does not accept a leading plus, so it is removed here; the second test keeps +-5
    // from passing as -5.
    if (!campo.empty() && campo.front() == '+') {
        campo.remove_prefix(1);
        if (campo.empty() || campo.front() == '+' || campo.front() == '-') return false;
    }
    const auto [fin, ec] = std::from_chars(campo.data(), campo.data() + campo.size(), valor);
    // The whole field must be a number, and inf and nan, which from_chars accepts, are refused.
    // After a failure valor may already be changed: 12x leaves 12 in it.
    return ec == std::errc() && fin == campo.data() + campo.size() && std::isfinite(valor);
}

namespace {

// "h", "h:m" or "h:m:s" in hours.
bool LeerHorasReloj(std::string_view texto, double& horas) {
    double partes[3] = {0.0, 0.0, 0.0};
    int n = 0;
    size_t inicio = 0;
    while (true) {
        const size_t dp = texto.find(':', inicio);
        const std::string_view parte = texto.substr(inicio, dp == std::string_view::npos ? texto.npos : dp - inicio);
        // Refuses a fourth part, a negative one and an empty one, such as the end of 1: with
        // nothing after the colon.
        if (n == 3 || !LeerNumeroInp(parte, partes[n]) || partes[n] < 0.0) return false;
        ++n;
        if (dp == std::string_view::npos) break;
        inicio = dp + 1;
    }
    // Minutes and seconds have no upper limit, so 1:90 gives 2.5 hours.
    horas = partes[0] + partes[1] / 60.0 + partes[2] / 3600.0;
    return true;
}

}  // namespace

bool LeerTiempoInp(const std::vector<std::string>& campos, size_t desde, long& segundos) {
    if (desde >= campos.size()) return false;
    const std::string& valor = campos[desde];
    double horas = 0.0;
    if (desde + 1 >= campos.size()) {
        if (!LeerHorasReloj(valor, horas)) return false;
    } else {
        const std::string unidad = MayusculasInp(campos[desde + 1]);
        if (unidad == "AM" || unidad == "PM") {
            if (!LeerHorasReloj(valor, horas) || horas >= 13.0) return false;
            // Hour 12 counts as 0 before PM adds its 12: 12:30 AM becomes 0.5 and 12:30 PM becomes
            // 12.5.
            if (horas >= 12.0) horas -= 12.0;
            if (unidad == "PM") horas += 12.0;
        } else {
            double v = 0.0;
            // With a unit the value must be a plain number; 1:30 HOURS is refused.
            if (!LeerNumeroInp(valor, v) || v < 0.0) return false;
            if (CoincideInp(unidad, "SEC")) horas = v / 3600.0;
            else if (CoincideInp(unidad, "MIN")) horas = v / 60.0;
            else if (CoincideInp(unidad, "HOU")) horas = v;
            else if (CoincideInp(unidad, "DAY")) horas = v * 24.0;
            else return false;
        }
    }
    // Rounding absorbs decimal hours: 0.33333 gives 1199.988, stored as 1200 seconds.
    const double s = std::round(horas * 3600.0);
    if (!(s >= 0.0) || s > 1.0e15) return false;
    segundos = static_cast<long>(s);
    return true;
}

}  // namespace nalvoend
