// The application controller's requests answered by the variable catalogue, the defaults, the
// materials and the scenario manager, and the operations that add defaults or build a report.
#include "logica/control/ControlMaterial.h"
#include "logica/control/Controladora.h"
#include "logica/control/ValoresPredeterminados.h"
#include "logica/grupos/Calibra.h"
#include "logica/red/ControlRed.h"
#include "logica/red/ControlVariable.h"
#include "logica/red/Patron.h"
#include "logica/red/Patrones.h"
#include "logica/utilidades/Matriz.h"
#include "logica/utilidades/NalvoError.h"
#include "persistencia/DAOGenerico.h"

namespace {
// One shared instance serves the readers and the setter in this file, so a default changed by
// SetValorPredeterminado is the one the next added element receives.
TValoresPredeterminados& Predeterminados() { return TValoresPredeterminados::GetInstance(); }
}  // namespace

// ---- Catalogue, defaults, materials, file names ------------------------------------------

double TControladora::ConvertirASI(const std::string& Tipo, const std::string& Variable, double Valor) {
    // Type and variable together select the unit, since the same variable name may occur under
    // several types.
    return variables_.ConvertirASI(Tipo, Variable, Valor);
}
double TControladora::ConvertirDesdeSI(const std::string& Tipo, const std::string& Variable, double Valor) {
    return variables_.ConvertirDesdeSI(Tipo, Variable, Valor);
}
const std::string& TControladora::GetCurrentVariable(const std::string& Tipo) {
    // A reference is returned and not a copy, so a caller that needs the name beyond a later
    // change must store it itself.
    return variables_.GetCurrentVariable(Tipo);
}
bool TControladora::EsVariableValida(const std::string& Tipo, const std::string& Variable) {
    return variables_.EsVariableValida(Tipo, Variable);
}
TListaGenerica& TControladora::GetTiposElemento() { return variables_.GetTiposElemento(); }
TListaGenerica& TControladora::GetListaVariablesVisibles(const std::string& Tipo) {
    return variables_.GetVariablesVisibles(Tipo);
}
const std::string& TControladora::GetUnidadVariable(const std::string& Tipo, const std::string& Variable) {
    return variables_.GetUnidad(Tipo, Variable);
}
TListaGenerica& TControladora::GetVariable(const std::string& Tipo, const std::string& Variable) {
    // What comes back is the list of units for the variable, not the variable itself;
    // GetUnidadVariable gives the single unit in use.
    return variables_.GetUnidades(Tipo, Variable);
}
void TControladora::SetUnidadVariable(const std::string& Tipo, const std::string& Variable,
                                      const std::string& Unidad) {
    variables_.SetUnidad(Tipo, Variable, Unidad);
}
double TControladora::GetValorPredeterminado(const std::string& Tipo, const std::string& Variable) const {
    return Predeterminados().GetValor(Tipo, Variable);
}
void TControladora::SetValorPredeterminado(const std::string& Tipo, const std::string& Variable, double Valor) {
    // Elements already in the network are not touched here. The new value counts when one is added
    // with PorDefecto set.
    Predeterminados().SetValor(Tipo, Variable, Valor);
}
void TControladora::LlenarTablaMateriales(TMatrizGenerica& Matriz) const {
    TControlMaterial::GetInstance().GetTablaMateriales(Matriz);
}
std::string TControladora::NombreArchivo(const std::string& Ruta) { return TDAOGenerico::NombreArchivo(Ruta); }
std::string TControladora::AgregarExtension(const std::string& Ruta, const std::string& Extension) {
    return TDAOGenerico::AgregarExtension(Ruta, Extension);
}

// ---- Scenarios ------------------------------------------------------------------------------

TListaGenerica& TControladora::GetListaEscenarios() { return calibra_.GetEscenarios(); }
void TControladora::AddEscenario(const std::string& Nombre, const std::string& Descripcion) {
    calibra_.AddEscenarioDescripcion(Nombre, Descripcion);
}
std::string TControladora::GetDescripcionEscenario(const std::string& Nombre) {
    return calibra_.GetDescripcionEscenario(Nombre);
}
bool TControladora::ExisteEscenario(const std::string& Nombre) { return calibra_.ExisteEscenario(Nombre); }
void TControladora::AddOperacionEscenario(const std::string& Escenario, const std::string& Accion,
                                          const std::string& Grupo) {
    // An operation is an action on a group, and both are given by name together with the scenario
    // they belong to.
    calibra_.AddOperacionAccionGrupo(Escenario, Accion, Grupo);
}
void TControladora::AddOperacionesEscenario(const std::string& Escenario, const std::vector<std::string>& Acciones,
                                            const std::vector<std::string>& Grupos) {
    calibra_.AddOperaciones(Escenario, Acciones, Grupos);
}
void TControladora::EliminarOperacionEscenario(const std::string& Escenario, const std::string& Clave) {
    calibra_.DeleteOperacion(Escenario, Clave);
}
std::vector<std::string> TControladora::GetOperacionesEscenario(const std::string& Escenario) {
    return calibra_.GetNombresOperaciones(Escenario);
}
std::string TControladora::GetAccionOperacion(const std::string& Escenario, const std::string& Clave) {
    return calibra_.GetAccionOperacion(Escenario, Clave);
}
std::string TControladora::GetGrupoOperacion(const std::string& Escenario, const std::string& Clave) {
    return calibra_.GetGrupoOperacion(Escenario, Clave);
}
// GenerarSeriesEscenario walks this same list and raises an error for a type other than "TUBO" or
// "NODO", so a new type needs a branch there too.
std::vector<std::string> TControladora::GetTiposElementoSeries() { return calibra_.GetTiposCalibracion(); }
std::vector<std::string> TControladora::GetVariablesSeries(const std::string& Tipo) {
    return calibra_.GetVariablesMedicion(Tipo);
}

// ---- New elements with defaults -------------------------------------------------------------

void TControladora::AddNodo(const std::string& ID, bool PorDefecto, double X, double Y, double Z,
                            double DemandaBase) {
    // With PorDefecto set, Z and DemandaBase from the caller are ignored and just the ID and the X
    // and Y position are used. The return also ends the method, so the emitter values below are
    // written for default nodes alone.
    if (!PorDefecto) return controlRed_.AddNodo(ID, X, Y, Z, DemandaBase);
    controlRed_.AddNodo(ID, X, Y, Predeterminados().GetValor("NODO", "Z"),
                        Predeterminados().GetValor("NODO", "DEMANDA_BASE"));
    // These are not arguments of AddNodo, so they are set by ID once the node exists. Each name
    // serves both as the variable to write and as the key of its default.
    for (const char* variable : {"Coeficiente_Emisor", "Exponente_Emisor"})
        controlRed_.SetValorVariable("NODO", variable, ID, Predeterminados().GetValor("NODO", variable));
}

void TControladora::AddEmbalse(const std::string& ID, bool PorDefecto, double X, double Y, double Z, double Carga) {
    if (!PorDefecto) return controlRed_.AddEmbalse(ID, X, Y, Z, Carga);
    // Elevation and head both come from the defaults, so the arguments Z and Carga have no effect
    // on this path.
    controlRed_.AddEmbalse(ID, X, Y, Predeterminados().GetValor("EMBALSE", "Z"),
                           Predeterminados().GetValor("EMBALSE", "LGH"));
}

void TControladora::AddTubo(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double D,
                            double L, double Rugosidad, double K, bool PorDefecto) {
    if (!PorDefecto) {
        controlRed_.AddTubo(ID, UnionIni, UnionFin, D, L, Rugosidad, K);
        return;
    }
    // Diameter and roughness are replaced by the defaults, but L and K are still the caller's,
    // because they belong to the individual pipe.
    controlRed_.AddTubo(ID, UnionIni, UnionFin, Predeterminados().GetValor("TUBO", "DIAMETRO"), L,
                        Predeterminados().GetValor("TUBO", "RUGOSIDAD"), K);
    // The pipe must already be in the network, as these values are written by its ID. A pipe added
    // with explicit data does not pass through here.
    for (const char* variable : {"Kb", "Kw"})
        controlRed_.SetValorVariable("TUBO", variable, ID, Predeterminados().GetValor("TUBO", variable));
}

void TControladora::AddTanque(const std::string& ID, const std::string& Tipo, double X, double Y, double Z,
                              bool PorDefecto) {
    // The default elevation is the one kept for "NODO", so changing it affects new tanks as well
    // as new nodes.
    controlRed_.AddTanque(ID, Tipo, X, Y, PorDefecto ? Predeterminados().GetValor("NODO", "Z") : Z);
}

void TControladora::AddValvulaTubo(const std::string& Tipo, const std::string& ID, const std::string& UnionIni,
                                   const std::string& UnionFin, double D, double L, double Rugosidad, double K,
                                   bool PorDefecto) {
    // The addition runs inside ConPrefijo so that an error from either branch carries the name of
    // the operation. The return in the lambda leaves the lambda, after which the method has
    // nothing more to do.
    ConPrefijo("[TControladora.AddValvula] ", [&] {
        if (!PorDefecto) return controlRed_.AddValvulaTubo(Tipo, ID, UnionIni, UnionFin, D, L, Rugosidad, K);
        controlRed_.AddValvulaTubo(Tipo, ID, UnionIni, UnionFin, Predeterminados().GetValor("TUBO", "DIAMETRO"), L,
                                   Predeterminados().GetValor("TUBO", "RUGOSIDAD"), K);
    });
}

// ---- Patterns, lists, reports, settings -----------------------------------------------------

TListaIDs TControladora::GetNombresPatrones() const { return controlRed_.GetPatrones().GetListaNombres(); }

void TControladora::GetNombrePatron(const std::string& ID, std::string& Nombre) const {
    // If the lookup throws, the assignment is not reached and Nombre keeps what it held before.
    Nombre = controlRed_.GetPatrones().GetPatron(ID).GetNombre();
}

TListaIDs TControladora::GetListaElementosTipo(const std::string& Tipo) const {
    // The comparison is exact, so "nodo" ends in the error below just as an unsupported type does.
    if (Tipo == "NODO") return controlRed_.GetListaIDNodos();
    if (Tipo == "TUBO") return controlRed_.GetListaIDTubos();
    if (Tipo == "EMBALSE") return controlRed_.GetListaIDEmbalses();
    throw NalvoError("NO esta definido el tipo " + Tipo);
}

std::unique_ptr<TMatriz> TControladora::GetReporte(const std::string& Tipo, const std::string& Variable) {
    // The variable is selected before the table is filled, because the table methods receive
    // nothing but the matrix. The selection stays in controlRed_ after the report.
    controlRed_.SetObjetoCurrentUnidad(Tipo, Variable);
    auto matriz = std::make_unique<TMatriz>();
    // At most one of the three tests holds. Another type is not refused here: the matrix is
    // returned as it was constructed.
    if (Tipo == "NODO") controlRed_.GetTablaResultadosNodos(*matriz);
    if (Tipo == "EMBALSE") controlRed_.GetTablaResultadosEmbalses(*matriz);
    if (Tipo == "TUBO") controlRed_.GetTablaResultadosTubos(*matriz);
    return matriz;
}

void TControladora::SetSimulacionPorDefecto(const std::string& Inicio) {
    controlRed_.SetHoraInicioTexto(Inicio);
    // The duration 00:10 is shorter than the interval 00:15, so the period ends before one whole
    // interval has passed. Each text is handed over separately, so a failure in a later one leaves
    // the earlier ones set.
    controlRed_.SetDuracionTexto("00:10");
    controlRed_.SetIntervaloTexto("00:15");
}

void TControladora::ActualizarLongitudTubo(const std::string& ID) {
    // The length has to be recalculated before it is read, because the minor loss coefficient
    // written at the end is derived from it. A coefficient entered by hand is overwritten.
    controlRed_.RecalcularLongitudTubo(ID);
    const double longitud = controlRed_.GetValorVariable("TUBO", "LONGITUD", ID);
    controlRed_.SetValorVariable("TUBO", "COEF_MENORES", ID, Predeterminados().CalcularCoefMenores(longitud));
}
