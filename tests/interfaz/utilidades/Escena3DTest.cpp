/*
 * Checks the 3D scene against figures worked out by hand: where points fall on the view, in which
 * order things are painted, and how surfaces and contours are coloured. The fixture sets the view
 * size and a hidden series that fixes the axes, and each test then sets angles, adds its series
 * and reads the primitives. These are asked for again after a change of settings, and must show
 * the new values.
 */
#include <gtest/gtest.h>

#include "interfaz/utilidades/Escena3D.h"

namespace {

// A 1009 x 646 view of the box 0..10 on every axis: the unit cube's edge is 323 pixels.
class Vista3D : public ::testing::Test {
protected:
    void SetUp() override {
        escena.SetTamano(1009, 646);
        auto caja = escena.AgregarSerie<TSeriePuntos>();
        // The hidden points stretch the axes to 0..10 but paint nothing, so tests can count
        // primitives without allowing for them.
        caja->puntero.visible = false;
        caja->AddXYZ(0, 0, 0, "", 0);
        caja->AddXYZ(10, 10, 10, "", 0);
    }

    void Esperar(double x, double y, double z, double px, double py, double profundidad) const {
        const auto p = escena.Proyeccion().Proyectar(x, y, z);
        EXPECT_NEAR(p.pixel.x, px, 1e-6) << x << " " << y << " " << z;
        EXPECT_NEAR(p.pixel.y, py, 1e-6) << x << " " << y << " " << z;
        EXPECT_NEAR(p.profundidad, profundidad, 1e-9) << x << " " << y << " " << z;
    }

    // Nodes of a grid of n x n over 0..10 with the value f(x, z).
    template <class F>
    std::shared_ptr<TSerieSuperficie> Superficie(int n, F f) {
        auto s = escena.AgregarSerie<TSerieSuperficie>();
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                // The grid needs n of at least 2, since n - 1 divides. Nodes are added along x
                // within each z, so node k is j * n + i: in a 3 x 3 grid, 0 is a corner and 4 the
                // centre.
                const double x = 10.0 * i / (n - 1), z = 10.0 * j / (n - 1);
                s->AddXYZ(x, f(x, z), z, 0x00FF00);
            }
        return s;
    }

    std::vector<TPrimitiva> Poligonos() const {
        std::vector<TPrimitiva> r;
        for (const auto& p : escena.Primitivas())
            if (p.tipo == TTipoPrimitiva::Poligono) r.push_back(p);
        return r;
    }

    TEscena3D escena;
};

// The box centre falls on the view centre (504.5, 323) at depth 0. Half an edge is 161.5 pixels,
// so x = 10 lands at 666 and y = 10, going up, at 161.5. Depth grows away from the viewer.
TEST_F(Vista3D, FrontViewAtZeroZeroShowsXAcrossYUpAndZAsDepth) {
    escena.rotacion = escena.elevacion = 0;
    Esperar(5, 5, 5, 504.5, 323, 0);
    Esperar(10, 10, 10, 666, 161.5, 0.5);
    Esperar(0, 10, 0, 343, 161.5, -0.5);
    Esperar(10, 0, 0, 666, 484.5, -0.5);
}

// Height does not move a point sideways: (10, 0, 0) and (10, 10, 0) share pixel x. The opposite
// corners (10, 0, 0) and (0, 10, 10) mirror each other about the centre, with depths of opposite
// sign.
TEST_F(Vista3D, TurnedViewAt330And345) {
    escena.rotacion = 330;
    escena.elevacion = 345;
    Esperar(10, 0, 0, 563.613102711, 536.095893526, -0.530330086);
    Esperar(0, 10, 10, 445.386897289, 109.904106474, 0.530330086);
    Esperar(10, 10, 0, 563.613102711, 224.101851635, -0.789149131);
}

// Zoom 200 doubles the offset from the centre, 161.5 to 323, and leaves the depth alone. Dragging
// turns half a degree per pixel and wraps: 350 + 20 gives 10, and 5 - 10 gives 355.
TEST_F(Vista3D, ZoomScalesAboutTheCentreAndDragsTurnWithinOneTurn) {
    escena.rotacion = escena.elevacion = 0;
    escena.zoom = 200;
    Esperar(10, 10, 10, 827.5, 0, 0.5);
    escena.rotacion = 350;
    escena.elevacion = 5;
    escena.Girar(40, -20);
    EXPECT_DOUBLE_EQ(escena.rotacion, 10);
    EXPECT_DOUBLE_EQ(escena.elevacion, 355);
}

// The colours serve as labels: z values 9, 4 and 1 must come out in that order, so nearer points
// cover farther ones.
TEST_F(Vista3D, PrimitivesArePaintedBackToFront) {
    escena.rotacion = escena.elevacion = 0;
    auto puntos = escena.AgregarSerie<TSeriePuntos>();
    puntos->AddXYZ(5, 5, 1, "", 1);
    puntos->AddXYZ(5, 5, 9, "", 2);
    puntos->AddXYZ(5, 5, 4, "", 3);
    std::vector<TColor> orden;
    for (const auto& p : escena.Primitivas()) orden.push_back(p.colorRelleno);
    EXPECT_EQ(orden, (std::vector<TColor>{2, 3, 1}));
}

TEST_F(Vista3D, SurfaceCellsAreQuadsAndABlankedNodeDropsItsQuads) {
    auto s = Superficie(3, [](double x, double) { return x; });
    EXPECT_EQ(Poligonos().size(), 4u);
    // The first surface has to go, or its four cells would be counted with those of the next one.
    escena.LimpiarSeries();
    s = Superficie(3, [](double x, double) { return x; });
    // Takes a copy, because Limpiar empties the series that the nodes are then added back to.
    auto nodos = s->Nodos();
    s->Limpiar();
    // The centre node belongs to all four cells, so blanking it leaves none; the corner blanked
    // further down belongs to one, which leaves three.
    for (size_t k = 0; k < nodos.size(); ++k) s->AddXYZ(nodos[k].x, nodos[k].y, nodos[k].z, k == 4 ? kColorNinguno : 1);
    EXPECT_TRUE(Poligonos().empty());
    s->Limpiar();
    for (size_t k = 0; k < nodos.size(); ++k) s->AddXYZ(nodos[k].x, nodos[k].y, nodos[k].z, k == 0 ? kColorNinguno : 1);
    EXPECT_EQ(Poligonos().size(), 3u);
}

TEST_F(Vista3D, TransparencyGridPenAndPaletteOfTheSurface) {
    // Lighting is off so that the fill can be compared with the palette colour itself.
    escena.luz = false;
    auto s = Superficie(2, [](double x, double) { return x; });
    s->transparencia = 40;
    s->lineasVisibles = false;
    s->usarPaleta = true;
    s->paleta.AddNivel(0, ColorRGB(0, 0, 0));
    s->paleta.AddNivel(10, ColorRGB(200, 100, 0));
    const auto p = Poligonos();
    ASSERT_EQ(p.size(), 1u);
    // Transparency is a percentage: 40 leaves an opacity of 1 - 0.4 = 0.6.
    EXPECT_DOUBLE_EQ(p[0].opacidad, 0.6);
    EXPECT_EQ(p[0].colorPluma, kColorNinguno);
    EXPECT_EQ(p[0].colorRelleno, ColorRGB(100, 50, 0));  // the cell's mean value 5, halfway
    s->lineasVisibles = true;
    s->estiloLineas = TEstiloPluma::Guiones;
    EXPECT_EQ(Poligonos()[0].colorPluma, kColorNegro);
    EXPECT_EQ(Poligonos()[0].estiloPluma, TEstiloPluma::Guiones);
}

// Ambient light is the share of the colour kept by a face seen edge on, 0.55 until the test
// changes it. A face turned straight to the viewer keeps its full colour, even with the ambient at
// 0.2.
TEST_F(Vista3D, LightDarkensFillsThatTurnAwayFromTheViewer) {
    escena.rotacion = escena.elevacion = 0;
    auto s = Superficie(2, [](double, double) { return 5.0; });
    s->AddXYZ(0, 0, 20, 0);  // widens the box; the flat cell is seen edge on
    const TColor visto = Poligonos()[0].colorRelleno;
    EXPECT_EQ(visto, TUtilidadesColor::Escalar(0x00FF00, 0.55));
    escena.luzAmbiente = 0.2;  // a dimmer ambient light darkens what is not lit head-on
    EXPECT_EQ(Poligonos()[0].colorRelleno, TUtilidadesColor::Escalar(0x00FF00, 0.2));
    escena.elevacion = 270;  // from straight above
    EXPECT_EQ(Poligonos()[0].colorRelleno, 0x00FF00);
}

// Values run from 0 to 10, so a single level falls at 5 and is drawn at that height. With
// alturaNivel off the line drops to the floor of the box, 323 + 161.5 = 484.5.
TEST_F(Vista3D, ContoursAtTheirLevelHeight) {
    escena.rotacion = escena.elevacion = 0;
    auto c = escena.AgregarSerie<TSerieContornos>();
    c->numNiveles = 1;
    for (const double z : {0.0, 10.0})
        for (const double x : {0.0, 10.0}) c->AddXYZ(x, x, z, 0);
    const auto p = escena.Primitivas();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NEAR(p[0].puntos[0].y, 323, 1e-9);  // level 5 is the middle height
    c->alturaNivel = false;
    EXPECT_NEAR(escena.Primitivas()[0].puntos[0].y, 484.5, 1e-9);
}

}  // namespace
