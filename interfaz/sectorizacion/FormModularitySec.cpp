/*
 * Adds a minimum and a maximum of sectors to the common sector form and runs the community
 * detection with them. The defaults, 1 and the number of junctions, are set when the form is
 * built.
 */
#include "interfaz/sectorizacion/FormModularitySec.h"

#include <QFormLayout>
#include <QVBoxLayout>
#include <filesystem>

#include "interfaz/ControlGUI.h"
#include "interfaz/sectorizacion/ControlesSectores.h"

TFormModularitySec::TFormModularitySec(TServiciosInterfaz& servicios, QWidget* duenio)
    : TFormSectores(servicios, duenio, "Button1") {
    setObjectName("FormModularitySec");
    EditMin = CrearEditEntero(this, "EditMin", 1);
    EditMax = CrearEditEntero(this, "EditMax", NumeroUniones(Gui()));
    AgregarLineas(Controles(), this, {"Método de \"Community Detection\" para sectorizar:"});
    auto* cuentas = new QFormLayout;
    cuentas->addRow("Número mínimo de sectores:", EditMin);
    cuentas->addRow("Número máximo de sectores:", EditMax);
    Controles().addLayout(cuentas);
    AgregarLineas(Controles(), this, {"ADVERTENCIA:", "Debe ser un número menor o igual al nmero de uniones"});
}

// The criterion is fixed to topology, so the graph is read directly, with no hydraulic run and no
// criterion group on the form.
std::string TFormModularitySec::Calcular() {
    return SectorizarPorComunidades(Gui().GetGrafoSectores(TCriterioPeso::Topologia), LeerEditEntero(*EditMin),
                                    LeerEditEntero(*EditMax), std::filesystem::current_path(), Observador())
        .mensaje;
}
