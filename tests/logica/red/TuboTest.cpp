/*
 * Checks a pipe in a small network: access to its variables by keyword, values derived from
 * diameter and flow, group operations, series per step, head losses, vertices, water-hammer
 * coefficients and copies. A fresh pipe T1 between nodes A and B is built for each test, and the
 * expected numbers follow from its dimensions. Writes by keyword, by setter and by group operation
 * reach the same stored data, so several tests write one way and read another. Most calculated
 * values depend on the flow, which therefore has to be set before they are read.
 */
#include "logica/red/Tubo.h"

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <typeinfo>

#include "logica/calculoHidraulico/EcuacionDarcy_Weissbach.h"
#include "logica/calculoHidraulico/EcuacionHazen_Williams.h"
#include "logica/red/Vertice.h"
#include "tests/logica/red/RedPrueba.h"

namespace {

class TuboTest : public RedPrueba {
protected:
    TuboTest() {
        Nodo("A", 10, 0, 0);
        Nodo("B", 0, 30, 40);
        // Diameter 0.2, length 100, roughness 0.0001 and minor-loss coefficient 2. The section is
        // then pi / 4 x 0.04, about 0.0314159, which many expectations below rely on.
        tubo = Tubo("T1", "A", "B", 0.2, 100, 0.0001, 2);
    }
    TTubo* tubo;
};

TEST_F(TuboTest, UnTuboNuevo) {
    // Built directly rather than through the fixture's helper, so that the values a bare pipe
    // starts with can be seen. The area is 0 because no diameter has been given yet.
    auto* nuevo = AddArco(new TTubo("T2", &grafo, "B", "A"));
    EXPECT_TRUE(nuevo->GetAbierto());
    EXPECT_TRUE(nuevo->GetActivo());
    EXPECT_TRUE(nuevo->GetSentido());
    EXPECT_EQ(nuevo->GetNumPasos(), 1);
    EXPECT_EQ(nuevo->GetCaudal(), 0);
    EXPECT_EQ(nuevo->GetArea(), 0);
    // X names no union of the graph, so the constructor itself must throw.
    EXPECT_TRUE(EmpiezaCon(Mensaje([&] { TTubo("T3", &grafo, "A", "X"); }), "[TTubo.Init]"));
    nuevo->Cerrar();
    EXPECT_FALSE(nuevo->GetActivo());
}

// Whole sets of names are compared, so a variable whose flags change in the table, in either
// direction, fails here until the expected set is changed too. Reading at the current step has no
// exceptions: each entry needs a reader.
TEST_F(TuboTest, LaTablaDeVariablesRefusaExactamenteLoQueDebe) {
    std::set<std::string> sinEscritura, sinLecturaEnPaso, grupo;
    for (const auto& v : TTubo::GetVariables()) {
        if (!v.Escribir) sinEscritura.insert(v.Nombre);
        if (!v.LeerEnPaso) sinLecturaEnPaso.insert(v.Nombre);
        if (v.Grupo) grupo.insert(v.Nombre);
        EXPECT_NE(v.Leer, nullptr) << v.Nombre;
    }
    EXPECT_EQ(sinEscritura, (std::set<std::string>{"VOLUMEN", "DIST_MIN_PROMEDIO"}));
    EXPECT_EQ(sinLecturaEnPaso, (std::set<std::string>{"DIST_MIN_PROMEDIO"}));
    EXPECT_EQ(grupo, (std::set<std::string>{"DIAMETRO", "LONGITUD", "RUGOSIDAD", "COEF_MENORES"}));
}

// Splits the table into three cases: input data that must read back as written, calculated results
// that accept a write but keep their value, and variables that refuse the write with an error.
TEST_F(TuboTest, CadaVariableSeLeeEscribeORefusaSegunSuTabla) {
    const std::set<std::string> datos = {"DIAMETRO", "LONGITUD", "RUGOSIDAD", "COEF_MENORES", "CAUDAL", "Kb", "Kw"};
    double valor = 0.3;
    for (const auto& v : TTubo::GetVariables()) {
        const std::string nombre = v.Nombre;
        SCOPED_TRACE(nombre);
        if (datos.contains(nombre)) {
            tubo->SetValor(nombre, valor);
            EXPECT_EQ(tubo->GetValor(nombre), valor);
            EXPECT_EQ(tubo->GetValorEnPaso(nombre, 0), valor);
            // A new number for each variable, 0.3, then 0.4 and so on, so a value left from the
            // previous turn cannot pass as the one just written.
            valor += 0.1;
        } else if (v.Escribir) {
            const double antes = tubo->GetValor(nombre);  // written results are ignored
            tubo->SetValor(nombre, 123);
            // NaN is unequal to itself, so a result that was NaN before the write is compared with
            // isnan instead.
            EXPECT_TRUE(std::isnan(antes) ? std::isnan(tubo->GetValor(nombre)) : tubo->GetValor(nombre) == antes);
        } else {
            EXPECT_TRUE(EmpiezaCon(Mensaje([&] { tubo->SetValor(nombre, 1); }),
                                   "La variable " + nombre + " NO esta definida en TTubo"));
        }
    }
    // The texts for reading have two spaces before "en" and those for writing have one. Both are
    // compared literally, so the spacing matters.
    EXPECT_TRUE(EmpiezaCon(Mensaje([&] { tubo->GetValorEnPaso("DIST_MIN_PROMEDIO", 0); }),
                           "La variable DIST_MIN_PROMEDIO NO esta definida  en TTubo"));
    EXPECT_TRUE(EmpiezaCon(Mensaje([&] { tubo->GetValor("X"); }), "La variable X NO esta definida  en TTubo"));
    EXPECT_TRUE(EmpiezaCon(Mensaje([&] { tubo->SetValor("X", 1); }), "La variable X NO esta definida en TTubo"));
}

TEST_F(TuboTest, ElAreaSigueAlDiametroPorCualquierCamino) {
    const double area = std::numbers::pi / 4 * 0.04;
    // Moving away from 0.2 and back forces the area to be worked out again; otherwise the value
    // from construction could satisfy the check.
    tubo->SetValor("DIAMETRO", 0.5);
    tubo->SetValor("DIAMETRO", 0.2);
    EXPECT_DOUBLE_EQ(tubo->GetArea(), area);
    tubo->SetDiametro(0.7);
    tubo->AplicarSustitucion("DIAMETRO", 0.2);
    // A flow equal to the section gives a velocity of exactly 1, and the volume is section x
    // length, about 3.14. Both would be wrong if the substitution had left the area of diameter
    // 0.7.
    tubo->SetCaudal(0, area);
    EXPECT_DOUBLE_EQ(tubo->GetValor("VELOCIDAD"), 1);
    EXPECT_DOUBLE_EQ(tubo->GetValor("VOLUMEN"), area * 100);
    // With no flow the water never leaves, so the retention time is infinity and not an error.
    tubo->SetCaudal(0, 0);
    EXPECT_EQ(tubo->GetValor("TIEMPO_RETENCION"), std::numeric_limits<double>::infinity());
}

TEST_F(TuboTest, LasOperacionesDeGrupo) {
    tubo->AplicarSuma("LONGITUD", 20);
    tubo->AplicarResta("RUGOSIDAD", 0.0001);
    tubo->AplicarMultiplicacion("COEF_MENORES", 3);
    // Halving 0.2 gives 0.1, and the area must follow: pi / 4 x 0.01. The others give 100 + 20 =
    // 120, 0.0001 - 0.0001 = 0 and 2 x 3 = 6.
    tubo->AplicarDivision("DIAMETRO", 2);
    EXPECT_EQ(tubo->GetLongitud(), 120);
    EXPECT_EQ(tubo->GetRugosidad(), 0);
    EXPECT_EQ(tubo->GetCoefMenores(), 6);
    EXPECT_DOUBLE_EQ(tubo->GetArea(), std::numbers::pi / 4 * 0.01);
    tubo->SetCaudal(0, 0.5);
    tubo->AplicarDivision("CAUDAL", 2);  // a pipe variable, no group target
    EXPECT_EQ(tubo->GetValor("CAUDAL"), 0.5);
    // Unlike the flow, which is left alone silently, a name that is no pipe variable raises an
    // error that carries the operation's own name.
    EXPECT_EQ(Mensaje([&] { tubo->AplicarDivision("LGH", 2); }),
              "[TTubo.AplicarDivision]\nLa variable LGH NO es válida para los Tubos");
    EXPECT_EQ(Mensaje([&] { tubo->AplicarSuma("LGH", 2); }),
              "[TTubo.AplicarSuma]\nLa variable LGH NO es válida para los Tubos");
}

TEST_F(TuboTest, ElCaudalNoNumericoSeLeeComoCero) {
    tubo->SetCaudal(0, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(tubo->GetCaudal(), 0);
    EXPECT_EQ(tubo->GetValor("CAUDAL"), 0);  // stored back
}

TEST_F(TuboTest, LosIndicesDeCaudalYAriete) {
    // The pipe starts with one step, so 0 is the sole valid index.
    EXPECT_THROW(tubo->SetCaudal(1, 0.1), NalvoError);
    EXPECT_THROW(tubo->SetCaudal(-1, 0.1), NalvoError);
    EXPECT_TRUE(EmpiezaCon(Mensaje([&] { tubo->GetValorEnPaso("CAUDAL", 3); }), "TimeIndex = 3"));
    // The water-hammer series have a size of their own: 4 steps allow indexes 0 to 3, and entries
    // not yet written read as 0.
    tubo->SetNumPasosAriete(4);
    EXPECT_TRUE(tubo->GetDimensionadoAriete());
    tubo->SetValorAriete("Caudal Final", 3, 0.2);
    EXPECT_EQ(tubo->GetValorAriete("Caudal Final", 3), 0.2);
    EXPECT_EQ(tubo->GetValorAriete("Caudal Inicial", 3), 0);
    EXPECT_THROW(tubo->GetValorAriete("Caudal Inicial", 4), NalvoError);
    EXPECT_THROW(tubo->SetValorAriete("Caudal Final", 4, 0), NalvoError);
    EXPECT_TRUE(EmpiezaCon(Mensaje([&] { tubo->GetValorAriete("Q", 0); }), "La variable Q NO esta definida en TTubo"));
    // Growing the flows keeps nothing; the same count changes nothing.
    tubo->SetCaudal(0, 0.3);
    tubo->SetNumPasos(1);
    EXPECT_EQ(tubo->GetValorEnPaso("CAUDAL", 0), 0.3);
    tubo->SetNumPasos(3);
    EXPECT_EQ(tubo->GetValorEnPaso("CAUDAL", 0), 0);
}

TEST_F(TuboTest, LasPerdidasSiguenLaEcuacionActualSoloEnElPasoActual) {
    tubo->SetCaudal(0, 0.03);
    const double darcy = tubo->GetValor("PERDIDAS_TOTALES");
    EXPECT_DOUBLE_EQ(darcy, THidraulica::GetInstance().CalcularPerdidaDarcyWeisbach(0.2, 0.03, 2, 0.0001, 100));
    // The equation is set for the program's current choice, not for this pipe, so the same reading
    // now gives another loss. The value asked for by step stays with Darcy-Weisbach.
    TEcuacionFriccionActual::Set(TEcuacionHazen_Williams::GetInstance());
    const double hazen = tubo->GetValor("PERDIDAS_TOTALES");
    EXPECT_NE(hazen, darcy);
    EXPECT_NEAR(tubo->GetValorEnPaso("PERDIDAS_TOTALES", 0), darcy, 1e-12);
    const double menores = tubo->GetValor("PERDIDAS_MENORES");
    // K x V² / 2g with V = 0.03 / 0.0314159, about 0.955, gives roughly 0.093. Gravity is 9.8 here
    // but 9.806 in the water-hammer formulas, and the tight comparison tells them apart.
    EXPECT_DOUBLE_EQ(menores, 2 * std::pow(0.03 / tubo->GetArea(), 2) / (2 * 9.8));
    EXPECT_NEAR(tubo->GetValor("PERDIDAS_FRICCION"), hazen - menores, 1e-12);
    EXPECT_NEAR(tubo->GetValorEnPaso("PERDIDAS_FRICCION", 0), darcy - menores, 1e-9);
    // Read while Hazen-Williams is current, a roughness of 0 must give a factor of exactly 0, not
    // NaN or infinity.
    tubo->SetValor("RUGOSIDAD", 0);
    EXPECT_EQ(tubo->GetValor("FACTOR_FRICCION"), 0);
}

TEST_F(TuboTest, LongitudYCotasDeLosVertices) {
    // From (0, 0, 10) to (30, 40, 0) through a vertex at (0, 40).
    TVertice vertice("V1", &grafo, 0, 40, 99, "T1");
    tubo->AddVertice(&vertice);
    EXPECT_TRUE(tubo->TieneVertices());
    // 70 is the length in plan, 40 + 30.
    tubo->SetValor("LONGITUD", 70);
    tubo->InterpolarCotasVertices();
    // Elevation falls in proportion to the distance along the pipe: 10 - 10 x 40 / 70, about 4.29.
    // The 99 given at creation is overwritten in the vertex object itself.
    EXPECT_DOUBLE_EQ(vertice.GetZ(), 10 + (0 - 10) * 40.0 / 70);
    EXPECT_DOUBLE_EQ(tubo->CalcularLongitud(), std::hypot(40, vertice.GetZ() - 10) + std::hypot(30, vertice.GetZ()));
    // The distance between unions and the midpoint come from the two ends alone and ignore the
    // vertex: sqrt(2600) is about 51, while the length along the vertex is about 70.7.
    EXPECT_DOUBLE_EQ(tubo->GetDistanciaUniones(), std::sqrt(30 * 30 + 40 * 40 + 10 * 10));
    EXPECT_EQ(tubo->GetXMedio(), 15);
    EXPECT_EQ(tubo->GetYMedio(), 20);
}

TEST_F(TuboTest, CoeficientesDelGolpeDeAriete) {
    tubo->SetCeleridad(1000);
    // Celerity / (g x area), about 3246 here.
    EXPECT_DOUBLE_EQ(tubo->GetImpedanciaAriete(), 1000 / (9.806 * tubo->GetArea()));
    tubo->CalcularResistenciaAriete();
    EXPECT_EQ(tubo->GetResistenciaAriete(), 0);  // no flow: no Reynolds number
    tubo->SetCaudal(0, 0.03);
    tubo->CalcularResistenciaAriete();
    const double f = tubo->GetValor("FACTOR_FRICCION");
    const double A = tubo->GetArea();
    // f x L / (2g x D x A²), where 19.612 is twice 9.806. The flow had to be set before the
    // calculation, since f depends on it.
    EXPECT_DOUBLE_EQ(tubo->GetResistenciaAriete(), f * 100 / (19.612 * 0.2 * A * A));
}

TEST_F(TuboTest, CopiarEnGrafoYCloneDanTubosIndependientes) {
    tubo->SetCaudal(0, 0.07);
    tubo->SetKb(0.5);
    tubo->Cerrar();
    TGrafo otro(TListaOrdenadaFabrica::GetInstance());
    // The target graph needs unions with the same IDs before the copy is made, because the copy is
    // attached to that graph's A and B and not to the original's.
    otro.AddUnion(new TNodo("A", &otro, 0, 0, 0));
    otro.AddUnion(new TNodo("B", &otro, 0, 0, 0));
    TTubo* copia = tubo->CopiarEnGrafo("T9", &otro);
    otro.AddArco(copia);
    // The clone is added to no graph, so the test has to delete it.
    std::unique_ptr<TTubo> clon(tubo->Clone());
    // The original changes only after both copies exist; data shared with either of them would
    // show in the checks below.
    tubo->SetValor("DIAMETRO", 0.9);
    tubo->SetCaudal(0, 1);
    EXPECT_EQ(typeid(*copia), typeid(TTubo));
    EXPECT_EQ(copia->GetUnionIni(), otro.GetUnion("A"));
    EXPECT_EQ(copia->GetDiametro(), 0.2);
    EXPECT_DOUBLE_EQ(copia->GetValor("CAUDAL"), 0.07);
    EXPECT_FALSE(copia->GetAbierto());
    EXPECT_FALSE(copia->GetActivo());
    EXPECT_EQ(copia->GetKb(), 0.5);
    EXPECT_EQ(typeid(*clon), typeid(TTubo));
    EXPECT_EQ(clon->GetDiametro(), 0.2);
    EXPECT_DOUBLE_EQ(clon->GetValor("CAUDAL"), 0.07);
}

}  // namespace
