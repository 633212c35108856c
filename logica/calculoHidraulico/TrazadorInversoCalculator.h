#pragma once
// Upstream tracer: the share of a chosen union's inflow that passed through each union
// upstream of it, walked against the flow.
#include "logica/calculoHidraulico/Calidad.h"
#include "logica/utilidades/CalculoARIGenerico.h"

class TTrazadorInversoCalculator : public TCalculoARIGenerico {
public:
    TTrazadorInversoCalculator(TListaGenerica& Uniones, TListaGenerica& Arcos) : TCalculoARIGenerico(Uniones, Arcos) {}

    // Value := sum over the leaving pipes of value(downstream) |Q| / inflow(downstream); marks.
    void CalcularValor(TUnion* Union) override;
    // Reservoirs and junctions of the seeds start with their tracer value.
    void Inicializar(TListaGenerica& Fuentes) override;
};
