/*
 * Loads the text of a network input file into a TProyecto. The text is split once into lines
 * tagged with their section, and the sections are then read in order of dependency, whatever their
 * order in the file: options, times, patterns, curves, nodes, links, and then the rest. A line
 * reader returns 0 or an error code and may leave the offending text in detalle_; its caller turns
 * that into a message and goes on, so one load can gather many errors. Network checks and initial
 * results follow only while the error list is empty.
 */
#include "toolkit/LectorInp.h"

#include "toolkit/CodigosError.h"
#include "toolkit/ReglasInp.h"
#include "toolkit/TextoInp.h"

#include <algorithm>

namespace nalvoend {

using namespace codigos;

namespace {

using TSeccion = TLectorInp::TSeccion;

struct TNombreSeccion {
    const char* etiqueta;
    TSeccion seccion;
};

// Headings are compared whole after conversion to upper case, so [pipes] is found and [PIPE] is
// not. [END] is missing on purpose: Partir handles it before searching here.
constexpr TNombreSeccion kSecciones[] = {
    {"[TITLE]", TSeccion::Titulo},         {"[JUNCTIONS]", TSeccion::Uniones},
    {"[RESERVOIRS]", TSeccion::Embalses},  {"[TANKS]", TSeccion::Tanques},
    {"[PIPES]", TSeccion::Tubos},          {"[PUMPS]", TSeccion::Bombas},
    {"[VALVES]", TSeccion::Valvulas},      {"[TAGS]", TSeccion::Etiquetas},
    {"[DEMANDS]", TSeccion::Demandas},     {"[STATUS]", TSeccion::Estados},
    {"[PATTERNS]", TSeccion::Patrones},    {"[CURVES]", TSeccion::Curvas},
    {"[CONTROLS]", TSeccion::Controles},   {"[RULES]", TSeccion::Reglas},
    {"[ENERGY]", TSeccion::Energia},       {"[EMITTERS]", TSeccion::Emisores},
    {"[QUALITY]", TSeccion::Calidad},      {"[SOURCES]", TSeccion::Fuentes},
    {"[REACTIONS]", TSeccion::Reacciones}, {"[MIXING]", TSeccion::Mezcla},
    {"[TIMES]", TSeccion::Tiempos},        {"[REPORT]", TSeccion::Informe},
    {"[OPTIONS]", TSeccion::Opciones},     {"[COORDINATES]", TSeccion::Coordenadas},
    {"[VERTICES]", TSeccion::Vertices},    {"[LABELS]", TSeccion::Rotulos},
    {"[BACKDROP]", TSeccion::Fondo},
};

const char* EtiquetaSeccion(TSeccion seccion) {
    for (const auto& s : kSecciones)
        if (s.seccion == seccion) return s.etiqueta;
    return "";
}

// A code without its own text falls back to the general one, so a message can be built for
// whatever code a reader returns.
const char* MensajeError(int codigo) {
    switch (codigo) {
        case 201: return "syntax error";
        case 202: return "illegal numeric value";
        case 203: return "undefined node";
        case 204: return "undefined link";
        case 205: return "undefined time pattern";
        case 206: return "undefined curve";
        case 207: return "attempt to control a check valve";
        case 209: return "illegal node property value";
        case 211: return "illegal link property value";
        case 213: return "invalid option value";
        case 215: return "duplicate ID label";
        case 216: return "reference to undefined pump";
        case 217: return "invalid pump energy data";
        case 219: return "illegal valve connection to tank node";
        case 220: return "illegal valve connection to another valve";
        case 221: return "misplaced rule clause in rule-based control";
        case 222: return "link assigned same start and end nodes";
        case 225: return "invalid lower/upper levels for tank";
        case 226: return "no head curve or power rating for pump";
        case 227: return "invalid head curve for pump";
        case 233: return "network has unconnected node";
        case 252: return "invalid ID name";
        default: return "input error";
    }
}

// Valve type keywords in the order of TTipoLinea from PRV.
constexpr const char* kTiposValvula[] = {"PRV", "PSV", "PBV", "FCV", "TCV", "GPV"};

}  // namespace

// Errors and the remembered trace line are reset at the start, so one reader can serve several
// loads. The line list is needed only during the load; clear keeps its capacity, and shrink_to_fit
// asks for that memory back.
int TLectorInp::Leer(std::string_view texto, TProyecto& proyecto) {
    p_ = &proyecto;
    opciones_.emplace(proyecto);
    errores_.clear();
    lineaTraza_.reset();
    Partir(texto);
    const int codigo = LeerLineas();
    renglones_.clear();
    renglones_.shrink_to_fit();
    lineaTraza_.reset();
    return codigo;
}

// Returns 0 on success, kErroresEntrada when messages were gathered, or a specific code for the
// conditions that end the load at once: no junctions, no reservoir or tank, or an overlong pattern
// or curve ID.
int TLectorInp::LeerLineas() {
    const auto cuenta = [this](TSeccion s) {
        return std::count_if(renglones_.begin(), renglones_.end(), [s](const TRenglon& r) { return r.seccion == s; });
    };
    const auto uniones = cuenta(TSeccion::Uniones);
    const auto fuentes = cuenta(TSeccion::Embalses) + cuenta(TSeccion::Tanques);
    // These two returns add no message to errores_; the code alone tells the caller what is
    // missing.
    if (uniones == 0) return kSinUniones;
    if (fuentes == 0) return kSinFuentes;
    const auto lineas = cuenta(TSeccion::Tubos) + cuenta(TSeccion::Bombas) + cuenta(TSeccion::Valvulas);
    // The counts are upper limits, since a refused line registers nothing. Reserving avoids
    // repeated growth while large networks are read.
    p_->nodos.reserve(uniones + fuentes);
    p_->indiceNodo.reserve(uniones + fuentes);
    p_->lineas.reserve(lineas);
    p_->indiceLinea.reserve(lineas);

    // An overlong pattern or curve ID stops the load before anything else is read. Overlong node
    // and link IDs are instead refused in Registrar, as ordinary errors that let the reading go
    // on.
    for (const auto& r : renglones_) {
        if (r.seccion != TSeccion::Patrones && r.seccion != TSeccion::Curvas) continue;
        const TLineaInp l = Campos(r);
        if (l.campos[0].size() > kLongitudMaximaId) {
            Error(kIdInvalido, l, l.campos[0]);
            return kIdInvalido;
        }
    }
    // Later readers divide by p_->factores, and LeerTubo looks at opciones.formula, so the options
    // must be complete before any value with a unit is read. The conversion to internal units
    // waits for the whole section, because its lines can come in any order.
    Recorrer({TSeccion::Opciones}, [this](const TLineaInp& l) { return LeerOpcion(l); });
    opciones_->PasarOpcionesAInternas();
    Recorrer({TSeccion::Tiempos}, [this](const TLineaInp& l) { return opciones_->LeerTiempo(l.campos, detalle_); });
    opciones_->AjustarTiempos();
    // Patterns and curves come before nodes and links, whose readers look them up by ID and refuse
    // an unknown one.
    Recorrer({TSeccion::Patrones}, [this](const TLineaInp& l) { return LeerPatron(l); });
    Recorrer({TSeccion::Curvas}, [this](const TLineaInp& l) { return LeerCurva(l); });
    // A line with only an ID creates a pattern without factors. Giving it a single 1.0 means that
    // each pattern has at least one factor and that such a pattern leaves demands unchanged.
    for (auto& patron : p_->patrones)
        if (patron.factores.empty()) patron.factores.push_back(1.0);
    // A negative index means that no such pattern exists. Demands without a pattern of their own
    // stay at -1 until PrepararResultados puts this index in.
    p_->opciones.patronPorDefecto = p_->BuscarPatron(p_->opciones.idPatronPorDefecto);

    // Junctions must be registered before reservoirs and tanks: the rest of the class takes an
    // index below nUniones as a junction. The node list has to be empty at this point, because
    // nUniones is simply its size after this pass.
    Recorrer({TSeccion::Uniones}, [this](const TLineaInp& l) { return LeerUnion(l); });
    p_->nUniones = static_cast<int>(p_->nodos.size());
    // Reservoirs and tanks share one pass, so their indices follow the order of their lines in the
    // file and not one section after the other. The three link sections below are read together
    // for the same result.
    Recorrer({TSeccion::Embalses, TSeccion::Tanques}, [this](const TLineaInp& l) { return LeerFuente(l); });
    p_->nTanques = static_cast<int>(p_->nodos.size()) - p_->nUniones;
    // Options are read before any node exists, so the node of a quality trace can be checked only
    // now. The stored line lets the message still point to its place in the options section.
    if (lineaTraza_ && p_->BuscarNodo(lineaTraza_->campos[2]) < 0)
        Error(kNodoIndefinido, *lineaTraza_, lineaTraza_->campos[2]);
    // Sized once all nodes are known; LeerDemanda uses the flags to tell a junction's first demand
    // line from the following ones.
    conDemandas_.assign(p_->nodos.size(), false);
    Recorrer({TSeccion::Tubos, TSeccion::Bombas, TSeccion::Valvulas}, [this](const TLineaInp& l) {
        return l.seccion == TSeccion::Tubos    ? LeerTubo(l)
               : l.seccion == TSeccion::Bombas ? LeerBomba(l)
                                               : LeerValvula(l);
    });

    // The remaining sections refer to nodes, links, patterns or curves that are now all known, so
    // a single pass in file order is enough. One verifier serves every rule line, since whether a
    // clause is misplaced depends on the clauses before it.
    TVerificadorReglas reglas(*p_);
    for (const auto& r : renglones_) {
        switch (r.seccion) {
            case TSeccion::Uniones: case TSeccion::Embalses: case TSeccion::Tanques: case TSeccion::Tubos:
            case TSeccion::Bombas: case TSeccion::Valvulas: case TSeccion::Patrones: case TSeccion::Curvas:
            case TSeccion::Opciones: case TSeccion::Tiempos:
                continue;  // already read
            default: break;
        }
        const TLineaInp l = Campos(r);
        // Cleared for each line, or an error code that sets no detail would be reported with the
        // text of an earlier error.
        detalle_.clear();
        int codigo = 0;
        switch (l.seccion) {
            case TSeccion::Demandas: codigo = LeerDemanda(l); break;
            case TSeccion::Estados: codigo = LeerEstado(l); break;
            case TSeccion::Controles: codigo = LeerControl(l); break;
            case TSeccion::Reglas: codigo = reglas.Leer(l.campos, detalle_); break;
            case TSeccion::Energia: codigo = LeerEnergia(l); break;
            case TSeccion::Emisores: codigo = LeerEmisor(l); break;
            case TSeccion::Calidad: codigo = LeerCalidad(l); break;
            case TSeccion::Fuentes: codigo = LeerFuenteCalidad(l); break;
            case TSeccion::Reacciones: codigo = LeerReaccion(l); break;
            case TSeccion::Mezcla: codigo = LeerMezcla(l); break;
            case TSeccion::Coordenadas: codigo = LeerCoordenada(l); break;
            case TSeccion::Vertices: codigo = LeerVertice(l); break;
            case TSeccion::Informe: codigo = LeerInforme(l); break;
            case TSeccion::Titulo:
                // Only the first title line is kept, without its leading blanks; further title
                // lines are passed over.
                if (p_->titulo.empty()) p_->titulo = std::string(l.texto.substr(l.texto.find_first_not_of(" \t")));
                break;
            // Tags, labels and backdrop lines end up here and are accepted without a check.
            default: break;
        }
        if (codigo) Error(codigo, l, detalle_);
    }

    // Checking the network after line errors would report consequences as causes: a junction whose
    // only pipe was refused would also be listed as unconnected. The list is tested again below
    // because VerificarRed can add errors itself.
    if (errores_.empty()) VerificarRed();
    if (!errores_.empty()) return kErroresEntrada;
    PrepararResultados();
    return 0;
}

// Splits the text into lines and tags each with its section. Blank lines, comment lines and
// headings are not stored, but each line is counted, so numero matches the line number seen in a
// text editor.
void TLectorInp::Partir(std::string_view texto) {
    TSeccion seccion = TSeccion::Ninguna;
    int numero = 0;
    bool antesDeSecciones = true;
    // Skips the three bytes of a UTF-8 byte order mark; otherwise they would become part of the
    // first line and hide a heading there.
    size_t inicio = texto.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    renglones_.reserve(std::count(texto.begin(), texto.end(), '\n') + 1);
    while (inicio < texto.size()) {
        // A last line without a newline ends at the end of the text; inicio then moves one past
        // the size and the loop stops.
        size_t fin = texto.find('\n', inicio);
        if (fin == std::string_view::npos) fin = texto.size();
        std::string_view linea = texto.substr(inicio, fin - inicio);
        inicio = fin + 1;
        ++numero;
        // Files with CR LF line ends leave a carriage return here, which must not become part of
        // the last field.
        if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
        const size_t primero = linea.find_first_not_of(" \t\r");
        if (primero == std::string_view::npos || linea[primero] == ';') continue;
        const TRenglon renglon{seccion, numero, linea};
        if (linea[primero] == '[') {
            const TLineaInp l = Campos(renglon);
            const std::string etiqueta = MayusculasInp(l.campos[0]);
            // Whatever follows the end mark is ignored, errors included.
            if (etiqueta == "[END]") break;
            const auto it = std::find_if(std::begin(kSecciones), std::end(kSecciones),
                                         [&](const TNombreSeccion& s) { return etiqueta == s.etiqueta; });
            // An unknown heading gives one error, and the lines below it are dropped without
            // further messages until the next known heading. Because antesDeSecciones is false by
            // then, they are not taken for text before the first section.
            seccion = it == std::end(kSecciones) ? TSeccion::Ninguna : it->seccion;
            antesDeSecciones = false;
            if (it == std::end(kSecciones)) Error(kSintaxis, l, l.campos[0]);
            continue;
        }
        if (seccion != TSeccion::Ninguna) {
            renglones_.push_back(renglon);
        } else if (antesDeSecciones) {
            // Text before the first heading belongs to no section, so each such line gives its own
            // error.
            Error(kSintaxis, Campos(renglon));
        }
    }
}

// Splits a stored line into fields, again on each visit, as only the raw text is kept between
// passes. The result has at least one field, which lets the readers use campos[0] without a test;
// higher fields need a size check.
TLectorInp::TLineaInp TLectorInp::Campos(const TRenglon& renglon) {
    TCamposInp campos = PartirLineaInp(renglon.texto);
    TLineaInp l;
    l.seccion = renglon.seccion;
    l.numero = renglon.numero;
    l.texto = renglon.texto;
    l.campos = std::move(campos.campos);
    l.comentario = std::move(campos.comentario);
    if (l.campos.empty()) l.campos.emplace_back();  // a line of an empty quoted text
    return l;
}

void TLectorInp::Error(int codigo, const TLineaInp& linea, std::string_view detalle) {
    std::string texto = "Error " + std::to_string(codigo) + ": " + MensajeError(codigo);
    if (!detalle.empty()) texto += " \"" + std::string(detalle) + "\"";
    texto += " at line " + std::to_string(linea.numero);
    if (linea.seccion != TSeccion::Ninguna) texto += std::string(" of ") + EtiquetaSeccion(linea.seccion) + " section";
    texto += ": ";
    texto += linea.texto;
    errores_.push_back(std::move(texto));
}

// For errors of the network as a whole, found after reading, where no single line is to blame. The
// detail is the element's ID and is not quoted, as in: Error 233: network has unconnected node J7.
void TLectorInp::Error(int codigo, std::string_view detalle) {
    errores_.push_back("Error " + std::to_string(codigo) + ": " + MensajeError(codigo) + " " + std::string(detalle));
}

// Visits the lines of the given sections in file order; the order inside the list has no effect.
// An error is recorded and the next line is read, so one bad line does not hide later ones.
template <class F>
void TLectorInp::Recorrer(std::initializer_list<TSeccion> secciones, F&& leer) {
    for (const auto& r : renglones_) {
        if (std::find(secciones.begin(), secciones.end(), r.seccion) == secciones.end()) continue;
        const TLineaInp l = Campos(r);
        detalle_.clear();
        if (const int codigo = leer(l)) Error(codigo, l, detalle_);
    }
}

// A missing field is a syntax error, while a field that is present but unreadable is an illegal
// value and is kept for the message. The value may be used only when the result is 0.
int TLectorInp::Numero(const TLineaInp& l, size_t campo, double& valor) {
    if (campo >= l.campos.size()) return kSintaxis;
    if (LeerNumeroInp(l.campos[campo], valor)) return 0;
    detalle_ = l.campos[campo];
    return kValorIlegal;
}

// This lookup and the two after it follow one pattern: the index is stored in the reference even
// on failure, where it is negative, so callers must return on a nonzero code before using it.
int TLectorInp::Nodo(const std::string& id, int& nodo) {
    nodo = p_->BuscarNodo(id);
    if (nodo >= 0) return 0;
    detalle_ = id;
    return kNodoIndefinido;
}

int TLectorInp::Linea(const std::string& id, int& linea) {
    linea = p_->BuscarLinea(id);
    if (linea >= 0) return 0;
    detalle_ = id;
    return kLineaIndefinida;
}

int TLectorInp::Patron(const std::string& id, int& patron) {
    patron = p_->BuscarPatron(id);
    if (patron >= 0) return 0;
    detalle_ = id;
    return kPatronIndefinido;
}

namespace {
// Appends a new node or link under a fresh ID; Detalle keeps the ID of a refused one.
template <class Elemento, class Tipo>
int Registrar(std::unordered_map<std::string, int>& Indice, std::vector<Elemento>& Lista, const std::string& id,
              Tipo tipo, std::string& Detalle) {
    // Set before the tests because both refusals name the ID, and cleared on success so that a
    // later error of the same line does not show it.
    Detalle = id;
    if (id.size() > TLectorInp::kLongitudMaximaId) return kIdInvalido;
    // The index is the list's size before the element is appended, which keeps map and list in
    // step. emplace refuses an ID already present. Nodes and links have separate maps, so a node
    // and a link may share an ID.
    if (!Indice.emplace(id, static_cast<int>(Lista.size())).second) return kDuplicado;
    Elemento e;
    e.id = id;
    e.tipo = tipo;
    Lista.push_back(std::move(e));
    Detalle.clear();
    return 0;
}
}  // namespace

int TLectorInp::RegistrarNodo(const std::string& id, TTipoNodo tipo) {
    return Registrar(p_->indiceNodo, p_->nodos, id, tipo, detalle_);
}

int TLectorInp::RegistrarLinea(const std::string& id, TTipoLinea tipo) {
    return Registrar(p_->indiceLinea, p_->lineas, id, tipo, detalle_);
}

// Reads fields 1 and 2 without a size test; each calling reader has already required at least five
// fields. The ends go into a local link, so the callers can register the real one after this check
// has passed.
int TLectorInp::NodosLinea(const TLineaInp& l, TLinea& linea) {
    if (const int codigo = Nodo(l.campos[1], linea.nodo1)) return codigo;
    if (const int codigo = Nodo(l.campos[2], linea.nodo2)) return codigo;
    if (linea.nodo1 == linea.nodo2) return kMismosNodos;
    return 0;
}

int TLectorInp::LeerOpcion(const TLineaInp& l) {
    const int codigo = opciones_->LeerOpcion(l.campos, detalle_);
    // Only an accepted line is remembered, and a later trace option replaces an earlier one.
    if (codigo == 0 && TLectorOpciones::EsTraza(l.campos)) lineaTraza_ = l;  // node checked later
    return codigo;
}

// Lines that repeat an ID continue the same pattern, so a pattern of 24 factors may be spread over
// four lines of six. The factors are appended in file order.
int TLectorInp::LeerPatron(const TLineaInp& l) {
    const std::string& id = l.campos[0];
    int k = p_->BuscarPatron(id);
    if (k < 0) {
        k = static_cast<int>(p_->patrones.size());
        p_->indicePatron.emplace(id, k);
        p_->patrones.push_back({id, {}});
    }
    for (size_t i = 1; i < l.campos.size(); ++i) {
        double v = 0.0;
        if (const int codigo = Numero(l, i, v)) return codigo;
        p_->patrones[k].factores.push_back(v);
    }
    return 0;
}

int TLectorInp::LeerCurva(const TLineaInp& l) {
    const std::string& id = l.campos[0];
    // The ID plus whole pairs makes an odd number of fields: five fields are two points, and four
    // are refused. As with patterns, further lines with the same ID add points to the curve.
    if (l.campos.size() < 3 || l.campos.size() % 2 == 0) return kSintaxis;
    int k = p_->BuscarCurva(id);
    if (k < 0) {
        k = static_cast<int>(p_->curvas.size());
        p_->indiceCurva.emplace(id, k);
        p_->curvas.push_back({id, {}, {}});
    }
    for (size_t i = 1; i + 1 < l.campos.size(); i += 2) {
        double x = 0.0, y = 0.0;
        if (const int codigo = Numero(l, i, x)) return codigo;
        if (const int codigo = Numero(l, i + 1, y)) return codigo;
        p_->curvas[k].x.push_back(x);
        p_->curvas[k].y.push_back(y);
    }
    return 0;
}

// Reads and checks the fields before registering the junction, so a refused line leaves no
// half-filled node. The other node and link readers keep the same order, after which nodos.back()
// or lineas.back() is the new element.
int TLectorInp::LeerUnion(const TLineaInp& l) {
    const auto& c = l.campos;
    if (c.size() < 2) return kSintaxis;
    double elevacion = 0.0, demanda = 0.0;
    int patron = -1;
    if (const int codigo = Numero(l, 1, elevacion)) return codigo;
    if (c.size() > 2)
        if (const int codigo = Numero(l, 2, demanda)) return codigo;
    if (c.size() > 3)
        if (const int codigo = Patron(c[3], patron)) return codigo;
    if (const int codigo = RegistrarNodo(c[0], TTipoNodo::Union)) return codigo;
    TNodo& nodo = p_->nodos.back();
    // The factors are file units per internal unit, hence the division: with a length factor of
    // 0.3048, an elevation of 30.48 becomes 100.
    nodo.elevacion = elevacion / p_->factores.longitud;
    // Every junction has its first demand category, 0 when the field is missing.
    nodo.demandas.push_back({demanda / p_->factores.caudal, patron, {}});
    return 0;
}

int TLectorInp::LeerFuente(const TLineaInp& l) {
    const auto& c = l.campos;
    const bool tanque = l.seccion == TSeccion::Tanques;
    if (c.size() < (tanque ? 6u : 2u)) return kSintaxis;
    // Positions in v equal field numbers, and fields not given stay at 0.
    double v[7] = {0, 0, 0, 0, 0, 0, 0};
    // A reservoir has one number, field 1. A tank has five required ones and an optional sixth: a
    // line of six fields reads 1 to 5 and leaves the minimum volume at 0.
    const size_t numeros = tanque ? std::min<size_t>(c.size(), 7) : 2;
    for (size_t i = 1; i < numeros; ++i)
        if (const int codigo = Numero(l, i, v[i])) return codigo;
    int patron = -1, curva = -1;
    bool desborde = false;
    if (!tanque && c.size() > 2)
        if (const int codigo = Patron(c[2], patron)) return codigo;
    // An asterisk stands for no volume curve, which makes it possible to give the overflow field
    // after it.
    if (tanque && c.size() > 7 && c[7] != "*") {
        curva = p_->BuscarCurva(c[7]);
        if (curva < 0) {
            detalle_ = c[7];
            return kCurvaIndefinida;
        }
    }
    if (tanque && c.size() > 8) {
        const std::string s = MayusculasInp(c[8]);
        // The overflow field must be exactly YES or NO, in upper or lower case; anything else is
        // refused and not taken as NO.
        if (s != "YES" && s != "NO") {
            detalle_ = c[8];
            return kSintaxis;
        }
        desborde = s == "YES";
    }
    if (const int codigo = RegistrarNodo(c[0], tanque ? TTipoNodo::Tanque : TTipoNodo::Embalse)) return codigo;
    TNodo& nodo = p_->nodos.back();
    const TFactores& f = p_->factores;
    nodo.elevacion = v[1] / f.longitud;
    nodo.patron = patron;
    if (tanque) {
        nodo.nivelInicial = v[2] / f.longitud;
        nodo.nivelMin = v[3] / f.longitud;
        nodo.nivelMax = v[4] / f.longitud;
        nodo.diametro = v[5] / f.longitud;
        nodo.volumenMinDato = v[6] / f.volumen;
        nodo.curvaVolumen = curva;
        nodo.desborde = desborde;
    }
    return 0;
}

int TLectorInp::LeerTubo(const TLineaInp& l) {
    const auto& c = l.campos;
    if (c.size() < 6) return kSintaxis;
    double v[7] = {0, 0, 0, 0, 0, 0, 0};
    // Fields 3 to 6 are length, diameter, roughness and minor loss. The last is optional, so a
    // line of six fields leaves v[6] at 0.
    for (size_t i = 3; i < std::min<size_t>(c.size(), 7); ++i)
        if (const int codigo = Numero(l, i, v[i])) return codigo;
    TEstadoLinea estado = TEstadoLinea::Abierto;
    bool retencion = false;
    // The status is looked for only in field 7, so it can be given only with a minor loss before
    // it. CV is not a status but changes the link's type.
    if (c.size() > 7) {
        const std::string s = MayusculasInp(c[7]);
        if (s == "CV") retencion = true;
        else if (s == "CLOSED") estado = TEstadoLinea::Cerrado;
        else if (s != "OPEN") {
            detalle_ = c[7];
            return kSintaxis;
        }
    }
    // Length and diameter must be positive, while a minor loss of 0 is allowed. This test comes
    // before the node lookup, so a line wrong in both ways is reported for its values.
    if (v[3] <= 0.0 || v[4] <= 0.0 || v[6] < 0.0) return kValorLineaIlegal;
    TLinea linea;
    if (const int codigo = NodosLinea(l, linea)) return codigo;
    if (const int codigo = RegistrarLinea(c[0], retencion ? TTipoLinea::TuboCV : TTipoLinea::Tubo)) return codigo;
    TLinea& t = p_->lineas.back();
    const TFactores& f = p_->factores;
    t.nodo1 = linea.nodo1;
    t.nodo2 = linea.nodo2;
    t.longitud = v[3] / f.longitud;
    t.diametro = v[4] / f.diametro;
    // Only the roughness of the DW formula is converted; with the other formulas the number is
    // stored as written.
    t.rugosidad = p_->opciones.formula == TFormulaPerdidas::DW ? v[5] / f.rugosidadDW : v[5];
    t.coefMenores = v[6];
    t.estadoInicial = estado;
    return 0;
}

int TLectorInp::LeerBomba(const TLineaInp& l) {
    const auto& c = l.campos;
    // After the ID and the two nodes come pairs of keyword and value, at least one: five or seven
    // fields pass, six do not.
    if (c.size() < 5 || (c.size() - 3) % 2 != 0) return kSintaxis;
    TLinea b;
    if (const int codigo = NodosLinea(l, b)) return codigo;
    bool conCurva = false, conPotencia = false;
    // The pairs may come in any order, and a repeated keyword replaces the earlier value. The data
    // gather in the local b until the whole line has passed.
    for (size_t i = 3; i + 1 < c.size(); i += 2) {
        const std::string clave = MayusculasInp(c[i]);
        if (CoincideInp(clave, "HEAD")) {
            b.curva = p_->BuscarCurva(c[i + 1]);
            if (b.curva < 0) {
                detalle_ = c[i + 1];
                return kCurvaIndefinida;
            }
            conCurva = true;
        } else if (CoincideInp(clave, "POWER")) {
            if (const int codigo = Numero(l, i + 1, b.potencia)) return codigo;
            if (b.potencia <= 0.0) return kValorLineaIlegal;
            b.potencia /= p_->factores.potencia;
            conPotencia = true;
        } else if (CoincideInp(clave, "SPEED")) {
            if (const int codigo = Numero(l, i + 1, b.velocidad)) return codigo;
            if (b.velocidad < 0.0) return kValorLineaIlegal;
        } else if (CoincideInp(clave, "PATT")) {
            if (const int codigo = Patron(c[i + 1], b.patron)) return codigo;
        } else {
            detalle_ = c[i];
            return kSintaxis;
        }
    }
    if (const int codigo = RegistrarLinea(c[0], TTipoLinea::Bomba)) return codigo;
    TLinea& bomba = p_->lineas.back();
    bomba.nodo1 = b.nodo1;
    bomba.nodo2 = b.nodo2;
    bomba.curva = conCurva ? b.curva : -1;
    bomba.potencia = b.potencia;
    // A head curve wins when a line gives both curve and power. With neither the pump is still
    // registered, as SinCurva, and the missing data are left to PrepararCurvaLinea in the later
    // network check.
    bomba.tipoBomba = conCurva ? TTipoBomba::Potencial
                      : conPotencia ? TTipoBomba::PotenciaConstante : TTipoBomba::SinCurva;
    bomba.velocidad = b.velocidad;
    bomba.patron = b.patron;
    // A speed of 0 starts the pump closed. LeerEstado can change this afterwards, since the status
    // section is read after all links.
    bomba.estadoInicial = b.velocidad == 0.0 ? TEstadoLinea::Cerrado : TEstadoLinea::Abierto;
    return 0;
}

int TLectorInp::LeerValvula(const TLineaInp& l) {
    const auto& c = l.campos;
    if (c.size() < 6) return kSintaxis;
    const std::string tipoTexto = MayusculasInp(c[4]);
    const auto it = std::find(std::begin(kTiposValvula), std::end(kTiposValvula), tipoTexto);
    if (it == std::end(kTiposValvula)) {
        detalle_ = c[4];
        return kSintaxis;
    }
    // The type comes from the keyword's position: FCV is at position 3, so it becomes the
    // enumerator three after PRV. The table and TTipoLinea must therefore change together.
    const auto tipo = static_cast<TTipoLinea>(static_cast<int>(TTipoLinea::PRV) + (it - std::begin(kTiposValvula)));
    double diametro = 0.0, consigna = 0.0, k = 0.0;
    if (const int codigo = Numero(l, 3, diametro)) return codigo;
    int curva = -1;
    // Field 5 of a GPV is the ID of a curve and not a number, so its setting stays 0. For the
    // other types the same field is the setting.
    if (tipo == TTipoLinea::GPV) {
        curva = p_->BuscarCurva(c[5]);
        if (curva < 0) {
            detalle_ = c[5];
            return kCurvaIndefinida;
        }
    } else if (const int codigo = Numero(l, 5, consigna)) {
        return codigo;
    }
    if (c.size() > 6)
        if (const int codigo = Numero(l, 6, k)) return codigo;
    if (diametro <= 0.0 || k < 0.0) return kValorLineaIlegal;
    TLinea v;
    if (const int codigo = NodosLinea(l, v)) return codigo;
    if (const int codigo = RegistrarLinea(c[0], tipo)) return codigo;
    TLinea& valvula = p_->lineas.back();
    const TFactores& f = p_->factores;
    valvula.nodo1 = v.nodo1;
    valvula.nodo2 = v.nodo2;
    valvula.diametro = diametro / f.diametro;
    valvula.coefMenores = k;
    valvula.curva = curva;
    // The unit of a setting depends on the valve type, so the divisor is chosen by type;
    // LeerEstado uses the same function when it replaces a setting.
    valvula.consigna = consigna / FactorConsigna(f, tipo);
    valvula.estadoInicial = tipo == TTipoLinea::GPV ? TEstadoLinea::Abierto : TEstadoLinea::Activo;
    return 0;
}

int TLectorInp::LeerDemanda(const TLineaInp& l) {
    const auto& c = l.campos;
    if (c.size() < 2) return kSintaxis;
    int nodo = -1;
    if (const int codigo = Nodo(c[0], nodo)) return codigo;
    double demanda = 0.0;
    int patron = -1;
    if (const int codigo = Numero(l, 1, demanda)) return codigo;
    if (c.size() > 2)
        if (const int codigo = Patron(c[2], patron)) return codigo;
    // The line is checked in full first, so a bad number or pattern on a tank's line is still an
    // error even though the demand is dropped.
    if (nodo >= p_->nUniones) return 0;  // demands of reservoirs and tanks are not used
    TNodo& n = p_->nodos[nodo];
    // A junction's first line here replaces the demand read with the junction, and later lines add
    // categories. A junction read with 10 and listed here with 4 and 6 ends with 4 and 6, and the
    // 10 is gone.
    if (!conDemandas_[nodo]) {
        n.demandas.clear();
        conDemandas_[nodo] = true;
    }
    n.demandas.push_back({demanda / p_->factores.caudal, patron, l.comentario});
    return 0;
}

// Accepts either a word or a number. The number means a speed for a pump and a setting for a
// valve, which is why the link's type has to be known first.
int TLectorInp::LeerEstado(const TLineaInp& l) {
    const auto& c = l.campos;
    if (c.size() < 2) return kSintaxis;
    int k = -1;
    if (const int codigo = Linea(c[0], k)) return codigo;
    TLinea& linea = p_->lineas[k];
    const std::string s = MayusculasInp(c[1]);
    // A check valve refuses any status line, whatever the word or number in it.
    if (linea.tipo == TTipoLinea::TuboCV) return kControlRetencion;
    if (s == "OPEN" || s == "CLOSED") {
        linea.estadoInicial = s == "OPEN" ? TEstadoLinea::Abierto : TEstadoLinea::Cerrado;
        // Opening a pump whose speed is 0 would leave it open but not turning, so it gets the
        // normal speed of 1. Another speed is kept.
        if (linea.tipo == TTipoLinea::Bomba && s == "OPEN" && linea.velocidad == 0.0) linea.velocidad = 1.0;
        return 0;
    }
    if (s == "ACTIVE") return kValorLineaIlegal;  // refused by the toolkit for every link
    double v = 0.0;
    if (const int codigo = Numero(l, 1, v)) return codigo;
    switch (linea.tipo) {
        case TTipoLinea::Bomba:
            if (v < 0.0) return kValorLineaIlegal;
            linea.velocidad = v;
            linea.estadoInicial = v == 0.0 ? TEstadoLinea::Cerrado : TEstadoLinea::Abierto;
            return 0;
        case TTipoLinea::Tubo: return 0;  // a pipe has no setting
        case TTipoLinea::GPV: return kValorLineaIlegal;
        // Check valves and GPVs have returned by now, so this case serves the valves with a
        // numeric setting. It is also the only one that goes on to the line below, which makes the
        // valve active.
        default: linea.consigna = v / FactorConsigna(p_->factores, linea.tipo); break;
    }
    linea.estadoInicial = TEstadoLinea::Activo;
    return 0;
}

int TLectorInp::LeerEmisor(const TLineaInp& l) {
    if (l.campos.size() < 2) return kSintaxis;
    int nodo = -1;
    if (const int codigo = Nodo(l.campos[0], nodo)) return codigo;
    double coeficiente = 0.0;
    if (const int codigo = Numero(l, 1, coeficiente)) return codigo;
    if (coeficiente < 0.0) return kValorNodoIlegal;
    // Coefficients for reservoirs and tanks are checked and then ignored; only junctions take an
    // emitter.
    if (nodo < p_->nUniones) p_->nodos[nodo].coefEmisor = EmisorAInterno(*p_, coeficiente);
    return 0;
}

// Checks the form of a simple control and returns a code; the state, time and level it reads are
// not stored in the project. Field 3 chooses between the two forms: IF starts a condition on a
// node, and another word leads to the time form.
int TLectorInp::LeerControl(const TLineaInp& l) {
    const auto& c = l.campos;
    if (c.size() < 6) return kSintaxis;
    int k = -1;
    if (const int codigo = Linea(c[1], k)) return codigo;
    if (p_->lineas[k].tipo == TTipoLinea::TuboCV) return kControlRetencion;
    const std::string estado = MayusculasInp(c[2]);
    double v = 0.0;
    if (estado != "OPEN" && estado != "CLOSED")
        if (const int codigo = Numero(l, 2, v)) return codigo;
    const std::string tipo = MayusculasInp(c[3]);
    if (tipo != "IF") {
        long t = 0;
        if (!CoincideInp(c[4], "TIME") && !CoincideInp(c[4], "CLOCK")) return kSintaxis;
        if (!LeerTiempoInp(c, 5, t)) {
            detalle_ = c[5];
            return kValorIlegal;
        }
        return 0;
    }
    // The condition form needs eight fields: its node is field 5, the comparison field 6 and the
    // level field 7.
    if (c.size() < 8) return kSintaxis;
    int nodo = -1;
    if (const int codigo = Nodo(c[5], nodo)) return codigo;
    if (!CoincideInp(c[6], "ABOVE") && !CoincideInp(c[6], "BELOW")) return kSintaxis;
    return Numero(l, 7, v);
}

int TLectorInp::LeerEnergia(const TLineaInp& l) {
    const auto& c = l.campos;
    if (c.size() < 2) return kSintaxis;
    // Checks one keyword and the value after it, starting at the given field: 1 for global data
    // and 2 after a pump's ID. In PUMP P1 PRICE 0.1 the keyword is field 2 and the number field 3.
    const auto dato = [&](size_t campo) {
        if (campo + 1 >= c.size()) return kSintaxis;
        const std::string clave = MayusculasInp(c[campo]);
        double v = 0.0;
        // An unreadable price is reported as invalid energy data instead of the illegal value that
        // Numero returns; Numero has still saved the text for the message.
        if (CoincideInp(clave, "PRICE")) return Numero(l, campo + 1, v) ? kEnergia : 0;
        if (CoincideInp(clave, "PATT")) {
            int patron = -1;
            return Patron(c[campo + 1], patron);
        }
        if (CoincideInp(clave, "EFFI")) {
            // An efficiency may be a positive number or, for a single pump, the ID of a curve. The
            // number is tried first, so a curve whose ID reads as a number cannot be named here.
            // Global data accept the number only.
            if (LeerNumeroInp(c[campo + 1], v)) return v > 0.0 ? 0 : kEnergia;
            if (campo == 1) return kEnergia;
            if (p_->BuscarCurva(c[campo + 1]) >= 0) return 0;
            detalle_ = c[campo + 1];
            return kCurvaIndefinida;
        }
        detalle_ = c[campo];
        return kSintaxis;
    };
    const std::string clave = MayusculasInp(c[0]);
    if (CoincideInp(clave, "GLOB")) return dato(1);
    if (CoincideInp(clave, "PUMP")) {
        const int k = p_->BuscarLinea(c[1]);
        // An existing link that is not a pump is refused in the same way as an unknown ID.
        if (k < 0 || p_->lineas[k].tipo != TTipoLinea::Bomba) {
            detalle_ = c[1];
            return kBombaIndefinida;
        }
        return dato(2);
    }
    if (CoincideInp(clave, "DEMAND")) {
        double v = 0.0;
        if (c.size() < 3 || !CoincideInp(c[1], "CHARGE")) return kSintaxis;
        return Numero(l, 2, v) ? kEnergia : 0;
    }
    detalle_ = c[0];
    return kSintaxis;
}

int TLectorInp::LeerCalidad(const TLineaInp& l) {
    const auto& c = l.campos;
    if (c.size() < 2) return kSintaxis;
    double v = 0.0;
    // Two fields set the initial quality of one node. With more fields only the number in field 2
    // is checked: the IDs before it are not looked up and nothing is stored.
    if (c.size() == 2) {
        int nodo = -1;
        if (const int codigo = Nodo(c[0], nodo)) return codigo;
        if (const int codigo = Numero(l, 1, v)) return codigo;
        p_->nodos[nodo].calidadInicial = v;
        return 0;
    }
    return Numero(l, 2, v);
}

int TLectorInp::LeerFuenteCalidad(const TLineaInp& l) {
    const auto& c = l.campos;
    if (c.size() < 2) return kSintaxis;
    int nodo = -1;
    if (const int codigo = Nodo(c[0], nodo)) return codigo;
    // The source type is optional and moves the fields after it: with a type the strength is field
    // 2 and the pattern field 3, without one they are fields 1 and 2.
    size_t campo = 1;
    const std::string tipo = MayusculasInp(c[1]);
    if (CoincideInp(tipo, "CONC") || CoincideInp(tipo, "MASS") || CoincideInp(tipo, "FLOW") ||
        CoincideInp(tipo, "SETP"))
        campo = 2;
    double v = 0.0;
    if (const int codigo = Numero(l, campo, v)) return codigo;
    int patron = -1;
    if (c.size() > campo + 1) return Patron(c[campo + 1], patron);
    return 0;
}

int TLectorInp::LeerReaccion(const TLineaInp& l) {
    const auto& c = l.campos;
    if (c.size() < 3) return kSintaxis;
    const std::string clave = MayusculasInp(c[0]);
    double v = 0.0;
    // BULK and WALL can be the second word, after an order or global keyword, or the first word,
    // for a single pipe. Testing the first word decides which meaning applies.
    if (CoincideInp(clave, "ORDE") || CoincideInp(clave, "GLOB")) {
        const std::string que = MayusculasInp(c[1]);
        if (!CoincideInp(que, "BULK") && !CoincideInp(que, "WALL") && !CoincideInp(que, "TANK")) {
            detalle_ = c[1];
            return kSintaxis;
        }
        return Numero(l, 2, v);
    }
    if (CoincideInp(clave, "LIMI") || CoincideInp(clave, "ROUG")) return Numero(l, 2, v);
    // Coefficients of single pipes and tanks; those of unknown elements are not used.
    if (CoincideInp(clave, "BULK") || CoincideInp(clave, "WALL")) {
        if (const int codigo = Numero(l, 2, v)) return codigo;
        const int k = p_->BuscarLinea(c[1]);
        // The keyword picks which of the link's two coefficients receives the value. The number
        // was checked first, so a bad one is an error even when the link is unknown.
        if (k >= 0) (CoincideInp(clave, "BULK") ? p_->lineas[k].kBulk : p_->lineas[k].kWall) = v;
        return 0;
    }
    if (CoincideInp(clave, "TANK")) return Numero(l, 2, v);
    detalle_ = c[0];
    return kSintaxis;
}

int TLectorInp::LeerMezcla(const TLineaInp& l) {
    const auto& c = l.campos;
    if (c.size() < 2) return kSintaxis;
    int nodo = -1;
    if (const int codigo = Nodo(c[0], nodo)) return codigo;
    const std::string modelo = MayusculasInp(c[1]);
    if (!CoincideInp(modelo, "MIX") && !CoincideInp(modelo, "2COMP") && !CoincideInp(modelo, "FIFO") &&
        !CoincideInp(modelo, "LIFO")) {
        detalle_ = c[1];
        return kSintaxis;
    }
    double v = 0.0;
    // The number after the mixing model is optional, but when present it must be readable.
    return c.size() > 2 ? Numero(l, 2, v) : 0;
}

int TLectorInp::LeerCoordenada(const TLineaInp& l) {
    // The size test comes before the lookup so that LeerPunto can report a short line as a syntax
    // error, even when its ID is unknown too. LeerVertice does the same for links.
    return LeerPunto(l, l.campos.size() >= 3 && p_->BuscarNodo(l.campos[0]) >= 0, kNodoIndefinido);
}

int TLectorInp::LeerVertice(const TLineaInp& l) {
    return LeerPunto(l, l.campos.size() >= 3 && p_->BuscarLinea(l.campos[0]) >= 0, kLineaIndefinida);
}

// An "ID x y" line of a map section: the element must exist and both numbers must read.
int TLectorInp::LeerPunto(const TLineaInp& l, bool ElementoExiste, int CodigoIndefinido) {
    if (l.campos.size() < 3) return kSintaxis;
    if (!ElementoExiste) {
        detalle_ = l.campos[0];
        return CodigoIndefinido;
    }
    double x = 0.0, y = 0.0;
    if (const int codigo = Numero(l, 1, x)) return codigo;
    return Numero(l, 2, y);
}

int TLectorInp::LeerInforme(const TLineaInp& l) {
    const auto& c = l.campos;
    const std::string clave = MayusculasInp(c[0]);
    // These settings of the report are accepted without looking at the rest of the line.
    for (const char* libre : {"PAGE", "FILE", "STATUS", "SUMMARY", "MESSAGES", "ENERGY"})
        if (CoincideInp(clave, libre)) return 0;
    const bool nodos = CoincideInp(clave, "NODE");
    if (nodos || CoincideInp(clave, "LINK")) {
        if (c.size() < 2) return kSintaxis;
        const std::string primero = MayusculasInp(c[1]);
        // ALL and NONE count only as the first word after the keyword; further on they are looked
        // up as IDs, and one that is not defined refuses the line.
        if (primero == "ALL" || primero == "NONE") return 0;
        for (size_t i = 1; i < c.size(); ++i) {
            int k = -1;
            if (const int codigo = nodos ? Nodo(c[i], k) : Linea(c[i], k)) return codigo;
        }
        return 0;
    }
    // A reported variable: YES, NO, or a limit or precision with its value.
    constexpr const char* kVariables[] = {"ELEVATION", "DEMAND", "HEAD", "PRESSURE", "QUALITY",
                                          "LENGTH", "DIAMETER", "FLOW", "VELOCITY", "HEADLOSS",
                                          "SETTING", "REACTION", "F-FACTOR"};
    if (std::none_of(std::begin(kVariables), std::end(kVariables),
                     [&](const char* v) { return CoincideInp(clave, v); })) {
        detalle_ = c[0];
        return kSintaxis;
    }
    if (c.size() < 2) return kSintaxis;
    const std::string opcion = MayusculasInp(c[1]);
    if (opcion == "YES" || opcion == "NO") return 0;
    if (!CoincideInp(opcion, "BELOW") && !CoincideInp(opcion, "ABOVE") && !CoincideInp(opcion, "PREC")) {
        detalle_ = c[1];
        return kSintaxis;
    }
    double v = 0.0;
    // A limit or precision without its number ends here as a syntax error, because Numero checks
    // that the field exists.
    return Numero(l, 2, v);
}

// Checks what needs the whole network: tank geometry, the curves of pumps and GPVs, unconnected
// junctions and valve positions. It also changes data, since a tank without diameter becomes a
// reservoir and PrepararCurvaLinea completes its link.
void TLectorInp::VerificarRed() {
    for (auto& nodo : p_->nodos) {
        if (nodo.tipo != TTipoNodo::Tanque) continue;
        // Noted before the geometry call, so the decision below rests on the diameter as it was
        // read.
        const bool sinDiametro = nodo.diametro == 0.0;
        if (const int codigo = CalcularGeometriaTanque(*p_, nodo)) Error(codigo, nodo.id);
        if (sinDiametro) {
            // A tank of no diameter holds its initial head, as a reservoir does.
            nodo.tipo = TTipoNodo::Embalse;
            // An elevation of 20 and an initial level of 5 give a fixed head of 25.
            // PrepararResultados adds the level only for nodes still marked as tanks, so it is not
            // counted twice. The node keeps its index, and nTanques stays valid because it counts
            // both kinds.
            nodo.elevacion += nodo.nivelInicial;
            nodo.curvaVolumen = -1;
            nodo.area = nodo.diametro = nodo.volumenMin = nodo.volumenMax = nodo.volumenInicial = 0.0;
            nodo.curvaNivel.clear();
            nodo.curvaVolumenFt3.clear();
        }
    }
    std::vector<bool> enlazado(p_->nodos.size(), false);
    for (auto& linea : p_->lineas) {
        enlazado[linea.nodo1] = enlazado[linea.nodo2] = true;
        if (linea.tipo == TTipoLinea::Bomba || linea.tipo == TTipoLinea::GPV) {
            if (const int codigo = PrepararCurvaLinea(*p_, linea))
                Error(codigo, linea.id);
        }
    }
    // Only junctions are tested; a reservoir or tank without links passes.
    for (int i = 0; i < p_->nUniones; ++i)
        if (!enlazado[i]) Error(kNodoSuelto, p_->nodos[i].id);

    VerificarValvulas();
}

namespace {

// Pairs of pressure and flow control valves that may not meet: x's downstream node (or, for
// two PRVs, either shared end) against y's upstream node, as the toolkit refuses them.
bool ValvulasEnConflicto(const TLinea& x, const TLinea& y) {
    using T = TTipoLinea;
    if (x.tipo == T::PRV && y.tipo == T::PRV) return x.nodo2 == y.nodo2 || x.nodo2 == y.nodo1;
    // Two PSVs conflict when they share the upstream node or when x leads straight into y. The
    // reverse case, y leading into x, is found because the caller also asks with the valves
    // exchanged.
    if (x.tipo == T::PSV && y.tipo == T::PSV) return x.nodo1 == y.nodo1 || x.nodo2 == y.nodo1;
    if (x.tipo == T::PRV && (y.tipo == T::PSV || y.tipo == T::FCV)) return x.nodo2 == y.nodo1;
    if (x.tipo == T::FCV && y.tipo == T::PSV) return x.nodo2 == y.nodo1;
    // Pairs not named above, such as two FCVs, may meet.
    return false;
}

}  // namespace

void TLectorInp::VerificarValvulas() {
    // PRVs, PSVs and FCVs need a pipe between them and a reservoir or tank.
    std::vector<std::vector<int>> valvulasEnNodo(p_->nodos.size());
    for (size_t k = 0; k < p_->lineas.size(); ++k) {
        const TLinea& v = p_->lineas[k];
        if (v.tipo != TTipoLinea::PRV && v.tipo != TTipoLinea::PSV && v.tipo != TTipoLinea::FCV) continue;
        // Either end counts. Such a valve is reported once and left out of the comparison of
        // pairs, so it causes no second error there.
        if (v.nodo1 >= p_->nUniones || v.nodo2 >= p_->nUniones) {
            Error(kValvulaTanque, v.id);
            continue;
        }
        // Listing valves by node means that only valves sharing a node are compared, not each
        // valve with all others.
        valvulasEnNodo[v.nodo1].push_back(static_cast<int>(k));
        valvulasEnNodo[v.nodo2].push_back(static_cast<int>(k));
    }
    // Two parallel valves meet at both of their nodes, and one valve can conflict with several;
    // the flag limits each valve to one message. Lists are filled in link order, so x is the later
    // valve of a pair and the one reported.
    std::vector<bool> informada(p_->lineas.size(), false);
    for (const auto& valvulas : valvulasEnNodo) {
        for (size_t i = 0; i < valvulas.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                const TLinea& x = p_->lineas[valvulas[i]];
                const TLinea& y = p_->lineas[valvulas[j]];
                if (informada[valvulas[i]] || (!ValvulasEnConflicto(x, y) && !ValvulasEnConflicto(y, x))) continue;
                informada[valvulas[i]] = true;
                Error(kValvulaValvula, x.id);
            }
        }
    }
}

void TLectorInp::PrepararResultados() {
    const int defecto = p_->opciones.patronPorDefecto;
    // Demands without a pattern take the default one here, at the end, because demand lines can
    // replace the categories created with the junctions. If there is no default pattern they stay
    // negative.
    for (int i = 0; i < p_->nUniones; ++i)
        for (auto& d : p_->nodos[i].demandas)
            if (d.patron < 0) d.patron = defecto;
    TResultados& r = p_->resultados;
    r.tiempo = 0;
    r.carga.resize(p_->nodos.size());
    r.demanda.assign(p_->nodos.size(), 0.0);
    for (size_t i = 0; i < p_->nodos.size(); ++i) {
        const TNodo& n = p_->nodos[i];
        // The starting head is the water level for a tank and the elevation for the other nodes,
        // so junctions begin at zero pressure until a run computes their heads.
        r.carga[i] = n.elevacion + (n.tipo == TTipoNodo::Tanque ? n.nivelInicial : 0.0);
    }
    r.caudal.assign(p_->lineas.size(), 0.0);
    r.estado.resize(p_->lineas.size());
    r.consigna.resize(p_->lineas.size());
    for (size_t k = 0; k < p_->lineas.size(); ++k) {
        const TLinea& l = p_->lineas[k];
        r.estado[k] = l.estadoInicial;
        // One array serves all links with a meaning that depends on the type: speed for pumps,
        // setting for valves and roughness for pipes, in the units in which the project stores
        // them.
        r.consigna[k] = l.tipo == TTipoLinea::Bomba ? l.velocidad
                        : EsValvula(l.tipo)        ? l.consigna
                                                   : l.rugosidad;
    }
}

}  // namespace nalvoend
