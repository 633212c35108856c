/*
 * Fills a list made by the given factory with one new item per operator name, added in the order
 * of a fixed table.
 */
#include "logica/utilidades/OperadorLista.h"

std::unique_ptr<TListaGenerica> TOperadorLista::GetOperadores(const TListaGenericaFabrica* Fabrica) {
    static const char* const kOperadores[] = {"NINGUNO",       "TODOS", "MENOR", "MENOR o IGUAL",
                                              "IGUAL", "MAYOR o IGUAL", "MAYOR", "ENTRE"};
    auto lista = Fabrica->CrearLista();
    for (const char* nombre : kOperadores) lista->Add(new TItem(nombre));
    return lista;
}
