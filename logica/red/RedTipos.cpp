// Access to the network's elements by element-kind keyword.
#include <limits>

#include "logica/red/Bomba.h"
#include "logica/red/Embalse.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/Tanque.h"
#include "logica/red/Valvula.h"
#include "logica/red/Vertice.h"
#include "logica/utilidades/GrafoException.h"
#include "logica/utilidades/Grafo.h"

// What a keyword addresses: its list, the source kind it must find, the valve kind its own
// lists and counts filter, and which of get, get at a step and set it accepts by ID and by
// position.
struct TRed::TAccesoTipo {
    enum class TLista { Uniones, Nodos, Fuentes, Tubos, Valvulas, Bombas, Vertices };
    enum class TFuenteTipo { Cualquiera, Embalse, Tanque };
    const char* Tipo;
    TLista Lista;
    TFuenteTipo Fuente;
    // The valve kind keyword that lists and counts keep; null: every element of the list.
    const char* Valvula;
    // Both arrays are indexed by the integer value of TOperacionTipo, so the flags must stay in
    // the order of that enumeration.
    bool PorID[3];
    bool PorPosicion[3];
    // GetObjeto accepts the keyword and checks the element's class with this test.
    bool (*EsDeClase)(const THidraObjeto*);
    // GetListaHidraObjetos tests this flag but GetCountTipo does not, so VERTICE can be counted
    // although it cannot be listed.
    bool Listable;
};

namespace {

// A null pointer answers false, because dynamic_cast of null is null, so GetObjeto would reject a
// null element here instead of returning it.
template <class T>
bool EsClase(const THidraObjeto* Objeto) {
    return dynamic_cast<const T*>(Objeto) != nullptr;
}

}  // namespace

// The result points into a static table, so it stays valid after the call and must not be freed.
// An unknown keyword gives null, and each caller turns that into its own error text.
const TRed::TAccesoTipo* TRed::BuscarAcceso(const std::string& Tipo) {
    using L = TAccesoTipo::TLista;
    using F = TAccesoTipo::TFuenteTipo;
    // A null class test makes GetObjeto refuse UNION, VBP and VERTICE. VALVULA names no valve
    // kind, so it lists all the valves, but its values can be read only without a step and cannot
    // be set. A new row that names a valve kind must use L::Valvulas, because ElementosTipo casts
    // the items to TValvula on the strength of it.
    static const TAccesoTipo tabla[] = {
        {"UNION", L::Uniones, F::Cualquiera, nullptr, {true, true, true}, {true, true, true}, nullptr, true},
        {"NODO", L::Nodos, F::Cualquiera, nullptr, {true, true, true}, {true, true, true}, EsClase<TNodo>, true},
        {"EMBALSE", L::Fuentes, F::Embalse, nullptr, {true, true, true}, {true, true, true}, EsClase<TEmbalse>, true},
        {"TANQUE", L::Fuentes, F::Tanque, nullptr, {true, true, true}, {true, true, true}, EsClase<TTanque>, true},
        {"TUBO", L::Tubos, F::Cualquiera, nullptr, {true, true, true}, {true, true, true}, EsClase<TTubo>, true},
        {"VALVULA", L::Valvulas, F::Cualquiera, nullptr, {true, false, false}, {true, false, false},
         EsClase<TValvula>, true},
        {"VRP", L::Valvulas, F::Cualquiera, "VRP", {true, true, true}, {true, true, true},
         EsClase<TValvulaReductoraPresion>, true},
        {"VCC", L::Valvulas, F::Cualquiera, "VCC", {true, true, true}, {true, true, true},
         EsClase<TValvulaControlCaudal>, true},
        {"VPG", L::Valvulas, F::Cualquiera, "VPG", {true, true, true}, {true, true, true},
         EsClase<TValvulaPropositoGeneral>, true},
        {"VRC", L::Valvulas, F::Cualquiera, "VRC", {true, true, true}, {true, true, true},
         EsClase<TValvulaRegulacion>, true},
        {"CHEQUE", L::Valvulas, F::Cualquiera, "CHEQUE", {true, true, true}, {true, true, true},
         EsClase<TValvulaCheque>, true},
        {"VBP", L::Valvulas, F::Cualquiera, "VBP", {true, false, true}, {false, false, true}, nullptr, true},
        {"BOMBA", L::Bombas, F::Cualquiera, nullptr, {true, true, false}, {true, true, false}, EsClase<TBomba>, true},
        {"VERTICE", L::Vertices, F::Cualquiera, nullptr, {true, false, false}, {true, false, false}, nullptr, false},
    };
    for (const auto& acceso : tabla)
        if (Tipo == acceso.Tipo) return &acceso;
    return nullptr;
}

// Gives the whole shared list, not yet narrowed to the keyword: EMBALSE and TANQUE both get
// fuentes_, and the valve keywords all get valvulas_. Callers apply the source or valve kind
// themselves.
TListaGenerica& TRed::ListaDe(const TAccesoTipo& Acceso) const {
    using L = TAccesoTipo::TLista;
    switch (Acceso.Lista) {
        case L::Uniones: return grafo_->GetListaUniones();
        case L::Nodos: return *nodos_;
        case L::Fuentes: return *fuentes_;
        case L::Tubos: return *tubos_;
        case L::Valvulas: return *valvulas_;
        case L::Bombas: return *bombas_;
        // Leaves the switch for the return below it, which also gives the function a return on the
        // path the compiler cannot rule out.
        case L::Vertices: break;
    }
    return *vertices_;
}

// Collects pointers to the network's own elements in list order, dropping those of another source
// or valve kind. With a reservoir, a tank and a reservoir in fuentes_, EMBALSE yields two pointers
// and TANQUE one.
std::vector<THidraObjeto*> TRed::ElementosTipo(const TAccesoTipo& Acceso) const {
    using F = TAccesoTipo::TFuenteTipo;
    std::vector<THidraObjeto*> elementos;
    for (TItem* item : RedAuxiliar::Elementos(ListaDe(Acceso))) {
        if (Acceso.Fuente == F::Embalse && !dynamic_cast<TEmbalse*>(item)) continue;
        if (Acceso.Fuente == F::Tanque && !dynamic_cast<TTanque*>(item)) continue;
        // The unchecked cast relies on the table: a valve kind is given only in rows whose list is
        // Valvulas.
        if (Acceso.Valvula && static_cast<TValvula*>(item)->GetTipo() != Acceso.Valvula) continue;
        elementos.push_back(static_cast<THidraObjeto*>(item));
    }
    return elementos;
}

// The gate for access to values: it checks the keyword against the flags for this operation and
// kind of lookup, before a list is touched. Both read operations share the GetValorFromObjeto
// error text.
const TRed::TAccesoTipo& TRed::AccesoAdmitido(const std::string& Tipo, bool PorID, TOperacionTipo Operacion) {
    const TAccesoTipo* acceso = BuscarAcceso(Tipo);
    const int operacion = static_cast<int>(Operacion);
    // The null test has to come first, since the flags are read through the same pointer.
    if (!acceso || !(PorID ? acceso->PorID[operacion] : acceso->PorPosicion[operacion]))
        throw NalvoError(std::string(Operacion == TOperacionTipo::Escribir ? "[TRed.SetValorFromObjeto]"
                                                                           : "[TRed.GetValorFromObjeto]") +
                         ": EL tipo " + Tipo + " No es valido");
    return *acceso;
}

// Looks the ID up in the shared list and then checks the class for reservoirs and tanks. A valve
// keyword is not compared with the valve's kind here: VRP and VCC search the same list and differ
// only in GetObjeto, lists and counts.
THidraObjeto* TRed::ObjetoPorID(const std::string& Tipo, const std::string& ID, TOperacionTipo Operacion) const {
    using F = TAccesoTipo::TFuenteTipo;
    const TAccesoTipo& acceso = AccesoAdmitido(Tipo, true, Operacion);
    TItem* item = ListaDe(acceso).Find(ID);
    // A null item also fails the cast and ends in these exceptions. The exception type depends on
    // the operation, so a handler that catches one of them does not cover both reads.
    if (acceso.Fuente == F::Embalse && !dynamic_cast<TEmbalse*>(item)) {
        if (Operacion == TOperacionTipo::LeerEnPaso) throw TEmbalseException(ID);
        throw TLaUnionNoEsUnEmbalseException(ID);
    }
    if (acceso.Fuente == F::Tanque && !dynamic_cast<TTanque*>(item))
        throw NalvoError("La fuente " + ID + " no es un Tanque");
    return static_cast<THidraObjeto*>(item);
}

// The position n counts in the shared list, not among the elements of the keyword. With EMBALSE, a
// position held by a tank throws; it is not skipped as it would be in ElementosTipo.
THidraObjeto* TRed::ObjetoPorIndice(const std::string& Tipo, int n, TOperacionTipo Operacion) const {
    using F = TAccesoTipo::TFuenteTipo;
    const TAccesoTipo& acceso = AccesoAdmitido(Tipo, false, Operacion);
    TItem* item = ListaDe(acceso).MoveTo(n);
    const bool escribir = Operacion == TOperacionTipo::Escribir;
    // By position it is the write that raises TEmbalseException, whereas by ID it is the read at a
    // step.
    if (acceso.Fuente == F::Embalse && !dynamic_cast<TEmbalse*>(item)) {
        if (escribir) throw TEmbalseException(item->GetID());
        throw TLaUnionNoEsUnEmbalseException(item->GetID());
    }
    if (acceso.Fuente == F::Tanque && !dynamic_cast<TTanque*>(item)) {
        if (escribir) throw TEmbalseException(item->GetID());
        throw NalvoError("La fuente " + std::to_string(n) + " no es un Tanque");
    }
    return static_cast<THidraObjeto*>(item);
}

double TRed::GetValorFromObjeto(const std::string& Tipo, const std::string& Variable, const std::string& ID) {
    return ObjetoPorID(Tipo, ID, TOperacionTipo::Leer)->GetValor(Variable);
}

double TRed::GetValorFromObjetoPorIndice(const std::string& Tipo, const std::string& Variable, int n) {
    return ObjetoPorIndice(Tipo, n, TOperacionTipo::Leer)->GetValor(Variable);
}

double TRed::GetValorFromObjetoPorIndiceEnPaso(const std::string& Tipo, const std::string& Variable, int n,
                                               int Paso) {
    return ObjetoPorIndice(Tipo, n, TOperacionTipo::LeerEnPaso)->GetValorEnPaso(Variable, Paso);
}

// Here ID comes before Tipo, unlike in the other value methods. All three are strings, so the
// compiler accepts swapped arguments.
double TRed::GetValorFromObjetoEnPaso(const std::string& ID, const std::string& Tipo, const std::string& Variable,
                                      int Paso) {
    return ObjetoPorID(Tipo, ID, TOperacionTipo::LeerEnPaso)->GetValorEnPaso(Variable, Paso);
}

// The write flags apply, so BOMBA, VALVULA and VERTICE are refused before the lookup.
void TRed::SetValorFromObjeto(const std::string& Tipo, const std::string& Variable, const std::string& ID,
                              double Valor) {
    ObjetoPorID(Tipo, ID, TOperacionTipo::Escribir)->SetValor(Variable, Valor);
}

void TRed::SetValorFromObjetoPorIndice(const std::string& Tipo, const std::string& Variable, int n, double Valor) {
    ObjetoPorIndice(Tipo, n, TOperacionTipo::Escribir)->SetValor(Variable, Valor);
}

// Unlike ObjetoPorID, this checks the class for each keyword it accepts, so asking for VRP with
// the ID of a TValvulaCheque fails. Errors raised inside, those of the search included, leave as
// one NalvoError that starts with the ID and keeps the inner text.
THidraObjeto* TRed::GetObjeto(const std::string& ID, const std::string& Tipo) {
    try {
        const TAccesoTipo* acceso = BuscarAcceso(Tipo);
        if (!acceso || !acceso->EsDeClase) throw NalvoError("El tipo  no es válido");
        auto* objeto = static_cast<THidraObjeto*>(ListaDe(*acceso).Find(ID));
        if (!acceso->EsDeClase(objeto)) throw NalvoError("El elemento " + ID + " no es del tipo " + Tipo);
        return objeto;
    } catch (const std::exception& e) {
        throw NalvoError("No se pudo encontrar el elemento " + ID + "\n" + e.what());
    }
}

// The caller owns the new list, which is filled from the same element pointers the network holds,
// in their original order.
std::unique_ptr<TListaGenerica> TRed::GetListaHidraObjetos(const std::string& Tipo) {
    const TAccesoTipo* acceso = BuscarAcceso(Tipo);
    if (!acceso || !acceso->Listable)
        throw NalvoError("[TRed.GetListaHidraObjetos]: No está definido el tipo: " + Tipo);
    auto lista = fabrica_->CrearLista();
    for (THidraObjeto* objeto : ElementosTipo(*acceso)) lista->Add(objeto);
    return lista;
}

// Counts after filtering, so the result for EMBALSE or VRP can be smaller than the shared list. It
// builds the full vector on each call.
int TRed::GetCountTipo(const std::string& Tipo) const {
    const TAccesoTipo* acceso = BuscarAcceso(Tipo);
    if (!acceso) throw NalvoError("No hay lista de " + Tipo);
    return static_cast<int>(ElementosTipo(*acceso).size());
}

// The count is taken first, so a kind without elements answers 0 before the read flags are
// checked. With elements present, the keyword must also accept reading by position, which VBP does
// not.
double TRed::GetMaximoValor(const std::string& Tipo, const std::string& Variable) {
    if (GetCountTipo(Tipo) == 0) return 0;
    double maximo = -std::numeric_limits<double>::infinity();
    for (THidraObjeto* objeto : ElementosTipo(AccesoAdmitido(Tipo, false, TOperacionTipo::Leer))) {
        const double valor = objeto->GetValor(Variable);
        // A NaN fails this comparison and is passed over; if no value passes, the result stays at
        // minus infinity.
        if (valor > maximo) maximo = valor;
    }
    return maximo;
}

// Applies the same two checks as GetMaximoValor, in the same order, so an empty kind answers 0
// here too.
double TRed::GetMinimoValor(const std::string& Tipo, const std::string& Variable) {
    if (GetCountTipo(Tipo) == 0) return 0;
    double minimo = std::numeric_limits<double>::infinity();
    for (THidraObjeto* objeto : ElementosTipo(AccesoAdmitido(Tipo, false, TOperacionTipo::Leer))) {
        const double valor = objeto->GetValor(Variable);
        if (!(minimo <= valor)) minimo = valor;
    }
    return minimo;
}

// Goes through the list gate instead of the read flags, so VBP is accepted here. An empty kind
// answers minus infinity, not 0 as in GetMaximoValor.
double TRed::GetMaximoVariable(const std::string& Tipo, const std::string& Variable) {
    auto lista = GetListaHidraObjetos(Tipo);
    double maximo = -std::numeric_limits<double>::infinity();
    for (TItem* item : RedAuxiliar::Elementos(*lista)) {
        const double valor = static_cast<THidraObjeto*>(item)->GetValor(Variable);
        if (valor > maximo) maximo = valor;
    }
    return maximo;
}
