// The six head-line curves and their factory.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "logica/diseno/Ecuacion2DFactory.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

class Ecuacion2DPrueba : public ::testing::Test {
protected:
    // The factory is shared and keeps its quadratic curve between tests, so the sag is put back
    // both before and after each test; otherwise a value left by one would change the 87 expected
    // in another.
    Ecuacion2DPrueba() { fabrica.GetCuadratica().SetFlecha(TEcuacionCuadratica::kFlechaInicial); }
    ~Ecuacion2DPrueba() override { fabrica.GetCuadratica().SetFlecha(TEcuacionCuadratica::kFlechaInicial); }
    TEcuacion2DFactory& fabrica = TEcuacion2DFactory::GetInstance();
};

TEST_F(Ecuacion2DPrueba, CurvasPorDosPuntosEvaluadasEnLaMitad) {
    const struct {
        const char* nombre;
        double en500;
    } casos[] = {
        {"Lineal", 90},       {"Cuadrática", 87},    {"Catenaria", 84.853},
        {"Elíptica", 82.679}, {"Gaussiana", 94.574}, {"Recíproca", 88.889},
    };
    for (const auto& c : casos) {
        TEcuacion2DGenerica& curva = fabrica.GetEcuacion2D(c.nombre);
        curva.SetParametros(0, 100, 1000, 80);
        // The expected values have three decimals, hence a tolerance of half a unit in the last
        // one. The two end points have to be met almost exactly.
        EXPECT_NEAR(curva.Evaluar(500), c.en500, 5e-4) << c.nombre;
        EXPECT_NEAR(curva.Evaluar(0), 100, 1e-9) << c.nombre;
        EXPECT_NEAR(curva.Evaluar(1000), 80, 1e-9) << c.nombre;
    }
}

TEST_F(Ecuacion2DPrueba, LaFlechaDeLaCuadratica) {
    TEcuacionCuadratica& cuadratica = fabrica.GetCuadratica();
    EXPECT_EQ(&fabrica.GetEcuacion2D("Cuadrática"), &cuadratica);
    cuadratica.SetFlecha(0);
    cuadratica.SetParametros(0, 100, 1000, 80);
    // With no sag the curve is the straight line: 100 - 20 x 250 / 1000 = 95.
    EXPECT_NEAR(cuadratica.Evaluar(250), 95, 1e-9);
    EXPECT_NEAR(cuadratica.Evaluar(500), 90, 1e-9);
    cuadratica.SetFlecha(-0.15);
    cuadratica.SetParametros(0, 100, 1000, 80);
    // The middle moves by the sag times the start head minus the end head: 90 + (-0.15) x 20 = 87.
    EXPECT_NEAR(cuadratica.Evaluar(500), 87, 1e-9);
    TEcuacionCuadratica propia(0.25);
    propia.SetParametros(0, 50, 200, 70);
    // On a rising line that difference is negative, so a positive sag lowers the middle: 60 + 0.25
    // x (50 - 70) = 55.
    EXPECT_NEAR(propia.Evaluar(100), 55, 1e-9);
}

TEST_F(Ecuacion2DPrueba, NombresYErrores) {
    EXPECT_EQ(fabrica.GetNombres(),
              (std::vector<std::string>{"Catenaria", "Cuadrática", "Elíptica", "Gaussiana", "Lineal", "Recíproca"}));
    // Names must match with their accents; the plain spelling is rejected.
    EXPECT_EQ(Mensaje([&] { fabrica.GetEcuacion2D("Cuadratica"); }),
              "[TEcuacion2DFactory.GetEcuacion2D]\nCuadratica no es ID valido de Ecuacion\nNumEcuaciones = 6");
    TEcuacion2DGenerica& catenaria = fabrica.GetEcuacion2D("Catenaria");
    // The catenary refuses two equal heads, and in the next case a head of 0.
    EXPECT_EQ(Mensaje([&] { catenaria.SetParametros(0, 80, 1000, 80); }),
              "[TEcuacionCatenaria.SetParametros]:Los parametros no son validos\nXmin:=0\n\nXmax:=1000\n\nYmin:=80\n\n"
              "Ymax:=80");
    EXPECT_EQ(Mensaje([&] { catenaria.SetParametros(0, 0, 10, 5); }),
              "[TEcuacionCatenaria.SetParametros]:Los parametros no son validos\nXmin:=0\n\nXmax:=10\n\nYmin:=0\n\n"
              "Ymax:=5");
}

TEST_F(Ecuacion2DPrueba, CatenariaCreciente) {
    TEcuacion2DGenerica& catenaria = fabrica.GetEcuacion2D("Catenaria");
    catenaria.SetParametros(0, 80, 1000, 100);
    EXPECT_NEAR(catenaria.Evaluar(0), 80, 1e-9);
    EXPECT_NEAR(catenaria.Evaluar(1000), 100, 1e-9);
    // The same middle value as for the fall from 100 to 80: swapping the ends mirrors the curve.
    EXPECT_NEAR(catenaria.Evaluar(500), 84.853, 5e-4);
}

}  // namespace
