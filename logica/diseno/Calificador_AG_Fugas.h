#pragma once
// The fitness of the leak-location individuals: each configuration of emitter coefficients
// is run through the water hammer, and its fitness is the mean squared deviation of the
// computed pressure at the calibration node from the measured signal there.
#include <string>
#include <vector>

class TGeneracion_AG_Fugas;
class TModeloProgresoProceso;
class TNodo;
class TRed;

class TCalificador_AG_Fugas {
public:
    // Unscaled probabilities.
    TCalificador_AG_Fugas() = default;
    // Probabilities scaled with the constant C.
    explicit TCalificador_AG_Fugas(double C) : sinEscalar_(false), c_(C) {}

    void SetNodos(TRed& Red, const std::vector<TNodo*>& Nodos);
    // Rates every individual in position order, advancing Progreso once for each, then the
    // probabilities; the generation is left processed.
    void Calificar(TGeneracion_AG_Fugas& Generacion, const std::string& NodoCalibracion,
                   TModeloProgresoProceso& Progreso);

private:
    bool sinEscalar_ = true;
    double c_ = 0;
    TRed* red_ = nullptr;
    std::vector<TNodo*> nodos_;
};
