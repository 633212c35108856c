/*
 * Checks what the network drawing puts into a scene, in plan and in isometric view, and what it
 * says about each element. The Dibujo fixture loads a small network into r, TDibujoRed reads it
 * and fills a TEscenaMapa, and the tests inspect the resulting series: order, colour, size, label
 * and the element each belongs to. Tests that compare heads or diameters first call
 * CalcularSubModulos and then DisenarRed. Rotations, view presets and the pump summary are tested
 * without the fixture.
 */
#include "pelmar2b/DibujoRed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ProyectoPrueba.h"
#include "interfaz/utilidades/EscenaMapa.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "pelmar2b/HidraUtils.h"
#include "pelmar2b/ResumenBomba.h"

using namespace pelmar2b;

namespace {

// Radians per degree; the rotation functions and the view angles work in radians.
constexpr double kGrado = std::numbers::pi / 180;

TEST(RotaUtils, RotacionesYProyeccionIsometrica) {
    // A quarter turn about z carries the x axis onto the y axis.
    const TPunto3D z = RotaUtils::RotarZ(90 * kGrado, 1, 0, 0);
    EXPECT_NEAR(z.x, 0, 1e-12);
    EXPECT_NEAR(z.y, 1, 1e-12);
    EXPECT_NEAR(z.z, 0, 1e-12);
    const TPunto3D y = RotaUtils::RotarY(90 * kGrado, 1, 0, 0);  // x towards z
    EXPECT_NEAR(y.z, 1, 1e-12);
    const TPunto3D x = RotaUtils::RotarX(90 * kGrado, 0, 1, 0);  // y towards z
    EXPECT_NEAR(x.z, 1, 1e-12);

    const TVistaIsometrica v = VistaInicial();
    // Each axis is projected alone. With 30 degrees, x goes right and up to (10 * cos 30, 10 * sin
    // 30) = (8.660, 5), y is its mirror image to the left, and z goes straight up at full length.
    const TPuntoPlano a = v.Proyectar(10, 0, 0), b = v.Proyectar(0, 0, 10), c = v.Proyectar(0, 10, 0);
    EXPECT_NEAR(a.x, 8.660, 5e-4);
    EXPECT_NEAR(a.y, 5, 1e-12);
    EXPECT_NEAR(b.x, 0, 1e-12);
    EXPECT_NEAR(b.y, 10, 1e-12);
    EXPECT_NEAR(c.x, -8.660, 5e-4);
    EXPECT_NEAR(c.y, 5, 1e-12);
}

TEST(RotaUtils, PresetsDevuelvenAngulosYAnulanRotaciones) {
    const double esperados[4][2] = {{30, 30}, {-30, -30}, {120, -30}, {-30, 120}};
    for (int i = 0; i < 4; ++i) {
        TVistaIsometrica v = VistaInicial();
        // The view is disturbed first, so the preset has to overwrite the angles and clear the
        // rotations; an untouched view could pass without either.
        v.alfa += PasoVista();
        v.gamaX = v.gamaY = v.gamaZ = 1;
        v.AplicarPreset(i);
        EXPECT_NEAR(v.alfa, esperados[i][0] * kGrado, 1e-12) << i;
        EXPECT_NEAR(v.beta, esperados[i][1] * kGrado, 1e-12) << i;
        EXPECT_EQ(v.gamaX + v.gamaY + v.gamaZ, 0) << i;
    }
    EXPECT_STREQ(kPresetsVista[1].nombre, "Isométrico 2");
    EXPECT_NEAR(PasoVista(), 15 * kGrado, 1e-15);
}

// Expected look of one series: a line (width) or a point series (pointer size and shape).
struct TAspecto {
    bool linea;
    TColor color;
    // For a line, ancho is the pen width and alto is not read; for points they are the pointer's
    // width and height.
    int ancho, alto;
    TElementoRed elemento;
};

class Dibujo : public ::testing::Test {
protected:
    // The framework builds a new fixture for each test, so calculating or designing r in one test
    // does not affect another.
    Dibujo() { ProyectoConRed(r); }

    // Compares series by position, so the expected list must follow the drawing order. The ASSERT
    // on the count protects the indexing below it. A failed ASSERT leaves only this function, and
    // the calling test goes on.
    static void Comprobar(const TEscenaMapa& e, const std::vector<TAspecto>& aspectos) {
        ASSERT_EQ(e.Series().size(), aspectos.size());
        for (size_t i = 0; i < aspectos.size(); ++i) {
            const TAspecto& a = aspectos[i];
            EXPECT_EQ(ElementoDeSerie(*e.Series()[i]), a.elemento) << i;
            if (a.linea) {
                // The cast gives null for a series of the other kind, which is then reported as a
                // failure instead of being dereferenced.
                const auto* s = dynamic_cast<const TSerieVectores*>(e.Series()[i].get());
                ASSERT_TRUE(s) << i;
                ASSERT_EQ(s->Segmentos().size(), 1u);
                EXPECT_EQ(s->Segmentos()[0].inicio.color, a.color) << i;
                EXPECT_EQ(s->anchoPluma, a.ancho) << i;
                EXPECT_EQ(s->altoFlecha, 0);
            } else {
                const auto* s = dynamic_cast<const TSeriePuntos*>(e.Series()[i].get());
                ASSERT_TRUE(s) << i;
                ASSERT_EQ(s->Puntos().size(), 1u);
                EXPECT_EQ(s->Puntos()[0].color, a.color) << i;
                EXPECT_EQ(s->puntero.ancho, a.ancho) << i;
                EXPECT_EQ(s->puntero.alto, a.alto) << i;
                // The shape follows from the expected width: 10 appears only for the sub-module,
                // drawn as a rectangle, and the rest are circles. Label series have a hidden
                // pointer, so their shape is not compared.
                const auto estilo = a.ancho == 10 ? TEstiloPuntero::Rectangulo : TEstiloPuntero::Circulo;
                if (s->puntero.visible) {
                    EXPECT_EQ(s->puntero.estilo, estilo) << i;
                }
            }
        }
    }

    // Draws a new scene and returns one text per point series, in drawing order: the three
    // positions, then the two pipe labels. Line series are skipped, and "-" stands for a mark that
    // is not shown.
    std::vector<std::string> Marcas(TEtiquetaNodo n, TEtiquetaTubo t) {
        TEscenaMapa e;
        TDibujoRed(r).Dibujar2D(e, n, t);
        std::vector<std::string> textos;
        for (const auto& s : e.Series())
            if (const auto* p = dynamic_cast<const TSeriePuntos*>(s.get()))
                textos.push_back(p->marcas.visibles ? p->Puntos()[0].etiqueta : "-");
        return textos;
    }

    // Pipes are indexed from 0 but shown to the user from 1, so tubo2 has index 1 and reads "Tubo
    // 2".
    const TElementoRed tubo1{TElementoRed::Tubo, 0}, tubo2{TElementoRed::Tubo, 1};
    // Positions count from 1 and run through the nodes first and then the sub-modules: here 1 and
    // 2 are nodes and 3 is sub-module 1, whose own index is 0.
    static TElementoRed Pos(int p) { return {TElementoRed::Posicion, p}; }
    Riego r;
};

TEST_F(Dibujo, Mapa2DSeriesEnOrdenConColoresYTamanos) {
    r.PrepararRed();
    TEscenaMapa e;
    TDibujoRed(r).Dibujar2D(e, TEtiquetaNodo::Ninguna, TEtiquetaTubo::Ninguna);
    // Pipes come first, then positions, then pipe labels. The checks below index by this order:
    // series 1 is the line of the second pipe and series 6 its label.
    Comprobar(e, {{true, kColorAzul, 2, 0, tubo1},
                  {true, kColorAzul, 2, 0, tubo2},
                  {false, kColorRojo, 6, 6, Pos(1)},
                  {false, kColorAmarillo, 4, 4, Pos(2)},
                  {false, kColorAzul, 10, 5, Pos(3)},
                  {false, kColorAzul, 5, 5, tubo1},
                  {false, kColorAzul, 5, 5, tubo2}});
    const auto& tramo = dynamic_cast<const TSerieVectores&>(*e.Series()[1]).Segmentos()[0];
    EXPECT_EQ(tramo.inicio.x, 100);
    EXPECT_EQ(tramo.x1, 200);  // the inlet of sub-module 1
    const auto& rotulo = dynamic_cast<const TSeriePuntos&>(*e.Series()[6]);
    // The label hangs from an invisible point at the middle of the pipe: (100 + 200) / 2 = 150.
    EXPECT_FALSE(rotulo.puntero.visible);
    EXPECT_TRUE(rotulo.marcas.marco);
    EXPECT_EQ(rotulo.marcas.colorFondo, kColorBlanco);
    EXPECT_EQ(rotulo.Puntos()[0].x, 150);
}

TEST_F(Dibujo, TextosDeLasMarcasSegunLosItemsMarcados) {
    r.CalcularSubModulos();
    r.DisenarRed(40);
    const double caudal = r.CaudalSubModulo(0);
    const auto R2 = [](double v) { return FormatearReal(HidraUtils::Redondear(2, v)); };
    // Each pipe covers 100 in plan and rises 1, so its length follows the slope and is slightly
    // more than 100.
    const double L = std::hypot(100, 1);
    using V = std::vector<std::string>;
    EXPECT_EQ(Marcas(TEtiquetaNodo::Ninguna, TEtiquetaTubo::Ninguna), V({"-", "-", "-", "-", "-"}));
    EXPECT_EQ(Marcas(TEtiquetaNodo::ID, TEtiquetaTubo::ID), V({"1", "2", "3", "1", "2"}));
    EXPECT_EQ(Marcas(TEtiquetaNodo::Elevacion, TEtiquetaTubo::Diametro),
              V({"0", "1", "2", FormatearReal(r.DiametroTubo(0)), FormatearReal(r.DiametroTubo(1))}));
    EXPECT_EQ(Marcas(TEtiquetaNodo::LGH, TEtiquetaTubo::Longitud),
              V({R2(r.LGHNodo(1)), R2(r.LGHNodo(2)), R2(r.LGHNodo(3)), R2(L), R2(L)}));
    // Pressure is the LGH less the elevation, which is 0, 1 and 2 along the line. Flow is
    // multiplied by 1000 to show litres per second.
    EXPECT_EQ(Marcas(TEtiquetaNodo::Presion, TEtiquetaTubo::Caudal),
              V({R2(r.LGHNodo(1)), R2(r.LGHNodo(2) - 1), R2(r.LGHNodo(3) - 2), R2(caudal * 1000), R2(caudal * 1000)}));
    // Only the sub-module draws water, so both nodes show 0 and the two pipes above carry the same
    // flow.
    EXPECT_EQ(Marcas(TEtiquetaNodo::Demanda, TEtiquetaTubo::Ninguna), V({"0", "0", R2(caudal * 1000), "-", "-"}));
}

TEST_F(Dibujo, Vista3DAntesYDespuesDelDiseno) {
    r.CalcularSubModulos();
    r.DisenarRed(40);
    const TVistaIsometrica v = VistaInicial();
    TEscenaMapa e;
    TDibujoRed(r).Dibujar3D(e, v, false);
    const std::vector<TAspecto> suelo = {{true, kColorAzul, 2, 0, tubo1},
                                         {true, kColorAzul, 2, 0, tubo2},
                                         {false, kColorRojo, 6, 6, Pos(1)},
                                         {false, kColorAmarillo, 4, 4, Pos(2)},
                                         {false, kColorAzul, 10, 5, Pos(3)}};
    Comprobar(e, suelo);
    // The pipe to the inlet ends at the inlet's own elevation.
    const auto& tramo = dynamic_cast<const TSerieVectores&>(*e.Series()[1]).Segmentos()[0];
    EXPECT_NEAR(tramo.x1, v.Proyectar(200, 0, 2).x, 1e-12);
    EXPECT_NEAR(tramo.y1, v.Proyectar(200, 0, 2).y, 1e-12);

    // Clearing first makes the counts and indexes below refer to the second drawing alone.
    e.LimpiarSeries();
    TDibujoRed(r).Dibujar3D(e, v, true);
    std::vector<TAspecto> conCabezas = suelo;
    // The head lines follow the five ground series: pipes at 5 and 6, then one vertical per
    // position at 7 to 9. That is why series 5 belongs to the first pipe and series 9 to the
    // sub-module.
    for (const TElementoRed t : {tubo1, tubo2}) conCabezas.push_back({true, kColorRojo, 1, 0, t});
    for (int p = 1; p <= 3; ++p) conCabezas.push_back({true, kColorRojo, 1, 0, Pos(p)});
    Comprobar(e, conCabezas);
    const auto& cabeza = dynamic_cast<const TSerieVectores&>(*e.Series()[5]);
    EXPECT_TRUE(cabeza.puntero.visible);
    EXPECT_EQ(cabeza.puntero.estilo, TEstiloPuntero::Circulo);
    EXPECT_EQ(cabeza.puntero.ancho, 2);
    EXPECT_NEAR(cabeza.Segmentos()[0].inicio.y, v.Proyectar(0, 0, r.LGHNodo(1)).y, 1e-12);
    const auto& vertical = dynamic_cast<const TSerieVectores&>(*e.Series()[9]);
    EXPECT_EQ(vertical.estiloPluma, TEstiloPluma::Puntos);
    // The vertical rises from the ground at elevation 2 to the head. Height is projected at full
    // scale, so its drawn length equals the difference.
    EXPECT_NEAR(vertical.Segmentos()[0].y1 - vertical.Segmentos()[0].inicio.y, r.LGHNodo(3) - 2, 1e-9);
}

TEST_F(Dibujo, MensajesDeTuboNodoYSubModulo) {
    r.CalcularSubModulos();
    r.DisenarRed(40);
    const TDibujoRed d(r);
    // Messages round to three decimals, while the labels on the map use two; length and diameter
    // are written unrounded.
    const auto R3 = [](double v) { return FormatearReal(HidraUtils::Redondear(3, v)); };
    EXPECT_EQ(d.Mensaje(tubo2), "Tubo 2\nQ = " + R3(r.CaudalTubo(1) * 1000) + " lts/s\nL = " +
                                    FormatearReal(r.LongitudTubo(1)) + " m\nD = " + FormatearReal(r.DiametroTubo(1)) +
                                    " pulg");
    EXPECT_EQ(d.Mensaje(Pos(2)), "Nodo 2\nQ = " + R3(r.CaudalNodo(2) * 1000) + " lts/s\nH = " +
                                     R3(r.PresionNodo(2)) + " m\nz = 1 m\nLGH = " + R3(r.LGHNodo(2)) + " m");
    EXPECT_EQ(d.Mensaje(Pos(3)), "Submódulo 1\nX = 200\nY = 0\nZ = 2\nQ = " + R3(r.CaudalSubModulo(0) * 1000) +
                                     " lts/s\nH = " + R3(r.CabezaSubModulo(0)) + " m");
}

// A click finds the element under the mouse through the series it belongs to.
TEST_F(Dibujo, UnClicNombraElElementoBajoElRaton) {
    r.CalcularSubModulos();
    TEscenaMapa e;
    TDibujoRed(r).Dibujar2D(e, TEtiquetaNodo::ID, TEtiquetaTubo::ID);
    const auto t = e.Transformacion();
    // Captures the scene by reference, so the same lambda also serves the isometric drawing made
    // further down. No series under the point gives nullopt.
    const auto elemento = [&](TPuntoPixel p) -> std::optional<TElementoRed> {
        const auto i = e.SerieEn(p, 3);
        return i ? ElementoDeSerie(*e.Series()[*i]) : std::nullopt;
    };
    EXPECT_EQ(elemento(t.ValorAPixel(200, 0)), Pos(3));
    EXPECT_EQ(elemento(t.ValorAPixel(100, 0)), Pos(2));
    EXPECT_EQ(elemento(t.ValorAPixel(50, 0)), tubo1);  // labels are not hit
    EXPECT_EQ(elemento(t.ValorAPixel(150, 0)), tubo2);
    // Same column as the first pipe but near the edge of the image, where nothing is drawn.
    EXPECT_EQ(elemento({t.ValorAPixel(50, 0).x, 2}), std::nullopt);

    r.DisenarRed(40);
    e.LimpiarSeries();
    const TVistaIsometrica v = VistaInicial();
    TDibujoRed(r).Dibujar3D(e, v, true);
    // Read again after the redraw, because pixels worked out for the plan do not apply to the
    // isometric view.
    const auto u = e.Transformacion();
    const auto pixel = [&](double x, double y, double z) {
        const TPuntoPlano q = v.Proyectar(x, y, z);
        return u.ValorAPixel(q.x, q.y);
    };
    EXPECT_EQ(elemento(pixel(200, 0, 2)), Pos(3));
    // Clicking at head height, away from the ground symbol, still names the node through its
    // vertical line.
    EXPECT_EQ(elemento(pixel(100, 0, r.LGHNodo(2))), Pos(2));
    // The head line is straight between its ends, so its midpoint lies at the mean of the two
    // heads.
    EXPECT_EQ(elemento(pixel(150, 0, (r.LGHNodo(2) + r.LGHNodo(3)) / 2)), tubo2);
}

TEST(ResumenBomba, PotenciasYOptimizacion) {
    // Power is 9.81 * flow * head in kW, to two decimals: 9.81 * 0.01 * 40 = 3.924 gives 3.92, and
    // with 32.5 it is 3.188, giving 3.19.
    const TResumenBomba r = ResumirBomba(0.01, 40, 32.5);
    EXPECT_EQ(r.cabezaActual, 40);
    EXPECT_EQ(r.potenciaActual, 3.92);
    EXPECT_EQ(r.cabezaNecesaria, 32.5);
    EXPECT_EQ(r.potenciaNecesaria, 3.19);
    EXPECT_TRUE(r.optimizable);
    // A negative required head, or no flow at all, leaves nothing to optimise even though the
    // current head is higher.
    EXPECT_FALSE(ResumirBomba(0.01, 40, -3).optimizable);
    EXPECT_FALSE(ResumirBomba(0, 40, 32.5).optimizable);
}

}  // namespace
