/*
 * Pairs each legend window with its scale switch by index: slot i of ventanas_ belongs to
 * kTipos[i], and both methods walk the array in that order. The controller holds the switches, so
 * Actualizar has to run after one changes for the windows to follow.
 */
#include "interfaz/propiedades/EscalasColor.h"

#include <cstring>

#include "interfaz/ControlGUI.h"
#include "interfaz/utilidades/FamiliaVisual.h"

TEscalasColor& TEscalasColor::Instancia() {
    static TEscalasColor escalas;
    return escalas;
}

void TEscalasColor::Actualizar(TServiciosInterfaz& Servicios, QWidget& Duenio, QPoint Origen) {
    TControlGUI& gui = TControlGUI::GetInstance();
    for (std::size_t i = 0; i < kTipos.size(); ++i) {
        QPointer<TFormEscala>& ventana = ventanas_[i];
        const bool encendida = (gui.*FamiliaVisual(kTipos[i]).getEscala)();
        if (ventana && encendida) {
            ventana->ActualizarEscala();
            Servicios.ventanas.Mostrar(*ventana);
        } else if (ventana) {
            // The QPointer slot turns null when its window is deleted, so a later call can fill it
            // again.
            delete ventana.data();
        } else if (encendida) {
            ventana = new TFormEscala(Servicios, &Duenio, kTipos[i]);
            ventana->move(Origen);
            Servicios.ventanas.Mostrar(*ventana);
            Origen.rx() += ventana->width();
        }
    }
}

TFormEscala* TEscalasColor::Ventana(const char* Tipo) const {
    for (std::size_t i = 0; i < kTipos.size(); ++i)
        if (std::strcmp(kTipos[i], Tipo) == 0) return ventanas_[i];
    return nullptr;
}
