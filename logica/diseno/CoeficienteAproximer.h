#pragma once
// The moves of the leak-location genes: the emitter coefficients of a set of nodes, each
// perturbed at random from the value its node has now, within one range [minimum, maximum].
#include <vector>

class TNodo;
class TRed;

class TCoeficienteAproximer {
public:
    static TCoeficienteAproximer& GetInstance();

    // The network and its calibrated nodes, by list position.
    void SetNodos(TRed& Red, const std::vector<TNodo*>& Nodos);
    void SetRango(double Minimo, double Maximo);
    std::vector<double> GetRango() const { return {minimo_, maximo_}; }
    double GetMinimo() const { return minimo_; }
    double GetMaximo() const { return maximo_; }
    // Node I's coefficient moved up or down (even draws) by (maximum - minimum) u, kept within
    // the range.
    double Perturbar(int I) const;

    // No nodes and the range [0, 1] (used by tests).
    void Reiniciar();

    TCoeficienteAproximer(const TCoeficienteAproximer&) = delete;
    TCoeficienteAproximer& operator=(const TCoeficienteAproximer&) = delete;

private:
    TCoeficienteAproximer() = default;

    TRed* red_ = nullptr;
    std::vector<TNodo*> nodos_;
    double minimo_ = 0;
    double maximo_ = 1;
};
