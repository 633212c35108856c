#include "logica/utilidades/ListaOrdenada.h"

#include <algorithm>

#include "logica/utilidades/ListaGenerica.h"
#include "logica/utilidades/NalvoError.h"

TListaOrdenada TListaOrdenada::CreateCopia(const TListaOrdenada& Otra) {
    std::vector<TItem*> copias = Otra.items_.Todos();
    for (TItem*& item : copias) item = item->Clone();
    TListaOrdenada copia;
    copia.items_.Asignar(copias);
    return copia;
}

TListaOrdenada TListaOrdenada::CreateCopiaReferencias(const TListaOrdenada& Otra) {
    TListaOrdenada copia;
    copia.items_ = Otra.items_;
    return copia;
}

TItem* TListaOrdenada::Get(int Index) const {
    if (Index < 0 || Index >= Count()) throw NalvoError(MensajeIndiceLista(Index));
    return items_.En(Index);
}

void TListaOrdenada::InsertAt(TItem* Item, int Index) {
    if (Index < 0) Index = 0;
    items_.Insertar(std::min(Index, Count()), Item);
}

int TListaOrdenada::AddOrdenado(TItem* Item) {
    const int lugar = GetPosicionInsercion(Item->GetID());
    InsertAt(Item, lugar);
    return lugar;
}

TItem* TListaOrdenada::Extraer(int Index) {
    Get(Index);
    return items_.Extraer(Index);
}

int TListaOrdenada::BuscarBinario(const std::string& ID) const {
    int lo = 0;
    int hi = Count() - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int c = TItem::CompararID(ID, items_.En(mid)->GetID());
        if (c < 0) hi = mid - 1;
        else if (c > 0) lo = mid + 1;
        else return mid;
    }
    return -1;
}

int TListaOrdenada::BuscarLineal(const std::string& ID) const {
    for (int i = 0; i < Count(); ++i)
        if (items_.En(i)->GetID() == ID) return i;
    return -1;
}

int TListaOrdenada::IndiceDe(const TItem* Item) const {
    return items_.IndiceDe(Item);
}

int TListaOrdenada::GetPosicionInsercion(const std::string& ID) const {
    return PosicionInsercion(Count(), [&](int i) { return TItem::CompararID(ID, items_.En(i)->GetID()); });
}

void TListaOrdenada::Ordenar() {
    std::vector<TItem*> todos = items_.Todos();
    std::stable_sort(todos.begin(), todos.end(),
                     [](const TItem* a, const TItem* b) { return TItem::CompararPorID(*a, *b) < 0; });
    items_.Asignar(todos);
}
