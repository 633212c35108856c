// The design tree: growth by benefit/cost, loop closing and the upward pass of ideal heads.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/diseno/Arbol.h"
#include "logica/diseno/CalculadorCosto.h"
#include "logica/diseno/Costo.h"
#include "tests/logica/diseno/DisenoPrueba.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

// Grows design trees over small hand-built networks and checks which nodes join, in what order and
// with what heads. A test fills a RedDiseno, grows the tree on it, then reads the branch list,
// counts nodes with Apariciones, or looks in the network itself, where no pipe mark may remain and
// the ideal heads are stored.
class ArbolPrueba : public ::testing::Test {
protected:
    // TCosto is a singleton that outlives a test, so it is reset here; otherwise costs left by an
    // earlier test could change the order of growth.
    ArbolPrueba() { TCosto::GetInstance().Reiniciar(); }

    // The tree of the program's designs: minimum pressure 15, slope term 0.2, exponents 0 and 2.6.
    std::unique_ptr<TArbol> Crecer(RedDiseno& R, bool CaudalesEmisores = false) {
        auto arbol = std::make_unique<TArbol>(*R.red, 15, 0.2, 0.0, 2.6, calculador);
        arbol->CrecerArbol(CaudalesEmisores);
        return arbol;
    }
    // How many tree nodes stand for each ID (the root left out).
    static std::map<std::string, int> Apariciones(const TNodoArbol& N) {
        // Counts each child, then adds the counts of its subtree. The recursion ends at leaves,
        // which return an empty map, and a node that closes a loop adds up to 2.
        std::map<std::string, int> cuenta;
        for (const auto& hijo : N.GetHijos()) {
            ++cuenta[hijo->GetID()];
            for (const auto& [id, c] : Apariciones(*hijo)) cuenta[id] += c;
        }
        return cuenta;
    }
    static bool AlgunArcoMarcado(RedDiseno& R) {
        // Pipe indices run from 1 to Count inclusive.
        for (int i = 1; i <= R.red->GetListaTubos().Count(); ++i)
            if (R.red->GetTuboPorIndice(i)->GetMarcado()) return true;
        return false;
    }

    TCalculadorCosto calculador;
};

TEST_F(ArbolPrueba, LosNodosSinDemandaSeUnenPrimero) {
    RedDiseno r;
    r.Embalse("R", 100).Nodo("A", 0, 0.01).Nodo("B", 0, 0);
    r.Tubo("T1", "R", "A", 100).Tubo("T2", "R", "B", 100);
    // GetRamas is a flat list of pairs, parent then child, in joining order. B comes first
    // although A and its pipe were added earlier.
    EXPECT_EQ(Crecer(r)->GetRamas(), (std::vector<std::string>{"R", "B", "R", "A"}));
}

// With emitter flows a junction without demand or emitter carries no flow either: it joins
// first whatever its place among the candidates.
TEST_F(ArbolPrueba, ConEmisoresLosNodosSinCaudalSeUnenPrimero) {
    for (const bool primeroSinCaudal : {false, true}) {
        RedDiseno r;
        r.Embalse("R", 100).Nodo("A", 0, primeroSinCaudal ? 0 : 0.01).Nodo("B", 0, primeroSinCaudal ? 0.01 : 0);
        r.Tubo("T1", "R", "A", 100).Tubo("T2", "R", "B", 100);
        const std::string sinCaudal = primeroSinCaudal ? "A" : "B";
        const std::string conCaudal = primeroSinCaudal ? "B" : "A";
        EXPECT_EQ(Crecer(r, true)->GetRamas(), (std::vector<std::string>{"R", sinCaudal, "R", conCaudal}))
            << "sin caudal: " << sinCaudal;
    }
}

TEST_F(ArbolPrueba, UnaFuenteBajaNoAlimentaNodos) {
    RedDiseno r;
    r.Embalse("R1", 20).Embalse("R2", 100).Nodo("A", 10).Nodo("B", 0);
    r.Tubo("T1", "R1", "A", 100).Tubo("T2", "R2", "B", 100).Tubo("T3", "B", "A", 100);
    // A needs a head of 10 + 15 = 25 and R1 offers 20, so A hangs from B, which R2 feeds.
    EXPECT_EQ(Crecer(r)->GetRamas(), (std::vector<std::string>{"R2", "B", "B", "A"}));

    RedDiseno sola;
    sola.Embalse("R1", 25).Nodo("A", 10).Nodo("B", 0);
    sola.Tubo("T1", "R1", "A", 100);
    // R1 offers exactly the 25 that A needs, which leaves no head to lose along the pipe, so
    // equality is not enough. B has no pipe at all. The message names both.
    EXPECT_EQ(Mensaje([&] { Crecer(sola); }), "[TArbol.CrecerArbol] No se pueden unir al árbol los nodos: A, B");
    // The marks must be cleared on the failing path too.
    EXPECT_FALSE(AlgunArcoMarcado(sola));
}

TEST_F(ArbolPrueba, UnArbolNoCierraLazos) {
    RedDiseno r;
    r.Embalse("R", 100).Nodo("A", 0).Nodo("B", 0).Nodo("C", 0);
    r.Tubo("T1", "R", "A", 100).Tubo("T2", "A", "B", 100).Tubo("T3", "A", "C", 100);
    TArbol arbol(*r.red, 15, 0.2, 0.0, 2.6, calculador);
    std::vector<std::string> hojas = arbol.CrecerArbol(false);
    // Sorted because the test does not fix the order in which the leaves are returned.
    std::sort(hojas.begin(), hojas.end());
    EXPECT_EQ(hojas, (std::vector<std::string>{"B", "C"}));
    // Apariciones leaves out the node it starts from, yet R counts once: GetRaiz is a node above
    // the reservoirs.
    EXPECT_EQ(Apariciones(arbol.GetRaiz()), (std::map<std::string, int>{{"A", 1}, {"B", 1}, {"C", 1}, {"R", 1}}));
    EXPECT_EQ(arbol.GetRamas().size(), 6u);
    EXPECT_FALSE(AlgunArcoMarcado(r));
}

// A square loop A-B-D-C after R-A: D, which closes it, stands twice; every pipe enters once.
RedDiseno Lazo(double DemandaD) {
    RedDiseno r;
    r.Embalse("R", 100).Nodo("A", 0).Nodo("B", 0).Nodo("C", 0).Nodo("D", 0, DemandaD);
    r.Tubo("T1", "R", "A", 100).Tubo("T2", "A", "B", 100).Tubo("T3", "A", "C", 100);
    r.Tubo("T4", "B", "D", 100).Tubo("T5", "C", "D", 100);
    return r;
}

TEST_F(ArbolPrueba, UnLazoSeCierraUnaVez) {
    RedDiseno r = Lazo(0);
    auto arbol = Crecer(r);
    EXPECT_EQ(Apariciones(arbol->GetRaiz()),
              (std::map<std::string, int>{{"A", 1}, {"B", 1}, {"C", 1}, {"D", 2}, {"R", 1}}));
    // Four pairs for five pipes: D stands twice in the tree, but one of its two arrivals is not in
    // the branch list.
    EXPECT_EQ(arbol->GetRamas().size(), 8u);
    EXPECT_FALSE(AlgunArcoMarcado(r));
}

TEST_F(ArbolPrueba, UnEmbalseJuntoAlNodoQueCierraElLazo) {
    RedDiseno r = Lazo(0);
    r.Embalse("R2", 20);
    // Raising D to 10 makes it need 25, more than the 20 of R2, so R2 stands in the tree without
    // feeding D and the loop still closes through B and C.
    r.N("D").SetZ(10);
    r.Tubo("T6", "R2", "D", 100);
    auto arbol = Crecer(r);
    EXPECT_EQ(Apariciones(arbol->GetRaiz()),
              (std::map<std::string, int>{{"A", 1}, {"B", 1}, {"C", 1}, {"D", 2}, {"R", 1}, {"R2", 1}}));
}

TEST_F(ArbolPrueba, UnTuboSinLongitudSeRechaza) {
    RedDiseno r;
    r.Embalse("R", 100).Nodo("A", 0);
    r.Tubo("T1", "R", "A", 0);
    EXPECT_EQ(Mensaje([&] { Crecer(r); }),
              "[TArbol.CrecerArbol] El tubo T1 del árbol tiene longitud 0; debe ser mayor a 0");
}

// R - P - A, A - B and A - C (lengths 1000, 1000, 1000, 3000): the heads carried up by hand.
TEST_F(ArbolPrueba, LGHIdealConAmbasReglasDeFlecha) {
    // P lies halfway between R and A, so the straight line gives (100 + 53.76) / 2 = 76.88. The
    // sag there is 12.75 * (2/5)^2 = 2.04 from the branch of C and 12.75 * (2/3)^2 = 5.6667 from
    // that of B. Subtracting their mean, 3.8533, gives 73.0267; subtracting 2.04 alone gives
    // 74.84.
    const struct {
        bool presionMayor;
        double P;
    } casos[] = {{true, 73.0266666666667}, {false, 74.84}};
    for (const auto& c : casos) {
        RedDiseno r;
        r.Embalse("R", 100).Nodo("P", 10).Nodo("A", 5).Nodo("B", 0).Nodo("C", 0);
        r.Tubo("T1", "R", "P", 1000).Tubo("T2", "P", "A", 1000).Tubo("T3", "A", "B", 1000).Tubo("T4", "A", "C", 3000);
        auto arbol = Crecer(r);
        arbol->CalcularLGHIdeal(c.presionMayor, 0.15, 15, 0.00001);
        EXPECT_NEAR(r.N("P").GetValor("LGH_Ideal"), c.P, 1e-9) << c.presionMayor;
        // From R at 100 to C at 15 there are 5000 of pipe, with A at 2000: the line gives 66 and
        // the sag, 0.15 * 85 = 12.75 at mid-length, takes off 4 * 12.75 * 0.4 * 0.6 = 12.24. The
        // branch of B would give only 32, so the larger value stands.
        EXPECT_NEAR(r.N("A").GetValor("LGH_Ideal"), 53.76, 1e-9) << c.presionMayor;
        // A leaf takes its elevation plus the minimum pressure, 0 + 15.
        EXPECT_DOUBLE_EQ(r.N("B").GetValor("LGH_Ideal"), 15) << c.presionMayor;
        EXPECT_DOUBLE_EQ(r.N("C").GetValor("LGH_Ideal"), 15) << c.presionMayor;
    }
}

}  // namespace
