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
    hidraulica_ = false;
    periodoExtendido_ = false;
    calidad_ = false;
    edad_ = false;
    cloro_ = false;
    edadDinamica_ = false;
}

void TControlEstado::SetCalculoEstatico() {
    hidraulica_ = true;
    periodoExtendido_ = false;
}

void TControlEstado::SetCalculoPeriodoExtendido() {
    hidraulica_ = true;
    periodoExtendido_ = true;
}

void TControlEstado::SetCalidadCalculada() {
    Verificar(hidraulica_, kFalloAsercion);
    calidad_ = true;
}

void TControlEstado::SetEdadCalculada() {
    Verificar(hidraulica_, kFalloAsercion);
    edad_ = true;
}

void TControlEstado::SetCloroCalculado() {
    Verificar(periodoExtendido_, kFalloAsercion);
    cloro_ = true;
}

void TControlEstado::SetEdadDinamicaCalculada() {
    Verificar(periodoExtendido_, kFalloAsercion);
    edadDinamica_ = true;
}
