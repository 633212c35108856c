/*
 * Runs the text rules behind cell entry as plain functions, without windows, through tables of
 * input and expected result. They cover lengths above zero, numbers from zero up, clock times, the
 * fixed shape of masked times, and the list entry under a vertical position.
 */
#include <gtest/gtest.h>

#include "interfaz/controles/ValoresCelda.h"
#include "logica/utilidades/NalvoError.h"

namespace {

// Turns the error into its message, so accepted and refused texts fit in one table.
std::string Longitud(const std::string& texto) {
    try {
        return ValidarMayorACero(texto, "La longitud debe ser un valor numérico", "La longitud debe ser mayor a 0");
    } catch (const NalvoError& e) {
        return e.what();
    }
}

TEST(ValoresCelda, LengthsAboveZeroComeBackAsTyped) {
    // The number is checked but the text comes back untouched, with its leading blank or exponent.
    // Text that is no number, the empty one included, gets a different message from a number that
    // is too small.
    const std::pair<const char*, const char*> casos[] = {
        {"125.4", "125.4"},
        {"1e3", "1e3"},
        {" 12", " 12"},
        {"0", "La longitud debe ser mayor a 0"},
        {"-0.1", "La longitud debe ser mayor a 0"},
        {"abc", "La longitud debe ser un valor numérico"},
        {"", "La longitud debe ser un valor numérico"},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(Longitud(texto), esperado) << texto;
}

TEST(ValoresCelda, NonNegativeNumbers) {
    // Zero is accepted here, unlike for lengths; negative, empty and non-numeric texts give a
    // false result.
    EXPECT_EQ(LeerNoNegativo("0"), 0.0);
    EXPECT_EQ(LeerNoNegativo("2.5"), 2.5);
    EXPECT_FALSE(LeerNoNegativo("-1"));
    EXPECT_FALSE(LeerNoNegativo(""));
    EXPECT_FALSE(LeerNoNegativo("x"));
}

TEST(ValoresCelda, ClockTimes) {
    // Hours run to 23 and minutes to 59. A blank may stand before a single digit, as in " 7:30" or
    // "12: 5", but not after it, as in "12:5 ", and neither part may be blank altogether.
    const std::pair<const char*, bool> casos[] = {
        {"23:59", true},  {"00:00", true},  {" 7:30", true},  {"7:30", true},   {"24:00", false},
        {"12:60", false}, {"  :  ", false}, {"12: 5", true},  {"12:5 ", false}, {" 1:  ", false},
        {"1a:00", false}, {"", false},      {"-1:00", false},
    };
    for (const auto& [texto, valida] : casos) EXPECT_EQ(EsHoraValida(texto), valida) << '"' << texto << '"';
}

TEST(ValoresCelda, MaskedTimeTextKeepsItsShape) {
    // The result has five characters: hours are pushed to the right and minutes to the left, so
    // "7:30" becomes " 7:30" and "12:3" becomes "12:3 ".
    const std::pair<const char*, const char*> casos[] = {
        {":", "  :  "}, {"7:30", " 7:30"}, {"12:30", "12:30"}, {"12:3", "12:3 "}, {"7:", " 7:  "}, {"", "  :  "},
    };
    for (const auto& [texto, forma] : casos) EXPECT_EQ(TextoHoraDesdeMascara(texto), forma) << texto;
}

TEST(ValoresCelda, EntryIndexIsTheEntryUnderThePosition) {
    struct Caso {
        int y, alto, cuenta, indice;
    };
    // The index is the position divided by the entry height, rounded down: 12 / 13 = 0, 13 / 13 =
    // 1, 38 / 13 = 2. At 39 it would be 3, which is past three entries, so -1. Position -1 needs
    // its own check, because integer division would turn it into entry 0.
    const Caso casos[] = {{6, 13, 3, 0},  {7, 13, 3, 0},   {12, 13, 3, 0}, {13, 13, 3, 1}, {0, 13, 3, 0},
                          {-1, 13, 3, -1}, {38, 13, 3, 2}, {39, 13, 3, -1}, {39, 26, 3, 1}, {5, 13, 0, -1}};
    for (const Caso& c : casos) EXPECT_EQ(IndiceEnY(c.y, c.alto, c.cuenta), c.indice) << c.y << " " << c.alto;
}

}  // namespace
