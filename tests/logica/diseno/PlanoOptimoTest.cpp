// The optimal plane: ideal heads from the head-line curve of each source towards each sink.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "logica/diseno/Ecuacion2DFactory.h"
#include "logica/diseno/PlanoOptimo.h"
#include "tests/logica/diseno/DisenoPrueba.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

// Checks the ideal heads the optimal plane gives to small hand-built networks, using the
// straight-line equation. Each test builds a network, sets the distances and flows that the
// calculation takes as input, and then reads the heads from the junctions and the list of sinks
// from a text file. The plane is a shared object that writes to the working folder, so the fixture
// resets it and removes the file after each test.
class PlanoOptimoPrueba : public ::testing::Test {
protected:
    ~PlanoOptimoPrueba() override {
        plano.Reiniciar();
        std::filesystem::remove("SumiderosSOGH.txt");
    }
    // Distances and flows as a run and the distance walk would leave them.
    static void Preparar(RedDiseno& R, const std::vector<std::pair<std::string, double>>& Distancias,
                         const std::vector<std::pair<std::string, double>>& Caudales) {
        for (const auto& [id, d] : Distancias) R.N(id).SetValor("DISTANCIA", d);
        for (const auto& [id, q] : Caudales) R.T(id).SetCaudal(0, q);
    }
    static std::string Sumideros() {
        // Opened in binary so that the line ends are compared exactly as written.
        std::ifstream in("SumiderosSOGH.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    double Ideal(RedDiseno& R, const std::string& ID) { return R.N(ID).GetValor("LGH_Ideal"); }

    TPlanoOptimo& plano = TPlanoOptimo::GetInstance();
    TEcuacion2DGenerica& lineal = TEcuacion2DFactory::GetInstance().GetEcuacion2D("Lineal");
};

TEST_F(PlanoOptimoPrueba, UnaFuente) {
    RedDiseno r;
    r.Embalse("R", 100).Nodo("A", 10).Nodo("B", 5).Nodo("C", 0).Nodo("D", 20);
    r.Tubo("T1", "R", "A", 100).Tubo("T2", "A", "B", 100).Tubo("T3", "B", "C", 100).Tubo("T4", "A", "D", 150);
    Preparar(r, {{"A", 100}, {"B", 200}, {"C", 300}, {"D", 250}},
             {{"T1", 0.03}, {"T2", 0.01}, {"T3", 0.01}, {"T4", 0.02}});
    // T3 is marked against its positive flow, so the check further down shows that the calculation
    // sets the direction itself.
    r.T("T3").SetSentido(false);
    EXPECT_DOUBLE_EQ(plano.GetPresionMinima(), 15);
    plano.CalcularSuperficie(*r.red, lineal);
    // The highest junction, D at 20, plus the minimum pressure of 15. This one head is used at
    // both sinks.
    EXPECT_DOUBLE_EQ(plano.GetLGHMaxima(), 35);
    EXPECT_TRUE(r.T("T3").GetSentido());
    // No pipe leaves C or D, which makes them the sinks. Their order matters, because the later
    // one overwrites the junctions they share.
    EXPECT_EQ(Sumideros(), "C;\r\nD;\r\n");
    // Sink C: the line (0, 100)-(300, 35) over A and B; sink D, later: (0, 100)-(250, 35) over A.
    EXPECT_NEAR(Ideal(r, "A"), 74, 1e-9);
    // A lies on both paths and keeps the value of D's line, 100 - 65 * 100 / 250 = 74, where C's
    // line would have left about 78.33. B lies only on C's path and gets about 56.67.
    EXPECT_NEAR(Ideal(r, "B"), 100 - 65 * 200 / 300.0, 1e-9);
    EXPECT_DOUBLE_EQ(Ideal(r, "C"), 35);
    EXPECT_DOUBLE_EQ(Ideal(r, "D"), 35);
    // At a sink the calculated head goes into LGH as well as into LGH_Ideal.
    EXPECT_DOUBLE_EQ(r.N("C").GetValor("LGH"), 35);
    EXPECT_DOUBLE_EQ(r.N("D").GetValor("LGH"), 35);
}

TEST_F(PlanoOptimoPrueba, DosFuentes) {
    RedDiseno r;
    r.Embalse("R1", 100).Embalse("R2", 90).Nodo("A", 0).Nodo("B", 0).Nodo("C", 0);
    r.Tubo("T1", "R1", "A", 100).Tubo("T2", "A", "B", 100).Tubo("T3", "R2", "B", 100).Tubo("T4", "B", "C", 100);
    Preparar(r, {{"A", 100}, {"B", 200}, {"C", 150}}, {{"T1", 0.02}, {"T2", 0.02}, {"T3", 0.01}, {"T4", 0.03}});
    plano.CalcularSuperficie(*r.red, lineal);
    EXPECT_TRUE(r.T("T4").GetSentido());
    EXPECT_EQ(Sumideros(), "C;\r\n");
    // The later source R2 gives the values: the line (0, 90)-(150, 15).
    EXPECT_NEAR(Ideal(r, "A"), 40, 1e-9);
    // The line falls 75 over 150, so at distance 200 it gives 90 - 100 = -10. It is neither cut at
    // the sink's distance nor held at zero.
    EXPECT_NEAR(Ideal(r, "B"), -10, 1e-9);
    EXPECT_DOUBLE_EQ(Ideal(r, "C"), 15);
}

TEST_F(PlanoOptimoPrueba, Rechazos) {
    RedDiseno vacia;
    vacia.Embalse("R", 100);
    EXPECT_EQ(Mensaje([&] { plano.CalcularSuperficie(*vacia.red, lineal); }), "Cambie el tipo de objeto aguas abajo.");
    RedDiseno r;
    r.Embalse("R", 100).Nodo("A", 0);
    r.Tubo("T1", "R", "A", 100);
    // The distances and flows are not set for this network. Only the start of the message is
    // compared, so the rest may change freely.
    EXPECT_TRUE(Mensaje([&] { plano.CalcularSuperficie(*r.red, lineal); }).starts_with("Assertion failure ("));
}

}  // namespace
