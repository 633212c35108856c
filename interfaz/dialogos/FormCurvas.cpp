/*
 * Offers creating or editing a curve and closes itself once the chosen form is done. Each button
 * builds its form as a local of its handler and passes it to AbrirYCerrar.
 */
#include "interfaz/dialogos/FormCurvas.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/dialogos/Controles.h"
#include "interfaz/dialogos/FormCrearCurva.h"
#include "interfaz/dialogos/FormEditarCurva.h"
#include "interfaz/servicios/ServiciosInterfaz.h"

TFormCurvas::TFormCurvas(TServiciosInterfaz& Servicios, QWidget* Duenio) : QDialog(Duenio), servicios_(Servicios) {
    setWindowTitle("Curvas");
    QPushButton* crear = NuevoBoton("BTNCrearCurva", "Crear una curva");
    QPushButton* editar = NuevoBoton("BTNEditarCurva", "Editar una curva");
    QPushButton* cerrar = NuevoBoton("BTNCerrar", "Cerrar");
    connect(crear, &QPushButton::clicked, this, [this] {
        // The form lives on this handler's stack and dies when it ends, so MostrarModal must not
        // return while the form is still open.
        TFormCrearCurva form(servicios_.mensajes, this);
        AbrirYCerrar(form);
    });
    connect(editar, &QPushButton::clicked, this, [this] {
        TFormEditarCurva form(servicios_.mensajes, this);
        AbrirYCerrar(form);
    });
    connect(cerrar, &QPushButton::clicked, this, &QDialog::close);
    auto* columna = new QVBoxLayout(this);
    for (QPushButton* boton : {crear, editar, cerrar}) columna->addWidget(boton);
}

void TFormCurvas::AbrirYCerrar(QDialog& Form) {
    servicios_.ventanas.MostrarModal(Form);
    close();
}
