/*
 * Tests the pattern editing window through its controls, with a small network in the GUI
 * controller behind it. A test usually stores patterns in the controller, opens the window,
 * chooses a combo entry and presses buttons, then compares the grid, the scripted messages and the
 * rows the controller holds. Grid edits and stored rows are separate: the grid reaches the pattern
 * when it is stored with BitBtn1, and a refused store leaves the pattern alone. Combo entries
 * count from 0 and controller positions from 1, with CONSTANTE first in both. Answers for file
 * dialogs and actions for popups must be queued before the click that opens them.
 */
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QValueAxis>

#include "tests/interfaz/PruebaVentanas.h"
#include "interfaz/patrones/FormPatrones.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/Matriz.h"

namespace {

// Supplies a network and shorthand for reading and driving the window. Patron and Filas go
// straight to the controller, while Grilla, Elegir, Pulsar and Teclear work on the window's
// controls, so that a test can compare what is shown with what is stored.
class FormPatrones : public PruebaVentanas {
protected:
    // The smallest network that serves here: N1 is the single junction that a pattern can be
    // assigned to.
    FormPatrones() {
        gui.AddEmbalse("E1", false, 0, 0, 90, 100);
        gui.AddNodo("N1", false, 100, 0, 10, 1);
        gui.AddTubo("T1", "E1", "N1", 0.3, 100, 0.0001, 0, false);
    }

    // A pattern of the given name with the rows ("hh:mm", value); answers its position.
    int Patron(const std::string& nombre, const std::vector<std::pair<std::string, std::string>>& filas) {
        gui.AddPatron(nombre);
        // A new pattern goes to the end, so the count is its position. CONSTANTE holds position 1,
        // so the first one added gets 2, shown as combo index 1.
        const int posicion = gui.GetNumPatrones();
        TMatriz tabla;
        tabla.SetNumColumnas(3);
        tabla.SetNumFilas(static_cast<int>(filas.size()));
        for (int i = 0; i < static_cast<int>(filas.size()); ++i) {
            // Times go in column 2 and multipliers in column 3; table rows start at 1 while the
            // vector starts at 0.
            tabla.SetCelda(2, i + 1, filas[i].first);
            tabla.SetCelda(3, i + 1, filas[i].second);
        }
        gui.SetTablaPatron(posicion, tabla);
        return posicion;
    }

    // The pattern's rows as "hh:mm=value" texts.
    std::vector<std::string> Filas(int posicion) {
        TMatriz tabla;
        gui.GetTablaPatron(posicion, tabla);
        std::vector<std::string> filas;
        // The table is walked with its own cursor, so GetCelda takes just the column and reads the
        // current row.
        for (tabla.First(); !tabla.Eof(); tabla.Next()) filas.push_back(tabla.GetCelda(2) + "=" + tabla.GetCelda(3));
        return filas;
    }

    // The grid's rows below the header as "time|value" texts.
    static std::vector<std::string> Grilla(TFormPatrones& f) {
        auto& grid = Hijo<TStringGrid>(f, "StrGrMultiplicadores");
        std::vector<std::string> filas;
        // Starts at 1 to skip the titles. A row with both cells blank comes out as "|".
        for (int r = 1; r < grid.RowCount(); ++r) filas.push_back(grid.Celda(0, r) + "|" + grid.Celda(1, r));
        return filas;
    }

    static void Elegir(TFormPatrones& f, int indice) {
        auto& lista = Hijo<QComboBox>(f, "CmbBoxPatrones");
        lista.setCurrentIndex(indice);
        // Qt emits activated for a user's choice but not for setCurrentIndex, so it is sent by
        // hand to run the window's handler.
        emit lista.activated(indice);
    }

    static void Pulsar(TFormPatrones& f, const char* boton) {
        QTest::mouseClick(&Hijo<QPushButton>(f, boton), Qt::LeftButton);
    }

    static void Teclear(TFormPatrones& f, const char* edit, const char* texto) {
        auto& e = Hijo<QLineEdit>(f, edit);
        // Keys are inserted into what the edit already holds, so the old text is removed first.
        e.clear();
        QTest::keyClicks(&e, texto);
    }

    static std::vector<std::string> Textos(const QComboBox& lista) {
        std::vector<std::string> textos;
        for (int i = 0; i < lista.count(); ++i) textos.push_back(lista.itemText(i).toStdString());
        return textos;
    }
};

// Buttons that act on an editable pattern: off while CONSTANTE is chosen, on for any pattern the
// tests select. BtnCrear is not among them because it works in both cases.
const char* const kEdicion[] = {"BtnPredeterminar", "BtnEliminar", "BtnVm", "BtnNormalizar", "BitBtnAdicioanrMult",
                                "BitBtnEliminarMult", "BtnSalvar", "BtnCargar"};

TEST_F(FormPatrones, ConstanteHidesGridAndChartAndLeavesOnlyCrear) {
    Patron("DIA", {{"00:00", "1"}, {"12:00", "3"}});
    TFormPatrones f(servicios, nullptr);
    f.show();
    EXPECT_EQ(f.windowTitle(), "Edición de Patrones");
    // CONSTANTE exists without being added and is the entry selected when the window opens.
    EXPECT_EQ(Textos(Hijo<QComboBox>(f, "CmbBoxPatrones")), (std::vector<std::string>{"CONSTANTE", "DIA"}));
    EXPECT_FALSE(Hijo<QWidget>(f, "PnlMultiplicadores").isVisible());
    EXPECT_FALSE(Hijo<QWidget>(f, "ChartPatron").isVisible());
    EXPECT_FALSE(Hijo<QWidget>(f, "PnlViewMult").isVisible());
    for (const char* b : kEdicion) EXPECT_FALSE(Hijo<QPushButton>(f, b).isEnabled()) << b;
    EXPECT_TRUE(Hijo<QPushButton>(f, "BtnCrear").isEnabled());

    Elegir(f, 1);
    EXPECT_TRUE(Hijo<QWidget>(f, "PnlMultiplicadores").isVisible());
    EXPECT_TRUE(Hijo<QWidget>(f, "ChartPatron").isVisible());
    EXPECT_TRUE(Hijo<QWidget>(f, "PnlViewMult").isVisible());
    for (const char* b : kEdicion) EXPECT_TRUE(Hijo<QPushButton>(f, b).isEnabled()) << b;
    auto& grid = Hijo<TStringGrid>(f, "StrGrMultiplicadores");
    EXPECT_EQ(grid.Celda(0, 0), "HORA [24:00]");
    EXPECT_EQ(grid.Celda(1, 0), "MULTIPLICADOR");
    EXPECT_EQ(Grilla(f), (std::vector<std::string>{"00:00|1", "12:00|3"}));
    // 45 steps of 10 minutes put the viewer at 07:30, so the picture shows it with an interpolated
    // value.
    Hijo<QSpinBox>(f, "UpDown1").setValue(45);
    // Lets pending layout and paint events run before the picture is taken.
    QCoreApplication::processEvents();
    GuardarPantalla(f, "FormPatrones");
}

TEST_F(FormPatrones, CrearAddsAnEmptyPatternOrRefusesTheName) {
    Patron("DIA", {{"00:00", "1"}});
    TFormPatrones f(servicios, nullptr);
    f.show();
    Teclear(f, "TxtNuevoPatron", "NOCHE");
    Pulsar(f, "BtnCrear");
    auto& lista = Hijo<QComboBox>(f, "CmbBoxPatrones");
    EXPECT_EQ(Textos(lista), (std::vector<std::string>{"CONSTANTE", "DIA", "NOCHE"}));
    // The new pattern becomes the selected one, and its grid offers a single blank row to fill in.
    EXPECT_EQ(lista.currentText(), "NOCHE");
    EXPECT_EQ(Grilla(f), (std::vector<std::string>{"|"}));
    EXPECT_FALSE(Hijo<QWidget>(f, "PnlViewMult").isVisible()) << "an empty pattern has no point to interpolate";
    EXPECT_TRUE(mensajes.Textos().empty());

    // Moves off NOCHE, so that the selection checked after the refusal is known to come from the
    // refusal.
    Elegir(f, 0);
    Teclear(f, "TxtNuevoPatron", "DIA");
    // Return in the name edit does the same as the button.
    QTest::keyClick(&Hijo<QLineEdit>(f, "TxtNuevoPatron"), Qt::Key_Return);
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"El PAtrón ya está definido."});
    // A refused name still selects the last pattern, neither the CONSTANTE chosen before nor the
    // DIA that was typed.
    EXPECT_EQ(lista.currentText(), "NOCHE");
    EXPECT_TRUE(Hijo<QLineEdit>(f, "TxtNuevoPatron").text().isEmpty());
    EXPECT_EQ(lista.count(), 3);

    mensajes.Limpiar();
    // The refusal has emptied the edit, so this press meets the check for a missing name.
    Pulsar(f, "BtnCrear");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"No ha definido el Nombre del Patrón"});
}

TEST_F(FormPatrones, BorrarRefusesConstanteAndUsedPatternsAndDeletesOthers) {
    Patron("DIA", {{"00:00", "1"}});
    Patron("LIBRE", {{"00:00", "2"}});
    // Position 2 is DIA, which makes it a pattern in use; LIBRE at position 3 has no junction.
    gui.AsignarPatronATodosLosNodos(2);
    TFormPatrones f(servicios, nullptr);
    f.show();
    // Called directly because the button is disabled while CONSTANTE is selected.
    f.BorrarPatron();
    Elegir(f, 1);
    Pulsar(f, "BtnEliminar");
    EXPECT_EQ(mensajes.Textos(), (std::vector<std::string>{"No se puede Borrar el Patrón CONSTANTE",
                                                           "No se puede Borrar Patrones con Nodos Asociados"}));
    EXPECT_EQ(gui.GetNumPatrones(), 3);

    Elegir(f, 2);
    Pulsar(f, "BtnEliminar");
    EXPECT_EQ(gui.GetNumPatrones(), 2);
    auto& lista = Hijo<QComboBox>(f, "CmbBoxPatrones");
    EXPECT_EQ(Textos(lista), (std::vector<std::string>{"CONSTANTE", "DIA"}));
    // After a deletion no entry is selected, and the editing panel is hidden as it is for
    // CONSTANTE.
    EXPECT_EQ(lista.currentIndex(), -1);
    EXPECT_FALSE(Hijo<QWidget>(f, "PnlMultiplicadores").isVisible());
}

TEST_F(FormPatrones, AsignarGivesThePatternToEveryJunction) {
    Patron("DIA", {{"00:00", "1"}});
    TFormPatrones f(servicios, nullptr);
    f.show();
    Elegir(f, 1);
    Pulsar(f, "BtnPredeterminar");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"El Patrón DIA se aplicó a todos los Nodos!"});
    // The junction stores the pattern's identifier, not its name or position, so the name is
    // translated before comparing.
    EXPECT_EQ(gui.GetPatronNodo("N1"), gui.GetIDPatron("DIA"));
}

TEST_F(FormPatrones, ActualizarStoresTheGridOrLeavesThePatternAsItWas) {
    const int dia = Patron("DIA", {{"00:00", "1"}, {"06:00", "2"}});
    TFormPatrones f(servicios, nullptr);
    f.show();
    Elegir(f, 1);
    auto& grid = Hijo<TStringGrid>(f, "StrGrMultiplicadores");
    // Adds a row under the two existing ones; row 0 is the title, so the new one is row 3.
    Pulsar(f, "BitBtnAdicioanrMult");
    grid.SetCelda(0, 3, "18:30");
    grid.SetCelda(1, 3, "0.5");
    Pulsar(f, "BitBtn1");
    // Calling front() here does no harm on an empty list, because the text after << is evaluated
    // just when the check fails.
    EXPECT_TRUE(mensajes.Errores().empty()) << mensajes.Errores().front();
    const std::vector<std::string> guardadas{"00:00=1", "06:00=2", "18:30=0.5"};
    EXPECT_EQ(Filas(dia), guardadas);
    EXPECT_EQ(Grilla(f), (std::vector<std::string>{"00:00|1", "06:00|2", "18:30|0.5"}));
    EXPECT_TRUE(Hijo<QPushButton>(f, "BtnEliminar").isEnabled());

    struct Caso {
        const char* hora;
        const char* valor;
        std::string mensaje;
    };
    // Each case spoils row 3 in one way: no multiplier, no time, or minutes out of range. The
    // first two rows stay valid, so the unchanged pattern shows that a bad row stops the whole
    // store.
    const Caso casos[] = {
        {"20:00", "", "Debe escribir un multiplicador en la fila 3"},
        {"", "4", "Debe escribir una hora en la fila 3"},
        {"08:60", "4", "Los minutos deben ser menores a 60"},
    };
    for (const Caso& c : casos) {
        // Earlier errors are cleared so that each case can expect exactly one.
        mensajes.Limpiar();
        grid.SetCelda(0, 3, c.hora);
        grid.SetCelda(1, 3, c.valor);
        Pulsar(f, "BitBtn1");
        // Has to be an ASSERT, since the next line reads element 0.
        ASSERT_EQ(mensajes.Errores().size(), 1u);
        // A search instead of an equality, so the error may carry more text around this part.
        EXPECT_NE(mensajes.Errores()[0].find(c.mensaje), std::string::npos) << mensajes.Errores()[0];
        EXPECT_EQ(Filas(dia), guardadas) << c.mensaje;
        EXPECT_EQ(grid.Celda(0, 3), c.hora) << "the grid keeps the user's rows";
    }
}

TEST_F(FormPatrones, EliminarAndAnadirToggleEachOther) {
    Patron("DIA", {{"00:00", "1"}});
    TFormPatrones f(servicios, nullptr);
    f.show();
    Elegir(f, 1);
    auto& grid = Hijo<TStringGrid>(f, "StrGrMultiplicadores");
    auto& eliminar = Hijo<QPushButton>(f, "BitBtnEliminarMult");
    EXPECT_TRUE(eliminar.isEnabled());
    // The pattern has one row, so this removes the last one; with just the title left there is
    // nothing more to remove and the button goes off.
    Pulsar(f, "BitBtnEliminarMult");
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_FALSE(eliminar.isEnabled());
    Pulsar(f, "BitBtnAdicioanrMult");
    EXPECT_EQ(grid.RowCount(), 2);
    // The title row must still be fixed after the grid has shrunk to it and grown again.
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_TRUE(eliminar.isEnabled());
    EXPECT_EQ(Grilla(f), (std::vector<std::string>{"|"})) << "the removed row's cells are emptied";
}

// The day closes on itself: the multiplier climbs from 1 to 3 by 12:00 and falls back to 1 by
// 24:00, so its mean is 2. Normalizing divides each value by that mean, giving 0.5 and 1.5 and a
// new mean of 1.
TEST_F(FormPatrones, PromedioAndNormalizar) {
    const int dia = Patron("DIA", {{"00:00", "1"}, {"12:00", "3"}});
    TFormPatrones f(servicios, nullptr);
    f.show();
    Elegir(f, 1);
    Pulsar(f, "BtnVm");
    Pulsar(f, "BtnNormalizar");
    // The area is multiplier times minutes, so dividing by the 1440 minutes of a day gives the
    // mean.
    EXPECT_NEAR(gui.GetAreaPatron(dia) / 1440, 1, 1e-12);
    EXPECT_EQ(Grilla(f), (std::vector<std::string>{"00:00|0.5", "12:00|1.5"}));
    Pulsar(f, "BtnVm");
    // The first message dates from before the normalization and the second from after it.
    EXPECT_EQ(mensajes.Textos(), (std::vector<std::string>{"Caudal Promedio  = 2", "Caudal Promedio  = 1"}));
}

TEST_F(FormPatrones, ViewerInterpolatesAtMultiplesOfTheStep) {
    const int dia = Patron("DIA", {{"00:00", "1"}, {"12:00", "3"}});
    TFormPatrones f(servicios, nullptr);
    f.show();
    Elegir(f, 1);
    EXPECT_EQ(Hijo<QLineEdit>(f, "txtMinutos").text(), "10");
    auto& paso = Hijo<QSpinBox>(f, "UpDown1");
    EXPECT_EQ(paso.maximum(), 32767);
    // 90 steps of 10 minutes are 900 minutes, 15:00. That is a quarter of the way from 3 at 12:00
    // back to 1 at 24:00, so the value is 3 - 2 * 3 / 12 = 2.5.
    paso.setValue(90);
    EXPECT_EQ(Hijo<QLineEdit>(f, "txtHora").text(), "15:00");
    EXPECT_EQ(Hijo<QLineEdit>(f, "txtValor").text(), "2.5");
    // 1500 minutes are shown as 25:00 without wrapping, but the value is that of 01:00 on the
    // repeated day: 1 + 2 / 12.
    paso.setValue(150);
    EXPECT_EQ(Hijo<QLineEdit>(f, "txtHora").text(), "25:00");
    EXPECT_EQ(Hijo<QLineEdit>(f, "txtValor").text().toStdString(), FormatearReal(gui.GetMultiplicadorPatron(dia, "01:00")));
    EXPECT_NEAR(LeerReal(Hijo<QLineEdit>(f, "txtValor").text().toStdString()), 1 + 2.0 / 12, 1e-12);
    // The minutes are read when the step changes, so the error appears on the setValue that
    // follows and not while typing.
    Teclear(f, "txtMinutos", "diez");
    paso.setValue(1);
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"'diez' is not a valid integer value"});
}

TEST_F(FormPatrones, CargarReadsIntoTheSelectedPatternThenSelectsTheLast) {
    // Four empty patterns at positions 2 to 5, shown at combo indexes 1 to 4.
    for (const char* nombre : {"A", "B", "C", "D"}) Patron(nombre, {});
    // One row a line, time and multiplier separated by a tab; the CRLF line ends must not become
    // part of the value.
    const std::string bueno = carpeta.Escribir("bueno.txt", "01:00\t2\r\n02:00\t3\r\n");
    const std::string malo = carpeta.Escribir("malo.txt", "01:00\t2\r\n02:00\ttres\r\n");
    TFormPatrones f(servicios, nullptr);
    f.show();
    Elegir(f, 1);
    // Queued answer for the file dialog that the next click opens.
    dialogos.Responder(TArchivoElegido{bueno, 1});
    Pulsar(f, "BtnCargar");
    EXPECT_EQ(Filas(2), (std::vector<std::string>{"01:00=2", "02:00=3"}));
    auto& lista = Hijo<QComboBox>(f, "CmbBoxPatrones");
    // The rows went into A, at position 2, yet the selection moves to the last pattern.
    EXPECT_EQ(lista.currentIndex(), 4);
    EXPECT_EQ(lista.currentText(), "D");

    Elegir(f, 2);
    dialogos.Responder(TArchivoElegido{malo, 1});
    Pulsar(f, "BtnCargar");
    ASSERT_EQ(mensajes.Errores().size(), 1u);
    // The error names the file, the line and the text that could not be read.
    EXPECT_NE(mensajes.Errores()[0].find("malo.txt, línea 2: 'tres'"), std::string::npos) << mensajes.Errores()[0];
    // The first line of the file was valid, but B at position 3 stays empty: a file with a bad
    // line stores nothing.
    EXPECT_TRUE(Filas(3).empty());

    Pulsar(f, "BtnCargar");  // cancelled
    // After the failed load and the cancelled one the selection is again on the last pattern, not
    // on B.
    EXPECT_EQ(lista.currentText(), "D");
}

TEST_F(FormPatrones, GuardarWritesTimesAndValuesAndThePatternList) {
    Patron("DIA", {{"00:00", "1"}, {"06:30", "2.25"}});
    TFormPatrones f(servicios, nullptr);
    f.show();
    Elegir(f, 1);
    // No answer is queued, so the dialog counts as cancelled and no file may appear.
    Pulsar(f, "BtnSalvar");
    EXPECT_FALSE(std::filesystem::exists("dia.txt")) << "cancelled";
    dialogos.Responder(TArchivoElegido{carpeta.Ruta("dia.txt"), 1});
    Pulsar(f, "BtnSalvar");
    EXPECT_EQ(CarpetaPrivada::Leer(carpeta.Ruta("dia.txt")), "00:00\t1\n06:30\t2.25\n");
    // Saving one pattern also writes the list of patterns into the same folder.
    EXPECT_TRUE(std::filesystem::exists(carpeta.Ruta("Patrones.txt")));
}

TEST_F(FormPatrones, CellPopupsEditOnlyTheGrid) {
    const int dia = Patron("DIA", {{"00:00", "1"}});
    TFormPatrones f(servicios, nullptr);
    f.show();
    Elegir(f, 1);
    auto& grid = Hijo<TStringGrid>(f, "StrGrMultiplicadores");
    // Queues what the next popup receives: the edit is refilled and confirmed with Return. It has
    // to be called before each click on a cell.
    const auto teclear = [&](const char* edit, const char* texto) {
        // Captures by value because the action runs after this helper has returned and its
        // parameters are gone.
        ventanas.Actuar([=](QDialog& v) {
            auto& e = Hijo<QLineEdit>(v, edit);
            e.clear();
            QTest::keyClicks(&e, texto);
            QTest::keyClick(&e, Qt::Key_Return);
        });
    };
    teclear("EditValor", "-3");
    PulsarCelda(grid, 1, 1);
    // The popup takes positive numbers here, so -3 is refused and the cell keeps its 1.
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"Ingrese un valor numérico positivo"});
    EXPECT_EQ(grid.Celda(1, 1), "1");
    teclear("EditValor", "2.50");
    PulsarCelda(grid, 1, 1);
    // The number is formatted again on its way into the cell, so the trailing zero disappears.
    EXPECT_EQ(grid.Celda(1, 1), "2.5");
    // Just the digits are typed; the colon of 07:45 comes from the popup.
    teclear("txtHora", "0745");
    PulsarCelda(grid, 0, 1);
    EXPECT_EQ(grid.Celda(0, 1), "07:45");
    const auto abiertas = ventanas.Mostradas().size();
    PulsarCelda(grid, 1, 0);
    EXPECT_EQ(ventanas.Mostradas().size(), abiertas) << "no popup on the header";
    // The cells have changed twice by now, but nothing was stored, so the controller still has the
    // first row.
    EXPECT_EQ(Filas(dia), std::vector<std::string>{"00:00=1"});
}

TEST_F(FormPatrones, ChartOfAPatternTable) {
    QChart chart;
    TMatriz tabla;
    tabla.SetNumColumnas(3);
    // A table without rows still leaves one series in the chart, but no axes.
    gui.DibujarPatron(tabla, chart);
    ASSERT_EQ(chart.series().size(), 1);
    EXPECT_TRUE(chart.axes().isEmpty());
    tabla.SetNumFilas(2);
    tabla.SetCelda(2, 1, "00:00");
    tabla.SetCelda(3, 1, "0.5");
    tabla.SetCelda(2, 2, "13:30");
    tabla.SetCelda(3, 2, "1.5");
    gui.DibujarPatron(tabla, chart);
    // Still one series after a second drawing: the earlier one is replaced, not added to.
    ASSERT_EQ(chart.series().size(), 1);
    auto* area = qobject_cast<QAreaSeries*>(chart.series()[0]);
    ASSERT_NE(area, nullptr);
    // Times become decimal hours, so 13:30 is drawn at 13.5.
    EXPECT_EQ(area->upperSeries()->points(), (QList<QPointF>{{0, 0.5}, {13.5, 1.5}}));
    EXPECT_EQ(area->color(), QColor(0, 0, 255));
    ASSERT_EQ(chart.axes(Qt::Horizontal).size(), 1);
    EXPECT_EQ(chart.axes(Qt::Horizontal)[0]->titleText(), "Hora");
    EXPECT_EQ(chart.axes(Qt::Vertical)[0]->titleText(), "Multiplicador");
}

}  // namespace
