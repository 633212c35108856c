/*
 * A dialog base that charts three lines, H, Z and LGH, on one shared pair of axes. The derived
 * form supplies AjustarIndices and Dibujar; showing the window calls both, and a click on the box
 * or a radio button calls Dibujar again. Mostrar loads a profile, rebuilds the depth ribbons from
 * the new points and fits the axes, while Vaciar empties the chart. Handlers run through
 * EjecutarSeguro, so that an error is reported through mensajes_.
 */
#include "pelmar2b/ventanas/FormaPerfil.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QRadioButton>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "interfaz/servicios/GuardiaEventos.h"

namespace pelmar2b {

namespace {

// The series joins the chart here because attachAxis, which the constructor calls later, needs a
// series the chart already holds. The object name is used again to name the line's ribbon.
QLineSeries* Serie(QChart& chart, const char* nombre, const QString& titulo, Qt::GlobalColor color) {
    auto* serie = new QLineSeries(&chart);
    serie->setObjectName(nombre);
    serie->setName(titulo);
    QPen pluma(color);
    pluma.setWidth(2);
    serie->setPen(pluma);
    serie->setPointsVisible(true);
    serie->setMarkerSize(3);
    chart.addSeries(serie);
    return serie;
}

// Depth of the 3-D look, as a fraction of each axis's span.
constexpr double kProfundidad3D = 0.04;

QList<QPointF> Puntos(const std::vector<TPuntoPerfil>& puntos) {
    QList<QPointF> q;
    for (const TPuntoPerfil& p : puntos) q.append(QPointF(p.x, p.y));
    return q;
}

}  // namespace

TFormaPerfil::TFormaPerfil(IServicioMensajes& mensajes, const Riego& proyecto, QWidget* padre, const QString& titulo,
                           const QString& ejeY, const QString& ejeX)
    : QDialog(padre), mensajes_(mensajes), proyecto_(proyecto), chart_(new QChart) {
    chart_->setTitle(titulo);
    Series1_ = Serie(*chart_, "Series1", "H [m]", Qt::red);
    Series2_ = Serie(*chart_, "Series2", "Z [m]", Qt::green);
    Series3_ = Serie(*chart_, "Series3", "LGH [m]", Qt::blue);
    ejeX_ = new QValueAxis(chart_);
    ejeX_->setTitleText(ejeX);
    ejeY_ = new QValueAxis(chart_);
    ejeY_->setTitleText(ejeY);
    chart_->addAxis(ejeX_, Qt::AlignBottom);
    chart_->addAxis(ejeY_, Qt::AlignLeft);
    for (QLineSeries* s : {Series1_, Series2_, Series3_}) {
        s->attachAxis(ejeX_);
        s->attachAxis(ejeY_);
    }
    // The chart was created without a parent; the view takes ownership of it, so it goes with the
    // dialog.
    auto* vista = new QChartView(chart_, this);
    vista->setObjectName("Chart1");
    vista->setRenderHint(QPainter::Antialiasing);
    vista->setMinimumSize(560, 360);

    CheckBox1 = new QCheckBox("3D", this);
    CheckBox1->setObjectName("CheckBox1");
    RadioButton1 = new QRadioButton("Presión", this);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton("LGH y Z", this);
    RadioButton2->setObjectName("RadioButton2");
    // The connections use clicked, not toggled: choosing one radio button also unchecks the other,
    // and toggled would draw twice. A setChecked from code therefore draws nothing.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { Atrapar([this] { CheckBox1Click(); }); });
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { Atrapar([this] { RadioButton1Click(); }); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { Atrapar([this] { RadioButton2Click(); }); });

    // This row starts empty; derived forms fill it through Controles(). It gets its owner when it
    // is added to disposicion below.
    controles_ = new QHBoxLayout;
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(CheckBox1);
    opciones->addWidget(RadioButton1);
    opciones->addWidget(RadioButton2);
    opciones->addStretch();
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(vista, 1);
    disposicion->addLayout(opciones);
    disposicion->addLayout(controles_);
}

void TFormaPerfil::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // The first drawing waits until here because Dibujar is pure virtual and cannot be called from
    // this constructor. The indexes are adjusted first, since the project may have changed while
    // the window was hidden.
    EjecutarSeguro(mensajes_, [this] {
        AjustarIndices();
        Dibujar();
    });
}

void TFormaPerfil::Atrapar(const std::function<void()>& manejador) { EjecutarSeguro(mensajes_, manejador); }

bool TFormaPerfil::Presion() const { return RadioButton1->isChecked(); }

void TFormaPerfil::Vaciar() {
    // The ribbons are copies of the points, so clearing the lines alone would leave them on the
    // chart. The axes keep their last range.
    QuitarCintas3D();
    for (QLineSeries* s : {Series1_, Series2_, Series3_}) s->clear();
}

// The index s counts from 0. With 3 sub-modules, a step of +1 takes 1 to 2, but at 2 the test 2 >=
// 2 shows the message and leaves s alone. With a count of 0 and s at 0, both directions are
// refused.
bool TFormaPerfil::CambiarSubModulo(int& s, int paso) {
    if (paso < 0 && s == 0) {
        mensajes_.Mostrar("Ya se llegó al primer Submodulo");
        return false;
    }
    if (paso > 0 && s >= proyecto_.NumeroSubModulos() - 1) {
        mensajes_.Mostrar("Ya se llegó al último Submodulo");
        return false;
    }
    s += paso;
    return true;
}

void TFormaPerfil::QuitarCintas3D() {
    for (QAreaSeries* cinta : cintas3D_) {
        // removeSeries hands the ribbon back to the caller, so it has to be deleted here; its two
        // edge lines are its children and go with it.
        chart_->removeSeries(cinta);
        delete cinta;
    }
    cintas3D_.clear();
}

// The band between the line and its copy moved back by the depth, filled in the line's colour.
void TFormaPerfil::AgregarCinta3D(const QLineSeries& serie, QPointF profundidad) {
    auto* frente = new QLineSeries;
    auto* fondo = new QLineSeries;
    for (const QPointF& p : serie.points()) {
        frente->append(p);
        fondo->append(p + profundidad);
    }
    auto* cinta = new QAreaSeries(fondo, frente);
    // The edges become children of the ribbon so that deleting the ribbon in QuitarCintas3D also
    // frees them.
    frente->setParent(cinta);
    fondo->setParent(cinta);
    cinta->setObjectName("Cinta" + serie.objectName());
    QColor relleno = serie.color();
    relleno.setAlpha(80);
    cinta->setBrush(relleno);
    cinta->setPen(QPen(serie.color(), 1));
    chart_->addSeries(cinta);
    cinta->attachAxis(ejeX_);
    cinta->attachAxis(ejeY_);
    // The legend has a marker for the ribbon only once the series is added; hiding it keeps the
    // legend to the lines themselves.
    for (QLegendMarker* marca : chart_->legend()->markers(cinta)) marca->setVisible(false);
    cintas3D_.push_back(cinta);
}

void TFormaPerfil::Mostrar(const TPerfil& perfil) {
    QuitarCintas3D();
    Series1_->replace(Puntos(perfil.H));
    Series2_->replace(Puntos(perfil.Z));
    Series3_->replace(Puntos(perfil.LGH));
    // The limits start inverted, so the first point sets all four. If no series has a point, xMin
    // stays above xMax, and the test below returns with the axes unchanged.
    double xMin = std::numeric_limits<double>::max(), xMax = -xMin, yMin = xMin, yMax = -xMin;
    for (const auto* serie : {&perfil.H, &perfil.Z, &perfil.LGH})
        for (const TPuntoPerfil& p : *serie) {
            xMin = std::min(xMin, p.x);
            xMax = std::max(xMax, p.x);
            yMin = std::min(yMin, p.y);
            yMax = std::max(yMax, p.y);
        }
    if (xMin > xMax) return;
    if (CheckBox1->isChecked()) {
        // An x span of 200 gives a depth of 8 and a y span of 25 gives 1. The floor of 1.0 keeps a
        // flat or single-point profile from having no depth: a y span of 0 gives 0.04.
        const QPointF profundidad(std::max(xMax - xMin, 1.0) * kProfundidad3D,
                                  std::max(yMax - yMin, 1.0) * kProfundidad3D);
        for (const QLineSeries* s : {Series1_, Series2_, Series3_})
            if (s->count() > 0) AgregarCinta3D(*s, profundidad);
        // Ribbons recede towards larger x and y, so only the maxima grow.
        xMax += profundidad.x();
        yMax += profundidad.y();
    }
    // Without ribbons, y from 10 to 35 gives a margin of 1.25 and an axis from 8.75 to 36.25. The
    // 1e-6 keeps the range from being empty when all y are equal. The x axis has no margin but is
    // at least 1 wide: a single point at 5 gives 5 to 6.
    const double margen = std::max(1e-6, (yMax - yMin) * 0.05);
    ejeX_->setRange(xMin, std::max(xMax, xMin + 1));
    ejeY_->setRange(yMin - margen, yMax + margen);
}

}  // namespace pelmar2b
