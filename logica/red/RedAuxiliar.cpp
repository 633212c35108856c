#include "logica/red/RedAuxiliar.h"

#include "logica/utilidades/ListaGenerica.h"

namespace RedAuxiliar {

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
    const auto items = Elementos(Lista);
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == Item) return static_cast<int>(i) + 1;
    return -1;
}

}  // namespace RedAuxiliar
