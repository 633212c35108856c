#include "logica/utilidades/ListaOrdenada.h"

#include <algorithm>

#include "logica/utilidades/ListaGenerica.h"
#include "logica/utilidades/NalvoError.h"

TListaOrdenada TListaOrdenada::CreateCopia(const TListaOrdenada& Otra) {
    TListaOrdenada copia;
    copia.items_.reserve(Otra.items_.size());
    for (const TItem* item : Otra.items_) copia.items_.push_back(item->Clone());
    return copia;
}

TListaOrdenada TListaOrdenada::CreateCopiaReferencias(const TListaOrdenada& Otra) {
    TListaOrdenada copia;
    copia.items_ = Otra.items_;
    return copia;
}

TItem* TListaOrdenada::Get(int Index) const {
    if (Index < 0 || Index >= Count()) throw NalvoError(MensajeIndiceLista(Index));
    return items_[static_cast<size_t>(Index)];
}

void TListaOrdenada::InsertAt(TItem* Item, int Index) {
    if (Index < 0) Index = 0;
    if (Index >= Count()) items_.push_back(Item);
    else items_.insert(items_.begin() + Index, Item);
}

int TListaOrdenada::AddOrdenado(TItem* Item) {
    const int lugar = GetPosicionInsercion(Item->GetID());
    InsertAt(Item, lugar);
    return lugar;
}

TItem* TListaOrdenada::Extraer(int Index) {
    TItem* item = Get(Index);
    items_.erase(items_.begin() + Index);
    return item;
}

int TListaOrdenada::BuscarBinario(const std::string& ID) const {
    int lo = 0;
    int hi = Count() - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int c = TItem::CompararID(ID, items_[mid]->GetID());
        if (c < 0) hi = mid - 1;
        else if (c > 0) lo = mid + 1;
        else return mid;
    }
    return -1;
}

int TListaOrdenada::BuscarLineal(const std::string& ID) const {
    for (int i = 0; i < Count(); ++i)
        if (items_[i]->GetID() == ID) return i;
    return -1;
}

int TListaOrdenada::IndiceDe(const TItem* Item) const {
    const auto it = std::find(items_.begin(), items_.end(), Item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

int TListaOrdenada::GetPosicionInsercion(const std::string& ID) const {
    return PosicionInsercion(Count(), [&](int i) { return TItem::CompararID(ID, items_[i]->GetID()); });
}

void TListaOrdenada::Ordenar() {
    std::stable_sort(items_.begin(), items_.end(),
                     [](const TItem* a, const TItem* b) { return TItem::CompararPorID(*a, *b) < 0; });
}
