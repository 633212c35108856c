/*
 * Builds the window that shares a known total flow among parallel pipes and gives the head and
 * pressure downstream. The constructor adds its own input and result groups to the pages of the
 * base class, under names that btnCalcularClick uses again to fill the request. The answer goes
 * through the base class to the result fields and the flow grid.
 */
#include "vururedu/ventanas/FORProg12PotParalelo.h"

#include "interfaz/servicios/GuardiaEventos.h"
#include "vururedu/ventanas/PotParalelo.h"

namespace vururedu {

TFORProg12PotParalelo::TFORProg12PotParalelo(TServiciosInterfaz& servicios, QWidget* padre)
    : TFormCalculadoraTuberias(servicios, padre, "TFORProg12PotParalelo", "Cálculo de Potencia: Tuberías en Paralelo",
                               {"speNumTuberias",
                                "StgTubos",
                                {"ID", "Longitud", "Diametro", "Rugosidad", "Coef. menores"},
                                "btnCerrar",
                                true}) {
    QWidget& datos = *Paginas().widget(0);
    QVBoxLayout& izquierda = ColumnaDatos(TEsquemaTuberia::TTipo::Paralelo, "Cargar Ejemplo 5.6");
    QGroupBox* grupo = nullptr;
    QGridLayout& aguasArriba = NuevoGrupo(datos, "Presión Aguas Arriba", &grupo);
    AgregarDato(aguasArriba, "Altura total", "txtH1", "UntH1", "Altura");
    izquierda.addWidget(grupo);
    QGridLayout& fluido = NuevoGrupo(datos, "Datos del fluido", &grupo);
    // No unit names are passed, so the default ones apply. btnCalcularClick counts on them being
    // UntDensidad and UntViscosidad.
    AgregarFluido(fluido);
    // The total flow shares the fluid group instead of having its own. Its unit name begins with a
    // small letter, unlike the others, and btnCalcularClick must spell it the same way.
    AgregarDato(fluido, "Caudal Total", "txtCaudal", "untCaudal", "Caudal");
    izquierda.addWidget(grupo);
    AgregarEstado(izquierda);
    izquierda.addStretch();

    AgregarUnidad(Unidades(), "Longitud", "UntLongitud", "Longitud");
    AgregarUnidad(Unidades(), "Diámetro", "UntDiametro", "Diámetro");
    AgregarUnidad(Unidades(), "Rugosidad", "UntRugosidad", "Rugosidad");

    AgregarGrillaCaudales("Caudales de cada tubería (l/s)");
    // The group is created on the third page and added after the flow grid, so it sits below it.
    // The stretch goes last to push both to the top.
    QGridLayout& aguasAbajo = NuevoGrupo(*Paginas().widget(2), "Presión aguas abajo", &grupo);
    // Result units are fixed text: the input combos do not change them, so the calculation has to
    // deliver metres and kilopascals.
    AgregarResultado(aguasAbajo, "Altura =", "txtResH2", "m");
    AgregarResultado(aguasAbajo, "Presión =", "txtResPresion", "kPa");
    PaginaResultados().addWidget(grupo);
    PaginaResultados().addStretch();

    connect(&Combo("cmbFluido"), &QComboBox::activated, this, &TFORProg12PotParalelo::cmbFluidoSelect);
}

const TEjemploTuberias& TFORProg12PotParalelo::Ejemplo() const { return EjemploPotParalelo(); }

void TFORProg12PotParalelo::btnCalcularClick() {
    EjecutarSeguro(servicios_.mensajes, [&] {
        const TPeticionPotParalelo p{Campo("txtH1", "UntH1"),
                                     Campo("txtDensidad", "UntDensidad"),
                                     Campo("txtViscosidad", "UntViscosidad"),
                                     Campo("txtCaudal", "untCaudal"),
                                     FilasTuberias(),
                                     Unidad("UntLongitud"),
                                     Unidad("UntDiametro"),
                                     Unidad("UntRugosidad")};
        MostrarRespuestaTuberias(CalcularPotParalelo(p));
    });
}

}  // namespace vururedu
