/*
 * Checks two lists with one interface, one able to keep itself sorted by ID and one that keeps
 * insertion order: first apart, for their own cursor rules and messages, then together through
 * their factories. Lists hold pointers without owning the items: Remove, Clear and the end of a
 * list leave them alive, while Delete and DeleteAt destroy them. The fixture therefore frees what
 * it made, and a count of live instances shows who destroyed what. Positions start at 1, and
 * adding, searching and moving all shift the cursor that later calls act on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "logica/utilidades/CodificacionTexto.h"
#include "logica/utilidades/ListaAgregacionAdaptador.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "tests/persistencia/CarpetaTemporal.h"
#include "logica/utilidades/NalvoError.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

// Item that counts live instances, to see which operations destroy.
class TItemContado : public TItem {
public:
    explicit TItemContado(const std::string& id) : TItem(id) { ++vivos; }
    // Clones are made here and must be counted as well, or their destruction would take the count
    // below the real number.
    TItemContado(const TItemContado& o) : TItem(o) { ++vivos; }
    ~TItemContado() override { --vivos; }
    TItemContado* Clone() const override { return new TItemContado(*this); }
    static int vivos;
};
// Shared by all the tests, so they compare it with its value at their start and not with 0.
int TItemContado::vivos = 0;

// Owns the items it creates for one test; lists never do.
class ListaTest : public ::testing::Test {
protected:
    // Runs after the body of the test, when its local lists are gone. Items taken out of a list
    // are freed here too.
    ~ListaTest() override {
        for (TItem* i : items_) delete i;
    }
    // Not for items that a list will destroy: the destructor of the fixture would delete them
    // again.
    TItem* Nuevo(const std::string& id) {
        items_.push_back(new TItemContado(id));
        return items_.back();
    }
    // An item the list will destroy (Delete, DeleteAt).
    static TItem* Suelto(const std::string& id) { return new TItemContado(id); }
    // Reads by position and so leaves the cursor on the last item. Tests that care about the
    // cursor check it before calling this or place it again afterwards.
    static std::vector<std::string> Ids(TListaGenerica& l) {
        std::vector<std::string> r;
        for (int p = 1; p <= l.Count(); ++p) r.push_back(l.MoveTo(p)->GetID());
        return r;
    }
    std::vector<TItem*> items_;
};

using Textos = std::vector<std::string>;

// ---------------------------------------------------------------- sorted list

TEST_F(ListaTest, SortedListPlacesByIdOnceSortingIsOn) {
    TListaOrdenadaAdaptador l;
    l.SetOrdenada(true);
    for (const char* id : {"B", "A", "C", "B"}) l.Add(Nuevo(id));
    EXPECT_EQ(Ids(l), (Textos{"A", "B", "B", "C"}));
    EXPECT_EQ(l.Find("B")->GetID(), "B");
    // Which of two equal IDs is found is left open, so either place is accepted.
    EXPECT_TRUE(l.GetPosicion() == 2 || l.GetPosicion() == 3);

    TListaOrdenadaAdaptador n;
    n.SetOrdenada(true);
    // Text order, not numeric: "10" precedes "100" as its prefix, both precede "9", and capitals
    // come before small letters.
    for (const char* id : {"9", "100", "10", "Z", "a"}) n.Add(Nuevo(id));
    EXPECT_EQ(Ids(n), (Textos{"10", "100", "9", "Z", "a"}));
}

TEST_F(ListaTest, SortedPlacementMatchesSortForManyOrders) {
    const std::vector<std::string> ids = {"m", "c", "x", "a", "k", "c", "z", "b", "y", "m", "d", "0"};
    // Each turn starts the insertion at another ID of the same circle, so items arrive at the
    // front, the middle and the end in different orders, with "c" and "m" repeated.
    for (size_t inicio = 0; inicio < ids.size(); ++inicio) {
        TListaOrdenadaAdaptador l;
        l.SetOrdenada(true);
        for (size_t k = 0; k < ids.size(); ++k) l.Add(Nuevo(ids[(inicio + k) % ids.size()]));
        auto obtenidos = Ids(l);
        auto esperados = ids;
        std::sort(esperados.begin(), esperados.end());
        EXPECT_EQ(obtenidos, esperados) << inicio;
        for (const auto& id : ids) EXPECT_EQ(l.Find(id)->GetID(), id);
    }
}

// Thousands of items fill many storage blocks: every ID is found at its sorted place, whichever
// block holds it, and IDs between or beyond them are not.
TEST_F(ListaTest, SortedListOfManyBlocksFindsEveryIdAtItsPlace) {
    constexpr int n = 3000;
    TListaOrdenadaAdaptador l;
    l.SetOrdenada(true);
    std::vector<std::string> ids;
    // 7919 shares no factor with 3000, so the product modulo n goes through every number from 0 to
    // 2999 once and no ID is repeated. Even numbers get the short prefix and odd ones the long
    // prefix, which mixes lengths.
    for (int k = 0; k < n; ++k) ids.push_back((k % 2 ? "TUBO_LARGO_" : "J") + std::to_string(k * 7919 % n));
    for (const auto& id : ids) l.Add(Nuevo(id));
    std::sort(ids.begin(), ids.end());
    ASSERT_EQ(Ids(l), ids);
    for (int i = 0; i < n; ++i) {
        ASSERT_EQ(l.Find(ids[i])->GetID(), ids[i]);
        EXPECT_EQ(l.GetPosicion(), i + 1) << ids[i];
        EXPECT_TRUE(l.Existe(ids[i])) << ids[i];
    }
    // These fall before the first ID, right after an existing one ("J10a" follows "J10"), at a
    // bare prefix, and past the end.
    for (const char* ausente : {"", "A", "J10a", "TUBO_LARGO_", "TUBO_LARGO_9999", "Z"}) EXPECT_FALSE(l.Existe(ausente)) << ausente;

    // Taking out whole blocks, the first among them, keeps order and places.
    for (int i = 0; i < n; i += 3) {
        // The search leaves the item current and Remove takes out the current one. ids itself does
        // not shrink, so its indexes stay valid while the list does.
        l.Find(ids[static_cast<size_t>(i)]);
        l.Remove();
    }
    for (int i = 0; i < n / 2; ++i) {
        // The cursor has to be put back on the first item each time, since removing it leaves the
        // cursor before the start.
        l.MoveTo(1);
        l.Remove();
    }
    std::vector<std::string> quedan;
    for (int i = 0; i < n; ++i)
        if (i % 3 != 0) quedan.push_back(ids[static_cast<size_t>(i)]);
    // Same steps on the plain vector: 3000 less every third leaves 2000, and less the first 1500
    // leaves the 500 that the list must hold.
    quedan.erase(quedan.begin(), quedan.begin() + n / 2);
    ASSERT_EQ(Ids(l), quedan);
    for (size_t i = 0; i < quedan.size(); ++i) {
        ASSERT_EQ(l.Find(quedan[i])->GetID(), quedan[i]);
        EXPECT_EQ(l.GetPosicion(), static_cast<int>(i) + 1) << quedan[i];
    }
    // Sorts before all that remain, so it must land at the front, where the removals emptied the
    // storage.
    l.Add(Nuevo("A"));
    EXPECT_EQ(l.GetPosicionID("A"), 1);
}

TEST_F(ListaTest, SortedListStartsUnsortedAndSortsWhenSwitchedOn) {
    TListaOrdenadaAdaptador l;
    EXPECT_FALSE(l.GetOrdenada());
    for (const char* id : {"C", "A", "B"}) l.Add(Nuevo(id));
    EXPECT_EQ(Ids(l), (Textos{"C", "A", "B"}));
    EXPECT_EQ(l.GetPosicionID("A"), 2);
    l.SetOrdenada(true);
    EXPECT_EQ(Ids(l), (Textos{"A", "B", "C"}));
    EXPECT_EQ(l.GetPosicionID("C"), 3);
    // Asking for the position of an unknown ID answers -1, whereas Find throws.
    EXPECT_EQ(l.GetPosicionID("Q"), -1);
    // Switching off keeps the order reached but stops the placing: "0" would sort first, yet it
    // goes to the end.
    l.SetOrdenada(false);
    l.Add(Nuevo("0"));
    EXPECT_EQ(Ids(l), (Textos{"A", "B", "C", "0"}));
}

TEST_F(ListaTest, SortedListCursorAndSequenceNumbers) {
    TListaOrdenadaAdaptador l;
    // An empty list is at both ends at once, with position 0. Adding makes the new item current
    // and gives it the next number of the running count.
    EXPECT_TRUE(l.Eof());
    EXPECT_TRUE(l.Bof());
    EXPECT_EQ(l.GetPosicion(), 0);
    TItem* a = Nuevo("A");
    l.Add(a);
    EXPECT_EQ(l.GetPosicion(), 1);
    EXPECT_EQ(l.GetActual(), a);
    EXPECT_EQ(a->GetNumeroSecuencia(), 1);
    l.Add(Nuevo("B"));
    TItem* c = Nuevo("C");
    l.Add(c);
    EXPECT_EQ(c->GetNumeroSecuencia(), 3);
    EXPECT_EQ(l.GetContadorAgregados(), 3);
}

TEST_F(ListaTest, SortedListRemoveWhileWalking) {
    TListaOrdenadaAdaptador l;
    for (const char* id : {"A", "B", "C"}) l.Add(Nuevo(id));
    l.First();
    // Removing the first item leaves the cursor before the start, so the following Next lands on
    // B, which moved up, and a walk that removes skips nothing.
    l.Remove();
    EXPECT_TRUE(l.Bof());
    l.Next();
    EXPECT_EQ(l.GetActual()->GetID(), "B");
    EXPECT_EQ(l.Count(), 2);
}

TEST_F(ListaTest, SortedListMessages) {
    TListaOrdenadaAdaptador l;
    EXPECT_EQ(Mensaje([&] { l.MoveTo(1); }), "[TListaOrdenadaAdaptador.MoveTo]: Index(1) Fuera del rango.");
    l.Add(Nuevo("A"));
    EXPECT_EQ(Mensaje([&] { l.MoveTo(0); }), "[TListaOrdenadaAdaptador.MoveTo]: Index(0) Fuera del rango.");
    EXPECT_EQ(Mensaje([&] { l.MoveTo(2); }), "[TListaOrdenadaAdaptador.MoveTo]: Index(2) Fuera del rango.");
    EXPECT_EQ(Mensaje([&] { l.Find("X"); }), "No se encontró el Item con ID = X");
    // Has the same ID as the item in the list but is another object, so it is not found; the
    // failed search surfaces as a move to position 0.
    TItem* fuera = Nuevo("A");
    EXPECT_EQ(Mensaje([&] { l.FindObjeto(fuera); }),
              "[TListaOrdenadaAdaptador.MoveTo]: Index(0) Fuera del rango.");
    l.Last();
    l.Next();
    // Beyond the end there is no current item. This message counts from 0, unlike the positions,
    // so 1 is the place after the only item.
    EXPECT_EQ(Mensaje([&] { l.GetActual(); }), "List index out of bounds (1)");
    l.Delete();  // no current item: nothing happens
    l.Remove();
    EXPECT_EQ(l.Count(), 1);
    // Copying needs a source of the same kind; the other list is refused even when empty.
    TListaAgregacionAdaptador otra;
    EXPECT_EQ(Mensaje([&] { TListaOrdenadaAdaptador::Copia(otra); }),
              "TListaOrdenadaAdaptador.Copia: Lista1 No es TListaOrdenadaAdaptador");
    EXPECT_EQ(Mensaje([&] { TListaOrdenadaAdaptador::CopiaReferencias(otra); }),
              "TListaOrdenadaAdaptador.Copia: Lista1 No es TListaOrdenadaAdaptador");
}

TEST_F(ListaTest, SortedListFindObjectFindsThatVeryObject) {
    TListaOrdenadaAdaptador l;
    TItem* b1 = Nuevo("B");
    TItem* b2 = Nuevo("B");
    l.Add(b1);
    l.Add(b2);
    // The object itself is looked for, not its ID: b1 has the same ID and comes earlier, but it is
    // not the answer.
    EXPECT_EQ(l.FindObjeto(b2), b2);
    EXPECT_EQ(l.GetPosicion(), 2);
}

TEST_F(ListaTest, SortedListInsert) {
    TListaOrdenadaAdaptador l;
    for (const char* id : {"A", "C"}) l.Add(Nuevo(id));
    l.MoveTo(2);
    // With sorting off, Insert puts the item before the current one, and at the end when the
    // cursor is past it.
    l.Insert(Nuevo("B"));
    EXPECT_EQ(Ids(l), (Textos{"A", "B", "C"}));
    l.Last();
    l.Next();
    l.Insert(Nuevo("D"));
    EXPECT_EQ(Ids(l), (Textos{"A", "B", "C", "D"}));
    l.SetOrdenada(true);
    const int contador = l.GetContadorAgregados();
    // With sorting on, the cursor does not matter: "BB" goes between "B" and "C". Insert leaves
    // the count of added items alone, unlike Add.
    l.Insert(Nuevo("BB"));
    EXPECT_EQ(Ids(l), (Textos{"A", "B", "BB", "C", "D"}));
    EXPECT_EQ(l.GetContadorAgregados(), contador);
}

TEST_F(ListaTest, SortedCopyKeepsOrderWithSortingOff) {
    TListaOrdenadaAdaptador l;
    l.SetOrdenada(true);
    for (const char* id : {"C", "A", "B"}) l.Add(Nuevo(id));
    l.MoveTo(3);
    const int vivos = TItemContado::vivos;
    // The copy clones the three items and keeps their order, but it starts unsorted, on its first
    // item and with its count at 0. The cursor of the source stays where it was.
    auto copia = TListaOrdenadaFabrica::GetInstance()->CrearCopia(l);
    EXPECT_EQ(TItemContado::vivos, vivos + 3);
    EXPECT_FALSE(copia->GetOrdenada());
    EXPECT_EQ(copia->GetPosicion(), 1);
    EXPECT_EQ(copia->GetContadorAgregados(), 0);
    EXPECT_EQ(l.GetPosicion(), 3);
    EXPECT_EQ(Ids(*copia), (Textos{"A", "B", "C"}));
    EXPECT_NE(copia->MoveTo(1), l.MoveTo(1));
    while (copia->Count() > 0) copia->DeleteAt(1);

    // This copy shares the pointers of the source, so there are no clones to destroy afterwards.
    auto refs = TListaOrdenadaFabrica::GetInstance()->CrearCopiaReferencias(l);
    EXPECT_EQ(refs->MoveTo(2), l.MoveTo(2));
}

// ------------------------------------------------------------- insertion list

TEST_F(ListaTest, InsertionListCursor) {
    TListaAgregacionAdaptador l;
    // An empty insertion list answers -1 here, where the sorted one answers 0.
    EXPECT_EQ(l.GetPosicion(), -1);
    EXPECT_EQ(Mensaje([&] { l.GetActual(); }), "No hay elementos en la Lista");
    for (const char* id : {"C", "A", "B"}) l.Add(Nuevo(id));
    EXPECT_EQ(l.GetPosicion(), 3);
    EXPECT_EQ(Ids(l), (Textos{"C", "A", "B"}));
    // The request is accepted and ignored: this list has no sorted mode.
    l.SetOrdenada(true);
    EXPECT_FALSE(l.GetOrdenada());
    EXPECT_EQ(l.GetActual()->GetID(), "B");
    l.First();
    // Removing the first item leaves position 0, which counts as the end here: Next does not
    // advance although two items remain. A walk that removes the first item has to call First
    // again, unlike with the sorted list.
    l.Remove();
    EXPECT_EQ(l.GetPosicion(), 0);
    EXPECT_TRUE(l.Eof());
    EXPECT_TRUE(l.Next());
    EXPECT_EQ(l.GetPosicion(), 0);
}

TEST_F(ListaTest, InsertionListWalkForwardAndBack) {
    TListaAgregacionAdaptador l;
    for (const char* id : {"A", "B"}) l.Add(Nuevo(id));
    std::vector<std::string> visto;
    for (l.First(); !l.Eof(); l.Next()) visto.push_back(l.GetActual()->GetID());
    EXPECT_EQ(visto, (Textos{"A", "B"}));
    // True tells that there is no item to move to. The cursor rests one place past the end, 3 for
    // two items, and in the other direction at 0.
    EXPECT_TRUE(l.Next());  // at the end it stays
    EXPECT_EQ(l.GetPosicion(), 3);
    visto.clear();
    for (l.Last(); !l.Bof(); l.Prior()) visto.push_back(l.GetActual()->GetID());
    EXPECT_EQ(visto, (Textos{"B", "A"}));
    EXPECT_TRUE(l.Prior());
    EXPECT_EQ(l.GetPosicion(), 0);
}

TEST_F(ListaTest, InsertionListMessages) {
    TListaAgregacionAdaptador l;
    EXPECT_EQ(Mensaje([&] { l.MoveTo(1); }),
              "La posición 1 está por encima del lìmite superior de la Lista");
    l.Add(Nuevo("A"));
    EXPECT_EQ(Mensaje([&] { l.MoveTo(0); }),
              "La posición 0 está por debajo del lìmite inferior de la Lista");
    EXPECT_EQ(Mensaje([&] { l.MoveTo(2); }),
              "La posición 2 está por encima del lìmite superior de la Lista");
    EXPECT_EQ(Mensaje([&] { l.Find("X"); }), "El Item con ID = X NO está en la Lista");
    // After Clear the position is 0, not the -1 of a new list, and both Remove and Delete
    // complain. The sorted list does nothing when it has no current item.
    l.Clear();
    EXPECT_EQ(Mensaje([&] { l.Remove(); }),
              "No se puede eliminar un elemento fuera de los limites de la Lista.");
    EXPECT_EQ(Mensaje([&] { l.Delete(); }),
              "La posición 0 está por debajo del lìmite inferior de la Lista");
    l.Add(Nuevo("A"));
    l.Next();
    EXPECT_EQ(Mensaje([&] { l.Remove(); }), "List index out of bounds (1)");
    EXPECT_EQ(Mensaje([&] { l.GetActual(); }), "List index out of bounds (1)");
    // The failed removal must leave the list as it was.
    EXPECT_EQ(l.Count(), 1);
    TListaOrdenadaAdaptador otra;
    EXPECT_EQ(Mensaje([&] { TListaAgregacionAdaptador::Copia(otra); }),
              "TListaAgregacionAdaptador.Copia: Lista1 No es TListaAgregacionAdaptador");
}

TEST_F(ListaTest, InsertionListFindsFirstMatchAndInserts) {
    TListaAgregacionAdaptador l;
    TItem* a1 = Nuevo("A");
    TItem* a2 = Nuevo("A");
    l.Add(Nuevo("X"));
    l.Add(a1);
    l.Add(a2);
    // Searching for a2 gives a1: this list matches by ID and returns the first, where the sorted
    // list finds the very object.
    EXPECT_EQ(l.FindObjeto(a2), a1);
    EXPECT_EQ(l.GetPosicion(), 2);
    // The search left the cursor on place 2, so "I" goes in before the first "A".
    l.Insert(Nuevo("I"));
    EXPECT_EQ(Ids(l), (Textos{"X", "I", "A", "A"}));
    EXPECT_EQ(l.MoveTo(1)->GetID(), "X");
    l.First();
    // Steps before the first item; inserting from there puts the new one at the front.
    l.Prior();
    l.Insert(Nuevo("F"));
    EXPECT_EQ(Ids(l).front(), "F");
}

TEST_F(ListaTest, InsertionCopyMovesBothCursorsToTheEnd) {
    TListaAgregacionAdaptador l;
    for (const char* id : {"C", "A", "B"}) l.Add(Nuevo(id));
    l.First();
    // Copying also moves the cursor of the source, from 1 to 3, so code in the middle of a walk
    // has to place it again.
    auto copia = TListaAgregacionFabrica::GetInstance()->CrearCopia(l);
    EXPECT_EQ(l.GetPosicion(), 3);
    EXPECT_EQ(copia->GetPosicion(), 3);
    EXPECT_EQ(Ids(*copia), (Textos{"C", "A", "B"}));
    EXPECT_NE(copia->MoveTo(1), l.MoveTo(1));
    while (copia->Count() > 0) copia->DeleteAt(1);
    auto refs = TListaAgregacionFabrica::GetInstance()->CrearCopiaReferencias(l);
    EXPECT_EQ(refs->MoveTo(3), l.MoveTo(3));
}

// ------------------------------------------------------------------- both kinds

class AmbasListas : public ListaTest, public ::testing::WithParamInterface<const TListaGenericaFabrica*> {
protected:
    // Each test below runs once per factory and makes its lists here, so it may rely only on what
    // both kinds do alike.
    std::unique_ptr<TListaGenerica> Crear() { return GetParam()->CrearLista(); }
};

TEST_P(AmbasListas, DeleteDestroysRemoveAndClearDoNot) {
    auto l = Crear();
    const int vivos = TItemContado::vivos;
    for (const char* id : {"A", "B", "C", "D"}) l->Add(Suelto(id));
    l->DeleteAt(2);
    EXPECT_EQ(TItemContado::vivos, vivos + 3);
    l->First();
    l->Next();
    EXPECT_EQ(l->GetActual()->GetID(), "C");
    // Destroys C and falls back to A, so the Next that follows reaches D without skipping it.
    l->Delete();
    l->Next();
    EXPECT_EQ(l->GetActual()->GetID(), "D");
    // Kept before Remove, which takes D out without destroying it; otherwise nothing would point
    // to it any more. The same holds for A and Clear.
    TItem* d = l->GetActual();
    l->Remove();
    EXPECT_EQ(TItemContado::vivos, vivos + 2);
    delete d;
    TItem* a = l->MoveTo(1);
    l->Clear();
    EXPECT_EQ(l->Count(), 0);
    EXPECT_TRUE(l->Eof());
    EXPECT_EQ(TItemContado::vivos, vivos + 1);
    l->Add(a);
    l.reset();
    // Destroying the list leaves A alive, and the test deletes it.
    EXPECT_EQ(TItemContado::vivos, vivos + 1);
    delete a;
}

TEST_P(AmbasListas, CountsAndNextIdAndExiste) {
    auto l = Crear();
    EXPECT_EQ(l->GetSiguienteID(), "1");
    l->Add(Nuevo("A"));
    l->Add(Nuevo("B"));
    // Two items were added, so the next free number is 3, whatever their IDs look like.
    EXPECT_EQ(l->GetSiguienteID(), "3");
    EXPECT_TRUE(l->Existe("B"));
    EXPECT_FALSE(l->Existe("b"));
    EXPECT_TRUE(l->Verificar());
}

TEST_P(AmbasListas, SaveToFileWritesIdsWithCrLf) {
    auto l = Crear();
    for (const char* id : {"N2", "N1", "Ñ"}) l->Add(Nuevo(id));
    const CarpetaPrivada carpeta;
    const std::filesystem::path archivo = carpeta.Ruta("lista_ids.txt");
    l->SaveToFile(archivo);
    // Sorting was not switched on, so both kinds write insertion order. Every ID ends in CR LF,
    // the last one included.
    EXPECT_EQ(LeerArchivoTexto(archivo), "N2\r\nN1\r\nÑ\r\n");
}

TEST_P(AmbasListas, AddAllAddsEveryItemOnce) {
    auto origen = Crear();
    for (const char* id : {"A", "B", "C"}) origen->Add(Nuevo(id));
    auto destino = Crear();
    destino->Add(Nuevo("Z"));
    // Returns the destination itself, so calls can be chained.
    EXPECT_EQ(destino->AddAll(*origen), destino.get());
    EXPECT_EQ(Ids(*destino), (Textos{"Z", "A", "B", "C"}));
    // Adding reads the source with its own cursor and leaves it at the end.
    EXPECT_TRUE(origen->Eof());
    // The list grows while it is being read; the walk must stop after the original three, giving
    // 6.
    origen->AddAll(*origen);  // a list added to itself ends
    EXPECT_EQ(origen->Count(), 6);
}

// Lookups by ID follow every change, whether or not the list was searched before it (the
// sorted list with sorting off keeps insertion order too).
TEST_P(AmbasListas, LookupsInInsertionOrderFollowEveryChange) {
    auto lista = Crear();
    TListaGenerica& l = *lista;
    for (const char* id : {"A", "B"}) l.Add(Nuevo(id));
    // Searching before the change matters: whatever a list remembers from a search must not hide
    // the C added next.
    EXPECT_TRUE(l.Existe("B"));
    EXPECT_FALSE(l.Existe("C"));
    l.Add(Nuevo("C"));
    EXPECT_EQ(l.Find("C")->GetID(), "C");
    EXPECT_EQ(l.GetPosicion(), 3);
    l.Last();
    l.Remove();
    EXPECT_FALSE(l.Existe("C"));
    l.First();
    // Goes in before A, so B moves from place 2 to 3; removing it further down brings B back to 2.
    l.Insert(Nuevo("Z"));
    l.Find("B");
    EXPECT_EQ(l.GetPosicion(), 3);
    l.MoveTo(1);
    l.Remove();
    l.Find("B");
    EXPECT_EQ(l.GetPosicion(), 2);
    l.Clear();
    EXPECT_FALSE(l.Existe("A"));
    l.Add(Nuevo("A"));
    l.Add(Nuevo("A"));
    l.Find("A");
    EXPECT_EQ(l.GetPosicion(), 1);
    // Takes out the second of two equal IDs. The first is still there, so the ID must go on being
    // found.
    l.Last();
    l.Remove();
    EXPECT_TRUE(l.Existe("A"));
}

INSTANTIATE_TEST_SUITE_P(Fabricas, AmbasListas,
                         ::testing::Values(TListaOrdenadaFabrica::GetInstance(),
                                           TListaAgregacionFabrica::GetInstance()));

TEST(ListaGenericaFabrica, EachFactoryIsOnePerProcess) {
    EXPECT_EQ(TListaOrdenadaFabrica::GetInstance(), TListaOrdenadaFabrica::GetInstance());
    EXPECT_EQ(TListaAgregacionFabrica::GetInstance(), TListaAgregacionFabrica::GetInstance());
    // The temporary list lives until the end of the whole expression, so the raw pointer is still
    // valid when it is cast and compared.
    EXPECT_NE(dynamic_cast<TListaOrdenadaAdaptador*>(TListaOrdenadaFabrica::GetInstance()->CrearLista().get()),
              nullptr);
    EXPECT_NE(dynamic_cast<TListaAgregacionAdaptador*>(TListaAgregacionFabrica::GetInstance()->CrearLista().get()),
              nullptr);
}

}  // namespace
