/*
 * The frame around a sector computation: a derived form puts its controls into the inner layout
 * and implements Calcular, and a click runs it, shows its message and goes on to the display of
 * the sectors. Calcular may use Observador to move the bar and show notices while it works.
 */
#include "interfaz/sectorizacion/FormSectores.h"

#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/propiedades/FormVisualizacionPropiedades.h"
#include "interfaz/sectorizacion/ControlesSectores.h"
#include "interfaz/servicios/GuardiaEventos.h"

TFormSectores::TFormSectores(TServiciosInterfaz& servicios, QWidget* duenio, const char* nombreBoton)
    : QDialog(duenio),
      servicios_(servicios),
      gui_(TControlGUI::GetInstance()),
      controles_(new QVBoxLayout),
      ProgressBar1(new QProgressBar(this)) {
    setWindowTitle("Generación de Sectores");
    ProgressBar1->setObjectName("ProgressBar1");
    // Positions from the observer reach the bar unscaled, so they count from 0 to 1000; the bar
    // ignores a value outside its range.
    ProgressBar1->setRange(0, 1000);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    auto* calcular = new QPushButton("Calcular Sectores", this);
    calcular->setObjectName(nombreBoton);
    auto* columna = new QVBoxLayout(this);
    // The inner layout is still empty here. Adding it now fixes its place at the top, and the
    // derived constructors fill it afterwards.
    columna->addLayout(controles_);
    AgregarLineas(*columna, this,
                  {"Para visualizar los sectores, se debe seleccionar \"SECTOR\" en las",
                   "propiedades de la ventana \"Visualización de propiedades\" a continuación."});
    columna->addWidget(ProgressBar1);
    columna->addWidget(calcular, 0, Qt::AlignRight);
    connect(calcular, &QPushButton::clicked, this, [this] { EjecutarSeguro(servicios_.mensajes, [this] { CalcularYMostrar(); }); });
}

// Both functions hold this form's pointer, so the observer must not outlive the form.
TObservadorSectores TFormSectores::Observador() {
    return {[this](int posicion) { ProgressBar1->setValue(posicion); },
            [this](const std::string& aviso) { servicios_.mensajes.Mostrar(aviso); }};
}

// If Calcular throws, none of the later steps run: the form stays open and the guard shows the
// error.
void TFormSectores::CalcularYMostrar() {
    servicios_.mensajes.Mostrar(Calcular());
    close();
    // The form is already closed, so the dialog is given the form's own parent as its owner.
    TFormVisualizacionPropiedades propiedades(servicios_, parentWidget());
    servicios_.ventanas.MostrarModal(propiedades);
    gui_.DibujarRed();
}
