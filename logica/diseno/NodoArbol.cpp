#include "logica/diseno/NodoArbol.h"

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Diameter above which a pipe's cost is penalised.
constexpr double kDiametroPenalizado = 1.016;
constexpr double kPenalizacion = 10000000;
// Flows whose pipe increments a node keeps.
constexpr std::size_t kIncrementosGuardados = 8;

}  // namespace

std::uint64_t TMarcasCamino::Marca(double Q) {
    const auto [it, nueva] = marcas_.try_emplace(std::bit_cast<std::uint64_t>(Q), ultima_ + 1);
    if (nueva) ++ultima_;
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

double TNodoArbol::Incremento(double Q) {
    const auto q = std::bit_cast<std::uint64_t>(Q);
    for (TIncremento& t : incrementos_) {
        if (t.q != q) continue;
        if (t.version != version_) t = {q, version_, IncrementoTramo(Q)};
        return t.valor;
    }
    const TIncremento nuevo{q, version_, IncrementoTramo(Q)};
    if (incrementos_.size() < kIncrementosGuardados)
        incrementos_.push_back(nuevo);
    else
        incrementos_[reemplazo_++ % kIncrementosGuardados] = nuevo;
    return nuevo.valor;
}

double TNodoArbol::CostoIncremental(double Q, std::uint64_t Marca) {
    thread_local std::vector<TNodoArbol*> pendientes;
    pendientes.clear();
    for (TNodoArbol* n = this; n->marca_ != Marca; n = n->padre_) {
        pendientes.push_back(n);
        if (n->padre_->fuente_) break;
    }
    for (auto it = pendientes.rbegin(); it != pendientes.rend(); ++it) {
        TNodoArbol& n = **it;
        const double incremento = n.Incremento(Q);
        n.costoCamino_ = n.padre_->fuente_ ? incremento : incremento + n.padre_->costoCamino_;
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
