// The scenarios frame: new scenarios, operations from checked groups and actions, the groups
// window and ".cal" imports.
#include <QCheckBox>
#include <algorithm>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "PruebaGrupos.h"
#include "interfaz/grupos/FormGruposAccionesOperaciones.h"
#include "interfaz/grupos/FrameEscenarios.h"
#include "logica/grupos/Accion.h"
#include "tests/persistencia/CarpetaTemporal.h"

namespace {

// Fixture for scenarios, which keep a list of operations without applying them. The ".cal" texts
// are written by the tests that import them.
class Escenarios : public PruebaGrupos, protected CarpetaPrivada {
protected:
    // G: N2, N3; H: N1, N4; two actions on the junctions' elevation.
    Escenarios() {
        // The limit 15 leaves no junction in both groups: 20 and 30 go to G, 10 and 10 to H.
        GrupoPorCota("G", "altos", "MAYOR", 15);
        GrupoPorCota("H", "bajos", "MENOR", 15);
        gui.AddAccion("NODO", "Z", "SUMA", 10);
        gui.AddAccion("NODO", "Z", "MULTIPLICACION", 2);
        frame.show();
        frame.Inicializar();
    }
    // Either text may be empty, to provoke a refusal. Clearing just before the press leaves only
    // the messages of that attempt.
    void Nuevo(const std::string& nombre, const std::string& descripcion) {
        Teclear(Hijo<QLineEdit>(frame, "txtNomEscenario"), nombre);
        Teclear(Hijo<QLineEdit>(frame, "txtDescripcionEscenario"), descripcion);
        mensajes.Limpiar();
        Pulsar(Hijo<QToolButton>(frame, "BtnEscNuevo"));
    }
    void Importar(const std::string& ruta) {
        // The answer has to be prepared before the press, because the file chooser asks for it
        // while the press is running.
        dialogos.Responder(TArchivoElegido{ruta, 1});
        mensajes.Limpiar();
        Pulsar(Hijo<QPushButton>(frame, "BtnImportarArchivoDravok"));
    }
    QListWidget* Lista(const char* nombre) { return Hijo<QListWidget>(frame, nombre); }

    TFrameEscenarios frame{servicios};
    // Looked up inside frame, so it must remain declared after it.
    QComboBox* combo = Hijo<QComboBox>(frame, "ComboEscenario");
};

TEST_F(Escenarios, NewScenariosNeedANameAndADescriptionAndAFreeName) {
    EXPECT_EQ(Textos(*combo), std::vector<std::string>{"Escenario_Base"});
    Nuevo("S1", "");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"Debe escribir una descripción para el escenario"});
    Nuevo("", "algo");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"Debe escribir un nombre de escenario"});
    EXPECT_FALSE(gui.ExisteEscenario("S1"));
    // S1 is created before A1, yet the combo lists A1 first: it is sorted, and the newest scenario
    // becomes the current one wherever it lands.
    Nuevo("S1", "primero");
    Nuevo("A1", "segundo");
    EXPECT_TRUE(mensajes.Mensajes().empty());
    EXPECT_EQ(Textos(*combo), (std::vector<std::string>{"A1", "Escenario_Base", "S1"}));
    EXPECT_EQ(combo->currentText(), "A1");
    EXPECT_EQ(Hijo<QLabel>(frame, "LabelDescripcionActual")->text(), "segundo");
    // A repeated name is refused and the scenario that has it keeps its first description.
    Nuevo("S1", "otra vez");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"Ya existe el escenario con nombre: S1"});
    EXPECT_EQ(gui.GetDescripcionEscenario("S1"), "primero");
    GuardarPantalla(frame, "FrameEscenarios");
}

TEST_F(Escenarios, CheckedGroupsAndActionsAddOneOperationPerPair) {
    Nuevo("S1", "primero");
    Elegir(combo, "S1");
    auto* boton = Hijo<QToolButton>(frame, "BtnEjecutarOperacion");
    // The button has the same object name as the one that runs operations in the other frame, but
    // here it adds them to the scenario.
    EXPECT_EQ(boton->text(), "Agregar Operaciones");
    Pulsar(Hijo<QCheckBox>(frame, "CheckBoxSeleccionarTodosGrupos"));
    Pulsar(Hijo<QCheckBox>(frame, "CheckBoxSeleccionarTodosAcciones"));
    Pulsar(boton);
    const std::string suma = TAccion::Describir("NODO", "Z", "SUMA", 10);
    const std::string por = TAccion::Describir("NODO", "Z", "MULTIPLICACION", 2);
    std::vector<std::string> esperadas;
    // An operation is named by its action, a fixed joint and its group, as in "NODO: Z*2-EN EL
    // GRUPO-G". Two actions on two groups make four.
    for (const std::string& a : {por, suma})
        for (const char* g : {"G", "H"}) esperadas.push_back(a + "-EN EL GRUPO-" + g);
    std::vector<std::string> operaciones = gui.GetOperacionesEscenario("S1");
    // Both sides are sorted because the order in which gui returns them is not at issue. The
    // sorted vector then serves to check the list on screen, whose order does matter.
    std::sort(operaciones.begin(), operaciones.end());
    std::sort(esperadas.begin(), esperadas.end());
    EXPECT_EQ(operaciones, esperadas);
    EXPECT_TRUE(gui.GetOperacionesEscenario("Escenario_Base").empty());
    EXPECT_DOUBLE_EQ(gui.GetValorVariable("NODO", "Z", "N2"), 20) << "nothing is applied to the network";
    EXPECT_TRUE(mensajes.Mensajes().empty());

    Elegir(combo, "S1");
    QListWidget* lista = Lista("ListBoxOperaciones");
    EXPECT_EQ(Textos(*lista), esperadas);
    lista->setCurrentRow(0);
    // Setting the current row does not emit itemClicked, so the signal is sent by hand to fill in
    // the labels.
    emit lista->itemClicked(lista->item(0));
    EXPECT_EQ(Hijo<QLabel>(frame, "LabelGrupoActual")->text().toStdString(),
              gui.GetGrupoOperacion("S1", esperadas[0]));
    EXPECT_EQ(Hijo<QLabel>(frame, "LabelAccionActual")->text().toStdString(),
              gui.GetAccionOperacion("S1", esperadas[0]));
    GuardarPantalla(frame, "FrameEscenarios_Operaciones");

    // Index -1 leaves no scenario chosen. The groups or actions then have nowhere to go, so S1
    // keeps its four operations and the base scenario stays empty.
    combo->setCurrentIndex(-1);
    Pulsar(boton);
    EXPECT_EQ(gui.GetOperacionesEscenario("S1").size(), 4u);
    EXPECT_TRUE(gui.GetOperacionesEscenario("Escenario_Base").empty());
}

TEST_F(Escenarios, TheGroupsWindowOpensModallyAndItsNewGroupsCanBeChecked) {
    // This runs while the window is open. It has to close it, because a modal window holds up the
    // press until then. The group made meanwhile must be in the frame's list afterwards.
    ventanas.Actuar([&](QDialog& v) {
        EXPECT_NE(qobject_cast<TFormGruposAccionesOperaciones*>(&v), nullptr);
        GrupoPorCota("Nuevo", "d", "TODOS", 0);
        v.close();
    });
    Pulsar(Hijo<QPushButton>(frame, "BtnGrupos"));
    ASSERT_EQ(ventanas.Mostradas().size(), 1u);
    EXPECT_TRUE(ventanas.Mostradas()[0].modal);
    EXPECT_EQ(Textos(*Lista("CheckListBoxGrupos")), (std::vector<std::string>{"G", "H", "Nuevo"}));
}

TEST_F(Escenarios, ACalFileAddsItsScenarioGroupsAndActions) {
    // One line defines the group C1 with two pipes, the other an action on it. The scenario takes
    // the file's name, and MULTIPLICAR in the file becomes the MULTIPLICACION used by gui.
    Importar(Escribir("proyecto.cal", "[PRIMARIO]\nC1,TUBOS,VALORES,T1,T2\n[ACCION]\nC1,DIAMETRO,MULTIPLICAR,2\n"));
    ASSERT_EQ(dialogos.Peticiones().size(), 1u);
    EXPECT_EQ(dialogos.Peticiones()[0].peticion.filtro, "Archivos de DRAVOK| *.cal");
    EXPECT_TRUE(mensajes.Mensajes().empty());
    EXPECT_EQ(Textos(*combo), (std::vector<std::string>{"Escenario_Base", "proyecto.cal"}));
    const std::string accion = TAccion::Describir("TUBO", "DIAMETRO", "MULTIPLICACION", 2);
    EXPECT_EQ(gui.GetOperacionesEscenario("proyecto.cal"), std::vector<std::string>{accion + "-EN EL GRUPO-C1"});
    // The imported group and action are about pipes, so they are listed once that kind is chosen.
    Elegir(Hijo<QComboBox>(frame, "ComboBoxTipoElemento"), "TUBO");
    EXPECT_EQ(Textos(*Lista("CheckListBoxGrupos")), std::vector<std::string>{"C1"});
    EXPECT_EQ(Textos(*Lista("CheckListBoxAcciones")), std::vector<std::string>{accion});
}

TEST_F(Escenarios, ABadCalFileShowsTheReadersLineAndAddsNothing) {
    const int grupos = gui.GetNumGrupos();
    Importar(Escribir("malo.cal", "[PRIMARIO]\nC1,TUBOS,VALORES,T1\nC2,TUBOS\n"));
    ASSERT_EQ(mensajes.Errores().size(), 1u);
    const std::string error = mensajes.Errores()[0];
    // rfind with position 0 can match only at the start, so this checks that the message begins
    // with that sentence.
    EXPECT_EQ(error.rfind("No se puede importar el archivo .cal.\n", 0), 0u) << error;
    EXPECT_NE(error.find("Línea: 3: \" C2,TUBOS\""), std::string::npos) << error;
    EXPECT_FALSE(gui.ExisteEscenario("malo.cal"));
    EXPECT_EQ(gui.GetNumGrupos(), grupos);
    EXPECT_EQ(Textos(*combo), std::vector<std::string>{"Escenario_Base"});

    // No answer is prepared this time, so the chooser counts as cancelled. The earlier error has
    // to be cleared first, or the check for no messages would find it.
    mensajes.Limpiar();
    Pulsar(Hijo<QPushButton>(frame, "BtnImportarArchivoDravok"));
    EXPECT_TRUE(mensajes.Mensajes().empty()) << "a cancelled chooser reads nothing";
}

}  // namespace
