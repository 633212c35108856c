/*
 * Watches a control's focus events and runs the matching handler before the control itself sees
 * the event.
 */
#include "interfaz/servicios/FiltroFoco.h"

#include <QFocusEvent>
#include <utility>

// The cast is unchecked: the caller must pass a focus event.
bool EsFocoDelUsuario(const QEvent& evento) {
    const auto razon = static_cast<const QFocusEvent&>(evento).reason();
    return razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason;
}

TFiltroFoco::TFiltroFoco(QWidget& control, std::function<void()> alEntrar, std::function<void()> alSalir)
    : QObject(&control), alEntrar_(std::move(alEntrar)), alSalir_(std::move(alSalir)) {
    control.installEventFilter(this);
}

TFiltroFoco* TFiltroFoco::AlSalir(QWidget& control, std::function<void()> alSalir) {
    return new TFiltroFoco(control, {}, std::move(alSalir));
}

bool TFiltroFoco::eventFilter(QObject* objeto, QEvent* evento) {
    const auto tipo = evento->type();
    const std::function<void()>* manejador = tipo == QEvent::FocusIn    ? &alEntrar_
                                             : tipo == QEvent::FocusOut ? &alSalir_
                                                                        : nullptr;
    // The order matters: a null manejador stops the test before the event, which may be of another
    // type, is cast to a focus event. One flag covers both handlers, so neither can run inside the
    // other.
    if (manejador && *manejador && !activo_ && EsFocoDelUsuario(*evento)) {
        activo_ = true;
        (*manejador)();
        activo_ = false;
    }
    // The base answers false, so the event still reaches the control.
    return QObject::eventFilter(objeto, evento);
}
