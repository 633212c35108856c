/*
 * Follows the water back from a union to its source by picking, at each step, the upstream
 * neighbour with the largest share of provenance. The path method calls the single-step method
 * repeatedly, and each step makes the network recompute the shares for the union it stands on, so
 * the shares stored in the network change during the walk.
 */
#include "logica/red/AnalisisCalidadRed.h"

#include "logica/red/Embalse.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/Union.h"

TUnion* TAnalisisCalidadRed::GetUnionPadreMaximoCaudal(TRed& Red, const std::string& ID) {
    // The shares read below are those stored in the neighbours, so they must be computed for this
    // ID first.
    Red.CalcularProcedencia(ID);
    TUnion* unionHija = Red.GetUnion(ID);
    Verificar(unionHija != nullptr, "[TControlRed.GetUnionPadreMaximoCaudal]\nNo existe la unión " + ID + ".");
    auto arriba = unionHija->GetUnionesAguasArriba();
    TUnion* padre = nullptr;
    double mayor = 0;
    for (int i = 1; i <= arriba->Count(); ++i) {
        auto* candidata = static_cast<TUnion*>(arriba->MoveTo(i));
        double procedencia;
        if (auto* nodo = dynamic_cast<TNodo*>(candidata))
            procedencia = nodo->GetProcedencia();
        else if (auto* embalse = dynamic_cast<TEmbalse*>(candidata))
            procedencia = embalse->GetProcedencia();
        else
            throw NalvoError("[TControlRed.GetUnionPadreMaximoCaudal]\nAuxUnion No tiene un tipo válido.");
        // The comparison is strict and starts from 0: a zero share is not chosen, and on a tie the
        // first one listed wins. Shares of 0.2, 0.4 and 0.4 give the second union.
        if (procedencia > mayor) {
            mayor = procedencia;
            padre = candidata;
        }
    }
    return padre;
}

std::unique_ptr<TListaGenerica> TAnalisisCalidadRed::GetCaminoMaximoCaudal(TRed& Red,
                                                                           const TListaGenericaFabrica& Fabrica,
                                                                           const std::string& ID) {
    auto camino = Fabrica.CrearLista();
    // Sorting is turned off before the first Add so that the list keeps the order of the walk.
    camino->SetOrdenada(false);
    TUnion* actual = Red.GetUnion(ID);
    Verificar(actual != nullptr, "[TControlRed.GetCaminoMaximoCaudal]\nNo existe la unión " + ID + ".");
    camino->Add(actual);
    // Each union enters the walk at most once, so a walk longer than the network is a cycle.
    const int tope = Red.GetListaUniones().Count();
    // If ID is itself a reservoir the loop does not run and the path holds that one union.
    while (dynamic_cast<TEmbalse*>(actual) == nullptr) {
        actual = GetUnionPadreMaximoCaudal(Red, actual->GetID());
        if (actual == nullptr) break;
        // With three unions, the third is added while the count is 2; a fourth step finds 3 and
        // throws.
        if (camino->Count() >= tope)
            throw NalvoError("[TControlRed.GetCaminoMaximoCaudal]\nHAY CICLOS HIDRÁULICOS DEBIDO A LAS BAJAS DEMANDAS");
        camino->Add(actual);
    }
    return camino;
}
