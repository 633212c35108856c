#pragma once
// Symmetric positive-definite head matrix in sparse form with its Cholesky factor. The
// pattern (junction graph plus diagonal) is ordered by minimum degree and analysed once and
// kept in its ordered form; each pass assembles the values from the arcs' Dinv straight into
// it, factorises and solves.
#include <span>
#include <vector>

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

class TAdjacencyList;

class TSSMatrix {
public:
    using Real = double;

    // Pattern from the junction graph; the adjacency with arcs says where each arc's Dinv goes.
    void SymbolicFactorization(const TAdjacencyList& Grafo, const TAdjacencyList& Arcos);
    // DIAG(j) = sum of Dinv over j's arc entries + Ee(j); off-diagonal = -(sum of Dinv of the
    // arcs joining the two junctions).
    void Ensamblar(std::span<const double> Dinv, std::span<const double> Ee);
    // Refuses a pivot that is not positive (or is lost in rounding against its diagonal).
    void NumericalFactorization();
    // H := solution of M H = -F.
    void Solve(std::span<const double> F, std::span<double> H);

    int GetN() const { return static_cast<int>(M_.rows()); }
    // Nonzeros of the lower factor, its diagonal included; 0 before a factorisation.
    long GetNoCerosFactor() const;

private:
    using Matriz = Eigen::SparseMatrix<Real>;

    bool PivotesPositivos() const;

    // Upper triangle of the ordered matrix P M P^T.
    Matriz M_;
    Eigen::SimplicialLLT<Matriz, Eigen::Upper, Eigen::NaturalOrdering<int>> factor_;
    // Ordered place of each junction.
    std::vector<int> orden_;
    // One item per arc entry of the adjacency with arcs: the arc, the place of the junction's
    // diagonal and of the off-diagonal term (-1 when none or kept by the other end).
    std::vector<int> arcoEntrada_;
    std::vector<int> posDiagonal_;
    std::vector<int> posFuera_;
    std::vector<int> diagonal_;
    Eigen::Matrix<Real, Eigen::Dynamic, 1> b_;
    Eigen::Matrix<Real, Eigen::Dynamic, 1> x_;
    bool factorizado_ = false;
};
