/*
 * Checks the solvers for pipes in series, pipes in parallel and a line split between two diameters
 * against worked examples. An example is compared twice: its flows, heads or diameters with known
 * figures, and then the same results with the conservation laws, by feeding them to
 * referencia::Perdida and comparing the losses with the available head. That second comparison
 * does not use the solvers' own friction formula, so an error there cannot cancel itself out. The
 * failure tests compare the full Spanish text caught by Mensaje, so rewording a message in a
 * solver breaks them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "tests/logica/utilidades/MensajePrueba.h"
#include "ReferenciaHidraulica.h"
#include "tests/vururedu/DatosPrueba.h"
#include "vururedu/CalculoException.h"
#include "vururedu/Diseno2Serie.h"
#include "vururedu/HydraulicUtils.h"
#include "vururedu/NumericUtils.h"
#include "vururedu/compSerie.h"
#include "vururedu/disenoParalelo.h"
#include "vururedu/potenciaParalelo.h"

using namespace vururedu;

namespace {

// Example 5.1: four pipes in series, 28.5 m, lateral outflows 60, 74 and 60 l/s.
struct Ejemplo51 {
    // The vectors run in flow order with one entry per pipe. q[i] leaves at the downstream end of
    // pipe i, so pipe i + 1 carries Q[i] - q[i]: 0.397 - 0.06 = 0.337 in the second pipe. The last
    // entry is 0 because nothing is drawn off there.
    EstructuraVector D{0.6, 0.5, 0.3, 0.25}, L{423, 174, 373, 121}, ks{3e-4, 1.5e-6, 1.5e-6, 1.5e-6},
        Km{4.2, 3.4, 5.3, 7.5}, q{0.06, 0.074, 0.06, 0};
};

TEST(ComprobarSerie, Example51) {
    const Ejemplo51 e;
    const std::vector<double> Q = ComprobarSerie(e.D, e.L, e.ks, e.Km, e.q, kRhoAgua15, kMuAgua15, 0, 28.5);
    ASSERT_EQ(Q.size(), 4u);
    const double esperado[] = {0.3970070, 0.3370070, 0.2630070, 0.2030070};
    double perdidas = 0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(Q[i], esperado[i], 0.001 * esperado[i]) << i;
        if (i > 0) {
            EXPECT_NEAR(Q[i], Q[i - 1] - e.q[i - 1], 1e-12) << i;  // continuity at the joints
        }
        perdidas += referencia::Perdida(Q[i], e.D[i], e.L[i], e.ks[i], e.Km[i], kNuAgua15);
    }
    EXPECT_NEAR(perdidas, 28.5, 0.005 + 1e-3);  // energy, within the tolerance of the line
}

TEST(ComprobarSerie, OnePipeIsTheSinglePipeCheck) {
    // The two heads go in opposite order in the two calls: the series check takes 5 before 25, the
    // single pipe check 25 before 5. Both describe 20 m of driving head, and since all these
    // arguments are numbers a swap would still compile.
    const std::vector<double> Q = ComprobarSerie({0.3}, {800}, {3e-5}, {6}, {0}, kRhoAgua20, kMuAgua20, 5, 25);
    const auto simple = ComprobarTuberiaSimple(25, 5, 0.3, 800, 3e-5, 6, kRhoAgua20, kMuAgua20);
    EXPECT_NEAR(Q[0], simple.Q, 1e-4 * simple.Q);
}

TEST(ComprobarSerie, PassCapAndIncompleteData) {
    const Ejemplo51 e;
    // The pipes are those of Example 5.1, so the data are not what stops convergence; the -1 in
    // second place is. The loop has to end with an exception after 10000 passes instead of running
    // on.
    TcompSerie serie(4, -1, 28.5, kRhoAgua15, kMuAgua15);
    serie.CargarTuberias(e.D, e.L, e.ks, e.Km, e.q);
    EXPECT_EQ(Mensaje([&] { serie.Resolver(); }), "Comprobación en serie: no converge en 10000 iteraciones");
    // One outflow for four pipes is refused when the data are loaded, before Resolver could index
    // past the end of the short vector.
    EXPECT_THROW(serie.CargarTuberias(e.D, e.L, e.ks, e.Km, {0.06}), NalvoError);
}

TEST(CalcularPotenciaSerie, Example56) {
    // Two pipes delivering 87 l/s after a lateral outflow of 94 l/s; 31.7 m; efficiency 75 %.
    const auto r = CalcularPotenciaSerie({0.2, 0.15}, {184, 393}, {4.6e-5, 1.5e-6}, {7.1, 11.2}, {0.094, 0.087}, 0.087,
                                         kRhoAgua15, kMuAgua15, 0.75, 31.7 * kMetroAguaEnPa);
    EXPECT_NEAR(r.cabeza, 122.1314, 0.001 * 122.1314);
    EXPECT_NEAR(r.potencia, 288.7656, 0.001 * 288.7656);
    // The first pipe carries both deliveries, 0.094 + 0.087 = 0.181 m3/s, and the second only the
    // last 0.087.
    const double perdidas = referencia::Perdida(0.181, 0.2, 184, 4.6e-5, 7.1, kNuAgua15) +
                            referencia::Perdida(0.087, 0.15, 393, 1.5e-6, 11.2, kNuAgua15);
    // The required head was passed as a pressure in pascals but enters the result as 31.7 m, so
    // this also checks the unit conversion.
    EXPECT_NEAR(r.cabeza, 31.7 + perdidas, 1e-6);
    // The pump moves the full 0.181 m3/s, not the 0.087 delivered at the end. Dividing by 0.75
    // gives shaft power, and by 1000 gives kilowatts.
    EXPECT_NEAR(r.potencia, kRhoAgua15 * 0.181 * 9.806 * r.cabeza / 0.75 / 1000, 1e-9);
}

TEST(DisenarSerie, Example53) {
    // Three pipes, 35.843 m, deliveries 45.1, 39.0 and 73.2 l/s, the program's diameters.
    const EstructuraVector L{350, 123, 174}, ks(3, 1.5e-6), Km{7.9, 3.3, 3.5}, q{0.0451, 0.039, 0.0732};
    const EstructuraVector D =
        DisenarSerie(L, ks, Km, q, kRhoAgua15, kMuAgua15, 35.843, 0.0732, true, ListaPrograma());
    // First pass 250, 250, 200 mm; the spare head then lets pipe 2 drop to 200 mm.
    EXPECT_EQ(D, (EstructuraVector{0.25, 0.2, 0.2}));
    // Flows accumulate from the downstream end: 0.0732, then 0.0732 + 0.039 = 0.1122, then 0.1122
    // + 0.0451 = 0.1573.
    const double Q[] = {0.1573, 0.1122, 0.0732};
    double perdidas = 0;
    for (int i = 0; i < 3; ++i) perdidas += referencia::Perdida(Q[i], D[i], L[i], ks[i], Km[i], kNuAgua15);
    EXPECT_NEAR(perdidas, 24.82503, 0.001 * 24.82503);
    EXPECT_LE(perdidas, 35.843);
}

TEST(DisenarSerie, ReportsAListThatCannotCarryTheFlow) {
    // Even the larger diameter is far too small: 0.3 m3/s in 0.1 m runs at about 38 m/s, and the
    // minor losses alone pass 500 m against the 5 m available. The message counts pipes from 1.
    EXPECT_EQ(Mensaje([] {
                  DisenarSerie({350}, {1.5e-6}, {7.9}, {0.3}, kRhoAgua15, kMuAgua15, 5, 0.3, true, {0.05, 0.1});
              }),
              "Tubería 1: ningún diámetro de la lista transporta el caudal de diseño (0.3 m3/s)");
    // Without the list the search walks up from 10 mm.
    const EstructuraVector D = DisenarSerie({350}, {1.5e-6}, {7.9}, {0.05}, kRhoAgua15, kMuAgua15, 5, 0.05, false, {});
    EXPECT_LE(referencia::Perdida(0.05, D[0], 350, 1.5e-6, 7.9, kNuAgua15), 5);
    // The diameter must be 10 mm plus a whole number of 0.1 mm steps. std::remainder measures the
    // distance to the nearest multiple, so a value that rounding leaves just under a step still
    // gives about 0, where fmod would give almost a full step.
    EXPECT_NEAR(std::remainder(D[0] - 0.01, 0.0001), 0, 1e-9);
}

TEST(ComprobarParalelo, Example55) {
    const auto r = ComprobarParalelo({0.2, 0.3}, {627, 627}, {1.5e-6, 3e-5}, {10.6, 10.6}, 26.4, kRhoAgua20, kMuAgua20);
    ASSERT_EQ(r.Q.size(), 2u);
    EXPECT_NEAR(r.Q[0], 0.1005876, 0.001 * 0.1005876);
    EXPECT_NEAR(r.Q[1], 0.2592699, 0.001 * 0.2592699);
    EXPECT_DOUBLE_EQ(r.total, r.Q[0] + r.Q[1]);
    // Parallel pipes share their end nodes, so each loses the whole 26.4 m by itself; the losses
    // are not added as they are in series.
    EXPECT_NEAR(referencia::Perdida(r.Q[0], 0.2, 627, 1.5e-6, 10.6, kNuAgua20), 26.4, 1e-4);
    EXPECT_NEAR(referencia::Perdida(r.Q[1], 0.3, 627, 3e-5, 10.6, kNuAgua20), 26.4, 1e-4);
}

TEST(ComprobarParalelo, ASinglePipeFailureIsReported) {
    // The first pipe is valid and the second has a zero diameter, so the error of one pipe has to
    // surface from the whole calculation.
    EXPECT_EQ(Mensaje([] { ComprobarParalelo({0.2, 0}, {627, 627}, {0, 0}, {1, 1}, 26.4, kRhoAgua20, kMuAgua20); }),
              "Error resolviendo la ecuacion 2.3");
}

TEST(CalcularPotenciaParalelo, Example56OfProgram12) {
    // Oil (860 kg/m3, 7.19e-3 Pa s), 875 kPa upstream, 460 l/s over three pipes.
    const double rho = 860, mu = 7.19e-3;
    // Heads are in metres of the flowing fluid. 875 kPa is about 89.2 m of water, and the lighter
    // oil turns that into about 103.8 m.
    const double H = 875 * 0.101978380583316 * kMetroAguaEnPa / (rho * 9.806);
    // Viscosity goes before density in this function, while the TpotenciaParalelo constructor
    // takes density first. Both are doubles, so the compiler will not catch a swap.
    const auto r = CalcularPotenciaParalelo({0.45, 0.3, 0.3}, {278, 312, 312}, {4.6e-5, 4.6e-5, 4.6e-5},
                                            {7.7, 9.4, 9.4}, 0.0001, 0.46, H, mu, rho);
    const double esperado[] = {0.2718958, 0.0940521, 0.0940521};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(r.Q[i], esperado[i], 0.001 * esperado[i]) << i;
    EXPECT_NEAR(r.cabezaAguasAbajo, 100.87724, 0.001 * 100.87724);
    // Continuity: the flows add up to the total; energy: every pipe loses H - H2.
    EXPECT_NEAR(std::accumulate(r.Q.begin(), r.Q.end(), 0.0), 0.46, 0.0001);
    const double perdida = H - r.cabezaAguasAbajo;
    EXPECT_NEAR(referencia::Perdida(r.Q[0], 0.45, 278, 4.6e-5, 7.7, mu / rho), perdida, 1e-6);
    // The third pipe has the same data as the second, so its loss needs no check of its own.
    EXPECT_NEAR(referencia::Perdida(r.Q[1], 0.3, 312, 4.6e-5, 9.4, mu / rho), perdida, 1e-4);
}

TEST(CalcularPotenciaParalelo, OnePipeTakesTheWholeFlowInOnePass) {
    const auto r = CalcularPotenciaParalelo({0.3}, {500}, {3e-5}, {5}, 0.0001, 0.2, 50, kMuAgua20, kRhoAgua20);
    EXPECT_DOUBLE_EQ(r.Q[0], 0.2);
    EXPECT_NEAR(r.cabezaAguasAbajo, 50 - referencia::Perdida(0.2, 0.3, 500, 3e-5, 5, kNuAgua20), 1e-9);
}

TEST(CalcularPotenciaParalelo, PassCap) {
    // A zero in second place leaves no margin for the split between two unequal pipes, so the
    // passes run out.
    TpotenciaParalelo paralelo(2, 0, 0.3, 50, kRhoAgua20, kMuAgua20);
    paralelo.CargarTuberias({0.3, 0.2}, {500, 400}, {3e-5, 3e-5}, {5, 5});
    EXPECT_EQ(Mensaje([&] { paralelo.Resolver(); }),
              "Reparto del caudal en paralelo: no converge en 10000 iteraciones");
}

// Returned by value so that a test can change one field, as the zero tolerance case does, without
// touching the others.
TDatosDisenoParalelo Ejemplo57() {
    TDatosDisenoParalelo d;
    d.H1 = 2.7;
    d.H2 = 0.5;
    d.caudalTotal = 0.2242;
    d.caudalExistente = 0.1385;
    d.rho = kRhoAgua15;
    d.mu = kMuAgua15;
    d.tolerancia = 0.00001;
    d.Dexistente = 0.3;
    d.Lexistente = 150;
    d.ksExistente = 1.5e-4;
    d.KmExistente = 3.3;
    d.Lnueva = 150;
    d.ksNueva = 1.5e-6;
    d.KmNueva = 3.3;
    return d;
}

TEST(DisenarParalelo, Example57) {
    const auto r = DisenarParalelo(Ejemplo57(), ListaPrograma());
    // The new pipe was needed for 0.2242 - 0.1385 = 0.0857 m3/s, but the listed 0.25 m carries
    // 0.0933. The existing pipe therefore drops to 0.1309 and the downstream head settles at 0.578
    // m, above the 0.5 m asked for.
    EXPECT_DOUBLE_EQ(r.Dnueva, 0.25);
    EXPECT_NEAR(r.Qnueva, 0.0933434, 0.001 * 0.0933434);
    EXPECT_NEAR(r.Qexistente, 0.1308566, 0.001 * 0.1308566);
    EXPECT_NEAR(r.H2, 0.5780362, 0.001 * 0.5780362);
    // Continuity within the tolerance; energy: both pipes lose H1 - H2.
    EXPECT_NEAR(r.Qnueva + r.Qexistente, 0.2242, 0.00001);
    const double perdida = 2.7 - r.H2;
    EXPECT_NEAR(referencia::Perdida(r.Qexistente, 0.3, 150, 1.5e-4, 3.3, kNuAgua15), perdida, 1e-4);
    EXPECT_NEAR(referencia::Perdida(r.Qnueva, 0.25, 150, 1.5e-6, 3.3, kNuAgua15), perdida, 0.001 * perdida);
}

TEST(DisenarParalelo, FailuresAreReported) {
    EXPECT_EQ(Mensaje([] { DisenarParalelo(Ejemplo57(), {0.01, 0.02}); }),
              "Ningún diámetro de la lista transporta el caudal de la tubería nueva");
    TDatosDisenoParalelo d = Ejemplo57();
    d.tolerancia = 0;
    EXPECT_EQ(Mensaje([&] { DisenarParalelo(d, ListaPrograma()); }),
              "Diseño de la tubería en paralelo: no converge en 10000 iteraciones");
}

TEST(Diseno2Serie, Example23SplitsTheLineBetweenTwoDiameters) {
    // At full length 0.3 m would lose about 1.8 m and 0.25 m about 4.3 m, so neither uses exactly
    // the 2.2 m available. Some 126 m of the larger and 24 m of the smaller do.
    TDiseno2Serie diseno(ListaPrograma(), 0.12, 1.5e-4, 2.2, 150, 3.3, 999.3, 1.17e-3);
    diseno.Disenar();
    EXPECT_DOUBLE_EQ(diseno.GetDiametro1(), 0.3);
    EXPECT_DOUBLE_EQ(diseno.GetDiametro2(), 0.25);
    EXPECT_NEAR(diseno.GetLongitud1(), 125.9648, 0.001 * 125.9648);
    EXPECT_NEAR(diseno.GetLongitud1() + diseno.GetLongitud2(), 150, 1e-9);
    EXPECT_NEAR(diseno.GetKm1() + diseno.GetKm2(), 3.3, 1e-9);
    // Energy: the two lengths lose the available head.
    const double nu = 1.17e-3 / 999.3;
    EXPECT_NEAR(referencia::Perdida(0.12, 0.3, diseno.GetLongitud1(), 1.5e-4, diseno.GetKm1(), nu) +
                    referencia::Perdida(0.12, 0.25, diseno.GetLongitud2(), 1.5e-4, diseno.GetKm2(), nu),
                2.2, 0.0002);
}

TEST(Diseno2Serie, NeedsADiameterBelowTheDesign) {
    // The only diameter carries the flow, so the first design succeeds and the failure comes from
    // the search for a smaller partner.
    TDiseno2Serie unico({0.3}, 0.12, 1.5e-4, 2.2, 150, 3.3, 999.3, 1.17e-3);
    EXPECT_EQ(Mensaje([&] { unico.Disenar(); }), "No hay diámetro menor al diseño inicial: 0.3");
    // A list too small for the flow reports the design's own message.
    TDiseno2Serie pequena({0.1, 0.2}, 0.12, 1.5e-4, 2.2, 150, 3.3, 999.3, 1.17e-3);
    EXPECT_EQ(Mensaje([&] { pequena.Disenar(); }),
              "Los diámetros especificados no son suficientes para transportar el caudal de diseño");
    // -1 has two causes: the diameter is the smallest of the list, as 0.3 here, or it is not in
    // the list at all, as 0.15 below, even though 0.1 is smaller.
    EXPECT_EQ(unico.DiametroInferior(0.3), -1);
    EXPECT_EQ(pequena.DiametroInferior(0.2), 0.1);
    EXPECT_EQ(pequena.DiametroInferior(0.15), -1);
}

}  // namespace
