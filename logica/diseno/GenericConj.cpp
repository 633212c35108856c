/*
 * Computes trapezoid memberships for inputs, and for outputs clips the shoulders along fixed edges
 * while counting firings.
 */
#include "logica/diseno/GenericConj.h"

TGenericConj::TGenericConj(const TTrapecio& Datos, const std::string& Prefijo)
    : TItem(Prefijo + Datos.ID), a_(Datos.a), b_(Datos.b), c_(Datos.c), d_(Datos.d), m1_(Datos.m1), m2_(Datos.m2) {}

double TGenericConjEnt::GradoPertenencia(double x) {
    if (x < a_)
        pertenencia_ = 0;
    else if (a_ < x && x <= b_)
        pertenencia_ = (x - a_) * m1_;
    else if (b_ < x && x <= c_)
        pertenencia_ = 1;
    else if (c_ < x && x <= d_)
        pertenencia_ = (x - c_) * m2_ + 1;
    else
        pertenencia_ = 0;
    return pertenencia_;
}

double TGenericConjSal::DarPertenencia() const { return activaciones_ > 0 ? pertenencia_ : 0; }

void TGenericConjSal::Recortar(double h) {
    if (h <= 1) {
        // Solves the edge for height h: a = 2, m1 = 0.5 and h = 0.4 put b at 2.8.
        if (m1_ != 0) b_ = a_ + h / m1_;
        if (m2_ != 0) c_ = d_ + h / m2_;
        pertenencia_ = h;
    }
    ++activaciones_;
}

void TGenericConjSal::Reiniciar() {
    Recortar(1);
    // Cleared last, because the restoring clip counts as a firing.
    activaciones_ = 0;
}

double TGenericConjSal::GetNivelCruce() const {
    // Rebuilt from foot and slope, since c_ may be clipped.
    const double cAlto = m2_ != 0 ? d_ + 1 / m2_ : c_;
    return m2_ * (d_ - cAlto) / 2 + 1;
}
