// C interface of the toolkit: project, time, pattern, node and link functions. Values are
// converted between the file's units and the project's internal units here.
#include "toolkit/nalvoend.h"

#include "toolkit/CodigosError.h"
#include "toolkit/LeyesHidraulicas.h"
#include "toolkit/Sesion.h"

#include <cmath>
#include <cstring>
#include <new>
#include <string>

using namespace nalvoend;
using namespace nalvoend::codigos;

namespace {

// Gives null while no project is open. The exported functions below that use it test this first,
// so a missing project is reported ahead of any bad argument.
TProyecto* Abierto() { return TSesion::GetInstance().GetProyecto(); }

// Turns a null C string into an empty one, because building a std::string from a null pointer is
// undefined behaviour.
std::string Texto(const char* c) { return c ? std::string(c) : std::string(); }

// A valve setting in internal units to the file's units; a GPV reports its curve.
double ConsignaArchivo(const TProyecto& p, const TLinea& l, double consigna) {
    // The curve index counts from zero and callers count from one, so index 2 is reported as 3 and
    // no unit factor applies.
    if (l.tipo == TTipoLinea::GPV) return l.curva + 1;
    return consigna * FactorConsigna(p.factores, l.tipo);
}

double Rugosidad(const TProyecto& p, const TLinea& l) {
    // Only the Darcy-Weisbach roughness is a length and needs converting; the Hazen-Williams and
    // Manning coefficients pass through unchanged.
    return p.opciones.formula == TFormulaPerdidas::DW ? l.rugosidad * p.factores.rugosidadDW : l.rugosidad;
}

// Pipes report their roughness as setting, pumps their speed, valves their setting.
double Consigna(const TProyecto& p, const TLinea& l, double consigna) {
    // A pump's speed is a ratio to its nominal speed, so it has no unit to convert. For a pipe the
    // consigna argument is ignored and the roughness is returned.
    if (l.tipo == TTipoLinea::Bomba) return consigna;
    if (EsValvula(l.tipo)) return ConsignaArchivo(p, l, consigna);
    return Rugosidad(p, l);
}

// Reads one node property in the file's units. The index i counts from zero and must already be in
// range, since nothing here checks it. An unknown parameter returns an error and leaves v
// untouched.
int ValorNodo(const TProyecto& p, int i, int parametro, double& v) {
    const TNodo& n = p.nodos[i];
    const TFactores& f = p.factores;
    const TResultados& r = p.resultados;
    const bool tanque = n.tipo == TTipoNodo::Tanque;
    const bool union_ = n.tipo == TTipoNodo::Union;
    // Head above the node's elevation, still in internal units: the basis of both the pressure and
    // the current tank volume.
    const double nivel = r.carga[i] - n.elevacion;
    switch (parametro) {
        case EN_ELEVATION: v = n.elevacion * f.longitud; return 0;
        // Only the first demand of the node is reported; a node without demands gives 0.
        case EN_BASEDEMAND: v = n.demandas.empty() ? 0.0 : n.demandas.front().base * f.caudal; return 0;
        case EN_PATTERN:
            // A junction takes its pattern from its first demand, other nodes from their own
            // field. Adding one turns -1, no pattern, into 0 and index 0 into pattern 1.
            v = (union_ ? (n.demandas.empty() ? -1 : n.demandas.front().patron) : n.patron) + 1;
            return 0;
        case EN_EMITTER: v = EmisorAArchivo(p, n.coefEmisor); return 0;
        case EN_INITQUAL: v = n.calidadInicial; return 0;
        case EN_TANKLEVEL: v = tanque ? n.nivelInicial * f.longitud : 0.0; return 0;  // the initial level
        case EN_DEMAND: v = r.demanda[i] * f.caudal; return 0;
        case EN_HEAD: v = r.carga[i] * f.longitud; return 0;
        case EN_PRESSURE: v = nivel * f.presion; return 0;
        case EN_INITVOLUME: v = n.volumenInicial * f.volumen; return 0;
        case EN_TANKDIAM: v = n.diametro * f.longitud; return 0;
        case EN_MINVOLUME: v = n.volumenMin * f.volumen; return 0;
        case EN_VOLCURVE: v = n.curvaVolumen + 1; return 0;
        case EN_MINLEVEL: v = n.nivelMin * f.longitud; return 0;
        case EN_MAXLEVEL: v = n.nivelMax * f.longitud; return 0;
        // The volume follows from the current level, not the initial one; nodes that are not tanks
        // give 0 without calling VolumenTanque.
        case EN_TANKVOLUME: v = tanque ? VolumenTanque(n, nivel) * f.volumen : 0.0; return 0;
        case EN_MAXVOLUME: v = n.volumenMax * f.volumen; return 0;
        case EN_CANOVERFLOW: v = n.desborde ? 1.0 : 0.0; return 0;
        // These codes are accepted but have no value in this toolkit: the caller gets 0 with a
        // success code, unlike an unknown code, which is an error.
        case EN_SOURCEQUAL: case EN_SOURCEPAT: case EN_SOURCETYPE: case EN_QUALITY:
        case EN_SOURCEMASS: case EN_MIXMODEL: case EN_MIXZONEVOL: case EN_MIXFRACTION:
        case EN_TANK_KBULK: case EN_DEMANDDEFICIT:
            v = 0.0;
            return 0;
        default: return kParametroInvalido;
    }
}

// Link counterpart of ValorNodo, with the same contract: k counts from zero and is already
// checked, and v is written only on success.
int ValorLinea(const TProyecto& p, int k, int parametro, double& v) {
    const TLinea& l = p.lineas[k];
    const TFactores& f = p.factores;
    const TResultados& r = p.resultados;
    const bool bomba = l.tipo == TTipoLinea::Bomba;
    // The status comes from the results, so it can differ from the initial status reported by
    // EN_INITSTATUS.
    const bool cerrado = r.estado[k] == TEstadoLinea::Cerrado;
    switch (parametro) {
        case EN_DIAMETER: v = bomba ? 0.0 : l.diametro * f.diametro; return 0;
        case EN_LENGTH: v = l.longitud * f.longitud; return 0;
        case EN_ROUGHNESS: v = Rugosidad(p, l); return 0;
        case EN_MINORLOSS: v = l.coefMenores; return 0;
        case EN_INITSTATUS: v = l.estadoInicial == TEstadoLinea::Cerrado ? EN_CLOSED : EN_OPEN; return 0;
        // Reads the stored initial value, whereas EN_SETTING passes the current one from the
        // results through the same conversion.
        case EN_INITSETTING: v = Consigna(p, l, bomba ? l.velocidad : l.consigna); return 0;
        case EN_KBULK: v = l.kBulk; return 0;
        case EN_KWALL: v = l.kWall; return 0;
        case EN_FLOW: v = r.caudal[k] * f.caudal; return 0;
        case EN_VELOCITY: {
            const double area = leyes::Area(l.diametro);
            // The velocity has no sign, whatever the flow direction: a flow of -0.02 through an
            // area of 0.01 gives 2 before the unit factor. The area test avoids dividing by zero.
            v = bomba || area <= 0.0 ? 0.0 : std::abs(r.caudal[k]) / area * f.velocidad;
            return 0;
        }
        case EN_HEADLOSS: {
            // total loss, as a positive number except for pumps (minus the head gain)
            const double dh = cerrado ? 0.0 : (r.carga[l.nodo1] - r.carga[l.nodo2]) * f.longitud;
            // With heads of 10 at the first node and 35 at the second, a pump gives -25 and a pipe
            // gives 25. A closed link gives 0 even when its end heads differ.
            v = bomba ? dh : std::abs(dh);
            return 0;
        }
        case EN_STATUS: v = cerrado ? EN_CLOSED : EN_OPEN; return 0;
        case EN_SETTING: v = Consigna(p, l, r.consigna[k]); return 0;
        case EN_LINKPATTERN: v = l.patron + 1; return 0;
        case EN_PUMP_POWER: v = l.potencia * f.potencia; return 0;
        case EN_PUMP_HCURVE: v = l.curva + 1; return 0;
        case EN_ENERGY: case EN_LINKQUAL: case EN_PUMP_STATE: case EN_PUMP_EFFIC:
        case EN_PUMP_ECURVE: case EN_PUMP_ECOST: case EN_PUMP_EPAT:
            v = 0.0;
            return 0;
        default: return kParametroInvalido;
    }
}

}  // namespace

extern "C" {

// Running out of memory becomes an error code here, because an exception must not reach a C
// caller. The session is closed first so that no partly loaded project stays open.
int ENopen(const char* inpFile, const char* rptFile, const char* outFile) {
    try {
        return TSesion::GetInstance().Abrir(Texto(inpFile), Texto(rptFile), Texto(outFile));
    } catch (const std::bad_alloc&) {
        TSesion::GetInstance().Cerrar();
        return kMemoriaInsuficiente;
    }
}

int ENclose(void) { return TSesion::GetInstance().Cerrar(); }

int ENgettimeparam(int param, long* value) {
    const TProyecto* p = Abierto();
    if (!p) return kSinProyecto;
    if (!value) return kArgumentoInvalido;
    const TTiempos& t = p->tiempos;
    switch (param) {
        case EN_DURATION: *value = t.duracion; return 0;
        case EN_HYDSTEP: *value = t.pasoHidraulico; return 0;
        case EN_QUALSTEP: *value = t.pasoCalidad; return 0;
        case EN_PATTERNSTEP: *value = t.pasoPatron; return 0;
        case EN_PATTERNSTART: *value = t.inicioPatron; return 0;
        case EN_REPORTSTEP: *value = t.pasoInforme; return 0;
        case EN_REPORTSTART: *value = t.inicioInforme; return 0;
        case EN_RULESTEP: *value = t.pasoReglas; return 0;
        case EN_STATISTIC: *value = t.estadistica; return 0;
        case EN_STARTTIME: *value = t.horaInicio; return 0;
        // The time reached by the hydraulic run, taken from the results and not from the project's
        // time options.
        case EN_HTIME: *value = p->resultados.tiempo; return 0;
        // No binary output is written, so no reporting periods are saved.
        case EN_PERIODS: case EN_QTIME: case EN_HALTFLAG: case EN_NEXTEVENT: case EN_NEXTEVENTTANK: *value = 0; return 0;
        default: return kParametroInvalido;
    }
}

// The index is written even when the search fails, so the caller must look at the return code and
// not only at the output.
int ENgetpatternindex(const char* id, int* index) {
    const TProyecto* p = Abierto();
    if (!p) return kSinProyecto;
    if (!index) return kArgumentoInvalido;
    *index = p->BuscarPatron(Texto(id)) + 1;
    return *index > 0 ? 0 : kPatronIndefinido;
}

int ENgetpatternlen(int index, int* len) {
    const TProyecto* p = Abierto();
    if (!p) return kSinProyecto;
    if (!len) return kArgumentoInvalido;
    // Pattern numbers run from 1 to the pattern count; 0, which stands for no pattern elsewhere,
    // is refused.
    if (index < 1 || index > static_cast<int>(p->patrones.size())) return kPatronIndefinido;
    *len = static_cast<int>(p->patrones[index - 1].factores.size());
    return 0;
}

int ENgetpatternvalue(int index, int period, EN_API_FLOAT_TYPE* value) {
    const TProyecto* p = Abierto();
    if (!p) return kSinProyecto;
    if (!value) return kArgumentoInvalido;
    if (index < 1 || index > static_cast<int>(p->patrones.size())) return kPatronIndefinido;
    const auto& factores = p->patrones[index - 1].factores;
    // Periods count from one and do not wrap round: in a pattern of 24 factors, period 24 is valid
    // and 25 is refused.
    if (period < 1 || period > static_cast<int>(factores.size())) return kParametroInvalido;
    *value = factores[period - 1];
    return 0;
}

int ENgetnodeindex(const char* id, int* index) {
    const TProyecto* p = Abierto();
    if (!p) return kSinProyecto;
    if (!index) return kArgumentoInvalido;
    *index = p->BuscarNodo(Texto(id)) + 1;
    return *index > 0 ? 0 : kNodoIndefinido;
}

int ENgetnodevalue(int index, int property, EN_API_FLOAT_TYPE* value) {
    const TProyecto* p = Abierto();
    if (!p) return kSinProyecto;
    if (!value) return kArgumentoInvalido;
    if (index < 1 || index > static_cast<int>(p->nodos.size())) return kNodoIndefinido;
    // From here on the index counts from zero, as ValorNodo expects.
    return ValorNodo(*p, index - 1, property, *value);
}

// Only the elevation and the emitter coefficient can be changed. Values arrive in the file's units
// and are stored in internal ones.
int ENsetnodevalue(int index, int property, EN_API_FLOAT_TYPE value) {
    TProyecto* p = Abierto();
    if (!p) return kSinProyecto;
    if (index < 1 || index > static_cast<int>(p->nodos.size())) return kNodoIndefinido;
    TNodo& n = p->nodos[index - 1];
    // This comes before the switch, so a NaN or infinity is reported as an illegal value even with
    // an unknown property.
    if (!std::isfinite(value)) return kValorIlegal;
    switch (property) {
        case EN_ELEVATION: {
            const double elevacion = value / p->factores.longitud;
            // A reservoir's head is its elevation, so both change together and EN_HEAD is right
            // without a new run. Other nodes keep their last head, so their EN_PRESSURE shifts as
            // soon as the elevation changes.
            if (n.tipo == TTipoNodo::Embalse) p->resultados.carga[index - 1] = elevacion;
            n.elevacion = elevacion;
            return 0;
        }
        case EN_EMITTER:
            if (value < 0.0) return kValorNodoIlegal;
            // On a tank or reservoir a valid coefficient is ignored and the call still succeeds.
            if (n.tipo == TTipoNodo::Union) n.coefEmisor = EmisorAInterno(*p, value);
            return 0;
        default: return kParametroInvalido;
    }
}

// The caller's buffer must hold EN_MAXID + 1 characters, 32 in all, because the terminator is
// written after the text.
int ENgetlinkid(int index, char* id) {
    const TProyecto* p = Abierto();
    if (!p) return kSinProyecto;
    if (!id) return kArgumentoInvalido;
    if (index < 1 || index > static_cast<int>(p->lineas.size())) return kLineaIndefinida;
    const std::string& texto = p->lineas[index - 1].id;
    // A longer identifier is cut to EN_MAXID characters instead of running past the caller's
    // buffer.
    const size_t n = std::min<size_t>(texto.size(), EN_MAXID);
    std::memcpy(id, texto.data(), n);
    id[n] = '\0';
    return 0;
}

int ENgetlinkvalue(int index, int property, EN_API_FLOAT_TYPE* value) {
    const TProyecto* p = Abierto();
    if (!p) return kSinProyecto;
    if (!value) return kArgumentoInvalido;
    if (index < 1 || index > static_cast<int>(p->lineas.size())) return kLineaIndefinida;
    return ValorLinea(*p, index - 1, property, *value);
}

int ENsetlinkvalue(int index, int property, EN_API_FLOAT_TYPE value) {
    TProyecto* p = Abierto();
    if (!p) return kSinProyecto;
    if (index < 1 || index > static_cast<int>(p->lineas.size())) return kLineaIndefinida;
    TLinea& l = p->lineas[index - 1];
    switch (property) {
        case EN_DIAMETER:
            // Written as a negated comparison so that NaN is refused along with zero and negative
            // values; the second test refuses infinity.
            if (!(value > 0.0) || !std::isfinite(value)) return kValorIlegal;
            // A pump has no diameter to set: the call succeeds without a change, matching the 0
            // that EN_DIAMETER reads for it.
            if (l.tipo == TTipoLinea::Bomba) return 0;
            l.diametro = value / p->factores.diametro;
            // Set together with the new diameter to mark the link for recalculation; keep the two
            // assignments paired.
            l.recalcular = true;
            return 0;
        default: return kParametroInvalido;
    }
}

}  // extern "C"
