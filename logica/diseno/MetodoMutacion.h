#pragma once
// How a genetic-algorithm individual is mutated: the base strategy and the random one, which
// moves a gene by up to an amplitude with a given probability.
#include <limits>

#include "logica/diseno/Individuo.h"

class TMetodoMutacion {
public:
    explicit TMetodoMutacion(double Probabilidad) : probabilidad_(Probabilidad) {}
    virtual ~TMetodoMutacion() = default;
    TMetodoMutacion(const TMetodoMutacion&) = delete;
    TMetodoMutacion& operator=(const TMetodoMutacion&) = delete;

    virtual void MutarIndividuo(Individuo::TIndividuo& Individuo) = 0;
    virtual void MutarGen(TGen& Gen) = 0;
    double GetProbabilidad() const { return probabilidad_; }

private:
    double probabilidad_;
};

class TMetodoMutacionAleatoria : public TMetodoMutacion {
public:
    // Fails with "La probabilidad de mutación debe ser positiva" below 0 and "La probabilidad
    // de mutación debe ser menor a 1" above 1.
    TMetodoMutacionAleatoria(double Amplitud, double Probabilidad);

    // Every gene in order.
    void MutarIndividuo(Individuo::TIndividuo& Individuo) override;
    // With the probability, the value moves by up to the amplitude either way, kept within
    // the minimum and maximum values.
    void MutarGen(TGen& Gen) override;
    void SetValorMinimo(double Valor) { valorMinimo_ = Valor; }
    double GetAmplitud() const { return amplitud_; }

private:
    double amplitud_;
    double valorMinimo_ = -std::numeric_limits<double>::infinity();
    double valorMaximo_ = std::numeric_limits<double>::infinity();
};
