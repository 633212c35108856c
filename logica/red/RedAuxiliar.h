#pragma once
// Small walks over the network's cursor lists that leave the cursors alone.
#include <vector>

#include "logica/utilidades/ListaGenerica.h"

namespace RedAuxiliar {

// The items of the list in order (a snapshot: the list may change while it is walked).
std::vector<TItem*> Elementos(const TListaGenerica& Lista);
// 1-based position of that very object, -1 when absent.
int Posicion(const TListaGenerica& Lista, const TItem* Item);

// The items of the list that are a T, in order.
template <class T>
std::vector<T*> Elementos(const TListaGenerica& Lista) {
    std::vector<T*> elementos;
    for (TItem* item : Elementos(Lista))
        if (auto* e = dynamic_cast<T*>(item)) elementos.push_back(e);
    return elementos;
}

template <class T>
int Contar(const TListaGenerica& Lista) {
    int cuenta = 0;
    for (TItem* item : Elementos(Lista))
        if (dynamic_cast<T*>(item)) ++cuenta;
    return cuenta;
}

}  // namespace RedAuxiliar
