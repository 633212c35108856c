#pragma once
// Calculator of the graph walks: evaluates one union from its neighbours. The base one adds
// up the neighbours' values and the absolute flows of the arcs between them.
#include "logica/utilidades/ListaGenerica.h"

class TUnion;

class TCalculoARIGenerico {
public:
    TCalculoARIGenerico(TListaGenerica& Uniones, TListaGenerica& Arcos) : uniones_(Uniones), arcos_(Arcos) {}
    virtual ~TCalculoARIGenerico() = default;

    // Value := sum over the upstream neighbours of (their value + absolute flow of the arc
    // between them); marks the union. Every override must mark the union it evaluates.
    virtual void CalcularValor(TUnion* Union);
    // Value := own value + the same sum over the neighbours across active arcs, both
    // directions; marks the union.
    virtual void CalcularNoDirigido(TUnion* Union);
    // Every union's value 0; each union of Fuentes 100.
    virtual void Inicializar(TListaGenerica& Fuentes);

protected:
    TListaGenerica& GetUniones() { return uniones_; }
    TListaGenerica& GetArcos() { return arcos_; }

private:
    // Sum of (neighbour's value + absolute flow) over the paired lists.
    static double Sumar(TListaGenerica& Vecinas, TListaGenerica& Arcos);

    TListaGenerica& uniones_;
    TListaGenerica& arcos_;
};
