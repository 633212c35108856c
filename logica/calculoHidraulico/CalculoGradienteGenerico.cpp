/*
 * Finds the flows and heads of a pressurised network by repeated linear steps. Calcular sizes or
 * clears the arrays, reloads the element pointers and calls Iterar, which sets the start values,
 * runs the passes and writes the results into the network. Order matters within a pass: the
 * coefficients come from the current Q_, Resolver turns Dinv_, F_ and Ee_ into H_, and then pipe
 * flows and emitter flows follow from those heads. Arrays are indexed by zero-based list position,
 * so arcos_, nodos_ and fuentes_ must stay aligned with them.
 */
#include "logica/calculoHidraulico/CalculoGradienteGenerico.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "logica/calculoHidraulico/EcuacionFriccionGenerica.h"
#include "logica/control/ControlDinamico.h"
#include "logica/red/Bomba.h"
#include "logica/red/Fuente.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/red/Valvula.h"

namespace {

// Start velocity of every arc: 1 ft/s.
constexpr double kVelocidadInicial = 0.3048;
// Largest head change (m) of a converged pass: valves whose law reads the heads (pressure
// reducing) settle one pass after the flows.
constexpr double kToleranciaCarga = 1e-5;
// Smallest flow change (m^3/s) that counts as a change: a network without demand converges too.
constexpr double kToleranciaCaudalMinima = 1e-9;
// Smallest head-loss gradient (m per m^3/s) of an arc: a lossless arc (a general-purpose valve
// whose curve gives no loss) keeps a finite inverse.
constexpr double kGradienteMinimo = 1e-7;

// The list counts from 1 and the vector from 0. An element that is not a T leaves a null at its
// position, so the ones after it keep their index.
template <class T>
std::vector<T*> ElementosPorPosicion(TListaGenerica& Lista) {
    std::vector<T*> v(static_cast<size_t>(Lista.Count()));
    for (int i = 1; i <= Lista.Count(); ++i) v[static_cast<size_t>(i - 1)] = dynamic_cast<T*>(Lista.MoveTo(i));
    return v;
}

void Llenar(std::vector<double>& v, size_t n, double valor) { v.assign(n, valor); }

}  // namespace

TCalculoGradienteGenerico::TCalculoGradienteGenerico(std::string ID)
    : TCalculoHidraulicoGenerico(std::move(ID)), dinamico_(TControlDinamico::GetInstance()) {}

int TCalculoGradienteGenerico::Paso() const { return dinamico_.GetPasoActual(); }

int TCalculoGradienteGenerico::Calcular(int Modo, TRed& Red, TEcuacionFriccionGenerica& Ecuacion) {
    red_ = &Red;
    ecuacion_ = &Ecuacion;
    modo_ = Modo;
    // Equal counts mean the arrays already have the right lengths and need only a reset. A pipe
    // reconnected without changing the counts is caught later by IncidenciaVigente.
    if (Red.GetCountArcos() == np_ && Red.GetCountNodos() == nn_ && Red.GetCountFuentes() == ns_) {
        // Loaded before Inicializar, which walks arcos_ and nodos_ to reset the elements.
        CargarElementos();
        Inicializar();
    } else {
        ArmarSistema();
        CargarElementos();
    }
    return Iterar();
}

void TCalculoGradienteGenerico::Reiniciar() {
    // No network has -1 elements, so the next Calcular takes the ArmarSistema branch.
    np_ = nn_ = ns_ = -1;
    arcos_.clear();
    nodos_.clear();
    fuentes_.clear();
    A12_ = TMatrizDispersaFila(0, 0);
    A21_ = TMatrizDispersaFila(0, 0);
    A10_ = TMatrizDispersaFila(0, 0);
    extremos_.clear();
    unionesIncidencia_.clear();
    nodosIncidencia_.clear();
    fuentesIncidencia_.clear();
    tuboSimple_ = {};
    constantesTubo_ = {};
    for (auto* v : {&Q_, &Qprev_, &H_, &Hprev_, &H0_, &q_, &qe_, &ce_, &ne_, &z_, &A11_, &R_, &Dinv_, &F_, &Ee_,
                    &cargaFuente_}) {
        v->clear();
        // clear keeps the capacity; this asks for the memory back.
        v->shrink_to_fit();
    }
}

void TCalculoGradienteGenerico::ArmarSistema() {
    np_ = red_->GetCountArcos();
    nn_ = red_->GetCountNodos();
    ns_ = red_->GetCountFuentes();
    const auto np = static_cast<size_t>(np_), nn = static_cast<size_t>(nn_);
    A12_ = TMatrizDispersaFila(np_, nn_);
    A21_ = TMatrizDispersaFila(nn_, np_);
    A10_ = TMatrizDispersaFila(np_, ns_);
    extremos_.assign(np, {-1, -1});
    // With at least one arc, the empty list makes IncidenciaVigente return false, so the new,
    // still empty matrices get filled.
    unionesIncidencia_.clear();
    // A placeholder: ArmarTopologia replaces it with area times start velocity before the first
    // pass.
    Llenar(Q_, np, 0.1);
    // Emitter flows must start nonzero. With emitter exponent 0.5, ne_ is 2 and the slope in
    // CalcularEmisores would be 0 at zero flow, which makes Ee_ infinite.
    Llenar(qe_, nn, 0.1);
    for (auto* v : {&Qprev_, &A11_, &R_, &Dinv_, &cargaFuente_}) Llenar(*v, np, 0);
    for (auto* v : {&H_, &q_, &ce_, &ne_, &z_, &F_, &Ee_}) Llenar(*v, nn, 0);
    Llenar(H0_, static_cast<size_t>(ns_), 0);
    ++armados_;
}

void TCalculoGradienteGenerico::CargarElementos() {
    arcos_ = ElementosPorPosicion<TTubo>(red_->GetListaTubos());
    nodos_ = ElementosPorPosicion<TNodo>(red_->GetListaNodos());
    fuentes_ = ElementosPorPosicion<TFuente>(red_->GetListaFuentes());
    iteraciones_ = 0;
}

// The incidence (A12, A21, A10, ends) is kept: the next run rebuilds it if the topology changed.
void TCalculoGradienteGenerico::Inicializar() {
    std::fill(Q_.begin(), Q_.end(), 0.1);
    std::fill(qe_.begin(), qe_.end(), 0.1);
    for (auto* v : {&Qprev_, &H_, &H0_, &q_, &ce_, &ne_, &z_, &A11_, &R_, &Dinv_, &F_, &Ee_, &cargaFuente_})
        std::fill(v->begin(), v->end(), 0.0);
    const int k = Paso();
    // Drops what an earlier run left in the elements: flows, valve losses and junction heads for
    // this step, and the pump head, which is set without a step.
    for (TTubo* arco : arcos_) {
        arco->SetCaudal(k, 0);
        if (auto* valvula = arco->Como<TValvula>()) valvula->SetPerdidasValvula(k, 0);
        if (auto* bomba = arco->Como<TBomba>()) bomba->SetCabeza(0);
    }
    for (TNodo* nodo : nodos_) nodo->SetLGH(k, 0);
}

// Compares addresses and their order, not contents. Two junctions swapped in the list also make
// the incidence stale, because matrix columns are list positions.
bool TCalculoGradienteGenerico::IncidenciaVigente() const {
    if (unionesIncidencia_.size() != arcos_.size() || nodosIncidencia_ != nodos_ || fuentesIncidencia_ != fuentes_)
        return false;
    for (size_t i = 0; i < arcos_.size(); ++i) {
        const auto& u = unionesIncidencia_[i];
        if (u[0] != arcos_[i]->GetUnionIni() || u[1] != arcos_[i]->GetUnionFin()) return false;
    }
    return true;
}

// Gives each arc -1 at its start union and +1 at its end union, so row i times the heads is end
// head minus start head. Junction ends go to A12_ and source ends to A10_. For an arc from
// junction 0 to source 2, A12_ gets -1 in column 0, A10_ gets +1 in column 2, and extremos_ holds
// {0, -1}.
void TCalculoGradienteGenerico::ArmarIncidencia() {
    std::unordered_map<const TUnion*, int> indiceNodo, indiceFuente;
    indiceNodo.reserve(nodos_.size());
    for (size_t j = 0; j < nodos_.size(); ++j) indiceNodo.emplace(nodos_[j], static_cast<int>(j));
    for (size_t s = 0; s < fuentes_.size(); ++s) indiceFuente.emplace(fuentes_[s], static_cast<int>(s));
    auto indice = [](const std::unordered_map<const TUnion*, int>& m, const TUnion* u) {
        const auto it = m.find(u);
        return it == m.end() ? -1 : it->second;
    };
    A12_.Limpiar();
    A10_.Limpiar();
    unionesIncidencia_.resize(arcos_.size());
    for (int i = 0; i < np_; ++i) {
        const TTubo* arco = arcos_[static_cast<size_t>(i)];
        const TUnion* ini = arco->GetUnionIni();
        const TUnion* fin = arco->GetUnionFin();
        const int a = indice(indiceNodo, ini);
        const int b = indice(indiceNodo, fin);
        if (a >= 0) A12_.AgregarElemento(a, i, -1);
        if (b >= 0) A12_.AgregarElemento(b, i, +1);
        extremos_[static_cast<size_t>(i)] = {a, b};
        const int sa = indice(indiceFuente, ini);
        const int sb = indice(indiceFuente, fin);
        if (sa >= 0) A10_.AgregarElemento(sa, i, -1);
        if (sb >= 0) A10_.AgregarElemento(sb, i, +1);
        unionesIncidencia_[static_cast<size_t>(i)] = {ini, fin};
    }
    // Row j of the transpose times Q_ is the inflow minus the outflow of junction j.
    A12_.CopiarTranspuesta(A21_);
    nodosIncidencia_ = nodos_;
    fuentesIncidencia_ = fuentes_;
}

// Runs before the passes even when the incidence is reused, because source heads, demands, areas
// and emitter data are read again from the elements.
void TCalculoGradienteGenerico::ArmarTopologia() {
    if (!IncidenciaVigente()) ArmarIncidencia();
    const int k = Paso();
    // Source heads come first: cargaFuente_ below is computed from them.
    for (int s = 0; s < ns_; ++s) H0_[static_cast<size_t>(s)] = fuentes_[static_cast<size_t>(s)]->GetLGH();
    bombasValvulas_.clear();
    hayValvulas_ = false;
    tuboSimple_.assign(arcos_.size(), 0);
    constantesTubo_.resize(arcos_.size());
    for (size_t i = 0; i < arcos_.size(); ++i) {
        TTubo* arco = arcos_[i];
        // An area of 0.01 m^2 gives 0.003048 m^3/s, positive, so the arc starts out flowing from
        // its start union to its end union.
        Q_[i] = arco->GetArea() * kVelocidadInicial;
        arco->SetCaudal(k, Q_[i]);
        // A source with head 50 at the start union gives -50; an arc between sources at 50 and 30
        // gives -20; an arc with two junction ends gives 0.
        cargaFuente_[i] = A10_.ProductoVector(static_cast<int>(i), H0_);
        const bool valvula = arco->Como<TValvula>() != nullptr;
        if (valvula || arco->Como<TBomba>()) bombasValvulas_.push_back(i);
        hayValvulas_ = hayValvulas_ || valvula;
        tuboSimple_[i] = arco->EsTuboSimple();
        if (tuboSimple_[i]) ecuacion_->PrepararTubo(*arco, constantesTubo_[i]);
    }
    for (size_t j = 0; j < nodos_.size(); ++j) {
        TNodo* nodo = nodos_[j];
        q_[j] = nodo->GetDemandaActual(k);
        const double K = nodo->GetCoeficienteEmisor();
        const double x = nodo->GetExponenteEmisor();
        const bool emisor = K > 0 && x > 0;
        // Inverts the emitter law q = K p^x into p = ce q^ne. K = 0.5 and x = 0.5 give ce = 4 and
        // ne = 2: a flow of 1 needs a pressure of 4, and 0.5 times the root of 4 is 1 again. ce =
        // 0 marks a junction without emitter.
        ce_[j] = emisor ? std::pow(1 / K, 1 / x) : 0;
        ne_[j] = emisor ? 1 / x : 0;
        z_[j] = nodo->GetZ();
    }
}

void TCalculoGradienteGenerico::IniciarIteracion() {
    ++contador_;
    demandaTotal_ = red_->GetDemandaTotal();
    ArmarTopologia();
}

int TCalculoGradienteGenerico::Iterar() {
    IniciarIteracion();
    const int t = IterarPasadas();
    // Results are written even when the pass limit was reached; GetConvergido tells the two cases
    // apart.
    EscribirResultados();
    return t;
}

int TCalculoGradienteGenerico::IterarPasadas() {
    int t = 0;
    convergido_ = false;
    // Runs at least one pass and at most MaxIteraciones. Inside the loop iteraciones_ is the
    // zero-based pass, which CalcularMatricesIteracion tests for the first one; afterwards it is
    // the count.
    while (t == 0 || (!convergido_ && t < MaxIteraciones)) {
        iteraciones_ = t;
        // Saved before Resolver overwrites H_. The heads start at 0, so a first pass that finds
        // real heads fails the head test and a second one follows.
        Hprev_ = H_;
        CalcularMatricesIteracion();
        Resolver();
        ActualizarCaudales();
        ActualizarEmisores();
        convergido_ = Convergio();
        ++t;
    }
    iteraciones_ = t;
    return t;
}

// Writes the loss of an arc as A11 Q, with A11 = r|Q|^(n-1) + b + c/|Q|, and takes the gradient
// from the r term alone. For n = 2, r = 1000 and Q = 0.1, R is 100, the loss 10, the gradient 200
// and Dinv 0.005. Then F_ gathers the known terms of the junction equations.
void TCalculoGradienteGenerico::CalcularMatricesIteracion() {
    const int k = Paso();
    const double n = ecuacion_->GetExponente();
    for (size_t i = 0; i < arcos_.size(); ++i) {
        // A zero flow would divide c by zero below.
        if (Q_[i] == 0) Q_[i] = 1e-10;
        double r, b = 0, c = 0;
        if (tuboSimple_[i]) {
            r = ecuacion_->GetCoeficienteTubo(constantesTubo_[i], TTubo::CaudalLeido(Q_[i]));
        } else {
            TTubo& arco = *arcos_[i];
            // The arc must hold the current flow before its coefficients for the step are
            // requested.
            arco.SetCaudal(k, Q_[i]);
            r = ecuacion_->GetCoeficienteCuadratico(arco, k);
            b = ecuacion_->GetCoeficienteLineal(arco, k);
            c = ecuacion_->GetCoeficienteConstante(arco, k);
        }
        const double absQ = std::abs(Q_[i]);
        R_[i] = r * (n == 2 ? absQ : std::pow(absQ, n - 1));
        A11_[i] = R_[i] + b + c / absQ;
        double gradiente = n * R_[i];
        // copysign keeps a negative gradient negative; a zero one becomes 1e-7, so Dinv is at most
        // 1e7 in size.
        if (std::abs(gradiente) < kGradienteMinimo) gradiente = std::copysign(kGradienteMinimo, gradiente);
        Dinv_[i] = 1 / gradiente;
    }
    std::fill(F_.begin(), F_.end(), 0.0);
    for (size_t i = 0; i < arcos_.size(); ++i) {
        const double S = A11_[i] * Q_[i] + cargaFuente_[i];
        const auto [a, b] = extremos_[i];
        // Same signs as the incidence. A source end has index -1 and is skipped, its head being
        // already in S.
        if (a >= 0) F_[static_cast<size_t>(a)] -= Dinv_[i] * S;
        if (b >= 0) F_[static_cast<size_t>(b)] += Dinv_[i] * S;
    }
    double sumaEe = 0;
    for (double e : Ee_) sumaEe += std::abs(e);
    // A solved pass leaves the junctions balanced: inflow 0.05 less outflow 0.02 less demand 0.03
    // is 0. The term therefore matters only for the start flows and, with emitters, whose outflow
    // is not part of q_.
    if (sumaEe > 0 || iteraciones_ == 0)
        for (int j = 0; j < nn_; ++j)
            F_[static_cast<size_t>(j)] -= A21_.ProductoVector(j, Q_) - q_[static_cast<size_t>(j)];
}

// Linearises the emitter law around qe_ and adds to F_, so it must follow
// CalcularMatricesIteracion and run once per pass. With ce = 4, ne = 2, qe = 0.1 and z = 10, the
// slope is 0.8, Ee is 1.25 and F gains 0.1 - 10.04 / 0.8 = -12.45.
void TCalculoGradienteGenerico::CalcularEmisores() {
    for (size_t j = 0; j < Ee_.size(); ++j) {
        if (ce_[j] > 0) {
            const double pendiente = ne_[j] * ce_[j] * std::pow(std::abs(qe_[j]), ne_[j] - 1);
            Ee_[j] = 1 / pendiente;
            F_[j] += qe_[j] - (ce_[j] * qe_[j] * std::pow(std::abs(qe_[j]), ne_[j] - 1) + z_[j]) / pendiente;
        } else {
            Ee_[j] = 0;
        }
    }
}

// The arcs' flows are written here only where a pump or a valve recomputes from its own flow;
// the other pumps and valves get theirs at the next pass, plain pipes (whose r comes from the
// solver's own flows) only with the results. The junction heads are written each pass only
// for the valves, which read them.
void TCalculoGradienteGenerico::ActualizarCaudales() {
    Qprev_ = Q_;
    for (size_t i = 0; i < arcos_.size(); ++i) {
        // A12 H + A10 H0, the start end first as A12's row holds it.
        const auto [a, b] = extremos_[i];
        double cargas = 0;
        if (a >= 0) cargas -= H_[static_cast<size_t>(a)];
        if (b >= 0) cargas += H_[static_cast<size_t>(b)];
        cargas += cargaFuente_[i];
        // Newton step on the arc's head equation. With A11 = 100, Dinv = 0.005, Q = 0.1 and an end
        // head 6 m below the start, Q becomes 0.05 + 0.03 = 0.08; for r = 1000 the exact flow is
        // about 0.0775.
        Q_[i] = (1 - Dinv_[i] * A11_[i]) * Q_[i] - Dinv_[i] * cargas;
    }
    const int k = Paso();
    for (size_t i : bombasValvulas_) {
        TTubo* arco = arcos_[i];
        arco->SetCaudal(k, Q_[i]);
        if (auto* bomba = arco->Como<TBomba>()) bomba->CalcularCabeza();
        if (auto* valvula = arco->Como<TValvula>()) valvula->CalcularPerdidas();
    }
    if (hayValvulas_) EscribirCargas();
}

void TCalculoGradienteGenerico::EscribirCargas() {
    const int k = Paso();
    for (size_t j = 0; j < nodos_.size(); ++j) nodos_[j]->SetLGH(k, H_[j]);
}

// Newton step on the emitter law, using the new heads and the same old qe_ that CalcularEmisores
// linearised around. With ce = 4, ne = 2, qe = 0.1 and H - z = 1, the flow goes to 0.05 + 1.25 =
// 1.3, then to about 0.75, towards 0.5.
void TCalculoGradienteGenerico::ActualizarEmisores() {
    for (size_t j = 0; j < qe_.size(); ++j) {
        if (ce_[j] > 0)
            qe_[j] = qe_[j] * (1 - 1 / ne_[j]) - (z_[j] - H_[j]) / (ce_[j] * ne_[j] * std::pow(std::abs(qe_[j]), ne_[j] - 1));
        else
            qe_[j] = 0;
    }
}

// The largest single change decides, not the sum. A total demand of 0.07 over 10 arcs allows a
// flow change below 0.07 / 7000 = 1e-5.
bool TCalculoGradienteGenerico::Convergio() const {
    double maximo = 0;
    for (size_t i = 0; i < Q_.size(); ++i) maximo = std::max(maximo, std::abs(Q_[i] - Qprev_[i]));
    double maximoH = 0;
    for (size_t j = 0; j < H_.size(); ++j) maximoH = std::max(maximoH, std::abs(H_[j] - Hprev_[j]));
    const double tolerancia = std::max(demandaTotal_ / (700.0 * np_), kToleranciaCaudalMinima);
    return maximo < tolerancia && maximoH < kToleranciaCarga;
}

void TCalculoGradienteGenerico::EscribirResultados() {
    const int k = Paso();
    for (size_t i = 0; i < arcos_.size(); ++i) arcos_[i]->SetCaudal(k, Q_[i]);
    EscribirCargas();
    // Comes last, once the step's final flows and heads are in the elements.
    red_->OrientarTubos(k);
}
