// Leakage-index fit: target flow, maximum index, uniform coefficient, reservoir heads, and the
// whole operation on a copy with the own solver and the toolkit calculator.
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "logica/calculoHidraulico/CalculoEpanet.h"
#include "logica/calculoHidraulico/CalculoGauss.h"
#include "logica/calculoHidraulico/CalculoSparseSolver.h"
#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/calculoHidraulico/Hidraulica.h"
#include "logica/control/ControlDinamico.h"
#include "logica/control/ControlTiempo.h"
#include "logica/control/ControlVersion.h"
#include "logica/control/Simulacion.h"
#include "logica/red/CoeficientesFugas.h"
#include "logica/red/Embalse.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "tests/logica/calculoHidraulico/CalculoRedPrueba.h"

namespace {

// The parameter is the name of the calculator. The network is a reservoir at head 60 feeding N1
// and then N2, with demands of 0.04 each, so consumption without leakage is 0.08.
class CoeficientesFugasTest : public ::testing::TestWithParam<std::string> {
protected:
    CoeficientesFugasTest() {
        Reiniciar();
        // The registry is a single shared object, so the toolkit calculator is registered again
        // after the reset, before it can be selected by name below.
        TControlCalculoHidraulico::GetInstance().RegistrarCalculadora(TCalculoEpanet::GetInstance());
        red = std::make_unique<TRed>("Escenario_Base", TListaOrdenadaFabrica::GetInstance());
        red->AddEmbalseDatos("E", 0, 0, 0, 60);
        red->AddNodoDatos("N1", 1, 0, 0, 0.04);
        red->AddNodoDatos("N2", 2, 0, 0, 0.04);
        red->AddTubo("T1", "E", "N1", 0.3, 500, 1e-4, 0);
        red->AddTubo("T2", "N1", "N2", 0.25, 500, 1e-4, 0);
        TControlCalculoHidraulico::GetInstance().SetCalculator(GetParam());
    }
    // The calculators' state outlives the fixture, so it is reset here as well, to keep one test
    // from affecting the next.
    ~CoeficientesFugasTest() override { Reiniciar(); }

    static void Reiniciar() { ReiniciarEstadoCalculo(); }

    // Reads the head from the network itself, to tell whether an operation changed it.
    double CargaEmbalse() { return red->GetEmbalse("E")->GetLGH(); }

    std::unique_ptr<TRed> red;
};

TEST(FugaObjetivo, VeintePorCientoDeOchentaLitros) {
    // The index is a share of the total supplied, leakage included: 0.08 × 20 / (100 - 20) = 0.02,
    // which is 20 % of 0.10. It is not 20 % of 0.08.
    double e = TCoeficientesFugas::FugaObjetivo(20, 0.08);
    EXPECT_NEAR(e, 0.02, 1e-15);
    // One percent of the target leakage, the same 2e-4 used as tolerance in the next test.
    EXPECT_NEAR(0.01 * e, 0.0002, 1e-17);
}

TEST_P(CoeficientesFugasTest, CoeficienteUniformeDaLaFugaPedida) {
    double K = TCoeficientesFugas::CalcularCoeficienteUniforme(*red, 0.02, 0.5);
    // The fit leaves coefficient and exponent on the nodes. Solving again gives emitter flows that
    // belong to that final K.
    TControlCalculoHidraulico::GetInstance().Calcular(0, *red);
    EXPECT_GT(K, 0);
    EXPECT_NEAR(red->GetCaudalEmisorTotal(), 0.02, 2e-4);
    EXPECT_DOUBLE_EQ(red->GetNodo("N2")->GetCoeficienteEmisor(), K);
    EXPECT_DOUBLE_EQ(red->GetNodo("N1")->GetExponenteEmisor(), 0.5);
}

TEST_P(CoeficientesFugasTest, AjusteLlevaLaPresionMinimaCercaDelObjetivo) {
    TVO_IANC R;
    R.Pmin = 20;
    // This step is called on its own here, so the caller sets the reservoir count and makes room
    // for one head. The whole operation fills in both by itself.
    R.n = 1;
    R.Cargas.assign(1, 0);
    TCoeficientesFugas::AjustarNivelesEmbalses(*red, R);
    // The chosen head is written both to the network and to the record.
    EXPECT_DOUBLE_EQ(R.Cargas[0], CargaEmbalse());
    // The fit aims a little above the minimum asked for: 1.08 × 20 = 21.6.
    EXPECT_NEAR(red->GetPresionMinima(), 1.08 * 20, 0.05);
}

TEST_P(CoeficientesFugasTest, AjusteCompletoEnUnaCopia) {
    TVO_IANC R;
    R.x = 0.5;
    R.IANC = 20;
    R.Pmin = 15;
    TControlCalculoHidraulico::GetInstance().SetCalculator("GAUSS");
    TControlCalculoHidraulico::GetInstance().SetCalculator(GetParam());
    TCoeficientesFugas::CalcularCoeficientesFugas(*red, TListaOrdenadaFabrica::GetInstance(), R);
    // The user's network is untouched; the copy's results come back in the record.
    EXPECT_DOUBLE_EQ(CargaEmbalse(), 60);
    EXPECT_EQ(red->GetNodo("N1")->GetCoeficienteEmisor(), 0);
    std::string calculadora;
    TControlCalculoHidraulico::GetInstance().GetNombreCalculadora(calculadora);
    // The sparse solver is left selected even when the run began with the toolkit, so the test
    // must select its own calculator again before solving.
    EXPECT_EQ(calculadora, "SPARSE_SOLVER");
    ASSERT_EQ(R.n, 1);
    ASSERT_EQ(R.Cargas.size(), 1u);
    // The fit reproduced on the user's network with the record's outputs reaches the index.
    for (const char* id : {"N1", "N2"}) {
        // K, the exponent and the reservoir head belong together; the index is reached only with
        // the three of them applied.
        red->GetNodo(id)->SetCoeficienteEmisor(R.K);
        red->GetNodo(id)->SetExponenteEmisor(R.x);
    }
    red->GetEmbalse("E")->SetLGH(R.Cargas[0]);
    TControlCalculoHidraulico::GetInstance().SetCalculator(GetParam());
    TControlCalculoHidraulico::GetInstance().Calcular(0, *red);
    double fuga = red->GetCaudalEmisorTotal();
    // The index worked backwards: a leakage of 0.02 gives 100 × 0.02 / 0.10 = 20. The fit is
    // accepted within a quarter of a point.
    EXPECT_NEAR(100 * fuga / (fuga + 0.08), 20, 0.25);
}

TEST_P(CoeficientesFugasTest, SoloCargasNoTocaElCoeficiente) {
    TVO_IANC R;
    // An arbitrary mark. With just the heads requested, the operation must hand it back unchanged.
    R.K = 7;
    R.Pmin = 20;
    R.SoloCargas = true;
    TCoeficientesFugas::CalcularCoeficientesFugas(*red, TListaOrdenadaFabrica::GetInstance(), R);
    EXPECT_EQ(R.K, 7);
    EXPECT_EQ(R.n, 1);
    // The network has more pressure than the 20 asked for, so the reservoir can be lowered.
    EXPECT_LT(R.Cargas[0], 60);
    EXPECT_DOUBLE_EQ(CargaEmbalse(), 60);
}

TEST_P(CoeficientesFugasTest, IndiceMaximoYMensajes) {
    TVO_IANC R;
    R.x = 0.5;
    R.Pmin = 15;
    // The limit is taken at 1.1 times the minimum pressure, here 16.5. It must be known first,
    // since the request below is set just above it.
    double maximo = TCoeficientesFugas::CalcularIANCMaximo(*red, 0.5, 1.1 * 15);
    ASSERT_GT(maximo, 0);
    // Looking for the limit leaves no leakage on the network it was given.
    EXPECT_EQ(red->GetNodo("N2")->GetCoeficienteEmisor(), 0);
    R.IANC = maximo + 0.01;
    try {
        TCoeficientesFugas::CalcularCoeficientesFugas(*red, TListaOrdenadaFabrica::GetInstance(), R);
        // Reached when nothing was thrown; without it the test would pass with no check of the
        // message.
        FAIL();
    } catch (const NalvoError& e) {
        EXPECT_EQ(std::string(e.what()), "El I.A.N.C. maximo de esta red es: " + FormatearReal(maximo) +
                                             " para una Presion Minima de: 15\nPor favor cambie el valor del I.A.N.C.");
    }
    // A network at or below 1.1 Pmin without leakage supports no index.
    R.Pmin = 60;
    R.IANC = 1;
    try {
        TCoeficientesFugas::CalcularCoeficientesFugas(*red, TListaOrdenadaFabrica::GetInstance(), R);
        FAIL();
    } catch (const NalvoError& e) {
        EXPECT_EQ(std::string(e.what()), "La red no tiene suficiente energía para soportar pérdidas de agua y "
                                         "satisfacer las presiones mínimas.\nNo se pueden obtener los tubos.");
    }
    // Two refused operations have not moved the reservoir of the user's network.
    EXPECT_DOUBLE_EQ(CargaEmbalse(), 60);
}

TEST_P(CoeficientesFugasTest, PresionNegativaSinSalidaAgotaLasCorrecciones) {
    // K = 1 raised to 1 / x stays 1: the correction loop is cut with a message.
    red->GetNodo("N2")->SetZ(100);
    EXPECT_THROW(TCoeficientesFugas::CalcularCoeficienteUniforme(*red, 0.02, 0.5), TCoeficientesFugasException);
}

// Each parameterised test runs once per calculator; the target flow test needs none and runs once.
INSTANTIATE_TEST_SUITE_P(Calculadoras, CoeficientesFugasTest, ::testing::Values("SPARSE_SOLVER", "EPANET"));

}  // namespace

#include "tests/logica/red/ControlRedPrueba.h"

namespace {

using ControlRedFugasTest = ControlRedPrueba;

TEST_F(ControlRedFugasTest, ElControladorTrabajaSobreUnaCopiaYVuelveAlSparseSolver) {
    TRed& red = Red();
    red.AddEmbalseDatos("E", 0, 0, 0, 60);
    red.AddNodoDatos("N1", 1, 0, 0, 0.04);
    red.AddNodoDatos("N2", 2, 0, 0, 0.04);
    red.AddTubo("T1", "E", "N1", 0.3, 500, 1e-4, 0);
    red.AddTubo("T2", "N1", "N2", 0.25, 500, 1e-4, 0);
    auto& registro = TControlCalculoHidraulico::GetInstance();
    // The registry is shared by the whole process. Starting from GAUSS, which is not the final
    // value, makes the change to the sparse solver visible.
    registro.Reiniciar();
    registro.SetCalculator("GAUSS");
    TVO_IANC R;
    R.x = 0.5;
    R.IANC = 10;
    R.Pmin = 15;
    control.CalcularCoeficientesFugas(R);
    std::string calculadora;
    registro.GetNombreCalculadora(calculadora);
    EXPECT_EQ(calculadora, "SPARSE_SOLVER");
    EXPECT_GT(R.K, 0);
    // Head and coefficient on the controller's own network keep their values, so the fit happened
    // on the copy while the record received K.
    EXPECT_DOUBLE_EQ(red.GetEmbalse("E")->GetLGH(), 60);
    EXPECT_EQ(red.GetNodo("N1")->GetCoeficienteEmisor(), 0);
    registro.Reiniciar();
}

}  // namespace
