#include "logica/red/RedAuxiliar.h"

#include "logica/utilidades/ListaGenerica.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"

namespace RedAuxiliar {

namespace {

// The item at 1-based Pos, the list's cursor left where it was.
TItem* ElementoEn(const TListaGenerica& Lista, int Pos) {
    auto& lista = const_cast<TListaGenerica&>(Lista);
    const int cursor = lista.GetPosicion();
    TItem* item = lista.MoveTo(Pos);
    if (cursor >= 1 && cursor <= lista.Count()) lista.MoveTo(cursor);
    return item;
}

}  // namespace

std::vector<TItem*> Elementos(const TListaGenerica& Lista) {
    std::vector<TItem*> items;
    items.reserve(static_cast<size_t>(Lista.Count()));
    auto& lista = const_cast<TListaGenerica&>(Lista);
    const int cursor = lista.GetPosicion();
    for (int i = 1; i <= lista.Count(); ++i) items.push_back(lista.MoveTo(i));
    if (cursor >= 1 && cursor <= lista.Count()) lista.MoveTo(cursor);
    return items;
}

int Posicion(const TListaGenerica& Lista, const TItem* Item) {
    // A sorted list finds the ID by halves; the walk is left for another item with the same ID.
    const auto* ordenada = dynamic_cast<const TListaOrdenadaAdaptador*>(&Lista);
    if (Item && ordenada && ordenada->GetOrdenada()) {
        const int posicion = ordenada->GetPosicionID(Item->GetID());
        if (posicion > 0 && ElementoEn(Lista, posicion) == Item) return posicion;
    }
    const auto items = Elementos(Lista);
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == Item) return static_cast<int>(i) + 1;
    return -1;
}

}  // namespace RedAuxiliar
