/*
 * Simulates the pressure waves of a closing valve by the method of characteristics, with each pipe
 * as a single reach. SetRed checks the settings, fixes the time step and sizes the series, and
 * must come before Calcular on the same network. Calcular solves the steady state, loads it into a
 * TCorridaAriete and advances that run one step at a time while the valve closes. Each step turns
 * the previous heads and flows into characteristics, then into new heads, then into new flows, and
 * writes them to the junctions and pipes. GetTablaNodo later reads a junction's pressures back
 * from there.
 */
#include "logica/calculoHidraulico/GolpeAriete.h"

#include <cmath>
#include <algorithm>
#include <cstddef>
#include <limits>
#include <unordered_map>
#include <utility>

#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/calculoHidraulico/Hidraulica.h"
#include "logica/red/Embalse.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/Tanque.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/MatrizGenerica.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/UtilidadesNumericas.h"

namespace {

constexpr double kG = 9.806;
// Twice kG; the two must change together.
constexpr double k2G = 19.612;
constexpr const char* kPresion = "Presion_Ariete";
constexpr const char* kSenal = "Presion_Señal";
constexpr const char* kCaudalInicial = "Caudal Inicial";
constexpr const char* kCaudalFinal = "Caudal Final";

// The pipes of one run and the unions they join, in flat arrays: junctions first (in the
// network's junction order), then the reservoirs they reach. Heads are piezometric.
class TCorridaAriete {
public:
    TCorridaAriete(TRed& Red, const std::string& ValvulaID, const std::string& RespuestaID, int NumPasos,
                   double Celeridad);

    // Step 0 from the steady solution: pressure heads, flows, the valve's and the dead ends'
    // orifices. Returns the valve's Cd·A.
    double PasoCero();
    // Step k from step k - 1 with the valve coefficient Tau.
    void Paso(int k, double Tau);

private:
    // One open pipe seen from a junction, with the index of the union at its other end.
    struct TVecino {
        int Tubo;
        int Union;
        // Terms of the junction's head balance: a C+ term when the other end's initial head is
        // not below the junction's, a C- term when it is not above.
        bool EntraCP;
        bool EntraCM;
    };

    int Unir(TUnion& Union, const TNodo& Nodo);
    void LeerSenal(int j, int k);
    // Cd·A of an orifice that lets Q out under the pressure head P.
    double Orificio(int j, double Q) const;
    // Outflow of an orifice Cv = g (Cd·A)^2 fed by the characteristic C - B Q (pressure head).
    double CaudalOrificio(int j, int k, double C, double B, double Cv) const;
    void Coeficientes();
    void Cargas(int k, double Tau);
    void Caudales(double Tau);
    // The end flow that union j (a neighbour of the valve) gives pipe t to the valve.
    void ExtremoJuntoValvula(int j, int t);
    void CaudalesValvula(double Tau);
    void Escribir(int k);
    std::string Nombre(int u) const;

    int NumVecinos(int j) const { return inicio_[j + 1] - inicio_[j]; }
    const TVecino* Vecinos(int j) const { return vecinos_.data() + inicio_[j]; }

    std::vector<TNodo*> nodos_;
    std::vector<TUnion*> uniones_;
    std::unordered_map<const TUnion*, int> indiceUnion_;
    std::vector<TTubo*> tubos_;
    // Junction j owns the entries of vecinos_ from inicio_[j] up to inicio_[j + 1]. Open pipe
    // counts of 2, 1 and 3 give 0, 2, 3, 6; the closing entry lets the last junction be read like
    // the others.
    std::vector<int> inicio_;
    std::vector<TVecino> vecinos_;
    int valvula_ = -1;
    int respuesta_ = -1;
    int tuboArriba_ = -1;
    int tuboAbajo_ = -1;
    int numPasos_;
    double celeridad_;

    // Per union (reservoirs keep their head throughout).
    std::vector<double> z_;
    std::vector<double> h0_;
    std::vector<double> h_;
    // Heads the neighbours see: the run head, or the imposed one where a signal applies. h0Ef_ is
    // its initial counterpart and decides which end of a pipe counts as upstream.
    std::vector<double> hEf_;
    std::vector<double> h0Ef_;
    // Per junction.
    std::vector<double> hNuevo_;
    std::vector<double> demanda_;
    std::vector<double> cdA_;
    // Outflow of each dead end, found with its head in Cargas and reused by Caudales as the flow
    // at the pipe's end.
    std::vector<double> qOrificio_;
    std::vector<char> conSenal_;
    std::vector<double> senal0_;
    double qValvula_ = 0;
    // Per pipe.
    std::vector<double> b_;
    std::vector<double> r_;
    // Flows at the upstream and downstream ends, in the steady direction of flow. They hold the
    // previous step until Paso swaps in the new ones.
    std::vector<double> qi_;
    std::vector<double> qf_;
    std::vector<double> qiNuevo_;
    std::vector<double> qfNuevo_;
    // C+ carries the upstream end's last state to the downstream end, where H = cp - bp Q. C-
    // carries the downstream end's state back upstream, where H = cm + bm Q.
    std::vector<double> cp_;
    std::vector<double> bp_;
    std::vector<double> cm_;
    std::vector<double> bm_;
};

TCorridaAriete::TCorridaAriete(TRed& Red, const std::string& ValvulaID, const std::string& RespuestaID,
                               int NumPasos, double Celeridad)
    : numPasos_(NumPasos), celeridad_(Celeridad) {
    std::unordered_map<const TTubo*, int> indiceTubo;
    for (TItem* item : RedAuxiliar::Elementos(Red.GetListaTubos())) {
        auto* tubo = static_cast<TTubo*>(item);
        indiceTubo.emplace(tubo, static_cast<int>(tubos_.size()));
        tubos_.push_back(tubo);
    }
    // All junctions are numbered before any neighbour is looked up, so whatever Unir appends
    // afterwards is a reservoir with an index of at least the junction count. Later code tells the
    // two apart by that index alone.
    for (TItem* item : RedAuxiliar::Elementos(Red.GetListaNodos())) {
        auto* nodo = static_cast<TNodo*>(item);
        if (nodo->GetID() == ValvulaID) valvula_ = static_cast<int>(nodos_.size());
        if (nodo->GetID() == RespuestaID) respuesta_ = static_cast<int>(nodos_.size());
        indiceUnion_.emplace(nodo, static_cast<int>(nodos_.size()));
        nodos_.push_back(nodo);
        uniones_.push_back(nodo);
    }
    const auto nj = nodos_.size();
    inicio_.push_back(0);
    for (TNodo* nodo : nodos_) {
        for (TItem* item : RedAuxiliar::Elementos(nodo->GetArcos())) {
            auto* arco = static_cast<TArco*>(item);
            // Closed arcs take no part in the run, so a junction with one open pipe among several
            // counts as a dead end.
            if (!arco->GetActivo()) continue;
            TUnion* otra = arco->GetUnionIni() == nodo ? arco->GetUnionFin() : arco->GetUnionIni();
            const auto t = indiceTubo.find(dynamic_cast<const TTubo*>(arco));
            Verificar(t != indiceTubo.end(), "El arco " + arco->GetID() + " no es un tubo de la red");
            vecinos_.push_back({t->second, Unir(*otra, *nodo), false, false});
        }
        // A junction without neighbours has no characteristic to set its head, and later steps
        // read its first neighbour without checking.
        if (static_cast<int>(vecinos_.size()) == inicio_.back())
            throw NalvoError("El nodo " + nodo->GetID() + " no tiene tubos abiertos");
        inicio_.push_back(static_cast<int>(vecinos_.size()));
    }
    const auto nu = uniones_.size();
    z_.assign(nu, 0.0);
    h0_.assign(nu, 0.0);
    for (size_t u = 0; u < nu; ++u) {
        if (u < nj) {
            z_[u] = nodos_[u]->GetZ();
            h0_[u] = nodos_[u]->GetValor("LGH");
        } else {
            h0_[u] = static_cast<TFuente*>(uniones_[u])->GetLGH();
        }
    }
    h_ = h0_;
    hEf_ = h0_;
    h0Ef_ = h0_;
    hNuevo_.assign(nj, 0.0);
    demanda_.assign(nj, 0.0);
    cdA_.assign(nj, 0.0);
    qOrificio_.assign(nj, 0.0);
    conSenal_.assign(nj, 0);
    senal0_.assign(nj, 0.0);
    for (size_t j = 0; j < nj; ++j) {
        // The emitter's flow is frozen at its steady value and added to the base demand; it does
        // not follow the pressure during the run.
        demanda_[j] = nodos_[j]->GetDemandaBase() + nodos_[j]->GetValor("CAUDAL_EMISOR");
        for (TVecino* v = vecinos_.data() + inicio_[j]; v != vecinos_.data() + inicio_[j + 1]; ++v) {
            // Equal initial heads set both flags, so a pipe without a head difference contributes
            // both terms. Every neighbour thus gives at least one, which keeps the divisor of the
            // junction balance above zero.
            v->EntraCP = h0_[static_cast<size_t>(v->Union)] >= h0_[j];
            v->EntraCM = h0_[static_cast<size_t>(v->Union)] <= h0_[j];
        }
    }
    const auto np = tubos_.size();
    b_.assign(np, 0.0);
    r_.assign(np, 0.0);
    qi_.assign(np, 0.0);
    qf_.assign(np, 0.0);
    qiNuevo_.assign(np, 0.0);
    qfNuevo_.assign(np, 0.0);
    cp_.assign(np, 0.0);
    bp_.assign(np, 0.0);
    cm_.assign(np, 0.0);
    bm_.assign(np, 0.0);
}

// Returns the index of the union, adding it on first sight. Only reservoirs may be added, because
// the run holds the head of an added union constant; a tank's level would have to change.
int TCorridaAriete::Unir(TUnion& Union, const TNodo& Nodo) {
    const auto hallada = indiceUnion_.find(&Union);
    if (hallada != indiceUnion_.end()) return hallada->second;
    if (auto* nodo = dynamic_cast<TNodo*>(&Union))
        throw NalvoError("El nodo " + nodo->GetID() + " no está en la lista de nodos de la red");
    if (dynamic_cast<TTanque*>(&Union))
        throw NalvoError("El nodo " + Nodo.GetID() + " está unido al tanque " + Union.GetID() +
                         ": el golpe de ariete no admite tanques");
    if (!dynamic_cast<TEmbalse*>(&Union))
        throw NalvoError("El nodo " + Nodo.GetID() + " está unido a " + Union.GetID() +
                         ", que no es un nodo ni un embalse");
    const int u = static_cast<int>(uniones_.size());
    indiceUnion_.emplace(&Union, u);
    uniones_.push_back(&Union);
    return u;
}

std::string TCorridaAriete::Nombre(int u) const { return uniones_[static_cast<size_t>(u)]->GetID(); }

// Inverts Q = CdA sqrt(2 g p) at the initial pressure: 0.01 m^3/s under 20 m gives 0.01 / 19.8,
// about 0.0005 m^2. The zero-flow test comes first, so a dead end without flow may have any
// pressure.
double TCorridaAriete::Orificio(int j, double Q) const {
    const double p = h0_[static_cast<size_t>(j)] - z_[static_cast<size_t>(j)];
    if (Q == 0) return 0;
    if (!(p > 0))
        throw NalvoError("La presión inicial del nodo " + Nombre(j) + " es " + FormatearReal(p) +
                         " m: un orificio que descarga " + FormatearReal(Q) + " m^3/s necesita una presión positiva");
    return Q / std::sqrt(k2G * p);
}

// Puts p = C - B Q into Q^2 = 2 Cv p and takes the larger root of the quadratic. With C = 6, B = 2
// and Cv = 1, Q is sqrt(4 + 12) - 2 = 2, and p = 2 satisfies both equations. A closed orifice has
// Cv = 0 and gives zero flow.
double TCorridaAriete::CaudalOrificio(int j, int k, double C, double B, double Cv) const {
    const double d = (B * Cv) * (B * Cv) + 2 * Cv * C;
    if (d < 0)
        throw NalvoError("La presión del nodo " + Nombre(j) + " cae por debajo de cero en el paso " +
                         std::to_string(k) + " con el orificio abierto");
    return std::sqrt(d) - B * Cv;
}

// The loop over pipes runs before the orifices are sized, because they read the flows it loads.
double TCorridaAriete::PasoCero() {
    Verificar(valvula_ >= 0, "El nodo de la válvula no es un nodo de la red");
    for (size_t j = 0; j < nodos_.size(); ++j) nodos_[j]->SetValorAriete(kPresion, 0, h0_[j] - z_[j]);
    for (size_t t = 0; t < tubos_.size(); ++t) {
        TTubo& tubo = *tubos_[t];
        // The run follows the steady flow's direction whatever the pipe's orientation.
        const double q = std::abs(tubo.GetCaudal());
        tubo.SetValorAriete(kCaudalInicial, 0, q);
        tubo.SetValorAriete(kCaudalFinal, 0, q);
        // Resistance and wave speed are set on the pipe before the values that depend on them are
        // read; b_ and r_ then stay fixed for the run.
        tubo.CalcularResistenciaAriete();
        tubo.SetCeleridad(celeridad_);
        b_[t] = tubo.GetImpedanciaAriete();
        r_[t] = tubo.GetResistenciaAriete();
        qi_[t] = q;
        qf_[t] = q;
    }
    for (size_t j = 0; j < nodos_.size(); ++j) {
        LeerSenal(static_cast<int>(j), 0);
        // A dead end is given an orifice that passes its pipe's whole steady flow at the initial
        // pressure. Its outflow then varies with pressure instead of staying a fixed demand.
        if (static_cast<int>(j) != valvula_ && NumVecinos(static_cast<int>(j)) == 1)
            cdA_[j] = Orificio(static_cast<int>(j), qi_[static_cast<size_t>(Vecinos(static_cast<int>(j))->Tubo)]);
    }

    const TVecino* v = Vecinos(valvula_);
    const double p0 = h0_[static_cast<size_t>(valvula_)] - z_[static_cast<size_t>(valvula_)];
    if (!(p0 > 0))
        throw NalvoError("La presión inicial del nodo de la válvula " + Nombre(valvula_) + " es " + FormatearReal(p0) +
                         " m: la válvula necesita una presión positiva");
    const double cdA0 = qi_[static_cast<size_t>(v[0].Tubo)] / std::sqrt(k2G * p0);
    // A valve at a dead end has one pipe for both roles. Otherwise the initial heads of its first
    // two neighbours decide which pipe feeds it.
    if (NumVecinos(valvula_) == 1) {
        tuboArriba_ = tuboAbajo_ = v[0].Tubo;
    } else {
        const bool primeroArriba = h0_[static_cast<size_t>(v[0].Union)] > h0_[static_cast<size_t>(valvula_)];
        tuboArriba_ = primeroArriba ? v[0].Tubo : v[1].Tubo;
        tuboAbajo_ = primeroArriba ? v[1].Tubo : v[0].Tubo;
    }
    return cdA0;
}

// Imposed heads of junction j at step k: a non-zero entry replaces the run head (and the
// initial head by its entry 0) for the neighbours, except at the response junction.
void TCorridaAriete::LeerSenal(int j, int k) {
    const auto i = static_cast<size_t>(j);
    if (j == respuesta_) {
        hEf_[i] = h_[i];
        return;
    }
    // Step 0 searches the signal once for a non-zero entry, so junctions without one skip the
    // series lookup at later steps.
    if (k == 0) {
        senal0_[i] = nodos_[i]->GetValorAriete(kSenal, 0);
        for (int paso = 0; paso < numPasos_ && !conSenal_[i]; ++paso)
            conSenal_[i] = nodos_[i]->GetValorAriete(kSenal, paso) != 0;
    }
    // A zero entry means no imposed head at this step, and the junction falls back to its own run
    // head. Signal values are pressures, so the elevation is added to obtain a head.
    const double s = conSenal_[i] ? nodos_[i]->GetValorAriete(kSenal, k) : 0;
    hEf_[i] = s != 0 ? s + z_[i] : h_[i];
    h0Ef_[i] = s != 0 ? senal0_[i] + z_[i] : h0_[i];
}

// Uses the heads and flows of the previous step, so it has to run before Cargas overwrites the
// heads. The friction term takes the absolute old flow, which keeps the later equations linear in
// the new flow.
void TCorridaAriete::Coeficientes() {
    for (size_t j = 0; j < nodos_.size(); ++j) {
        for (const TVecino* v = Vecinos(static_cast<int>(j)); v != Vecinos(static_cast<int>(j) + 1); ++v) {
            const auto t = static_cast<size_t>(v->Tubo);
            const auto m = static_cast<size_t>(v->Union);
            const bool arriba = h0Ef_[j] > h0Ef_[m];
            cp_[t] = (arriba ? hEf_[j] : hEf_[m]) + b_[t] * qi_[t];
            cm_[t] = (arriba ? hEf_[m] : hEf_[j]) - b_[t] * qf_[t];
            bp_[t] = b_[t] + r_[t] * std::abs(qi_[t]);
            bm_[t] = b_[t] + r_[t] * std::abs(qf_[t]);
        }
    }
}

// Finds the new heads from the characteristics alone, by one of three rules: the valve's orifice,
// the flow balance of a junction with several pipes, or the orifice of a dead end.
void TCorridaAriete::Cargas(int k, double Tau) {
    for (size_t j = 0; j < nodos_.size(); ++j) {
        const int nj = static_cast<int>(j);
        if (nj == valvula_) {
            const auto t = static_cast<size_t>(tuboArriba_);
            // Tau is already a Cd·A, so g Tau^2 is the orifice constant. The elevation is taken
            // off because the orifice works with pressure head.
            qValvula_ = CaudalOrificio(nj, k, cp_[t] - z_[j], bp_[t], kG * Tau * Tau);
            hNuevo_[j] = cp_[t] - bp_[t] * qValvula_;
        } else if (NumVecinos(nj) > 1) {
            // Solves inflows (cp - H) / bp minus outflows (H - cm) / bm = demand for H. With cp =
            // 50, cm = 30, both divisors 100 and a demand of 0.1, H = (0.5 + 0.3 - 0.1) / 0.02 =
            // 35; then 0.15 enters and 0.05 leaves.
            double suma = -demanda_[j];
            double pesos = 0;
            for (const TVecino* v = Vecinos(nj); v != Vecinos(nj + 1); ++v) {
                const auto t = static_cast<size_t>(v->Tubo);
                if (v->EntraCP) {
                    suma += cp_[t] / bp_[t];
                    pesos += 1 / bp_[t];
                }
                if (v->EntraCM) {
                    suma += cm_[t] / bm_[t];
                    pesos += 1 / bm_[t];
                }
            }
            hNuevo_[j] = suma / pesos;
        } else {
            const auto t = static_cast<size_t>(Vecinos(nj)->Tubo);
            qOrificio_[j] = CaudalOrificio(nj, k, cp_[t] - z_[j], bp_[t], kG * cdA_[j] * cdA_[j]);
            hNuevo_[j] = cp_[t] - bp_[t] * qOrificio_[j];
        }
    }
    for (size_t j = 0; j < nodos_.size(); ++j) {
        h_[j] = hNuevo_[j];
        // Refreshes the effective heads with this step's signal, since Caudales takes its heads
        // from them.
        LeerSenal(static_cast<int>(j), k);
    }
}

void TCorridaAriete::ExtremoJuntoValvula(int j, int t) {
    const auto i = static_cast<size_t>(j);
    const auto p = static_cast<size_t>(t);
    // When the valve started at least as high as the neighbour, the pipe runs away from the valve
    // and the neighbour is its downstream end; otherwise it is the upstream end. CaudalesValvula
    // fills the opposite end.
    if (h0Ef_[static_cast<size_t>(valvula_)] >= h0Ef_[i])
        qfNuevo_[p] = (cp_[p] - hEf_[i]) / bp_[p];
    else
        qiNuevo_[p] = (hEf_[i] - cm_[p]) / bm_[p];
}

// Needs the new effective heads together with the characteristics of the previous step. A pipe
// between two ordinary junctions is visited from both sides.
void TCorridaAriete::Caudales(double Tau) {
    std::fill(qiNuevo_.begin(), qiNuevo_.end(), 0.0);
    std::fill(qfNuevo_.begin(), qfNuevo_.end(), 0.0);
    const int nj = static_cast<int>(nodos_.size());
    for (int j = 0; j < nj; ++j) {
        const auto i = static_cast<size_t>(j);
        if (j == valvula_) {
            CaudalesValvula(Tau);
        } else if (NumVecinos(j) > 1) {
            for (const TVecino* v = Vecinos(j); v != Vecinos(j + 1); ++v) {
                const auto t = static_cast<size_t>(v->Tubo);
                const auto m = static_cast<size_t>(v->Union);
                // Only the neighbour's own end is set here; the valve's end takes the valve flow
                // and must not be derived from its head.
                if (v->Union == valvula_) {
                    ExtremoJuntoValvula(j, v->Tubo);
                } else if (h0Ef_[m] < h0Ef_[i]) {
                    qiNuevo_[t] = (hEf_[i] - cm_[t]) / bm_[t];
                    qfNuevo_[t] = (cp_[t] - hEf_[m]) / bp_[t];
                } else {
                    qiNuevo_[t] = (hEf_[m] - cm_[t]) / bm_[t];
                    qfNuevo_[t] = (cp_[t] - hEf_[i]) / bp_[t];
                }
            }
        } else {
            const TVecino* v = Vecinos(j);
            const auto t = static_cast<size_t>(v->Tubo);
            // The dead end is treated as the downstream end: its neighbour's head sets the flow
            // entering the pipe, and its orifice sets the flow leaving.
            qiNuevo_[t] = (hEf_[static_cast<size_t>(v->Union)] - cm_[t]) / bm_[t];
            qfNuevo_[t] = qOrificio_[i];
        }
    }
}

// A valve at a dead end keeps the discharge found in Cargas. An in-line valve gets a flow from the
// characteristics on both sides, and that same flow goes to the adjoining pipe ends.
void TCorridaAriete::CaudalesValvula(double Tau) {
    const auto i = static_cast<size_t>(valvula_);
    const bool enLinea = NumVecinos(valvula_) > 1;
    double q = qValvula_;
    if (enLinea) {
        const auto a = static_cast<size_t>(tuboArriba_);
        const auto b = static_cast<size_t>(tuboAbajo_);
        const double cv = kG * Tau * Tau;
        const double cvb = cv * (bp_[a] + bm_[b]);
        const double dc = cp_[a] - cm_[b];
        // Combines Q^2 = 2 cv (H1 - H2) with H1 = cp - bp Q and H2 = cm + bm Q. The sign of dc
        // selects the direction: with cv = 1 and cvb = 2, dc = 6 gives 4 - 2 = 2 and dc = -6 gives
        // 2 - 4 = -2. A shut valve gives zero.
        q = dc >= 0 ? std::sqrt(cvb * cvb + 2 * cv * dc) - cvb : cvb - std::sqrt(cvb * cvb - 2 * cv * dc);
    }
    for (const TVecino* v = Vecinos(valvula_); v != Vecinos(valvula_ + 1); ++v) {
        const auto t = static_cast<size_t>(v->Tubo);
        if (!enLinea || h0Ef_[static_cast<size_t>(v->Union)] > h0Ef_[i])
            qfNuevo_[t] = q;
        else
            qiNuevo_[t] = q;
        // A reservoir has no rule of its own: its end takes the rule of the valve's neighbours.
        if (v->Union >= static_cast<int>(nodos_.size())) ExtremoJuntoValvula(v->Union, v->Tubo);
    }
}

void TCorridaAriete::Escribir(int k) {
    for (size_t j = 0; j < nodos_.size(); ++j) nodos_[j]->SetValorAriete(kPresion, k, h_[j] - z_[j]);
    for (size_t t = 0; t < tubos_.size(); ++t) {
        tubos_[t]->SetValorAriete(kCaudalInicial, k, qiNuevo_[t]);
        tubos_[t]->SetValorAriete(kCaudalFinal, k, qfNuevo_[t]);
    }
}

// The order is fixed: each stage reads what the one before it left. The swap comes last because
// Escribir still reads the new arrays, and it makes them the previous flows of the next step, so
// steps must be run consecutively.
void TCorridaAriete::Paso(int k, double Tau) {
    Coeficientes();
    Cargas(k, Tau);
    Caudales(Tau);
    Escribir(k);
    std::swap(qi_, qiNuevo_);
    std::swap(qf_, qfNuevo_);
}

}  // namespace

TGolpeAriete& TGolpeAriete::GetInstance() {
    static TGolpeAriete instancia;
    return instancia;
}

TGolpeAriete::TGolpeAriete() { CopiarAjustes(); }

// Works on copies, so changes to the shared settings reach a run only through the next SetRed.
void TGolpeAriete::CopiarAjustes() {
    const THidraulica& h = THidraulica::GetInstance();
    nodoValvula_ = h.GetNodoValvulaAriete();
    tiempoCierre_ = h.GetTiempoCierre();
    tiempoAnalisis_ = h.GetTiempoSimulacionAriete();
    nodoRespuesta_ = h.GetNodoSenal();
    celeridad_ = h.GetCeleridad();
    deltaX_ = h.GetIntervaloAriete();
}

// All checks come before the first assignment, so refused settings leave the earlier preparation
// in place.
void TGolpeAriete::SetRed(TRed& Red) {
    ConPrefijo("[TGolpeAriete.SetRed] ", [&] {
        const THidraulica& h = THidraulica::GetInstance();
        const auto positivo = [](double valor, const char* nombre) {
            // Written as a negated comparison so that NaN is refused too.
            if (!(valor > 0) || !std::isfinite(valor))
                throw NalvoError(std::string(nombre) + " debe ser mayor que cero y no " + FormatearReal(valor));
        };
        positivo(h.GetCeleridad(), "La celeridad");
        positivo(h.GetIntervaloAriete(), "El intervalo (DELTA X)");
        positivo(h.GetTiempoSimulacionAriete(), "El tiempo de análisis");
        if (!(h.GetTiempoCierre() >= 0) || !std::isfinite(h.GetTiempoCierre()))
            throw NalvoError("El tiempo de cierre no puede ser negativo: " + FormatearReal(h.GetTiempoCierre()));

        // A wave crosses one interval per time step: 10 m at 1000 m/s gives 0.01 s, and 10 s of
        // analysis then gives 1000 steps plus the initial one, 1001 in all.
        const double dt = h.GetIntervaloAriete() / h.GetCeleridad();
        const double pasos = std::nearbyint(h.GetTiempoSimulacionAriete() / dt) + 1;
        // Counts two series for each junction and pipe, plus the times and valve coefficients held
        // here.
        const double series = 2.0 * (Red.GetListaNodos().Count() + Red.GetListaTubos().Count()) + 2;
        // Tested in floating point, before the conversion to int, so a huge count is refused
        // rather than overflowing.
        if (!(pasos * series <= kMaxValoresSeries) || pasos > std::numeric_limits<int>::max())
            throw NalvoError("El análisis necesita " + FormatearReal(pasos) + " pasos de " + FormatearReal(dt) +
                             " s: sus series ocuparían " + FormatearReal(std::ceil(pasos * series * 8 / 1048576)) +
                             " MiB, más que el límite de " + FormatearReal(kMaxValoresSeries * 8 / 1048576) +
                             " MiB. Aumente el intervalo o reduzca el tiempo de análisis");

        CopiarAjustes();
        red_ = &Red;
        dt_ = dt;
        numPasos_ = static_cast<int>(pasos);
        tiempos_.assign(static_cast<size_t>(numPasos_), 0.0);
        for (size_t k = 1; k < tiempos_.size(); ++k) tiempos_[k] = tiempos_[k - 1] + dt_;
        tau_.assign(static_cast<size_t>(numPasos_), 0.0);
        primeraCorrida_ = true;
        // Series of another length are rebuilt: no run keeps more than N entries.
        for (TItem* item : RedAuxiliar::Elementos(Red.GetListaNodos()))
            static_cast<TNodo*>(item)->SetNumPasosAriete(numPasos_);
        for (TItem* item : RedAuxiliar::Elementos(Red.GetListaTubos()))
            static_cast<TTubo*>(item)->SetNumPasosAriete(numPasos_);
    });
}

// Every preparation rebuilds the pipes' series, so a final run leaves nothing to release.
void TGolpeAriete::Calcular(TRed& Red, bool /*Final*/) {
    ConPrefijo("[TGolpeAriete.Calcular] ", [&] {
        if (red_ != &Red) throw NalvoError("La red no es la preparada con SetRed");
        if (!Red.GetListaNodos().Existe(nodoValvula_))
            throw NalvoError("El nodo de la válvula '" + nodoValvula_ + "' no es un nodo de la red");
    });
    // The steady solution must be in the network before the run is built, since its constructor
    // reads the heads and emitter flows. Errors raised here pass through without this method's
    // prefix.
    TControlCalculoHidraulico& registro = TControlCalculoHidraulico::GetInstance();
    registro.SetCalculator("SPARSE_SOLVER");
    // The first run of a preparation starts from a prepared steady state even when the solver
    // has run before on another network (mode 3 alone would keep that network's demands unset).
    registro.Calcular(registro.GetNumeroCalculos() == 0 || primeraCorrida_ ? 2 : 3, Red);
    primeraCorrida_ = false;

    ConPrefijo("[TGolpeAriete.Calcular] ", [&] {
        TCorridaAriete corrida(Red, nodoValvula_, nodoRespuesta_, numPasos_, celeridad_);
        const double cdA0 = corrida.PasoCero();
        tau_[0] = cdA0;
        // The opening falls linearly to zero at the closure time: with 2 s, 75 % of cdA0 remains
        // at 0.5 s. With a closure time of zero the condition fails from step 1, so the division
        // is never reached.
        for (size_t k = 1; k < tau_.size(); ++k)
            tau_[k] = tiempos_[k] < tiempoCierre_ ? cdA0 - tiempos_[k] * cdA0 / tiempoCierre_ : 0;
        for (int k = 1; k < numPasos_; ++k) corrida.Paso(k, tau_[static_cast<size_t>(k)]);
    });
}

void TGolpeAriete::GetTablaNodo(TMatrizGenerica& Matriz, TListaGenerica& Nodos, const std::string& NodoID,
                                double dt, int n) {
    ConPrefijo("[TGolpeAriete.GetTablaNodo] ", [&] {
        auto* nodo = static_cast<TNodo*>(Nodos.Find(NodoID));
        Verificar(n >= 0, "El número de filas no puede ser negativo");
        std::vector<double> presiones(static_cast<size_t>(n));
        // All pressures are read before the matrix is resized, so a failed read leaves the table
        // as it was.
        for (int k = 0; k < n; ++k) presiones[static_cast<size_t>(k)] = nodo->GetValorAriete(kPresion, k);
        Matriz.SetNumColumnas(1);
        Matriz.SetNumFilas(n);
        for (int r = 1; r <= n; ++r) {
            // Row r shows step r - 1, so row 1 is time zero; with dt = 0.01, row 3 shows 0.02. The
            // caller supplies dt, which should match the step of the run.
            Matriz.SetCelda(0, r, TUtilidadesNumericas::RedondearATexto(4, (r - 1) * dt));
            Matriz.SetCelda(1, r, TUtilidadesNumericas::RedondearATexto(4, presiones[static_cast<size_t>(r - 1)]));
        }
    });
}
