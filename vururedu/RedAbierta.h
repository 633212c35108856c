#pragma once
// Junctions and reservoirs of a branched network, and the head-correction sweeps that the
// checking and the design of such networks share. Junctions are 1..n; reservoir r has the
// index n + r.
#include <functional>
#include <map>
#include <vector>

#include "vururedu/UnionRedAbierta.h"

namespace vururedu {

// Previous head of every junction (index 0 unused), filled by each sweep.
class TCotasAnteriores {
public:
    explicit TCotasAnteriores(int tamano) : cotas_(tamano > 0 ? tamano : 0) {}
    double& operator[](int k);

private:
    std::vector<double> cotas_;
};

class TRedAbierta {
public:
    explicit TRedAbierta(int n);

    int GetNumNodos() const { return n_; }
    void SetNodo(int k, TUnionRedAbierta nodo);
    TUnionRedAbierta& Nodo(int k);
    const TUnionRedAbierta& Nodo(int k) const;
    void AddEmbalse(int r, double cabeza);
    // Head of a junction or of a reservoir.
    double Cabeza(int indice) const;
    double GetCota(int k) const { return Nodo(k).GetCabeza(); }

protected:
    // Head difference and sign of every pipe of junction k from the current heads.
    void FijarDiferencias(int k);
    // Moves the head of k by its correction, keeping the old head in anteriores.
    void CorregirCabeza(int k, TCotasAnteriores& anteriores);
    // Sweeps until no head moves more than the tolerance; returns 1 + the sweeps run.
    int RepetirBarridos(TCotasAnteriores& anteriores, double tolerancia, const std::function<void()>& barrido);

private:
    int n_;
    std::vector<TUnionRedAbierta> nodos_;
    std::map<int, double> embalses_;
};

}  // namespace vururedu
