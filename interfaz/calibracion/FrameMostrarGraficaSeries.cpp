/*
 * Draws the requested series as lines in one chart whose two value axes are created once and
 * reused. Mostrar removes the old lines, reads each series' table row by row into a new line, and
 * gathers the coordinates of all lines so that both axes are fitted to the whole set at the end.
 */
#include "interfaz/calibracion/FrameMostrarGraficaSeries.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/resultados/EjeValores.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/ManejoTiempo.h"

namespace {

// The cast and front() rely on the constructor having added one value axis at the bottom
// (horizontal) and one at the left (vertical).
QValueAxis& Eje(QChart& Chart, Qt::Orientation Orientacion) {
    return *static_cast<QValueAxis*>(Chart.axes(Orientacion).front());
}

}  // namespace

TFrameMostrarGraficaSeries::TFrameMostrarGraficaSeries(QWidget* padre) : QFrame(padre), chart_(new QChart) {
    setObjectName("FrameMostrarGraficaSeries");
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->addAxis(new QValueAxis, Qt::AlignBottom);
    chart_->addAxis(new QValueAxis, Qt::AlignLeft);
    auto* vista = new QChartView(chart_, this);
    vista->setObjectName("ChartSeries");
    vista->setMinimumSize(420, 320);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(new QLabel("Gráficas de series", this));
    disposicion->addWidget(vista);
}

void TFrameMostrarGraficaSeries::Mostrar(const std::vector<std::string>& series) {
    // Counts the identifiers received, not the lines drawn: two identifiers of which one is
    // unknown still show the legend.
    chart_->legend()->setVisible(series.size() >= 2);
    chart_->removeAllSeries();
    TControlGUI& gui = TControlGUI::GetInstance();
    std::vector<double> xs, ys;
    for (const std::string& serie : series) {
        if (!gui.ExisteSerie(serie)) continue;
        auto* linea = new QLineSeries;
        linea->setName(QString::fromStdString(serie));
        const auto tabla = gui.GetMatrizSerie(serie);
        for (tabla->First(); !tabla->Eof(); tabla->Next()) {
            xs.push_back(TManejoTiempo::GetTimeStringAsInteger(tabla->GetCelda(1)));
            ys.push_back(LeerReal(tabla->GetCelda(2)));
            linea->append(xs.back(), ys.back());
        }
        // The line must belong to the chart before an axis can be attached to it; the chart also
        // takes ownership here.
        chart_->addSeries(linea);
        linea->attachAxis(&Eje(*chart_, Qt::Horizontal));
        linea->attachAxis(&Eje(*chart_, Qt::Vertical));
    }
    AjustarEjeValores(Eje(*chart_, Qt::Horizontal), xs);
    AjustarEjeValores(Eje(*chart_, Qt::Vertical), ys);
}

void TFrameMostrarGraficaSeries::SetTitulosEjes(const std::string& izquierdo, const std::string& inferior) {
    Eje(*chart_, Qt::Vertical).setTitleText(QString::fromStdString(izquierdo));
    Eje(*chart_, Qt::Horizontal).setTitleText(QString::fromStdString(inferior));
}
