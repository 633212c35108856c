#include "logica/diseno/RutaEmbebida.h"

#include "logica/utilidades/Arco.h"
#include "logica/utilidades/Union.h"

TRutaEmbebida::TRutaEmbebida(const TListaGenericaFabrica* Fabrica)
    : uniones_(Fabrica->CrearLista()), arcos_(Fabrica->CrearLista()) {}

void TRutaEmbebida::AddArco(TArco* Arco) { arcos_->Add(Arco); }

void TRutaEmbebida::AddUnion(TUnion* Union) { uniones_->Add(Union); }
