#include <gtest/gtest.h>

#include "logica/utilidades/IntegerList.h"
#include "logica/utilidades/ListaAgregacionAdaptador.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "logica/utilidades/OperadorLista.h"
#include "logica/utilidades/Pila.h"

namespace {

TEST(TOperadorLista, OperatorsInOrder) {
    auto lista = TOperadorLista::GetOperadores(TListaAgregacionFabrica::GetInstance());
    std::vector<std::string> ids;
    for (lista->First(); !lista->Eof(); lista->Next()) ids.push_back(lista->GetActual()->GetID());
    EXPECT_EQ(ids, (std::vector<std::string>{"NINGUNO", "TODOS", "MENOR", "MENOR o IGUAL", "IGUAL",
                                             "MAYOR o IGUAL", "MAYOR", "ENTRE"}));
    while (lista->Count() > 0) lista->DeleteAt(1);
}

class PilaTest : public ::testing::TestWithParam<const TListaGenericaFabrica*> {};

TEST_P(PilaTest, LastInFirstOut) {
    TPila pila(GetParam());
    EXPECT_TRUE(pila.EsVacia());
    for (const char* id : {"C", "A", "B"}) pila.Push(id);
    EXPECT_TRUE(pila.Existe("A"));
    EXPECT_EQ(pila.Pop(), "B");
    EXPECT_EQ(pila.Pop(), "A");
    EXPECT_FALSE(pila.Existe("A"));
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
    EXPECT_EQ(pila.Pop(), "N1");
    EXPECT_TRUE(pila.EsVacia());
    try {
        pila.Pop();
        FAIL();
    } catch (const NalvoError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (-1)");
    }
    pila.Push("X");
    pila.Clear();
    EXPECT_TRUE(pila.EsVacia());
}

INSTANTIATE_TEST_SUITE_P(Fabricas, PilaTest,
                         ::testing::Values(TListaOrdenadaFabrica::GetInstance(),
                                           TListaAgregacionFabrica::GetInstance()));

TEST(TIntegerList, CheckedPositions) {
    TIntegerList l;
    l.Add(5);
    l.SetCount(3);
    EXPECT_EQ(l.Count(), 3);
    EXPECT_EQ(l.Get(0), 5);
    EXPECT_EQ(l.Get(2), 0);
    l.SetValor(1, -7);
    EXPECT_EQ(l.Get(1), -7);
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
    l.SetCount(0);
    EXPECT_THROW(l.Get(0), NalvoError);
}

}  // namespace
