#pragma once
// Model time as "hh:mm" text, and a stopwatch for calculation times.
#include <cstdint>
#include <string>

#include "logica/utilidades/NalvoError.h"

NALVO_DECLARAR_ERROR(TFormatoDeTiempoException);

class TManejoTiempo {
public:
    // Units of the stopwatch.
    static constexpr uint8_t kMilisegundos = 0, kSegundos = 1, kMinutos = 2, kHoras = 3, kDias = 4;

    // Stopwatch started now. A unit outside 0..4 fails with "[TManejoTiempo.Convert]".
    explicit TManejoTiempo(uint8_t Unidad);

    // "hh:mm" of a number of minutes (90 gives "01:30", 6000 gives "100:00").
    static std::string MinutosAHora(double Minutos);
    // Minutes of an "hh:mm" text; an empty part counts as 0 (":30" is 30 minutes, "1" is 60).
    // Failures read "[StringUtils/GetTimeStringAsInteger]" + the reason.
    static int32_t GetTimeStringAsInteger(const std::string& Texto);

    void Reiniciar();
    // Time since the start (or the last Reiniciar), in the stopwatch's unit.
    double GetTiempoTranscurrido() const;
    // A fraction of a day in the stopwatch's unit.
    double Convert(double DiaFraccion) const;

private:
    // A steady reading in days, so that a measurement across midnight stays right.
    static double AhoraEnDias();

    uint8_t unidad_;
    double inicio_ = 0;
};
