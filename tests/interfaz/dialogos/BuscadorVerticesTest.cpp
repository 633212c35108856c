// The element search with its blinking marker and the pipe vertex editor.
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

#include "interfaz/dialogos/FormBuscador.h"
#include "interfaz/dialogos/FormEditarVertice.h"
#include "interfaz/dialogos/LocalizadorElementos.h"
#include "interfaz/graficos/MyThread.h"
#include "tests/interfaz/dialogos/PruebaDialogos.h"

namespace {

// Chooses an entry as a user does: the combo's activation, the list's click.
void Elegir(QComboBox& Combo, const std::string& Texto, int Indice = -1) {
    // findText gives the first match, so a text that occurs twice needs an explicit index to reach
    // its second entry.
    const int i = Indice >= 0 ? Indice : Combo.findText(QString::fromStdString(Texto));
    // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
    // line.
    ASSERT_GE(i, 0) << Texto;
    Combo.setCurrentIndex(i);
    // Changing the index in code does not send activated, which Qt keeps for choices made by the
    // user; without this line the form would not react.
    emit Combo.activated(i);
}

void Elegir(QListWidget& Lista, const std::string& Texto) {
    const auto items = Lista.findItems(QString::fromStdString(Texto), Qt::MatchExactly);
    // Exactly one match is wanted, so an ID listed twice fails here just as a missing one does.
    ASSERT_EQ(items.size(), 1) << Texto;
    Lista.setCurrentItem(items.front());
    // Selecting in code sends no itemClicked either, so the click is announced by hand.
    emit Lista.itemClicked(items.front());
}

// Keeps the order shown on screen, which lets the tests check the sorting as well as the contents.
std::vector<std::string> Textos(const QListWidget& Lista) {
    std::vector<std::string> textos;
    for (int i = 0; i < Lista.count(); ++i) textos.push_back(Lista.item(i)->text().toStdString());
    return textos;
}

// Opens the search form on a network with two extra valves and gives access to the marker as the
// map holds it.
class Buscador : public PruebaDialogos {
protected:
    // The members below are built before this body runs, so the form already exists here. The
    // network is completed and drawn first, so that CargarIDs finds the new elements.
    Buscador() {
        // The blinking is built on the scripted clock of this fixture. The lambda captures this,
        // so it must not stay in gui after the fixture is gone.
        gui.SetCreadorIntermitencia([this] { return std::make_unique<TMyThread>(reloj, true); });
        RedConValvulas();
        gui.AddValvulaNueva("VRP", "V9", "K1", "N3", 0.2, 50, 0.0001, 0, false);
        gui.AddValvulaNueva("VRP", "V8", "E1", "N3", 0.2, 50, 0.0001, 0, false);
        gui.DibujarRed();
        form.Inicializar();
        form.CargarIDs();
        form.show();
    }
    // This body runs before the members are destroyed: the blinking stops while its clock still
    // exists, and the creator holding this is taken out of gui.
    ~Buscador() override {
        gui.DetenerIntermitencia();
        gui.SetCreadorIntermitencia(nullptr);
    }

    const TSeriePuntos& Marcador() const { return *gui.GetSeriesMapa().marcador; }
    // True when the marker is visible and consists of just one point at this place, so a marker
    // left behind by an earlier element also fails. The coordinates are compared exactly.
    bool MarcadorEn(double X, double Y) const {
        const auto& puntos = Marcador().Puntos();
        return Marcador().puntero.visible && puntos.size() == 1 && puntos[0].x == X && puntos[0].y == Y;
    }

    TServicioRelojGuion reloj;
    TFormBuscador form{mensajes, nullptr};
    // These references look up their controls inside form, so they must be declared after it.
    QComboBox& tipos = Control<QComboBox>(form, "CmbBoxElementos");
    QListWidget& ids = Control<QListWidget>(form, "LstBoxIDs");
};

TEST_F(Buscador, OpensOnPipesWithoutMarker) {
    EXPECT_EQ(form.windowTitle(), "Buscador");
    EXPECT_EQ(tipos.currentText(), "TUBO");
    EXPECT_EQ(tipos.count(), 8);
    // "TANQUE" stands in the list twice, at 3 and at 7. A lookup by text reaches the one at 3, so
    // tests that want the other must pass its index.
    EXPECT_EQ(tipos.itemText(3), "TANQUE");
    EXPECT_EQ(tipos.itemText(7), "TANQUE");
    for (const char* id : {"T1", "T2", "T3", "T4"}) EXPECT_EQ(ids.findItems(id, Qt::MatchExactly).size(), 1) << id;
    EXPECT_TRUE(ids.selectedItems().isEmpty());
    EXPECT_EQ(Texto(Control<QLineEdit>(form, "EditTiempo")), "2");
    EXPECT_EQ(Texto(Control<QLineEdit>(form, "TamaApuntador")), "5");
    EXPECT_EQ(Control<QComboBox>(form, "CmbClCentral").currentText(), "Azul");
    EXPECT_EQ(Control<QComboBox>(form, "CmbBoxClAlrededor").currentText(), "Amarillo");
    EXPECT_TRUE(Control<QCheckBox>(form, "CkBoxGradiente").isChecked());
    // Until an element is chosen there is neither a point on the map nor any blinking.
    EXPECT_TRUE(Marcador().Puntos().empty());
    EXPECT_FALSE(gui.GetIntermitenciaIniciada());
    GuardarPantalla(form, "form_buscador");
}

// The valves V8 and V9 run from the reservoir E1 and the tank K1: their ends are read as junctions
// of any kind.
TEST_F(Buscador, MarkerGoesWhereTheElementIs) {
    // V9 joins K1 at (300, 0) and N3 at (200, 100), so its marker goes to the middle, (250, 50);
    // V8 joins E1 at (0, 0) and N3, giving (100, 50). T3 has the vertices X1, X2 and X3 and is
    // marked at the middle one, X2 at (250, 60). An index of -1 means lookup by name; K1 is looked
    // for under the second "TANQUE", at 7.
    const struct {
        const char* tipo;
        const char* id;
        double x, y;
        int indiceTipo;
    } casos[] = {
        {"NODO", "N3", 200, 100, -1},  {"TUBO", "T2", 150, 0, -1},     {"TUBO", "T3", 250, 60, -1},
        {"VALVULA", "V9", 250, 50, -1}, {"VALVULA", "V8", 100, 50, -1}, {"BOMBA", "B1", 0, 50, -1},
        {"EMBALSE", "E1", 0, 0, -1},
        {"TANQUE", "K1", 300, 0, 7},    {"VERTICE", "X1", 230, 90, -1},
    };
    for (const auto& caso : casos) {
        Elegir(tipos, caso.tipo, caso.indiceTipo);
        // Choosing a type alone already removes the marker of the previous element, before any new
        // ID is picked.
        EXPECT_TRUE(Marcador().Puntos().empty()) << caso.tipo;
        Elegir(ids, caso.id);
        EXPECT_TRUE(MarcadorEn(caso.x, caso.y)) << caso.id;
        EXPECT_TRUE(gui.GetIntermitenciaIniciada());
    }
    // The streamed text is evaluated only when the check fails, so the index 0 is not used on an
    // empty list.
    EXPECT_TRUE(mensajes.Errores().empty()) << mensajes.Errores()[0];
}

// Positions in the display unit of X and Y, the middle vertex too.
TEST_F(Buscador, PositionsInTheDisplayUnitOfTheCoordinates) {
    // The unit is set on the coordinates of "UNION", yet pipes follow it too: 150 becomes 0.15 for
    // the middle of T2, and X2 at (250, 60) becomes (0.25, 0.06).
    for (const char* v : {"X", "Y"}) gui.SetUnidadVariable("UNION", v, "Kilometros");
    const TPosicionMapa medio = PosicionElemento(gui, "TUBO", "T2"), vertice = PosicionElemento(gui, "TUBO", "T3");
    EXPECT_NEAR(medio.x, 0.15, 1e-12);
    EXPECT_NEAR(vertice.x, 0.25, 1e-12);
    EXPECT_NEAR(vertice.y, 0.06, 1e-12);
}

TEST_F(Buscador, LookOfTheMarker) {
    // An element is located first, so that the changes below act on a marker that is on the map.
    Elegir(tipos, "NODO");
    Elegir(ids, "N1");
    Elegir(Control<QComboBox>(form, "CmbBoxForma"), "Estrella");
    // 6 is the code that CodigoFormaMarcador gives for "Estrella".
    EXPECT_EQ(static_cast<int>(Marcador().puntero.estilo), 6);
    Elegir(Control<QComboBox>(form, "CmbClCentral"), "Violeta");
    // The central colour starts the gradient and the surrounding one is its middle colour. Both
    // reach the marker at once, with no need to accept the form.
    EXPECT_EQ(Marcador().puntero.gradienteInicio, ColorRGB(127, 0, 127));
    Elegir(Control<QComboBox>(form, "CmbBoxClAlrededor"), "Naranja");
    EXPECT_EQ(Marcador().puntero.gradienteMedio, ColorRGB(255, 127, 0));
    Control<QCheckBox>(form, "CkBoxGradiente").click();
    EXPECT_FALSE(Marcador().puntero.gradiente);
    Escribir(Control<QLineEdit>(form, "TamaApuntador"), "9");
    EXPECT_EQ(Marcador().puntero.ancho, 9);
    // The size must be a whole number, so "9.5" is refused with a message.
    Escribir(Control<QLineEdit>(form, "TamaApuntador"), "9.5");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"'9.5' is not a valid integer value"});
    // A period that is no number is ignored without a message: the time stays 2 and the list still
    // holds just the error from "9.5".
    Escribir(Control<QLineEdit>(form, "EditTiempo"), "x");
    EXPECT_EQ(gui.GetTiempoIntermitencia(), 2);
    EXPECT_EQ(mensajes.Errores().size(), 1u);
}

TEST_F(Buscador, NamesAndCodesOfTheMarker) {
    // An unknown name is no error here: "Otra" falls back to 1, the code of "Circulo".
    const std::pair<const char*, int> formas[] = {{"Rectangulo", 0}, {"Circulo", 1}, {"Triangulo", 2}, {"Estrella", 6}, {"Otra", 1}};
    for (const auto& [nombre, codigo] : formas) EXPECT_EQ(CodigoFormaMarcador(nombre), codigo) << nombre;
    const std::pair<const char*, TColor> colores[] = {
        {"Negro", ColorRGB(0, 0, 0)},       {"Naranja", ColorRGB(255, 127, 0)}, {"Verde", ColorRGB(0, 255, 0)},
        {"Azul", ColorRGB(0, 0, 255)},      {"Amarillo", ColorRGB(255, 255, 0)}, {"Rojo", ColorRGB(255, 0, 0)},
        {"Violeta", ColorRGB(127, 0, 127)}, {"Cyan", ColorRGB(0, 255, 255)},    {"Gris", ColorRGB(0, 0, 255)}};
    for (const auto& [nombre, color] : colores) EXPECT_EQ(ColorMarcador(nombre), color) << nombre;
    // An unsupported type, in contrast, ends in an error, whose text Mensaje hands back.
    EXPECT_EQ(Mensaje([&] { ListaIDsTipo(gui, "VRC"); }), "El tipo VRC no es válido");
}

TEST_F(Buscador, AcceptDoublesThePeriodAndClosingStopsTheMarkerAndRedraws) {
    Elegir(tipos, "NODO");
    Elegir(ids, "N3");
    Escribir(Control<QLineEdit>(form, "EditTiempo"), "3");
    // Emptied on purpose: segments found after closing can then only come from a redraw.
    gui.GetSeriesMapa().tubos->Limpiar();
    Pulsar(form, "BtnAceptar");
    // Twice the 3 that was typed. The doubling happens because an element had been located; the
    // next test shows the period left at 3 without one.
    EXPECT_EQ(gui.GetTiempoIntermitencia(), 6);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(gui.GetIntermitenciaIniciada());
    // Closing removes the marker from the map as well as stopping the blinking.
    EXPECT_TRUE(Marcador().Puntos().empty());
    EXPECT_FALSE(gui.GetSeriesMapa().tubos->Segmentos().empty());
}

TEST_F(Buscador, AcceptBeforeLocatingOnlyCloses) {
    Escribir(Control<QLineEdit>(form, "EditTiempo"), "3");
    Pulsar(form, "BtnAceptar");
    EXPECT_EQ(gui.GetTiempoIntermitencia(), 3);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(Buscador, ReopeningRestoresTheDefaults) {
    Elegir(Control<QComboBox>(form, "CmbBoxForma"), "Triangulo");
    Escribir(Control<QLineEdit>(form, "TamaApuntador"), "8");
    form.close();
    // Both calls must answer the same object. It is separate from the fixture's own form, which is
    // the one closed and prepared again here.
    TFormBuscador& unica = TFormBuscador::GetInstance(mensajes, nullptr);
    EXPECT_EQ(&unica, &TFormBuscador::GetInstance(mensajes, nullptr));
    // The same two calls the constructor made, in the same order, as when the form is opened anew.
    form.Inicializar();
    form.CargarIDs();
    EXPECT_EQ(Texto(Control<QLineEdit>(form, "TamaApuntador")), "5");
    // The default has to reach gui too; resetting just the field would leave the marker at size 8.
    EXPECT_EQ(gui.GetTamanoMarcador(), 5);
}

// Fixture for the vertex editor. Stored values and displayed texts are read separately, so a test
// can tell what was written from what is merely shown.
class Vertices : public PruebaDialogos {
protected:
    Vertices() { RedConValvulas(); }
    // Read from the network in the order X, Y, Z, the same order that Edits uses for the fields.
    std::vector<double> Coordenadas(const std::string& ID) {
        return {gui.GetValorVariable("VERTICE", "X", ID), gui.GetValorVariable("VERTICE", "Y", ID),
                gui.GetValorVariable("VERTICE", "Z", ID)};
    }
    std::vector<std::string> Edits(QWidget& Form) {
        return {Texto(Control<QLineEdit>(Form, "EditX")), Texto(Control<QLineEdit>(Form, "EditY")),
                Texto(Control<QLineEdit>(Form, "EditZ"))};
    }
};

TEST_F(Vertices, WithoutPipesWithVerticesTheEditorDoesNotOpen) {
    // T3 is the one pipe of the fixture with vertices, so this leaves the editor nothing to show.
    gui.DelVerticesTubo("T3");
    TFormEditarVertice form(mensajes, nullptr);
    // Shown before Inicializar so that the last check means something: the form has to be hidden
    // by the failure, not merely never opened.
    form.show();
    EXPECT_EQ(Mensaje([&] { form.Inicializar(); }), "No hay tubos con vértices.");
    EXPECT_FALSE(form.isVisible());
}

TEST_F(Vertices, ShowsTheFirstPipeAndItsFirstVertexAndWritesIt) {
    TFormEditarVertice form(mensajes, nullptr);
    form.Inicializar();
    EXPECT_EQ(form.windowTitle(), "Editar Vertices");
    EXPECT_EQ(Control<QComboBox>(form, "CmbBoxTuboIDs").currentText(), "T3");
    auto& lista = Control<QListWidget>(form, "LstBoxVertices");
    EXPECT_EQ(Textos(lista), (std::vector<std::string>{"X1", "X2", "X3"}));
    EXPECT_EQ(Edits(form), (std::vector<std::string>{"230", "90", "21"}));
    GuardarPantalla(form, "form_editar_vertice");
    Elegir(lista, "X2");
    EXPECT_EQ(Edits(form), (std::vector<std::string>{"250", "60", "22"}));
    // One field is changed and Save pressed; X and Z of X2 must come back as 250 and 22, and the
    // edit must go to the vertex chosen in the list.
    Escribir(Control<QLineEdit>(form, "EditY"), "65.5");
    Pulsar(form, "SpdBtnGuardar");
    EXPECT_EQ(Coordenadas("X2"), (std::vector<double>{250, 65.5, 22}));
}

TEST_F(Vertices, AnotherPipeShowsItsFirstVertex) {
    // Added in reverse order, Y2 before Y1, to show that the list is sorted by ID and not by time
    // of creation.
    gui.AddVertice("Y2", "T2", 160, 12, 6);
    gui.AddVertice("Y1", "T2", 150, 10, 5);
    TFormEditarVertice form(mensajes, nullptr);
    form.Inicializar();
    Elegir(Control<QComboBox>(form, "CmbBoxTuboIDs"), "T2");
    EXPECT_EQ(Textos(Control<QListWidget>(form, "LstBoxVertices")), (std::vector<std::string>{"Y1", "Y2"}));
    EXPECT_EQ(Edits(form), (std::vector<std::string>{"150", "10", "5"}));
    // No vertex has been clicked: changing the pipe already makes Y1 current, so Save writes to
    // it.
    Escribir(Control<QLineEdit>(form, "EditX"), "155");
    Pulsar(form, "SpdBtnGuardar");
    EXPECT_EQ(Coordenadas("Y1"), (std::vector<double>{155, 10, 5}));
}

// The new vertex's ID sorts before "X1": it is selected by its ID, not by its place.
TEST_F(Vertices, PlusAddsAVertexAtTheOriginSelected) {
    TFormEditarVertice form(mensajes, nullptr);
    form.Inicializar();
    Pulsar(form, "BtnAgregarVertice");
    auto& lista = Control<QListWidget>(form, "LstBoxVertices");
    ASSERT_EQ(lista.count(), 4);
    // The ID is made up by the program, so the test reads it from the current entry instead of
    // expecting a given name.
    const std::string nuevo = lista.currentItem()->text().toStdString();
    EXPECT_EQ(gui.GetVerticesTubo("T3").Count(), 4);
    EXPECT_EQ(lista.currentRow(), 0);
    EXPECT_EQ(Coordenadas(nuevo), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(Edits(form), (std::vector<std::string>{"0", "0", "0"}));
    // The new vertex is also the one being edited, so Save must write 240 to it and not to X1,
    // which was shown before.
    Escribir(Control<QLineEdit>(form, "EditX"), "240");
    Pulsar(form, "SpdBtnGuardar");
    EXPECT_EQ(Coordenadas(nuevo)[0], 240);
}

TEST_F(Vertices, MinusRemovesTheSelectedAndShowsTheLast) {
    TFormEditarVertice form(mensajes, nullptr);
    form.Inicializar();
    auto& lista = Control<QListWidget>(form, "LstBoxVertices");
    Elegir(lista, "X2");
    Pulsar(form, "BtnQuitarVertice");
    EXPECT_EQ(Textos(lista), (std::vector<std::string>{"X1", "X3"}));
    // After a removal the last vertex left becomes current and its values replace those of X2 in
    // the fields.
    EXPECT_EQ(lista.currentItem()->text(), "X3");
    EXPECT_EQ(Edits(form), (std::vector<std::string>{"250", "30", "23"}));
    // With no current row the removal is refused by a message naming the index -1, and both
    // remaining vertices are kept.
    lista.setCurrentRow(-1);
    Pulsar(form, "BtnQuitarVertice");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"List index out of bounds (-1)"});
    EXPECT_EQ(gui.GetVerticesTubo("T3").Count(), 2);
}

TEST_F(Vertices, RemovingTheLastVertexClosesTheEditor) {
    // Leaves X1 as the sole vertex, so one press of the button empties the pipe.
    gui.DelVertice("X2");
    gui.DelVertice("X3");
    TFormEditarVertice form(mensajes, nullptr);
    form.Inicializar();
    form.show();
    Pulsar(form, "BtnQuitarVertice");
    // The text is the same as when opening without vertices. There the error reached the test
    // through Mensaje; here it comes out of a button press and is shown through mensajes.
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"No hay tubos con vértices."});
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(gui.TieneVertices("T3"));
}

TEST_F(Vertices, NonNumberWritesNothingAndKeepsTheEditorOpen) {
    TFormEditarVertice form(mensajes, nullptr);
    form.Inicializar();
    form.show();
    Control<QLineEdit>(form, "EditY").setText("abc");
    Pulsar(form, "BtnAceptar");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"'abc' is not a valid floating point value"});
    EXPECT_TRUE(form.isVisible());
    // None of the three coordinates may change: one bad field stops the whole write, not just its
    // own part.
    EXPECT_EQ(Coordenadas("X1"), (std::vector<double>{230, 90, 21}));
}

TEST_F(Vertices, AcceptWritesAndCancelDoesNotBothRedraw) {
    // Cancel must come first. The network is shared by both rounds, so after an accepted 30 the
    // check for the original 21 would fail.
    for (const char* boton : {"BtnCancelar", "BtnAceptar"}) {
        TFormEditarVertice form(mensajes, nullptr);
        form.Inicializar();
        form.show();
        Control<QLineEdit>(form, "EditZ").setText("30");
        // Cleared so that segments present after the button prove the redraw, which is expected of
        // both buttons.
        gui.GetSeriesMapa().tubos->Limpiar();
        Pulsar(form, boton);
        EXPECT_FALSE(form.isVisible());
        EXPECT_FALSE(gui.GetSeriesMapa().tubos->Segmentos().empty()) << boton;
        EXPECT_EQ(Coordenadas("X1")[2], std::string(boton) == "BtnAceptar" ? 30 : 21) << boton;
    }
}

}  // namespace
