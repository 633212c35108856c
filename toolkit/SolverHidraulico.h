#pragma once
// Sparse symmetric positive-definite system of the gradient method: one row per node of
// unknown head. The pattern and its fill-reducing ordering are analysed once (Preparar);
// each trial only refills the values and factorises again.

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

#include <utility>
#include <vector>

class TSolverHidraulico {
public:
    // Branch k joins rows ramas[k].first and ramas[k].second; a negative row is a node of
    // known head, which only adds to the other end's diagonal.
    void Preparar(int numFilas, const std::vector<std::pair<int, int>>& ramas);

    void Limpiar();
    void SumarDiagonal(int fila, double valor);
    // Conductance p of branch k: p on both diagonals, -p between them.
    void SumarRama(int k, double p);

    // Solves A x = b; false when the factorisation fails.
    bool Resolver(const Eigen::VectorXd& b, Eigen::VectorXd& x);

private:
    using TMatriz = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;
    int numFilas_ = 0;
    TMatriz matriz_;
    std::vector<int> posDiagonal_;                  // position of (i,i) in the value array
    std::vector<int> posRama_;                      // position of the branch's entry, -1 if none
    std::vector<std::pair<int, int>> ramas_;
    Eigen::SimplicialLDLT<TMatriz, Eigen::Lower, Eigen::AMDOrdering<int>> factor_;
};
