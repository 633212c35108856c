#pragma once
// Walks of the current network along the main supplier of each union, from the shares of
// provenance the network stores.
#include <memory>
#include <string>

#include "logica/utilidades/ListaGenerica.h"

class TRed;
class TUnion;

class TAnalisisCalidadRed {
public:
    // The union directly upstream of ID that supplies most of its water; null when none
    // supplies a positive share.
    static TUnion* GetUnionPadreMaximoCaudal(TRed& Red, const std::string& ID);
    // ID, then the main supplier of each union in turn, ending at a reservoir or at a union
    // without supplier; the list is made by Fabrica and keeps the walk's order.
    static std::unique_ptr<TListaGenerica> GetCaminoMaximoCaudal(TRed& Red, const TListaGenericaFabrica& Fabrica,
                                                                 const std::string& ID);
};
