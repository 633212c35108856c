/*
 * Tests the window that finds the head and power a pump must give to a line of pipes in series,
 * and the calculation behind it. The window tests load a two-pipe example, change a field or cell,
 * calculate and compare the two result fields. Failures arrive in the error box below a shared
 * first line and leave the earlier results in place. The last test passes texts and units straight
 * to CalcularPotSerie and expects the same numbers.
 */
#include "PruebaVentanas.h"
#include "vururedu/ventanas/FORProg09PotSerie.h"
#include "vururedu/ventanas/PotSerie.h"

using namespace vururedu;

namespace {

class Prog09 : public PruebaTuberias<TFORProg09PotSerie> {
protected:
    // Head first, then power; CalcularPotSerie returns the two in the opposite order.
    std::vector<std::string> Resultados() { return {Texto(ventana, "txtResCabeza"), Texto(ventana, "txtResPotencia")}; }
};

TEST_F(Prog09, Example56NeedsTheHeadAndPowerOfThePump) {
    EXPECT_EQ(ventana.windowTitle(), "Cálculo de Potencia: Tuberías en Serie");
    Ejemplo();
    EXPECT_EQ(ventana.NumeroTuberias(), 2);
    EXPECT_EQ(Control<QComboBox>(ventana, "cmbCaudalLateral").currentText(), "Litros por segundo");
    // Columns are diameter, length, roughness, minor loss coefficient and lateral flow. The cells
    // hold text, so "1.5e-6" has to come back exactly as written, not reformatted.
    EXPECT_EQ(ventana.GrillaTubos().Filas(2),
              (TFilasTuberias{{"200", "184", "0.000046", "7.1", "94"}, {"150", "393", "1.5e-6", "11.2", "87"}}));
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());
    EXPECT_EQ(Resultados(), (std::vector<std::string>{"122.1", "288.8"}));
    EXPECT_EQ(Pagina(), 2);
    GuardarPaginas("vururedu_prog09_potencia_serie");
}

TEST_F(Prog09, PipePageNumbersItsRowsAndKeepsTypedCells) {
    Ejemplo();
    FijarTuberias(3);
    ventana.Paginas().setCurrentIndex(1);
    TGrillaCadenas& grilla = ventana.GrillaTubos();
    // Three pipes plus the header row, and five data columns plus the one that numbers the pipes.
    EXPECT_EQ(grilla.rowCount(), 4);
    EXPECT_EQ(grilla.columnCount(), 6);
    EXPECT_EQ(grilla.Celda(0, 5), "Caudal lateral");
    EXPECT_EQ(grilla.Celda(3, 0), "3");
    EXPECT_EQ(grilla.Celda(2, 1), "150");
    EXPECT_EQ(grilla.Celda(3, 1), "");
    FijarCelda(3, 1, "no es un número");  // beyond n once n is back to 2: never read
    FijarTuberias(2);
    Calcular();
    EXPECT_EQ(Resultados(), (std::vector<std::string>{"122.1", "288.8"}));
}

TEST_F(Prog09, EveryFailureIsToldUnderErrorAlCalcular) {
    struct Caso {
        const char* edit;  // a general field, or null for a pipe cell
        int fila, columna;
        const char* texto;
        std::string error;
    };
    // The expected texts differ in layout: a conversion error follows a line break for a general
    // field but is joined straight to the name of a pipe column.
    const Caso casos[] = {
        {"txtEficiencia", 0, 0, "0", "Error en la eficiencia"},
        {"txtEficiencia", 0, 0, "x", "Error al leer los datos: Eficiencia\n" + ErrorConversion("x")},
        {"txtCabeza", 0, 0, "0", "Error: La cabeza debe ser mayor a 0"},
        {nullptr, 1, 1, "0", "Error: El diámetro de la tubería 1 debe ser mayor a 0"},
        {nullptr, 2, 2, "abc", "Error en los datos: Longitud" + ErrorConversion("abc")},
        {nullptr, 2, 3, "-1", "Error: La rugosidad de la tubería 2 debe ser mayor o igual a 0"},
        {nullptr, 2, 5, "-3", "Error: El caudal lateral de la tubería 2 debe ser mayor o igual a 0"},
        {nullptr, 1, 4, "-0.5", "Error: El coeficiente de pérdidas menores de la tubería 1 debe ser mayor o igual a 0"},
        {nullptr, 1, 5, "", "Error en los datos: Caudal" + ErrorConversion("")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.error);
        Ejemplo();
        // This first calculation with good data fills the results with 122.1 and 288.8; without it
        // the last check of the loop could not show that a refusal leaves them alone.
        Calcular();
        if (c.edit)
            Escribir(ventana, c.edit, c.texto);
        else
            FijarCelda(c.fila, c.columna, c.texto);
        mensajes.Limpiar();
        Calcular();
        EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"Error al calcular\n" + c.error});
        EXPECT_EQ(Resultados(), (std::vector<std::string>{"122.1", "288.8"}));  // earlier results stay
    }
}

TEST_F(Prog09, EfficiencyAboveHundredAndZeroOutflowsAreAccepted) {
    Ejemplo();
    Escribir(ventana, "txtEficiencia", "150");
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());
    // Power is inversely proportional to efficiency: 288.8 * 75 / 150 = 144.4. An efficiency above
    // 100 is therefore used as typed, not capped.
    EXPECT_NEAR(Numero(ventana, "txtResPotencia"), 288.8 * 75 / 150, 0.1);
    Escribir(ventana, "txtEficiencia", "75");
    // Both outflows must be zero for the line to carry nothing; the head then falls to the 31.7
    // that does not depend on flow, and the power to 0.
    FijarCelda(1, 5, "0");
    FijarCelda(2, 5, "0");
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());
    EXPECT_EQ(Texto(ventana, "txtResCabeza"), "31.7");  // no flow, no losses
    EXPECT_EQ(Texto(ventana, "txtResPotencia"), "0");
}

// Pipe 1 carries both outflows, 94 + 87 = 181 l/s, and pipe 2 only its own 87. With the head of
// 122.1 m and 75 % efficiency, 999.1 * 9.806 * 0.181 * 122.1 / 0.75 gives about 288.7 kW, which
// agrees with 288.8 once the rounding of the head is allowed for.
TEST(PotSerie, OutflowsAddUpDownstreamAndUnitsConvert) {
    // The same line typed in metres and m3/s gives the example's answer.
    TPeticionPotSerie p{{"75", ""},
                        {"999.1", "Kilogramo/metro^3"},
                        {"0.00114", "Pascal por segundo"},
                        {"31.7", "Metros de agua"},
                        {{"0.2", "184", "0.046", "7.1", "0.094"}, {"0.15", "393", "0.0015", "11.2", "0.087"}},
                        "Metros",
                        "Metros",
                        "Milímetros",
                        "Metro^3/segundo"};
    const TRespuestaTuberias r = CalcularPotSerie(p);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.resultados, (std::vector<std::string>{"288.8", "122.1"}));
    EXPECT_FALSE(r.paginaTuberias);
}

}  // namespace
