/*
 * Holds a route as two lists made by the caller's factory and derives its last arc and mean
 * velocity from list positions, which run from 1 to Count().
 */
#include "logica/diseno/RutaEmbebida.h"

#include "logica/utilidades/Arco.h"
#include "logica/utilidades/Union.h"

TRutaEmbebida::TRutaEmbebida(const TListaGenericaFabrica* Fabrica)
    : uniones_(Fabrica->CrearLista()), arcos_(Fabrica->CrearLista()) {}

void TRutaEmbebida::AddArco(TArco* Arco) { arcos_->Add(Arco); }

void TRutaEmbebida::AddUnion(TUnion* Union) { uniones_->Add(Union); }

std::string TRutaEmbebida::GetIDUltimoArco() { return arcos_->MoveTo(arcos_->Count())->GetID(); }

// Each arc counts the same whatever its length: velocities 1 and 2 give 1.5.
double TRutaEmbebida::GetVelocidadMedia() {
    double suma = 0;
    for (int i = 1; i <= arcos_->Count(); ++i) suma += static_cast<TArco*>(arcos_->MoveTo(i))->GetValor("VELOCIDAD");
    return suma / arcos_->Count();
}
