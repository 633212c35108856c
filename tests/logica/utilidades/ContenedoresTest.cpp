/*
 * Covers the small containers: the list of comparison operators, a stack of names, a compact
 * series of numbers, and integer and real lists with checked positions. The stack runs on two list
 * implementations through a parameterised test, and the series is compared with a standard vector
 * after each change. Bad positions, repeated names and an empty stack must raise errors, some of
 * them with an exact text.
 */
#include <gtest/gtest.h>

#include "logica/utilidades/IntegerList.h"
#include "logica/utilidades/ListaAgregacionAdaptador.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "logica/utilidades/OperadorLista.h"
#include "logica/utilidades/Pila.h"
#include "logica/utilidades/SerieCorta.h"

namespace {

TEST(TOperadorLista, OperatorsInOrder) {
    auto lista = TOperadorLista::GetOperadores(TListaAgregacionFabrica::GetInstance());
    std::vector<std::string> ids;
    for (lista->First(); !lista->Eof(); lista->Next()) ids.push_back(lista->GetActual()->GetID());
    // The order is part of the contract, so the IDs are compared as a sequence and not as a set.
    EXPECT_EQ(ids, (std::vector<std::string>{"NINGUNO", "TODOS", "MENOR", "MENOR o IGUAL", "IGUAL",
                                             "MAYOR o IGUAL", "MAYOR", "ENTRE"}));
    while (lista->Count() > 0) lista->DeleteAt(1);
}

// The parameter is the factory that gives the stack its underlying list, so each test runs once
// per factory.
class PilaTest : public ::testing::TestWithParam<const TListaGenericaFabrica*> {};

TEST_P(PilaTest, LastInFirstOut) {
    TPila pila(GetParam());
    EXPECT_TRUE(pila.EsVacia());
    // Pushed out of alphabetical order: a sorted list beneath must not change the result, since
    // popping by name would give C before B.
    for (const char* id : {"C", "A", "B"}) pila.Push(id);
    EXPECT_TRUE(pila.Existe("A"));
    EXPECT_EQ(pila.Pop(), "B");
    EXPECT_EQ(pila.Pop(), "A");
    EXPECT_FALSE(pila.Existe("A"));
    // Once popped, a name may be pushed again; only names still in the stack count as repeated.
    pila.Push("A");
    EXPECT_EQ(pila.Pop(), "A");
    EXPECT_EQ(pila.Pop(), "C");
    EXPECT_TRUE(pila.EsVacia());
}

TEST_P(PilaTest, RepeatedPushAndEmptyPopFail) {
    TPila pila(GetParam());
    pila.Push("N1");
    try {
        pila.Push("N1");
        FAIL();
    } catch (const NalvoError& e) {
        EXPECT_STREQ(e.what(), "[TPila.Push] El Elemento N1 ya está en la Pila.");
    }
    // The refused push must not have added a second N1, so one pop empties the stack.
    EXPECT_EQ(pila.Pop(), "N1");
    EXPECT_TRUE(pila.EsVacia());
    try {
        pila.Pop();
        FAIL();
    } catch (const NalvoError& e) {
        // The top is at count - 1, so an empty stack asks its list for position -1 and that list's
        // error comes through.
        EXPECT_STREQ(e.what(), "List index out of bounds (-1)");
    }
    pila.Push("X");
    pila.Clear();
    EXPECT_TRUE(pila.EsVacia());
}

INSTANTIATE_TEST_SUITE_P(Fabricas, PilaTest,
                         ::testing::Values(TListaOrdenadaFabrica::GetInstance(),
                                           TListaAgregacionFabrica::GetInstance()));

// A short series behaves as a vector through every change of size, across one entry and more.
TEST(TSerieCorta, KeepsWhatAVectorKeeps) {
    enum TCambio { Asignar, Redimensionar, Escribir };
    struct TPaso {
        TCambio cambio;
        size_t n;  // the size, or the entry written
        double valor;
    };
    // Sizes move among none, one and several entries. For example, [2] resized to 5 with 9 becomes
    // [2, 9, 9, 9, 9]. The final step resizes to the same size, so its fill value 5 must not be
    // used. A written entry has to lie within the size reached so far.
    const TPaso pasos[] = {
        {Redimensionar, 1, 7},  {Escribir, 0, 2},      {Redimensionar, 5, 9}, {Escribir, 3, 4},
        {Redimensionar, 3, 1},  {Redimensionar, 1, 8}, {Redimensionar, 0, 5}, {Redimensionar, 4, 6},
        {Asignar, 1, 3},        {Redimensionar, 2, 0}, {Asignar, 6, 1},       {Escribir, 5, -1},
        {Asignar, 0, 2},        {Asignar, 1, 0},       {Redimensionar, 1, 5},
    };
    TSerieCorta serie;
    std::vector<double> vector;
    for (size_t k = 0; k < std::size(pasos); ++k) {
        const TPaso& p = pasos[k];
        switch (p.cambio) {
            case Asignar:
                serie.assign(p.n, p.valor);
                vector.assign(p.n, p.valor);
                break;
            case Redimensionar:
                serie.resize(p.n, p.valor);
                vector.resize(p.n, p.valor);
                break;
            case Escribir:
                serie[p.n] = p.valor;
                vector[p.n] = p.valor;
                break;
        }
        // Stops here if the sizes differ, because the loops below index both by the vector's size.
        ASSERT_EQ(serie.size(), vector.size()) << k;
        for (size_t i = 0; i < vector.size(); ++i) EXPECT_EQ(serie[i], vector[i]) << k << " " << i;
        // Copying after each step covers the copy of an empty, a single-entry and a longer series.
        const TSerieCorta copia = serie;
        for (size_t i = 0; i < vector.size(); ++i) EXPECT_EQ(copia[i], vector[i]) << k << " " << i;
    }
}

TEST(TIntegerList, CheckedPositions) {
    TIntegerList l;
    l.Add(5);
    // Growing from one entry to three keeps the 5 and fills the new places with 0.
    l.SetCount(3);
    EXPECT_EQ(l.Count(), 3);
    EXPECT_EQ(l.Get(0), 5);
    EXPECT_EQ(l.Get(2), 0);
    l.SetValor(1, -7);
    EXPECT_EQ(l.Get(1), -7);
    // The positions just before the first and just after the last.
    for (int i : {-1, 3}) {
        try {
            l.Get(i);
            FAIL() << i;
        } catch (const NalvoError& e) {
            EXPECT_EQ(std::string(e.what()), "La posición " + std::to_string(i) + " no existe");
        }
        EXPECT_THROW(l.SetValor(i, 1), NalvoError);
    }
}

TEST(TDoubleList, CheckedPositions) {
    TDoubleList l;
    l.Add(1.5);
    EXPECT_EQ(l.Get(0), 1.5);
    EXPECT_THROW(l.Get(1), NalvoError);
    // Shrinking to 0 drops the stored 1.5, so the position that was valid before is refused.
    l.SetCount(0);
    EXPECT_THROW(l.Get(0), NalvoError);
}

}  // namespace
