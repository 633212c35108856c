#include "logica/diseno/NodoArbol.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

namespace {

// Diameter above which a pipe's cost is penalised.
constexpr double kDiametroPenalizado = 1.016;
constexpr double kPenalizacion = 10000000;

bool MenorCaudal(const TMinimoCandidato& A, const TMinimoCandidato& B) {
    return A.infinito != B.infinito ? A.infinito < B.infinito : A.caudal < B.caudal;
}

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
      padre_(Padre),
      profundidad_(Padre ? Padre->profundidad_ + 1 : 0) {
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

double TNodoArbol::CaudalCandidato() const {
    return conEmisores_ ? coefEmisor_ * std::pow(presion_, expEmisor_) + demanda_ : demanda_;
}

TMinimoCandidato TNodoArbol::Propio() const {
    const double q = CaudalCandidato();
    const double incremento = IncrementoTramo(q);
    return {q, !conEmisores_ && demanda_ == 0, incremento, incremento};
}

double TNodoArbol::CostoIncremental(double Q) const {
    std::vector<const TNodoArbol*> camino;
    for (const TNodoArbol* n = this;; n = n->padre_) {
        camino.push_back(n);
        if (n->padre_->fuente_) break;
    }
    // The increments the least costs were last computed with, the same as computed anew.
    const TMinimoCandidato flujo{Q, false, 0};
    const auto Incremento = [&](const TNodoArbol& N) {
        const TMinimoCandidato* aporte = N.Aporte(flujo);
        return aporte ? aporte->incremento : N.IncrementoTramo(Q);
    };
    double total = Incremento(*camino.back());
    for (auto it = camino.rbegin() + 1; it != camino.rend(); ++it) total = Incremento(**it) + total;
    return total;
}

double TNodoArbol::Relacion(const TMinimoCandidato& M, double Costo) {
    return M.infinito ? std::numeric_limits<double>::infinity() : M.caudal / Costo;
}

double TNodoArbol::CalcularRelacion() {
    const TMinimoCandidato propio = Propio();
    relacion_ = Relacion(propio, propio.infinito ? 0 : CostoIncremental(propio.caudal));
    return relacion_;
}

void TNodoArbol::AgregarCandidato(TNodoArbol& Candidato) {
    candidatos_.push_back(&Candidato);
    Candidato.aportes_ = {Candidato.Propio()};
}

void TNodoArbol::QuitarCandidato(const TNodoArbol& Candidato) { std::erase(candidatos_, &Candidato); }

void TNodoArbol::ActualizarMinimos(const std::vector<TNodoArbol*>& Desde) {
    // Every node at most once, children before their parents.
    static std::atomic<std::uint64_t> ultimaVisita{0};
    const std::uint64_t visita = ++ultimaVisita;
    std::vector<TNodoArbol*> orden;
    for (TNodoArbol* desde : Desde)
        for (TNodoArbol* n = desde; n->visita_ != visita; n = n->padre_) {
            n->visita_ = visita;
            orden.push_back(n);
            if (n->fuente_) break;
        }
    std::sort(orden.begin(), orden.end(),
              [](const TNodoArbol* a, const TNodoArbol* b) { return a->profundidad_ > b->profundidad_; });
    for (TNodoArbol* n : orden) n->CalcularMinimos();
}

void TNodoArbol::CalcularMinimos() {
    minimos_.clear();
    std::vector<TMinimoCandidato> mezcla;
    const auto Mezclar = [&](const std::vector<TMinimoCandidato>& Otros) {
        mezcla.clear();
        mezcla.reserve(minimos_.size() + Otros.size());
        std::merge(minimos_.begin(), minimos_.end(), Otros.begin(), Otros.end(), std::back_inserter(mezcla),
                   MenorCaudal);
        minimos_.swap(mezcla);
    };
    for (const TNodoArbol* c : candidatos_) Mezclar(c->aportes_);
    for (const auto& h : hijos_) Mezclar(h->aportes_);
    auto fin = minimos_.begin();
    for (auto it = minimos_.begin(); it != minimos_.end(); ++it) {
        // A cost that is not a number stays, so that it shows at the source.
        if (fin != minimos_.begin() && !MenorCaudal(fin[-1], *it))
            fin[-1].costo = std::isnan(it->costo) ? it->costo : std::min(fin[-1].costo, it->costo);
        else
            *fin++ = *it;
    }
    minimos_.erase(fin, minimos_.end());
    aportes_.clear();
    if (fuente_) return;
    aportes_.reserve(minimos_.size());
    for (const TMinimoCandidato& m : minimos_) {
        const double incremento = IncrementoTramo(m.caudal);
        aportes_.push_back({m.caudal, m.infinito, incremento + m.costo, incremento});
    }
}

const TMinimoCandidato* TNodoArbol::Aporte(const TMinimoCandidato& M) const {
    const auto it = std::lower_bound(aportes_.begin(), aportes_.end(), M, MenorCaudal);
    return it != aportes_.end() && !MenorCaudal(M, *it) ? &*it : nullptr;
}

void TNodoArbol::PropagarCaudal(double Q) {
    for (TNodoArbol* n = this;; n = n->padre_) {
        n->caudal_ += Q;
        n->costo_ = n->CostoTramo(n->caudal_);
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
