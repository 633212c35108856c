// The results window on the extended-period fixture: tables of every tab at a fixed hour and as
// time series, the unit popup, decimals, variables, the chart and the clipboard.
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QToolButton>
#include <QValueAxis>
#include <gmock/gmock.h>
#include <map>

#include "ResultadosPrueba.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/resultados/FormResultado.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "logica/red/ListaIDs.h"
#include "logica/utilidades/Matriz.h"

namespace {

// Clicks through the results window of a solved network and compares its grids, chart, messages
// and clipboard text with the gui controller. The fixture solves first, then chooses current
// variables, then builds the window. Pestanas ties each page index to a kind, its grid, its ID
// list and its element count, so the tests can walk the tabs by index. Each grid has two header
// rows; the data rows below are one per element at a fixed hour, or one per hour of a chosen
// element in the time series.
struct Pestana {
    const char* tipo;
    const char* grid;
    const char* ids;  // the ID list's name
    int elementos;
};

// Tabs in page order with the fixture's element counts.
const Pestana Pestanas[] = {
    {"NODO", "SGrNodos", "CmbBoxIDNodo", 4},   {"TUBO", "SGrTubos", "CmbBoxIDTubo", 8},
    {"VRP", "SGrVRP", "CmbBoxIDVRP", 1},       {"VCC", "SGrVCC", "CmbBoxIdVCC", 0},
    {"VPG", "SGrVPG", "CmbBoxIdVPG", 0},       {"VRC", "SGrVRC", "CmbBoxIdVRC", 0},
    {"VBP", "SGrVBP", "CmbBoxIDVBP", 0},       {"CHEQUE", "SGrCheque", "CmbBoxIdCheque", 1},
    {"BOMBA", "SGrBomba", "CmbBoxIdBomba", 2}, {"TANQUE", "SGrTanques", "CmbBoxIdTanque", 1},
};

class FormResultadoPrueba : public ResultadosPrueba {
protected:
    // PRESION and CAUDAL are calculated results with a value at each step, which the time series
    // need. They are chosen before the window exists so that it opens on them.
    FormResultadoPrueba() {
        Resolver();
        gui.SetObjetoCurrentUnidad("NODO", "PRESION");
        gui.SetObjetoCurrentUnidad("BOMBA", "CAUDAL");
        gui.SetObjetoCurrentUnidad("VRP", "CAUDAL");
        forma = std::make_unique<TFormResultado>(servicios, portapapeles, nullptr);
    }

    TStringGrid& Grid(const char* nombre) { return Hijo<TStringGrid>(*forma, nombre); }
    QComboBox& Combo(const char* nombre) { return Hijo<QComboBox>(*forma, nombre); }
    QTabWidget& Paginas() { return Hijo<QTabWidget>(*forma, "PgcEditar"); }
    QChart& Chart() { return *Hijo<QChartView>(*forma, "ChartResultados").chart(); }
    void Pulsar(const char* boton) { QTest::mouseClick(&Hijo<QToolButton>(*forma, boton), Qt::LeftButton); }
    void Serie() { QTest::mouseClick(&Hijo<QRadioButton>(*forma, "RadioBtnDinamico"), Qt::LeftButton); }

    // Presses the mouse on a cell of the grid.
    static void PulsarCelda(TStringGrid& grid, int columna, int fila) {
        // The cell rectangle is relative to the viewport, which is also the widget that receives
        // the mouse in an item view.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.RectanguloCelda(columna, fila).center());
    }

    // The data rows of the grid, column 0 and column 1.
    static std::vector<std::pair<std::string, std::string>> Filas(const TStringGrid& grid) {
        std::vector<std::pair<std::string, std::string>> filas;
        // Rows 0 and 1 hold the headings and the unit, so entry k of the result is grid row k + 2:
        // the third entry comes from row 4.
        for (int f = 2; f < grid.RowCount(); ++f) filas.emplace_back(grid.Celda(0, f), grid.Celda(1, f));
        return filas;
    }

    std::string Unidad(const std::string& tipo) {
        std::string unidad;
        gui.GetUnidadVariableActual(tipo, unidad);
        return unidad;
    }

    // Makes the tab active and checks its header cells.
    TStringGrid& MostrarPestana(int i, const char* primera) {
        // The page change comes before the checks because it is what brings the tab up to date.
        // Row 0 holds the titles and row 1 the unit under the variable; a mismatch is recorded
        // with the kind, and the grid is still returned.
        const Pestana& p = Pestanas[i];
        Paginas().setCurrentIndex(i);
        TStringGrid& grid = Grid(p.grid);
        EXPECT_EQ(grid.Celda(0, 0), primera) << p.tipo;
        EXPECT_EQ(grid.Celda(1, 0), gui.GetCurrentVariable(p.tipo)) << p.tipo;
        EXPECT_EQ(grid.Celda(1, 1), Unidad(p.tipo)) << p.tipo;
        return grid;
    }

    // Held by pointer so that the window can be built at the end of the constructor body, after
    // the network is solved; a plain member would be built before it.
    std::unique_ptr<TFormResultado> forma;
};

TEST_F(FormResultadoPrueba, FixedHourShowsEveryTabAtTheChosenHour) {
    EXPECT_TRUE(Hijo<QRadioButton>(*forma, "RadioBtnEstatico").isChecked());
    EXPECT_TRUE(Hijo<QRadioButton>(*forma, "RadioBtnDinamico").isEnabled());
    EXPECT_TRUE(Combo("CmbBoxHora").isEnabled());
    QComboBox& hora = Combo("CmbBoxHora");
    ASSERT_EQ(hora.count(), 3);
    EXPECT_EQ(hora.itemText(2).toStdString(), "02:00");
    // Entry 2 of the hour list is 02:00 and becomes time index 2 in the controller, so choosing an
    // hour moves the whole program to that step.
    ElegirIndice(hora, 2);
    EXPECT_EQ(gui.GetIndiceTiempo(), 2);
    for (int i = 0; i < TFormResultado::NumPestanas; ++i) {
        const Pestana& p = Pestanas[i];
        const TStringGrid& grid = MostrarPestana(i, "ID");
        EXPECT_EQ(grid.RowCount(), 2 + p.elementos) << p.tipo;
        // At a fixed hour the expected state is a disabled ID list on every tab except VBP, whose
        // list is enabled.
        EXPECT_EQ(Combo(p.ids).isEnabled(), std::string(p.tipo) == "VBP") << p.tipo;
    }
    // The fixed-hour junction table at 02:00 is the junctions' series at 02:00.
    Paginas().setCurrentIndex(0);
    // Copied out now, because the time series below is written into the same grid.
    const auto hora2 = Filas(Grid("SGrNodos"));
    ASSERT_EQ(hora2.size(), 4u);
    EXPECT_EQ(hora2[2].first, "3");
    Serie();
    // Index 2 is junction "3", the third row of the fixed-hour table. Its series has the hours 0,
    // 1 and 2, so the third entries of both tables are the same junction at the same hour and must
    // agree.
    ElegirIndice(Combo("CmbBoxIDNodo"), 2);
    const auto serie = Filas(Grid("SGrNodos"));
    ASSERT_EQ(serie.size(), 3u);
    EXPECT_EQ(serie[2].second, hora2[2].second);
    EXPECT_EQ(gui.GetIndiceTiempo(), 2) << "the series leaves the program's time alone";
}

TEST_F(FormResultadoPrueba, TimeSeriesShowHoursAndTheChosenElement) {
    Serie();
    EXPECT_FALSE(Combo("CmbBoxHora").isEnabled());
    for (int i = 0; i < TFormResultado::NumPestanas; ++i) {
        const Pestana& p = Pestanas[i];
        const TStringGrid& grid = MostrarPestana(i, "HORA");
        // Three hours under two header rows make 5 rows, the last of them being 02:00. A kind
        // without elements has no series and shows only the headers.
        EXPECT_EQ(grid.RowCount(), p.elementos > 0 ? 5 : 2) << p.tipo;
        EXPECT_EQ(Combo(p.ids).count(), p.elementos) << p.tipo;
        EXPECT_TRUE(Combo(p.ids).isEnabled()) << p.tipo;
        if (p.elementos > 0) {
            EXPECT_EQ(grid.Celda(0, 4), "02:00") << p.tipo;
        }
    }
    // Pump B1 is second in the ID list (B0, B1) and first in the pump store: its series is its own.
    Paginas().setCurrentIndex(8);
    QComboBox& bombas = Combo("CmbBoxIdBomba");
    ASSERT_EQ(bombas.itemText(1).toStdString(), "B1");
    ElegirIndice(bombas, 1);
    const auto serieB1 = Filas(Grid("SGrBomba"));
    ASSERT_EQ(serieB1.size(), 3u);
    for (int h = 0; h < 3; ++h) {
        // Moves the controller to each step and reads its own pump table, a source for the
        // expected values that does not pass through the window.
        gui.SetTimeIndex(h);
        TMatriz tabla;
        gui.GetTablaResultadosBombas(tabla);
        std::map<std::string, std::string> caudales;
        // Walks the table with its cursor and keys the flows by pump ID, because the row order of
        // the pumps differs from that of the ID list.
        for (tabla.First(); !tabla.Eof(); tabla.Next()) caudales[tabla.GetCelda(0)] = tabla.GetCelda(1);
        EXPECT_EQ(serieB1[h].second, caudales["B1"]) << h;
        // Guards the check above: if both pumps had the same flow, showing the wrong one would
        // pass unnoticed.
        EXPECT_NE(serieB1[h].second, caudales["B0"]) << "B0 differs at " << h;
    }
    // Back to a fixed hour: the header rows stay.
    QTest::mouseClick(&Hijo<QRadioButton>(*forma, "RadioBtnEstatico"), Qt::LeftButton);
    Paginas().setCurrentIndex(6);
    EXPECT_EQ(Grid("SGrVBP").RowCount(), 2);
    EXPECT_EQ(Grid("SGrVBP").Celda(0, 0), "ID");
    EXPECT_EQ(Grid("SGrVBP").Celda(1, 0), gui.GetCurrentVariable("VBP"));
    EXPECT_TRUE(mensajes.Errores().empty());
    // A data variable has no values per step: the default error box, the grid as written so far.
    Serie();
    Paginas().setCurrentIndex(2);
    QComboBox& variables = Combo("CmbBoxVRP");
    ElegirTexto(variables, "P_OBJETIVO");
    ASSERT_EQ(mensajes.Errores().size(), 1u);
    EXPECT_THAT(mensajes.Errores()[0], ::testing::StartsWith("La variable P_OBJETIVO NO esta definida  en TTubo"));
    // The hour is written before its value is asked for, so the first hour is already in the grid
    // when the error stops the filling.
    EXPECT_EQ(Grid("SGrVRP").Celda(0, 2), "00:00");
}

TEST_F(FormResultadoPrueba, UnitPopupDecimalsAndVariables) {
    TStringGrid& grid = Grid("SGrNodos");
    const std::string antes = grid.Celda(1, 2);
    TListaGenerica& unidades = gui.GetUnidadesVariableActual("NODO");
    ASSERT_GE(unidades.Count(), 2);
    // Finds the position of the current unit, counted from 1 as MoveTo does, or 0 if it is not
    // listed.
    const int actual = [&] {
        for (int i = 1; i <= unidades.Count(); ++i)
            if (unidades.MoveTo(i)->GetID() == Unidad("NODO")) return i;
        return 0;
    }();
    // Picks a unit other than the current one: position 2 when the current is first, position 1
    // otherwise. The earlier assertion of at least two units makes position 2 valid.
    const std::string otra = unidades.MoveTo(actual == 1 ? 2 : 1)->GetID();
    // Queued before the click because the popup is answered while it is being shown.
    ventanas.Actuar([&](QDialog& popup) {
        QComboBox& lista = Hijo<QComboBox>(popup, "CmbUnidades");
        ElegirTexto(lista, otra);
    });
    PulsarCelda(grid, 1, 1);
    ASSERT_EQ(ventanas.Mostradas().size(), 1u);
    EXPECT_EQ(gui.GetUnidadVariable("NODO", "PRESION"), otra);
    EXPECT_EQ(grid.Celda(1, 1), otra);
    // The value itself has to change with the unit, not only its heading.
    EXPECT_NE(grid.Celda(1, 2), antes);
    // A data cell and the variable row open nothing.
    PulsarCelda(grid, 1, 2);
    PulsarCelda(grid, 1, 0);
    EXPECT_EQ(ventanas.Mostradas().size(), 1u);
    // Decimals stop at 1 and 11.
    for (int i = 0; i < 15; ++i) Pulsar("BtnMenosDecimales");
    EXPECT_EQ(gui.GetDecimales(), 1);
    // Counts the point and what follows it: for "12.3" the size 4 minus the position 2 gives 2,
    // that is, one decimal.
    for (const auto& [id, valor] : Filas(grid)) EXPECT_LE(valor.size() - valor.find('.'), 2u) << valor;
    for (int i = 0; i < 15; ++i) Pulsar("BtnMasDecimales");
    EXPECT_EQ(gui.GetDecimales(), 11);
    // A new variable becomes the kind's current one.
    QComboBox& variables = Combo("CmbBoxNodos");
    const int lgh = variables.findText("LGH");
    ASSERT_GE(lgh, 0);
    ElegirIndice(variables, lgh);
    EXPECT_EQ(gui.GetVariableActual("NODO"), "LGH");
    EXPECT_EQ(grid.Celda(1, 0), "LGH");
    EXPECT_EQ(variables.currentText().toStdString(), "LGH");
    EXPECT_TRUE(mensajes.Textos().empty());
}

TEST_F(FormResultadoPrueba, ChartOfTheTableOrItsMessage) {
    // Returns the points of the first scatter series, whatever other series the chart holds, and
    // an empty list if there is none, which is how a chart that was not drawn shows up.
    const auto Puntos = [&] {
        for (QAbstractSeries* s : Chart().series())
            if (auto* puntos = qobject_cast<QScatterSeries*>(s)) return puntos->points();
        return QList<QPointF>();
    };
    const auto Titulo = [&](Qt::Orientation o) { return Chart().axes(o).value(0)->titleText().toStdString(); };
    EXPECT_EQ(Puntos().size(), 4);
    // The junction's ID is used as its x coordinate, so the third point, junction "3", lies at 3.
    EXPECT_EQ(Puntos().value(2).x(), 3);
    EXPECT_EQ(Titulo(Qt::Horizontal), "ID");
    EXPECT_EQ(Titulo(Qt::Vertical), "PRESION");
    EXPECT_TRUE(Chart().axes(Qt::Vertical).value(0)->titleFont().bold());
    EXPECT_FALSE(Chart().legend()->isVisible());
    EXPECT_TRUE(mensajes.Textos().empty());
    // Pipe IDs are not numbers: the message, and the table is complete.
    Paginas().setCurrentIndex(1);
    EXPECT_EQ(mensajes.Textos(),
              std::vector<std::string>{
                  "No se pudo dibujar los resultados. Puede ser porque existen elementos con nombres no numéricos."});
    // Two headers and eight pipes: the table is filled in full even though the chart could not be
    // drawn.
    EXPECT_EQ(Grid("SGrTubos").RowCount(), 10);
    EXPECT_TRUE(Puntos().empty());
    EXPECT_EQ(Titulo(Qt::Horizontal), "ID");
    // A series in minutes.
    Serie();
    EXPECT_EQ(Titulo(Qt::Horizontal), "Minutos");
    ASSERT_EQ(Puntos().size(), 3);
    // The third hour, 02:00, is plotted at 2 × 60 = 120 minutes. With time on the axis the pipe
    // names no longer matter, so the pipes can be drawn and no second message appears.
    EXPECT_EQ(Puntos().value(2).x(), 120);
    // The expected height is parsed from the cell text, so the plotted value must equal the figure
    // as shown in the grid.
    EXPECT_EQ(Puntos().value(2).y(), std::stod(Grid("SGrTubos").Celda(1, 4)));
    EXPECT_EQ(mensajes.Textos().size(), 1u);
    GuardarPantalla(*forma, "FormResultado");
}

TEST_F(FormResultadoPrueba, CopyTakesTheActiveTabsGrid) {
    for (int i : {6, 7, 8, 9}) {
        Paginas().setCurrentIndex(i);
        Pulsar("BtnCopiar");
        const TStringGrid& grid = Grid(Pestanas[i].grid);
        std::string esperado;
        // The copied text includes both header rows, with a tab between the cells and CR LF after
        // every row, the last one too. A tab without elements, such as VBP at index 6, still gives
        // two lines.
        for (int f = 0; f < grid.RowCount(); ++f)
            esperado += grid.Celda(0, f) + "\t" + grid.Celda(1, f) + "\r\n";
        ASSERT_FALSE(portapapeles.Textos().empty());
        EXPECT_EQ(portapapeles.Textos().back(), esperado) << Pestanas[i].grid;
    }
    EXPECT_EQ(portapapeles.Textos().size(), 4u);
    // Makes the scripted clipboard refuse the next copy; the window must report it in a message.
    portapapeles.Fallar(true);
    Pulsar("BtnCopiar");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"No se ha logrado exportar los datos al portapapeles"});
}

// A fixture of its own, because the constructor of FormResultadoPrueba would already solve the
// network and build a window.
class FormResultadoSinPeriodo : public ResultadosPrueba {};

TEST_F(FormResultadoSinPeriodo, OnlyFixedHourAtMidnight) {
    RedPeriodoExtendido();
    // The network is the extended-period one, but only this single hydraulic calculation is run.
    // There is thus one hour to offer and no time series, while the junction table still has its 2
    // + 4 rows.
    gui.CalcularHidraulica();
    TFormResultado forma(servicios, portapapeles, nullptr);
    EXPECT_FALSE(Hijo<QRadioButton>(forma, "RadioBtnDinamico").isEnabled());
    QComboBox& hora = Hijo<QComboBox>(forma, "CmbBoxHora");
    ASSERT_EQ(hora.count(), 1);
    EXPECT_EQ(hora.itemText(0).toStdString(), "00:00");
    EXPECT_EQ(Hijo<TStringGrid>(forma, "SGrNodos").RowCount(), 6);
}

}  // namespace
