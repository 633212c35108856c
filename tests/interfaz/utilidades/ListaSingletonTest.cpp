#include <gtest/gtest.h>

#include "interfaz/utilidades/ListaSingleton.h"

namespace {

TEST(ListaSingleton, OneListUntilDestroyedThenANewOne) {
    TListaSingleton& a = TListaSingleton::GetInstance();
    EXPECT_EQ(&TListaSingleton::GetInstance(), &a);
    EXPECT_EQ(a.GetLista().Count(), 0);
    TListaGenerica& anterior = a.GetLista();
    TListaSingleton::Destruir();
    TListaGenerica& nueva = TListaSingleton::GetInstance().GetLista();
    EXPECT_NE(&nueva, &anterior);
    EXPECT_EQ(anterior.Count(), 0);  // the old list is still there for whoever holds it
}

}  // namespace
