/*
 * Shows windows, waiting for the user or following a script.
 */
#include "interfaz/servicios/ServicioVentanas.h"

int TServicioVentanasQt::MostrarModal(QDialog& ventana) { return ventana.exec(); }

void TServicioVentanasQt::Mostrar(QWidget& ventana) {
    ventana.show();
    // show alone does not bring forward a window that is already visible.
    ventana.raise();
    ventana.activateWindow();
}

int TServicioVentanasGuion::MostrarModal(QDialog& ventana) {
    mostradas_.push_back({&ventana, true});
    // Otherwise a dialog shown again would still carry its previous result.
    ventana.setResult(QDialog::Rejected);
    ventana.show();
    if (!acciones_.empty()) {
        const TAccion accion = std::move(acciones_.front());
        // Taken off the queue before it runs, since the action may open another modal window that
        // needs the next one.
        acciones_.pop_front();
        accion(ventana);
        if (!ventana.isVisible()) return ventana.result();
    }
    if (resultados_.empty()) return QDialog::Rejected;
    const int r = resultados_.front();
    resultados_.pop_front();
    return r;
}

void TServicioVentanasGuion::Mostrar(QWidget& ventana) {
    mostradas_.push_back({&ventana, false});
    ventana.show();
}

void TServicioVentanasGuion::Responder(int resultado) { resultados_.push_back(resultado); }

void TServicioVentanasGuion::Actuar(TAccion accion) { acciones_.push_back(std::move(accion)); }

QWidget* TServicioVentanasGuion::Ultima() const {
    // The QPointer becomes null once its window is destroyed.
    return mostradas_.empty() ? nullptr : mostradas_.back().ventana.data();
}
