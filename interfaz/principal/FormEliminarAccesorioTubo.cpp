/*
 * Asks whether to delete only a fitting or its pipe as well, and keeps the answer in eliminar_.
 * Actualizar copies the radio buttons into it at each showing and each click, so it is current
 * before the dialog is accepted.
 */
#include "interfaz/principal/FormEliminarAccesorioTubo.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormEliminarAccesorioTubo::TFormEliminarAccesorioTubo(QWidget* Duenio) : QDialog(Duenio) {
    setObjectName("FormEliminarAccesorioTubo");
    setWindowTitle("Eliminar Accesorio");
    auto* caja = new QGroupBox("Eliminar Accesorio", this);
    RadioBtnEliminarAccesorio = new QRadioButton("Eliminar solo el accesorio", caja);
    RadioBtnEliminarAccesorio->setObjectName("RadioBtnEliminarAccesorio");
    // The default is the choice that keeps the pipe. Both buttons share the parent caja, so Qt
    // makes them exclusive.
    RadioBtnEliminarAccesorio->setChecked(true);
    RadioBtnEliminarTubo = new QRadioButton("Eliminar el accesorio con el tubo", caja);
    RadioBtnEliminarTubo->setObjectName("RadioBtnEliminarTubo");
    auto* enCaja = new QVBoxLayout(caja);
    enCaja->addWidget(RadioBtnEliminarAccesorio);
    enCaja->addWidget(RadioBtnEliminarTubo);
    auto* aceptar = new QPushButton("Aceptar", this);
    aceptar->setObjectName("BtnAceptar");
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(caja);
    columna->addWidget(aceptar, 0, Qt::AlignRight);
    for (QRadioButton* r : {RadioBtnEliminarAccesorio, RadioBtnEliminarTubo})
        connect(r, &QRadioButton::clicked, this, &TFormEliminarAccesorioTubo::Actualizar);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormEliminarAccesorioTubo::showEvent(QShowEvent* Evento) {
    // Changes made by code do not emit clicked, so the choice is read again here.
    Actualizar();
    QDialog::showEvent(Evento);
}

void TFormEliminarAccesorioTubo::Actualizar() { eliminar_ = RadioBtnEliminarTubo->isChecked(); }
