// The rehabilitation form: the study's value object from the controls, the refusals before any
// run, a short study with its tables, the assignment of its first steps and the copy buttons.
#include <QTabWidget>
#include <map>

#include "interfaz/ariete/FormRehabilitacion.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/diseno/GrupoRadio.h"
#include "tests/interfaz/ariete/PruebaAriete.h"

namespace {

// The form is held by pointer because it has to be made after RedLinea has built the network; a
// plain member would be constructed before the constructor's body runs.
class FormRehabilitacionPrueba : public PruebaAriete {
protected:
    FormRehabilitacionPrueba() {
        RedLinea();
        forma = std::make_unique<TFormRehabilitacion>(servicios, reloj, portapapeles, nullptr);
        forma->show();
        Pagina(0);
    }
    // The "Rehabilitación" page with its sub-page of that index in front.
    void Pagina(int Indice) {
        Control<QTabWidget>(*forma, "PageControl").setCurrentIndex(1);
        Control<QTabWidget>(*forma, "PageControlRehabilitacion").setCurrentIndex(Indice);
    }
    // Chooses the radio item of that index by hand.
    void Elegir(const char* Grupo, int Indice) {
        // The finishing criterion's group is looked for on sub-page 1 and other groups on sub-page
        // 0. A group placed elsewhere needs its own case here, or the click goes to a page that is
        // not in front.
        Pagina(std::string(Grupo) == "RadioGroupFinalizacion" ? 1 : 0);
        auto* boton = Control<TGrupoRadio>(*forma, Grupo).Boton(Indice);
        // A radio button reacts to clicks on its indicator and label, not on the empty space to
        // their right, so the click lands near the left edge instead of the centre.
        QTest::mouseClick(boton, Qt::LeftButton, {}, QPoint(6, boton->height() / 2));
    }
    // The callback takes the place of the emitter adjustment. It first keeps a copy of what the
    // form passed in, then writes a recognisable K, so a test can check both directions: the input
    // in `ajustado` and the K that comes back in the returned object.
    TResilienciaVO Leer() {
        return forma->LeerParametros([this](TVO_IANC& Fugas) {
            ajustado = Fugas;
            Fugas.K = 0.0007;
        });
    }
    TStringGrid& Grid(const char* Nombre) { return Control<TStringGrid>(*forma, Nombre); }
    // Three iterations keep the run short and give the results table steps 0, 1 and 2. The
    // parameters page is brought forward again before the press, since the button is clicked with
    // the mouse.
    void EstudioCorto() {
        Pagina(0);
        Escribir(*forma, "EditItera", "3");
        Escribir(*forma, "txtIANC", "10");
        Pagina(0);
        Pulsar(*forma, "BitBtnObtenerTuberias");
    }

    std::unique_ptr<TFormRehabilitacion> forma;
    TVO_IANC ajustado;
};

TEST_F(FormRehabilitacionPrueba, ElObjetoDeValorSaleDeLosControles) {
    // With roughness shown in millimetres, the 0.5 typed below must reach the value object as
    // 0.0005, in metres.
    gui.SetUnidadVariable("TUBO", "RUGOSIDAD", "Milimetros");
    forma->SetNombreArchivo("red.nalvo");
    Escribir(*forma, "txtPresionObjetivo", "20");
    Escribir(*forma, "txtDmaxPer", "0.4");
    Escribir(*forma, "txtLamda", "0.7");
    Escribir(*forma, "EditMargen", "5");
    Escribir(*forma, "EditItera", "30");
    Escribir(*forma, "EditPorc", "25");
    Escribir(*forma, "txtCostoIANC", "0.3");
    Escribir(*forma, "txtIANC", "20");
    Escribir(*forma, "txtExponente", "1.1");
    Escribir(*forma, "Edit_X", "1.5");
    Escribir(*forma, "Edit_K", "0.06");
    Escribir(*forma, "EditNumPeriodos", "10");
    Escribir(*forma, "EditInflacion", "4");
    Control<QLineEdit>(*forma, "EditRugosidad").setText("0.5");
    Elegir("RadioGroupIANC", 2);
    Elegir("RadioGroupFinalizacion", 2);

    const TResilienciaVO vo = Leer();
    EXPECT_EQ(vo.NombreArchivo, "red.nalvo");
    EXPECT_EQ(vo.PresionObjetivo, 20);
    EXPECT_EQ(vo.DiametroMaximo, 0.4);
    EXPECT_EQ(vo.Lambda, 0.7);
    // Percentages are typed whole and stored as fractions: 5 becomes 0.05, and likewise 25 becomes
    // 0.25 for the pipes and 4 becomes 0.04 for inflation. The comparison allows for the rounding
    // of the division.
    EXPECT_DOUBLE_EQ(vo.Margen, 0.05);
    EXPECT_EQ(vo.NumIteraciones, 30);
    EXPECT_DOUBLE_EQ(vo.PorcentajeTubos, 0.25);
    EXPECT_EQ(vo.CostoAgua, 0.3);
    EXPECT_EQ(vo.ExponenteEmisor, 1.1);
    EXPECT_EQ(vo.ExponenteCosto, 1.5);
    EXPECT_EQ(vo.CoeficienteCosto, 0.06);
    EXPECT_EQ(vo.NumPeriodos, 10);
    // No text was typed for the discount rate, so 0.12 is what the form starts with; the method
    // checked below is likewise the initial choice.
    EXPECT_DOUBLE_EQ(vo.TasaDescuento, 0.12);
    EXPECT_DOUBLE_EQ(vo.Inflacion, 0.04);
    EXPECT_DOUBLE_EQ(vo.Rugosidad, 0.0005);
    EXPECT_EQ(vo.OpcionIANC, 2);
    EXPECT_EQ(vo.CriterioFin, 2);
    EXPECT_EQ(vo.Metodo, 0);
    // These are the values as the callback received them, before it changed K. The minimum
    // pressure arrives equal to the target pressure of 20.
    EXPECT_EQ(ajustado.IANC, 20);
    EXPECT_EQ(ajustado.x, 1.1);
    EXPECT_EQ(ajustado.Pmin, 20);
    // The K written by the callback has to appear in both places, the study's own coefficient and
    // the nested object.
    EXPECT_EQ(vo.CoeficienteEmisor, 0.0007);
    EXPECT_EQ(vo.VO_IANC.K, 0.0007);
}

TEST_F(FormRehabilitacionPrueba, LambdaYMetodoSegunElMetodoElegido) {
    Escribir(*forma, "txtLamda", "0.7");
    // The typed 0.7 counts for method 0 alone. Method 1 forces lambda to 0 and methods 2 to 4
    // force it to 1, whatever the box was given.
    const std::pair<int, double> casos[] = {{0, 0.7}, {1, 0}, {2, 1}, {3, 1}, {4, 1}};
    for (const auto& [metodo, lambda] : casos) {
        Elegir("RadioGroupMetodo", metodo);
        const TResilienciaVO vo = Leer();
        EXPECT_EQ(vo.Metodo, metodo);
        EXPECT_EQ(vo.Lambda, lambda) << metodo;
    }
}

TEST_F(FormRehabilitacionPrueba, NoRentabilidadPoneDoscientasIteraciones) {
    Elegir("RadioGroupFinalizacion", 1);
    EXPECT_EQ(Texto(*forma, "EditItera"), "200");
    // Going back to the first criterion does not bring back the earlier number of iterations: the
    // 200 stays.
    Elegir("RadioGroupFinalizacion", 0);
    EXPECT_EQ(Texto(*forma, "EditItera"), "200");
    EXPECT_EQ(Leer().CriterioFin, 0);
}

TEST_F(FormRehabilitacionPrueba, LasNegativasNoCorrenNada) {
    struct Caso {
        const char* edit;
        std::string texto, mensaje;
    };
    // An empty message marks the case whose text depends on the network's hydraulics; there the
    // test checks how the message begins. Each case spoils one box and leaves the other two valid.
    const Caso casos[] = {
        {"txtIANC", "0", "Defina un valor de I.A.N.C. mayor que cero."},
        {"txtIANC", "-3", "Defina un valor de I.A.N.C. mayor que cero."},
        {"EditItera", "2.5", "'2.5' is not a valid integer value"},
        {"txtPresionObjetivo", "99", ""},
    };
    for (const Caso& c : casos) {
        Escribir(*forma, c.edit, c.texto);
        // Cleared for each case, so the count of one below belongs to this press and not to an
        // earlier refusal.
        mensajes.Limpiar();
        Pagina(0);
        Pulsar(*forma, "BitBtnObtenerTuberias");
        ASSERT_EQ(mensajes.Errores().size(), 1u) << c.texto;
        if (!c.mensaje.empty()) {
            EXPECT_EQ(mensajes.Errores()[0], c.mensaje);
        } else {
            // `rfind` with position 0 matches at the start of the text only, which makes it a
            // prefix test. Either refusal is accepted for a target pressure of 99.
            EXPECT_TRUE(mensajes.Errores()[0].rfind("El I.A.N.C. maximo de esta red es: ", 0) == 0 ||
                        mensajes.Errores()[0].rfind("La red no tiene suficiente energía", 0) == 0)
                << mensajes.Errores()[0];
        }
        // Signs that no study ran: there is nothing to assign and the first result row is still
        // blank.
        EXPECT_FALSE(Control<QAbstractButton>(*forma, "SpeedButtonAsignar").isEnabled());
        EXPECT_EQ(Grid("StringGridResultados").Celda(1, 1), "");
        // Valid values go back into the three boxes before the next case. Without this the
        // I.A.N.C. of -3 would still be there when "2.5" is tried, and the refusal could be about
        // the wrong box.
        Escribir(*forma, "EditItera", "50");
        Escribir(*forma, "txtIANC", "50");
        Escribir(*forma, "txtPresionObjetivo", "15");
    }
}

TEST_F(FormRehabilitacionPrueba, UnEstudioCortoLlenaLasTablasYAsignaSusPasos) {
    EXPECT_EQ(Grid("StringGridResultados").Celda(14, 0), "Pmin (mca)");
    EXPECT_EQ(Grid("StrGridCambios").Celda(4, 0), "DIAM FIN (m)");
    EstudioCorto();
    ASSERT_EQ(mensajes.Errores(), std::vector<std::string>{});
    // The test does not advance `reloj`, so the elapsed time in the message is exactly 0 and the
    // whole text can be compared.
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"TUBERIAS ENCONTRADAS\nTiempo de Cálculo = \n0 seg"});
    EXPECT_TRUE(Control<QAbstractButton>(*forma, "SpeedButtonAsignar").isEnabled());
    // A finished study brings the results sub-page to the front by itself, which the later presses
    // of its buttons rely on.
    EXPECT_EQ(Control<QTabWidget>(*forma, "PageControlRehabilitacion").currentIndex(), 3);
    TStringGrid& resultados = Grid("StringGridResultados");
    // One row per step, step 0 first.
    ASSERT_EQ(resultados.RowCount(), 4);
    // Row f holds step f - 1 because row 0 is the heading: three steps and the heading make the
    // four rows.
    for (int f = 1; f <= 3; ++f) EXPECT_EQ(resultados.Celda(0, f), std::to_string(f - 1));
    EXPECT_EQ(resultados.Celda(0, 0), "No.");
    // The pipes named by steps 1 and 2, kept now to look up their diameters after the assignment.
    const std::string tubo1 = resultados.Celda(1, 2), tubo2 = resultados.Celda(1, 3);
    TStringGrid& cambios = Grid("StrGridCambios");
    EXPECT_GE(cambios.RowCount(), 2);
    EXPECT_EQ(cambios.Celda(0, 1), "0");

    std::map<std::string, double> antes;
    // Diameters of t1 to t8 before any assignment, the reference for both checks below.
    for (int i = 1; i <= 8; ++i) antes["t" + std::to_string(i)] = gui.GetValorVariable("TUBO", "DIAMETRO", "t" + std::to_string(i));
    // Row 1 is step 0, the network before any change, so assigning it must leave the eight
    // diameters as they were.
    resultados.SetCeldaActual(1, 1);
    Pulsar(*forma, "SpeedButtonAsignar");
    for (const auto& [id, d] : antes) EXPECT_EQ(gui.GetValorVariable("TUBO", "DIAMETRO", id), d) << id;
    // Row 3 is step 2. Assigning it applies the steps up to that row, not just its own, so the
    // pipe of step 1 has to grow as well.
    resultados.SetCeldaActual(1, 3);
    Pulsar(*forma, "SpeedButtonAsignar");
    ASSERT_EQ(mensajes.Errores(), std::vector<std::string>{});
    EXPECT_GT(gui.GetValorVariable("TUBO", "DIAMETRO", tubo1), antes[tubo1]) << tubo1;
    EXPECT_GT(gui.GetValorVariable("TUBO", "DIAMETRO", tubo2), antes[tubo2]) << tubo2;

    Pulsar(*forma, "BtnCopiar");
    // The changes table has its own tab, which must be in front before its copy button is pressed.
    // The copies are then expected in order of pressing, each starting with its tab-separated
    // headings.
    Control<QTabWidget>(*forma, "PageControlResultados").setCurrentIndex(1);
    Pulsar(*forma, "BitBtnCambios");
    ASSERT_EQ(portapapeles.Textos().size(), 2u);
    EXPECT_EQ(portapapeles.Textos()[0].rfind("No.\tTubo\t$ Rehab.\t", 0), 0u);
    EXPECT_EQ(portapapeles.Textos()[1].rfind("No\tID TUBO\tNUM CAMBIOS\t", 0), 0u);
    GuardarPantalla(*forma, "FormRehabilitacionResultados");
    Control<QTabWidget>(*forma, "PageControlRehabilitacion").setCurrentIndex(0);
    GuardarPantalla(*forma, "FormRehabilitacionParametros");
    Control<QTabWidget>(*forma, "PageControlRehabilitacion").setCurrentIndex(1);
    GuardarPantalla(*forma, "FormRehabilitacionCostos");
    Control<QTabWidget>(*forma, "PageControlRehabilitacion").setCurrentIndex(2);
    GuardarPantalla(*forma, "FormRehabilitacionDiametros");
}

}  // namespace
