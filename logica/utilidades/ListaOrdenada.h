#pragma once
// Store of the sorted list: a sequence of item references, 0-based, with the placement and
// searches by ID.
#include <cstdint>
#include <string>
#include <vector>

#include "logica/utilidades/IndiceIDs.h"
#include "logica/utilidades/Item.h"
#include "logica/utilidades/SecuenciaBloques.h"

// Place among N items sorted by ID where an item goes: Comparar(i) compares its ID with the ID
// of item i (0-based) and gives a negative number, 0 or a positive number. An equal ID met by
// the search gives that item's index.
template <class Comparar>
int PosicionInsercion(int N, Comparar comparar) {
    if (N <= 0) return 0;
    int lo = 0;
    int hi = N - 1;
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        const int c = comparar(mid);
        if (c == 0) return mid;
        if (c < 0) hi = mid;
        else lo = mid;
    }
    if (comparar(hi) >= 0) return hi + 1;
    if (comparar(lo) > 0) return hi;
    return lo;
}

class TListaOrdenada {
public:
    TListaOrdenada() = default;
    // CreateCopia: copies (Clone) of the items of Otra, in order. The copies belong to the caller.
    static TListaOrdenada CreateCopia(const TListaOrdenada& Otra);
    // CreateCopiaReferencias: the same item objects.
    static TListaOrdenada CreateCopiaReferencias(const TListaOrdenada& Otra);

    int Count() const { return items_.Count(); }
    // Item at 0-based Index; outside the bounds fails with the list index error.
    TItem* Get(int Index) const;
    void Add(TItem* Item);
    // Inserts before the 0-based Index, or appends when Index is at or past the end.
    void InsertAt(TItem* Item, int Index);
    // Inserts at the sorted place; returns its 0-based index.
    int AddOrdenado(TItem* Item);
    // Takes the item at Index out without destroying it.
    TItem* Extraer(int Index);
    void Clear();
    // 0-based index of an item with that ID (any one of equal IDs), or -1.
    int BuscarBinario(const std::string& ID) const;
    // Whether a sorted list holds that ID; one comparison for an ID after the last, as when
    // items arrive in order.
    bool ContieneOrdenado(const std::string& ID) const;
    // The first item with that ID in list order.
    int BuscarLineal(const std::string& ID) const;
    // The next lookup reads the items' IDs again (after an item's ID changed).
    void OlvidarIDs() { indice_.Olvidar(); }
    // 0-based index of that very object, or -1.
    int IndiceDe(const TItem* Item) const;
    // Place where an item with that ID goes among sorted items.
    int GetPosicionInsercion(const std::string& ID) const;
    void Ordenar();

private:
    // The first bytes of the ID beside its item, so that a search mostly reads the block and
    // not every item it passes; IDs of an item never change.
    struct TClave {
        explicit TClave(const std::string& ID);
        // Same order as comparing the whole IDs; the whole ID is read only on a tie.
        int Comparar(const std::string& ID, const TClave& Otra, const TItem& DeOtra) const;
        uint64_t Prefijo;
        // Length of the ID, 9 standing for any longer one.
        uint8_t Largo;
    };
    struct TEntrada {
        TItem* Item;
        TClave Clave;
    };
    static TEntrada Entrada(TItem* Item) { return {Item, TClave(Item->GetID())}; }
    int CompararCon(const std::string& ID, const TClave& Clave, int I) const;
    // An ID that goes after the last item, as items arriving in order do.
    bool DespuesDelUltimo(const std::string& ID, const TClave& Clave) const;
    void Asignar(std::vector<TEntrada> Entradas);

    TSecuenciaBloques<TEntrada> items_;
    TIndiceIDs indice_;
};
