/*
 * Draws a small legend window for one family: a vertical colour strip, four limit values beside
 * it, and the names of the variable and its unit above. The controller holds the data; Actualizar
 * reads it again and lays the window out to fit. Clicks on the two names arrive through
 * eventFilter, open a popup list and write the choice to the controller, after which both the
 * legend and the network are redrawn. Closing the window turns its scale switch off.
 */
#include "interfaz/propiedades/FormEscala.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <functional>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/FormComboBox.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/graficos/GraficoEscena.h"
#include "interfaz/utilidades/FamiliaVisual.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "interfaz/utilidades/ControlColor.h"
#include "interfaz/utilidades/LeyendaMapa.h"

namespace {

constexpr int kMargen = 4;
// Leaves room for the two labels above the strip, whose tops are at 2 and 19.
constexpr int kArribaFranja = 38;
constexpr int kAnchoFranja = 20;
constexpr int kAnchoPopup = 130;
constexpr int kBajoPopup = 24;  //!< the popup sits this far below the label's top

}  // namespace

TFormEscala::TFormEscala(TServiciosInterfaz& servicios, QWidget* duenio, const std::string& Tipo)
    : QWidget(duenio, Qt::Window | Qt::WindowStaysOnTopHint),
      servicios_(servicios),
      gui_(TControlGUI::GetInstance()),
      familia_(FamiliaVisual(Tipo)),
      LabelVariable(new QLabel(this)),
      LabelUnidad(new QLabel(this)),
      Escala(new TStringGrid(this)) {
    setObjectName("FormEscala");
    setAutoFillBackground(true);
    QPalette blanco = palette();
    blanco.setColor(QPalette::Window, Qt::white);
    setPalette(blanco);
    LabelVariable->setObjectName("LabelVariable");
    LabelUnidad->setObjectName("LabelUnidad");
    for (QLabel* etiqueta : {LabelVariable, LabelUnidad}) {
        etiqueta->setCursor(Qt::PointingHandCursor);
        // QLabel has no clicked signal, so the releases are caught in eventFilter.
        etiqueta->installEventFilter(this);
    }
    LabelVariable->move(kMargen, 2);
    LabelUnidad->move(kMargen, 19);

    Escala->setObjectName("Escala");
    Escala->SetFixedCols(0);
    Escala->SetFixedRows(0);
    Escala->SetColCount(1);
    Escala->setShowGrid(false);
    Escala->setFrameShape(QFrame::NoFrame);
    Escala->setSelectionMode(QAbstractItemView::NoSelection);
    Escala->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Escala->setFocusPolicy(Qt::NoFocus);
    Escala->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Escala->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Escala->setColumnWidth(0, kAnchoFranja);
    // The colours are asked for while painting, so a repaint is enough to show a newly assigned
    // scale.
    Escala->SetDibujoCelda([this](QPainter& lienzo, int, int fila, const QRect& rectangulo) {
        const std::vector<TColor> franja = CalcularColoresFranja(gui_.GetColoresDestino(familia_.destino), kFilas);
        // The strip is painted upside down: row 0, at the top, takes the last colour and the
        // bottom row takes franja[0].
        lienzo.fillRect(rectangulo, ColorQt(franja[kFilas - 1 - fila]));
    });

    for (size_t i = 0; i < LabValor.size(); ++i) {
        LabValor[i] = new QLabel(this);
        LabValor[i]->setObjectName(QString("LabValor%1").arg(i + 1));
    }
    Actualizar();
}

void TFormEscala::Actualizar() {
    setWindowTitle(familia_.tipo);
    // Must come before the unit and the limits, which are both looked up by variable_.
    variable_ = gui_.GetVariableActual(familia_.tipo);
    LabelVariable->setText(QString::fromStdString(variable_));
    LabelUnidad->setText(QString::fromStdString(gui_.GetUnidadVariable(familia_.tipo, variable_)));
    for (QLabel* etiqueta : {LabelVariable, LabelUnidad}) etiqueta->adjustSize();
    Escala->SetRowCount(kFilas);
    // Rows one pixel high make the grid exactly kFilas pixels tall, the height given to it below.
    for (int fila = 0; fila < kFilas; ++fila) Escala->setRowHeight(fila, 1);
    Escala->setGeometry(kMargen, kArribaFranja, kAnchoFranja, kFilas);
    DibujarLimites();
    // Labels 60 wide give 75, so the minimum of 90 holds; one of 100 widens the window to 115.
    const int ancho = std::max({LabelUnidad->width() + 15, LabelVariable->width() + 15, 90});
    setMaximumHeight(kAltoCliente);
    resize(ancho, kAltoCliente);
    // The colours can change while the size stays the same, so the repaint is requested
    // explicitly.
    Escala->viewport()->update();
}

void TFormEscala::DibujarLimites() {
    const std::array<std::string, 4> limites = LimitesEscala(gui_.GetValorMaximo(familia_.tipo, variable_),
                                                             gui_.GetValorMinimo(familia_.tipo, variable_),
                                                             gui_.GetDecimales());
    const int izquierda = kMargen + kAnchoFranja + 4;
    for (size_t i = 0; i < LabValor.size(); ++i) {
        QLabel& etiqueta = *LabValor[i];
        etiqueta.setText(QString::fromStdString(limites[i]));
        etiqueta.adjustSize();
        // Centres the labels at thirds of the strip, the end ones clamped inside it. If kFilas
        // were 100 and the labels 14 high, the centres would be 38, 71, 104 and 137, and the tops
        // 38, 64, 97 and 124.
        const int centro = kArribaFranja + static_cast<int>(i) * (kFilas - 1) / 3;
        etiqueta.move(izquierda, std::clamp(centro - etiqueta.height() / 2, kArribaFranja, kArribaFranja + kFilas - etiqueta.height()));
    }
}

std::string TFormEscala::Elegir(TListaGenerica& Lista, const std::string& Actual, const QLabel& Etiqueta) {
    TFormComboBox popup(servicios_, this);
    // This is a top-level window, so adding its x() and y() gives screen coordinates: with the
    // window at (100, 200), the variable label at (4, 2) puts the popup at (104, 226).
    popup.Mostrar(Lista, Actual, {Etiqueta.x() + x(), Etiqueta.y() + y() + kBajoPopup, kAnchoPopup, Etiqueta.height()});
    return popup.GetTexto();
}

void TFormEscala::ElegirVariable() {
    const std::string variable = Elegir(gui_.GetVariablesEditablesVisibles(familia_.tipo), variable_, *LabelVariable);
    std::invoke(familia_.setVariable, gui_, variable);
    // Refreshes variable_ first, so a later unit choice applies to the new variable.
    Actualizar();
    gui_.DibujarRed();
}

void TFormEscala::ElegirUnidad() {
    const std::string unidad = Elegir(gui_.GetUnidadesVariable(familia_.tipo, variable_),
                                      gui_.GetUnidadVariable(familia_.tipo, variable_), *LabelUnidad);
    gui_.SetUnidadVariable(familia_.tipo, variable_, unidad);
    Actualizar();
    gui_.DibujarRed();
}

bool TFormEscala::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonRelease && (objeto == LabelVariable || objeto == LabelUnidad)) {
        EjecutarSeguro(servicios_.mensajes, [&] { objeto == LabelVariable ? ElegirVariable() : ElegirUnidad(); });
        // The release is consumed here, so the label does not process it as well.
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void TFormEscala::closeEvent(QCloseEvent* evento) {
    // With the switch off, the next TEscalasColor::Actualizar frees this window; accepting the
    // event by itself only hides it.
    std::invoke(familia_.setEscala, gui_, false);
    evento->accept();
}
