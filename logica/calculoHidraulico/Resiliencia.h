#pragma once
// Energy-surplus indicators of a solved network above a target pressure: resilience index,
// leakage index and the power supplied and dissipated.
#include <vector>

#include "logica/utilidades/NalvoError.h"

class TRed;

class TResiliencia {
public:
    // The process-wide object, created with a target pressure of 15 m.
    static TResiliencia& GetInstance();

    void SetRed(TRed* Red) { red_ = Red; }
    void SetPresionObjetivo(double P) { presionObjetivo_ = P; }
    double GetPresionObjetivo() const { return presionObjetivo_; }

    // Ir = sum (qd + qe)(H - Z - P*) / (Pin - sum (qd + qe)(Z + P*)) on the latest solution.
    double GetIndiceResiliencia() const;
    // Qe / (Qe + Qd).
    double CalcularIANC() const;
    // Sum over sources of H times the |Q| of the arcs leaving them.
    double CalcularPotenciaEntrada() const;
    // Sum over arcs of |Q| times the head difference of their ends.
    double CalcularPotenciaDisipada() const;
    // Pressure-head spread over the junctions: uniformity (sum p - n P*) / (n (pmax - P*)), 0
    // when pmax = P*; sample standard deviation, 0 with one junction; range pmax - pmin.
    double CalcularUniformidad() const;
    double CalcularDesviacionPresiones() const;
    double CalcularRangoPresiones() const;
    // Rate e with sum k=1..N ((1 + g) / (1 + e))^k = Costo / Ahorro, searched in at most 100
    // steps; a positive search that runs out, or a zero saving, gives -10000.
    static double CalcularTasaRetorno(double Costo, double Ahorro, double g, int N);

private:
    TResiliencia() = default;
    TRed& Red() const;
    std::vector<double> Presiones() const;

    TRed* red_ = nullptr;
    double presionObjetivo_ = 15;
};
