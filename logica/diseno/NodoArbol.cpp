#include "logica/diseno/NodoArbol.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Diameter above which a pipe's cost is penalised.
constexpr double kDiametroPenalizado = 1.016;

constexpr double kInfinito = std::numeric_limits<double>::infinity();
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
// Relative room for the rounding of a pipe cost: costs computed of a greater flow are not less
// than this much below.
constexpr double kHolguraCosto = 64 * kEpsilon;
// Greatest flow added, over the pipe's flow, whose cost is bounded by the power series of
// (1 + x)^p in x: for p up to 1 its terms alternate and fall, so the four first bound it from below
// and the first, or the three first, from above.
constexpr double kSerieMaxima = 0.125;
// Least width of a band, over its greatest flow, bounded by a chord.
constexpr double kCuerdaMinima = 1e-3;

// Flows that are not positive and finite share one band, below all others.
std::int64_t Banda(double Q, double Ancho) {
    return Q > 0 && Q < kInfinito ? static_cast<std::int64_t>(std::floor(std::log(Q) / Ancho))
                                  : std::numeric_limits<std::int64_t>::min();
}

// The lesser of two costs; a cost that is not a number stays, so that it shows at the source.
double MenorCosto(double A, double B) { return std::isnan(B) ? B : std::min(A, B); }

// Appends the band, or joins it to the last band when it is the same.
void Juntar(std::vector<TMinimoCandidato>& En, const TMinimoCandidato& M) {
    if (En.empty() || TMinimoCandidato::Menor(En.back(), M)) {
        En.push_back(M);
        return;
    }
    TMinimoCandidato& m = En.back();
    if (M.caudalMayor > m.caudalMayor || std::isnan(M.costoAltoMayor))
        m.costoAltoMayor = M.costoAltoMayor;
    else if (M.caudalMayor == m.caudalMayor)
        m.costoAltoMayor = MenorCosto(m.costoAltoMayor, M.costoAltoMayor);
    m.caudalMenor = std::min(m.caudalMenor, M.caudalMenor);
    m.caudalMayor = std::max(m.caudalMayor, M.caudalMayor);
    m.costo = MenorCosto(m.costo, M.costo);
    if (std::isnan(M.costoAlto) || M.costoAlto < m.costoAlto) {
        m.costoAlto = M.costoAlto;
        m.caudalTestigo = M.caudalTestigo;
    }
    m.fijo = MenorCosto(m.fijo, M.fijo);
}

// The bands of A and B, both sorted, merged into Salida, the same band joined.
void MezclarBandas(const std::vector<TMinimoCandidato>& A, const std::vector<TMinimoCandidato>& B,
                   std::vector<TMinimoCandidato>& Salida) {
    Salida.clear();
    auto a = A.begin();
    auto b = B.begin();
    while (a != A.end() && b != B.end()) Juntar(Salida, TMinimoCandidato::Menor(*b, *a) ? *b++ : *a++);
    for (; a != A.end(); ++a) Juntar(Salida, *a);
    for (; b != B.end(); ++b) Juntar(Salida, *b);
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
    // Terms of the series of (1 + x)^p - 1 after p x.
    serie_[0] = exponenteCosto_ * (exponenteCosto_ - 1) / 2;
    serie_[1] = serie_[0] * (exponenteCosto_ - 2) / 3;
    serie_[2] = serie_[1] * (exponenteCosto_ - 3) / 4;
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

double TNodoArbol::IncrementoTramo(double Q) const { return Penalizado(CostoTramo(Q + caudal_)) - costo_; }

const double* TNodoArbol::CostoPesado(double Caudal) const {
    for (const auto& [caudal, costo] : pesados_)
        if (caudal == Caudal) return &costo;
    return nullptr;
}

double TNodoArbol::IncrementoPesado(double Q) const {
    const double caudal = Q + caudal_;
    if (const double* costo = CostoPesado(caudal)) return Penalizado(*costo) - costo_;
    pesados_[1] = pesados_[0];
    pesados_[0] = {caudal, CostoTramo(caudal)};
    return Penalizado(pesados_[0].second) - costo_;
}

double TNodoArbol::CaudalCandidato() const {
    return conEmisores_ ? coefEmisor_ * std::pow(presion_, expEmisor_) + demanda_ : demanda_;
}

TMinimoCandidato TNodoArbol::AporteTramo(const TMinimoCandidato& M) const {
    TMinimoCandidato aporte = M;
    aporte.incremento = 0;
    aporte.incrementoFijo = 0;
    if (!(M.caudalMenor > 0 && coeficientes_.c1 > 0 && exponenteCosto_ > 0 && factorPendiente_ > 0)) {
        aporte.incrementoCaudal = IncrementoTramo(M.caudalMayor);
        aporte.incremento = -kInfinito;
        aporte.costo = -kInfinito;
        aporte.costoAlto = kInfinito;
        aporte.costoAltoMayor = kInfinito;
        return aporte;
    }
    if (M.caudalMenor == M.caudalMayor) {
        // One flow's increment is the very one its ratio is computed with.
        const double alto = IncrementoTramo(M.caudalMayor);
        aporte.incrementoCaudal = alto;
        aporte.incremento = alto / M.caudalMayor;
        aporte.costo += aporte.incremento;
        aporte.costoAlto += alto / M.caudalMenor;
        aporte.costoAltoMayor += alto / M.caudalMayor;
        return aporte;
    }
    const double p = exponenteCosto_;
    const double qMenor = M.caudalMenor;
    const double qMayor = M.caudalMayor;
    // Small flows added to the pipe's flow take the power series instead of powers: the costs of
    // the band's ends over the pipe's cost, less 1.
    const bool serie = p <= 1 && caudal_ > 0 && qMayor <= kSerieMaxima * caudal_;
    const double inverso = serie ? 1 / caudal_ : 0;
    const double xMayor = qMayor * inverso;
    const double sMenor = serie ? SerieBaja(qMenor * inverso) : 0;
    const double sMayor = serie ? SerieBaja(xMayor) : 0;
    const double costoMenor = serie ? costo_ * (1 + sMenor) : CostoTramo(qMenor + caudal_);
    const double costoMayor = serie ? costo_ * (1 + p * xMayor) : CostoTramo(qMayor + caudal_);
    // No computed cost of a flow of the band lies outside [suelo, cima], and none of their
    // increments further than error from the exact one.
    const double suelo = (1 - kHolguraCosto) * costoMenor;
    const double cima = (1 + kHolguraCosto) * costoMayor;
    const double alto = Penalizado(cima) - costo_;
    const double error = 16 * kEpsilon * (alto + 2 * std::abs(costo_));
    const bool penalizado = suelo > tope_;
    const bool concavo = p <= 1 && (penalizado || cima <= tope_);
    const double qTestigo = M.caudalTestigo;
    const double costoTestigo = serie                 ? costo_ * (1 + SerieAlta(qTestigo * inverso))
                                : qTestigo == qMayor ? costoMayor
                                                     : CostoTramo(qTestigo + caudal_);
    aporte.costoAlto += (Penalizado((1 + kHolguraCosto) * costoTestigo) - costo_) / qTestigo;
    const double costoAltoMayor = serie ? costo_ * (1 + SerieAlta(xMayor)) : costoMayor;
    aporte.costoAltoMayor += (Penalizado((1 + kHolguraCosto) * costoAltoMayor) - costo_) / qMayor;
    // At most the exact increment of the flow of a band's end, the penalty the same over the band.
    const double factor = penalizado ? kPenalizacion : 1;
    const auto Bajo = [&](double S, double Costo) {
        return serie ? (1 - kHolguraCosto) * costo_ * (factor - 1 + factor * S) : Penalizado(Costo) - costo_ - error;
    };
    if (concavo && qMayor - qMenor >= kCuerdaMinima * qMayor) {
        // A concave increment lies above the chord between the band's ends: per unit flow it is at
        // least the chord's slope plus its height at no flow over the flow. The room for the
        // rounding of the chord, below error, is taken twice.
        const double bajoMenor = Bajo(sMenor, costoMenor);
        const double pendiente = (Bajo(sMayor, costoMayor) - bajoMenor) / (qMayor - qMenor);
        aporte.incremento = pendiente;
        aporte.incrementoFijo = bajoMenor - pendiente * qMenor - 2 * error;
    } else if (concavo && !penalizado) {
        // In a band too narrow for a chord, a concave cost's increment per unit flow falls as the
        // flow grows.
        aporte.incremento = Bajo(sMayor, costoMayor) / qMayor - error / qMenor;
    } else {
        // Otherwise at least the increment of the least flow, counted apart.
        aporte.incrementoFijo = Penalizado(suelo) - costo_;
    }
    aporte.costo += aporte.incremento;
    aporte.fijo += aporte.incrementoFijo;
    return aporte;
}

TMinimoCandidato TNodoArbol::Propio() const {
    const double q = CaudalCandidato();
    TMinimoCandidato propio{Banda(q, coeficientes_.anchoBanda), q == 0, q, q, 0, 0};
    propio.caudalTestigo = q;
    return AporteTramo(propio);
}

double TNodoArbol::CostoIncremental(double Q) const {
    thread_local std::vector<const TNodoArbol*> camino;
    camino.clear();
    for (const TNodoArbol* n = this;; n = n->padre_) {
        camino.push_back(n);
        if (n->padre_->fuente_) break;
    }
    // The increments of a band of this one flow are those the bounds were computed with, the same
    // as computed anew.
    const TMinimoCandidato flujo{Banda(Q, coeficientes_.anchoBanda), false, Q, Q, 0, 0};
    const auto Incremento = [&](const TNodoArbol& N) {
        const TMinimoCandidato* aporte = N.Aporte(flujo);
        return aporte && aporte->caudalMenor == Q && aporte->caudalMayor == Q ? aporte->incrementoCaudal
                                                                               : N.IncrementoPesado(Q);
    };
    double total = Incremento(*camino.back());
    for (auto it = camino.rbegin() + 1; it != camino.rend(); ++it) total = Incremento(**it) + total;
    return total;
}

double TNodoArbol::CalcularRelacion() {
    const double q = CaudalCandidato();
    // Without flow (no demand, no emitter) the node joins at no extra cost.
    relacion_ = q == 0 ? kInfinito : q / CostoIncremental(q);
    return relacion_;
}

void TNodoArbol::AgregarCandidato(TNodoArbol& Candidato) {
    candidatos_.push_back(&Candidato);
    Candidato.aportes_ = {Candidato.Propio()};
}

void TNodoArbol::QuitarCandidato(const TNodoArbol& Candidato) { std::erase(candidatos_, &Candidato); }

void TNodoArbol::ActualizarMinimos(const std::vector<TNodoArbol*>& Desde) {
    // Every node at most once, children before their parents: sorted by depth by counting.
    static std::atomic<std::uint64_t> ultimaVisita{0};
    const std::uint64_t visita = ++ultimaVisita;
    thread_local std::vector<TNodoArbol*> visitados;
    thread_local std::vector<TNodoArbol*> orden;
    thread_local std::vector<std::size_t> porProfundidad;
    visitados.clear();
    std::size_t hondo = 0;
    for (TNodoArbol* desde : Desde)
        for (TNodoArbol* n = desde; n->visita_ != visita; n = n->padre_) {
            n->visita_ = visita;
            visitados.push_back(n);
            hondo = std::max(hondo, n->profundidad_);
            if (n->fuente_) break;
        }
    porProfundidad.assign(hondo + 2, 0);
    for (const TNodoArbol* n : visitados) ++porProfundidad[hondo - n->profundidad_ + 1];
    for (std::size_t k = 1; k < porProfundidad.size(); ++k) porProfundidad[k] += porProfundidad[k - 1];
    orden.resize(visitados.size());
    for (TNodoArbol* n : visitados) orden[porProfundidad[hondo - n->profundidad_]++] = n;
    for (TNodoArbol* n : orden) n->CalcularMinimos();
}

void TNodoArbol::CalcularMinimos() {
    // The bands of the candidates and children merged two by two, in buffers kept between calls
    // so that no step allocates.
    thread_local std::vector<const std::vector<TMinimoCandidato>*> entradas;
    thread_local std::vector<TMinimoCandidato> mezcla;
    thread_local std::vector<TMinimoCandidato> otra;
    entradas.clear();
    for (const TNodoArbol* c : candidatos_) entradas.push_back(&c->aportes_);
    for (const auto& h : hijos_) entradas.push_back(&h->aportes_);
    if (entradas.size() < 2) {
        minimos_.clear();
        if (!entradas.empty()) minimos_.assign(entradas[0]->begin(), entradas[0]->end());
    } else {
        MezclarBandas(*entradas[0], *entradas[1], entradas.size() == 2 ? minimos_ : mezcla);
        for (std::size_t k = 2; k < entradas.size(); ++k) {
            MezclarBandas(mezcla, *entradas[k], k + 1 == entradas.size() ? minimos_ : otra);
            mezcla.swap(otra);
        }
    }
    aportes_.resize(fuente_ ? 0 : minimos_.size());
    for (std::size_t k = 0; k < aportes_.size(); ++k) aportes_[k] = AporteTramo(minimos_[k]);
}

void TNodoArbol::PropagarCaudal(double Q) {
    for (TNodoArbol* n = this;; n = n->padre_) {
        n->caudal_ += Q;
        const double* pesado = n->CostoPesado(n->caudal_);
        n->costo_ = pesado ? *pesado : n->CostoTramo(n->caudal_);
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
