// Actions, operations on checked groups, and the window that gathers groups, actions and
// operations.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "PruebaGrupos.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/grupos/FormGruposAccionesOperaciones.h"
#include "interfaz/grupos/FormMostrarGrupo.h"
#include "interfaz/grupos/FrameCrearAccion.h"
#include "interfaz/grupos/FrameCrearOperacion.h"
#include "interfaz/grupos/FrameMostrarAcciones.h"
#include "logica/grupos/Accion.h"

namespace {

// Fixture that drives the action creation frame through its real widgets and reads the outcome
// back from gui and mensajes, so a test covers the path from the controls to the stored action.
class CrearAccion : public PruebaGrupos {
protected:
    CrearAccion() {
        frame.show();
        frame.Inicializar();
    }
    // The kind goes in before the variable because the variables on offer depend on it: ESTADO and
    // DIAMETRO go with TUBO, Z with NODO. Messages are cleared just before the press, so whatever
    // is read afterwards comes from that press and not from filling in the controls.
    void Crear(const std::string& tipo, const std::string& variable, const std::string& valor, const char* boton) {
        Elegir(Hijo<QComboBox>(frame, "ComboBoxTipo"), tipo);
        Elegir(Hijo<QComboBox>(frame, "ComboBoxVariable"), variable);
        Teclear(Hijo<QLineEdit>(frame, "EditValor"), valor);
        mensajes.Limpiar();
        Pulsar(Hijo<QPushButton>(frame, boton));
    }
    // isHidden() reports the widget's own hidden flag, not whether it can be seen on screen. A
    // widget inside a hidden parent still counts as visible here.
    bool Visible(const char* nombre) { return !Hijo<QWidget>(frame, nombre)->isHidden(); }

    TFrameCrearAccion frame{servicios};
};

// With ESTADO the arithmetic buttons, the value and the unit go away and opening and closing take
// their place. The second half goes back to DIAMETRO, because the change must work in both
// directions on the same frame.
TEST_F(CrearAccion, StateOffersOnlyOpeningAndClosing) {
    Elegir(Hijo<QComboBox>(frame, "ComboBoxTipo"), "TUBO");
    Elegir(Hijo<QComboBox>(frame, "ComboBoxVariable"), "ESTADO");
    const char* aritmeticos[] = {"BitBtnSumar",     "BitBtnRestar",    "BitBtnMultiplicar",
                                 "BitBtnDividir",   "BitBtnSustituir", "BitBtnSustituirUnidadLongitud",
                                 "EditValor",       "LabelUnidadActual"};
    for (const char* nombre : aritmeticos) EXPECT_FALSE(Visible(nombre)) << nombre;
    EXPECT_TRUE(Visible("BitBtnAbrirTubo"));
    EXPECT_TRUE(Visible("BitBtnCerrarTubo"));
    GuardarPantalla(frame, "FrameCrearAccion_Estado");
    // The empty value is accepted here because a state action takes no number. It is stored as 0,
    // whereas an arithmetic action with a text that is no number is refused.
    Crear("TUBO", "ESTADO", "", "BitBtnCerrarTubo");
    EXPECT_EQ(Avisos(), std::vector<std::string>{"Se ha creado la acción"});
    // The describing text is also the key by which gui finds an action, so the expected text comes
    // from TAccion::Describir instead of being spelled out a second time.
    const std::string cerrar = TAccion::Describir("TUBO", "ESTADO", "CERRAR_TUBO", 0);
    EXPECT_EQ(gui.GetListaAcciones(), std::vector<std::string>{cerrar});
    EXPECT_EQ(gui.GetOperacionAccion(cerrar), "CERRAR_TUBO");
    EXPECT_EQ(gui.GetValorAccion(cerrar), 0);

    Elegir(Hijo<QComboBox>(frame, "ComboBoxVariable"), "DIAMETRO");
    for (const char* nombre : aritmeticos) EXPECT_TRUE(Visible(nombre)) << nombre;
    EXPECT_FALSE(Visible("BitBtnAbrirTubo"));
    // Choosing a variable in the frame also makes it the current variable of that kind in gui, and
    // the unit label must follow it.
    EXPECT_EQ(gui.GetVariableActual("TUBO"), "DIAMETRO");
    EXPECT_EQ(Hijo<QLabel>(frame, "LabelUnidadActual")->text().toStdString(), gui.GetObjetoCurrentUnidad("TUBO"));
}

TEST_F(CrearAccion, ReplacingPerLengthOnlyForPipes) {
    auto* porLongitud = Hijo<QPushButton>(frame, "BitBtnSustituirUnidadLongitud");
    EXPECT_EQ(porLongitud->text(), "Sustituir Por \r Unidad de Longitud");
    // The first element is written out as std::pair to give the list its element type; the shorter
    // braces convert to it. TUBO comes last, so the button must go from disabled to enabled within
    // the same frame.
    for (const auto& [tipo, activo] : {std::pair{"NODO", false}, {"EMBALSE", false}, {"TUBO", true}}) {
        Elegir(Hijo<QComboBox>(frame, "ComboBoxTipo"), tipo);
        EXPECT_EQ(porLongitud->isEnabled(), activo) << tipo;
    }
    GuardarPantalla(frame, "FrameCrearAccion");
}

// Covers two rules: a text such as "dos" creates nothing, and creating the same action again is no
// error but leaves a single entry.
TEST_F(CrearAccion, AValueIsNeededAndAnEqualActionIsKeptOnce) {
    Crear("NODO", "Z", "dos", "BitBtnMultiplicar");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"El valor de la acción debe ser numérico"});
    EXPECT_TRUE(gui.GetListaAcciones().empty());
    // Both turns must report success, although the second adds nothing: after two presses the list
    // still holds one multiplication by 2.
    for (int vez = 0; vez < 2; ++vez) {
        Crear("NODO", "Z", "2", "BitBtnMultiplicar");
        EXPECT_EQ(Avisos(), std::vector<std::string>{"Se ha creado la acción"}) << vez;
    }
    EXPECT_EQ(gui.GetListaAcciones(), std::vector<std::string>{TAccion::Describir("NODO", "Z", "MULTIPLICACION", 2)});
}

TEST_F(CrearAccion, TheListShowsTheSelectedActionAndDeletes) {
    // The action is stored before the list frame is built and initialised, so Inicializar finds
    // it. The labels are then checked without any click, which means the first entry is shown from
    // the start.
    gui.AddAccion("NODO", "Z", "SUMA", 10);
    TFrameMostrarAcciones lista(servicios);
    lista.show();
    lista.Inicializar();
    EXPECT_EQ(Hijo<QLabel>(lista, "LabelVariableActual")->text(), "Z");
    EXPECT_EQ(Hijo<QLabel>(lista, "LabelOperadorActual")->text(), "SUMA");
    EXPECT_EQ(Hijo<QLabel>(lista, "LabelValorActual")->text(), "10");
    GuardarPantalla(lista, "FrameMostrarAcciones");
    Pulsar(Hijo<QToolButton>(lista, "BtnBorrarAccion"));
    EXPECT_TRUE(gui.GetListaAcciones().empty());
    EXPECT_EQ(lista.Acciones().count(), 0);
    // With the list empty there is no current action. Showing it must blank the labels instead of
    // leaving the data of the deleted one.
    lista.MostrarAccion();
    EXPECT_EQ(Hijo<QLabel>(lista, "LabelVariableActual")->text(), "");
    EXPECT_EQ(Hijo<QLabel>(lista, "LabelValorActual")->text(), "");
}

// Fixture for running actions on groups. The junctions start at elevations N1 = 10, N2 = 20, N3 =
// 30 and N4 = 10, and the figures in the tests are worked out from these.
class CrearOperacion : public PruebaGrupos {
protected:
    // G: N2, N3; H: N2; K: N1, N4. Actions on the junctions' elevation, and one on pipes.
    CrearOperacion() {
        // The limit 15 splits the junctions into 20 and 30 for G, and 10 and 10 for K. H repeats
        // N2, which G already has, and that shared member is what makes the order of execution
        // visible.
        GrupoPorCota("G", "altos", "MAYOR", 15);
        GrupoPorCota("H", "medio", "IGUAL", 20);
        GrupoPorCota("K", "bajos", "MENOR", 15);
        // The actions are added as +10, *2, -1, which differs from the sorted order of the list.
        // Running them in order of creation would take N2 from 20 to 59 and then 137, so the
        // result tells the two orders apart.
        gui.AddAccion("NODO", "Z", "SUMA", 10);
        gui.AddAccion("NODO", "Z", "MULTIPLICACION", 2);
        gui.AddAccion("NODO", "Z", "RESTA", 1);
        gui.AddAccion("TUBO", "DIAMETRO", "MULTIPLICACION", 2);
        frame.show();
        frame.Inicializar();
    }
    // Reads the elevation held by the network, so it shows whether an action was really applied.
    double Z(const char* id) { return gui.GetValorVariable("NODO", "Z", id); }
    // The press of a double click makes the entry current, then the list reports the double click.
    static void DobleClic(QListWidget* lista, int fila) {
        // fila must be an existing row, because item() returns null for any other and that null
        // would be passed on with the signal.
        lista->setCurrentRow(fila);
        emit lista->itemDoubleClicked(lista->item(fila));
    }

    // The frame must stay declared before the two pointers: members are initialised in declaration
    // order, and the lists are looked up inside it. The frame owns both lists, so nothing here
    // deletes them.
    TFrameCrearOperacion frame{servicios};
    QListWidget* grupos = Hijo<QListWidget>(frame, "CheckListBoxGrupos");
    QListWidget* acciones = Hijo<QListWidget>(frame, "CheckListBoxAcciones");
};

TEST_F(CrearOperacion, EveryCheckedActionOnEveryCheckedGroupGroupsOutside) {
    EXPECT_EQ(Textos(*grupos), (std::vector<std::string>{"G", "H", "K"}));
    // Sorted by their texts: "*2", "+10", "-1".
    EXPECT_EQ(Textos(*acciones), (std::vector<std::string>{"NODO: Z*2", "NODO: Z+10", "NODO: Z-1"}));
    // K stays unchecked, so its members N1 and N4 serve as the control that must not change.
    Marcar(*grupos, {"G", "H"});
    Pulsar(Hijo<QCheckBox>(frame, "CheckBoxSeleccionarTodosAcciones"));
    Pulsar(Hijo<QToolButton>(frame, "BtnEjecutarOperacion"));
    EXPECT_EQ(Avisos(), std::vector<std::string>{"Se han ejecutado las operaciones"});
    // Each group receives the three actions in list order before the next group: N2, in both
    // groups, goes 20 -> 49 -> 107 (with the actions outside it would end at 98).
    EXPECT_DOUBLE_EQ(Z("N2"), 107);
    // N3 belongs to G alone and gets the actions once: 30 * 2 = 60, + 10 = 70, - 1 = 69.
    EXPECT_DOUBLE_EQ(Z("N3"), 69);
    EXPECT_DOUBLE_EQ(Z("N1"), 10);
    EXPECT_DOUBLE_EQ(Z("N4"), 10);
    GuardarPantalla(frame, "FrameCrearOperacion");
}

// Running with nothing checked is not an error. The closing notice still appears, and the
// elevations keep their starting values.
TEST_F(CrearOperacion, NothingCheckedChangesNothing) {
    Pulsar(Hijo<QToolButton>(frame, "BtnEjecutarOperacion"));
    EXPECT_EQ(Avisos(), std::vector<std::string>{"Se han ejecutado las operaciones"});
    EXPECT_DOUBLE_EQ(Z("N2"), 20);
    EXPECT_DOUBLE_EQ(Z("N3"), 30);
}

TEST_F(CrearOperacion, KindAndCheckBoxesFollowTheLists) {
    auto* todos = Hijo<QCheckBox>(frame, "CheckBoxSeleccionarTodosGrupos");
    auto* ninguno = Hijo<QCheckBox>(frame, "CheckBoxSoltarTodosGrupos");
    // Nothing is checked at the start, so the box for releasing all of them is the one that shows
    // a mark. From here on the two boxes must exclude each other as the list changes.
    EXPECT_TRUE(ninguno->isChecked());
    Pulsar(todos);
    EXPECT_EQ(TUtilidadesInterfaz::GetMarcados(*grupos), (std::vector<std::string>{"G", "H", "K"}));
    EXPECT_TRUE(todos->isChecked());
    EXPECT_FALSE(ninguno->isChecked());
    Pulsar(ninguno);
    EXPECT_TRUE(TUtilidadesInterfaz::GetMarcados(*grupos).empty());
    EXPECT_FALSE(todos->isChecked());
    // Both lists are filtered by kind. The three groups hold junctions, so none is left for TUBO,
    // while the one pipe action appears.
    Elegir(Hijo<QComboBox>(frame, "ComboBoxTipoElemento"), "TUBO");
    EXPECT_EQ(grupos->count(), 0);
    EXPECT_EQ(Textos(*acciones), std::vector<std::string>{"TUBO: DIAMETRO*2"});
}

// The group window and the action window are each made on first use and then reused, so a second
// double click must change the content of the open window and not add another.
TEST_F(CrearOperacion, DoubleClicksShowTheGroupOrActionInOneSmallWindowEach) {
    DobleClic(grupos, 2);
    ASSERT_EQ(ventanas.Mostradas().size(), 1u);
    EXPECT_FALSE(ventanas.Mostradas()[0].modal);
    // qobject_cast gives null when the last window is of another class, and the assertion stops
    // the test before the pointer is used.
    auto* ventana = qobject_cast<TFormMostrarGrupo*>(ventanas.Ultima());
    ASSERT_NE(ventana, nullptr);
    EXPECT_EQ(Hijo<QComboBox>(*ventana, "ComboBoxGrupo")->currentText(), "K");
    EXPECT_EQ(Hijo<TStringGrid>(*ventana, "StringGridElementos")->Celda(1, 1), "N1");
    DobleClic(grupos, 0);
    // The same pointer as before proves that the window was reused; the next check proves that it
    // moved from K to G.
    EXPECT_EQ(ventanas.Ultima(), ventana) << "made once";
    EXPECT_EQ(Hijo<QComboBox>(*ventana, "ComboBoxGrupo")->currentText(), "G");

    // Row 1 is "NODO: Z+10" in the sorted list, hence SUMA in the label further down.
    DobleClic(acciones, 1);
    auto* accion = qobject_cast<TFormMostrarAccion*>(ventanas.Ultima());
    ASSERT_NE(accion, nullptr);
    EXPECT_FALSE(ventanas.Mostradas().back().modal);
    EXPECT_EQ(Hijo<QLabel>(*accion, "LabelOperadorActual")->text(), "SUMA");
    GuardarPantalla(*accion, "FormMostrarAccion");
}

// Walks through the pages of the whole window in one go. It runs on the plain fixture because the
// window builds its own frames, and it starts without groups so that later data can only arrive by
// a refresh.
TEST_F(PruebaGrupos, TheWindowOpensOnCreatingGroupsAndRefreshesEachPage) {
    TFormGruposAccionesOperaciones ventana(servicios, nullptr);
    ventana.show();
    EXPECT_EQ(ventana.windowTitle(), "Grupos, acciones y operaciones");
    EXPECT_TRUE(ventana.windowFlags() & Qt::WindowStaysOnTopHint);
    auto* todas = Hijo<QTabWidget>(ventana, "PageControlTodas");
    auto* grupos = Hijo<QTabWidget>(ventana, "PageControlGrupos");
    auto* crear = Hijo<QTabWidget>(ventana, "PageControlContenedor");
    // These checks fix the page that is open at each of the three nested levels before any tab is
    // touched.
    EXPECT_EQ(todas->tabText(todas->currentIndex()), "Grupos");
    EXPECT_EQ(grupos->tabText(grupos->currentIndex()), "Crear Grupos");
    EXPECT_EQ(crear->tabText(crear->currentIndex()), "Crear Grupo por Operación");
    GuardarPantalla(ventana, "FormGruposAccionesOperaciones_CrearGrupoPorOperacion");
    crear->setCurrentIndex(0);
    GuardarPantalla(ventana, "FormGruposAccionesOperaciones_CrearGrupoBase");

    // A group and an action made elsewhere appear when their pages are shown.
    GrupoPorCota("G", "altos", "MAYOR", 15);
    gui.AddAccion("NODO", "Z", "SUMA", 10);
    // The change of page is what triggers the refresh. QTabWidget signals nothing when the index
    // stays the same, so the step relies on another page having been open until now.
    grupos->setCurrentIndex(0);
    EXPECT_EQ(Hijo<QComboBox>(ventana, "ComboBoxGrupo")->currentText(), "G");
    GuardarPantalla(ventana, "FormGruposAccionesOperaciones_VerGrupos");
    todas->setCurrentIndex(1);
    EXPECT_EQ(Hijo<QListWidget>(ventana, "ListBoxAcciones")->count(), 1);
    GuardarPantalla(ventana, "FormGruposAccionesOperaciones_MostrarAcciones");
    Hijo<QTabWidget>(ventana, "PageControlAcciones")->setCurrentIndex(1);
    GuardarPantalla(ventana, "FormGruposAccionesOperaciones_CrearAcciones");
    todas->setCurrentIndex(2);
    // The operations page has its own list of groups and must pick up G as well, although it had
    // not been shown before.
    EXPECT_EQ(Textos(*Hijo<QListWidget>(ventana, "CheckListBoxGrupos")), std::vector<std::string>{"G"});
    GuardarPantalla(ventana, "FormGruposAccionesOperaciones_Operaciones");
    // Opening and refreshing the pages must not raise any message along the way.
    EXPECT_TRUE(mensajes.Mensajes().empty());
}

}  // namespace
