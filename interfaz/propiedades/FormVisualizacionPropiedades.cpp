/*
 * Wraps the three-family frame in a dialog: the constructor builds the frame, has it load the
 * current options and ties its two buttons to the dialog's result, so the choices live only in the
 * widgets until Aplicar runs.
 */
#include "interfaz/propiedades/FormVisualizacionPropiedades.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/propiedades/FrameVisualizacionPropiedad.h"
#include "interfaz/propiedades/FrameVisualizacionPropiedades.h"
#include "interfaz/servicios/GuardiaEventos.h"

TFormVisualizacionPropiedades::TFormVisualizacionPropiedades(TServiciosInterfaz& servicios, QWidget* duenio)
    : QDialog(duenio), servicios_(servicios), FrameVisualizacionPropiedades(new TFrameVisualizacionPropiedades(servicios, this)) {
    setObjectName("FormVisualizacionPropiedades");
    setWindowTitle("Visualización de propiedades");
    (new QVBoxLayout(this))->addWidget(FrameVisualizacionPropiedades);
    FrameVisualizacionPropiedades->FrameVisPropNodo().setTitle("Propiedad de los nudos");
    // Sets the controller pointer that Aplicar dereferences, so it has to run before "Aceptar" can
    // be pressed.
    FrameVisualizacionPropiedades->Inicializar();
    connect(&FrameVisualizacionPropiedades->BotonAceptar(), &QPushButton::clicked, this, [this] {
        // accept() follows Aplicar, so an exception while storing skips it and the dialog does not
        // close as accepted.
        EjecutarSeguro(servicios_.mensajes, [this] {
            FrameVisualizacionPropiedades->Aplicar();
            accept();
        });
    });
    connect(&FrameVisualizacionPropiedades->BotonCancelar(), &QPushButton::clicked, this, &QDialog::reject);
}
