/*
 * Builds the window that finds the flows of parallel pipes between an upstream and a downstream
 * head. Most of the form comes from the base class; the constructor supplies the names, titles and
 * unit combos. On calculation the named fields, the pipe rows and the column units are gathered
 * into one request, and the answer goes back to the base class for display.
 */
#include "vururedu/ventanas/FORProg11CompParalelo.h"

#include "interfaz/servicios/GuardiaEventos.h"
#include "vururedu/ventanas/CompParalelo.h"

namespace vururedu {

TFORProg11CompParalelo::TFORProg11CompParalelo(TServiciosInterfaz& servicios, QWidget* padre)
    : TFormCalculadoraTuberias(servicios, padre, "TFORProg11CompParalelo",
                               "Comprobación de Diseño: Tuberías en Paralelo",
                               {"speNumTuberias",
                                "StgTubos",
                                {"ID", "Longitud", "Diametro", "Rugosidad", "Coef. Menores"},
                                "btnCerrar",
                                true}) {
    AgregarDatosComprobacion(ColumnaDatos(TEsquemaTuberia::TTipo::Paralelo, "Cargar Ejemplo 5.5"),
                             {"txtH1", "UntH1", "Llegada", "txtH2", "UntH2"});
    // The pipe rows are passed without units, so one combo per measured column supplies them to
    // the request. The minor loss coefficient has no dimension and gets no combo.
    AgregarUnidad(Unidades(), "Longitud", "UntLongitud", "Longitud");
    AgregarUnidad(Unidades(), "Diámetro", "UntDiametro", "Diámetro");
    AgregarUnidad(Unidades(), "Rugosidad", "UntRugosidad", "Rugosidad");
    AgregarGrillaCaudales("Caudales calculados para cada tubería (l/s)");
}

const TEjemploTuberias& TFORProg11CompParalelo::Ejemplo() const { return EjemploCompParalelo(); }

void TFORProg11CompParalelo::btnCalcularClick() {
    EjecutarSeguro(servicios_.mensajes, [&] {
        // Members are filled by position: the upstream head must stay before the downstream one,
        // and the three units in the order length, diameter, roughness.
        const TPeticionCompParalelo p{Campo("txtH1", "UntH1"),
                                      Campo("txtH2", "UntH2"),
                                      Campo("txtDensidad", "UntDensidad"),
                                      Campo("txtViscosidad", "UntViscosidad"),
                                      FilasTuberias(),
                                      Unidad("UntLongitud"),
                                      Unidad("UntDiametro"),
                                      Unidad("UntRugosidad")};
        MostrarRespuestaTuberias(CalcularCompParalelo(p));
    });
}

}  // namespace vururedu
