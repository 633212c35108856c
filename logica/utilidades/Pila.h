#pragma once
// Stack of IDs without repeats. The stack owns the items it creates.
#include <memory>
#include <string>
#include <unordered_set>

#include "logica/utilidades/ListaGenerica.h"

class TPila {
public:
    explicit TPila(const TListaGenericaFabrica* Fabrica);
    TPila(const TPila&) = delete;
    TPila& operator=(const TPila&) = delete;
    ~TPila();

    // Fails with "[TPila.Push] El Elemento <ID> ya está en la Pila." when ID is on the stack.
    void Push(const std::string& ID);
    // ID of the last pushed item, taken off the stack; an empty stack fails with the list's
    // index error.
    std::string Pop();
    bool EsVacia() const { return lista_->Count() == 0; }
    bool Existe(const std::string& ID) const { return ids_.count(ID) != 0; }
    void Clear();

private:
    std::unique_ptr<TListaGenerica> lista_;
    // The IDs on the stack, for Existe without walking it.
    std::unordered_set<std::string> ids_;
};
