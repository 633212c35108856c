// The GUI controller's chart of a demand pattern.
#include <QAreaSeries>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

#include "interfaz/ControlGUI.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/ManejoTiempo.h"

namespace {

constexpr int kColumnaHora = 2;
constexpr int kColumnaValor = 3;

// The chart owns the axis from addAxis on. The axis scales nothing until a series is attached to
// it.
QValueAxis* Eje(QChart& Chart, const char* Titulo, Qt::Alignment Lado) {
    auto* eje = new QValueAxis(&Chart);
    eje->setTitleText(QString::fromUtf8(Titulo));
    Chart.addAxis(eje, Lado);
    return eje;
}

}  // namespace

void TControlGUI::DibujarPatron(TMatrizGenerica& Tabla, QChart& Chart) {
    Chart.removeAllSeries();
    for (QAbstractAxis* eje : Chart.axes()) {
        // removeAxis hands ownership back, so without the delete each redraw would leave the old
        // axes in memory.
        Chart.removeAxis(eje);
        delete eje;
    }
    auto* area = new QAreaSeries();
    auto* curva = new QLineSeries(area);  // freed with the area series
    area->setUpperSeries(curva);
    Chart.addSeries(area);
    // An empty table ends with an empty series and no axes; going on would ask for the point at
    // index -1 below.
    if (Tabla.GetNumFilas() == 0) return;
    const QColor azul(0, 0, 255);
    area->setColor(azul);
    area->setBorderColor(azul);
    double menor = 0, mayor = 0;
    for (Tabla.First(); !Tabla.Eof(); Tabla.Next()) {
        const double valor = LeerReal(Tabla.GetCelda(kColumnaValor));
        curva->append(TManejoTiempo::GetTimeStringAsInteger(Tabla.GetCelda(kColumnaHora)) / 60.0, valor);
        menor = std::min(menor, valor);
        mayor = std::max(mayor, valor);
    }
    // The whole day, and the multipliers above the area's base line at 0.
    QValueAxis* horas = Eje(Chart, "Hora", Qt::AlignBottom);
    // The last row is taken as the latest time: a final point at 30 h widens the axis to 30.
    horas->setRange(0, std::max(24.0, curva->at(curva->count() - 1).x()));
    QValueAxis* valores = Eje(Chart, "Multiplicador", Qt::AlignLeft);
    // Only an all-zero pattern leaves both limits equal, and it gets 0 to 1 instead of an empty
    // range.
    valores->setRange(menor, mayor > menor ? mayor * 1.1 : menor + 1);
    valores->applyNiceNumbers();
    area->attachAxis(horas);
    area->attachAxis(valores);
}
