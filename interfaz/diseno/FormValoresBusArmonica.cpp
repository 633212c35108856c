/*
 * Edits the numbers of the harmony search, runs it and opens the common results. Inicializar
 * resets the search object owned by the control and copies its values to the fields;
 * BitBtnDisenarClick takes the texts back into the same object before the search starts. The
 * results form then collects the best harmony and does not search again. The dialog also displays
 * the formula of the penalised cost, as an aid for choosing the two penalty parameters.
 */
#include "interfaz/diseno/FormValoresBusArmonica.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>
#include <utility>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/ControlesNombrados.h"
#include "interfaz/controles/ModeloProgresoControl.h"
#include "interfaz/diseno/AsistenteDiseno.h"
#include "interfaz/diseno/ValoresDiseno.h"
#include "logica/diseno/HarmonySearch.h"
#include "logica/utilidades/FormatoNumerico.h"

namespace {
void EscribirReal(QLineEdit& Edit, double Valor) { Edit.setText(QString::fromStdString(FormatearReal(Valor))); }
}  // namespace

TFormValoresBusArmonica::TFormValoresBusArmonica(TAsistenteDiseno& Asistente, QWidget* Duenio)
    : TFormValoresDiseno(Asistente, "Búsqueda Armónica", "Disenar", Duenio) {
    setObjectName("FormValoresBusArmonica");
    auto* campos = new QFormLayout;
    EditTMA = AgregarEdit(*campos, "Tamaño de la Memoria Armónica (TMA):", "EditTMA");
    EditTCMA = AgregarEdit(*campos, "Tasa de Consideración de la Memoria Armónica (TCMA):", "EditTCMA");
    EditTEP = AgregarEdit(*campos, "Tasa de Enjambre de Partículas (TEP):", "EditTEP");
    EditTAT = AgregarEdit(*campos, "Tasa de Ajuste por Tonos (TAT):", "EditTAT");
    EditNI = AgregarEdit(*campos, "Número Máximo de Improvisaciones (NI):", "EditNI");
    auto* penalizacion = new QGroupBox("Penalización Déficit de Presión:", this);
    auto* parametros = new QFormLayout(penalizacion);
    EditPA = AgregarEdit(*parametros, "Parámetro a:", "EditPA");
    EditPB = AgregarEdit(*parametros, "Parámetro b:", "EditPB");
    auto* objetivo = new QGroupBox("Función Objetivo:", this);
    auto* notas = new QVBoxLayout(objetivo);
    // The penalised cost the search minimises, one penalty term per node below the minimum pressure.
    const std::pair<const char*, const char*> formulas[] = {
        {"ImagenFuncionObjetivo", "F = CC + Penalización"},
        {"ImagenPenalizacion", "Penalización = &Sigma;<sub>i=1</sub><sup>nndef</sup> "
                               "[ a&middot;(P<sub>mín</sub> &minus; P<sub>i</sub>)<sup>2</sup> + b ]"}};
    // The second formula in numbers: with a = 2, b = 5 and a minimum pressure of 15, a node at 12
    // adds 2·(15 − 12)² + 5 = 23 to the cost. The term b is charged in full however small the
    // deficit, while a weighs its square.
    for (const auto& [nombre, formula] : formulas) {
        auto* imagen = new QLabel(QString::fromUtf8(formula), objetivo);
        imagen->setObjectName(nombre);
        // Needed for the entities and the subscript tags of the second formula, which would
        // otherwise risk appearing as raw markup.
        imagen->setTextFormat(Qt::RichText);
        imagen->setAlignment(Qt::AlignCenter);
        notas->addWidget(imagen);
    }
    notas->addWidget(new QLabel("*nndef= Nodos con déficit de presión", objetivo));
    notas->addWidget(new QLabel("*CC= Costo constructivo de la red", objetivo));
    LbNotaEnjambe = new QLabel(this);
    LbNotaEnjambe->setObjectName("LbNotaEnjambe");
    LbNotaEnjambe->setWordWrap(true);
    Contenido().addLayout(campos);
    Contenido().addWidget(penalizacion);
    Contenido().addWidget(objetivo);
    Contenido().addWidget(LbNotaEnjambe);
    ProgBarBA = AgregarBarra("ProgBarBA");
}

void TFormValoresBusArmonica::Inicializar(bool Enjambre) {
    THarmonySearch& busqueda = Gui().GetHarmonySearch();
    // Comes before the getters, so the fields show the reset values. Numbers typed on an earlier
    // visit are lost, unlike in the genetic form, which keeps them.
    ReiniciarNumerosArmonia(busqueda);
    EditTMA->setText(QString::number(busqueda.GetTMA()));
    EditNI->setText(QString::number(busqueda.GetNI()));
    EscribirReal(*EditTCMA, busqueda.GetTCMA());
    EscribirReal(*EditTAT, busqueda.GetTAT());
    EscribirReal(*EditPA, busqueda.GetPA());
    EscribirReal(*EditPB, busqueda.GetPB());
    EscribirReal(*EditTEP, busqueda.GetTEP());
    // A disabled edit keeps its text, so without the swarm BitBtnDisenarClick still reads a valid
    // default rate from it and needs no separate case.
    EditTEP->setEnabled(Enjambre);
    LbNotaEnjambe->setText(Enjambre ? QString()
                                    : "*Si no está habilitada la opción de enjambre, simplemente se fija el valor por "
                                      "defecto de la TEP");
}

void TFormValoresBusArmonica::BitBtnDisenarClick() {
    THarmonySearch& busqueda = Gui().GetHarmonySearch();
    // The order is TMA, TCMA, TEP, TAT, NI, a, b, which is not the order used in Inicializar; the
    // texts are matched by position and a swap would compile. A failure here leaves the dialog
    // open and starts no search.
    AsignarParametrosArmonia({Texto(*EditTMA), Texto(*EditTCMA), Texto(*EditTEP), Texto(*EditTAT), Texto(*EditNI),
                              Texto(*EditPA), Texto(*EditPB)},
                             busqueda);
    TModeloProgresoProgressBar progreso(ProgBarBA);
    // Taken from the search after the assignment, so the bar's range matches the improvisations
    // just typed and not the defaults.
    ProgBarBA->setMaximum(busqueda.GetNI());
    // Runs to its end before the dialog closes, since the bar it advances belongs to this form and
    // the results below need a finished search.
    Gui().DisenoHarmonySearch(progreso);
    close();
    Asistente().MostrarResultados(kClaveArmonia, true);
}
