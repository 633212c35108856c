#pragma once
// A reservoir: a source whose head, pressure and demand hold one entry for every step.
#include "logica/red/Fuente.h"

class TEmbalse : public TFuente {
public:
    // Init (head 0) and InitCarga.
    TEmbalse(const std::string& ID, TGrafo* Owner, double X, double Y, double Z, double LGH = 0);
    TEmbalse(const TEmbalse&) = default;
    TEmbalse* Clone() const override { return new TEmbalse(*this); }

    // Every step index is ignored.
    double GetLGH() override { return lgh_.front(); }
    double GetLGHEnPaso(int) override { return lgh_.front(); }
    void SetLGH(double H) override { lgh_.front() = H; }
    void SetLGHEnPaso(int, double H) override { lgh_.front() = H; }
    double GetPresion() override { return presion_.front(); }
    double GetPresionEnPaso(int) override { return presion_.front(); }
    void SetPresion(double P) override { presion_.front() = P; }
    void SetPresionEnPaso(int, double P) override { presion_.front() = P; }
    double GetDemanda() override { return demanda_.front(); }
    double GetDemandaEnPaso(int) override { return demanda_.front(); }
    void SetDemanda(double Q) override { demanda_.front() = Q; }
    void SetDemandaEnPaso(int, double Q) override { demanda_.front() = Q; }
    // The series, concentration, age, tracer and provenance; not the distance.
    TEmbalse* CopiarEnGrafo(const std::string& NuevoID, TGrafo* Grafo) const override;
    void SetNumPasos(int) override {}
};
