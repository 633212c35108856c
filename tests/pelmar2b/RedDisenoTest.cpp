/*
 * Checks the sizing of a branched network: from the station's head and the flow and head each
 * inlet needs, Disenar picks a diameter for the pipes and leaves the resulting heads at the nodes.
 * Comprobar then recomputes those heads with the diameters fixed, and SubModuloCritico reports
 * which inlet demands the most from the pump. The flows and heads of the sub-modules are set by
 * hand, so the results depend on the network alone. Positions count the nodes first and the inlets
 * after them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "logica/utilidades/FormatoNumerico.h"
#include "pelmar2b/ErroresRiego.h"
#include "pelmar2b/HidraUtils.h"
#include "pelmar2b/Red.h"
#include "AvancePrueba.h"
#include "RedPrueba.h"

using namespace pelmar2b;

namespace {
// Station 1 - node 2 - inlets 3 and 4; the inlets lie 2 m and 1 m above the station.
class DisenoArbol : public ::testing::Test {
protected:
    // The last pipe is entered from inlet 4 towards node 2, against the flow, so the design cannot
    // rely on the direction in which pipes were drawn.
    void Construir(double q1, double q2) {
        r.red.AgregarNodo(1, 0, 0, 0, 0);
        r.red.AgregarNodo(2, 0, 300, 0, 1);
        r.Submodulo(500, 100, 2, 12, q1);
        r.Submodulo(500, -100, 1, 14, q2);
        r.red.AgregarTubo(1, 2, 2, 0.0015, 0);
        r.red.AgregarTubo(2, 3, 2, 0.0015, 0);
        r.red.AgregarTubo(4, 2, 2, 0.0015, 1.5);
    }
    bool EntradasCumplen() const {
        for (int k = 1; k <= 2; ++k) {
            const int p = r.red.NumeroNodos() + k;
            // The level at the inlet minus its height is the pressure available there. Inlet 3
            // needs 12 m at height 2, so its level must reach at least 14 m.
            if (r.subs[k - 1]->Cabeza() > r.red.LGHNodo(p) - r.red.ZNodo(p)) return false;
        }
        return true;
    }
    TRedPrueba r;
    const double nu = HidraUtils::ViscosidadAgua(15);
};

TEST_F(DisenoArbol, ConCabezaHolgadaTodoQuedaEnDosPulgadas) {
    Construir(0.0005, 0.0008);
    EXPECT_EQ(r.red.Disenar(nu, 60), "Diseño Preliminar Finalizado.");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.red.DiametroTubo(i), 2) << i;
    EXPECT_TRUE(EntradasCumplen());
    EXPECT_DOUBLE_EQ(r.red.LGHNodo(1), 60);
    // The pipe from the station carries both demands: 0.0005 + 0.0008.
    EXPECT_DOUBLE_EQ(r.red.CaudalTubo(0), 0.0013);
    // Lengths include the rise: 300 m in plan and 1 m up give about 300.0017 m.
    EXPECT_GT(r.red.LongitudTubo(0), 300);
}

TEST_F(DisenoArbol, ConCabezaJustaCreceYCadaEntradaRecibeSuCabeza) {
    // Together 0.03 m3/s, which in a 2-inch pipe would run at almost 15 m/s, so with 30 m of head
    // some pipe has to grow.
    Construir(0.012, 0.018);
    r.red.Disenar(nu, 30);
    EXPECT_TRUE(EntradasCumplen());
    bool algunoMayor = false;
    for (int i = 0; i < 3; ++i) {
        const double D = r.red.DiametroTubo(i);
        // Diameters are stored as table values in inches, so an exact search finds them.
        EXPECT_NE(std::find(HidraUtils::kTablaPulgadas.begin(), HidraUtils::kTablaPulgadas.end(), D),
                  HidraUtils::kTablaPulgadas.end());
        algunoMayor = algunoMayor || D > 2;
    }
    EXPECT_TRUE(algunoMayor);
    // The heads left are those of the final diameters.
    const double h2 = 30 - r.red.PerdidaTramo(1, 2);
    EXPECT_NEAR(r.red.LGHNodo(2), h2, 1e-12);
    EXPECT_NEAR(r.red.LGHNodo(3), h2 - r.red.PerdidaTramo(2, 3), 1e-12);
}

TEST(Diseno, UnTuboDeLaEstacionAUnaEntradaConservaSuDiametro) {
    TRedPrueba r;
    r.red.AgregarNodo(1, 0, 0, 0, 0);
    r.red.AgregarNodo(2, 0, 100, 0, 0);
    r.Submodulo(0, 200, 0, 10, 0.001);
    r.Submodulo(200, 0, 0, 10, 0.001);
    r.red.AgregarTubo(1, 2, 2, 0.0015, 0);
    r.red.AgregarTubo(2, 3, 2, 0.0015, 0);
    r.red.AgregarTubo(1, 4, 5, 0.0015, 0);
    r.red.Disenar(HidraUtils::ViscosidadAgua(15), 50);
    // This pipe joins the station to an inlet with no node between, and the design leaves it
    // alone. 5 is not a table size, so any choice from the table would have replaced it.
    EXPECT_EQ(r.red.DiametroTubo(2), 5);
    EXPECT_EQ(r.red.DiametroTubo(0), 2);
}

TEST(Diseno, CabezaExactaDeLaEntradaDejaPendienteCeroYTubosDe72) {
    TRedPrueba r;
    r.red.AgregarNodo(1, 0, 0, 0, 0);
    r.red.AgregarNodo(2, 0, 100, 0, 0);
    r.Submodulo(0, 200, 0, 12, 0.001);
    r.red.AgregarTubo(1, 2, 2, 0.0015, 0);
    r.red.AgregarTubo(2, 3, 2, 0.0015, 0);
    // The station's 12 m equal what the inlet needs at the same height, so nothing is left for
    // friction. With no head to spend, no size carries the flow and the search ends at the
    // largest.
    r.red.Disenar(HidraUtils::ViscosidadAgua(15), 12);
    EXPECT_EQ(r.red.DiametroTubo(0), 72);
    EXPECT_EQ(r.red.DiametroTubo(1), 72);
}

TEST(Diseno, UnaRedQueNoEsArbolSeRechaza) {
    TRedPrueba r;
    r.red.AgregarNodo(1, 0, 0, 0, 0);
    r.red.AgregarNodo(2, 0, 100, 0, 0);
    r.Submodulo(0, 200, 0, 12, 0.001);
    r.red.AgregarTubo(2, 3, 2, 0.0015, 0);
    // Node 1, the station, has no pipe, so the inlet's flow cannot reach it.
    EXPECT_THROW(r.red.Disenar(HidraUtils::ViscosidadAgua(15), 30), TRedException);
}

TEST_F(DisenoArbol, SubModuloCriticoYCabezaDeLaBomba) {
    Construir(0.012, 0.018);
    r.red.Disenar(nu, 40);
    TMensajesGrabados n;
    const double necesaria = r.red.SubModuloCritico(n);

    const double perdida3 = r.red.PerdidaCamino(3, 1), perdida4 = r.red.PerdidaCamino(4, 1);
    // Head needed at the station: the inlet's own head, the loss along the path and the inlet's
    // height above the station, which stands at 0. The larger of the two decides.
    const double nec3 = 12 + perdida3 + 2, nec4 = 14 + perdida4 + 1;
    const bool es4 = nec4 > nec3;
    EXPECT_DOUBLE_EQ(necesaria, std::max(nec3, nec4));
    ASSERT_EQ(n.mensajes.size(), 1u);
    EXPECT_EQ(n.mensajes[0],
              std::string("Submódulo Crítico = ") + (es4 ? "2" : "1") + "\nNodo " + (es4 ? "4" : "3") +
                  "\nPérdidas = " + FormatearReal(HidraUtils::Redondear(2, es4 ? perdida4 : perdida3)) +
                  " m\nLa Cabeza de la bomba se puede disminuir en: " +
                  FormatearReal(HidraUtils::Redondear(2, 40 - necesaria)) + " m");
    // There must be a real margin at 40 m, otherwise the zero reported further down would prove
    // nothing.
    EXPECT_GT(40 - necesaria, 0.5);

    // With the needed head applied and checked, nothing more can be taken off.
    r.red.FijarCabezaBomba(necesaria);
    r.red.Comprobar();
    // Losses depend on flows and diameters, not on the head applied, so the needed head stays the
    // same.
    EXPECT_NEAR(r.red.SubModuloCritico(n), necesaria, 1e-9);
    EXPECT_NE(n.mensajes[1].find("disminuir en: 0 m"), std::string::npos) << n.mensajes[1];
}

TEST_F(DisenoArbol, ComprobarConservaLaCabezaDeLaEstacion) {
    Construir(0.012, 0.018);
    r.red.Disenar(nu, 40);
    const double h3 = r.red.LGHNodo(3);
    r.red.FijarCabezaBomba(35);
    EXPECT_EQ(r.red.Comprobar(), "Diseño Preliminar Finalizado.");
    EXPECT_DOUBLE_EQ(r.red.LGHNodo(1), 35);
    // With the losses unchanged, lowering the pump from 40 to 35 m lowers the levels downstream by
    // the same 5 m.
    EXPECT_NEAR(r.red.LGHNodo(3), h3 - 5, 1e-9);
}

}  // namespace
