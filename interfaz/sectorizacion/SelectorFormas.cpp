/*
 * Each option joins a button to a function that builds a form. The function is kept until the
 * click, so no form exists before it is asked for, and each click gets a fresh one with default
 * values. The derived choosers differ only in their texts and options; both offer the box-covering
 * sectors through the same form class.
 */
#include "interfaz/sectorizacion/SelectorFormas.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/sectorizacion/FormFractalityDim.h"
#include "interfaz/sectorizacion/FormFractalitySec.h"
#include "interfaz/sectorizacion/FormModularitySec.h"
#include "interfaz/servicios/GuardiaEventos.h"

namespace {

// Gives every form class the one signature TCrearForma expects; Forma must derive from QDialog and
// take the services and an owner.
template <class Forma>
std::unique_ptr<QDialog> Crear(TServiciosInterfaz& servicios, QWidget* duenio) {
    return std::make_unique<Forma>(servicios, duenio);
}

}  // namespace

TSelectorFormas::TSelectorFormas(TServiciosInterfaz& servicios, QWidget* duenio, const char* titulo, const char* texto)
    : QDialog(duenio), servicios_(servicios), columna_(new QVBoxLayout(this)) {
    setWindowTitle(titulo);
    columna_->addWidget(new QLabel(texto, this));
}

void TSelectorFormas::AgregarOpcion(const char* nombre, const char* texto, TCrearForma crear) {
    auto* boton = new QPushButton(texto, this);
    boton->setObjectName(nombre);
    columna_->addWidget(boton);
    // The function is moved into the slot, which lives as long as the connection. The inner lambda
    // may capture by reference because EjecutarSeguro runs it before returning.
    connect(boton, &QPushButton::clicked, this, [this, crear = std::move(crear)] {
        EjecutarSeguro(servicios_.mensajes, [&] {
            // The chooser is the form's parent, yet the unique_ptr destroys the form as soon as
            // the modal call ends, also by an exception; otherwise used forms would pile up until
            // the chooser is destroyed.
            const std::unique_ptr<QDialog> forma = crear(servicios_, this);
            servicios_.ventanas.MostrarModal(*forma);
        });
    });
}

TFormFractality::TFormFractality(TServiciosInterfaz& servicios, QWidget* duenio)
    : TSelectorFormas(servicios, duenio, "Fractalidad", "Algoritmo de \"Box-covering\" para calcular:") {
    setObjectName("FormFractality");
    AgregarOpcion("DimFractal", "Dimensión Fractal", Crear<TFormFractalityDim>);
    AgregarOpcion("SecFractal", "Posibles Sectores Hidráulicos", Crear<TFormFractalitySec>);
}

TFormSectorizar::TFormSectorizar(TServiciosInterfaz& servicios, QWidget* duenio)
    : TSelectorFormas(servicios, duenio, "Sectorización", "Seleccione un algoritmo:") {
    setObjectName("FormSectorizar");
    AgregarOpcion("BoxCovering", "Box-Covering", Crear<TFormFractalitySec>);
    AgregarOpcion("CommunityDetection", "Community Detection", Crear<TFormModularitySec>);
}
