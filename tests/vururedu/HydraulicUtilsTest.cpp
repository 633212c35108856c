/*
 * Checks the single-pipe calculations: the flow a head drives, the power a pump must give, the
 * diameter that carries a flow, the point where a pump curve meets the system, and the friction
 * and velocity equations underneath. Fixed results are paired with energy checks, in which losses
 * worked out by the separate referencia functions must use up the same head. Failures reach the
 * caller by two routes that the tests keep apart: a text in mensaje of the result, or a
 * TAritmeticaException.
 */
#include "vururedu/HydraulicUtils.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ReferenciaHidraulica.h"
#include "tests/vururedu/DatosPrueba.h"
#include "vururedu/CalculoException.h"
#include "vururedu/NumericUtils.h"

using namespace vururedu;

namespace {

TEST(ComprobarTuberiaSimple, Example21) {
    // 293 mm, 730 m, ks 1.5e-6 m, Km 11.8, 43.5 m of head, water at 20 C.
    const auto r = ComprobarTuberiaSimple(43.5, 0, 0.293, 730, 1.5e-6, 11.8, kRhoAgua20, kMuAgua20);
    ASSERT_EQ(r.mensaje, "");
    EXPECT_NEAR(r.Q, 0.3124299, 0.001 * 0.3124299);
    EXPECT_NEAR(r.V, 4.633696, 0.001 * 4.633696);
    EXPECT_GT(CalcularReynolds(0.293, r.Q, kMuAgua20 / kRhoAgua20), 2000);
    // Energy: friction and minor losses use up the head; continuity: Q = V A.
    EXPECT_NEAR(r.hf + r.hm, 43.5, 1e-6);
    EXPECT_NEAR(referencia::Perdida(r.Q, 0.293, 730, 1.5e-6, 11.8, kMuAgua20 / kRhoAgua20), 43.5, 0.001 * 43.5);
    EXPECT_DOUBLE_EQ(r.Q, r.V * r.A);
    EXPECT_GT(r.pasos, 1);
}

// The head to spend is the first argument less the second, 30 - 10 = 20 m. With Km 0 friction
// takes all of it, so there is no split between two losses to search for.
TEST(ComprobarTuberiaSimple, WithoutMinorLossesEndsInTheFirstPass) {
    const auto r = ComprobarTuberiaSimple(30, 10, 0.2, 500, 1e-4, 0, kRhoAgua20, kMuAgua20);
    EXPECT_EQ(r.mensaje, "");
    EXPECT_EQ(r.pasos, 1);
    EXPECT_DOUBLE_EQ(r.hf, 20);
    EXPECT_EQ(r.hm, 0);
}

TEST(ComprobarTuberiaSimple, Refusals) {
    // 5 - 10 leaves -5 m to drive the flow, which is refused before the first pass, hence pasos 0.
    const auto bajo = ComprobarTuberiaSimple(5, 10, 0.2, 500, 1e-4, 1, kRhoAgua20, kMuAgua20);
    EXPECT_EQ(bajo.mensaje, "Error en el dato:  Cabeza Total");
    EXPECT_EQ(bajo.pasos, 0);
    // A zero diameter fails inside equation 2.3 instead of trapping.
    EXPECT_EQ(ComprobarTuberiaSimple(30, 0, 0, 500, 1e-4, 1, kRhoAgua20, kMuAgua20).mensaje,
              "Error resolviendo la ecuacion 2.3");
}

TEST(ComprobarTuberiaSimple, HeadsBeyondTheToleranceEndAtThePassCap) {
    // 1e-7 m cannot be resolved on a head of 1e12 m: the search stops with a message.
    const auto r = ComprobarTuberiaSimple(1e12, 0, 0.3, 100, 1e-4, 1, kRhoAgua20, kMuAgua20);
    // Doubles near 1e12 lie about 1.2e-4 apart, so a difference between two such heads is either 0
    // or far above 1e-7. The cap is what ends the loop.
    EXPECT_EQ(r.mensaje, "Comprobación de la tubería: no converge en 100000 iteraciones");
    EXPECT_EQ(r.pasos, 100000);
}

TEST(Ecuaciones, VelocityEquations) {
    double V = 0;
    ASSERT_TRUE(ResolverVelocidadEc23(0.3, 5, 800, 3e-5, kMuAgua20, kRhoAgua20, V));
    EXPECT_NEAR(V, VelocidadColebrook(kMuAgua20 / kRhoAgua20, 3e-5, 800, 0.3, 5), 1e-12);
    EXPECT_FALSE(ResolverVelocidadEc23(0.3, -5, 800, 3e-5, kMuAgua20, kRhoAgua20, V));
    ASSERT_TRUE(ResolverVelocidadEc26(4, 1, 0, 10, V));
    // Equation 2.6 spends on minor losses what friction leaves: 10 - 1 - 0 = 9 m, which gives
    // about 6.64 m/s; 19.612 is 2 * 9.806.
    EXPECT_DOUBLE_EQ(V, std::sqrt(9 * 19.612 / 4));
    ASSERT_TRUE(ResolverVelocidadEc26(0, 1, 0, 10, V));
    // Km 0 would divide by zero. The call still returns true and gives 4294967295, so the return
    // value does not tell this case apart.
    EXPECT_EQ(V, 4294967295.0);
    EXPECT_FALSE(ResolverVelocidadEc26(4, 20, 0, 10, V));
}

TEST(FactorFriccion, LaminarUpTo2100) {
    // 2100 itself still counts as laminar: 64 / 2100 = 0.03048 comes straight from the formula,
    // without a pass. The check at 2100.5 after the loop pins the limit from above.
    for (double Re : {100.0, 2100.0}) {
        const auto a = FactorFriccionNewton(6, 0.001, Re, 1e-5, 0.15);
        const auto b = FactorFriccionNewtonRaphson(6, 0.001, Re, 1e-5, 0.15);
        EXPECT_DOUBLE_EQ(a.f, 64 / Re);
        EXPECT_DOUBLE_EQ(b.f, 64 / Re);
        EXPECT_EQ(a.pasos, 0);
        EXPECT_EQ(b.pasos, 0);
    }
    EXPECT_GT(FactorFriccionNewton(6, 0.001, 2100.5, 1e-5, 0.15).pasos, 0);
}

TEST(FactorFriccion, Example22BothIterationsReachColebrook) {
    // 42 l/s in 150 mm, ks 1.5e-6 m, water at 15 C.
    const double Re = CalcularReynolds(0.15, 0.042, kMuAgua15 / kRhoAgua15);
    // The reference takes the relative roughness, 1.5e-6 / 0.15 = 1e-5; the functions under test
    // take ks and diameter apart.
    const double esperado = referencia::Colebrook(Re, 1e-5);
    EXPECT_NEAR(esperado, 0.0144603, 1e-6);
    const auto a = FactorFriccionNewton(6, 0.001, Re, 1.5e-6, 0.15);
    const auto b = FactorFriccionNewtonRaphson(6, 0.001, Re, 1.5e-6, 0.15);
    EXPECT_EQ(a.mensaje, "");
    EXPECT_EQ(b.mensaje, "");
    EXPECT_NEAR(a.f, esperado, 1e-5);
    EXPECT_NEAR(b.f, esperado, 1e-7);
    EXPECT_GE(a.pasos, 1);
    EXPECT_GE(b.pasos, 1);
    EXPECT_LT(b.pasos, a.pasos);
}

// The friction functions raise on arithmetic failure although their result has a mensaje, so a
// caller that reads the text alone would miss these cases.
TEST(FactorFriccion, ArithmeticFailuresReachTheCaller) {
    EXPECT_THROW(FactorFriccionNewton(6, 0.001, -5, 1e-5, 0.15), TAritmeticaException);
    EXPECT_THROW(FactorFriccionNewtonRaphson(6, 0, 1e5, 1e-5, 0.15), TAritmeticaException);
    EXPECT_THROW(FactorFriccionNewton(6, 0.001, 1e5, 1e-5, 0), TAritmeticaException);
}

TEST(CalcularPotenciaSimple, Example22) {
    // Z2 = 16 m of water, the other heights 0, efficiency 100 %.
    const auto r = CalcularPotenciaSimple(0.042, kMuAgua15, kRhoAgua15, 9.4, 970, 1.5e-6, 0.15, 100, 0,
                                          16 * kMetroAguaEnPa, 0, 0);
    ASSERT_EQ(r.mensaje, "");
    // The lift of 16 m plus about 29.64 m of losses makes 45.64 m. The heights enter in pascals,
    // hence kMetroAguaEnPa.
    EXPECT_NEAR(r.cabeza, 45.64083, 0.001 * 45.64083);
    EXPECT_NEAR(r.potencia, 18780.35, 0.001 * 18780.35);
    // Energy: the head is the lift plus the losses of the pipe.
    const double perdidas = referencia::Perdida(0.042, 0.15, 970, 1.5e-6, 9.4, kMuAgua15 / kRhoAgua15);
    EXPECT_NEAR(r.cabeza, 16 + perdidas, 1e-4);
    EXPECT_NEAR(r.hf + r.hm, perdidas, 1e-4);
    EXPECT_NEAR(r.potencia, 0.042 * kRhoAgua15 * 9.806 * r.cabeza, 1e-6);
    // Half the efficiency, twice the power.
    const auto media = CalcularPotenciaSimple(0.042, kMuAgua15, kRhoAgua15, 9.4, 970, 1.5e-6, 0.15, 50, 0,
                                              16 * kMetroAguaEnPa, 0, 0);
    EXPECT_NEAR(media.potencia, 2 * r.potencia, 1e-6);
}

TEST(CalcularPotenciaSimple, NoPumpNeededAndZeroEfficiency) {
    // The last argument helps the flow: 100 m there against about 29.64 m of losses leaves a
    // required head near -70 m. The message flags it, yet head and power are still filled in.
    const auto r = CalcularPotenciaSimple(0.042, kMuAgua15, kRhoAgua15, 9.4, 970, 1.5e-6, 0.15, 100, 0, 0, 0,
                                          100 * kMetroAguaEnPa);
    EXPECT_EQ(r.mensaje, "Potencia se hizo menor a cero");
    EXPECT_LT(r.cabeza, 0);
    EXPECT_LT(r.potencia, 0);
    EXPECT_THROW(CalcularPotenciaSimple(0.042, kMuAgua15, kRhoAgua15, 9.4, 970, 1.5e-6, 0.15, 0, 0, 0, 0, 0),
                 TAritmeticaException);
}

TEST(DisenarTuberiaSimple, Example23) {
    const double nu = 1.17e-3 / 999.3;
    const auto r = DisenarTuberiaSimple(ListaPrograma(), 0.12, 2.2, 0, 3.3, 150, 1.5e-4, 999.3, 1.17e-3);
    ASSERT_EQ(r.mensaje, "");
    // The real diameter is the smallest 0.01 mm step that carries 120 l/s with 2.2 m.
    EXPECT_NEAR(r.real.D, 0.2875110, 0.001 * 0.2875110);
    EXPECT_GE(r.real.Q, 0.12);
    EXPECT_NEAR(r.real.hf + r.real.hm, 2.2, 1e-6);
    EXPECT_LE(referencia::Perdida(0.12, r.real.D, 150, 1.5e-4, 3.3, nu), 2.2 + 1e-6);
    // 0.00002 m is two design steps of 0.01 mm. At that smaller diameter 120 l/s already loses
    // more than 2.2 m, so this check and the one above bracket the smallest diameter that serves.
    EXPECT_GT(referencia::Perdida(0.12, r.real.D - 0.00002, 150, 1.5e-4, 3.3, nu), 2.2);
    // Commercial: 300 mm, checked with the same head.
    EXPECT_DOUBLE_EQ(r.comercial.D, 0.3);
    EXPECT_NEAR(r.comercial.Q, 0.1332218, 0.001 * 0.1332218);
    EXPECT_NEAR(referencia::Perdida(r.comercial.Q, 0.3, 150, 1.5e-4, 3.3, nu), 2.2, 0.001 * 2.2);
}

TEST(DisenarTuberiaSimple, ListTooSmallGivesMinusOneEverywhere) {
    const auto r = DisenarTuberiaSimple({0.1, 0.2}, 0.12, 2.2, 0, 3.3, 150, 1.5e-4, 999.3, 1.17e-3);
    EXPECT_EQ(r.mensaje, "Los diámetros especificados no son suficientes para transportar el caudal de diseño");
    // The design needs about 287.5 mm and the list ends at 200 mm. The real pipe is still
    // reported, while the commercial fields hold -1, which must not enter a further calculation.
    EXPECT_GT(r.real.D, 0.2);
    EXPECT_EQ(r.comercial.D, -1);
    EXPECT_EQ(r.comercial.Q, -1);
    EXPECT_EQ(r.comercial.V, -1);
    EXPECT_EQ(r.comercial.hf, -1);
    EXPECT_EQ(r.comercial.hm, -1);
}

TEST(DisenarTuberiaSimple, HighMinorLossesSendToProgram5) {
    NotificadorRegistro avisos;
    const auto r = DisenarTuberiaSimple(ListaPrograma(), 0.12, 2.2, 0, 50, 17, 1.5e-4, 999.3, 1.17e-3, &avisos);
    EXPECT_EQ(r.mensaje, "Debe pasar al programa 5, para diseño con altas pérdidas menores");
    // This refusal travels in the result alone. The next call shares the notifier, so the exact
    // comparison at the end counts both calls.
    EXPECT_TRUE(avisos.mensajes.empty());
    // A failure of equation 2.3 in the search advises program 5 through the notifier.
    const auto fallo = DisenarTuberiaSimple(ListaPrograma(), 0.12, 2.2, 0, 3.3, 0, 1.5e-4, 999.3, 1.17e-3, &avisos);
    EXPECT_EQ(fallo.mensaje, "Error al resolver la velocidad eq(2.3).");
    EXPECT_EQ(avisos.mensajes, std::vector<std::string>{"Use es programa 5, para diseño con altas pérdidas menores"});
}

TEST(DisenarTuberiaSimpleAltasPerdidas, Example23OfProgram5) {
    const double nu = 1.17e-3 / 999.3;
    const auto r = DisenarTuberiaSimpleAltasPerdidas(ListaPrograma(), 0.12, 2.2, 0, 4.3, 17, 1.5e-4, 999.3, 1.17e-3);
    ASSERT_EQ(r.mensaje, "");
    EXPECT_GE(r.real.Q, 0.12);
    // The design ends when the friction and minor-loss velocities agree within 0.02 m/s.
    double V26 = 0;
    // Equation 2.6 gets the friction loss of the finished design and returns the velocity that the
    // rest of the 2.2 m allows through Km 4.3.
    ASSERT_TRUE(ResolverVelocidadEc26(4.3, r.real.hf, 0, 2.2, V26));
    EXPECT_LE(std::fabs(r.real.V - V26), 0.02);
    EXPECT_DOUBLE_EQ(r.comercial.D, BuscarDiametroComercial(ListaPrograma(), r.real.D));
    EXPECT_LE(referencia::Perdida(0.12, r.comercial.D, 17, 1.5e-4, 4.3, nu), 2.2);
    EXPECT_NEAR(referencia::Perdida(r.comercial.Q, r.comercial.D, 17, 1.5e-4, 4.3, nu), 2.2, 0.001 * 2.2);
}

TEST(DisenarTuberiaSimpleAltasPerdidas, WithoutMinorLossesEndsAtThePassCap) {
    const auto r = DisenarTuberiaSimpleAltasPerdidas(ListaPrograma(), 0.12, 2.2, 0, 0, 17, 1.5e-4, 999.3, 1.17e-3);
    EXPECT_EQ(r.mensaje, "Diseño con altas pérdidas menores: no converge en 1000000 iteraciones");
}

TEST(CalcularPuntoOperacionBomba, Example44) {
    // Static lift 37.1 m; 500 mm, 935.3 m, ks 3e-5 m, Km 437; pump -490.84 Q^2 + 71.592 Q + 86.802.
    const auto r = CalcularPuntoOperacionBomba(-490.84, 71.592, 86.802, kMuAgua20, kRhoAgua20, 437, 935.3, 3e-5, 0.5,
                                               0, 0, 0, 37.1 * kMetroAguaEnPa);
    ASSERT_EQ(r.mensaje, "");
    EXPECT_NEAR(r.Q, 0.2472814, 0.001 * 0.2472814);
    // The pump curve at this flow gives 86.802 + 71.592 * 0.24728 - 490.84 * 0.24728^2 = 86.802 +
    // 17.703 - 30.014 = 74.491 m.
    EXPECT_NEAR(r.cabeza, 74.49144, 0.001 * 74.49144);
    EXPECT_GT(r.cabeza, 37.1);
    EXPECT_LT(r.cabeza, 86.802);
    // Energy: the pump head equals the lift plus the losses at that flow.
    const double perdidas = referencia::Perdida(r.Q, 0.5, 935.3, 3e-5, 437, kMuAgua20 / kRhoAgua20);
    EXPECT_NEAR(37.1 + perdidas, r.cabeza, 1e-4);
    EXPECT_NEAR(r.hf + r.hm, perdidas, 1e-4);
    EXPECT_NEAR(r.V * AreaTubo(0.5), r.Q, 1e-12);
}

// This curve peaks at 20 + 71.592^2 / (4 * 490.84), about 22.6 m, below the static lift of 37.1 m,
// so it has no crossing with the system.
TEST(CalcularPuntoOperacionBomba, PumpBelowTheSystemFails) {
    const auto r = CalcularPuntoOperacionBomba(-490.84, 71.592, 20, kMuAgua20, kRhoAgua20, 437, 935.3, 3e-5, 0.5, 0,
                                               0, 0, 37.1 * kMetroAguaEnPa);
    EXPECT_FALSE(r.mensaje.empty());
}

TEST(CalcularPuntoOperacionBomba, ASearchThatNeverCrossesEndsAtThePassCap) {
    // A pump curve that stays far above the system within reach: the search walks up in steps
    // of 10 m3/s until its pass cap.
    const auto r = CalcularPuntoOperacionBomba(0, 1e9, 100, kMuAgua20, kRhoAgua20, 0, 935.3, 3e-5, 0.5, 0, 0, 0,
                                               37.1 * kMetroAguaEnPa);
    // 100000 steps of 10 m3/s end near 1e6 m3/s, where the pump term 1e9 Q still outweighs the
    // losses.
    EXPECT_EQ(r.mensaje, "Punto de operación de la bomba: no converge en 100000 iteraciones");
}

TEST(CargarDiametrosPrograma, TwentyTwoDiameters) {
    const EstructuraVector d = CargarDiametrosPrograma();
    ASSERT_EQ(d.size(), 22u);
    EXPECT_EQ(d.front(), 15);
    EXPECT_EQ(d.back(), 1800);
    EXPECT_TRUE(std::is_sorted(d.begin(), d.end()));
}

}  // namespace
