/*
 * Adds a box size, a maximum of sectors and a weight criterion to the common sector form, and
 * supplies the run behind its button. The base constructor has to finish first, since the controls
 * go into the layout it creates. The base calls Calcular on a click and shows the returned
 * message.
 */
#include "interfaz/sectorizacion/FormFractalitySec.h"

#include <QFormLayout>
#include <QVBoxLayout>
#include <filesystem>

#include "interfaz/ControlGUI.h"
#include "interfaz/sectorizacion/ControlesSectores.h"

TFormFractalitySec::TFormFractalitySec(TServiciosInterfaz& servicios, QWidget* duenio)
    : TFormSectores(servicios, duenio, "BtnCalcularSect") {
    setObjectName("FormFractalitySec");
    // One count serves both defaults: the box size is derived from it, and the maximum of sectors
    // starts at the full number of junctions.
    const int N = NumeroUniones(Gui());
    EditLB = CrearEditEntero(this, "EditLB", TamanoCajaPorDefecto(N));
    EditMax = CrearEditEntero(this, "EditMax", N);
    criterio_ = new TGrupoCriterioPeso(this);
    auto* cajas = new QFormLayout;
    cajas->addRow("Tamaño de caja (LB):", EditLB);
    cajas->addRow("Número máximo de sectores:", EditMax);
    Controles().addLayout(cajas);
    Controles().addWidget(criterio_);
    AgregarLineas(Controles(), this,
                  {"ADVERTENCIA:", "Debe ser un número entero positivo e impar (si es par, se tomará el número",
                   "impar siguiente). El número predeterminado es aproximadamente la raíz",
                   "cuadrada del número total de uniones."});
}

// Runs inside the base's guard, so an error in the hydraulics or the covering ends the run before
// there is a message to return.
std::string TFormFractalitySec::Calcular() {
    const TCriterioPeso criterio = criterio_->GetCriterio();
    const TGrafoSectores grafo = LeerGrafo(Gui(), criterio);
    return SectorizarPorCajas(grafo, criterio, LeerEditEntero(*EditLB), LeerEditEntero(*EditMax),
                              std::filesystem::current_path(), Observador())
        .mensaje;
}
