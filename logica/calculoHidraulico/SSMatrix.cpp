#include "logica/calculoHidraulico/SSMatrix.h"

#include <algorithm>

#include "logica/calculoHidraulico/AdjacencyList.h"
#include "logica/calculoHidraulico/ESparseSolver.h"

namespace {

// Place of (Fila, Columna), Fila >= Columna, among the values of the compressed lower matrix.
int Posicion(const Eigen::SparseMatrix<TSSMatrix::Real>& M, int Fila, int Columna) {
    const int* filas = M.innerIndexPtr();
    const int* ini = filas + M.outerIndexPtr()[Columna];
    const int* fin = filas + M.outerIndexPtr()[Columna + 1];
    const int* p = std::lower_bound(ini, fin, Fila);
    if (p == fin || *p != Fila) throw ESparseSolver("[TSSMatrix.SymbolicFactorization] : Estructura incompleta");
    return static_cast<int>(p - filas);
}

}  // namespace

void TSSMatrix::SymbolicFactorization(const TAdjacencyList& Grafo, const TAdjacencyList& Arcos) {
    const int n = Grafo.GetSize();
    std::vector<Eigen::Triplet<Real>> patron;
    patron.reserve(static_cast<size_t>(n + Grafo.GetNumEntradas() / 2));
    for (int j = 0; j < n; ++j) {
        patron.emplace_back(j, j, 0);
        for (const TAdjacencyNode& e : Grafo.GetListaDeNodo(j))
            if (e.Vecino < j) patron.emplace_back(j, e.Vecino, 0);
    }
    M_.resize(n, n);
    M_.setFromTriplets(patron.begin(), patron.end());
    M_.makeCompressed();

    diagonal_.resize(static_cast<size_t>(n));
    for (int j = 0; j < n; ++j) diagonal_[static_cast<size_t>(j)] = Posicion(M_, j, j);
    const size_t entradas = static_cast<size_t>(Arcos.GetNumEntradas());
    arcoEntrada_.clear();
    posDiagonal_.clear();
    posFuera_.clear();
    arcoEntrada_.reserve(entradas);
    posDiagonal_.reserve(entradas);
    posFuera_.reserve(entradas);
    for (int r = 0; r < Arcos.GetSize(); ++r) {
        for (const TAdjacencyNode& e : Arcos.GetListaDeNodo(r)) {
            arcoEntrada_.push_back(e.Arco);
            posDiagonal_.push_back(diagonal_[static_cast<size_t>(r)]);
            posFuera_.push_back(e.Vecino >= 0 && e.Vecino < r ? Posicion(M_, r, e.Vecino) : -1);
        }
    }
    factorizado_ = false;
    factor_.analyzePattern(M_);
    b_.resize(n);
}

void TSSMatrix::Ensamblar(std::span<const double> Dinv, std::span<const double> Ee) {
    Real* v = M_.valuePtr();
    std::fill(v, v + M_.nonZeros(), Real(0));
    for (size_t k = 0; k < arcoEntrada_.size(); ++k) {
        const Real d = Dinv[static_cast<size_t>(arcoEntrada_[k])];
        v[posDiagonal_[k]] += d;
        if (posFuera_[k] >= 0) v[posFuera_[k]] -= d;
    }
    for (size_t j = 0; j < diagonal_.size(); ++j) v[diagonal_[j]] += Ee[j];
}

void TSSMatrix::NumericalFactorization() {
    factorizado_ = false;
    ConSufijo(" [TSSMatrix.NumericalFactorization] ", [this] {
        factor_.factorize(M_);
        if (factor_.info() != Eigen::Success || !PivotesPositivos())
            throw ESparseSolver("[TSSMatrix.NumericalFactorization] :La matriz no es positivamente definida");
    });
    factorizado_ = true;
}

bool TSSMatrix::PivotesPositivos() const {
    // A singular matrix leaves, by rounding, a pivot of the order of the precision instead
    // of 0: a pivot that small against its diagonal counts as not positive.
    constexpr Real kPivotoRelativoMinimo = 1e-14;
    const auto& L = factor_.matrixL().nestedExpression();
    const auto& P = factor_.permutationP().indices();
    const Real* v = M_.valuePtr();
    for (Eigen::Index i = 0; i < M_.rows(); ++i) {
        const int j = P[i];
        const Real l = L.coeff(j, j);
        if (!(l * l > kPivotoRelativoMinimo * v[diagonal_[static_cast<size_t>(i)]])) return false;
    }
    return true;
}

void TSSMatrix::Solve(std::span<const double> F, std::span<double> H) {
    const Eigen::Index n = M_.rows();
    for (Eigen::Index i = 0; i < n; ++i) b_[i] = -static_cast<Real>(F[static_cast<size_t>(i)]);
    b_ = factor_.solve(b_).eval();
    for (Eigen::Index i = 0; i < n; ++i) H[static_cast<size_t>(i)] = static_cast<double>(b_[i]);
}

long TSSMatrix::GetNoCerosFactor() const {
    if (!factorizado_) return 0;
    return static_cast<long>(factor_.matrixL().nestedExpression().nonZeros());
}
