#include "logica/diseno/NodoArbol.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Diameter above which a pipe's cost is penalised.
constexpr double kDiametroPenalizado = 1.016;
constexpr double kPenalizacion = 10000000;

}  // namespace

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

double TNodoArbol::CostoIncremental(double Q) {
    const bool mismoCaudal = !camino_.empty() && Q == qCamino_;
    bool cambio = !mismoCaudal;
    if (!mismoCaudal) camino_.clear();
    std::size_t k = 0;
    for (const TNodoArbol* n = this;; n = n->padre_, ++k) {
        if (!mismoCaudal)
            camino_.push_back({n->version_, n->IncrementoTramo(Q)});
        else if (camino_[k].version != n->version_) {
            camino_[k] = {n->version_, n->IncrementoTramo(Q)};
            cambio = true;
        }
        if (n->padre_->fuente_) break;
    }
    if (!cambio) return costoCamino_;
    // Summed from the source down, as each node adds its parent's increment to its own.
    double total = camino_.back().valor;
    for (auto it = camino_.rbegin() + 1; it != camino_.rend(); ++it) total = it->valor + total;
    qCamino_ = Q;
    costoCamino_ = total;
    return total;
}

double TNodoArbol::CalcularRelacion() {
    if (conEmisores_) {
        const double q = coefEmisor_ * std::pow(presion_, expEmisor_) + demanda_;
        relacion_ = q / CostoIncremental(q);
    } else {
        relacion_ = demanda_ != 0 ? demanda_ / CostoIncremental(demanda_) : std::numeric_limits<double>::infinity();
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
