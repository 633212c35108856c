// Group creation by condition, by enumeration and by set operations, on the small network.
#include <QLabel>
#include <algorithm>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "PruebaGrupos.h"
#include "interfaz/grupos/FrameCrearGrupoBase.h"
#include "interfaz/grupos/FrameCrearGrupoOperacionConjuntos.h"

namespace {

// Fixture for the frame that creates a group either from a condition or from a list of chosen IDs.
// It starts on junctions, whose elevations are N1 = 10, N2 = 20, N3 = 30 and N4 = 10.
class CrearGrupoBase : public PruebaGrupos {
protected:
    CrearGrupoBase() {
        frame.show();
        frame.Inicializar();
        Elegir(Hijo<QComboBox>(frame, "ComboBoxTipo"), "NODO");
    }
    // The group by a condition on the junctions' elevation.
    void PorCondicion(const std::string& id, const std::string& operador, const std::string& a,
                      const std::string& b) {
        // Both parameters are typed even when the operator hides their edits, which lets a test
        // leave junk in a hidden edit and check that it is ignored. The messages are cleared last,
        // so that those read afterwards belong to the press.
        Elegir(Hijo<QComboBox>(frame, "ComboBoxVariable"), "Z");
        Elegir(Hijo<QComboBox>(frame, "ComboBoxOperador"), operador);
        Teclear(Hijo<QLineEdit>(frame, "EditID"), id);
        Teclear(Hijo<QLineEdit>(frame, "EditDescripcion"), "cota");
        Teclear(Hijo<QLineEdit>(frame, "EditParam1"), a);
        Teclear(Hijo<QLineEdit>(frame, "EditParam2"), b);
        mensajes.Limpiar();
        Pulsar(Hijo<QPushButton>(frame, "BitBtnCrearDet"));
    }
    void Mover(const char* boton) { Pulsar(Hijo<QToolButton>(frame, boton)); }

    // Must come before the two lists, which are looked up inside it during their initialisation
    // and belong to it.
    TFrameCrearGrupoBase frame{servicios};
    QListWidget* totales = Hijo<QListWidget>(frame, "LstBoxIDTotales");
    QListWidget* delGrupo = Hijo<QListWidget>(frame, "LstBoxElementosGrupo");
};

TEST_F(CrearGrupoBase, OperatorsShowTheParametersTheyUse) {
    struct Caso {
        const char* operador;
        bool a, b;
    };
    const Caso casos[] = {{"NINGUNO", false, false}, {"TODOS", false, false}, {"MENOR", true, false},
                          {"IGUAL", true, false},    {"MAYOR", true, false},  {"ENTRE", true, true}};
    for (const Caso& c : casos) {
        Elegir(Hijo<QComboBox>(frame, "ComboBoxOperador"), c.operador);
        EXPECT_EQ(!Hijo<QLineEdit>(frame, "EditParam1")->isHidden(), c.a) << c.operador;
        EXPECT_EQ(!Hijo<QLineEdit>(frame, "EditParam2")->isHidden(), c.b) << c.operador;
    }
    GuardarPantalla(frame, "FrameCrearGrupoBase_Condicion");
}

// Runs refusals and successes one after another on the same frame, so it also shows that a refusal
// does not prevent the next creation.
TEST_F(CrearGrupoBase, ConditionGroupsAndTheirRefusals) {
    // A = 5 is above B = 2, so the range is refused and G must not exist afterwards.
    PorCondicion("G", "ENTRE", "5", "2");
    EXPECT_EQ(mensajes.Errores(),
              std::vector<std::string>{"El parámetro B debe ser Mayor o igual al parámetro A:\nA = 5\nB = 2"});
    EXPECT_FALSE(gui.ExisteGrupo("G"));

    // Equal limits are a valid range and both ends belong to it: from 10 to 10 takes N1 and N4,
    // which lie exactly at 10.
    PorCondicion("G", "ENTRE", "10", "10");
    EXPECT_EQ(Avisos(), std::vector<std::string>{"GRUPO CREADO!\nID = G\nDescripción = cota"});
    EXPECT_EQ(Miembros("G"), (std::vector<std::string>{"N1", "N4"}));

    PorCondicion("H", "MAYOR", "diez", "");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"El parámetro 1 debe ser numérico"});
    // An empty text is no number either. It is refused here because ENTRE uses the second
    // parameter, while with MAYOR the same empty edit would not matter.
    PorCondicion("H", "ENTRE", "10", "");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"El parámetro 2 debe ser numérico"});
    EXPECT_FALSE(gui.ExisteGrupo("H"));

    // A lone A is not compared with the hidden B; hidden edits count as 0.
    PorCondicion("H", "MAYOR", "15", "basura");
    EXPECT_EQ(Miembros("H"), (std::vector<std::string>{"N2", "N3"}));
    PorCondicion("T", "TODOS", "basura", "basura");
    EXPECT_EQ(Miembros("T"), (std::vector<std::string>{"N1", "N2", "N3", "N4"}));

    // X is an ID kept for a special group, so it is refused although the condition itself is
    // valid.
    PorCondicion("X", "TODOS", "", "");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"No se puede Crear un Grupo con el ID =X\n"
                                                           "X es un ID reservado para un Grupo especial."});
    EXPECT_FALSE(gui.ExisteGrupo("X"));
    PorCondicion("", "TODOS", "", "");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"Debe escribir un identificador para el grupo"});
}

// The choice of variable is shared state: it changes the current variable of the kind in gui, not
// just the combo.
TEST_F(CrearGrupoBase, TheChosenVariableBecomesTheKindsCurrentOne) {
    Elegir(Hijo<QComboBox>(frame, "ComboBoxVariable"), "Z");
    EXPECT_EQ(gui.GetVariableActual("NODO"), "Z");
    EXPECT_EQ(Hijo<QLabel>(frame, "LabelUnidadActual")->text().toStdString(), gui.GetObjetoCurrentUnidad("NODO"));
    // Changing the kind brings in another variable without the test choosing one. The combo and
    // gui are compared with each other, so the test does not depend on which pipe variable comes
    // first.
    Elegir(Hijo<QComboBox>(frame, "ComboBoxTipo"), "TUBO");
    EXPECT_EQ(gui.GetVariableActual("TUBO"), Hijo<QComboBox>(frame, "ComboBoxVariable")->currentText().toStdString());
}

// The IDs move between two lists that share out the junctions: what leaves one enters the other,
// and both stay sorted after a move.
TEST_F(CrearGrupoBase, EnumerationMovesIDsBetweenSortedLists) {
    Pulsar(Hijo<QRadioButton>(frame, "RadioButtonEnumeracion"));
    EXPECT_TRUE(Hijo<QFrame>(frame, "PanelOperacion")->isHidden());
    EXPECT_EQ(Textos(*totales), (std::vector<std::string>{"N1", "N2", "N3", "N4"}));
    // Rows 2 and 3 are N3 and N4. Several rows can be selected and go across in one press.
    totales->item(2)->setSelected(true);
    totales->item(3)->setSelected(true);
    Mover("BtnAgregar");
    EXPECT_EQ(Textos(*totales), (std::vector<std::string>{"N1", "N2"}));
    EXPECT_EQ(Textos(*delGrupo), (std::vector<std::string>{"N3", "N4"}));
    // N1 moves after N3 and N4 but must land in front of them, which would fail if the moved IDs
    // were simply appended.
    totales->item(0)->setSelected(true);
    Mover("BtnAgregar");
    EXPECT_EQ(Textos(*delGrupo), (std::vector<std::string>{"N1", "N3", "N4"}));
    // Row 1 of the group is now N3. Going back, it must take its sorted place after N2.
    delGrupo->setCurrentRow(1);
    Mover("BtnEliminar");
    EXPECT_EQ(Textos(*totales), (std::vector<std::string>{"N2", "N3"}));
    // The next two buttons move the whole list and need no selection.
    Mover("BtnTodos");
    EXPECT_EQ(Textos(*delGrupo), (std::vector<std::string>{"N1", "N2", "N3", "N4"}));
    Mover("BtnNinguno");
    EXPECT_EQ(Textos(*totales), (std::vector<std::string>{"N1", "N2", "N3", "N4"}));
    EXPECT_EQ(delGrupo->count(), 0);
    GuardarPantalla(frame, "FrameCrearGrupoBase_Enumeracion");
}

TEST_F(CrearGrupoBase, AnExistingIDAsksBeforeReplacing) {
    Pulsar(Hijo<QRadioButton>(frame, "RadioButtonEnumeracion"));
    // The enumeration needs no variable, operator or parameters, so this fills in just the ID and
    // the description. The members are whatever the group's list holds at the press.
    auto crear = [&](const std::string& id) {
        Teclear(Hijo<QLineEdit>(frame, "EditID"), id);
        Teclear(Hijo<QLineEdit>(frame, "EditDescripcion"), "elegidos");
        mensajes.Limpiar();
        Pulsar(Hijo<QPushButton>(frame, "BitBtnCrearDet"));
    };
    totales->item(2)->setSelected(true);
    totales->item(3)->setSelected(true);
    Mover("BtnAgregar");
    crear("E");
    EXPECT_EQ(Avisos(), std::vector<std::string>{"GRUPO CREADO!\nID = E\nDescripción = elegidos"});
    EXPECT_EQ(Miembros("E"), (std::vector<std::string>{"N3", "N4"}));

    // Empties the group's list first, so that all four junctions are back and row 0 is N1 again.
    // The new content differs from the stored group, which makes a replacement noticeable.
    Mover("BtnNinguno");
    totales->item(0)->setSelected(true);
    Mover("BtnAgregar");
    std::string pregunta;
    // The reaction must be set before the press, because the question opens and is answered while
    // the press is still running. The text is copied out there, to be compared once the dialog is
    // done.
    ventanas.Actuar([&](QDialog& v) {
        pregunta = v.findChild<QLabel*>("LabelPregunta")->text().toStdString();
        Pulsar(v.findChild<QPushButton*>("BtnNo"));
    });
    crear("E");
    EXPECT_EQ(pregunta, "Ya existe un grupo con el identificador E, ¿desea reemplazarlo?");
    // Answering no keeps the old members, empties the ID edit and gives no notice of creation.
    EXPECT_EQ(Miembros("E"), (std::vector<std::string>{"N3", "N4"}));
    EXPECT_TRUE(Hijo<QLineEdit>(frame, "EditID")->text().isEmpty());
    EXPECT_TRUE(Avisos().empty());

    // The ID is typed again by crear because the refusal cleared it, but N1 was left in the
    // group's list. That is why E ends up with N1 without another move.
    ventanas.Actuar([&](QDialog& v) { Pulsar(v.findChild<QPushButton*>("BtnSi")); });
    crear("E");
    EXPECT_EQ(Miembros("E"), std::vector<std::string>{"N1"});
    EXPECT_EQ(Avisos(), std::vector<std::string>{"GRUPO CREADO!\nID = E\nDescripción = elegidos"});
}

// Fixture for union, intersection and difference, with two groups of junctions that share a member
// and a third group of another kind.
class CrearGrupoConjuntos : public PruebaGrupos {
protected:
    // G: N2, N3; H: N1, N2, N4; P: every pipe.
    CrearGrupoConjuntos() {
        // Above 15 come N2 = 20 and N3 = 30; below 25 come N1 = 10, N2 = 20 and N4 = 10. N2 is the
        // overlap, so the three operations give three different results.
        GrupoPorCota("G", "altos", "MAYOR", 15);
        GrupoPorCota("H", "bajos", "MENOR", 25);
        gui.CrearGrupo("P", "tubos", "TUBO", "DIAMETRO", gui.GetUnidadVariable("TUBO", "DIAMETRO"), "TODOS", 0, 0);
        // The frame was built before these groups existed, so its lists have to be refreshed to
        // offer them.
        frame.Refrescar();
    }
    // An empty name stands for a list without a selection. Any other name must already be in the
    // lists, because front() on an empty search result is undefined.
    void Operar(const char* boton, const std::string& g1, const std::string& g2) {
        for (auto [lista, g] : {std::pair{lista1, g1}, std::pair{lista2, g2}}) {
            // Removes the selection left by the previous call. The list may still have a current
            // item afterwards, so the empty case depends on the selection alone.
            lista->clearSelection();
            if (!g.empty()) lista->setCurrentItem(lista->findItems(QString::fromStdString(g), Qt::MatchExactly).front());
        }
        mensajes.Limpiar();
        Pulsar(Hijo<QPushButton>(frame, boton));
    }

    TFrameCrearGrupoOperacionConjuntos frame{servicios};
    QListWidget* lista1 = Hijo<QListWidget>(frame, "ListBoxGrupo1");
    QListWidget* lista2 = Hijo<QListWidget>(frame, "ListBoxGrupo2");
};

TEST_F(CrearGrupoConjuntos, SetOperationsNameTheirGroupsAndKeepTheirMembers) {
    EXPECT_EQ(Textos(*lista1), (std::vector<std::string>{"G", "H", "P"}));
    EXPECT_EQ(lista1->currentRow(), 0);
    struct Caso {
        const char* boton;
        const char* id;
        std::vector<std::string> miembros;
    };
    // With G = N2, N3 and H = N1, N2, N4, the union has all four, the intersection N2, and the
    // difference keeps what G has and H lacks, N3. The ID is built from the names of both groups.
    const Caso casos[] = {{"BtnUnion", "(G) UNION (H)", {"N1", "N2", "N3", "N4"}},
                          {"BtnInterseccion", "(G) INTERSECCION (H)", {"N2"}},
                          {"BtnDiferencia", "(G) DIFERENCIA (H)", {"N3"}}};
    for (const Caso& c : casos) {
        Operar(c.boton, "G", "H");
        EXPECT_TRUE(Avisos().empty()) << c.boton;
        ASSERT_TRUE(gui.ExisteGrupo(c.id)) << c.id;
        std::vector<std::string> miembros = Miembros(c.id);
        // Membership is what counts here, not the order in which an operation leaves it, so a copy
        // is sorted before comparing.
        std::sort(miembros.begin(), miembros.end());
        EXPECT_EQ(miembros, c.miembros) << c.id;
        EXPECT_FALSE(lista2->findItems(c.id, Qt::MatchExactly).isEmpty()) << "the lists are refreshed";
    }
    // A group united with itself must not hold its members twice.
    Operar("BtnUnion", "G", "G");
    EXPECT_EQ(Miembros("(G) UNION (G)"), Miembros("G"));
    GuardarPantalla(frame, "FrameCrearGrupoOperacionConjuntos");
}

TEST_F(CrearGrupoConjuntos, RefusalsCreateNothing) {
    // The first union succeeds and uses up the name. The count is taken after it, so the final
    // comparison covers the three refusals that follow.
    Operar("BtnUnion", "G", "H");
    const int grupos = gui.GetNumGrupos();
    Operar("BtnUnion", "G", "H");
    // The assertion protects the access to the first error on the next line, which would be out of
    // range if there were none.
    ASSERT_EQ(mensajes.Errores().size(), 1u);
    EXPECT_NE(mensajes.Errores()[0].find("Ya existe un grupo con el nombre (G) UNION (H)"), std::string::npos)
        << mensajes.Errores()[0];
    // G holds junctions and P pipes, and a group cannot mix kinds.
    Operar("BtnInterseccion", "G", "P");
    ASSERT_EQ(mensajes.Errores().size(), 1u);
    EXPECT_NE(mensajes.Errores()[0].find("Los tipos deben ser iguales"), std::string::npos) << mensajes.Errores()[0];
    Operar("BtnDiferencia", "", "H");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"Debe seleccionar un grupo de cada lista"});
    EXPECT_EQ(gui.GetNumGrupos(), grupos);
}

}  // namespace
