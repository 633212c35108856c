/*
 * Drives two friction-factor windows through their widgets as a user would: load or type the data,
 * press calculate, then read the result fields and the recorded messages. A table row holds what
 * differs between the two, and the fixture builds a fresh window from that row for each test.
 * Expected factors come from a Colebrook helper given the relative roughness and Reynolds number,
 * from 64/Re in laminar flow, or from fixed text. Messages add up within a test, so the loop over
 * refusals clears them before each press. The last test builds the Newton-Raphson window itself,
 * outside the table.
 */
#include <QFocusEvent>
#include <QLabel>
#include <functional>
#include <memory>
#include <ostream>

#include "PruebaVentanas.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "vururedu/ventanas/FORProg02FactorFriccion.h"

using namespace vururedu;

namespace {

// Both twins run the same cases; they differ in the iteration and the names of their buttons.
struct Gemelo {
    // Also ends the googletest name ("02a" gives Prog02a), so it may hold only letters, digits and
    // underscores.
    const char* nombre;
    // Returns a raw pointer that the fixture's unique_ptr takes over, so each call has to make a
    // new window.
    std::function<TFORProg02FactorFriccion*(TServiciosInterfaz&)> crear;
    const char* calcular;
    const char* ejemplo;
    const char* cerrar;
    const char* titulo;
};

// Test output names the twin instead of dumping its bytes.
void PrintTo(const Gemelo& G, std::ostream* Salida) { *Salida << G.nombre; }

// Of the controls, only the three buttons are looked up per row; the edits and combos answer to
// the same names in both windows.
const Gemelo kGemelos[] = {
    {"02a", [](TServiciosInterfaz& s) -> TFORProg02FactorFriccion* { return new TFORProg02aFactorNewton(s, nullptr); },
     "ButtonCalcular", "ButtonEjemplo", "ButtonCerrar", "Cálculo del factor de fricción f por el método de Newton"},
    {"02b",
     [](TServiciosInterfaz& s) -> TFORProg02FactorFriccion* { return new TFORProg02bFactorNewtonRaphson(s, nullptr); },
     "btnCalcular", "btnEjemplo", "BtnCancelar",
     "Cálculo del factor de fricción f por el método de Newton-Raphson"},
};

class Prog02 : public PruebaVentanas, public ::testing::WithParamInterface<Gemelo> {
protected:
    // GetParam() already works here because googletest sets the parameter before it constructs the
    // fixture, and servicios comes from the base, which is built before ventana.
    Prog02() : ventana(GetParam().crear(servicios)) { ventana->show(); }

    void Calcular() { Pulsar(*ventana, GetParam().calcular); }
    void Ejemplo() { Pulsar(*ventana, GetParam().ejemplo); }
    std::vector<std::string> Resultados() {
        return {Texto(*ventana, "txtResRugRel"), Texto(*ventana, "txtResFactorF"), Texto(*ventana, "txtResIteraciones")};
    }
    // Hands the edit a focus-out event directly, so its leave handler runs whether or not the edit
    // really had the focus. sendEvent is synchronous and does not take ownership, which is why the
    // event can live on the stack.
    void Salir(const char* edit) {
        QFocusEvent salida(QEvent::FocusOut);
        QCoreApplication::sendEvent(&Control<QLineEdit>(*ventana, edit), &salida);
    }

    // Destroyed before the base class members, so the services it was given outlive it.
    std::unique_ptr<TFORProg02FactorFriccion> ventana;
};

TEST_P(Prog02, TypedExampleGivesTheColebrookFactor) {
    EXPECT_EQ(ventana->windowTitle().toStdString(), GetParam().titulo);
    Escribir(*ventana, "txtDiametro", "150");
    Escribir(*ventana, "txtRugosidad", "1.5E-6");
    // In metres the roughness is 1.5E-6 over a diameter of 0.15, which is the 1E-5 expected below
    // as "1 E-5".
    Elegir(*ventana, "UntRugosidad", "Metros");
    Escribir(*ventana, "txtCaudal", "42");
    Escribir(*ventana, "txtSemilla", "0.001");
    Escribir(*ventana, "txtDecimales", "6");
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());
    // Velocity times diameter over kinematic viscosity, in SI units: 2.377 m/s * 0.15 m / 1.141E-6
    // m2/s gives about 3.124E5.
    const double Re = 0.042 / (M_PI * 0.15 * 0.15 / 4) * 0.15 / (0.00114 / 999.1);
    const double f = ColebrookIndependiente(1e-5, Re);
    EXPECT_EQ(Texto(*ventana, "txtResRugRel"), "1 E-5");
    EXPECT_NEAR(Numero(*ventana, "txtResFactorF"), f, 0.001 * f);
    // The two methods may need different numbers of iterations, so only a lower bound is shared.
    EXPECT_GE(Numero(*ventana, "txtResIteraciones"), 1);
    EXPECT_EQ(Control<QLabel>(*ventana, "lblEstado").text(), "");
}

TEST_P(Prog02, ExampleButtonLoadsExample22) {
    // Both combos are moved off the example's choices first; otherwise the checks after Ejemplo()
    // would pass even if the button left them alone.
    Elegir(*ventana, "ComboBoxUnidadesCaudal", "Pie^3/segundo");
    Elegir(*ventana, "cmbFluido", "Agua a 30ºC");
    Ejemplo();
    EXPECT_EQ(Texto(*ventana, "txtCaudal"), "42");
    EXPECT_EQ(Control<QComboBox>(*ventana, "ComboBoxUnidadesCaudal").currentText(), "Litros por segundo");
    EXPECT_EQ(Control<QComboBox>(*ventana, "cmbFluido").currentText(), "Agua a 15ºC");
    EXPECT_EQ(Texto(*ventana, "txtViscosidad"), "0.00114");
    Calcular();
    EXPECT_EQ(Texto(*ventana, "txtResFactorF"), "1.446 E-2");
    GuardarPantalla(*ventana, std::string("vururedu_prog") + GetParam().nombre + "_factor_friccion");
}

TEST_P(Prog02, LaminarFlowGivesSixtyFourOverReynoldsWithoutIterating) {
    Ejemplo();
    Elegir(*ventana, "cmbFluido", "Glicerina a 20ºC");
    // The laminar factor has a closed form, so even a seed far from the answer must not matter and
    // the iteration count stays at 0.
    Escribir(*ventana, "txtSemilla", "0.5");
    Calcular();
    // Glycerine brings the same flow down to Re of about 301, so 64/Re is about 0.212.
    const double Re = 0.042 / (M_PI * 0.15 * 0.15 / 4) * 0.15 / (1.49 / 1260);
    ASSERT_LE(Re, 2100);
    EXPECT_NEAR(Numero(*ventana, "txtResFactorF"), 64 / Re, 0.001 * 64 / Re);
    EXPECT_EQ(Texto(*ventana, "txtResIteraciones"), "0");
}

TEST_P(Prog02, ViscosityUnitChangesTheReynoldsNumber) {
    Ejemplo();
    // With "Otro" the density and viscosity are typed by hand; water's own figures must first
    // reproduce the example's factor, so that the later change can come from the unit alone.
    Elegir(*ventana, "cmbFluido", "Otro");
    Escribir(*ventana, "txtDensidad", "999.1");
    Escribir(*ventana, "txtViscosidad", "0.00114");
    Calcular();
    EXPECT_EQ(Texto(*ventana, "txtResFactorF"), "1.446 E-2");
    Elegir(*ventana, "UntViscosidad", "Gramo por segundo/cm^2");  // the poise, a hundred times less laminar
    Calcular();
    EXPECT_NE(Texto(*ventana, "txtResFactorF"), "1.446 E-2");
}

TEST_P(Prog02, RangeChecksInOrder) {
    // Rows with two bad fields pin the order of the checks: only the error of the one tested first
    // may appear. A diameter of 0 with a flow of 0, for instance, reports the diameter.
    struct Caso {
        std::vector<std::pair<const char*, const char*>> cambios;
        const char* error;
    };
    const Caso casos[] = {
        {{{"txtDiametro", "0"}, {"txtCaudal", "0"}}, "Error: El diámetro debe ser mayor a 0"},
        {{{"txtRugosidad", "-1"}, {"txtCaudal", "-1"}}, "Error: La rugosidad debe ser mayor o igual a 0"},
        {{{"txtCaudal", "0"}, {"txtSemilla", "0"}}, "Error: El caudal debe ser mayor a 0"},
        {{{"txtSemilla", "-0.01"}, {"txtDecimales", "-1"}},
         "Error: El factor de fricción es siempre mayor a 0\nLa semilla debe ser mayor a 0"},
        {{{"txtDecimales", "-1"}}, "Error: El número de decimales deben ser mayores o iguales a 0"},
        {{{"txtDecimales", "2.5"}}, "Los decimales deben ser un número entero"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.error);
        // Reloads good data, so a bad value from the previous row cannot trigger its error again.
        Ejemplo();
        for (const auto& [edit, texto] : c.cambios) Escribir(*ventana, edit, texto);
        mensajes.Limpiar();
        Calcular();
        EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{c.error});
        // No calculation has succeeded in this window yet, so a refusal must leave the result as
        // blank as it started.
        EXPECT_EQ(Texto(*ventana, "txtResFactorF"), "");
    }
    Ejemplo();
    // Text that is not a number fails while being read, before the range checks, and is recorded
    // as a message but not as an error.
    Escribir(*ventana, "txtDecimales", "seis");
    mensajes.Limpiar();
    Calcular();
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"Error en el dato: decimales"});
    EXPECT_TRUE(mensajes.Errores().empty());
}

TEST_P(Prog02, ZeroDecimalsPassTheCheck) {
    Ejemplo();
    // Zero is accepted when calculating, although leaving the field turns it into 1, as the next
    // test shows.
    Escribir(*ventana, "txtDecimales", "0");
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());
    EXPECT_NE(Texto(*ventana, "txtResFactorF"), "??????");
    EXPECT_GT(Numero(*ventana, "txtResFactorF"), 0);
}

TEST_P(Prog02, LeavingAFieldReplacesNumbersOutOfRange) {
    struct Caso {
        const char* edit;
        const char* texto;
        const char* queda;
    };
    // Numbers out of range fall back to 0 for the roughness, 0.001 for the seed and 1 for the
    // decimals, whose limits are 1 and 100 inclusive. Text that is not a number stays as typed,
    // leaving the complaint to the calculation.
    const Caso casos[] = {
        {"txtRugosidad", "-3", "0"},      {"txtRugosidad", "0.2", "0.2"},  {"txtRugosidad", "abc", "abc"},
        {"txtSemilla", "0", "0.001"},     {"txtSemilla", "-1", "0.001"},   {"txtSemilla", "0.02", "0.02"},
        {"txtDecimales", "0", "1"},       {"txtDecimales", "101", "1"},    {"txtDecimales", "100", "100"},
        {"txtDecimales", "x", "x"},
    };
    for (const auto& c : casos) {
        Escribir(*ventana, c.edit, c.texto);
        Salir(c.edit);
        EXPECT_EQ(Texto(*ventana, c.edit), c.queda) << c.edit << " " << c.texto;
    }
}

TEST_P(Prog02, ArithmeticFailureIsReportedAsInconsistency) {
    Ejemplo();
    // The square of this diameter is beyond the range of a double, so the arithmetic fails
    // although the value passes the check for being above 0.
    Escribir(*ventana, "txtDiametro", "1E300");
    Calcular();
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"Inconsistencia en los datos"});
    EXPECT_EQ(Resultados(), std::vector<std::string>(3, "??????"));
}

TEST_P(Prog02, CerrarClosesTheWindow) {
    Pulsar(*ventana, GetParam().cerrar);
    EXPECT_FALSE(ventana->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Gemelos, Prog02, ::testing::ValuesIn(kGemelos),
                         [](const auto& info) { return std::string("Prog") + info.param.nombre; });

// Newton-Raphson gives up on a roughness that drives its iterate below zero: results "??????"
// and no message.
TEST_F(PruebaVentanas, NewtonRaphsonFailureShowsQuestionMarksOnly) {
    // Shares the services of the plain fixture; as a local it is destroyed before them.
    TFORProg02bFactorNewtonRaphson ventana(servicios, nullptr);
    ventana.show();
    Pulsar(ventana, "btnEjemplo");
    Escribir(ventana, "txtRugosidad", "1000");
    Pulsar(ventana, "btnCalcular");
    EXPECT_TRUE(mensajes.Textos().empty());
    EXPECT_EQ(Texto(ventana, "txtResFactorF"), "??????");
    EXPECT_EQ(Texto(ventana, "txtResIteraciones"), "??????");
}

}  // namespace
