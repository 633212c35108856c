/*
 * Tests the water quality frame and the window that holds it, with a network in the GUI controller
 * behind them. The frame shows one grid each for reservoirs, junctions, tanks and pipes; cells are
 * changed by fill buttons, popups or directly, and reach the controller when that page's own
 * button is pressed. The grids use the units shown in their second row, while the controller's
 * tables read by these tests stay in base units, so the two sides differ once a unit is changed.
 * The last tests accept the window on a network with hydraulic results and check which quality
 * runs were made.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "tests/interfaz/PruebaVentanas.h"
#include "interfaz/patrones/FormCalidadAguaExtendido.h"
#include "interfaz/patrones/FrameCalidad.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/Matriz.h"

namespace {

// Builds the network and offers both views of the data: Grid and Fila read what the frame shows,
// and Nodos, Tanques, Tubos and Embalses read what the controller has stored. Tests call Red
// before they build a frame, because the grids are filled from the network at that moment.
class FrameCalidad : public PruebaVentanas {
protected:
    // Reservoir E1 feeding N1 and N2, tank K1; pipes T1 E1-N1, T2 N1-N2, T3 N2-K1.
    void Red(bool conTanque = true) {
        gui.AddEmbalse("E1", false, 0, 0, 90, 100);
        gui.AddNodo("N1", false, 100, 0, 10, 1);
        gui.AddNodo("N2", false, 200, 0, 20, 1);
        gui.AddTubo("T1", "E1", "N1", 0.3, 100, 0.0001, 0, false);
        gui.AddTubo("T2", "N1", "N2", 0.2, 100, 0.0001, 0, false);
        // T3 ends at K1, so the tank and its pipe are left out together.
        if (!conTanque) return;
        gui.AddTanque("K1", "COMPENSACION", 300, 0, 40, false);
        gui.AddTubo("T3", "N2", "K1", 0.2, 100, 0.0001, 0, false);
    }

    static TStringGrid& Grid(QWidget& f, const char* nombre) { return Hijo<TStringGrid>(f, nombre); }

    static std::vector<std::string> Fila(TStringGrid& grid, int fila) {
        std::vector<std::string> celdas;
        for (int c = 0; c < grid.ColCount(); ++c) celdas.push_back(grid.Celda(c, fila));
        return celdas;
    }

    static void Pulsar(QWidget& f, const char* boton) { QTest::mouseClick(&Hijo<QPushButton>(f, boton), Qt::LeftButton); }

    static void Escribir(QWidget& f, const char* edit, const char* texto) {
        auto& e = Hijo<QLineEdit>(f, edit);
        e.clear();
        QTest::keyClicks(&e, texto);
    }

    // A quality table of the controller, row by row, cells joined by "|".
    template <class Get>
    static std::vector<std::string> Tabla(Get get) {
        // A fresh table for each call, so nothing from an earlier reading remains in it.
        TMatriz tabla;
        get(tabla);
        std::vector<std::string> filas;
        for (tabla.First(); !tabla.Eof(); tabla.Next()) {
            // The first cell stands outside the loop so that the row does not begin with a
            // separator.
            std::string fila = tabla.GetCelda(0);
            for (int c = 1; c < tabla.GetNumColumnas(); ++c) fila += "|" + tabla.GetCelda(c);
            filas.push_back(fila);
        }
        return filas;
    }
    // These four give stored values in base units, kg/m³ and seconds for concentration and age,
    // whatever unit the grid is showing.
    std::vector<std::string> Nodos() { return Tabla([&](TMatriz& m) { gui.GetTablaCalidadInicialNodos(m); }); }
    std::vector<std::string> Tanques() { return Tabla([&](TMatriz& m) { gui.GetTablaCalidadInicialTanques(m); }); }
    std::vector<std::string> Tubos() { return Tabla([&](TMatriz& m) { gui.GetTablaReaccionTubos(m); }); }
    std::vector<std::string> Embalses() { return Tabla([&](TMatriz& m) { gui.GetTablaCalidadInicialEmbalses(m); }); }

    // Scripted clock handed to the frames and windows: its time moves when a test advances it,
    // which makes the reported run time predictable.
    TServicioRelojGuion reloj;
};

TEST_F(FrameCalidad, GridsHoldTitlesUnitsAndOneRowAnElement) {
    Red();
    TFormCalidadAguaExtendido forma(servicios, reloj, nullptr);
    TFrameCalidad& f = forma.Frame();
    struct Caso {
        const char* grid;
        int filas;
        std::vector<std::string> titulos, unidades, primera;
    };
    // Row counts are the two fixed rows, titles and units, plus the elements: 2 + 1 reservoir, 2 +
    // 2 junctions, 2 + 1 tank and 2 + 3 pipes. An empty last list means that the first element row
    // is not compared in full; for tanks and pipes just the ID is checked further down.
    const Caso casos[] = {
        {"SGrdEmbalses", 3, {"ID", "CLORO0", "EDAD0"}, {"", "Kg/m^3", "Seg"}, {"E1", "0", "0"}},
        {"SGrdNodo", 4, {"ID", "CLORO0", "EDAD0"}, {"", "Kg/m^3", "Seg"}, {"N1", "0", "0"}},
        {"SGrdTanque", 3, {"ID", "CLORO0", "EDAD0", "Kb", "MEZCLA", "FRACCION"}, {"", "Kg/m^3", "Seg", "-", "", ""}, {}},
        {"SGrdTubos", 5, {"ID", "Kw", "Kb"}, {"", "m/día", "1/día"}, {}},
    };
    for (const Caso& c : casos) {
        TStringGrid& grid = Grid(f, c.grid);
        EXPECT_EQ(grid.RowCount(), c.filas) << c.grid;
        EXPECT_EQ(grid.FixedRows(), 2) << c.grid;
        EXPECT_EQ(grid.FixedCols(), 1) << c.grid;
        EXPECT_EQ(Fila(grid, 0), c.titulos) << c.grid;
        EXPECT_EQ(Fila(grid, 1), c.unidades) << c.grid;
        if (!c.primera.empty()) {
            EXPECT_EQ(Fila(grid, 2), c.primera) << c.grid;
        }
    }
    // Row 2 is the first element row, under the titles and the units.
    EXPECT_EQ(Fila(Grid(f, "SGrdTubos"), 2)[0], "T1");
    EXPECT_EQ(Fila(Grid(f, "SGrdTanque"), 2)[0], "K1");
    auto& paginas = Hijo<QTabWidget>(f, "PgControlCalidad");
    ASSERT_EQ(paginas.count(), 5);
    EXPECT_EQ(paginas.tabText(4), "Modelación");
    EXPECT_EQ(forma.windowTitle(), "Calidad de Agua");
    EXPECT_EQ(Hijo<QLabel>(f, "LblEmbalseConc").text(), "Concentración Inicial");
    EXPECT_EQ(Hijo<QLabel>(f, "LblNodoConc").text(), "Concentración Inicial (kg/m³)");
    EXPECT_EQ(Hijo<QLineEdit>(f, "EditTiempo").text().toStdString(), FormatearReal(gui.GetPasoCalidad()));
    EXPECT_EQ(Hijo<QLineEdit>(f, "EditTemperatura").text().toStdString(), FormatearReal(gui.GetTemperatura()));
    // Chlorine is ticked from the start, which is why later tests get that run without ticking it.
    EXPECT_TRUE(Hijo<QCheckBox>(f, "CheckCloro").isChecked());
    forma.show();
    // Page 2 holds the tanks, the widest of the four grids.
    paginas.setCurrentIndex(2);
    QCoreApplication::processEvents();
    GuardarPantalla(forma, "FormCalidadAguaExtendido");
}

TEST_F(FrameCalidad, FillButtonsWriteTheirColumnInEveryElementRow) {
    Red();
    TFrameCalidad f(servicios, reloj, nullptr);
    struct Caso {
        const char* edit;
        const char* boton;
        const char* grid;
        int columna;
        const char* tecleado;
        std::string escrito;
    };
    // Ages are typed in hours and written in the column's unit, seconds here: 1.5 becomes 5400 and
    // 0.25 becomes 900. The other numbers keep their value but are formatted again, so 3e-4 is
    // written as 0.0003.
    const Caso casos[] = {
        {"EditEmbalseConc", "BtnEmbalseConc", "SGrdEmbalses", 1, "0.0012", "0.0012"},
        {"EditEmbalseEdad", "BtnEmbalseEdad", "SGrdEmbalses", 2, "1.5", "5400"},
        {"EditNodoConc", "BtnNodoConc", "SGrdNodo", 1, "3e-4", "0.0003"},
        {"EditNodoEdad", "BtnNodoEdad", "SGrdNodo", 2, "2", "7200"},
        {"EditTanqueConc", "BtnTanqueConc", "SGrdTanque", 1, "0.5", "0.5"},
        {"EditTanqueEdad", "BtnTanqueEdad", "SGrdTanque", 2, "0.25", "900"},
        {"EditTanqueKb", "BtnTanqueKb", "SGrdTanque", 3, "-0.7", "-0.7"},
        {"EditTuboKw", "BtnTuboKw", "SGrdTubos", 1, "-0.1", "-0.1"},
        {"EditTuboKb", "BtnTuboKb", "SGrdTubos", 2, "0.25", "0.25"},
    };
    for (const Caso& c : casos) {
        Escribir(f, c.edit, c.tecleado);
        Pulsar(f, c.boton);
        TStringGrid& grid = Grid(f, c.grid);
        // Starts at row 2 to leave out the titles and the units.
        for (int r = 2; r < grid.RowCount(); ++r) EXPECT_EQ(grid.Celda(c.columna, r), c.escrito) << c.boton << " row " << r;
        EXPECT_NE(grid.Celda(c.columna, 1), c.escrito) << "the unit row stays";
    }
    EXPECT_TRUE(mensajes.Textos().empty());
    // Text that is not a number is reported in a message.
    Escribir(f, "EditNodoConc", "mucho");
    Pulsar(f, "BtnNodoConc");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"'mucho' is not a valid floating point value"});
    Escribir(f, "EditTuboKw", "0.5");
    // Return in this edit works like its button; row 4 is T3, the last pipe.
    QTest::keyClick(&Hijo<QLineEdit>(f, "EditTuboKw"), Qt::Key_Return);
    EXPECT_EQ(Grid(f, "SGrdTubos").Celda(1, 4), "0.5") << "Enter in the wall reaction edit fills its column";
    Escribir(f, "EditTuboKw", "0.75");
    // Escape fills the column as well, here seen in the first pipe's row.
    QTest::keyClick(&Hijo<QLineEdit>(f, "EditTuboKw"), Qt::Key_Escape);
    EXPECT_EQ(Grid(f, "SGrdTubos").Celda(1, 2), "0.75");
}

TEST_F(FrameCalidad, WithoutTanksTheTankPageHasNoElementRow) {
    Red(false);
    TFrameCalidad f(servicios, reloj, nullptr);
    TStringGrid& tanques = Grid(f, "SGrdTanque");
    // Just the titles and the units are left.
    EXPECT_EQ(tanques.RowCount(), 2);
    for (const char* boton : {"BtnTanqueConc", "BtnTanqueEdad", "BtnTanqueKb"}) {
        // The three edits get a valid number each time, so that whichever button is pressed cannot
        // complain about an empty edit.
        Escribir(f, "EditTanqueConc", "1");
        Escribir(f, "EditTanqueEdad", "1");
        Escribir(f, "EditTanqueKb", "1");
        Pulsar(f, boton);
    }
    EXPECT_EQ(tanques.RowCount(), 2);
    // With no element rows, a fill must not run over into the units above.
    EXPECT_EQ(Fila(tanques, 1), (std::vector<std::string>{"", "Kg/m^3", "Seg", "-", "", ""}));
    // Storing a page without elements passes silently.
    Pulsar(f, "BtnTanque");
    EXPECT_TRUE(mensajes.Textos().empty());
}

TEST_F(FrameCalidad, CellPopupsTakeNumbersAndTheFourMixingModels) {
    Red();
    TFrameCalidad f(servicios, reloj, nullptr);
    f.show();
    auto& paginas = Hijo<QTabWidget>(f, "PgControlCalidad");
    // The tank page has to be in front for the clicks to reach its grid.
    paginas.setCurrentIndex(2);
    TStringGrid& tanques = Grid(f, "SGrdTanque");
    std::vector<std::string> modelos;
    // Collects the models offered before choosing the first; Return confirms the popup.
    ventanas.Actuar([&](QDialog& v) {
        auto& combo = Hijo<QComboBox>(v, "CmbUnidades");
        for (int i = 0; i < combo.count(); ++i) modelos.push_back(combo.itemText(i).toStdString());
        combo.setCurrentIndex(0);
        QTest::keyClick(&combo, Qt::Key_Return);
    });
    // Column 4 of the first element row is the mixing model, the one tank column with a list
    // instead of a number.
    PulsarCelda(tanques, 4, 2);
    EXPECT_EQ(modelos, (std::vector<std::string>{"DOBLE_COMPARTIMIENTO", "MEZCLA_COMPLETA", "MEZCLA_FIFO", "MEZCLA_LIFO"}));
    EXPECT_EQ(tanques.Celda(4, 2), "DOBLE_COMPARTIMIENTO");
    // The numeric columns, so 4 is skipped. The popup takes a negative number in each of them,
    // unlike the one for pattern multipliers, and drops the trailing zero.
    for (int columna : {1, 2, 3, 5}) {
        ventanas.Actuar([](QDialog& v) {
            auto& e = Hijo<QLineEdit>(v, "EditValor");
            e.clear();
            QTest::keyClicks(&e, "-0.250");
            QTest::keyClick(&e, Qt::Key_Return);
        });
        PulsarCelda(tanques, columna, 2);
        EXPECT_EQ(tanques.Celda(columna, 2), "-0.25") << columna;
    }
    // The count is noted first because the two clicks below must not add a window.
    const auto abiertas = ventanas.Mostradas().size();
    PulsarCelda(tanques, 1, 1);
    PulsarCelda(tanques, 0, 2);
    EXPECT_EQ(ventanas.Mostradas().size(), abiertas) << "no popup on the unit row or the ID column";
    EXPECT_TRUE(mensajes.Textos().empty());

    // The tracer's junction is chosen on the modelling page.
    paginas.setCurrentIndex(4);
    ventanas.Actuar([](QDialog& v) {
        auto& combo = Hijo<QComboBox>(v, "CmbUnidades");
        combo.setCurrentIndex(combo.findText("N2"));
        QTest::keyClick(&combo, Qt::Key_Return);
    });
    // The edit is not typed into here: clicking it opens a list of junctions, and the chosen one
    // becomes its text.
    QTest::mouseClick(&Hijo<QLineEdit>(f, "EditUnion"), Qt::LeftButton);
    EXPECT_EQ(Hijo<QLineEdit>(f, "EditUnion").text(), "N2");
}

TEST_F(FrameCalidad, ActualizarStoresEachKindThroughTheController) {
    Red();
    // Gives the tank a known model and a fraction of 0.2 before the frame reads them, so that the
    // test can later tell a kept fraction from a stored one.
    gui.SetModeloMezclaTanque("K1", "MEZCLA_COMPLETA");
    gui.SetParametroMezclaTanque("K1", 0.2);
    TFrameCalidad f(servicios, reloj, nullptr);
    TStringGrid& embalses = Grid(f, "SGrdEmbalses");
    embalses.SetCelda(1, 2, "0.002");
    embalses.SetCelda(2, 2, "60");
    Pulsar(f, "BtnEmbalse");
    EXPECT_EQ(Embalses(), std::vector<std::string>{"E1|0.002|60"});
    // Storing the initial chlorine also sets the reservoir's CONCENTRACION variable.
    EXPECT_DOUBLE_EQ(gui.GetValorVariable("EMBALSE", "CONCENTRACION", "E1"), 0.002);

    TStringGrid& nodos = Grid(f, "SGrdNodo");
    // Row 3 is N2; N1 is not touched and must keep its zeros.
    nodos.SetCelda(1, 3, "0.001");
    nodos.SetCelda(2, 3, "7200");
    Pulsar(f, "BtnNodo");
    EXPECT_EQ(Nodos(), (std::vector<std::string>{"N1|0|0", "N2|0.001|7200"}));

    TStringGrid& tubos = Grid(f, "SGrdTubos");
    tubos.SetCelda(1, 3, "-0.2");
    tubos.SetCelda(2, 3, "-0.5");
    Pulsar(f, "BtnTubo");
    // Index 1 of the table is T2, the pipe of grid row 3.
    EXPECT_EQ(Tubos()[1], "T2|-0.2|-0.5");

    TStringGrid& tanques = Grid(f, "SGrdTanque");
    const std::vector<std::string> inicio = {"K1", "0.0005", "3600", "-1", "MEZCLA_FIFO", "0.7"};
    // Starts at column 1 because the ID in column 0 is not edited.
    for (int c = 1; c < 6; ++c) tanques.SetCelda(c, 2, inicio[c]);
    Pulsar(f, "BtnTanque");
    // Under MEZCLA_FIFO the typed 0.7 is ignored and the tank keeps its 0.2.
    EXPECT_EQ(Tanques(), std::vector<std::string>{"K1|0.0005|3600|-1|MEZCLA_FIFO|0.2"}) << "the fraction is only for two compartments";
    // The grid still holds 0.7, so changing the model alone is enough for it to be stored now.
    tanques.SetCelda(4, 2, "DOBLE_COMPARTIMIENTO");
    Pulsar(f, "BtnTanque");
    EXPECT_EQ(Tanques(), std::vector<std::string>{"K1|0.0005|3600|-1|DOBLE_COMPARTIMIENTO|0.7"});
    EXPECT_TRUE(mensajes.Textos().empty());
}

TEST_F(FrameCalidad, ANonNumberNamesItsElementAndChangesNothing) {
    Red();
    TFrameCalidad f(servicios, reloj, nullptr);
    TStringGrid& nodos = Grid(f, "SGrdNodo");
    // The unit row is not read back: writing over it neither fails as a number nor changes the
    // variable's unit.
    nodos.SetCelda(1, 1, "mg/litro");
    // A valid value for N1, placed before the bad one of N2. It must not be stored either, so the
    // rows have to be read in full before the first one is written.
    nodos.SetCelda(1, 2, "0.5");
    nodos.SetCelda(2, 3, "dos");
    Pulsar(f, "BtnNodo");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"Elemento N2: 'dos' is not a valid floating point value"});
    EXPECT_EQ(Nodos(), (std::vector<std::string>{"N1|0|0", "N2|0|0"}));
    EXPECT_EQ(gui.GetUnidadVariable("NODO", "CLORO0"), "Kg/m^3");

    mensajes.Limpiar();
    TStringGrid& tanques = Grid(f, "SGrdTanque");
    tanques.SetCelda(4, 2, "DOBLE_COMPARTIMIENTO");
    // For the model with two compartments the fraction is required, and an empty cell is reported
    // as a text that is not a number.
    tanques.SetCelda(5, 2, "");
    Pulsar(f, "BtnTanque");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"Elemento K1: '' is not a valid floating point value"});
}

TEST_F(FrameCalidad, ColumnsAreShownAndReadInTheUnitOfTheirRow) {
    Red();
    gui.SetCalidadInicialNodo("N1", 0.0003, 7200);
    gui.SetReaccionTubo("T2", -0.3, -0.7);
    // The units are changed before the frame is built, because its columns take them at that
    // point.
    gui.SetUnidadVariable("NODO", "CLORO0", "mg/litro");
    gui.SetUnidadVariable("NODO", "EDAD0", "Horas");
    gui.SetUnidadVariable("TUBO", "Kb", "1/hora");
    // Stored values before the round trip, to compare with after the untouched grids are stored.
    const auto nodos = Nodos();
    const auto tubos = Tubos();
    TFrameCalidad f(servicios, reloj, nullptr);
    TStringGrid& grid = Grid(f, "SGrdNodo");
    EXPECT_EQ(Fila(grid, 1), (std::vector<std::string>{"", "mg/litro", "Horas"}));
    // 0.0003 kg/m³ are shown as 0.3 mg/litro, and 7200 seconds as 2 hours.
    EXPECT_EQ(Fila(grid, 2), (std::vector<std::string>{"N1", "0.3", "2"}));
    Pulsar(f, "BtnNodo");
    Pulsar(f, "BtnTubo");
    // Showing a value in another unit and reading it back must return the same number, or each
    // press of the button would shift the data.
    EXPECT_EQ(Nodos(), nodos) << "unchanged cells store unchanged values";
    EXPECT_EQ(Tubos(), tubos);

    // This 3 is overwritten at once, since the fill button writes the whole column.
    grid.SetCelda(2, 3, "3");
    Escribir(f, "EditNodoEdad", "1.5");
    Pulsar(f, "BtnNodoEdad");
    // The column is in hours, so the 1.5 typed in hours is not turned into 5400 as it is when the
    // column is in seconds.
    EXPECT_EQ(grid.Celda(2, 2), "1.5") << "ages are filled in the column's unit";
    grid.SetCelda(1, 3, "2");
    Pulsar(f, "BtnNodo");
    // On the way back 1.5 hours become 5400 seconds for both junctions, and the 2 mg/litro of N2
    // become 0.002 kg/m³.
    EXPECT_EQ(Nodos(), (std::vector<std::string>{"N1|0.0003|5400", "N2|0.002|5400"}));
    EXPECT_EQ(gui.GetUnidadVariable("NODO", "EDAD0"), "Horas");
    EXPECT_TRUE(mensajes.Textos().empty());
}

TEST_F(FrameCalidad, ReiniciarReloadsFromTheNetwork) {
    Red();
    TFrameCalidad f(servicios, reloj, nullptr);
    TStringGrid& nodos = Grid(f, "SGrdNodo");
    // This cell and the step edit below hold changes that were not stored, and the reset must
    // discard them.
    nodos.SetCelda(1, 2, "9");
    Escribir(f, "EditTiempo", "99");
    // Changed behind the open frame, so the reset has to read units and values again: the 600
    // seconds of N2 then appear as 10 minutes.
    gui.SetUnidadVariable("NODO", "EDAD0", "Min");
    gui.SetCalidadInicialNodo("N2", 0, 600);
    Pulsar(f, "BtnReset");
    EXPECT_EQ(Fila(nodos, 1), (std::vector<std::string>{"", "Kg/m^3", "Min"}));
    EXPECT_EQ(Fila(nodos, 2), (std::vector<std::string>{"N1", "0", "0"}));
    EXPECT_EQ(Fila(nodos, 3), (std::vector<std::string>{"N2", "0", "10"}));
    EXPECT_EQ(Hijo<QLineEdit>(f, "EditTiempo").text().toStdString(), FormatearReal(gui.GetPasoCalidad()));
}

TEST_F(FrameCalidad, ModelacionStoresTheQualityStep) {
    Red();
    TFrameCalidad f(servicios, reloj, nullptr);
    Escribir(f, "EditTiempo", "2.5");
    Pulsar(f, "BtnModelacion");
    EXPECT_DOUBLE_EQ(gui.GetPasoCalidad(), 2.5);
    Escribir(f, "EditTiempo", "x");
    Pulsar(f, "BtnModelacion");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"'x' is not a valid floating point value"});
    // The refused text leaves the step stored before in place.
    EXPECT_DOUBLE_EQ(gui.GetPasoCalidad(), 2.5);
}

// Gravity is the network's, shown only: the box cannot be typed into and "Actualizar" stores none.
TEST_F(FrameCalidad, GravedadShowsTheNetworksGravityReadOnly) {
    Red();
    TFrameCalidad f(servicios, reloj, nullptr);
    auto& gravedad = Hijo<QLineEdit>(f, "EditGravedad");
    EXPECT_EQ(gravedad.text().toStdString(), FormatearReal(gui.GetGravedad()));
    EXPECT_TRUE(gravedad.isReadOnly());
    Pulsar(f, "BtnModelacion");
    EXPECT_EQ(gravedad.text().toStdString(), FormatearReal(gui.GetGravedad()));
}

// Adds to the network helpers what the window needs in order to open: a network with extended
// period results, and a way to see which quality runs have been made.
class FormCalidad : public FrameCalidad {
protected:
    void RedConTanque() {
        gui.ImportarInp((std::filesystem::path(NALVO_TEST_DATA) / "inp" / "calidad_16.inp").string());
        // More than one is asked of the result, so that there is a sequence over time and not a
        // single state.
        ASSERT_GT(gui.CalcularDinamico(), 1);
        ASSERT_TRUE(gui.GetPeriodoExtendido());
        // Both variables must be absent at first; otherwise finding them later would not prove
        // that a run was made. The function is void because ASSERT macros return from it.
        ASSERT_FALSE(Visible("CLORO"));
        ASSERT_FALSE(Visible("EDAD_DINAMICA"));
    }

    // Whether the junction variable is on display (a run of it was made).
    bool Visible(const std::string& variable) {
        TListaGenerica& visibles = gui.GetListaVariablesVisibles("NODO");
        // The list counts from 1, and MoveTo both moves its cursor and gives the entry there.
        for (int i = 1; i <= visibles.Count(); ++i)
            if (visibles.MoveTo(i)->GetID() == variable) return true;
        return false;
    }
};

TEST_F(FormCalidad, OpensOnlyWithExtendedPeriodResults) {
    Red();
    // Abrir checks for extended period results before it makes a window, so the network of Red,
    // not calculated, gives a message and nothing is shown.
    TFormCalidadAguaExtendido::Abrir(servicios, reloj, nullptr);
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"Calcule primero la hidráulica en período extendido"});
    EXPECT_TRUE(ventanas.Mostradas().empty());
}

TEST_F(FormCalidad, AceptarRunsChlorineAgeAndTracerAndCloses) {
    RedConTanque();
    // Must be queued before Abrir, which shows the window as modal and returns once it has closed;
    // here the action closes it by pressing Aceptar.
    ventanas.Actuar([&](QDialog& v) {
        auto& f = Hijo<TFrameCalidad>(v, "FrameCalidad");
        Hijo<QCheckBox>(f, "CheckEdad").setChecked(true);
        Hijo<QCheckBox>(f, "CheckTrazador").setChecked(true);
        // The tracer needs a junction of the imported network.
        Escribir(f, "EditUnion", "J6");
        // The clock moves before Aceptar and then stands still, so this advance is not counted and
        // the time reported for the runs is 0.
        reloj.Avanzar(0.0125);
        Pulsar(f, "BtnAceptar");
    });
    TFormCalidadAguaExtendido::Abrir(servicios, reloj, nullptr);
    EXPECT_TRUE(mensajes.Errores().empty()) << mensajes.Errores().front();
    // The three runs give one message between them.
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"Tiempo (ms): 0"});
    EXPECT_TRUE(Visible("CLORO"));
    EXPECT_TRUE(Visible("EDAD_DINAMICA"));
    ASSERT_EQ(ventanas.Mostradas().size(), 1u);
    EXPECT_TRUE(ventanas.Mostradas()[0].modal);
}

TEST_F(FormCalidad, TracerWithoutJunctionFailsAfterTheOtherRunsAndStillCloses) {
    RedConTanque();
    // Built and shown directly instead of through Abrir, so that the test can inspect the window
    // and its result after it has closed.
    TFormCalidadAguaExtendido forma(servicios, reloj, nullptr);
    forma.show();
    TFrameCalidad& f = forma.Frame();
    // Chlorine is already ticked and EditUnion stays empty, so the chlorine run succeeds first and
    // the tracer then fails.
    Hijo<QCheckBox>(f, "CheckTrazador").setChecked(true);
    Pulsar(f, "BtnAceptar");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"No eligio una union para calcular el trazado"});
    EXPECT_TRUE(Visible("CLORO")) << "the chlorine run stays";
    // Age was not ticked, so its variable stays out.
    EXPECT_FALSE(Visible("EDAD_DINAMICA"));
    EXPECT_FALSE(forma.isVisible());
    // Despite the error the window closes as accepted, the same as after runs that succeed.
    EXPECT_EQ(forma.result(), QDialog::Accepted);

    TFormCalidadAguaExtendido otra(servicios, reloj, nullptr);
    otra.show();
    Pulsar(otra.Frame(), "BtnCancelar");
    EXPECT_FALSE(otra.isVisible());
    // Leaving through Cancel gives the other result, which is how a caller can tell the two apart.
    EXPECT_EQ(otra.result(), QDialog::Rejected);
}

}  // namespace
