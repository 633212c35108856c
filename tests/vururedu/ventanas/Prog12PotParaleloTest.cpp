/*
 * Tests the window that splits a total flow among parallel pipes and finds the head and pressure
 * downstream. General data are refused in a plain message on page 0, while a refused pipe goes to
 * the error box and turns to page 1. The last test skips the window and gives CalcularPotParalelo
 * the example in other units, expecting the same texts.
 */
#include "PruebaVentanas.h"
#include "vururedu/ventanas/FORProg12PotParalelo.h"
#include "vururedu/ventanas/PotParalelo.h"

using namespace vururedu;

namespace {

using Prog12 = PruebaTuberias<TFORProg12PotParalelo>;

TEST_F(Prog12, Example56ShareOfOilFlowAndPressureDownstream) {
    EXPECT_EQ(ventana.windowTitle(), "Cálculo de Potencia: Tuberías en Paralelo");
    Ejemplo();
    EXPECT_EQ(Control<QComboBox>(ventana, "cmbFluido").currentText(), "Otro");
    EXPECT_EQ(Texto(ventana, "txtDensidad"), "860");  // written after "Otro" unlocked it
    EXPECT_EQ(Texto(ventana, "txtViscosidad"), "7.19e-3");
    EXPECT_FALSE(Control<QLineEdit>(ventana, "txtDensidad").isReadOnly());
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());
    EXPECT_EQ(Pagina(), 2);
    // The shares add up to the total flow, 271.9 + 94.05 + 94.05 = 460. Pipes 2 and 3 have the
    // same data and so take equal parts.
    EXPECT_EQ(Caudales(), (std::vector<std::string>{"271.9", "94.05", "94.05"}));
    EXPECT_EQ(Texto(ventana, "txtResH2"), "100.88");
    EXPECT_EQ(Texto(ventana, "txtResPresion"), "850.72");
    // The pressure is the downstream head of the oil, H2 x 860 x 9.806 / 1000 (each rounded apart).
    EXPECT_NEAR(Numero(ventana, "txtResPresion"), Numero(ventana, "txtResH2") * 860 * 9.806 / 1000, 0.05);
    GuardarPaginas("vururedu_prog12_potencia_paralelo");
}

TEST_F(Prog12, OnePipeTakesTheWholeFlow) {
    Ejemplo();
    // With nothing to share, the single pipe must return the 460 unchanged.
    FijarTuberias(1);
    Calcular();
    EXPECT_EQ(Caudales(), std::vector<std::string>{"460"});
}

TEST_F(Prog12, GeneralDataAreRefusedInAMessageBox) {
    // Field to be set to 0 and the part of the message that follows the common start.
    const std::pair<const char*, std::string> casos[] = {
        {"txtH1", "Altura\nError: La cabeza total debe ser mayor a 0"},
        {"txtDensidad", "Densidad\nError: La densidad debe ser mayor a 0"},
        {"txtViscosidad", "Viscosidad\nError: La viscosidad debe ser mayor a 0"},
        {"txtCaudal", "Caudal Total\nError: El caudal total debe ser mayor a 0"},
    };
    for (const auto& [edit, error] : casos) {
        SCOPED_TRACE(edit);
        Ejemplo();
        Escribir(ventana, edit, "0");
        mensajes.Limpiar();
        Calcular();
        ASSERT_EQ(mensajes.Mensajes().size(), 1u);
        // esError tells the two kinds of message apart: this one is a plain message, not the error
        // box used for pipes.
        EXPECT_FALSE(mensajes.Mensajes()[0].esError);
        EXPECT_EQ(mensajes.Mensajes()[0].texto, "Error al leer el dato: " + error);
        EXPECT_EQ(Pagina(), 0);
    }
    // The last case of the loop changed this same field, so the rest of the example is still valid
    // and the text that is not a number is the only fault.
    Escribir(ventana, "txtCaudal", "muchos");
    mensajes.Limpiar();
    Calcular();
    EXPECT_EQ(mensajes.Textos(),
              std::vector<std::string>{"Error al leer el dato: Caudal Total\n" + ErrorConversion("muchos")});
}

TEST_F(Prog12, APipeRefusedShowsThePipePageUnderErrorAlResolver) {
    // Row, column, text and error. Columns are length, diameter, roughness and minor loss
    // coefficient; zero is refused for the diameter, whereas roughness and coefficient are refused
    // only below zero.
    const std::tuple<int, int, const char*, std::string> casos[] = {
        {2, 2, "0", "Error en la tubería 2\nEl diámetro debe ser mayor a 0"},
        {3, 1, "-5", "Error en la tubería 3\nLa longitud debe ser mayor a 0"},
        {1, 3, "-0.1", "Error en la tubería 1\nLa rugosidad debe ser mayor o igual a 0"},
        {2, 4, "-1", "Error en la tubería 2\nEl coeficiente de pérdidas menores debe ser mayor o igual a 0"},
        {3, 2, "", "Error al leer datos de la tubería 3: Diámetro\n" + ErrorConversion("")},
    };
    for (const auto& [fila, columna, texto, error] : casos) {
        SCOPED_TRACE(error);
        Ejemplo();
        // Starting from page 0 makes the later check on page 1 show that the refusal itself turned
        // the page.
        ventana.Paginas().setCurrentIndex(0);
        FijarCelda(fila, columna, texto);
        mensajes.Limpiar();
        Calcular();
        EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"Error al resolver\n" + error});
        EXPECT_EQ(Pagina(), 1);
    }
    FijarCelda(1, 3, "0");  // a smooth pipe is accepted
    FijarCelda(2, 4, "0");
    // Refills the diameter that the last case left empty; otherwise the calculation would be
    // refused again.
    FijarCelda(3, 2, "300");
    mensajes.Limpiar();
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());
}

// The pressure becomes a head by dividing by density and gravity: 875000 / (860 * 9.806) is about
// 103.76 m upstream. The 100.88 m expected downstream means a loss of about 2.88 m, the same in
// each pipe because they share both ends.
TEST(PotParalelo, UpstreamPressureIsTurnedIntoAHeadOfTheFluid) {
    // 875 kPa of oil typed in pascals, pipes in metres: the same answer as the example.
    const TPeticionPotParalelo p{{"875000", "Pascales"},
                                 {"860", "Kilogramo/metro^3"},
                                 {"0.00719", "Pascal por segundo"},
                                 {"0.46", "Metro^3/segundo"},
                                 {{"278", "0.45", "0.000046", "7.7"}, {"312", "0.3", "0.000046", "9.4"},
                                  {"312", "0.3", "0.000046", "9.4"}},
                                 "Metros",
                                 "Metros",
                                 "Metros"};
    const TRespuestaTuberias r = CalcularPotParalelo(p);
    EXPECT_EQ(r.caudales, (std::vector<std::string>{"271.9", "94.05", "94.05"}));
    // Downstream head first, then pressure in kPa.
    EXPECT_EQ(r.resultados, (std::vector<std::string>{"100.88", "850.72"}));
}

}  // namespace
