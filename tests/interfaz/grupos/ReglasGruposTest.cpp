// Parameter visibility and the numbers read from the condition and action edits.
#include "interfaz/grupos/ReglasGrupos.h"

#include <gtest/gtest.h>

#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

TEST(ReglasGrupos, OperatorsShowTheirParameters) {
    struct Caso {
        const char* operador;
        bool a, b;
    };
    // Operators without a limit hide both edits, single comparisons show A, and ENTRE is the one
    // that needs both.
    const Caso casos[] = {{"NINGUNO", false, false},      {"TODOS", false, false}, {"MENOR", true, false},
                          {"MENOR o IGUAL", true, false}, {"IGUAL", true, false},  {"MAYOR o IGUAL", true, false},
                          {"MAYOR", true, false},         {"ENTRE", true, true}};
    for (const Caso& c : casos) {
        const TVisibilidadParametros v = VisibilidadParametros(c.operador);
        EXPECT_EQ(v.a, c.a) << c.operador;
        EXPECT_EQ(v.b, c.b) << c.operador;
    }
}

// A is checked to be a number first, then B, then B against A. With "x" and "y" the message
// therefore names parameter 1 alone.
TEST(ReglasGrupos, ConditionParametersAreCheckedInOrder) {
    EXPECT_EQ(Mensaje([] { LeerParametrosCondicion("5", true, "2", true); }),
              "El parámetro B debe ser Mayor o igual al parámetro A:\nA = 5\nB = 2");
    EXPECT_EQ(Mensaje([] { LeerParametrosCondicion("x", true, "y", true); }), "El parámetro 1 debe ser numérico");
    EXPECT_EQ(Mensaje([] { LeerParametrosCondicion("1", true, "", true); }), "El parámetro 2 debe ser numérico");
    // 1E-6 is read as a number, 0.000001, which is below 0.25. The message repeats the texts as
    // typed, not reformatted.
    EXPECT_EQ(Mensaje([] { LeerParametrosCondicion("0.25", true, "1E-6", true); }),
              "El parámetro B debe ser Mayor o igual al parámetro A:\nA = 0.25\nB = 1E-6");
    // A hidden edit counts as 0 whatever it holds; a lone A is not compared with the hidden B.
    const TParametrosCondicion solo = LeerParametrosCondicion("15", true, "basura", false);
    EXPECT_EQ(solo.a, 15);
    EXPECT_EQ(solo.b, 0);
    const TParametrosCondicion ninguno = LeerParametrosCondicion("a", false, "b", false);
    EXPECT_EQ(ninguno.a, 0);
    EXPECT_EQ(ninguno.b, 0);
    // Blanks around a number are accepted, and equal limits pass because B may equal A.
    const TParametrosCondicion iguales = LeerParametrosCondicion("3", true, " 3 ", true);
    EXPECT_EQ(iguales.a, iguales.b);
}

// For opening and closing a pipe the text is not parsed, so words or an empty edit give 0 without
// an error.
TEST(ReglasGrupos, OpeningAndClosingTakeZeroOtherActionsANumber) {
    EXPECT_EQ(LeerValorAccion("CERRAR_TUBO", "no leído"), 0);
    EXPECT_EQ(LeerValorAccion("ABRIR_TUBO", ""), 0);
    EXPECT_EQ(LeerValorAccion("SUMA", "2.5"), 2.5);
    // The text must be a number for these operations, and the refusal is worded the same for the
    // three.
    for (const char* operacion : {"SUMA", "DIVISION", "SUSTITUCION_UNIDAD_LONGITUD"})
        EXPECT_EQ(Mensaje([&] { LeerValorAccion(operacion, "dos"); }), "El valor de la acción debe ser numérico")
            << operacion;
}

}  // namespace
