/*
 * Wraps the user and password frame in a modal dialog. The frame's buttons run the frame's own
 * handlers and then close the dialog. Preguntar resets the frame, shows the dialog and reads the
 * answer back from the frame.
 */
#include "interfaz/principal/FormPreguntarUsuarioClave.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/servicios/ServicioVentanas.h"

TFormPreguntarUsuarioClave::TFormPreguntarUsuarioClave(QWidget* Duenio)
    : QDialog(Duenio), FramePreguntarUsuarioClave(new TFramePreguntarUsuarioClave(this)) {
    setObjectName("FormPreguntarUsuarioClave");
    setWindowTitle("Usuario");
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(FramePreguntarUsuarioClave);
    TFramePreguntarUsuarioClave* marco = FramePreguntarUsuarioClave;
    // The frame's handler runs before accept, so the frame has dealt with the click by the time
    // the modal showing ends.
    connect(marco->BtnAceptar, &QPushButton::clicked, this, [this, marco] {
        marco->BtnAceptarClick();
        accept();
    });
    connect(marco->BtnCancelar, &QPushButton::clicked, this, [this, marco] {
        marco->BtnCancelarClick();
        reject();
    });
}

bool TFormPreguntarUsuarioClave::Preguntar(IServicioVentanas& Ventanas) {
    FramePreguntarUsuarioClave->Reiniciar();
    Ventanas.MostrarModal(*this);
    hide();
    // The answer comes from the frame, not from the dialog's result code.
    return FramePreguntarUsuarioClave->GetAceptado();
}
