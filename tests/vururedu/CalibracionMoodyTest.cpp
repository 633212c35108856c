/*
 * Checks the roughness calibration of a pipe and the curves of the Moody diagram. The calibration
 * is tested by a round trip: a head is computed from a known roughness with a separate Colebrook
 * reference, and CalcularKs has to return that roughness. A worked example, a case without minor
 * losses and the exact error texts complete it. The Moody curves are compared with the laminar
 * line and the same reference, and drawing one must leave the friction routine of the shared
 * THidraulica as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/logica/utilidades/MensajePrueba.h"
#include "ReferenciaHidraulica.h"
#include "logica/calculoHidraulico/Hidraulica.h"
#include "vururedu/CalibracionSimples.h"
#include "vururedu/HidraUtils.h"
#include "vururedu/Moody.h"

using namespace vururedu;

namespace {

// Measured head of a pipe of known roughness, with 2g = 19.62 and Colebrook-White.
double CabezaMedida(double Q, double D, double L, double ks, double Km, double nu) {
    // For 0.15 m3/s in 0.3 m the velocity is 2.122 m/s and the velocity head 0.2295 m, so a Km of
    // 6 adds 1.38 m to the friction.
    const double V = Q / (M_PI * D * D / 4);
    return V * V / 19.62 * (referencia::Colebrook(V * D / nu, ks / D) * L / D + Km);
}

TEST(CalibracionSimples, RecoversTheRoughnessThatMadeTheMeasurement) {
    const double rho = 999.1, mu = 0.00114;
    for (double ks : {1e-5, 1.5e-4, 1e-3, 5e-3}) {
        const double H = CabezaMedida(0.15, 0.3, 900, ks, 6, mu / rho);
        const TCalibracionSimples c(0.15, 0.3, 900, H, rho, mu, 6);
        // The tolerance is relative because the roughness values span from 1e-5 to 5e-3 m.
        EXPECT_NEAR(c.CalcularKs(), ks, 1e-6 * ks) << ks;
    }
}

TEST(CalibracionSimples, Example28) {
    // 1200 mm, 2.8 km, Km 16.4, 3.72 m3/s, 32 m, water at 15 C.
    const TCalibracionSimples c(3.72, 1.2, 2800, 32, 999.1, 0.00114, 16.4);
    EXPECT_NEAR(c.CalcularVel(), 3.2892022, 1e-6);
    EXPECT_NEAR(c.CalcularReynolds(), 3459202, 1);
    // The velocity head is 0.5514 m, so the minor losses take 16.4 * 0.5514 = 9.04 m of the 32 m.
    // The remaining 22.96 m give f = 22.96 * 1.2 / (2800 * 0.5514) = 0.01784.
    EXPECT_NEAR(c.CalcularFfriccion(), 0.0178423, 1e-7);
    EXPECT_NEAR(c.CalcularKs(), 0.000777873, 0.001 * 0.000777873);
    EXPECT_DOUBLE_EQ(c.GetDiametro(), 1.2);
}

TEST(CalibracionSimples, WithoutMinorLossesTheWholeHeadIsFriction) {
    const TCalibracionSimples c(0.1, 0.25, 500, 8, 1000, 1e-3, 0);
    const double V = c.CalcularVel();
    EXPECT_EQ(c.CalcularHm(), 0);
    EXPECT_DOUBLE_EQ(c.CalcularHf(), 8);
    EXPECT_NEAR(c.CalcularFfriccion(), 0.25 * 19.62 * 8 / (V * V * 500), 1e-15);
}

TEST(CalibracionSimples, FailuresCarryTheChainOfMarkers) {
    // The velocity is 2.04 m/s and the minor losses come to about 10.6 m, far above the measured
    // 0.1 m, so the head left for friction is negative.
    const TCalibracionSimples poca(0.1, 0.25, 500, 0.1, 1000, 1e-3, 50);
    EXPECT_EQ(Mensaje([&] { poca.CalcularKs(); }),
              " [CalcularKs] Revise los datos de entrada. Factor de fricción negativo");
    // A zero diameter gives a zero area and the division fails in CalcularVel. The callers put
    // their own marker in front as the error rises, so the text reads from the outermost method
    // inwards.
    const TCalibracionSimples sinDiametro(0.1, 0, 500, 8, 1000, 1e-3, 5);
    EXPECT_EQ(Mensaje([&] { sinDiametro.CalcularKs(); }),
              " [CalcularKs]  [CalcularFfriccion]  [CalcularVel] Floating point division by zero");
    EXPECT_EQ(Mensaje([&] { sinDiametro.CalcularHf(); }),
              " [CalcularHf]  [CalcularHm]  [CalcularVel] Floating point division by zero");
}

TEST(Moody, NineteenCurvesOfEightyThreePointsWithTheirColours) {
    const VectorCurvas moody = CurvasMoody();
    ASSERT_EQ(moody.curvas.size(), 19u);
    ASSERT_EQ(moody.colores.size(), 19u);
    EXPECT_NEAR(moody.curvas.front().front().e, 6.69e-6, 0.01e-6);
    EXPECT_NEAR(moody.curvas.back().front().e, 0.0708, 0.0001);
    for (const VectorCoordenadas& curva : moody.curvas) {
        ASSERT_EQ(curva.size(), 83u);
        EXPECT_NEAR(curva.front().Re, 632.1, 0.1);
        EXPECT_NEAR(curva.back().Re, 8.25e7, 0.01e7);
        for (const TPuntoMoody& p : curva) {
            // Points between Re 2000 and 4000 are compared with neither formula, because they
            // belong to the transition.
            if (p.Re < 2000) {
                EXPECT_DOUBLE_EQ(p.f, 64 / p.Re);  // laminar line
            } else if (p.Re > 4000) {
                EXPECT_NEAR(p.f, referencia::Colebrook(p.Re, p.e), 1e-6 * p.f);
            }
        }
    }
    // The palette has 11 colours and starts again at the twelfth curve, so curve i takes colour i
    // % 11.
    const uint32_t colores[] = {0x0000FF, 0xFF0000, 0x00FF00, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x216CDE,
                                0x51AE5A, 0xBF407C, 0x1D2563, 0x7C1414, 0x0000FF, 0xFF0000, 0x00FF00,
                                0x00FFFF, 0xFF00FF, 0xFFFF00, 0x216CDE, 0x51AE5A};
    EXPECT_EQ(moody.colores, std::vector<uint32_t>(std::begin(colores), std::end(colores)));
}

TEST(Moody, UsesTheNewtonRaphsonColebrookOfVurureduAndLeavesTheProcessRoutine) {
    THidraulica& hidraulica = THidraulica::GetInstance();
    // The instance is shared by the process, so it is reset first; otherwise a routine selected by
    // an earlier test could decide the last comparison.
    hidraulica.Reiniciar();
    const VectorCoordenadas curva = CurvaMoody(1e-4);
    const double Re = curva[60].Re;
    EXPECT_GT(Re, 4000);
    // Exact equality holds because the curve must come from this same function with diameter 1,
    // where the roughness equals the relative roughness.
    EXPECT_EQ(curva[60].f, ColebrookNewtonRaphson(1, 1e-4, Re));
    EXPECT_EQ(hidraulica.FactorDeFriccion(1, 1e-4, Re), THidraulica::factorDeFriccionColebrook(1, 1e-4, Re));
}

}  // namespace
