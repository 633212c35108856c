/*
 * Checks how a map scene turns its series into ranges, a value-to-pixel transform and a list of
 * drawing primitives, and how zoom and hit test act on them. Every fixture test starts from a
 * fresh scene in which a hidden two-point series sets the automatic ranges, so the expected
 * results can be written as plain numbers. The tests add series, set their public fields and then
 * read the scene back. The order matters: a transform taken before a zoom or an axis change
 * describes the earlier axes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "interfaz/utilidades/EscenaMapa.h"

namespace {

// A 1009 x 646 map without axes showing x 0..100 and y 0..50 exactly.
class Mapa : public ::testing::Test {
protected:
    void SetUp() override {
        // With the axes hidden the side margins are 8 pixels, which leaves 1009 - 16 = 993 for the
        // plot area.
        escena.ejesVisibles = false;
        escena.SetTamano(1009, 646);
        auto extension = escena.AgregarSerie<TSeriePuntos>();
        // The points of this series still count for the ranges, but a visible pointer would add
        // two primitives to the counts that the tests compare.
        extension->puntero.visible = false;
        extension->AddXYZ(0, 0, 0, "", kColorBlanco);
        extension->AddXYZ(100, 50, 0, "", kColorBlanco);
    }

    // Copies the primitives of one kind in painting order. Each call asks the scene for a new
    // list, so a test can change a field of a series and call again to see the effect.
    std::vector<TPrimitiva> DeTipo(TTipoPrimitiva tipo) const {
        std::vector<TPrimitiva> r;
        for (const auto& p : escena.Primitivas())
            if (p.tipo == tipo) r.push_back(p);
        return r;
    }

    TEscenaMapa escena;
};

TEST_F(Mapa, AutomaticAxesTakeInEverySeriesAndValuesRoundTripThroughPixels) {
    const TRectanguloPixel a = escena.AreaGrafico();
    EXPECT_EQ(a.izquierda, 8);
    EXPECT_EQ(a.ancho, 1009 - 16);
    const TTransformacion2D t = escena.Transformacion();
    // Pixels grow downwards and values upwards: y 0 lies on the bottom edge, arriba + alto, and y
    // 50 on the top edge, arriba.
    const TPuntoPixel origen = t.ValorAPixel(0, 0), esquina = t.ValorAPixel(100, 50);
    EXPECT_DOUBLE_EQ(origen.x, a.izquierda);
    EXPECT_DOUBLE_EQ(origen.y, a.arriba + a.alto);
    EXPECT_DOUBLE_EQ(esquina.x, a.izquierda + a.ancho);
    EXPECT_DOUBLE_EQ(esquina.y, a.arriba);
    // The pair (-20, 80) lies outside both ranges and must still round trip, so the transform may
    // not clamp to the plot area.
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {37.5, 12.25}, {100.0, 50.0}, {-20.0, 80.0}}) {
        const TPuntoPixel p = t.ValorAPixel(x, y);
        EXPECT_NEAR(t.PixelAValorX(p.x), x, 1e-9);
        EXPECT_NEAR(t.PixelAValorY(p.y), y, 1e-9);
    }
}

TEST_F(Mapa, FixedAxesOverrideTheDataAndOnePointWidensByOne) {
    // Fixing x leaves y automatic, so the y maximum still comes from the data.
    escena.ejeX = {false, 10, 20};
    EXPECT_EQ(escena.RangoX().minimo, 10);
    EXPECT_EQ(escena.RangoY().maximo, 50);
    TEscenaMapa sola;
    // One point alone spans a range of width zero, which cannot be scaled to pixels. Widening by 1
    // on each side turns x 5 into 4..6 and y 7 into 6..8.
    sola.AgregarSerie<TSeriePuntos>()->AddXYZ(5, 7, 0, "", 0);
    EXPECT_EQ(sola.RangoX().minimo, 4);
    EXPECT_EQ(sola.RangoY().maximo, 8);
    // A scene without series still has a range to draw with.
    EXPECT_EQ(TEscenaMapa().RangoX().maximo, 1);
}

// Each series keeps the box of its positions between reads: every change of a series after the
// axes were read moves automatic axes, whatever the kind of series and the change.
TEST_F(Mapa, AutomaticAxesFollowEveryChangeOfASeries) {
    auto puntos = escena.AgregarSerie<TSeriePuntos>();
    auto vectores = escena.AgregarSerie<TSerieVectores>();
    auto rejilla = escena.AgregarSerie<TSerieContornos>();
    // The cases build on one another and must run in this order. Clearing the points changes
    // nothing, because the grid's 250 and 90 reach further than 200 and 60. Clearing the vector
    // brings both minimums back to 0, and clearing the grid leaves the fixture's own ranges.
    const struct {
        const char* cambio;
        std::function<void()> hacer;
        double xMin, xMax, yMin, yMax;
    } casos[] = {
        {"punto", [&] { puntos->AddXYZ(200, 60, 0, "", 0); }, 0, 200, 0, 60},
        {"vector", [&] { vectores->AddVector(-30, 10, 0, 5, -40, 0, "", 0); }, -30, 200, -40, 60},
        {"rejilla (su profundidad es la y)", [&] { rejilla->AddXYZ(250, 1e6, 90, 0); }, -30, 250, -40, 90},
        {"puntos limpiados", [&] { puntos->Limpiar(); }, -30, 250, -40, 90},
        {"vectores limpiados", [&] { vectores->Limpiar(); }, 0, 250, 0, 90},
        {"rejilla limpiada", [&] { rejilla->Limpiar(); }, 0, 100, 0, 50},
        {"punto tras limpiar", [&] { puntos->AddXYZ(-5, 0, 0, "", 0); }, -5, 100, 0, 50},
        {"serie quitada", [&] { escena.QuitarSerie(puntos.get()); }, 0, 100, 0, 50},
    };
    // Reading both ranges after each change makes a box left over from the previous read show up
    // as a wrong limit in the next case.
    for (const auto& c : casos) {
        c.hacer();
        const TEje x = escena.RangoX(), y = escena.RangoY();
        EXPECT_EQ(x.minimo, c.xMin) << c.cambio;
        EXPECT_EQ(x.maximo, c.xMax) << c.cambio;
        EXPECT_EQ(y.minimo, c.yMin) << c.cambio;
        EXPECT_EQ(y.maximo, c.yMax) << c.cambio;
    }
}

TEST_F(Mapa, SeriesArePaintedInTheOrderTheyWereAdded) {
    auto abajo = escena.AgregarSerie<TSeriePuntos>();
    auto arriba = escena.AgregarSerie<TSeriePuntos>();
    abajo->puntero.estilo = TEstiloPuntero::Rectangulo;
    arriba->puntero.estilo = TEstiloPuntero::Circulo;
    // The upper series gets its point first and is still painted second: the order of AgregarSerie
    // decides, not the order in which points arrive.
    arriba->AddXYZ(50, 25, 0, "", 2);
    abajo->AddXYZ(50, 25, 0, "", 1);
    const auto p = escena.Primitivas();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].colorRelleno, 1);
    EXPECT_EQ(p[0].tipo, TTipoPrimitiva::Poligono);
    EXPECT_EQ(p[1].colorRelleno, 2);
    EXPECT_EQ(p[1].tipo, TTipoPrimitiva::Elipse);
    escena.QuitarSerie(abajo.get());
    EXPECT_EQ(escena.Primitivas().size(), 1u);
}

TEST_F(Mapa, PointersSitCentredOnTheirPixelWithTheirSizes) {
    // This pixel comes from the fixture's scene, while each case paints in a new one that never
    // calls SetTamano. The comparison holds only while a new scene puts the centre of its plot
    // area at the same pixel as one of 1009 x 646.
    const TPuntoPixel c = escena.Transformacion().ValorAPixel(50, 25);
    struct Caso {
        TEstiloPuntero estilo;
        std::vector<TPuntoPixel> esquinas;
    };
    // Width 8 and height 6 give half sizes of 4 and 3. A circle is described by two opposite
    // corners of its box, the other shapes by their own corners. Points are compared by index, so
    // their order matters too.
    const Caso casos[] = {
        {TEstiloPuntero::Rectangulo, {{c.x - 4, c.y - 3}, {c.x + 4, c.y - 3}, {c.x + 4, c.y + 3}, {c.x - 4, c.y + 3}}},
        {TEstiloPuntero::Circulo, {{c.x - 4, c.y - 3}, {c.x + 4, c.y + 3}}},
        {TEstiloPuntero::TrianguloIzquierda, {{c.x - 4, c.y}, {c.x + 4, c.y - 3}, {c.x + 4, c.y + 3}}},
        {TEstiloPuntero::TrianguloDerecha, {{c.x + 4, c.y}, {c.x - 4, c.y + 3}, {c.x - 4, c.y - 3}}},
        {TEstiloPuntero::Triangulo, {{c.x, c.y - 3}, {c.x + 4, c.y + 3}, {c.x - 4, c.y + 3}}},
    };
    for (const auto& caso : casos) {
        TEscenaMapa e;
        e.ejesVisibles = false;
        // The fixed axes repeat the fixture's ranges, which makes (50, 25) the centre of both
        // scenes.
        e.ejeX = {false, 0, 100};
        e.ejeY = {false, 0, 50};
        auto s = e.AgregarSerie<TSeriePuntos>();
        s->puntero.estilo = caso.estilo;
        s->puntero.ancho = 8;
        s->puntero.alto = 6;
        s->AddXYZ(50, 25, 0, "", 3);
        const auto p = e.Primitivas();
        ASSERT_EQ(p.size(), 1u);
        ASSERT_EQ(p[0].puntos.size(), caso.esquinas.size());
        for (size_t k = 0; k < caso.esquinas.size(); ++k) {
            EXPECT_DOUBLE_EQ(p[0].puntos[k].x, caso.esquinas[k].x) << static_cast<int>(caso.estilo) << " " << k;
            EXPECT_DOUBLE_EQ(p[0].puntos[k].y, caso.esquinas[k].y) << static_cast<int>(caso.estilo) << " " << k;
        }
    }
}

// The search marker's star: ten corners inside the pointer's box, the first straight up.
TEST_F(Mapa, StarPointerHasFivePoints) {
    TEscenaMapa e;
    e.ejesVisibles = false;
    e.ejeX = {false, 0, 100};
    e.ejeY = {false, 0, 50};
    auto s = e.AgregarSerie<TSeriePuntos>();
    s->puntero.estilo = TEstiloPuntero::Estrella;
    s->puntero.ancho = 8;
    s->puntero.alto = 6;
    s->AddXYZ(50, 25, 0, "", 3);
    const TPuntoPixel c = e.Transformacion().ValorAPixel(50, 25);
    const auto p = e.Primitivas();
    ASSERT_EQ(p.size(), 1u);
    ASSERT_EQ(p[0].puntos.size(), 10u);
    EXPECT_DOUBLE_EQ(p[0].puntos[0].x, c.x);
    EXPECT_DOUBLE_EQ(p[0].puntos[0].y, c.y - 3);
    // The corners are calculated, so the half sizes 4 and 3 are allowed 1e-9 for rounding.
    for (const auto& q : p[0].puntos) {
        EXPECT_LE(std::abs(q.x - c.x), 4 + 1e-9);
        EXPECT_LE(std::abs(q.y - c.y), 3 + 1e-9);
    }
}

TEST_F(Mapa, HiddenPointersAndPointsWithoutColourPaintNothingButLabelsStay) {
    auto s = escena.AgregarSerie<TSeriePuntos>();
    s->puntero.visible = false;
    s->marcas.visibles = true;
    // The arrow length is the distance from the point to its label: 5 puts the label's anchor 5
    // pixels above the point.
    s->marcas.longitudFlecha = 5;
    s->AddXYZ(50, 25, 0, "T1", 0);
    auto sinColor = escena.AgregarSerie<TSeriePuntos>();
    // Pointers are visible in a new series, so it is the colour of this one point that keeps it
    // from being painted.
    sinColor->AddXYZ(50, 25, 0, "", kColorNinguno);
    const auto p = escena.Primitivas();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].tipo, TTipoPrimitiva::Etiqueta);
    EXPECT_EQ(p[0].texto, "T1");
    EXPECT_EQ(p[0].colorRelleno, kColorBlanco);
    EXPECT_EQ(p[0].colorPluma, kColorNinguno);  // no frame
    const TPuntoPixel c = escena.Transformacion().ValorAPixel(50, 25);
    EXPECT_DOUBLE_EQ(p[0].puntos[0].x, c.x);
    EXPECT_DOUBLE_EQ(p[0].puntos[0].y, c.y - 5);
}

TEST_F(Mapa, ArrowHeadsSitAtTheEndAndHeightZeroIsAPlainLine) {
    auto tubos = escena.AgregarSerie<TSerieVectores>();
    tubos->AddVector(0, 25, 0, 100, 25, 0, "1", 7);
    // The head's sizes apply although they are set after the vector was added, as they are read
    // when painting. altoFlecha is the length along the line, anchoFlecha the full width across
    // it.
    tubos->altoFlecha = 10;
    tubos->anchoFlecha = 6;
    auto flechas = DeTipo(TTipoPrimitiva::Poligono);
    ASSERT_EQ(flechas.size(), 1u);
    const TPuntoPixel fin = escena.Transformacion().ValorAPixel(100, 25);
    const auto& q = flechas[0].puntos;
    // Corner 0 is the tip, on the vector's end. The other two lie 10 pixels back along this
    // horizontal line and 6 pixels apart.
    EXPECT_DOUBLE_EQ(q[0].x, fin.x);
    EXPECT_DOUBLE_EQ(q[0].y, fin.y);
    EXPECT_DOUBLE_EQ(q[1].x, fin.x - 10);
    EXPECT_DOUBLE_EQ(q[2].x, fin.x - 10);
    EXPECT_DOUBLE_EQ(std::abs(q[1].y - q[2].y), 6);
    EXPECT_EQ(flechas[0].colorRelleno, 7);
    tubos->altoFlecha = 0;
    EXPECT_TRUE(DeTipo(TTipoPrimitiva::Poligono).empty());
    EXPECT_EQ(DeTipo(TTipoPrimitiva::Linea).size(), 1u);
}

// A widget keeps one buffer from paint to paint: what it held before is replaced.
TEST_F(Mapa, PrimitivesIntoAUsedBufferReplaceWhatItHeld) {
    auto s = escena.AgregarSerie<TSerieVectores>();
    s->altoFlecha = 6;
    s->anchoFlecha = 4;
    s->AddVector(10, 10, 0, 90, 40, 0, "", ColorRGB(1, 2, 3));
    // Five primitives are more than the two to be painted, a line and its head, so any leftover
    // shows in the size.
    std::vector<TPrimitiva> usadas(5);
    escena.Primitivas(usadas);
    const std::vector<TPrimitiva> nuevas = escena.Primitivas();
    ASSERT_EQ(nuevas.size(), 2u);
    ASSERT_EQ(usadas.size(), nuevas.size());
    for (size_t i = 0; i < nuevas.size(); ++i) {
        EXPECT_EQ(usadas[i].tipo, nuevas[i].tipo);
        EXPECT_EQ(usadas[i].colorRelleno, nuevas[i].colorRelleno);
        ASSERT_EQ(usadas[i].puntos.size(), nuevas[i].puntos.size());
        for (size_t k = 0; k < nuevas[i].puntos.size(); ++k) {
            EXPECT_EQ(usadas[i].puntos[k].x, nuevas[i].puntos[k].x);
            EXPECT_EQ(usadas[i].puntos[k].y, nuevas[i].puntos[k].y);
        }
    }
}

TEST_F(Mapa, PicturesAreBoxesOfTheirSizeAndFlatContoursUseTheDepthAsY) {
    auto tanques = escena.AgregarSerie<TSerieImagenes>();
    tanques->imagen = "Tanque.bmp";
    tanques->AddXYZ(50, 25, 0, "", 0);
    const auto imagenes = DeTipo(TTipoPrimitiva::Imagen);
    ASSERT_EQ(imagenes.size(), 1u);
    // No size was set, so this is the default picture box of 15 by 15 pixels.
    EXPECT_DOUBLE_EQ(imagenes[0].puntos[1].x - imagenes[0].puntos[0].x, 15);
    EXPECT_DOUBLE_EQ(imagenes[0].puntos[1].y - imagenes[0].puntos[0].y, 15);
    EXPECT_EQ(imagenes[0].texto, "Tanque.bmp");

    // The fixture's own series goes as well, so the 50 checked at the end for RangoY comes from
    // the contour depths alone.
    escena.LimpiarSeries();
    auto curvas = escena.AgregarSerie<TSerieContornos>();
    curvas->numNiveles = 1;
    // The value at each node equals its x, so values run 0..100 and the single level is 50. The
    // four nodes form one cell, which gives one segment along x 50.
    for (const double z : {0.0, 50.0})
        for (const double x : {0.0, 100.0}) curvas->AddXYZ(x, x, z, 0);
    const auto lineas = DeTipo(TTipoPrimitiva::Linea);
    ASSERT_EQ(lineas.size(), 1u);
    const TTransformacion2D t = escena.Transformacion();
    EXPECT_NEAR(t.PixelAValorX(lineas[0].puntos[0].x), 50, 1e-9);
    EXPECT_NEAR(t.PixelAValorX(lineas[0].puntos[1].x), 50, 1e-9);
    EXPECT_EQ(escena.RangoY().maximo, 50);
}

TEST_F(Mapa, ZoomShrinksOrWidensBothRangesAboutTheCentreAndUndoRestores) {
    // A zoom of 110 divides each width by 1.1: x 0..100 becomes about 4.55..95.45, still centred
    // on 50.
    escena.Zoom(110);
    EXPECT_NEAR(escena.RangoX().minimo, 50 - 50 / 1.1, 1e-9);
    EXPECT_NEAR(escena.RangoX().maximo, 50 + 50 / 1.1, 1e-9);
    EXPECT_NEAR(escena.RangoY().maximo - escena.RangoY().minimo, 50 / 1.1, 1e-9);
    EXPECT_NEAR((escena.RangoY().maximo + escena.RangoY().minimo) / 2, 25, 1e-9);
    // The second zoom works on the ranges left by the first. The width is now 100 / 1.1 / 0.9,
    // about 101.01, so 110 followed by 90 does not lead back to 100.
    escena.Zoom(90);
    EXPECT_NEAR(escena.RangoX().maximo - escena.RangoX().minimo, 100 / 1.1 / 0.9, 1e-9);
    EXPECT_TRUE(escena.HayZoom());
    // One call undoes both zooms and makes the axes automatic again.
    escena.DeshacerZoom();
    EXPECT_FALSE(escena.HayZoom());
    EXPECT_TRUE(escena.ejeX.automatico);
    EXPECT_EQ(escena.RangoX().maximo, 100);
    EXPECT_EQ(escena.RangoY().minimo, 0);
}

TEST_F(Mapa, RubberBandZoomsToItsValuesBackwardsUndoesAndCanBeOff) {
    const TTransformacion2D t = escena.Transformacion();
    // The band runs from the upper left pixel to the lower right one, as value 40 lies above value
    // 10 on the screen. From here on t describes the old ranges, so the later bands are given in
    // plain pixels.
    escena.ZoomRectangulo(t.ValorAPixel(20, 40), t.ValorAPixel(60, 10));
    EXPECT_NEAR(escena.RangoX().minimo, 20, 1e-9);
    EXPECT_NEAR(escena.RangoX().maximo, 60, 1e-9);
    EXPECT_NEAR(escena.RangoY().minimo, 10, 1e-9);
    EXPECT_NEAR(escena.RangoY().maximo, 40, 1e-9);
    // A band dragged towards the upper left undoes the zoom instead of making one.
    escena.ZoomRectangulo({500, 300}, {400, 200});
    EXPECT_EQ(escena.RangoX().maximo, 100);
    // A band one pixel wide is too small to zoom and leaves the axes as they are.
    escena.ZoomRectangulo({100, 100}, {101, 101});
    EXPECT_FALSE(escena.HayZoom());
    escena.zoomRectanguloActivo = false;
    escena.ZoomRectangulo({100, 100}, {300, 300});
    EXPECT_FALSE(escena.HayZoom());
}

TEST_F(Mapa, SegmentStyleAndEndMarkersOfAVectorSeries) {
    auto v = escena.AgregarSerie<TSerieVectores>();
    v->estiloPluma = TEstiloPluma::Puntos;
    v->puntero = {.visible = true, .estilo = TEstiloPuntero::Circulo, .ancho = 2, .alto = 2};
    v->AddVector(10, 10, 0, 20, 10, 0, "", kColorNegro);
    const auto lineas = DeTipo(TTipoPrimitiva::Linea);
    ASSERT_EQ(lineas.size(), 1u);
    EXPECT_EQ(lineas[0].estiloPluma, TEstiloPluma::Puntos);
    const auto elipses = DeTipo(TTipoPrimitiva::Elipse);
    ASSERT_EQ(elipses.size(), 2u);
    const TTransformacion2D t = escena.Transformacion();
    // The second ellipse marks the vector's end. Its first point is the left side of a box 2
    // pixels wide, hence 1 less than the centre.
    EXPECT_DOUBLE_EQ(elipses[1].puntos[0].x, t.ValorAPixel(20, 10).x - 1);
}

// The last series with a line or pointer near the pixel is hit; labels and empty space are not.
TEST_F(Mapa, HitTestFindsTheLastSeriesUnderThePixel) {
    auto linea = escena.AgregarSerie<TSerieVectores>();
    linea->AddVector(10, 10, 0, 90, 10, 0, "", kColorNegro);
    auto punto = escena.AgregarSerie<TSeriePuntos>();
    punto->AddXYZ(50, 10, 0, "", kColorNegro);
    auto rotulo = escena.AgregarSerie<TSeriePuntos>();
    rotulo->puntero.visible = false;
    rotulo->marcas.visibles = true;
    rotulo->AddXYZ(30, 10, 0, "rótulo", kColorNegro);
    const TTransformacion2D t = escena.Transformacion();
    // The indices count the fixture's hidden series as 0, so the line is 1, the point 2 and the
    // label 3. At (50, 10) line and point overlap and the later one wins; at (30, 10) the label is
    // passed over and the line is found.
    EXPECT_EQ(escena.SerieEn(t.ValorAPixel(50, 10), 3), std::optional<std::size_t>(2));
    EXPECT_EQ(escena.SerieEn(t.ValorAPixel(30, 10), 3), std::optional<std::size_t>(1));
    const TPuntoPixel cerca = t.ValorAPixel(70, 10);
    EXPECT_EQ(escena.SerieEn({cerca.x, cerca.y + 3.5}, 3), std::optional<std::size_t>(1));  // half the pen counts
    EXPECT_EQ(escena.SerieEn({cerca.x, cerca.y + 6}, 3), std::nullopt);
    EXPECT_EQ(escena.SerieEn(t.ValorAPixel(95, 40), 3), std::nullopt);
}

TEST_F(Mapa, AxesWhenShownGetMarginsTicksAndLabels) {
    EXPECT_TRUE(escena.PrimitivasEjes().empty());
    // Showing the axes also moves the plot area, so a transform taken before this no longer fits.
    escena.ejesVisibles = true;
    EXPECT_EQ(escena.AreaGrafico().izquierda, 60);
    std::vector<std::string> rotulos;
    for (const auto& p : escena.PrimitivasEjes())
        if (p.tipo == TTipoPrimitiva::Etiqueta) rotulos.push_back(p.texto);
    EXPECT_EQ(rotulos, (std::vector<std::string>{"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100",
                                                  "0", "10", "20", "30", "40", "50"}));
}

TEST(MarcasEje, RoundStepsOfOneTwoOrFive) {
    // Over 400 pixels at 80 apiece, 0..1 takes five steps of 0.2, hence six ticks. In the next
    // call 20 units over 200 pixels make 80 pixels worth 8 units; the next round step is 10, and
    // its multiples within -3..17 are 0 and 10.
    const auto quintos = MarcasEje(0, 1, 400, 80);
    ASSERT_EQ(quintos.size(), 6u);
    for (size_t k = 0; k < 6; ++k) EXPECT_NEAR(quintos[k], 0.2 * k, 1e-12);
    EXPECT_EQ(MarcasEje(-3, 17, 200, 80), (std::vector<double>{0, 10}));
    // A range of width zero has no step, so it gets no ticks.
    EXPECT_TRUE(MarcasEje(5, 5, 200, 80).empty());
}

}  // namespace
