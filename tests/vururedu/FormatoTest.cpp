/*
 * Checks how TFormato turns numbers into text: significant figures with a switch to powers of ten,
 * grouping of thousands and millions, and rounding. Two tables feed the parameterised tests, and
 * single tests cover the mantissa and exponent, ties and the decimal separator. The separator
 * belongs to the whole process, so a test that changes it has to put the point back.
 */
#include "vururedu/Formato.h"

#include <gtest/gtest.h>

#include "logica/utilidades/FormatoNumerico.h"

using namespace vururedu;

namespace {

// n is the number of significant figures, not of decimals.
struct CasoFormato {
    int n;
    double x;
    const char* texto;
};

class Formatear : public testing::TestWithParam<CasoFormato> {};

TEST_P(Formatear, SignificantFigures) {
    const auto [n, x, texto] = GetParam();
    EXPECT_EQ(TFormato::GetInstance().Formatear(n, x), texto) << x;
}

// Magnitudes from 0.1 up to below 10000 are written plainly, others with an exponent: 9999 stays
// as it is and 10000 becomes "1 E4". Exact halves go to the even digit, so 1234.5 gives 1234 and
// 1235.5 gives 1236. For 0.099999 the mantissa 9.9999 rounds to 10 and the exponent stays at -2.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Formatear,
    testing::Values(CasoFormato{4, 123.456, "123.5"}, CasoFormato{4, 0.2345678, "0.2346"}, CasoFormato{4, 0, "0"},
                    CasoFormato{4, -0.5, "-0.5"}, CasoFormato{4, 0.05, "5 E-2"}, CasoFormato{4, 0.1, "0.1"},
                    CasoFormato{4, 0.099999, "10 E-2"}, CasoFormato{4, 9999, "9999"}, CasoFormato{4, 1234.5, "1234"},
                    CasoFormato{4, 1235.5, "1236"}, CasoFormato{4, 10000, "1 E4"},
                    CasoFormato{4, 312.42992686, "312.4"}, CasoFormato{4, 4.633695649, "4.634"},
                    CasoFormato{4, 1.4e6, "1.4 E6"}, CasoFormato{4, -0.00123456, "-1.235 E-3"},
                    CasoFormato{5, 287.5109, "287.51"}, CasoFormato{2, 99.5, "100"},
                    CasoFormato{4, 0.000777873, "7.779 E-4"}));

TEST(FormatoCientifico, TiesFollowTheStoredValue) {
    // 12345 has the mantissa 1.2345, which has no exact binary form, so either neighbour is
    // accepted.
    const std::string t = TFormato::GetInstance().Formatear(4, 12345);
    EXPECT_TRUE(t == "1.234 E4" || t == "1.235 E4") << t;
    const auto me = TFormato::GetInstance().MantisaExponente(4, 0.000123);
    EXPECT_DOUBLE_EQ(me.mantisa, 1.23);
    EXPECT_EQ(me.exponente, -4);
    EXPECT_EQ(TFormato::GetInstance().MantisaExponente(3, -98765).exponente, 4);
    // The sign stays in the mantissa and the exponent comes from the magnitude: -98765 is -9.8765
    // * 10^4, rounded to three figures.
    EXPECT_DOUBLE_EQ(TFormato::GetInstance().MantisaExponente(3, -98765).mantisa, -9.88);
    EXPECT_EQ(TFormato::GetInstance().MantisaExponente(4, 0).mantisa, 0);
}

TEST(FormatoCientifico, UsesTheProcessSeparator) {
    SetSeparadorDecimal(',');
    EXPECT_EQ(TFormato::GetInstance().FormatoCientifico(4, 98760), "9,876 E4");
    EXPECT_EQ(TFormato::GetInstance().Formatear(4, 12.345678), "12,35");
    EXPECT_EQ(TFormato::GetInstance().FormatearMiles(1234567.891), "1\u00B4234 567,89");
    // The checks above are EXPECT, which do not leave the test on failure, so the point is
    // restored for the tests that follow.
    SetSeparadorDecimal('.');
}

TEST(Redondear, TiesToEven) {
    EXPECT_DOUBLE_EQ(TFormato::GetInstance().Redondear(0, 2.5), 2);
    EXPECT_DOUBLE_EQ(TFormato::GetInstance().Redondear(0, 3.5), 4);
    // Not a tie: 1.2345 lies nearer to 1.23 than to 1.24, unlike the exact halves in the other
    // lines.
    EXPECT_DOUBLE_EQ(TFormato::GetInstance().Redondear(2, 1.2345), 1.23);
    EXPECT_DOUBLE_EQ(TFormato::GetInstance().Redondear(1, -0.25), -0.2);
}

struct CasoMiles {
    double x;
    const char* texto;
};

class FormatearMiles : public testing::TestWithParam<CasoMiles> {};

TEST_P(FormatearMiles, ThousandsAndMillions) {
    EXPECT_EQ(TFormato::GetInstance().FormatearMiles(GetParam().x), GetParam().texto);
}

// Two decimals at most, without trailing zeros. Rounding comes before grouping: 999999.999 becomes
// 1000000 and so gains the millions mark.
INSTANTIATE_TEST_SUITE_P(Tabla, FormatearMiles,
                         testing::Values(CasoMiles{1234567.891, "1\u00B4234 567.89"}, CasoMiles{1500, "1 500"},
                                         CasoMiles{999.5, "999.5"}, CasoMiles{0, "0"}, CasoMiles{0.25, "0.25"},
                                         CasoMiles{12345.678, "12 345.68"}, CasoMiles{999999.999, "1\u00B4000 000"},
                                         CasoMiles{123456789.1, "123\u00B4456 789.1"}));

}  // namespace
