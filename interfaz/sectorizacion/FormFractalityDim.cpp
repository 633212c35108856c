/*
 * A dialog that reads two box sizes and a weight criterion, gets the network's graph for that
 * criterion, computes the fractal dimension and shows the message of the result. The default sizes
 * come from the number of junctions. Nothing is computed until the button is pressed, and each
 * press reads the edits, the criterion and the network again.
 */
#include "interfaz/sectorizacion/FormFractalityDim.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "interfaz/ControlGUI.h"
#include "interfaz/sectorizacion/ControlesSectores.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "logica/red/Sectorizacion.h"

TFormFractalityDim::TFormFractalityDim(TServiciosInterfaz& servicios, QWidget* duenio)
    : QDialog(duenio), servicios_(servicios), gui_(TControlGUI::GetInstance()) {
    setObjectName("FormFractalityDim");
    setWindowTitle("Dimensión Fractal");
    // The limits are worked out once, from the junctions present when the form is built; they are
    // only the first contents of the edits.
    const TLimitesCaja limites = LimitesCajaPorDefecto(NumeroUniones(gui_));
    EditLBmin = CrearEditEntero(this, "EditLBmin", limites.lbMin);
    EditLBmax = CrearEditEntero(this, "EditLBmax", limites.lbMax);
    criterio_ = new TGrupoCriterioPeso(this);
    auto* calcular = new QPushButton("Calcular Dimensión Fractal", this);
    calcular->setObjectName("Calcular");

    auto* cajas = new QFormLayout;
    cajas->addRow("Tamaño de caja inicial (LB mínimo)*:", EditLBmin);
    cajas->addRow("Tamaño de caja final (LB máximo)*:", EditLBmax);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(cajas);
    columna->addWidget(criterio_);
    AgregarLineas(*columna, this,
                  {"ADVERTENCIA:", "*Debe ser un número entero positivo e impar (si es par, se tomará el número",
                   "impar siguiente). Si existe alguna inconsistencia en alguno de los valores,",
                   "se utilizarán los predeterminados.", "Se generará un archivo de texto (.txt) con los resultados."});
    columna->addWidget(calcular, 0, Qt::AlignRight);

    // The guard sits here and not in CalcularClick, so code that calls CalcularClick directly
    // receives its exceptions.
    connect(calcular, &QPushButton::clicked, this, [this] { EjecutarSeguro(servicios_.mensajes, [this] { CalcularClick(); }); });
}

void TFormFractalityDim::CalcularClick() {
    const TCriterioPeso criterio = criterio_->GetCriterio();
    // The same criterion reads the graph and goes into the computation; the two must agree, so it
    // is taken from the group once.
    const TGrafoSectores grafo = LeerGrafo(gui_, criterio);
    // The edits' numbers are passed on unchecked, an empty one as 0. The folder is the current
    // directory at the time of the click, not when the form was opened.
    const TResultadoFractal resultado = CalcularDimensionFractal(grafo, criterio, LeerEditEntero(*EditLBmin),
                                                                 LeerEditEntero(*EditLBmax), std::filesystem::current_path());
    servicios_.mensajes.Mostrar(resultado.mensaje);
}
