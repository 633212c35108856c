/*
 * Shows each requested series as its own small table, the tables standing side by side in a scroll
 * area. Every call to Mostrar deletes the tables of the call before, asks the GUI controller for
 * the matrix of each known identifier and fills a fresh table from it. The row of tables keeps a
 * stretch as its last layout item, and new tables go in just before it, so they stay packed to the
 * left.
 */
#include "interfaz/calibracion/FrameMostrarDatosSeries.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/controles/UtilidadesStringGrid.h"

namespace {
constexpr int Separacion = 10;    //!< pixels between two tables
constexpr int AnchoColumna = 80;  //!< pixels
}  // namespace

TFrameMostrarDatosUnaSerie::TFrameMostrarDatosUnaSerie(QWidget* padre)
    : QFrame(padre), LabelNombreSerie(new QLabel("Nombre serie", this)), StringGridSerie(new TStringGrid(this)) {
    LabelNombreSerie->setObjectName("LabelNombreSerie");
    LabelNombreSerie->setAlignment(Qt::AlignCenter);
    StringGridSerie->setObjectName("StringGridSerie");
    StringGridSerie->SetColCount(2);
    StringGridSerie->SetRowCount(2);
    StringGridSerie->SetFixedCols(0);
    StringGridSerie->SetFixedRows(1);
    StringGridSerie->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 0; c < 2; ++c) StringGridSerie->setColumnWidth(c, AnchoColumna);
    // Leaves room for both columns, the frame on either side and the vertical scroll bar, so the
    // table needs no sideways scrolling: 80-pixel columns give 160 plus twice the frame width plus
    // the bar.
    StringGridSerie->setFixedWidth(2 * StringGridSerie->columnWidth(0) + 2 * StringGridSerie->frameWidth() +
                                   StringGridSerie->verticalScrollBar()->sizeHint().width());
    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(LabelNombreSerie);
    disposicion->addWidget(StringGridSerie);
}

void TFrameMostrarDatosUnaSerie::Mostrar(const std::string& serie, TMatrizGenerica& tabla) {
    LabelNombreSerie->setText(QString::fromStdString(serie));
    UtilidadesStringGrid::LlenarGrilla(*StringGridSerie, tabla, titulos_);
}

TFrameMostrarDatosSeries::TFrameMostrarDatosSeries(QWidget* padre)
    : QFrame(padre), ScrollBoxDatosSeries(new QScrollArea(this)), contenido_(new QWidget) {
    setObjectName("FrameMostrarDatosSeries");
    ScrollBoxDatosSeries->setObjectName("ScrollBoxDatosSeries");
    ScrollBoxDatosSeries->setWidgetResizable(true);
    ScrollBoxDatosSeries->setMinimumSize(420, 320);
    auto* tablas = new QHBoxLayout(contenido_);
    tablas->setSpacing(Separacion);
    tablas->addStretch();
    ScrollBoxDatosSeries->setWidget(contenido_);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(new QLabel("Series de Datos", this));
    disposicion->addWidget(ScrollBoxDatosSeries);
}

void TFrameMostrarDatosSeries::Mostrar(const std::vector<std::string>& series) {
    // Deleting a table at once also takes it out of the layout, so the insertion index below
    // counts from a row holding just the stretch.
    for (TFrameMostrarDatosUnaSerie* tabla : contenido_->findChildren<TFrameMostrarDatosUnaSerie*>()) delete tabla;
    auto* tablas = static_cast<QHBoxLayout*>(contenido_->layout());
    TControlGUI& gui = TControlGUI::GetInstance();
    for (std::size_t k = 1; k <= series.size(); ++k) {
        const std::string& serie = series[k - 1];
        // An unknown identifier still uses up its k: if the second of three is missing, the tables
        // are named Serie1 and Serie3.
        if (!gui.ExisteSerie(serie)) continue;
        auto* tabla = new TFrameMostrarDatosUnaSerie(contenido_);
        tabla->setObjectName(QString("Serie%1").arg(k));
        tabla->Mostrar(serie, *gui.GetMatrizSerie(serie));
        // The count includes the stretch: with two tables in place it is 3, so the third goes in
        // at index 2.
        tablas->insertWidget(tablas->count() - 1, tabla);
    }
}
