#pragma once
// Small walks over the network's cursor lists that leave the cursors alone.
#include <vector>

#include "logica/utilidades/ListaGenerica.h"

namespace RedAuxiliar {

// The items of the list in order (a snapshot: the list may change while it is walked).
std::vector<TItem*> Elementos(const TListaGenerica& Lista);
// 1-based position of that very object, -1 when absent.
int Posicion(const TListaGenerica& Lista, const TItem* Item);

template <class T>
int Contar(const TListaGenerica& Lista) {
    int cuenta = 0;
    for (TItem* item : Elementos(Lista))
        if (dynamic_cast<T*>(item)) ++cuenta;
    return cuenta;
}

}  // namespace RedAuxiliar
