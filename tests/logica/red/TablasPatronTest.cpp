/*
 * Checks the tables that carry patterns, curves, valves and pumps to and from a TMatriz, and the
 * assignment of a pattern to the nodes of a network. Pattern tests start from the fixture's three
 * multipliers, read or replace them through a matrix, and then look at the cells or at the pattern
 * itself. Rows and columns count from 1, and a row has to be made current before its cells are
 * read.
 */
#include "logica/red/TablasPatron.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/red/Curva.h"
#include "logica/red/Patron.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/Grafo.h"
#include "logica/utilidades/Matriz.h"
#include "tests/logica/red/RedPrueba.h"

namespace {

class TablasPatronTest : public RedPrueba {
protected:
    // Times are minutes from midnight, so 360 and 720 show up in the tables as 06:00 and 12:00.
    TablasPatronTest() : patron("3", TListaOrdenadaFabrica::GetInstance(), "Diario") {
        patron.AddMultiplicador("M1", 0, 0.5);
        patron.AddMultiplicador("M2", 360, 1.25);
        patron.AddMultiplicador("M3", 720, 2);
    }

    // Cell (C, F) of the matrix.
    static std::string Celda(TMatriz& M, int C, int F) {
        // Reading moves the matrix's current row, which is why M cannot be const.
        M.MoveTo(F);
        return M.GetCelda(C);
    }
    // A table as GetTablaPatron lays it out: time in column 2, value in column 3.
    static void Filas(TMatriz& M, const std::vector<std::pair<std::string, std::string>>& filas) {
        // Column 1 stays unset, since writing a table back makes its own multiplier IDs.
        M.SetNumColumnas(3);
        M.SetNumFilas(static_cast<int>(filas.size()));
        for (int i = 0; i < static_cast<int>(filas.size()); ++i) {
            M.SetCelda(2, i + 1, filas[i].first);
            M.SetCelda(3, i + 1, filas[i].second);
        }
    }

    TPatron patron;
};

TEST_F(TablasPatronTest, TablaPatronIdHoraYValor) {
    TMatriz m;
    TTablasPatron::GetTablaPatron(patron, m);
    ASSERT_EQ(m.GetNumFilas(), 3);
    EXPECT_EQ(m.GetNumColumnas(), 3);
    EXPECT_EQ(Celda(m, 1, 2), "M2");
    EXPECT_EQ(Celda(m, 2, 2), "06:00");
    EXPECT_EQ(Celda(m, 3, 2), "1.25");
    EXPECT_EQ(Celda(m, 2, 3), "12:00");
    EXPECT_EQ(Celda(m, 3, 1), "0.5");
}

TEST_F(TablasPatronTest, TablaLeidaSeVuelveAEscribirIgual) {
    TMatriz m;
    TTablasPatron::GetTablaPatron(patron, m);
    TTablasPatron::SetTablaPatron(patron, m);
    ASSERT_EQ(patron.GetCount(), 3);
    // Times and values survive the round trip but the IDs do not: "M1" is replaced by one built
    // from the pattern's ID and the row number.
    EXPECT_EQ(patron.GetIDMultiplicador(1), "PAT_3_MULT_1");
    EXPECT_EQ(patron.GetIDMultiplicador(3), "PAT_3_MULT_3");
    EXPECT_EQ(patron.GetHora(2), "06:00");
    EXPECT_DOUBLE_EQ(patron.GetMultiplicador(2), 1.25);
    EXPECT_DOUBLE_EQ(patron.GetMultiplicador(3), 2);
}

TEST_F(TablasPatronTest, DosFilasDejanDosMultiplicadores) {
    TMatriz m;
    Filas(m, {{"01:00", "0.8"}, {"13:30", "1.2"}});
    TTablasPatron::SetTablaPatron(patron, m);
    // The table replaces the old multipliers instead of adding to them, so the third one is gone.
    ASSERT_EQ(patron.GetCount(), 2);
    EXPECT_EQ(patron.GetIDMultiplicador(2), "PAT_3_MULT_2");
    // 13:30 is 13 * 60 + 30 = 810 minutes.
    EXPECT_DOUBLE_EQ(patron.GetTiempo(2), 810);
    EXPECT_DOUBLE_EQ(patron.GetMultiplicador(1), 0.8);
}

// A table without rows is valid input and clears the pattern, unlike a row with an empty cell.
TEST_F(TablasPatronTest, TablaVaciaQuitaLosMultiplicadores) {
    TMatriz m;
    Filas(m, {});
    TTablasPatron::SetTablaPatron(patron, m);
    EXPECT_EQ(patron.GetCount(), 0);
}

// A refused row leaves the pattern untouched, whichever row it is.
TEST_F(TablasPatronTest, FilaRechazadaNoCambiaElPatron) {
    struct Caso {
        std::vector<std::pair<std::string, std::string>> filas;
        std::string mensaje;
    };
    const std::vector<Caso> casos{
        {{{"01:00", "1"}, {"", "2"}}, "Debe escribir una hora en la fila 2"},
        {{{"", "1"}}, "Debe escribir una hora en la fila 1"},
        {{{"01:00", "1"}, {"02:00", "1"}, {"03:00", ""}}, "Debe escribir un multiplicador en la fila 3"},
        {{{"01:00", "1"}, {"02:00", "x"}}, ""},
    };
    for (const auto& c : casos) {
        TMatriz m;
        Filas(m, c.filas);
        const std::string mensaje = Mensaje([&] { TTablasPatron::SetTablaPatron(patron, m); });
        // An empty text in a case means that some error is expected but its wording is not fixed;
        // "(sin error)" is what Mensaje returns when nothing was thrown.
        if (c.mensaje.empty()) {
            EXPECT_NE(mensaje, "(sin error)");
        } else {
            EXPECT_EQ(mensaje, c.mensaje);
        }
        // The bad row can come after good ones, so rows must be checked before the pattern is
        // changed. The cases share one pattern, and each relies on the previous one having left it
        // intact.
        ASSERT_EQ(patron.GetCount(), 3) << mensaje;
        EXPECT_EQ(patron.GetIDMultiplicador(1), "M1");
        EXPECT_DOUBLE_EQ(patron.GetMultiplicador(2), 1.25);
    }
}

TEST_F(TablasPatronTest, TablaCurvaCoeficienteYPorcentaje) {
    TCurva curva("C1");
    curva.AddPunto("000", 0, 1000);
    curva.AddPunto("050", 50, 12.5);
    curva.AddPunto("100", 100, 0.2);
    TMatriz m;
    TTablasPatron::GetTablaCurva(curva, m);
    ASSERT_EQ(m.GetNumFilas(), 3);
    EXPECT_EQ(m.GetNumColumnas(), 2);
    // The columns are the reverse of AddPunto's arguments: the coefficient comes first and the
    // percentage second.
    EXPECT_EQ(Celda(m, 1, 1), "1000");
    EXPECT_EQ(Celda(m, 2, 1), "0");
    EXPECT_EQ(Celda(m, 1, 2), "12.5");
    EXPECT_EQ(Celda(m, 2, 2), "50");
    EXPECT_EQ(Celda(m, 1, 3), "0.2");
}

TEST_F(TablasPatronTest, CurvaVPGSeAgregaTrasLasFilasPresentes) {
    Nodo("A");
    Nodo("B");
    auto* vpg = static_cast<TValvulaPropositoGeneral*>(Valvula("VPG", "V1", "A", "B"));
    vpg->SetAlpha(100);
    vpg->SetBeta(2);
    vpg->SetGamma(0.5);
    TMatriz m;
    m.SetNumColumnas(3);
    m.SetNumFilas(4);
    TTablasPatron::AddCurvaVPG("CV", m, *vpg);
    // The four rows already there stay and six are added, so the curve starts at row 5.
    ASSERT_EQ(m.GetNumFilas(), 10);
    const std::vector<std::string> caudales{"0", "10", "40", "80", "100", "120"};
    for (int k = 0; k < 6; ++k) {
        // The table shows litres per second while the formula takes cubic metres: 10 becomes 0.01,
        // and 100 * 0.0001 + 2 * 0.01 + 0.5 = 0.53.
        const double q = LeerReal(caudales[k]) / 1000;
        EXPECT_EQ(Celda(m, 1, 5 + k), "CV");
        EXPECT_EQ(Celda(m, 2, 5 + k), caudales[k]);
        EXPECT_EQ(Celda(m, 3, 5 + k), FormatearReal(100 * q * q + 2 * q + 0.5));
    }
    EXPECT_EQ(Celda(m, 3, 5), "0.5");
    EXPECT_EQ(Celda(m, 3, 6), "0.53");
}

TEST_F(TablasPatronTest, CurvaBombaTresPuntosEnLitros) {
    Nodo("A");
    Nodo("B");
    // The three heads come first and then their flows in the same order, so 50 goes with 0.01,
    // shown as 10 litres.
    auto* bomba = Bomba("P1", "A", "B", 50, 45, 30, 0.01, 0.05, 0.1);
    TMatriz m;
    m.SetNumColumnas(3);
    TTablasPatron::AddCurvaBomba("CB", m, *bomba);
    ASSERT_EQ(m.GetNumFilas(), 3);
    EXPECT_EQ(Celda(m, 1, 1), "CB");
    EXPECT_EQ(Celda(m, 2, 1), "10");
    EXPECT_EQ(Celda(m, 3, 1), "50");
    EXPECT_EQ(Celda(m, 2, 3), "100");
    EXPECT_EQ(Celda(m, 3, 3), "30");
}

}  // namespace

namespace {

TEST_F(TablasPatronTest, PatronDeNodosYNoDeTanques) {
    auto* a = Nodo("A");
    auto* b = Nodo("B");
    auto* t = Tanque("T");
    t->SetPatron(&patron);
    auto& uniones = grafo.GetListaUniones();
    // The tank holds pattern "3", yet it counts as unused because tanks are not looked at; the
    // assignment below passes over the tank as well.
    EXPECT_TRUE(TTablasPatron::PatronSinUso(uniones, "3"));
    TTablasPatron::AsignarPatronANodos(uniones, "4");
    EXPECT_EQ(a->GetPatron(), "4");
    EXPECT_EQ(b->GetPatron(), "4");
    EXPECT_EQ(t->GetPatron(), "3");
    EXPECT_FALSE(TTablasPatron::PatronSinUso(uniones, "4"));
}

}  // namespace
