/*
 * Turns the fields of an [OPTIONS] or [TIMES] line into values of the project's options and times.
 * LeerOpcion and LeerTiempo test the first field against one keyword after another, check the
 * value and return 0 or an input error code, naming the rejected field in detalle where there is
 * one. Both work line by line, so values that depend on other lines are settled afterwards:
 * PasarOpcionesAInternas needs all the options and AjustarTiempos all the times. Until then
 * pressures, head error and flow change stay in file units.
 */
#include "toolkit/LectorOpciones.h"

#include "toolkit/CodigosError.h"
#include "toolkit/TextoInp.h"

#include <algorithm>

namespace nalvoend {

using namespace codigos;

TLectorOpciones::TLectorOpciones(TProyecto& proyecto) : p_(proyecto) {}

// A trace option counts only with its node present, so campos[2] can be read whenever this returns
// true.
bool TLectorOpciones::EsTraza(const std::vector<std::string>& campos) {
    return campos.size() >= 3 && CoincideInp(MayusculasInp(campos[0]), "QUAL") &&
           CoincideInp(MayusculasInp(campos[1]), "TRACE");
}

int TLectorOpciones::LeerOpcion(const std::vector<std::string>& c, std::string& detalle) {
    TOpciones& o = p_.opciones;
    // A keyword without a value is accepted and changes nothing here, while LeerTiempo treats it
    // as a syntax error.
    if (c.size() < 2) return 0;
    const std::string clave = MayusculasInp(c[0]);
    const std::string valor = MayusculasInp(c[1]);
    // Options of two words carry their value in the third field.
    const auto real = [&](size_t campo, double& destino, bool positivo) {
        // The target is written only after the value has passed, so a rejected field leaves the
        // option as it was. A missing field is a syntax error without detail, and a bad number or
        // sign is an option error with the field. With positivo a 0 is refused, as for ACCURACY,
        // while HEADERROR accepts it.
        double v = 0.0;
        if (campo >= c.size()) return kSintaxis;
        if (!LeerNumeroInp(c[campo], v) || (positivo ? v <= 0.0 : v < 0.0)) {
            detalle = c[campo];
            return kOpcion;
        }
        destino = v;
        return 0;
    };
    const auto entero = [&](size_t campo, int& destino) {
        double v = 0.0;
        const int codigo = real(campo, v, false);
        // Decimals are cut off, so 2.7 becomes 2, and the cap at 1.0e9 keeps the cast within the
        // range of a 32-bit int.
        if (codigo == 0) destino = static_cast<int>(std::min(v, 1.0e9));
        return codigo;
    };
    if (CoincideInp(clave, "UNIT")) {
        // The position in this list is the value of TUnidadCaudal, LPS being 5 for example, so
        // both must keep the same order.
        constexpr const char* kUnidades[] = {"CFS", "GPM", "MGD", "IMGD", "AFD", "LPS", "LPM", "MLD", "CMH", "CMD"};
        for (int i = 0; i < 10; ++i) {
            if (valor == kUnidades[i]) {
                o.unidadCaudal = static_cast<TUnidadCaudal>(i);
                return 0;
            }
        }
        detalle = c[1];
        return kOpcion;
    }
    if (CoincideInp(clave, "HEADL")) {
        if (valor == "H-W") o.formula = TFormulaPerdidas::HW;
        else if (valor == "D-W") o.formula = TFormulaPerdidas::DW;
        else if (valor == "C-M") o.formula = TFormulaPerdidas::CM;
        else {
            detalle = c[1];
            return kOpcion;
        }
        return 0;
    }
    if (CoincideInp(clave, "HEADE")) {
        const int codigo = real(1, o.errorCarga, false);
        return codigo;
    }
    if (CoincideInp(clave, "FLOWC")) return real(1, o.cambioCaudal, false);
    if (CoincideInp(clave, "HYDR")) {
        // The line is checked for its form only: USE or SAVE with a third field. No option is set
        // from it.
        if (!(CoincideInp(valor, "USE") || CoincideInp(valor, "SAVE")) || c.size() < 3) return kSintaxis;
        return 0;
    }
    if (CoincideInp(clave, "QUAL")) {
        if (!CoincideInp(valor, "TRACE")) return 0;
        return c.size() < 3 ? kSintaxis : 0;  // the node is checked once the nodes are known
    }
    if (CoincideInp(clave, "VISC")) return real(1, o.viscosidadRelativa, true);
    if (CoincideInp(clave, "DIFF")) {
        // The number is checked and then dropped, so a bad value is still reported although no
        // option holds it.
        double d = 0.0;
        return real(1, d, false);
    }
    if (CoincideInp(clave, "SPECI")) return real(2, o.gravedadEspecifica, true);  // SPECIFIC GRAVITY
    if (CoincideInp(clave, "TRIAL")) {
        const int codigo = entero(1, o.ensayos);
        // entero lets 0 through, and 0.5 also ends as 0 after the cut, so the minimum of one trial
        // is tested here.
        if (codigo == 0 && o.ensayos < 1) {
            detalle = c[1];
            return kOpcion;
        }
        return codigo;
    }
    if (CoincideInp(clave, "ACCU")) return real(1, o.precision, true);
    if (CoincideInp(clave, "UNBA")) {
        // -1 stands for stopping when the trials run out. CONTINUE gives 0 extra trials, or the
        // number in the third field when there is one: "CONTINUE 10" stores 10.
        if (CoincideInp(valor, "STOP")) o.ensayosExtra = -1;
        else if (CoincideInp(valor, "CONT")) {
            o.ensayosExtra = 0;
            if (c.size() > 2) return entero(2, o.ensayosExtra);
        } else {
            detalle = c[1];
            return kOpcion;
        }
        return 0;
    }
    if (CoincideInp(clave, "PATT")) {
        // The ID is taken from the original field, not from the upper-case copy, so it keeps its
        // letter case.
        o.idPatronPorDefecto = c[1];
        return 0;
    }
    if (CoincideInp(clave, "DEMAND")) {
        if (CoincideInp(valor, "MULT")) return real(2, o.multiplicadorDemanda, false);
        if (CoincideInp(valor, "MODEL")) {
            if (c.size() < 3) return kSintaxis;
            const std::string modelo = MayusculasInp(c[2]);
            if (modelo == "DDA") o.demandaPorPresion = false;
            else if (modelo == "PDA") o.demandaPorPresion = true;
            else {
                detalle = c[2];
                return kOpcion;
            }
            return 0;
        }
        return kSintaxis;
    }
    if (CoincideInp(clave, "EMIT")) return real(2, o.exponenteEmisor, true);
    if (CoincideInp(clave, "TOLE")) {
        double t = 0.0;
        return real(1, t, false);
    }
    // Options of earlier versions, accepted and not used.
    for (const char* antigua : {"MAP", "SEGMENTS", "HTOL", "QTOL", "RQTOL", "VERIFY"})
        if (CoincideInp(clave, antigua)) return 0;
    if (CoincideInp(clave, "CHECKF")) return entero(1, o.frecuenciaVerificacion);
    if (CoincideInp(clave, "MAXCH")) return entero(1, o.maxVerificacion);
    if (CoincideInp(clave, "DAMP")) return real(1, o.limiteAmortiguacion, false);
    if (CoincideInp(clave, "MINIMUM")) return real(2, o.presionMinima, false);
    if (CoincideInp(clave, "REQUIRED")) return real(2, o.presionRequerida, false);
    if (CoincideInp(clave, "PRESS")) {
        if (CoincideInp(valor, "EXPO")) return real(2, o.exponentePresion, true);
        if (valor == "PSI") o.unidadPresion = TUnidadPresion::PSI;
        else if (valor == "KPA") o.unidadPresion = TUnidadPresion::KPA;
        else if (CoincideInp(valor, "MET")) o.unidadPresion = TUnidadPresion::Metros;
        else {
            detalle = c[1];
            return kOpcion;
        }
        return 0;
    }
    // Reached when no keyword matched, so the keyword itself is the detail.
    detalle = c[0];
    return kSintaxis;
}

int TLectorOpciones::LeerTiempo(const std::vector<std::string>& c, std::string& detalle) {
    TTiempos& t = p_.tiempos;
    if (c.size() < 2) return kSintaxis;
    const std::string clave = MayusculasInp(c[0]);
    const std::string segunda = MayusculasInp(c[1]);
    // The reader gets the whole line and a starting field rather than one string. A missing field
    // is a syntax error, an unreadable time an option error.
    const auto tiempo = [&](size_t desde, long& destino) {
        if (desde >= c.size()) return kSintaxis;
        if (!LeerTiempoInp(c, desde, destino)) {
            detalle = c[desde];
            return kOpcion;
        }
        return 0;
    };
    if (CoincideInp(clave, "DUR")) return tiempo(1, t.duracion);
    // The second word is optional: "HYDRAULIC TIMESTEP 1:00" has its time in field 2 and
    // "HYDRAULIC 1:00" in field 1. The quality and rule steps follow the same rule.
    if (CoincideInp(clave, "HYD")) return tiempo(CoincideInp(segunda, "TIME") ? 2 : 1, t.pasoHidraulico);
    if (CoincideInp(clave, "QUAL")) return tiempo(CoincideInp(segunda, "TIME") ? 2 : 1, t.pasoCalidad);
    if (CoincideInp(clave, "RULE")) return tiempo(CoincideInp(segunda, "TIME") ? 2 : 1, t.pasoReglas);
    if (CoincideInp(clave, "PATT") || CoincideInp(clave, "REPO")) {
        const bool patron = CoincideInp(clave, "PATT");
        // Pattern and report lines share this branch, but here the second word is required because
        // it tells the step from the start time.
        if (CoincideInp(segunda, "TIME")) return tiempo(2, patron ? t.pasoPatron : t.pasoInforme);
        if (CoincideInp(segunda, "START")) return tiempo(2, patron ? t.inicioPatron : t.inicioInforme);
        detalle = c[1];
        return kSintaxis;
    }
    if (CoincideInp(clave, "START")) return tiempo(CoincideInp(segunda, "CLOCK") ? 2 : 1, t.horaInicio);
    if (CoincideInp(clave, "STAT")) {
        constexpr const char* kEstadisticas[] = {"NONE", "AVERAGE", "MINIMUM", "MAXIMUM", "RANGE"};
        for (int i = 0; i < 5; ++i) {
            // Three letters are enough to tell the five apart, and the index in the list is what
            // gets stored.
            if (CoincideInp(segunda, std::string_view(kEstadisticas[i]).substr(0, 3))) {
                t.estadistica = i;
                return 0;
            }
        }
        detalle = c[1];
        return kOpcion;
    }
    detalle = c[0];
    return kSintaxis;
}

void TLectorOpciones::AjustarTiempos() {
    TTiempos& t = p_.tiempos;
    if (t.pasoPatron <= 0) t.pasoPatron = 3600;
    // The order matters, since each default or bound uses steps already settled. With pattern
    // 7200, report 1800 and hydraulic 3600, the hydraulic step drops to 1800, and an unset quality
    // or rule step then becomes 180.
    if (t.pasoInforme <= 0) t.pasoInforme = t.pasoPatron;
    if (t.pasoHidraulico <= 0) t.pasoHidraulico = 3600;
    t.pasoHidraulico = std::min({t.pasoHidraulico, t.pasoPatron, t.pasoInforme});
    if (t.inicioInforme > t.duracion) t.inicioInforme = 0;
    if (t.pasoCalidad <= 0) t.pasoCalidad = t.pasoHidraulico / 10;
    t.pasoCalidad = std::min(t.pasoCalidad, t.pasoHidraulico);
    if (t.pasoReglas <= 0) t.pasoReglas = t.pasoHidraulico / 10;
    t.pasoReglas = std::min(t.pasoReglas, t.pasoHidraulico);
}

void TLectorOpciones::PasarOpcionesAInternas() {
    // The factors come from the unit options, so they are computed before the divisions. With a
    // length factor of 0.3048, a head error of 3.048 becomes 10. Call this once per reading,
    // because a second call would divide the values again.
    p_.factores = CalcularFactores(p_.opciones);
    TOpciones& o = p_.opciones;
    o.presionMinima /= p_.factores.presion;
    o.presionRequerida /= p_.factores.presion;
    o.errorCarga /= p_.factores.longitud;
    o.cambioCaudal /= p_.factores.caudal;
}

}  // namespace nalvoend
