/*
 * Keeps a scenario's operations in the order they were added and finds them by key with a linear
 * search. Additions go through AddOperacion, which lets a key in once, so a lookup has at most one
 * match. The text getters read through OperacionExistente, which throws where GetOperacion would
 * return null.
 */
#include "logica/grupos/Escenario.h"

#include <algorithm>

TEscenario::TEscenario(const std::string& Nombre) : TEscenario(Nombre, Nombre) {}

TEscenario::TEscenario(const std::string& Nombre, std::string Descripcion)
    : TItem(Nombre), descripcion_(std::move(Descripcion)) {}

std::unique_ptr<TOperacion> TEscenario::AddOperacion(std::unique_ptr<TOperacion> Operacion) {
    // The key is read from the operation itself, so a null pointer must not be passed.
    if (ExisteOperacion(Operacion->GetNombre())) return Operacion;
    operaciones_.push_back(std::move(Operacion));
    return nullptr;
}

void TEscenario::AddOperacionAccionGrupo(const std::string& Accion, const std::string& Grupo) {
    // A refused operation comes back as the unused result and is freed here, so a repeated pair
    // changes nothing.
    AddOperacion(std::make_unique<TOperacion>(Accion, Grupo));
}

void TEscenario::AddOperaciones(const std::vector<std::string>& Acciones, const std::vector<std::string>& Grupos) {
    // Actions a, b and groups 1, 2 give a-1, b-1, a-2, b-2.
    for (const auto& grupo : Grupos)
        for (const auto& accion : Acciones) AddOperacionAccionGrupo(accion, grupo);
}

TOperacion* TEscenario::GetOperacion(const std::string& Clave) const {
    auto it = std::find_if(operaciones_.begin(), operaciones_.end(),
                           [&](const auto& o) { return o->GetNombre() == Clave; });
    return it == operaciones_.end() ? nullptr : it->get();
}

const TOperacion& TEscenario::OperacionExistente(const std::string& Clave) const {
    const TOperacion* operacion = GetOperacion(Clave);
    if (operacion == nullptr)
        throw TEscenarioException("El escenario " + GetNombre() + " no tiene la operación " + Clave);
    return *operacion;
}

const std::string& TEscenario::GetAccionOperacion(const std::string& Clave) const {
    return OperacionExistente(Clave).GetAccion();
}

const std::string& TEscenario::GetGrupoOperacion(const std::string& Clave) const {
    return OperacionExistente(Clave).GetGrupo();
}

void TEscenario::RemoveOperacion(const TOperacion* Operacion) {
    // A null argument, as DeleteOperacion passes for an unknown key, matches nothing because no
    // null is ever stored. Pointers from GetOperacion to the removed operation become invalid.
    std::erase_if(operaciones_, [&](const auto& o) { return o.get() == Operacion; });
}

void TEscenario::DeleteOperacion(const std::string& Clave) { RemoveOperacion(GetOperacion(Clave)); }

template <class Campo>
std::vector<std::string> TEscenario::Lista(Campo campo) const {
    std::vector<std::string> textos;
    textos.reserve(operaciones_.size());
    for (const auto& o : operaciones_) textos.push_back(campo(*o));
    return textos;
}

std::vector<std::string> TEscenario::GetListaAcciones() const {
    return Lista([](const TOperacion& o) { return o.GetAccion(); });
}

std::vector<std::string> TEscenario::GetListaGrupos() const {
    return Lista([](const TOperacion& o) { return o.GetGrupo(); });
}

std::vector<std::string> TEscenario::GetNombresOperaciones() const {
    return Lista([](const TOperacion& o) { return o.GetNombre(); });
}
