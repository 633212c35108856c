/*
 * Produces a modified copy of the current network for each scenario and keeps it under the
 * scenario's name; calls about scenarios and operations are forwarded to the scenario controller,
 * which does the checking. Generation copies the network, rebuilds the scenario's groups over the
 * elements of that copy, applies the operations to those groups, and stores the copy as the last
 * step. Generating all scenarios moves the cursor of the shared scenario list, while generating by
 * name does not. The variables offered for calibration and measurement are fixed lists built once
 * in the constructor.
 */
#include "logica/grupos/Calibra.h"

#include <algorithm>
#include <unordered_map>

#include "logica/grupos/AccionesRed.h"
#include "logica/grupos/ControlGrupo.h"
#include "logica/grupos/Grupo.h"
#include "logica/red/ControlRed.h"
#include "logica/red/Red.h"
#include "logica/utilidades/Arco.h"
#include "logica/utilidades/Grafo.h"
#include "logica/utilidades/ModeloProgresoProceso.h"
#include "logica/utilidades/Union.h"

namespace {

// The element of Copia with the ID of Miembro: a union for a union, an arc otherwise.
TAgrupableItem* ElementoEnCopia(TRed& Copia, const TAgrupableItem& Miembro) {
    TGrafo& grafo = Copia.GetGrafo();
    // Unions and arcs have separate lookups in the graph, so the dynamic type of the member
    // decides which one receives the ID.
    if (dynamic_cast<const TUnion*>(&Miembro) != nullptr) return grafo.GetUnion(Miembro.GetID());
    if (dynamic_cast<const TArco*>(&Miembro) != nullptr) return grafo.GetArco(Miembro.GetID());
    throw TEscenarioException("El elemento " + Miembro.GetID() + " no pertenece a la red");
}

// Copy of Grupo whose members are those of Copia, in the same order.
std::unique_ptr<TGrupo> CopiaEnRed(const TGrupo& Grupo, TRed& Copia) {
    std::unique_ptr<TGrupo> copia = Grupo.Copiar();
    // Emptied before refilling, so that no element of the current network can be reached, and
    // changed, through the copied group.
    copia->Vaciar();
    std::unordered_map<const TItem*, double> posicion;
    for (const TAgrupableItem* miembro : Grupo.GetMiembros()) {
        TAgrupableItem* elemento = ElementoEnCopia(Copia, *miembro);
        // The size is read before the insertion, so the first element gets 0, the second 1, and so
        // on.
        posicion.emplace(elemento, static_cast<double>(posicion.size()));
        copia->Add(elemento);
    }
    // Add may place members by the group's own ordering, so the original order is restored from
    // the recorded positions. Members C, A, B were given 0, 1, 2 and come out as C, A, B again.
    // The at call finds an entry for each member because the loop recorded it before adding it.
    copia->OrdenarPorValor([&](TItem& m) { return posicion.at(&m); });
    return copia;
}

}  // namespace

// Built on the first call. The scenario controller is obtained first and so finishes construction
// earlier, which means it is destroyed later and the stored reference stays valid for the
// manager's whole life.
TCalibra& TCalibra::GetInstance() {
    static TCalibra instancia(TControlEscenario::GetInstance());
    return instancia;
}

TCalibra::TCalibra(TControlEscenario& Escenarios)
    : escenarios_(Escenarios),
      variablesNodo_(CrearVariablesNodo()),
      variablesTubo_(CrearVariablesTubo()),
      medicionesNodo_(CrearMedicionesNodo()),
      medicionesTubo_(CrearMedicionesTubo()) {}

std::vector<std::string> TCalibra::CrearVariablesNodo() {
    return {"DEMANDA_BASE", "Coeficiente_Emisor", "Exponente_Emisor"};
}
std::vector<std::string> TCalibra::CrearVariablesTubo() { return {"RUGOSIDAD", "DIAMETRO", "COEF_MENORES"}; }
std::vector<std::string> TCalibra::CrearMedicionesNodo() { return {"PRESION", "LGH"}; }
std::vector<std::string> TCalibra::CrearMedicionesTubo() { return {"CAUDAL", "VELOCIDAD"}; }

// ---- Scenarios and operations -------------------------------------------------------------

void TCalibra::AddEscenario(const std::string& Nombre) { escenarios_.AddEscenario(Nombre); }

void TCalibra::AddEscenarioDescripcion(const std::string& Nombre, const std::string& Descripcion) {
    escenarios_.AddEscenarioDescripcion(Nombre, Descripcion);
}

std::string TCalibra::GetDescripcionEscenario(const std::string& Nombre) { return escenarios_.GetDescripcion(Nombre); }

void TCalibra::SetDescripcionEscenario(const std::string& Nombre, const std::string& Descripcion) {
    escenarios_.SetDescripcion(Nombre, Descripcion);
}

// This is the live list, not a copy: its cursor is the one GenerarEscenarios moves.
TListaGenerica& TCalibra::GetEscenarios() { return escenarios_.GetEscenarios(); }

void TCalibra::DeleteEscenario(const std::string& Nombre) { escenarios_.DeleteEscenario(Nombre); }

bool TCalibra::ExisteEscenario(const std::string& Nombre) { return escenarios_.ExisteEscenario(Nombre); }

std::string TCalibra::GetNombreEscenarioActual() { return escenarios_.GetNombreActual(); }

void TCalibra::DeleteEscenarios() {
    escenarios_.Last();
    escenarios_.DeleteTodos();
}

std::unique_ptr<TOperacion> TCalibra::AddOperacion(const std::string& Escenario,
                                                   std::unique_ptr<TOperacion> Operacion) {
    return escenarios_.AddOperacion(Escenario, std::move(Operacion));
}

void TCalibra::AddOperacionAccionGrupo(const std::string& Escenario, const std::string& Accion,
                                       const std::string& Grupo) {
    escenarios_.AddOperacionAccionGrupo(Escenario, Accion, Grupo);
}

void TCalibra::AddOperaciones(const std::string& Escenario, const std::vector<std::string>& Acciones,
                              const std::vector<std::string>& Grupos) {
    escenarios_.AddOperaciones(Escenario, Acciones, Grupos);
}

// Returned by value, although the controller gives a reference, so the text survives a later
// deletion of the operation.
std::string TCalibra::GetAccionOperacion(const std::string& Escenario, const std::string& Clave) {
    return escenarios_.GetAccionOperacion(Escenario, Clave);
}

std::string TCalibra::GetGrupoOperacion(const std::string& Escenario, const std::string& Clave) {
    return escenarios_.GetGrupoOperacion(Escenario, Clave);
}

void TCalibra::DeleteOperacionObjeto(const std::string& Escenario, const TOperacion* Operacion) {
    escenarios_.RemoveOperacion(Escenario, Operacion);
}

void TCalibra::DeleteOperacion(const std::string& Escenario, const std::string& Clave) {
    escenarios_.DeleteOperacion(Escenario, Clave);
}

// A reference to the scenario's own list; it must not be used after that scenario is deleted.
const TListaOperaciones& TCalibra::GetOperaciones(const std::string& Escenario) {
    return escenarios_.GetOperaciones(Escenario);
}

std::vector<std::string> TCalibra::GetGruposEscenario(const std::string& Escenario) {
    return escenarios_.GetGruposEscenario(Escenario);
}

std::vector<std::string> TCalibra::GetNombresOperaciones(const std::string& Escenario) {
    return escenarios_.GetNombresOperaciones(Escenario);
}

std::vector<std::string> TCalibra::GetAccionesEscenario(const std::string& Escenario) {
    return escenarios_.GetAccionesEscenario(Escenario);
}

// ---- Copies ---------------------------------------------------------------------------------

std::vector<std::unique_ptr<TGrupo>> TCalibra::GetGruposCopia(TRed& Copia, const std::vector<std::string>& Nombres) {
    const TControlRed& control = TControlRed::GetInstance();
    std::vector<std::unique_ptr<TGrupo>> grupos;
    for (const auto& nombre : Nombres) {
        // Compared with the groups already copied: for the names A, B, A the third is skipped and
        // two groups result. A second copy would give one name two separate groups over the same
        // elements.
        const bool copiado =
            std::any_of(grupos.begin(), grupos.end(), [&](const auto& g) { return g->GetID() == nombre; });
        if (!copiado) grupos.push_back(CopiaEnRed(control.GetGrupo(nombre), Copia));
    }
    return grupos;
}

void TCalibra::GenerarCopiaEscenario(const std::string& Nombre) {
    const TControlRed& control = TControlRed::GetInstance();
    const TEscenario& escenario = escenarios_.GetEscenario(Nombre);
    // Held only by this local until the end. If a later step throws, the new copy is released and
    // an earlier one stored under the same name remains.
    std::shared_ptr<TRed> copia = control.GetCopiaRed(Nombre);
    // A separate group controller makes the operations find the copied groups under the original
    // names. It is declared after the network copy, so on an exception the groups go before the
    // elements they point to.
    TControlGrupo grupos(*GetFabricaListaOrdenada());
    grupos.AddGrupos(GetGruposCopia(*copia, escenario.GetListaGrupos()));
    // Applied as the network controller applies an action, on the copies of the groups.
    TAccionesRed acciones(grupos);
    // Operations run in the scenario's order and build on each other's results. An operation
    // carries just the names of its action and group, so the action's variable, code and value are
    // read from the network controller now, at generation time.
    for (const auto& operacion : escenario.GetOperaciones()) {
        const std::string& accion = operacion->GetAccion();
        acciones.AplicarOperacionSobreGrupo(operacion->GetGrupo(), control.GetVariableAccion(accion),
                                            control.GetOperacionAccion(accion), control.GetValorAccion(accion));
    }
    Guardar(Nombre, std::move(copia));
}

// Erasing first keeps one entry per name, and the new entry goes to the end: with A, B, C stored,
// generating A again leaves B, C, A. Only the list's share of the old copy is dropped.
void TCalibra::Guardar(const std::string& Nombre, std::shared_ptr<TRed> Copia) {
    std::erase_if(copias_, [&](const auto& c) { return c.first == Nombre; });
    copias_.emplace_back(Nombre, std::move(Copia));
}

// The loop ends when the cursor has no current scenario, so it is left there after a full run. An
// empty list generates nothing. If a scenario throws, the cursor stays on it.
void TCalibra::GenerarEscenarios() {
    for (escenarios_.First(); escenarios_.HayActual(); escenarios_.Next())
        GenerarCopiaEscenario(escenarios_.GetNombreActual());
}

void TCalibra::GenerarEscenariosLista(const std::vector<std::string>& Nombres) {
    for (const auto& nombre : Nombres) GenerarCopiaEscenario(nombre);
}

void TCalibra::GenerarEscenariosProgreso(const std::vector<std::string>& Nombres, TModeloProgresoProceso& Progreso) {
    for (const auto& nombre : Nombres) {
        GenerarCopiaEscenario(nombre);
        // Reached only when generation succeeded: if the third of five names throws, the model has
        // advanced twice.
        Progreso.Avanzar();
    }
}

// A holder obtained before a new generation keeps the old network, so a caller that wants the new
// one must ask again.
std::shared_ptr<TRed> TCalibra::GetCopiaEscenario(const std::string& Nombre) {
    auto it = std::find_if(copias_.begin(), copias_.end(), [&](const auto& c) { return c.first == Nombre; });
    return it == copias_.end() ? nullptr : it->second;
}

// Copies the holders, not the networks. Names are not included, so a caller that needs a
// particular scenario should use GetCopiaEscenario.
std::vector<std::shared_ptr<TRed>> TCalibra::GetCopiasEscenarios() {
    std::vector<std::shared_ptr<TRed>> copias;
    copias.reserve(copias_.size());
    for (const auto& c : copias_) copias.push_back(c.second);
    return copias;
}

// ---- Variables ------------------------------------------------------------------------------

std::vector<std::string> TCalibra::GetVariablesCalibracion(const std::string& Tipo) {
    // The lists are returned by value, so callers may alter what they get.
    if (Tipo == "NODO") return variablesNodo_;
    if (Tipo == "TUBO") return variablesTubo_;
    throw TEscenarioException("El tipo " + Tipo + " no tiene variables de calibración");
}

std::vector<std::string> TCalibra::GetVariablesMedicion(const std::string& Tipo) {
    if (Tipo == "NODO") return medicionesNodo_;
    if (Tipo == "TUBO") return medicionesTubo_;
    return {};
}

// These must stay in step with the kinds GetVariablesCalibracion accepts: one added only here
// would make that method throw.
std::vector<std::string> TCalibra::GetTiposCalibracion() { return {"NODO", "TUBO"}; }
