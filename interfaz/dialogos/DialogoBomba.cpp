/*
 * Edits the six numbers of a pump curve and plots them as three points. Each field carries
 * DibujarCurva as its follow-up action, so an edit goes from the text and its unit label through
 * PuntosCurvaBomba into a chart rebuilt from nothing. The element itself changes when the base
 * class calls Actualizar on "Aceptar".
 */
#include "interfaz/dialogos/DialogoBomba.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScatterSeries>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

#include "interfaz/ControlGUI.h"
#include "interfaz/dialogos/CurvaBomba.h"
#include "logica/utilidades/FormatoNumerico.h"

TDialogoBomba::TDialogoBomba(IServicioMensajes& Mensajes, QWidget* Duenio, const std::string& ID)
    : TDialogoElemento(Mensajes, Duenio, ID, "BOMBA", "Datos Bomba # " + ID, "Error al editar la Bomba: "),
      ChartCurva(new QChartView) {
    auto* grupo = new QGroupBox("Valores");
    auto* rejilla = new QGridLayout(grupo);
    // The keyword doubles as the visible label. The empty unit makes AgregarCampo look up the
    // display unit, and the empty function means no length limit.
    const auto campo = [&](const char* Variable) {
        return &AgregarCampo(*rejilla, Variable, Variable, TReglaCampo::Numero, {}, {}, [this] { DibujarCurva(); });
    };
    EditH = {campo("H1"), campo("H2"), campo("H3")};
    EditQ = {campo("Q1"), campo("Q2"), campo("Q3")};
    ChartCurva->setObjectName("ChartCurva");
    ChartCurva->chart()->setTitle("Curva Actual");
    ChartCurva->chart()->legend()->hide();
    ChartCurva->setMinimumSize(360, 260);
    auto* fila = new QHBoxLayout;
    fila->addWidget(grupo);
    fila->addWidget(ChartCurva, 1);
    Cuerpo().addLayout(fila);
}

std::string TDialogoBomba::Unidad(const QLineEdit& Edit) const {
    // For H1 this finds the label "UnidadH1" made by AgregarCampo. The search covers the dialog's
    // descendants, so it works once the constructor has added the group to Cuerpo().
    return findChild<QLabel*>("Unidad" + Edit.objectName())->text().toStdString();
}

void TDialogoBomba::DibujarCurva() {
    std::array<TValorConUnidad, 3> h, q;
    for (size_t i = 0; i < 3; ++i) {
        h[i] = {Numero(*EditH[i]), Unidad(*EditH[i])};
        q[i] = {Numero(*EditQ[i]), Unidad(*EditQ[i])};
    }
    const auto puntos = PuntosCurvaBomba(h, q);
    QChart& chart = *ChartCurva->chart();
    chart.removeAllSeries();
    // removeAllSeries() deletes the series, but removeAxis() hands the axis back to the caller, so
    // without the delete each redraw would leak two axes.
    for (QAbstractAxis* eje : chart.axes()) {
        chart.removeAxis(eje);
        delete eje;
    }
    auto* serie = new QScatterSeries;
    serie->setColor(Qt::blue);
    serie->setPointLabelsVisible(false);
    auto* ejeQ = new QCategoryAxis;
    ejeQ->setTitleText("Q (m^3/s)");
    ejeQ->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    auto* ejeH = new QValueAxis;
    ejeH->setTitleText("H (Metros)");
    double qMin = puntos[0].q, qMax = qMin, hMin = puntos[0].h, hMax = hMin;
    for (const auto& p : puntos) {
        serie->append(p.q, p.h);
        // QCategoryAxis skips a repeated label or a value not above the last one: with flows 0,
        // 0.1, 0.1 the third point is plotted but adds no label.
        ejeQ->append(QString::fromStdString(FormatearReal(p.q)), p.q);
        qMin = std::min(qMin, p.q), qMax = std::max(qMax, p.q);
        hMin = std::min(hMin, p.h), hMax = std::max(hMax, p.h);
    }
    chart.addSeries(serie);
    chart.addAxis(ejeQ, Qt::AlignBottom);
    chart.addAxis(ejeH, Qt::AlignLeft);
    // Qt attaches an axis only when series and axis already belong to the same chart, hence after
    // addSeries and addAxis.
    serie->attachAxis(ejeQ);
    serie->attachAxis(ejeH);
    // Leaves 5% free on both sides: flows from 0 to 0.2 give -0.01 to 0.21. Equal values would
    // give an empty range, so they get a margin of 1 instead.
    const double margenQ = qMax > qMin ? (qMax - qMin) * 0.05 : 1, margenH = hMax > hMin ? (hMax - hMin) * 0.05 : 1;
    ejeQ->setRange(qMin - margenQ, qMax + margenQ);
    ejeH->setRange(hMin - margenH, hMax + margenH);
}

void TDialogoBomba::Actualizar() {
    // The typed numbers go out in display units; the conversion in DibujarCurva serves the chart
    // alone.
    const std::string& id = GetID();
    gui_.UpDateBombaCompleta(id, gui_.GetNodoInicial(id), gui_.GetNodoFinal(id), gui_.GetEstadoTubo(id),
                             Leido("DIAMETRO"), Leido("LONGITUD"), Leido("RUGOSIDAD"), Leido("COEF_MENORES"),
                             Numero(*EditH[0]), Numero(*EditH[1]), Numero(*EditH[2]), Numero(*EditQ[0]),
                             Numero(*EditQ[1]), Numero(*EditQ[2]));
}
