#pragma once
// A named variant of the network: an ordered list of operations (an action applied to a group),
// at most one per key. The scenario owns its operations.
#include <memory>
#include <string>
#include <vector>

#include "logica/grupos/Operacion.h"
#include "logica/utilidades/Item.h"
#include "logica/utilidades/NalvoError.h"

NALVO_DECLARAR_ERROR(TEscenarioException);

using TListaOperaciones = std::vector<std::unique_ptr<TOperacion>>;

class TEscenario : public TItem {
public:
    // The description is the name itself.
    explicit TEscenario(const std::string& Nombre);
    TEscenario(const std::string& Nombre, std::string Descripcion);

    const std::string& GetNombre() const { return GetID(); }
    const std::string& GetDescripcion() const { return descripcion_; }
    void SetDescripcion(std::string Descripcion) { descripcion_ = std::move(Descripcion); }
    // In the order they were added.
    const TListaOperaciones& GetOperaciones() const { return operaciones_; }

    // Takes the operation unless one with the same key is held; a refused operation is handed
    // back (null when taken).
    std::unique_ptr<TOperacion> AddOperacion(std::unique_ptr<TOperacion> Operacion);
    void AddOperacionAccionGrupo(const std::string& Accion, const std::string& Grupo);
    // For each group in order, each action in order.
    void AddOperaciones(const std::vector<std::string>& Acciones, const std::vector<std::string>& Grupos);

    // Null when no operation has that key.
    TOperacion* GetOperacion(const std::string& Clave) const;
    bool ExisteOperacion(const std::string& Clave) const { return GetOperacion(Clave) != nullptr; }
    // A key the scenario does not hold is refused.
    const std::string& GetAccionOperacion(const std::string& Clave) const;
    const std::string& GetGrupoOperacion(const std::string& Clave) const;

    // Take that very operation (or the one with that key) out and free it; nothing happens
    // when the scenario does not hold it.
    void RemoveOperacion(const TOperacion* Operacion);
    void DeleteOperacion(const std::string& Clave);

    // New lists in operation order, repeats kept.
    std::vector<std::string> GetListaAcciones() const;
    std::vector<std::string> GetListaGrupos() const;
    std::vector<std::string> GetNombresOperaciones() const;

private:
    const TOperacion& OperacionExistente(const std::string& Clave) const;
    template <class Campo>
    std::vector<std::string> Lista(Campo campo) const;

    std::string descripcion_;
    TListaOperaciones operaciones_;
};
