/*
 * Plays back queued answers in place of dialogs. Opening and saving share one queue and one record
 * through Siguiente, so answers must be queued in the order the choosers appear, whichever kind
 * they are. Colour dialogs have a queue and a record of their own.
 */
#include "interfaz/servicios/ServicioDialogosGuion.h"

#include <utility>

std::optional<TArchivoElegido> TServicioDialogosGuion::AbrirArchivo(const TPeticionArchivo& peticion) {
    return Siguiente(false, peticion);
}

std::optional<TArchivoElegido> TServicioDialogosGuion::GuardarArchivo(const TPeticionArchivo& peticion) {
    return Siguiente(true, peticion);
}

std::optional<TColor> TServicioDialogosGuion::ElegirColor(TColor inicial) {
    coloresIniciales_.push_back(inicial);
    if (colores_.empty()) return std::nullopt;
    const std::optional<TColor> r = colores_.front();
    colores_.pop_front();
    return r;
}

void TServicioDialogosGuion::ResponderColor(std::optional<TColor> color) { colores_.push_back(color); }

void TServicioDialogosGuion::Responder(std::optional<TArchivoElegido> respuesta) {
    respuestas_.push_back(std::move(respuesta));
}

std::optional<TArchivoElegido> TServicioDialogosGuion::Siguiente(bool guardar, const TPeticionArchivo& peticion) {
    peticiones_.push_back({guardar, peticion});
    // The request is already recorded, so a cancelled chooser is listed too.
    if (respuestas_.empty()) return std::nullopt;
    auto r = respuestas_.front();
    respuestas_.pop_front();
    return r;
}
