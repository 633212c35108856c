#include "logica/diseno/NodoArbol.h"

#include <cmath>
#include <limits>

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
      padre_(Padre),
      vecinos_(Datos.vecinos) {}

void TNodoArbol::SetEmisor(double Coeficiente, double Exponente, double Presion) {
    conEmisores_ = true;
    coefEmisor_ = Coeficiente;
    expEmisor_ = Exponente;
    presion_ = Presion;
}

double TNodoArbol::FactorPendiente() const {
    return std::pow((padre_->z_ - z_) / longitud_ + coeficientes_.terminoPendiente, coeficientes_.exponentePendiente);
}

double TNodoArbol::CostoTramo(double Caudal) const {
    return longitud_ * coeficientes_.c1 *
           std::pow(Caudal / FactorPendiente(), coeficientes_.e1 / coeficientes_.exponenteCaudal);
}

double TNodoArbol::CostoIncremental(double Q) const {
    double F = CostoTramo(Q + caudal_);
    if (F > longitud_ * coeficientes_.c1 * std::pow(kDiametroPenalizado, coeficientes_.e1)) F *= kPenalizacion;
    const double incremento = F - costo_;
    return padre_->fuente_ ? incremento : incremento + padre_->CostoIncremental(Q);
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
    caudal_ += Q;
    costo_ = CostoTramo(caudal_);
    if (!padre_->fuente_) padre_->PropagarCaudal(Q);
}

TNodoArbol& TNodoArbol::AddHijo(std::unique_ptr<TNodoArbol> Hijo) {
    hijos_.push_back(std::move(Hijo));
    return *hijos_.back();
}

double TNodoArbol::GetLGHFuente() const {
    const TNodoArbol* n = this;
    while (!n->fuente_) n = n->padre_;
    return n->lgh_;
}
