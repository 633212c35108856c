#pragma once
// Sparse solver of the head system M H = -F of the gradient method, M = A21 Dinv A12 plus the
// emitter diagonal. The structure is built from the arcs' end indices and kept while they
// do not change; each solve assembles, factorises and substitutes.
#include <array>
#include <span>
#include <vector>

#include "logica/calculoHidraulico/AdjacencyList.h"
#include "logica/calculoHidraulico/SSMatrix.h"

class TSparseSolver {
public:
    static TSparseSolver& GetInstance();

    // Extremos: start and end junction index of every arc, -1 for a source end; nn junctions.
    void InitHydraulicSystem(std::span<const std::array<int, 2>> Extremos, int nn);
    void SolveSystem(std::span<const double> Dinv, std::span<const double> F, std::span<const double> Ee,
                     std::span<double> H);

    const TAdjacencyList& GetGrafo() const { return grafo_; }
    const TAdjacencyList& GetAdyacenciaArcos() const { return arcos_; }
    long GetNoCerosFactor() const { return matriz_.GetNoCerosFactor(); }
    // Times the structure was analysed (a run over an unchanged structure keeps it).
    int GetNumAnalisis() const { return analisis_; }

    TSparseSolver() = default;
    TSparseSolver(const TSparseSolver&) = delete;
    TSparseSolver& operator=(const TSparseSolver&) = delete;

private:
    // Leaves the system uninitialised (nn_ = -1) until the structure is complete.
    void Construir(std::span<const std::array<int, 2>> Extremos, int nn);

    std::vector<std::array<int, 2>> extremos_;
    int nn_ = -1;
    TAdjacencyList grafo_;
    TAdjacencyList arcos_;
    TSSMatrix matriz_;
    int analisis_ = 0;
};
