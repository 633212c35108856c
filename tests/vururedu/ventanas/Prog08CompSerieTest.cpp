/*
 * Drives the series-pipe checking window through its controls: load the example, overwrite a field
 * or a cell, calculate, then read the flows, the current page and the captured messages. A refused
 * pipe cell is told in a plain message with the pipe page (1) in front, while refused general data
 * go to the error box and leave page 0 showing. The rule for what a typed cell keeps is also
 * tested directly through TextoCeldaCompSerie, without a window.
 */
#include "PruebaVentanas.h"
#include "vururedu/ventanas/CompSerie.h"
#include "vururedu/ventanas/FORProg08CompSerie.h"

using namespace vururedu;

namespace {

using Prog08 = PruebaTuberias<TFORProg08CompSerie>;

TEST_F(Prog08, Example51FlowsDropByTheOutflowsAtTheJoints) {
    EXPECT_EQ(ventana.windowTitle(), "Comprobación de Diseño: Tuberías en Serie");
    Ejemplo();
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());
    EXPECT_EQ(Pagina(), 2);
    const std::vector<std::string> caudales = Caudales();
    EXPECT_EQ(caudales, (std::vector<std::string>{"397", "337", "263", "203"}));
    // Flow left at each joint: 397 - 337 = 60, 337 - 263 = 74, 263 - 203 = 60. The flows are read
    // back as whole numbers, so the check allows a difference of 1.
    const double salidas[] = {60, 74, 60};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(LeerReal(caudales[i]) - LeerReal(caudales[i + 1]), salidas[i], 1) << i;
    GuardarPaginas("vururedu_prog08_comprobacion_serie");
}

TEST_F(Prog08, CellEditorKeepsNumbersOnlyAndNoOutflowAfterTheLastPipe) {
    Ejemplo();
    ventana.Paginas().setCurrentIndex(1);
    TGrillaCadenas& grilla = ventana.GrillaTubos();
    // Pipe 4 is the last of the example, with no joint after it, so a valid number in column 5 is
    // still dropped; row 3 accepts one in the same column.
    TeclearCelda(4, 5, "12");
    EXPECT_EQ(grilla.Celda(4, 5), "");
    TeclearCelda(3, 5, "45");
    EXPECT_EQ(grilla.Celda(3, 5), "45");
    TeclearCelda(2, 1, "l");
    EXPECT_EQ(grilla.Celda(2, 1), "");
    TeclearCelda(2, 1, "174");
    EXPECT_EQ(grilla.Celda(2, 1), "174");
}

TEST(CompSerie, TextKeptByAPipeCell) {
    // Row, column, typed text and text kept, for a line of 4 pipes. A text that is only partly a
    // number is dropped whole ("4x" gives "", not "4"), and {4, 5} is blanked for its position,
    // not for its text.
    const std::tuple<int, int, const char*, const char*> casos[] = {
        {1, 1, "423", "423"}, {1, 1, "4x", ""}, {1, 5, "60", "60"}, {4, 5, "60", ""}, {4, 4, "7.5", "7.5"},
        {2, 2, "", ""},
    };
    for (const auto& [fila, columna, texto, queda] : casos)
        EXPECT_EQ(TextoCeldaCompSerie(fila, columna, 4, texto), queda) << fila << "," << columna << " " << texto;
}

TEST_F(Prog08, APipeRefusedIsToldInAMessageBoxOnThePipePage) {
    // Row, column, text and the complete message. The comparison is exact, so accents, spelling
    // and line breaks here have to match what the window shows.
    const std::tuple<int, int, const char*, std::string> casos[] = {
        {3, 3, "0",
         "Error al leer los datos de tuberías: Rugosidad\nError: Las rugosidades deben ser mayores a 0\nRevise la "
         "rugosidad de la tuberìa 3"},
        {2, 1, "0",
         "Error al leer los datos de tuberías: Longitud\nError: Las lontidues deben ser mayores a 0\nRevise la "
         "longitud de la tuberìa 2"},
        {1, 2, "-1",
         "Error al leer los datos de tuberías: Diámetro\nError: Los diámetros deben ser mayores a 0\nRevise el "
         "diametro de la tuberìa 1"},
        {4, 4, "-2",
         "Error al leer los datos de tuberías: Coef_menores\nError: Los coeficientes de pérdidas menores deben ser "
         "mayores o iguales a 0\nRevise el coeficiente de pèrdidas menores de la tuberìa 4"},
        {1, 1, "", "Error al leer los datos de tuberías: Longitud\n" + ErrorConversion("")},
        {2, 5, "", ErrorConversion("")},  // an outflow is told by its conversion error alone
    };
    for (const auto& [fila, columna, texto, error] : casos) {
        SCOPED_TRACE(error);
        // Reloading the example removes the bad cell of the previous case, and starting from page
        // 0 makes the final check on page 1 prove that the refusal turned the page.
        Ejemplo();
        ventana.Paginas().setCurrentIndex(0);
        FijarCelda(fila, columna, texto);
        mensajes.Limpiar();
        Calcular();
        // ASSERT stops the test here if no message came, since the next lines index element 0.
        ASSERT_EQ(mensajes.Mensajes().size(), 1u);
        EXPECT_FALSE(mensajes.Mensajes()[0].esError);
        EXPECT_EQ(mensajes.Mensajes()[0].texto, error);
        EXPECT_EQ(Pagina(), 1);
    }
}

TEST_F(Prog08, GeneralDataRefusedInTheErrorBox) {
    Ejemplo();
    Escribir(ventana, "txtHTotal", "0");
    Calcular();
    EXPECT_EQ(mensajes.Errores(),
              std::vector<std::string>{"Error en el dato: Altura total\nError: La cabeza total debe ser mayor a la de llegada"});
    // "alto" fails while being converted, before any comparison of heads, so the second line of
    // the message changes while the first stays the same.
    Escribir(ventana, "txtHTotal", "alto");
    mensajes.Limpiar();
    Calcular();
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"Error en el dato: Altura total\n" + ErrorConversion("alto")});
    EXPECT_EQ(Pagina(), 0);
}

TEST_F(Prog08, OnePipeReadsNoOutflow) {
    Ejemplo();
    // With a single pipe there is no joint, so this unreadable outflow must not be reached; if it
    // were converted, a message would appear.
    FijarCelda(1, 5, "lo que sea");
    FijarTuberias(1);
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());
    const std::vector<std::string> caudales = Caudales();
    ASSERT_EQ(caudales.size(), 1u);
    // 28.5 m through pipe 1 alone.
    EXPECT_GT(LeerReal(caudales[0]), 397);
}

}  // namespace
