/*
 * Checks the window that computes the head and power a pump must give in a simple pipe. Tests fill
 * the fields, press calculate and compare the five results with a hand calculation or with fixed
 * text, then go through refusals, a negative head and two kinds of failed calculation. The fixture
 * owns one window per test, and its result helper fixes the order in which the five texts are
 * compared. The last test reaches the window through the power menu instead, to see what survives
 * when it is opened again.
 */
#include "PruebaVentanas.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "vururedu/ventanas/AplicacionVururedu.h"
#include "vururedu/ventanas/FORProg03PotSimples.h"

using namespace vururedu;

namespace {

class Prog03 : public PruebaVentanas {
protected:
    Prog03() { ventana.show(); }

    void Calcular() { Pulsar(ventana, "ButtonCalcular"); }
    // Order matters to the callers: head, power, Reynolds number, friction loss, minor losses.
    std::vector<std::string> Resultados() {
        std::vector<std::string> r;
        for (const char* e : {"txtResCabeza", "txtResPotencia", "txtResReynolds", "txtResFriccion", "txtResMenores"})
            r.push_back(Texto(ventana, e));
        return r;
    }

    // Built after the base class and destroyed before it, so servicios is valid for the window's
    // whole life.
    TFORProg03PotSimples ventana{servicios, nullptr};
};

TEST_F(Prog03, TypedExampleNeedsSixteenMetresPlusTheLosses) {
    EXPECT_EQ(ventana.windowTitle(), "Cálculo de la potencia requerida en tuberías simples");
    Escribir(ventana, "txtDiametro", "150");
    Escribir(ventana, "txtRugosidad", "1.5E-6");
    Elegir(ventana, "UntRugosidad", "Metros");
    Escribir(ventana, "txtLongitud", "970");
    Escribir(ventana, "txtCoefMenores", "9.4");
    // With these three at 0, the static lift is just Z2, 16 metres.
    for (const char* e : {"txtH1", "txtZ1", "txtH2"}) Escribir(ventana, e, "0");
    Escribir(ventana, "txtZ2", "16");
    // At 100 % the power shown equals the hydraulic power, so the hand check needs no efficiency
    // term. It also shows that the upper limit itself is accepted.
    Escribir(ventana, "txtEficiencia", "100");
    Escribir(ventana, "txtCaudal", "42");
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());
    // Hand check: velocity, Colebrook factor, losses, head and power of 42 l/s of water at 15 ºC.
    const double V = 0.042 / (M_PI * 0.15 * 0.15 / 4), Re = V * 0.15 / (0.00114 / 999.1);
    // Losses as multiples of the velocity head, where 19.612 is 2 * 9.806. V is 2.377 m/s, so
    // V*V/19.612 is 0.288 m; the minor losses are then 9.4 * 0.288 = 2.707 m and the friction loss
    // comes to 26.93 m.
    const double hf = ColebrookIndependiente(1e-5, Re) * 970 / 0.15 * V * V / 19.612, hm = 9.4 * V * V / 19.612;
    // 16 + 26.93 + 2.707 = 45.64 m; dividing by 1000 gives kilowatts, 18.78.
    const double cabeza = 16 + hf + hm, potencia = 0.042 * 999.1 * 9.806 * cabeza / 1000;
    EXPECT_NEAR(Numero(ventana, "txtResCabeza"), cabeza, 0.001 * cabeza);
    EXPECT_NEAR(Numero(ventana, "txtResPotencia"), potencia, 0.001 * potencia);
    EXPECT_NEAR(Numero(ventana, "txtResReynolds"), Re, 0.001 * Re);
    EXPECT_NEAR(Numero(ventana, "txtResFriccion"), hf, 0.001 * hf);
    EXPECT_NEAR(Numero(ventana, "txtResMenores"), hm, 0.001 * hm);
    // The tolerances above check the physics; this line pins the displayed text, rounded to four
    // significant figures.
    EXPECT_EQ(Resultados(), (std::vector<std::string>{"45.64", "18.78", "3.124 E5", "26.93", "2.707"}));
}

TEST_F(Prog03, ExampleButtonLoadsExample22) {
    // Moved off its usual unit so that the check below proves the button resets units as well as
    // numbers.
    Elegir(ventana, "UntZ2", "Pascales");
    Pulsar(ventana, "ButtonEjemplo");
    EXPECT_EQ(Texto(ventana, "txtZ2"), "16");
    EXPECT_EQ(Control<QComboBox>(ventana, "UntZ2").currentText(), "Metros de agua");
    EXPECT_EQ(Control<QComboBox>(ventana, "UntCaudal").currentText(), "Litros por segundo");
    Calcular();
    // The same texts as in the typed test, so the button must load equivalent data.
    EXPECT_EQ(Resultados(), (std::vector<std::string>{"45.64", "18.78", "3.124 E5", "26.93", "2.707"}));
    GuardarPantalla(ventana, "vururedu_prog03_potencia_simple");
}

TEST_F(Prog03, RangeChecksInOrder) {
    // Where a row spoils two fields, only the error of the check that comes first may show: a
    // length of 0 with a flow of 0 reports the length.
    struct Caso {
        std::vector<std::pair<const char*, const char*>> cambios;
        const char* error;
    };
    const Caso casos[] = {
        {{{"txtDiametro", "0"}, {"txtLongitud", "0"}}, "Error: El diàmetro debe ser mayor a 0"},
        {{{"txtRugosidad", "-1"}, {"txtLongitud", "0"}}, "Error: La rugosidad debe ser mayor o igual a 0"},
        {{{"txtLongitud", "0"}, {"txtCaudal", "0"}}, "Error: La longitud debe ser mayor a 0"},
        {{{"txtCoefMenores", "-1"}, {"txtCaudal", "0"}},
         "Error: El coeficiente de perdidas menores debe ser mayor o igual a 0"},
        {{{"txtCaudal", "0"}, {"txtEficiencia", "0"}}, "Error: El caudal debe ser mayor a 0"},
        {{{"txtEficiencia", "0"}}, "Error: La eficiencia debe estar entre 0 y 100 %"},
        {{{"txtEficiencia", "100.5"}}, "Error: La eficiencia debe estar entre 0 y 100 %"},
        {{{"txtDensidad", "0"}, {"txtViscosidad", "0"}}, "Error: La densidad debe ser mayor a 0"},
        {{{"txtViscosidad", "0"}}, "Error: La viscosidad debe ser mayor a 0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.error);
        Pulsar(ventana, "ButtonEjemplo");
        // Density and viscosity are typed under "Otro" so that the rows can spoil them. The row's
        // changes come last, or these good values would overwrite a 0 meant for the density.
        Elegir(ventana, "cmbFluido", "Otro");
        Escribir(ventana, "txtDensidad", "999.1");
        Escribir(ventana, "txtViscosidad", "0.00114");
        for (const auto& [edit, texto] : c.cambios) Escribir(ventana, edit, texto);
        mensajes.Limpiar();
        Calcular();
        EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{c.error});
        // Nothing has been calculated successfully in this window, so the field must still be
        // blank.
        EXPECT_EQ(Texto(ventana, "txtResCabeza"), "");
    }
    Pulsar(ventana, "ButtonEjemplo");
    // A field that cannot be read is named in the message by its label, here Z1.
    Escribir(ventana, "txtZ1", "z");
    mensajes.Limpiar();
    Calcular();
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"Error en el dato: Z1"});
}

TEST_F(Prog03, NoPumpNeededWhenPointOneIsHighEnough) {
    Pulsar(ventana, "ButtonEjemplo");
    // Raising point 1 by 100 m turns the example's 45.64 m into about -54.4 m. The calculation
    // still counts as a success: the message appears and the negative head and power are shown.
    Escribir(ventana, "txtZ1", "100");
    Calcular();
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"No se requiere ninguna bomba para ese caudal."});
    EXPECT_LT(Numero(ventana, "txtResCabeza"), 0);
    EXPECT_LT(Numero(ventana, "txtResPotencia"), 0);
}

TEST_F(Prog03, FrictionFactorFailureShowsQuestionMarksWithoutMessage) {
    Pulsar(ventana, "ButtonEjemplo");
    // Here the friction factor cannot be found. All five results are marked, even those that do
    // not depend on it, such as the Reynolds number.
    Escribir(ventana, "txtRugosidad", "1000");
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());
    EXPECT_EQ(Resultados(), std::vector<std::string>(5, "??????"));
}

TEST_F(Prog03, ArithmeticFailureIsRaisedAsInconsistency) {
    Pulsar(ventana, "ButtonEjemplo");
    // The velocity is squared in the losses, and the square of a number this large does not fit in
    // a double.
    Escribir(ventana, "txtCaudal", "1E300");
    Calcular();
    ASSERT_EQ(mensajes.Errores().size(), 1u);
    // Only the start is compared, since more text follows the trailing space.
    EXPECT_TRUE(QString::fromStdString(mensajes.Errores()[0]).startsWith("Inconsistencia en los datos "));
    EXPECT_EQ(Resultados(), std::vector<std::string>(5, "??????"));
}

// The power menu keeps one program 03 window: typed numbers and results stay, each showing
// sets the units and the fluid back to their first choices.
TEST_F(PruebaVentanas, PowerMenuReopensTheSameProgram03Window) {
    TAplicacionVururedu app(servicios);
    Pulsar(app.Potencia(), "ImageTSimples");
    // qobject_cast gives null for a window of another class, so the assertion below also checks
    // what the menu opened.
    auto* ventana = qobject_cast<TFORProg03PotSimples*>(ventanas.Ultima());
    ASSERT_NE(ventana, nullptr);
    Pulsar(*ventana, "ButtonEjemplo");
    Pulsar(*ventana, "ButtonCalcular");
    // The unit and the fluid are moved off their first choices so that the reset on reopening can
    // be seen.
    Elegir(*ventana, "UntDiametro", "Pulgadas");
    Elegir(*ventana, "cmbFluido", "Agua a 30ºC");
    Pulsar(*ventana, "ButtonCerrar");
    Pulsar(app.Potencia(), "ImageTSimples");
    // The same pointer means the window was kept rather than built again, which is how its typed
    // data can survive.
    EXPECT_EQ(ventanas.Ultima(), ventana);
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(Texto(*ventana, "txtDiametro"), "150");
    EXPECT_EQ(Texto(*ventana, "txtResCabeza"), "45.64");
    EXPECT_EQ(Control<QComboBox>(*ventana, "UntDiametro").currentText(), "Milímetros");
    EXPECT_EQ(Control<QComboBox>(*ventana, "cmbFluido").currentText(), "Agua a 15ºC");
    // The density follows the fluid back to water at 15 ºC.
    EXPECT_EQ(Texto(*ventana, "txtDensidad"), "999.1");
}

}  // namespace
