#pragma once
// The linear system of the gradient method as a sparse Cholesky (LDL') factorisation. The
// pattern and its fill-reducing ordering are analysed once (Preparar); each trial only
// refills the values and factorises again.
#include "toolkit/SistemaLineal.h"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

#include <utility>
#include <vector>

namespace nalvoend {

class TCholeskyDisperso : public TSistemaLineal {
public:
    void Preparar(int numFilas, const std::vector<std::pair<int, int>>& ramas) override;
    void Limpiar() override;
    void SumarDiagonal(int fila, double valor) override;
    void SumarRama(int k, double p) override;
    bool Resolver(const Eigen::VectorXd& b, Eigen::VectorXd& x) override;

private:
    using TMatriz = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;
    int numFilas_ = 0;
    TMatriz matriz_;
    std::vector<int> posDiagonal_;                  // position of (i,i) in the value array
    std::vector<int> posRama_;                      // position of the branch's entry, -1 if none
    std::vector<std::pair<int, int>> ramas_;
    Eigen::SimplicialLDLT<TMatriz, Eigen::Lower, Eigen::AMDOrdering<int>> factor_;
};

}  // namespace nalvoend
