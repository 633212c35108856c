/*
 * Keeps named groups of network elements and builds new ones from filters, identifier lists,
 * objects or set operations. Each group is held three ways: grupos_ owns it, lista_ presents it
 * for walking and porNombre_ finds it by name, so adding, deleting and renaming must keep the
 * three in step. A kind word such as "TUBO" selects both the elements, read afresh from the
 * current network, and the group class, taken from a fixed table. New groups are filled while
 * still outside the controller and registered at the end. While a snapshot is open, deleted groups
 * are set aside so that a restore can register them again.
 */
#include "logica/grupos/ControlGrupo.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "logica/red/ControlRed.h"
#include "logica/red/Fuente.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/Valvula.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/HidraObjeto.h"

namespace {

// Asked anew on each use, so a change of current network is picked up by the next call.
TRed& RedActual() { return TControlRed::GetInstance().GetRedActual(); }

// Matches on the valve's own GetTipo, so a word that no valve carries gives an empty vector rather
// than an error.
std::vector<TItem*> ValvulasDe(const std::string& Tipo) {
    std::vector<TItem*> v;
    for (TItem* e : RedAuxiliar::Elementos(RedActual().GetListaValvulas()))
        if (auto* valvula = dynamic_cast<TValvula*>(e); valvula != nullptr && valvula->GetTipo() == Tipo)
            v.push_back(e);
    return v;
}

// The elements of a kind in the current network, in the network's order; empty for a kind
// that has no list.
std::vector<TItem*> ElementosDe(const std::string& Tipo) {
    TRed& red = RedActual();
    if (Tipo == "NODO") return RedAuxiliar::Elementos(red.GetListaNodos());
    if (Tipo == "TUBO") return RedAuxiliar::Elementos(red.GetListaTubos());
    if (Tipo == "VALVULA") return RedAuxiliar::Elementos(red.GetListaValvulas());
    if (Tipo == "BOMBA") return RedAuxiliar::Elementos(red.GetListaBombas());
    if (Tipo == "EMBALSE") return RedAuxiliar::Elementos(*red.GetListaEmbalses());
    if (Tipo == "TANQUE") return RedAuxiliar::Elementos(*red.GetListaTanques());
    if (Tipo == "UNION") return RedAuxiliar::Elementos(red.GetListaUniones());
    // Whatever is not one of the words above is taken as a valve type: "VRP" ends here, and so
    // does an unknown word, which yields no elements.
    return ValvulasDe(Tipo);
}

// Groups accept only groupable items, while the network lists hand out plain TItem pointers; an
// element of another class stops the operation with its ID in the message.
TAgrupableItem* Agrupable(TItem* Item) {
    auto* a = dynamic_cast<TAgrupableItem*>(Item);
    if (a == nullptr) throw TControlGrupoException("El elemento " + Item->GetID() + " no se puede agrupar");
    return a;
}

// Operator words are matched exactly, spaces and case included, and an unknown one accepts
// nothing. Valor2 counts only for "ENTRE", whose two ends are included: with 10 and 20, both 10
// and 20 pass, while with 20 and 10 no value can. "IGUAL" compares doubles exactly, without
// tolerance.
bool CumpleOperador(const std::string& Operador, double c, double Valor1, double Valor2) {
    if (Operador == "MENOR") return c < Valor1;
    if (Operador == "MENOR o IGUAL") return c <= Valor1;
    if (Operador == "IGUAL") return c == Valor1;
    if (Operador == "MAYOR o IGUAL") return c >= Valor1;
    if (Operador == "MAYOR") return c > Valor1;
    if (Operador == "ENTRE") return Valor1 <= c && c <= Valor2;
    return false;
}

// Each kind with its group class and its ordering routine.
struct TClaseGrupo {
    // The kind word, which is the key ClaseDe searches by.
    const char* tipo;
    // Makes an empty group of the class with the given name; the caller owns it.
    std::function<std::unique_ptr<TGrupo>(const std::string&)> crear;
    // A plain function pointer taking the group and the key to sort by, such as "Consecutivo" or
    // "X".
    void (*ordenar)(TGrupo&, const std::string&);
};

// Builds one table row from a group class. G needs a constructor from a name, and an Ordenar
// callable without an object, since its address is stored as an ordinary function pointer.
template <class G>
TClaseGrupo Clase(const char* Tipo) {
    return {Tipo, [](const std::string& n) { return std::unique_ptr<TGrupo>(new G(n)); }, &G::Ordenar};
}

// Looks the kind up in a table built on the first call. The table does not change afterwards, so
// the returned pointer stays valid; null means that the kind has no group class.
const TClaseGrupo* ClaseDe(const std::string& Tipo) {
    static const std::vector<TClaseGrupo> clases = {
        Clase<TGrupoNodo>("NODO"),       Clase<TGrupoEmbalse>("EMBALSE"), Clase<TGrupoTubo>("TUBO"),
        Clase<TGrupoUnion>("UNION"),     Clase<TGrupoValvula>("VALVULA"), Clase<TGrupoVRP>("VRP"),
        Clase<TGrupoVCC>("VCC"),         Clase<TGrupoVPG>("VPG"),         Clase<TGrupoVRC>("VRC"),
        Clase<TGrupoVCheque>("CHEQUE"),  Clase<TGrupoBomba>("BOMBA"),     Clase<TGrupoTanque>("TANQUE"),
        Clase<TGrupoVBP>("VBP"),
    };
    for (const auto& c : clases)
        if (Tipo == c.tipo) return &c;
    return nullptr;
}

// The twelve kinds a group can be made for by name.
const TClaseGrupo* ClaseDefinida(const std::string& Tipo) { return Tipo == "VBP" ? nullptr : ClaseDe(Tipo); }

}  // namespace

// The factory is kept by reference, because GetGruposPorTipo and CorrespondeVariableTipo use it
// later, so it must outlive the controller.
TControlGrupo::TControlGrupo(const TListaGenericaFabrica& Fabrica) : fabrica_(Fabrica), lista_(Fabrica.CrearLista()) {}

// A missing name is an error here, so callers that can do without the group ask ExisteGrupo first.
TGrupo& TControlGrupo::GetGrupo(const std::string& Nombre) const {
    const auto grupo = porNombre_.find(Nombre);
    if (grupo == porNombre_.end())
        throw TControlGrupoException("[TControlGrupo.GetGrupo]\nNo se encuentra el grupo con ID = " + Nombre);
    return *grupo->second;
}

// The name is checked before anything is touched, so a refused group leaves the controller as it
// was and is freed along with the parameter.
void TControlGrupo::AddGrupo(std::unique_ptr<TGrupo> Grupo) {
    if (ExisteGrupo(Grupo->GetID()))
        throw TControlGrupoException("[TControlGrupo.AddGrupo]\nYa existe un grupo con el nombre " + Grupo->GetID());
    // The list and the index take the raw pointer while Grupo still holds it; the move into
    // grupos_ comes last because it leaves Grupo null.
    lista_->Add(Grupo.get());
    porNombre_[Grupo->GetID()] = Grupo.get();
    grupos_.push_back(std::move(Grupo));
}

// Groups are added one by one: if a name is taken, the ones before it stay added and the rest are
// freed with the vector.
void TControlGrupo::AddGrupos(std::vector<std::unique_ptr<TGrupo>> Grupos) {
    for (auto& g : Grupos) AddGrupo(std::move(g));
}

// Returns a fresh list in the order of lista_. The static_cast relies on lista_ being filled by
// AddGrupo, which accepts nothing but groups.
std::unique_ptr<TListaGenerica> TControlGrupo::GetGruposPorTipo(const std::string& Tipo) const {
    auto lista = fabrica_.CrearLista();
    for (TItem* g : RedAuxiliar::Elementos(*lista_))
        if (static_cast<TGrupo*>(g)->GetTipo() == Tipo) lista->Add(g);
    return lista;
}

// The result follows the order of the names, repeats included; a missing name fails the whole
// call.
std::vector<TGrupo*> TControlGrupo::GetGruposLista(const std::vector<std::string>& Nombres) const {
    std::vector<TGrupo*> v;
    for (const auto& n : Nombres) v.push_back(&GetGrupo(n));
    return v;
}

// Deleting from an empty controller or with an empty name is an error, whereas a name that is
// simply not found is ignored.
void TControlGrupo::DeleteGrupo(const std::string& Nombre) {
    if (lista_->Count() == 0) throw TControlGrupoException("No hay Grupos para eliminar");
    if (Nombre.empty()) throw TControlGrupoException("No se permite un ID Nulo");
    auto it = std::find_if(grupos_.begin(), grupos_.end(), [&](const auto& g) { return g->GetID() == Nombre; });
    if (it == grupos_.end()) return;
    // The list's cursor is walked to the group, compared by address, before Remove is called. The
    // loop ends because AddGrupo puts each group in both lista_ and grupos_. The cursor's earlier
    // position is lost.
    lista_->First();
    while (lista_->GetActual() != it->get()) lista_->Next();
    lista_->Remove();
    porNombre_.erase(Nombre);
    // With a snapshot open, ownership moves to apartados_ and the erase below drops an empty
    // pointer; otherwise that erase frees the group.
    if (respaldando_) apartados_.push_back(std::move(*it));
    grupos_.erase(it);
}

// Opening records addresses, not copies, so changes made inside a group are not undone by a
// restore. Any groups still set aside from an earlier snapshot are freed here.
void TControlGrupo::AbrirRespaldo() {
    respaldando_ = true;
    apartados_.clear();
    respaldo_.clear();
    for (const auto& g : grupos_) respaldo_.push_back(g.get());
}

// Clearing apartados_ is what frees the deleted groups; pointers to them end here.
void TControlGrupo::ConfirmarRespaldo() {
    respaldando_ = false;
    apartados_.clear();
    respaldo_.clear();
}

void TControlGrupo::RestaurarRespaldo() {
    respaldando_ = false;
    std::unordered_map<TGrupo*, std::unique_ptr<TGrupo>> todos;
    // RetirarGrupos also empties the list and the name index, so AddGrupo below does not meet the
    // names of the groups being put back.
    for (auto& g : RetirarGrupos()) todos[g.get()] = std::move(g);
    for (auto& g : apartados_) todos[g.get()] = std::move(g);
    apartados_.clear();
    for (TGrupo* g : respaldo_)
        if (auto it = todos.find(g); it != todos.end()) AddGrupo(std::move(it->second));
    respaldo_.clear();
}

// Both names are checked before any change. The new name is tested first, so renaming a group to
// its present name is refused as already taken.
void TControlGrupo::RenombrarGrupo(const std::string& Viejo, const std::string& Nuevo) {
    if (ExisteGrupo(Nuevo)) throw TControlGrupoException("Ya existe un gurpo con ese nombre");
    if (!ExisteGrupo(Viejo)) throw TControlGrupoException("No existe un gurpo con ese nombre");
    TGrupo& grupo = GetGrupo(Viejo);
    grupo.SetNombre(Nuevo);
    // The index is keyed by name, so the entry has to move to the new key; the group object itself
    // stays where it is and references to it remain valid.
    porNombre_.erase(Viejo);
    porNombre_[Nuevo] = &grupo;
    // The list reads the new name again, and sorts again when it is sorted.
    const bool ordenada = lista_->GetOrdenada();
    lista_->SetOrdenada(false);
    lista_->SetOrdenada(ordenada);
}

// Covers the auxiliary groups too, since they live in grupos_ like the rest. A group left without
// elements is kept.
void TControlGrupo::QuitarDeGrupos(const TItem& Elemento) {
    for (auto& g : grupos_)
        if (g->Contiene(&Elemento)) g->Remove(&Elemento);
}

// The returned vector is dropped at once, and the groups are freed with it.
void TControlGrupo::VaciarGrupos() { RetirarGrupos(); }

// The list and the index hold raw pointers, so they are emptied before ownership leaves; exchange
// then leaves grupos_ empty and ready for new groups.
std::vector<std::unique_ptr<TGrupo>> TControlGrupo::RetirarGrupos() {
    lista_->Clear();
    porNombre_.clear();
    return std::exchange(grupos_, {});
}

// ---- Auxiliary groups ----------------------------------------------------------------------

TGrupo& TControlGrupo::Auxiliar(const std::string& Tipo, const std::vector<TItem*>& Elementos) {
    // The name is the kind plus a fixed suffix, for example "TUBOConsecutivo". The group is an
    // ordinary registered one, so it shows up in the list and its name counts as taken.
    const std::string nombre = Tipo + "Consecutivo";
    // Dereferenced without a test, so Tipo must be in the table, as it is for the callers below.
    // ClaseDe is used instead of ClaseDefinida because "VBP" is allowed here.
    const TClaseGrupo& clase = *ClaseDe(Tipo);
    if (!ExisteGrupo(nombre)) {
        auto g = clase.crear(nombre);
        g->SetDescripcion(nombre);
        AddGrupo(std::move(g));
    }
    TGrupo& grupo = GetGrupo(nombre);
    // The same group object is reused from call to call, so earlier references see the new
    // contents. Emptying it first drops elements that have left the network and avoids adding the
    // others twice.
    grupo.Vaciar();
    for (TItem* e : Elementos) grupo.Add(Agrupable(e));
    // Sorting comes after filling, with the routine that belongs to the kind's class.
    clase.ordenar(grupo, "Consecutivo");
    return grupo;
}

// These getters refill and sort their group on every call, so the result matches the network at
// that moment; calling one inside a loop repeats the whole work.
TGrupo& TControlGrupo::GetNodosConsecutivos() { return Auxiliar("NODO", ElementosDe("NODO")); }
TGrupo& TControlGrupo::GetTubosConsecutivos() { return Auxiliar("TUBO", ElementosDe("TUBO")); }
TGrupo& TControlGrupo::GetValvulasConsecutivas() { return Auxiliar("VALVULA", ElementosDe("VALVULA")); }
TGrupo& TControlGrupo::GetEmbalsesConsecutivos() { return Auxiliar("EMBALSE", ElementosDe("EMBALSE")); }
TGrupo& TControlGrupo::GetVCCConsecutivas() { return Auxiliar("VCC", ElementosDe("VCC")); }
TGrupo& TControlGrupo::GetChequesConsecutivos() { return Auxiliar("CHEQUE", ElementosDe("CHEQUE")); }
TGrupo& TControlGrupo::GetVPGConsecutivas() { return Auxiliar("VPG", ElementosDe("VPG")); }
TGrupo& TControlGrupo::GetVRCConsecutivas() { return Auxiliar("VRC", ElementosDe("VRC")); }
TGrupo& TControlGrupo::GetVRPConsecutivas() { return Auxiliar("VRP", ElementosDe("VRP")); }
// "VBP" groups are obtained this way because ClaseDefinida refuses the kind to the functions that
// create groups by name.
TGrupo& TControlGrupo::GetVBPConsecutivas() { return Auxiliar("VBP", ElementosDe("VBP")); }
TGrupo& TControlGrupo::GetBombasConsecutivas() { return Auxiliar("BOMBA", ElementosDe("BOMBA")); }
TGrupo& TControlGrupo::GetTanquesConsecutivos() { return Auxiliar("TANQUE", ElementosDe("TANQUE")); }

// The sort key doubles as the group's name, so "X" and "Y" are two separate groups over the same
// unions, each keeping its own order.
TGrupo& TControlGrupo::GetGrupoUniones(const std::string& Clave) {
    if (!ExisteGrupo(Clave)) {
        auto g = std::make_unique<TGrupoUnion>(Clave);
        g->SetDescripcion(Clave);
        AddGrupo(std::move(g));
    }
    TGrupo& grupo = GetGrupo(Clave);
    grupo.Vaciar();
    for (TItem* e : ElementosDe("UNION")) grupo.Add(Agrupable(e));
    if (Clave != "ID" && Clave != "X" && Clave != "Y" && Clave != "Z")
        throw TControlGrupoException("[TControlGrupo.UpDateGrupoUnion]:\nID = " + Clave + " No es una propiedad valida");
    TGrupoUnion::Ordenar(grupo, Clave);
    return grupo;
}

// ---- Creating groups -----------------------------------------------------------------------

bool TControlGrupo::CorrespondeVariableTipo(const std::string& Tipo, const std::string& Variable) const {
    if (ClaseDefinida(Tipo) == nullptr)
        throw TControlGrupoException("[TControlGrupo.CorrespondeVariableTipo]: \nEl tipo = " + Tipo +
                                     " No está definido.");
    // A throwaway group, named after its kind, is made just to ask for its property list; it is
    // never registered and is gone when the statement ends.
    return ClaseDefinida(Tipo)->crear(Tipo)->GetPropiedades(fabrica_)->Existe(Variable);
}

// The group is returned unregistered and owned by the caller. Whether the name is free is not
// examined here but when the group is added.
std::unique_ptr<TGrupo> TControlGrupo::GetGrupoVacio(const std::string& Nombre, const std::string& Descripcion,
                                                     const std::string& Tipo) const {
    const TClaseGrupo* clase = ClaseDefinida(Tipo);
    if (clase == nullptr)
        throw TControlGrupoException("[TControlGrupo.GetGrupoVacio]\nEl tipo = " + Tipo + " No está definido.");
    auto g = clase->crear(Nombre);
    g->SetDescripcion(Descripcion);
    return g;
}

void TControlGrupo::Filtrar(TGrupo& Grupo, const std::string& Tipo, const std::string& Variable,
                            const std::string& Operador, double Valor1, double Valor2) const {
    // In these cases Grupo stays as it came, so NewGrupo registers an empty group. For "UNION" and
    // "VPG" this holds whatever the operator.
    if (Operador == "NINGUNO" || Tipo == "UNION" || Tipo == "VPG") return;
    for (TItem* e : ElementosDe(Tipo)) {
        bool tomar = Operador == "TODOS";
        if (!tomar) {
            // Reservoir values arrive as text and are parsed, while the other kinds give a number
            // directly. The casts are to references, so an element of an unexpected class raises
            // std::bad_cast instead of being skipped.
            const double c = Tipo == "EMBALSE"
                                 ? LeerReal(dynamic_cast<TFuente&>(*e).GetValorTexto(Variable))
                                 : dynamic_cast<THidraObjeto&>(*e).GetValor(Variable);
            // With "MENOR" and Valor1 = 5, an element at 4.9 enters the group and one at 5 does
            // not.
            tomar = CumpleOperador(Operador, c, Valor1, Valor2);
        }
        if (tomar) Grupo.Add(Agrupable(e));
    }
}

// The old group goes first because AddGrupo refuses a taken name. The new one is appended at the
// end, not in the old one's position.
void TControlGrupo::Reemplazar(std::unique_ptr<TGrupo> Grupo) {
    if (ExisteGrupo(Grupo->GetID())) DeleteGrupo(Grupo->GetID());
    AddGrupo(std::move(Grupo));
}

void TControlGrupo::NewGrupo(const std::string& Nombre, const std::string& Descripcion, const std::string& Tipo,
                             const std::string& Variable, const std::string& Operador, double Valor1,
                             double Valor2) {
    // An undefined kind already fails inside this call, with its own message; the error below is
    // for a known kind that lacks the variable.
    if (!CorrespondeVariableTipo(Tipo, Variable))
        throw TControlGrupoException("[TControlGrupo.NewGrupo]\nLa variable " + Variable +
                                     " NO corresponde al Tipo = " + Tipo);
    auto grupo = GetGrupoVacio(Nombre, Descripcion, Tipo);
    // Filtering runs before the replacement, so an error while reading values leaves the existing
    // group of that name in place.
    Filtrar(*grupo, Tipo, Variable, Operador, Valor1, Valor2);
    Reemplazar(std::move(grupo));
}

void TControlGrupo::NewGrupoDeElementos(const std::string& Nombre, const std::string& Descripcion,
                                        const std::string& Tipo, const std::vector<std::string>& IDs) {
    // Valve subtypes such as "VRP" are not accepted here; their elements have to be grouped as
    // "VALVULA".
    static const char* validos[] = {"UNION", "NODO", "EMBALSE", "TUBO", "VALVULA", "TANQUE", "BOMBA"};
    if (std::none_of(std::begin(validos), std::end(validos), [&](const char* t) { return Tipo == t; }))
        throw TControlGrupoException(Tipo + " No es  un tipo valido.");
    auto grupo = GetGrupoVacio(Nombre, Descripcion, Tipo);
    // The element list is read once and then searched for each ID, and the group follows the order
    // of IDs rather than that of the network.
    const std::vector<TItem*> elementos = ElementosDe(Tipo);
    for (const auto& id : IDs) {
        auto it = std::find_if(elementos.begin(), elementos.end(), [&](TItem* e) { return e->GetID() == id; });
        // One unknown ID abandons the whole group: it has not been registered yet, so it is freed
        // and the controller is unchanged.
        if (it == elementos.end())
            throw TControlGrupoException("El Elemento con ID = " + id + "\n" +
                                         "No pertenece a los elementos del tipo " + Tipo);
        grupo->Add(Agrupable(*it));
    }
    // Unlike NewGrupo and NewGrupoDeObjetos, this does not replace: a taken name is refused.
    AddGrupo(std::move(grupo));
}

// The objects are added as given, without comparing them with Tipo here; the kind only chooses the
// group class.
void TControlGrupo::NewGrupoDeObjetos(const std::string& Nombre, const std::string& Descripcion,
                                      const std::string& Tipo, const std::vector<TAgrupableItem*>& Objetos) {
    auto grupo = GetGrupoVacio(Nombre, Descripcion, Tipo);
    for (auto* o : Objetos) grupo->Add(o);
    Reemplazar(std::move(grupo));
}

// ---- Set operations ------------------------------------------------------------------------

void TControlGrupo::Combinar(const std::string& A, const std::string& B,
                             std::unique_ptr<TGrupo> (*Operacion)(const TGrupo&, const TGrupo&)) {
    // Both groups are looked up and their kinds compared by text before the operation runs, so a
    // failure up to there creates nothing. The result is a new group, and it is refused if its
    // name is taken.
    TGrupo& a = GetGrupo(A);
    TGrupo& b = GetGrupo(B);
    Verificar(a.GetTipoTexto() == b.GetTipoTexto(), "El Grupo1 tiene el tipo " + a.GetTipoTexto() + "\n" +
                                                        "El Grupo2 tiene el tipo " + b.GetTipoTexto() + "\n" +
                                                        "Los tipos deben ser iguales");
    AddGrupo(Operacion(a, b));
}

// No name is passed for the result in these two-group forms; the operation itself supplies it.
// NewGrupoPorOperacionLista lets the caller choose.
void TControlGrupo::NewGrupoUnion(const std::string& A, const std::string& B) { Combinar(A, B, &TGrupo::Union); }

void TControlGrupo::NewGrupoInterseccion(const std::string& A, const std::string& B) {
    Combinar(A, B, &TGrupo::Interseccion);
}

void TControlGrupo::NewGrupoDiferencia(const std::string& A, const std::string& B) {
    Combinar(A, B, &TGrupo::Diferencia);
}

void TControlGrupo::NewGrupoPorOperacion(const std::string& Operacion, const std::string& A, const std::string& B) {
    if (Operacion == "UNION") NewGrupoUnion(A, B);
    else if (Operacion == "INTERSECCION") NewGrupoInterseccion(A, B);
    else if (Operacion == "DIFERENCIA") NewGrupoDiferencia(A, B);
    else throw TControlGrupoException("[NewGrupoPorOperacion]: La operacion = " + Operacion + " No está definida");
}

void TControlGrupo::NewGrupoPorOperacionLista(const std::string& Nombre, const std::string& Operacion,
                                              const std::vector<std::string>& Grupos) {
    // The names are resolved before the operation word is examined, so a missing group is reported
    // ahead of an undefined operation. The operands keep the order of Grupos.
    const std::vector<TGrupo*> lista = GetGruposLista(Grupos);
    if (Operacion == "UNION") AddGrupo(TGrupo::UnionLista(lista, Nombre));
    else if (Operacion == "INTERSECCION") AddGrupo(TGrupo::InterseccionLista(lista, Nombre));
    else if (Operacion == "DIFERENCIA") AddGrupo(TGrupo::DiferenciaLista(lista, Nombre));
    else
        throw TControlGrupoException("No se puede crear el grupo, la operacion " + Operacion + " no está definida");
}

// ---- Arithmetic by group name --------------------------------------------------------------

void TControlGrupo::AplicarSumaSobreGrupo(const std::string& Grupo, const std::string& Variable, double Valor) {
    // The lookup happens inside the wrapped call, so a missing group and a failed sum go through
    // the same prefixing. The four methods that follow use the same scheme.
    ConPrefijo<TControlGrupoException>("[TControlGrupo.AplicarSumaSobreGrupo]\n",
                                       [&] { GetGrupo(Grupo).AplicarSuma(Variable, Valor); });
}

void TControlGrupo::AplicarRestaSobreGrupo(const std::string& Grupo, const std::string& Variable, double Valor) {
    ConPrefijo<TControlGrupoException>("[TControlGrupo.AplicarRestaSobreGrupo]\n",
                                       [&] { GetGrupo(Grupo).AplicarResta(Variable, Valor); });
}

void TControlGrupo::AplicarMultiplicacionSobreGrupo(const std::string& Grupo, const std::string& Variable,
                                                    double Valor) {
    ConPrefijo<TControlGrupoException>("[TControlGrupo.AplicarMultiplicacionSobreGrupo]\n",
                                       [&] { GetGrupo(Grupo).AplicarMultiplicacion(Variable, Valor); });
}

void TControlGrupo::AplicarDivisionSobreGrupo(const std::string& Grupo, const std::string& Variable, double Valor) {
    ConPrefijo<TControlGrupoException>("[TControlGrupo.AplicarDivisionSobreGrupo]\n",
                                       [&] { GetGrupo(Grupo).AplicarDivision(Variable, Valor); });
}

void TControlGrupo::AplicarSustitucionSobreGrupo(const std::string& Grupo, const std::string& Variable,
                                                 double Valor) {
    ConPrefijo<TControlGrupoException>("[TControlGrupo.AplicarSustitucionSobreGrupo]\n",
                                       [&] { GetGrupo(Grupo).AplicarSustitucion(Variable, Valor); });
}

// Dispatches by exact word to the methods above, so an error in the arithmetic carries the prefix
// of the specific method and not of this one.
void TControlGrupo::AplicarOperacionSobreGrupo(const std::string& Operacion, const std::string& Grupo,
                                               const std::string& Variable, double Valor) {
    if (Operacion == "SUMA") AplicarSumaSobreGrupo(Grupo, Variable, Valor);
    else if (Operacion == "RESTA") AplicarRestaSobreGrupo(Grupo, Variable, Valor);
    else if (Operacion == "MULTIPLICACION") AplicarMultiplicacionSobreGrupo(Grupo, Variable, Valor);
    else if (Operacion == "DIVISION") AplicarDivisionSobreGrupo(Grupo, Variable, Valor);
    else if (Operacion == "SUSTITUCION") AplicarSustitucionSobreGrupo(Grupo, Variable, Valor);
    else throw TControlGrupoException("[AplicarOperacionSobreGrupo]: La operacion = No está definida");
}
