/*
 * Wraps each text in an item that items_ owns, while the list receives just the plain pointer.
 */
#include "interfaz/controles/ListaTextos.h"

#include "logica/utilidades/ListaOrdenadaAdaptador.h"

TListaTextos::TListaTextos(const std::vector<std::string>& Textos)
    : lista_(TListaOrdenadaFabrica::GetInstance()->CrearLista()) {
    for (const std::string& texto : Textos) {
        items_.push_back(std::make_unique<TItem>(texto));
        lista_->Add(items_.back().get());
    }
}
