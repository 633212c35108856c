#pragma once
// Names of the selection operators of the group filters.
#include <memory>

#include "logica/utilidades/ListaGenerica.h"

class TOperadorLista {
public:
    // A new list from Fabrica holding new items named "NINGUNO", "TODOS", "MENOR",
    // "MENOR o IGUAL", "IGUAL", "MAYOR o IGUAL", "MAYOR", "ENTRE"; the items belong to the caller.
    static std::unique_ptr<TListaGenerica> GetOperadores(const TListaGenericaFabrica* Fabrica);
};
