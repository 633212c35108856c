/*
 * Checks the window that works back from measured flow and head to a pipe's roughness and marks
 * the result on a Moody chart. The chart holds 19 curves from the start, and a successful
 * calculation adds one point after them or replaces the earlier one. The tests therefore read the
 * roughness field and the chart's series together. A failed calculation must mark the field but
 * leave those series untouched, and hiding and showing the window must keep both.
 */
#include <QChartView>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include "PruebaVentanas.h"
#include "vururedu/Moody.h"
#include "vururedu/ventanas/CalibSimples.h"
#include "vururedu/ventanas/FORProg06CalibSimples.h"

using namespace vururedu;

namespace {

class Prog06 : public PruebaVentanas {
protected:
    Prog06() { ventana.show(); }

    void Calcular() {
        // Clearing here means each check sees only the messages of the latest calculation.
        mensajes.Limpiar();
        Pulsar(ventana, "btnCalcular");
    }
    QList<QAbstractSeries*> Series() const { return ventana.Diagrama().series(); }
    // Curves are QLineSeries, so the cast to QScatterSeries yields null for them and only the
    // points are collected.
    std::vector<QScatterSeries*> Puntos() const {
        std::vector<QScatterSeries*> puntos;
        for (QAbstractSeries* s : Series())
            if (auto* p = qobject_cast<QScatterSeries*>(s)) puntos.push_back(p);
        return puntos;
    }
    std::string Etiqueta(const char* nombre) { return Control<QLabel>(ventana, nombre).text().toStdString(); }

    TFORProg06CalibSimples ventana{servicios, nullptr};
};

TEST_F(Prog06, Example28RoughnessAndItsPointOnTheMoodyChart) {
    EXPECT_EQ(ventana.windowTitle(), "Calibración De Tuberías Simples");
    EXPECT_EQ(ventana.Diagrama().title(), "Diagrama de Moody");
    EXPECT_EQ(Series().size(), 19);
    // isHidden reads the label's own flag; isVisible would also be false whenever the page holding
    // it was not showing.
    EXPECT_TRUE(Control<QLabel>(ventana, "lblPuntitoEnDiagrama").isHidden());
    Pulsar(ventana, "btnEjemplo");
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());
    EXPECT_EQ(Texto(ventana, "txtResRugosidad"), "0.7779");
    // The ratio of the roughness to the diameter: 0.7779 / 1200 = 6.482E-4.
    EXPECT_EQ(Etiqueta("lblKs_D"), "Ks/D = 6.482 E-4");
    EXPECT_FALSE(Control<QLabel>(ventana, "lblPuntitoEnDiagrama").isHidden());
    EXPECT_EQ(Control<QLabel>(ventana, "lblPuntitoEnDiagrama").size(), QSize(10, 10));

    // 19 curves of 83 points in their colours, then the one blue point inside the axes.
    const VectorCurvas curvas = CurvasMoody();
    ASSERT_EQ(Series().size(), 20);
    // Relies on the curves coming first, in the same order as the colours in curvas, with the
    // point last.
    for (int i = 0; i < 19; ++i) {
        auto* linea = qobject_cast<QLineSeries*>(Series()[i]);
        ASSERT_NE(linea, nullptr);
        EXPECT_EQ(linea->count(), 83);
        EXPECT_EQ(linea->pen().color(), ColorWindows(curvas.colores[i])) << i;
        EXPECT_EQ(linea->pen().width(), 2);
    }
    ASSERT_EQ(Puntos().size(), 1u);
    QScatterSeries& punto = *Puntos().front();
    ASSERT_EQ(punto.count(), 1);
    EXPECT_EQ(punto.color(), QColor(Qt::blue));
    EXPECT_EQ(Formatear4(punto.at(0).x()), "3.459 E6");
    EXPECT_EQ(Formatear4(punto.at(0).y()), "1.784 E-2");  // f = 0.01784
    EXPECT_GT(punto.at(0).x(), 100);
    EXPECT_LT(punto.at(0).x(), 1e8);
    EXPECT_GT(punto.at(0).y(), 0.008);
    EXPECT_LT(punto.at(0).y(), 0.1);
    GuardarPaginasDe(ventana, "vururedu_prog06_calibracion");

    // Re is proportional to the flow, so going from 3.72 to 3.5 moves the point left from 3.459E6
    // to about 3.25E6.
    Escribir(ventana, "txtCaudal", "3.5");
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());
    ASSERT_EQ(Puntos().size(), 1u);  // the point is replaced
    EXPECT_EQ(Series().size(), 20);
    EXPECT_LT(Puntos().front()->at(0).x(), 3.459e6);
}

// Each failure shows "??????????" and the cause under "Error calculando la rugosidad .", and the
// chart keeps what it held.
TEST_F(Prog06, FailuresLeaveTheChartAsItWas) {
    Pulsar(ventana, "btnEjemplo");
    Calcular();
    // Holds pointers, so the comparison in the loop demands the very same series objects in the
    // same order, not just equal curves.
    const QList<QAbstractSeries*> antes = Series();
    struct Caso {
        const char* edit;
        const char* texto;
        std::string causa;
    };
    // The first row fails while being read and the next three in the range checks. The last two
    // pass those and fail in the calculation: a head of 5 makes the friction factor negative, a
    // flow of 6 the roughness.
    const Caso casos[] = {
        {"txtCaudal", "x", "Error al leer los datos: No se encuentra Caudal\n" + ErrorConversion("x")},
        {"txtCaudal", "0", "Error: El caudal debe ser mayor a 0"},
        {"txtCoefMenores", "-1", "Error: El coeficiente de pérdidas menores debe ser mayor o igual a 0"},
        {"txtHtotal", "0", "Error: La cabeza total debe ser mayor a 0"},
        {"txtHtotal", "5", " [CalcularKs] Revise los datos de entrada. Factor de fricción negativo"},
        {"txtCaudal", "6", "Revise los datos de entrada, la rugosidad da negativa"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.texto);
        // Good data again, so that one bad field is the sole cause of each failure.
        Pulsar(ventana, "btnEjemplo");
        Escribir(ventana, c.edit, c.texto);
        Calcular();
        EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"Error calculando la rugosidad .\n" + c.causa});
        EXPECT_EQ(Texto(ventana, "txtResRugosidad"), "??????????");
        EXPECT_EQ(Series(), antes);
    }
}

TEST_F(Prog06, ShowingAgainKeepsNumbersAndResetsUnitsAndFluid) {
    Pulsar(ventana, "btnEjemplo");
    Calcular();
    Elegir(ventana, "cmbFluido", "Agua a 30ºC");
    ventana.hide();
    ventana.show();
    EXPECT_EQ(Texto(ventana, "txtCaudal"), "3.72");
    EXPECT_EQ(Texto(ventana, "txtResRugosidad"), "0.7779");
    EXPECT_EQ(Control<QComboBox>(ventana, "cmbCaudal").currentText(), "Litros por segundo");
    EXPECT_EQ(Control<QComboBox>(ventana, "cmbFluido").currentText(), "Agua a 15ºC");
    // The 19 curves plus the point calculated before hiding, so showing again does not redraw the
    // chart from scratch.
    EXPECT_EQ(Series().size(), 20);
    // Jumps to the second page, index 1.
    Pulsar(ventana, "btnMoody");
    EXPECT_EQ(ventana.Paginas().currentIndex(), 1);
}

}  // namespace
