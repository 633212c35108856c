/*
 * Operates the dialogs of the data menu as a user would and compares what they show, store and
 * report with the project behind them. A test first registers with ventanas.Actuar what to do in
 * the dialog and then opens it through Menu, so the order of these two calls matters. Inside the
 * action, controls are found by object name; afterwards the test reads the project and the
 * recorded messages. The fixtures add a small network and a two-step route to the laterals form,
 * which is reached only through the sub-modules form.
 */
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "../ProyectoPrueba.h"

#include "PruebaPelmar.h"
#include "pelmar2b/ventanas/CamposForma.h"

namespace pelmar2b {
namespace {

// The helpers here fill the project directly, so that a test uses a form only for the behaviour it
// checks.
class Datos : public PruebaPelmar {
protected:
    static std::vector<std::string> Items(QWidget& ventana, const char* combo) {
        std::vector<std::string> items;
        auto& c = Control<QComboBox>(ventana, combo);
        for (int i = 0; i < c.count(); ++i) items.push_back(c.itemText(i).toStdString());
        return items;
    }
    // Nodes with ids 10, 20 and 30 and two sub-modules, no pipe.
    void RedDeTresNodos() {
        // The plain nodes take positions 1 to 3 whatever their ids, so the two inlets become
        // positions 4 and 5.
        Proyecto().AgregarSubModulo(0, 0, 0, 40, 0.0015);
        Proyecto().AgregarSubModulo(50, 0, 0, 40, 0.0015);
        for (int id : {10, 20, 30}) Proyecto().AgregarNodoRed(id, 0, id, 0, 0);
    }
};

TEST_F(Datos, RlafFormShowsTheDefaultsAndAcceptStoresThem) {
    Menu("Nuevo1");
    std::vector<std::string> textos;
    ventanas.Actuar([&](QDialog& d) {
        // The texts are collected before the accept button is pressed and compared after the
        // dialog has closed, so they are the values offered, not values read back.
        for (const char* e : {"Edit7", "Edit2", "Edit3", "Edit1", "Edit5", "Edit6", "Edit4"}) textos.push_back(Texto(d, e));
        GuardarPantalla(d, "pelmar2b_rlaf");
        Pulsar(d, "BitBtn1");
    });
    Menu("Uniformidad1");
    EXPECT_EQ(ventanas.Ultima(), &app.Rlaf());
    EXPECT_EQ(app.Rlaf().windowTitle(), "Datos Generales del RLAF");
    EXPECT_EQ(textos, (std::vector<std::string>{"10", "15", "0.5", "15", "0.9", "0.05", "2"}));
    EXPECT_FALSE(app.Rlaf().isVisible());
    // The accepted defaults give the emitter constant 10 / 15^0.5 = 2.582.
    EXPECT_NEAR(Proyecto().K(), 2.582, 5e-4);
    EXPECT_TRUE(mensajes.Textos().empty());
}

TEST_F(Datos, RlafFormStoresNothingWhenAnEditIsNotANumber) {
    ventanas.Actuar([](QDialog& d) {
        Teclear(d, "Edit1", "20");
        Teclear(d, "Edit4", "3");
        // The 20 and the 3 are valid, yet neither may reach the project: one unreadable field
        // makes the form store none of them.
        Teclear(d, "Edit6", "a");
        Pulsar(d, "BitBtn1");
    });
    Menu("Uniformidad1");
    EXPECT_EQ(mensajes.Textos(),
              std::vector<std::string>{"Error 1:   \nTConversionException\n'a' is not a valid floating point value"});
    EXPECT_EQ(Proyecto().T(), 15);
    EXPECT_EQ(Proyecto().Ne(), 2);
    ventanas.Actuar([](QDialog& d) {
        // The text is a valid real number, so only the integer conversion can refuse it, and the
        // message differs accordingly.
        Teclear(d, "Edit4", "2.5");  // ne is a whole number
        Pulsar(d, "BitBtn1");
    });
    Menu("Uniformidad1");
    EXPECT_EQ(mensajes.Textos().back(), "Error 1:   \nTConversionException\n'2.5' is not a valid integer value");
    ventanas.Actuar([](QDialog& d) {
        Teclear(d, "Edit1", "20");
        Pulsar(d, "BitBtn2");
    });
    Menu("Uniformidad1");
    EXPECT_EQ(Proyecto().T(), 15);  // "Cerrar" stores nothing
}

using V = std::vector<std::string>;

TEST_F(Datos, NodesAndPipeStartsByIdPipeEndsByPosition) {
    RedDeTresNodos();
    ventanas.Actuar([&](QDialog& d) {
        // The list shows ids, while the choice below is by row: row 1 is the node with id 20.
        EXPECT_EQ(Items(d, "ComboBox1"), V({"Nodo  10", "Nodo  20", "Nodo  30"}));
        EXPECT_EQ(Texto(d, "Edit1"), "3");
        Elegir(d, "ComboBox1", 1);
        EXPECT_EQ(Texto(d, "Edit2"), "20");
        EXPECT_EQ(Texto(d, "Edit3"), "20");
        GuardarPantalla(d, "pelmar2b_nodos");
        Pulsar(d, "BitBtn2");
    });
    Menu("Nodos1");
    EXPECT_EQ(app.Nodos().windowTitle(), "Nodos");
    ventanas.Actuar([&](QDialog& d) {
        EXPECT_EQ(Items(d, "ComboBox2"), V({"Nodo  10", "Nodo  20", "Nodo  30", "Submódulo 1", "Submódulo 2"}));
        // The same three nodes appear here by position and in the other list by id; the inlets are
        // numbered by sub-module in both.
        EXPECT_EQ(Items(d, "ComboBox3"), V({"Nodo  1", "Nodo  2", "Nodo  3", "Submódulo 1", "Submódulo 2"}));
        Elegir(d, "ComboBox2", 0);
        Elegir(d, "ComboBox3", 4);  // sub-module 2
        EXPECT_EQ(Texto(d, "Edit2"), "1");
        // Both edits hold network positions. Row 0 is position 1, not id 10, and row 4 is position
        // 5: three nodes plus sub-module 2.
        EXPECT_EQ(Texto(d, "Edit3"), "5");
        AgregarTubo(d, "4");
        EXPECT_EQ(Items(d, "ComboBox1"), V({"Tubo  1"}));
        EXPECT_EQ(Texto(d, "Edit8"), "1");
        // Adding clears the entry field and leaves the new pipe unchosen; choosing it below loads
        // the stored values again.
        EXPECT_EQ(Texto(d, "Edit4"), "");
        Elegir(d, "ComboBox1", 0);
        EXPECT_EQ(Texto(d, "Edit1"), "1");
        EXPECT_EQ(Texto(d, "Edit4"), "4");
        EXPECT_EQ(Texto(d, "Edit5"), "0.0015");
        EXPECT_EQ(Control<QComboBox>(d, "ComboBox3").currentIndex(), 4);
        EXPECT_EQ(Texto(d, "Edit6"), "");  // no flow before a correct design
        GuardarPantalla(d, "pelmar2b_tubos");
        Pulsar(d, "BitBtn2");
    });
    Menu("Tubos1");
    EXPECT_EQ(app.Tubos().windowTitle(), "Tuberías");
    // The first two values are the positions of the ends, so the pipe runs from node 1 to the
    // inlet of sub-module 2.
    EXPECT_EQ(Proyecto().DatosTubo(0), std::make_tuple(1, 5, 4.0, 0.0015, 0.0));
}

// A pipe from a node (or an inlet) to itself is refused, added or changed, and nothing is stored.
TEST_F(Datos, PipeFormRefusesAPipeFromANodeToItself) {
    RedDeTresNodos();
    Proyecto().AgregarTuboRed(1, 2, 2, 0.0015, 0);
    const auto tubo = Proyecto().DatosTubo(0);
    ventanas.Actuar([&](QDialog& d) {
        // Position 2 is a plain node and 4 the inlet of sub-module 1, so both kinds of end are
        // tried.
        for (const char* extremo : {"2", "4"}) {
            Teclear(d, "Edit2", extremo);
            Teclear(d, "Edit3", extremo);
            AgregarTubo(d, "3");
        }
        Elegir(d, "ComboBox1", 0);
        // The existing pipe runs from 1 to 2; moving its end to position 1 closes it on itself,
        // this time through the accept button instead of the add button.
        Elegir(d, "ComboBox3", 0);
        Pulsar(d, "BitBtn1");
        EXPECT_EQ(Items(d, "ComboBox1"), V({"Tubo  1"}));
        Pulsar(d, "BitBtn2");
    });
    Menu("Tubos1");
    const std::string prefijo = "Error :   \nTRedException\nUn tubo no puede unir un nodo consigo mismo (extremo ";
    // One message per attempt, in order: the two additions name 2 and 4, the change names 1.
    EXPECT_EQ(mensajes.Textos(), V({prefijo + "2)", prefijo + "4)", prefijo + "1)"}));
    ASSERT_EQ(Proyecto().NumeroTubos(), 1);
    EXPECT_EQ(Proyecto().DatosTubo(0), tubo);
}

TEST_F(Datos, NodeFormAddsChangesAndRefusesToDeleteAConnectedNode) {
    ventanas.Actuar([&](QDialog& d) {
        // The project has no nodes yet, which gives a different message from having nodes but none
        // chosen.
        Pulsar(d, "BitBtn4");
        Teclear(d, "Edit2", "7");
        Teclear(d, "Edit3", "1");
        Teclear(d, "Edit4", "2");
        Teclear(d, "Edit5", "3");
        // Adding works without a choice and reports nothing, so the four messages come from the
        // other four presses.
        Pulsar(d, "BitBtn3");
        Pulsar(d, "BitBtn1");  // nothing chosen
        Pulsar(d, "BitBtn4");
        Teclear(d, "Edit2", "8");
        Teclear(d, "Edit3", "x");
        // The unreadable coordinate stops the addition before a node exists, which is why only
        // node 7 is counted below.
        Pulsar(d, "BitBtn3");
        Pulsar(d, "BitBtn2");
    });
    Menu("Nodos1");
    EXPECT_EQ(mensajes.Textos(), V({"No hay Nodos para eliminar!", "Seleccione un Nodo", "Seleccione un Nodo",
                                    "Error :   \nTConversionException\n'x' is not a valid floating point value"}));
    ASSERT_EQ(Proyecto().NumeroNodos(), 1);
    EXPECT_EQ(Proyecto().DatosNodo(1), std::make_tuple(7, 1.0, 2.0, 3.0));

    Proyecto().AgregarNodoRed(9, 0, 5, 0, 0);
    Proyecto().AgregarTuboRed(1, 2, 2, 0.0015, 0);
    // Without clearing, the comparison at the end would still contain the four messages of the
    // first dialog.
    mensajes.Limpiar();
    ventanas.Actuar([&](QDialog& d) {
        Elegir(d, "ComboBox1", 1);
        // Node 9 is position 2, where the pipe ends, so it cannot be deleted.
        Pulsar(d, "BitBtn4");
        Elegir(d, "ComboBox1", 0);
        Teclear(d, "Edit2", "70");
        // A connected node can still be changed, its id included, because the pipe refers to the
        // position and not to the id.
        Pulsar(d, "BitBtn1");
        EXPECT_EQ(Items(d, "ComboBox1"), V({"Nodo  70", "Nodo  9"}));
        Pulsar(d, "BitBtn2");
    });
    Menu("Nodos1");
    EXPECT_EQ(mensajes.Textos(), V{"Primero debe eliminar los tubos conectados!"});
    EXPECT_EQ(Proyecto().NumeroNodos(), 2);
    EXPECT_EQ(Proyecto().IdNodo(1), 70);
}

TEST_F(Datos, PipeFormMessagesAndTheFlowOfACorrectDesign) {
    ventanas.Actuar([&](QDialog& d) {
        // With no pipes, deleting and accepting report different things: nothing to delete, and
        // nothing chosen.
        Pulsar(d, "BitBtn4");
        Pulsar(d, "BitBtn1");
        Pulsar(d, "BitBtn2");
    });
    Menu("Tubos1");
    EXPECT_EQ(mensajes.Textos(), V({"No hay Tubos para eliminar!", "Seleccione un Tubo"}));

    ProyectoConRed(Proyecto());
    // The flow field stays empty until the design is correct, so the sub-modules are calculated
    // and the network is designed before the form opens.
    Proyecto().CalcularSubModulos();
    Proyecto().DisenarRed(40);
    mensajes.Limpiar();
    ventanas.Actuar([&](QDialog& d) {
        Elegir(d, "ComboBox1", 1);
        // The project holds m3/s and the form shows litres per second, hence the factor 1000.
        // Index 1 is the second pipe.
        EXPECT_EQ(Texto(d, "Edit6"), TextoReal(Proyecto().CaudalTubo(1) * 1000).toStdString());
        Teclear(d, "Edit4", "pulgada");
        // The failed change keeps the choice, so the delete that follows still acts on pipe 2.
        Pulsar(d, "BitBtn1");
        Pulsar(d, "BitBtn4");  // pipe 2 is still chosen
        Pulsar(d, "BitBtn4");  // the refilled list has no choice
        Pulsar(d, "BitBtn2");
    });
    Menu("Tubos1");
    EXPECT_EQ(mensajes.Textos(), V({"Error :   \nTConversionException\n'pulgada' is not a valid floating point value",
                                    "Seleccione un Tubo para eliminar!"}));
    ASSERT_EQ(Proyecto().NumeroTubos(), 1);
    // The pipe left is the first one, which starts at position 1.
    EXPECT_EQ(std::get<0>(Proyecto().DatosTubo(0)), 1);
}

TEST_F(Datos, SubModuleFormRoughnessByMaterial) {
    // The empty text stands for a material without a fixed roughness. "P V C" comes again after
    // it, to check that the field is filled and locked once more when such a material replaces
    // "Otro".
    const std::vector<std::pair<std::string, std::string>> casos = {{"P V C", "0.0015"}, {"Polietileno", "0.0020"},
                                                                    {"Hierro Dúctil", "0.25"}, {"Aluminio", "0.2"},
                                                                    {"Otro", ""}, {"P V C", "0.0015"}};
    ventanas.Actuar([&](QDialog& d) {
        EXPECT_TRUE(Control<QLineEdit>(d, "Edit1").isReadOnly());
        for (const auto& [material, rugosidad] : casos) {
            Elegir(d, "ComboBox2", Control<QComboBox>(d, "ComboBox2").findText(QString::fromStdString(material)));
            EXPECT_EQ(Texto(d, "Edit1"), rugosidad) << material;
            // The edit is read-only exactly when the material supplies a value; with "Otro" the
            // user has to type one.
            EXPECT_EQ(Control<QLineEdit>(d, "Edit1").isReadOnly(), !rugosidad.empty()) << material;
        }
        Pulsar(d, "BitBtn4");
    });
    Menu("Submodulos1");
    EXPECT_EQ(app.SubModulos().windowTitle(), "Datos del SubModulo");
}

// "Generar y Agregar" with the first values: 16 laterals of 25 plants in 8 pairs along x.
TEST_F(Datos, SubModuleFormGeneratesLateralsWithTheFirstValues) {
    Menu("Nuevo1");
    ventanas.Actuar([&](QDialog& d) {
        // This press uses the values the form opens with. Sub-module 0 is checked against them
        // below, so its data do not come from the texts typed afterwards.
        Pulsar(d, "BitBtn6");
        EXPECT_EQ(Items(d, "ComboBox1"), V{"Submódulo No 1"});
        Teclear(d, "Edit3", "0");
        Teclear(d, "Edit4", "0");
        Teclear(d, "Edit5", "0");
        Teclear(d, "Edit2", "25.4");
        Elegir(d, "ComboBox2", 0);  // "P V C"
        Teclear(d, "Edit10", "90");
        // The second press adds another sub-module, now at 90 degrees, and leaves the first as it
        // was.
        Pulsar(d, "BitBtn6");
        GuardarPantalla(d, "pelmar2b_submodulos");
        Pulsar(d, "BitBtn4");
    });
    Menu("Submodulos1");
    ASSERT_EQ(Proyecto().NumeroSubModulos(), 2);
    EXPECT_EQ(Proyecto().DatosSubModulo(0), std::make_tuple(0.0, 0.0, 0.0, 25.4, 0.0015));
    ASSERT_EQ(Proyecto().NumeroLaterales(0), 16);
    for (int l = 0; l < 16; ++l) {
        EXPECT_EQ(Proyecto().NumeroNodosLateral(0, l), 26) << l;
        // Integer division pairs the laterals: 0 and 1 stand at x = 5, 2 and 3 at 15, and 14 and
        // 15 at 75.
        EXPECT_EQ(std::get<0>(Proyecto().DatosLateral(0, l)), 5 + 10 * (l / 2)) << l;
    }
    EXPECT_LT(std::get<1>(Proyecto().DatosEmisor(0, 0, 1)), 0);  // lateral 1 towards -y
    EXPECT_GT(std::get<1>(Proyecto().DatosEmisor(0, 1, 1)), 0);
    const auto [jx, jy, jz] = Proyecto().DatosEmisor(1, 0, 0);
    const auto [px, py, pz] = Proyecto().DatosEmisor(1, 0, 1);
    // The emitter differs from its junction in x and hardly in y; the tolerance absorbs the
    // rounding of the turned coordinates.
    EXPECT_GT(px, jx);  // at 90 degrees lateral 1 runs towards +x
    EXPECT_NEAR(py, jy, 1e-9);
}

TEST_F(Datos, SubModuleFormAcceptStoresWhatItReadsAndButtonsFollowTheChoice) {
    Proyecto().AgregarSubModulo(1, 2, 3, 40, 0.0015);
    ventanas.Actuar([&](QDialog& d) {
        const auto habilitados = [&] {
            std::string s;
            // One digit per button, for delete, accept and laterals, which need a chosen
            // sub-module.
            for (const char* b : {"BitBtn2", "BitBtn3", "BitBtn5"}) s += Control<QPushButton>(d, b).isEnabled() ? '1' : '0';
            return s;
        };
        EXPECT_EQ(habilitados(), "000");
        Elegir(d, "ComboBox1", 0);
        EXPECT_EQ(habilitados(), "111");
        EXPECT_EQ(Texto(d, "Edit3"), "1");
        EXPECT_EQ(Texto(d, "Edit2"), "40");
        EXPECT_EQ(Control<QLabel>(d, "Label16").text(), "1");
        Teclear(d, "Edit3", "7");
        // An empty text is not read as 0: the accept that follows fails with a conversion message
        // and the form stays usable for the second attempt.
        Control<QLineEdit>(d, "Edit13").clear();
        Pulsar(d, "BitBtn3");
        Teclear(d, "Edit13", "2");
        Teclear(d, "Edit14", "12");
        Pulsar(d, "BitBtn3");
        Pulsar(d, "BitBtn1");
        // Adding a sub-module refills the list, which drops the choice and disables the three
        // buttons again.
        EXPECT_EQ(habilitados(), "000");
        EXPECT_EQ(Control<QLabel>(d, "Label18").text(), "2");
        Pulsar(d, "BitBtn7");  // nothing chosen in the refilled list
        Pulsar(d, "BitBtn4");
    });
    Menu("Submodulos1");
    EXPECT_EQ(mensajes.Textos(), V({"Error:\nTConversionException\n'' is not a valid floating point value",
                                    "Seleccione un Submódulo"}));
    EXPECT_EQ(Proyecto().XSubModulo(0), 7);
    // The form takes litres per second, so the typed 2 is stored as 0.002 m3/s, while the head 12
    // is kept in metres.
    EXPECT_DOUBLE_EQ(Proyecto().CaudalSubModulo(0), 0.002);
    EXPECT_EQ(Proyecto().CabezaSubModulo(0), 12);
    EXPECT_EQ(Proyecto().NumeroLaterales(1), 0);
}

// Two inlets: the one a pipe ends at stays; deleting the other moves the pipe with its sub-module.
TEST_F(Datos, SubModuleWithAPipeAtItsInletIsNotDeleted) {
    Proyecto().AgregarSubModulo(10, 0, 0, 40, 0.0015);
    Proyecto().AgregarSubModulo(20, 0, 0, 40, 0.0015);
    Proyecto().AgregarNodoRed(1, 0, 0, 0, 0);
    Proyecto().AgregarTuboRed(1, 3, 2, 0.0015, 0);
    ventanas.Actuar([&](QDialog& d) {
        // Row 1 is sub-module 2. Its inlet is position 3, after one node and one inlet, and that
        // is where the pipe ends.
        Elegir(d, "ComboBox1", 1);
        Pulsar(d, "BitBtn2");
        Elegir(d, "ComboBox1", 0);
        Pulsar(d, "BitBtn2");
        EXPECT_FALSE(Control<QPushButton>(d, "BitBtn2").isEnabled());  // nothing chosen in the refilled list
        Pulsar(d, "BitBtn4");
    });
    Menu("Submodulos1");
    EXPECT_EQ(mensajes.Textos(), V{"Primero debe eliminar los tubos conectados!"});
    ASSERT_EQ(Proyecto().NumeroSubModulos(), 1);
    EXPECT_EQ(Proyecto().XSubModulo(0), 20);
    // With the first inlet gone, the pipe end has moved from position 3 to 2 and still feeds the
    // sub-module at x = 20.
    EXPECT_EQ(std::get<1>(Proyecto().DatosTubo(0)), 2);
}

// The sub-modules form must have a chosen row before its laterals button works, so the project
// needs at least one sub-module before Abrir is called.
class Laterales : public Datos {
protected:
    // Opens the laterals of sub-module 1 through "Datos" > "Submódulos" > "Laterales".
    void Abrir(std::function<void(QDialog&)> accion) {
        // The actions are used in the order registered: this one handles the sub-modules form and
        // opens the laterals form, which the next one handles and closes.
        ventanas.Actuar([](QDialog& d) {
            Elegir(d, "ComboBox1", 0);
            Pulsar(d, "BitBtn5");
            Pulsar(d, "BitBtn4");
        });
        // The callback is captured by copy, so the stored action does not depend on the parameter
        // of Abrir.
        ventanas.Actuar([accion](QDialog& d) {
            accion(d);
            Pulsar(d, "BitBtn4");
        });
        Menu("Submodulos1");
    }
    static QTableWidget& Grilla(QDialog& d) { return Control<QTableWidget>(d, "StringGrid1"); }
    static std::string Celda(QDialog& d, int fila, int columna) {
        const QTableWidgetItem* item = Grilla(d).item(fila, columna);
        // A QTableWidget cell without an item yields null; it reads here as an empty text, so a
        // blank cell and a missing item look alike.
        return item ? item->text().toStdString() : "";
    }
    static bool Habilitado(QDialog& d, const char* boton) { return Control<QPushButton>(d, boton).isEnabled(); }
};

TEST_F(Laterales, ALateralWithItsJunctionOnlyShowsOneEmptyRow) {
    Proyecto().AgregarSubModulo(0, 0, 0, 40, 0.0015);
    Proyecto().AgregarLateral(0, 2, 0, 0, 16, 0.0015);
    Abrir([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Informacion de los Laterales");
        EXPECT_TRUE(Grilla(d).isHidden());
        EXPECT_FALSE(Habilitado(d, "BitBtn2"));
        EXPECT_TRUE(Habilitado(d, "BitBtn1"));
        Elegir(d, "ComboBox1", 0);
        EXPECT_FALSE(Grilla(d).isHidden());
        // Row 0 holds the titles, so two rows are the titles plus one blank row, although the
        // emitter count is 0.
        EXPECT_EQ(Grilla(d).rowCount(), 2);
        EXPECT_EQ(Celda(d, 0, 0), "Emisores");
        EXPECT_EQ(Celda(d, 1, 1), "");
        EXPECT_EQ(Texto(d, "Edit3"), "0");
        EXPECT_EQ(Texto(d, "Edit5"), "2");
        // Deleting an emitter is offered only while there is one; the junction does not count and
        // cannot be removed this way.
        EXPECT_FALSE(Habilitado(d, "BitBtn6"));
        Pulsar(d, "BitBtn5");  // "Agregar Emisor" appends (0, 0, 0)
        EXPECT_EQ(Texto(d, "Edit3"), "1");
        EXPECT_EQ(Celda(d, 1, 0), "1");
        EXPECT_EQ(Celda(d, 1, 1), "0");
        EXPECT_TRUE(Habilitado(d, "BitBtn6"));
        Pulsar(d, "BitBtn6");
        EXPECT_EQ(Texto(d, "Edit3"), "0");
        EXPECT_FALSE(Habilitado(d, "BitBtn6"));
    });
    // Adding and then deleting an emitter leaves the lateral as it began, with its junction alone.
    EXPECT_EQ(Proyecto().NumeroNodosLateral(0, 0), 1);
    EXPECT_EQ(ventanas.Mostradas().back().ventana.data(), &app.Laterales());
}

TEST_F(Laterales, GridEditsWaitForAcceptAndEliminarEmisorDropsTheLast) {
    Proyecto().GenerarLaterales(8, 4, 0, 0, 0, 40, 0.0015, 16, 0.0015, 5, 5, 0);
    Abrir([&](QDialog& d) {
        Elegir(d, "ComboBox1", 0);
        // 8 plants on 4 laterals are 2 emitters each, plus the title row. Row n is therefore
        // emitter n, and columns 1 to 3 are x, y and z.
        ASSERT_EQ(Grilla(d).rowCount(), 3);
        Grilla(d).item(2, 1)->setText("9");
        Grilla(d).item(2, 3)->setText("1.5");
        // The grid already says 9, but the project keeps the old x until the accept button is
        // pressed.
        EXPECT_NE(std::get<0>(Proyecto().DatosEmisor(0, 0, 2)), 9);
        GuardarPantalla(d, "pelmar2b_laterales");
        Pulsar(d, "BitBtn3");
        // The untouched y is compared with itself, so the check is about the two edited cells.
        EXPECT_EQ(Proyecto().DatosEmisor(0, 0, 2), std::make_tuple(9.0, std::get<1>(Proyecto().DatosEmisor(0, 0, 2)), 1.5));
        Grilla(d).item(1, 2)->setText("y");
        // The unreadable cell belongs to emitter 1; the accept reports it and the dialog goes on.
        Pulsar(d, "BitBtn3");
        Pulsar(d, "BitBtn6");  // the last plant, whatever row is selected
        EXPECT_EQ(Texto(d, "Edit3"), "1");
        // Laterals come in pairs with the same x, so the third differs from the second in x;
        // reading it before the deletion lets the later check tell which one moved up.
        const double x2 = std::get<0>(Proyecto().DatosLateral(0, 2));
        Elegir(d, "ComboBox1", 1);
        Pulsar(d, "BitBtn2");
        EXPECT_EQ(Items(d, "ComboBox1"), V({"Lateral No 1", "Lateral No 2", "Lateral No 3"}));
        EXPECT_EQ(std::get<0>(Proyecto().DatosLateral(0, 1)), x2);  // former lateral 3
        // The refilled list has no choice, and without a chosen lateral the grid is hidden.
        EXPECT_TRUE(Grilla(d).isHidden());
    });
    EXPECT_EQ(mensajes.Textos(), V{"Error:\nTConversionException\n'y' is not a valid floating point value"});
    EXPECT_EQ(Proyecto().NumeroLaterales(0), 3);
    // Two points remain on lateral 1: its junction and emitter 1.
    EXPECT_EQ(Proyecto().NumeroNodosLateral(0, 0), 2);
}

}  // namespace
}  // namespace pelmar2b
