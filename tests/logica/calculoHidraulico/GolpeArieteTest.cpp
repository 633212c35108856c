// Water hammer: the time grid and its refusals, the valve closure, the Joukowsky rise and wave
// period of a pipeline, networks with elevations and reversed pipes, imposed signals, the
// failures of a run and the junction table.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/logica/calculoHidraulico/CalculoRedPrueba.h"

#include "logica/calculoHidraulico/GolpeAriete.h"
#include "logica/utilidades/Matriz.h"
#include "logica/utilidades/UtilidadesNumericas.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

// Runs follow one path: Ajustes stores the settings in THidraulica, SetRed builds the time grid
// and the series of the network from them, Calcular fills the series, and Presiones and Caudales
// read them back. Both singletons keep their state between tests, so each test sets everything it
// depends on.
class GolpeAriete : public CalculoRedPrueba {
protected:
    TGolpeAriete& golpe = TGolpeAriete::GetInstance();

    // Values are only stored here and take effect at the next SetRed, which is also where bad ones
    // are refused.
    static void Ajustes(const std::string& Valvula, double Tc, double T, double a, double dx,
                        const std::string& Respuesta = "") {
        THidraulica& h = THidraulica::GetInstance();
        h.SetNodoValvulaAriete(Valvula);
        h.SetTiempoCierre(Tc);
        h.SetTiempoSimulacionAriete(T);
        h.SetCeleridad(a);
        h.SetIntervaloAriete(dx);
        h.SetNodoSenal(Respuesta);
    }

    // The number of steps comes from golpe and not from the network, so Red must have series as
    // long as the grid of the last SetRed.
    std::vector<double> Presiones(TRed& Red, const std::string& Nodo) const {
        std::vector<double> p;
        for (int k = 0; k < golpe.GetNumPasos(); ++k) p.push_back(Red.GetNodo(Nodo)->GetValorAriete("Presion_Ariete", k));
        return p;
    }

    // Extremo is the name of the series to read, "Caudal Inicial" or "Caudal Final", one for each
    // end of the pipe.
    std::vector<double> Caudales(TRed& Red, const std::string& Tubo, const std::string& Extremo) const {
        std::vector<double> q;
        for (int k = 0; k < golpe.GetNumPasos(); ++k) q.push_back(Red.GetTubo(Tubo)->GetValorAriete(Extremo, k));
        return q;
    }

    // The true asks Calcular for the steady start, which supplies the heads and flows of step 0.
    void Correr(TRed& Red) {
        golpe.SetRed(Red);
        golpe.Calcular(Red, true);
    }

    // A reservoir of head 100 m feeding, through n reaches of dx metres (D 0.3 m), the valve
    // junction "V" that lets out 0.05 m^3/s; the junctions between are "1" .. "n-1".
    static std::unique_ptr<TRed> Tuberia(int n, double dx, double Z = 0) {
        auto red = NuevaRed();
        // Z lifts the reservoir together with the junctions, so the head above ground stays 100
        // whatever Z is.
        red->AddEmbalseDatos("E", 0, 0, Z, 100 + Z);
        std::string anterior = "E";
        for (int i = 1; i <= n; ++i) {
            // The last junction is always "V", so with n = 1 the reservoir feeds the valve
            // directly and there are no numbered junctions.
            const std::string id = i == n ? "V" : std::to_string(i);
            red->AddNodoDatos(id, i * dx, 0, Z, i == n ? 0.05 : 0);
            red->AddTubo("t" + std::to_string(i), anterior, id, 0.3, dx, 1e-5, 0);
            anterior = id;
        }
        return red;
    }
};

// The settings of one grid, then the expected step dt and number of instants N, which counts the
// one at time 0.
struct CasoMalla {
    double dx, a, T, dt;
    int N;
};

TEST_F(GolpeAriete, TheGridTakesDtFromTheReachAndRoundsTheStepsHalfToEven) {
    // dt is dx / a, as in 10 / 1000 = 0.01, and N is the rounded T / dt plus one. Halves go to the
    // even number: 2.5 becomes 2 and N is 3, while 3.5 becomes 4 and N is 5.
    const CasoMalla casos[] = {{10, 1000, 2, 0.01, 201}, {1, 1, 2.5, 1, 3}, {1, 1, 3.5, 1, 5}, {100, 1000, 1, 0.1, 11}};
    auto red = Tuberia(2, 100);
    for (const auto& c : casos) {
        Ajustes("V", 0, c.T, c.a, c.dx);
        golpe.SetRed(*red);
        EXPECT_DOUBLE_EQ(golpe.GetDeltaT(), c.dt) << c.T;
        ASSERT_EQ(golpe.GetNumPasos(), c.N) << c.T;
        // Accumulated, not k x dt.
        double t = 0;
        // The comparison below is exact, so the sum has to be formed with the same additions; a
        // product could differ in the last bits.
        for (int k = 1; k < c.N; ++k) t += c.dt;
        EXPECT_EQ(golpe.GetTiempos().back(), t);
        EXPECT_EQ(golpe.GetTiempos().front(), 0);
        // Reading the last step without an exception shows that SetRed gave the junction and pipe
        // series at least N entries.
        EXPECT_NO_THROW(red->GetNodo("V")->GetValorAriete("Presion_Señal", c.N - 1));
        EXPECT_NO_THROW(red->GetTubo("t1")->GetValorAriete("Caudal Final", c.N - 1));
    }
}

TEST_F(GolpeAriete, SettingsThatAreNotPositiveAreRefusedBeforeAnyWork) {
    auto red = Tuberia(2, 100);
    Ajustes("V", 0, 1, 1000, 100);
    golpe.SetRed(*red);
    // A mark in the series of the valid grid: it must still read 7 after every refusal, or SetRed
    // touched the network before checking.
    red->GetNodo("1")->SetValorAriete("Presion_Señal", 3, 7);
    struct Caso {
        double Tc, T, a, dx;
        const char* texto;
    };
    // NaN compares false with everything, so a plain test for T <= 0 would let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each row spoils a single setting. A closing time of 0 is valid and means an instant closure,
    // so only a negative one is refused.
    const Caso casos[] = {{0, 1, 0, 100, "La celeridad debe ser mayor que cero y no 0"},
                          {0, 1, -5, 100, "La celeridad debe ser mayor que cero y no -5"},
                          {0, 1, 1000, 0, "El intervalo (DELTA X) debe ser mayor que cero y no 0"},
                          {0, 0, 1000, 100, "El tiempo de análisis debe ser mayor que cero y no 0"},
                          {0, nan, 1000, 100, "El tiempo de análisis debe ser mayor que cero y no NAN"},
                          {-1, 1, 1000, 100, "El tiempo de cierre no puede ser negativo: -1"}};
    for (const auto& c : casos) {
        Ajustes("V", c.Tc, c.T, c.a, c.dx);
        EXPECT_EQ(Mensaje([&] { golpe.SetRed(*red); }), std::string("[TGolpeAriete.SetRed] ") + c.texto);
        // The grid is still the valid one from before the loop: 1 / 0.1 = 10 steps plus the start.
        EXPECT_EQ(golpe.GetNumPasos(), 11);
        EXPECT_EQ(golpe.GetDeltaT(), 0.1);
        EXPECT_EQ(red->GetNodo("1")->GetValorAriete("Presion_Señal", 3), 7);
    }
}

TEST_F(GolpeAriete, AGridWhoseSeriesWouldPassTheLimitIsRefusedWithoutAllocating) {
    auto red = Tuberia(2, 100);
    Ajustes("V", 0, 1, 1000, 100);
    golpe.SetRed(*red);
    // dt = 1e-6 s over 100 s: 1e8 steps of 10 reals each.
    Ajustes("V", 0, 100, 1000, 0.001);
    const std::string mensaje = Mensaje([&] { golpe.SetRed(*red); });
    // 100000001 steps x 10 reals x 8 bytes is about 8e9 bytes, or 7629.4 MiB, which the message
    // gives as 7630.
    EXPECT_EQ(mensaje,
              "[TGolpeAriete.SetRed] El análisis necesita 100000001 pasos de 1E-6 s: sus series ocuparían 7630 MiB, "
              "más que el límite de 512 MiB. Aumente el intervalo o reduzca el tiempo de análisis");
    EXPECT_EQ(golpe.GetNumPasos(), 11);
    // The earlier series must survive the refusal with their 11 entries: step 10 can be read and
    // step 11 is out of range.
    EXPECT_NO_THROW(red->GetNodo("V")->GetValorAriete("Presion_Ariete", 10));
    EXPECT_ANY_THROW(red->GetNodo("V")->GetValorAriete("Presion_Ariete", 11));
}

TEST_F(GolpeAriete, SeriesOfTheRightLengthKeepTheirSignalsAndOthersAreRebuiltToN) {
    auto red = Tuberia(2, 100);
    Ajustes("V", 0, 1, 1000, 100);
    golpe.SetRed(*red);
    red->GetNodo("1")->SetValorAriete("Presion_Señal", 4, 55);
    // The settings are the same, so the length still fits and the imposed 55 must survive a second
    // SetRed.
    golpe.SetRed(*red);
    EXPECT_EQ(red->GetNodo("1")->GetValorAriete("Presion_Señal", 4), 55);
    // A shorter grid rebuilds every series: nothing is kept beyond N entries.
    Ajustes("V", 0, 0.5, 1000, 100);
    golpe.SetRed(*red);
    // The new grid has 0.5 / 0.1 + 1 = 6 entries, so step 4 still exists; its 0 shows that the
    // series was rebuilt and not just cut short.
    EXPECT_EQ(red->GetNodo("1")->GetValorAriete("Presion_Señal", 4), 0);
    EXPECT_ANY_THROW(red->GetNodo("1")->GetValorAriete("Presion_Señal", 6));
    EXPECT_ANY_THROW(red->GetTubo("t2")->GetValorAriete("Caudal Inicial", 6));
}

TEST_F(GolpeAriete, TheValveClosesLinearlyAndAtTheFirstStepWhenTcIsZero) {
    for (const double Tc : {0.0, 0.4}) {
        auto red = Tuberia(2, 100);
        Ajustes("V", Tc, 1, 1000, 100);
        Correr(*red);
        const double p0 = red->GetNodo("V")->GetValor("LGH") - red->GetNodo("V")->GetZ();
        // The opening that passes 0.05 m^3/s under the initial pressure, from Q = CdA sqrt(2 g p)
        // with 2 g = 19.612.
        const double cdA0 = 0.05 / std::sqrt(19.612 * p0);
        const auto& tau = golpe.GetCoeficientesValvula();
        ASSERT_EQ(tau.size(), 11u);
        EXPECT_NEAR(tau[0], cdA0, 1e-9 * cdA0);
        for (size_t k = 1; k < tau.size(); ++k) {
            const double t = golpe.GetTiempos()[k];
            // With Tc = 0.4 the opening at t = 0.1 is 0.75 of the initial one, and from t = 0.4 on
            // it is 0. With Tc = 0 the first branch is never taken, which also avoids dividing by
            // zero.
            EXPECT_NEAR(tau[k], t < Tc ? cdA0 * (1 - t / Tc) : 0, 1e-12) << Tc << " " << k;
        }
        // Closed at once: no flow leaves the valve from step 1 on.
        if (Tc == 0) {
            const auto q = Caudales(*red, "t2", "Caudal Final");
            EXPECT_NEAR(q[0], 0.05, 1e-6);
            // The comparison is exact because a closed valve must give a flow of zero, not a small
            // remainder.
            for (size_t k = 1; k < q.size(); ++k) EXPECT_EQ(q[k], 0) << k;
        }
    }
}

// Instant closure at the end of a pipeline from a reservoir: the head rises by a dV / g, and
// the wave comes back negative after 2L/a and positive again after 4L/a.
class Joukowsky : public GolpeAriete, public ::testing::WithParamInterface<int> {};

// One reach puts the reservoir and the valve at the two ends of the same pipe; ten reaches add
// interior junctions that have to pass the wave on.
INSTANTIATE_TEST_SUITE_P(Tramos, Joukowsky, ::testing::Values(1, 10));

TEST_P(Joukowsky, InstantClosureRisesByADeltaVOverGWithPeriodFourLOverA) {
    const int n = GetParam();
    const double dx = 100, a = 1000;
    auto red = Tuberia(n, dx);
    // 12 L/a covers three full periods of 4L/a, enough for the crossings searched below.
    Ajustes("V", 0, 12 * n * dx / a, a, dx);
    Correr(*red);
    const auto p = Presiones(*red, "V");
    // The velocity lost is 0.05 / 0.0707 = 0.707 m/s, so the expected rise is 1000 x 0.707 / 9.81,
    // about 72 m.
    const double dV = 0.05 / (M_PI * 0.3 * 0.3 / 4);
    const double joukowsky = a * dV / 9.81;
    EXPECT_NEAR(p[1] - p[0], joukowsky, 0.02 * joukowsky);

    // Up-crossings of the half rise: the first at step 1, the next one 4L/a later.
    const auto alto = [&](int k) { return p[static_cast<size_t>(k)] > p[0] + joukowsky / 2; };
    const auto bajo = [&](int k) { return p[static_cast<size_t>(k)] < p[0] - joukowsky / 2; };
    int k = 1;
    ASSERT_TRUE(alto(k));
    while (!bajo(k)) ++k;
    // The valve closes at step 1 and the wave needs n steps to the reservoir and n back: step 3
    // for one reach, 21 for ten.
    EXPECT_EQ(k, 2 * n + 1);
    while (!alto(k)) ++k;
    // The wave started at step 1, hence k - 1. For ten reaches k is 41, and 40 x 0.1 s = 4 s.
    EXPECT_NEAR((k - 1) * golpe.GetDeltaT(), 4 * n * dx / a, 1e-9);
    // The reservoir end reverses once the wave has come back from the reservoir.
    const auto qE = Caudales(*red, "t1", "Caudal Inicial");
    // The wave reaches the reservoir n steps after step 1, so step n still has the full flow and
    // step n + 1 the reversed one.
    EXPECT_NEAR(qE[static_cast<size_t>(n)], 0.05, 0.002);
    EXPECT_NEAR(qE[static_cast<size_t>(n + 1)], -0.05, 0.002);
}

TEST_F(GolpeAriete, ANetworkWithElevationsStaysAtRestWhileTheValveDoesNotMove) {
    auto red = NuevaRed();
    red->AddEmbalseDatos("E", 0, 0, 0, 120);
    red->AddNodoDatos("a", 100, 0, 30, 0.01);
    red->AddNodoDatos("b", 200, 0, 10, 0);
    red->AddNodoDatos("V", 300, 0, 25, 0.02);
    red->AddNodoDatos("d", 200, 100, 40, 0.015);
    red->AddTubo("t1", "E", "a", 0.3, 100, 1e-4, 0);
    red->AddTubo("t2", "a", "b", 0.25, 100, 1e-4, 0);
    red->AddTubo("t3", "b", "V", 0.2, 100, 1e-4, 0);
    red->AddTubo("t4", "b", "d", 0.2, 100, 1e-4, 0);
    // In 2 s of a closure lasting 1e9 s the opening changes by 2 parts in 1e9. Nothing should
    // move, so a drift would point to elevations, branches or demands treated differently in the
    // steady start and in the transient.
    Ajustes("V", 1e9, 2, 1000, 100);
    Correr(*red);
    for (const char* id : {"a", "b", "V", "d"}) {
        const auto p = Presiones(*red, id);
        // Makes sure the junctions are well under pressure, so the constancy checked below is not
        // that of an empty result.
        EXPECT_GT(p[0], 50) << id;
        for (double pk : p) EXPECT_NEAR(pk, p[0], 0.01) << id;
    }
    const auto q = Caudales(*red, "t4", "Caudal Final");
    // Junction d is a dead end, so t4 carries exactly its demand of 0.015.
    for (double qk : q) EXPECT_NEAR(qk, 0.015, 1e-4);
}

TEST_F(GolpeAriete, TheRunLeavesPipesAsItFoundThemAndTakesThemInTheFlowDirection) {
    // Builds the same network twice; only the end from which t2 is drawn changes, so both runs
    // must give the same physics.
    const auto construir = [](bool alReves) {
        auto red = NuevaRed();
        red->AddEmbalseDatos("E", 0, 0, 0, 100);
        red->AddNodoDatos("a", 100, 0, 0, 0.01);
        red->AddNodoDatos("V", 200, 0, 0, 0.03);
        red->AddNodoDatos("c", 100, 100, 0, 0.01);
        red->AddTubo("t1", "E", "a", 0.3, 100, 1e-4, 0);
        if (alReves)
            red->AddTubo("t2", "V", "a", 0.2, 100, 1e-4, 0);
        else
            red->AddTubo("t2", "a", "V", 0.2, 100, 1e-4, 0);
        red->AddTubo("t3", "a", "c", 0.2, 100, 1e-4, 0);
        return red;
    };
    auto derecho = construir(false);
    auto reves = construir(true);
    // The closure ends at 0.05 s, within the first step of 0.1 s, so the valve is already shut at
    // step 1.
    Ajustes("V", 0.05, 1, 1000, 100);
    Correr(*derecho);
    const auto pDerecho = Presiones(*derecho, "a");
    const auto qDerecho = Caudales(*derecho, "t2", "Caudal Inicial");
    Correr(*reves);

    TTubo* t2 = reves->GetTubo("t2");
    EXPECT_EQ(t2->GetUnionIni()->GetID(), "V");
    EXPECT_EQ(t2->GetUnionFin()->GetID(), "a");
    // The steady flow keeps the drawn direction of the pipe, from V to a, so water going to V
    // counts as negative.
    EXPECT_NEAR(t2->GetCaudal(), -0.03, 1e-6);
    // The arc lists keep their order.
    std::vector<std::string> arcos;
    for (int i = 1; i <= reves->GetNodo("a")->CountArcos(); ++i)
        arcos.push_back(reves->GetNodo("a")->GetArcos().MoveTo(i)->GetID());
    EXPECT_EQ(arcos, (std::vector<std::string>{"t1", "t2", "t3"}));

    const auto pReves = Presiones(*reves, "a");
    // In the transient series the initial end is the one where the steady flow enters, a in both
    // networks, although reves draws t2 starting at V.
    const auto qReves = Caudales(*reves, "t2", "Caudal Inicial");
    ASSERT_EQ(pReves.size(), pDerecho.size());
    for (size_t k = 0; k < pReves.size(); ++k) {
        EXPECT_NEAR(pReves[k], pDerecho[k], 1e-6) << k;
        EXPECT_NEAR(qReves[k], qDerecho[k], 1e-7) << k;
    }
    EXPECT_GT(qReves[0], 0);
}

TEST_F(GolpeAriete, ImposedHeadsReplaceAJunctionForItsNeighboursExceptAtTheResponseJunction) {
    auto red = Tuberia(4, 100);
    // Junction "3" is the response junction in the free run, and no signal has been written to any
    // junction yet.
    Ajustes("V", 0, 1, 1000, 100, "3");
    Correr(*red);
    const auto libre = Presiones(*red, "2");

    // Imposes a 30 m jump on junction 1 from step 1 on and reruns. SetRed keeps the series because
    // the grid has not changed, and the signal is written after it and before Calcular.
    const auto imponer = [&](const std::string& respuesta) {
        Ajustes("V", 0, 1, 1000, 100, respuesta);
        golpe.SetRed(*red);
        TNodo* nodo = red->GetNodo("1");
        // The signal is a pressure, so the elevation is taken off the head. Step 0 gets the steady
        // value itself, to avoid a jump before the run begins.
        const double p0 = nodo->GetValor("LGH") - nodo->GetZ();
        for (int k = 0; k < golpe.GetNumPasos(); ++k) nodo->SetValorAriete("Presion_Señal", k, p0 + (k > 0 ? 30 : 0));
        // The false skips the steady start: the heads and flows left by the first Correr serve for
        // all the runs of this test.
        golpe.Calcular(*red, false);
        return Presiones(*red, "2");
    };
    const auto impuesta = imponer("3");
    // Step 1 still starts from the steady heads; the 30 m wave passes junction 2 at step 2.
    EXPECT_NEAR(impuesta[1], libre[1], 1e-6);
    // The wave from the valve needs until step 3 to reach junction 2, so at step 2 the difference
    // is due to the imposed jump alone.
    EXPECT_NEAR(impuesta[2] - libre[2], 30, 1.5);
    const auto respuesta = imponer("1");
    // Junction 1 still holds its signal, but as the response junction it is computed, so the free
    // run must come back.
    for (size_t k = 0; k < libre.size(); ++k) EXPECT_NEAR(respuesta[k], libre[k], 1e-6) << k;
}

TEST_F(GolpeAriete, AnInLineValveStopsTheFlowAtItsSideOfBothPipes) {
    auto red = NuevaRed();
    red->AddEmbalseDatos("E", 0, 0, 0, 200);
    red->AddNodoDatos("a", 100, 0, 0, 0);
    // V has no demand and a pipe on each side, so the valve controls the flow passing through:
    // 0.01 + 0.02 = 0.03 for the junctions beyond it.
    red->AddNodoDatos("V", 200, 0, 0, 0);
    red->AddNodoDatos("b", 300, 0, 0, 0.01);
    red->AddNodoDatos("c", 400, 0, 0, 0.02);
    red->AddTubo("t1", "E", "a", 0.3, 100, 1e-4, 0);
    red->AddTubo("t2", "a", "V", 0.3, 100, 1e-4, 0);
    red->AddTubo("t3", "V", "b", 0.3, 100, 1e-4, 0);
    red->AddTubo("t4", "b", "c", 0.3, 100, 1e-4, 0);
    Ajustes("V", 0, 1, 1000, 100);
    Correr(*red);
    const auto arriba = Caudales(*red, "t2", "Caudal Final");
    const auto abajo = Caudales(*red, "t3", "Caudal Inicial");
    EXPECT_NEAR(arriba[0], 0.03, 1e-6);
    EXPECT_NEAR(abajo[0], 0.03, 1e-6);
    for (size_t k = 1; k < arriba.size(); ++k) {
        EXPECT_EQ(arriba[k], 0) << k;
        EXPECT_EQ(abajo[k], 0) << k;
    }
    // The pipe diameter squared is 0.09, so the velocity stopped is 0.424 m/s and the rise about
    // 43 m.
    const double joukowsky = 1000 * 0.03 / (M_PI * 0.09 / 4) / 9.81;
    const auto pa = Presiones(*red, "a");
    // The closure at step 1 is felt one reach upstream at step 2.
    EXPECT_NEAR(pa[2] - pa[0], joukowsky, 0.03 * joukowsky);
}

TEST_F(GolpeAriete, TheSteadyStartPreparesANewNetworkAndLeavesTheSparseSolverSelected) {
    // The solver has already run on another network: the new one still starts from its demands.
    auto otra = Tuberia(3, 100);
    Calcular(*otra, "SPARSE_SOLVER");
    // Without a calculation already counted, the new network would not prove that a run prepares
    // it by itself.
    ASSERT_GT(TControlCalculoHidraulico::GetInstance().GetNumeroCalculos(), 0);
    auto red = Tuberia(2, 100);
    // Another solver is selected on purpose, so the name read at the end can only come from the
    // run.
    TControlCalculoHidraulico::GetInstance().SetCalculator("GAUSS");
    Ajustes("V", 0, 1, 1000, 100);
    Correr(*red);
    EXPECT_NEAR(red->GetTubo("t1")->GetValorAriete("Caudal Inicial", 0), 0.05, 1e-6);
    std::string nombre;
    TControlCalculoHidraulico::GetInstance().GetNombreCalculadora(nombre);
    EXPECT_EQ(nombre, "SPARSE_SOLVER");
}

TEST_F(GolpeAriete, FailuresOfARunCarryTheirCause) {
    // corridas is the number of steady calculations expected before the failure: 0 if it is found
    // beforehand, 1 if it needs the steady result or is checked after it.
    struct Caso {
        const char* nombre;
        void (*construir)(TRed&);
        const char* valvula;
        const char* mensaje;
        int corridas;
    };
    // In the last row V is raised to 150 under a reservoir head of 100, which leaves it with a
    // negative pressure.
    const Caso casos[] = {
        {"valve junction unknown", [](TRed&) {}, "X",
         "[TGolpeAriete.Calcular] El nodo de la válvula 'X' no es un nodo de la red", 0},
        {"tank neighbour",
         [](TRed& r) {
             r.AddTanque("K", "COMPENSACION", 5, 0, 40, nullptr);
             r.AddTubo("t9", "1", "K", 0.2, 100, 1e-4, 0);
         },
         "V", "[TGolpeAriete.Calcular] El nodo 1 está unido al tanque K: el golpe de ariete no admite tanques", 1},
        {"valve without pressure",
         [](TRed& r) { r.UpDateNodo("V", 200, 0, 150, 0.05, 0, 0.5); },
         "V", "[TGolpeAriete.Calcular] La presión inicial del nodo de la válvula V es ", 1},
    };
    for (const auto& c : casos) {
        auto red = Tuberia(2, 100);
        // The change comes before SetRed, so that pipes and junctions added here are part of the
        // prepared network.
        c.construir(*red);
        Ajustes(c.valvula, 0, 1, 1000, 100);
        golpe.SetRed(*red);
        TControlCalculoHidraulico::GetInstance().ReiniciarContador();
        const std::string mensaje = Mensaje([&] { golpe.Calcular(*red, true); });
        // Only the start is compared, because the pressure message goes on with a computed value.
        EXPECT_EQ(mensaje.substr(0, std::string(c.mensaje).size()), c.mensaje) << c.nombre;
        // An unknown valve junction stops the run before the steady start.
        EXPECT_EQ(TControlCalculoHidraulico::GetInstance().GetNumeroCalculos(), c.corridas) << c.nombre;
    }

    auto otra = Tuberia(2, 100);
    auto preparada = Tuberia(2, 100);
    Ajustes("V", 0, 1, 1000, 100);
    golpe.SetRed(*preparada);
    // Both networks are built alike, so the refusal rests on which object was prepared and not on
    // its contents.
    EXPECT_EQ(Mensaje([&] { golpe.Calcular(*otra, true); }),
              "[TGolpeAriete.Calcular] La red no es la preparada con SetRed");
}

TEST_F(GolpeAriete, TheJunctionTableListsTimesAndHeadsToFourDecimals) {
    auto red = Tuberia(2, 10);
    Ajustes("V", 0, 2, 1000, 10);
    Correr(*red);
    ASSERT_EQ(golpe.GetNumPasos(), 201);
    TMatriz matriz;
    // The table takes the step and the number of instants as arguments and reads the heads from
    // the series of the junction, not from golpe.
    TGolpeAriete::GetTablaNodo(matriz, red->GetListaNodos(), "V", 10.0 / 1000, 201);
    ASSERT_EQ(matriz.GetNumFilas(), 201);
    EXPECT_EQ(matriz.GetNumColumnas(), 1);
    const auto p = Presiones(*red, "V");
    for (int r = 1; r <= 201; ++r) {
        matriz.MoveTo(r);
        // Rows count from 1, so row r holds the instant r - 1. Cell 0 is the time and cell 1 the
        // head.
        EXPECT_EQ(matriz.GetCelda(0), TUtilidadesNumericas::RedondearATexto(4, (r - 1) * 0.01));
        EXPECT_EQ(matriz.GetCelda(1), TUtilidadesNumericas::RedondearATexto(4, p[static_cast<size_t>(r - 1)]));
    }
    matriz.MoveTo(2);
    // Trailing zeros are dropped: 0.01 is not written 0.0100, nor 2 as 2.0000.
    EXPECT_EQ(matriz.GetCelda(0), "0.01");
    matriz.MoveTo(201);
    EXPECT_EQ(matriz.GetCelda(0), "2");

    // Rounding of the cells, and refusals that leave the matrix alone.
    const std::pair<double, const char*> valores[] = {
        {12.345678, "12.3457"}, {5e-7, "0"}, {-3e-7, "0"}, {0.00004, "0"}, {-2.5, "-2.5"}, {1e-4, "0.0001"}};
    TNodo* nodo = red->GetNodo("1");
    // Resizes the series of this junction alone, which lets the test write its own values without
    // a run.
    nodo->SetNumPasosAriete(6);
    for (int k = 0; k < 6; ++k) nodo->SetValorAriete("Presion_Ariete", k, valores[k].first);
    TGolpeAriete::GetTablaNodo(matriz, red->GetListaNodos(), "1", 0.5, 6);
    for (int r = 1; r <= 6; ++r) {
        matriz.MoveTo(r);
        EXPECT_EQ(matriz.GetCelda(1), valores[r - 1].second) << r;
    }
    // Seven instants need step 6, but a series of 6 ends at step 5.
    EXPECT_EQ(Mensaje([&] { TGolpeAriete::GetTablaNodo(matriz, red->GetListaNodos(), "1", 0.5, 7); }),
              "[TGolpeAriete.GetTablaNodo] El paso de tiempo 6 está fuera de la serie de 6 pasos");
    EXPECT_EQ(Mensaje([&] { TGolpeAriete::GetTablaNodo(matriz, red->GetListaNodos(), "Z", 0.5, 2); }),
              "[TGolpeAriete.GetTablaNodo] No se encontró el Item con ID = Z");
    // The matrix still has the 6 rows of the last good call, so both refusals came before it was
    // resized.
    EXPECT_EQ(matriz.GetNumFilas(), 6);
}

}  // namespace
