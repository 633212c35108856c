// Group display, deletion and renaming, and the small window of one group.
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "PruebaGrupos.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/grupos/FormMostrarGrupo.h"
#include "interfaz/grupos/FrameMostrarGrupo.h"

namespace {

// Puts the display frame on the small network of the base class. The base constructor runs first,
// so the application, the base scenario and the elements exist before the frame, a member here, is
// built. The tests create groups, call Inicializar and then read the combo, table and description
// box.
class MostrarGrupo : public PruebaGrupos {
protected:
    MostrarGrupo() { frame.show(); }

    // G: junctions N2, N3; P: the links of 100 m or more (not the pump); R: the reservoir.
    void CrearGrupos() {
        // N2 (20 m) and N3 (30 m) lie above 15 m and enter; N1 and N4 (both 10 m) stay out.
        GrupoPorCota("G", "altos", "MAYOR", 15);
        // The comparison includes the limit because T1 is exactly 100 m long: with a plain MAYOR
        // it would drop out, and the tests expect it as the first member.
        gui.CrearGrupo("P", "tubos", "TUBO", "LONGITUD", gui.GetUnidadVariable("TUBO", "LONGITUD"), "MAYOR o IGUAL", 100,
                       0);
        gui.CrearGrupo("R", "fuentes", "EMBALSE", "Z", gui.GetUnidadVariable("EMBALSE", "Z"), "TODOS", 0, 0);
        // Reads the groups into the combo, so it has to come after they are created.
        frame.Inicializar();
    }
    std::vector<std::string> Memo() const {
        // The const_cast is needed because Hijo takes a non-const widget; the text is just read.
        const QString texto = Hijo<QPlainTextEdit>(const_cast<TFrameMostrarGrupo&>(frame), "MemoDescripcionElemento")
                                  ->toPlainText();
        std::vector<std::string> lineas;
        // Splitting an empty QString gives one empty piece, so without this test a blank memo
        // would count as one line and Memo().empty() would fail.
        if (!texto.isEmpty())
            for (const QString& l : texto.split('\n')) lineas.push_back(l.toStdString());
        return lineas;
    }
    std::string Titulo() { return caja->title().toStdString(); }
    // Builds the expected memo line from the controller's own value and unit, for example
    // "LONGITUD: 100 Metros". The type passed is the one that owns the variable, so a reservoir's
    // X is asked of "UNION".
    std::string Linea(const std::string& tipo, const std::string& variable, const std::string& id) {
        return variable + ": " + FormatearReal(gui.GetValorVariable(tipo, variable, id)) + " " +
               gui.GetUnidadVariable(tipo, variable);
    }

    // Must stay declared before the three pointers below, since members are built in this order
    // and each pointer is looked up inside the frame.
    TFrameMostrarGrupo frame{servicios};
    QComboBox* combo = Hijo<QComboBox>(frame, "ComboBoxGrupo");
    TStringGrid* grid = Hijo<TStringGrid>(frame, "StringGridElementos");
    QGroupBox* caja = Hijo<QGroupBox>(frame, "GroupBoxDescripcion");
};

TEST_F(MostrarGrupo, MembersAsANumberedTableWithTheDescriptionOfTheOneUnderTheCursor) {
    CrearGrupos();
    EXPECT_EQ(Textos(*combo), (std::vector<std::string>{"G", "P", "R"}));
    Elegir(combo, "P");
    EXPECT_EQ(Hijo<QLabel>(frame, "LabelDescripcionGrupoActual")->text(), "tubos");
    const int n = gui.GetGrupo("P").GetCount();
    // One row more than the members is expected below, since row 0 holds the titles.
    EXPECT_EQ(Hijo<QLabel>(frame, "LabelElementos")->text().toStdString(), std::to_string(n) + " elementos:");
    ASSERT_EQ(grid->RowCount(), n + 1);
    EXPECT_EQ(grid->Celda(0, 0), "Index");
    EXPECT_EQ(grid->Celda(1, 0), "ID");
    for (int r = 1; r <= n; ++r) {
        EXPECT_EQ(grid->Celda(0, r), std::to_string(r));
        // Table rows count members from 1 and the vector from 0, hence r - 1.
        EXPECT_EQ(grid->Celda(1, r), Miembros("P")[r - 1]);
    }
    // Choosing a group describes its first member at once, before the cursor is moved.
    EXPECT_EQ(Titulo(), "TUBO T1");
    EXPECT_EQ(Memo(), (std::vector<std::string>{"Nodo inicial: E1", "Nodo final: N1", Linea("TUBO", "LONGITUD", "T1"),
                                                Linea("TUBO", "DIAMETRO", "T1"), Linea("TUBO", "RUGOSIDAD", "T1"),
                                                Linea("TUBO", "COEF_MENORES", "T1")}));
    // Written out in full because Linea takes its text from the same controller and formatter;
    // this pins the real number and unit.
    EXPECT_EQ(Memo()[2], "LONGITUD: 100 Metros");
    // Column 1, row 3, that is the third member.
    grid->SetCeldaActual(1, 3);
    const std::string tercero = grid->Celda(1, 3);
    EXPECT_EQ(Titulo(), "TUBO " + tercero);
    EXPECT_EQ(Memo()[0], "Nodo inicial: " + gui.GetNodoInicial(tercero));
    GuardarPantalla(frame, "FrameMostrarGrupo");

    Elegir(combo, "G");
    // A junction is titled NODO although its coordinates are read as UNION variables.
    EXPECT_EQ(Titulo(), "NODO N2");
    EXPECT_EQ(Memo(), (std::vector<std::string>{Linea("UNION", "X", "N2"), Linea("UNION", "Y", "N2"),
                                                Linea("UNION", "Z", "N2"), Linea("NODO", "DEMANDA_BASE", "N2")}));
    // rfind with position 0 asks whether the line starts with this text, so the unit after it is
    // left open.
    EXPECT_EQ(Memo()[0].rfind("X: 200 ", 0), 0u) << Memo()[0];
    Elegir(combo, "R");
    EXPECT_EQ(Titulo(), "EMBALSE E1");
    EXPECT_EQ(Memo(), (std::vector<std::string>{Linea("UNION", "X", "E1"), Linea("UNION", "Y", "E1"),
                                                Linea("UNION", "Z", "E1"), Linea("EMBALSE", "LGH", "E1")}));
    grid->SetCeldaActual(1, 0);
    EXPECT_EQ(Titulo(), "Descripción") << "the title row holds no member";
    EXPECT_TRUE(Memo().empty());
}

TEST_F(MostrarGrupo, WithoutGroupsTenEmptyRowsAndButtonsActOnNothing) {
    frame.Inicializar();
    EXPECT_EQ(combo->count(), 0);
    EXPECT_EQ(grid->RowCount(), 10);
    EXPECT_EQ(grid->ColCount(), 2);
    for (int r = 0; r < 10; ++r) EXPECT_EQ(grid->Celda(1, r), "");
    EXPECT_EQ(Titulo(), "Descripción");
    Pulsar(Hijo<QPushButton>(frame, "BitBtnEliminar"));
    EXPECT_TRUE(mensajes.Mensajes().empty());
    // Starts as a value the edit cannot give, so the empty text expected below proves that the
    // window opened and was read.
    std::string actual = "-";
    // The action is queued before the click, because it runs while the window opened by that click
    // is up.
    ventanas.Actuar([&](QDialog& v) {
        actual = v.findChild<QLineEdit*>("EditNombreActual")->text().toStdString();
        Teclear(v.findChild<QLineEdit*>("EditNombreNuevo"), "Nuevo");
        Pulsar(v.findChild<QToolButton*>("BtnCambiar"));
    });
    Pulsar(Hijo<QPushButton>(frame, "BitBtnCambiarNombreGrupo"));
    EXPECT_EQ(actual, "");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"No existe un gurpo con ese nombre"});
    GuardarPantalla(frame, "FrameMostrarGrupo_SinGrupos");
}

TEST_F(MostrarGrupo, DeletingAndItsRefusalForTheSpecialGroup) {
    // Made directly on the controller and before the others, so it is listed first. The frame
    // refuses to delete this one, while P, made through the GUI controller, goes.
    TControladora::GetInstance().NewGrupo("X", "especial", "NODO", "Z", "TODOS", "", 0, 0);
    CrearGrupos();
    Elegir(combo, "X");
    Pulsar(Hijo<QPushButton>(frame, "BitBtnEliminar"));
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"No se puede eliminar el Grupo X\nX es un Grupo Especial."});
    EXPECT_TRUE(gui.ExisteGrupo("X"));
    EXPECT_EQ(combo->currentText(), "X");
    Elegir(combo, "P");
    Pulsar(Hijo<QPushButton>(frame, "BitBtnEliminar"));
    EXPECT_FALSE(gui.ExisteGrupo("P"));
    // The remaining entries keep their order of creation, with X ahead of G.
    EXPECT_EQ(Textos(*combo), (std::vector<std::string>{"X", "G", "R"}));
}

TEST_F(MostrarGrupo, RenamingAndItsRefusal) {
    CrearGrupos();
    Elegir(combo, "P");
    bool abierta = false;
    ventanas.Actuar([&](QDialog& v) {
        EXPECT_EQ(v.windowTitle(), "Cambiar nombre de grupo");
        EXPECT_EQ(v.findChild<QToolButton*>("BtnCambiar")->text(), "Aceptar");
        // G is already taken, so the first attempt is refused; the second name is typed into the
        // same window, which must still be open.
        Teclear(v.findChild<QLineEdit*>("EditNombreNuevo"), "G");
        Pulsar(v.findChild<QToolButton*>("BtnCambiar"));
        // Noted between the two attempts, because the accepted one ends the dialog. The initial
        // false also makes the test fail if the action never runs.
        abierta = v.isVisible();
        GuardarPantalla(v, "FormCambiarNombreGrupo");
        Teclear(v.findChild<QLineEdit*>("EditNombreNuevo"), "Tubos");
        Pulsar(v.findChild<QToolButton*>("BtnCambiar"));
    });
    Pulsar(Hijo<QPushButton>(frame, "BitBtnCambiarNombreGrupo"));
    EXPECT_TRUE(abierta) << "a refusal keeps the window open";
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"Ya existe un gurpo con ese nombre"});
    EXPECT_EQ(Avisos(), std::vector<std::string>{"El nombre del grupo se ha cambiado"});
    EXPECT_TRUE(gui.ExisteGrupo("Tubos"));
    EXPECT_FALSE(gui.ExisteGrupo("P"));
    EXPECT_EQ(Textos(*combo), (std::vector<std::string>{"G", "Tubos", "R"})) << "the group keeps its place";

    // A second opening, left through Cancel: the typed name must be dropped.
    ventanas.Actuar([&](QDialog& v) {
        Teclear(v.findChild<QLineEdit*>("EditNombreNuevo"), "Otro");
        Pulsar(v.findChild<QToolButton*>("BtnCancelar"));
    });
    Pulsar(Hijo<QPushButton>(frame, "BitBtnCambiarNombreGrupo"));
    EXPECT_FALSE(gui.ExisteGrupo("Otro"));
}

TEST_F(MostrarGrupo, TheSmallWindowShowsTheGivenGroup) {
    CrearGrupos();
    // The group name passed here is selected from the start, so row 1 holds E1, the reservoir of
    // R.
    TFormMostrarGrupo ventana(servicios, nullptr, "R");
    EXPECT_EQ(ventana.windowTitle(), "Mostrar grupo");
    EXPECT_EQ(Hijo<QComboBox>(ventana, "ComboBoxGrupo")->currentText(), "R");
    EXPECT_EQ(Hijo<TStringGrid>(ventana, "StringGridElementos")->Celda(1, 1), "E1");
    // Switches the same window to another group; row 2 is then the second member of G, N3 after
    // N2.
    ventana.MostrarGrupo("G");
    EXPECT_EQ(Hijo<TStringGrid>(ventana, "StringGridElementos")->Celda(1, 2), "N3");
    GuardarPantalla(ventana, "FormMostrarGrupo");
}

}  // namespace
