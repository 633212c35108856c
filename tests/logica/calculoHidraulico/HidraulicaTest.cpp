/*
 * Checks the hydraulics singleton against values worked out separately: literal tables, closed
 * formulas, a Colebrook solution iterated here, and round trips in which a flow or diameter found
 * for a head is fed back into the loss formula. The calculator keeps state between calls, namely
 * its settings, the viscosity that follows from the temperature, and the last velocity computed.
 * Each test therefore starts from a reset and leaves one behind. Some formulas take no velocity
 * argument, so their results depend on which call ran before them. Failures are checked by exact
 * text or by its opening words.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "logica/calculoHidraulico/Hidraulica.h"
#include "logica/utilidades/NalvoError.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

using ::testing::StartsWith;

class HidraulicaTest : public ::testing::Test {
protected:
    // The singleton outlives each test, so the reset before protects this test from earlier state
    // and the one after protects whatever uses the instance next.
    void SetUp() override { h.Reiniciar(); }
    void TearDown() override { h.Reiniciar(); }

    static double Area(double D) { return std::numbers::pi * D * D / 4; }

    // Colebrook-White solved independently: many fixed-point passes from a flat start.
    static double ColebrookExacto(double D, double ks, double Re) {
        // Starting at 8 means f = 1/64 = 0.0156. The logarithm damps changes in x strongly at the
        // Reynolds numbers used here, so 200 passes settle far below the tolerances the tests
        // apply.
        double x = 8;  // 1 / sqrt(f)
        for (int i = 0; i < 200; ++i) x = -2 * std::log10(ks / (3.7 * D) + 2.51 * x / Re);
        return 1 / (x * x);
    }

    THidraulica& h = THidraulica::GetInstance();
};

// Mirrors the viscosity polynomial so the tests can tell which branch answered. At T = 20 it gives
// about 1.0064e-6 against 1.007e-6 in the table, a gap of roughly 6e-4 relative, far wider than
// the 1e-12 the comparison allows.
double Cuartica(double T) {
    return 3.244e-14 * std::pow(T, 4) - 9.02e-12 * std::pow(T, 3) + 9.785e-10 * T * T - 5.485e-8 * T + 1.779e-6;
}

TEST_F(HidraulicaTest, DefaultsAndResetRestoreEverySetting) {
    // The settings given here are moved off their defaults first; otherwise the checks after the
    // reset would pass even if it did nothing.
    h.SetGravedad(9.81);
    h.SetTemperatura(40);
    h.SetPasoCalidad(1);
    h.SetNodoValvulaAriete("N1");
    h.SetTiempoCierre(2);
    h.SetTiempoSimulacionAriete(30);
    h.SetCeleridad(1000);
    h.SetIntervaloAriete(10);
    h.SetNodoSenal("N2");
    // Leaves a kept velocity of 1, which the reset has to clear as well.
    h.CalcularVelocidad(1, 1);

    h.Reiniciar();
    EXPECT_EQ(h.GetGravedad(), 9.8);
    EXPECT_EQ(h.GetTemperatura(), 15);
    EXPECT_EQ(h.GetViscosidad(), 1.141e-6);
    EXPECT_EQ(h.GetDifusividadMolecular(), 1.26e-9);
    EXPECT_EQ(h.GetKb(), 0.55);
    EXPECT_EQ(h.GetKw(), 0.15);
    EXPECT_EQ(h.GetPasoCalidad(), 5);
    EXPECT_EQ(h.GetNodoValvulaAriete(), "");
    EXPECT_EQ(h.GetTiempoCierre(), 0);
    EXPECT_EQ(h.GetTiempoSimulacionAriete(), 0);
    EXPECT_EQ(h.GetCeleridad(), 0);
    EXPECT_EQ(h.GetIntervaloAriete(), 0);
    EXPECT_EQ(h.GetNodoSenal(), "");
    EXPECT_EQ(h.GetVelocidadGuardada(), 0);
    EXPECT_NEAR(h.FactorDeFriccion(0.2, 1e-4, 1e5), ColebrookExacto(0.2, 1e-4, 1e5), 1e-5);
}

// Temperature -> viscosity: the table where the temperature rounds (halves to even) to a
// multiple of 5, the quartic in the unrounded temperature otherwise.
TEST_F(HidraulicaTest, ViscosityTableAndQuarticSwitchPoints) {
    struct Caso {
        double T;
        double nu;
    };
    // The half values pin the rounding rule: 4.5 rounds to 4 and 14.5 to 14, so both use the
    // quartic, whereas rounding halves up would give 5 and 15 and pick the table. 0.5 rounds to 0
    // and 99.5 to 100, so those two do use the table, while 0.51 rounds to 1 and does not.
    const Caso casos[] = {
        {0, 1.792e-6},   {5, 1.519e-6},  {10, 1.308e-6},  {15, 1.141e-6},  {20, 1.007e-6},
        {25, 8.97e-7},   {30, 8.04e-7},  {35, 7.27e-7},   {40, 6.61e-7},   {45, 6.05e-7},
        {50, 5.56e-7},   {55, 5.13e-7},  {60, 4.77e-7},   {65, 4.44e-7},   {70, 4.15e-7},
        {75, 3.9e-7},    {80, 3.67e-7},  {85, 3.47e-7},   {90, 3.28e-7},   {95, 3.11e-7},
        {100, 2.92e-7},  {14.6, 1.141e-6}, {24.6, 8.97e-7}, {0.5, 1.792e-6}, {4.6, 1.519e-6},
        {99.5, 2.92e-7}, {15.4, 1.141e-6}, {15.5, Cuartica(15.5)}, {14.5, Cuartica(14.5)}, {12.3, Cuartica(12.3)}, {12.5, Cuartica(12.5)},
        {17.6, Cuartica(17.6)}, {2.5, Cuartica(2.5)}, {4.5, Cuartica(4.5)}, {5.5, Cuartica(5.5)},
        {7.5, Cuartica(7.5)}, {97.5, Cuartica(97.5)}, {0.51, Cuartica(0.51)},
    };
    for (const auto& c : casos) {
        h.SetTemperatura(c.T);
        EXPECT_EQ(h.GetTemperatura(), c.T);
        EXPECT_NEAR(h.GetViscosidad(), c.nu, 1e-12 * c.nu) << "T = " << c.T;
    }
}

TEST_F(HidraulicaTest, TemperatureOutOfRangeIsRefusedAndChangesNothing) {
    // 30 is not the default, so a refusal that fell back to 15 degrees would be noticed.
    h.SetTemperatura(30);
    // NaN compares false with everything, so a check written as T < 0 or T > 100 would let it
    // through; it must be refused like the others.
    for (double T : {-0.01, 100.01, -50.0, std::nan("")}) {
        EXPECT_EQ(Mensaje([&] { h.SetTemperatura(T); }), "La temperatura debe estar entre 0 y 100 Grados Cº");
        EXPECT_EQ(h.GetTemperatura(), 30);
        EXPECT_EQ(h.GetViscosidad(), 8.04e-7);
    }
}

// Zone boundaries: 64/Re below 2000, the cubic from 2000 to 4000 inclusive (0.032 at 2000,
// the Swamee-Jain-like end value at 4000), Colebrook above.
TEST_F(HidraulicaTest, FrictionFactorZones) {
    const double D = 0.1, ks = 1e-4;
    // 0.86859 is 2 / ln 10, so this is -2 log10 of the bracket. Here the bracket is about 0.00356,
    // y3 about 4.897 and the factor about 0.0417, above the 0.032 at the other end of the cubic.
    const double y3 = -0.86859 * std::log(5.74 / std::pow(4000.0, 0.9) + ks / D / 3.7);
    const double fa = 1 / (y3 * y3);
    struct Caso {
        double Re;
        double f;
        double tolerancia;
    };
    // Both sides of each boundary are probed. The Colebrook rows get a looser 2e-5 because they
    // are compared with a fully iterated solution, while the other zones are closed formulas.
    const Caso casos[] = {
        {1000, 0.064, 1e-15},
        {1999.9, 64 / 1999.9, 1e-15},
        {2000, 0.032, 1e-12},
        {4000, fa, 1e-12},
        {4000.1, ColebrookExacto(D, ks, 4000.1), 2e-5},
        {1e6, ColebrookExacto(D, ks, 1e6), 2e-5},
    };
    for (const auto& c : casos) EXPECT_NEAR(h.FactorDeFriccion(D, ks, c.Re), c.f, c.tolerancia) << "Re = " << c.Re;

    // The cubic stays between its end values and does not depend on the roughness at 2000.
    const double f3000 = h.FactorDeFriccion(D, ks, 3000);
    // min and max keep the check valid whichever end is higher, since the value at 4000 depends on
    // the roughness.
    EXPECT_GT(f3000, std::min(fa, 0.032));
    EXPECT_LT(f3000, std::max(fa, 0.032));
    EXPECT_NEAR(h.FactorDeFriccion(1, 0.01, 2000), 0.032, 1e-12);
    // Swamee-Jain explicit form.
    EXPECT_DOUBLE_EQ(THidraulica::factorDeFriccionSwameeJain(D, ks, 1e5),
                     0.25 / std::pow(std::log10(5.74 / std::pow(1e5, 0.9) + ks / (3.7 * D)), 2));
}

// Each routine's bracketed name precedes the text, outermost first, so a nested failure also shows
// which friction zone was reached: 3000 goes through the cubic, 5000 through Colebrook. A
// roughness of -1 makes the logarithm's argument negative, so that iteration cannot settle.
TEST_F(HidraulicaTest, FrictionFactorErrorTexts) {
    EXPECT_THAT(Mensaje([&] { h.FactorDeFriccion(0.1, 1e-4, 0); }),
                StartsWith("[FactorDeFriccion]:\nEl Numero de Reynolds debe ser mayor a cero (Re = 0)"));
    EXPECT_THAT(Mensaje([&] { h.FactorDeFriccion(0.1, 1e-4, -2.5); }),
                StartsWith("[FactorDeFriccion]:\nEl Numero de Reynolds debe ser mayor a cero (Re = -2.5)"));
    EXPECT_EQ(Mensaje([] { THidraulica::factorDeFriccionH_P(0); }),
              "[factorDeFriccionH_P]:\nNúmero de Reynolds es Cero\n");
    EXPECT_EQ(Mensaje([&] { h.FactorDeFriccion(0, 1e-3, 3000); }),
              "[FactorDeFriccion]:\n[factorDeFriccionEdunlop]:\nReynolds = 3000\nRugosidad = 0.001\nDiametro = 0");
    EXPECT_EQ(Mensaje([&] { h.FactorDeFriccion(1, -1, 5000); }),
              "[FactorDeFriccion]:\n[factorDeFriccionColebrook]:\nLa iteración de Colebrook no converge "
              "(Re = 5000, Rugosidad = -1, Diametro = 1)");
}

TEST_F(HidraulicaTest, ColebrookRoutineIsReplaceableAboveFourThousandOnly) {
    // The sum is a value no friction formula would give, so 1 + 0.5 + 5000 = 5001.5 proves the
    // supplied routine was called.
    const auto propia = [](double D, double ks, double Re) { return D + ks + Re; };
    EXPECT_EQ(h.FactorDeFriccion(1, 0.5, 5000, propia), 5001.5);
    EXPECT_NEAR(h.FactorDeFriccion(1, 0.5, 2000, propia), 0.032, 1e-12);
    EXPECT_EQ(h.FactorDeFriccion(1, 0.5, 1000, propia), 0.064);
    // A caller's routine is used for that call only.
    EXPECT_NEAR(h.FactorDeFriccion(1, 1e-4, 5000), ColebrookExacto(1, 1e-4, 5000), 2e-5);
}

// The five kept-velocity formulas read the velocity of the last CalcularVelocidad.
TEST_F(HidraulicaTest, KeptVelocityFormulasFollowTheFlowSign) {
    const double D = 0.2, L = 500, ks = 2e-4, K = 3;
    for (double Q : {0.05, -0.05}) {
        // Must come first in each pass: the Reynolds, friction and loss calls below read the
        // velocity stored here.
        const double V = h.CalcularVelocidad(Q, Area(D));
        EXPECT_DOUBLE_EQ(V, Q / Area(D));
        const double Re = std::abs(V) * D / 1.141e-6;
        EXPECT_DOUBLE_EQ(h.CalcularReynolds(D), Re);
        const double f = h.CalcularFactorFriccion(D, ks);
        EXPECT_DOUBLE_EQ(f, h.FactorDeFriccion(D, ks, Re));
        // V |V| rather than V squared keeps the flow direction. With Q = 0.05, V is about 1.592
        // and this is about 0.129 m; with Q = -0.05 it is -0.129 m, and every loss changes sign
        // with it.
        const double cinetica = V * std::abs(V) / (2 * 9.8);
        EXPECT_DOUBLE_EQ(h.CalcularPerdidaFriccion(f, L, D), f * L / D * cinetica);
        EXPECT_DOUBLE_EQ(h.CalcularPerdidaMenor(K), K * cinetica);
        EXPECT_DOUBLE_EQ(h.CalcularPerdidaTotal(f, K, L, D), f * L / D * cinetica + K * cinetica);
        EXPECT_EQ(std::signbit(h.CalcularPerdidaTotal(f, K, L, D)), Q < 0);
    }
    EXPECT_EQ(h.CalcularFactorFriccion(D, 0), 0);  // no roughness: 0, not the smooth-pipe factor
    // Still water gives Re = 0, which FactorDeFriccion refuses with an error; the kept-velocity
    // version answers 0 instead.
    h.CalcularVelocidad(0, Area(D));
    EXPECT_EQ(h.CalcularFactorFriccion(D, ks), 0);
}

TEST_F(HidraulicaTest, PipeLossesByTheThreeLaws) {
    const double D = 0.3, Q = 0.1, K = 2, ks = 1.5e-4, L = 1000;
    const double V = Q / Area(D);
    const double Re = D * V / 1.141e-6;
    const double cinetica = V * V / (2 * 9.8);
    const double fDW = ColebrookExacto(D, ks, Re);
    // Friction is multiplied by L / D and the velocity head, about 3333 x 0.102 = 340, so 1e-3 m
    // of loss allows an error of only about 3e-6 in the factor.
    EXPECT_NEAR(h.CalcularPerdidaDarcyWeisbach(D, Q, K, ks, L), cinetica * (K + fDW * L / D), 1e-3);
    EXPECT_NEAR(h.CalcularPerdidaDarcyWeisbach(D, -Q, K, ks, L), -cinetica * (K + fDW * L / D), 1e-3);
    EXPECT_EQ(h.CalcularPerdidaDarcyWeisbach(D, 0, K, ks, L), 0);

    const double fSJ = THidraulica::factorDeFriccionSwameeJain(D, ks, Re);
    EXPECT_DOUBLE_EQ(h.CalcularPerdidaSwameeJain(D, Q, K, ks, L), cinetica * K + cinetica * fSJ * L / D);

    const double C = 120;
    const double hw = K * cinetica + 10.672 * L * std::pow(Q, 1.851) / (std::pow(C, 1.851) * std::pow(D, 4.87));
    EXPECT_DOUBLE_EQ(h.CalcularPerdidaHazenWilliams(D, Q, K, C, L), hw);
    EXPECT_DOUBLE_EQ(h.GetVelocidadGuardada(), V);
    // A negative flow raised to 1.851 would be NaN, so the power has to be taken of the magnitude
    // and the sign restored afterwards.
    EXPECT_DOUBLE_EQ(h.CalcularPerdidaHazenWilliams(D, -Q, K, C, L), -hw);

    EXPECT_DOUBLE_EQ(h.CalcularPerdidaMenorCaudal(Q, D, K), K * cinetica);
    EXPECT_DOUBLE_EQ(h.GetVelocidadGuardada(), V);
    EXPECT_DOUBLE_EQ(h.CalcularPerdidaPorCoeficiente(-2, 4), -4 * 4 / 19.6);
}

TEST_F(HidraulicaTest, PressureEmitterAndRetentionTime) {
    EXPECT_EQ(h.CalcularPresion(12, 2), 98060);
    EXPECT_EQ(h.CalcularPresion(2, 12), -98060);
    // 0.5 x 4^0.5 = 1. At zero or negative pressure the emitter gives no flow, so it never draws
    // water in.
    EXPECT_DOUBLE_EQ(h.CalcularCaudalEmisor(4, 0.5, 0.5), 1);
    EXPECT_EQ(h.CalcularCaudalEmisor(0, 0.5, 0.5), 0);
    EXPECT_EQ(h.CalcularCaudalEmisor(-1, 0.5, 0.5), 0);
    // Volume over flow magnitude: 0.05 x 100 / 0.02 = 250, whatever the direction. Zero flow gives
    // infinity as a valid answer, unlike the divisions by zero that raise an error elsewhere.
    EXPECT_DOUBLE_EQ(h.CalcularTiempoRetencion(-0.02, 0.05, 100), 250);
    EXPECT_EQ(h.CalcularTiempoRetencion(0, 0.05, 100), std::numeric_limits<double>::infinity());
}

TEST_F(HidraulicaTest, BrokenArithmeticRaisesInsteadOfGivingNan) {
    EXPECT_EQ(Mensaje([&] { h.CalcularVelocidad(1, 0); }), "Floating point division by zero");
    // Zero diameter with zero flow is 0 / 0, reported as invalid rather than as a division by
    // zero. The negative head below is also invalid, being raised to a fractional power.
    EXPECT_EQ(Mensaje([&] { h.CalcularPerdidaDarcyWeisbach(0, 0, 1, 1e-4, 100); }),
              "Invalid floating point operation");
    EXPECT_EQ(Mensaje([&] { h.CalcularCaudalHazenWilliams(-1, 0.2, 100, 130); }),
              "Invalid floating point operation");
    EXPECT_EQ(Mensaje([&] { h.CalcularDiametroHazenWilliams(0.1, 130, 100, 0, 0); }),
              "Floating point division by zero");
}

// Darcy-Weisbach inverse problems: a flow or diameter found for a head loses that head again.
TEST_F(HidraulicaTest, DarcyWeisbachInverseProblems) {
    struct Caso {
        double H, D, L, ks, K;
    };
    const Caso casos[] = {
        {10, 0.2, 1000, 1e-4, 0},
        {10, 0.2, 1000, 1e-4, 5},
        {2, 0.5, 3000, 1.5e-3, 12},
        {0.5, 0.05, 50, 1e-5, 1},
    };
    for (const auto& c : casos) {
        const double Q = h.CalcularCaudalPerdidaTotal(c.H, c.D, c.L, c.ks, c.K);
        EXPECT_NEAR(h.CalcularPerdidaDarcyWeisbach(c.D, Q, c.K, c.ks, c.L), c.H, 1e-3 * c.H) << c.H << " " << c.K;
        // Without minor losses the total head is all friction, so the result must match the direct
        // Colebrook flow.
        if (c.K == 0) {
            EXPECT_DOUBLE_EQ(Q, h.CalcularCaudalColebrook(c.H, c.D, c.L, c.ks));
        }

        const double D = h.CalcularDiametroDarcyWeisbach(Q, c.H, c.L, c.ks, c.K);
        EXPECT_NEAR(D, c.D, 1e-5 * c.D + 2e-6) << c.H << " " << c.K;
        // Only the size of the head matters when looking for a diameter.
        EXPECT_DOUBLE_EQ(h.CalcularDiametroDarcyWeisbach(Q, -c.H, c.L, c.ks, c.K), D);
    }
    EXPECT_EQ(h.CalcularCaudalPerdidaTotal(0, 0.2, 1000, 1e-4, 5), 0);
    // With no head to spend, the search returns its fixed value of 0.001 exactly, not an error.
    EXPECT_EQ(h.CalcularDiametroDarcyWeisbach(0.1, 0, 1000, 1e-4, 5), 0.001);
    // A flow that not even the largest probe carries ends just below it.
    const double D = h.CalcularDiametroDarcyWeisbach(100, 1, 1000, 1e-4, 0);
    EXPECT_LT(D, 1.8288);
    EXPECT_GT(D, 1.8288 - 2e-6);
    // The velocity formula is Colebrook-White with the friction factor eliminated.
    const double V = h.CalcularVelocidadColebrook(10, 0.2, 1000, 1e-4);
    // Darcy-Weisbach solved for f, with L / D = 5000, recovers the factor implied by the velocity
    // so it can be compared with the independent solution.
    const double f = 10 / (1000 / 0.2 * V * V / (2 * 9.8));
    EXPECT_NEAR(f, ColebrookExacto(0.2, 1e-4, V * 0.2 / 1.141e-6), 1e-9);
}

TEST_F(HidraulicaTest, FlowForTotalHeadStopsWhenMinorLossesDominate) {
    // With L / D = 5 the friction term is tiny beside K = 1000. The routine must raise, quoting
    // its inputs, rather than return an unsettled flow.
    EXPECT_EQ(Mensaje([&] { h.CalcularCaudalPerdidaTotal(10, 0.2, 1, 1e-4, 1000); }),
              "[CalcularCaudalPerdidaTotal]:\nEl caudal para la pérdida total no converge "
              "(H = 10, Diametro = 0.2, Longitud = 1, Rugosidad = 0.0001, K = 1000)");
}

// Hazen-Williams: the flow and diameter formulas use US-unit constants slightly different from
// the loss formula's, so the round trip agrees within a few per cent.
TEST_F(HidraulicaTest, HazenWilliamsInverseProblems) {
    const double C = 130, D = 0.3, L = 1000, hp = 5;
    const double Q = h.CalcularCaudalHazenWilliams(hp, D, L, C);
    // Works in inches and gallons per minute: 39.37 converts the diameter from metres, and 3.785 /
    // 60000 turns the result into cubic metres per second.
    EXPECT_DOUBLE_EQ(Q, 0.285 * C * std::pow(39.37007874015748 * D, 2.63) * std::pow(hp / L, 0.54) * 3.785 / 60000);
    EXPECT_NEAR(h.CalcularPerdidaHazenWilliams(D, Q, 0, C, L), hp, 0.035 * hp);

    const double Dd = h.CalcularDiametroHazenWilliams(Q, C, L, hp, 0);
    // The loss formula solved for D, hence the root 1 / 4.871; its constants are close to those of
    // the loss formula, so this round trip is held to 1 per cent against 3.5 for the flow.
    EXPECT_DOUBLE_EQ(Dd, std::pow(10.6668 * L * std::pow(Q, 1.852) / (std::pow(C, 1.852) * hp), 1 / 4.871));
    EXPECT_NEAR(Dd, D, 0.005 * D);
    EXPECT_NEAR(h.CalcularPerdidaHazenWilliams(Dd, Q, 0, C, L), hp, 0.01 * hp);
    EXPECT_EQ(h.CalcularDiametroHazenWilliams(Q, C, L, hp, 7), Dd);  // K is not used
    EXPECT_EQ(h.CalcularCaudalHazenWilliams(0, D, L, C), 0);
}

}  // namespace
