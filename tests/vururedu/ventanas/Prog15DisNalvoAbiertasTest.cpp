/*
 * Drives the window of program 15 through its controls: a test fills grid cells or presses the
 * example button, calculates, and compares grids, labels, page and recorded messages as text. The
 * fixture gives each test its own window, already shown. Reservoir rows are built when the window
 * moves from the node page to the pipe page, so a test with its own data fills the node grid,
 * changes page, and only then fills reservoir cells.
 */
#include "PruebaRedAbierta.h"
#include "vururedu/ventanas/FORProg15DisNalvoAbiertas.h"

using namespace vururedu;

namespace {

using Prog15 = PruebaRedAbierta<TFORProg15DisNalvoAbiertas>;
using TFilas = std::vector<std::vector<std::string>>;

// Expected rows of the result grid in display order, compared as formatted text: a change in
// rounding, label or row order breaks the match. It serves twice, for the example as loaded and
// with one pipe reversed.
const TFilas kDiametrosEjemplo{{"Nodo 1", "Embalse 1", "600", "1116"}, {"Nodo 1", "Embalse 2", "350", "338.1"},
                               {"Nodo 1", "Embalse 3", "200", "122.5"}, {"Nodo 1", "Nodo 2", "500", "655.6"},
                               {"Nodo 2", "Embalse 4", "500", "342.5"}, {"Nodo 2", "Embalse 5", "400", "313.1"}};

TEST_F(Prog15, Example62DiametersHeadsAndCost) {
    EXPECT_EQ(ventana.windowTitle(), "Diseño de Redes Abiertas");
    EXPECT_EQ(Texto(ventana, "txtConstanteCosto"), "0.015");
    EXPECT_EQ(Texto(ventana, "txtExponenteCosto"), "1.46");
    EXPECT_EQ(Estado("stbTubos"), "El embalse alimentador es el Embalse 1 del nodo 1");
    Ejemplo();
    EXPECT_EQ(Pagina(), 0);
    // Filas leaves out the heading row, so index 4 is grid row 5.
    EXPECT_EQ(Filas("stgTubosEmbNodo")[4], (std::vector<std::string>{"2", "2", "1350", "0.0005", "5.0", "38", "255"}));
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());
    EXPECT_EQ(Pagina(), 2);
    EXPECT_EQ(Filas("stgResCotas"), (TFilas{{"1", "117.9"}, {"2", "62.07"}}));
    EXPECT_EQ(Filas("stgResDiametros"), kDiametrosEjemplo);
    EXPECT_EQ(Control<QLabel>(ventana, "lblRespuestaCostoTotalRed").text(), "US$ 886 040.76");
    const std::string estado = Estado("stbResultados");
    // rfind with position 0 tests for the prefix. The number behind it only has to exceed 1, so a
    // change in the exact iteration count passes.
    EXPECT_EQ(estado.rfind("Número de iteraciones: ", 0), 0u) << estado;
    EXPECT_GT(std::stoi(estado.substr(std::string("Número de iteraciones: ").size())), 1);
    GuardarPaginas("vururedu_prog15_dis_red_abierta");

    // A pipe typed from node 2 to node 1 is listed once, from node 1 to node 2.
    ventana.GrillaNodoANodo().FijarCelda(1, 0, "2");
    ventana.GrillaNodoANodo().FijarCelda(1, 1, "1");
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());
    EXPECT_EQ(Filas("stgResDiametros"), kDiametrosEjemplo);
}

TEST_F(Prog15, OneNodeUsesItsReservoirPipesAlone) {
    ventana.GrillaNodos().FijarCelda(1, 1, "2");
    ventana.GrillaNodos().FijarCelda(1, 2, "0");
    ventana.GrillaNodos().FijarCelda(1, 3, "120");
    // This page change builds one row per reservoir counted in column 1, here two for node 1, so
    // it must come after the node cells and before the reservoir cells.
    ventana.Paginas().setCurrentIndex(1);
    EXPECT_EQ(ventana.GrillaNodoANodo().rowCount(), 1);
    EXPECT_FALSE(ventana.GrillaNodoANodo().isEnabled());
    // Columns 0 and 1, node and reservoir number, are already written by the window; the loop
    // fills from column 2 and the comparison after it checks both parts.
    const TFilas embalses{{"1", "1", "1000", "0.0003", "2", "150", "100"}, {"1", "2", "800", "0.0003", "2", "70", "100"}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 2; c < 7; ++c) ventana.GrillaEmbalses().FijarCelda(r, c, embalses[r - 1][c]);
    EXPECT_EQ(Filas("stgTubosEmbNodo"), embalses);
    Calcular();
    EXPECT_TRUE(mensajes.Textos().empty());
    const TFilas tramos = Filas("stgResDiametros");
    ASSERT_EQ(tramos.size(), 2u);
    EXPECT_EQ(tramos[1][1], "Embalse 2");
}

TEST_F(Prog15, ReservoirCountsBuildTheReservoirRows) {
    ventana.NumeroNodos().setValue(2);
    ventana.GrillaNodos().FijarCelda(1, 1, "0");
    ventana.GrillaNodos().FijarCelda(2, 1, "0");
    const TFilas antes = Filas("stgTubosEmbNodo");
    ventana.Paginas().setCurrentIndex(1);
    EXPECT_EQ(Filas("stgTubosEmbNodo"), antes);  // no reservoir: the grid stays as it was
    EXPECT_TRUE(mensajes.Textos().empty());

    // Returning to page 0 makes the next move a real page change, which is what reads the counts
    // again.
    ventana.Paginas().setCurrentIndex(0);
    ventana.GrillaNodos().FijarCelda(2, 1, "");
    ventana.Paginas().setCurrentIndex(1);
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"Error al leer número de embalses'' is not a valid integer value"});
}

TEST_F(Prog15, RefusalsNameTheirStage) {
    struct Caso {
        const char* grilla;
        int fila, columna;
        const char* texto;
        std::string error;
    };
    const std::string resolver = "Error al Resolver ";
    const Caso casos[] = {
        {"stgDatosNodos", 2, 2, "-1", resolver + " Error en los datos de los nodos  [AddNodo] 2 El caudal lateral debe ser 0 o mayor"},
        {"stgDatosNodos", 1, 3, "160", resolver + "Alguna cota supuesta es incorrecta.  Nodo 1 "},
        {"stgTubosEmbNodo", 3, 2, "0", resolver + " Error en tuberìas nodo a embalse  [AddTuberia] 1-5 La longitud debe ser mayor a 0"},
        {"stgTubosNodoNodo", 1, 1, "5",
         resolver + " Error en tuberías nodo a nodo Fila 1: el nodo 5 no existe; los nodos van de 1 a 2"},
        {"stgTubosNodoNodo", 1, 1, "1",
         resolver + " Error en tuberías nodo a nodo Fila 1: la tubería va del nodo 1 al mismo nodo"},
        {"txtDensidad", 0, 0, "abc", resolver + "Error al leer datos del fluido" + ErrorConversion("abc")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.grilla) + " " + c.texto);
        // Reloading the example undoes the previous case's edit, so each error comes from one
        // spoiled input.
        Ejemplo();
        // Control names carry their kind: the t of txt means a line edit, where row and column are
        // ignored; otherwise the name is a grid's.
        if (c.grilla[0] == 't')
            Control<QLineEdit>(ventana, c.grilla).setText(c.texto);
        else
            Control<TGrillaCadenas>(ventana, c.grilla).FijarCelda(c.fila, c.columna, c.texto);
        Calcular();
        EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{c.error});
    }
}

TEST_F(Prog15, EveryShowingStartsFromOneNode) {
    Ejemplo();
    Calcular();
    ventana.hide();
    ventana.show();
    EXPECT_EQ(ventana.NumeroNodos().value(), 1);
    EXPECT_EQ(Filas("stgDatosNodos"), (TFilas{{"1", "", "", ""}}));
    EXPECT_EQ(Filas("stgTubosEmbNodo"), (TFilas{{"1", "", "", "", "", "", ""}}));
    EXPECT_EQ(Control<QLabel>(ventana, "lblRespuestaCostoTotalRed").text(), "US$ 886 040.76");  // results stay
    EXPECT_TRUE(mensajes.Textos().empty());
}

}  // namespace
