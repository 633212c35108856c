/*
 * Keeps the start, duration and step of a simulation as minutes in one process-wide object, with
 * TManejoTiempo turning them into text and back. The number of steps and the list of clock times
 * are worked out anew from the three fields at each call, so a list handed out earlier does not
 * follow later changes.
 */
#include "logica/control/Simulacion.h"

#include <cmath>

#include "logica/utilidades/ListaAgregacionAdaptador.h"
#include "logica/utilidades/ManejoTiempo.h"
#include "logica/utilidades/NalvoError.h"

TSimulacion& TSimulacion::GetInstance() {
    static TSimulacion instancia;
    return instancia;
}

TSimulacion::TSimulacion() : fabrica_(TListaAgregacionFabrica::GetInstance()) { Reiniciar(); }

void TSimulacion::Reiniciar() {
    inicio_ = 0;
    duracion_ = 1439;
    paso_ = 30;
}

std::string TSimulacion::GetInicioTexto() const { return TManejoTiempo::MinutosAHora(inicio_); }

std::string TSimulacion::GetDuracionTexto() const {
    return TManejoTiempo::MinutosAHora(duracion_);
}

std::string TSimulacion::GetPasoTexto() const { return TManejoTiempo::MinutosAHora(paso_); }

void TSimulacion::SetInicioTexto(const std::string& texto) {
    inicio_ = TManejoTiempo::GetTimeStringAsInteger(texto);
}

void TSimulacion::SetDuracionTexto(const std::string& texto) {
    duracion_ = TManejoTiempo::GetTimeStringAsInteger(texto);
}

void TSimulacion::SetPasoTexto(const std::string& texto) {
    const int32_t paso = TManejoTiempo::GetTimeStringAsInteger(texto);
    // The step divides the duration in GetNumPasos and advances the loop in GetListaHoras, where a
    // zero would never reach the end. The check comes before the assignment, so a refused text
    // leaves the old step in force.
    if (paso < 1)
        throw NalvoError("[TSimulacion.SetPasoTexto]: El paso de tiempo " + texto +
                         " no es válido, debe ser de al menos un minuto");
    paso_ = paso;
}

int TSimulacion::GetNumPasos() const {
    // The extra one counts the start itself: with the defaults, floor(1439 / 30) + 1 = 47 + 1 =
    // 48.
    return static_cast<int>(std::floor(duracion_ / paso_)) + 1;
}

TListaIDs TSimulacion::GetListaHoras() const {
    TListaIDs horas(fabrica_->CrearLista());
    const double fin = std::floor(inicio_ + duracion_);
    const double avance = std::floor(paso_);
    // The end is included when a step falls on it; the defaults give 0, 30, ... 1410.
    for (double m = std::floor(inicio_); m <= fin; m += avance)
        horas->Add(new TItem(TManejoTiempo::MinutosAHora(m)));
    return horas;
}
