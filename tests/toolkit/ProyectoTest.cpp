/*
 * Checks how a project's raw input becomes data ready for solving: pump curves are classified,
 * validated and converted to internal units, and tank levels are turned into volumes and back.
 * Conversion factors are computed first, because both preparations are given a project that
 * already holds them. Bad input comes back as a numeric code.
 */
#include "toolkit/Proyecto.h"

#include <gtest/gtest.h>

using namespace nalvoend;

namespace {

TProyecto ProyectoConBomba(std::vector<double> x, std::vector<double> y,
                           TUnidadCaudal unidad = TUnidadCaudal::CFS) {
    TProyecto p;
    p.opciones.unidadCaudal = unidad;
    // The factors depend on the flow unit, so the unit has to be set before this call.
    p.factores = CalcularFactores(p.opciones);
    p.curvas.push_back({"C1", std::move(x), std::move(y)});
    TLinea bomba;
    bomba.tipo = TTipoLinea::Bomba;
    bomba.curva = 0;
    p.lineas.push_back(bomba);
    return p;
}

TEST(PrepararCurvaLinea, TipoYCodigoSegunLosPuntos) {
    struct Caso {
        std::vector<double> x, y;
        int codigo;
        TTipoBomba tipo;
    };
    // One point, or three starting at zero flow, give Potencial; two points, or three starting at
    // flow 1, give Personalizada. The type is expected even when the points fail with 227.
    const Caso casos[] = {
        {{2.0}, {100.0}, 0, TTipoBomba::Potencial},
        {{0.0, 1.0, 2.0}, {50.0, 40.0, 10.0}, 0, TTipoBomba::Potencial},
        {{1.0, 2.0, 3.0}, {50.0, 40.0, 10.0}, 0, TTipoBomba::Personalizada},
        {{0.0, 1.0, 2.0}, {50.0, 60.0, 10.0}, 227, TTipoBomba::Potencial},
        {{0.0, 2.0, 1.0}, {50.0, 40.0, 10.0}, 227, TTipoBomba::Potencial},
        {{1.0, 2.0}, {10.0, 20.0}, 227, TTipoBomba::Personalizada},
        {{0.0}, {10.0}, 227, TTipoBomba::Potencial},
    };
    for (const auto& c : casos) {
        TProyecto p = ProyectoConBomba(c.x, c.y);
        // The index 1 % size becomes 0 for a one-point curve, so the message does not read past
        // its end.
        EXPECT_EQ(PrepararCurvaLinea(p, p.lineas[0]), c.codigo) << c.x.size() << " " << c.y[1 % c.y.size()];
        EXPECT_EQ(p.lineas[0].tipoBomba, c.tipo);
    }
}

TEST(PrepararCurvaLinea, PuntosEnUnidadesInternas) {
    TProyecto p = ProyectoConBomba({10.0, 20.0, 30.0, 40.0}, {30.0, 25.0, 15.0, 5.0}, TUnidadCaudal::LPS);
    TLinea& b = p.lineas[0];
    ASSERT_EQ(PrepararCurvaLinea(p, b), 0);
    ASSERT_EQ(b.curvaQ.size(), 4u);
    // 10 L/s is about 0.3531 cfs, and 5 m is about 16.40 ft.
    EXPECT_NEAR(b.curvaQ[0], 10.0 / 28.317, 1e-12);
    EXPECT_NEAR(b.curvaH[3], 5.0 / 0.3048, 1e-9);
}

TEST(PrepararCurvaLinea, BombaSinCurvaNiPotencia) {
    TProyecto p = ProyectoConBomba({1.0}, {1.0});
    p.lineas[0].curva = -1;
    EXPECT_EQ(PrepararCurvaLinea(p, p.lineas[0]), 226);
    p.lineas[0].tipoBomba = TTipoBomba::PotenciaConstante;
    p.lineas[0].potencia = 0.0;
    EXPECT_EQ(PrepararCurvaLinea(p, p.lineas[0]), 226);
    p.lineas[0].potencia = 5.0;
    EXPECT_EQ(PrepararCurvaLinea(p, p.lineas[0]), 0);
}

TEST(GeometriaTanque, CilindricoYConCurvaDeVolumen) {
    TProyecto p;
    p.factores = CalcularFactores(p.opciones);
    TNodo t;
    t.tipo = TTipoNodo::Tanque;
    t.diametro = 2.0;
    t.nivelMin = 1.0;
    t.nivelInicial = 2.0;
    t.nivelMax = 4.0;
    ASSERT_EQ(CalcularGeometriaTanque(p, t), 0);
    const double area = 3.14159265358979 * 1.0;
    EXPECT_NEAR(t.volumenMin, area, 1e-9);
    EXPECT_NEAR(t.volumenInicial, 2.0 * area, 1e-9);
    EXPECT_NEAR(NivelTanque(t, VolumenTanque(t, 3.5)), 3.5, 1e-12);

    p.curvas.push_back({"V", {0.0, 2.0, 5.0}, {0.0, 100.0, 400.0}});
    t.curvaVolumen = 0;
    ASSERT_EQ(CalcularGeometriaTanque(p, t), 0);
    // Linear interpolation: level 1 is halfway to 100, giving 50; level 4 gives 100 + 300 * 2/3 =
    // 300.
    EXPECT_NEAR(t.volumenMin, 50.0, 1e-9);
    EXPECT_NEAR(t.volumenMax, 300.0, 1e-9);
    EXPECT_NEAR(NivelTanque(t, 200.0), 3.0, 1e-12);

    t.nivelMax = 6.0;  // above the curve: its last segment extended
    ASSERT_EQ(CalcularGeometriaTanque(p, t), 0);
    // One unit past the end at slope 300 / 3 adds 100 to 400.
    EXPECT_NEAR(t.volumenMax, 500.0, 1e-9);
    t.curvaVolumen = -1;
    t.nivelInicial = 0.5;  // below the minimum level
    EXPECT_EQ(CalcularGeometriaTanque(p, t), 225);
}

}  // namespace
