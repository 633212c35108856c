// Head-loss laws, pump curve fitting and the sparse solver.
#include "toolkit/CurvaBomba.h"
#include "toolkit/LeyesHidraulicas.h"
#include "toolkit/CholeskyDisperso.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nalvoend;

namespace {

using leyes::TFormula;

TEST(LeyesHidraulicas, PerdidaDeUnTuboPorFormula)
{
    // 1000 ft of 1 ft pipe carrying 1 cfs: V = 1.2732 ft/s, V^2/2g = 0.025172 ft
    const double v2g = std::pow(1.0 / (M_PI / 4.0), 2) / (2.0 * 32.2);
    struct Caso {
        TFormula formula;
        double rugosidad;
        double esperada;
    } casos[] = {
        {TFormula::HW, 100.0, 4.727 * 1000.0 / std::pow(100.0, 1.852)},
        {TFormula::CM, 0.011, 4.6344 * 0.011 * 0.011 * 1000.0},
        {TFormula::DW, 0.0005,
         0.25 / std::pow(std::log10(0.0005 / 3.7 + 5.74 / std::pow(4.0 / (M_PI * 1.1e-5), 0.9)), 2) *
             1000.0 * v2g},
    };
    for (const Caso& c : casos) {
        const double r = leyes::Resistencia(c.formula, 1000.0, 1.0, c.rugosidad);
        const auto p = leyes::PerdidaTubo(c.formula, r, 0.0, 1.0, c.rugosidad, 1.1e-5, 1.0);
        EXPECT_NEAR(p.h, c.esperada, 1e-9 * c.esperada) << static_cast<int>(c.formula);
        const auto negativo = leyes::PerdidaTubo(c.formula, r, 0.0, 1.0, c.rugosidad, 1.1e-5, -1.0);
        EXPECT_DOUBLE_EQ(negativo.h, -p.h);
        // the gradient is the derivative of the loss
        const double dq = 1e-6;
        const double h2 = leyes::PerdidaTubo(c.formula, r, 0.0, 1.0, c.rugosidad, 1.1e-5, 1.0 + dq).h;
        EXPECT_NEAR(p.g, (h2 - p.h) / dq, 1e-4 * p.g);
    }
}

TEST(LeyesHidraulicas, PerdidaMenorEsKV2Sobre2g)
{
    const double m = leyes::CoeficienteMenor(5.0, 1.0);
    const double v2g = std::pow(1.0 / (M_PI / 4.0), 2) / (2.0 * 32.2);
    EXPECT_NEAR(leyes::PerdidaMenor(m, 1.0).h, 5.0 * v2g, 2e-4 * 5.0 * v2g);
    EXPECT_DOUBLE_EQ(leyes::CoeficienteMenor(5.0, 0.5), 0.02517 * 5.0 * 16.0);  // 0.02517 K d^-4
}

TEST(LeyesHidraulicas, FactorDeFriccionContinuoEntreRegimenes)
{
    const double e = 0.001;
    // laminar limit and the turbulent formula at 4000 bound the transition's cubic
    EXPECT_NEAR(leyes::FactorFriccion(e, 2000.0 + 1e-6).f, 64.0 / 2000.0, 1e-8);
    EXPECT_NEAR(leyes::FactorFriccion(e, 4000.0 - 1e-6).f, leyes::FactorFriccion(e, 4000.0).f, 1e-6);
    // laminar f = 64 / Re makes the D-W loss linear in the flow
    const double r = leyes::Resistencia(TFormula::DW, 100.0, 0.5, 0.0001);
    const double h1 = leyes::PerdidaTubo(TFormula::DW, r, 0.0, 0.5, 0.0001, 1.1e-5, 1e-5).h;
    const double h2 = leyes::PerdidaTubo(TFormula::DW, r, 0.0, 0.5, 0.0001, 1.1e-5, 2e-5).h;
    EXPECT_NEAR(h2, 2.0 * h1, 1e-15);
    for (double re : {2500.0, 3000.0, 3500.0, 10000.0, 1e6}) {
        const double d = 1e-3 * re;
        EXPECT_NEAR(leyes::FactorFriccion(e, re).dfdRe,
                    (leyes::FactorFriccion(e, re + d).f - leyes::FactorFriccion(e, re - d).f) / (2 * d),
                    1e-4 * std::abs(leyes::FactorFriccion(e, re).dfdRe));
    }
}

TEST(CurvaBomba, UnPuntoDaAlturaDeCierreDel133PorCiento)
{
    const TCurvaBomba c = TCurvaBomba::DesdePuntos({{2.0, 60.0}});
    ASSERT_TRUE(c.EsValida());
    EXPECT_EQ(c.GetTipo(), TCurvaBomba::TTipo::Potencia);
    EXPECT_NEAR(c.GetAlturaMaxima(1.0), 1.33334 * 60.0, 1e-9);
    EXPECT_NEAR(c.Ganancia(2.0, 1.0).h, 60.0, 1e-9);
    EXPECT_NEAR(c.GetCaudalMaximo(1.0), 4.0, 1e-6);
    // speed w: h(w) = w^2 h(q / w)
    EXPECT_NEAR(c.Ganancia(1.0, 0.5).h, 0.25 * c.Ganancia(2.0, 1.0).h, 1e-9);
}

TEST(CurvaBomba, TresPuntosYCurvaDePuntos)
{
    const TCurvaBomba tres = TCurvaBomba::DesdePuntos({{0.0, 100.0}, {1.0, 90.0}, {2.0, 50.0}});
    ASSERT_TRUE(tres.EsValida());
    for (double q : {0.0, 1.0, 2.0}) {
        EXPECT_NEAR(tres.Ganancia(q, 1.0).h, q == 0.0 ? 100.0 : (q == 1.0 ? 90.0 : 50.0), 1e-4);
    }
    const TCurvaBomba puntos = TCurvaBomba::DesdePuntos({{1.0, 100.0}, {2.0, 90.0}, {3.0, 60.0}, {4.0, 10.0}});
    ASSERT_TRUE(puntos.EsValida());
    EXPECT_EQ(puntos.GetTipo(), TCurvaBomba::TTipo::Puntos);
    EXPECT_NEAR(puntos.Ganancia(2.5, 1.0).h, 75.0, 1e-12);
    // the shutoff head of a multi-point curve is the head of its first point, not extrapolated
    EXPECT_NEAR(puntos.GetAlturaMaxima(1.0), 100.0, 1e-12);
}

TEST(CurvaBomba, CurvasQueElToolkitRechaza)
{
    const std::vector<std::vector<std::pair<double, double>>> malas = {
        {{0.0, 100.0}, {1.0, 100.0}, {2.0, 50.0}},   // flat start
        {{0.0, 100.0}, {2.0, 90.0}, {1.0, 50.0}},    // flows not rising
        {{1.0, 100.0}, {2.0, 110.0}, {3.0, 60.0}, {4.0, 10.0}},  // head rising
        {{2.0, 0.0}},                                 // no head
    };
    for (const auto& m : malas) EXPECT_FALSE(TCurvaBomba::DesdePuntos(m).EsValida());
}

TEST(CholeskyDisperso, ResuelveConPatronAnalizadoUnaVez)
{
    // chain 0 - 1 - 2 with node 2 also tied to a known head (row -1)
    TCholeskyDisperso s;
    s.Preparar(3, {{0, 1}, {1, 2}, {2, -1}, {1, 0}});
    for (double escala : {1.0, 3.0}) {
        s.Limpiar();
        s.SumarRama(0, 1.0 * escala);
        s.SumarRama(3, 1.0 * escala);  // parallel branch shares the entry
        s.SumarRama(1, 2.0 * escala);
        s.SumarRama(2, 4.0 * escala);
        Eigen::VectorXd b(3), x;
        b << 0.0, 0.0, 4.0 * escala * 10.0;  // known head 10 behind the last branch
        ASSERT_TRUE(s.Resolver(b, x));
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(x[i], 10.0, 1e-12);
    }
}

}  // namespace
