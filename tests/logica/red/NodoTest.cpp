/*
 * Checks TNodo through two entrances to the same data: the static variable table, whose null
 * handlers mark what a variable refuses, and the node's own named accessors. Values live in series
 * with one entry per time step, and the un-stepped reads and writes go through the step held by
 * the TControlTiempo singleton, so the tests that move the clock also change what GetValor
 * returns. The remaining tests cover pressure and emitter flow derived from head, demand patterns,
 * copying into another graph, and the emitter coefficient after rehabilitation. Refusals are
 * compared by their message text.
 */
#include "logica/red/Nodo.h"

#include <functional>
#include <set>
#include <string>
#include <typeinfo>

#include "tests/logica/red/RedPrueba.h"

namespace {

class NodoTest : public RedPrueba {
protected:
    // The 10 is the elevation, which the pressure and emitter tests below depend on. A new node
    // has zero head and so starts with a negative pressure.
    NodoTest() : nodo(Nodo("N1", 10, 1, 2)) {}
    TNodo* nodo;
};

// Collects names into a set, so the tests do not depend on the order of the table. The filter is a
// plain function pointer, which means the lambdas passed in must not capture anything.
std::set<std::string> Nombres(std::span<const TVariableElemento<TNodo>> tabla, bool (*filtro)(const TVariableElemento<TNodo>&)) {
    std::set<std::string> nombres;
    for (const auto& v : tabla)
        if (filtro(v)) nombres.insert(v.Nombre);
    return nombres;
}

TEST_F(NodoTest, LaTablaDeVariablesRefusaExactamenteLoQueDebe) {
    const auto tabla = TNodo::GetVariables();
    // A null handler means the operation is refused. Reading now and reading at a given step have
    // separate handlers: SECTOR can be read now but not at a step, and it cannot be written.
    EXPECT_EQ(Nombres(tabla, [](const auto& v) { return v.Leer == nullptr; }),
              (std::set<std::string>{"TRIHALOMETANO", "QUIMICO"}));
    EXPECT_EQ(Nombres(tabla, [](const auto& v) { return v.LeerEnPaso == nullptr; }),
              (std::set<std::string>{"PROCEDENCIA", "THM0", "QUIMICO0", "TRIHALOMETANO", "QUIMICO", "SECTOR"}));
    EXPECT_EQ(Nombres(tabla, [](const auto& v) { return v.Escribir == nullptr; }),
              (std::set<std::string>{"CAUDAL_EMISOR", "SECTOR"}));
    EXPECT_EQ(Nombres(tabla, [](const auto& v) { return v.Grupo; }),
              (std::set<std::string>{"X", "Y", "Z", "DEMANDA_BASE", "Coeficiente_Emisor", "Exponente_Emisor"}));
}

TEST_F(NodoTest, CadaVariableSeLeeEscribeORefusaSegunSuTabla) {
    // Derived values do not read back what was written.
    const std::set<std::string> derivadas = {"PRESION", "CAUDAL_EMISOR", "SECTOR"};
    // The value grows by one per variable, so two table entries that shared a field by mistake
    // would not both read back what was written to them.
    double valor = 3;
    for (const auto& v : TNodo::GetVariables()) {
        const std::string nombre = v.Nombre;
        SCOPED_TRACE(nombre);
        if (v.Escribir) {
            nodo->SetValor(nombre, valor);
            // Of the derived names PRESION is the one that has a writer: the write is accepted,
            // but the value read still comes from the head.
            if (v.Leer && !derivadas.contains(nombre)) { EXPECT_DOUBLE_EQ(nodo->GetValor(nombre), valor); }
            if (v.LeerEnPaso && !derivadas.contains(nombre)) { EXPECT_DOUBLE_EQ(nodo->GetValorEnPaso(nombre, 0), valor); }
        } else {
            EXPECT_EQ(Mensaje([&] { nodo->SetValor(nombre, 1); }), "La variable " + nombre + " no está definida para TNodo");
        }
        if (!v.Leer) {
            EXPECT_EQ(Mensaje([&] { nodo->GetValor(nombre); }), "La variable " + nombre + " no está definida para TNodo");
        }
        if (!v.LeerEnPaso) {
            EXPECT_TRUE(EmpiezaCon(Mensaje([&] { nodo->GetValorEnPaso(nombre, 0); }),
                                   "La variable " + nombre + " NO esta definida en TNodo"));
        }
        valor += 1;
    }
    // A name missing from the table is refused with the same text as a variable whose handler is
    // null.
    EXPECT_EQ(Mensaje([&] { nodo->GetValor("DEMANDA"); }), "La variable DEMANDA no está definida para TNodo");
    EXPECT_EQ(Mensaje([&] { nodo->SetValor("DEMANDA", 1); }), "La variable DEMANDA no está definida para TNodo");
    EXPECT_TRUE(EmpiezaCon(Mensaje([&] { nodo->GetValorEnPaso("DEMANDA", 0); }),
                           "La variable DEMANDA NO esta definida en TNodo"));
    // CLORO0 holds a distinct nonzero value left by the loop, so this comparison is not just zero
    // against zero.
    EXPECT_DOUBLE_EQ(nodo->GetCloro0(), nodo->GetValor("CLORO0"));
}

TEST_F(NodoTest, LasOperacionesDeGrupoCambianSoloLasVariablesDeDatos) {
    struct Paso {
        void (TNodo::*operacion)(const std::string&, double);
        double argumento;
        double esperado;
        const char* metodo;
    };
    // The steps are chained on one stored value, so their order matters. Starting from 6: 6 + 2 =
    // 8, 8 - 3 = 5, 5 x 4 = 20, 20 / 5 = 4, and the substitution then sets 7 whatever came before.
    const Paso pasos[] = {
        {&TNodo::AplicarSuma, 2, 8, "AplicarSuma"},
        {&TNodo::AplicarResta, 3, 5, "AplicarResta"},
        {&TNodo::AplicarMultiplicacion, 4, 20, "AplicarMultiplicacion"},
        {&TNodo::AplicarDivision, 5, 4, "AplicarDivision"},
        {&TNodo::AplicarSustitucion, 7, 7, "AplicarSustitucion"},
    };
    for (const auto& v : TNodo::GetVariables()) {
        if (!v.Grupo) continue;
        SCOPED_TRACE(v.Nombre);
        nodo->SetValor(v.Nombre, 6);
        for (const auto& paso : pasos) {
            std::invoke(paso.operacion, *nodo, v.Nombre, paso.argumento);
            EXPECT_DOUBLE_EQ(nodo->GetValor(v.Nombre), paso.esperado);
        }
    }
    nodo->SetValor("EDAD", 9);
    nodo->AplicarSuma("EDAD", 1);  // a junction variable the group operations leave alone
    EXPECT_DOUBLE_EQ(nodo->GetValor("EDAD"), 9);
    // Unlike EDAD, which is known and silently left unchanged, an unknown name is an error that
    // names the operation called.
    for (const auto& paso : pasos)
        EXPECT_EQ(Mensaje([&] { std::invoke(paso.operacion, *nodo, "DEMANDA", 2); }),
                  std::string("[TNodo.") + paso.metodo + "]\nLa variable DEMANDA NO es válida para los Nodos");
}

TEST_F(NodoTest, UnNodoNuevo) {
    EXPECT_EQ(nodo->GetDemandaBase(), 0);
    EXPECT_EQ(nodo->GetPatron(), "0");
    EXPECT_EQ(nodo->GetExponenteEmisor(), 0.5);
    EXPECT_EQ(nodo->GetNumPasos(), 1);
    // Pressure is (head - elevation) x 9806. With zero head that is (0 - 10) x 9806, and with the
    // head of 12 set below it is (12 - 10) x 9806.
    EXPECT_DOUBLE_EQ(nodo->GetValor("PRESION"), -10 * 9806.0);
    nodo->SetValor("PRESION", 5);  // accepted, no effect
    nodo->SetValor("LGH", 12);
    EXPECT_DOUBLE_EQ(nodo->GetValor("PRESION"), 2 * 9806.0);
}

TEST_F(NodoTest, CaudalEmisorSigueLaCargaSobreLaCota) {
    // The flow is zero while the head is below the elevation of 10, which also keeps a negative
    // base away from the 0.5 exponent. One metre above it gives 0.7 x 1^0.5 = 0.7.
    nodo->SetCoeficienteEmisor(0.7);
    nodo->SetValor("LGH", 9);
    EXPECT_EQ(nodo->GetValor("CAUDAL_EMISOR"), 0);
    nodo->SetValor("LGH", 11);
    EXPECT_DOUBLE_EQ(nodo->GetValor("CAUDAL_EMISOR"), 0.7);
}

TEST_F(NodoTest, LeerEnUnPasoQueLasSeriesNoCubrenLasAmpliaSinPerderValores) {
    nodo->SetValor("LGH", 42);
    nodo->SetValor("DEMANDA_ACTUAL", 0.01);
    // The node still has one step while the clock now stands at step 3 of 24. The plain read below
    // has to grow the series first, and it returns 0 for the new step.
    Reloj(24, 3);
    EXPECT_EQ(nodo->GetValor("LGH"), 0);
    EXPECT_EQ(nodo->GetNumPasos(), 24);
    EXPECT_EQ(nodo->GetValorEnPaso("LGH", 0), 42);
    EXPECT_EQ(nodo->GetValorEnPaso("DEMANDA_ACTUAL", 0), 0.01);
    // A step beyond the clock's count grows the series to reach it.
    TControlTiempo::GetInstance().SetNumPasos(2);
    nodo->SetNumPasos(1);
    nodo->SetLGH(0, 5);
    Reloj(24, 23);
    // Lowers the clock's count while its current step stays at 23. The series must then reach 23 +
    // 1 = 24 entries, not the 2 that the clock announces.
    TControlTiempo::GetInstance().SetNumPasos(2);
    EXPECT_EQ(nodo->GetValor("LGH"), 0);
    EXPECT_EQ(nodo->GetNumPasos(), 24);
    EXPECT_EQ(nodo->GetValorEnPaso("LGH", 0), 5);
}

TEST_F(NodoTest, CambiarElNumeroDePasosBorraLasSeriesSalvoElTrazador) {
    nodo->SetValor("LGH", 7);
    nodo->SetTrazador(0.3);
    // An explicit change of the step count resets LGH, unlike the growth on reading, which keeps
    // it. The tracer keeps its value at step 0 and the added steps start at 0.
    nodo->SetNumPasos(24);
    EXPECT_EQ(nodo->GetValorEnPaso("LGH", 0), 0);
    EXPECT_EQ(nodo->GetValorEnPaso("TRAZADOR", 0), 0.3);
    EXPECT_EQ(nodo->GetValorEnPaso("TRAZADOR", 23), 0);
}

TEST_F(NodoTest, LosPasosFueraDeRangoSonRefusados) {
    // With one step the valid index is 0, so both 1 and -1 fall outside the range.
    EXPECT_TRUE(EmpiezaCon(Mensaje([&] { nodo->GetValorEnPaso("LGH", 1); }), "TimeIndex = 1"));
    EXPECT_TRUE(EmpiezaCon(Mensaje([&] { nodo->GetValorEnPaso("LGH", -1); }), "TimeIndex = -1"));
    EXPECT_TRUE(EmpiezaCon(Mensaje([&] { nodo->SetFactorDemanda(-1, 1); }), "Time Index Debe ser mayor que Cero"));
    EXPECT_TRUE(EmpiezaCon(Mensaje([&] { nodo->SetFactorDemanda(1, 1); }), "Time Index Debe ser menor que 1"));
    EXPECT_THROW(nodo->SetLGH(1, 0), NalvoError);
    // The ariete series have their own step count, separate from SetNumPasos: with 3 steps the
    // last valid index is 2.
    nodo->SetNumPasosAriete(3);
    nodo->SetValorAriete("Presion_Ariete", 2, 8);
    EXPECT_EQ(nodo->GetValorAriete("Presion_Ariete", 2), 8);
    EXPECT_THROW(nodo->GetValorAriete("Presion_Señal", 3), NalvoError);
    EXPECT_THROW(nodo->SetValorAriete("Presion_Ariete", -1, 0), NalvoError);
    EXPECT_TRUE(EmpiezaCon(Mensaje([&] { nodo->GetValorAriete("X", 0); }), "La variable X NO esta definida en TNodo"));
}

TEST_F(NodoTest, PatronYFactorDeDemanda) {
    nodo->SetValor("DEMANDA_BASE", 0.02);
    nodo->SetNumPasos(3);
    // Demand at a step is the base demand times its factor: 0.02 x 2 = 0.04 at step 2. Replacing
    // the factor of step 1 by 3 gives 0.02 x 3 = 0.06.
    nodo->AplicarPatron({1, 0.5, 2});
    EXPECT_DOUBLE_EQ(nodo->GetDemandaActual(2), 0.04);
    nodo->SetFactorDemanda(1, 3);
    EXPECT_DOUBLE_EQ(nodo->GetDemandaActual(1), 0.06);
    // Four factors do not fit in three steps, and the pattern is refused instead of being cut
    // short.
    EXPECT_THROW(nodo->AplicarPatron({1, 1, 1, 1}), NalvoError);
}

TEST_F(NodoTest, CopiarEnGrafoYCloneDanNodosIndependientes) {
    nodo->SetValor("DEMANDA_BASE", 0.02);
    nodo->SetPatron("P1");
    nodo->SetValor("LGH", 30);
    nodo->SetValor("DISTANCIA", 4);
    TGrafo otro(TListaOrdenadaFabrica::GetInstance());
    TNodo* copia = nodo->CopiarEnGrafo("N9", &otro);
    // CopiarEnGrafo sets the owner of the copy but the graph still has to be told about it through
    // AddUnion. Clone returns an object that the caller must release.
    otro.AddUnion(copia);
    std::unique_ptr<TItem> clon(nodo->Clone());
    // Changing the original after both copies were taken shows that neither shares its demand or
    // its series.
    nodo->SetValor("DEMANDA_BASE", 1);
    nodo->SetValor("LGH", 1);
    EXPECT_EQ(copia->GetOwner(), &otro);
    EXPECT_EQ(copia->GetID(), "N9");
    EXPECT_EQ(copia->GetZ(), 10);
    EXPECT_EQ(copia->GetValor("DEMANDA_BASE"), 0.02);
    EXPECT_EQ(copia->GetPatron(), "P1");
    EXPECT_EQ(copia->GetValor("LGH"), 30);
    EXPECT_EQ(copia->GetValor("DISTANCIA"), 0);  // not copied
    // The exact type is asserted first because the static_cast below does no checking of its own.
    ASSERT_EQ(typeid(*clon), typeid(TNodo));
    auto& clonNodo = static_cast<TNodo&>(*clon);
    EXPECT_EQ(clonNodo.GetValor("DEMANDA_BASE"), 0.02);
    EXPECT_EQ(clonNodo.GetValor("LGH"), 30);
    EXPECT_EQ(clonNodo.CountArcos(), 0);
}

TEST_F(NodoTest, CoeficienteEmisorDeLaRehabilitacion) {
    Nodo("N2");
    Nodo("N3");
    // The coefficient is scaled by the share of pipes at the node not yet rehabilitated, so N1
    // needs two pipes for the 2 in the formulas below.
    Tubo("T1", "N1", "N2");
    Tubo("T2", "N1", "N3");
    nodo->SetCoeficienteEmisor(0.9);
    nodo->IncrementarRehabilitados();
    nodo->ReducirCoeficienteEmisor();  // (2 - 1) x 0.9 / 2
    EXPECT_DOUBLE_EQ(nodo->GetCoeficienteEmisor(), 0.45);
    nodo->SetCoeficienteEmisorProporcional(0.8);  // (2 - 1) x 0.8 / 2
    EXPECT_DOUBLE_EQ(nodo->GetCoeficienteEmisor(), 0.4);
    nodo->DecrementarRehabilitados();
    // The count was already back at 0, and a further decrement leaves it there instead of going
    // negative.
    nodo->DecrementarRehabilitados();
    EXPECT_EQ(nodo->GetRehabilitados(), 0);
}

}  // namespace
