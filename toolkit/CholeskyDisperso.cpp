/*
 * Keeps the matrix values in one compressed array and records where each diagonal and branch entry
 * lies, so refilling needs no search. Preparar comes first; then each trial calls Limpiar, adds
 * its terms and calls Resolver.
 */
#include "toolkit/CholeskyDisperso.h"

#include <algorithm>

namespace nalvoend {

void TCholeskyDisperso::Preparar(int numFilas, const std::vector<std::pair<int, int>>& ramas)
{
    numFilas_ = numFilas;
    ramas_ = ramas;
    std::vector<Eigen::Triplet<double>> entradas;
    entradas.reserve(numFilas + ramas.size());
    for (int i = 0; i < numFilas; ++i) entradas.emplace_back(i, i, 1.0);
    for (const auto& [a, b] : ramas) {
        // Only the lower triangle is stored: branch (3, 7) goes to row 7, column 3. A negative end
        // has no row, and parallel branches share one entry.
        if (a >= 0 && b >= 0 && a != b) entradas.emplace_back(std::max(a, b), std::min(a, b), 1.0);
    }
    matriz_.resize(numFilas, numFilas);
    matriz_.setFromTriplets(entradas.begin(), entradas.end());
    matriz_.makeCompressed();

    auto posicion = [this](int fila, int col) {
        const int* ini = matriz_.innerIndexPtr() + matriz_.outerIndexPtr()[col];
        const int* fin = matriz_.innerIndexPtr() + matriz_.outerIndexPtr()[col + 1];
        // Binary search works because a compressed column keeps its rows in ascending order.
        return static_cast<int>(std::lower_bound(ini, fin, fila) - matriz_.innerIndexPtr());
    };
    posDiagonal_.resize(numFilas);
    for (int i = 0; i < numFilas; ++i) posDiagonal_[i] = posicion(i, i);
    posRama_.assign(ramas.size(), -1);
    for (std::size_t k = 0; k < ramas.size(); ++k) {
        auto [a, b] = ramas[k];
        if (a >= 0 && b >= 0 && a != b) posRama_[k] = posicion(std::max(a, b), std::min(a, b));
    }
    // Uses the positions only; the placeholder ones must be cleared by Limpiar before terms are
    // added.
    factor_.analyzePattern(matriz_);
}

void TCholeskyDisperso::Limpiar()
{
    std::fill(matriz_.valuePtr(), matriz_.valuePtr() + matriz_.nonZeros(), 0.0);
}

void TCholeskyDisperso::SumarDiagonal(int fila, double valor)
{
    if (fila >= 0) matriz_.valuePtr()[posDiagonal_[fila]] += valor;
}

void TCholeskyDisperso::SumarRama(int k, double p)
{
    auto [a, b] = ramas_[k];
    // A branch from a row to itself would cancel out.
    if (a == b) return;
    SumarDiagonal(a, p);
    SumarDiagonal(b, p);
    if (posRama_[k] >= 0) matriz_.valuePtr()[posRama_[k]] -= p;
}

bool TCholeskyDisperso::Resolver(const Eigen::VectorXd& b, Eigen::VectorXd& x)
{
    if (numFilas_ == 0) {
        x.resize(0);
        return true;
    }
    factor_.factorize(matriz_);
    if (factor_.info() != Eigen::Success) return false;
    x = factor_.solve(b);
    return factor_.info() == Eigen::Success && x.allFinite();
}

}  // namespace nalvoend
