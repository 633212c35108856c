/*
 * Turns the head equations into one reusable ordered sparse system. SymbolicFactorization must run
 * first and again whenever the junction graph changes, because it fixes the place that every later
 * value is written to. Each pass then calls Ensamblar, NumericalFactorization and Solve in that
 * order, sharing the ordered matrix, its factor and the position tables. Junctions keep their own
 * numbers outside the class; orden_ translates them on the way in and out of the solve.
 */
#include "logica/calculoHidraulico/SSMatrix.h"

#include <algorithm>

#include "logica/calculoHidraulico/AdjacencyList.h"
#include "logica/calculoHidraulico/ESparseSolver.h"

namespace {

// Place of (Fila, Columna), Fila >= Columna, among the values of the compressed lower matrix.
int Posicion(const Eigen::SparseMatrix<TSSMatrix::Real>& M, int Fila, int Columna) {
    // The binary search needs ascending rows within the column, and the end taken from the next
    // column's start needs compressed storage. The result counts from the start of the whole
    // matrix, so it indexes valuePtr directly. A missing entry means that an arc joins two
    // junctions the graph does not list as neighbours.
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
        // The diagonal is entered even for a junction without neighbours, so that Ee always has a
        // place to go.
        patron.emplace_back(j, j, 0);
        for (const TAdjacencyNode& e : Grafo.GetListaDeNodo(j))
            if (e.Vecino < j) patron.emplace_back(j, e.Vecino, 0);
    }
    // Lower triangle in junction order; its values number its entries.
    Matriz L(n, n);
    L.setFromTriplets(patron.begin(), patron.end());
    L.makeCompressed();
    // Each value is set to its own index as a label. The labels travel with the entries through
    // the permutation below and show afterwards where each one landed.
    for (Eigen::Index p = 0; p < L.nonZeros(); ++p) L.valuePtr()[p] = static_cast<Real>(p);

    Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int> inversa;
    {
        Matriz completa = L.selfadjointView<Eigen::Lower>();
        // The ordering routine wants the full symmetric pattern and hands back the inverse
        // permutation, so it is inverted again before use. orden_[j] is then the ordered row of
        // junction j.
        Eigen::AMDOrdering<int>()(completa, inversa);
    }
    const Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int> P = inversa.inverse();
    orden_.assign(P.indices().data(), P.indices().data() + n);
    M_.resize(n, n);
    M_.selfadjointView<Eigen::Upper>() = L.selfadjointView<Eigen::Lower>().twistedBy(P);
    M_.makeCompressed();
    // Ordered place of each entry of L.
    std::vector<int> lugar(static_cast<size_t>(L.nonZeros()));
    // If entry 7 of L ends up as the third value of M_, M_ holds 7 there and lugar[7] becomes 2.
    for (Eigen::Index p = 0; p < M_.nonZeros(); ++p)
        lugar[static_cast<size_t>(M_.valuePtr()[p])] = static_cast<int>(p);

    diagonal_.resize(static_cast<size_t>(n));
    for (int j = 0; j < n; ++j) diagonal_[static_cast<size_t>(j)] = lugar[static_cast<size_t>(Posicion(L, j, j))];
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
            // Both ends of an arc add to their own diagonal, but the symmetric off-diagonal term
            // is stored once, so only the higher-numbered end carries it. For an arc between
            // junctions 2 and 5, the entry at 5 gets the place and the entry at 2 gets -1. A
            // negative neighbour has no column in the matrix and also gives -1.
            posFuera_.push_back(e.Vecino >= 0 && e.Vecino < r ? lugar[static_cast<size_t>(Posicion(L, r, e.Vecino))] : -1);
        }
    }
    factorizado_ = false;
    // Only the structure counts here; the labels still held as values are overwritten by the next
    // Ensamblar.
    factor_.analyzePattern(M_);
    b_.resize(n);
    x_.resize(n);
}

void TSSMatrix::Ensamblar(std::span<const double> Dinv, std::span<const double> Ee) {
    Real* v = M_.valuePtr();
    // Values are accumulated below, so the previous pass has to be cleared. Two parallel arcs with
    // Dinv 0.5 and 0.25 leave -0.75 in their shared off-diagonal place and add 0.75 to both
    // diagonals.
    std::fill(v, v + M_.nonZeros(), Real(0));
    for (size_t k = 0; k < arcoEntrada_.size(); ++k) {
        const Real d = Dinv[static_cast<size_t>(arcoEntrada_[k])];
        v[posDiagonal_[k]] += d;
        if (posFuera_[k] >= 0) v[posFuera_[k]] -= d;
    }
    for (size_t j = 0; j < diagonal_.size(); ++j) v[diagonal_[j]] += Ee[j];
}

void TSSMatrix::NumericalFactorization() {
    // Lowered before the attempt so that a refused matrix does not leave the previous factor
    // counted as valid.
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
    // of 0: a pivot that small against its diagonal counts as not positive. Each column of
    // the factor starts with its diagonal.
    constexpr Real kPivotoRelativoMinimo = 1e-14;
    const auto& L = factor_.matrixL().nestedExpression();
    const Real* v = M_.valuePtr();
    for (size_t i = 0; i < orden_.size(); ++i) {
        const Real l = L.valuePtr()[L.outerIndexPtr()[orden_[i]]];
        // The pivot is the square of the factor's diagonal: with a matrix diagonal of 4 it must
        // exceed 4e-14. The negated comparison also rejects NaN.
        if (!(l * l > kPivotoRelativoMinimo * v[diagonal_[i]])) return false;
    }
    return true;
}

void TSSMatrix::Solve(std::span<const double> F, std::span<double> H) {
    const Eigen::Index n = M_.rows();
    // The factor uses natural ordering and does no permuting itself, so the right-hand side is
    // scattered by orden_ here and the solution gathered by it below. All of F is read before H is
    // written. A successful NumericalFactorization of the current values must come first.
    for (Eigen::Index i = 0; i < n; ++i) b_[orden_[static_cast<size_t>(i)]] = -static_cast<Real>(F[static_cast<size_t>(i)]);
    x_ = factor_.solve(b_);
    for (Eigen::Index i = 0; i < n; ++i) H[static_cast<size_t>(i)] = static_cast<double>(x_[orden_[static_cast<size_t>(i)]]);
}

long TSSMatrix::GetNoCerosFactor() const {
    if (!factorizado_) return 0;
    return static_cast<long>(factor_.matrixL().nestedExpression().nonZeros());
}
