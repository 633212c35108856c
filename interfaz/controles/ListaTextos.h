#pragma once
// Plain texts as a cursor list of items, for the fills and popups that take such a list.
#include <memory>
#include <string>
#include <vector>

#include "logica/utilidades/Item.h"
#include "logica/utilidades/ListaGenerica.h"

class TListaTextos {
public:
    explicit TListaTextos(const std::vector<std::string>& Textos);
    // Items whose IDs are the texts, in order; the object keeps them.
    TListaGenerica& Lista() { return *lista_; }

private:
    std::vector<std::unique_ptr<TItem>> items_;
    std::unique_ptr<TListaGenerica> lista_;
};
