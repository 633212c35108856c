/*
 * Checks the clauses of rule-based controls one at a time, without storing the rules. Leer picks
 * the clause by its first word and uses parte_, kept between calls, to decide whether it may
 * appear there, so clauses must arrive in file order. Premisa and Accion then check the remaining
 * words, both starting with Objeto, which looks up the node or link in the project; the network
 * therefore has to be read beforehand. Results are 0 or an error code.
 */
#include "toolkit/ReglasInp.h"

#include "toolkit/CodigosError.h"
#include "toolkit/TextoInp.h"

#include <algorithm>
#include <array>

namespace nalvoend {

using namespace codigos;

namespace {

template <size_t N>
bool EnLista(const std::string& palabra, const std::array<const char*, N>& lista) {
    return std::any_of(lista.begin(), lista.end(), [&](const char* p) { return palabra == p; });
}

constexpr std::array<const char*, 4> kObjetosNodo = {"NODE", "JUNCTION", "RESERVOIR", "TANK"};
constexpr std::array<const char*, 4> kObjetosLinea = {"LINK", "PIPE", "PUMP", "VALVE"};
constexpr std::array<const char*, 7> kAtributosNodo = {"DEMAND", "HEAD", "GRADE", "LEVEL",
                                                        "PRESSURE", "FILLTIME", "DRAINTIME"};
constexpr std::array<const char*, 4> kAtributosLinea = {"FLOW", "STATUS", "SETTING", "POWER"};
constexpr std::array<const char*, 3> kAtributosSistema = {"DEMAND", "TIME", "CLOCKTIME"};
constexpr std::array<const char*, 10> kRelaciones = {"=", "<>", "<", ">", "<=", ">=", "IS", "NOT", "BELOW", "ABOVE"};
constexpr std::array<const char*, 3> kEstados = {"OPEN", "CLOSED", "ACTIVE"};

}  // namespace

int TVerificadorReglas::Leer(const std::vector<std::string>& campos, std::string& detalle) {
    const std::string clave = MayusculasInp(campos[0]);
    const auto fuera = [&] {
        detalle = campos[0];
        return kClausulaFueraDeLugar;
    };
    // RULE is accepted whatever part the previous rule has reached, and restarts the sequence.
    if (clave == "RULE") {
        if (campos.size() < 2) return kSintaxis;
        parte_ = TParte::Regla;
        return 0;
    }
    if (clave == "IF") {
        if (parte_ != TParte::Regla) return fuera();
        // The part changes before the premise is checked, so after a faulty IF a following AND or
        // THEN still counts as being in its place.
        parte_ = TParte::Premisas;
        return Premisa(campos, detalle);
    }
    if (clave == "AND" || clave == "OR") {
        // AND continues whichever part is open, premises or actions; OR joins premises alone, so
        // an OR after THEN is out of place.
        if (parte_ == TParte::Premisas) return Premisa(campos, detalle);
        if (clave == "AND" && (parte_ == TParte::Acciones || parte_ == TParte::Alternativas))
            return Accion(campos, detalle);
        return fuera();
    }
    if (clave == "THEN") {
        if (parte_ != TParte::Premisas) return fuera();
        parte_ = TParte::Acciones;
        return Accion(campos, detalle);
    }
    if (clave == "ELSE") {
        if (parte_ != TParte::Acciones) return fuera();
        parte_ = TParte::Alternativas;
        return Accion(campos, detalle);
    }
    if (clave == "PRIORITY") {
        if (parte_ != TParte::Acciones && parte_ != TParte::Alternativas) return fuera();
        // From here just a new RULE is in place, since the other clauses need a different part.
        parte_ = TParte::Prioridad;
        double v = 0.0;
        if (campos.size() < 2) return kSintaxis;
        if (LeerNumeroInp(campos[1], v)) return 0;
        detalle = campos[1];
        return kValorIlegal;
    }
    detalle = campos[0];
    return kSintaxis;
}

int TVerificadorReglas::Objeto(const std::vector<std::string>& campos, bool& esNodo, bool& esSistema,
                               std::string& detalle) const {
    if (campos.size() < 2) return kSintaxis;
    const std::string objeto = MayusculasInp(campos[1]);
    esSistema = objeto == "SYSTEM";
    esNodo = EnLista(objeto, kObjetosNodo);
    if (esSistema) return 0;
    if (!esNodo && !EnLista(objeto, kObjetosLinea)) {
        detalle = campos[1];
        return kSintaxis;
    }
    if (campos.size() < 3) return kSintaxis;
    detalle = campos[2];
    // The ID is looked up as written, not in capitals like the keywords, because the index maps
    // match exact text.
    if (esNodo) return proyecto_.BuscarNodo(campos[2]) < 0 ? kNodoIndefinido : 0;
    return proyecto_.BuscarLinea(campos[2]) < 0 ? kLineaIndefinida : 0;
}

int TVerificadorReglas::Premisa(const std::vector<std::string>& campos, std::string& detalle) const {
    bool esNodo = false, esSistema = false;
    if (const int codigo = Objeto(campos, esNodo, esSistema, detalle)) return codigo;
    // SYSTEM has no ID word, which shifts the rest by one. In IF TANK T1 LEVEL BELOW 5 the
    // attribute is word 3, the relation 4 and the value 5; in IF SYSTEM TIME > 10 they are 2, 3
    // and 4.
    size_t i = esSistema ? 2 : 3;
    if (i >= campos.size()) return kSintaxis;
    const std::string atributo = MayusculasInp(campos[i]);
    const bool valido = esSistema ? EnLista(atributo, kAtributosSistema)
                        : esNodo  ? EnLista(atributo, kAtributosNodo)
                                  : EnLista(atributo, kAtributosLinea);
    if (!valido) {
        detalle = campos[i];
        return kSintaxis;
    }
    ++i;
    if (i >= campos.size() || !EnLista(MayusculasInp(campos[i]), kRelaciones)) {
        if (i < campos.size()) detalle = campos[i];
        return kSintaxis;
    }
    // IS NOT counts as one relation over two words: in IF PUMP P1 STATUS IS NOT OPEN, i moves from
    // 4 to 5 here and then to 6, the state.
    if (MayusculasInp(campos[i]) == "IS" && i + 1 < campos.size() && MayusculasInp(campos[i + 1]) == "NOT") ++i;
    ++i;
    if (i >= campos.size()) return kSintaxis;
    detalle = campos[i];
    double v = 0.0;
    long t = 0;
    if (atributo == "TIME" || atributo == "CLOCKTIME") return LeerTiempoInp(campos, i, t) ? 0 : kValorIlegal;
    if (atributo == "STATUS") return EnLista(MayusculasInp(campos[i]), kEstados) ? 0 : kSintaxis;
    return LeerNumeroInp(campos[i], v) ? 0 : kValorIlegal;
}

int TVerificadorReglas::Accion(const std::vector<std::string>& campos, std::string& detalle) const {
    bool esNodo = false, esSistema = false;
    if (const int codigo = Objeto(campos, esNodo, esSistema, detalle)) return codigo;
    // Actions apply to links alone, and six words is the length of THEN PUMP P1 STATUS IS CLOSED.
    // Counting them here lets words 3 to 5 be read below without further tests.
    if (esNodo || esSistema || campos.size() < 6) return kSintaxis;
    const std::string atributo = MayusculasInp(campos[3]);
    if ((atributo != "STATUS" && atributo != "SETTING") || MayusculasInp(campos[4]) != "IS") {
        detalle = campos[3];
        return kSintaxis;
    }
    detalle = campos[5];
    double v = 0.0;
    if (atributo == "STATUS") return EnLista(MayusculasInp(campos[5]), kEstados) ? 0 : kSintaxis;
    return LeerNumeroInp(campos[5], v) ? 0 : kValorIlegal;
}

}  // namespace nalvoend
