#pragma once
// The fitness of the genetic pipe design: each individual's diameters are run through the
// selected hydraulic calculator, its pressure deficit and cost found, and the generation's
// fitness values (cost and deficit relative to the generation's means) and reproduction
// probabilities assigned.
#include <vector>

class TControlCalculoHidraulico;
class TGeneracionDisenoGenetico;
class TRed;
class TTubo;

namespace OperadoresGeneticos {
class TIndividuo;
}

class TCalificador {
public:
    // Unscaled probabilities.
    TCalificador(double Pmin, double W);
    // Probabilities scaled with the constant C.
    TCalificador(double C, double Pmin, double W);

    // The network whose arcs take the genes, in arc order.
    void SetRed(TRed& Red);
    // Evaluates every individual in position order, then their fitness and probabilities;
    // the generation is left processed.
    void Calificar(TGeneracionDisenoGenetico& Generacion);

private:
    void Evaluar(OperadoresGeneticos::TIndividuo& Individuo);

    bool sinEscalar_;
    double pmin_;  //!< minimum pressure head (m)
    double c_;     //!< reproduction constant
    double w_;     //!< weight of the deficit against the cost
    TRed* red_ = nullptr;
    int numeroTubos_ = 0;
    int numeroNodos_ = 0;
    std::vector<TTubo*> tubos_;
    TControlCalculoHidraulico* registro_ = nullptr;
};
