/*
 * Shows a frameless modal dialog over a grid cell and turns chosen key presses in its controls
 * into callbacks, which AtenderTeclas must register before MostrarSobre opens the window.
 */
#include "interfaz/controles/VentanaCelda.h"

#include <QKeyEvent>

TVentanaCelda::TVentanaCelda(TServiciosInterfaz& servicios, QWidget* duenio)
    : QDialog(duenio, Qt::Dialog | Qt::FramelessWindowHint), servicios_(servicios) {
    setModal(true);
}

void TVentanaCelda::AtenderTeclas(QWidget& control, TTeclas teclas) {
    // A second call for the same control replaces all its keys.
    teclas_[&control] = std::move(teclas);
    control.installEventFilter(this);
}

int TVentanaCelda::MostrarSobre(const TLugarCelda& lugar, std::initializer_list<QWidget*> controles) {
    QRect ocupado;
    for (const QWidget* control : controles) ocupado |= control->geometry();
    // QRect's right and bottom are the last pixels inside, hence the + 1: a control at x = 4, 60
    // wide, ends at 63 and needs 64.
    setFixedSize(ocupado.right() + 1, ocupado.bottom() + 1);
    move(lugar.izquierda, lugar.arriba);
    return servicios_.ventanas.MostrarModal(*this);
}

bool TVentanaCelda::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const auto control = teclas_.find(objeto);
        if (control != teclas_.end()) {
            const int codigo = static_cast<QKeyEvent*>(evento)->key();
            // The keypad's Enter is looked up as Return, so callbacks must be registered under
            // Qt::Key_Return.
            const auto tecla = control->second.find(codigo == Qt::Key_Enter ? Qt::Key_Return : codigo);
            if (tecla != control->second.end()) {
                tecla->second();
                // Consumes the key, so neither the control nor the dialog's default handling sees
                // it.
                return true;
            }
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
