/*
 * Owns the scenarios and offers them both by name and through a cursor. Ownership lies in a
 * vector, while a separate list holds plain pointers to the same objects and provides the cursor,
 * so additions and deletions must update both. Calls about one scenario's operations first find it
 * by name, which throws when it does not exist, and then hand the work to the scenario itself.
 * Walking the scenarios depends on the cursor having a current item, which is tested before each
 * step or read.
 */
#include "logica/grupos/ControlEscenario.h"

#include <algorithm>

#include "logica/utilidades/ListaAgregacionAdaptador.h"

namespace {

// The one name that Agregar exempts from its duplicate check.
const char* const kEscenarioBase = "Escenario_Base";

}  // namespace

TControlEscenario& TControlEscenario::GetInstance() {
    static TControlEscenario instancia;
    return instancia;
}

TControlEscenario::TControlEscenario() : lista_(TListaAgregacionFabrica::GetInstance()->CrearLista()) {}

void TControlEscenario::Agregar(std::unique_ptr<TEscenario> Escenario) {
    const std::string& nombre = Escenario->GetNombre();
    // The base name passes this check even when it is already present; lookups by name then return
    // the first one stored.
    if (nombre != kEscenarioBase && ExisteEscenario(nombre))
        throw TEscenarioException("Ya existe el escenario con nombre: " + nombre);
    // The plain pointer must be taken before the move on the next line, which leaves Escenario
    // null.
    lista_->Add(Escenario.get());
    escenarios_.push_back(std::move(Escenario));
}

void TControlEscenario::AddEscenario(const std::string& Nombre) { Agregar(std::make_unique<TEscenario>(Nombre)); }

void TControlEscenario::AddEscenarioDescripcion(const std::string& Nombre, const std::string& Descripcion) {
    Agregar(std::make_unique<TEscenario>(Nombre, Descripcion));
}

// Searches in the order of addition. The reference stays valid while the scenario exists, even if
// others are added, because the vector holds pointers and not the objects themselves.
TEscenario& TControlEscenario::GetEscenario(const std::string& Nombre) const {
    auto it = std::find_if(escenarios_.begin(), escenarios_.end(),
                           [&](const auto& e) { return e->GetNombre() == Nombre; });
    if (it == escenarios_.end()) throw TEscenarioException("El escenario " + Nombre + " no existe");
    return **it;
}

const std::string& TControlEscenario::GetDescripcion(const std::string& Nombre) const {
    return GetEscenario(Nombre).GetDescripcion();
}

void TControlEscenario::SetDescripcion(const std::string& Nombre, const std::string& Descripcion) {
    // Tested here so that the error carries this method's wording instead of that of GetEscenario.
    if (!ExisteEscenario(Nombre)) throw TEscenarioException("No existe el escenario " + Nombre);
    GetEscenario(Nombre).SetDescripcion(Descripcion);
}

void TControlEscenario::DeleteEscenario(const std::string& Nombre) {
    // Remove takes no argument and acts on the list's current item, so Find has to run first to
    // place the cursor.
    const TItem* escenario = lista_->Find(Nombre);
    lista_->Remove();
    // Matched by address, not by name, so another scenario with an equal name is kept. The object
    // is freed only after the list has let go of its pointer.
    std::erase_if(escenarios_, [&](const auto& e) { return e.get() == escenario; });
}

void TControlEscenario::DeleteTodos() {
    // The list is emptied before the owners, so it never holds pointers to freed scenarios.
    lista_->Clear();
    escenarios_.clear();
}

// Stepping off the last scenario is allowed and leaves no current one; the next call then throws.
// With two scenarios, two steps from the first succeed and a third is refused.
void TControlEscenario::Next() {
    if (!HayActual()) throw TEscenarioException("No hay más escenarios");
    lista_->Next();
}

TEscenario* TControlEscenario::GetActual() const {
    // The unchecked cast relies on the list holding nothing but scenarios, which is what Agregar
    // puts in it.
    return HayActual() ? static_cast<TEscenario*>(lista_->GetActual()) : nullptr;
}

// A reference cannot express absence, so having no current scenario is an exception here, whereas
// GetActual returns null.
const std::string& TControlEscenario::GetNombreActual() const {
    const TEscenario* actual = GetActual();
    if (actual == nullptr) throw TEscenarioException("No hay un escenario actual");
    return actual->GetNombre();
}

std::unique_ptr<TOperacion> TControlEscenario::AddOperacion(const std::string& Escenario,
                                                            std::unique_ptr<TOperacion> Operacion) {
    // Ownership goes into the scenario, and whatever it hands back is passed on to the caller, who
    // must keep the result to avoid losing a refused operation.
    return GetEscenario(Escenario).AddOperacion(std::move(Operacion));
}

void TControlEscenario::AddOperacionAccionGrupo(const std::string& Escenario, const std::string& Accion,
                                                const std::string& Grupo) {
    GetEscenario(Escenario).AddOperacionAccionGrupo(Accion, Grupo);
}

void TControlEscenario::AddOperaciones(const std::string& Escenario, const std::vector<std::string>& Acciones,
                                       const std::vector<std::string>& Grupos) {
    GetEscenario(Escenario).AddOperaciones(Acciones, Grupos);
}

void TControlEscenario::DeleteOperacion(const std::string& Escenario, const std::string& Clave) {
    GetEscenario(Escenario).DeleteOperacion(Clave);
}

void TControlEscenario::RemoveOperacion(const std::string& Escenario, const TOperacion* Operacion) {
    GetEscenario(Escenario).RemoveOperacion(Operacion);
}

const TListaOperaciones& TControlEscenario::GetOperaciones(const std::string& Escenario) const {
    // Gives access to the scenario's own list without copying, so later changes to its operations
    // show through the reference.
    return GetEscenario(Escenario).GetOperaciones();
}

std::vector<std::string> TControlEscenario::GetAccionesEscenario(const std::string& Escenario) const {
    return GetEscenario(Escenario).GetListaAcciones();
}

std::vector<std::string> TControlEscenario::GetGruposEscenario(const std::string& Escenario) const {
    return GetEscenario(Escenario).GetListaGrupos();
}

std::vector<std::string> TControlEscenario::GetNombresOperaciones(const std::string& Escenario) const {
    return GetEscenario(Escenario).GetNombresOperaciones();
}

const std::string& TControlEscenario::GetAccionOperacion(const std::string& Escenario,
                                                         const std::string& Clave) const {
    // The text is not copied here: the reference must not be kept beyond the life of the
    // scenario's data.
    return GetEscenario(Escenario).GetAccionOperacion(Clave);
}

const std::string& TControlEscenario::GetGrupoOperacion(const std::string& Escenario,
                                                        const std::string& Clave) const {
    return GetEscenario(Escenario).GetGrupoOperacion(Clave);
}
