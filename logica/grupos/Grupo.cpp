/*
 * Holds groups of network items as lists of pointers they do not own, with a cursor, arithmetic on
 * a variable of each member, set operations and sorting. Add places members by ID, while the sorts
 * and the two-group union and intersection can leave another order. Membership is decided by the
 * pointer, not by the ID. Each kind of group sorts by text keys: a key is looked up in tables that
 * pair it with a function reading one number from an item, and OrdenarPorValor then sorts on those
 * numbers. A key that nobody recognises leaves the order as it was.
 */
#include "logica/grupos/Grupo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <utility>

#include "logica/red/ControlVariable.h"
#include "logica/red/Tubo.h"
#include "logica/red/Valvula.h"
#include "logica/utilidades/CodificacionTexto.h"
#include "logica/utilidades/ListaAgregacionAdaptador.h"
#include "logica/utilidades/ListaOrdenada.h"
#include "logica/utilidades/Union.h"

namespace {

// The whole text must be a number that fits 32 bits: "12" and "-5" pass, while "12a", " 5", "+5",
// the empty text and 3000000000 do not. The check on p is what refuses "12a", since from_chars
// stops happily after the 12.
bool EnteroDe(const std::string& Texto, int32_t& Valor) {
    const char* fin = Texto.data() + Texto.size();
    auto [p, ec] = std::from_chars(Texto.data(), fin, Valor);
    return !Texto.empty() && ec == std::errc() && p == fin;
}

// An ID with its whole-number reading, taken once.
struct TLecturaId {
    // The order of the fields matters: numero gets its 0 first and the initialiser of entero then
    // writes the reading into it. With entero declared first, the 0 would overwrite the number.
    // Only a pointer to the ID is kept, so the text must outlive the reading.
    explicit TLecturaId(const std::string& Id) : id(&Id), entero(EnteroDe(Id, numero)) {}
    const std::string* id;
    int32_t numero = 0;
    bool entero;
};

// Whole numbers by value, any other pair by their bytes.
int CompararLecturas(const TLecturaId& A, const TLecturaId& B) {
    // "9" comes before "10" here, although its bytes sort after. "7" and "007" count as equal, so
    // a result of 0 does not mean that the texts are the same.
    if (A.entero && B.entero) return A.numero < B.numero ? -1 : (A.numero > B.numero ? 1 : 0);
    return TItem::CompararID(*A.id, *B.id);
}

THidraObjeto& Hidra(TItem& Item) {
    auto* h = dynamic_cast<THidraObjeto*>(&Item);
    if (h == nullptr) throw TGrupoException("El elemento " + Item.GetID() + " no tiene variables");
    return *h;
}

// Clase is used only for the error text; the test itself is the cast to T.
template <class T>
T& Como(TItem& Item, const char* Clase) {
    auto* t = dynamic_cast<T*>(&Item);
    if (t == nullptr) throw TGrupoException("El elemento " + Item.GetID() + " no es " + Clase);
    return *t;
}

using TValorClave = std::function<double(TItem&)>;
// One sort key: the text a caller passes, matched exactly including case and accents, and the
// function that reads the number to sort by.
struct TClave {
    const char* clave;
    TValorClave valor;
};

// The function keeps the pointer, not a copy of the text, so Keyword must live as long as the
// tables do; string literals meet this. The item is checked when the function runs, not when the
// table is built.
TValorClave Variable(const char* Keyword) {
    return [Keyword](TItem& i) { return Hidra(i).GetValor(Keyword); };
}

// Looks the key up in the tables in order; false when none has it.
bool OrdenarPorTablas(TGrupo& Grupo, const std::string& Clave,
                      std::initializer_list<const std::vector<TClave>*> Tablas);

// Built on the first call and shared from then on. The orderings for unions, nodes, sources and
// tanks all start with these keys.
const std::vector<TClave>& ClavesUnion() {
    static const std::vector<TClave> t = {
        {"X", [](TItem& i) { return Como<TUnion>(i, "una union").GetX(); }},
        {"Y", [](TItem& i) { return Como<TUnion>(i, "una union").GetY(); }},
        {"Z", [](TItem& i) { return Como<TUnion>(i, "una union").GetZ(); }},
    };
    return t;
}

const std::vector<TClave>& ClavesUnionPropias() {
    // Yes-or-no values become 1 and 0, so an ascending sort puts the members without the mark
    // first.
    static const std::vector<TClave> t = {
        {"Valor", [](TItem& i) { return Como<TUnion>(i, "una union").GetValorCalculo(); }},
        {"Activa", [](TItem& i) { return Como<TUnion>(i, "una union").GetActiva() ? 1.0 : 0.0; }},
        {"Marcado", [](TItem& i) { return Como<TUnion>(i, "una union").GetMarcada() ? 1.0 : 0.0; }},
        {"NumArcos", [](TItem& i) { return double(Como<TUnion>(i, "una union").GetArcos().Count()); }},
    };
    return t;
}

const std::vector<TClave>& ClavesNodo() {
    static const std::vector<TClave> t = {
        {"DEMANDA_BASE", Variable("DEMANDA_BASE")}, {"PRESION", Variable("PRESION")},
        {"LGH", Variable("LGH")}, {"CONCENTRACION", Variable("CONCENTRACION")}, {"EDAD", Variable("EDAD")},
    };
    return t;
}

// The key and the variable it reads may be spelled differently: "Demanda" reads DEMANDA, and
// "DEMANDA" is not a key of this table.
const std::vector<TClave>& ClavesFuente() {
    static const std::vector<TClave> t = {
        {"Demanda", Variable("DEMANDA")}, {"Presion", Variable("PRESION")}, {"LGH", Variable("LGH")},
        {"Concentracion", Variable("CONCENTRACION")}, {"Edad", Variable("EDAD")},
    };
    return t;
}

const std::vector<TClave>& ClavesTanque() {
    static const std::vector<TClave> t = {
        {"CaudalBaseEntrada", Variable("CAUDAL_BASE")}, {"CaudalBaseSalida", Variable("CAUDAL_BASE")},
        {"CaudalEntrada", Variable("CAUDAL_ENTRADA")}, {"CaudalSalida", Variable("CAUDAL_SALIDA")},
        {"NivelInicial", Variable("NIVEL_INI")}, {"NivelMaximo", Variable("NIVEL_MAX")},
        {"NivelMinimo", Variable("NIVEL_MIN")},
    };
    return t;
}

const std::vector<TClave>& ClavesTubo() {
    static const std::vector<TClave> t = {
        {"DIAMETRO", Variable("DIAMETRO")}, {"LONGITUD", Variable("LONGITUD")},
        {"RUGOSIDAD", Variable("RUGOSIDAD")}, {"COEF_MENORES", Variable("COEF_MENORES")},
        {"CAUDAL", Variable("CAUDAL")}, {"Velocidad", Variable("VELOCIDAD")}, {"Reynolds", Variable("REYNOLDS")},
        {"Pérdidas por Fricción", Variable("PERDIDAS_FRICCION")},
        {"Pérdidas Menores", Variable("PERDIDAS_MENORES")}, {"Pérdidas Totales", Variable("PERDIDAS_TOTALES")},
        {"Factor De Fricción", Variable("FACTOR_FRICCION")}, {"Tiempo de Retención", Variable("TIEMPO_RETENCION")},
        {"Volumen", Variable("VOLUMEN")},
        {"Hdif",
         [](TItem& i) {
             // The ideal loss less the total loss: 5 against 3 gives 2, and a pipe that loses more
             // than its ideal gives a negative number and sorts earlier.
             auto& t = Como<TTubo>(i, "un tubo");
             return t.GetPerdidaIdeal() - t.GetValor("PERDIDAS_TOTALES");
         }},
        {"DistanciaMinima", Variable("DIST_MIN_PROMEDIO")},
        {"H/L",
         [](TItem& i) {
             // Loss per unit of length: 3 over 600 gives 0.005. A length of zero gives an
             // infinity, or NaN when the loss is zero too, and OrdenarPorValor puts NaN first.
             auto& t = Como<TTubo>(i, "un tubo");
             return t.GetValor("PERDIDAS_TOTALES") / t.GetLongitud();
         }},
    };
    return t;
}

const std::vector<TClave>& ClavesValvula() {
    static const std::vector<TClave> t = {
        {"POS_VALVULA", Variable("POS_VALVULA")}, {"Z_VALVULA", Variable("Z_VALVULA")},
        {"PERDIDAS_VALVULA", Variable("PERDIDAS_VALVULA")},
    };
    return t;
}

const std::vector<TClave>& ClavesBomba() {
    static const std::vector<TClave> t = {
        {"H1", Variable("H1")}, {"H2", Variable("H2")}, {"H3", Variable("H3")}, {"Q1", Variable("Q1")},
        {"Q2", Variable("Q2")}, {"Q3", Variable("Q3")}, {"CABEZA_BOMBA", Variable("CABEZA_BOMBA")},
    };
    return t;
}

// The list always comes from the aggregation factory, which is why the GetPropiedades methods that
// call this leave their own factory argument unnamed.
std::unique_ptr<TListaGenerica> VisiblesDe(const std::string& Tipo) {
    auto lista = TListaAgregacionFabrica::GetInstance()->CrearLista();
    lista->AddAll(TControlVariable::GetInstance().GetVariablesVisibles(Tipo));
    return lista;
}

}  // namespace

// ---- Construction and identity ----------------------------------------------------------

TGrupo::TGrupo(const std::string& Nombre) : TGrupo(Nombre, "ITEM") {}

TGrupo::TGrupo(const std::string& Nombre, const std::string& Tipo) : TAgrupableItem(Nombre), tipo_(Tipo) {}

// Renames by building a fresh item with the new ID, copying the item data over and assigning it
// back. The qualified assignment touches the TItem part alone, so members, type, description,
// colour and cursor stay. Data added to TItem later must be copied here too, or a rename resets
// it.
void TGrupo::SetNombre(const std::string& Nombre) {
    TItem nuevo(Nombre);
    nuevo.SetSector(GetSector());
    nuevo.SetEnteroAuxiliar(GetEnteroAuxiliar());
    nuevo.SetValorAuxiliar(GetValorAuxiliar());
    nuevo.SetNumeroSecuencia(GetNumeroSecuencia());
    for (int32_t i = 0; i < GetNumAtributos(); ++i) nuevo.AddAtributo(GetAtributo(i));
    TItem::operator=(nuevo);
}

// A plain group offers no properties: the list is new and empty.
std::unique_ptr<TListaGenerica> TGrupo::GetPropiedades(const TListaGenericaFabrica& Fabrica) const {
    return Fabrica.CrearLista();
}

std::unique_ptr<TListaGenerica> TGrupoVisible::GetPropiedades(const TListaGenericaFabrica&) const {
    return VisiblesDe(GetTipo());
}

// The list receives pointers to the two items, so they are static to remain valid after the
// return; every call hands out the same two.
std::unique_ptr<TListaGenerica> TGrupoArco::GetPropiedades(const TListaGenericaFabrica& Fabrica) const {
    static TItem nodo1("NODO1");
    static TItem nodo2("NODO2");
    auto lista = Fabrica.CrearLista();
    lista->Add(&nodo1);
    lista->Add(&nodo2);
    return lista;
}

std::unique_ptr<TListaGenerica> TGrupoTubo::GetPropiedades(const TListaGenericaFabrica&) const {
    return VisiblesDe(GetTipo());
}

// ---- Cursor and membership ---------------------------------------------------------------

void TGrupo::First() {
    // An empty group leaves the cursor where it was. That is harmless to loops because Eof and Bof
    // are both true without members.
    if (!miembros_.empty()) cursor_ = 0;
}

void TGrupo::Last() {
    if (!miembros_.empty()) cursor_ = GetCount() - 1;
}

bool TGrupo::Eof() const { return miembros_.empty() || cursor_ >= GetCount(); }

bool TGrupo::Bof() const { return miembros_.empty() || cursor_ < 0; }

TAgrupableItem* TGrupo::GetActual() const {
    // The cursor counts from 0, unlike GetItem, and may rest at -1 or past the end; reading there
    // throws.
    if (cursor_ < 0 || cursor_ >= GetCount()) throw TGrupoException(MensajeIndiceLista(cursor_));
    return miembros_[cursor_];
}

// Positions run from 1 to GetCount: with three members, 1 is the first, 3 the last, and 0 or 4
// throws.
TAgrupableItem* TGrupo::GetItem(int I) const {
    if (I < 1) throw TGrupoException("Index debe ser mayor o igual a 1");
    if (I > GetCount()) throw TGrupoException("Index debe ser menor que " + std::to_string(GetCount()));
    return miembros_[I - 1];
}

int TGrupo::CompararId(const std::string& A, const std::string& B) {
    return CompararLecturas(TLecturaId(A), TLecturaId(B));
}

int TGrupo::Add(TAgrupableItem* Item) {
    const std::string& id = Item->GetID();
    // Members mostly come in ID order: past the last one goes straight to the end.
    const int n = GetCount();
    // The search counts on members already being in CompararId order, which a sort by value does
    // not keep. With 1, 2, 10 held, adding 5 fails the shortcut, finds index 2 and returns 3, the
    // position GetItem uses. An ID equal to the last one also takes the search. Whether the item
    // is already held is not checked here.
    const int pos = n > 0 && CompararId(id, miembros_.back()->GetID()) > 0
                        ? n
                        : PosicionInsercion(n, [&](int i) { return CompararId(id, miembros_[i]->GetID()); });
    miembros_.insert(miembros_.begin() + pos, Item);
    return pos + 1;
}

// Takes out the first entry with that very pointer; another item with the same ID does not match.
// The cursor is not moved, so after removing the current member it stands on the one that
// followed.
void TGrupo::Remove(const TItem* Item) {
    auto it = std::find(miembros_.begin(), miembros_.end(), Item);
    if (it == miembros_.end()) throw TGrupoException(MensajeIndiceLista(-1));
    miembros_.erase(it);
}

bool TGrupo::Contiene(const TItem* Item) const {
    return std::find(miembros_.begin(), miembros_.end(), Item) != miembros_.end();
}

// Drops the pointers without freeing the items. The cursor keeps its old value, so call First
// before reading members added later.
void TGrupo::Vaciar() { miembros_.clear(); }

// Nuevo may return null to drop a member. The nulls are erased after the loop, since erasing
// inside it would upset the iteration. Replacements keep the old positions even if their IDs would
// sort elsewhere.
void TGrupo::Reemplazar(const std::function<TAgrupableItem*(const TAgrupableItem&)>& Nuevo) {
    for (auto*& miembro : miembros_) miembro = Nuevo(*miembro);
    std::erase(miembros_, nullptr);
}

std::unique_ptr<TListaGenerica> TGrupo::GetLista(const TListaGenericaFabrica& Fabrica) const {
    auto lista = Fabrica.CrearLista();
    // Ordering is turned off before the first Add so that the list follows the group's present
    // order, which may come from a sort by value.
    lista->SetOrdenada(false);
    for (auto* m : miembros_) lista->Add(m);
    return lista;
}

// One line a member, such as "ID = 12", in group order. The text is completed first and handed
// over in a single call; an empty group gives an empty text.
void TGrupo::GuardarArchivo(const std::filesystem::path& Archivo) const {
    std::string texto;
    for (auto* m : miembros_) texto += "ID = " + m->GetID() + "\r\n";
    GuardarArchivoAtomico(Archivo, texto);
}

// ---- Arithmetic ----------------------------------------------------------------------------

template <class Aplicar>
void TGrupo::Recorrer(const char* Metodo, Aplicar&& aplicar) {
    // The walk moves the group's own cursor, so aplicar must not move it, and a position the
    // caller held is lost. If a member throws, those before it stay changed and the cursor stays
    // on the one that failed.
    ConPrefijo<TGrupoException>(std::string("[TGrupo.") + Metodo + "]\n", [&] {
        for (First(); !Eof(); Next()) aplicar(*GetActual());
    });
}

void TGrupo::AplicarSuma(const std::string& Variable, double Valor) {
    Recorrer("AplicarSuma", [&](TAgrupableItem& m) { m.AplicarSuma(Variable, Valor); });
}

void TGrupo::AplicarResta(const std::string& Variable, double Valor) {
    Recorrer("AplicarResta", [&](TAgrupableItem& m) { m.AplicarResta(Variable, Valor); });
}

void TGrupo::AplicarMultiplicacion(const std::string& Variable, double Valor) {
    Recorrer("AplicarMultiplicacion", [&](TAgrupableItem& m) { m.AplicarMultiplicacion(Variable, Valor); });
}

void TGrupo::AplicarDivision(const std::string& Variable, double Valor) {
    // Zero is refused before the walk starts, so no member is changed, and the refusal holds for
    // an empty group as well.
    if (Valor == 0)
        throw TGrupoException("[TGrupo.AplicarDivision]\nNo se puede dividir " + Variable + " del grupo " +
                              GetID() + " por cero");
    Recorrer("AplicarDivision", [&](TAgrupableItem& m) { m.AplicarDivision(Variable, Valor); });
}

void TGrupo::AplicarSustitucion(const std::string& Variable, double Valor) {
    Recorrer("AplicarSustitucion", [&](TAgrupableItem& m) { m.AplicarSustitucion(Variable, Valor); });
}

// ---- Copies and set operations -------------------------------------------------------------

std::unique_ptr<TGrupo> TGrupo::Copiar() const {
    // The copy shares the same items and keeps the cursor and the type text, but the object built
    // is a plain TGrupo even for a derived group. Of the item data only the ID is carried over,
    // not the sector or the attributes.
    auto g = std::unique_ptr<TGrupo>(new TGrupo(GetID(), tipo_));
    g->descripcion_ = descripcion_;
    g->color_ = color_;
    g->cursor_ = cursor_;
    g->miembros_ = miembros_;
    return g;
}

namespace {

// The parentheses keep nested results readable: a union of A and B less C is named "((A) UNION
// (B)) DIFERENCIA (C)".
std::unique_ptr<TGrupo> Combinado(const TGrupo& A, const TGrupo& B, const std::string& Operacion) {
    auto g = std::make_unique<TGrupo>("(" + A.GetID() + ") " + Operacion + " (" + B.GetID() + ")");
    g->SetDescripcion("(" + A.GetDescripcion() + ") " + Operacion + " (" + B.GetDescripcion() + ")");
    return g;
}

}  // namespace

// Members of A come first in their order, then those of B not yet held, so the result need not be
// in ID order. The type is taken from A and that of B is not compared. Each Contiene is a linear
// search, so the cost grows with the product of the sizes.
std::unique_ptr<TGrupo> TGrupo::Union(const TGrupo& A, const TGrupo& B) {
    auto g = Combinado(A, B, "UNION");
    g->tipo_ = A.tipo_;
    g->miembros_ = A.miembros_;
    for (auto* m : B.miembros_)
        if (!g->Contiene(m)) g->miembros_.push_back(m);
    return g;
}

std::unique_ptr<TGrupo> TGrupo::Interseccion(const TGrupo& A, const TGrupo& B) {
    auto g = Combinado(A, B, "INTERSECCION");
    g->tipo_ = A.tipo_;
    // The larger group is walked and gives the order, with A chosen on a tie. For A = 1, 2 and B =
    // 3, 2, 1 the result is 2, 1.
    const TGrupo& mayor = B.GetCount() > A.GetCount() ? B : A;
    const TGrupo& otro = &mayor == &A ? B : A;
    for (auto* m : mayor.miembros_)
        if (otro.Contiene(m)) g->miembros_.push_back(m);
    return g;
}

std::unique_ptr<TGrupo> TGrupo::Diferencia(const TGrupo& A, const TGrupo& B) {
    auto g = Combinado(A, B, "DIFERENCIA");
    g->tipo_ = A.tipo_;
    for (auto* m : A.miembros_)
        if (!B.Contiene(m)) g->miembros_.push_back(m);
    return g;
}

namespace {

// Must run before any use of front(), which is undefined on an empty vector.
void VerificarLista(const std::vector<TGrupo*>& Lista) {
    if (Lista.empty()) throw TGrupoException("No se puede combinar una lista de grupos vacía");
}

}  // namespace

// The first group sets the type, and a later group of another type stops the whole union with an
// error. An item present in several groups is taken once, at its first appearance.
std::unique_ptr<TGrupo> TGrupo::UnionLista(const std::vector<TGrupo*>& Lista, const std::string& Nombre) {
    VerificarLista(Lista);
    auto g = std::make_unique<TGrupo>(Nombre);
    g->descripcion_ = Nombre + "Creado por unión de otros grupos";
    g->tipo_ = Lista.front()->tipo_;
    for (const TGrupo* grupo : Lista) {
        if (grupo->tipo_ != g->tipo_)
            throw TGrupoException("El grupo " + grupo->GetID() + " no es de tipo " + g->tipo_);
        for (auto* m : grupo->miembros_)
            if (!g->Contiene(m)) g->miembros_.push_back(m);
    }
    return g;
}

namespace {

// The members of the first group kept when Conservar holds against every later group.
template <class F>
std::unique_ptr<TGrupo> FiltrarLista(const std::vector<TGrupo*>& Lista, const std::string& Nombre,
                                     const std::string& Descripcion, F&& Conservar) {
    VerificarLista(Lista);
    // Copying the first group is the way to get its type text; the name, description, colour and
    // members that come along are replaced or cleared at once.
    std::unique_ptr<TGrupo> g = Lista.front()->Copiar();
    g->SetNombre(Nombre);
    g->SetDescripcion(Descripcion);
    g->SetColor(255);
    g->Vaciar();
    for (auto* m : Lista.front()->GetMiembros()) {
        bool tomar = true;
        // A later group of another type rejects every member, in a difference as well as in an
        // intersection, without an error. With 1, 2, 3 in the first group and 2 and 3 in two later
        // ones, the difference is 1 and the intersection is empty. A list of one group keeps all
        // its members. Add then places the survivors by ID.
        for (size_t i = 1; i < Lista.size() && tomar; ++i)
            tomar = Lista[i]->GetTipoTexto() == g->GetTipoTexto() && Conservar(*Lista[i], m);
        if (tomar) g->Add(m);
    }
    return g;
}

}  // namespace

std::unique_ptr<TGrupo> TGrupo::InterseccionLista(const std::vector<TGrupo*>& Lista, const std::string& Nombre) {
    auto g = FiltrarLista(Lista, Nombre, "Creado por intersección de otros grupos",
                          [](const TGrupo& otro, TAgrupableItem* m) { return otro.Contiene(m); });
    // The copy inside FiltrarLista brought the first group's cursor along, which means nothing for
    // the new members. At -1 GetActual throws until First or another move is made.
    g->cursor_ = -1;
    return g;
}

std::unique_ptr<TGrupo> TGrupo::DiferenciaLista(const std::vector<TGrupo*>& Lista, const std::string& Nombre) {
    auto g = FiltrarLista(Lista, Nombre, "Creado por diferencia de otros grupos",
                          [](const TGrupo& otro, TAgrupableItem* m) { return !otro.Contiene(m); });
    g->cursor_ = -1;
    return g;
}

// ---- Ordering ------------------------------------------------------------------------------

void TGrupo::OrdenarPorValor(const std::function<double(TItem&)>& Valor) {
    // Each value is read once, before anything moves, so Valor may be costly, and if it throws the
    // group keeps its order.
    std::vector<std::pair<double, TAgrupableItem*>> claves;
    claves.reserve(miembros_.size());
    for (auto* m : miembros_) claves.emplace_back(Valor(*m), m);
    // A value that compares with nothing counts as smaller than every other.
    std::sort(claves.begin(), claves.end(), [](const auto& a, const auto& b) {
        // A plain < is false both ways for NaN, which would break the consistent ordering
        // std::sort requires. With this test 3, NaN, 1 becomes NaN, 1, 3. Members with equal
        // values end up in no fixed order, as the sort is not stable.
        if (std::isnan(a.first) || std::isnan(b.first)) return std::isnan(a.first) && !std::isnan(b.first);
        return a.first < b.first;
    });
    for (size_t i = 0; i < claves.size(); ++i) miembros_[i] = claves[i].second;
}

void TGrupo::OrdenarPorId() {
    // CompararId with each ID read once.
    std::vector<std::pair<TLecturaId, TAgrupableItem*>> claves;
    claves.reserve(miembros_.size());
    for (auto* m : miembros_) claves.emplace_back(TLecturaId(m->GetID()), m);
    // The sort is stable, so IDs that compare as equal, such as "7" and "007", keep their relative
    // order.
    std::stable_sort(claves.begin(), claves.end(),
                     [](const auto& a, const auto& b) { return CompararLecturas(a.first, b.first) < 0; });
    for (size_t i = 0; i < claves.size(); ++i) miembros_[i] = claves[i].second;
}

// The two keys that need nothing beyond a plain item; the orderings of the derived groups fall
// back on them.
void TGrupo::Ordenar(TGrupo& Grupo, const std::string& Clave) {
    if (Clave == "ID") Grupo.OrdenarPorId();
    else if (Clave == "Consecutivo")
        Grupo.OrdenarPorValor([](TItem& m) { return double(m.GetNumeroSecuencia()); });
}

namespace {

bool OrdenarPorTablas(TGrupo& Grupo, const std::string& Clave,
                      std::initializer_list<const std::vector<TClave>*> Tablas) {
    for (const auto* tabla : Tablas)
        for (const auto& c : *tabla)
            if (Clave == c.clave) {
                // The first match wins, so table order decides if two tables share a key. True
                // means the key was known, even when the group is empty, and tells callers not to
                // try their fallback.
                Grupo.OrdenarPorValor(c.valor);
                return true;
            }
    return false;
}

// Reports whether the key was one of the two basic ones, so that callers go on to their tables
// only when it was not.
bool OrdenarBase(TGrupo& Grupo, const std::string& Clave) {
    if (Clave != "ID" && Clave != "Consecutivo") return false;
    TGrupo::Ordenar(Grupo, Clave);
    return true;
}

}  // namespace

void TGrupoUnion::Ordenar(TGrupo& Grupo, const std::string& Clave) {
    if (Clave == "ID") TGrupo::Ordenar(Grupo, Clave);
    else OrdenarPorTablas(Grupo, Clave, {&ClavesUnion(), &ClavesUnionPropias()});
}

void TGrupoNodo::Ordenar(TGrupo& Grupo, const std::string& Clave) {
    if (!OrdenarBase(Grupo, Clave)) OrdenarPorTablas(Grupo, Clave, {&ClavesUnion(), &ClavesNodo()});
}

void TGrupoFuente::Ordenar(TGrupo& Grupo, const std::string& Clave) {
    OrdenarPorTablas(Grupo, Clave, {&ClavesUnion(), &ClavesFuente()});
}

// Tank keys add to the source keys, so "Presion" and "NivelMaximo" both work here.
void TGrupoTanque::Ordenar(TGrupo& Grupo, const std::string& Clave) {
    OrdenarPorTablas(Grupo, Clave, {&ClavesUnion(), &ClavesFuente(), &ClavesTanque()});
}

// "ID" is the one key accepted at this level; the pipe ordering adds its own instead of calling
// this one.
void TGrupoArco::Ordenar(TGrupo& Grupo, const std::string& Clave) {
    if (Clave == "ID") TGrupo::Ordenar(Grupo, Clave);
}

void TGrupoTubo::Ordenar(TGrupo& Grupo, const std::string& Clave) {
    if (!OrdenarBase(Grupo, Clave)) OrdenarPorTablas(Grupo, Clave, {&ClavesTubo()});
}

// Goes from the particular to the general: valve keys, then the pipe ordering with ID, sequence
// number and pipe keys.
void TGrupoValvula::Ordenar(TGrupo& Grupo, const std::string& Clave) {
    if (!OrdenarPorTablas(Grupo, Clave, {&ClavesValvula()})) TGrupoTubo::Ordenar(Grupo, Clave);
}

void TGrupoVCheque::Ordenar(TGrupo& Grupo, const std::string& Clave) { TGrupoValvula::Ordenar(Grupo, Clave); }

namespace {

// Puts a valve kind's own keys ahead of the common chain. "CAUDAL" misses Propias and
// ClavesValvula and is found in ClavesTubo.
void OrdenarValvulaCon(TGrupo& Grupo, const std::string& Clave, const std::vector<TClave>& Propias) {
    if (!OrdenarPorTablas(Grupo, Clave, {&Propias})) TGrupoValvula::Ordenar(Grupo, Clave);
}

const std::vector<TClave>& ClavesVPG() {
    static const std::vector<TClave> t = {
        {"ALPHA", Variable("ALPHA")}, {"BETA", Variable("BETA")}, {"GAMMA", Variable("GAMMA")}};
    return t;
}

}  // namespace

void TGrupoVRP::Ordenar(TGrupo& Grupo, const std::string& Clave) {
    static const std::vector<TClave> propias = {{"P_OBJETIVO", Variable("P_OBJETIVO")}};
    OrdenarValvulaCon(Grupo, Clave, propias);
}

void TGrupoVCC::Ordenar(TGrupo& Grupo, const std::string& Clave) {
    static const std::vector<TClave> propias = {{"Q_OBJETIVO", Variable("Q_OBJETIVO")}};
    OrdenarValvulaCon(Grupo, Clave, propias);
}

void TGrupoVPG::Ordenar(TGrupo& Grupo, const std::string& Clave) { OrdenarValvulaCon(Grupo, Clave, ClavesVPG()); }

// The opening is read from the object rather than by keyword, so a member that is not a
// TValvulaRegulacion makes the sort throw, with the group's order unchanged.
void TGrupoVRC::Ordenar(TGrupo& Grupo, const std::string& Clave) {
    static const std::vector<TClave> propias = {{"% APERTURA", [](TItem& i) {
        return Como<TValvulaRegulacion>(i, "una valvula de regulacion").GetApertura();
    }}};
    OrdenarValvulaCon(Grupo, Clave, propias);
}

void TGrupoVBP::Ordenar(TGrupo& Grupo, const std::string& Clave) {
    static const std::vector<TClave> propias = {{"CAIDA_PRESION", Variable("CAIDA_PRESION")}};
    OrdenarValvulaCon(Grupo, Clave, propias);
}

// Pumps fall back on the pipe keys directly, so valve keys such as "POS_VALVULA" are unknown here
// and leave the order alone.
void TGrupoBomba::Ordenar(TGrupo& Grupo, const std::string& Clave) {
    if (!OrdenarPorTablas(Grupo, Clave, {&ClavesBomba()})) TGrupoTubo::Ordenar(Grupo, Clave);
}
