/*
 * Finds junction heads and link flows by Newton iterations. Each trial linearises the link losses
 * about the present flows, adds them and the node imbalances to the linear system, solves for the
 * heads and corrects the flows with the terms kept in coef_. Controlling PRVs, PSVs and FCVs go in
 * last, because their terms need the balances that the other links, the emitters and the demands
 * leave in exceso_. Between trials logica_ may change link statuses, and a singular system may
 * release a valve. Flows, heads and statuses live in the shared e_, so a solution starts from
 * whatever it holds.
 */
#include "toolkit/SolverEstacionario.h"

#include "toolkit/LeyesHidraulicas.h"

#include <algorithm>
#include <cmath>

namespace nalvoend {

namespace {

constexpr double kCBig = 1.0e8;    // conductance of a held head; resistance of a closed link
constexpr double kQMinimaEmisor = 1.0e-6;  // cfs, smallest emitter flow used in its law
// ft/cfs, linear loss of an open valve without minor loss: any smaller leaves rounding noise
// in its flow that keeps a tight accuracy from being met
constexpr double kResistenciaValvulaAbierta = 1.0e-6;

// Head loss of a valve's curve (loss against flow), end segments extended, odd in q.
leyes::TPerdida PerdidaCurva(const std::vector<double>& qs, const std::vector<double>& hs, double q)
{
    const double aq = std::abs(q);
    // Needs at least two points with different flows. With flows 0, 10, 20 and losses 0, 5, 15, a
    // flow of 25 stops at k = 2: the slope is 1 and the loss 5 + 1 * (25 - 10) = 20.
    std::size_t k = 1;
    while (k + 1 < qs.size() && aq > qs[k]) ++k;
    const double pendiente = (hs[k] - hs[k - 1]) / (qs[k] - qs[k - 1]);
    const double h = hs[k - 1] + pendiente * (aq - qs[k - 1]);
    // The floor applies to the gradient alone, so a flat curve can still be divided by it while
    // the loss stays as read.
    return {q < 0.0 ? -h : h, std::max(pendiente, 3.0 * leyes::kGradienteMinimo)};
}

}  // namespace

TSolverEstacionario::TSolverEstacionario(TProyecto& proyecto, TEstadoHidraulico& estado,
                                         std::unique_ptr<TSistemaLineal> sistema)
    : proyecto_(proyecto), e_(estado), sistema_(std::move(sistema)), logica_(proyecto, curvas_, curvaDe_)
{
    const int nLineas = static_cast<int>(proyecto_.lineas.size());
    std::vector<std::pair<int, int>> ramas(nLineas);
    curvaDe_.assign(nLineas, -1);
    for (int k = 0; k < nLineas; ++k) {
        const TLinea& l = proyecto_.lineas[k];
        // Fila tells unknown heads from known ones by index alone, so the first nUniones nodes
        // must be the junctions.
        ramas[k] = {Fila(l.nodo1), Fila(l.nodo2)};
        if (l.tipo == TTipoLinea::Bomba) {
            curvaDe_[k] = static_cast<int>(curvas_.size());
            curvas_.push_back(CurvaDeBomba(l));
        }
    }
    sistema_->Preparar(proyecto_.nUniones, ramas);
    r_.assign(nLineas, 0.0);
    m_.assign(nLineas, 0.0);
    CalcularCoeficientesLineas();
    coef_.assign(nLineas, {});
    exceso_.assign(proyecto_.nodos.size(), 0.0);
    lineasDe_.assign(proyecto_.nodos.size(), {});
    for (int k = 0; k < nLineas; ++k) {
        // Each link is listed under both its ends, which lets LiberarValvula walk the network in
        // either direction.
        lineasDe_[proyecto_.lineas[k].nodo1].push_back(k);
        lineasDe_[proyecto_.lineas[k].nodo2].push_back(k);
    }
    pEmisor_.assign(proyecto_.nUniones, 0.0);
    yEmisor_.assign(proyecto_.nUniones, 0.0);
    b_.resize(proyecto_.nUniones);
}

void TSolverEstacionario::CalcularCoeficientesLineas()
{
    const leyes::TFormula formula = proyecto_.opciones.formula;
    for (std::size_t k = 0; k < proyecto_.lineas.size(); ++k) {
        TLinea& l = proyecto_.lineas[k];
        // Pumps have no friction or minor-loss term here; Coeficiente takes their law from the
        // curve.
        if (l.tipo == TTipoLinea::Bomba) continue;
        if (EsTubo(l.tipo)) r_[k] = leyes::Resistencia(formula, l.longitud, l.diametro, l.rugosidad);
        m_[k] = leyes::CoeficienteMenor(l.coefMenores, l.diametro);
        l.recalcular = false;
    }
}

bool TSolverEstacionario::EsReguladora(int k) const
{
    const TTipoLinea tipo = proyecto_.lineas[k].tipo;
    // A valve that logica_ reports as fixed is left out, so it enters the system with the ordinary
    // links through Coeficiente.
    return (tipo == TTipoLinea::PRV || tipo == TTipoLinea::PSV || tipo == TTipoLinea::FCV) && !logica_.EsFija(k);
}

TSolverEstacionario::TCoeficiente TSolverEstacionario::CoeficienteValvulaAbierta(int k) const
{
    const double q = e_.caudal[k];
    // The loss is taken as 1e8 * q, so y = q cancels the old flow and an undamped trial leaves (H1
    // - H2) / 1e8: 50 ft across a closed link gives 5e-7 cfs. The small conductance still ties its
    // nodes into the system.
    if (EstaCerrado(e_.estado[k])) return {1.0 / kCBig, q};
    if (m_[k] <= 0.0) return {1.0 / kResistenciaValvulaAbierta, q};
    // For h = m * q * |q| the gradient is 2 * m * |q|, hence h / g = q / 2. The floor keeps p
    // finite when the flow is zero.
    return {1.0 / std::max(2.0 * m_[k] * std::abs(q), leyes::kGradienteMinimo), q / 2.0};
}

TSolverEstacionario::TCoeficiente TSolverEstacionario::Coeficiente(int k) const
{
    const TLinea& l = proyecto_.lineas[k];
    const double q = e_.caudal[k];
    const TEstado estado = e_.estado[k];
    // Newton step: p = 1 / g and y = h / g. With h = 2 * q * q and q = 3, h = 18 and g = 12, so p
    // = 1/12 and y = 1.5; a head difference of 24 gives dq = 2 - 1.5 = 0.5.
    auto desdePerdida = [](const leyes::TPerdida& p) { return TCoeficiente{1.0 / p.g, p.h / p.g}; };
    const TCoeficiente cerrado{1.0 / kCBig, q};
    if (EstaCerrado(estado)) return cerrado;
    switch (l.tipo) {
    case TTipoLinea::Tubo:
    case TTipoLinea::TuboCV:
        return desdePerdida(leyes::PerdidaTubo(proyecto_.opciones.formula, r_[k], m_[k], l.diametro, l.rugosidad,
                                               leyes::kViscosidadAgua * proyecto_.opciones.viscosidadRelativa, q));
    case TTipoLinea::Bomba: {
        const double w = e_.velocidad[k];
        if (w <= 0.0) return cerrado;
        const TCurvaBomba::TGanancia g = Curva(k).Ganancia(q, w);
        // A pump's gain is a negative loss, so both the head and its slope change sign. The floor
        // covers the flat part of a curve, where the slope would give no usable p.
        return desdePerdida({-g.h, std::max(-g.dhdq, leyes::kGradienteMinimo)});
    }
    case TTipoLinea::TCV:
        if (estado != TEstado::Activo) break;
        return desdePerdida(leyes::PerdidaMenor(leyes::CoeficienteMenor(l.consigna, l.diametro), q));
    case TTipoLinea::PBV:
        // the loss across the valve is held at the setting
        if (estado == TEstado::Activo && l.consigna != 0.0 && m_[k] * q * q <= l.consigna) {
            // This makes dq = 1e8 * ((H1 - H2) - setting), so the solved heads must differ by
            // almost exactly the setting. Once the open valve's own minor loss exceeds the
            // setting, the case falls through to the open-valve law instead.
            return {kCBig, kCBig * l.consigna};
        }
        break;
    case TTipoLinea::GPV:
        if (l.curvaQ.size() >= 2) return desdePerdida(PerdidaCurva(l.curvaQ, l.curvaH, q));
        break;
    default:
        break;
    }
    return CoeficienteValvulaAbierta(k);
}

void TSolverEstacionario::SumarRama(int k, const TCoeficiente& c)
{
    const TLinea& l = proyecto_.lineas[k];
    // Kept for the end of the trial, where Ensayar turns the new heads into a flow change with
    // these same terms.
    coef_[k] = c;
    sistema_->SumarRama(k, c.p);
    const int fa = Fila(l.nodo1);
    const int fb = Fila(l.nodo2);
    // A known head has no column in the matrix, so its product with p moves to the right-hand side
    // of the other end's row. The sign of y differs because the flow leaves nodo1 and enters
    // nodo2.
    if (fa >= 0) b_[fa] += c.y + (fb < 0 ? c.p * e_.carga[l.nodo2] : 0.0);
    if (fb >= 0) b_[fb] += -c.y + (fa < 0 ? c.p * e_.carga[l.nodo1] : 0.0);
}

void TSolverEstacionario::SumarReguladora(int k)
{
    const TLinea& l = proyecto_.lineas[k];
    const double q = e_.caudal[k];
    const int fa = Fila(l.nodo1);
    const int fb = Fila(l.nodo2);
    // Holding a head or a flow takes an unknown row at both ends, so an active valve next to a
    // known head is also treated as open.
    if (e_.estado[k] != TEstado::Activo || fa < 0 || fb < 0) {
        // as an open or closed valve; its flow is not yet in the nodes' balances
        TCoeficiente c = CoeficienteValvulaAbierta(k);
        SumarRama(k, c);
        if (fa >= 0) b_[fa] -= q;
        if (fb >= 0) b_[fb] += q;
        return;
    }
    switch (l.tipo) {
    case TTipoLinea::PRV: {
        // downstream head held at the setting; the valve carries what that node lacks
        const double exceso = exceso_[l.nodo2];
        // With p = 0 the new undamped flow is q - (q + exceso) = -exceso, whatever q was. If the
        // downstream node lacks 3 cfs, exceso is -3 and a valve carrying 1 gets dq = 2 and ends at
        // 3.
        coef_[k] = {0.0, q + exceso};
        // The large diagonal, matched on the right-hand side, outweighs the ordinary terms of the
        // row and pins the head at elevation plus setting.
        sistema_->SumarDiagonal(fb, kCBig);
        b_[fb] += kCBig * (proyecto_.nodos[l.nodo2].elevacion + l.consigna);
        // Only a shortage is charged to the upstream node; a surplus downstream would mean reverse
        // flow through the valve.
        if (exceso < 0.0) b_[fa] += exceso;
        break;
    }
    case TTipoLinea::PSV: {
        // upstream head held at the setting; the valve carries what that node has over
        const double exceso = exceso_[l.nodo1];
        // Mirror image of the PRV: the new undamped flow is exceso itself, the surplus of the
        // upstream node.
        coef_[k] = {0.0, q - exceso};
        sistema_->SumarDiagonal(fa, kCBig);
        b_[fa] += kCBig * (proyecto_.nodos[l.nodo1].elevacion + l.consigna);
        if (exceso > 0.0) b_[fb] += exceso;
        break;
    }
    default: {
        // FCV: flow held at the setting; a small conductance keeps the nodes in the system
        coef_[k] = {1.0 / kCBig, q - l.consigna};
        sistema_->SumarRama(k, coef_[k].p);
        b_[fa] -= l.consigna;
        b_[fb] += l.consigna;
        break;
    }
    }
}

void TSolverEstacionario::SumarEmisores()
{
    const double gamma = proyecto_.opciones.exponenteEmisor;
    for (int j = 0; j < proyecto_.nUniones; ++j) {
        const TNodo& nodo = proyecto_.nodos[j];
        if (nodo.coefEmisor <= 0.0) continue;
        // a link to the ground at the junction's elevation, h = (q / C)^(1 / gamma)
        const double q = e_.emisor[j];
        const double aq = std::max(std::abs(q), kQMinimaEmisor);
        const double h = std::pow(aq / nodo.coefEmisor, 1.0 / gamma);
        // Derivative of the emitter law. With C = 2, gamma = 0.5 and q = 4, h = 4 and g = 4 / (0.5
        // * 4) = 2, so p = 0.5 and y = 2.
        const double g = std::max(h / (gamma * aq), leyes::kGradienteMinimo);
        pEmisor_[j] = 1.0 / g;
        yEmisor_[j] = (q < 0.0 ? -h : h) / g;
        sistema_->SumarDiagonal(j, pEmisor_[j]);
        b_[j] += yEmisor_[j] + pEmisor_[j] * nodo.elevacion;
        // The emitter's outflow must be in the balance before Ensayar copies exceso_ into b_ and
        // before a regulating valve reads it.
        exceso_[j] -= q;
    }
}

// One Newton step over the whole network. When the system is singular it returns before touching
// the heads and flows in e_, so the caller can change a valve and repeat the trial from the same
// point.
bool TSolverEstacionario::Ensayar(double relajacion, TBalance& balance)
{
    const int nU = proyecto_.nUniones;
    const int nLineas = static_cast<int>(proyecto_.lineas.size());
    sistema_->Limpiar();
    b_.setZero();
    std::fill(exceso_.begin(), exceso_.end(), 0.0);
    for (int k = 0; k < nLineas; ++k) {
        if (EsReguladora(k)) continue;
        const TLinea& l = proyecto_.lineas[k];
        SumarRama(k, Coeficiente(k));
        exceso_[l.nodo1] -= e_.caudal[k];
        exceso_[l.nodo2] += e_.caudal[k];
    }
    SumarEmisores();
    for (int j = 0; j < nU; ++j) {
        exceso_[j] -= e_.demanda[j];
        b_[j] += exceso_[j];
    }
    // A second pass, because exceso_ is complete only now. These valves' own flows are not in it:
    // a held node's balance shows what the valve has to carry.
    for (int k = 0; k < nLineas; ++k) {
        if (EsReguladora(k)) SumarReguladora(k);
    }
    if (!sistema_->Resolver(b_, x_)) return false;
    for (int j = 0; j < nU; ++j) e_.carga[j] = x_[j];

    for (int k = 0; k < nLineas; ++k) {
        const TLinea& l = proyecto_.lineas[k];
        const TCoeficiente& c = coef_[k];
        const double desequilibrio = c.p * (e_.carga[l.nodo1] - e_.carga[l.nodo2]) - c.y;
        double cambio = relajacion * desequilibrio;
        // a constant-power pump's flow is halved rather than reversed
        if (curvaDe_[k] >= 0 && Curva(k).GetTipo() == TCurvaBomba::TTipo::PotenciaConstante &&
            -cambio > e_.caudal[k]) {
            // For example, a flow of 4 with a change of -6 becomes 2 instead of -2.
            cambio = -e_.caudal[k] / 2.0;
        }
        e_.caudal[k] += cambio;
        balance.SumarCambio(cambio, e_.caudal[k]);
        // the loss law's imbalance at the old flow: (H1 - H2) - h(q) = dq / p
        if (c.p > 0.0) balance.SumarCarga(desequilibrio / c.p);
    }
    for (int j = 0; j < nU; ++j) {
        if (proyecto_.nodos[j].coefEmisor <= 0.0) continue;
        const double cambio = relajacion * (pEmisor_[j] * (e_.carga[j] - proyecto_.nodos[j].elevacion) - yEmisor_[j]);
        e_.emisor[j] += cambio;
        balance.SumarCambio(cambio, e_.emisor[j]);
    }
    return true;
}

bool TSolverEstacionario::LiberarValvula()
{
    const int nNodos = static_cast<int>(proyecto_.nodos.size());
    // nodes reached from a fixed head, a held head or an emitter through links in the system
    auto separa = [this](int k) {
        const TTipoLinea tipo = proyecto_.lineas[k].tipo;
        // An active PRV or PSV has no conductance between its ends, so heads do not carry across
        // it. An FCV keeps a small one and does not separate.
        return EsReguladora(k) && e_.estado[k] == TEstado::Activo && tipo != TTipoLinea::FCV;
    };
    std::vector<bool> anclado(nNodos, false);
    std::vector<int> pila;
    for (int i = 0; i < nNodos; ++i) {
        if (i >= proyecto_.nUniones || proyecto_.nodos[i].coefEmisor > 0.0) anclado[i] = true;
    }
    for (std::size_t k = 0; k < proyecto_.lineas.size(); ++k) {
        if (!separa(static_cast<int>(k))) continue;
        const TLinea& l = proyecto_.lineas[k];
        // The held end is downstream for a PRV and upstream for a PSV; its large diagonal fixes
        // the head there as a reservoir would.
        anclado[l.tipo == TTipoLinea::PRV ? l.nodo2 : l.nodo1] = true;
    }
    for (int i = 0; i < nNodos; ++i) {
        if (anclado[i]) pila.push_back(i);
    }
    while (!pila.empty()) {
        const int i = pila.back();
        pila.pop_back();
        for (int k : lineasDe_[i]) {
            if (separa(k)) continue;
            const TLinea& l = proyecto_.lineas[k];
            const int otro = l.nodo1 == i ? l.nodo2 : l.nodo1;
            if (!anclado[otro]) {
                anclado[otro] = true;
                pila.push_back(otro);
            }
        }
    }
    for (int i = 0; i < proyecto_.nUniones; ++i) {
        if (anclado[i]) continue;
        for (int k : lineasDe_[i]) {
            const TLinea& l = proyecto_.lineas[k];
            if (!EsValvula(l.tipo)) continue;
            // The first valve found at a cut-off junction decides: if it is not controlling, there
            // is nothing to release and the search ends.
            if (!EsReguladora(k) || e_.estado[k] != TEstado::Activo) return false;
            // A released valve is no longer active and cannot be picked again before a trial
            // succeeds, so the uncounted repeats in Resolver come to an end.
            e_.estado[k] = l.tipo == TTipoLinea::FCV ? TEstado::AbiertoSinControl : TEstado::AbiertoSinPresion;
            return true;
        }
    }
    return false;
}

TSolverEstacionario::TSolucion TSolverEstacionario::Resolver()
{
    for (const TLinea& l : proyecto_.lineas) {
        if (l.recalcular) {
            CalcularCoeficientesLineas();
            break;
        }
    }
    // an emitter switched on since the last solution starts from 1 ft of pressure
    for (int j = 0; j < proyecto_.nUniones; ++j) {
        if (e_.emisor[j] == 0.0) e_.emisor[j] = proyecto_.nodos[j].coefEmisor;
    }
    const TOpciones& op = proyecto_.opciones;
    const int maxEnsayos = std::max(op.ensayos, 1);
    // Extra trials extend the limit: 40 and 10 allow 50. From trial 41 on, convergence ends the
    // loop without another call to VerificarLineas.
    const int total = maxEnsayos + std::max(op.ensayosExtra, 0);
    TSolucion solucion;
    double relajacion = 1.0;
    int siguienteVerificacion = op.frecuenciaVerificacion;
    TBalance balance;
    while (solucion.ensayos < total) {
        balance = {};
        if (!Ensayar(relajacion, balance)) {
            // the trial is repeated once an isolating valve is released
            if (LiberarValvula()) continue;
            return solucion;
        }
        const int ensayo = ++solucion.ensayos;
        // PRVs and PSVs are checked after every trial, or, with DAMPLIMIT, once the error
        // is below it (and the later trials are damped)
        relajacion = 1.0;
        bool cambio = false;
        if (op.limiteAmortiguacion <= 0.0 || balance.ErrorRelativo(op.precision) <= op.limiteAmortiguacion) {
            // The damping factor takes effect in the next trial; this one has already updated the
            // flows.
            if (op.limiteAmortiguacion > 0.0) relajacion = 0.6;
            cambio = logica_.VerificarValvulas(e_);
        }
        if (balance.Convergio(op)) {
            if (ensayo > maxEnsayos) break;
            // VerificarLineas stands on the left of the || so that it runs even when a valve has
            // already changed. Any change forces another trial, since the converged flows belong
            // to the old statuses.
            cambio = logica_.VerificarLineas(e_) || cambio;
            if (!cambio) break;
            // The periodic check restarts from here: after a check at trial 7 with a frequency of
            // 2, the next is due at trial 9.
            siguienteVerificacion = ensayo + op.frecuenciaVerificacion;
        } else if (ensayo <= op.maxVerificacion && ensayo == siguienteVerificacion) {
            // The result can be ignored because the unconverged balance already calls for another
            // trial.
            logica_.VerificarLineas(e_);
            siguienteVerificacion += op.frecuenciaVerificacion;
        }
    }
    // Also set when the trials run out: it says the linear systems were solved, while convergio
    // judges the last balance.
    solucion.resuelta = true;
    solucion.convergio = balance.Convergio(op);
    return solucion;
}

}  // namespace nalvoend
