/*
 * Runs the hydraulic simulation over time on one state, e_, shared with the steady-state solver.
 * Inicializar sets starting heads, flows and statuses, after which Resolver and Avanzar alternate
 * until Avanzar returns 0. Resolver applies the demands, heads and speeds of the current time,
 * solves, stores the results in the project and returns a warning or error code. Avanzar picks the
 * next step and moves the tank volumes with the flows just solved, so it must follow a Resolver.
 */
#include "toolkit/MotorHidraulico.h"

#include "toolkit/CholeskyDisperso.h"
#include "toolkit/LeyesHidraulicas.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace nalvoend {

namespace {
constexpr double kQCerradaInicial = 1.0e-6;  // cfs, flow of a closed link at start
}  // namespace

TMotorHidraulico::TMotorHidraulico(TProyecto& proyecto)
    : proyecto_(proyecto),
      e_{std::vector<double>(proyecto.nodos.size(), 0.0), std::vector<double>(proyecto.nodos.size(), 0.0),
         std::vector<double>(proyecto.nodos.size(), 0.0), std::vector<double>(proyecto.lineas.size(), 0.0),
         std::vector<double>(proyecto.lineas.size(), 1.0),
         std::vector<TEstado>(proyecto.lineas.size(), TEstado::Abierto)},
      solver_(proyecto, e_, std::make_unique<TCholeskyDisperso>())
{
    const int nNodos = static_cast<int>(proyecto_.nodos.size());
    const int nLineas = static_cast<int>(proyecto_.lineas.size());
    // Each link is listed at both its nodes, with -1 where positive flow leaves and +1 where it
    // enters. A flow of 3 thus counts as -3 at nodo1 and +3 at nodo2.
    adyacentes_.assign(nNodos, {});
    for (int k = 0; k < nLineas; ++k) {
        const TLinea& l = proyecto_.lineas[k];
        adyacentes_[l.nodo1].emplace_back(k, -1);
        adyacentes_[l.nodo2].emplace_back(k, +1);
    }
    volumen_.assign(nNodos, 0.0);
    TResultados& res = proyecto_.resultados;
    // GuardarResultados writes most of these by index, so they need their full size before the
    // first step.
    res.carga.resize(nNodos, 0.0);
    res.demanda.resize(nNodos, 0.0);
    res.caudal.resize(nLineas, 0.0);
    res.estado.resize(nLineas, TEstadoLinea::Abierto);
    res.consigna.resize(nLineas, 0.0);
}

void TMotorHidraulico::Inicializar()
{
    tiempo_ = 0;
    for (std::size_t i = 0; i < proyecto_.nodos.size(); ++i) {
        const TNodo& nodo = proyecto_.nodos[i];
        // Elevation is the starting head of every node, and for tanks the initial level is added
        // below.
        e_.carga[i] = nodo.elevacion;
        e_.emisor[i] = nodo.coefEmisor;
        if (nodo.tipo == TTipoNodo::Tanque) {
            volumen_[i] = nodo.volumenInicial;
            e_.carga[i] = nodo.elevacion + nodo.nivelInicial;
        }
    }
    for (std::size_t k = 0; k < proyecto_.lineas.size(); ++k) {
        const TLinea& l = proyecto_.lineas[k];
        // PRVs, PSVs and FCVs with a setting start active; TCVs, PBVs and GPVs keep the
        // active status too, which means "with their setting"
        switch (l.estadoInicial) {
        case TEstadoLinea::Cerrado: e_.estado[k] = TEstado::Cerrado; break;
        case TEstadoLinea::Abierto: e_.estado[k] = TEstado::Abierto; break;
        case TEstadoLinea::Activo: e_.estado[k] = EsValvula(l.tipo) ? TEstado::Activo : TEstado::Abierto; break;
        }
        e_.velocidad[k] = l.tipo == TTipoLinea::Bomba ? l.velocidad : 1.0;
        if (EstaCerrado(e_.estado[k])) {
            e_.caudal[k] = kQCerradaInicial;
        } else if (l.tipo == TTipoLinea::Bomba) {
            // A pump starts at its curve's design flow scaled by its speed. The lower bound keeps
            // the flow above zero even at speed 0.
            e_.caudal[k] = std::max(solver_.Curva(static_cast<int>(k)).GetCaudalDiseno() * l.velocidad, kQCerradaInicial);
        } else {
            // The area as a flow means a velocity of 1 ft/s: a pipe 1 ft wide starts at about
            // 0.785 cfs.
            e_.caudal[k] = leyes::Area(l.diametro);
        }
    }
    inicializado_ = true;
}

void TMotorHidraulico::ActualizarCondiciones()
{
    const TTiempos& t = proyecto_.tiempos;
    const TOpciones& op = proyecto_.opciones;
    // The start offset shifts the patterns: at 7200 s with an offset of 3600 and a step of 3600,
    // period 3 applies.
    const long periodo = t.pasoPatron > 0 ? (tiempo_ + t.inicioPatron) / t.pasoPatron : 0;
    for (std::size_t i = 0; i < proyecto_.nodos.size(); ++i) {
        const TNodo& nodo = proyecto_.nodos[i];
        if (nodo.tipo == TTipoNodo::Union) {
            double d = 0.0;
            // the default pattern was given at open to the categories without one
            for (const TDemanda& dem : nodo.demandas) d += dem.base * FactorPatron(proyecto_, dem.patron, periodo);
            e_.demanda[i] = d * op.multiplicadorDemanda;
        } else if (nodo.tipo == TTipoNodo::Embalse) {
            // A reservoir's pattern scales its elevation, which is its head. Tank heads are left
            // alone, since Avanzar carries them from step to step.
            e_.carga[i] = nodo.elevacion * FactorPatron(proyecto_, nodo.patron, periodo);
        }
    }
    for (std::size_t k = 0; k < proyecto_.lineas.size(); ++k) {
        const TLinea& l = proyecto_.lineas[k];
        if (l.tipo != TTipoLinea::Bomba || l.patron < 0) continue;
        // a speed pattern stops a running pump at speed 0 and starts a stopped one
        e_.velocidad[k] = FactorPatron(proyecto_, l.patron, periodo);
        // Read before either change, so that the two tests below judge the same status.
        const bool cerrada = EstaCerrado(e_.estado[k]);
        if (e_.velocidad[k] <= 0.0 && !cerrada) e_.estado[k] = TEstado::Cerrado;
        if (e_.velocidad[k] > 0.0 && cerrada) e_.estado[k] = TEstado::Abierto;
    }
}

int TMotorHidraulico::Resolver()
{
    ActualizarCondiciones();
    // Cleared before solving, so a failed solution does not keep the warnings of the step before.
    avisos_ = {};
    const TSolverEstacionario::TSolucion solucion = solver_.Resolver();
    // Leaving here skips GuardarResultados, so the project still holds the last step that was
    // solved.
    if (!solucion.resuelta) return kErrorSinSolucion;
    GuardarResultados();
    avisos_ = Avisos(solucion);
    return Codigo(avisos_);
}

// Positive means the node receives water, as when a tank fills. Closed links are skipped because
// e_ can hold a small flow for them, such as the starting 1.0e-6.
double TMotorHidraulico::CaudalNetoNodo(int nodo) const
{
    double neto = 0.0;
    for (auto [k, s] : adyacentes_[nodo]) {
        if (!EstaCerrado(e_.estado[k])) neto += s * e_.caudal[k];
    }
    return neto;
}

void TMotorHidraulico::BuscarDesconectados(TAvisosPaso& avisos) const
{
    const int nNodos = static_cast<int>(proyecto_.nodos.size());
    auto otroExtremo = [this](int k, int s) { return s > 0 ? proyecto_.lineas[k].nodo1 : proyecto_.lineas[k].nodo2; };
    std::vector<bool> conectado(nNodos, false);
    std::deque<int> cola;
    // Reservoirs and tanks follow the junctions in the node list, so everything from nUniones on
    // is a source. The search spreads from them through links that are not closed.
    for (int i = proyecto_.nUniones; i < nNodos; ++i) {
        conectado[i] = true;
        cola.push_back(i);
    }
    while (!cola.empty()) {
        const int i = cola.front();
        cola.pop_front();
        for (auto [k, s] : adyacentes_[i]) {
            const int otro = otroExtremo(k, s);
            if (EstaCerrado(e_.estado[k]) || conectado[otro]) continue;
            conectado[otro] = true;
            cola.push_back(otro);
        }
    }
    for (int j = 0; j < proyecto_.nUniones; ++j) {
        // A junction without demand is not reported, as nothing is missing there.
        if (!conectado[j] && e_.demanda[j] > 0.0) avisos.desconectados.push_back(j);
    }
    if (avisos.desconectados.empty()) return;
    // from the first of them through links of any status to the connected part
    std::vector<bool> visto(nNodos, false);
    visto[avisos.desconectados.front()] = true;
    cola.push_back(avisos.desconectados.front());
    while (!cola.empty()) {
        const int i = cola.front();
        cola.pop_front();
        for (auto [k, s] : adyacentes_[i]) {
            const int otro = otroExtremo(k, s);
            // The first search went through every link not closed, so a link joining an
            // unconnected node to a connected one must be closed. It is reported as the cut.
            if (conectado[otro]) {
                avisos.lineaCorte = k;
                return;
            }
            if (visto[otro]) continue;
            visto[otro] = true;
            cola.push_back(otro);
        }
    }
}

std::vector<std::pair<int, bool>> TMotorHidraulico::BombasFueraDeRango() const
{
    // a pump that cannot deliver the head, runs backwards or beyond its curve's flow
    std::vector<std::pair<int, bool>> bombas;
    for (std::size_t k = 0; k < proyecto_.lineas.size(); ++k) {
        if (proyecto_.lineas[k].tipo != TTipoLinea::Bomba) continue;
        const int i = static_cast<int>(k);
        const double q = e_.caudal[k];
        const bool abierta = !EstaCerrado(e_.estado[k]);
        // The flag tells the two cases apart: false for a pump that cannot deliver the head or
        // runs backwards, true for one beyond its curve's largest flow at the current speed.
        if (e_.estado[k] == TEstado::CerradoCarga || (abierta && q < 0.0)) bombas.emplace_back(i, false);
        else if (abierta && q > solver_.Curva(i).GetCaudalMaximo(e_.velocidad[k])) bombas.emplace_back(i, true);
    }
    return bombas;
}

std::vector<int> TMotorHidraulico::ValvulasSinControl() const
{
    std::vector<int> valvulas;
    for (std::size_t k = 0; k < e_.estado.size(); ++k) {
        if (e_.estado[k] == TEstado::AbiertoSinControl || e_.estado[k] == TEstado::AbiertoSinPresion)
            valvulas.push_back(static_cast<int>(k));
    }
    return valvulas;
}

bool TMotorHidraulico::HayPresionNegativa() const
{
    for (int j = 0; j < proyecto_.nUniones; ++j) {
        // Only junctions with a demand count, and one with its head below its elevation is enough.
        if (e_.demanda[j] > 0.0 && e_.carga[j] < proyecto_.nodos[j].elevacion) return true;
    }
    return false;
}

TAvisosPaso TMotorHidraulico::Avisos(const TSolverEstacionario::TSolucion& solucion) const
{
    TAvisosPaso avisos;
    // Unstable means converged, but only in the extra trials: with a limit of 40, convergence at
    // trial 45 sets it. Without convergence, desequilibrio is set instead.
    avisos.inestable = solucion.convergio && solucion.ensayos > std::max(proyecto_.opciones.ensayos, 1);
    BuscarDesconectados(avisos);
    avisos.presionNegativa = HayPresionNegativa();
    avisos.valvulas = ValvulasSinControl();
    avisos.bombas = BombasFueraDeRango();
    avisos.desequilibrio = !solucion.convergio;
    return avisos;
}

int TMotorHidraulico::Codigo(const TAvisosPaso& avisos)
{
    // in the reference engine's order of checks: the last that applies is the step's code
    const std::pair<int, bool> codigos[] = {
        {kAvisoInestable, avisos.inestable},
        {kAvisoDesconectado, !avisos.desconectados.empty()},
        {kAvisoPresionNegativa, avisos.presionNegativa},
        {kAvisoValvulas, !avisos.valvulas.empty()},
        {kAvisoBombas, !avisos.bombas.empty()},
        {kAvisoDesequilibrio, avisos.desequilibrio},
    };
    int codigo = 0;
    for (const auto& [valor, aplica] : codigos) {
        // Later entries overwrite earlier ones, so negative pressure together with a pump warning
        // returns kAvisoBombas. The full set stays in avisos_.
        if (aplica) codigo = valor;
    }
    return codigo;
}

void TMotorHidraulico::GuardarResultados()
{
    TResultados& res = proyecto_.resultados;
    res.tiempo = tiempo_;
    res.carga = e_.carga;
    for (std::size_t i = 0; i < proyecto_.nodos.size(); ++i) {
        const int nodo = static_cast<int>(i);
        // A junction reports its demand plus its emitter flow. Other nodes report their net
        // inflow, which is negative for a tank that is emptying.
        res.demanda[i] = nodo < proyecto_.nUniones ? e_.demanda[i] + e_.emisor[i] : CaudalNetoNodo(nodo);
    }
    for (std::size_t k = 0; k < proyecto_.lineas.size(); ++k) {
        const TLinea& l = proyecto_.lineas[k];
        const bool cerrado = EstaCerrado(e_.estado[k]);
        res.caudal[k] = cerrado ? 0.0 : e_.caudal[k];
        // The solver's finer statuses are reduced to three: every closed variant becomes Cerrado,
        // and what is neither closed nor active is reported as open.
        res.estado[k] = cerrado ? TEstadoLinea::Cerrado
                                : (e_.estado[k] == TEstado::Activo ? TEstadoLinea::Activo : TEstadoLinea::Abierto);
        // The meaning depends on the link: speed for a pump, roughness for a pipe, the setting for
        // a valve.
        res.consigna[k] = l.tipo == TTipoLinea::Bomba ? e_.velocidad[k] : (EsTubo(l.tipo) ? l.rugosidad : l.consigna);
    }
}

long TMotorHidraulico::PasoTanques(long paso) const
{
    for (std::size_t i = proyecto_.nUniones; i < proyecto_.nodos.size(); ++i) {
        const TNodo& t = proyecto_.nodos[i];
        if (!solver_.GetLogica().NivelVariable(static_cast<int>(i))) continue;
        const double q = CaudalNetoNodo(static_cast<int>(i));
        double segundos = -1.0;
        // Seconds until full: a volume of 940 with a maximum of 1000 and an inflow of 2 takes 30
        // s, so a step of 3600 is cut to 30. When emptying, both difference and flow are negative,
        // so the quotient is again positive.
        if (q > 0.0 && volumen_[i] < t.volumenMax) segundos = (t.volumenMax - volumen_[i]) / q;
        if (q < 0.0 && volumen_[i] > t.volumenMin) segundos = (t.volumenMin - volumen_[i]) / q;
        if (segundos < 0.0 || segundos >= static_cast<double>(paso)) continue;
        const long redondeado = std::lround(segundos);
        // A limit less than half a second away rounds to 0 and is ignored, since a step of 0 would
        // not advance the time.
        if (redondeado > 0 && redondeado < paso) paso = redondeado;
    }
    return paso;
}

long TMotorHidraulico::Avanzar()
{
    const TTiempos& t = proyecto_.tiempos;
    // 0 tells the caller that the end has been reached, and no tank is moved.
    if (tiempo_ >= t.duracion) return 0;
    long paso = t.pasoHidraulico > 0 ? t.pasoHidraulico : t.duracion - tiempo_;
    // The step ends at the next pattern change, so one set of factors holds throughout. At 1800 s
    // with a pattern step of 3600 and no offset, 1800 s remain.
    if (t.pasoPatron > 0) paso = std::min(paso, t.pasoPatron - (tiempo_ + t.inicioPatron) % t.pasoPatron);
    // report times are counted in report steps from time 0, as the reference engine does
    if (t.pasoInforme > 0) paso = std::min(paso, t.pasoInforme - tiempo_ % t.pasoInforme);
    // The time left is applied last, so the final step lands exactly on the duration.
    paso = std::min(PasoTanques(paso), t.duracion - tiempo_);
    for (std::size_t i = proyecto_.nUniones; i < proyecto_.nodos.size(); ++i) {
        const TNodo& nodo = proyecto_.nodos[i];
        if (!solver_.GetLogica().NivelVariable(static_cast<int>(i))) continue;
        const double q = CaudalNetoNodo(static_cast<int>(i));
        // The flow is taken as constant over the step: 2 cfs for 30 s adds 60 ft3.
        volumen_[i] += q * static_cast<double>(paso);
        // a tank within a second of full is full
        if (volumen_[i] + q >= nodo.volumenMax) volumen_[i] = nodo.volumenMax;
        else if (volumen_[i] - q <= nodo.volumenMin) volumen_[i] = nodo.volumenMin;
        // The new level becomes the tank's fixed head for the next Resolver.
        e_.carga[i] = nodo.elevacion + NivelTanque(nodo, volumen_[i]);
    }
    tiempo_ += paso;
    return paso;
}

}  // namespace nalvoend
