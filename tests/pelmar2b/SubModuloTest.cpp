/*
 * Checks the hydraulics of a single SubModulo, and the list class TLista, without a Riego around
 * them. Calcular starts from a given head at the end of the farthest lateral, works back along the
 * manifold to the inlet, and fits the other laterals to the head found at their junctions. The
 * heads, flows and least-pressure searches read afterwards refer to that last calculation.
 */
#include "pelmar2b/SubModulo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "pelmar2b/HidraUtils.h"
#include "logica/utilidades/NalvoError.h"
#include "pelmar2b/Lista.h"
#include "tests/pelmar2b/EmisorPrueba.h"

using namespace pelmar2b;

TEST(SubModulo, UnLateralCalculadoAMano) {
    SubModulo s(0, 0, 0, 40, 0.0015);
    const int l = s.AgregarLateral(10, 0, 1, 16, 0.0015);  // junction 10 m away, 1 m higher
    for (int j = 1; j <= 10; ++j) s.AgregarNodoLateral(l, 10, 2.0 * j, 1);
    s.Calcular(2, 12, kK, 0.5, kNu);

    Lateral solo(10, 0, 1, 16, 0.0015);
    for (int j = 1; j <= 10; ++j) solo.AgregarNodo(10, 2.0 * j, 1);
    const double hLat = solo.Calcular(2, 12, kK, 0.5, kNu);
    const double Q = solo.Caudal();
    const double Dm = 0.04;
    const double V = 4 * Q / (std::numbers::pi * Dm * Dm);
    // Darcy-Weisbach in metres: 40 mm becomes 0.04 and the roughness 0.0015 mm becomes 1.5e-6. The
    // pipe runs 10 m across and 1 m up, hence sqrt(100 + 1); 19.62 is 2g, and the final + 1 is the
    // rise to the junction.
    const double f = HidraUtils::FactorFriccion(V * Dm / kNu, 1.5e-6, Dm);
    const double L = std::sqrt(101.0);
    const double esperado = hLat + V * V * f * L / (Dm * 19.62) + 1;
    EXPECT_NEAR(s.Cabeza(), esperado, 1e-12);
    EXPECT_EQ(s.Caudal(), Q);
    EXPECT_EQ(s.CabezaLateral(0), hLat);
}

TEST(SubModulo, CadaLateralSeAjustaALaPresionDelMultipleEnSuUnion) {
    SubModulo s(0, 0, 0, 32, 0.0015);
    for (int i = 0; i < 3; ++i) {
        const int l = s.AgregarLateral(5.0 * (i + 1), 0, 0, 16, 0.0015);
        for (int j = 1; j <= 15; ++j) s.AgregarNodoLateral(l, 5.0 * (i + 1), 1.5 * j, 0);
    }
    s.Calcular(2, 11, kK, 0.5, kNu);
    // Only the last lateral gets the given end head exactly; the nearer ones end wherever their
    // junction head leads.
    EXPECT_EQ(s.PresionNodoLateral(2, 15), 11);
    // The manifold head at a junction equals the farther lateral's inlet plus the piece between.
    for (int i = 0; i < 2; ++i) EXPECT_GT(s.CabezaLateral(i), s.CabezaLateral(i + 1));
    EXPECT_GT(s.Cabeza(), s.CabezaLateral(0));
    double suma = 0;
    for (int i = 0; i < 3; ++i) suma += s.GetLateral(i).Caudal();
    EXPECT_DOUBLE_EQ(s.Caudal(), suma);
}

TEST(SubModulo, SinLateralesCabezaYCaudalCero) {
    SubModulo s(1, 2, 3, 40, 0.0015);
    s.SetCabeza(7);
    s.SetCaudal(0.1);
    // The values set above must not survive: an empty sub-module is reset to zero.
    s.Calcular(2, 12, kK, 0.5, kNu);
    EXPECT_EQ(s.Cabeza(), 0);
    EXPECT_EQ(s.Caudal(), 0);
}

TEST(SubModulo, BorrarLateralCorreLosSiguientes) {
    SubModulo s(0, 0, 0, 40, 0.0015);
    for (int i = 0; i < 4; ++i) s.AgregarLateral(i, 0, 0, 16, 0.0015);
    s.BorrarLateral(1);
    ASSERT_EQ(s.NumeroLaterales(), 3);
    EXPECT_EQ(std::get<0>(s.DatosLateral(0)), 0);
    EXPECT_EQ(std::get<0>(s.DatosLateral(1)), 2);
    EXPECT_EQ(std::get<0>(s.DatosLateral(2)), 3);
    // Three laterals remain, so 2 is now the last valid index.
    EXPECT_THROW(s.BorrarLateral(3), NalvoAssertionError);
}

TEST(SubModulo, MenorPresionUltimoYPrimeroDeLosEmpatados) {
    // Without emitter flow a flat lateral holds the end head at every point.
    SubModulo s(0, 0, 0, 40, 0.0015);
    const int l = s.AgregarLateral(5, 0, 0, 16, 0.0015);
    s.AgregarNodoLateral(l, 5, 2, 0);
    s.AgregarNodoLateral(l, 5, 4, 0);
    // K = 0 means no flow and so no friction, which makes the three points tie at 10. One search
    // then keeps the last of them, the other the first, which is the junction itself.
    s.Calcular(2, 10, 0, 0.5, kNu);
    const TEmisorMenor ultimo = s.EmisorMenorPresion();
    EXPECT_EQ(ultimo.lateral, 0);
    EXPECT_EQ(ultimo.punto, 2);
    EXPECT_EQ(ultimo.h, 10);
    const TEmisorMenor primero = s.EmisorMenorPresionAbsoluta();
    EXPECT_EQ(primero.lateral, 0);
    EXPECT_EQ(primero.punto, 0);
    EXPECT_EQ(primero.h, 10);
}

TEST(SubModulo, MenorPresionEnUnLateralQueBaja) {
    // Falling towards its end, the lateral's least head lies upstream of the end.
    SubModulo s(0, 0, 0, 40, 0.0015);
    const int l = s.AgregarLateral(5, 0, 0, 16, 0.0015);
    for (int j = 1; j <= 10; ++j) s.AgregarNodoLateral(l, 5, 2.0 * j, -0.5 * j);
    // The fall of 0.5 m per emitter gains more head than friction takes, so pressure grows towards
    // the end. With a single minimum both searches agree.
    s.Calcular(2, 10, kK, 0.5, kNu);
    const TEmisorMenor m = s.EmisorMenorPresion();
    EXPECT_LT(m.h, 10);
    EXPECT_EQ(m.h, s.PresionNodoLateral(m.lateral, m.punto));
    const TEmisorMenor a = s.EmisorMenorPresionAbsoluta();
    EXPECT_EQ(a.h, m.h);
}

TEST(TLista, PosicionesDesdeUnoYCopia) {
    TLista lista;
    std::vector<int> destino{9, 9};
    // An empty list leaves the target untouched.
    lista.CopiarA(destino);
    EXPECT_EQ(destino, (std::vector<int>{9, 9}));
    lista.Agregar(4);
    lista.Agregar(7);
    EXPECT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.Item(2), 7);
    lista.CopiarA(destino);
    // Items are copied to the indices they have in the list, from 1 on; slot 0 keeps its 9 and the
    // vector grows to three elements.
    EXPECT_EQ(destino, (std::vector<int>{9, 4, 7}));
    EXPECT_THROW(lista.Item(0), NalvoAssertionError);
    lista.Limpiar();
    EXPECT_EQ(lista.Count(), 0);
}
