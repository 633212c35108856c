/*
 * Tests the window that checks an open network of nodes and reservoirs fed by one of the
 * reservoirs. The tests load the example, change cells of the node or pipe grids, calculate or
 * change page, and compare the result grids, status texts and messages. A bad value stops the
 * calculation with one error, while a missing number of reservoirs gives just a warning on leaving
 * the node page. Other tests cover a single node, starting again and the state before any
 * calculation.
 */
#include "PruebaRedAbierta.h"
#include "vururedu/ventanas/FORProg14CompNalvoAbiertas.h"

using namespace vururedu;

namespace {

using Prog14 = PruebaRedAbierta<TFORProg14CompNalvoAbiertas>;

TEST_F(Prog14, Example61HeadsAndFlows) {
    EXPECT_EQ(ventana.windowTitle(), "Comprobación de redes abiertas");
    EXPECT_EQ(Estado("stbNodos"), "BIENVENIDO. Este programa está diseñado para comprobar el diseño de una red abierta "
                                  "con un embalse alimentador");
    Ejemplo();
    EXPECT_EQ(Pagina(), 0);
    EXPECT_EQ(Control<QComboBox>(ventana, "cmbFluido").currentText(), "Agua a 20ºC");
    const auto embalses = Filas("stgTuberiasEmbalses");
    ASSERT_EQ(embalses.size(), 5u);
    // Index 3 is the fourth pipe and the first of node 2, as node 1 takes three. This grid
    // restarts its reservoir numbers at each node, while the results number them straight through,
    // so the same pipe is "Embalse 4" there.
    EXPECT_EQ(embalses[3], (std::vector<std::string>{"2", "1", "150", "300", "0.03", "0", "12"}));
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());
    EXPECT_EQ(Pagina(), 2);
    EXPECT_EQ(Filas("stgResultadoZu"), (std::vector<std::vector<std::string>>{{"1", "36.19"}, {"2", "22.9"}}));
    // The flows balance at each node: 384.7 - 13.44 - 21.67 - 229.6 leaves about 120 for the
    // lateral flow of node 1, and 229.6 - 45.94 - 83.69 leaves about 100 for node 2.
    EXPECT_EQ(Filas("stgResultadoCaudal"), (std::vector<std::vector<std::string>>{{"Nodo 1", "Embalse 1", "384.7"},
                                                                                  {"Nodo 1", "Embalse 2", "13.44"},
                                                                                  {"Nodo 1", "Embalse 3", "21.67"},
                                                                                  {"Nodo 1", "Nodo 2", "229.6"},
                                                                                  {"Nodo 2", "Embalse 4", "45.94"},
                                                                                  {"Nodo 2", "Embalse 5", "83.69"}}));
    const std::string estado = Estado("stbResultados");
    // Searching backwards from position 0 tests for a prefix. It has to be an ASSERT, because
    // std::stoi would throw if no number followed.
    ASSERT_EQ(estado.rfind("Número de Iteraciones: ", 0), 0u) << estado;
    const int pasos = std::stoi(estado.substr(std::string("Número de Iteraciones: ").size()));
    // The number of iterations is held between 2 and 29, not fixed, so a change in how the
    // solution converges does not break the test.
    EXPECT_GT(pasos, 1);
    EXPECT_LT(pasos, 30);
    GuardarPaginas("vururedu_prog14_comp_red_abierta");
}

TEST_F(Prog14, RefusalsOfNodesAndPipes) {
    struct Caso {
        const char* grilla;
        int fila, columna;
        const char* texto;
        std::string error;
    };
    const std::string red = "Error al resolver la red ";
    // Grid, row, column, text and the complete error. The text after the common start is compared
    // exactly, including which messages begin with a line break and which do not. Node numbers
    // must lie between 1 and 2 here, and a pipe may not join a node to itself.
    const Caso casos[] = {
        {"stgDatosNodos", 2, 1, "-1", red + "\nError en el nodo 2: El número de embalses debe ser mayor o igual a 0"},
        {"stgDatosNodos", 2, 3, "-5",
         red + "Error en los datos de los nodos Error en el nodo 2\nLa altura del nodo debe ser mayor o igual a 0\n"},
        {"stgDatosNodos", 1, 2, "x", red + "Error en los datos de los nodos Falta el dato: Caudal lateral" +
                                          ErrorConversion("x")},
        {"stgDatosNodos", 1, 3, "50", red + "El embalse alimentador debe estar encima del nodo con el que conecta"},
        {"stgTuberiasEmbalses", 4, 4, "0",
         red + "Error en los datos de tubos nodo a embalse \nEmbalse 4\nFila 4 la rugosidad debe ser mayor a 0"},
        {"stgTuberiasEmbalses", 2, 5, "-1",
         red + "Error en los datos de tubos nodo a embalse Coef_menores\nEmbalse 2\nEl coeficiente de pérdidas "
               "menores debe ser mayor o igual a 0"},
        {"stgTuberiasNodos", 1, 1, "3",
         red + "Error al leer los datos de los tubos de nodo a nodo Fila 1: el nodo 3 no existe; los nodos van de 1 "
               "a 2"},
        {"stgTuberiasNodos", 1, 1, "1",
         red + "Error al leer los datos de los tubos de nodo a nodo Fila 1: la tubería va del nodo 1 al mismo nodo"},
        {"stgTuberiasNodos", 1, 2, "0",
         red + "Error al leer los datos de los tubos de nodo a nodo Fila 1 el diámetro debe ser mayor a 0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.grilla) + " " + c.texto);
        // Each case spoils a single cell of a freshly loaded example, so the one error expected
        // can come only from that cell.
        Ejemplo();
        Control<TGrillaCadenas>(ventana, c.grilla).FijarCelda(c.fila, c.columna, c.texto);
        Calcular();
        EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{c.error});
    }
}

TEST_F(Prog14, AZeroHeadPassesItsCheck) {
    Ejemplo();
    ventana.GrillaNodos().FijarCelda(2, 3, "0");
    Calcular();
    // Only the message about the node height is ruled out; a height of 0 may still lead to other
    // messages, which this test does not judge.
    for (const std::string& m : mensajes.Textos()) EXPECT_EQ(m.find("La altura del nodo"), std::string::npos) << m;
}

TEST_F(Prog14, MissingReservoirCountOnlyWarns) {
    Ejemplo();
    ventana.GrillaNodos().FijarCelda(2, 1, "");
    mensajes.Limpiar();
    // Changing the page is what sets off the check, with no calculation asked for. The messages
    // are cleared just before, so the warning can only come from this step.
    ventana.Paginas().setCurrentIndex(1);
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"Tiene que ingresar el número de embalses por nodo antes de "
                                                          "pasar a ingresar los datos de las tuberías"});
    EXPECT_TRUE(mensajes.Errores().empty());
    // Page 1 was asked for, yet page 2 is the one in front after the warning.
    EXPECT_EQ(Pagina(), 2);
}

TEST_F(Prog14, OneNodeHasNoNodeToNodePipesAndANewCheckStartsAgain) {
    Ejemplo();
    ventana.NumeroNodos().setValue(1);
    ventana.Paginas().setCurrentIndex(1);
    // Only the header row is left, because a single node has no other to connect to.
    EXPECT_EQ(ventana.GrillaNodoANodo().rowCount(), 1);
    EXPECT_FALSE(ventana.GrillaNodoANodo().isEnabled());
    EXPECT_EQ(ventana.GrillaEmbalses().rowCount(), 4);  // the three reservoirs of node 1

    Pulsar(ventana, "btnOtra");
    EXPECT_EQ(Pagina(), 0);
    // Starting again keeps the number of nodes but empties their data, so the grid still has one
    // row with its number and three blank cells.
    EXPECT_EQ(ventana.NumeroNodos().value(), 1);
    EXPECT_EQ(Filas("stgDatosNodos"), (std::vector<std::vector<std::string>>{{"1", "", "", ""}}));
}

// Before any calculation the heads grid shows its header and the first node.
TEST_F(Prog14, HeadsGridShowsItsHeaderBeforeACalculation) {
    // The header is read cell by cell because Filas() returns just the rows below it.
    const auto& cotas = Control<TGrillaCadenas>(ventana, "stgResultadoZu");
    EXPECT_EQ(cotas.Celda(0, 0), "Nodo");
    EXPECT_EQ(cotas.Celda(0, 1), "Altura");
    EXPECT_EQ(Filas("stgResultadoZu"), (std::vector<std::vector<std::string>>{{"1", ""}}));
}

}  // namespace
