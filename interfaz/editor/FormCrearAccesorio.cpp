/*
 * Wraps one accessory frame in a dialog and ties the frame's two buttons to accept and reject. The
 * valve and pump classes differ only in their texts and object name; the choice itself stays in
 * the frame, where the getters read it.
 */
#include "interfaz/editor/FormCrearAccesorio.h"

#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TFormCrearAccesorio::TFormCrearAccesorio(QWidget* duenio, const QString& titulo, const QString& tuboNuevo,
                                         const QString& tuboExistente)
    : QDialog(duenio), FrameCrearAccesorio(new TFrameCrearAccesorio(this)) {
    setWindowTitle(titulo);
    FrameCrearAccesorio->Rotular(tuboNuevo, tuboExistente);
    (new QVBoxLayout(this))->addWidget(FrameCrearAccesorio);
    connect(FrameCrearAccesorio->BtnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(FrameCrearAccesorio->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormCrearAccesorio::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // A spontaneous show comes from the window system, for example on restoring a minimised
    // window. Skipping it keeps the frame from being initialised again in the middle of a choice.
    if (!evento->spontaneous()) FrameCrearAccesorio->Inicializar();
}

TFormCrearValvula::TFormCrearValvula(QWidget* duenio)
    : TFormCrearAccesorio(duenio, "Crear Válvula", "Crear la válvula y el tubo", "Crear la válvula en un tubo existente") {
    setObjectName("FormCrearValvula");
}

TFormCrearBomba::TFormCrearBomba(QWidget* duenio)
    : TFormCrearAccesorio(duenio, "Crear Bomba", "Crear la bomba y el tubo", "Crear la bomba en un tubo existente") {
    setObjectName("FormCrearBomba");
}
