/*
 * Merges sectors two at a time by modularity gain. After the constructor, SetE fills the link maps
 * and Preparar builds the heap; the caller then passes what MejorPar answers to Fusionar until no
 * pair exceeds the threshold. The maps, a_ and vivo_ hold the current state, while heap entries
 * may lag behind it, so MejorPar checks the top entry against them before answering.
 */
#include "logica/red/FusionModularidad.h"

#include <algorithm>
#include <cmath>
#include <limits>

// A priority_queue puts the greatest element on top, so the creation numbers compare in reverse:
// with equal dQ, (3,1) ranks below (2,0) and the pair with the smaller numbers comes out first.
bool TFusionModularidad::TOrden::operator()(const TEntrada& x, const TEntrada& y) const {
    if (x.dQ != y.dQ) return x.dQ < y.dQ;
    if (x.mayor != y.mayor) return x.mayor > y.mayor;
    return x.menor > y.menor;
}

TFusionModularidad::TFusionModularidad(std::vector<double> a, std::vector<double> eDentro,
                                       std::vector<std::vector<int>> miembros)
    : a_(std::move(a)),
      eDentro_(std::move(eDentro)),
      e_(a_.size()),
      vivo_(a_.size(), true),
      primero_(a_.size(), -1),
      ultimo_(a_.size(), -1),
      cuenta_(static_cast<int>(a_.size())) {
    // Members are kept as chained slots, which lets a merge join two lists without copying:
    // {{4,7},{2}} gives miembro_ 4,7,2, siguienteMiembro_ 1,-1,-1 and primero_ 0,2.
    for (std::size_t s = 0; s < miembros.size(); ++s)
        for (const int u : miembros[s]) {
            const int ranura = static_cast<int>(miembro_.size());
            miembro_.push_back(u);
            siguienteMiembro_.push_back(-1);
            if (primero_[s] < 0)
                primero_[s] = ranura;
            else
                siguienteMiembro_[ultimo_[s]] = ranura;
            ultimo_[s] = ranura;
        }
}

void TFusionModularidad::SetE(int i, int j, double e) {
    e_[i][j] = e;
    e_[j][i] = e;
}

double TFusionModularidad::DeltaQ(int i, int j, double e) const {
    const int mayor = std::max(i, j);
    const int menor = std::min(i, j);
    const double dQ = 2 * (e - a_[mayor] * a_[menor]);
    // NaN never equals itself, so an entry holding it would fail the check in MejorPar and be
    // pushed again without end; -infinity compares normally.
    return std::isnan(dQ) ? -std::numeric_limits<double>::infinity() : dQ;
}

void TFusionModularidad::Empujar(int i, int j, double e) {
    if (!(e > 0)) return;
    monticulo_.push({DeltaQ(i, j, e), std::max(i, j), std::min(i, j)});
}

void TFusionModularidad::Preparar() {
    monticulo_ = {};
    for (int i = 0; i < static_cast<int>(e_.size()); ++i)
        for (const auto& [j, e] : e_[i])
            if (j < i) Empujar(i, j, e);
    paresIniciales_ = std::max(paresIniciales_, monticulo_.size());
}

void TFusionModularidad::Compactar() {
    if (monticulo_.size() > 2 * paresIniciales_ + 64) Preparar();
}

std::optional<TFusionModularidad::TPar> TFusionModularidad::MejorPar(double umbral) {
    while (!monticulo_.empty()) {
        const TEntrada t = monticulo_.top();
        const auto enlace = vivo_[t.mayor] && vivo_[t.menor] ? e_[t.mayor].find(t.menor) : e_[t.mayor].end();
        // Exact equality works because DeltaQ repeats the same arithmetic on the stored values; a
        // difference means that a share changed after the push.
        if (enlace != e_[t.mayor].end() && DeltaQ(t.mayor, t.menor, enlace->second) == t.dQ) break;
        monticulo_.pop();
        if (enlace != e_[t.mayor].end()) Empujar(t.mayor, t.menor, enlace->second);
    }
    if (monticulo_.empty() || !(monticulo_.top().dQ > umbral)) return std::nullopt;
    const TEntrada& t = monticulo_.top();
    return TPar{t.dQ, t.mayor, t.menor};
}

void TFusionModularidad::Fusionar(const TPar& par) {
    const int A = par.menor;
    const int B = par.mayor;
    const auto eBA = e_[B].find(A);
    const double compartido = eBA == e_[B].end() ? 0.0 : eBA->second;
    a_[A] = a_[A] + a_[B];
    eDentro_[A] = eDentro_[A] + eDentro_[B] + 2 * compartido;
    e_[A].erase(B);
    // A must leave B's map before the loop, or A would gain a link to itself.
    e_[B].erase(A);
    for (const auto& [k, eBk] : e_[B]) {
        e_[k].erase(B);
        const double suma = e_[A][k] + eBk;
        e_[A][k] = suma;
        e_[k][A] = suma;
        Empujar(A, k, suma);
    }
    e_[B].clear();
    vivo_[B] = false;
    // Waits until the maps describe the merged state, since a rebuild reads them.
    Compactar();
    if (primero_[B] >= 0) {
        if (primero_[A] < 0)
            primero_[A] = primero_[B];
        else
            siguienteMiembro_[ultimo_[A]] = primero_[B];
        ultimo_[A] = ultimo_[B];
    }
    --cuenta_;
}

double TFusionModularidad::Q() const {
    double q = 0;
    for (std::size_t k = 0; k < a_.size(); ++k)
        if (vivo_[k]) q += eDentro_[k] - a_[k] * a_[k];
    return q;
}

std::vector<std::vector<int>> TFusionModularidad::Sectores() const {
    std::vector<std::vector<int>> sectores;
    for (std::size_t k = 0; k < a_.size(); ++k) {
        if (!vivo_[k]) continue;
        sectores.emplace_back();
        for (int r = primero_[k]; r >= 0; r = siguienteMiembro_[r]) sectores.back().push_back(miembro_[r]);
    }
    return sectores;
}
