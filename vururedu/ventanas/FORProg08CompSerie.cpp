/*
 * Sets up the shared pipe-grid window for checking pipes in series, where the available energy is
 * known and the flows are wanted. The constructor adds the energy and fluid data, the units of the
 * grid columns and a grid for the flows. A click then gathers fields, rows and units into one
 * request and passes the answer to the base class for display.
 */
#include "vururedu/ventanas/FORProg08CompSerie.h"

#include "interfaz/servicios/GuardiaEventos.h"
#include "vururedu/ventanas/CompSerie.h"

namespace vururedu {

TFORProg08CompSerie::TFORProg08CompSerie(TServiciosInterfaz& servicios, QWidget* padre)
    : TFormCalculadoraTuberias(servicios, padre, "TFORProg08CompSerie", "Comprobación de Diseño: Tuberías en Serie",
                               {"speNumTuberias",
                                "stgTubos",
                                {"ID", "Longitud", "Diametro", "Rugosidad", "Coef. Menores", "Caudal Lat"},
                                "btnCancelar",
                                true}) {
    AgregarDatosComprobacion(ColumnaDatos(TEsquemaTuberia::TTipo::Serie, "Cargar Ejemplo 5.1"),
                             {"txtHTotal", "UntHTotal", "LLegada", "txtHLlegada", "UntHLlegada"});
    AgregarUnidad(Unidades(), "Longitud", "UntLongitud", "Longitud");
    AgregarUnidad(Unidades(), "Diámetro", "UntDiametro", "Diámetro");
    AgregarUnidad(Unidades(), "Rugosidad", "UntRugosidad", "Rugosidad");
    AgregarUnidad(Unidades(), "Caudal", "UntCaudal", "Caudal");
    AgregarGrillaCaudales("Caudales para cada tubería (l/s)");
    // The number of pipes is asked for at each edit and not captured once, so a change in the
    // count applies to the next cell edited.
    GrillaTubos().FiltrarEdicion([this](int fila, int columna, const std::string& texto) {
        return TextoCeldaCompSerie(fila, columna, NumeroTuberias(), texto);
    });
}

const TEjemploTuberias& TFORProg08CompSerie::Ejemplo() const { return EjemploCompSerie(); }

void TFORProg08CompSerie::btnCalcularClick() {
    EjecutarSeguro(servicios_.mensajes, [&] {
        // Clearing comes first so that no message of an earlier run remains if reading a field
        // throws.
        LimpiarEstados();
        // The units follow the grid columns: length, diameter, roughness, lateral flow. Program 09
        // has diameter before length, so its order cannot be copied here.
        const TPeticionCompSerie p{Campo("txtHTotal", "UntHTotal"),
                                   Campo("txtHLlegada", "UntHLlegada"),
                                   Campo("txtDensidad", "UntDensidad"),
                                   Campo("txtViscosidad", "UntViscosidad"),
                                   FilasTuberias(),
                                   Unidad("UntLongitud"),
                                   Unidad("UntDiametro"),
                                   Unidad("UntRugosidad"),
                                   Unidad("UntCaudal")};
        MostrarRespuestaTuberias(CalcularCompSerie(p));
    });
}

}  // namespace vururedu
