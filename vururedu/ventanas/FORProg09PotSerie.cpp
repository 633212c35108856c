/*
 * Sets up the shared pipe-grid window to find the head and power needed to drive a flow through
 * pipes in series. The constructor fills pages that the base class has already created, and gives
 * the results two boxes of their own. A click combines the efficiency, fluid, head, grid rows and
 * units into one request, and the base class shows the answer.
 */
#include "vururedu/ventanas/FORProg09PotSerie.h"

#include "interfaz/servicios/GuardiaEventos.h"
#include "vururedu/ventanas/PotSerie.h"

namespace vururedu {

TFORProg09PotSerie::TFORProg09PotSerie(TServiciosInterfaz& servicios, QWidget* padre)
    : TFormCalculadoraTuberias(servicios, padre, "TFORProg09PotSerie", "Cálculo de Potencia: Tuberías en Serie",
                               {"speNumTubos",
                                "stgTubos",
                                {"ID", "Diámetro", "Longitud", "Rugosidad", "Coef_menores", "Caudal lateral"},
                                "btnCerrar",
                                false}) {
    // Pages are found by position, 0 for the data and 2 for the results, so a change in the tab
    // order of the base class must be followed here.
    QWidget& datos = *Paginas().widget(0);
    QVBoxLayout& izquierda = ColumnaDatos(TEsquemaTuberia::TTipo::Serie, "Cargar Ejemplo 5.6");
    QGroupBox* grupo = nullptr;
    QGridLayout& presion = NuevoGrupo(datos, "Datos de Presión", &grupo);
    AgregarDato(presion, "Altura total", "txtCabeza", "cmbCabeza", "Altura");
    AgregarDato(presion, "Eficiencia", "txtEficiencia");
    // rowCount() - 1 is the row just added for the efficiency, so the sign lands beside that
    // field, in column 2. Another field added before this line would take the sign instead.
    presion.addWidget(new QLabel("%", grupo), presion.rowCount() - 1, 2);
    izquierda.addWidget(grupo);
    QGridLayout& fluido = NuevoGrupo(datos, "Datos del fluido", &grupo);
    AgregarFluido(fluido, "cmbDensidad", "cmbViscosidad");
    izquierda.addWidget(grupo);
    AgregarEstado(izquierda);
    izquierda.addStretch();

    AgregarUnidad(Unidades(), "Longitud", "cmbLongitud", "Longitud");
    AgregarUnidad(Unidades(), "Diámetro", "cmbDiametro", "Diámetro");
    AgregarUnidad(Unidades(), "Rugosidad", "cmbRugosidad", "Rugosidad");
    AgregarUnidad(Unidades(), "Caudal lateral", "cmbCaudalLateral", "Caudal");

    QGridLayout& resultados = NuevoGrupo(*Paginas().widget(2), "Resultados", &grupo);
    AgregarResultado(resultados, "Potencia requerida = ", "txtResPotencia", "kW");
    AgregarResultado(resultados, "Altura requerida =", "txtResCabeza", "mca");
    PaginaResultados().addWidget(grupo);
    PaginaResultados().addStretch();

    connect(&Combo("cmbFluido"), &QComboBox::activated, this, &TFORProg09PotSerie::cmbFluidoSelect);
}

const TEjemploTuberias& TFORProg09PotSerie::Ejemplo() const { return EjemploPotSerie(); }

void TFORProg09PotSerie::btnCalcularClick() {
    EjecutarSeguro(servicios_.mensajes, [&] {
        // The efficiency goes in as the percentage typed: this form does not divide it, so 75 is
        // not turned into 0.75 here. The units follow this grid's own column order, diameter
        // before length; swapping them would apply each unit to the wrong column.
        const TPeticionPotSerie p{Campo("txtEficiencia"),
                                  Campo("txtDensidad", "cmbDensidad"),
                                  Campo("txtViscosidad", "cmbViscosidad"),
                                  Campo("txtCabeza", "cmbCabeza"),
                                  FilasTuberias(),
                                  Unidad("cmbDiametro"),
                                  Unidad("cmbLongitud"),
                                  Unidad("cmbRugosidad"),
                                  Unidad("cmbCaudalLateral")};
        MostrarRespuestaTuberias(CalcularPotSerie(p));
    });
}

}  // namespace vururedu
