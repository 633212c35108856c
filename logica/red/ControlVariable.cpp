/*
 * Turns constant tables of element kinds into a process-wide catalogue of variables, and answers
 * lookups, unit changes and conversions from it. The constructor walks Definiciones(), makes the
 * variables and puts plain pointers to them in lists; a kind's catalogue list and display list
 * share the same objects, so a unit change shows in both. Calculation events first update
 * TControlEstado and then rebuild the display lists, whose content depends on its flags. Validity
 * checks and unit changes go through the full catalogue, whereas conversions go through the
 * display list.
 */
#include "logica/red/ControlVariable.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>

#include "logica/control/ControlEstado.h"
#include "logica/utilidades/ListaAgregacionAdaptador.h"
#include "logica/utilidades/NalvoError.h"

namespace {

using TCrearUnidades = std::unique_ptr<TUnidades> (*)(const TListaGenericaFabrica*);

// Instantiated per unit family, so that a table row can hold the family as a plain function
// pointer. Each call makes a fresh object, which gives each variable a unit of its own: PRESION
// can be in M.C.A. for NODO while it stays in the internal unit for EMBALSE.
template <class F>
std::unique_ptr<TUnidades> Crear(const TListaGenericaFabrica* fabrica) {
    return std::make_unique<F>(fabrica);
}

// The family belongs to the table row and not to the key, so the same key can have different
// families in two kinds.
constexpr TCrearUnidades Lon = &Crear<TUnidadesLongitud>;
constexpr TCrearUnidades Dia = &Crear<TUnidadesDiametro>;
constexpr TCrearUnidades Cau = &Crear<TUnidadesCaudal>;
constexpr TCrearUnidades Tie = &Crear<TUnidadesTiempo>;
constexpr TCrearUnidades Vel = &Crear<TUnidadesVelocidad>;
constexpr TCrearUnidades Pre = &Crear<TUnidadesPresion>;
constexpr TCrearUnidades Con = &Crear<TUnidadesConcentracion>;
constexpr TCrearUnidades Vol = &Crear<TUnidadesVolumen>;
constexpr TCrearUnidades Adi = &Crear<TUnidadesAdimensional>;
constexpr TCrearUnidades Emi = &Crear<TUnidadesCaudal_PresionX>;
constexpr TCrearUnidades Alp = &Crear<TUnidadesAlpha>;
constexpr TCrearUnidades Bet = &Crear<TUnidadesBeta>;
constexpr TCrearUnidades Are = &Crear<TUnidadesArea>;
constexpr TCrearUnidades Rcu = &Crear<TUnidadesCoefReacCuerpo>;
constexpr TCrearUnidades Rpa = &Crear<TUnidadesCoefReacPared>;

struct TDefVariable {
    const char* clave;
    TCrearUnidades unidades;
};

// When a variable is on display.
enum class TCondicion { Siempre, Hidraulica, Calidad, Edad, Cloro, EdadDinamica, PeriodoExtendido };

struct TDefVisible {
    const char* clave;
    TCondicion condicion;
};

// One kind as constant data; the order of each list is the order in which its items are added. The
// keys of visibles must also be in catalogo, because ConstruirVisibles looks them up there. The
// editables have no such tie: TUBO lists ESTADO as editable without giving it a unit family.
struct TDefTipo {
    const char* tipo;
    std::vector<TDefVariable> catalogo;
    std::vector<const char*> editables;
    std::vector<TDefVisible> visibles;  // empty: the catalogue list itself
    const char* actual;
};

// Joins three blocks whose order is the display order: always shown, shown with hydraulic results,
// and entries that carry their own condition. An unconditional variable that has to come last goes
// in the third block, as LGH_Ideal does for NODO.
std::vector<TDefVisible> Visibles(std::initializer_list<const char*> siempre,
                                  std::initializer_list<const char*> conHidraulica = {},
                                  std::initializer_list<TDefVisible> despues = {}) {
    std::vector<TDefVisible> v;
    for (const char* c : siempre) v.push_back({c, TCondicion::Siempre});
    for (const char* c : conHidraulica) v.push_back({c, TCondicion::Hidraulica});
    v.insert(v.end(), despues);
    return v;
}

// Inserts the setting of a valve kind after Z_VALVULA.
template <class T>
std::vector<T> ConAjuste(std::vector<T> lista, std::initializer_list<T> ajuste) {
    // The text is compared through string_view, because == on two const char* would compare
    // addresses. The branch is chosen at compile time, since a bare key has no member clave.
    const auto z = std::find_if(lista.begin(), lista.end(), [](const T& e) {
        if constexpr (std::is_same_v<T, const char*>)
            return std::string_view(e) == "Z_VALVULA";
        else
            return std::string_view(e.clave) == "Z_VALVULA";
    });
    // Z_VALVULA must be in the list: without it z would be end(), and z + 1 is undefined. The
    // insertion changes the by-value copy, so the common valve lists stay as they are. For VRP the
    // catalogue reads Z_VALVULA, P_OBJETIVO, CAUDAL.
    lista.insert(z + 1, ajuste);
    return lista;
}

// Built at the first call and constant afterwards, so the index kept in TTipo::definicion and
// references to the entries stay valid. A new kind needs an entry here, and one in kTiposElemento
// if it is to be listed as an element type.
const std::vector<TDefTipo>& Definiciones() {
    static const std::vector<TDefTipo> definiciones = [] {
        // Used unchanged by VALVULA and CHEQUE, and extended with settings for the other valve
        // kinds.
        const std::vector<TDefVariable> valvula = {
            {"DIAMETRO", Dia}, {"LONGITUD", Lon}, {"RUGOSIDAD", Dia}, {"COEF_MENORES", Adi},
            {"VOLUMEN", Vol}, {"POS_VALVULA", Lon}, {"Z_VALVULA", Lon}, {"CAUDAL", Cau},
            {"VELOCIDAD", Vel}, {"TIEMPO_RETENCION", Tie}, {"REYNOLDS", Adi},
            {"FACTOR_FRICCION", Adi}, {"PERDIDAS_TOTALES", Lon}, {"PERDIDAS_FRICCION", Lon},
            {"PERDIDAS_MENORES", Lon}, {"PERDIDAS_VALVULA", Lon}};
        const std::vector<const char*> editablesValvula = {
            "DIAMETRO", "LONGITUD", "RUGOSIDAD", "COEF_MENORES", "POS_VALVULA", "Z_VALVULA"};
        const std::vector<TDefVisible> visiblesValvula = Visibles(
            {"DIAMETRO", "LONGITUD", "RUGOSIDAD", "COEF_MENORES", "VOLUMEN", "POS_VALVULA",
             "Z_VALVULA"},
            {"CAUDAL", "VELOCIDAD", "TIEMPO_RETENCION", "REYNOLDS", "FACTOR_FRICCION",
             "PERDIDAS_TOTALES", "PERDIDAS_FRICCION", "PERDIDAS_MENORES", "PERDIDAS_VALVULA"});
        // Adds one setting to all three lists, so it is known, editable and on display without any
        // calculation, and makes it the kind's default variable. VPG has three settings and a
        // different default, so it is written out instead.
        const auto valvulaCon = [&](const char* tipo, const char* ajuste, TCrearUnidades u) {
            return TDefTipo{tipo, ConAjuste(valvula, {TDefVariable{ajuste, u}}),
                            ConAjuste(editablesValvula, {ajuste}),
                            ConAjuste(visiblesValvula, {TDefVisible{ajuste, TCondicion::Siempre}}),
                            ajuste};
        };
        using enum TCondicion;
        // UNION has an empty display table, so its catalogue list serves as display list too and
        // calculation events leave it alone.
        return std::vector<TDefTipo>{
            {"UNION",
             {{"X", Lon}, {"Y", Lon}, {"Z", Lon}, {"EDAD0", Tie}, {"THM0", Con},
              {"CLORO0", Con}, {"QUIMICO0", Con}, {"SECTOR", Lon}},
             {"X", "Y", "Z", "EDAD0", "THM0", "CLORO0", "QUIMICO0", "SECTOR"},
             {},
             "Z"},
            {"NODO",
             {{"X", Lon}, {"Y", Lon}, {"Z", Lon}, {"DEMANDA_BASE", Cau},
              {"Coeficiente_Emisor", Emi}, {"Exponente_Emisor", Adi}, {"DEMANDA_ACTUAL", Cau},
              {"CAUDAL_EMISOR", Cau}, {"LGH", Lon}, {"PRESION", Pre}, {"EDAD", Tie},
              {"CONCENTRACION", Con}, {"TRAZADOR", Adi}, {"DISTANCIA", Lon},
              {"LGH_Ideal", Lon}, {"CLORO", Con}, {"EDAD_DINAMICA", Tie}, {"CLORO0", Con},
              {"EDAD0", Tie}, {"SECTOR", Lon}},
             {"X", "Y", "Z", "Coeficiente_Emisor", "Exponente_Emisor", "DEMANDA_BASE", "CLORO0",
              "EDAD0", "SECTOR"},
             Visibles({"X", "Y", "Z", "DEMANDA_BASE", "Coeficiente_Emisor", "Exponente_Emisor",
                       "TRAZADOR", "CLORO0", "EDAD0", "SECTOR"},
                      {"DEMANDA_ACTUAL", "LGH", "PRESION", "CAUDAL_EMISOR", "DISTANCIA"},
                      {{"CONCENTRACION", Calidad},
                       {"EDAD", Edad},
                       {"CLORO", Cloro},
                       {"EDAD_DINAMICA", EdadDinamica},
                       {"LGH_Ideal", Siempre}}),
             "DEMANDA_BASE"},
            {"EMBALSE",
             {{"X", Lon}, {"Y", Lon}, {"Z", Lon}, {"LGH", Lon}, {"CONCENTRACION", Con},
              {"TRAZADOR", Adi}, {"EDAD", Tie}, {"PROCEDENCIA", Adi}, {"PRESION", Pre},
              {"DEMANDA", Cau}, {"DISTANCIA", Lon}, {"CLORO", Con}, {"EDAD_DINAMICA", Tie},
              {"CLORO0", Con}, {"EDAD0", Tie}, {"SECTOR", Lon}},
             {"X", "Y", "Z", "LGH", "CONCENTRACION", "TRAZADOR", "CLORO0", "EDAD0", "SECTOR"},
             Visibles({"X", "Y", "Z", "LGH", "CONCENTRACION", "TRAZADOR", "CLORO0", "EDAD0",
                       "SECTOR"},
                      {"EDAD", "PROCEDENCIA", "PRESION", "DEMANDA"},
                      {{"CLORO", Cloro}, {"EDAD_DINAMICA", EdadDinamica}}),
             "LGH"},
            {"TUBO",
             {{"DIAMETRO", Dia}, {"LONGITUD", Lon}, {"RUGOSIDAD", Dia}, {"COEF_MENORES", Adi},
              {"VOLUMEN", Vol}, {"CAUDAL", Cau}, {"VELOCIDAD", Vel}, {"TIEMPO_RETENCION", Tie},
              {"REYNOLDS", Adi}, {"FACTOR_FRICCION", Adi}, {"PERDIDAS_TOTALES", Lon},
              {"PERDIDAS_FRICCION", Lon}, {"PERDIDAS_MENORES", Lon}, {"Kb", Rcu}, {"Kw", Rpa}},
             {"DIAMETRO", "LONGITUD", "RUGOSIDAD", "COEF_MENORES", "ESTADO", "Kb", "Kw"},
             Visibles({"DIAMETRO", "LONGITUD", "RUGOSIDAD", "COEF_MENORES", "VOLUMEN", "Kw", "Kb"},
                      {"CAUDAL", "VELOCIDAD", "TIEMPO_RETENCION", "REYNOLDS", "FACTOR_FRICCION",
                       "PERDIDAS_TOTALES", "PERDIDAS_FRICCION", "PERDIDAS_MENORES"}),
             "DIAMETRO"},
            {"VALVULA", valvula, editablesValvula, visiblesValvula, "POS_VALVULA"},
            valvulaCon("VRP", "P_OBJETIVO", Pre),
            valvulaCon("VBP", "CAIDA_PRESION", Pre),
            valvulaCon("VCC", "Q_OBJETIVO", Cau),
            {"VPG",
             ConAjuste(valvula, {TDefVariable{"ALPHA", Alp}, TDefVariable{"BETA", Bet},
                                 TDefVariable{"GAMMA", Lon}}),
             {"DIAMETRO", "LONGITUD", "RUGOSIDAD", "COEF_MENORES", "VOLUMEN", "POS_VALVULA",
              "Z_VALVULA", "ALPHA", "BETA", "GAMMA", "CAUDAL", "PERDIDAS_TOTALES"},
             Visibles({"DIAMETRO", "LONGITUD", "RUGOSIDAD", "COEF_MENORES", "VOLUMEN",
                       "POS_VALVULA", "Z_VALVULA", "ALPHA", "BETA", "GAMMA", "CAUDAL",
                       "PERDIDAS_TOTALES"},
                      {"VELOCIDAD", "TIEMPO_RETENCION", "REYNOLDS", "FACTOR_FRICCION",
                       "PERDIDAS_FRICCION", "PERDIDAS_MENORES", "PERDIDAS_VALVULA"}),
             "DIAMETRO"},
            valvulaCon("VRC", "% APERTURA", Adi),
            {"CHEQUE", valvula, editablesValvula, visiblesValvula, "POS_VALVULA"},
            {"BOMBA",
             {{"DIAMETRO", Dia}, {"LONGITUD", Lon}, {"RUGOSIDAD", Dia}, {"COEF_MENORES", Adi},
              {"VOLUMEN", Vol}, {"CAUDAL", Cau}, {"VELOCIDAD", Vel}, {"TIEMPO_RETENCION", Tie},
              {"REYNOLDS", Adi}, {"FACTOR_FRICCION", Adi}, {"PERDIDAS_TOTALES", Lon},
              {"PERDIDAS_FRICCION", Lon}, {"PERDIDAS_MENORES", Lon}, {"H1", Lon}, {"H2", Lon},
              {"H3", Lon}, {"Q1", Cau}, {"Q2", Cau}, {"Q3", Cau}, {"CABEZA_BOMBA", Lon}},
             {"DIAMETRO", "LONGITUD", "RUGOSIDAD", "COEF_MENORES", "H1", "H2", "H3", "Q1", "Q2",
              "Q3"},
             Visibles({"DIAMETRO", "LONGITUD", "RUGOSIDAD", "COEF_MENORES", "VOLUMEN", "H1",
                       "H2", "H3", "Q1", "Q2", "Q3"},
                      {"CAUDAL", "VELOCIDAD", "TIEMPO_RETENCION", "REYNOLDS", "FACTOR_FRICCION",
                       "PERDIDAS_TOTALES", "PERDIDAS_FRICCION", "PERDIDAS_MENORES",
                       "CABEZA_BOMBA"}),
             "DIAMETRO"},
            {"TANQUE",
             {{"X", Lon}, {"Y", Lon}, {"Z", Lon}, {"LGH", Lon}, {"CONCENTRACION", Con},
              {"TRAZADOR", Adi}, {"DISTANCIA", Lon}, {"NIVEL_INI", Lon}, {"NIVEL_MAX", Lon},
              {"NIVEL_MIN", Lon}, {"CAUDAL_ENTRADA", Cau}, {"CAUDAL_SALIDA", Cau},
              {"DEMANDA", Cau}, {"VOLUMEN", Vol}, {"PROCEDENCIA", Adi}, {"PRESION", Pre},
              {"EDAD", Tie}, {"CAUDAL_BASE", Cau}, {"DIAMETRO", Dia}, {"ANCHO", Lon},
              {"LARGO", Lon}, {"AREA", Are}, {"CLORO", Con}, {"EDAD_DINAMICA", Tie},
              {"CLORO0", Con}, {"TRIHALOMETANO", Con}, {"THM0", Con}, {"QUIMICO", Con},
              {"QUIMICO0", Con}, {"EDAD0", Tie}, {"Kb", Adi}},
             {"X", "Y", "Z", "LGH", "CONCENTRACION", "TRAZADOR", "NIVEL_INI", "NIVEL_MAX",
              "NIVEL_MIN", "CAUDAL_BASE", "DIAMETRO", "ANCHO", "LARGO", "CLORO0", "QUIMICO0",
              "EDAD0", "THM0", "Kb"},
             Visibles({"X", "Y", "Z", "LGH", "CONCENTRACION", "TRAZADOR", "DISTANCIA",
                       "NIVEL_INI", "NIVEL_MAX", "NIVEL_MIN", "CAUDAL_BASE", "DIAMETRO", "ANCHO",
                       "LARGO", "AREA", "CLORO0", "EDAD0", "Kb"},
                      {"EDAD", "PROCEDENCIA", "PRESION", "DEMANDA", "CAUDAL_ENTRADA",
                       "CAUDAL_SALIDA", "VOLUMEN"},
                      {{"CLORO", Cloro}, {"EDAD_DINAMICA", PeriodoExtendido}}),
             "LGH"},
            {"CILINDRO",
             {{"ALTURA", Lon}, {"DIAMETRO", Lon}},
             {"DIAMETRO", "ALTURA"},
             Visibles({"ALTURA", "DIAMETRO"}),
             "ALTURA"},
            {"PRISMA_PLANO",
             {{"ALTURA", Lon}, {"ANCHO", Lon}, {"LARGO", Lon}},
             {"ALTURA", "ANCHO", "LARGO"},
             Visibles({"ALTURA", "ANCHO", "LARGO"}),
             "ALTURA"},
        };
    }();
    return definiciones;
}

// The kinds handed out by GetTiposElemento, in this order. CILINDRO and PRISMA_PLANO have
// definitions but are not listed, so 13 of the 15 kinds appear.
constexpr const char* kTiposElemento[] = {"UNION", "EMBALSE", "TANQUE", "NODO",  "TUBO",
                                          "VALVULA", "VRP",   "VCC",    "VPG",   "VRC",
                                          "CHEQUE", "VBP",    "BOMBA"};

// Display units other than the internal one at creation.
struct TUnidadInicial {
    const char* tipo;
    const char* variable;
    const char* unidad;
};

// Each row acts on one kind: CAUDAL starts in Lps for TUBO, while for BOMBA and the valves it
// starts in the internal unit.
constexpr TUnidadInicial kUnidadesIniciales[] = {
    {"TUBO", "CAUDAL", "Lps"},
    {"NODO", "DEMANDA_BASE", "Lps"},
    {"NODO", "PRESION", "M.C.A."},
};

// The unit is a std::string and not a literal because GetUnidadSI returns a reference to it.
struct TUnidadSI {
    std::string unidad;
    std::vector<const char*> variables;
};

// Keyed by the variable alone, whatever the kind, and kept apart from the unit families, so a
// change of internal unit in a family has to be repeated here. Dimensionless variables such as
// REYNOLDS have no row.
const std::vector<TUnidadSI>& TablaUnidadSI() {
    static const std::vector<TUnidadSI> tabla = {
        {"s^2/m^5", {"ALPHA"}},
        {"s/m^2", {"BETA"}},
        {"m^3/s",
         {"DEMANDA_BASE", "DEMANDA_ACTUAL", "CAUDAL_EMISOR", "CAUDAL", "Q_OBJETIVO", "Q1", "Q2",
          "Q3", "CAUDAL_BASE", "CAUDAL_ENTRADA", "CAUDAL_SALIDA"}},
        {"(m^3/s)/m^x", {"Coeficiente_Emisor"}},
        {"Kg/m^3", {"CONCENTRACION"}},
        {"Metros",
         {"DIAMETRO", "RUGOSIDAD", "X", "Y", "Z", "LGH", "DISTANCIA", "LGH_Ideal", "LONGITUD",
          "PERDIDAS_TOTALES", "PERDIDAS_FRICCION", "PERDIDAS_MENORES", "POS_VALVULA",
          "Z_VALVULA", "PERDIDAS_VALVULA", "GAMMA", "H1", "H2", "H3", "CABEZA_BOMBA",
          "NIVEL_MAX", "NIVEL_MIN", "ALTURA", "NIVEL_INI", "ANCHO", "LARGO", "NIVEL_ACTUAL"}},
        {"Pascales", {"PRESION", "P_OBJETIVO", "CAIDA_PRESION"}},
        {"Seg", {"EDAD", "TIEMPO_RETENCION"}},
        {"m/s", {"VELOCIDAD"}},
        {"m3", {"VOLUMEN"}},
    };
    return tabla;
}

// The cast is unchecked, so the list may hold TVariable objects only. Catalogue, display and
// vertex lists qualify; the editable lists and the list of element kinds hold plain TItem objects
// and must not be passed.
TVariable& VariableEn(TListaGenerica& lista, const std::string& clave) {
    return static_cast<TVariable&>(*lista.Find(clave));
}

}  // namespace

// The run-time side of one TDefTipo. The vector variables owns the objects, while the lists, which
// belong to listas_, and contenidoVisibles just point at them. visibles is null until its first
// build, or equal to catalogo when the kind has no display table.
struct TControlVariable::TTipo {
    std::string nombre;
    std::size_t definicion;  // its entry in Definiciones()
    std::vector<std::unique_ptr<TVariable>> variables;
    TListaGenerica* catalogo = nullptr;
    TListaGenerica* editables = nullptr;
    TListaGenerica* visibles = nullptr;
    std::vector<TItem*> contenidoVisibles;  // the display list's items, read without its cursor
    std::string actual;
};

TControlVariable& TControlVariable::GetInstance() {
    static TControlVariable instancia;
    return instancia;
}

// Defined here because destroying tipos_ needs the complete TTipo, which the header only declares.
TControlVariable::~TControlVariable() = default;

// The returned reference survives later calls: when listas_ grows it moves the unique_ptrs, not
// the lists they own.
TListaGenerica& TControlVariable::NuevaLista() {
    listas_.push_back(TListaAgregacionFabrica::GetInstance()->CrearLista());
    return *listas_.back();
}

// Makes the objects and lists first, then leaves units, default variables and display lists to
// AplicarValoresIniciales. That call has to come last, since it works on the kinds and on the
// vertex variables.
TControlVariable::TControlVariable() : estado_(TControlEstado::GetInstance()) {
    const auto* fabrica = TListaAgregacionFabrica::GetInstance();
    tipos_.reserve(Definiciones().size());
    for (std::size_t d = 0; d < Definiciones().size(); ++d) {
        const TDefTipo& def = Definiciones()[d];
        TTipo& tipo = tipos_.emplace_back();
        tipo.nombre = def.tipo;
        tipo.definicion = d;
        tipo.catalogo = &NuevaLista();
        for (const auto& v : def.catalogo) {
            tipo.variables.push_back(std::make_unique<TVariable>(v.clave, v.unidades(fabrica)));
            tipo.catalogo->Add(tipo.variables.back().get());
        }
        tipo.editables = &NuevaLista();
        for (const char* clave : def.editables) {
            items_.push_back(std::make_unique<TItem>(clave));
            tipo.editables->Add(items_.back().get());
        }
        // Null marks a list still to be built, so the first ConstruirVisibles cannot leave through
        // its unchanged-content exit.
        tipo.visibles = def.visibles.empty() ? tipo.catalogo : nullptr;
    }
    // Vertices have variables of their own outside tipos_, so BuscarTipo does not know VERTICE.
    // The methods that accept it test for it before searching.
    visiblesVertice_ = &NuevaLista();
    for (const char* clave : {"X", "Y", "Z"}) {
        variablesVertice_.push_back(std::make_unique<TVariable>(clave, Lon(fabrica)));
        visiblesVertice_->Add(variablesVertice_.back().get());
    }
    tiposElemento_ = fabrica->CrearLista();
    for (const char* tipo : kTiposElemento) {
        items_.push_back(std::make_unique<TItem>(tipo));
        tiposElemento_->Add(items_.back().get());
    }
    AplicarValoresIniciales();
}

// Shared by the constructor and Restablecer. The reset to internal units must precede
// kUnidadesIniciales, or it would undo them: PRESION of NODO first gets its SI unit and ends in
// M.C.A. The display lists follow the flags that estado_ has at this moment, so a caller that
// wants them cleared does so beforehand.
void TControlVariable::AplicarValoresIniciales() {
    for (auto& tipo : tipos_) {
        tipo.actual = Definiciones()[tipo.definicion].actual;
        // Set directly on the variable, without the spreading that SetUnidad does for UNION,
        // because the loops visit the variables of all kinds and of the vertices anyway.
        for (auto& v : tipo.variables) v->SetUnidad(v->GetUnidadItemSI().GetID());
    }
    for (auto& v : variablesVertice_) v->SetUnidad(v->GetUnidadItemSI().GetID());
    ActualizarVariablesVisibles();
    for (const auto& u : kUnidadesIniciales) SetUnidad(u.tipo, u.variable, u.unidad);
}

// The state is cleared first because AplicarValoresIniciales rebuilds the display lists from its
// flags; in the other order they would still reflect the previous calculation.
void TControlVariable::Restablecer() {
    estado_.Reiniciar();
    AplicarValoresIniciales();
}

// Linear search with an exact, case-sensitive match. An unknown kind throws, so callers use the
// reference without a test. conIgual only selects the wording of the message, "El tipo = " or "El
// tipo ".
TControlVariable::TTipo& TControlVariable::BuscarTipo(const std::string& tipo, bool conIgual) {
    for (auto& t : tipos_)
        if (t.nombre == tipo) return t;
    throw NalvoError((conIgual ? "El tipo = " : "El tipo ") + tipo + " NO esta definido");
}

// Asks the catalogue and not the display list, so CAUDAL of TUBO is valid before any hydraulic
// calculation. An unknown kind throws instead of giving false.
bool TControlVariable::EsVariableValida(const std::string& tipo, const std::string& variable) {
    return BuscarTipo(tipo, true).catalogo->Existe(variable);
}

// Reads the catalogue, so it also serves variables that are not on display. VERTICE is refused
// here as an unknown kind.
const std::string& TControlVariable::GetUnidad(const std::string& tipo,
                                               const std::string& variable) {
    return VariableEn(*BuscarTipo(tipo, false).catalogo, variable).GetUnidad();
}

TListaGenerica& TControlVariable::GetUnidades(const std::string& tipo,
                                              const std::string& variable) {
    return VariableEn(*BuscarTipo(tipo, false).catalogo, variable).GetUnidades();
}

// Changes the shared variable object, so the display lists show the new unit without a rebuild.
void TControlVariable::SetUnidad(const std::string& tipo, const std::string& variable,
                                 const std::string& unidad) {
    const auto fijar = [&](TListaGenerica& lista) {
        TVariable& v = VariableEn(lista, variable);
        // Checked before the change, so a refused unit leaves the variable as it was.
        if (!v.EsUnidadValida(unidad))
            throw NalvoError("La unidad " + unidad + " NO es valida para la variable " + variable);
        v.SetUnidad(unidad);
    };
    if (tipo == "VERTICE") return fijar(*visiblesVertice_);
    TTipo& t = BuscarTipo(tipo, false);
    // The spreading goes one way: setting X for NODO changes the nodes alone. All the variables
    // reached here take their units from TUnidadesLongitud, so an invalid unit is already refused
    // at NODO, before any of them has changed.
    if (tipo == "UNION" && (variable == "X" || variable == "Y" || variable == "Z")) {
        for (const char* otro : {"NODO", "EMBALSE", "TANQUE"}) fijar(*BuscarTipo(otro, false).catalogo);
        fijar(*visiblesVertice_);
    }
    fijar(*t.catalogo);
}

// The reference is to the stored name and follows later changes of the current variable; a caller
// that needs the old name must copy it.
const std::string& TControlVariable::GetCurrentVariable(const std::string& tipo) {
    return BuscarTipo(tipo, true).actual;
}

// Checks the catalogue alone, so a variable that is not on display can be chosen. Rebuilds do not
// touch the choice either: if PRESION is current for NODO and drops out of the display list, it
// stays current.
void TControlVariable::SetCurrentVariable(const std::string& tipo, const std::string& variable) {
    TTipo& t = BuscarTipo(tipo, true);
    if (!t.catalogo->Existe(variable))
        throw NalvoError("La variable " + variable + " NO es valida para el tipo " + tipo);
    t.actual = variable;
}

TListaGenerica& TControlVariable::GetVariablesEditables(const std::string& tipo) {
    return *BuscarTipo(tipo, true).editables;
}

TListaGenerica& TControlVariable::GetVariablesVisibles(const std::string& tipo) {
    if (tipo == "VERTICE") return *visiblesVertice_;
    return *BuscarTipo(tipo, true).visibles;
}

// The variable belongs to the catalogue and not to the list, so the reference outlives rebuilds
// and shows later unit changes; TVariablesXYZ relies on this. The variable has to be on display at
// the time of the call: PRESION of NODO is in the list only with hydraulic results.
const TVariable& TControlVariable::GetVariableVisible(const std::string& tipo, const std::string& variable) {
    return VariableEn(GetVariablesVisibles(tipo), variable);
}

double TControlVariable::ConvertirDesdeSI(const std::string& tipo, const std::string& variable,
                                          double valor) {
    return GetVariableVisible(tipo, variable).ConvertirDesdeSI(valor);
}

double TControlVariable::ConvertirASI(const std::string& tipo, const std::string& variable,
                                      double valor) {
    return GetVariableVisible(tipo, variable).ConvertirASI(valor);
}

// Compares text, row by row: Q1 is found in the third row and gives m^3/s. The reference points
// into a static table and stays valid. A variable without a row throws.
const std::string& TControlVariable::GetUnidadSI(const std::string& variable) {
    for (const auto& fila : TablaUnidadSI())
        for (const char* clave : fila.variables)
            if (variable == clave) return fila.unidad;
    throw NalvoError("La variable  no tiene unidades definidas en el sistema internacional");
}

// Collects, in table order, the catalogue variables whose condition holds now, and publishes a new
// list if they differ from the current ones. NODO gets 11 variables without hydraulic results, ten
// fixed ones and LGH_Ideal, and 16 when the hydraulic flag is the only one set.
void TControlVariable::ConstruirVisibles(TTipo& tipo) {
    const auto visible = [&](TCondicion c) {
        // The conditional cases all require h, so a quality, age or chlorine flag has no effect on
        // display while the hydraulic flag is off.
        const bool h = estado_.GetHidraulicaCalculada();
        switch (c) {
            case TCondicion::Siempre: return true;
            case TCondicion::Hidraulica: return h;
            case TCondicion::Calidad: return h && estado_.GetCalidadCalculada();
            case TCondicion::Edad: return h && estado_.GetEdadCalculada();
            case TCondicion::Cloro: return h && estado_.GetCloroCalculado();
            case TCondicion::EdadDinamica: return h && estado_.GetEdadDinamicaCalculada();
            case TCondicion::PeriodoExtendido: return h && estado_.GetPeriodoExtendido();
        }
        // Reached by a value without a case, so a condition added to the enum but not to the
        // switch keeps its variables hidden.
        return false;
    };
    std::vector<TItem*> variables;
    for (const auto& def : Definiciones()[tipo.definicion].visibles)
        if (visible(def.condicion)) variables.push_back(tipo.catalogo->Find(def.clave));
    // An unchanged content keeps the current list.
    if (tipo.visibles && variables == tipo.contenidoVisibles) return;
    // A new list is made because callers may still hold the old one, and refilling that would
    // change it under them. The old list stays in listas_, so memory grows with each real change;
    // the comparison above avoids growth for the rest.
    TListaGenerica& lista = NuevaLista();
    for (TItem* v : variables) lista.Add(v);
    tipo.visibles = &lista;
    tipo.contenidoVisibles = std::move(variables);
}

// The test protects UNION: with its empty table a rebuild would replace the catalogue list by an
// empty one, and TVariablesXYZ could no longer find X, Y and Z there.
void TControlVariable::ActualizarVariablesVisibles() {
    for (auto& tipo : tipos_)
        if (!Definiciones()[tipo.definicion].visibles.empty()) ConstruirVisibles(tipo);
}

// The flag is recorded before the rebuild, here and in the events below, because ConstruirVisibles
// reads estado_; the reverse order would build from the previous flags.
void TControlVariable::SetCalculoEstatico() {
    estado_.SetCalculoEstatico();
    ActualizarVariablesVisibles();
}

// The extended-period flag itself decides just one entry, EDAD_DINAMICA of TANQUE, and that one
// needs the hydraulic flag as well.
void TControlVariable::SetCalculoPeriodoExtendido() {
    estado_.SetCalculoPeriodoExtendido();
    ActualizarVariablesVisibles();
}

// Affects CONCENTRACION of NODO; EMBALSE and TANQUE show theirs unconditionally.
void TControlVariable::SetCalidadCalculada() {
    estado_.SetCalidadCalculada();
    ActualizarVariablesVisibles();
}

// Affects EDAD of NODO; for EMBALSE and TANQUE that variable depends on the hydraulic flag alone.
void TControlVariable::SetEdadCalculada() {
    estado_.SetEdadCalculada();
    ActualizarVariablesVisibles();
}

// Brings CLORO into the lists of NODO, EMBALSE and TANQUE, provided the hydraulic flag is set.
void TControlVariable::SetCloroCalculado() {
    estado_.SetCloroCalculado();
    ActualizarVariablesVisibles();
}

// Concerns EDAD_DINAMICA of NODO and EMBALSE, again together with the hydraulic flag.
void TControlVariable::SetEdadDinamicaCalculada() {
    estado_.SetEdadDinamicaCalculada();
    ActualizarVariablesVisibles();
}

// Unlike Restablecer, this leaves the current variable of each kind as it was chosen.
void TControlVariable::Reiniciar() {
    estado_.Reiniciar();
    ActualizarVariablesVisibles();
}
