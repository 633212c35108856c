/*
 * Converts between minutes and "hh:mm" text, and measures elapsed time. The text conversions are
 * static and touch no state. The stopwatch keeps its start reading already converted to its unit;
 * a query converts a fresh reading the same way and subtracts. The unit is set only at
 * construction, so both readings share it.
 */
#include "logica/utilidades/ManejoTiempo.h"

#include <chrono>
#include <cmath>

#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/StringUtils.h"

// Reiniciar goes through Convert, so an unknown unit throws here and no stopwatch with such a unit
// comes to exist.
TManejoTiempo::TManejoTiempo(uint8_t Unidad) : unidad_(Unidad) { Reiniciar(); }

std::string TManejoTiempo::MinutosAHora(double Minutos) {
    // The bound keeps the int64_t casts below in range. NaN needs the finite test, since its
    // comparison with 1e15 is false.
    if (!std::isfinite(Minutos) || std::fabs(Minutos) > 1e15)
        throw NalvoError("[TManejoTiempo.MinutosAHora]: tiempo no válido: " + FormatearReal(Minutos));
    const auto horas = static_cast<int64_t>(std::floor(Minutos / 60));
    // Whole minutes left after the hours, the fraction dropped: 90.7 gives 1 hour and 90 - 60 =
    // 30, so "01:30".
    const auto minutos = static_cast<int64_t>(std::floor(Minutos)) - 60 * horas;
    auto dosDigitos = [](int64_t v) { return (v >= 0 && v < 10 ? "0" : "") + std::to_string(v); };
    return dosDigitos(horas) + ":" + dosDigitos(minutos);
}

int32_t TManejoTiempo::GetTimeStringAsInteger(const std::string& Texto) {
    return ConPrefijo("[StringUtils/GetTimeStringAsInteger]", [&] {
        // A text that begins with ':' has no hours.
        const bool sinHoras = !Texto.empty() && Texto.front() == ':';
        std::string h = sinHoras ? "" : StringUtils::GetCampo(Texto, ":", 1);
        // Without hours the minutes are requested as field 1, otherwise as field 2.
        std::string m = StringUtils::GetCampo(Texto, ":", sinHoras ? 1 : 2);
        const int64_t horas = LeerEntero(h.empty() ? "0" : h);
        const int64_t minutos = LeerEntero(m.empty() ? "0" : m);
        const std::string formato = "El formato para tiempo: " + Texto + " no es válido" + "\r\n";
        if (minutos >= 60) throw TFormatoDeTiempoException(formato + "Los minutos deben ser menores a 60");
        if (minutos < 0) throw TFormatoDeTiempoException(formato + "Los minutos deben ser mayores o iguales a 0");
        if (horas < 0) throw TFormatoDeTiempoException(formato + "Las horas deben ser mayores o iguales a 0");
        // Held in 64 bits so that a total above INT32_MAX is noticed before the narrowing cast.
        // "1:30" gives 1 * 60 + 30 = 90.
        const int64_t total = horas * 60 + minutos;
        if (total > INT32_MAX) throw TFormatoDeTiempoException(formato + "El tiempo es demasiado grande");
        return static_cast<int32_t>(total);
    });
}

double TManejoTiempo::AhoraEnDias() {
    // The steady clock's origin is arbitrary, so only the difference between two readings has a
    // meaning.
    const auto ahora = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::ratio<86400>>(ahora).count();
}

void TManejoTiempo::Reiniciar() { inicio_ = Convert(AhoraEnDias()); }

double TManejoTiempo::GetTiempoTranscurrido() const { return Convert(AhoraEnDias()) - inicio_; }

double TManejoTiempo::Convert(double DiaFraccion) const {
    switch (unidad_) {
        case kMilisegundos: return DiaFraccion * 86400000.0;
        case kSegundos: return DiaFraccion * 86400.0;
        case kMinutos: return DiaFraccion * 1440.0;
        case kHoras: return DiaFraccion * 24.0;
        case kDias: return DiaFraccion;
        default: throw NalvoError("[TManejoTiempo.Convert]");
    }
}
