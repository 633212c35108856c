// The own gradient solvers "GAUSS" and "SPARSE_SOLVER" against hand calculations, against
// each other, over an extended period, and their failures.
#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/logica/calculoHidraulico/CalculoRedPrueba.h"

#include "logica/calculoHidraulico/ESparseSolver.h"
#include "logica/red/Curva.h"
#include "logica/red/Patrones.h"
#include "tests/logica/diseno/RedMallaDiseno.h"

namespace {

// Has to equal the solver's own value: flow varies with its square root, so 9.81 here would shift
// the expected flow by about 5e-4 of itself, far beyond the 2e-5 allowed.
constexpr double kG = 9.8;
constexpr double kNu = 1.141e-6;  // 15 C

double Area(double D) { return M_PI * D * D / 4; }

// Bisection of a monotone loss law for the flow that loses h.
double FlujoParaPerdida(const std::function<double(double)>& perdida, double h) {
    // The loss must rise with the flow and the answer must lie between 0 and 10 m3/s; outside that
    // range the search would just settle on an end.
    double lo = 0, hi = 10;
    // 200 halvings are far more than a double can resolve, so no stopping test is needed.
    for (int i = 0; i < 200; ++i) {
        const double m = (lo + hi) / 2;
        (perdida(m) < h ? lo : hi) = m;
    }
    return (lo + hi) / 2;
}

// Flow of a pipe losing h, by hand, under each friction equation.
double FlujoAMano(const std::string& Ecuacion, double h, double D, double L, double ks) {
    // Uses the coefficient 130 and ignores ks, so a pipe given a roughness of 1e-4 must behave
    // under this equation as one with coefficient 130.
    if (Ecuacion == "HAZEN-WILLIAMS")
        return std::pow(h * std::pow(130.0, 1.851) * std::pow(D, 4.87) / (10.672 * L), 1 / 1.851);
    if (Ecuacion == "DARCY-WEISSBACH") {
        // Colebrook-White solved for the velocity.
        const double s = std::sqrt(2 * kG * D * h / L);
        return -2 * s * std::log10(ks / (3.7 * D) + 2.51 * kNu / (D * s)) * Area(D);
    }
    // Here the friction factor depends on the flow through Re, so the loss law is inverted by
    // bisection. The first midpoint is 5, so Re is never zero for a positive loss.
    return FlujoParaPerdida(
        [&](double Q) {
            const double V = Q / Area(D);
            const double Re = V * D / kNu;
            const double f = 0.25 / std::pow(std::log10(5.74 / std::pow(Re, 0.9) + ks / (3.7 * D)), 2);
            return f * L / D * V * V / (2 * kG);
        },
        h);
}

// The order matters too: the comparison of both solvers uses the position as the index of its
// results.
const char* const kCalculadoras[] = {"GAUSS", "SPARSE_SOLVER"};

// Each test of this suite runs once per calculator, and GetParam() gives the name to select.
class SolverPropio : public CalculoRedPrueba, public ::testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Calculadoras, SolverPropio, ::testing::ValuesIn(kCalculadoras));

TEST_P(SolverPropio, SinglePipeBetweenTwoReservoirsMatchesTheHandCalculationUnderEachEquation) {
    for (const char* ecuacion : {"DARCY-WEISSBACH", "S-J", "HAZEN-WILLIAMS"}) {
        auto red = NuevaRed();
        red->AddEmbalseDatos("A", 0, 0, 0, 100);
        // Two fixed heads leave exactly 10 m to lose in the pipe, so the flow is the only unknown
        // and can be worked out by hand.
        red->AddEmbalseDatos("B", 100, 0, 0, 90);
        red->AddTubo("T", "A", "B", 0.3, 1000, 1e-4, 0);
        Calcular(*red, GetParam(), ecuacion);
        const double esperado = FlujoAMano(ecuacion, 10, 0.3, 1000, 1e-4);
        // The program's Colebrook iteration stops at a factor change of 4e-6.
        EXPECT_NEAR(Caudal(*red, "T"), esperado, 2e-5 * esperado) << ecuacion;
        // The flow runs from A to B, the order in which the pipe was given its ends.
        EXPECT_TRUE(red->GetTubo("T")->GetSentido());
    }
}

TEST_P(SolverPropio, ReservoirFeedingOneJunctionGivesTheDemandAndTheHeadLessTheLoss) {
    auto red = NuevaRed();
    red->AddEmbalseDatos("E", 0, 0, 0, 50);
    red->AddNodoDatos("N", 100, 0, 10, 0.02);
    red->AddTubo("T", "E", "N", 0.2, 500, 1e-4, 2);
    const int pasadas = Calcular(*red, GetParam());
    // Calcular returns the number of passes; reaching the maximum would mean the loop ran out
    // instead of converging.
    EXPECT_LT(pasadas, TCalculoGradienteGenerico::MaxIteraciones);
    EXPECT_TRUE(TControlCalculoHidraulico::GetInstance().GetConvergido());
    EXPECT_EQ(TControlCalculoHidraulico::GetInstance().GetAvisoConvergencia(), "");
    EXPECT_NEAR(Caudal(*red, "T"), 0.02, 1e-9);
    // Computed with the program's own loss law, including the minor loss coefficient 2, so this
    // checks the balance of the network; the law itself is checked against the hand calculation
    // above.
    const double perdida = THidraulica::GetInstance().CalcularPerdidaDarcyWeisbach(0.2, 0.02, 2, 1e-4, 500);
    EXPECT_NEAR(LGH(*red, "N"), 50 - perdida, 1e-6);
}

TEST_P(SolverPropio, PumpLiftsToTheUpperReservoirOnItsCurve) {
    auto red = NuevaRed();
    red->AddEmbalseDatos("Bajo", 0, 0, 0, 10);
    red->AddNodoDatos("N", 10, 0, 0, 0);
    red->AddEmbalseDatos("Alto", 500, 0, 0, 40);
    red->AddBombaCompleta("B", "Bajo", "N", 50, 45, 35, 0.05, 0.1, 0.15, 0.3, 1, 1e-4, 0);
    red->AddTubo("T", "N", "Alto", 0.3, 500, 1e-4, 0);
    // Works out alpha, beta and gamma, which the curve check below reads, so it has to come before
    // the solve.
    red->CalcularCoeficientesBombas();
    Calcular(*red, GetParam());
    auto* bomba = dynamic_cast<TBomba*>(red->GetTubo("B"));
    const double Q = bomba->GetCaudal();
    EXPECT_NEAR(Caudal(*red, "T"), Q, 1e-9);
    EXPECT_GT(Q, 0.05);
    const double curva = bomba->GetAlpha() * Q * Q + bomba->GetBeta() * Q + bomba->GetGamma();
    EXPECT_NEAR(bomba->GetCabeza(), curva, 1e-6);
    auto& h = THidraulica::GetInstance();
    // Besides adding its head, the pump loses head as a pipe of diameter 0.3 and length 1, so N
    // sits at 10 plus the curve less that loss.
    EXPECT_NEAR(10 + curva - h.CalcularPerdidaDarcyWeisbach(0.3, Q, 0, 1e-4, 1), LGH(*red, "N"), 1e-5);
    // What is left at N must be used up by the 500 m of pipe down to the fixed head of 40.
    EXPECT_NEAR(LGH(*red, "N") - h.CalcularPerdidaDarcyWeisbach(0.3, Q, 0, 1e-4, 500), 40, 1e-5);
}

TEST_P(SolverPropio, EmitterOutflowFollowsItsLawAtConvergence) {
    auto red = NuevaRed();
    red->AddEmbalseDatos("E", 0, 0, 0, 60);
    red->AddNodoDatos("N", 100, 0, 5, 0.01);
    red->AddTubo("T", "E", "N", 0.2, 800, 1e-4, 0);
    // Adds an emitter with coefficient 0.004 and exponent 0.5 to the junction, leaving its
    // position, elevation and demand as they were.
    red->UpDateNodo("N", 100, 0, 5, 0.01, 0.004, 0.5);
    Calcular(*red, GetParam());
    const double presion = LGH(*red, "N") - 5;
    // Fatal on purpose, because the root taken below needs a positive pressure.
    ASSERT_GT(presion, 0);
    // The pipe must deliver the demand plus the emitter's outflow: a pressure of 49 m would give
    // 0.01 + 0.004 * 7 = 0.038.
    EXPECT_NEAR(Caudal(*red, "T"), 0.01 + 0.004 * std::sqrt(presion), 1e-8);
}

TEST_P(SolverPropio, NoDemandConvergesAtRestAndIsReportedAsConverged) {
    auto red = NuevaRed();
    red->AddEmbalseDatos("E", 0, 0, 0, 30);
    red->AddNodoDatos("N", 100, 0, 0, 0);
    red->AddTubo("T", "E", "N", 0.2, 100, 1e-4, 0);
    auto& registro = TControlCalculoHidraulico::GetInstance();
    // With no demand the answer is zero flow, a limit case for the stopping rule: the run must
    // still end before the maximum number of passes and not be taken for a failure.
    EXPECT_LT(Calcular(*red, GetParam()), TCalculoGradienteGenerico::MaxIteraciones);
    EXPECT_TRUE(registro.GetConvergido());
    EXPECT_EQ(registro.GetAvisoConvergencia(), "");
    EXPECT_NEAR(LGH(*red, "N"), 30, 1e-6);
    EXPECT_NEAR(Caudal(*red, "T"), 0, 1e-8);
}

TEST_P(SolverPropio, AddingAPipeRebuildsTheSystemAndADiameterChangeDoesNot) {
    auto red = NuevaRed();
    red->AddEmbalseDatos("E", 0, 0, 0, 30);
    red->AddNodoDatos("N", 100, 0, 0, 0.01);
    red->AddTubo("T", "E", "N", 0.2, 100, 1e-4, 0);
    // The cast gives both branches the common base type; without it the conditional would have two
    // different class types and not compile.
    auto& calculadora = std::string(GetParam()) == "GAUSS"
                            ? static_cast<TCalculoGradienteGenerico&>(TCalculoGauss::GetInstance())
                            : TCalculoSparseSolver::GetInstance();
    Calcular(*red, GetParam());
    // Taken after a first solve, because the calculators are singletons and their count may
    // already include earlier tests.
    const int armados = calculadora.GetNumArmados();
    red->GetTubo("T")->SetDiametro(0.25);
    Calcular(*red, GetParam());
    // A diameter changes the numbers in the system but not which nodes are joined, so the existing
    // structure must be used again.
    EXPECT_EQ(calculadora.GetNumArmados(), armados);
    red->AddTubo("T2", "E", "N", 0.1, 100, 1e-4, 0);
    Calcular(*red, GetParam());
    // The second pipe joins the same two nodes, yet the changed pipe count must cause exactly one
    // rebuild.
    EXPECT_EQ(calculadora.GetNumArmados(), armados + 1);
    EXPECT_NEAR(Caudal(*red, "T") + Caudal(*red, "T2"), 0.01, 1e-9);
}

TEST_P(SolverPropio, ReconnectingAPipeWithTheSameCountsSolvesTheNewLayout) {
    // E - T1 - A, A - T3 - C, and A - T2 - B, later replaced by C - T4 - B.
    auto Armar = [](TRed& r, bool reconectada) {
        r.AddEmbalseDatos("E", 0, 0, 0, 30);
        r.AddNodoDatos("A", 100, 0, 0, 0);
        r.AddNodoDatos("B", 200, 0, 0, 0.01);
        r.AddNodoDatos("C", 100, 100, 0, 0.005);
        r.AddTubo("T1", "E", "A", 0.2, 100, 1e-4, 0);
        r.AddTubo("T3", "A", "C", 0.15, 150, 1e-4, 0);
        if (reconectada)
            r.AddTubo("T4", "C", "B", 0.1, 120, 1e-4, 0);
        else
            r.AddTubo("T2", "A", "B", 0.1, 120, 1e-4, 0);
    };
    auto red = NuevaRed();
    Armar(*red, false);
    auto& calculadora = std::string(GetParam()) == "GAUSS"
                            ? static_cast<TCalculoGradienteGenerico&>(TCalculoGauss::GetInstance())
                            : TCalculoSparseSolver::GetInstance();
    Calcular(*red, GetParam());
    const int armados = calculadora.GetNumArmados();
    // One pipe goes and another comes, so the numbers of nodes and pipes stay the same and
    // counting them can't reveal the change.
    red->DelTubo("T2");
    red->AddTubo("T4", "C", "B", 0.1, 120, 1e-4, 0);
    Calcular(*red, GetParam());
    // No new build is expected here, so the flows checked next show that the new connection was
    // picked up all the same.
    EXPECT_EQ(calculadora.GetNumArmados(), armados);
    EXPECT_NEAR(Caudal(*red, "T4"), 0.01, 1e-9);
    // B now hangs from C, so T3 feeds both: 0.01 + 0.005 = 0.015. In the old layout it would carry
    // only 0.005.
    EXPECT_NEAR(Caudal(*red, "T3"), 0.015, 1e-9);
    // A network built with the new layout from the start serves as the reference; anything left
    // over from the old layout would separate the heads.
    auto nueva = NuevaRed();
    Armar(*nueva, true);
    Calcular(*nueva, GetParam());
    for (const char* nodo : {"A", "B", "C"}) EXPECT_NEAR(LGH(*red, nodo), LGH(*nueva, nodo), 1e-9) << nodo;
}

// ---- Valves ----------------------------------------------------------------------------

class ValvulasPropias : public CalculoRedPrueba, public ::testing::WithParamInterface<const char*> {
protected:
    // E (head 80) - T1 - N1 - valve V - N2 - T2 - N3 with a demand of 0.03 at N3.
    std::unique_ptr<TRed> Linea(const std::string& Tipo) {
        // There is a single path to the demand, so the valve carries 0.03 whatever it does, and
        // the tests can look at heads alone.
        auto red = NuevaRed();
        red->AddEmbalseDatos("E", 0, 0, 0, 80);
        red->AddNodoDatos("N1", 100, 0, 0, 0);
        red->AddNodoDatos("N2", 101, 0, 0, 0);
        red->AddNodoDatos("N3", 300, 0, 0, 0.03);
        red->AddTubo("T1", "E", "N1", 0.2, 500, 1e-4, 0);
        red->AddValvulaCompleta(Tipo, "V", "N1", "N2", 1, 0, 0.2, 1, 1e-4, 0);
        red->AddTubo("T2", "N2", "N3", 0.2, 500, 1e-4, 0);
        return red;
    }
    template <class V>
    static V& Valvula(TRed& Red) {
        // A cast to a reference throws if the type code created some other kind of valve, so a
        // test can't go on with the wrong class.
        return dynamic_cast<V&>(*Red.GetTubo("V"));
    }
    // Head drop across the valve beyond its loss as a short pipe.
    static double CaidaPropia(TRed& Red) {
        // The 0.2 diameter and length 1 repeat those given to the valve in the networks of this
        // suite; change them together. A result of zero means the valve acts as plain pipe.
        const double Q = Caudal(Red, "V");
        return LGH(Red, "N1") - LGH(Red, "N2") -
               THidraulica::GetInstance().CalcularPerdidaDarcyWeisbach(0.2, Q, 0, 1e-4, 1);
    }
};

INSTANTIATE_TEST_SUITE_P(Calculadoras, ValvulasPropias, ::testing::ValuesIn(kCalculadoras));

TEST_P(ValvulasPropias, PressureReducingValveHoldsItsTargetOnlyWhenUpstreamIsHigher) {
    // T1 loses about 2 m, leaving some 78 m upstream: a target of 60 is within reach of the valve,
    // while 79 is above what arrives and must leave it idle.
    for (const auto& [objetivo, activa] : std::map<double, bool>{{60, true}, {79, false}}) {
        auto red = Linea("VRP");
        // Turns metres of head into the pressure the valve stores, 60 m being 588360. N2 has
        // elevation 0, so its head equals its pressure in metres.
        Valvula<TValvulaReductoraPresion>(*red).SetPObjetivo(objetivo * 9806);
        Calcular(*red, GetParam());
        if (activa) {
            EXPECT_NEAR(LGH(*red, "N2"), objetivo, 1e-4);
            EXPECT_GT(Valvula<TValvula>(*red).GetPerdidasValvula(), 1);
        } else {
            EXPECT_LT(LGH(*red, "N2"), objetivo);
            EXPECT_NEAR(CaidaPropia(*red), 0, 1e-6);
            // Exactly zero and not merely small: an idle valve must report no loss of its own.
            EXPECT_EQ(Valvula<TValvula>(*red).GetPerdidasValvula(), 0);
        }
        EXPECT_NEAR(Caudal(*red, "V"), 0.03, 1e-9);
    }
}

TEST_P(ValvulasPropias, PressureReducingValveClosesWhenDownstreamIsHeldAboveItsTarget) {
    // A second reservoir (head 70) at N2 holds the valve's end above its target of 40 m: the
    // valve closes and the reservoir feeds N3.
    auto red = Linea("VRP");
    red->AddEmbalseDatos("F", 101, 10, 0, 70);
    red->AddTubo("TF", "F", "N2", 0.2, 300, 1e-4, 0);
    Valvula<TValvulaReductoraPresion>(*red).SetPObjetivo(40 * 9806);
    Calcular(*red, GetParam());
    // the closed valve's resistance lets 1e-6 m3/s through under 1 m
    EXPECT_NEAR(Caudal(*red, "V"), 0, 1e-5);
    EXPECT_NEAR(std::abs(Caudal(*red, "TF")), 0.03, 1e-5);
    // TF takes little more than 1 m from the 70 m of the reservoir, so N2 stays far above the
    // target of 40.
    EXPECT_GT(LGH(*red, "N2"), 60);
    // Once closed, the valve accounts for the whole difference of head between its two ends.
    EXPECT_NEAR(Valvula<TValvula>(*red).GetPerdidasValvula(), LGH(*red, "N1") - LGH(*red, "N2"), 1e-3);
}

TEST_P(ValvulasPropias, PressureBreakingValveDropsItsGivenHead) {
    // Zero is the limit case: the valve must then behave as its short pipe and nothing else.
    for (double caida : {0.0, 12.0}) {
        auto red = Linea("VBP");
        Valvula<TValvulaReguladoraPresion>(*red).SetCaidaPresion(caida * 9806);
        Calcular(*red, GetParam());
        EXPECT_NEAR(CaidaPropia(*red), caida, 1e-6);
    }
}

TEST_P(ValvulasPropias, GeneralPurposeValveFollowsItsOwnLaw) {
    struct Caso {
        double alpha, beta, gamma;
    };
    // The last valve loses nothing: its zero resistance must not give an infinite inverse.
    for (const Caso& c : {Caso{2000, 10, 0}, Caso{2000, 10, 5}, Caso{0, 0, 0}}) {
        auto red = Linea("VPG");
        auto& v = Valvula<TValvulaPropositoGeneral>(*red);
        v.SetAlpha(c.alpha);
        v.SetBeta(c.beta);
        v.SetGamma(c.gamma);
        Calcular(*red, GetParam());
        const double Q = Caudal(*red, "V");
        // The law gives the whole drop, with no short-pipe loss added as in the other valves. At
        // 0.03 the first case gives 2000 * 0.0009 + 10 * 0.03 = 2.1 m, and the second 7.1 m.
        const double ley = c.alpha * Q * Q + c.beta * Q + c.gamma;
        EXPECT_TRUE(std::isfinite(Q)) << c.alpha;
        EXPECT_NEAR(Q, 0.03, 1e-6) << c.alpha;
        EXPECT_NEAR(LGH(*red, "N1") - LGH(*red, "N2"), ley, 1e-6) << c.alpha;
        EXPECT_NEAR(v.GetPerdidasValvula(), ley, 1e-6) << c.alpha;
    }
}

TEST_P(ValvulasPropias, FlowControlValveThrottlesOnlyAboveItsTarget) {
    // Between two reservoirs the flow is set by the losses; above the target the valve loses
    // its pipe loss times (Q / target)^2.
    const double natural = FlujoAMano("DARCY-WEISSBACH", 10, 0.2, 501, 1e-4);
    for (double objetivo : {1.0, 0.02}) {
        auto red = NuevaRed();
        red->AddEmbalseDatos("A", 0, 0, 0, 80);
        red->AddNodoDatos("N1", 1, 0, 0, 0);
        red->AddNodoDatos("N2", 2, 0, 0, 0);
        red->AddEmbalseDatos("B", 3, 0, 0, 70);
        red->AddTubo("T0", "A", "N1", 0.2, 1, 1e-4, 0);
        red->AddValvulaCompleta("VCC", "V", "N1", "N2", 1, 0, 0.2, 1, 1e-4, 0);
        red->AddTubo("T", "N2", "B", 0.2, 499, 1e-4, 0);
        auto& v = Valvula<TValvulaControlCaudal>(*red);
        v.SetQObjetivo(objetivo);
        Calcular(*red, GetParam());
        const double Q = Caudal(*red, "V");
        const double comoTubo = THidraulica::GetInstance().CalcularPerdidaDarcyWeisbach(0.2, Q, 0, 1e-4, 1);
        if (objetivo > natural) {
            EXPECT_NEAR(Q, natural, 2e-5 * natural);
            EXPECT_NEAR(CaidaPropia(*red), 0, 1e-6);
            EXPECT_NEAR(v.GetPerdidasValvula(), 0, 1e-9);
        } else {
            // The valve throttles by adding loss and does not pin the flow to its target, so the
            // test asks only for less than the natural flow.
            EXPECT_LT(Q, natural);
            const double caida = comoTubo * Q * Q / (objetivo * objetivo);
            EXPECT_NEAR(LGH(*red, "N1") - LGH(*red, "N2"), caida, 1e-6);
            // The reported loss leaves out the short-pipe part: at three times the target the drop
            // is nine times the pipe loss, and eight of those are the valve's own.
            EXPECT_NEAR(v.GetPerdidasValvula(), caida - comoTubo, 1e-6);
        }
    }
}

TEST_P(ValvulasPropias, RegulatingValveAddsItsCurveCoefficientAtTheOpening) {
    // Declared outside the loop so that it outlives the networks whose valve is given its address.
    TCurva curva("CV");
    curva.AddPunto("1", 0, 500);
    curva.AddPunto("2", 100, 0);
    for (bool activa : {false, true}) {
        auto red = Linea("VRC");
        auto& v = Valvula<TValvulaRegulacion>(*red);
        if (activa) {
            v.SetCurva(&curva);
            v.SetPorcentajeApertura(50);
        }
        Calcular(*red, GetParam());
        const double V = Caudal(*red, "V") / Area(0.2);
        // Halfway between the points (0, 500) and (100, 0) the coefficient is 250. At 0.03 m3/s
        // the velocity is about 0.955 m/s, so the valve adds roughly 11.6 m; without a curve it
        // adds nothing.
        EXPECT_NEAR(CaidaPropia(*red), activa ? 250 * V * V / (2 * kG) : 0, 1e-6);
    }
}

TEST_P(ValvulasPropias, CheckValveCarriesForwardFlowAndItsReverseFlowIsClosedAfterTheRun) {
    // A stands at 50, so B at 100 pushes water back through the valve and B at 20 draws it
    // forward.
    for (double cabeza : {100.0, 20.0}) {
        auto red = NuevaRed();
        red->AddEmbalseDatos("A", 0, 0, 0, 50);
        red->AddNodoDatos("N1", 1, 0, 0, 0);
        red->AddEmbalseDatos("B", 2, 0, 0, cabeza);
        red->AddValvulaCompleta("CHEQUE", "V", "N1", "B", 1, 0, 0.2, 1, 1e-4, 0);
        red->AddTubo("T", "A", "N1", 0.2, 500, 1e-4, 0);
        Calcular(*red, GetParam());
        const bool inversa = cabeza > 50;
        // Read before the next call, which closes the valve. The solve itself lets the reverse
        // flow through; closing is a separate step that reports whether it found any.
        EXPECT_EQ(Caudal(*red, "V") < 0, inversa);
        EXPECT_EQ(red->CerrarValvulasFlujoInverso(), inversa);
    }
}

// ---- Dense and sparse agree ------------------------------------------------------------

using Constructor = std::function<void(TRed&)>;

// A branched network without loops: each flow is fixed by the demands downstream, and the first
// pipe carries them all, 0.004 * 21 = 0.084. Diameters fall from 0.25 to 0.15 along the list.
void Arbol(TRed& r) {
    r.AddEmbalseDatos("E", 0, 0, 0, 70);
    const char* nodos[] = {"a", "b", "c", "d", "e", "f"};
    const char* padres[] = {"E", "a", "a", "b", "b", "c"};
    for (int i = 0; i < 6; ++i) {
        r.AddNodoDatos(nodos[i], i, 0, i, 0.004 * (i + 1));
        r.AddTubo(std::string("t") + nodos[i], padres[i], nodos[i], 0.25 - 0.02 * i, 200 + 30 * i, 1e-4, 1);
    }
}

// A grid of 16 junctions and 24 pipes fed at one corner. Demands grow with i from 0.002 to 0.005,
// which avoids a symmetric solution that could hide swapped nodes.
void Malla(TRed& r) {
    r.AddEmbalseDatos("E", 0, 0, 0, 60);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.AddNodoDatos("n" + std::to_string(i) + std::to_string(j), i * 100, j * 100, i + j, 0.002 + 0.001 * i);
    auto id = [](int i, int j) { return "n" + std::to_string(i) + std::to_string(j); };
    int k = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            // The two bounds skip the pipes that would leave the grid; k runs on across both
            // directions, so the names stay unique.
            if (i + 1 < 4) r.AddTubo("p" + std::to_string(k++), id(i, j), id(i + 1, j), 0.15, 100, 1e-4, 0);
            if (j + 1 < 4) r.AddTubo("p" + std::to_string(k++), id(i, j), id(i, j + 1), 0.15 + 0.01 * j, 100, 1e-4, 0);
        }
    r.AddTubo("entrada", "E", "n00", 0.4, 50, 1e-4, 0);
}

// Three pipes join the same pair of nodes and must add up in the same matrix entries. The third is
// given from b to a, so its flow has the opposite sign.
void Paralelos(TRed& r) {
    r.AddEmbalseDatos("E", 0, 0, 0, 40);
    r.AddNodoDatos("a", 1, 0, 0, 0);
    r.AddNodoDatos("b", 2, 0, 0, 0.05);
    r.AddTubo("e", "E", "a", 0.3, 100, 1e-4, 0);
    r.AddTubo("p1", "a", "b", 0.2, 300, 1e-4, 0);
    r.AddTubo("p2", "a", "b", 0.15, 250, 1e-4, 0);
    r.AddTubo("p3", "b", "a", 0.1, 200, 1e-4, 0);
}

void ConBomba(TRed& r) {
    r.AddEmbalseDatos("E", 0, 0, 0, 5);
    r.AddNodoDatos("s", 1, 0, 0, 0);
    r.AddNodoDatos("d", 2, 0, 10, 0.03);
    r.AddBombaCompleta("B", "E", "s", 50, 45, 35, 0.02, 0.04, 0.06, 0.2, 1, 1e-4, 0);
    r.AddTubo("t", "s", "d", 0.2, 400, 1e-4, 0);
    // Without this step the pump would enter the solve before its curve coefficients were worked
    // out.
    r.CalcularCoeficientesBombas();
}

void ConVRP(TRed& r) {
    r.AddEmbalseDatos("E", 0, 0, 0, 90);
    r.AddNodoDatos("a", 1, 0, 0, 0);
    r.AddNodoDatos("b", 2, 0, 0, 0);
    r.AddNodoDatos("c", 3, 0, 0, 0.02);
    r.AddTubo("t1", "E", "a", 0.2, 300, 1e-4, 0);
    r.AddValvulaCompleta("VRP", "v", "a", "b", 1, 0, 0.2, 1, 1e-4, 0);
    r.AddTubo("t2", "b", "c", 0.15, 300, 1e-4, 0);
    // The target of 50 m lies far below the head arriving from the reservoir at 90, so both
    // solvers are compared with the valve regulating.
    dynamic_cast<TValvulaReductoraPresion&>(*r.GetTubo("v")).SetPObjetivo(50 * 9806);
}

// Two sources feed the line from opposite ends, so the tank has to enter the system as a fixed
// head beside the reservoir.
void ConTanque(TRed& r) {
    r.AddEmbalseDatos("E", 0, 0, 0, 60);
    r.AddTanque("K", "COMPENSACION", 5, 0, 40, nullptr);
    r.AddNodoDatos("a", 1, 0, 0, 0.03);
    r.AddNodoDatos("b", 2, 0, 0, 0.01);
    r.AddTubo("t1", "E", "a", 0.2, 400, 1e-4, 0);
    r.AddTubo("t2", "a", "b", 0.15, 300, 1e-4, 0);
    r.AddTubo("t3", "K", "b", 0.15, 300, 1e-4, 0);
}

class GaussYSparse : public CalculoRedPrueba,
                     public ::testing::WithParamInterface<std::pair<const char*, Constructor>> {};

// The lambda names each case after its network, so a failure says "malla" or "vrp" instead of a
// number.
INSTANTIATE_TEST_SUITE_P(Redes, GaussYSparse,
                         ::testing::Values(std::pair<const char*, Constructor>{"arbol", Arbol},
                                           std::pair<const char*, Constructor>{"malla", Malla},
                                           std::pair<const char*, Constructor>{"paralelos", Paralelos},
                                           std::pair<const char*, Constructor>{"bomba", ConBomba},
                                           std::pair<const char*, Constructor>{"vrp", ConVRP},
                                           std::pair<const char*, Constructor>{"tanque", ConTanque}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_P(GaussYSparse, HeadsAgreeWithinAMicrometre) {
    std::map<std::string, double> cargas[2];
    for (int c = 0; c < 2; ++c) {
        // Built anew for each calculator, so the second can't start from the heads and flows left
        // by the first.
        auto red = NuevaRed();
        GetParam().second(*red);
        Calcular(*red, kCalculadoras[c]);
        EXPECT_TRUE(TControlCalculoHidraulico::GetInstance().GetConvergido()) << kCalculadoras[c];
        // Node indices start at 1, so the count itself is a valid index.
        for (int n = 1; n <= red->GetCountNodos(); ++n) {
            TNodo* nodo = red->GetNodoPorIndice(n);
            cargas[c][nodo->GetID()] = nodo->GetValor("LGH");
        }
    }
    // Without this an empty result would let the comparison loop pass without checking anything.
    ASSERT_FALSE(cargas[0].empty());
    for (const auto& [id, h] : cargas[0]) EXPECT_NEAR(cargas[1][id], h, 1e-6) << id;
}

// ---- Extended period -------------------------------------------------------------------

TEST_F(CalculoRedPrueba, ExtendedPeriodAdvancesTheTankLevelStepByStep) {
    TSimulacion& simulacion = TSimulacion::GetInstance();
    simulacion.SetPasoTexto("01:00");
    // The duration is in minutes: 240 / 60 + 1 = 5 instants, the number asserted below.
    simulacion.SetDuracion(240);
    TPatrones patrones(TListaOrdenadaFabrica::GetInstance());
    TControlDinamico& dinamico = TControlDinamico::GetInstance();
    dinamico.SetPatrones(&patrones);
    auto red = NuevaRed();
    red->AddEmbalseDatos("E", 0, 0, 0, 60);
    red->AddTanque("K", "COMPENSACION", 5, 0, 40, nullptr);
    red->AddNodoDatos("a", 1, 0, 0, 0.03);
    red->AddTubo("t1", "E", "a", 0.3, 400, 1e-4, 0);
    red->AddTubo("t2", "a", "K", 0.2, 300, 1e-4, 0);
    TTanque* tanque = red->GetTanquePorID("K");
    // Leaves room for the tank to go on filling; a level stopped at its maximum would break the
    // linear growth checked below.
    tanque->SetNivelMax(30);
    auto& registro = TControlCalculoHidraulico::GetInstance();
    const int pasos = dinamico.GetNumPasos();
    ASSERT_EQ(pasos, 5);
    // The order of the steps matters, as each run leaves the tank head with which the next one
    // starts.
    for (int k = 0; k < pasos; ++k) {
        dinamico.SetPaso(k);
        registro.Calcular(1, *red);
        ASSERT_EQ(tanque->GetNumPasos(), pasos);
        const double entrada = Caudal(*red, "t2");
        // Pipe t2 points at the tank, so a positive flow fills it and the head must rise.
        ASSERT_GT(entrada, 0) << k;
        // The last step has no following instant in which to store a head.
        if (k + 1 < pasos) {
            // The inflow is held constant through the hour: 0.02 m3/s would bring 72 m3, which
            // raises a tank of 100 m2 by 0.72 m.
            const double esperado = tanque->GetLGHEnPaso(k) + entrada * 3600 / tanque->GetArea();
            EXPECT_NEAR(tanque->GetLGHEnPaso(k + 1), esperado, 1e-9) << k;
            EXPECT_GT(tanque->GetLGHEnPaso(k + 1), tanque->GetLGHEnPaso(k));
        }
    }
    // The control is shared by the whole program, so the clock goes back to the start for the
    // tests that follow.
    dinamico.SetPaso(0);
    dinamico.Reiniciar();
}

// ---- Recorded results ------------------------------------------------------------------

// The design tests' 1,000-junction grid with two reservoirs gives the heads and flows recorded
// in tests/data/solver_malla1000.txt to a billionth of the largest of each: a reordered
// formula moves only the last digits, a changed law far more.
TEST_F(CalculoRedPrueba, ThousandJunctionGridGivesTheRecordedHeadsAndFlows) {
    auto red = malla::CrearRed(1000, true);
    Calcular(*red, "SPARSE_SOLVER");
    std::ifstream in(std::string(NALVO_TEST_DATA) + "/solver_malla1000.txt");
    ASSERT_TRUE(in) << "falta el registro";
    std::map<std::string, std::vector<std::pair<std::string, double>>> registro;
    std::string seccion, linea;
    while (std::getline(in, linea)) {
        // A line in brackets opens a section; the lines after it hold an ID, a tab and a value
        // until the next bracket.
        if (linea.starts_with("[")) {
            seccion = linea;
        } else {
            const size_t tab = linea.find('\t');
            registro[seccion].emplace_back(linea.substr(0, tab), std::stod(linea.substr(tab + 1)));
        }
    }
    const std::map<std::string, std::function<double(const std::string&)>> obtenido = {
        {"[cargas]", [&](const std::string& ID) { return LGH(*red, ID); }},
        {"[caudales]", [&](const std::string& ID) { return Caudal(*red, ID); }},
    };
    // Exactly the two known sections must be there; a missing one would otherwise go unchecked.
    ASSERT_EQ(registro.size(), obtenido.size());
    for (const auto& [nombre, valores] : registro) {
        // The margin follows the largest absolute value of the section, so near-zero flows are not
        // held to a relative precision they can't reach; with a largest value of 60 it is 6e-8.
        double escala = 0;
        for (const auto& [ID, valor] : valores) escala = std::max(escala, std::abs(valor));
        for (const auto& [ID, valor] : valores) EXPECT_NEAR(obtenido.at(nombre)(ID), valor, 1e-9 * escala) << nombre << ID;
    }
}

// ---- Failures --------------------------------------------------------------------------

TEST_F(CalculoRedPrueba, JunctionsCutOffFromEverySourceGiveTheNestedPositiveDefinitenessMessage) {
    auto red = NuevaRed();
    red->AddEmbalseDatos("E", 0, 0, 0, 60);
    red->AddNodoDatos("a", 1, 0, 0, 0.01);
    red->AddNodoDatos("x", 2, 0, 0, 0.01);
    red->AddNodoDatos("y", 3, 0, 0, 0.01);
    red->AddTubo("t", "E", "a", 0.2, 100, 1e-4, 0);
    // Joins x and y only to each other. With no fixed head in their group, their heads are defined
    // only up to a constant, the matrix is singular and the factorization must refuse it.
    red->AddTubo("u", "x", "y", 0.2, 100, 1e-4, 0);
    try {
        Calcular(*red, "SPARSE_SOLVER");
        FAIL();
    } catch (const NalvoError& e) {
        // The whole text is compared, line break and double spaces included, so changing the
        // wording at any level of the nesting breaks this test.
        EXPECT_STREQ(e.what(),
                     "[TCalculoH.CalcularNextH_SparseSolver]\n"
                     "[TSSMatrix.NumericalFactorization] :La matriz no es positivamente definida"
                     " [TSSMatrix.NumericalFactorization]  [TSparseSolver.SolveSystem] ");
    }
}

}  // namespace
