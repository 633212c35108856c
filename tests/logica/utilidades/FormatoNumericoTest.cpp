/*
 * Checks the conversions between numbers and text: doubles formatted from a table, reals and
 * integers read back with the exact wording of their errors, rounding to decimals and the text of
 * a boolean. The decimal separator is state of the whole process, consulted both when formatting
 * and when reading, so the test that changes it has to put the point back for the tests that
 * follow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"

namespace {

struct CasoFormato {
    double valor;
    const char* texto;
};

TEST(FormatearReal, GeneralFormatTable) {
    const double inf = std::numeric_limits<double>::infinity();
    // The expected texts carry at most fifteen significant digits, so 2/3 ends in a rounded 7 and
    // 0.1 + 0.2 reads 0.3. Exponent form appears from 1E15 upwards and below 0.00001;
    // 999999999999999 and 0.00001 are the last plain neighbours.
    const CasoFormato casos[] = {
        {0.0, "0"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {1e-6, "1E-6"},
        {1e-5, "0.00001"},
        {1.5e-7, "1.5E-7"},
        {1e15, "1E15"},
        {1e14, "100000000000000"},
        {123456789012345678.0, "1.23456789012346E17"},
        {1e20, "1E20"},
        {-2.5, "-2.5"},
        {100.0, "100"},
        {123.4567891, "123.4567891"},
        {9806.0, "9806"},
        {inf, "INF"},
        {-inf, "-INF"},
        {std::nan(""), "NAN"},
        // Values of few decimals and digits, and their neighbours that are not.
        {99999999999999.9, "99999999999999.9"},
        {999999999999999.0, "999999999999999"},
        {123456.789012, "123456.789012"},
        {0.1 + 0.2, "0.3"},
        {1234567.8901234, "1234567.8901234"},
        {-0.000125, "-0.000125"},
        {3e-6, "3E-6"},
        {4503599627370497.0, "4.5035996273705E15"},
        {5e-324, "4.94065645841247E-324"},
    };
    for (const auto& c : casos) EXPECT_EQ(FormatearReal(c.valor), c.texto) << c.valor;
}

TEST(FormatearReal, UsesProcessSeparator) {
    SetSeparadorDecimal(',');
    EXPECT_EQ(FormatearReal(2.5), "2,5");
    EXPECT_EQ(FormatearReal(1.5e-7), "1,5E-7");
    EXPECT_DOUBLE_EQ(LeerReal("2,5"), 2.5);
    // A failed EXPECT does not leave the test, so the point is restored even after a wrong
    // comparison above.
    SetSeparadorDecimal('.');
    EXPECT_EQ(FormatearReal(2.5), "2.5");
}

TEST(LeerReal, ParsesAndRoundTrips) {
    // Formatting drops the digits after the fifteenth, so the way back is close but not exact: 1/3
    // returns about 3.3E-16 away, within the 3.3E-15 allowed.
    for (double v : {0.1, 1.0 / 3.0, 1e-6, 1e15, 123456789.125, -7.25})
        EXPECT_NEAR(LeerReal(FormatearReal(v)), v, std::abs(v) * 1e-14);
    EXPECT_DOUBLE_EQ(LeerReal(" 12.5 "), 12.5);
    EXPECT_DOUBLE_EQ(LeerReal("+3"), 3.0);
    EXPECT_DOUBLE_EQ(LeerReal("1E-6"), 1e-6);
}

TEST(LeerReal, RejectsWithConversionMessage) {
    // Non-finite values, written or beyond the range of a double, are no numbers either.
    for (const char* t : {"", "abc", "1.2.3", "12x", "nan", "NAN", "-nan", "inf", "-INF", "infinity", "1e309", "-1e400"}) {
        try {
            LeerReal(t);
            FAIL() << t;
        } catch (const NalvoError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(t) + "' is not a valid floating point value");
        }
    }
}

TEST(LeerEntero, ParsesAndRejects) {
    EXPECT_EQ(LeerEntero("42"), 42);
    EXPECT_EQ(LeerEntero("-7"), -7);
    EXPECT_THROW(LeerEntero("4.2"), NalvoError);
    // Well formed, but too large for 32 bits: this one is refused for its range.
    EXPECT_THROW(LeerEntero("99999999999"), NalvoError);
    try {
        LeerEntero("x");
    } catch (const NalvoError& e) {
        EXPECT_STREQ(e.what(), "'x' is not a valid integer value");
    }
}

TEST(RedondearDecimales, HalvesToEven) {
    // Both ties are exact in binary: 2.5 goes down to 2 and 3.5 up to 4, where rounding halves up
    // would give 3 and 4.
    EXPECT_DOUBLE_EQ(RedondearDecimales(2.5, 0), 2.0);
    EXPECT_DOUBLE_EQ(RedondearDecimales(3.5, 0), 4.0);
    EXPECT_DOUBLE_EQ(RedondearDecimales(1.234, 2), 1.23);
    EXPECT_EQ(FormatearBooleano(true), "-1");
    EXPECT_EQ(FormatearBooleano(false), "0");
}

}  // namespace
