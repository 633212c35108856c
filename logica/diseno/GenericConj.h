#pragma once
// Trapezoidal fuzzy sets of the fuzzy-logic calibration: input sets give the membership of a
// value, output sets are clipped at the levels their rules fire and reset before each zone.
#include <string>

#include "logica/utilidades/Item.h"

// The numbers of one set: feet a and d, shoulders b and c, slopes of the rising and falling
// edges (0 for an open side).
struct TTrapecio {
    const char* ID;
    double a, b, c, d, m1, m2;
};

class TGenericConj : public TItem {
public:
    // The ID is Prefijo followed by the table's ID.
    explicit TGenericConj(const TTrapecio& Datos, const std::string& Prefijo = "");

    // The last membership computed (input) or the firing level (output).
    virtual double DarPertenencia() const { return pertenencia_; }
    double DarPieIzquierdo() const { return a_; }
    double DarHombroIzquierdo() const { return b_; }
    double DarHombroDerecho() const { return c_; }
    double DarPieDerecho() const { return d_; }
    double DarPendienteSubida() const { return m1_; }
    double DarPendienteBajada() const { return m2_; }
    const std::string& DarEtiqueta() const { return GetID(); }

protected:
    double a_, b_, c_, d_, m1_, m2_;
    double pertenencia_ = 0;
};

class TGenericConjEnt : public TGenericConj {
public:
    using TGenericConj::TGenericConj;
    // Membership of x, also kept as the set's membership.
    double GradoPertenencia(double x);
};

class TGenericConjSal : public TGenericConj {
public:
    using TGenericConj::TGenericConj;
    // The level when the set fired since its reset, else 0.
    double DarPertenencia() const override;
    // Moves the shoulders down to level h (h <= 1) and counts one firing.
    void Recortar(double h);
    // Back to full height with no firing.
    void Reiniciar();
    int DarActivaciones() const { return activaciones_; }
    // Level at which the falling edge meets the next set's rising edge: 0.5, or 1 for a set
    // open to the right.
    double GetNivelCruce() const;

private:
    int activaciones_ = 0;
};
