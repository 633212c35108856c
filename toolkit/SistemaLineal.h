#pragma once
// Linear system of one trial of the gradient method: one row per node of unknown head, one
// branch per link. The solver fills it afresh at every trial and solves it for the heads.

#include <Eigen/Core>

#include <utility>
#include <vector>

namespace nalvoend {

class TSistemaLineal {
public:
    virtual ~TSistemaLineal() = default;

    // Branch k joins rows ramas[k].first and ramas[k].second; a negative row is a node of
    // known head, which only adds to the other end's diagonal. Called once per project.
    virtual void Preparar(int numFilas, const std::vector<std::pair<int, int>>& ramas) = 0;

    virtual void Limpiar() = 0;
    virtual void SumarDiagonal(int fila, double valor) = 0;
    // Conductance p of branch k: p on both diagonals, -p between them.
    virtual void SumarRama(int k, double p) = 0;

    // Solves A x = b; false when the system is singular.
    virtual bool Resolver(const Eigen::VectorXd& b, Eigen::VectorXd& x) = 0;
};

}  // namespace nalvoend
