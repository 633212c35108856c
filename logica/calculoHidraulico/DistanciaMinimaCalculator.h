#pragma once
// Steady walk of the shortest travel distance from the reservoirs along the flow.
#include "logica/calculoHidraulico/Calidad.h"
#include "logica/utilidades/CalculoARIGenerico.h"

class TDistanciaMinimaCalculator : public TCalculoARIGenerico {
public:
    TDistanciaMinimaCalculator(TListaGenerica& Uniones, TListaGenerica& Arcos) : TCalculoARIGenerico(Uniones, Arcos) {}

    // Value := smallest (upstream value + length) over the entering pipes, +infinity without
    // any; marked once every upstream union is.
    void CalcularValor(TUnion* Union) override;
    // Every reservoir of the seeds starts at 0.
    void Inicializar(TListaGenerica& Fuentes) override;

private:
    TCalidad calidad_;
};
