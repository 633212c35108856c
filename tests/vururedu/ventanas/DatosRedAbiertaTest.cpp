/*
 * Checks how the rows typed for an open network are validated and expanded. TArbolNodos takes the
 * pipes one by one through Unir, which rejects a bad row at once, and ComprobarUnidos must come
 * last because only then can a node be known to be left out.
 */
#include <gtest/gtest.h>

#include "tests/logica/utilidades/MensajePrueba.h"
#include "vururedu/ventanas/DatosRedAbierta.h"

using namespace vururedu;

namespace {

// Node-to-node rows must join the nodes into one tree; each bad row is named.
TEST(ArbolNodos, RowsThatDoNotMakeATreeAreRefused) {
    struct Caso {
        int n;
        std::vector<std::pair<int, int>> tramos;
        std::string error;
    };
    // The second row of the first case runs from 3 to 2, so direction does not matter. In the loop
    // case node 4 is also unconnected, but row 3 fails first.
    const Caso casos[] = {
        {3, {{1, 2}, {3, 2}}, "(sin error)"},
        {1, {}, "(sin error)"},
        {3, {{1, 2}, {2, 4}}, "Fila 2: el nodo 4 no existe; los nodos van de 1 a 3"},
        {3, {{0, 2}}, "Fila 1: el nodo 0 no existe; los nodos van de 1 a 3"},
        {3, {{1, 2}, {2, 2}}, "Fila 2: la tubería va del nodo 2 al mismo nodo"},
        {4, {{1, 2}, {2, 3}, {3, 1}}, "Fila 3: los nodos 3 y 1 ya están unidos por otras tuberías; la red no es abierta"},
        {4, {{1, 2}, {3, 4}}, "El nodo 3 no está unido al nodo 1 por tuberías de nodo a nodo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(Mensaje([&] {
                      TArbolNodos arbol(c.n);
                      for (std::size_t f = 0; f < c.tramos.size(); ++f)
                          arbol.Unir(static_cast<int>(f) + 1, c.tramos[f].first, c.tramos[f].second);
                      arbol.ComprobarUnidos();
                  }),
                  c.error);
    }
}

TEST(FilasEmbalses, EachNodeItsReservoirsInOrder) {
    using TFilas = std::vector<std::pair<int, int>>;
    // The first text is the node's reservoir count. Node 1 has two, giving {1, 1} and {1, 2}; node
    // 2 has none and is skipped.
    EXPECT_EQ(FilasEmbalses({{"2", "", ""}, {"0", "", ""}, {"1", "", ""}}), (TFilas{{1, 1}, {1, 2}, {3, 1}}));
    EXPECT_TRUE(FilasEmbalses({{"0"}, {"-2"}}).empty());
    EXPECT_EQ(Mensaje([] { FilasEmbalses({{"1.5"}}); }), "'1.5' is not a valid integer value");
}

}  // namespace
