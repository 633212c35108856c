/*
 * Works back from a measured flow and head to the roughness of a pipe, and marks the resulting
 * Reynolds number and friction factor on the Moody curves. The constructor builds two pages of
 * controls under object names, and the calculation later finds its fields by those same names.
 * Everything drawn shares one chart and its two axes: the first showing of the window draws the
 * curves, and each successful calculation redraws them, adds one point and writes the relative
 * roughness beside it.
 */
#include "vururedu/ventanas/FORProg06CalibSimples.h"

#include <QLineSeries>
#include <QLogValueAxis>
#include <QPushButton>
#include <QScatterSeries>

#include "interfaz/servicios/GuardiaEventos.h"
#include "vururedu/CalculoException.h"
#include "vururedu/ventanas/CalibSimples.h"
#include "vururedu/ventanas/InterfaceUtils.h"

namespace vururedu {

namespace {

// Goes into the result box when the calculation itself throws, so that a failed run looks
// different from an empty box.
constexpr const char* kSinRugosidad = "??????????";

// Both limits must be above zero, as a logarithmic scale has no place for zero or less. With base
// 10, a range of 100 to 100000000 spans six decades, and "%g" keeps the labels short: 1000 stays
// 1000, while 100000000 becomes 1e+08. The caller must add the axis to a chart, which then owns
// it.
QLogValueAxis* EjeLogaritmico(const QString& titulo, double minimo, double maximo) {
    auto* eje = new QLogValueAxis;
    eje->setTitleText(titulo);
    eje->setRange(minimo, maximo);
    eje->setBase(10);
    eje->setLabelFormat("%g");
    return eje;
}

}  // namespace

TFORProg06CalibSimples::TFORProg06CalibSimples(TServiciosInterfaz& servicios, QWidget* padre)
    : TFormCalculadora(servicios, padre, "TFORProg06CalibSimples", "Calibración De Tuberías Simples"),
      paginas_(new QTabWidget(this)) {
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(paginas_);
    // The data page must come first, because btnMoodyClick opens the chart by the fixed index 1.
    // CrearDatos must also run before cmbFluido is looked up by name for its connection below.
    CrearDatos(NuevaPagina(*paginas_, "tabDatos", "Datos"));
    CrearDiagrama(NuevaPagina(*paginas_, "tabDiagramaMoody", "Diagrama de Moody"));
    auto* botones = new QHBoxLayout;
    disposicion->addLayout(botones);
    botones->addStretch();
    QPushButton* cerrar = NuevoBoton(*this, "Cerrar", "btnCerrar");
    QPushButton* calcular = NuevoBoton(*this, "Calcular", "btnCalcular");
    botones->addWidget(cerrar);
    botones->addWidget(calcular);
    connect(cerrar, &QPushButton::clicked, this, &TFORProg06CalibSimples::btnCerrar1Click);
    connect(calcular, &QPushButton::clicked, this, &TFORProg06CalibSimples::btnCalcularClick);
    // Qt emits activated only when the user picks an item, so a fluid set from code does not start
    // this slot.
    connect(&Combo("cmbFluido"), &QComboBox::activated, this, &TFORProg06CalibSimples::cmbFLuidoSelect);
}

void TFORProg06CalibSimples::CrearDatos(QWidget& pagina) {
    const auto [izquierda, derecha, botones] = DosColumnas(pagina);
    // NuevoGrupo hands back each group box through this one pointer and the next call overwrites
    // it, so a group must be placed in its column before the next is created.
    QGroupBox* grupo = nullptr;
    QGridLayout& tuberia = NuevoGrupo(pagina, "Datos de la Tubería", &grupo);
    AgregarDato(tuberia, "Diámetro", "txtDiametro", "cmbDiametro", "Diámetro");
    AgregarDato(tuberia, "Longitud", "txtLongitud", "cmbLongitud", "Longitud");
    // No unit combo is named because the coefficient has no dimension; btnCalcularClick reads it
    // with the one-argument form of Campo.
    AgregarDato(tuberia, "Coeficiente de\npérdidas menores", "txtCoefMenores");
    izquierda.addWidget(grupo);
    QGridLayout& energia = NuevoGrupo(pagina, "Datos Energía Disponible", &grupo);
    AgregarDato(energia, "Altura Total", "txtHtotal", "cmbHtotal", "Altura");
    izquierda.addWidget(grupo);
    QGridLayout& fluido = NuevoGrupo(pagina, "Datos del Fluido", &grupo);
    AgregarFluido(fluido, "cmbDensidad", "cmbViscosidad");
    AgregarDato(fluido, "Caudal", "txtCaudal", "cmbCaudal", "Caudal");
    izquierda.addWidget(grupo);
    AgregarEstado(izquierda);
    izquierda.addStretch();

    QGridLayout& resultado = NuevoGrupo(pagina, "Resultado", &grupo);
    AgregarResultado(resultado, "Rugosidad", "txtResRugosidad", "mm");
    QPushButton* moody = NuevoBoton(pagina, "Ver Diagrama de Moody", "btnMoody");
    resultado.addWidget(moody, resultado.rowCount(), 0, 1, 3);
    derecha.addWidget(grupo);
    AgregarMuestra(derecha, "Muestra de los datos", TEsquemaTuberia::TTipo::Comprobacion);
    derecha.addStretch();
    QPushButton* ejemplo = NuevoBoton(pagina, "Cargar Ejemplo 2.8", "btnEjemplo");
    botones.addWidget(ejemplo);
    botones.addStretch();
    connect(moody, &QPushButton::clicked, this, &TFORProg06CalibSimples::btnMoodyClick);
    connect(ejemplo, &QPushButton::clicked, this, &TFORProg06CalibSimples::btnEjemploClick);
}

void TFORProg06CalibSimples::CrearDiagrama(QWidget& pagina) {
    diagrama_ = new QChart;
    diagrama_->setTitle("Diagrama de Moody");
    diagrama_->setBackgroundBrush(Qt::white);
    diagrama_->legend()->hide();
    ejeReynolds_ = EjeLogaritmico("Número de Reynolds", 100, 100000000);
    ejeFriccion_ = EjeLogaritmico("Factor de Fricción", 0.008, 0.1);
    diagrama_->addAxis(ejeReynolds_, Qt::AlignBottom);
    diagrama_->addAxis(ejeFriccion_, Qt::AlignLeft);
    // The view takes ownership of the chart and the page owns the view, so diagrama_ must not be
    // deleted separately.
    auto* vista = new QChartView(diagrama_, &pagina);
    vista->setObjectName("chrtDiagramaMoody");
    vista->setRenderHint(QPainter::Antialiasing);
    vista->setMinimumSize(640, 440);
    (new QVBoxLayout(&pagina))->addWidget(vista);

    // The relative roughness and its blue square, in the top right corner of the plot.
    auto* esquina = new QHBoxLayout(vista);
    // The layout belongs to the view itself, so the labels float over the drawing, 60 pixels from
    // the top and 40 from the right.
    esquina->setContentsMargins(0, 60, 40, 0);
    esquina->setAlignment(Qt::AlignTop | Qt::AlignRight);
    punto_ = new QLabel(vista);
    punto_->setObjectName("lblPuntitoEnDiagrama");
    punto_->setFixedSize(10, 10);
    punto_->setStyleSheet("background: blue;");
    // Stays hidden until btnCalcularClick has a result, since there is no point for it to explain
    // before that.
    punto_->hide();
    ksD_ = new QLabel(vista);
    ksD_->setObjectName("lblKs_D");
    ksD_->setStyleSheet("color: blue; background: white;");
    esquina->addWidget(punto_);
    esquina->addWidget(ksD_);
}

// The order matters: Qt Charts attaches an axis only to a series that is already in the chart. The
// chart owns the series from then on, so callers pass a new object and must not delete it.
void TFORProg06CalibSimples::AgregarSerie(QAbstractSeries* serie) {
    diagrama_->addSeries(serie);
    serie->attachAxis(ejeReynolds_);
    serie->attachAxis(ejeFriccion_);
}

void TFORProg06CalibSimples::DibujarCurvas() {
    // This also deletes the series, the point of the previous result among them, so no pointer to
    // a series may be kept. The axes stay in the chart and AgregarSerie attaches them again.
    diagrama_->removeAllSeries();
    const VectorCurvas curvas = CurvasMoody();
    for (std::size_t i = 0; i < curvas.curvas.size(); ++i) {
        auto* serie = new QLineSeries;
        // Colours and curves are matched by index, so colores needs an entry for each curve.
        serie->setPen(QPen(ColorWindows(curvas.colores.at(i)), 2));
        for (const TPuntoMoody& p : curvas.curvas[i]) serie->append(p.Re, p.f);
        AgregarSerie(serie);
    }
}

// A TCalculoException from PrepararControles passes through both prefixes, while one from drawing
// the curves gets only the outer one.
void TFORProg06CalibSimples::showEvent(QShowEvent* evento) {
    EjecutarSeguro(servicios_.mensajes, [&] {
        ConPrefijo<TCalculoException>("Error al Inicializar ", [&] {
            ConPrefijo<TCalculoException>("[Inicializar] ", [&] { PrepararControles(); });
            // The curves once; a later showing keeps them and the point of the last result.
            if (diagrama_->series().isEmpty()) DibujarCurvas();
        });
    });
    QDialog::showEvent(evento);
}

void TFORProg06CalibSimples::btnEjemploClick() {
    EjecutarSeguro(servicios_.mensajes, [&] { CargarEjemplo(EjemploCalibSimples()); });
}

void TFORProg06CalibSimples::btnCalcularClick() {
    estado_->clear();
    QLineEdit& resultado = Edit("txtResRugosidad");
    resultado.clear();
    EjecutarSeguro(servicios_.mensajes, [&] {
        // Braces evaluate from left to right, so the fields are read in this order, which must
        // match the members of the request. An exception here does not reach the inner try and
        // leaves the result box empty.
        const TPeticionCalibSimples p{Campo("txtCaudal", "cmbCaudal"),       Campo("txtDiametro", "cmbDiametro"),
                                      Campo("txtLongitud", "cmbLongitud"),   Campo("txtHtotal", "cmbHtotal"),
                                      Campo("txtDensidad", "cmbDensidad"),   Campo("txtViscosidad", "cmbViscosidad"),
                                      Campo("txtCoefMenores")};
        TRespuestaCalibSimples r;
        try {
            r = CalcularCalibSimples(p);
        } catch (...) {
            // The exception is thrown on to EjecutarSeguro after the box is marked. The chart is
            // not touched, so it keeps the point of the last successful run.
            resultado.setText(kSinRugosidad);
            throw;
        }
        resultado.setText(QString::fromStdString(r.rugosidad));
        DibujarCurvas();
        auto* punto = new QScatterSeries;
        punto->setColor(Qt::blue);
        punto->setBorderColor(Qt::blue);
        punto->setMarkerSize(10);
        // The axes keep their fixed ranges: a state with f = 0.12 would lie above the upper limit
        // of 0.1 and not be visible.
        punto->append(r.Re, r.f);
        AgregarSerie(punto);
        ksD_->setText(QString::fromStdString(r.ksD));
        punto_->show();
    });
}

}  // namespace vururedu
