/*
 * Keeps a stack as an unsorted list plus a set of its IDs; Push and Pop change both together, so
 * the set alone can answer whether an ID is present.
 */
#include "logica/utilidades/Pila.h"

#include "logica/utilidades/NalvoError.h"

TPila::TPila(const TListaGenericaFabrica* Fabrica) : lista_(Fabrica->CrearLista()) {
    // Pop takes the last item, so the list must keep insertion order.
    lista_->SetOrdenada(false);
}

TPila::~TPila() { Clear(); }

void TPila::Push(const std::string& ID) {
    if (Existe(ID)) throw NalvoError("[TPila.Push] El Elemento " + ID + " ya está en la Pila.");
    lista_->Add(new TItem(ID));
    ids_.insert(ID);
}

std::string TPila::Pop() {
    lista_->Last();
    // Copied before Delete, because the item may not outlive it.
    const std::string ID = lista_->GetActual()->GetID();
    lista_->Delete();
    ids_.erase(ID);
    return ID;
}

void TPila::Clear() {
    while (!EsVacia()) lista_->DeleteAt(lista_->Count());
    ids_.clear();
}
