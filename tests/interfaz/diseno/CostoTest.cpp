/*
 * Drives the form that edits the cost coefficients and shows the cost of the network. The form
 * reads the controller's settings when it is shown, so a test prepares them first, then types into
 * fields by name and presses a button. Both buttons check the fields, and one bad field keeps the
 * form open with nothing set, while the window's close box drops the edits. Results are read from
 * the controller as well as from the fields.
 */
#include "PruebaDiseno.h"
#include "interfaz/diseno/FormCalculoCosto.h"
#include "interfaz/diseno/FrameCalculoCosto.h"
#include "logica/utilidades/UtilidadesNumericas.h"

namespace {

class Costo : public PruebaDiseno {
protected:
    Costo() {
        // This has more decimals than the field displays, so any setting that is read back from
        // rounded text becomes visible.
        gui.SetCoeficiente1Costo(0.00041245);
        gui.SetExponente1Costo(2.0618);
        gui.SetCoeficiente2Costo(0);
        gui.SetExponente2Costo(0);
        gui.SetConstanteCosto(0);
    }
};

TEST_F(Costo, UntouchedRoundedCoefficientsKeepTheirFullValue) {
    TFormCalculoCosto forma(mensajes, nullptr);
    forma.show();
    EXPECT_EQ(forma.windowTitle().toStdString(), "Cálculo del Costo de la Red");
    EXPECT_EQ(Texto(forma, "EditCoeficienteK"), "0.0004");
    EXPECT_EQ(Texto(forma, "EditExponenteX"), "2.0618");
    GuardarPantalla(forma, "FormCalculoCosto");
    Pulsar(forma, "BtnCerrar");
    EXPECT_FALSE(forma.isVisible());
    // The field showed 0.0004. Storing that text would have changed the setting, so the comparison
    // is exact and a field nobody edited must leave its value alone.
    EXPECT_EQ(gui.GetCoeficiente1Costo(), 0.00041245);
    EXPECT_EQ(gui.GetExponente1Costo(), 2.0618);

    forma.show();
    Escribir(forma, "EditCoeficienteK", "0.0005");
    Escribir(forma, "EditCoeficienteK2", "12.5");
    Pulsar(forma, "BtnCalcular");
    EXPECT_EQ(gui.GetCoeficiente1Costo(), 0.0005);
    EXPECT_EQ(gui.GetConstanteCosto(), 12.5);
    EXPECT_EQ(gui.GetExponente1Costo(), 2.0618);
    EXPECT_TRUE(forma.isVisible());

    // The close box applies nothing; showing again reads the settings.
    Escribir(forma, "EditCoeficienteK", "3");
    forma.close();
    EXPECT_EQ(gui.GetCoeficiente1Costo(), 0.0005);
    forma.show();
    EXPECT_EQ(Texto(forma, "EditCoeficienteK"), "0.0005");
    EXPECT_TRUE(mensajes.Textos().empty());
}

TEST_F(Costo, CostOfTheNetworkIsShownWithThousandsGroups) {
    gui.AddEmbalse("E1", false, 0, 0, 90, 100);
    gui.AddNodo("N1", false, 1000, 0, 10, 1);
    gui.AddTubo("T1", "E1", "N1", 0.3, 1000, 0.0001, 0, false);
    TFormCalculoCosto forma(mensajes, nullptr);
    forma.show();
    Escribir(forma, "EditCoeficienteK", "0");
    // With K set to 0 here and K1 already 0 from the fixture, only K2 counts: 1234.5678 times the
    // pipe's length of 1000 gives 1234567.8.
    Escribir(forma, "EditCoeficienteK2", "1234.5678");
    Pulsar(forma, "BtnCalcular");
    EXPECT_NEAR(gui.GetCostoRed(), 1234567.8, 1e-6);
    EXPECT_EQ(Texto(forma, "EditCostoActual"), "1,234,567.80");
    EXPECT_EQ(Texto(forma, "EditCostoActual"), TUtilidadesNumericas::FormatearMiles(",", ".", gui.GetCostoRed()));
}

TEST_F(Costo, FirstNonNumberStopsWithItsMessage) {
    struct Caso {
        const char* campo;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"EditCoeficienteK", "El valor del coeficiente K debe ser numérico"},
        {"EditCoeficienteK1", "El valor del coeficiente K1 debe ser numérico"},
        {"EditCoeficienteK2", "El valor del coeficiente K2 debe ser numérico"},
        {"EditExponenteX", "El valor del exponente x debe ser numérico"},
        {"EditExponenteX1", "El valor del exponente x1 debe ser numérico"},
    };
    TFormCalculoCosto forma(mensajes, nullptr);
    forma.show();
    for (const Caso& c : casos) {
        for (const char* boton : {"BtnCalcular", "BtnCerrar"}) {
            // Hiding and showing reloads the settings, which clears the bad text left by the
            // previous round.
            forma.hide();
            forma.show();
            // A valid change made ahead of the bad field: it must not be stored when a later field
            // fails. In the first case the "x" simply replaces it.
            Escribir(forma, "EditCoeficienteK", "9");
            Escribir(forma, c.campo, "x");
            mensajes.Limpiar();
            Pulsar(forma, boton);
            EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{c.mensaje}) << boton;
            EXPECT_TRUE(forma.isVisible());
            EXPECT_EQ(gui.GetCoeficiente1Costo(), 0.00041245) << "nothing set";
        }
    }
    // The first in the order K, K1, K2, x, x1 speaks.
    forma.hide();
    forma.show();
    Escribir(forma, "EditExponenteX", "x");
    // Typed after the exponent but reported first, so the order of typing does not matter.
    Escribir(forma, "EditCoeficienteK2", "x");
    mensajes.Limpiar();
    Pulsar(forma, "BtnCalcular");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"El valor del coeficiente K2 debe ser numérico"});
}

}  // namespace
