// The GUI controller's chart of a result table.
#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <vector>

#include "interfaz/ControlGUI.h"
#include "interfaz/resultados/EjeValores.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"

namespace {

const QColor Azul(0, 0, 255);

// Moves the table's own cursor, hence the non-const reference, and reads column 0 as x and column
// 1 as y. One cell that does not parse discards the whole list: rows (1, 5) and (N2, 7) give no
// points, only the error.
std::vector<QPointF> PuntosTabla(TMatrizGenerica& Tabla) {
    std::vector<QPointF> puntos;
    for (Tabla.First(); !Tabla.Eof(); Tabla.Next()) {
        double x, y;
        if (!IntentarLeerReal(Tabla.GetCelda(0), x) || !IntentarLeerReal(Tabla.GetCelda(1), y))
            throw NalvoError(
                "No se pudo dibujar los resultados. Puede ser porque existen elementos con nombres no numéricos.");
        puntos.emplace_back(x, y);
    }
    return puntos;
}

}  // namespace

void TControlGUI::DibujarResultados(TMatrizGenerica& Tabla, QChart& Chart) {
    Chart.removeAllSeries();
    // removeAxis hands ownership back to the caller, so each old axis is deleted here; otherwise
    // every redraw would leave a pair behind.
    for (QAbstractAxis* eje : Chart.axes()) {
        Chart.removeAxis(eje);
        delete eje;
    }
    Chart.legend()->hide();
    auto* ejeX = new QValueAxis;
    auto* ejeY = new QValueAxis;
    Chart.addAxis(ejeX, Qt::AlignBottom);
    Chart.addAxis(ejeY, Qt::AlignLeft);
    // By now the old series are gone and the new axes are in place, so a table that throws leaves
    // bare axes, not the previous curve.
    const std::vector<QPointF> puntos = PuntosTabla(Tabla);
    auto* segmentos = new QLineSeries;
    auto* circulos = new QScatterSeries;
    segmentos->setColor(Azul);
    circulos->setColor(Azul);
    circulos->setBorderColor(Azul);
    circulos->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    circulos->setMarkerSize(3);
    std::vector<double> xs, ys;
    for (const QPointF& p : puntos) {
        segmentos->append(p);
        circulos->append(p);
        xs.push_back(p.x());
        ys.push_back(p.y());
    }
    for (QAbstractSeries* serie : {static_cast<QAbstractSeries*>(segmentos), static_cast<QAbstractSeries*>(circulos)}) {
        // The series must belong to the chart before attachAxis can tie it to one of the chart's
        // axes.
        Chart.addSeries(serie);
        serie->attachAxis(ejeX);
        serie->attachAxis(ejeY);
    }
    AjustarEjeValores(*ejeX, xs);
    AjustarEjeValores(*ejeY, ys);
}
