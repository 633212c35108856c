// The series page: the checked series as tables or as a chart, following the selection frame.
#include <QChart>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QLabel>
#include <QLineSeries>
#include <QRadioButton>
#include <QScrollArea>
#include <QValueAxis>

#include "interfaz/calibracion/FrameCrearSerie.h"
#include "interfaz/calibracion/FrameElegirSeries.h"
#include "interfaz/calibracion/FrameMostrarDatosSeries.h"
#include "interfaz/calibracion/FrameMostrarGraficaSeries.h"
#include "interfaz/calibracion/FrameMostrarSeries.h"
#include "interfaz/controles/FrameListaChequeoGenerica.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "tests/interfaz/calibracion/CalibracionPrueba.h"
#include "tests/persistencia/CarpetaTemporal.h"

namespace {

// The frame is a member built from the fixture's scripted services, which come from a base class
// and so exist before it. Each test starts with both series stored and PRESION chosen, but with no
// entry checked.
class MostrarSeries : public CalibracionPrueba, protected CarpetaPrivada {
protected:
    // Members are built before this body runs, so the frame already exists here, but Inicializar
    // is called only once both series are stored. The first series gets two readings and the
    // second gets one, which the chart and table checks below rely on.
    MostrarSeries() {
        RedPeriodoExtendido();
        const std::string unidad = gui.GetUnidadVariable("NODO", "PRESION");
        gui.ImportarSerieMedida(Escribir("1.val", "00:00\t30\r\n01:30\t31\r\n"), "1", "NODO", "PRESION", "", unidad);
        gui.ImportarSerieMedida(Escribir("2.val", "00:00\t20\r\n"), "2", "NODO", "PRESION", "", unidad);
        frame.Inicializar();
        ElegirTexto(Hijo<QComboBox>(frame, "ComboBoxVariable"), "PRESION");
    }

    QListWidget& Lista() { return frame.ElegirSeries().ListaSeries().Lista(); }
    QChart& Chart() { return Hijo<TFrameMostrarGraficaSeries>(frame, "FrameMostrarGraficaSeries").Chart(); }
    QWidget& Datos() { return Hijo<TFrameMostrarDatosSeries>(frame, "FrameMostrarDatosSeries"); }
    // Checks the entry as the user does.
    void Marcar(const std::string& serie, bool marcada = true) {
        // Matches the whole text of the entry; a name that is not in the list changes nothing and
        // raises no failure. Setting the state makes the list signal a change, and the page must
        // have redrawn by the time this returns, because the tests read the chart or tables right
        // after it.
        for (int i = 0; i < Lista().count(); ++i)
            if (Lista().item(i)->text().toStdString() == serie)
                Lista().item(i)->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
    }
    std::vector<std::string> Lineas() {
        std::vector<std::string> nombres;
        // Names come in the order the chart holds its series, so comparing with a vector also
        // checks the order.
        for (QAbstractSeries* s : Chart().series()) nombres.push_back(s->name().toStdString());
        return nombres;
    }
    // Takes the first axis in that direction, so the chart needs its axes even while no series is
    // checked.
    std::string Titulo(Qt::Orientation o) { return Chart().axes(o).value(0)->titleText().toStdString(); }
    std::vector<TFrameMostrarDatosUnaSerie*> Tablas() {
        // The search goes to any depth and also finds hidden widgets, so a table drops out of the
        // count only when it has left the widget tree.
        const QList<TFrameMostrarDatosUnaSerie*> tablas = Datos().findChildren<TFrameMostrarDatosUnaSerie*>();
        return {tablas.begin(), tablas.end()};
    }

    TFrameMostrarSeries frame{servicios};
};

TEST_F(MostrarSeries, ChartOfTheCheckedSeries) {
    frame.show();
    EXPECT_EQ(Chart().title().toStdString(), "Series");
    EXPECT_TRUE(Hijo<QRadioButton>(frame, "RadioButtonGraficas").isChecked());
    // Nothing is checked yet, but the title and both axis titles must already be there, with the
    // unit taken from the controller.
    EXPECT_TRUE(Lineas().empty());
    const std::string unidad = gui.GetUnidadVariable("NODO", "PRESION");
    EXPECT_EQ(Titulo(Qt::Vertical), "PRESION (" + unidad + ")");
    EXPECT_EQ(Titulo(Qt::Horizontal), "Minutos");
    Marcar(M1);
    EXPECT_EQ(Lineas(), std::vector<std::string>{M1});
    // With one line the legend stays hidden; the second series below brings it out.
    EXPECT_FALSE(Chart().legend()->isVisible());
    // The static cast relies on the chart drawing its series as line series. Times become minutes
    // on the horizontal axis: 01:30 is 1 * 60 + 30 = 90, with the reading 31.
    const QList<QPointF> puntos = static_cast<QLineSeries*>(Chart().series()[0])->points();
    ASSERT_EQ(puntos.size(), 2);
    EXPECT_EQ(puntos[1], QPointF(90, 31)) << "01:30 at 90 minutes";
    Marcar(M2);
    EXPECT_EQ(Lineas(), (std::vector<std::string>{M1, M2}));
    EXPECT_TRUE(Chart().legend()->isVisible());
    EXPECT_FALSE(Datos().isVisible());
    GuardarPantalla(frame, "FrameMostrarSeries");
    // A series deleted meanwhile is skipped.
    gui.EliminarSerie(M1);
    // The deletion goes through the controller and not through the page, so the redraw is asked
    // for by hand.
    frame.Mostrar();
    EXPECT_EQ(Lineas(), std::vector<std::string>{M2});
    // Skipping is silent: the user gets no message about the missing series.
    EXPECT_TRUE(mensajes.Textos().empty());
}

TEST_F(MostrarSeries, TablesOfTheCheckedSeries) {
    frame.show();
    QRadioButton& datos = Hijo<QRadioButton>(frame, "RadioButtonDatos");
    QTest::mouseClick(&datos, Qt::LeftButton, {}, QPoint(8, datos.height() / 2));  // on the button, not the blank
    EXPECT_TRUE(Datos().isVisible());
    EXPECT_FALSE(Hijo<TFrameMostrarGraficaSeries>(frame, "FrameMostrarGraficaSeries").isVisible());
    EXPECT_TRUE(Tablas().empty());
    Marcar(M1);
    Marcar(M2);
    ASSERT_EQ(Tablas().size(), 2u);
    // Tables are named "Serie" plus the position among the checked series, counted from 1, so this
    // one belongs to M2.
    const auto& segunda = *Datos().findChild<TFrameMostrarDatosUnaSerie*>("Serie2");
    EXPECT_EQ(Hijo<QLabel>(const_cast<TFrameMostrarDatosUnaSerie&>(segunda), "LabelNombreSerie").text().toStdString(), M2);
    const TStringGrid& grid = *segunda.findChild<TStringGrid*>("StringGridSerie");
    // Cells are addressed column first, then row: two titles in row 0, then the only reading of
    // the second series in row 1.
    EXPECT_EQ((std::vector<std::string>{grid.Celda(0, 0), grid.Celda(1, 0), grid.Celda(0, 1), grid.Celda(1, 1)}),
              (std::vector<std::string>{"Hora", "Valor", "00:00", "20"}));
    const auto* primera = Datos().findChild<TFrameMostrarDatosUnaSerie*>("Serie1");
    ASSERT_NE(primera, nullptr);
    QApplication::processEvents();  // the new tables are laid out
    // Tables stand side by side with a gap of 10 pixels between the right edge of one and the left
    // edge of the next.
    EXPECT_EQ(segunda.x() - primera->x(), primera->width() + 10);
    GuardarPantalla(frame, "FrameMostrarSeriesDatos");
    // The deleted first series is skipped; the second keeps its number.
    gui.EliminarSerie(M1);
    frame.Mostrar();
    ASSERT_EQ(Tablas().size(), 1u);
    EXPECT_EQ(Tablas()[0]->objectName().toStdString(), "Serie2");
    // Clearing the check removes the last table at once, without a call to Mostrar.
    Marcar(M2, false);
    EXPECT_TRUE(Tablas().empty());
    EXPECT_TRUE(mensajes.Textos().empty());
}

TEST_F(MostrarSeries, CreatedSeriesAppearChecked) {
    // One click on the select-all box must check both series and draw them.
    QTest::mouseClick(&Hijo<QCheckBox>(frame.ElegirSeries().ListaSeries(), "CheckBoxSeleccionarTodos"), Qt::LeftButton);
    EXPECT_EQ(Lineas(), (std::vector<std::string>{M1, M2}));
    const std::string archivo = Escribir("3.val", "00:00\t40\r\n");
    // Queued before the click on BtnCrearSerie, since that click opens the dialog this script
    // fills in and accepts.
    ventanas.Actuar([&](QDialog& crear) {
        ElegirTexto(Hijo<QComboBox>(crear, "ComboBoxIdElemento"), "3");
        ElegirTexto(Hijo<QComboBox>(crear, "ComboBoxVariable"), "PRESION");
        Hijo<QLineEdit>(crear, "EditNombreArchivo").setText(QString::fromStdString(archivo));
        QTest::mouseClick(&Hijo<QPushButton>(crear, "BtnCrear"), Qt::LeftButton);
    });
    QTest::mouseClick(&Hijo<QPushButton>(frame, "BtnCrearSerie"), Qt::LeftButton);
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"La serie ha sido creada"});
    // The element filter has to be refilled after the creation, so that it offers the new element
    // 3 beside the old ones.
    EXPECT_EQ(TextosCombo(Hijo<QComboBox>(frame, "ComboBoxIdElemento")), (std::vector<std::string>{"Todos", "1", "2", "3"}));
    // The new series is drawn without anybody checking it, after the two that were checked before
    // and stay so.
    EXPECT_EQ(Lineas(), (std::vector<std::string>{M1, M2, "Medida:PRESION:NODO:3"}));
}

}  // namespace
