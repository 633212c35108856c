/*
 * Checks that a curve interpolates linearly between its points, holds the end values outside them,
 * and orders points by x, not by ID or by arrival. Most tests build a small curve and compare
 * GetX, GetY or Interpolar with hand-worked values. Positions in GetX, GetY and GetPunto count
 * from 1. The rest cover a curve without points, independent copies and the shared constant curve.
 */
#include "logica/red/Curva.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "logica/utilidades/NalvoError.h"

namespace {

class CurvaTest : public ::testing::Test {
protected:
    CurvaTest() : curva("C1") {
        curva.AddPunto("000", 0, 10);
        curva.AddPunto("050", 50, 4);
        curva.AddPunto("100", 100, 1);
    }
    TCurva curva;
};

TEST_F(CurvaTest, InterpolaEntrePuntosYFueraDeEllosTomaElExtremoCercano) {
    // Pairs of x and expected y. For x = 25, halfway from (0, 10) to (50, 4), y is 10 - 6 * 0.5 =
    // 7.
    const std::pair<double, double> casos[] = {
        {25, 7}, {50, 4}, {0, 10}, {100, 1}, {75, 2.5}, {-5, 10},
        {150, 1},  // above the last point: the last point's y
        {1e9, 1},
    };
    for (const auto& [x, y] : casos) EXPECT_NEAR(curva.Interpolar(x), y, 1e-12) << x;
}

// IDs written as the controller writes them ("0" prefixes below 100) stop following x from
// 1000 on; the curve keeps x order whatever the IDs.
TEST(CurvaOrdenTest, LosPuntosSiguenElOrdenDeXTambienDesde1000) {
    TCurva c("C2");
    c.AddPunto("1000", 1000, 0);
    c.AddPunto("200", 200, 8);
    c.AddPunto("050", 50, 10);
    c.AddPunto("2500", 2500, -3);
    const double xs[] = {50, 200, 1000, 2500};
    ASSERT_EQ(c.GetCount(), 4);
    for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(c.GetX(k), xs[k - 1]) << k;
    // 600 lies halfway between (200, 8) and (1000, 0), so y is 4. Sorting by ID would put "1000"
    // before "200" and break the segment.
    EXPECT_NEAR(c.Interpolar(600), 4, 1e-12);
    EXPECT_NEAR(c.Interpolar(1750), -1.5, 1e-12);
    EXPECT_NEAR(c.Interpolar(3000), -3, 1e-12);
    double x = 0, y = 0;
    EXPECT_EQ(c.GetPunto(2, x, y).GetID(), "200");
    EXPECT_DOUBLE_EQ(x, 200);
    EXPECT_DOUBLE_EQ(y, 8);
}

TEST(CurvaOrdenTest, PuntosConLaMismaXDanUnEscalon) {
    TCurva c("C3");
    c.AddPunto("a", 0, 1);
    c.AddPunto("c", 10, 5);
    c.AddPunto("b", 10, 2);
    c.AddPunto("d", 20, 6);
    EXPECT_DOUBLE_EQ(c.GetY(2), 5);  // equal x keep the order they came in
    // At the step the first point to arrive wins, so x = 10 gives 5. The segment on the left rises
    // from 1 to 5, while the one on the right starts from 2, which makes x = 15 give (2 + 6) / 2 =
    // 4.
    EXPECT_NEAR(c.Interpolar(10), 5, 1e-12);
    EXPECT_NEAR(c.Interpolar(5), 3, 1e-12);
    EXPECT_NEAR(c.Interpolar(15), 4, 1e-12);
}

TEST(CurvaBordesTest, UnPuntoEsConstanteYSinPuntosSeRechaza) {
    TCurva c("C4");
    try {
        c.Interpolar(1);
        ADD_FAILURE();
    } catch (const NalvoError& e) {
        EXPECT_STREQ(e.what(), "[TCurva.Interpolar]: La curva C4 no tiene puntos");
    }
    c.AddPunto("5", 5, 3);
    for (double x : {-1.0, 5.0, 100.0}) EXPECT_DOUBLE_EQ(c.Interpolar(x), 3);
}

TEST_F(CurvaTest, LaCopiaInterpolaIgualYEsIndependiente) {
    const auto copia = curva.Copiar("C9");
    EXPECT_EQ(copia->GetID(), "C9");
    ASSERT_EQ(copia->GetCount(), 3);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(copia->GetPunto(k).GetID(), curva.GetPunto(k).GetID());
    // Exact equality holds because both curves run the same arithmetic on the same points. The
    // range passes both ends to include the constant stretches.
    for (double x = -10; x <= 160; x += 2.5) EXPECT_EQ(copia->Interpolar(x), curva.Interpolar(x)) << x;
    curva.Clear();
    EXPECT_EQ(curva.GetCount(), 0);
    EXPECT_NEAR(copia->Interpolar(25), 7, 1e-12);
    std::unique_ptr<TItem> clon(copia->Clone());
    EXPECT_NE(dynamic_cast<TCurva*>(clon.get()), nullptr);
}

TEST(CurvaConstanteTest, EsUnaSolaCurvaSinPuntos) {
    TCurva& constante = TCurva::GetCurvaConstante();
    EXPECT_EQ(&constante, &TCurva::GetCurvaConstante());
    EXPECT_EQ(constante.GetID(), "CONSTANTE");
    EXPECT_EQ(constante.GetCount(), 0);
}

}  // namespace
