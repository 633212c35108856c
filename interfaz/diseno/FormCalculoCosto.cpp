#include "interfaz/diseno/FormCalculoCosto.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/diseno/FrameCalculoCosto.h"
#include "interfaz/servicios/GuardiaEventos.h"

TFormCalculoCosto::TFormCalculoCosto(IServicioMensajes& Mensajes, QWidget* Duenio)
    : QDialog(Duenio), mensajes_(Mensajes), frame_(new TFrameCalculoCosto(Mensajes, this)) {
    setObjectName("FormCalculoCosto");
    setWindowTitle("Cálculo del Costo de la Red");
    (new QVBoxLayout(this))->addWidget(frame_);
    connect(&frame_->BotonCerrar(), &QPushButton::clicked, this, [this] {
        EjecutarSeguro(mensajes_, [this] {
            frame_->BtnCerrarClick();
            accept();
        });
    });
    EjecutarSeguro(mensajes_, [this] { frame_->Inicializar(); });
}

void TFormCalculoCosto::showEvent(QShowEvent* Evento) {
    QDialog::showEvent(Evento);
    EjecutarSeguro(mensajes_, [this] { frame_->Inicializar(); });
}
