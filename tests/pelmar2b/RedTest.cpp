/*
 * Checks the network's graph calculations without any sizing. CalcularCaudales gathers flow from
 * the inlets towards the station, and CalcularCabezas then takes losses off the station's head on
 * the way out, using flows, lengths and neighbour lists that must have been prepared first. Inlets
 * have no number of their own: they take the positions after the last node, so adding or deleting
 * a node shifts them and the pipes that end there. The tests also cover paths, layouts that are
 * refused and edits.
 */
#include "pelmar2b/Red.h"

#include <gtest/gtest.h>

#include <cmath>

#include "logica/utilidades/CodificacionTexto.h"
#include "logica/utilidades/NalvoError.h"
#include "pelmar2b/CarpetaTrabajo.h"
#include "pelmar2b/ErroresRiego.h"
#include "pelmar2b/HidraUtils.h"
#include "RedPrueba.h"

using namespace pelmar2b;

namespace {
// Station 1 - node 2 - inlets 3 and 4 (sub-modules 1 and 2).
class RedEstacionNodoDosEntradas : public ::testing::Test {
protected:
    void SetUp() override {
        r.red.AgregarNodo(1, 0, 0, 0, 0);
        r.red.AgregarNodo(2, 0, 100, 0, 0);
        r.Submodulo(200, 50, 0, 12, 0.002);
        r.Submodulo(200, -50, 0, 14, 0.003);
        // With two nodes the inlets are positions 3 and 4. The third pipe is entered from inlet to
        // node, so both drawing directions are exercised.
        r.red.AgregarTubo(1, 2, 3, 0.0015, 0);
        r.red.AgregarTubo(2, 3, 2, 0.0015, 0);
        r.red.AgregarTubo(4, 2, 2, 0.0015, 0);
    }
    TRedPrueba r;
};

TEST_F(RedEstacionNodoDosEntradas, CaudalesDeLasEntradasHaciaLaEstacion) {
    r.red.CalcularCaudales();
    // A pipe that ends at an inlet takes the inlet's flow unchanged, hence the exact comparison;
    // sums are compared with a tolerance.
    EXPECT_EQ(r.red.CaudalTubo(1), 0.002);
    EXPECT_EQ(r.red.CaudalTubo(2), 0.003);
    EXPECT_DOUBLE_EQ(r.red.CaudalTubo(0), 0.005);
    EXPECT_DOUBLE_EQ(r.red.CaudalNodo(1), 0.005);
    EXPECT_DOUBLE_EQ(r.red.CaudalBomba(), 0.005);
}

TEST_F(RedEstacionNodoDosEntradas, CabezasDesdeLaEstacionSeaCualSeaElSentidoDelTubo) {
    r.red.CalcularCaudales();
    r.red.CalcularLongitudes();
    r.red.EscribirVecinos("temp.txt");
    // Flows, lengths, neighbours and the station's head are all set before CalcularCabezas. The
    // losses depend on the first two, and the walk starts from the last.
    r.red.FijarCabezaBomba(40);
    r.red.CalcularCabezas();
    const double h2 = 40 - r.red.PerdidaTramo(1, 2);
    EXPECT_DOUBLE_EQ(r.red.LGHNodo(2), h2);
    EXPECT_DOUBLE_EQ(r.red.LGHNodo(3), h2 - r.red.PerdidaTramo(2, 3));  // pipe 2 -> 3
    EXPECT_DOUBLE_EQ(r.red.LGHNodo(4), h2 - r.red.PerdidaTramo(2, 4));  // pipe 4 -> 2
    EXPECT_GT(r.red.PerdidaTramo(4, 2), 0);
    // -1 marks two positions that no pipe joins; it cannot be mistaken for a loss.
    EXPECT_EQ(r.red.PerdidaTramo(1, 3), -1);
}

TEST_F(RedEstacionNodoDosEntradas, CaminosLongitudesYPerdidas) {
    r.red.CalcularCaudales();
    r.red.CalcularLongitudes();
    r.red.EscribirVecinos("temp.txt");
    TLista nodos;
    const double L = r.red.Camino(1, 4, nodos);
    // 100 m to node 2 and then hypot(100, 50), about 211.8 m in all.
    EXPECT_DOUBLE_EQ(L, 100 + std::hypot(100, 50));
    EXPECT_EQ(r.red.DistanciaCamino(4, 1), L);
    // The list holds both ends and counts from 1.
    ASSERT_EQ(nodos.Count(), 3);
    EXPECT_EQ(nodos.Item(1), 4);  // from b back to a
    EXPECT_EQ(nodos.Item(2), 2);
    EXPECT_EQ(nodos.Item(3), 1);
    EXPECT_DOUBLE_EQ(r.red.PerdidaCamino(3, 1), r.red.PerdidaTramo(3, 2) + r.red.PerdidaTramo(2, 1));
    EXPECT_DOUBLE_EQ(r.red.PerdidaCaminoAFuente(3), r.red.PerdidaCamino(3, 1));
    EXPECT_EQ(r.red.DistanciaCamino(3, 3), 0);
    EXPECT_DOUBLE_EQ(r.red.DistanciaNodos(1, 2), 100);
}

TEST_F(RedEstacionNodoDosEntradas, VecinosEnLaCarpetaDeTrabajo) {
    const auto enActual = std::filesystem::current_path() / "temp.txt";
    // A file of this name may already be in the current folder, so the test compares its presence
    // before and after instead of requiring that there be none.
    const bool habia = std::filesystem::exists(enActual);
    r.red.EscribirVecinos("temp.txt");
    EXPECT_EQ(std::filesystem::exists(enActual), habia);
    const auto lineas = PartirLineas(LeerArchivoTexto(CarpetaTrabajo() / "temp.txt"));
    // One line per position, inlets included: the position itself, then its neighbours, separated
    // by tabs. A pipe appears on the lines of both its ends.
    ASSERT_EQ(lineas.size(), 4u);
    EXPECT_EQ(lineas[0], "1\t2");
    EXPECT_EQ(lineas[1], "2\t1\t3\t4");
    EXPECT_EQ(lineas[3], "4\t2");
    EXPECT_EQ(r.red.VecinosNodo(2), (std::vector<int>{1, 3, 4}));

    const auto propio = CarpetaTrabajo() / "sub" / "vecinos.txt";
    std::filesystem::create_directories(propio.parent_path());
    // A full path is used as given; just a bare name goes to the work folder.
    r.red.EscribirVecinos(propio);
    EXPECT_TRUE(std::filesystem::exists(propio));
}

TEST(RedCaudales, UnNudoEsperaAQueLleguenTodasSusRamas) {
    // Station 1 - A 2; A - inlet 4 (one pipe); A - B 3 - inlet 5 (two pipes).
    TRedPrueba r;
    r.red.AgregarNodo(1, 0, 0, 0, 0);
    r.red.AgregarNodo(2, 0, 10, 0, 0);
    r.red.AgregarNodo(3, 0, 20, 0, 0);
    r.Submodulo(10, 10, 0, 10, 0.001);
    r.Submodulo(30, 0, 0, 10, 0.004);
    r.red.AgregarTubo(1, 2, 2, 0.0015, 0);
    r.red.AgregarTubo(2, 4, 2, 0.0015, 0);
    r.red.AgregarTubo(2, 3, 2, 0.0015, 0);
    r.red.AgregarTubo(3, 5, 2, 0.0015, 0);
    r.red.CalcularCaudales();
    EXPECT_DOUBLE_EQ(r.red.CaudalTubo(2), 0.004);
    // Node 2 receives 0.001 from its own inlet before the 0.004 from node 3 arrives. Passing flow
    // on too early would leave 0.001 in this pipe instead of 0.005.
    EXPECT_DOUBLE_EQ(r.red.CaudalTubo(0), 0.005);
    EXPECT_DOUBLE_EQ(r.red.CaudalNodo(1), 0.005);
}

TEST(RedCaudales, LaEstacionSoloRecogeAunqueUnaEntradaLlegueDirecta) {
    // Station - inlet 3 directly, and station - node 2 - inlet 4.
    TRedPrueba r;
    r.red.AgregarNodo(1, 0, 0, 0, 0);
    r.red.AgregarNodo(2, 0, 10, 0, 0);
    r.Submodulo(0, 10, 0, 10, 0.001);
    r.Submodulo(20, 0, 0, 10, 0.004);
    r.red.AgregarTubo(1, 3, 2, 0.0015, 0);
    r.red.AgregarTubo(2, 4, 2, 0.0015, 0);
    r.red.AgregarTubo(1, 2, 2, 0.0015, 0);
    r.red.CalcularCaudales();
    EXPECT_DOUBLE_EQ(r.red.CaudalTubo(2), 0.004);
    // The station adds up both arrivals, 0.001 + 0.004. It must not send the direct 0.001 on into
    // its other pipe, which still carries 0.004.
    EXPECT_DOUBLE_EQ(r.red.CaudalNodo(1), 0.005);
    EXPECT_DOUBLE_EQ(r.red.CaudalBomba(), 0.004);  // the later of the station's two pipes
}

TEST(RedCaudales, UnaRedQueNoEsArbolFallaConMensaje) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<int, int>> tubos;
        const char* mensaje;
    };
    // Nodes 1 (station), 2, 3; inlets 4 and 5.
    const Caso casos[] = {
        {"nodo sin salida", {{1, 2}, {2, 4}, {2, 5}, {2, 3}}, "quedan sin caudal"},
        {"malla", {{1, 2}, {2, 3}, {3, 1}, {2, 4}, {3, 5}}, "quedan sin caudal"},
        {"entrada suelta", {{1, 2}, {2, 4}}, "El submódulo 2 no está unido"},
        {"sin tubos", {}, "El submódulo 1 no está unido"},
    };
    // Node 3 ends without an inlet in the first case, and the second closes the loop 1-2-3, so in
    // both some pipes can never be given a flow. In the other two an inlet has no pipe, and the
    // message names the first such sub-module.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TRedPrueba r;
        r.red.AgregarNodo(1, 0, 0, 0, 0);
        r.red.AgregarNodo(2, 0, 10, 0, 0);
        r.red.AgregarNodo(3, 0, 10, 10, 0);
        r.Submodulo(20, 0, 0, 10, 0.001);
        r.Submodulo(20, 10, 0, 10, 0.001);
        for (auto [a, b] : c.tubos) r.red.AgregarTubo(a, b, 2, 0.0015, 0);
        try {
            r.red.CalcularCaudales();
            // ADD_FAILURE records the failure and lets the remaining cases run.
            ADD_FAILURE();
        } catch (const TRedException& e) {
            EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << e.what();
        }
    }
}

TEST(RedEdicion, LasPosicionesDeLasEntradasSiguenASusTubos) {
    TRedPrueba r;
    r.red.AgregarNodo(1, 0, 0, 0, 0);
    r.Submodulo(50, 0, 0, 10, 0.001);
    r.red.AgregarTubo(1, 2, 2, 0.0015, 0);  // to the inlet of sub-module 1
    // The new node takes position 2 whatever its id, which pushes the inlet from 2 to 3; the
    // pipe's end has to move with it.
    EXPECT_EQ(r.red.AgregarNodo(7, 0, 0, 20, 0), 2);
    EXPECT_EQ(std::get<1>(r.red.DatosTubo(0)), 3);  // still the inlet, now at position 3
    r.red.AgregarTubo(1, 2, 2, 0.0015, 0);
    // Position 2 is now the new node, and a node that still has a pipe cannot be deleted.
    EXPECT_THROW(r.red.BorrarNodo(2), TRedException);
    r.red.BorrarTubo(1);
    EXPECT_EQ(r.red.NumeroTubosNodo(2), 0);
    r.red.BorrarNodo(2);
    EXPECT_EQ(r.red.NumeroNodos(), 1);
    // With the node gone the inlet is back at position 2, and the pipe follows it again.
    EXPECT_EQ(std::get<1>(r.red.DatosTubo(0)), 2);
    EXPECT_EQ(r.red.ZNodo(2), 0);  // the inlet node
    // One node and one inlet make 2 the highest position; 3 and 0 fall outside on either side.
    EXPECT_THROW(r.red.AgregarTubo(1, 3, 2, 0.0015, 0), TRedException);
    EXPECT_THROW(r.red.AgregarTubo(0, 1, 2, 0.0015, 0), TRedException);
    EXPECT_THROW(r.red.BorrarTubo(5), NalvoAssertionError);
}

TEST(RedEdicion, SetDatosNodoBorraDemandaYPresionPeroNoLaCabeza) {
    Tred red;
    red.AgregarNodoConDatos(3, 1, 1, 2, 3, 50, 0.01);
    red.SetDatosNodo(1, 4, 0, 5, 6, 7);
    EXPECT_EQ(red.DatosNodo(1), std::make_tuple(4, 5.0, 6.0, 7.0));
    // The edit replaces id, type and coordinates and resets the flow to 0, while the level of 50
    // survives.
    EXPECT_EQ(red.CaudalNodo(1), 0);
    EXPECT_EQ(red.LGHNodo(1), 50);
}

TEST(RedEdicion, CaudalBombaSinTubosEnLaEstacionEsCero) {
    Tred red;
    red.AgregarNodo(1, 0, 0, 0, 0);
    EXPECT_EQ(red.CaudalBomba(), 0);
}

}  // namespace
