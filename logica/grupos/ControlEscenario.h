#pragma once
// The scenarios of the process, in the order they were added, with the list's cursor. The
// controller owns them: a scenario taken out of the list is freed, so references to it last
// until it is deleted.
#include <memory>
#include <string>
#include <vector>

#include "logica/grupos/Escenario.h"
#include "logica/utilidades/ListaGenerica.h"

class TControlEscenario {
public:
    // The process-wide instance, created on first use with no scenarios.
    static TControlEscenario& GetInstance();

    TControlEscenario();
    TControlEscenario(const TControlEscenario&) = delete;
    TControlEscenario& operator=(const TControlEscenario&) = delete;

    // A name already taken is refused, except "Escenario_Base", which is appended again.
    void AddEscenario(const std::string& Nombre);
    void AddEscenarioDescripcion(const std::string& Nombre, const std::string& Descripcion);
    // The first scenario of that name.
    TEscenario& GetEscenario(const std::string& Nombre) const;
    bool ExisteEscenario(const std::string& Nombre) const { return lista_->Existe(Nombre); }
    const std::string& GetDescripcion(const std::string& Nombre) const;
    void SetDescripcion(const std::string& Nombre, const std::string& Descripcion);
    // The list itself, to walk; scenarios enter and leave it only through the controller.
    TListaGenerica& GetEscenarios() const { return *lista_; }
    // Cursor to the first scenario of that name, which leaves the list and is freed; a
    // missing name fails with the list's error.
    void DeleteEscenario(const std::string& Nombre);
    // Every scenario leaves the list and is freed.
    void DeleteTodos();

    void First() { lista_->First(); }
    // Fails with "No hay más escenarios" when the cursor is on no scenario.
    void Next();
    void Last() { lista_->Last(); }
    bool HayActual() const { return !lista_->Eof(); }
    // Null when the cursor is on no scenario.
    TEscenario* GetActual() const;
    // Fails when the cursor is on no scenario.
    const std::string& GetNombreActual() const;

    // The operations of the scenario of that name.
    std::unique_ptr<TOperacion> AddOperacion(const std::string& Escenario, std::unique_ptr<TOperacion> Operacion);
    void AddOperacionAccionGrupo(const std::string& Escenario, const std::string& Accion, const std::string& Grupo);
    void AddOperaciones(const std::string& Escenario, const std::vector<std::string>& Acciones,
                        const std::vector<std::string>& Grupos);
    void DeleteOperacion(const std::string& Escenario, const std::string& Clave);
    void RemoveOperacion(const std::string& Escenario, const TOperacion* Operacion);
    const TListaOperaciones& GetOperaciones(const std::string& Escenario) const;
    std::vector<std::string> GetAccionesEscenario(const std::string& Escenario) const;
    std::vector<std::string> GetGruposEscenario(const std::string& Escenario) const;
    std::vector<std::string> GetNombresOperaciones(const std::string& Escenario) const;
    const std::string& GetAccionOperacion(const std::string& Escenario, const std::string& Clave) const;
    const std::string& GetGrupoOperacion(const std::string& Escenario, const std::string& Clave) const;

private:
    void Agregar(std::unique_ptr<TEscenario> Escenario);

    std::unique_ptr<TListaGenerica> lista_;
    std::vector<std::unique_ptr<TEscenario>> escenarios_;
};
