#pragma once
// A cursor list of new items, one per name, that owns those items: the form in which a store
// lists its tables and columns.
#include <memory>
#include <string>
#include <vector>

#include "logica/utilidades/ListaGenerica.h"

class TListaNombres {
public:
    TListaNombres(const TListaGenericaFabrica& Fabrica, const std::vector<std::string>& Nombres);
    TListaNombres(const TListaNombres&) = delete;
    TListaNombres& operator=(const TListaNombres&) = delete;

    TListaGenerica& GetLista() { return *lista_; }
    int Count() const { return lista_->Count(); }
    bool Existe(const std::string& Nombre) const { return lista_->Existe(Nombre); }

private:
    std::vector<std::unique_ptr<TItem>> items_;
    std::unique_ptr<TListaGenerica> lista_;
};
