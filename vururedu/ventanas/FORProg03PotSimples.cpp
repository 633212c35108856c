/*
 * Builds the pump-power form and runs its calculation from twelve typed values. A click gathers
 * the values in the order of the field list, joins those with a unit box to their units, checks
 * ranges and then fills the results. The calculation writes into a response owned by the click
 * handler, so figures reached before an error can still be shown. The form finds its boxes by
 * object name.
 */
#include "vururedu/ventanas/FORProg03PotSimples.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/servicios/GuardiaEventos.h"
#include "vururedu/ventanas/EsquemaTuberia.h"
#include "vururedu/ventanas/PotSimples.h"

namespace vururedu {

TFORProg03PotSimples::TFORProg03PotSimples(TServiciosInterfaz& servicios, QWidget* padre)
    : TFormCalculadora(servicios, padre, "TFORProg03PotSimples",
                       "Cálculo de la potencia requerida en tuberías simples") {
    const auto [izquierda, derecha, botones] = DosColumnas(*this);

    // Each group is added to its column before grupo is reused: the pointer means the box made
    // last, and the % label below relies on that too.
    QGroupBox* grupo = nullptr;
    QGridLayout& tuberia = NuevoGrupo(*this, "Datos Tubería", &grupo);
    AgregarDato(tuberia, "Diámetro", "txtDiametro", "UntDiametro", "Diámetro");
    AgregarDato(tuberia, "Rugosidad", "txtRugosidad", "UntRugosidad", "Rugosidad");
    AgregarDato(tuberia, "Longitud", "txtLongitud", "UntLongitud", "Longitud");
    AgregarDato(tuberia, "Coeficiente de\npérdidas menores", "txtCoefMenores");
    izquierda.addWidget(grupo);
    QGridLayout& fluido = NuevoGrupo(*this, "Datos del fluido", &grupo);
    AgregarFluido(fluido);
    AgregarDato(fluido, "Caudal", "txtCaudal", "UntCaudal", "Caudal");
    izquierda.addWidget(grupo);
    QGridLayout& energia = NuevoGrupo(*this, "Datos Energía", &grupo);
    // H1, Z1, H2 and Z2 share the Presión unit argument, heads and elevations alike.
    AgregarDato(energia, "H1", "txtH1", "UntH1", "Presión", "Altura de presión en el punto 1");
    AgregarDato(energia, "Z1", "txtZ1", "UntZ1", "Presión", "Cota del punto 1");
    AgregarDato(energia, "H2", "txtH2", "UntH2", "Presión", "Altura de presión en el punto 2");
    AgregarDato(energia, "Z2", "txtZ2", "UntZ2", "Presión", "Cota del punto 2");
    AgregarDato(energia, "Eficiencia Bomba", "txtEficiencia");
    // rowCount() - 1 is the last row, the one just added for the efficiency, so this line must
    // directly follow that call. If the grid has five rows, the label goes in row 4, counted from
    // 0.
    energia.addWidget(new QLabel("%", grupo), energia.rowCount() - 1, 2);
    izquierda.addWidget(grupo);
    AgregarEstado(izquierda);
    izquierda.addStretch();

    AgregarMuestra(derecha, "Muestra de los Datos Solicitados", TEsquemaTuberia::TTipo::Potencia);
    QGridLayout& resultados = NuevoGrupo(*this, "Resultados", &grupo);
    AgregarResultado(resultados, "Altura de Presión", "txtResCabeza", "mca");
    AgregarResultado(resultados, "Potencia", "txtResPotencia", "kW");
    AgregarResultado(resultados, "Número de Reynolds", "txtResReynolds", "");
    AgregarResultado(resultados, "Pérdidas por fricción", "txtResFriccion", "mca");
    AgregarResultado(resultados, "Pérdidas menores", "txtResMenores", "mca");
    derecha.addWidget(grupo);
    derecha.addStretch();

    auto* ejemplo = new QPushButton("Cargar Ejemplo 2.2", this);
    ejemplo->setObjectName("ButtonEjemplo");
    auto* calcular = new QPushButton("Calcular", this);
    calcular->setObjectName("ButtonCalcular");
    auto* cerrar = new QPushButton("Cerrar", this);
    cerrar->setObjectName("ButtonCerrar");
    botones.addWidget(ejemplo);
    botones.addStretch();
    botones.addWidget(calcular);
    botones.addWidget(cerrar);
    connect(calcular, &QPushButton::clicked, this, &TFORProg03PotSimples::ButtonCalcularClick);
    connect(ejemplo, &QPushButton::clicked, this, &TFORProg03PotSimples::ButtonEjemploClick);
    connect(cerrar, &QPushButton::clicked, this, &TFORProg03PotSimples::ButtonCerrarClick);
    connect(&Combo("cmbFluido"), &QComboBox::activated, this, &TFORProg03PotSimples::cmbFluidoSelect);
}

void TFORProg03PotSimples::ButtonEjemploClick() {
    EjecutarSeguro(servicios_.mensajes, [&] { CargarEjemplo(EjemploPotSimples()); });
}

void TFORProg03PotSimples::ButtonCalcularClick() {
    EjecutarSeguro(servicios_.mensajes, [&] {
        // Energy fields come first here, unlike on the form; the indexes below and the list of
        // names follow this order, not the layout.
        const auto v = LeerCampos({"txtH1", "txtZ1", "txtH2", "txtZ2", "txtEficiencia", "txtDiametro", "txtRugosidad",
                                   "txtLongitud", "txtCoefMenores", "txtDensidad", "txtViscosidad", "txtCaudal"},
                                  {"H1", "Z1", "H2", "Z2", "eficiencia", "diámetro", "rugosidad", "longitud",
                                   "coeficiente de pérdidas menores", "densidad", "viscosidad", "caudal"});
        if (!v) return;
        // Efficiency at 4 and the loss coefficient at 8 have no unit box. The efficiency is handed
        // on as the percentage typed: 75 goes in as 75, with no division by 100 here.
        const TPeticionPotSimples p{Dato((*v)[0], "UntH1"),        Dato((*v)[1], "UntZ1"),
                                    Dato((*v)[2], "UntH2"),        Dato((*v)[3], "UntZ2"),
                                    (*v)[4],                       Dato((*v)[5], "UntDiametro"),
                                    Dato((*v)[6], "UntRugosidad"), Dato((*v)[7], "UntLongitud"),
                                    (*v)[8],                       Dato((*v)[9], "UntDensidad"),
                                    Dato((*v)[10], "UntViscosidad"), Dato((*v)[11], "UntCaudal")};
        ComprobarRangosPotSimples(p);
        // Declared outside the try so that the catch can still read what the calculation wrote
        // before it threw.
        TRespuestaCalculadora r;
        try {
            CalcularPotSimples(p, r);
        } catch (...) {
            EscribirResultados(r.resultados);
            // Rethrown unchanged, so the error still reaches EjecutarSeguro after the partial
            // results are on the form.
            throw;
        }
        MostrarRespuesta(r);
    });
}

}  // namespace vururedu
