/*
 * Moves the IDs into a heap holder before loading the check list, so returning the holder leaves
 * the items where they are.
 */
#include "interfaz/calibracion/ListaIDsChequeo.h"

#include "interfaz/controles/FrameListaChequeoGenerica.h"

std::unique_ptr<TListaIDs> CargarIDsChequeo(TFrameListaChequeoGenerica& Lista, const std::string& Titulo, TListaIDs IDs) {
    auto ids = std::make_unique<TListaIDs>(std::move(IDs));
    Lista.CargarLista(Titulo, **ids);
    return ids;
}
