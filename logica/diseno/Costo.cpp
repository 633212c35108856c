/*
 * Prices a pipe as its length times a two-term power law of diameter, whose coefficients all
 * callers share.
 */
#include "logica/diseno/Costo.h"

#include <cmath>

TCosto& TCosto::GetInstance() {
    static TCosto instancia;
    return instancia;
}

double TCosto::CalcularCosto(double D, double L) const {
    return L * (c1_ * std::pow(D, e1_) + c2_ * std::pow(D, e2_) + c0_);
}

void TCosto::Reiniciar() {
    c1_ = 0.0015;
    c2_ = 0;
    c0_ = 0;
    e1_ = 1.45;
    e2_ = 0;
}
