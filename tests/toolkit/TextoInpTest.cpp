/*
 * Covers the three text primitives for input lines: splitting a line into fields and a comment,
 * reading a strict number, and matching a keyword by its abbreviation. Each is a plain call on
 * text, with no state shared between cases.
 */
#include "toolkit/TextoInp.h"

#include <gtest/gtest.h>

using namespace nalvoend;

namespace {

TEST(TextoInp, CamposComillasYComentario) {
    // The first semicolon ends the fields even inside a word: x;y yields field x, and the later
    // semicolon stays in the comment.
    const TCamposInp c = PartirLineaInp(" \tA1\t  \"dos palabras\" x;y ; nota final \r");
    EXPECT_EQ(c.campos, (std::vector<std::string>{"A1", "dos palabras", "x"}));
    EXPECT_EQ(c.comentario, "y ; nota final");
    // An unclosed quote runs to the end of the line.
    EXPECT_EQ(PartirLineaInp("a \"b c").campos, (std::vector<std::string>{"a", "b c"}));
    EXPECT_TRUE(PartirLineaInp("  ;solo comentario").campos.empty());
}

TEST(TextoInp, Numeros) {
    struct Caso {
        const char* texto;
        bool valido;
        double valor;
    };
    // The whole text must be a finite decimal number, so 1e999 fails by overflow and 5e for its
    // missing exponent.
    const Caso casos[] = {{"-.5", true, -0.5}, {".5", true, 0.5},  {"1.", true, 1.0},   {"+3", true, 3.0},
                          {"1E-6", true, 1e-6}, {"5e", false, 0},  {"+-1", false, 0},   {"--1", false, 0},
                          {"inf", false, 0},    {"nan", false, 0}, {"1,5", false, 0},   {"", false, 0},
                          {"+", false, 0},      {"0x10", false, 0}, {"1e999", false, 0}};
    for (const auto& c : casos) {
        double v = 0.0;
        EXPECT_EQ(LeerNumeroInp(c.texto, v), c.valido) << c.texto;
        if (c.valido) {
            EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
        }
    }
}

TEST(TextoInp, CoincidenciaPorAbreviatura) {
    EXPECT_TRUE(CoincideInp("Duration", "DUR"));
    EXPECT_TRUE(CoincideInp("timestep", "TIME"));
    EXPECT_FALSE(CoincideInp("DU", "DUR"));
    EXPECT_FALSE(CoincideInp("XDUR", "DUR"));
}

}  // namespace
