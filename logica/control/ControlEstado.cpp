/*
 * Keeps one shared set of flags saying which results exist and enforces their order: a hydraulic
 * run has to be recorded before the flags that depend on it, otherwise Verificar refuses them.
 */
#include "logica/control/ControlEstado.h"

#include "logica/utilidades/NalvoError.h"

namespace {
constexpr const char* kFalloAsercion = "Assertion failure";
}

TControlEstado& TControlEstado::GetInstance() {
    static TControlEstado instancia;
    return instancia;
}

void TControlEstado::Reiniciar() {
    b_ = TBanderas{};
}

void TControlEstado::SetCalculoEstatico() {
    b_.hidraulica = true;
    b_.periodoExtendido = false;
}

void TControlEstado::SetCalculoPeriodoExtendido() {
    b_.hidraulica = true;
    b_.periodoExtendido = true;
}

void TControlEstado::SetCalidadCalculada() {
    Verificar(b_.hidraulica, kFalloAsercion);
    b_.calidad = true;
}

void TControlEstado::SetEdadCalculada() {
    Verificar(b_.hidraulica, kFalloAsercion);
    b_.edad = true;
}

void TControlEstado::SetCloroCalculado() {
    // A steady run sets periodoExtendido to false, so after one this check refuses the flag even
    // though hidraulica is true.
    Verificar(b_.periodoExtendido, kFalloAsercion);
    b_.cloro = true;
}

void TControlEstado::SetEdadDinamicaCalculada() {
    Verificar(b_.periodoExtendido, kFalloAsercion);
    b_.edadDinamica = true;
}
