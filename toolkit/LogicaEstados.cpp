/*
 * Decides which links are open, closed or controlling from the heads and flows of the current
 * solution. VerificarValvulas handles pressure valves and VerificarLineas the remaining checks,
 * and both write the new statuses into the given state and report whether one differs. The rules
 * compare against kHTol and kQTol, so small numerical noise does not flip a status.
 */
#include "toolkit/LogicaEstados.h"

#include "toolkit/LeyesHidraulicas.h"

namespace nalvoend {

// The three arguments are kept as references, so they must outlive this object, and later changes
// to them are seen here.
TLogicaEstados::TLogicaEstados(const TProyecto& proyecto, const std::vector<TCurvaBomba>& curvas,
                               const std::vector<int>& curvaDe)
    : proyecto_(proyecto), curvas_(curvas), curvaDe_(curvaDe)
{
}

bool TLogicaEstados::EsFija(int k) const
{
    const TLinea& l = proyecto_.lineas[k];
    return EsValvula(l.tipo) && l.estadoInicial != TEstadoLinea::Activo;
}

bool TLogicaEstados::NivelVariable(int nodo) const
{
    const TNodo& n = proyecto_.nodos[nodo];
    return n.tipo == TTipoNodo::Tanque && n.diametro > 0.0;
}

TEstado TLogicaEstados::EstadoRetencion(TEstado actual, double dh, double q)
{
    // dh is positive when the start node has the higher head. A clear head difference forward
    // opens the valve unless the flow runs backwards, and a clear one backward closes it. In
    // between, as with dh = 0.0002 and no flow, the status stays.
    if (dh > kHTol) return q < -kQTol ? TEstado::Cerrado : TEstado::Abierto;
    if (dh < -kHTol) return TEstado::Cerrado;
    return q < -kQTol ? TEstado::Cerrado : actual;
}

TEstado TLogicaEstados::EstadoBomba(int k, const TEstadoHidraulico& e) const
{
    const TLinea& l = proyecto_.lineas[k];
    const double ganancia = e.carga[l.nodo2] - e.carga[l.nodo1];
    // curvaDe_ holds -1 for links that are not pumps, so this is only valid for a pump. The
    // curve's highest head is taken at the current speed.
    const double maxima = curvas_[curvaDe_[k]].GetAlturaMaxima(e.velocidad[k]);
    return ganancia > maxima + kHTol ? TEstado::CerradoCarga : TEstado::Abierto;
}

TEstado TLogicaEstados::EstadoFCV(TEstado actual, double dh, double q, double consigna)
{
    // An FCV gives up control when head or flow runs backwards, and takes it back once the flow
    // reaches the setting.
    if (dh < -kHTol || q < -kQTol) return TEstado::AbiertoSinControl;
    if (actual == TEstado::AbiertoSinControl && q >= consigna) return TEstado::Activo;
    return actual;
}

TLogicaEstados::TMedidaValvula TLogicaEstados::Medir(int k, const TEstadoHidraulico& e) const
{
    const TLinea& l = proyecto_.lineas[k];
    // A PRV holds the pressure at its end node and a PSV at its start node. The setting is added
    // to that node's elevation to compare it with heads: 100 ft and a setting of 50 ft give 150.
    const int controlado = l.tipo == TTipoLinea::PRV ? l.nodo2 : l.nodo1;
    const double q = e.caudal[k];
    return {proyecto_.nodos[controlado].elevacion + l.consigna, e.carga[l.nodo1], e.carga[l.nodo2], q,
            leyes::CoeficienteMenor(l.coefMenores, l.diametro) * q * q};
}

TEstado TLogicaEstados::EstadoPRV(TEstado actual, const TMedidaValvula& v)
{
    switch (actual) {
    case TEstado::Activo:
        // An active PRV opens fully when the inlet head less the open loss cannot reach the
        // setting. For a setting head of 150, h1 = 149 with a loss of 1 leaves 148, so it opens.
        return v.h1 - v.perdida < v.hset - kHTol ? TEstado::Abierto : TEstado::Activo;
    case TEstado::Abierto:
        return v.h2 >= v.hset + kHTol ? TEstado::Activo : TEstado::Abierto;
    default:
        // A closed PRV becomes active if the inlet can supply the setting and the outlet lies
        // below it, and opens if the inlet is too low but still above the outlet.
        if (v.h1 >= v.hset + kHTol && v.h2 < v.hset - kHTol) return TEstado::Activo;
        if (v.h1 < v.hset - kHTol && v.h1 > v.h2 + kHTol) return TEstado::Abierto;
        return TEstado::Cerrado;
    }
}

TEstado TLogicaEstados::EstadoPSV(TEstado actual, const TMedidaValvula& v)
{
    switch (actual) {
    case TEstado::Activo:
        // Mirror image of the PRV: the outlet head plus the open loss is what the inlet would have
        // with the valve fully open.
        return v.h2 + v.perdida > v.hset + kHTol ? TEstado::Abierto : TEstado::Activo;
    case TEstado::Abierto:
        return v.h1 < v.hset - kHTol ? TEstado::Activo : TEstado::Abierto;
    default:
        if (v.h2 > v.hset + kHTol && v.h1 > v.h2 + kHTol) return TEstado::Abierto;
        if (v.h1 >= v.hset + kHTol && v.h1 > v.h2 + kHTol) return TEstado::Activo;
        return TEstado::Cerrado;
    }
}

TEstado TLogicaEstados::EstadoValvulaPresion(int k, const TEstadoHidraulico& e) const
{
    const TEstado actual = e.estado[k];
    const TMedidaValvula v = Medir(k, e);
    // a reverse flow closes an active or open valve, and one that cannot hold its pressure
    const bool inversa = v.q < -kQTol;
    switch (actual) {
    case TEstado::Activo:
    case TEstado::Abierto:
        if (inversa) return TEstado::Cerrado;
        break;
    case TEstado::AbiertoSinPresion:
        // A valve left open for lack of pressure is not tested against its setting again here;
        // only reverse flow changes it.
        return inversa ? TEstado::Cerrado : actual;
    case TEstado::Cerrado:
        break;
    default:
        return actual;
    }
    return proyecto_.lineas[k].tipo == TTipoLinea::PRV ? EstadoPRV(actual, v) : EstadoPSV(actual, v);
}

bool TLogicaEstados::VerificarValvulas(TEstadoHidraulico& e) const
{
    bool cambio = false;
    for (std::size_t k = 0; k < proyecto_.lineas.size(); ++k) {
        const int i = static_cast<int>(k);
        const TTipoLinea tipo = proyecto_.lineas[k].tipo;
        if ((tipo != TTipoLinea::PRV && tipo != TTipoLinea::PSV) || EsFija(i)) continue;
        const TEstado nuevo = EstadoValvulaPresion(i, e);
        cambio = cambio || nuevo != e.estado[k];
        e.estado[k] = nuevo;
    }
    return cambio;
}

TEstado TLogicaEstados::EstadoTanque(int k, TEstado actual, const TEstadoHidraulico& e) const
{
    // A link already closed needs no further closing, and this keeps the reason for which it was
    // closed.
    if (EstaCerrado(actual)) return actual;
    const TLinea& l = proyecto_.lineas[k];
    // the tank at the start node when there is one; q leaves the tank, dh is the tank's
    // head less the other end's
    const bool alInicio = proyecto_.nodos[l.nodo1].tipo == TTipoNodo::Tanque;
    const int tanque = alInicio ? l.nodo1 : l.nodo2;
    if (!NivelVariable(tanque)) return actual;
    const int otro = alInicio ? l.nodo2 : l.nodo1;
    const double q = alInicio ? e.caudal[k] : -e.caudal[k];
    const double dh = e.carga[tanque] - e.carga[otro];
    const TNodo& t = proyecto_.nodos[tanque];
    const bool bomba = l.tipo == TTipoLinea::Bomba;
    TEstado nuevo = actual;
    // A pipe is judged as if it were a check valve leading out of the tank, a pump by the end the
    // tank is on. With elevation 100 and a top level of 20, the limit is reached at 119.9995.
    if (e.carga[tanque] >= t.elevacion + t.nivelMax - kHTol && !t.desborde) {
        // no flow into a full tank
        const bool entra = bomba ? !alInicio : EstadoRetencion(TEstado::Abierto, dh, q) == TEstado::Cerrado;
        if (entra) nuevo = TEstado::CerradoTemporal;
    }
    // Here the check starts from closed and above from open, so heads and flows within the
    // tolerances leave the link alone in both cases.
    if (e.carga[tanque] <= t.elevacion + t.nivelMin + kHTol) {
        // no flow out of an empty tank
        const bool sale = bomba ? alInicio : EstadoRetencion(TEstado::Cerrado, dh, q) == TEstado::Abierto;
        if (sale) nuevo = TEstado::CerradoTemporal;
    }
    return nuevo;
}

bool TLogicaEstados::VerificarLineas(TEstadoHidraulico& e) const
{
    bool cambio = false;
    for (std::size_t k = 0; k < proyecto_.lineas.size(); ++k) {
        const int i = static_cast<int>(k);
        const TLinea& l = proyecto_.lineas[k];
        const TEstado anterior = e.estado[k];
        // links closed by the checks are tried open again
        TEstado nuevo = anterior == TEstado::CerradoCarga || anterior == TEstado::CerradoTemporal
                            ? TEstado::Abierto
                            : anterior;
        const double dh = e.carga[l.nodo1] - e.carga[l.nodo2];
        if (l.tipo == TTipoLinea::TuboCV) nuevo = EstadoRetencion(nuevo, dh, e.caudal[k]);
        if (l.tipo == TTipoLinea::Bomba && !EstaCerrado(nuevo) && e.velocidad[k] > 0.0) nuevo = EstadoBomba(i, e);
        // an FCV's check starts from the status it had, even when closed by a tank
        if (l.tipo == TTipoLinea::FCV && !EsFija(i)) nuevo = EstadoFCV(anterior, dh, e.caudal[k], l.consigna);
        if (proyecto_.nodos[l.nodo1].tipo == TTipoNodo::Tanque || proyecto_.nodos[l.nodo2].tipo == TTipoNodo::Tanque) {
            nuevo = EstadoTanque(i, nuevo, e);
        }
        // The comparison is with the status before the trial opening, so a link reopened and
        // closed again for the same reason is no change.
        cambio = cambio || nuevo != anterior;
        e.estado[k] = nuevo;
    }
    return cambio;
}

}  // namespace nalvoend
