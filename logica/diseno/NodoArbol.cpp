#include "logica/diseno/NodoArbol.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Diameter above which a pipe's cost is penalised.
constexpr double kDiametroPenalizado = 1.016;
constexpr double kPenalizacion = 10000000;

}  // namespace

std::uint64_t TMarcasCamino::Marca(double Q) {
    const auto [it, nueva] = marcas_.try_emplace(std::bit_cast<std::uint64_t>(Q), 0);
    if (!nueva && it->second == 0) it->second = ++ultima_;
    return it->second;
}

TNodoArbol::TNodoArbol(const TDatosNodoArbol& Datos, const TCoeficientesArbol& Coeficientes, TNodoArbol* Padre)
    : TItem(Datos.id),
      fuente_(Datos.fuente),
      longitud_(Datos.longitud),
      demanda_(Datos.demanda),
      distancia_(Padre ? Padre->distancia_ + Datos.longitud : Datos.longitud),
      z_(Datos.z),
      coeficientes_(Coeficientes),
      exponenteCosto_(Coeficientes.e1 / Coeficientes.exponenteCaudal),
      tope_(Datos.longitud * Coeficientes.c1 * std::pow(kDiametroPenalizado, Coeficientes.e1)),
      padre_(Padre) {
    if (Padre && !fuente_)
        factorPendiente_ =
            std::pow((Padre->z_ - z_) / longitud_ + coeficientes_.terminoPendiente, coeficientes_.exponentePendiente);
}

void TNodoArbol::SetEmisor(double Coeficiente, double Exponente, double Presion) {
    conEmisores_ = true;
    coefEmisor_ = Coeficiente;
    expEmisor_ = Exponente;
    presion_ = Presion;
}

double TNodoArbol::CostoTramo(double Caudal) const {
    return longitud_ * coeficientes_.c1 * std::pow(Caudal / factorPendiente_, exponenteCosto_);
}

double TNodoArbol::IncrementoTramo(double Q) const {
    double F = CostoTramo(Q + caudal_);
    if (F > tope_) F *= kPenalizacion;
    return F - costo_;
}

double TNodoArbol::CostoIncremental(double Q, std::uint64_t Marca) {
    if (camino_.empty() || !(Q == qCamino_)) {
        camino_.clear();
        for (TNodoArbol* n = this;; n = n->padre_) {
            camino_.push_back({n, n->version_, n->IncrementoTramo(Q)});
            if (n->padre_->fuente_) break;
        }
        std::reverse(camino_.begin(), camino_.end());
        qCamino_ = Q;
    }
    if (Marca == 0) {
        // A change of flow reaches every node above: the changed nodes are the first ones.
        for (TIncremento& t : camino_) {
            if (t.version == t.nodo->version_) break;
            t = {t.nodo, t.nodo->version_, t.nodo->IncrementoTramo(Q)};
        }
        double total = camino_.front().valor;
        for (auto it = camino_.begin() + 1; it != camino_.end(); ++it) total = it->valor + total;
        return total;
    }
    // The nodes up to the first one summed under the mark, and the top.
    auto desde = camino_.end();
    while (desde != camino_.begin() && desde[-1].nodo->marca_ != Marca) --desde;
    for (auto it = desde; it != camino_.end(); ++it) {
        TNodoArbol& n = *it->nodo;
        if (it->version != n.version_) *it = {&n, n.version_, n.IncrementoTramo(Q)};
        n.costoCamino_ = it == camino_.begin() ? it->valor : it->valor + it[-1].nodo->costoCamino_;
        n.marca_ = Marca;
    }
    return costoCamino_;
}

double TNodoArbol::CalcularRelacion(TMarcasCamino& Marcas) {
    if (conEmisores_) {
        const double q = coefEmisor_ * std::pow(presion_, expEmisor_) + demanda_;
        relacion_ = q / CostoIncremental(q, Marcas.Marca(q));
    } else {
        relacion_ = demanda_ != 0 ? demanda_ / CostoIncremental(demanda_, Marcas.Marca(demanda_))
                                  : std::numeric_limits<double>::infinity();
    }
    return relacion_;
}

void TNodoArbol::PropagarCaudal(double Q) {
    for (TNodoArbol* n = this;; n = n->padre_) {
        n->caudal_ += Q;
        n->costo_ = n->CostoTramo(n->caudal_);
        ++n->version_;
        if (n->padre_->fuente_) return;
    }
}

TNodoArbol& TNodoArbol::AddHijo(std::unique_ptr<TNodoArbol> Hijo) {
    Hijo->posicion_ = hijos_.size();
    hijos_.push_back(std::move(Hijo));
    return *hijos_.back();
}

double TNodoArbol::GetLGHFuente() const {
    const TNodoArbol* n = this;
    while (!n->fuente_) n = n->padre_;
    return n->lgh_;
}
