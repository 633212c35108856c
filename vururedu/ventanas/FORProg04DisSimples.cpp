/*
 * Holds the pipe design forms: a shared base with a data tab and a diameter tab, a form that shows
 * a real and a commercial result, and one that shows two diameters with their lengths. A click on
 * Calcular goes to the derived class, which gets the typed values from LeerPeticion, checks their
 * ranges and passes them with the diameters of the second tab to its calculation. The base
 * prepares that tab whenever the form is shown. Programs 04 and 05 share their code and differ by
 * the value in programa_, while program 10 borrows the example of 04.
 */
#include "vururedu/ventanas/FORProg04DisSimples.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/servicios/GuardiaEventos.h"
#include "vururedu/ventanas/InterfaceUtils.h"
#include "vururedu/ventanas/NotificadorMensajes.h"
#include "vururedu/ventanas/EsquemaTuberia.h"

namespace vururedu {

TFormDisenoTuberia::TFormDisenoTuberia(TServiciosInterfaz& servicios, QWidget* padre, const char* clase,
                                       const QString& titulo, const TEjemplo& ejemplo)
    : TFormCalculadora(servicios, padre, clase, titulo), ejemplo_(ejemplo), paginas_(new QTabWidget(this)) {
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(paginas_);
    auto* datos = new QWidget(paginas_);
    datos->setObjectName("tbsDatos");
    // The data tab is added first and the diameter tab second; derived constructors reach the data
    // tab as page 0, so this order must stay.
    paginas_->addTab(datos, "Datos");
    diametros_ = &AgregarPaginaDiametros(servicios, *paginas_, "tbsDiametros");

    const auto [izquierda, derecha, botones] = DosColumnas(*datos);
    // derecha is a reference to the layout, not a copy, so the pointer stays good after the
    // constructor and derived classes can add their results through ColumnaResultados.
    derecha_ = &derecha;
    QGroupBox* grupo = nullptr;
    QGridLayout& tuberia = NuevoGrupo(*datos, "Datos Tubería", &grupo);
    // No diameter is asked for: the candidates come from the other tab.
    AgregarDato(tuberia, "Rugosidad", "txtRugosidad", "UntRugosidad", "Rugosidad");
    AgregarDato(tuberia, "Longitud", "txtLongitud", "UntLongitud", "Longitud");
    AgregarDato(tuberia, "Coeficiente de\npérdidas menores", "txtCoefMenores");
    izquierda.addWidget(grupo);
    QGridLayout& fluido = NuevoGrupo(*datos, "Datos del fluido", &grupo);
    AgregarFluido(fluido);
    AgregarDato(fluido, "Caudal", "txtCaudal", "UntCaudal", "Caudal");
    izquierda.addWidget(grupo);
    QGridLayout& energia = NuevoGrupo(*datos, "Datos Energía Disponible", &grupo);
    AgregarDato(energia, "Total", "txtHTotal", "UntHTotal", "Altura");
    AgregarDato(energia, "Llegada", "txtHLlegada", "UntHLlegada", "Altura");
    izquierda.addWidget(grupo);
    AgregarEstado(izquierda);
    izquierda.addStretch();
    AgregarMuestra(derecha, "Muestra de los datos solicitados", TEsquemaTuberia::TTipo::Comprobacion);

    QPushButton* cargar = NuevoBoton(*datos, "Cargar Ejemplo 2.3", "btnEjemplo");
    QPushButton* calcular = NuevoBoton(*datos, "Calcular", "btnCalcular");
    calcular->setToolTip("Oprima para resolver");
    QPushButton* cerrar = NuevoBoton(*datos, "Cerrar", "btnCancelar");
    botones.addWidget(cargar);
    botones.addStretch();
    botones.addWidget(calcular);
    botones.addWidget(cerrar);
    // The base method is named, but the click runs the override of the derived form.
    connect(calcular, &QPushButton::clicked, this, &TFormDisenoTuberia::btnCalcularClick);
    connect(cargar, &QPushButton::clicked, this, &TFormDisenoTuberia::btnEjemploClick);
    connect(cerrar, &QPushButton::clicked, this, &TFormDisenoTuberia::btnCancelarClick);
    connect(&Combo("cmbFluido"), &QComboBox::activated, this, &TFormDisenoTuberia::cmbFluidoSelect);
}

// total and llegada are the names of the two head fields, which the derived forms word
// differently. An empty result means the fields could not be read and the caller must stop.
std::optional<TPeticionDisenoSimple> TFormDisenoTuberia::LeerPeticion(const char* total, const char* llegada) {
    estado_->clear();
    const auto v = LeerCampos({"txtRugosidad", "txtLongitud", "txtCoefMenores", "txtHTotal", "txtHLlegada", "txtCaudal",
                               "txtDensidad", "txtViscosidad"},
                              {"rugosidad", "longitud", "coeficiente de pérdidas menores", total, llegada, "caudal",
                               "densidad", "viscosidad"});
    if (!v) return std::nullopt;
    return TPeticionDisenoSimple{Dato((*v)[0], "UntRugosidad"), Dato((*v)[1], "UntLongitud"),
                                 (*v)[2],                       Dato((*v)[3], "UntHTotal"),
                                 Dato((*v)[4], "UntHLlegada"),  Dato((*v)[5], "UntCaudal"),
                                 Dato((*v)[6], "UntDensidad"),  Dato((*v)[7], "UntViscosidad")};
}

// The base handler runs first, then the diameter tab is prepared again at each showing. The guard
// is there because Qt does not support exceptions leaving an event handler.
void TFormDisenoTuberia::showEvent(QShowEvent* evento) {
    TFormCalculadora::showEvent(evento);
    EjecutarSeguro(servicios_.mensajes, [&] { diametros_->Preparar(); });
}

void TFormDisenoTuberia::btnEjemploClick() {
    EjecutarSeguro(servicios_.mensajes, [&] { CargarEjemplo(ejemplo_); });
}

TFormDisenoSimple::TFormDisenoSimple(TServiciosInterfaz& servicios, QWidget* padre, const char* clase,
                                     const QString& titulo, TProgramaDisenoSimple programa)
    : TFormDisenoTuberia(servicios, padre, clase, titulo, EjemploDisenoSimple(programa)), programa_(programa) {
    QVBoxLayout& derecha = ColumnaResultados();
    QWidget& datos = *Paginas().widget(0);
    auto* tipo = new QGroupBox("Tipo de Resultado", &datos);
    auto* radios = new QHBoxLayout(tipo);
    auto* verComercial = new QRadioButton("Comercial", tipo);
    verComercial->setObjectName("rdbtnComercial");
    // The commercial result is the initial choice and must agree with real_->hide() below, since
    // setChecked does not call rdbtnRealClick.
    verComercial->setChecked(true);
    // Two radio buttons with the same parent exclude each other, so keeping this one is enough to
    // know the choice.
    verReal_ = new QRadioButton("Real", tipo);
    verReal_->setObjectName("rdbtnReal");
    radios->addWidget(verComercial);
    radios->addWidget(verReal_);
    derecha.addWidget(tipo);
    const bool prog04 = programa == TProgramaDisenoSimple::Prog04;
    real_ = &PanelResultados("Resultados para diámetro real", "pnlResReal",
                             {"txtResDiametroReal", "txtResCaudalReal", "txtResVelocidadReal", "txtResHfReal",
                              "txtResMenoresReal"},
                             {"Milímetros", "Litros por segundo", "Metros / segundo", "Metros de agua", "Metros de agua"},
                             prog04 ? "Numero de Reynolds" : "Número de Reynolds", "txtResReynoldsReal");
    comercial_ = &PanelResultados("Resultados para diámetro comercial", "pnlResComercial",
                                  {"txtResDiametroCom", "txtResCaudalCom", "txtResVelocidadCom", "txtResFriccionCom",
                                   "txtResMenoresCom"},
                                  {"mm", "l/s", "m/s", "mca", "mca"}, "Número de Reynolds", "txtResReynoldsCom");
    derecha.addWidget(real_);
    derecha.addWidget(comercial_);
    real_->hide();
    derecha.addStretch();

    // Both buttons share one slot, which reads the state rather than the sender.
    connect(verComercial, &QRadioButton::clicked, this, &TFormDisenoSimple::rdbtnRealClick);
    connect(verReal_, &QRadioButton::clicked, this, &TFormDisenoSimple::rdbtnRealClick);
}

// edits and unidades run in parallel and may hold at most five entries, the number of titles in
// the method. The Reynolds row is added apart, with a label from the caller, and its text comes
// from r.reynolds in btnCalcularClick.
QGroupBox& TFormDisenoSimple::PanelResultados(const QString& titulo, const char* nombre,
                                              const std::vector<const char*>& edits,
                                              const std::vector<const char*>& unidades, const QString& reynolds,
                                              const char* editReynolds) {
    QGroupBox* panel = nullptr;
    QGridLayout& rejilla = NuevoGrupo(*this, titulo, &panel);
    panel->setObjectName(nombre);
    const char* titulos[] = {"Diámetro", "Caudal", "Velocidad", "Pérdidas por fricción", "Pérdidas menores"};
    for (std::size_t i = 0; i < edits.size(); ++i) AgregarResultado(rejilla, titulos[i], edits[i], unidades[i]);
    AgregarDato(rejilla, reynolds, editReynolds).setReadOnly(true);
    return *panel;
}

void TFormDisenoSimple::rdbtnRealClick() {
    // Exactly one panel is left visible: with Real checked the first call shows real_ and the
    // second hides comercial_.
    real_->setVisible(verReal_->isChecked());
    comercial_->setVisible(!verReal_->isChecked());
}

void TFormDisenoSimple::btnCalcularClick() {
    EjecutarSeguro(servicios_.mensajes, [&] {
        const auto p = LeerPeticion("altura total", "altura de llegada");
        if (!p) return;
        // LeerPeticion has already cleared the status, so a stop at this or a later check leaves
        // it blank beside the earlier results.
        ComprobarRangosDisenoSimple(programa_, *p);
        // A list that is empty or holds a diameter of 0 or less is refused before any design.
        const EstructuraVector lista = DiametrosParaDiseno(PaginaDiametros().ObtenerDiametrosDiseno());
        TNotificadorMensajes avisos(servicios_.mensajes);
        const TRespuestaDisenoSimple r = CalcularDisenoSimple(programa_, *p, lista, &avisos);
        // Results are written before the messages held in r are shown, and an error in r.error is
        // a value, not a throw, so the figures obtained are on the form when it appears.
        EscribirResultados(r.respuesta.resultados);
        const char* reynolds[] = {"txtResReynoldsReal", "txtResReynoldsCom"};
        // Position 0 is the real diameter and 1 the commercial one. With a single entry just the
        // real box is written; r.reynolds must not hold more than two.
        for (std::size_t i = 0; i < r.reynolds.size(); ++i)
            Edit(reynolds[i]).setText(QString::fromStdString(r.reynolds[i]));
        estado_->setText(QString::fromStdString(r.respuesta.estado));
        rdbtnRealClick();
        for (const std::string& m : r.respuesta.mensajes) servicios_.mensajes.Mostrar(m);
        if (!r.error.empty()) servicios_.mensajes.MostrarError(r.error);
    });
}

TFORProg04DisSimples::TFORProg04DisSimples(TServiciosInterfaz& servicios, QWidget* padre)
    : TFormDisenoSimple(servicios, padre, "TFORProg04DisSimples", "Diseño de Tuberías Simples",
                        TProgramaDisenoSimple::Prog04) {}

TFORProg05DisSimplesAltas::TFORProg05DisSimplesAltas(TServiciosInterfaz& servicios, QWidget* padre)
    : TFormDisenoSimple(servicios, padre, "TFORProg05DisSimplesAltas",
                        "Diseño de Tuberías Simples con Altas Pérdidas Menores", TProgramaDisenoSimple::Prog05) {}

TFORProg10Dis2Serie::TFORProg10Dis2Serie(TServiciosInterfaz& servicios, QWidget* padre)
    : TFormDisenoTuberia(servicios, padre, "TFORProg10Dis2Serie", "Diseño de Tuberías Simples",
                         EjemploDisenoSimple(TProgramaDisenoSimple::Prog04)) {
    QGroupBox* grupo = nullptr;
    QGridLayout& resultados = NuevoGrupo(*Paginas().widget(0), "Resultados para los diámetros y longitudes", &grupo);
    AgregarResultado(resultados, "Diámetro 1", "txtResDiametro1", "mm");
    AgregarResultado(resultados, "Diámetro 2", "txtResDiametro2", "mm");
    AgregarResultado(resultados, "Longitud 1", "txtResLongitud1", "m");
    AgregarResultado(resultados, "Longitud 2", "txtResLongitud2", "m");
    ColumnaResultados().addWidget(grupo);
    ColumnaResultados().addStretch();
}

void TFORProg10Dis2Serie::btnCalcularClick() {
    EjecutarSeguro(servicios_.mensajes, [&] {
        const auto p = LeerPeticion("cabeza total", "cabeza de llegada");
        if (!p) return;
        // The same checks and messages as program 05.
        ComprobarRangosDisenoSimple(TProgramaDisenoSimple::Prog05, *p);
        // The diameters are passed as a function, so they are read from the tab when the
        // calculation asks for them, and an error in reading them arises inside it.
        const TRespuestaCalculadora r =
            CalcularDiseno2Serie(*p, [&] { return PaginaDiametros().ObtenerDiametrosDiseno(); });
        // An empty result list leaves the boxes as they were, and the messages alone tell the
        // outcome.
        if (!r.resultados.empty()) EscribirResultados(r.resultados);
        for (const std::string& m : r.mensajes) servicios_.mensajes.Mostrar(m);
    });
}

}  // namespace vururedu
