// Resilience indicators on a reservoir feeding one junction, checked by hand from the solved heads.
#include <cmath>

#include "logica/calculoHidraulico/Resiliencia.h"
#include "logica/red/Tubo.h"
#include "tests/logica/calculoHidraulico/CalculoRedPrueba.h"

namespace {

// Solves one small network, a reservoir at head 40 feeding a junction at elevation 10 with demand
// 0.01, and compares the indicators with formulas written in the solved head h. TResiliencia is a
// single shared object, so the fixture hands it a raw pointer to its own network and withdraws it
// afterwards. Tests that add pipes or an emitter run Calcular again before they read the
// indicators.
class ResilienciaPrueba : public CalculoRedPrueba {
protected:
    ResilienciaPrueba() {
        red = NuevaRed();
        red->AddEmbalseDatos("E", 0, 0, 0, 40);
        red->AddNodoDatos("N", 100, 0, 10, 0.01);
        red->AddTubo("T", "E", "N", 0.1, 500, 1e-4, 0);
        Calcular(*red, "SPARSE_SOLVER");
        h = LGH(*red, "N");
        resiliencia.SetRed(red.get());
    }
    ~ResilienciaPrueba() override {
        // The destructor body runs before red is released, so the shared object lets go of the
        // pointer while the network still exists.
        resiliencia.SetRed(nullptr);
        // The expected formulas count on 15 (elevation 10 + 15 = 25), and some tests change it.
        resiliencia.SetPresionObjetivo(15);
    }

    std::unique_ptr<TRed> red;
    double h = 0;
    TResiliencia& resiliencia = TResiliencia::GetInstance();
};

TEST_F(ResilienciaPrueba, IndiceCalculadoAMano) {
    // Below 40 the pipe loses head; above 25 the junction has surplus pressure, so the index is
    // strictly between 0 and 1.
    ASSERT_LT(h, 40);
    ASSERT_GT(h, 25);
    // Pin = 0.01 * 40; Ir = 0.01 (h - 25) / (0.4 - 0.01 * 25).
    EXPECT_NEAR(resiliencia.GetIndiceResiliencia(), (h - 25) / 15, 1e-9);
    EXPECT_NEAR(resiliencia.CalcularPotenciaEntrada(), 0.4, 1e-9);
    EXPECT_NEAR(resiliencia.CalcularPotenciaDisipada(), 0.01 * (40 - h), 1e-9);
    EXPECT_EQ(resiliencia.CalcularIANC(), 0);
}

TEST_F(ResilienciaPrueba, IndiceNuloConLaPresionObjetivo) {
    // The target equals the junction's own pressure, so the surplus in the numerator vanishes.
    resiliencia.SetPresionObjetivo(h - 10);
    EXPECT_NEAR(resiliencia.GetIndiceResiliencia(), 0, 1e-12);
    // Two junctions, each exactly at P* above its own elevation.
    red->AddNodoDatos("M", 200, 0, 5, 0.005);
    red->AddTubo("T2", "N", "M", 0.1, 300, 1e-4, 0);
    Calcular(*red, "SPARSE_SOLVER");
    resiliencia.SetPresionObjetivo(12);
    // Elevations move after the solve: with fixed demands the heads do not depend on them, so each
    // pressure becomes 12 without another run.
    for (const char* id : {"N", "M"}) red->GetNodo(id)->SetZ(LGH(*red, id) - 12);
    EXPECT_NEAR(resiliencia.GetIndiceResiliencia(), 0, 1e-12);
}

TEST_F(ResilienciaPrueba, PresionMinimaRechazaUnNaN) {
    EXPECT_NEAR(resiliencia.GetPresionMinima(), h - 10, 1e-12);
    // A NaN compares false with every number, so a plain running minimum could skip it unnoticed.
    red->GetNodo("N")->SetLGH(0, std::nan(""));
    EXPECT_THROW(resiliencia.GetPresionMinima(), NalvoError);
}

TEST_F(ResilienciaPrueba, DispersionDePresiones) {
    // One junction: no deviation, no range, uniformity 1 unless pmax = P*.
    EXPECT_EQ(resiliencia.CalcularDesviacionPresiones(), 0);
    EXPECT_EQ(resiliencia.CalcularRangoPresiones(), 0);
    EXPECT_NEAR(resiliencia.CalcularUniformidad(), 1, 1e-12);
    resiliencia.SetPresionObjetivo(h - 10);
    EXPECT_EQ(resiliencia.CalcularUniformidad(), 0);
    // A second junction further down: p1 = h - 10, p2 = h2 - 5.
    red->AddNodoDatos("M", 200, 0, 5, 0.005);
    red->AddTubo("T2", "N", "M", 0.1, 300, 1e-4, 0);
    Calcular(*red, "SPARSE_SOLVER");
    double p1 = LGH(*red, "N") - 10, p2 = LGH(*red, "M") - 5;
    resiliencia.SetPresionObjetivo(15);
    EXPECT_NEAR(resiliencia.CalcularRangoPresiones(), std::fabs(p1 - p2), 1e-9);
    // Sample deviation with n - 1 = 1: pressures 20 and 24 give sqrt(4 + 4) = 4 / sqrt(2).
    EXPECT_NEAR(resiliencia.CalcularDesviacionPresiones(), std::fabs(p1 - p2) / std::sqrt(2.0), 1e-9);
    // Mean surplus over largest surplus: pressures 20 and 25 give (45 - 30) / (2 * 10) = 0.75.
    EXPECT_NEAR(resiliencia.CalcularUniformidad(), (p1 + p2 - 30) / (2 * (std::max(p1, p2) - 15)), 1e-9);
}

TEST_F(ResilienciaPrueba, IANCConFugas) {
    red->GetNodo("N")->SetCoeficienteEmisor(0.001);
    red->GetNodo("N")->SetExponenteEmisor(0.5);
    Calcular(*red, "SPARSE_SOLVER");
    double Qe = red->GetCaudalEmisorTotal();
    ASSERT_GT(Qe, 0);
    EXPECT_NEAR(resiliencia.CalcularIANC(), Qe / (Qe + 0.01), 1e-12);
}

TEST(Resiliencia, SinRedAsignadaFalla) {
    TResiliencia::GetInstance().SetRed(nullptr);
    EXPECT_THROW(TResiliencia::GetInstance().CalcularIANC(), NalvoError);
}

TEST(Resiliencia, TasaRetorno) {
    struct Caso {
        double costo, ahorro, g;
        int N;
        double tasa;
    };
    // One period without inflation: cost / saving = 1 / (1 + e).
    for (const Caso& caso : {Caso{100, 110, 0, 1, 0.1}, Caso{110, 100, 0, 1, 100.0 / 110 - 1},
                             Caso{100, 0, 0, 5, -10000}}) {
        // With N = 1 and g = 0 the rate is saving / cost - 1, so 110 / 100 gives 0.1. With no
        // saving no rate balances the series, and -10000 is the expected result.
        double e = TResiliencia::CalcularTasaRetorno(caso.costo, caso.ahorro, caso.g, caso.N);
        EXPECT_NEAR(e, caso.tasa, 1e-3) << caso.costo << " " << caso.ahorro;
    }
    // Several periods: the rate found balances the discounted series.
    double e = TResiliencia::CalcularTasaRetorno(300, 100, 0.02, 5);
    double suma = 0;
    // The discounted sum must equal cost / saving = 300 / 100 = 3.
    for (int k = 1; k <= 5; ++k) suma += std::pow(1.02 / (1 + e), k);
    EXPECT_NEAR(suma, 3, 1e-4);
}

}  // namespace
