// "Visualización de propiedades" and the colour-scale window of a family.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "PruebaPropiedades.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/graficos/GraficoEscena.h"
#include "interfaz/propiedades/FormEscala.h"
#include "interfaz/propiedades/FormVisualizacionPropiedades.h"
#include "interfaz/propiedades/FrameVisualizacionPropiedad.h"
#include "interfaz/propiedades/FrameVisualizacionPropiedades.h"
#include "interfaz/servicios/CapturaPantalla.h"

namespace {

// What a family's frame shows.
struct TVista {
    // Vista reads these values from a frame and Opciones from the controller, while Poner writes
    // them into a frame, so one comparison covers a whole family. They are filled by position in
    // braces throughout the tests; with four flags of the same type, a changed order would still
    // compile and silently swap their meaning.
    std::string variable, unidad;
    bool etiqueta, colores, escala, mostrarId;
    bool operator==(const TVista&) const = default;
};

// Lets a failed comparison print its values. The flags come out as digits in declaration order: Z
// in Pies with label, colours and ID on but no scale prints as "Z Pies 1101".
std::ostream& operator<<(std::ostream& os, const TVista& v) {
    return os << v.variable << " " << v.unidad << " " << v.etiqueta << v.colores << v.escala << v.mostrarId;
}

class VisualizacionPrueba : public PruebaPropiedades {
protected:
    // Goes through the frame's getters, not its child controls, so a comparison after Poner also
    // checks that the getters follow the controls.
    static TVista Vista(const TFrameVisualizacionPropiedad& f) {
        return {f.GetVariable(), f.GetUnidad(), f.GetEtiqueta(), f.GetColores(), f.GetEscala(), f.GetMostrarId()};
    }
    // The options the controller holds for a family.
    TVista Opciones(const std::string& tipo) {
        // Any kind other than NODO and EMBALSE is answered as TUBO. The unit is asked for the
        // variable chosen at that moment, so it changes along with the variable.
        if (tipo == "NODO")
            return {gui.GetNodoProp(), gui.GetUnidadVariable("NODO", gui.GetNodoProp()), gui.GetEtiquetaNodos(),
                    gui.GetColoresNodos(), gui.GetMostrarEscalaNodos(), gui.GetMostrarIdNodos()};
        if (tipo == "EMBALSE")
            return {gui.GetEmbalseProp(), gui.GetUnidadVariable("EMBALSE", gui.GetEmbalseProp()),
                    gui.GetEtiquetaEmbalses(), gui.GetColoresEmbalses(), gui.GetMostrarEscalaEmbalses(),
                    gui.GetMostrarIdEmbalses()};
        return {gui.GetTuboProp(), gui.GetUnidadVariable("TUBO", gui.GetTuboProp()), gui.GetEtiquetaTubos(),
                gui.GetColoresTubos(), gui.GetMostrarEscalaTubos(), gui.GetMostrarIdTubos()};
    }
    // Sets a frame's controls as the user does.
    static void Poner(TFrameVisualizacionPropiedad& f, const TVista& v) {
        // The variable goes first because choosing it refills the unit list; a unit picked before
        // would be looked up among those of the previous variable. Elegir throws if the text is
        // not listed.
        Elegir(Hijo<QComboBox>(f, "ComboBoxVariables"), v.variable);
        Elegir(Hijo<QComboBox>(f, "ComboBoxUnidades"), v.unidad);
        Hijo<QCheckBox>(f, "CheckBoxEtiqueta").setChecked(v.etiqueta);
        Hijo<QCheckBox>(f, "CheckBoxColores").setChecked(v.colores);
        Hijo<QCheckBox>(f, "CheckBoxEscala").setChecked(v.escala);
        // Clicks the button that should end up checked, since an exclusive radio button cannot be
        // cleared by unchecking it directly.
        Hijo<QRadioButton>(f, v.mostrarId ? "RadioButtonId" : "RadioButtonValor").click();
    }
};

TEST_F(VisualizacionPrueba, EachFamilysFrameLoadsTheControllersChoices) {
    // The choices are set before the window is built, and they differ between families, so a frame
    // loaded with another family's options would fail the comparison.
    gui.SetNodoProp("Z");
    gui.SetUnidadVariable("NODO", "Z", "Pies");
    gui.SetEtiquetaNodos(true);
    gui.SetMostrarIdNodos(true);
    gui.SetMostrarEscalaEmbalses(true);
    gui.SetColoresTubos(false);
    gui.SetTuboProp("LONGITUD");
    TFormVisualizacionPropiedades form(servicios, nullptr);
    form.show();
    GuardarPantalla(form, "visualizacion_propiedades");
    EXPECT_EQ(form.windowTitle(), "Visualización de propiedades");
    const TFrameVisualizacionPropiedades& frame = form.Frame();
    EXPECT_EQ(frame.FrameVisPropNodo().title(), "Propiedad de los nudos");
    EXPECT_EQ(frame.FrameVisPropEmbalse().title(), "Propiedad de los embalses");
    EXPECT_EQ(frame.FrameVisPropTubo().title(), "Propiedad de los tubos");
    EXPECT_EQ(Vista(frame.FrameVisPropNodo()), (TVista{"Z", "Pies", true, true, false, true}));
    // Only the scale was switched on for the reservoirs; the other values are the controller's
    // defaults for them.
    EXPECT_EQ(Vista(frame.FrameVisPropEmbalse()), (TVista{"LGH", "Metros", true, true, true, false}));
    EXPECT_EQ(Vista(frame.FrameVisPropTubo()), (TVista{"LONGITUD", "Metros", false, false, false, false}));
    const std::pair<const char*, const char*> familias[] = {
        {"FrameVisPropNodo", "NODO"}, {"FrameVisPropEmbalse", "EMBALSE"}, {"FrameVisPropTubo", "TUBO"}};
    // Finds the frames by object name and compares them with the live controller, where the checks
    // above used accessors and fixed values. Both ways must lead to the right family.
    for (const auto& [nombre, tipo] : familias)
        EXPECT_EQ(Vista(Hijo<TFrameVisualizacionPropiedad>(form, nombre)), Opciones(tipo)) << tipo;
    const auto& variables = Hijo<QComboBox>(frame.FrameVisPropNodo(), "ComboBoxVariables");
    // The list offers the variables that are both editable and visible, and the unit list follows
    // the variable loaded, here Z.
    EXPECT_EQ(variables.count(), gui.GetVariablesEditablesVisibles("NODO").Count());
    EXPECT_EQ(Hijo<QComboBox>(frame.FrameVisPropNodo(), "ComboBoxUnidades").count(),
              gui.GetUnidadesVariable("NODO", "Z").Count());
}

TEST_F(VisualizacionPrueba, AceptarStoresEveryFamilyAndCancelarNone) {
    const TVista nodo{"DEMANDA_BASE", "Lps", false, true, true, true};
    const TVista embalse{"Z", "Pies", false, false, true, true};
    const TVista tubo{"DIAMETRO", "Pulgadas", true, false, true, true};
    // Cancelling has to be tried first. After an accept the controller would already hold the new
    // values, and a cancel that stored them would go unnoticed.
    for (const bool aceptar : {false, true}) {
        const TVista antes[] = {Opciones("NODO"), Opciones("EMBALSE"), Opciones("TUBO")};
        TFormVisualizacionPropiedades form(servicios, nullptr);
        form.show();
        Poner(form.Frame().FrameVisPropNodo(), nodo);
        Poner(form.Frame().FrameVisPropEmbalse(), embalse);
        Poner(form.Frame().FrameVisPropTubo(), tubo);
        // Confirms that the controls took the values, so that a cancel leaving the controller
        // unchanged means something.
        EXPECT_EQ(Vista(form.Frame().FrameVisPropTubo()), tubo);
        Pulsar(form, aceptar ? "BtnAceptar" : "BtnCancelar");
        EXPECT_FALSE(form.isVisible());
        // Both buttons hide the window, so the dialog result is what tells them apart.
        EXPECT_EQ(form.result(), aceptar ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(Opciones("NODO"), aceptar ? nodo : antes[0]);
        EXPECT_EQ(Opciones("EMBALSE"), aceptar ? embalse : antes[1]);
        EXPECT_EQ(Opciones("TUBO"), aceptar ? tubo : antes[2]);
    }
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{});
}

// A variable listed when the form opened that is no longer visible (the results went away) has no
// units; "Aceptar" then stops at the junctions, after the reservoirs and before the pipes.
TEST_F(VisualizacionPrueba, AVariableWithoutUnitsLeavesTheUnitListEmpty) {
    RedCompleta();
    // The calculation is what makes PRESION visible; the window must be built while it is, so that
    // its list contains the variable.
    gui.CalcularHidraulica();
    ASSERT_TRUE(gui.GetListaVariablesVisibles("NODO").Existe("PRESION"));
    TFormVisualizacionPropiedades form(servicios, nullptr);
    form.show();
    // Replaces the network under the open window: its combo still lists PRESION although the
    // controller no longer shows it.
    gui.NuevaRed();
    ASSERT_FALSE(gui.GetListaVariablesVisibles("NODO").Existe("PRESION"));
    TFrameVisualizacionPropiedad& nodo = form.Frame().FrameVisPropNodo();
    Elegir(Hijo<QComboBox>(nodo, "ComboBoxVariables"), "PRESION");
    EXPECT_EQ(Hijo<QComboBox>(nodo, "ComboBoxUnidades").count(), 0);
    EXPECT_EQ(nodo.GetUnidad(), "");
    // Going back to a valid variable must fill the list again, so the empty state is not
    // permanent.
    Elegir(Hijo<QComboBox>(nodo, "ComboBoxVariables"), "Z");
    EXPECT_EQ(Hijo<QComboBox>(nodo, "ComboBoxUnidades").count(), 4);
    EXPECT_EQ(nodo.GetUnidad(), "Metros");

    // Leaves the junctions on the variable without units again, while the other two families get
    // values that could be stored.
    Elegir(Hijo<QComboBox>(nodo, "ComboBoxVariables"), "PRESION");
    Poner(form.Frame().FrameVisPropEmbalse(), {"Z", "Pies", false, false, false, true});
    Poner(form.Frame().FrameVisPropTubo(), {"DIAMETRO", "Pulgadas", false, false, false, true});
    // Read before accepting, to show afterwards that the pipes were not reached.
    const TVista tuboAntes = Opciones("TUBO");
    Pulsar(form, "BtnAceptar");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"La unidad  NO es valida para la variable PRESION"});
    EXPECT_TRUE(form.isVisible());
    // What was stored before the refusal is not undone: the reservoirs keep their new values
    // although the window reports an error and stays open.
    EXPECT_EQ(Opciones("EMBALSE"), (TVista{"Z", "Pies", false, false, false, true}));
    EXPECT_EQ(Opciones("TUBO"), tuboAntes);
}

// Adds what the scale window needs to the helpers above: a small network whose range of values is
// known beforehand, the texts of the range labels and a scripted choice for the popup.
class FormEscalaPrueba : public VisualizacionPrueba {
protected:
    // Pipes of minor-loss coefficients 0, K and 3 K, shown by that variable with d decimals.
    void Red(double K, int Decimales) {
        gui.AddNodo("N1", false, 0, 0, 10, 1);
        gui.AddNodo("N2", false, 100, 0, 10, 1);
        // The three pipes run in parallel and differ only in their coefficient. Sharing one length
        // of 100 is also of use: when LONGITUD is shown, the range shrinks to a single value.
        gui.AddTubo("T1", "N1", "N2", 0.3, 100, 0.0001, 0, false);
        gui.AddTubo("T2", "N1", "N2", 0.3, 100, 0.0001, K, false);
        gui.AddTubo("T3", "N1", "N2", 0.3, 100, 0.0001, 3 * K, false);
        // At most one of the two loops below does any steps, depending on the side from which the
        // target is approached. They end only when the number is equal, so the target has to be
        // one the controller can reach.
        gui.SetTuboProp("COEF_MENORES");
        while (gui.GetDecimales() > Decimales) gui.DisminuirDecimales();
        while (gui.GetDecimales() < Decimales) gui.AumentarDecimales();
    }
    // Listed from the top label to the bottom one, so the highest value comes first.
    static std::vector<std::string> Valores(const TFormEscala& f) {
        std::vector<std::string> v;
        for (const char* n : {"LabValor1", "LabValor2", "LabValor3", "LabValor4"})
            v.push_back(Hijo<QLabel>(f, n).text().toStdString());
        return v;
    }
    // Chooses the entry in the choice popup and notes where the popup stood.
    TServicioVentanasGuion::TAccion ElegirEnPopup(const std::string& texto, QRect& lugar) {
        // The action runs later, when the popup is shown. The text is therefore copied into it,
        // while the rectangle is held by reference and must outlive the click. The geometry is
        // read before the choice, so it is the place where the popup opened.
        return [texto, &lugar](QDialog& v) {
            lugar = v.geometry();
            Elegir(Hijo<QComboBox>(v, "CmbUnidades"), texto);
        };
    }
};

TEST_F(FormEscalaPrueba, RangeLabelsFromTheTopAndTheStripUpsideDown) {
    struct Caso {
        double k;
        int decimales;
        std::vector<std::string> valores;
    };
    // The labels split the range into three equal steps. With K = 1/3 the values are 1, 2/3, 1/3
    // and 0, which read 0.67 and 0.33 with two decimals and 0.7 and 0.3 with one. Whole numbers
    // carry no trailing zeros.
    const Caso casos[] = {
        {1, 2, {"3", "2", "1", "0"}},
        {1.0 / 3, 2, {"1", "0.67", "0.33", "0"}},
        {1.0 / 3, 1, {"1", "0.7", "0.3", "0"}},
    };
    for (const Caso& c : casos) {
        // Red adds the same IDs in each case, so it needs an empty network every time.
        gui.NuevaRed();
        Red(c.k, c.decimales);
        TFormEscala escala(servicios, nullptr, "TUBO");
        escala.show();
        EXPECT_EQ(Valores(escala), c.valores) << c.k;
    }
    TFormEscala escala(servicios, nullptr, "TUBO");
    escala.show();
    EXPECT_EQ(escala.windowTitle(), "TUBO");
    EXPECT_EQ(Hijo<QLabel>(escala, "LabelVariable").text(), "COEF_MENORES");
    EXPECT_EQ(Hijo<QLabel>(escala, "LabelUnidad").text(), "-");
    // The offscreen platform trims a window's first height by its frame; the next update sets it again.
    escala.ActualizarEscala();
    EXPECT_EQ(escala.height(), 170);
    EXPECT_EQ(escala.maximumHeight(), 170);
    GuardarPantalla(escala, "escala_tubos");
    EXPECT_GE(escala.width(), 90);
    EXPECT_TRUE(escala.windowFlags() & Qt::WindowStaysOnTopHint);
    auto& grid = Hijo<TStringGrid>(escala, "Escala");
    // One row per strip colour, each one pixel high, so the 122 rows form a continuous band.
    ASSERT_EQ(grid.RowCount(), 122);
    EXPECT_EQ(grid.rowHeight(0), 1);
    const std::vector<TColor> franja = CalcularColoresFranja(gui.GetColoresDestino("Tubos"), 122);
    // Takes the colours from the rendered image, so the painting itself is checked and not just
    // the stored data.
    const QImage imagen = grid.grab().toImage();
    // Row 0 shows the last colour of the strip, index 121, row 60 shows index 61 and row 121 the
    // first colour. The top of the band thus agrees with the highest label.
    for (int fila : {0, 60, 121})
        EXPECT_EQ(imagen.pixelColor(5, grid.RectanguloCelda(0, fila).top()), ColorQt(franja[121 - fila])) << fila;
}

TEST_F(FormEscalaPrueba, ChoosingAVariableOrAUnitByItsLabelChangesTheOptionAndRedraws) {
    Red(1, 2);
    TFormEscala escala(servicios, nullptr, "TUBO");
    // Away from the origin, so that a popup placed without adding the window's position would fail
    // the check on its rectangle.
    escala.move(200, 100);
    escala.show();
    auto& variable = Hijo<QLabel>(escala, "LabelVariable");
    QRect lugar;
    // Empties the map series beforehand; finding three pipe segments after the choice then proves
    // that the map was drawn again.
    gui.LimpiarSeries();
    ventanas.Actuar(ElegirEnPopup("LONGITUD", lugar));
    QTest::mouseClick(&variable, Qt::LeftButton);
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{});
    EXPECT_EQ(gui.GetTuboProp(), "LONGITUD");
    EXPECT_EQ(variable.text(), "LONGITUD");
    // All pipes have a length of 100, so minimum and maximum coincide and the four labels are
    // equal.
    EXPECT_EQ(Valores(escala), (std::vector<std::string>{"100", "100", "100", "100"}));
    EXPECT_EQ(lugar, QRect(variable.x() + escala.x(), variable.y() + escala.y() + 24, 130, variable.height()));
    ASSERT_TRUE(gui.GetSeriesMapa().tubos);
    EXPECT_EQ(gui.GetSeriesMapa().tubos->Segmentos().size(), 3u);

    auto& unidad = Hijo<QLabel>(escala, "LabelUnidad");
    gui.LimpiarSeries();
    ventanas.Actuar(ElegirEnPopup("Kilometros", lugar));
    QTest::mouseClick(&unidad, Qt::LeftButton);
    EXPECT_EQ(gui.GetUnidadVariable("TUBO", "LONGITUD"), "Kilometros");
    EXPECT_EQ(unidad.text(), "Kilometros");
    // The same length of 100 metres expressed in kilometres, which shows that the labels are
    // converted and not just renamed.
    EXPECT_EQ(Valores(escala), (std::vector<std::string>{"0.1", "0.1", "0.1", "0.1"}));
    EXPECT_EQ(lugar.topLeft(), QPoint(unidad.x() + escala.x(), unidad.y() + escala.y() + 24));
    EXPECT_EQ(gui.GetSeriesMapa().tubos->Segmentos().size(), 3u);
}

TEST_F(FormEscalaPrueba, ClosingTheWindowTurnsTheFamilysScaleOff) {
    gui.SetMostrarEscalaNodos(true);
    gui.SetMostrarEscalaTubos(true);
    {
        TFormEscala escala(servicios, nullptr, "NODO");
        escala.show();
        // The NODO window switches off only the scale flag of its own family; the pipes' flag, set
        // above, serves as the control.
        escala.close();
    }
    EXPECT_FALSE(gui.GetMostrarEscalaNodos());
    EXPECT_TRUE(gui.GetMostrarEscalaTubos());
    // A new options window reads the flags from the controller, so its check box agrees with the
    // closed scale.
    TFormVisualizacionPropiedades form(servicios, nullptr);
    EXPECT_FALSE(form.Frame().FrameVisPropNodo().GetEscala());
    EXPECT_TRUE(form.Frame().FrameVisPropTubo().GetEscala());
}

}  // namespace
