// The profiles of the chart forms and the 3-D drawing of one sub-module.
#include "pelmar2b/PerfilesRiego.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "interfaz/utilidades/EscenaMapa.h"
#include "pelmar2b/DibujoSubModulo.h"
#include "pelmar2b/HidraUtils.h"
#include "tests/pelmar2b/ProyectoPrueba.h"

namespace pelmar2b {
namespace {

// Sub-module 0: two laterals of 25 plants generated as a pair on one junction; sub-module 1
// (the network's inlet, 6 laterals) fed through the small network.
class Perfiles : public ::testing::Test {
protected:
    Perfiles() {
        // 50 plants over 2 laterals give 25 on each. This call comes first so that the pair
        // becomes sub-module 0, the index used throughout these tests.
        r.GenerarLaterales(50, 2, 10, 20, 3, 50, 0.0015, 16, 0.0015, 6, 2, 0);
        ProyectoConRed(r);
    }
    Riego r;
};

TEST_F(Perfiles, ALateralOf25PlantsGives26PointsFromTheJunction) {
    r.CalcularSubModulos();
    const TPerfil presion = PerfilLateral(r, 0, 1, true);
    // 25 plants plus the junction, which is point 0.
    ASSERT_EQ(presion.H.size(), 26u);
    EXPECT_TRUE(presion.Z.empty());
    EXPECT_TRUE(presion.LGH.empty());
    for (int i = 0; i < 26; ++i) {
        // The horizontal axis counts points; it is not a distance in metres.
        EXPECT_EQ(presion.H[i].x, i);
        EXPECT_EQ(presion.H[i].y, r.PresionEmisor(0, 1, i));
    }
    // The last argument selects the chart: true fills H with pressures, false fills Z with ground
    // heights and LGH with height plus pressure, leaving the other series empty.
    const TPerfil cotas = PerfilLateral(r, 0, 1, false);
    ASSERT_EQ(cotas.Z.size(), 26u);
    EXPECT_TRUE(cotas.H.empty());
    EXPECT_EQ(cotas.Z.back().x, 25);
    for (int i = 0; i < 26; ++i) {
        EXPECT_EQ(cotas.Z[i].y, r.ZEmisor(0, 1, i));
        EXPECT_DOUBLE_EQ(cotas.LGH[i].y, r.PresionEmisor(0, 1, i) + r.ZEmisor(0, 1, i));
    }
}

TEST_F(Perfiles, TheManifoldStartsAtTheInletAndPairsShareTheirDistance) {
    r.CalcularSubModulos();
    const TPerfil m = PerfilMultiple(r, 0, true);
    // One point for the inlet and one for each of the two laterals.
    ASSERT_EQ(m.H.size(), 3u);
    const TRegulador regulador = ReguladorSubModulo(r, 0);
    // The regulator's head is rounded to 2 decimals and its flow to 1 decimal in l/h. The profile
    // starts from this rounded head, so comparing it with CabezaSubModulo directly could fail.
    EXPECT_EQ(regulador.H, HidraUtils::Redondear(2, r.CabezaSubModulo(0)));
    EXPECT_EQ(regulador.Q, HidraUtils::Redondear(1, r.CaudalSubModulo(0) * 3.6e6));
    EXPECT_EQ(m.H[0].x, 0);
    EXPECT_EQ(m.H[0].y, regulador.H);
    EXPECT_DOUBLE_EQ(m.H[1].x, 6) << "the junction lies a = 6 m from the inlet";
    // Both laterals leave from the same junction, so they share a distance and the profile has two
    // points at one x.
    EXPECT_EQ(m.H[1].x, m.H[2].x);
    EXPECT_EQ(m.H[2].y, r.CabezaLateral(0, 1));
    const TPerfil z = PerfilMultiple(r, 0, false);
    EXPECT_EQ(z.Z[0].y, 3);
    // The inlet lies at height 3, so its head line is the rounded regulator head plus 3; the
    // junction is on the same level, and its line uses the lateral's unrounded head.
    EXPECT_DOUBLE_EQ(z.LGH[0].y, regulador.H + 3);
    EXPECT_DOUBLE_EQ(z.LGH[1].y, r.CabezaLateral(0, 0) + 3);
}

TEST(IndiceVigente, KeptWhileInsideTheCountOtherwiseZero) {
    EXPECT_EQ(IndiceVigente(2, 3), 2);
    // With 3 entries the last valid index is 2, so 3 falls back to 0. An empty list gives 0 as
    // well, so the result alone does not prove that an entry exists.
    EXPECT_EQ(IndiceVigente(3, 3), 0);
    EXPECT_EQ(IndiceVigente(5, 0), 0);
    EXPECT_EQ(IndiceVigente(-1, 4), 0);
}

// Titles, segment counts and colours of the series of a drawing.
struct TSerieVista {
    std::string titulo;
    size_t segmentos;  //!< points for a point series
    TColor color;
    // The defaulted comparison lets whole vectors of summaries be compared, so one assertion
    // covers order, titles, counts and colours.
    bool operator==(const TSerieVista&) const = default;
};

// Reduces a scene to comparable summaries, in drawing order. Series of neither of the two types
// are skipped, and point series get the fixed title "punto".
std::vector<TSerieVista> Vistas(const TEscenaGrafica& e) {
    std::vector<TSerieVista> v;
    for (const auto& s : e.Series()) {
        // An empty vector series has no first segment to take a colour from, so it reports colour
        // 0.
        if (const auto* l = dynamic_cast<const TSerieTitulada<TSerieVectores>*>(s.get()))
            v.push_back({l->titulo, l->Segmentos().size(), l->Segmentos().empty() ? 0 : l->Segmentos()[0].inicio.color});
        else if (const auto* p = dynamic_cast<const TSerieTitulada<TSeriePuntos>*>(s.get()))
            v.push_back({"punto", p->Puntos().size(), p->Puntos()[0].color});
    }
    return v;
}

TEST_F(Perfiles, TheSubModuleDrawingBeforeAndAfterTheCalculation) {
    constexpr TColor rojo = ColorRGB(255, 0, 0), verde = ColorRGB(0, 128, 0), azul = ColorRGB(0, 0, 255),
                     aguamarina = ColorRGB(0, 255, 255);
    TEscenaMapa e;
    // Before the calculation there are no heads to draw, so just the inlet, the manifold, the
    // junction and the laterals appear.
    TDibujoSubModulo(r).Dibujar(e, VistaInicial(), 0);
    const std::vector<TSerieVista> geometria = {{"punto", 1, aguamarina}, {"Múltiple ", 2, rojo},
                                                {"punto", 1, rojo},       {"Lateral ", 25, verde},
                                                {"Lateral ", 25, verde}};
    EXPECT_EQ(Vistas(e), geometria);

    r.CalcularSubModulos();
    // The drawing appends to the scene, so without this the geometry would be there twice.
    e.LimpiarSeries();
    TDibujoSubModulo(r).Dibujar(e, VistaInicial(), 0);
    std::vector<TSerieVista> todo = geometria;
    todo.push_back({"MultipleH ", 2, azul});
    todo.push_back({"", 25, azul});
    todo.push_back({"", 25, azul});
    // After the three head lines come the single-segment verticals: three titled ones for the
    // inlet and the two manifold points, then one untitled for each lateral.
    for (int i = 0; i < 3; ++i) todo.push_back({"MultipleH ", 1, azul});
    todo.push_back({"", 1, azul});
    todo.push_back({"", 1, azul});
    EXPECT_EQ(Vistas(e), todo);
    // The inlet's vertical runs from its head level down to the ground.
    const TVistaIsometrica v = VistaInicial();
    // Index 8 follows the 5 geometry series and the 3 head lines, which makes it the first
    // vertical, the one at the inlet.
    const auto& vertical = dynamic_cast<const TSerieVectores&>(*e.Series()[8]).Segmentos()[0];
    // The top is ground height 3 plus the head, projected with the same view as the drawing.
    const TPuntoPlano arriba = v.Proyectar(10, 20, 3 + r.CabezaSubModulo(0));
    const TPuntoPlano abajo = v.Proyectar(10, 20, 3);
    EXPECT_DOUBLE_EQ(vertical.inicio.y, arriba.y);
    EXPECT_DOUBLE_EQ(vertical.y1, abajo.y);
    EXPECT_DOUBLE_EQ(vertical.x1, abajo.x);
}

TEST(Tcubo, TwelveRedEdgesOfTheHundredMetreCube) {
    const Tcubo cubo;
    EXPECT_EQ(cubo.puntos[6].x, 100);
    EXPECT_EQ(cubo.puntos[6].y, 100);
    EXPECT_EQ(cubo.puntos[6].z, 100);
    TVistaIsometrica plano = VistaInicial();
    plano.alfa = 0;
    plano.beta = std::numbers::pi / 2;  // horizontal x, vertical z: the front face
    TEscenaMapa e;
    TDibujoSubModulo::DibujarCubo(e, plano, cubo);
    const auto vistas = Vistas(e);
    ASSERT_EQ(vistas.size(), 12u);
    // Every edge is a series of its own with a single segment.
    for (const TSerieVista& s : vistas) EXPECT_EQ(s, (TSerieVista{"", 1, ColorRGB(255, 0, 0)}));
    const auto& arista = dynamic_cast<const TSerieVectores&>(*e.Series()[1]).Segmentos()[0];  // 2-3
    // Seen from the front this edge is the right-hand vertical, from (100, 0) up to y = 100. The
    // tolerance is needed because pi/2 is not exact as a double, so its cosine is not exactly 0.
    EXPECT_NEAR(arista.inicio.x, 100, 1e-9);
    EXPECT_NEAR(arista.inicio.y, 0, 1e-9);
    EXPECT_NEAR(arista.y1, 100, 1e-9);
}

}  // namespace
}  // namespace pelmar2b
