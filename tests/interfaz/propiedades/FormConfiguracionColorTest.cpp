// "Configuración de Propiedades Gráficas": making, editing, deleting and assigning colour scales,
// and the graphic options.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "PruebaPropiedades.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/propiedades/FormConfiguracionColor.h"
#include "interfaz/propiedades/FrameCrearEscalaColor.h"
#include "interfaz/propiedades/FrameListaEscalas.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "logica/utilidades/FormatoNumerico.h"

namespace {

// Drives the colour configuration window with simulated clicks and scripted dialog replies, then
// checks both its widgets and the gui controller behind it. The fixture shows one window per test
// and finds controls by object name; a colour reply has to be queued in dialogos before the click
// that asks for it. The scale tests follow a list of colours from the editor panels into the
// controller and back to the strip painted in the scale's row. The option tests compare ten text
// boxes with ten controller values by position, so kCajas and Opciones must keep the same order.
const TColor rojo = ColorRGB(255, 0, 0), verde = ColorRGB(0, 255, 0), azul = ColorRGB(0, 0, 255);

// Keeps the colours in the order given, which matters because the strips computed from the list
// are compared cell by cell.
TIntegerList Lista(std::initializer_list<TColor> colores) {
    TIntegerList l;
    for (TColor c : colores) l.Add(c);
    return l;
}

class FormConfiguracionColorPrueba : public PruebaPropiedades {
protected:
    // The window is shown here, not only built: a later test checks that accepting hides it, which
    // would prove nothing for a window that was never visible.
    FormConfiguracionColorPrueba() { form.resize(900, 760); form.show(); }

    // Hijo throws when no child has this type and name, so these lookups never yield a null
    // reference; a renamed control ends the test with its name in the message.
    TFrameListaEscalas& ListaEscalas() { return Hijo<TFrameListaEscalas>(form, "FrameListaEscalas"); }
    TFrameCrearEscalaColor& Editor() { return Hijo<TFrameCrearEscalaColor>(form, "FrameCrearEscalaColor"); }
    TStringGrid& Grid() { return ListaEscalas().Grid(); }
    std::string Etiqueta() { return Hijo<QLabel>(form, "LabelEscalaActual").text().toStdString(); }
    std::string BotonGuardar() { return Editor().BotonGuardar().text().toStdString(); }
    // Searches column 0 from row 0, as this grid has no header row, and returns the first match or
    // -1.
    int FilaDe(const std::string& nombre) {
        for (int f = 0; f < Grid().RowCount(); ++f)
            if (Grid().Celda(0, f) == nombre) return f;
        return -1;
    }
    // Expects a listed name, since the -1 of FilaDe is not handled here. The scroll comes first
    // because the click point is taken in viewport coordinates and a row outside the visible part
    // would put it off the viewport.
    void ClicFila(const std::string& nombre) {
        const int fila = FilaDe(nombre);
        Grid().scrollToItem(Grid().item(fila, 0));
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, Grid().RectanguloCelda(0, fila).center());
    }
    // Reads the strip back from the matrix of painted colours, where the column is the position
    // along the strip and the row is the grid row. The vectors compared with it have 170 entries,
    // so kLargoFranja has to agree with that number.
    std::vector<TColor> FranjaPintada(int fila) {
        std::vector<TColor> franja;
        for (int c = 0; c < TFrameListaEscalas::kLargoFranja; ++c) franja.push_back(ListaEscalas().GetColoresPintados().GetValor(c, fila));
        return franja;
    }
    // Queues one reply and presses once per colour, so three colours mean three dialogs and three
    // panels in the same order.
    void AgregarColores(std::initializer_list<TColor> colores) {
        for (TColor c : colores) {
            dialogos.ResponderColor(c);
            Pulsar(form, "BtnAgregarColor");
        }
    }
    void Nombrar(const char* nombre) {
        Hijo<QLineEdit>(form, "EditNombreEscala").setText(QString::fromUtf8(nombre));
    }
    std::vector<std::string> Errores() { return mensajes.Errores(); }

    // Declared in the derived class, so it is built after the scripted services of the base and
    // destroyed before them. It has no parent, so no other widget deletes it.
    TFormConfiguracionColor form{servicios, nullptr};
};

TEST_F(FormConfiguracionColorPrueba, CreatingAScaleAddsItsRowAndEmptiesTheEditor) {
    // A new controller starts with 11 scales; the row counts of 12 and 10 in these tests are this
    // number plus or minus one.
    EXPECT_EQ(Grid().RowCount(), 11);
    EXPECT_EQ(BotonGuardar(), "Crear");
    AgregarColores({rojo, verde, azul});
    // The empty reply acts as a cancelled dialog. Four presses record four starting colours but
    // leave three panels, and blue appears among the starting colours only because this fourth
    // dialog did open.
    dialogos.ResponderColor(std::nullopt);
    Pulsar(form, "BtnAgregarColor");
    // The colour dialog opens at the last colour accepted; a cancelled one adds nothing.
    EXPECT_EQ(dialogos.ColoresIniciales(), (std::vector<TColor>{kColorNegro, rojo, verde, azul}));
    // Stops the test if a panel is missing, because the loop below takes panels by index.
    ASSERT_EQ(Editor().GetNumPaneles(), 3);
    for (int k = 0; k < 3; ++k) {
        const TPanelColor& panel = Editor().GetPanel(k);
        EXPECT_EQ(panel.objectName().toStdString(), "FramePanelColor" + std::to_string(k));
        // Panels stand in a row at x = 10, 42 and 74: each is 30 wide and leaves a gap of 2 before
        // the next.
        EXPECT_EQ(panel.geometry(), QRect(10 + 32 * k, 30, 30, 30));
        EXPECT_EQ(panel.parentWidget(), &Editor());
    }
    EXPECT_EQ(Editor().GetPanel(2).GetColor(), azul);
    GuardarPantalla(form, "configuracion_color_escalas");

    Nombrar("Mía");
    Pulsar(form, "BtnGuardarEscala");
    EXPECT_EQ(Errores(), std::vector<std::string>{});
    EXPECT_EQ(Grid().RowCount(), 12);
    EXPECT_EQ(ListaEscalas().GetColoresPintados().GetNumFilas(), 12);
    // The row is found by name, so the test does not depend on where the list places a new scale.
    // The assertion after it keeps a -1 from being used as a row.
    const int fila = FilaDe("Mía");
    ASSERT_GE(fila, 0);
    EXPECT_EQ(FranjaPintada(fila), CalcularColoresFranja(Lista({rojo, verde, azul}), 170));
    // The previous check takes its expected value from CalcularColoresFranja; this one ties the
    // start of the strip to a fixed colour, the first of the scale.
    EXPECT_EQ(FranjaPintada(fila).front(), rojo);
    // A successful save leaves the editor ready for another scale: no panels, no name, and the
    // button back to creating.
    EXPECT_EQ(Editor().GetNumPaneles(), 0);
    EXPECT_EQ(Hijo<QLineEdit>(form, "EditNombreEscala").text(), "");
    EXPECT_EQ(BotonGuardar(), "Crear");
    EXPECT_EQ(gui.GetColoresEscala("Mía").Count(), 3);
}

TEST_F(FormConfiguracionColorPrueba, EditingReplacesTheColoursOrAddsAScaleUnderANewName) {
    // The click selects the row that BtnEditar then loads into the editor, so it has to come
    // first.
    ClicFila("Fuego");
    Pulsar(form, "BtnEditar");
    EXPECT_EQ(Hijo<QLineEdit>(form, "EditNombreEscala").text(), "Fuego");
    ASSERT_EQ(Editor().GetNumPaneles(), 2);
    EXPECT_EQ(Editor().GetPanel(0).GetColor(), ColorRGB(255, 255, 0));
    EXPECT_EQ(BotonGuardar(), "Actualizar");
    // A click on a panel changes its colour.
    dialogos.ResponderColor(azul);
    QTest::mouseClick(&Editor().GetPanel(1), Qt::LeftButton);
    // The last starting colour recorded is the one panel 1 had before the change, so the dialog
    // opens at the colour of the clicked panel and not at the last one accepted.
    EXPECT_EQ(dialogos.ColoresIniciales().back(), rojo);
    Pulsar(form, "BtnGuardarEscala");
    // The name was left as it was, so the scale is replaced and the count stays at 11. Position 1
    // is the second colour, counted from zero; the yellow of panel 0 is kept in the expected
    // strip.
    EXPECT_EQ(Grid().RowCount(), 11);
    EXPECT_EQ(gui.GetColoresEscala("Fuego").Get(1), azul);
    EXPECT_EQ(FranjaPintada(FilaDe("Fuego")), CalcularColoresFranja(Lista({ColorRGB(255, 255, 0), azul}), 170));
    EXPECT_EQ(BotonGuardar(), "Crear");

    ClicFila("Agua");
    Pulsar(form, "BtnEditar");
    // Changing the name before saving turns the edit into an addition: the rows go from 11 to 12
    // and Agua remains beside Agua2 with the same number of colours.
    Nombrar("Agua2");
    Pulsar(form, "BtnGuardarEscala");
    EXPECT_EQ(Grid().RowCount(), 12);
    EXPECT_EQ(gui.GetColoresEscala("Agua2").Count(), gui.GetColoresEscala("Agua").Count());
}

TEST_F(FormConfiguracionColorPrueba, AOneColourScalePaintsAUniformStrip) {
    AgregarColores({verde});
    Nombrar("Verde");
    Pulsar(form, "BtnGuardarEscala");
    // With one colour there is nothing to blend towards, so all 170 cells are equal. The expected
    // vector is written out directly instead of being computed by CalcularColoresFranja.
    EXPECT_EQ(FranjaPintada(FilaDe("Verde")), std::vector<TColor>(170, verde));
}

TEST_F(FormConfiguracionColorPrueba, TargetListMarksItsScaleAndAClickAssignsAnother) {
    auto& destinos = Hijo<QComboBox>(form, "CmbElementos");
    ASSERT_EQ(destinos.count(), 7);
    EXPECT_EQ(Texto(destinos), "Nodos");
    EXPECT_EQ(Etiqueta(), "Escala: Rojo azul");
    EXPECT_EQ(ListaEscalas().GetEscalaSeleccionada(), "Rojo azul");
    // Changing the target has to reload both the label and the marked row, as each target holds
    // its own scale.
    Elegir(destinos, "Tubos");
    EXPECT_EQ(Etiqueta(), "Escala: Predeterminada");
    EXPECT_EQ(ListaEscalas().GetEscalaSeleccionada(), "Predeterminada");
    // A click on a row assigns its scale at once, without an accept button, and only to the target
    // chosen in the combo: Tubos becomes Agua while Nodos keeps Rojo azul.
    ClicFila("Agua");
    EXPECT_EQ(gui.GetEscalaAsignada("Tubos"), "Agua");
    EXPECT_EQ(gui.GetEscalaAsignada("Nodos"), "Rojo azul");
    EXPECT_EQ(Etiqueta(), "Escala: Agua");
    // Selects the target from code instead of through the combo's activated signal; the combo and
    // the marked scale must follow all the same.
    form.SeleccionarElemento("Terreno");
    EXPECT_EQ(Texto(destinos), "Terreno");
    EXPECT_EQ(ListaEscalas().GetEscalaSeleccionada(), "Café");
}

TEST_F(FormConfiguracionColorPrueba, DeletingAScaleAndTheOnlyOneRefused) {
    Elegir(Hijo<QComboBox>(form, "CmbElementos"), "Embalses");
    // This click both selects Fuego and assigns it to Embalses, so the deletion below removes a
    // scale that is in use and the target must end with another one, here Agua.
    ClicFila("Fuego");
    Pulsar(form, "BtnEliminar");
    EXPECT_EQ(Grid().RowCount(), 10);
    EXPECT_EQ(FilaDe("Fuego"), -1);
    EXPECT_EQ(Etiqueta(), "Escala: Agua");
    EXPECT_EQ(ListaEscalas().GetEscalaSeleccionada(), "Agua");

    for (const std::string& nombre : gui.GetNombresEscalas())
        if (nombre != "Café") gui.EliminarEscala(nombre);
    // A second window is built after the deletions so that its list starts with the single
    // remaining scale. The fixture's Grid and ClicFila act on form, hence the grid looked up in
    // this window.
    TFormConfiguracionColor unica(servicios, nullptr);
    unica.show();
    TStringGrid& grid = Hijo<TFrameListaEscalas>(unica, "FrameListaEscalas").Grid();
    ASSERT_EQ(grid.RowCount(), 1);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.RectanguloCelda(0, 0).center());
    Pulsar(unica, "BtnEliminar");
    EXPECT_EQ(Errores(), std::vector<std::string>{"No se puede eliminar la única escala"});
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.Celda(0, 0), "Café");
}

TEST_F(FormConfiguracionColorPrueba, SavingWithoutANameOrColoursStoresNothing) {
    // Three failed saves show the order of the checks. With neither name nor colour the name is
    // reported, with a colour only it is the name again, and with a name but its colour removed it
    // is the colour.
    Pulsar(form, "BtnGuardarEscala");
    AgregarColores({rojo});
    Pulsar(form, "BtnGuardarEscala");
    Pulsar(form, "BtnEliminarColor");
    Nombrar("Nueva");
    Pulsar(form, "BtnGuardarEscala");
    Pulsar(form, "BtnEliminarColor");  // with no panel it does nothing
    EXPECT_EQ(Errores(), (std::vector<std::string>{"Debe escribir un nombre para la escala",
                                                   "Debe escribir un nombre para la escala",
                                                   "Debe elegir al menos un color"}));
    EXPECT_EQ(gui.GetNumEscalas(), 11);
    EXPECT_FALSE(gui.ExisteEscala("Nueva"));
}

// The values of "Opciones Gráficas" in the controller, in the order they are stored.
std::vector<double> Opciones(TControlGUI& gui) {
    // Position i here belongs to kCajas[i], and a test replaces the first values of this vector to
    // predict a partial store, so a change of order must be made in both. Everything is turned
    // into double because the exponent is a real number.
    return {double(gui.GetNumCurvasNivel()), double(gui.GetResolucionHorizontal()), double(gui.GetResolucionVertical()),
            double(gui.GetTransparenciaSuperficie()), gui.GetExponenteInterpolacion(), double(gui.GetTamanoNodos()),
            double(gui.GetAnchoFlechas()), double(gui.GetAltoFlechas()), double(gui.GetGrosorTuberias()),
            double(gui.GetTamanoFuenteEjes())};
}

// The order is that of Opciones, not just a list of names: the tests pair each box with a value by
// its index.
const char* const kCajas[] = {"EditNumCurvas",   "EditResolucionHorizontal", "EditResolucionVertical",
                              "EditTransparencia", "EditExponente",          "EditTamanoNodos",
                              "EditAnchoFlechas", "EditAltoFlechas",         "EditGrosorTuberias",
                              "EditTamanoEjes"};

TEST_F(FormConfiguracionColorPrueba, GraphicOptionsLoadAndAreAllStored) {
    Hijo<QTabWidget>(form, "PagOpciones").setCurrentIndex(1);
    GuardarPantalla(form, "configuracion_color_opciones");
    std::vector<std::string> cargados;
    for (const char* caja : kCajas) cargados.push_back(Hijo<QLineEdit>(form, caja).text().toStdString());
    EXPECT_EQ(cargados, (std::vector<std::string>{"20", "25", "25", "40", "2", "3", "7", "6", "2", "12"}));
    // One value per entry of kCajas. The -1.5 falls on EditExponente, the box that takes a real
    // number, and shows that a negative exponent is accepted.
    const char* nuevos[] = {"30", "50", "60", "70", "-1.5", "4", "8", "9", "3", "10"};
    for (size_t i = 0; i < std::size(kCajas); ++i) Hijo<QLineEdit>(form, kCajas[i]).setText(nuevos[i]);
    Pulsar(form, "BtnAceptarOpciones");
    EXPECT_EQ(Errores(), std::vector<std::string>{});
    EXPECT_EQ(Opciones(gui), (std::vector<double>{30, 50, 60, 70, -1.5, 4, 8, 9, 3, 10}));
    EXPECT_FALSE(form.isVisible());
}

// A box that is no number stores nothing; a value the controller refuses stops the storing there.
TEST_F(FormConfiguracionColorPrueba, GraphicOptionsCheckEveryBoxFirstThenStoreInOrder) {
    // guardados is how many leading values reach the controller before the error. It is 0 when a
    // box cannot be parsed; otherwise it equals the index of the refused box, such as 5 for
    // EditTamanoNodos, which has five boxes before it.
    struct Caso {
        const char* caja;
        const char* texto;
        std::string error;
        size_t guardados;
    };
    // The first case spoils the last box and still expects nothing stored, which shows that
    // parsing of all boxes comes before any storing. In the second, a comma is not taken as the
    // decimal separator.
    const Caso casos[] = {
        {"EditTamanoEjes", "x", "'x' is not a valid integer value", 0},
        {"EditExponente", "2,5", "'2,5' is not a valid floating point value", 0},
        {"EditNumCurvas", "", "'' is not a valid integer value", 0},
        {"EditTamanoNodos", "0", "El tamaño de los Nodos debe ser mayor a 0", 5},
        {"EditAltoFlechas", "-1", "El alto de las flechas debe ser mayor o igual a 0", 7},
    };
    const std::vector<double> nuevos{30, 50, 60, 70, -1.5, 4, 8, 9, 3, 10};
    for (const Caso& c : casos) {
        // Messages accumulate in the scripted service, so they are cleared for each case to expect
        // exactly one.
        mensajes.Limpiar();
        TFormConfiguracionColor opciones(servicios, nullptr);
        opciones.show();
        for (size_t i = 0; i < std::size(kCajas); ++i)
            Hijo<QLineEdit>(opciones, kCajas[i]).setText(QString::fromStdString(FormatearReal(nuevos[i])));
        Hijo<QLineEdit>(opciones, c.caja).setText(c.texto);
        // Taken before the click because the controller keeps what earlier cases stored. For
        // EditTamanoNodos the expectation is 30, 50, 60, 70, -1.5 followed by the old 3, 7, 6, 2,
        // 12; the next case starts from that and replaces seven values.
        std::vector<double> esperadas = Opciones(gui);
        std::copy_n(nuevos.begin(), c.guardados, esperadas.begin());
        // The previous test presses BtnAceptarOpciones; this button has to store the options as
        // well, with the same checks.
        Pulsar(opciones, "BtnAceptarEscalas");
        EXPECT_EQ(Errores(), std::vector<std::string>{c.error}) << c.caja;
        EXPECT_EQ(Opciones(gui), esperadas) << c.caja;
        EXPECT_TRUE(opciones.isVisible()) << c.caja;
    }
}

TEST_F(FormConfiguracionColorPrueba, BackgroundPanelSetsTheMapBackgroundAtOnce) {
    auto& panel = Hijo<TPanelColor>(form, "PanelFondo");
    EXPECT_EQ(panel.GetColor(), kColorBlanco);
    EXPECT_EQ(panel.toolTip(), "Haga click aca para seleccionar el color de fondo de la ventana principal");
    // The first click accepts green and the second is cancelled. The second dialog starts at
    // green, so the panel had already taken it, and the cancel leaves panel and controller as they
    // were. No accept button is involved.
    dialogos.ResponderColor(verde);
    QTest::mouseClick(&panel, Qt::LeftButton);
    dialogos.ResponderColor(std::nullopt);
    QTest::mouseClick(&panel, Qt::LeftButton);
    EXPECT_EQ(dialogos.ColoresIniciales(), (std::vector<TColor>{kColorBlanco, verde}));
    EXPECT_EQ(panel.GetColor(), verde);
    EXPECT_EQ(gui.GetColorFondo(), verde);
}

}  // namespace
