#pragma once
// A generation of the genetic pipe design: its individuals with the shared population
// machinery, and the means of their cost and pressure deficit.
#include "logica/diseno/GeneracionGenetica.h"
#include "logica/diseno/OperadoresGeneticos.h"

class TGeneracionDisenoGenetico : public TGeneracionGenetica<OperadoresGeneticos::TIndividuo> {
public:
    using TIndividuo = OperadoresGeneticos::TIndividuo;

    // Generation 1: a copy of Base, then Tamano - 1 individuals of N random genes.
    static std::unique_ptr<TGeneracionDisenoGenetico> CrearAleatoria(int Tamano, const TIndividuo& Base, int N);
    // Generation 1: a copy of Base, then Tamano - 1 variants of it.
    static std::unique_ptr<TGeneracionDisenoGenetico> CrearActual(int Tamano, const TIndividuo& Base, int N);
    // The next generation of a processed one.
    TGeneracionDisenoGenetico(TGeneracionDisenoGenetico& Anterior, const THerencia& Herencia, double PMutacion);

    // Mean cost and mean deficit over the individuals.
    void CalcularEstadisticasCosto();
    void CalcularEstadisticasDeficit();
    double DarCostoPromedio() const { return costoPromedio_; }
    double DarDeficitPromedio() const { return deficitPromedio_; }

private:
    TGeneracionDisenoGenetico();
    template <class F>
    double Promedio(F Valor) const;

    double costoPromedio_ = 0;
    double deficitPromedio_ = 0;
};
