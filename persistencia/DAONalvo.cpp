/*
 * Writes the current network into the store as text rows, table by table. The base first asks for
 * the table declarations and later for the rows; each writer then gets its data from the
 * controller, the scenarios or the diameter sets and passes the values to InsertarFila or
 * InsertarFilas. Rows carry no column names, so the values must follow the column order declared
 * in Tablas(). The class adds no fields to those of its base.
 */
#include "persistencia/DAONalvo.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <utility>
#include <vector>

#include "logica/diseno/AproximadorDiametros.h"
#include "logica/grupos/Accion.h"
#include "logica/grupos/Calibra.h"
#include "logica/grupos/Grupo.h"
#include "logica/red/ControlRed.h"
#include "logica/red/ControlVariable.h"
#include "logica/red/Curva.h"
#include "logica/red/Nodo.h"
#include "logica/red/Patron.h"
#include "logica/red/Patrones.h"
#include "logica/red/Red.h"
#include "logica/red/Tanque.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/ManejoTiempo.h"
#include "logica/utilidades/Matriz.h"

namespace {

struct TTablaNalvo {
    const char* nombre;
    std::vector<std::string> campos;
};

// The tables in declaration order, which is also their order in a ".red" file.
const std::vector<TTablaNalvo>& Tablas() {
    // Built on the first call and kept until the program ends. A column added here needs a value
    // at the same position in the writer of that table.
    static const std::vector<TTablaNalvo> tablas = {
        {"UNION", {"ID", "X", "Y", "Z"}},
        {"NODO", {"ID", "DEMANDA_BASE"}},
        {"EMBALSE", {"ID", "LGH", "CONCENTRACION"}},
        {"TANQUE",
         {"ID", "TIPO", "NIVEL_INI", "NIVEL_MAX", "NIVEL_MIN", "CAUDAL_BASE", "GEOMETRIA", "DIAMETRO", "ANCHO", "LARGO"}},
        {"TUBO", {"ID", "NODO1", "NODO2", "LONGITUD", "DIAMETRO", "RUGOSIDAD", "COEF_MENORES", "ESTADO", "Kb", "Kw"}},
        {"VRP", {"ID", "TIPO", "POS_VALVULA", "Z_VALVULA", "P_OBJETIVO"}},
        {"VBP", {"ID", "TIPO", "POS_VALVULA", "Z_VALVULA", "CAIDA_PRESION"}},
        {"VCC", {"ID", "TIPO", "POS_VALVULA", "Z_VALVULA", "Q_OBJETIVO"}},
        {"VPG", {"ID", "TIPO", "POS_VALVULA", "Z_VALVULA", "ALPHA", "BETA", "GAMMA"}},
        {"VRC", {"ID", "TIPO", "POS_VALVULA", "Z_VALVULA", "Id_Curva", "% APERTURA"}},
        {"VCHEQUE", {"ID", "TIPO", "POS_VALVULA", "Z_VALVULA"}},
        {"BOMBA", {"ID", "H1", "H2", "H3", "Q1", "Q2", "Q3"}},
        {"MARCAS", {"ID", "X", "Y", "ETIQUETA"}},
        {"UNIDADES", {"ID", "UNIDAD"}},
        {"PROPIEDAD_FISICA", {"ID", "VALOR"}},
        {"SIMULACION", {"ID", "HORA_INICIAL", "DURACION", "DELTA"}},
        {"VERTICES", {"ID", "X", "Y", "Z", "ID_TUBO"}},
        {"EMISOR", {"ID", "NODO_ID", "Coeficiente_Emisor", "Exponente_Emisor"}},
        {"CURVA", {"ID", "% APERTURA", "COEF_MENORES"}},
        {"PATRONES", {"ID", "NOMBRE"}},
        {"MULTIPLICADORES", {"ID", "PATRON_ID", "HORA", "VALOR"}},
        {"NODO_PATRON", {"ID", "NODO_ID", "PATRON_ID"}},
        {"TANQUE_PATRON", {"ID", "TANQUE_ID", "PATRON_ID"}},
        {"GEOMETRIA", {"ID", "TIPO"}},
        {"GEOMETRIA_CILINDRO", {"ID", "ALTURA", "DIAMETRO"}},
        {"GEOMETRIA_PRISMA_PLANO", {"ID", "ALTURA", "ANCHO", "LARGO"}},
        {"TIPO_GEOMETRIA", {"ID", "NOMBRE", "DESCRIPCION", "NOMBRE_TABLA"}},
        {"ESCENARIO", {"NOMBRE", "DESCRIPCION"}},
        {"ACCION", {"NOMBRE", "VARIABLE_ID", "OPERADOR", "VALOR", "TIPO_ELEMENTO"}},
        {"GRUPO", {"ID", "DESCRIPCION", "TIPO_ELEMENTO", "COLOR"}},
        {"ELEMENTO_GRUPO", {"GRUPO", "ELEMENTO_ID"}},
        {"OPERACION", {"ESCENARIO", "GRUPO", "ACCION"}},
        {"VARIABLES_TRANSIENTE", {"ID", "VALOR"}},
        {"CONJUNTO_DIAMETROS", {"ID", "DESCRIPCION"}},
        {"LISTA_DIAMETROS", {"ID_DIAMETRO", "DIAMETRO"}},
    };
    return tablas;
}

// Compared whole and case-sensitively: a group called X is left out of a save, one called x is
// stored.
constexpr const char* kGruposReservados[] = {
    "TUBOConsecutivo", "VALVULAConsecutivo", "BOMBAConsecutivo", "X",
    "Y",               "NODOConsecutivo",    "EMBALSEConsecutivo", "VRPConsecutivo",
    "VBPConsecutivo",  "VCCConsecutivo",     "VPGConsecutivo",     "VRCConsecutivo",
    "CHEQUEConsecutivo", "TANQUEConsecutivo", "GRUPO_ESPECIAL"};

// A text that may be empty, in the form the store accepts (no value is empty).
std::string NoVacio(const std::string& Texto) { return Texto.empty() ? " " : Texto; }

}  // namespace

// The constructor is private and callers share this one instance, hence also its current back end
// and declared tables.
TDAONalvo& TDAONalvo::GetInstance() {
    static TDAONalvo instancia;
    return instancia;
}

bool TDAONalvo::EsGrupoReservado(const std::string& Nombre) {
    return std::any_of(std::begin(kGruposReservados), std::end(kGruposReservados),
                       [&](const char* g) { return Nombre == g; });
}

TControlRed& TDAONalvo::Control() const { return TControlRed::GetInstance(); }

void TDAONalvo::CrearTablas() {
    for (const auto& t : Tablas()) DeclararTabla(t.nombre, t.campos);
}

// Needs the declared tables to exist in the current store. The calls do not follow the order of
// Tablas(), since each row names its own table. UNION is filled by three of them: nodes first,
// then reservoirs, then tanks.
void TDAONalvo::GuardarDatos() {
    GuardarUnidades();
    GuardarPatrones();
    // The nodes in ID order, for their table and their emitters' one.
    const auto nodos = Control().GetNodosOrdenados();
    GuardarNodos(*nodos);
    GuardarEmbalses();
    GuardarTanques();
    GuardarTubos();
    GuardarValvulas();
    GuardarBombas();
    GuardarPropiedadFisica();
    GuardarEmisores(*nodos);
    GuardarEscenarios();
    GuardarAcciones();
    GuardarGrupos();
    GuardarOperaciones();
    GuardarCurvas();
    GuardarSimulacion();
    GuardarVertices();
    GuardarVariablesTransiente();
    GuardarMarcas();
    GuardarConjuntosDiametros();
}

// Suits a matrix whose leading columns already stand in the table's order: with Columnas 4 the
// list becomes 0, 1, 2, 3. Columnas must be at least 1, and the matrix is not to be read
// afterwards, as InsertarFilas may take its cells.
void TDAONalvo::GuardarFilas(const std::string& Tabla, TMatriz& Matriz, int Columnas) {
    std::vector<int> columnas(static_cast<size_t>(Columnas));
    std::iota(columnas.begin(), columnas.end(), 0);
    InsertarFilas(Tabla, Matriz, columnas);
}

void TDAONalvo::GuardarUnion(const TUnion& u, const TVariablesXYZ& XYZ) {
    InsertarFila("UNION", {u.GetID(), FormatearReal(XYZ.x.ConvertirDesdeSI(u.GetX())),
                           FormatearReal(XYZ.y.ConvertirDesdeSI(u.GetY())),
                           FormatearReal(XYZ.z.ConvertirDesdeSI(u.GetZ()))});
}

// Cell 0 of the matrix is not stored.
void TDAONalvo::GuardarUnidades() {
    TMatriz m;
    Control().GetTablaUnidades(m);
    for (m.First(); !m.Eof(); m.Next()) InsertarFila("UNIDADES", {m.GetCelda(1), m.GetCelda(2)});
}

// Patterns and multipliers count from 1. Each multiplier row is tied to its pattern by PATRON_ID:
// a pattern with 24 multipliers gives 1 + 24 rows.
void TDAONalvo::GuardarPatrones() {
    TPatrones& patrones = Control().GetPatrones();
    for (int k = 1; k <= patrones.GetCount(); ++k) {
        const TPatron& patron = patrones.GetPatronPorIndice(k);
        // Skips the multipliers of pattern "0" too, as the jump comes before both inserts.
        if (patron.GetID() == "0") continue;
        InsertarFila("PATRONES", {patron.GetID(), patron.GetNombre()});
        for (int i = 1; i <= patron.GetCount(); ++i)
            InsertarFila("MULTIPLICADORES", {patron.GetIDMultiplicador(i), patron.GetID(), patron.GetHora(i),
                                              FormatearReal(patron.GetMultiplicador(i))});
    }
}

// The matrix is built from the same list, so row and list position must advance together: numero
// starts at 1, as MoveTo counts from 1, and the loop step moves both.
void TDAONalvo::GuardarNodos(TListaGenerica& Nodos) {
    TMatriz m;
    Control().GetTablaNodos(Nodos, m);
    const TVariablesXYZ xyz;
    int numero = 1;
    for (m.First(); !m.Eof(); m.Next(), ++numero) {
        const auto& nodo = static_cast<const TNodo&>(*Nodos.MoveTo(numero));
        GuardarUnion(nodo, xyz);
        InsertarFila("NODO", {nodo.GetID(), m.GetCelda(4)});
        // The running number is the row's own ID. A node without a pattern still gets a row, with
        // a blank as PATRON_ID.
        InsertarFila("NODO_PATRON", {std::to_string(numero), nodo.GetID(), NoVacio(nodo.GetPatron())});
    }
}

// The ID in cell 0 leads to the union that holds the coordinates, so each ID of the matrix must
// exist in the network. LGH is asked of the controller by variable name, not taken from the
// matrix.
void TDAONalvo::GuardarEmbalses() {
    TMatriz m;
    Control().GetTablaEmbalses(m);
    const TVariablesXYZ xyz;
    for (m.First(); !m.Eof(); m.Next()) {
        const std::string id = m.GetCelda(0);
        GuardarUnion(*Control().GetRed().GetUnion(id), xyz);
        InsertarFila("EMBALSE", {id, FormatearReal(Control().GetValorVariable("EMBALSE", "LGH", id)), m.GetCelda(5)});
    }
}

void TDAONalvo::GuardarTanques() {
    TMatriz m;
    Control().GetTablaTanques(m);
    const TVariablesXYZ xyz;
    int numero = 1;
    for (m.First(); !m.Eof(); m.Next(), ++numero) {
        const std::string id = m.GetCelda(0);
        const TTanque& t = *Control().GetRed().GetTanquePorID(id);
        GuardarUnion(t, xyz);
        // Levels come from the tank object. Cells 8, 10, 11, 12 and 13 fill CAUDAL_BASE,
        // GEOMETRIA, DIAMETRO, ANCHO and LARGO; cell 9, the pattern, goes to TANQUE_PATRON
        // instead.
        InsertarFila("TANQUE", {id, m.GetCelda(1), FormatearReal(t.GetNivelIni()), FormatearReal(t.GetNivelMax()),
                                FormatearReal(t.GetNivelMin()), m.GetCelda(8), m.GetCelda(10), m.GetCelda(11),
                                m.GetCelda(12), m.GetCelda(13)});
        InsertarFila("TANQUE_PATRON", {std::to_string(numero), id, NoVacio(m.GetCelda(9))});
    }
}

// One list feeds both the matrix and the loop, so row and list element with the same number are
// the same pipe; with another list, one pipe's coefficients could land on another's row.
void TDAONalvo::GuardarTubos() {
    const auto tubos = Control().GetTubosOrdenados();
    TMatriz m;
    Control().GetTablaTubos(*tubos, m);
    // Kb and Kw in their general form.
    for (int fila = 1; fila <= m.GetNumFilas(); ++fila) {
        const auto& tubo = static_cast<const TTubo&>(*tubos->MoveTo(fila));
        m.SetCelda(8, fila, FormatearReal(tubo.GetKb()));
        m.SetCelda(9, fila, FormatearReal(tubo.GetKw()));
    }
    // The matrix has the diameter in column 3 and the length in column 4, while the table wants
    // LONGITUD before DIAMETRO, so the two change places here. This comes after the SetCelda calls
    // because InsertarFilas may take the cells.
    InsertarFilas("TUBO", m, {0, 1, 2, 4, 3, 5, 6, 7, 8, 9});
}

void TDAONalvo::GuardarValvulas() {
    struct TTablaValvulas {
        const char* tabla;
        void (TControlRed::*leer)(TMatrizGenerica&) const;
        int columnas;
    };
    // Each count must equal the number of columns declared in Tablas(): VPG has 7, because ALPHA,
    // BETA and GAMMA follow the four columns that the valve tables share.
    static constexpr TTablaValvulas valvulas[] = {
        {"VRP", &TControlRed::GetTablaValvulasReductoras, 5},
        {"VBP", &TControlRed::GetTablaValvulasReguladorasPresion, 5},
        {"VCC", &TControlRed::GetTablaValvulasControlCaudal, 5},
        {"VPG", &TControlRed::GetTablaValvulasPropositoGeneral, 7},
        {"VRC", &TControlRed::GetTablaValvulasRegulacion, 6},
        {"VCHEQUE", &TControlRed::GetTablaValvulasCheque, 4},
    };
    for (const auto& v : valvulas) {
        // A fresh matrix for each kind, since GuardarFilas may have taken the cells of the one
        // before.
        TMatriz m;
        (Control().*v.leer)(m);
        GuardarFilas(v.tabla, m, v.columnas);
    }
}

void TDAONalvo::GuardarBombas() {
    TMatriz m;
    Control().GetTablaBombas(m);
    GuardarFilas("BOMBA", m, 7);
}

// One row per property, with the property's name as its ID.
void TDAONalvo::GuardarPropiedadFisica() {
    InsertarFila("PROPIEDAD_FISICA", {"GRAVEDAD", FormatearReal(Control().GetGravedad())});
    InsertarFila("PROPIEDAD_FISICA", {"TEMPERATURA", FormatearReal(Control().GetTemperatura())});
}

void TDAONalvo::GuardarEmisores(TListaGenerica& Nodos) {
    TMatriz m;
    Control().GetTablaEmisores(Nodos, m);
    GuardarFilas("EMISOR", m, 4);
}

// An empty description becomes a blank, because the store accepts no empty value.
void TDAONalvo::GuardarEscenarios() {
    TListaGenerica& escenarios = TCalibra::GetInstance().GetEscenarios();
    for (int i = 1; i <= escenarios.Count(); ++i) {
        const auto& e = static_cast<const TEscenario&>(*escenarios.MoveTo(i));
        InsertarFila("ESCENARIO", {e.GetNombre(), NoVacio(e.GetDescripcion())});
    }
}

// The controller lists only the names, so each action is fetched by name to read its parts.
void TDAONalvo::GuardarAcciones() {
    for (const std::string& id : Control().GetListaAcciones()) {
        const TAccion& a = *Control().GetAccion(id);
        InsertarFila("ACCION", {id, a.GetVariable(), a.GetOperacion(), FormatearReal(a.GetValor()), a.GetTipo()});
    }
}

// A stored group gives its own row and then one row per member; a group without members leaves
// only the GRUPO row. A reserved group leaves neither.
void TDAONalvo::GuardarGrupos() {
    TListaGenerica& grupos = Control().GetGrupos();
    for (int i = 1; i <= grupos.Count(); ++i) {
        const auto& g = static_cast<const TGrupo&>(*grupos.MoveTo(i));
        if (EsGrupoReservado(g.GetID())) continue;
        InsertarFila("GRUPO", {g.GetID(), NoVacio(g.GetDescripcion()), g.GetTipo(), std::to_string(g.GetColor())});
        for (const auto* miembro : g.GetMiembros()) InsertarFila("ELEMENTO_GRUPO", {g.GetID(), miembro->GetID()});
    }
}

// A scenario without operations adds nothing here, though it has its row in ESCENARIO.
void TDAONalvo::GuardarOperaciones() {
    TListaGenerica& escenarios = TCalibra::GetInstance().GetEscenarios();
    for (int i = 1; i <= escenarios.Count(); ++i) {
        const auto& e = static_cast<const TEscenario&>(*escenarios.MoveTo(i));
        for (const auto& o : e.GetOperaciones()) InsertarFila("OPERACION", {e.GetNombre(), o->GetGrupo(), o->GetAccion()});
    }
}

// One row per point, each with the curve's ID: a curve with three points gives three rows, one
// with none gives no row at all.
void TDAONalvo::GuardarCurvas() {
    TListaGenerica& curvas = Control().GetCurvas();
    for (int i = 1; i <= curvas.Count(); ++i) {
        const auto& c = static_cast<const TCurva&>(*curvas.MoveTo(i));
        for (int k = 1; k <= c.GetCount(); ++k)
            InsertarFila("CURVA", {c.GetID(), FormatearReal(c.GetX(k)), FormatearReal(c.GetY(k))});
    }
}

// A single row with the fixed ID 1; the times go in as the controller's own texts.
void TDAONalvo::GuardarSimulacion() {
    InsertarFila("SIMULACION",
                 {"1", Control().GetHoraInicioTexto(), Control().GetDuracionTexto(), Control().GetIntervaloTexto()});
}

void TDAONalvo::GuardarVertices() {
    TMatriz m;
    Control().GetTablaVertices(m);
    GuardarFilas("VERTICES", m, 5);
}

// Writes from four to six rows. The two node names are optional: an empty one leaves its row out
// instead of storing a blank, so a reader must accept that the row is absent.
void TDAONalvo::GuardarVariablesTransiente() {
    InsertarFila("VARIABLES_TRANSIENTE", {"TIEMPO_DE_CIERRE", FormatearReal(Control().GetTiempoCierre())});
    InsertarFila("VARIABLES_TRANSIENTE", {"TIEMPO_DE_ANALISIS", FormatearReal(Control().GetTiempoSimulacionAriete())});
    if (!Control().GetNodoValvulaAriete().empty())
        InsertarFila("VARIABLES_TRANSIENTE", {"NODO_VALVULA", Control().GetNodoValvulaAriete()});
    InsertarFila("VARIABLES_TRANSIENTE", {"CELERIDAD", FormatearReal(Control().GetCeleridad())});
    InsertarFila("VARIABLES_TRANSIENTE", {"DELTA X", FormatearReal(Control().GetIntervaloAriete())});
    if (!Control().GetNodoSenal().empty())
        InsertarFila("VARIABLES_TRANSIENTE", {"NODO_RESPUESTA", Control().GetNodoSenal()});
}

void TDAONalvo::GuardarMarcas() {
    TMatriz m;
    Control().GetTablaMarcas(m);
    GuardarFilas("MARCAS", m, 4);
}

// The unit belongs to the whole set, so it is written once, before the diameters.
void TDAONalvo::GuardarConjuntosDiametros() {
    const TDiameterAproximer& aproximador = TDiameterAproximer::GetInstance();
    for (const std::string& nombre : aproximador.GetNombresConjuntos()) {
        InsertarFila("CONJUNTO_DIAMETROS", {nombre, aproximador.GetConjunto(nombre).GetUnidad()});
        GuardarListaDiametros(nombre);
    }
}

// ID_DIAMETRO holds the name of the set and so repeats on each of its rows. The diameters are
// formatted as the set gives them, with no unit conversion here.
void TDAONalvo::GuardarListaDiametros(const std::string& Conjunto) {
    for (double d : TDiameterAproximer::GetInstance().GetConjunto(Conjunto).GetDiametros())
        InsertarFila("LISTA_DIAMETROS", {Conjunto, FormatearReal(d)});
}
