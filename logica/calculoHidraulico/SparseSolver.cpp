/*
 * Turns the arcs' end indices into a node graph and signed arc lists, has the matrix analyse them,
 * and reuses that analysis until the indices or the junction count change. InitHydraulicSystem has
 * to succeed before SolveSystem, which can then run many times with new coefficients.
 */
#include "logica/calculoHidraulico/SparseSolver.h"

#include <algorithm>

#include "logica/calculoHidraulico/ESparseSolver.h"

TSparseSolver& TSparseSolver::GetInstance() {
    static TSparseSolver instancia;
    return instancia;
}

void TSparseSolver::InitHydraulicSystem(std::span<const std::array<int, 2>> Extremos, int nn) {
    if (nn == nn_ && std::equal(Extremos.begin(), Extremos.end(), extremos_.begin(), extremos_.end())) return;
    try {
        Construir(Extremos, nn);
    } catch (const ESparseSolver&) {
        // An ESparseSolver passes on unchanged; other standard exceptions become NalvoError with
        // this method's name added.
        throw;
    } catch (const std::exception& e) {
        throw NalvoError(std::string(e.what()) + " [TSparseSolver.InitHydraulicSystem]");
    }
}

void TSparseSolver::Construir(std::span<const std::array<int, 2>> Extremos, int nn) {
    // If a later step throws, nn_ stays at -1, so SolveSystem refuses to run.
    nn_ = -1;
    grafo_ = TAdjacencyList();
    arcos_ = TAdjacencyList();
    grafo_.SetSize(nn);
    arcos_.SetSize(nn);
    for (size_t i = 0; i < Extremos.size(); ++i) {
        const int a = Extremos[i][0];
        const int b = Extremos[i][1];
        const int arco = static_cast<int>(i);
        if (a >= 0 && b >= 0) {
            // Parallel arcs share one graph edge but keep their own entries in arcos_: arcs 0 and
            // 1 between nodes 2 and 5 give one edge, labelled 0, and two entries per node.
            if (!grafo_.Contiene(a, b)) grafo_.AddBidirectional(a, b, arco);
            arcos_.Add(a, b, -1, arco);
            arcos_.Add(b, a, +1, arco);
        } else if (b >= 0) {
            arcos_.Add(b, -1, +1, arco);
        } else if (a >= 0) {
            arcos_.Add(a, -1, -1, arco);
        }
    }
    if (grafo_.GetSize() != nn) throw ESparseSolver("[TSparseSolver.InitHydraulicSystem] : Indice de nodo fuera de rango");
    matriz_.SymbolicFactorization(grafo_, arcos_);
    ++analisis_;
    extremos_.assign(Extremos.begin(), Extremos.end());
    nn_ = nn;
}

void TSparseSolver::SolveSystem(std::span<const double> Dinv, std::span<const double> F, std::span<const double> Ee,
                                std::span<double> H) {
    ConSufijo(" [TSparseSolver.SolveSystem] ", [&] {
        if (nn_ < 0) throw ESparseSolver("[TSparseSolver.SolveSystem] : Sistema sin inicializar");
        // Without junctions there is nothing to solve and H is left untouched.
        if (nn_ == 0) return;
        matriz_.Ensamblar(Dinv, Ee);
        matriz_.NumericalFactorization();
        matriz_.Solve(F, H);
    });
}
