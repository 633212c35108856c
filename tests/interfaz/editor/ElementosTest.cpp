// The network editor's "Agregar Elemento" and "Eliminar Elemento", and the accessory dialogs.
#include <QHeaderView>
#include <QRadioButton>
#include <QTabWidget>

#include "EditorPrueba.h"
#include "interfaz/editor/FormCrearAccesorio.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "logica/utilidades/FormatoNumerico.h"

namespace {

using namespace PaginasEditarRed;

// Adds and deletes elements through the editor's own buttons, then compares the grid, which the
// user sees, with the model, read through Valor and Tabla. Both are checked because "Agregar
// Elemento" and "Eliminar Elemento" change the model at once, before "Aceptar".
class Elementos : public EditorPrueba {
protected:
    // Answers the accessory dialog: a new pipe, or the existing pipe given; then the button.
    TServicioVentanasGuion::TAccion Accesorio(std::string tubo, const char* boton = "BtnAceptar") {
        // The pipe and button are captured by value because the action runs later, when the dialog
        // opens. An empty pipe leaves the dialog on its initial choice, which creates a new pipe.
        return [this, tubo, boton](QDialog& v) {
            mostrada = v.windowTitle().toStdString();
            if (!tubo.empty()) {
                QTest::mouseClick(&Hijo<QRadioButton>(v, "RadioButtonTuboExistente"), Qt::LeftButton);
                // The ID is typed rather than picked, so a case can name a pump or a valve such as
                // B1 or CH1, which the list does not offer.
                Hijo<QComboBox>(v, "ComboBoxIdTubo").setEditText(QString::fromStdString(tubo));
            }
            Pulsar(v, boton);
        };
    }

    void Agregar(TFormEditarRed& editor, TPagina pagina) {
        Hijo<QTabWidget>(editor, "PgcEditar").setCurrentIndex(pagina);
        Pulsar(editor, "BtnAgregarElemento");
    }

    void Eliminar(TFormEditarRed& editor, TPagina pagina, int fila) {
        Hijo<QTabWidget>(editor, "PgcEditar").setCurrentIndex(pagina);
        // The deletion acts on the grid's current row, so the row is selected before the button is
        // pressed.
        editor.Grilla(pagina).SetCeldaActual(0, fila);
        Pulsar(editor, "BtnEliminarElemento");
    }

    std::vector<std::string> Fila(TFormEditarRed& editor, TPagina pagina, const std::string& id) {
        const TStringGrid& grid = editor.Grilla(pagina);
        std::vector<std::string> celdas;
        // The ID must be in the grid: for a missing one FilaDe gives -1, which is no row.
        for (int c = 0; c < grid.ColCount(); ++c) celdas.push_back(grid.Celda(c, FilaDe(grid, id)));
        return celdas;
    }
};

// Rows 0 and 1 hold the titles and units. A page without elements keeps row 2 as a placeholder, so
// the first addition leaves the count at 3 and the second makes it 4. The reservoir page already
// holds E1, so its first addition gives 4.
TEST_F(Elementos, ANewNodeFillsThePlaceholderRowThenAppends) {
    gui.AddEmbalse("E1", false, 0, 0, 90, 100);
    TFormEditarRed editor(servicios, portapapeles, nullptr);
    Mostrar(editor, Nudos);
    TStringGrid& nodos = editor.Grilla(Nudos);
    Agregar(editor, Nudos);
    ASSERT_EQ(nodos.RowCount(), 3);
    const std::string id = nodos.Celda(0, 2);
    // The placeholder is one pixel high, so the row must get the normal height back when an
    // element takes it over.
    EXPECT_EQ(nodos.rowHeight(2), nodos.verticalHeader()->defaultSectionSize());
    EXPECT_EQ(Fila(editor, Nudos, id),
              (std::vector<std::string>{id, "0", "0", FormatearReal(gui.GetValorPredeterminado("NODO", "Z")),
                                        FormatearReal(gui.GetValorPredeterminado("NODO", "DEMANDA_BASE")), "CONSTANTE", "0", "0"}));
    // The junction is in the model although "Aceptar" has not been pressed.
    EXPECT_EQ(Valor(Nudos, id, "X"), "0");
    Agregar(editor, Nudos);
    EXPECT_EQ(nodos.RowCount(), 4);
    Agregar(editor, Embalses);
    EXPECT_EQ(editor.Grilla(Embalses).RowCount(), 4);
    Agregar(editor, Tanques);
    const TStringGrid& tanques = editor.Grilla(Tanques);
    ASSERT_EQ(tanques.RowCount(), 3);
    EXPECT_EQ(Celda(editor, Tanques, tanques.Celda(0, 2), "GEOMETRIA"), "CILINDRO");
    EXPECT_EQ(Celda(editor, Tanques, tanques.Celda(0, 2), "TIPO"), "ENTRADA");
    EXPECT_EQ(Valor(Tanques, tanques.Celda(0, 2), "TIPO"), "ENTRADA");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{});
}

TEST_F(Elementos, APipeNeedsTwoJunctionsAndJoinsTheNewestOnes) {
    gui.AddNodo("1", false, 0, 0, 5, 1);
    TFormEditarRed editor(servicios, portapapeles, nullptr);
    Mostrar(editor, Tubos);
    TStringGrid& tubos = editor.Grilla(Tubos);
    Agregar(editor, Tubos);
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"Hay que definir por lo menos 2 Uniones\nEmbalses o Nodos."});
    EXPECT_EQ(tubos.rowHeight(2), 1);

    // One new junction: the pipe runs from it to the old one.
    Agregar(editor, Nudos);
    // Junction "1" fills row 2, so the added one is in row 3.
    const std::string nuevo = editor.Grilla(Nudos).Celda(0, 3);
    Agregar(editor, Tubos);
    ASSERT_EQ(tubos.RowCount(), 3);
    const std::string tubo = tubos.Celda(0, 2);
    EXPECT_EQ(Celda(editor, Tubos, tubo, "NODO1"), nuevo);
    EXPECT_EQ(Celda(editor, Tubos, tubo, "NODO2"), "1");
    EXPECT_EQ(Valor(Tubos, tubo, "NODO1"), nuevo);

    // Two new junctions: from the last to the one before it, as long as their distance in space.
    gui.NuevaRed();
    for (const char* id : {"1", "2", "3", "4", "5", "6"}) gui.AddNodo(id, false, 0, 0, 5, 1);
    // Drops the error raised above, so the check at the end covers the second half alone.
    mensajes.Limpiar();
    // Showing the editor is what loads the grids, so it is hidden first to make the next Mostrar
    // read the new network.
    editor.hide();
    Mostrar(editor, Nudos);
    Agregar(editor, Nudos);
    Agregar(editor, Nudos);
    EXPECT_EQ(TextosColumna(editor.Grilla(Nudos), 0).back(), "8");
    // Moves junction 8 in the model after its row was made. With 7 left at the origin, the length
    // is sqrt(900 + 1600 + 14400) = 130, so the height difference counts as well as the plan
    // distance.
    gui.UpDateNodo("8", gui.GetIDPatron("CONSTANTE"), 30, 40, 120, 1, 0, 0.5);
    Agregar(editor, Tubos);
    const std::string ultimo = TextosColumna(tubos, 0).back();
    const auto fila = Fila(editor, Tubos, ultimo);
    EXPECT_EQ(fila.at(1), "8");
    EXPECT_EQ(fila.at(2), "7");
    EXPECT_EQ(fila.at(4), FormatearReal(std::sqrt(30.0 * 30 + 40 * 40 + 120 * 120)));
    EXPECT_EQ(fila.at(7), "ABIERTO");
    EXPECT_EQ(Valor(Tubos, ultimo, "NODO2"), "7");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{});
}

// Each case builds the network again, because turning a pipe into a valve or a pump changes it for
// the cases that follow. An empty error list means that the accessory must be created.
TEST_F(Elementos, ValvesAndPumpsOnNewAndExistingPipes) {
    struct Caso {
        TPagina pagina;
        std::string tubo;  // empty: a new pipe
        std::string ventana;
        std::vector<std::string> error;
    };
    const Caso casos[] = {
        {VRC, "T2", "Crear Válvula", {}},
        {VRP, "", "Crear Válvula", {}},
        {Cheques, "T4", "Crear Válvula", {}},
        {Bombas, "T2", "Crear Bomba", {}},
        {Bombas, "", "Crear Bomba", {}},
        {VRP, "B1", "Crear Válvula", {"El tubo B1 ya es una bomba"}},
        {VPG, "CH1", "Crear Válvula", {"El tubo CH1 ya es una válvula"}},
        {Bombas, "VRP1", "Crear Bomba", {"El tubo VRP1 ya es una válvula"}},
    };
    for (const Caso& c : casos) {
        gui.NuevaRed();
        RedEditor();
        mensajes.Limpiar();
        TFormEditarRed editor(servicios, portapapeles, nullptr);
        Mostrar(editor, c.pagina);
        // Both counts are taken before the addition. The pipe page also lists valves and pumps, so
        // it starts with 2 heading rows + 4 pipes + 9 valves + 1 pump = 16 rows.
        const int filas = editor.Grilla(c.pagina).RowCount();
        const int tubos = editor.Grilla(Tubos).RowCount();
        // Queued before the button is pressed, because the dialog opens and is answered during
        // that click.
        ventanas.Actuar(Accesorio(c.tubo));
        Agregar(editor, c.pagina);
        EXPECT_EQ(mostrada, c.ventana);
        EXPECT_EQ(mensajes.Errores(), c.error) << c.tubo;
        const TStringGrid& grid = editor.Grilla(c.pagina);
        if (!c.error.empty()) {
            // A refused accessory leaves the page as it was, and the case ends without trying
            // "Aceptar".
            EXPECT_EQ(grid.RowCount(), filas);
            continue;
        }
        // A new pipe takes the page from 16 to 17 rows; converting T2 leaves 16, since the pipe
        // stays listed under the same ID.
        EXPECT_EQ(editor.Grilla(Tubos).RowCount(), tubos + (c.tubo.empty() ? 1 : 0)) << c.tubo;
        // A new pipe gets its ID from the program, so it is read from the last row of the pipe
        // page.
        const std::string id = c.tubo.empty() ? TextosColumna(editor.Grilla(Tubos), 0).back() : c.tubo;
        EXPECT_EQ(TextosColumna(grid, 0).back(), id);
        if (c.pagina == Bombas) {
            EXPECT_TRUE(gui.EsBomba(id)) << id;
            EXPECT_EQ(Fila(editor, Bombas, id), (std::vector<std::string>{id, "0", "0", "0", "0", "0", "0"}));
        } else {
            EXPECT_TRUE(gui.EsValvula(id)) << id;
            const auto fila = Fila(editor, c.pagina, id);
            // The cells after the fourth are left out of the comparison.
            EXPECT_EQ(std::vector<std::string>(fila.begin(), fila.begin() + 4),
                      (std::vector<std::string>{id, Paginas().at(c.pagina).tipo, "0", "0"}));
            EXPECT_EQ(Valor(c.pagina, id, "TIPO"), Paginas().at(c.pagina).tipo);
        }
        // A new regulating valve's curve cell reads "0" like its other cells: the user picks a curve.
        if (c.pagina == VRC) Escribir(editor, VRC, id, "Id_Curva", "C1");
        // The zeros of a new accessory must pass the editor's acceptance: no message appears and
        // the window closes.
        Pulsar(editor, "BtnAceptar");
        EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{}) << id;
        EXPECT_FALSE(editor.isVisible());
    }

    // "Cancelar" in the dialog adds nothing.
    gui.NuevaRed();
    RedEditor();
    TFormEditarRed editor(servicios, portapapeles, nullptr);
    Mostrar(editor, VRP);
    ventanas.Actuar(Accesorio("", "BtnCancelar"));
    Agregar(editor, VRP);
    // VRP1 is the page's one valve, so the grid keeps 2 + 1 = 3 rows and the model's table, which
    // has no heading rows, keeps 1.
    EXPECT_EQ(editor.Grilla(VRP).RowCount(), 3);
    EXPECT_EQ(Tabla(VRP).size(), 1u);
}

TEST_F(Elementos, TheAccessoryDialogShowsThePipeOnlyForAnExistingPipe) {
    RedEditor();
    TFormCrearValvula valvula(nullptr);
    valvula.show();
    EXPECT_TRUE(Hijo<QRadioButton>(valvula, "RadioButtonTuboNoExiste").isChecked());
    EXPECT_EQ(Hijo<QRadioButton>(valvula, "RadioButtonTuboNoExiste").text().toStdString(), "Crear la válvula y el tubo");
    EXPECT_FALSE(Hijo<QWidget>(valvula, "PanelIdTubo").isVisible());
    auto& tubos = Hijo<QComboBox>(valvula, "ComboBoxIdTubo");
    std::vector<std::string> ids;
    for (int i = 0; i < tubos.count(); ++i) ids.push_back(tubos.itemText(i).toStdString());
    // Valves and pumps are left out, although the editor's pipe page lists them: an accessory goes
    // on a plain pipe.
    EXPECT_EQ(ids, (std::vector<std::string>{"T1", "T2", "T3", "T4"}));
    QTest::mouseClick(&Hijo<QRadioButton>(valvula, "RadioButtonTuboExistente"), Qt::LeftButton);
    EXPECT_TRUE(Hijo<QWidget>(valvula, "PanelIdTubo").isVisible());
    // With nothing picked, the first pipe of the list is the answer.
    EXPECT_EQ(valvula.GetIdTubo(), "T1");
    GuardarPantalla(valvula, "FormCrearValvula");
    Pulsar(valvula, "BtnCancelar");
    EXPECT_FALSE(valvula.GetAceptado());
    valvula.show();
    valvula.close();
    EXPECT_TRUE(valvula.GetAceptado()) << "the close box leaves the choice accepted";
    TFormCrearBomba bomba(nullptr);
    bomba.show();
    EXPECT_EQ(bomba.windowTitle().toStdString(), "Crear Bomba");
    EXPECT_EQ(Hijo<QRadioButton>(bomba, "RadioButtonTuboExistente").text().toStdString(), "Crear la bomba en un tubo existente");
}

// Covers an element that goes, one held by its pipes and one whose ID the model does not know. The
// last is made by writing "ZZ" in the grid, so that grid and model disagree.
TEST_F(Elementos, DeletingTellsEachKindsFailures) {
    struct Caso {
        TPagina pagina;
        std::string id;         // the row's ID; "ZZ" is written over the first row's ID
        std::string prefijo;    // of the message; empty when the element goes
        bool error;             // raised (default error box) or told in a message box
    };
    const Caso casos[] = {
        {Embalses, "E1", "El Embalse tiene tubos conectados. ", true},
        {Embalses, "ZZ", "Error al eliminar el emablseEl embalse no se había aceptado ", true},
        {Nudos, "N1", "El Nodo tiene tubos conectados. ", true},
        {Nudos, "ZZ", "Error al eliminar el nodo El nodo no se había aceptado ", true},
        {Tubos, "T2", "", false},
        {Tubos, "ZZ", "El tubo no se habia aceptado ", true},
        {VRP, "VRP1", "", false},
        {Cheques, "CH2", "", false},
        {VCC, "ZZ", "Error al eliminar la válvula ", true},
        {Bombas, "B1", "", false},
        {Bombas, "ZZ", "Error borrando la bomba ", false},
        {Tanques, "K1", "", false},
        {Tanques, "ZZ", "", false},
    };
    for (const Caso& c : casos) {
        gui.NuevaRed();
        RedEditor();
        // T3 is the one pipe that reaches K1, so without it the tank is unconnected and can go.
        if (c.pagina == Tanques && c.id == "K1") gui.DelTubo("T3");
        mensajes.Limpiar();
        TFormEditarRed editor(servicios, portapapeles, nullptr);
        Mostrar(editor, c.pagina);
        TStringGrid& grid = editor.Grilla(c.pagina);
        if (c.id == "ZZ") grid.SetCelda(0, 2, "ZZ");
        const int filas = grid.RowCount();
        Eliminar(editor, c.pagina, FilaDe(grid, c.id));
        const std::string texto = mensajes.Textos().empty() ? "" : mensajes.Textos().front();
        // The "ZZ" tank has no prefix in the table but fails too: one message is expected and its
        // wording is left open, since an empty prefix matches any text.
        const bool falla = !c.prefijo.empty() || c.id == "ZZ";
        EXPECT_EQ(mensajes.Textos().size(), falla ? 1u : 0u) << c.id << " " << texto;
        EXPECT_EQ(texto.substr(0, c.prefijo.size()), c.prefijo) << c.id;
        // Textos holds the messages of both kinds and Errores just the raised ones, so an unknown
        // pump gives one text and no error.
        EXPECT_EQ(mensajes.Errores().size(), c.error ? 1u : 0u) << c.id;
        EXPECT_EQ(FilaDe(grid, c.id) > 0, falla) << c.id;
        // Deleting T2 takes the pipe page from 16 rows to 15. Deleting B1, the only pump, leaves 3
        // rows and not 2, because the row stays as the placeholder.
        EXPECT_EQ(grid.RowCount(), falla ? filas : std::max(filas - 1, 3)) << c.id;
        if (!falla) {
            EXPECT_EQ(Valor(c.pagina, c.id, "ID"), "(no existe)") << c.id;
        }
    }
}

// A row index below 2 names no element, so the button must do nothing and say nothing, whether the
// row was selected by code or by a real click.
TEST_F(Elementos, NothingIsDeletedFromTheTitleOrUnitRow) {
    RedEditor();
    TFormEditarRed editor(servicios, portapapeles, nullptr);
    Mostrar(editor, Tubos);
    for (int fila : {0, 1}) Eliminar(editor, Tubos, fila);
    Clic(editor.Grilla(Tubos), 0, 1);
    Pulsar(editor, "BtnEliminarElemento");
    // The 2 heading rows and the 14 pipes, valves and pumps are all still there.
    EXPECT_EQ(editor.Grilla(Tubos).RowCount(), 16);
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{});
}

// "Cancelar" discards what was typed in the cells, but an addition or a deletion has already
// reached the model and stays.
TEST_F(Elementos, AdditionsAndDeletionsSurviveCancel) {
    RedEditor();
    TFormEditarRed editor(servicios, portapapeles, nullptr);
    Mostrar(editor, Nudos);
    Agregar(editor, Nudos);
    const std::string nuevo = TextosColumna(editor.Grilla(Nudos), 0).back();
    Eliminar(editor, Tubos, FilaDe(editor.Grilla(Tubos), "T2"));
    // This edit lives in the grid alone, so X must still be 0 in the model after the cancel.
    Escribir(editor, Nudos, nuevo, "X", "55");
    // The map has not been drawn yet, so the points found after the cancel come from the redraw:
    // the 8 junctions of the network and the new one make 9.
    EXPECT_TRUE(gui.GetSeriesMapa().nodos->Puntos().empty());
    Pulsar(editor, "BtnCancelar");
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(gui.GetSeriesMapa().nodos->Puntos().size(), 9u) << "the map is redrawn";
    EXPECT_EQ(Valor(Nudos, nuevo, "X"), "0");
    EXPECT_EQ(Valor(Tubos, "T2", "ID"), "(no existe)");
    // Showing the window again reloads the grids from the model, which brings the new junction and
    // leaves T2 out.
    editor.show();
    EXPECT_GT(FilaDe(editor.Grilla(Nudos), nuevo), 0);
    EXPECT_EQ(FilaDe(editor.Grilla(Tubos), "T2"), -1);
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{});
}

}  // namespace
