#include "toolkit/MotorHidraulico.h"

#include "toolkit/LeyesHidraulicas.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <tuple>

namespace {

constexpr double kCBig = 1.0e8;       // conductance of a held head; resistance of a closed link
constexpr double kHTol = 0.0005;      // ft, head tolerance of the status logic
constexpr double kQTol = 0.0001;      // cfs, flow tolerance of the status logic
constexpr double kQCero = 1.0e-6;     // cfs, flow of a closed link at start

// Head loss of a valve's curve (loss against flow), end segments extended, odd in q.
leyes::TPerdida PerdidaCurva(const std::vector<double>& qs, const std::vector<double>& hs, double q)
{
    const double aq = std::abs(q);
    std::size_t k = 1;
    while (k + 1 < qs.size() && aq > qs[k]) ++k;
    const double pendiente = (hs[k] - hs[k - 1]) / (qs[k] - qs[k - 1]);
    const double h = hs[k - 1] + pendiente * (aq - qs[k - 1]);
    return {q < 0.0 ? -h : h, std::max(pendiente, leyes::kGradienteMinimo)};
}

}  // namespace

TMotorHidraulico::TMotorHidraulico(TProyecto& proyecto) : proyecto_(proyecto)
{
    const int nNodos = static_cast<int>(proyecto_.nodos.size());
    const int nLineas = static_cast<int>(proyecto_.lineas.size());
    adyacentes_.assign(nNodos, {});
    std::vector<std::pair<int, int>> ramas(nLineas);
    curvaDe_.assign(nLineas, -1);
    for (int k = 0; k < nLineas; ++k) {
        const TLinea& l = proyecto_.lineas[k];
        adyacentes_[l.nodo1].emplace_back(k, -1);
        adyacentes_[l.nodo2].emplace_back(k, +1);
        ramas[k] = {Fila(l.nodo1), Fila(l.nodo2)};
        if (l.tipo == TTipoLinea::Bomba) {
            curvaDe_[k] = static_cast<int>(curvas_.size());
            curvas_.push_back(CurvaDeBomba(l));
        }
    }
    solver_.Preparar(proyecto_.nUniones, ramas);
    r_.assign(nLineas, 0.0);
    m_.assign(nLineas, 0.0);
    CalcularCoeficientesLineas();
    fijo_.assign(nLineas, false);
    estado_.assign(nLineas, TEstado::Abierto);
    estadoPrevio_.assign(nLineas, TEstado::Abierto);
    caudal_.assign(nLineas, 0.0);
    velocidad_.assign(nLineas, 1.0);
    coef_.assign(nLineas, {});
    carga_.assign(nNodos, 0.0);
    demanda_.assign(nNodos, 0.0);
    emisor_.assign(nNodos, 0.0);
    pEmisor_.assign(nNodos, 0.0);
    yEmisor_.assign(nNodos, 0.0);
    volumen_.assign(nNodos, 0.0);
    b_.resize(proyecto_.nUniones);
    TResultados& res = proyecto_.resultados;
    res.carga.resize(nNodos, 0.0);
    res.demanda.resize(nNodos, 0.0);
    res.caudal.resize(nLineas, 0.0);
    res.estado.resize(nLineas, TEstadoLinea::Abierto);
    res.consigna.resize(nLineas, 0.0);
}

void TMotorHidraulico::CalcularCoeficientesLineas()
{
    const leyes::TFormula formula = proyecto_.opciones.formula;
    for (std::size_t k = 0; k < proyecto_.lineas.size(); ++k) {
        TLinea& l = proyecto_.lineas[k];
        if (l.tipo == TTipoLinea::Bomba) continue;
        if (EsTubo(l.tipo)) r_[k] = leyes::Resistencia(formula, l.longitud, l.diametro, l.rugosidad);
        m_[k] = leyes::CoeficienteMenor(l.coefMenores, l.diametro);
        l.recalcular = false;
    }
}

void TMotorHidraulico::Inicializar()
{
    tiempo_ = 0;
    for (std::size_t i = 0; i < proyecto_.nodos.size(); ++i) {
        const TNodo& nodo = proyecto_.nodos[i];
        carga_[i] = nodo.elevacion;
        emisor_[i] = nodo.coefEmisor;
        if (nodo.tipo == TTipoNodo::Tanque) {
            volumen_[i] = nodo.volumenInicial;
            carga_[i] = nodo.elevacion + nodo.nivelInicial;
        }
    }
    for (std::size_t k = 0; k < proyecto_.lineas.size(); ++k) {
        const TLinea& l = proyecto_.lineas[k];
        const bool valvula = EsValvula(l.tipo);
        switch (l.estadoInicial) {
        case TEstadoLinea::Cerrado: estado_[k] = TEstado::Cerrado; break;
        case TEstadoLinea::Abierto: estado_[k] = TEstado::Abierto; break;
        case TEstadoLinea::Activo: estado_[k] = valvula ? TEstado::Activo : TEstado::Abierto; break;
        }
        // A closed pipe or pump, and a valve given a fixed status, keep it (a pump with a
        // speed pattern follows the pattern).
        fijo_[k] = l.estadoInicial == TEstadoLinea::Cerrado ||
                   (valvula && l.estadoInicial == TEstadoLinea::Abierto);
        if (l.tipo == TTipoLinea::TuboCV || (l.tipo == TTipoLinea::Bomba && l.patron >= 0)) fijo_[k] = false;
        estadoPrevio_[k] = estado_[k];
        velocidad_[k] = l.velocidad;
        if (EstaCerrado(estado_[k])) {
            caudal_[k] = kQCero;
        } else if (l.tipo == TTipoLinea::Bomba) {
            caudal_[k] = std::max(Curva(k).GetCaudalDiseno() * l.velocidad, kQCero);
        } else {
            caudal_[k] = leyes::Area(l.diametro);
        }
    }
    inicializado_ = true;
}

void TMotorHidraulico::ActualizarCondiciones()
{
    const TTiempos& t = proyecto_.tiempos;
    const TOpciones& op = proyecto_.opciones;
    const long periodo = t.pasoPatron > 0 ? (tiempo_ + t.inicioPatron) / t.pasoPatron : 0;
    for (std::size_t i = 0; i < proyecto_.nodos.size(); ++i) {
        const TNodo& nodo = proyecto_.nodos[i];
        if (nodo.tipo == TTipoNodo::Union) {
            double d = 0.0;
            // the default pattern was given at open to the categories without one
            for (const TDemanda& dem : nodo.demandas) d += dem.base * FactorPatron(proyecto_, dem.patron, periodo);
            demanda_[i] = d * op.multiplicadorDemanda;
        } else if (nodo.tipo == TTipoNodo::Embalse) {
            carga_[i] = nodo.elevacion * FactorPatron(proyecto_, nodo.patron, periodo);
        }
    }
    for (std::size_t k = 0; k < proyecto_.lineas.size(); ++k) {
        const TLinea& l = proyecto_.lineas[k];
        if (l.tipo != TTipoLinea::Bomba || l.patron < 0) continue;
        // a speed pattern stops an open pump at speed 0 and starts a stopped one
        velocidad_[k] = FactorPatron(proyecto_, l.patron, periodo);
        if (velocidad_[k] <= 0.0 && estado_[k] == TEstado::Abierto) estado_[k] = TEstado::Cerrado;
        if (velocidad_[k] > 0.0 && estado_[k] == TEstado::Cerrado) estado_[k] = TEstado::Abierto;
    }
}

double TMotorHidraulico::CargaConsigna(int k) const
{
    const TLinea& l = proyecto_.lineas[k];
    const int nodo = l.tipo == TTipoLinea::PRV ? l.nodo2 : l.nodo1;
    return l.consigna + proyecto_.nodos[nodo].elevacion;
}

TMotorHidraulico::TCoeficiente TMotorHidraulico::Coeficiente(int k) const
{
    const TLinea& l = proyecto_.lineas[k];
    const double q = caudal_[k];
    const TEstado e = estado_[k];
    auto desdePerdida = [](const leyes::TPerdida& p) {
        TCoeficiente c;
        c.p = 1.0 / p.g;
        c.y = p.h / p.g;
        c.ley = true;
        return c;
    };
    TCoeficiente cerrado;
    cerrado.p = 1.0 / kCBig;
    cerrado.y = q;
    if (EstaCerrado(e)) return cerrado;
    switch (l.tipo) {
    case TTipoLinea::Tubo:
    case TTipoLinea::TuboCV:
        return desdePerdida(leyes::PerdidaTubo(proyecto_.opciones.formula, r_[k], m_[k],
                                               l.diametro, l.rugosidad,
                                               leyes::kViscosidadAgua * proyecto_.opciones.viscosidadRelativa, q));
    case TTipoLinea::Bomba: {
        const double w = velocidad_[k];
        if (w <= 0.0) return cerrado;
        const TCurvaBomba::TGanancia g = Curva(k).Ganancia(q, w);
        return desdePerdida({-g.h, std::max(-g.dhdq, leyes::kGradienteMinimo)});
    }
    case TTipoLinea::PRV:
    case TTipoLinea::PSV: {
        const int fijado = l.tipo == TTipoLinea::PRV ? l.nodo2 : l.nodo1;
        if (e == TEstado::Activo && Fila(fijado) >= 0) {
            TCoeficiente c;
            c.nodoFijado = fijado;
            c.cargaFijada = CargaConsigna(k);
            return c;
        }
        break;
    }
    case TTipoLinea::FCV:
        if (e == TEstado::Activo) {
            // flow held at the setting; a small conductance keeps the nodes in the system
            TCoeficiente c;
            c.p = 1.0 / kCBig;
            c.y = q - l.consigna + c.p * (carga_[l.nodo1] - carga_[l.nodo2]);
            return c;
        }
        break;
    case TTipoLinea::TCV:
        if (e == TEstado::Activo) {
            return desdePerdida(leyes::PerdidaMenor(leyes::CoeficienteMenor(l.consigna, l.diametro), q));
        }
        break;
    case TTipoLinea::PBV:
        if (e == TEstado::Activo && m_[k] * q * q < l.consigna) {
            // the loss across the valve is held at the setting
            TCoeficiente c;
            c.p = kCBig;
            c.y = kCBig * l.consigna;
            return c;
        }
        break;
    case TTipoLinea::GPV:
        if (l.curvaQ.size() >= 2) return desdePerdida(PerdidaCurva(l.curvaQ, l.curvaH, q));
        break;
    }
    return desdePerdida(leyes::PerdidaMenor(m_[k], q));
}

double TMotorHidraulico::CaudalPorContinuidad(int k, int nodo) const
{
    double entrada = 0.0;
    int signo = 1;
    for (auto [j, s] : adyacentes_[nodo]) {
        if (j == k) {
            signo = s;
        } else {
            entrada += s * caudal_[j];
        }
    }
    return (demanda_[nodo] + emisor_[nodo] - entrada) / signo;
}

bool TMotorHidraulico::Ensayar(double relajacion, TError& error)
{
    const int nU = proyecto_.nUniones;
    const double gamma = proyecto_.opciones.exponenteEmisor;
    solver_.Limpiar();
    b_.setZero();
    for (int j = 0; j < nU; ++j) {
        b_[j] -= demanda_[j];
        const TNodo& nodo = proyecto_.nodos[j];
        if (nodo.coefEmisor <= 0.0) continue;
        // emitter: a link to the ground at the junction's elevation, h = (q / C)^(1 / gamma)
        const double e = emisor_[j];
        const double ae = std::max(std::abs(e), kQCero);
        const double h = std::pow(ae / nodo.coefEmisor, 1.0 / gamma);
        const double g = std::max(h / (gamma * ae), leyes::kGradienteMinimo);
        pEmisor_[j] = 1.0 / g;
        yEmisor_[j] = (e < 0.0 ? -h : h) / g;
        solver_.SumarDiagonal(j, pEmisor_[j]);
        b_[j] += -(e - yEmisor_[j]) + pEmisor_[j] * nodo.elevacion;
    }
    for (std::size_t k = 0; k < proyecto_.lineas.size(); ++k) {
        const TLinea& l = proyecto_.lineas[k];
        const TCoeficiente c = Coeficiente(static_cast<int>(k));
        coef_[k] = c;
        const int fa = Fila(l.nodo1);
        const int fb = Fila(l.nodo2);
        if (c.nodoFijado >= 0) {
            if (fa >= 0) b_[fa] -= caudal_[k];
            if (fb >= 0) b_[fb] += caudal_[k];
            const int f = Fila(c.nodoFijado);
            solver_.SumarDiagonal(f, kCBig);
            b_[f] += kCBig * c.cargaFijada;
            continue;
        }
        solver_.SumarRama(static_cast<int>(k), c.p);
        const double libre = caudal_[k] - c.y;
        if (fa >= 0) b_[fa] += -libre + (fb < 0 ? c.p * carga_[l.nodo2] : 0.0);
        if (fb >= 0) b_[fb] += libre + (fa < 0 ? c.p * carga_[l.nodo1] : 0.0);
    }
    if (!solver_.Resolver(b_, x_)) return false;
    for (int j = 0; j < nU; ++j) carga_[j] = x_[j];

    error = {};
    double sumaCambio = 0.0;
    double sumaCaudal = 0.0;
    auto actualizar = [&](double& caudal, double cambio) {
        cambio *= relajacion;
        caudal += cambio;
        sumaCambio += std::abs(cambio);
        sumaCaudal += std::abs(caudal);
        error.maxCambio = std::max(error.maxCambio, std::abs(cambio));
    };
    for (std::size_t k = 0; k < proyecto_.lineas.size(); ++k) {
        const TCoeficiente& c = coef_[k];
        if (c.nodoFijado >= 0) continue;
        const TLinea& l = proyecto_.lineas[k];
        const double cambio = -c.y + c.p * (carga_[l.nodo1] - carga_[l.nodo2]);
        // the loss law's imbalance at the old flow: (H1 - H2) - h(q) = dq / p
        if (c.ley) error.maxCarga = std::max(error.maxCarga, std::abs(cambio) / c.p);
        actualizar(caudal_[k], cambio);
    }
    for (int j = 0; j < nU; ++j) {
        if (proyecto_.nodos[j].coefEmisor <= 0.0) continue;
        actualizar(emisor_[j], -yEmisor_[j] + pEmisor_[j] * (carga_[j] - proyecto_.nodos[j].elevacion));
    }
    for (std::size_t k = 0; k < proyecto_.lineas.size(); ++k) {
        const TCoeficiente& c = coef_[k];
        if (c.nodoFijado < 0) continue;
        actualizar(caudal_[k], CaudalPorContinuidad(static_cast<int>(k), c.nodoFijado) - caudal_[k]);
    }
    // a network without flow converges on the absolute change
    error.relativo = sumaCambio / std::max(sumaCaudal, kQTol);
    return true;
}

bool TMotorHidraulico::Convergio(const TError& error) const
{
    const TOpciones& op = proyecto_.opciones;
    return error.relativo <= op.precision && (op.errorCarga <= 0.0 || error.maxCarga <= op.errorCarga) &&
           (op.cambioCaudal <= 0.0 || error.maxCambio <= op.cambioCaudal);
}

TMotorHidraulico::TEstado TMotorHidraulico::EstadoRetencion(int k) const
{
    const TLinea& l = proyecto_.lineas[k];
    const double dh = carga_[l.nodo1] - carga_[l.nodo2];
    const double q = caudal_[k];
    if (std::abs(dh) > kHTol) {
        return (dh < -kHTol || q < -kQTol) ? TEstado::Cerrado : TEstado::Abierto;
    }
    return q < -kQTol ? TEstado::Cerrado : estado_[k];
}

TMotorHidraulico::TEstado TMotorHidraulico::EstadoBomba(int k) const
{
    const TLinea& l = proyecto_.lineas[k];
    // a pump stopped for lack of head is tried open again; at speed 0 it carries no flow
    // (see Coeficiente) and keeps its status
    const TEstado estado = estado_[k] == TEstado::CerradoCarga ? TEstado::Abierto : estado_[k];
    const double w = velocidad_[k];
    if (w <= 0.0 || estado != TEstado::Abierto) return estado;
    // closed when it cannot give the head asked of it or would run backwards
    const double ganancia = carga_[l.nodo2] - carga_[l.nodo1];
    if (ganancia > Curva(k).GetAlturaMaxima(w) + kHTol) return TEstado::CerradoCarga;
    return caudal_[k] < -kQTol ? TEstado::CerradoCarga : TEstado::Abierto;
}

TMotorHidraulico::TEstado TMotorHidraulico::EstadoFCV(int k) const
{
    const TLinea& l = proyecto_.lineas[k];
    const double dh = carga_[l.nodo1] - carga_[l.nodo2];
    const double q = caudal_[k];
    if (dh < -kHTol || q < -kQTol) return TEstado::AbiertoSinControl;
    if (estado_[k] == TEstado::AbiertoSinControl && q >= l.consigna) return TEstado::Activo;
    return estado_[k];
}

TMotorHidraulico::TEstado TMotorHidraulico::EstadoPRV(int k) const
{
    const TLinea& l = proyecto_.lineas[k];
    const double hset = CargaConsigna(k);
    const double h1 = carga_[l.nodo1];
    const double h2 = carga_[l.nodo2];
    const double q = caudal_[k];
    switch (estado_[k]) {
    case TEstado::Activo:
        if (q < -kQTol) return TEstado::Cerrado;
        return h1 < hset - kHTol ? TEstado::Abierto : TEstado::Activo;
    case TEstado::Abierto:
        if (q < -kQTol) return TEstado::Cerrado;
        return h2 >= hset + kHTol ? TEstado::Activo : TEstado::Abierto;
    default:
        if (h1 >= hset + kHTol && h2 < hset - kHTol) return TEstado::Activo;
        if (h1 < hset - kHTol && h1 > h2 + kHTol) return TEstado::Abierto;
        return TEstado::Cerrado;
    }
}

TMotorHidraulico::TEstado TMotorHidraulico::EstadoPSV(int k) const
{
    const TLinea& l = proyecto_.lineas[k];
    const double hset = CargaConsigna(k);
    const double h1 = carga_[l.nodo1];
    const double h2 = carga_[l.nodo2];
    const double q = caudal_[k];
    switch (estado_[k]) {
    case TEstado::Activo:
        if (q < -kQTol) return TEstado::Cerrado;
        return h2 > hset + kHTol ? TEstado::Abierto : TEstado::Activo;
    case TEstado::Abierto:
        if (q < -kQTol) return TEstado::Cerrado;
        return h1 < hset - kHTol ? TEstado::Activo : TEstado::Abierto;
    default:
        if (h2 > hset + kHTol && h1 > h2 + kHTol) return TEstado::Abierto;
        if (h1 >= hset + kHTol && h1 > h2 + kHTol) return TEstado::Activo;
        return TEstado::Cerrado;
    }
}

bool TMotorHidraulico::VerificarValvulas()
{
    bool cambio = false;
    for (std::size_t k = 0; k < proyecto_.lineas.size(); ++k) {
        const TTipoLinea tipo = proyecto_.lineas[k].tipo;
        if (fijo_[k] || estado_[k] == TEstado::CerradoTemporal) continue;
        if (tipo != TTipoLinea::PRV && tipo != TTipoLinea::PSV) continue;
        const TEstado nuevo = tipo == TTipoLinea::PRV ? EstadoPRV(static_cast<int>(k))
                                                      : EstadoPSV(static_cast<int>(k));
        if (nuevo != estado_[k]) {
            estado_[k] = nuevo;
            cambio = true;
        }
    }
    return cambio;
}

bool TMotorHidraulico::VerificarLineas()
{
    bool cambio = false;
    for (std::size_t k = 0; k < proyecto_.lineas.size(); ++k) {
        if (fijo_[k] || estado_[k] == TEstado::CerradoTemporal) continue;
        const int i = static_cast<int>(k);
        TEstado nuevo = estado_[k];
        switch (proyecto_.lineas[k].tipo) {
        case TTipoLinea::TuboCV: nuevo = EstadoRetencion(i); break;
        case TTipoLinea::Bomba: nuevo = EstadoBomba(i); break;
        case TTipoLinea::FCV: nuevo = EstadoFCV(i); break;
        default: break;
        }
        if (nuevo != estado_[k]) {
            estado_[k] = nuevo;
            cambio = true;
        }
    }
    return VerificarTanques() || cambio;
}

bool TMotorHidraulico::VerificarTanques()
{
    bool cambio = false;
    for (std::size_t k = 0; k < proyecto_.lineas.size(); ++k) {
        const TLinea& l = proyecto_.lineas[k];
        if (!EsTanque(l.nodo1) && !EsTanque(l.nodo2)) continue;
        if (fijo_[k] && estado_[k] == TEstado::Cerrado) continue;
        const bool abierto = !EstaCerrado(estado_[k]);
        if (!abierto && estado_[k] != TEstado::CerradoTemporal) continue;
        bool cerrar = false;
        for (auto [tanque, otro, signo] : {std::tuple{l.nodo1, l.nodo2, -1}, std::tuple{l.nodo2, l.nodo1, +1}}) {
            if (!EsTanque(tanque)) continue;
            const TNodo& t = proyecto_.nodos[tanque];
            const bool lleno = carga_[tanque] >= t.elevacion + t.nivelMax - kHTol;
            const bool vacio = carga_[tanque] <= t.elevacion + t.nivelMin + kHTol;
            if (!lleno && !vacio) continue;
            // direction of the flow at the tank: +1 entering, -1 leaving, 0 none
            int sentido = 0;
            if (l.tipo == TTipoLinea::Bomba) {
                sentido = signo;
            } else if (abierto) {
                const double q = signo * caudal_[k];
                sentido = q > 0.0 ? 1 : (q < 0.0 ? -1 : 0);
            } else {
                const double dh = carga_[otro] - carga_[tanque];
                sentido = dh > kHTol ? 1 : (dh < -kHTol ? -1 : 0);
                if (l.tipo == TTipoLinea::TuboCV && sentido != signo) sentido = 0;
            }
            if ((lleno && sentido > 0) || (vacio && sentido < 0)) cerrar = true;
        }
        if (cerrar && abierto) {
            estadoPrevio_[k] = estado_[k];
            estado_[k] = TEstado::CerradoTemporal;
            cambio = true;
        } else if (!cerrar && !abierto) {
            estado_[k] = estadoPrevio_[k];
            cambio = true;
        }
    }
    return cambio;
}

int TMotorHidraulico::Resolver()
{
    for (const TLinea& l : proyecto_.lineas) {
        if (l.recalcular) {
            CalcularCoeficientesLineas();
            break;
        }
    }
    ActualizarCondiciones();
    VerificarTanques();

    const TOpciones& op = proyecto_.opciones;
    const int maxEnsayos = std::max(op.ensayos, 1);
    const int total = maxEnsayos + std::max(op.ensayosExtra, 0);
    // an emitter switched on since the last solution starts from 1 ft of pressure
    for (int j = 0; j < proyecto_.nUniones; ++j) {
        if (emisor_[j] == 0.0) emisor_[j] = proyecto_.nodos[j].coefEmisor;
    }
    convergio_ = false;
    int ensayo = 0;
    // below DAMPLIMIT the flow changes are damped and PRVs and PSVs are checked; without
    // it, no damping and valve checks at every trial
    bool bajoLimite = op.limiteAmortiguacion <= 0.0;
    while (ensayo < total) {
        ++ensayo;
        const bool congelado = ensayo > maxEnsayos;
        TError error;
        const double relajacion = op.limiteAmortiguacion > 0.0 && bajoLimite ? 0.6 : 1.0;
        if (!Ensayar(relajacion, error)) return kErrorSinSolucion;
        bajoLimite = bajoLimite || error.relativo < op.limiteAmortiguacion;
        bool cambio = false;
        if (!congelado) {
            if (bajoLimite) cambio = VerificarValvulas();
            if (op.frecuenciaVerificacion > 0 && ensayo % op.frecuenciaVerificacion == 0 &&
                ensayo <= op.maxVerificacion) {
                cambio = VerificarLineas() || cambio;
            }
        }
        if (Convergio(error) && !cambio && (congelado || !VerificarLineas())) {
            convergio_ = true;
            break;
        }
    }
    inestable_ = convergio_ && ensayo > maxEnsayos;
    GuardarResultados();
    return Avisos();
}

double TMotorHidraulico::CaudalNetoNodo(int nodo) const
{
    double neto = 0.0;
    for (auto [k, s] : adyacentes_[nodo]) {
        if (!EstaCerrado(estado_[k])) neto += s * caudal_[k];
    }
    return neto;
}

bool TMotorHidraulico::HayNodosDesconectados() const
{
    const int nNodos = static_cast<int>(proyecto_.nodos.size());
    std::vector<bool> alcanzado(nNodos, false);
    std::deque<int> cola;
    for (int i = proyecto_.nUniones; i < nNodos; ++i) {
        alcanzado[i] = true;
        cola.push_back(i);
    }
    while (!cola.empty()) {
        const int i = cola.front();
        cola.pop_front();
        for (auto [k, s] : adyacentes_[i]) {
            if (EstaCerrado(estado_[k])) continue;
            const TLinea& l = proyecto_.lineas[k];
            const int otro = s > 0 ? l.nodo1 : l.nodo2;
            if (!alcanzado[otro]) {
                alcanzado[otro] = true;
                cola.push_back(otro);
            }
        }
    }
    for (int j = 0; j < proyecto_.nUniones; ++j) {
        if (!alcanzado[j] && demanda_[j] > 0.0) return true;
    }
    return false;
}

int TMotorHidraulico::Avisos() const
{
    int aviso = 0;
    if (!convergio_) aviso = kAvisoDesequilibrio;
    else if (inestable_) aviso = kAvisoInestable;
    if (HayNodosDesconectados()) aviso = kAvisoDesconectado;
    for (std::size_t k = 0; k < proyecto_.lineas.size(); ++k) {
        const TLinea& l = proyecto_.lineas[k];
        if (l.tipo == TTipoLinea::Bomba && !fijo_[k] &&
            (estado_[k] == TEstado::CerradoCarga ||
             (!EstaCerrado(estado_[k]) && caudal_[k] > Curva(k).GetCaudalMaximo(velocidad_[k])))) {
            aviso = kAvisoBombas;
        }
    }
    for (std::size_t k = 0; k < proyecto_.lineas.size(); ++k) {
        if (estado_[k] == TEstado::AbiertoSinControl) aviso = kAvisoValvulas;
    }
    for (int j = 0; j < proyecto_.nUniones; ++j) {
        if (demanda_[j] > 0.0 && carga_[j] < proyecto_.nodos[j].elevacion) aviso = kAvisoPresionNegativa;
    }
    return aviso;
}

void TMotorHidraulico::GuardarResultados()
{
    TResultados& res = proyecto_.resultados;
    res.tiempo = tiempo_;
    res.carga = carga_;
    for (std::size_t i = 0; i < proyecto_.nodos.size(); ++i) {
        const int nodo = static_cast<int>(i);
        res.demanda[i] = nodo < proyecto_.nUniones ? demanda_[i] + emisor_[i] : CaudalNetoNodo(nodo);
    }
    for (std::size_t k = 0; k < proyecto_.lineas.size(); ++k) {
        const TLinea& l = proyecto_.lineas[k];
        const bool cerrado = EstaCerrado(estado_[k]);
        res.caudal[k] = cerrado ? 0.0 : caudal_[k];
        res.estado[k] = cerrado ? TEstadoLinea::Cerrado
                                : (estado_[k] == TEstado::Activo ? TEstadoLinea::Activo : TEstadoLinea::Abierto);
        res.consigna[k] = l.tipo == TTipoLinea::Bomba ? velocidad_[k] : (EsTubo(l.tipo) ? l.rugosidad : l.consigna);
    }
}

long TMotorHidraulico::PasoTanques(long paso) const
{
    for (std::size_t i = proyecto_.nUniones; i < proyecto_.nodos.size(); ++i) {
        const TNodo& t = proyecto_.nodos[i];
        if (!NivelVariable(static_cast<int>(i))) continue;
        const double q = CaudalNetoNodo(static_cast<int>(i));
        double segundos = -1.0;
        if (q > 0.0 && volumen_[i] < t.volumenMax) segundos = (t.volumenMax - volumen_[i]) / q;
        if (q < 0.0 && volumen_[i] > t.volumenMin) segundos = (t.volumenMin - volumen_[i]) / q;
        if (segundos < 0.0 || segundos >= static_cast<double>(paso)) continue;
        const long redondeado = std::lround(segundos);
        if (redondeado > 0 && redondeado < paso) paso = redondeado;
    }
    return paso;
}

long TMotorHidraulico::Avanzar()
{
    const TTiempos& t = proyecto_.tiempos;
    if (tiempo_ >= t.duracion) return 0;
    long paso = t.pasoHidraulico > 0 ? t.pasoHidraulico : t.duracion - tiempo_;
    if (t.pasoPatron > 0) paso = std::min(paso, t.pasoPatron - (tiempo_ + t.inicioPatron) % t.pasoPatron);
    // report times are counted in report steps from time 0, as the reference engine does
    if (t.pasoInforme > 0) paso = std::min(paso, t.pasoInforme - tiempo_ % t.pasoInforme);
    paso = std::min(PasoTanques(paso), t.duracion - tiempo_);
    for (std::size_t i = proyecto_.nUniones; i < proyecto_.nodos.size(); ++i) {
        const TNodo& nodo = proyecto_.nodos[i];
        if (!NivelVariable(static_cast<int>(i))) continue;
        volumen_[i] += CaudalNetoNodo(static_cast<int>(i)) * static_cast<double>(paso);
        volumen_[i] = std::clamp(volumen_[i], nodo.volumenMin, nodo.volumenMax);
        carga_[i] = nodo.elevacion + NivelTanque(nodo, volumen_[i]);
    }
    tiempo_ += paso;
    return paso;
}
