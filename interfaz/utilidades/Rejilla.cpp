/*
 * Arranges scattered nodes into a grid whose columns and rows are the distinct x and z values,
 * storing each node's index in its cell.
 */
#include "interfaz/utilidades/Rejilla.h"

#include <algorithm>

namespace {

std::vector<double> Distintos(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

// Exact only for values present in the sorted list, as the nodes' own coordinates are.
int Posicion(const std::vector<double>& v, double valor) {
    return static_cast<int>(std::lower_bound(v.begin(), v.end(), valor) - v.begin());
}

}  // namespace

TRejilla::TRejilla(const std::vector<TNodoRejilla>& Nodos) {
    std::vector<double> xs, zs;
    for (const auto& n : Nodos) {
        xs.push_back(n.x);
        zs.push_back(n.z);
    }
    xs_ = Distintos(std::move(xs));
    zs_ = Distintos(std::move(zs));
    // Cells without a node keep -1.
    indices_.assign(xs_.size() * zs_.size(), -1);
    for (size_t k = 0; k < Nodos.size(); ++k) {
        const int i = Posicion(xs_, Nodos[k].x);
        const int j = Posicion(zs_, Nodos[k].z);
        // Stored row by row; of two nodes at one position the later wins.
        indices_[static_cast<size_t>(j) * xs_.size() + static_cast<size_t>(i)] = static_cast<int>(k);
    }
}
