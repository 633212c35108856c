#pragma once
// The chain of arcs and unions that leads from a measured junction upstream to the union
// where the walk stopped (as a rule a source). The route owns neither unions nor arcs.
#include <memory>
#include <string>

#include "logica/utilidades/ListaGenerica.h"

class TArco;
class TUnion;

class TRutaEmbebida {
public:
    explicit TRutaEmbebida(const TListaGenericaFabrica* Fabrica);

    void AddArco(TArco* Arco);
    void AddUnion(TUnion* Union);
    void SetOrigen(TUnion* Union) { origen_ = Union; }

    TListaGenerica& GetArcos() { return *arcos_; }
    TListaGenerica& GetUniones() { return *uniones_; }
    TUnion* GetOrigen() const { return origen_; }
    // Fails with the list's position error when the route has no arcs.
    std::string GetIDUltimoArco();
    // Mean of "VELOCIDAD" over the arcs.
    double GetVelocidadMedia();

private:
    std::unique_ptr<TListaGenerica> uniones_;
    std::unique_ptr<TListaGenerica> arcos_;
    TUnion* origen_ = nullptr;
};
