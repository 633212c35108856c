#pragma once
// A cursor list of new items that carry only IDs, together with those items: the holder owns
// both, and the items go with it.
#include <memory>

#include "logica/utilidades/ListaGenerica.h"

class TListaIDs {
public:
    // Takes over the list and every item in it.
    explicit TListaIDs(std::unique_ptr<TListaGenerica> Lista);
    ~TListaIDs();
    TListaIDs(TListaIDs&&) noexcept = default;
    TListaIDs& operator=(TListaIDs&&) = delete;
    TListaIDs(const TListaIDs&) = delete;
    TListaIDs& operator=(const TListaIDs&) = delete;

    TListaGenerica& operator*() const { return *lista_; }
    TListaGenerica* operator->() const { return lista_.get(); }

private:
    std::unique_ptr<TListaGenerica> lista_;
};
