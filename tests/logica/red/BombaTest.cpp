/*
 * Checks a pump placed between two nodes: access to its variables by keyword, the fit of its head
 * and flow curve, and copying. The fit takes three points (Q, H) and solves H = alpha Q² + beta Q
 * + gamma; the head is then worked out from the current flow and those coefficients. So the order
 * is points, coefficients, flow, head. Keywords that the pump does not handle go on to the pipe it
 * derives from, which explains the pipe's name in the error texts.
 */
#include "logica/red/Bomba.h"

#include <array>
#include <memory>
#include <string>
#include <typeinfo>

#include "tests/logica/red/RedPrueba.h"

namespace {

// Each test gets a fresh pump B1 from A to B, with a curve already set by the helper that creates
// it.
class BombaTest : public RedPrueba {
protected:
    BombaTest() {
        // The end nodes come first because the pump is created between them by name.
        Nodo("A");
        Nodo("B");
        bomba = Bomba("B1", "A", "B");
    }
    // Plain pointer that this fixture does not delete.
    TBomba* bomba;
};

TEST_F(BombaTest, CadaVariableSeLeeEscribeORefusaSegunSuTabla) {
    for (const char* nombre : {"H1", "H2", "H3", "Q1", "Q2", "Q3"}) {
        bomba->SetValor(nombre, 0.75);
        EXPECT_EQ(bomba->GetValor(nombre), 0.75) << nombre;
        EXPECT_EQ(bomba->GetValorEnPaso(nombre, 0), 0.75) << nombre;
    }
    // The head is a result: it has its own setter and can be read by keyword, but writing it by
    // keyword is refused.
    bomba->SetCabeza(12);
    EXPECT_EQ(bomba->GetValor("CABEZA_BOMBA"), 12);
    EXPECT_EQ(bomba->GetValorEnPaso("CABEZA_BOMBA", 0), 12);
    EXPECT_TRUE(EmpiezaCon(Mensaje([&] { bomba->SetValor("CABEZA_BOMBA", 1); }),
                           "La variable CABEZA_BOMBA NO esta definida en TTubo"));
    // The coefficients can be read by keyword just for a step, and are 0 here because no fit has
    // run. The error texts differ by one space: two before "en" when reading, one when writing.
    for (const char* nombre : {"ALPHA", "BETA", "GAMMA"}) {
        EXPECT_EQ(bomba->GetValorEnPaso(nombre, 0), 0) << nombre;
        EXPECT_TRUE(EmpiezaCon(Mensaje([&] { bomba->GetValor(nombre); }),
                               std::string("La variable ") + nombre + " NO esta definida  en TTubo"));
        EXPECT_TRUE(EmpiezaCon(Mensaje([&] { bomba->SetValor(nombre, 1); }),
                               std::string("La variable ") + nombre + " NO esta definida en TTubo"));
    }
    // An unknown keyword fails in both classes, and the two messages are joined by a tab.
    EXPECT_TRUE(EmpiezaCon(Mensaje([&] { bomba->GetValorEnPaso("FOO", 0); }),
                           "La variable FOO NO esta definida  en TBomba\tLa variable FOO NO esta definida  en TTubo"));
    // The pipe's keywords and group operations.
    bomba->SetCaudal(0, 0.05);
    EXPECT_EQ(bomba->GetValorEnPaso("CAUDAL", 0), 0.05);
    // Velocity is derived from the flow just set, divided by the pipe area.
    EXPECT_DOUBLE_EQ(bomba->GetValorEnPaso("VELOCIDAD", 0), 0.05 / bomba->GetArea());
    bomba->AplicarMultiplicacion("LONGITUD", 3);
    EXPECT_EQ(bomba->GetValor("LONGITUD"), 3);
    // Every entry of the table is covered above.
    EXPECT_EQ(TBomba::GetVariables().size(), 10u);
}

TEST_F(BombaTest, LaCurvaPasaPorSusTresPuntosEnCualquierOrden) {
    using P = std::array<double, 2>;  // (Q, H)
    // The four orders put the point with zero flow in first, second and third place. They all lie
    // on H = 50 - 2000 Q²: 50 - 2000 × 0.0025 = 45 and 50 - 2000 × 0.01 = 30.
    const std::array<P, 3> puntos[] = {
        {P{0, 50}, P{0.05, 45}, P{0.1, 30}},
        {P{0.05, 45}, P{0, 50}, P{0.1, 30}},
        {P{0.1, 30}, P{0.05, 45}, P{0, 50}},
        {P{0.05, 45}, P{0.1, 30}, P{0, 50}},
    };
    for (const auto& p : puntos) {
        bomba->SetQ1(p[0][0]);
        bomba->SetH1(p[0][1]);
        bomba->SetQ2(p[1][0]);
        bomba->SetH2(p[1][1]);
        bomba->SetQ3(p[2][0]);
        bomba->SetH3(p[2][1]);
        bomba->CalcularCoeficientes();
        EXPECT_NEAR(bomba->GetAlpha(), -2000, 1e-9);
        EXPECT_NEAR(bomba->GetBeta(), 0, 1e-9);
        EXPECT_NEAR(bomba->GetGamma(), 50, 1e-9);
    }
    bomba->SetCaudal(0, 0.02);
    bomba->CalcularCabeza();
    // 50 - 2000 × 0.02² = 49.2, from the coefficients of the last order in the loop.
    EXPECT_NEAR(bomba->GetValor("CABEZA_BOMBA"), 49.2, 1e-9);
}

TEST_F(BombaTest, CurvasQueNoSePuedenAjustar) {
    struct Caso {
        std::array<double, 6> hq;  // H1, H2, H3, Q1, Q2, Q3
        const char* mensaje;
    };
    // A point counts as missing when its head and flow are both 0, so (Q 0, H 40) is present. With
    // three points present, the first two may not both have zero head or both zero flow. Two
    // points at flow 0.05 pass those checks and fail later, when the matrix is inverted.
    const Caso casos[] = {
        {{0, 0, 0, 0, 0, 0}, "Faltan los puntos de la curva cabeza - caudal de la bomba B1"},
        {{40, 0, 0, 0, 0, 0}, "Faltan dos puntos de la curva cabeza - caudal de la bomba B1"},
        {{0, 45, 30, 0, 0.05, 0.1}, "Falta un punto de la curva cabeza - caudal de la bomba B1"},
        {{0, 45, 0, 0, 0.05, 0}, "Faltan dos puntos de la curva cabeza - caudal de la bomba B1"},
        {{0, 0, 30, 0, 0, 0.1}, "Faltan dos puntos de la curva cabeza - caudal de la bomba B1"},
        {{50, 0, 30, 0, 0, 0.1}, "Falta un punto de la curva cabeza - caudal de la bomba B1"},
        {{50, 45, 0, 0, 0.05, 0}, "Falta un punto de la curva cabeza - caudal de la bomba B1"},
        {{0, 0, 30, 0.01, 0.05, 0.1}, "H1 o H2 de la bomba B1 debe ser diferente de 0"},
        {{50, 45, 30, 0, 0, 0.1}, "Q1 o Q2 de la bomba B1 debe ser diferente de 0"},
        {{50, 45, 30, 0.05, 0.05, 0.1}, "La matriz de la curva es singular: no tiene inversa"},
    };
    for (const auto& caso : casos) {
        // All six values are set on each pass, so nothing of the previous case remains.
        bomba->SetH1(caso.hq[0]);
        bomba->SetH2(caso.hq[1]);
        bomba->SetH3(caso.hq[2]);
        bomba->SetQ1(caso.hq[3]);
        bomba->SetQ2(caso.hq[4]);
        bomba->SetQ3(caso.hq[5]);
        const std::string mensaje = Mensaje([&] { bomba->CalcularCoeficientes(); });
        // The error has two lines: the pump that failed, then the cause.
        EXPECT_EQ(mensaje, std::string("Imposible calcular los coeficientes de la bomba B1\n") + caso.mensaje);
    }
}

TEST_F(BombaTest, CopiarEnGrafoYCloneConservanElAjuste) {
    bomba->CalcularCoeficientes();
    bomba->SetCaudal(0, 0.03);
    TGrafo otro(TListaOrdenadaFabrica::GetInstance());
    // The other graph gets its own nodes with the same names, so that the copy has ends to join
    // there.
    otro.AddUnion(new TNodo("A", &otro, 0, 0, 0));
    otro.AddUnion(new TNodo("B", &otro, 0, 0, 0));
    TTubo* copia = bomba->CopiarEnGrafo("B2", &otro);
    otro.AddArco(copia);
    // The clone is not added to a graph, so the test owns and frees it.
    std::unique_ptr<TTubo> clon(bomba->Clone());
    // Changing and refitting the original shows that the copies hold their own points and
    // coefficients.
    bomba->SetH1(99);
    bomba->CalcularCoeficientes();
    for (TTubo* t : {copia, clon.get()}) {
        // The exact type is asserted first because the cast below does no check at run time.
        ASSERT_EQ(typeid(*t), typeid(TBomba));
        auto* b = static_cast<TBomba*>(t);
        EXPECT_NEAR(b->GetAlpha(), -2000, 1e-9);
        EXPECT_NEAR(b->GetGamma(), 50, 1e-9);
        EXPECT_EQ(b->GetH1(), 50);
        EXPECT_EQ(b->GetDiametro(), 0.3);
        EXPECT_DOUBLE_EQ(b->GetValor("CAUDAL"), 0.03);
    }
    EXPECT_EQ(copia->GetOwner(), &otro);
}

}  // namespace
