// Pipe cost function and the network cost calculator.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "logica/diseno/CalculadorCosto.h"
#include "logica/diseno/Costo.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"

namespace {

// TCosto is a single shared instance, so coefficients set in one test would carry over into the
// next. Resetting it both before and after each test keeps the expected costs independent of the
// order in which the tests run.
class CostoPrueba : public ::testing::Test {
protected:
    CostoPrueba() { TCosto::GetInstance().Reiniciar(); }
    ~CostoPrueba() override { TCosto::GetInstance().Reiniciar(); }
};

TEST_F(CostoPrueba, CostoPorDefecto) {
    const TCosto& costo = TCosto::GetInstance();
    EXPECT_NEAR(costo.CalcularCosto(300, 100), 100 * 0.0015 * std::pow(300.0, 1.45), 1e-9);
    // 300^1.45 is about 3906.9; times 0.0015 that gives 5.8603 per metre, and times 100 m the
    // 586.03 expected here.
    EXPECT_NEAR(costo.CalcularCosto(300, 100), 586.03, 0.01);
    EXPECT_EQ(costo.CalcularCosto(300, 0), 0);
}

TEST_F(CostoPrueba, LosCincoCoeficientes) {
    TCosto& costo = TCosto::GetInstance();
    costo.SetCoeficiente1(2);
    costo.SetExponente1(1);
    costo.SetCoeficiente2(3);
    costo.SetExponente2(2);
    costo.SetConstante(5);
    // The length multiplies the constant as well as both diameter terms: 2 * (20 + 300 + 5) = 650.
    EXPECT_DOUBLE_EQ(costo.CalcularCosto(10, 2), 2 * (2 * 10 + 3 * 100 + 5));
}

TEST_F(CostoPrueba, CalculadorSumaLosTubosEnMilimetros) {
    TCalculadorCosto calculador;
    TRed red("R", TListaOrdenadaFabrica::GetInstance());
    EXPECT_EQ(calculador.CalcularCostoRed(red), 0);
    EXPECT_EQ(calculador.GetRed(), &red);

    red.AddNodoDatos("N1", 0, 0, 0, 0);
    red.AddNodoDatos("N2", 100, 0, 0, 0);
    red.AddNodoDatos("N3", 200, 0, 0, 0);
    red.AddTubo("T1", "N1", "N2", 0.3, 100, 0.0001, 0);
    red.AddBombaCompleta("B1", "N2", "N3", 30, 20, 10, 0, 0.05, 0.1, 0.1, 10, 0.0001, 0);
    // The calculator's setters write to the shared TCosto, as the check on its coefficient shows.
    calculador.SetCoeficiente1(1);
    calculador.SetExponente1(1);
    EXPECT_EQ(TCosto::GetInstance().GetCoeficiente1(), 1);
    // Diameters are stored in metres but priced in millimetres: T1 gives 100 * 300 = 30000, and
    // the pump's own pipe of 10 m and 0.1 m adds 10 * 100 = 1000.
    EXPECT_DOUBLE_EQ(calculador.CalcularCostoRed(red), 100 * 300 + 10 * 100);
}

}  // namespace
