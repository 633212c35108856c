/*
 * Wraps the cost frame in a dialog and adds only closing and refreshing; the calculation stays in
 * the frame. Errors from either path end in the message service.
 */
#include "interfaz/diseno/FormCalculoCosto.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/diseno/ConexionSegura.h"
#include "interfaz/diseno/FrameCalculoCosto.h"

TFormCalculoCosto::TFormCalculoCosto(IServicioMensajes& Mensajes, QWidget* Duenio)
    : QDialog(Duenio), mensajes_(Mensajes), frame_(new TFrameCalculoCosto(Mensajes, this)) {
    setObjectName("FormCalculoCosto");
    setWindowTitle("Cálculo del Costo de la Red");
    (new QVBoxLayout(this))->addWidget(frame_);
    ConectarSeguro(&frame_->BotonCerrar(), &QPushButton::clicked, this, mensajes_, &TFormCalculoCosto::BtnCerrarClick);
    Refrescar();
}

void TFormCalculoCosto::BtnCerrarClick() {
    frame_->BtnCerrarClick();
    // Reached only if the frame raised nothing, which is how a refused coefficient keeps the
    // window open.
    accept();
}

// Guarded here because the constructor and showEvent call it directly, outside any guarded
// connection.
void TFormCalculoCosto::Refrescar() { EjecutarSeguro(mensajes_, [this] { frame_->Inicializar(); }); }

void TFormCalculoCosto::showEvent(QShowEvent* Evento) {
    QDialog::showEvent(Evento);
    Refrescar();
}
