/*
 * Builds one owned item per name, in order, and lists raw pointers to those items.
 */
#include "persistencia/ListaNombres.h"

TListaNombres::TListaNombres(const TListaGenericaFabrica& Fabrica, const std::vector<std::string>& Nombres)
    : lista_(Fabrica.CrearLista()) {
    for (const auto& nombre : Nombres) {
        items_.push_back(std::make_unique<TItem>(nombre));
        lista_->Add(items_.back().get());
    }
}
