/*
 * Owns a list and empties it from the last position down when destroyed.
 */
#include "logica/red/ListaIDs.h"

TListaIDs::TListaIDs(std::unique_ptr<TListaGenerica> Lista) : lista_(std::move(Lista)) {}

TListaIDs::~TListaIDs() {
    if (!lista_) return;
    for (int i = lista_->Count(); i >= 1; --i) lista_->DeleteAt(i);
}
