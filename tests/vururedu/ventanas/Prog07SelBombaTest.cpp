/*
 * Checks the window that finds where a pump's curve meets the needs of a pipe system. One worked
 * example, typed in metric or in foot-based coefficients, must give the same five results. Bad
 * data must be refused with a message, while curves that never meet only mark the results. The
 * last test opens the help windows and checks that they stand beside the calculator without
 * blocking it.
 */
#include <QPushButton>
#include <QTextEdit>

#include "PruebaVentanas.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "vururedu/ventanas/FORProg07SelBomba.h"

using namespace vururedu;

namespace {

class Prog07 : public PruebaVentanas {
protected:
    Prog07() { ventana.show(); }

    void Calcular() { Pulsar(ventana, "btnCalcular"); }
    // Order: flow, velocity, head, friction loss, minor losses; kEjemplo44 follows it.
    std::vector<std::string> Resultados() {
        std::vector<std::string> r;
        for (const char* e : {"txtResCaudal", "txtResVelocidad", "txtResCabeza", "txtResFriccion", "txtResMenores"})
            r.push_back(Texto(ventana, e));
        return r;
    }

    TFORProg07SelBomba ventana{servicios, nullptr};
};

// The pump curve confirms the head at this flow: -490.84 * 0.2473^2 + 71.592 * 0.2473 + 86.802 is
// about 74.49.
const std::vector<std::string> kEjemplo44{"247.3", "1.259", "74.49", "2.05", "35.34"};

TEST_F(Prog07, Example44OperatingPoint) {
    EXPECT_EQ(ventana.windowTitle(), "Selección Óptima Bomba - Tubería");
    Pulsar(ventana, "btnEjemplo");
    EXPECT_EQ(Control<QComboBox>(ventana, "UntA").currentText(), "Segundo^2/metro^5");
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());
    EXPECT_EQ(Resultados(), kEjemplo44);
    // The pump gives what the system needs: lift plus both losses.
    EXPECT_NEAR(Numero(ventana, "txtResCabeza"),
                37.1 + Numero(ventana, "txtResFriccion") + Numero(ventana, "txtResMenores"), 0.01);
    GuardarPantalla(ventana, "vururedu_prog07_seleccion_bomba");
}

TEST_F(Prog07, CoefficientsTypedPerFootGiveTheMetricPoint) {
    Pulsar(ventana, "btnEjemplo");
    // Each metric coefficient is divided by the factor that its foot-based unit brings back,
    // giving about -1.291, 6.651 and 284.76. The unit is chosen after the number and must change
    // how the number is read, or the operating point would move.
    Escribir(ventana, "txtA", FormatearReal(-490.84 / 380.123909));
    Elegir(ventana, "UntA", "Segundo^2/pie^5");
    Escribir(ventana, "txtB", FormatearReal(71.592 / 10.7639104167097));
    Elegir(ventana, "UntB", "Segundo/pie^2");
    Escribir(ventana, "txtC", FormatearReal(86.802 / 0.30483));
    Elegir(ventana, "UntC", "Pies");
    Calcular();
    EXPECT_EQ(Resultados(), kEjemplo44);
}

TEST_F(Prog07, RefusalsAndFailures) {
    struct Caso {
        const char* edit;
        const char* texto;
        const char* error;
    };
    // Every row breaks one field of a freshly loaded example. The system must need a lift, so the
    // total head at 1 has to be strictly lower than at 2.
    const Caso casos[] = {
        {"txtZ2", "0", "Error: La altura total en 1 (H1+Z1) debe ser menor a la cabeza total en 2 (H2+Z2)"},
        // Equal total heads at both ends: the system must lift.
        {"txtH1", "37.1", "Error: La altura total en 1 (H1+Z1) debe ser menor a la cabeza total en 2 (H2+Z2)"},
        {"txtDiametro", "0", "Error: El diámetro debe ser mayor a 0"},
        {"txtRugosidad", "-1", "Error: La rugosidad debe ser mayor o igual a 0"},
        {"txtLongitud", "0", "Error: La longitud debe ser mayora a 0"},
        {"txtCoefMenores", "-1", "Error: El coeficiente de pérdidas menores debe ser mayor o igual a 0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.error);
        Pulsar(ventana, "btnEjemplo");
        Escribir(ventana, c.edit, c.texto);
        mensajes.Limpiar();
        Calcular();
        EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{c.error});
    }
    Pulsar(ventana, "btnEjemplo");
    // With C at 20 the curve peaks at about 22.6, below the 37.1 lift, so no flow satisfies both.
    Escribir(ventana, "txtC", "20");  // the pump curve stays below the system curve
    mensajes.Limpiar();
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());
    EXPECT_EQ(Resultados(), std::vector<std::string>(5, "??????"));

    // No clearing is needed first, as the failure above left no message.
    Escribir(ventana, "txtB", "b");
    Calcular();
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"Error en el dato: parámetro B de la bomba"});
}

TEST_F(Prog07, EachHelpButtonOpensANewWindowBesideTheCalculator) {
    Pulsar(ventana, "btnAyuda");
    Pulsar(ventana, "btnAyuda");
    ASSERT_EQ(ventanas.Mostradas().size(), 2u);
    // Two presses give two separate windows; an open one is not reused.
    EXPECT_NE(ventanas.Mostradas()[0].ventana, ventanas.Mostradas()[1].ventana);
    EXPECT_FALSE(ventanas.Mostradas()[1].modal);
    auto* ayuda = qobject_cast<TFORProg7SelBombaAyuda*>(ventanas.Ultima());
    ASSERT_NE(ayuda, nullptr);
    // As a child of the calculator, the help window is deleted along with it by Qt.
    EXPECT_EQ(ayuda->parent(), &ventana);
    EXPECT_EQ(ayuda->windowTitle(), "Punto de funcionamiento del sistema");
    auto& memo = Control<QTextEdit>(*ayuda, "Memo1");
    EXPECT_TRUE(memo.isReadOnly());
    const QStringList lineas = memo.toPlainText().split('\n');
    // The blank line that separates the paragraphs counts as one of the nine.
    ASSERT_EQ(lineas.size(), 9);
    EXPECT_EQ(lineas[0], "Este programa calcula el punto de operación de una bomba para un");
    EXPECT_EQ(lineas[4], "");
    EXPECT_EQ(lineas[8], "sistema con la bomba a la cual corresponde la curva graficada.");
    // As the default button, it also answers to Enter.
    EXPECT_TRUE(Control<QPushButton>(*ayuda, "BtnCan").isDefault());
    GuardarPantalla(*ayuda, "vururedu_prog07_ayuda");

    Pulsar(ventana, "btnExplicaABC");
    auto* abc = qobject_cast<TFORProg07SelBombaABC*>(ventanas.Ultima());
    ASSERT_NE(abc, nullptr);
    EXPECT_FALSE(ventanas.Mostradas().back().modal);
    EXPECT_EQ(abc->windowTitle(), "¿Què es A, B y C?");
    EXPECT_EQ(Control<QPushButton>(*abc, "btnAceptar").text(), "Cerrar");
    GuardarPantalla(*abc, "vururedu_prog07_abc");
    // Closing both help windows must leave the calculator open.
    Pulsar(*abc, "btnAceptar");
    Pulsar(*ayuda, "BtnCan");
    EXPECT_TRUE(ventana.isVisible());
}

}  // namespace
