// Calculator registry: identifiers, selection, mode dispatch and run counters.
#include "tests/logica/calculoHidraulico/CalculoRedPrueba.h"

#include "logica/calculoHidraulico/EcuacionFriccionActual.h"
#include "logica/calculoHidraulico/EcuacionFriccionGenerica.h"
#include "logica/red/Patrones.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

std::string Nombre() {
    // The name comes back through a reference argument; this wrapper lets it stand inside an
    // expectation.
    std::string nombre;
    TControlCalculoHidraulico::GetInstance().GetNombreCalculadora(nombre);
    return nombre;
}

class Registro : public CalculoRedPrueba {
protected:
    // Members are set after the base constructor has run, so the registry has already been reset
    // here.
    TControlCalculoHidraulico& registro = TControlCalculoHidraulico::GetInstance();
};

TEST_F(Registro, StartsWithTheSparseSolverAndDarcyWeisbach) {
    EXPECT_EQ(Nombre(), "SPARSE_SOLVER");
    EXPECT_EQ(registro.GetEcuacion().GetID(), "DARCY-WEISSBACH");
    // Addresses are compared, not identifiers: the formulas must use the very object the registry
    // has selected.
    EXPECT_EQ(&TEcuacionFriccionActual::Get(), &registro.GetEcuacion());
}

TEST_F(Registro, SelectsByExactIdentifierAndKeepsTheSelectionOnRefusal) {
    for (const char* id : {"GAUSS", "SPARSE_SOLVER"}) {
        registro.SetCalculator(id);
        EXPECT_EQ(Nombre(), id);
    }
    for (const char* id : {"S-J", "HAZEN-WILLIAMS", "DARCY-WEISSBACH"}) {
        registro.SetEcuacion(id);
        EXPECT_EQ(registro.GetEcuacion().GetID(), id);
        EXPECT_EQ(TEcuacionFriccionActual::Get().GetID(), id);
    }
    // Neither is the default, so a refusal that fell back to the default would show in the last
    // two checks.
    registro.SetCalculator("GAUSS");
    registro.SetEcuacion("S-J");
    // The comparison is case-sensitive: the right name in lower case is refused.
    EXPECT_EQ(Mensaje([&] { registro.SetCalculator("sparse_solver"); }),
              "[TControlCalculoHidraulico.SetCalculator]: sparse_solver NO es un identificador de Calculadora "
              "Hidráulica Válida");
    EXPECT_EQ(Mensaje([&] { registro.SetEcuacion("HAZEN"); }),
              "[TControlCalculoHidraulico.SetEcuacion]: HAZENNO es un identificador de Ecuacion Valido");
    EXPECT_EQ(Nombre(), "GAUSS");
    EXPECT_EQ(registro.GetEcuacion().GetID(), "S-J");
}

TEST_F(Registro, TheToolkitCalculatorIsRegisteredAndResetLeavesTheSparseSolver) {
    // The reset below starts from a calculator other than the default, otherwise it would prove
    // nothing.
    registro.SetCalculator("EPANET");
    EXPECT_EQ(Nombre(), "EPANET");
    registro.Reiniciar();
    EXPECT_EQ(Nombre(), "SPARSE_SOLVER");
}

TEST_F(Registro, CountsTheRunsOfTheSelectedCalculatorSinceItsReset) {
    auto red = NuevaRed();
    red->AddEmbalseDatos("E", 0, 0, 0, 30);
    red->AddNodoDatos("N", 1, 0, 0, 0.01);
    red->AddTubo("T", "E", "N", 0.2, 100, 1e-4, 0);
    // Starts the count at 0 for the selected calculator, here the default SPARSE_SOLVER.
    registro.ReiniciarContador();
    EXPECT_EQ(registro.GetNumeroCalculos(), 0);
    EXPECT_GT(registro.Calcular(0, *red), 0);
    EXPECT_EQ(registro.GetNumeroCalculos(), 1);
    registro.Calcular(0, *red);
    EXPECT_EQ(registro.GetNumeroCalculos(), 2);
    registro.SetCalculator("GAUSS");
    // Resets GAUSS alone. Each calculator keeps its own count, so going back to SPARSE_SOLVER
    // still finds its 2 runs.
    registro.ReiniciarContador();
    registro.Calcular(0, *red);
    EXPECT_EQ(registro.GetNumeroCalculos(), 1);
    registro.SetCalculator("SPARSE_SOLVER");
    EXPECT_EQ(registro.GetNumeroCalculos(), 2);
}

// Mode, clock index and the junction's steps after the run (it starts with 4).
class ModosRegistro : public Registro, public ::testing::WithParamInterface<std::tuple<int, int, int>> {};

// Modes 0 and 2 cut the junction's 4 steps to 1. Mode 1 sizes the series only at clock index 0, to
// 240 / 60 + 1 = 5 steps; at index 3 it leaves the 4 alone, as modes 3 to 6 do at index 2.
INSTANTIATE_TEST_SUITE_P(Modos, ModosRegistro,
                         ::testing::Values(std::tuple{0, 0, 1}, std::tuple{2, 0, 1}, std::tuple{1, 0, 5},
                                           std::tuple{1, 3, 4}, std::tuple{3, 2, 4}, std::tuple{4, 2, 4},
                                           std::tuple{5, 2, 4}, std::tuple{6, 2, 4}));

TEST_P(ModosRegistro, PreparesTheNetworkByMode) {
    const auto [modo, indice, pasos] = GetParam();
    TSimulacion::GetInstance().SetPasoTexto("01:00");
    TSimulacion::GetInstance().SetDuracion(240);
    TPatrones patrones(TListaOrdenadaFabrica::GetInstance());
    TControlDinamico& dinamico = TControlDinamico::GetInstance();
    dinamico.SetPatrones(&patrones);
    auto red = NuevaRed();
    red->AddEmbalseDatos("E", 0, 0, 0, 30);
    red->AddNodoDatos("N", 1, 0, 0, 0.01);
    red->AddTubo("T", "E", "N", 0.2, 100, 1e-4, 0);
    TNodo* nodo = red->GetNodo("N");
    // The series must have 4 steps before a factor is written at index 3. The factor 1 at the
    // current step makes the demand, and so the flow expected in the pipe, 0.01.
    nodo->SetNumPasos(4);
    nodo->SetFactorDemanda(indice, 1);
    red->GetTubo("T")->SetNumPasos(4);
    dinamico.SetPaso(indice);
    registro.Calcular(modo, *red);
    EXPECT_EQ(nodo->GetNumPasos(), pasos);
    // The own solvers run one steady solution at the current step in every mode.
    EXPECT_NEAR(red->GetTubo("T")->GetCaudalAbsoluto(), 0.01, 1e-9);
    // Step and control are put back while patrones, a local whose address the control was given,
    // still exists.
    dinamico.SetPaso(0);
    dinamico.Reiniciar();
}

}  // namespace
