#pragma once
// A junction of a branched network: its head, its demand and the pipes it holds.
#include <vector>

#include "vururedu/TuberiaRedAbierta.h"

namespace vururedu {

class TUnionRedAbierta {
public:
    TUnionRedAbierta(int numTuberias, double cabeza, double demanda);

    void AgregarTuberia(int propio, int otro, double diferencia, double Km, double ks, double L, double D);
    // Pipe i, 1-based.
    TTuberiaRedAbierta& Tuberia(int i);
    const TTuberiaRedAbierta& Tuberia(int i) const;
    int NumTuberias() const { return static_cast<int>(tuberias_.size()); }

    double GetCabeza() const { return cabeza_; }
    void SetCabeza(double cabeza) { cabeza_ = cabeza; }
    double GetDemanda() const { return demanda_; }

    // Inflow minus outflow minus demand.
    double Balance() const;
    // 2 Balance / sum(Q / dH).
    double CorreccionCabeza() const;

private:
    double cabeza_, demanda_;
    std::vector<TTuberiaRedAbierta> tuberias_;
};

}  // namespace vururedu
