/*
 * Tests the window that finds the flow a simple pipe carries under a given head. Each test fills
 * the input fields, by hand or with the example button, presses the calculate button and reads
 * back the result fields, the status line and the recorded messages. The example's results are
 * also checked against an energy balance worked out here with a separate friction formula. The
 * other tests cover refused data, the limits that are still accepted, and a case that is computed
 * with a warning.
 */
#include <QLabel>
#include <QRegularExpression>

#include "PruebaVentanas.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "vururedu/ventanas/FORProg01CompSimples.h"

using namespace vururedu;

namespace {

class Prog01 : public PruebaVentanas {
protected:
    // Showing the window fills the unit and fluid lists, so it has to happen before a test chooses
    // anything in them.
    Prog01() { ventana.show(); }

    // Example 2.1 typed by hand.
    void TeclearEjemplo() {
        // Units not chosen here keep the defaults set when the window is shown, such as
        // millimetres for the diameter. The roughness is typed in metres, so its unit is set
        // explicitly.
        Escribir(ventana, "txtDiametro", "293");
        Escribir(ventana, "txtRugosidad", "1.5E-6");
        Elegir(ventana, "UntRugosidad", "Metros");
        Escribir(ventana, "txtLongitud", "730");
        Escribir(ventana, "txtCoefMenores", "11.8");
        Escribir(ventana, "txtHTotal", "43.5");
        Escribir(ventana, "txtHLlegada", "0");
        Elegir(ventana, "cmbFluido", "Agua a 20ºC");
    }

    std::vector<std::string> Resultados() {
        // The order is fixed: flow, velocity, Reynolds number, friction loss, minor losses. The
        // expected vectors in the tests follow it.
        std::vector<std::string> r;
        for (const char* e : {"txtResCaudal", "txtResVelocidad", "txtResReynolds", "txtResFriccion", "txtResMenores"})
            r.push_back(Texto(ventana, e));
        return r;
    }

    std::string Estado() { return Control<QLabel>(ventana, "lblEstado").text().toStdString(); }

    TFORProg01CompSimples ventana{servicios, nullptr};
};

TEST_F(Prog01, FormShowFillsUnitsAndFluid) {
    EXPECT_EQ(ventana.windowTitle(), "Comprobación de Tuberías Simples");
    EXPECT_EQ(Control<QComboBox>(ventana, "UntDiametro").currentText(), "Milímetros");
    EXPECT_EQ(Control<QComboBox>(ventana, "UntHTotal").count(), 12);
    EXPECT_EQ(Control<QComboBox>(ventana, "cmbFluido").currentText(), "Agua a 15ºC");
    EXPECT_EQ(Texto(ventana, "txtDensidad"), "999.1");
    EXPECT_TRUE(Control<QLineEdit>(ventana, "txtDensidad").isReadOnly());
    EXPECT_FALSE(Control<QComboBox>(ventana, "UntViscosidad").isEnabled());
    EXPECT_TRUE(Control<QLineEdit>(ventana, "txtResCaudal").isReadOnly());
    EXPECT_EQ(Control<QLineEdit>(ventana, "txtResCaudal").palette().color(QPalette::Text), QColor(Qt::darkGreen));
    // Choosing "Otro" empties the properties of the previous fluid and unlocks the fields, so the
    // user has to type them.
    Elegir(ventana, "cmbFluido", "Otro");
    EXPECT_EQ(Texto(ventana, "txtDensidad"), "");
    EXPECT_FALSE(Control<QLineEdit>(ventana, "txtViscosidad").isReadOnly());
}

TEST_F(Prog01, TypedExampleGivesTheFlowThatUsesUpTheHead) {
    TeclearEjemplo();
    Pulsar(ventana, "btnCalcular");
    EXPECT_TRUE(mensajes.Textos().empty());  // turbulent: no Reynolds warning
    // The flow is divided by 1000 to work in cubic metres per second: 312.4 becomes 0.3124. Over
    // the area of a 0.293 m pipe, about 0.06743, that gives the 4.63 m/s shown as velocity.
    const double Q = Numero(ventana, "txtResCaudal") / 1000, V = Numero(ventana, "txtResVelocidad");
    const double D = 0.293, A = M_PI * D * D / 4, nu = 0.001005 / 998.2;
    EXPECT_NEAR(V, Q / A, 0.001 * V);
    const double Re = V * D / nu;
    EXPECT_NEAR(Numero(ventana, "txtResReynolds"), Re, 0.001 * Re);
    // Energy: friction (Colebrook) plus minor losses use up the 43.5 m.
    const double hf = ColebrookIndependiente(1.5e-6 / D, Re) * 730 / D * V * V / 19.612;
    // With V = 4.634 this is 11.8 x 21.47 / 19.612, about 12.92. Together with a friction loss of
    // 30.58 it makes up the available 43.5.
    const double hm = 11.8 * V * V / 19.612;
    // The margin is 0.2 %, or 0.087 m. The velocity is read back rounded and enters squared, which
    // doubles its relative error.
    EXPECT_NEAR(hf + hm, 43.5, 0.001 * 43.5 * 2);
    EXPECT_NEAR(Numero(ventana, "txtResFriccion"), hf, 0.002 * hf);
    EXPECT_NEAR(Numero(ventana, "txtResMenores"), hm, 0.002 * hm);
    EXPECT_EQ(Resultados(), (std::vector<std::string>{"312.4", "4.634", "1.348 E6", "30.58", "12.92"}));
    // The number of iterations is left open, while the precision and the layout of the status text
    // are fixed.
    EXPECT_TRUE(QRegularExpression("^Iteraciones: \\d+;   Precision: 1E-7;$")
                    .match(QString::fromStdString(Estado())).hasMatch())
        << Estado();
}

TEST_F(Prog01, ExampleButtonLoadsExample21) {
    // A wrong unit is set first, so the check for "Metros" below proves that the example button
    // sets the units as well as the numbers.
    Elegir(ventana, "UntLongitud", "Pies");
    Pulsar(ventana, "BtnEjemplo");
    EXPECT_EQ(Texto(ventana, "txtDiametro"), "293");
    EXPECT_EQ(Control<QComboBox>(ventana, "UntLongitud").currentText(), "Metros");
    EXPECT_EQ(Control<QComboBox>(ventana, "UntRugosidad").currentText(), "Metros");
    EXPECT_EQ(Control<QComboBox>(ventana, "cmbFluido").currentText(), "Agua a 20ºC");
    EXPECT_EQ(Texto(ventana, "txtDensidad"), "998.2");
    Pulsar(ventana, "btnCalcular");
    EXPECT_EQ(Resultados(), (std::vector<std::string>{"312.4", "4.634", "1.348 E6", "30.58", "12.92"}));
    GuardarPantalla(ventana, "vururedu_prog01_comprobacion_simple");
}

TEST_F(Prog01, FieldThatIsNotANumberIsNamedAndNothingIsComputed) {
    Pulsar(ventana, "BtnEjemplo");
    Escribir(ventana, "txtLongitud", "setecientos");
    Pulsar(ventana, "btnCalcular");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"Error en el dato: longitud"});
    EXPECT_EQ(Texto(ventana, "txtResCaudal"), "");
}

TEST_F(Prog01, RangeChecksInOrderWithTextsThatMatchThem) {
    // A set of edits made to valid data, and the one message they must cause. Where the edits
    // break two rules, the message belongs to the rule checked first: diameter 0 with length 0
    // reports only the diameter.
    struct Caso {
        std::vector<std::pair<const char*, const char*>> cambios;
        const char* error;
    };
    const Caso casos[] = {
        {{{"txtDiametro", "0"}, {"txtLongitud", "0"}}, "El diámetro debe ser mayor a 0"},
        {{{"txtRugosidad", "-1E-6"}, {"txtLongitud", "-1"}}, "La rugosidad debe ser mayor o igual a 0"},
        {{{"txtLongitud", "0"}, {"txtCoefMenores", "-1"}}, "La longitud debe ser mayor a 0"},
        {{{"txtCoefMenores", "-0.5"}}, "El coeficiente de pérdidas menores debe ser mayor o igual a 0"},
        {{{"txtHTotal", "10"}, {"txtHLlegada", "10"}}, "La altura total debe ser mayor a la altura de llegada"},
        {{{"txtDensidad", "0"}, {"txtViscosidad", "0"}}, "Error: La densidad debe ser mayor a 0"},
        {{{"txtViscosidad", "-1"}}, "Error: La viscosidad debe ser mayor a 0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.error);
        // Valid data is loaded again for each case, so edits from the previous one do not remain.
        // "Otro" then unlocks density and viscosity but also clears them, so both are typed before
        // the case's own edits.
        Pulsar(ventana, "BtnEjemplo");
        Elegir(ventana, "cmbFluido", "Otro");
        Escribir(ventana, "txtDensidad", "998.2");
        Escribir(ventana, "txtViscosidad", "0.001005");
        for (const auto& [edit, texto] : c.cambios) Escribir(ventana, edit, texto);
        // Messages are cleared just before calculating, so the comparison sees only those of this
        // calculation.
        mensajes.Limpiar();
        Pulsar(ventana, "btnCalcular");
        EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{c.error});
        EXPECT_EQ(Texto(ventana, "txtResCaudal"), "");  // nothing computed
    }
}

TEST_F(Prog01, SmoothPipeWithoutMinorLossesIsAccepted) {
    Pulsar(ventana, "BtnEjemplo");
    // Zero is valid for roughness and for the minor loss coefficient, while diameter and length
    // must be greater than 0.
    Escribir(ventana, "txtRugosidad", "0");
    Escribir(ventana, "txtCoefMenores", "0");
    Pulsar(ventana, "btnCalcular");
    EXPECT_TRUE(mensajes.Textos().empty());
    EXPECT_EQ(Texto(ventana, "txtResMenores"), "0");
    EXPECT_EQ(Texto(ventana, "txtResFriccion"), "43.5");  // the whole head goes to friction
    EXPECT_TRUE(QString::fromStdString(Estado()).startsWith("Iteraciones: 1;"));
}

TEST_F(Prog01, HeadsComparedAsTypedThenRefusedByTheSolver) {
    Pulsar(ventana, "BtnEjemplo");
    Escribir(ventana, "txtHTotal", "20");
    // The window compares the typed numbers, and 20 is greater than 10, so its own check passes.
    // In metres the total head is only about 2.04 against 10, and the solver refuses it.
    Elegir(ventana, "UntHTotal", "Kilopascales");  // 2.04 m of water
    Escribir(ventana, "txtHLlegada", "10");        // 10 m of water
    Pulsar(ventana, "btnCalcular");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"Error en el dato:  Cabeza Total"});
    EXPECT_TRUE(mensajes.Errores().empty());
    // A refusal by the solver fills the five results with question marks, whereas a refusal by the
    // window's own checks leaves them empty.
    EXPECT_EQ(Resultados(), std::vector<std::string>(5, "??????"));
    EXPECT_EQ(Estado(), "");
}

TEST_F(Prog01, LaminarFlowOnlyWarns) {
    Pulsar(ventana, "BtnEjemplo");
    // A pipe of 5 mm with a head of 0.5 keeps the Reynolds number under 2000. The user gets a
    // message, but the results are still filled in.
    Escribir(ventana, "txtDiametro", "5");
    Escribir(ventana, "txtHTotal", "0.5");
    Pulsar(ventana, "btnCalcular");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"El número de reynolds en menor de 2000"});
    EXPECT_LT(Numero(ventana, "txtResReynolds"), 2000);
    EXPECT_GT(Numero(ventana, "txtResCaudal"), 0);
}

TEST_F(Prog01, EachMenuClickOpensANewWindowAndCerrarClosesIt) {
    // The fixture's window is already open, so this is a second, independent one, and its own
    // button closes it.
    TFORProg01CompSimples otra(servicios, nullptr);
    otra.show();
    EXPECT_TRUE(otra.isVisible());
    Pulsar(otra, "BtnCancelar");
    EXPECT_FALSE(otra.isVisible());
}

}  // namespace
