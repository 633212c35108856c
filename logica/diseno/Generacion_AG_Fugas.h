#pragma once
// A generation of the leak-location genetic algorithm, with the shared population machinery;
// also the store of a run's results: fixed slots filled in rank order, then ordered by
// ascending fitness.
#include "logica/diseno/GeneracionGenetica.h"
#include "logica/diseno/OperadoresGeneticos_AG_Fugas.h"

class TGeneracion_AG_Fugas : public TGeneracionGenetica<TIndividuo_AG_Fugas> {
public:
    // A store of Tamano empty slots.
    explicit TGeneracion_AG_Fugas(int Tamano);
    // Generation 1: a copy of Base, then Tamano - 1 individuals of N perturbed genes.
    static std::unique_ptr<TGeneracion_AG_Fugas> CrearAleatoria(int Tamano, const TIndividuo_AG_Fugas& Base, int N);
    // Generation 1: a copy of Base, then Tamano - 1 variants of it.
    static std::unique_ptr<TGeneracion_AG_Fugas> CrearActual(int Tamano, const TIndividuo_AG_Fugas& Base, int N);
    // The next generation of a processed one.
    TGeneracion_AG_Fugas(TGeneracion_AG_Fugas& Anterior, const THerencia& Herencia, double PMutacion);

    // A copy of Individuo into slot I (0-based).
    void AsignarIndividuo(int I, const TIndividuo_AG_Fugas& Individuo);
    // Ranks the individuals by ascending fitness (the later of two equals first).
    void OrdenarPorAptitud();
    // The individual of place I (0-based) of that order, clamped.
    const TIndividuo_AG_Fugas& DarIndividuoOrdenado(int I) const;
    // Filled slots.
    int DarOcupados() const;

private:
    std::vector<int> ordenAptitud_;
};
