/*
 * Describes an action on a network variable and keeps actions in a list sorted by that
 * description. The description serves as the action's ID, so two actions with the same type,
 * variable, operation symbol and formatted value count as duplicates. Lookup, insertion and
 * removal rely on binary search, so an ID must not change while its action is in the list.
 */
#include "logica/grupos/Accion.h"

#include <algorithm>
#include <utility>

#include "logica/utilidades/FormatoNumerico.h"

TAccion::TAccion(const std::string& Tipo, const std::string& Variable, const std::string& Operacion, double Valor)
    : TItem(Describir(Tipo, Variable, Operacion, Valor)),
      tipo_(Tipo),
      variable_(Variable),
      operacion_(Operacion),
      valor_(Valor) {}

std::string TAccion::Describir(const std::string& Tipo, const std::string& Variable, const std::string& Operacion,
                               double Valor) {
    return Tipo + ": " + Variable + GetSimbolo(Operacion) + FormatearReal(Valor);
}

std::string TAccion::GetSimbolo(const std::string& Operacion) {
    static const std::pair<const char*, const char*> simbolos[] = {
        {"SUMA", "+"},           {"RESTA", "-"},      {"MULTIPLICACION", "*"},
        {"DIVISION", "/"},       {"SUSTITUCION", "="}, {"SUSTITUCION_UNIDAD_LONGITUD", "=(/L)"},
        {"ABRIR_TUBO", "-ABIERTO-"}, {"CERRAR_TUBO", "-CERRADO-"},
    };
    for (const auto& [operacion, simbolo] : simbolos)
        if (Operacion == operacion) return simbolo;
    // An unknown operation is no error: the description just lacks a symbol.
    return "";
}

namespace {

bool PorNombre(const std::unique_ptr<TAccion>& A, const std::string& ID) { return A->GetID() < ID; }

}  // namespace

std::vector<std::unique_ptr<TAccion>>::const_iterator TListaAcciones::Buscar(const std::string& ID) const {
    auto it = std::lower_bound(acciones_.begin(), acciones_.end(), ID, PorNombre);
    // lower_bound gives the first ID not less than the one sought, which may be a different one,
    // hence the equality test.
    return it != acciones_.end() && (*it)->GetID() == ID ? it : acciones_.end();
}

void TListaAcciones::Add(std::unique_ptr<TAccion> Accion) {
    const std::string& id = Accion->GetID();
    if (Existe(id)) throw TAccionException("Ya existe una acción con el nombre " + id);
    // Inserting at this position keeps the order the searches need. The reference id stays valid,
    // since moving the pointer does not move the action.
    auto it = std::lower_bound(acciones_.begin(), acciones_.end(), id, PorNombre);
    acciones_.insert(it, std::move(Accion));
}

TAccion* TListaAcciones::Get(const std::string& ID) const {
    auto it = Buscar(ID);
    return it == acciones_.end() ? nullptr : it->get();
}

std::unique_ptr<TAccion> TListaAcciones::Quitar(const std::string& ID) {
    auto it = Buscar(ID);
    if (it == acciones_.end()) return nullptr;
    // Buscar returns a const iterator, which cannot be moved from, so the element is reached by
    // index. Ownership must leave the slot before the erase, which would otherwise destroy the
    // action.
    auto accion = std::move(acciones_[it - acciones_.begin()]);
    acciones_.erase(it);
    return accion;
}
