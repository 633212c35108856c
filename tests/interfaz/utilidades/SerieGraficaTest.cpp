/*
 * Checks what series add to a scene beyond plain points: palette colours, contour lines over a
 * grid, and symbols made of two point series laid over each other. Contours are calculated when
 * asked for, from the nodes, the number of levels and the colour flags set at that moment, so the
 * tests change a field and call Curvas again. The symbols create their series and attach them to a
 * scene, where the tests find them in order of creation.
 */
#include <gtest/gtest.h>

#include "interfaz/utilidades/EscenaMapa.h"
#include "interfaz/utilidades/SerieGrafica.h"
#include "interfaz/utilidades/SimboloSerieGrafica.h"

namespace {

TEST(PaletaColores, AValueTakesTheFirstLevelAtOrAboveItBlendedFromBelowWhenSmooth) {
    TPaletaColores p;
    // A palette without levels has no colour to give.
    EXPECT_EQ(p.GetColor(1), kColorNinguno);
    p.AddNivel(10, ColorRGB(0, 0, 0));
    p.AddNivel(20, ColorRGB(200, 100, 50));
    struct Caso {
        double valor;
        bool suave;
        TColor color;
    };
    // With smoothing, 15 lies halfway between the levels 10 and 20, so each channel is halved:
    // 200, 100, 50 become 100, 50, 25. Without it, 15 takes the colour of level 20 unchanged.
    // Below the first level and above the last there is nothing to blend with, so 5 and 25 take
    // the end colours.
    const Caso casos[] = {
        {5, true, ColorRGB(0, 0, 0)},       {10, true, ColorRGB(0, 0, 0)},     {15, true, ColorRGB(100, 50, 25)},
        {20, true, ColorRGB(200, 100, 50)}, {25, true, ColorRGB(200, 100, 50)}, {15, false, ColorRGB(200, 100, 50)},
        {10, false, ColorRGB(0, 0, 0)},
    };
    for (const auto& c : casos) {
        p.SetSuave(c.suave);
        EXPECT_EQ(p.GetColor(c.valor), c.color) << c.valor << " " << c.suave;
    }
}

// z = x over x 0..10 (five columns) and two rows.
std::shared_ptr<TSerieContornos> ZIgualX(TEscenaGrafica& e, int niveles) {
    auto c = e.AgregarSerie<TSerieContornos>();
    c->numNiveles = niveles;
    // The second argument is the value and the third the depth. Three depths make two rows of
    // cells, so each contour line has one segment per row.
    for (const double z : {0.0, 5.0, 10.0})
        for (int i = 0; i <= 4; ++i) c->AddXYZ(2.5 * i, 2.5 * i, z, 0);
    return c;
}

TEST(Contornos, LevelsSplitTheRangeAndZEqualsXGivesStraightLines) {
    TEscenaMapa e;
    auto c = ZIgualX(e, 4);
    // Four levels cut 0..10 into five equal parts of 2, and the ends 0 and 10 are not levels.
    EXPECT_EQ(c->Niveles(), (std::vector<double>{2, 4, 6, 8}));
    const auto curvas = c->Curvas();
    ASSERT_EQ(curvas.size(), 4u);
    for (const auto& curva : curvas) {
        ASSERT_EQ(curva.segmentos.size(), 2u) << curva.nivel;
        for (const auto& s : curva.segmentos) {
            EXPECT_NEAR(s.x0, curva.nivel, 1e-12);
            EXPECT_NEAR(s.x1, curva.nivel, 1e-12);
            // The lines run along the depth, so a segment with equal ends in z would have no
            // length.
            EXPECT_NE(s.z0, s.z1);
        }
    }
}

TEST(Contornos, ASaddleCellIsResolvedByItsMeanAndMissingNodesDropTheirCells) {
    TEscenaMapa e;
    auto c = e.AgregarSerie<TSerieContornos>();
    c->numNiveles = 1;
    // Corners 0 and 2 high, 1 and 3 low; level 5, mean 5.5: the high corners join, cutting
    // off corners 1 and 3.
    c->AddXYZ(0, 10, 0, 0);
    // Going round the cell, the corners are (0, 0), (1, 0), (1, 1) and (0, 1) with the values 10,
    // 0, 10 and 2.
    c->AddXYZ(1, 0, 0, 0);
    c->AddXYZ(1, 10, 1, 0);
    c->AddXYZ(0, 2, 1, 0);
    auto curvas = c->Curvas();
    ASSERT_EQ(curvas[0].segmentos.size(), 2u);
    const auto& s = curvas[0].segmentos;
    EXPECT_DOUBLE_EQ(s[0].x0, 0.5);  // the edge from corner 0 to corner 1
    EXPECT_DOUBLE_EQ(s[0].z1, 0.5);  // the edge from corner 1 to corner 2
    // Along this edge the value rises from 2 at x 0 to 10 at x 1 and reaches 5 after 3/8 of the
    // way. The last edge has the same values along z, where 5 is reached at 1 - 3/8 = 0.625.
    EXPECT_DOUBLE_EQ(s[1].x0, 0.375);  // the edge from corner 2 to corner 3
    EXPECT_DOUBLE_EQ(s[1].z1, 0.625);  // the edge from corner 3 to corner 0
    c->Limpiar();
    c->AddXYZ(0, 10, 0, 0);
    c->AddXYZ(1, 0, 0, 0);
    c->AddXYZ(1, 10, 1, 0);
    c->AddXYZ(0, 2, 1, 0);
    // The value 10 keeps the range at 0..10 and so the level at 5; any extra segment could only
    // come from the incomplete cell.
    c->AddXYZ(2, 10, 1, 0);  // the cell to the right lacks its node at (2, 0)
    EXPECT_EQ(c->Curvas()[0].segmentos.size(), 2u);
}

TEST(Contornos, ColoursComeFromThePaletteOrTheColourRange) {
    TEscenaMapa e;
    auto c = ZIgualX(e, 1);
    EXPECT_EQ(c->Curvas()[0].color, kColorNegro);
    c->usarRangoColores = true;
    EXPECT_EQ(c->Curvas()[0].color, ColorRGB(255, 255, 0));  // level 5, the middle colour
    // The colour range is still switched on, so this also shows that the palette goes before it.
    // Level 5 takes the colour of the first palette level at or above it, 10.
    c->usarPaleta = true;
    c->paleta.AddNivel(10, 77);
    EXPECT_EQ(c->Curvas()[0].color, 77);
}

TEST(SimbolosGraficos, ValveIsTwoTrianglesAndPumpACircleWithAHalfHeightRectangle) {
    TEscenaMapa e;
    TValvulaSerieGrafica valvulas(&e);
    // Without a scene the pump's series are attached nowhere, which is why the scene holds only
    // the valve's two until SetChart.
    TBombaSerieGrafica bombas(nullptr);
    ASSERT_EQ(e.Series().size(), 2u);
    EXPECT_EQ(e.Series()[0].get(), &valvulas.GetPrimera());
    EXPECT_EQ(e.Series()[1].get(), &valvulas.GetSegunda());
    bombas.SetChart(e);
    ASSERT_EQ(e.Series().size(), 4u);
    EXPECT_EQ(e.Series()[2].get(), &bombas.GetPrimera());

    EXPECT_EQ(valvulas.GetPrimera().puntero.estilo, TEstiloPuntero::TrianguloIzquierda);
    EXPECT_EQ(valvulas.GetSegunda().puntero.estilo, TEstiloPuntero::TrianguloDerecha);
    EXPECT_EQ(bombas.GetPrimera().puntero.estilo, TEstiloPuntero::Circulo);
    EXPECT_EQ(bombas.GetSegunda().puntero.estilo, TEstiloPuntero::Rectangulo);
    EXPECT_FALSE(valvulas.GetPrimera().marcas.visibles);

    struct Caso {
        int ancho, alto, altoRectangulo;
    };
    // The rectangle's height is halved as an integer: 6 gives 3, 5 gives 2 and 1 gives 0.
    for (const Caso c : {Caso{8, 6, 3}, Caso{8, 5, 2}, Caso{8, 1, 0}}) {
        valvulas.SetTamano(c.ancho, c.alto);
        bombas.SetTamano(c.ancho, c.alto);
        for (const TSeriePuntos* s : {&valvulas.GetPrimera(), &valvulas.GetSegunda(), &bombas.GetPrimera()}) {
            EXPECT_EQ(s->puntero.ancho, c.ancho);
            EXPECT_EQ(s->puntero.alto, c.alto);
        }
        EXPECT_EQ(bombas.GetSegunda().puntero.ancho, c.ancho);
        EXPECT_EQ(bombas.GetSegunda().puntero.alto, c.altoRectangulo) << c.alto;
    }
}

TEST(SimbolosGraficos, EverySymbolIsOnePointInEachSeriesWithItsLabelAndColour) {
    TEscenaMapa e;
    TValvulaSerieGrafica valvulas(&e);
    valvulas.AddValvula("12.5", 0, 3, 4, 7);
    valvulas.AddValvula("8", 0, 5, 6, 2);
    // The label colours are set after the points were added and must reach both series.
    valvulas.SetColorTexto(ColorRGB(1, 2, 3));
    valvulas.SetColorFondoMarcas(ColorRGB(4, 5, 6));
    for (const TSeriePuntos* s : {&valvulas.GetPrimera(), &valvulas.GetSegunda()}) {
        ASSERT_EQ(s->Puntos().size(), 2u);
        EXPECT_EQ(s->Puntos()[0].etiqueta, "12.5");
        EXPECT_EQ(s->Puntos()[0].z, 7);
        EXPECT_EQ(s->Puntos()[1].x, 5);
        EXPECT_EQ(s->marcas.colorTexto, ColorRGB(1, 2, 3));
        EXPECT_EQ(s->marcas.colorFondo, ColorRGB(4, 5, 6));
    }
}

}  // namespace
