// The toolkit calculator in every mode against the real toolkit library, compared with the
// own sparse solver under Hazen-Williams.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "logica/calculoHidraulico/CalculoEpanet.h"
#include "logica/calculoHidraulico/ControlEpanet.h"
#include "logica/red/Patrones.h"
#include "logica/red/Tubo.h"
#include "tests/logica/calculoHidraulico/CalculoRedPrueba.h"

namespace {

// The calculator registry, toolkit control, simulation and clock are singletons that outlive each
// test, so a test sets the equation and calculator it depends on, and the fixture supplies a fresh
// network.
class CalculoEpanetPrueba : public CalculoRedPrueba {
protected:
    CalculoEpanetPrueba() {
        // Has to come before the tests, which pick this calculator from the registry by the name
        // "EPANET".
        TControlCalculoHidraulico::GetInstance().RegistrarCalculadora(TCalculoEpanet::GetInstance());
        red = NuevaRed();
        const double c = TControlVersion::GetInstance().GetCoeficienteHWPorDefecto();
        // A loop fed by a reservoir; small losses keep the two Hazen-Williams constants close.
        red->AddEmbalseDatos("E1", 0, 0, 0, 60);
        // The four demands add up to 0.018, which T1, the only pipe from the reservoir, must carry
        // whatever the diameters in the loop are.
        red->AddNodoDatos("N1", 100, 0, 10, 0.004);
        red->AddNodoDatos("N2", 200, 0, 12, 0.006);
        red->AddNodoDatos("N3", 200, 100, 8, 0.005);
        red->AddNodoDatos("N4", 100, 100, 11, 0.003);
        red->AddTubo("T1", "E1", "N1", 0.3, 500, c, 0);
        red->AddTubo("T2", "N1", "N2", 0.2, 400, c, 0);
        red->AddTubo("T3", "N2", "N3", 0.15, 300, c, 0);
        red->AddTubo("T4", "N3", "N4", 0.15, 400, c, 0);
        red->AddTubo("T5", "N4", "N1", 0.2, 300, c, 0);
    }
    // Closes the toolkit even when a test stops early on a failed assertion, so the next test
    // doesn't meet an open project.
    ~CalculoEpanetPrueba() override { TControlEpanet::GetInstance().Cerrar(); }

    // Call it straight after a toolkit run: it copies the heads and flows held in the network,
    // solves the same network again with the sparse solver, which overwrites them, and compares
    // the two. The sparse solver stays selected, so a test that goes on with the toolkit must
    // select "EPANET" again.
    void ExpectIgualAlSparse(double ToleranciaCarga) {
        std::map<std::string, double> cargas;
        std::map<std::string, double> caudales;
        for (const char* n : {"N1", "N2", "N3", "N4"}) cargas[n] = LGH(*red, n);
        for (const char* t : {"T1", "T2", "T3", "T4", "T5"}) caudales[t] = Caudal(*red, t);
        Calcular(*red, "SPARSE_SOLVER", "HAZEN-WILLIAMS");
        for (const auto& [n, h] : cargas) EXPECT_NEAR(h, LGH(*red, n), ToleranciaCarga) << n;
        // One part in a thousand plus a small floor for pipes with almost no flow; for T1 at 0.018
        // the margin is 1.9e-5.
        for (const auto& [t, q] : caudales) EXPECT_NEAR(q, Caudal(*red, t), 1e-3 * std::abs(Caudal(*red, t)) + 1e-6) << t;
    }

    std::unique_ptr<TRed> red;
};

TEST_F(CalculoEpanetPrueba, EstacionarioIgualAlSolverPropioSinTocarLaDuracion) {
    for (int modo : {0, 6}) {
        SCOPED_TRACE(modo);
        // A steady run has to work without this extended duration and must leave it as it was,
        // which is checked after the run.
        TSimulacion::GetInstance().SetDuracionTexto("24:00");
        auto& registro = TControlCalculoHidraulico::GetInstance();
        registro.SetEcuacion("HAZEN-WILLIAMS");
        registro.SetCalculator("EPANET");
        EXPECT_EQ(registro.Calcular(modo, *red), 1);
        // One on both turns of the loop, so the second turn must not go on counting from the
        // first.
        EXPECT_EQ(registro.GetNumeroCalculos(), 1);
        EXPECT_EQ(TSimulacion::GetInstance().GetDuracionTexto(), "24:00");
        EXPECT_GT(LGH(*red, "N2"), 40);
        ExpectIgualAlSparse(0.01);
    }
}

TEST_F(CalculoEpanetPrueba, ModoInvalido) {
    TControlCalculoHidraulico::GetInstance().SetCalculator("EPANET");
    auto& calc = TCalculoEpanet::GetInstance();
    // Zeroed first, so that the zero at the end shows the rejected mode was not counted as a run.
    calc.ReiniciarContador();
    try {
        TControlCalculoHidraulico::GetInstance().Calcular(7, *red);
        FAIL();
    } catch (const NalvoError& e) {
        EXPECT_STREQ(e.what(), "El Codigo = 7 NO es válido");
    }
    EXPECT_EQ(calc.GetContador(), 0);
}

TEST_F(CalculoEpanetPrueba, SerieDeEvaluacionesCambiandoDiametros) {
    auto& registro = TControlCalculoHidraulico::GetInstance();
    registro.SetEcuacion("HAZEN-WILLIAMS");
    registro.SetCalculator("EPANET");
    registro.Calcular(2, *red);
    const double h2 = LGH(*red, "N2");
    const double q3 = Caudal(*red, "T3");
    // Runs the sparse solver on the same network between two toolkit evaluations; the series must
    // survive that, and the final count of 3 must not include it.
    ExpectIgualAlSparse(0.01);
    registro.SetCalculator("EPANET");
    red->GetTubo("T2")->SetDiametro(0.1);
    registro.Calcular(3, *red);
    // A run that ignored the new diameter of T2 would leave N2 exactly where it was.
    EXPECT_GT(std::abs(LGH(*red, "N2") - h2), 0.1);
    EXPECT_NE(Caudal(*red, "T3"), q3);  // mode 3 also reads flows
    // Twice the usual margin, because the narrower T2 loses more head and the gap between the two
    // Hazen-Williams constants grows with the loss.
    ExpectIgualAlSparse(0.02);
    registro.SetCalculator("EPANET");
    red->GetTubo("T2")->SetDiametro(0.25);
    registro.Calcular(4, *red);
    EXPECT_EQ(registro.GetNumeroCalculos(), 3);
    ExpectIgualAlSparse(0.01);
}

TEST_F(CalculoEpanetPrueba, Modo5EnviaCargasDeEmbalsesYEmisores) {
    auto& registro = TControlCalculoHidraulico::GetInstance();
    registro.SetEcuacion("HAZEN-WILLIAMS");
    registro.SetCalculator("EPANET");
    // This first run fixes the starting point with head 60; the changes made after it must reach
    // the toolkit through mode 5.
    registro.Calcular(0, *red);
    const double h1 = LGH(*red, "N1");
    // The file carries head 60; the pushed values are those of the network.
    red->UpDateEmbalse("E1", 0, 0, 0, 70, 0);
    red->GetTubo("T2")->SetDiametro(0.1);
    registro.Calcular(5, *red);
    // T1 still carries 0.018 and loses the same head, so N1 should rise by the full 10 of the
    // reservoir; 9 leaves a margin.
    EXPECT_GT(LGH(*red, "N1"), h1 + 9);
    ExpectIgualAlSparse(0.02);
}

TEST_F(CalculoEpanetPrueba, PeriodoExtendidoDeTresPasosDeMediaHora) {
    TPatrones patrones(TListaOrdenadaFabrica::GetInstance());
    TControlDinamico::GetInstance().SetPatrones(&patrones);
    TCalculoEpanet::GetInstance().SetPatrones(&patrones);
    auto& sim = TSimulacion::GetInstance();
    sim.SetInicioTexto("00:00");
    sim.SetPasoTexto("00:30");
    sim.SetDuracionTexto("01:00");
    auto& reloj = TControlTiempo::GetInstance();
    // One hour in half-hour steps gives 60 / 30 + 1 = 3 instants: 0, 30 and 60 minutes.
    reloj.SetNumPasos(sim.GetNumPasos());
    ASSERT_EQ(reloj.GetNumPasos(), 3);
    auto& registro = TControlCalculoHidraulico::GetInstance();
    registro.SetEcuacion("HAZEN-WILLIAMS");
    registro.SetCalculator("EPANET");
    // The steps go in rising order with one call each, since the toolkit stays open between them
    // and is closed by the last.
    for (int k = 0; k < 3; ++k) {
        reloj.SetTimeIndex(k);
        EXPECT_EQ(registro.Calcular(1, *red), 1);
    }
    EXPECT_EQ(registro.GetNumeroCalculos(), 3);
    // Read back only after all the steps have run, so a step that overwrote the results of an
    // earlier one would show here.
    for (int k = 0; k < 3; ++k) {
        EXPECT_GT(red->GetNodo("N2")->GetValorEnPaso("LGH", k), 40) << k;
        // No pattern was added to the list, so the demand stays at its base total of 0.018 in each
        // step.
        EXPECT_NEAR(red->GetTubo("T1")->GetValorEnPaso("CAUDAL", k), 0.018, 1e-6) << k;
    }
    TCalculoEpanet::GetInstance().SetPatrones(nullptr);
    // The toolkit was closed by the last step: a steady run opens it again.
    reloj.SetTimeIndex(0);
    registro.Calcular(0, *red);
    ExpectIgualAlSparse(0.01);
}

TEST_F(CalculoEpanetPrueba, UnErrorDelToolkitCierraYBorraLosArchivos) {
    auto vacia = NuevaRed();
    // A reservoir without any junction is a network the toolkit refuses to open.
    vacia->AddEmbalseDatos("E1", 0, 0, 0, 60);
    TControlCalculoHidraulico::GetInstance().SetCalculator("EPANET");
    try {
        TControlCalculoHidraulico::GetInstance().Calcular(0, *vacia);
        FAIL();
    } catch (const TEpanetException& e) {
        EXPECT_EQ(e.GetCodigo(), 223);
    }
    // The input file written for the failed run must be gone although the calculation left by an
    // exception.
    EXPECT_FALSE(std::filesystem::exists(TControlEpanet::GetArchivoEntrada()));
}

// Answers ENrunH with the times queued and every other call with success.
class TToolkitTiempos : public TToolkit {
public:
    std::vector<long> tiempos;
    // Index of the next queued time and, equally, the number of ENrunH calls made so far.
    size_t siguiente = 0;
    int ENopen(const std::string&, const std::string&, const std::string&) override { return 0; }
    int ENclose() override { return 0; }
    int codigoSolve = 0;
    // Parameter codes passed to ENsetnodevalue, in call order; node index and value are dropped.
    std::vector<int> parametrosNodo;
    int ENsolveH() override { return codigoSolve; }
    int ENopenH() override { return 0; }
    int ENinitH(int) override { return 0; }
    int ENrunH(long& t) override {
        // The checked access throws if the calculator asks for more periods than were queued,
        // instead of reading past the end.
        t = tiempos.at(siguiente++);
        return 0;
    }
    int ENnextH(long& p) override {
        // Any non-zero step tells the caller to go on; zero, once the queue is used up, ends the
        // period.
        p = siguiente < tiempos.size() ? 1 : 0;
        return 0;
    }
    int ENcloseH() override { return 0; }
    int ENgettimeparam(int, long& v) override { return v = 0, 0; }
    int ENgetpatternindex(const std::string&, int& i) override { return i = 1, 0; }
    int ENgetpatternlen(int, int& n) override { return n = 1, 0; }
    int ENgetpatternvalue(int, int, double& v) override { return v = 1, 0; }
    int ENgetnodeindex(const std::string&, int& i) override { return i = 1, 0; }
    // The head encodes how many periods had been run when it was read: 41 after the first, 43
    // after the third.
    int ENgetnodevalue(int, int, double& v) override { return v = 40 + siguiente, 0; }
    int ENsetnodevalue(int, int p, double) override { return parametrosNodo.push_back(p), 0; }
    int ENgetlinkid(int i, std::string& ID) override { return ID = "T" + std::to_string(i), 0; }
    int ENgetlinkvalue(int, int, double& v) override { return v = 1, 0; }
    int ENsetlinkvalue(int, int, double) override { return 0; }
};

TEST_F(CalculoEpanetPrueba, PasoConTiemposIntermediosAvanzaHastaSuTiempo) {
    TPatrones patrones(TListaOrdenadaFabrica::GetInstance());
    TControlDinamico::GetInstance().SetPatrones(&patrones);
    TToolkitTiempos falso;
    // With a step of 1800 s the results wanted are those at 0, 1800 and 3600; 1200 and 2500 are
    // extra times the calculator must run through without stopping there.
    falso.tiempos = {0, 1200, 1800, 2500, 3600};
    TControlEpanet::GetInstance().SetToolkit(&falso);
    auto& sim = TSimulacion::GetInstance();
    sim.SetPasoTexto("00:30");
    sim.SetDuracionTexto("01:00");
    auto& reloj = TControlTiempo::GetInstance();
    reloj.SetNumPasos(3);
    auto& registro = TControlCalculoHidraulico::GetInstance();
    registro.SetCalculator("EPANET");
    for (int k = 0; k < 3; ++k) {
        reloj.SetTimeIndex(k);
        registro.Calcular(1, *red);
    }
    // The fake is a local object and the fixture's destructor still uses the control, so it has to
    // be detached before the test body ends.
    TControlEpanet::GetInstance().SetToolkit(nullptr);
    EXPECT_EQ(falso.siguiente, 5u);
    // Each step holds the heads read at its own time (40 + calls made so far).
    EXPECT_EQ(red->GetNodo("N1")->GetValorEnPaso("LGH", 0), 41);
    EXPECT_EQ(red->GetNodo("N1")->GetValorEnPaso("LGH", 1), 43);
    EXPECT_EQ(red->GetNodo("N1")->GetValorEnPaso("LGH", 2), 45);
}

TEST_F(CalculoEpanetPrueba, Modo5EnviaSoloEmbalsesYElAvisoLlegaAlLlamador) {
    // The tank is there to show that mode 5 sends neither a head nor an emitter for it.
    red->AddTanque("TQ", "ENTRADA", 0, 50, 5, nullptr);
    red->AddTubo("T6", "N4", "TQ", 0.1, 100, 130, 0);
    TToolkitTiempos falso;
    // A warning code, which must come back through GetCodigoAviso instead of being thrown as an
    // error.
    falso.codigoSolve = 6;
    TControlEpanet::GetInstance().SetToolkit(&falso);
    auto& registro = TControlCalculoHidraulico::GetInstance();
    registro.SetCalculator("EPANET");
    registro.Calcular(5, *red);
    TControlEpanet::GetInstance().SetToolkit(nullptr);
    // One head (the reservoir, elevation code 0), then an emitter (code 3) per junction.
    EXPECT_EQ(falso.parametrosNodo, (std::vector<int>{0, 3, 3, 3, 3}));
    EXPECT_EQ(TCalculoEpanet::GetInstance().GetCodigoAviso(), 6);
    EXPECT_EQ(TCalculoEpanet::GetInstance().GetAviso(), "Aviso del toolkit: la red tiene presiones negativas");
    EXPECT_TRUE(registro.GetConvergido());
}

TEST_F(CalculoEpanetPrueba, LosArchivosDelEscritorAbrenYResuelvenEnElToolkit) {
    auto& epanet = TControlEpanet::GetInstance();
    for (const char* nombre : {"estacionario.inp", "extendido.inp"}) {
        SCOPED_TRACE(nombre);
        epanet.Abrir(std::filesystem::path(NALVO_TEST_DATA) / "escritorInp" / nombre,
                     TControlEpanet::GetArchivoReporte());
        // Codes up to 6 are warnings and still leave a solution; anything higher means the file
        // could not be solved.
        EXPECT_LE(epanet.ResolverH(), 6);
        EXPECT_EQ(epanet.Cerrar(), 0);
    }
}

}  // namespace
