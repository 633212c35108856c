/*
 * Checks and reshapes typed texts with free functions that keep no state. Numbers are judged after
 * a tolerant read that reports failure instead of raising, and times are split at ':' and judged
 * part by part.
 */
#include "interfaz/controles/ValoresCelda.h"

#include <algorithm>
#include <cmath>

#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/StringUtils.h"

std::string ValidarMayorACero(const std::string& texto, const std::string& mensajeNoNumerico,
                              const std::string& mensajeNoPositivo) {
    double valor = 0;
    if (!IntentarLeerReal(texto, valor)) throw NalvoError(mensajeNoNumerico);
    // Negating the comparison also refuses a NaN, which "valor <= 0" would let through.
    if (!(valor > 0)) throw NalvoError(mensajeNoPositivo);
    return texto;
}

std::optional<double> LeerNoNegativo(const std::string& texto) {
    double valor = 0;
    if (IntentarLeerReal(texto, valor) && valor >= 0) return valor;
    return std::nullopt;
}

namespace {

// Leading blanks, then one or more digits: what a whole-number conversion of a time part takes.
std::optional<int> LeerParteHora(const std::string& parte) {
    // Just leading blanks are skipped: " 5" reads as 5, but "5 " fails the digit test. That test
    // also refuses signs, whatever the integer reader accepts.
    const std::size_t inicio = parte.find_first_not_of(' ');
    if (inicio == std::string::npos || inicio == parte.size()) return std::nullopt;
    const std::string digitos = parte.substr(inicio);
    int32_t valor = 0;
    if (!std::all_of(digitos.begin(), digitos.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        !IntentarLeerEntero(digitos, valor))
        return std::nullopt;
    return valor;
}

}  // namespace

bool EsHoraValida(const std::string& texto) {
    const auto horas = LeerParteHora(StringUtils::GetCampo(texto, ":", 1));
    const auto minutos = LeerParteHora(StringUtils::GetCampo(texto, ":", 2));
    // Needs no lower bounds, since the parts hold digits alone.
    return horas && minutos && *horas <= 23 && *minutos <= 59;
}

std::string TextoHoraDesdeMascara(const std::string& texto) {
    // Without a ':' the separator becomes the text's length, so everything counts as hours: "7"
    // gives " 7:  ".
    const std::size_t separador = std::min(texto.find(':'), texto.size());
    std::string horas = texto.substr(0, separador);
    std::string minutos = separador < texto.size() ? texto.substr(separador + 1) : std::string();
    // The size test also keeps the unsigned subtraction from wrapping on longer parts.
    if (horas.size() < 2) horas.insert(0, 2 - horas.size(), ' ');
    if (minutos.size() < 2) minutos.append(2 - minutos.size(), ' ');
    return horas + ":" + minutos;
}

int IndiceEnY(int y, int alto, int cuenta) {
    // Tested before dividing because integer division rounds towards zero: -5 / 18 is 0 and would
    // pick the first entry. A zero height would divide by zero.
    if (y < 0 || alto <= 0) return -1;
    const int indice = y / alto;
    return indice < cuenta ? indice : -1;
}
