/*
 * Checks the pipe hydraulics from the bottom up: friction factor, head losses, velocity, flow and
 * finally the choice of a diameter. Most results are compared with a separate reference or fed
 * back through the inverse calculation, so a flow found for a head must lose that head again.
 * Failures are checked by exception type or by exact message text. Rounding and the sum over a
 * range of a vector are covered at the end.
 */
#include "vururedu/HidraUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/logica/utilidades/MensajePrueba.h"
#include "ReferenciaHidraulica.h"
#include "tests/vururedu/DatosPrueba.h"
#include "vururedu/Aritmetica.h"
#include "vururedu/CalculoException.h"

using namespace vururedu;

namespace {

struct CasoColebrook {
    double Re;
    double rugosidadRelativa;
};

class FactorFriccionTurbulento : public testing::TestWithParam<CasoColebrook> {};

TEST_P(FactorFriccionTurbulento, AgreesWithConvergedColebrookWhite) {
    const auto [Re, e] = GetParam();
    const double esperado = referencia::Colebrook(Re, e);
    // With a diameter of 1 the absolute roughness equals the relative one, so e can be passed as
    // it is. The Newton-Raphson variant is held to a looser tolerance, 1e-7 against 1e-9.
    EXPECT_NEAR(factorDeFriccion(1, e, Re), esperado, 1e-9 * esperado);
    EXPECT_NEAR(ColebrookNewtonRaphson(1, e, Re), esperado, 1e-7 * esperado);
    // The diameter only enters through ks / D.
    EXPECT_NEAR(factorDeFriccion(0.2, 0.2 * e, Re), esperado, 1e-9 * esperado);
}

// The cases include smooth pipes, with roughness 0, and Re 4000.1, just above the point where
// Colebrook-White takes over.
INSTANTIATE_TEST_SUITE_P(Tabla, FactorFriccionTurbulento,
                         testing::Values(CasoColebrook{1e5, 1e-4}, CasoColebrook{4000.1, 0},
                                         CasoColebrook{1e6, 1e-6}, CasoColebrook{5e4, 0.01},
                                         CasoColebrook{1e8, 0.05}, CasoColebrook{2e7, 0}));

TEST(FactorFriccion, PublishedColebrookValue) {
    // Re 1e5 with relative roughness 1e-4: f = 0.018514 (Colebrook-White).
    EXPECT_NEAR(factorDeFriccion(1, 1e-4, 1e5), 0.0185139, 2e-7);
}

TEST(FactorFriccion, FullyRoughLimit) {
    for (double e : {0.001, 0.01, 0.05}) {
        // At a very high Re the viscous term of Colebrook-White vanishes and f depends on the
        // roughness alone: for e = 0.01, 2 * log10(370) = 5.136 and f = 1 / 5.136^2 = 0.0379.
        const double rugoso = 1 / std::pow(2 * std::log10(3.7 / e), 2);
        EXPECT_NEAR(factorDeFriccion(1, e, 1e10), rugoso, 1e-4 * rugoso) << e;
    }
}

TEST(FactorFriccion, RegimeSwitches) {
    EXPECT_DOUBLE_EQ(factorDeFriccion(0.1, 1e-4, 1999.9), 64 / 1999.9);
    // The laminar line gives 64 / 2000 = 0.032 as well, so there is no jump where the transition
    // begins.
    EXPECT_NEAR(factorDeFriccion(0.1, 1e-4, 2000), 0.032, 1e-15);
    // At Re 4000 the cubic reaches the Swamee-Jain form 1 / y3^2.
    const double y3 = -0.86859 * std::log(5.74 / std::pow(4000.0, 0.9) + 1e-3 / 3.7);
    // The relative roughness is 1e-4 / 0.1 = 1e-3, which makes y3 about 4.897 and f about 0.0417.
    EXPECT_NEAR(factorDeFriccion(0.1, 1e-4, 4000), 1 / (y3 * y3), 1e-12);
    EXPECT_NEAR(factorDeFriccion(0.1, 1e-4, 4000.1), referencia::Colebrook(4000.1, 1e-3), 1e-10);
    // The transition stays between its two ends.
    const double medio = factorDeFriccion(0.1, 1e-4, 3000);
    EXPECT_GT(medio, 0.032);
    EXPECT_LT(medio, 1 / (y3 * y3));
}

TEST(FactorFriccion, FixedColebrookIsThirtyOnePasses) {
    // The routine makes a fixed number of passes with no convergence test, so the starting value
    // 0.012 and the count of 31 both belong to the expected result.
    double f = 0.012;
    for (int i = 0; i < 31; ++i) f = 1 / std::pow(-2 * std::log10(2.51 / (std::sqrt(f) * 1e5) + 1e-4 / 3.7), 2);
    EXPECT_DOUBLE_EQ(FactorFriccionColebrook(1, 1e-4, 1e5), f);
}

TEST(FactorFriccion, FailuresCarryTheirMessages) {
    EXPECT_EQ(Mensaje([] { factorDeFriccionH_P(0); }), "[factorDeFriccionH_P]:'El número de Reynolds es Cero\n");
    // The Reynolds number selects the routine that fails, 0 the laminar one and 3000 the
    // transition, and factorDeFriccion puts its own name in front of that message.
    EXPECT_EQ(Mensaje([] { factorDeFriccion(0.1, 0, 0); }),
              "[factorDeFriccion]:\n[factorDeFriccionH_P]:'El número de Reynolds es Cero\n");
    EXPECT_EQ(Mensaje([] { factorDeFriccionEdunlop(0, 0.001, 3000); }),
              "[factorDeFriccionEdunlop]:\nRe = 3000\nKs = 0.001\nd = 0");
    EXPECT_EQ(Mensaje([] { factorDeFriccion(0, 0.001, 3000); }),
              "[factorDeFriccion]:\n[factorDeFriccionEdunlop]:\nRe = 3000\nKs = 0.001\nd = 0");
    // Colebrook on a zero diameter: the division is checked instead of trapping.
    EXPECT_EQ(Mensaje([] { factorDeFriccion(0, 0.001, 1e5); }),
              "[factorDeFriccion]:\nFloating point division by zero");
}

TEST(ArithmeticChecks, RaiseWhereTheProcessorTrapped) {
    // The arguments are viscosity, roughness, length, diameter and friction head; each line spoils
    // a different one.
    EXPECT_THROW(VelocidadColebrook(kNuAgua20, 0, 0, 0.3, 1), TAritmeticaException);   // division by zero
    EXPECT_THROW(VelocidadColebrook(kNuAgua20, 0, 100, 0.3, -1), TAritmeticaException);  // sqrt of a negative
    EXPECT_THROW(VelocidadColebrook(kNuAgua20, -1, 100, 0.3, 1), TAritmeticaException);  // log of a negative
    // The kind of error depends on the operand: the logarithm of zero counts as a division by
    // zero, while a negative logarithm and 0 / 0 are invalid operations. The power overflows
    // because 1e600 exceeds the largest double, about 1.8e308.
    EXPECT_EQ(Mensaje([] { Log10(0); }), "Floating point division by zero");
    EXPECT_EQ(Mensaje([] { Ln(-1); }), "Invalid floating point operation");
    EXPECT_EQ(Mensaje([] { Dividir(0, 0); }), "Invalid floating point operation");
    EXPECT_EQ(Mensaje([] { Potencia(1e300, 2); }), "Floating point overflow");
}

TEST(Perdidas, SignFollowsTheFlowAndZeroFlowLosesNothing) {
    const double positiva = PerdidasTotales(500, kNuAgua20, 1e-4, 5, 0.05, 0.2);
    EXPECT_NEAR(positiva, referencia::Perdida(0.05, 0.2, 500, 1e-4, 5, kNuAgua20), 1e-9);
    EXPECT_DOUBLE_EQ(PerdidasTotales(500, kNuAgua20, 1e-4, 5, -0.05, 0.2), -positiva);
    // Zero flow returns 0 instead of the zero Reynolds error that factorDeFriccion raises.
    EXPECT_EQ(PerdidasTotales(500, kNuAgua20, 1e-4, 5, 0, 0.2), 0);
    // PerdidasTubo returns magnitudes, positive even for reversed flow, whereas PerdidasTotales
    // carries the sign. The two also take their arguments in a different order.
    const TPerdidasTubo inversa = PerdidasTubo(0.2, 500, 1e-4, 5, -0.05, kNuAgua20);
    EXPECT_GT(inversa.hf, 0);
    EXPECT_GT(inversa.hm, 0);
}

TEST(VelocidadColebrook, InvertsTheFrictionLoss) {
    for (double Q : {0.01, 0.1, 0.5}) {
        // Km is 0 and only hf is used, so the velocity obtained from that loss, times the area,
        // must give back the original flow.
        const double hf = PerdidasTubo(0.3, 800, 3e-5, 0, Q, kNuAgua20).hf;
        EXPECT_NEAR(VelocidadColebrook(kNuAgua20, 3e-5, 800, 0.3, hf) * AreaTubo(0.3), Q, 1e-9 * Q) << Q;
    }
}

TEST(CaudalTuberia, BalancesFrictionAndMinorLosses) {
    const double Q = CaudalTuberia(20, 600, kNuAgua20, 3e-5, 8, 0.15);
    // The flow is checked through its loss: friction plus minor losses have to use up the 20 m of
    // head to within 1 mm.
    EXPECT_NEAR(referencia::Perdida(Q, 0.15, 600, 3e-5, 8, kNuAgua20), 20, 0.001);
    // Without minor losses one velocity evaluation gives the flow.
    EXPECT_DOUBLE_EQ(CaudalTuberia(20, 600, kNuAgua20, 3e-5, 0, 0.15),
                     VelocidadColebrook(kNuAgua20, 3e-5, 600, 0.15, 20) * AreaTubo(0.15));
    // A head of 0.1 mm counts as none and gives exactly zero flow.
    EXPECT_EQ(CaudalTuberia(0.0001, 600, kNuAgua20, 3e-5, 8, 0.15), 0);
    EXPECT_EQ(CaudalTuberia(0, 0, kNuAgua20, 3e-5, 8, 0), 0);  // not evaluated at all
}

TEST(CaudalTuberia, MinorLossesLargerThanTheHeadStillShareItOut) {
    // Short pipes where the minor losses of the friction-only flow exceed the head, or where
    // the fixed-point correction swings wider at every pass.
    for (double Km : {0.03, 0.05, 0.5, 5.0, 500.0}) {
        // The pipe is 1 m long and 0.3 m wide, so with f near 0.012 friction takes only about 0.04
        // velocity heads. The Km values run from just below that to far above it.
        const double Q = CaudalTuberia(20, 1, kNuAgua20, 3e-5, Km, 0.3);
        EXPECT_NEAR(referencia::Perdida(Q, 0.3, 1, 3e-5, Km, kNuAgua20), 20, 0.001) << Km;
    }
}

TEST(DisenarDiametro, TakesTheSmallestListDiameterThatCarriesTheFlow) {
    const EstructuraVector lista{0.1, 0.15, 0.2, 0.25, 0.3};
    // The first argument selects the list; with false the search starts at the fourth argument,
    // the initial diameter, and walks upwards.
    const TDiametroDisenado d = DisenarDiametro(true, lista, 10, 0, 1000, kNuAgua20, 3e-5, 2, 0.05);
    EXPECT_TRUE(d.transportaCaudal);
    EXPECT_DOUBLE_EQ(d.D, 0.25);
    // Energy: the chosen diameter loses at most the head with the design flow, the one below more.
    EXPECT_LE(referencia::Perdida(0.05, 0.25, 1000, 3e-5, 2, kNuAgua20), 10);
    EXPECT_GT(referencia::Perdida(0.05, 0.2, 1000, 3e-5, 2, kNuAgua20), 10);
}

TEST(DisenarDiametro, StopsAtTheEndOfTheList) {
    const TDiametroDisenado d = DisenarDiametro(true, {0.05, 0.1}, 1, 0, 1000, kNuAgua20, 3e-5, 2, 0.5);
    // When no diameter is enough the last of the list is still returned, so callers have to look
    // at transportaCaudal before using D. An empty list has nothing to return and throws.
    EXPECT_FALSE(d.transportaCaudal);
    EXPECT_DOUBLE_EQ(d.D, 0.1);
    EXPECT_THROW(DisenarDiametro(true, {}, 1, 0, 1000, kNuAgua20, 3e-5, 2, 0.5), TCalculoException);
}

TEST(DisenarDiametro, WalksUpInTenthsOfAMillimetre) {
    // Without minor losses the design criterion is the flow of the full head.
    const double D = DisenarDiametro(false, {}, 10, 0.1, 1000, kNuAgua20, 3e-5, 0, 0.05).D;
    // std::remainder measures the distance to the nearest multiple of the step, so a small
    // accumulated error on either side of it is accepted.
    EXPECT_NEAR(std::remainder(D - 0.1, 0.0001), 0, 1e-9);
    EXPECT_GE(CaudalTuberia(10, 1000, kNuAgua20, 3e-5, 0, D), 0.05);
    // One step less must fall short, which proves that the walk stopped at the first sufficient
    // diameter.
    EXPECT_LT(CaudalTuberia(10, 1000, kNuAgua20, 3e-5, 0, D - 0.0001), 0.05);
    // A starting diameter that already carries the flow is kept.
    EXPECT_DOUBLE_EQ(DisenarDiametro(false, {}, 10, 0.5, 1000, kNuAgua20, 3e-5, 2, 0.05).D, 0.5);
}

TEST(DisenarDiametro, TheWalkIsCapped) {
    try {
        // The flow of 1e9 m3/s is out of reach: 2000000 steps of 0.0001 m end near 200 m of
        // diameter, which still carries far less.
        DisenarDiametro(false, {}, 10, 0.01, 1000, kNuAgua20, 3e-5, 0, 1e9);
        // Without this line the test would pass when no exception is thrown.
        ADD_FAILURE() << "the walk should stop";
    } catch (const TCalculoException& e) {
        EXPECT_STREQ(e.what(), "Diseño del diámetro: no converge en 2000000 iteraciones");
    }
}

TEST(Redondear, DecimalsAndLimits) {
    EXPECT_DOUBLE_EQ(Redondear(2, 1.005), 1.0);  // 1.005 is stored below the half
    EXPECT_DOUBLE_EQ(Redondear(1, 0.25), 0.2);
    // Exact halves go to the even neighbour, so 2.5 falls to 2 and 3.5 rises to 4.
    EXPECT_DOUBLE_EQ(Redondear(0, 2.5), 2);
    EXPECT_DOUBLE_EQ(Redondear(0, 3.5), 4);
    EXPECT_EQ(Redondear(2, 0.0000005), 0);
    EXPECT_EQ(Redondear(2, 1e12), 1e12);
    EXPECT_EQ(Redondear(2, 1.23456789e9), 1.23456789e9);  // scaled beyond 1e10: unrounded
}

TEST(SumaVector, ClosedRangeEmptyRangeAndBounds) {
    const EstructuraVector v{1, 2, 3, 4};
    // Both ends are included and count from 0: positions 1 and 2 hold 2 and 3.
    EXPECT_EQ(SumaVector(v, 1, 2), 5);
    EXPECT_EQ(SumaVector(v, 0, 3), 10);
    // A range whose end lies before its start is empty and adds up to 0, while an end index of 4,
    // one past the last element, throws.
    EXPECT_EQ(SumaVector(v, 3, 2), 0);
    EXPECT_THROW(SumaVector(v, 2, 4), NalvoError);
}

}  // namespace
