// The network editor: loading, the unit row, typing checks, the cells' popups and saving.
#include <QHeaderView>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "EditorPrueba.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "logica/utilidades/FormatoNumerico.h"

namespace {

using namespace PaginasEditarRed;

// Drives the network editor from loading to saving: grids filled from the model, typing checks,
// the unit row, the popups that cells open, failed saves and copying. A test fills the network
// with RedEditor or a single node, shows a page and acts on its grid. Popups are answered by an
// action handed to ventanas beforehand, and mostrada holds the name of the one that opened.
// Outcomes are read from the grid with Celda, from the model with Valor or Tablas, and from
// mensajes. In each grid row 0 holds titles, row 1 units, and elements start at row 2.
class EditarRed : public EditorPrueba {
protected:
    // Every table of the model.
    std::vector<TTablaModelo> Tablas() {
        std::vector<TTablaModelo> tablas;
        // Tables are added in page order starting at Embalses, which is page 0, so antes.at(p) is
        // the table of page p.
        for (int p = Embalses; p <= Tanques; ++p) tablas.push_back(Tabla(static_cast<TPagina>(p)));
        return tablas;
    }
};

TEST_F(EditarRed, LoadsTitlesUnitsAndIDsAndAcceptWithoutEditsChangesNothing) {
    RedEditor();
    // Set before the editor is built, so the unit row and the 100 expected for T1 are both in
    // millimetres.
    gui.SetUnidadVariable("TUBO", "DIAMETRO", "Milimetros");
    const auto antes = Tablas();
    TFormEditarRed editor(servicios, portapapeles, nullptr);
    Mostrar(editor, Tubos);
    EXPECT_EQ(editor.windowTitle().toStdString(), "Editar Red");
    for (int p = Embalses; p <= Tanques; ++p) {
        const TStringGrid& grid = editor.Grilla(static_cast<TPagina>(p));
        const TPaginaEditarRed& pagina = Paginas().at(p);
        EXPECT_EQ(Hijo<QTabWidget>(editor, "PgcEditar").tabText(p).toStdString(), pagina.titulo);
        EXPECT_EQ(grid.objectName().toStdString(), pagina.grilla);
        EXPECT_EQ(grid.FixedCols(), 1);
        EXPECT_EQ(grid.FixedRows(), 2);
        for (int c = 0; c < grid.ColCount(); ++c) {
            EXPECT_EQ(grid.Celda(c, 0), pagina.columnas.at(c));
            // A column outside conUnidad must have a blank unit cell, not just an ignored one.
            EXPECT_EQ(grid.Celda(c, 1), pagina.conUnidad.count(c) ? gui.GetUnidadVariable(pagina.tipo, pagina.columnas.at(c)) : "");
        }
        // The expected ID column starts with the title and the blank unit cell, followed by the
        // IDs in the model's own order.
        std::vector<std::string> ids{"ID", ""};
        for (const auto& fila : antes.at(p)) ids.push_back(fila.at(0));
        EXPECT_EQ(TextosColumna(grid, 0), ids) << pagina.titulo;
    }
    EXPECT_EQ(Celda(editor, Tubos, "T1", "DIAMETRO"), "100");
    EXPECT_EQ(Celda(editor, Tanques, "K2", "GEOMETRIA"), "PRISMA_PLANO");
    GuardarPantalla(editor, "FormEditarRed");
    Pulsar(editor, "BtnAceptar");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{});
    EXPECT_FALSE(editor.isVisible());
    // Compares the whole model as text, so a value that came back from the grid with different
    // digits would fail here.
    EXPECT_EQ(Tablas(), antes);
    EXPECT_EQ(gui.GetSeriesMapa().nodos->Puntos().size(), 8u) << "the map is redrawn";
}

TEST_F(EditarRed, AnEmptyKindShowsOnePlaceholderRowThatIsNeverWritten) {
    // A single node leaves the other ten kinds empty, while Nudos serves as the contrast with a
    // real row.
    gui.AddNodo("N1", false, 0, 0, 0, 1);
    TFormEditarRed editor(servicios, portapapeles, nullptr);
    Mostrar(editor, VRP);
    for (TPagina p : {Embalses, Tubos, VRP, VCC, VPG, VRC, VBP, Cheques, Bombas, Tanques}) {
        const TStringGrid& grid = editor.Grilla(p);
        // Two fixed rows plus the placeholder, which is squeezed to a height of 1 so that it is
        // hardly seen.
        EXPECT_EQ(grid.RowCount(), 3) << p;
        EXPECT_EQ(grid.rowHeight(2), 1) << p;
        EXPECT_EQ(TextosColumna(grid, 1).back(), "") << p;
    }
    EXPECT_EQ(editor.Grilla(Nudos).rowHeight(2), editor.Grilla(Nudos).verticalHeader()->defaultSectionSize());
    GuardarPantalla(editor, "FormEditarRedVacio");
    Pulsar(editor, "BtnAceptar");
    // The blank ID and values of the placeholder rows must not reach the saving code as an
    // element, where they would raise messages.
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{});
    EXPECT_FALSE(editor.isVisible());
}

TEST_F(EditarRed, KeepsItsPageBetweenShowings) {
    QWidget principal;
    // The editor becomes a child of principal, so Qt deletes it when principal leaves scope at the
    // end of the test.
    TFormEditarRed& editor = TFormEditarRed::GetInstance(servicios, portapapeles, &principal, 0);
    auto& paginas = Hijo<QTabWidget>(editor, "PgcEditar");
    EXPECT_EQ(paginas.currentIndex(), Embalses);
    editor.show();
    paginas.setCurrentIndex(VPG);
    Pulsar(editor, "BtnCancelar");
    // A later call returns the same object and ignores its new arguments: neither the null parent
    // nor page 2 takes effect, as the two last checks show.
    EXPECT_EQ(&TFormEditarRed::GetInstance(servicios, portapapeles, nullptr, 2), &editor);
    editor.show();
    EXPECT_EQ(paginas.currentIndex(), VPG);
    EXPECT_EQ(editor.parent(), &principal);
}

TEST_F(EditarRed, TypingALetterIntoANumericColumnRaisesAtOnce) {
    RedEditor();
    TFormEditarRed editor(servicios, portapapeles, nullptr);
    Mostrar(editor, Tubos);
    TStringGrid& grid = editor.Grilla(Tubos);
    const int fila = FilaDe(grid, "T1");
    struct Caso {
        const char* titulo;
        int fila;
        std::vector<std::string> errores;
    };
    // Just the numeric column complains; ESTADO and NODO1 take the same keys without a message.
    const Caso casos[] = {
        {"DIAMETRO", fila, {"El valor de la celda debe ser numérico"}},
        {"ESTADO", fila, {}},
        {"NODO1", fila, {}},
    };
    for (const Caso& c : casos) {
        mensajes.Limpiar();
        const int columna = Columna(Tubos, c.titulo);
        Seleccionar(grid, columna, c.fila);
        grid.editItem(grid.item(c.fila, columna));
        // The grid's open cell editor is a child of its viewport, so finding a QLineEdit there
        // tells whether the cell is being edited.
        auto* edit = grid.viewport()->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr) << c.titulo;
        // Emptied first, so the text afterwards is exactly what the test typed.
        edit->clear();
        QTest::keyClicks(edit, "1");
        EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{}) << c.titulo;
        QTest::keyClicks(edit, "a");
        EXPECT_EQ(mensajes.Errores(), c.errores) << c.titulo;
        QTest::keyClick(edit, Qt::Key_Return);
        Entregar();
        // The error only warns. Even in DIAMETRO the text "1a" is kept and ends up in the cell.
        EXPECT_EQ(grid.Celda(columna, c.fila), "1a") << c.titulo;
    }
    grid.editItem(grid.item(1, Columna(Tubos, "DIAMETRO")));
    EXPECT_EQ(grid.viewport()->findChild<QLineEdit*>(), nullptr) << "the unit row takes no typing";
}

TEST_F(EditarRed, AnotherUnitReExpressesTheColumnAndAcceptKeepsTheQuantity) {
    RedEditor();
    gui.SetUnidadVariable("TUBO", "DIAMETRO", "Milimetros");
    TFormEditarRed editor(servicios, portapapeles, nullptr);
    Mostrar(editor, Tubos);
    TStringGrid& grid = editor.Grilla(Tubos);
    const int diametro = Columna(Tubos, "DIAMETRO");
    // The action has to be in place before the click, because the popup is answered while the
    // click is being handled.
    ventanas.Actuar(Elegir("CmbUnidades", "Metros"));
    Clic(grid, diametro, 1);
    EXPECT_EQ(mostrada, "FormComboBox");
    EXPECT_EQ(grid.Celda(diametro, 1), "Metros");
    EXPECT_EQ(gui.GetUnidadVariable("TUBO", "DIAMETRO"), "Metros");
    // Choosing the unit converts the column at once: 100 mm becomes 0.1 m, before anything is
    // accepted.
    EXPECT_EQ(Celda(editor, Tubos, "T1", "DIAMETRO"), "0.1");
    EXPECT_EQ(Celda(editor, Tubos, "T2", "DIAMETRO"), "0.2");
    Pulsar(editor, "BtnAceptar");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{});
    // The model's number is converted out of the current unit, by now metres, so this checks the
    // quantity and not just the digits.
    EXPECT_EQ(FormatearReal(gui.ConvertirDesdeUnidadActual("TUBO", "DIAMETRO", LeerReal(Valor(Tubos, "T1", "DIAMETRO")))), "0.1");
    // Text that is no number, and empty text, pass through unchanged. Numbers are scaled, so 2.5
    // mm gives 0.0025 m.
    EXPECT_EQ(ConvertirTextos({"100", "abc", "", "2.5"}, "Milimetros", "Metros"),
              (std::vector<std::string>{"0.1", "abc", "", "0.0025"}));
}

TEST_F(EditarRed, EachColumnOpensItsPopup) {
    RedEditor();
    TFormEditarRed editor(servicios, portapapeles, nullptr);
    Mostrar(editor, Tubos);
    // Computed from the stored pipe before any case runs. The length case expects this value even
    // though earlier cases have put N5 and K2 in the grid as its ends, since nothing has been
    // accepted yet.
    const std::string minima = FormatearReal(gui.CalcularLongitudTubo("T1"));
    const std::string pvc = FormatearReal(gui.GetRugosidadMaterial("PVC"));
    struct Caso {
        TPagina pagina;
        const char* id;
        const char* titulo;
        TServicioVentanasGuion::TAccion accion;
        std::string ventana, esperado;
    };
    // Builds an action that notes the popup's name and clicks one of its buttons. The inner lambda
    // copies the pointer nombre, which stays valid because callers pass string literals.
    const auto boton = [this](const char* nombre) {
        return [this, nombre](QDialog& v) {
            mostrada = v.objectName().toStdString();
            QTest::mouseClick(v.findChild<QAbstractButton*>(nombre), Qt::LeftButton);
        };
    };
    // Picks the other shape and then cancels, so the K1 cell has to go on showing CILINDRO.
    const auto prismaYCancelar = [this](QDialog& v) {
        mostrada = v.objectName().toStdString();
        QTest::mouseClick(&Hijo<QRadioButton>(v, "RadioBtnPrisma"), Qt::LeftButton);
        Pulsar(v, "BtnCancelar");
    };
    const Caso casos[] = {
        {Nudos, "N1", "PATRON", Elegir("CmbUnidades", "CONSTANTE"), "FormComboBox", "CONSTANTE"},
        {Tubos, "T1", "NODO1", Elegir("CmbUnidades", "N5"), "FormComboBox", "N5"},
        {Tubos, "T1", "NODO2", Elegir("CmbUnidades", "K2"), "FormComboBox", "K2"},
        {Tubos, "T1", "LONGITUD", boton("BtnLongitudMinima"), "FormLongitud", minima},
        {Tubos, "T1", "RUGOSIDAD", Elegir("ComboBoxRugosidad", "PVC"), "FormRugosidad", pvc},
        {Tubos, "T1", "ESTADO", Elegir("CmbUnidades", "CERRADO"), "FormComboBox", "CERRADO"},
        {VRC, "VRC1", "Id_Curva", Elegir("CmbUnidades", "C1"), "FormComboBox", "C1"},
        {Tanques, "K1", "TIPO", Elegir("CmbUnidades", "ENTRADA"), "FormComboBox", "ENTRADA"},
        {Tanques, "K1", "PATRON", Elegir("CmbUnidades", "CONSTANTE"), "FormComboBox", "CONSTANTE"},
        {Tanques, "K1", "GEOMETRIA", prismaYCancelar, "FormEditarGeometria", "CILINDRO"},
        {Tanques, "K2", "GEOMETRIA", boton("BtnAceptar"), "FormEditarGeometria", "PRISMA_PLANO"},
    };
    for (const Caso& c : casos) {
        // Cleared for each case, so a popup that fails to open is not hidden by the name left from
        // the case before.
        mostrada.clear();
        Hijo<QTabWidget>(editor, "PgcEditar").setCurrentIndex(c.pagina);
        TStringGrid& grid = editor.Grilla(c.pagina);
        ventanas.Actuar(c.accion);
        // Moving the current cell here is enough to open the popup; no separate click is made.
        Seleccionar(grid, Columna(c.pagina, c.titulo), FilaDe(grid, c.id));
        EXPECT_EQ(mostrada, c.ventana) << c.titulo;
        EXPECT_EQ(Celda(editor, c.pagina, c.id, c.titulo), c.esperado) << c.titulo;
    }
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{});

    // Enter opens the popup of the current cell too; a refused roughness leaves the cell.
    TStringGrid& tubos = editor.Grilla(Tubos);
    Hijo<QTabWidget>(editor, "PgcEditar").setCurrentIndex(Tubos);
    // Selecting the cell already opens its popup, so an action that does nothing is used up here.
    // The real one is set afterwards, for the popup that Enter opens.
    ventanas.Actuar([](QDialog&) {});
    Seleccionar(tubos, Columna(Tubos, "RUGOSIDAD"), FilaDe(tubos, "T2"));
    ventanas.Actuar([](QDialog& v) {
        auto& e = Hijo<QLineEdit>(v, "EditRugosidad");
        e.setText("-0.1");
        QTest::keyClick(&e, Qt::Key_Return);
    });
    QTest::keyClick(&tubos, Qt::Key_Return);
    // Enter in a dialog normally presses its default button, which could close the editor, so the
    // grid has to keep the key to itself.
    EXPECT_TRUE(editor.isVisible()) << "Enter on a grid presses no button";
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"La rugosidad debe ser mayor a 0"});
    EXPECT_EQ(Celda(editor, Tubos, "T2", "RUGOSIDAD"), "0.0001");
}

TEST_F(EditarRed, LengthPopupNeedsAnID) {
    gui.AddNodo("N1", false, 0, 0, 0, 1);
    TFormEditarRed editor(servicios, portapapeles, nullptr);
    Mostrar(editor, Tubos);
    // Row 2 is the placeholder of an empty kind. It has no ID, so there is no pipe to measure and
    // no window may open.
    Seleccionar(editor.Grilla(Tubos), Columna(Tubos, "LONGITUD"), 2);
    EXPECT_TRUE(ventanas.Mostradas().empty());
}

TEST_F(EditarRed, SavingFailures) {
    // Each case types ediciones, presses Accept, then checks the errors, the plain message boxes,
    // whether the editor stays open, and the values in modelo that show how far saving got.
    struct Caso {
        std::string nombre;
        std::vector<std::tuple<TPagina, const char*, const char*, const char*>> ediciones;
        std::vector<std::string> errores, cajas;
        bool abierta;
        std::vector<std::tuple<TPagina, const char*, const char*, const char*>> modelo;
    };
    const std::string noNumero = "'abc' is not a valid floating point value";
    // Saving runs through nodes, reservoirs, pipes, valves, pumps and tanks, and a bad number has
    // two kinds of outcome. In nodes, reservoirs, pipes or a VRP it raises an error, leaves the
    // editor open and stops the rest: with N2 wrong, N1 is stored as 7 but E1 keeps 100. In the
    // other kinds tried it shows a box and the editor closes. VPG2 is still stored after VPG1
    // fails, whereas a bad CH2 ends the check valves, so CH3 keeps 0 while pumps and tanks are
    // saved.
    const Caso casos[] = {
        {"node",
         {{Nudos, "N2", "DEMANDA_BASE", "abc"}, {Nudos, "N1", "X", "7"}, {Embalses, "E1", "LGH", "77"}, {Tubos, "T2", "LONGITUD", "9"}},
         {"TFOREditarRed.GrabarNodos" + noNumero},
         {},
         true,
         {{Nudos, "N1", "X", "7"}, {Embalses, "E1", "LGH", "100"}, {Tubos, "T2", "LONGITUD", "100"}}},
        {"reservoir",
         {{Embalses, "E1", "LGH", "abc"}, {Tubos, "T2", "LONGITUD", "9"}},
         {"TFOREditarRed.GrabarEmbalses" + noNumero},
         {},
         true,
         {{Tubos, "T2", "LONGITUD", "100"}}},
        {"pipe", {{Tubos, "T2", "LONGITUD", "abc"}}, {noNumero}, {}, true, {}},
        {"VRP",
         {{VRP, "VRP1", "P_OBJETIVO", "abc"}, {Bombas, "B1", "H1", "31"}},
         {"[TFOREditarRed.GrabarValvulas] [TFOREditarRed.UpDateValvula] " + noNumero},
         {},
         true,
         {{Bombas, "B1", "H1", "30"}}},
        {"VPG",
         {{VPG, "VPG1", "ALPHA", "abc"}, {VPG, "VPG2", "ALPHA", "3"}},
         {},
         {"Error actualizando la válvula " + noNumero},
         false,
         {{VPG, "VPG1", "ALPHA", "0"}, {VPG, "VPG2", "ALPHA", "3"}}},
        {"check valve",
         {{Cheques, "CH1", "Z_VALVULA", "7"}, {Cheques, "CH2", "Z_VALVULA", "abc"}, {Cheques, "CH3", "Z_VALVULA", "8"},
          {Bombas, "B1", "H1", "31"}, {Tanques, "K1", "NIVEL_MAX", "6"}},
         {},
         {"Error actualizando la válvula [TFOREditarRed.UpDateCheque] " + noNumero},
         false,
         {{Cheques, "CH1", "Z_VALVULA", "7"}, {Cheques, "CH3", "Z_VALVULA", "0"}, {Bombas, "B1", "H1", "31"},
          {Tanques, "K1", "NIVEL_MAX", "6"}}},
        {"pump and tank",
         {{Bombas, "B1", "H1", "abc"}, {Tanques, "K1", "NIVEL_MAX", "abc"}, {Tanques, "K2", "NIVEL_MAX", "6"}},
         {},
         {"Error actualizando la bomba " + noNumero, "Error actualizando el tanque " + noNumero},
         false,
         {{Tanques, "K2", "NIVEL_MAX", "6"}}},
    };
    for (const Caso& c : casos) {
        // Starts from a fresh network each time, because several cases store part of their edits
        // and would change what the next one finds.
        gui.NuevaRed();
        RedEditor();
        mensajes.Limpiar();
        TFormEditarRed editor(servicios, portapapeles, nullptr);
        Mostrar(editor, Tubos);
        for (const auto& [pagina, id, titulo, texto] : c.ediciones) Escribir(editor, pagina, id, titulo, texto);
        Pulsar(editor, "BtnAceptar");
        EXPECT_EQ(mensajes.Errores(), c.errores) << c.nombre;
        std::vector<std::string> cajas;
        // Mensajes() mixes errors with plain boxes, so the boxes are picked out here to be
        // compared on their own.
        for (const auto& m : mensajes.Mensajes())
            if (!m.esError) cajas.push_back(m.texto);
        EXPECT_EQ(cajas, c.cajas) << c.nombre;
        EXPECT_EQ(editor.isVisible(), c.abierta) << c.nombre;
        for (const auto& [pagina, id, titulo, texto] : c.modelo) EXPECT_EQ(Valor(pagina, id, titulo), texto) << c.nombre << " " << id;
    }
}

TEST_F(EditarRed, CopyPutsTheShownGridOnTheClipboard) {
    gui.AddNodo("N1", false, 1, 2, 3, 4);
    TFormEditarRed editor(servicios, portapapeles, nullptr);
    Mostrar(editor, Nudos);
    Pulsar(editor, "BtnCopiar");
    ASSERT_EQ(portapapeles.Textos().size(), 1u);
    // Position 0 means the titles come first, separated by tabs and ended by CR LF.
    EXPECT_EQ(portapapeles.Textos()[0].find("ID\tX\tY\tZ\tDEMANDA_BASE\tPATRON\tCoeficiente_Emisor\tExponente_Emisor\r\n"), 0u);
    // The leading line break ties N1 to the start of a line, without fixing what stands between
    // the titles and the first element.
    EXPECT_NE(portapapeles.Textos()[0].find("\r\nN1\t1\t2\t3\t"), std::string::npos);
}

}  // namespace
