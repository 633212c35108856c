#pragma once
// The scenario manager: scenarios and their operations, a modified copy of the current network
// per scenario, and the variables that can be calibrated and measured.
//
// Generated copies are shared: GetCopiaEscenario and GetCopiasEscenarios hand out holders of the
// manager's copies. Generating a scenario again replaces its entry; the replaced copy is freed
// once no caller holds it any more. Deleting a scenario leaves its copy in the list.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "logica/grupos/ControlEscenario.h"

class TGrupo;
class TModeloProgresoProceso;
class TRed;

class ICalibra {
public:
    virtual ~ICalibra() = default;

    virtual void AddEscenario(const std::string& Nombre) = 0;
    virtual void AddEscenarioDescripcion(const std::string& Nombre, const std::string& Descripcion) = 0;
    virtual std::string GetDescripcionEscenario(const std::string& Nombre) = 0;
    virtual void SetDescripcionEscenario(const std::string& Nombre, const std::string& Descripcion) = 0;
    virtual TListaGenerica& GetEscenarios() = 0;
    virtual void DeleteEscenario(const std::string& Nombre) = 0;
    virtual bool ExisteEscenario(const std::string& Nombre) = 0;
    virtual std::string GetNombreEscenarioActual() = 0;
    virtual void DeleteEscenarios() = 0;
    // The operation is handed back when the scenario already holds one with its key.
    virtual std::unique_ptr<TOperacion> AddOperacion(const std::string& Escenario,
                                                     std::unique_ptr<TOperacion> Operacion) = 0;
    virtual void AddOperacionAccionGrupo(const std::string& Escenario, const std::string& Accion,
                                         const std::string& Grupo) = 0;
    virtual void AddOperaciones(const std::string& Escenario, const std::vector<std::string>& Acciones,
                                const std::vector<std::string>& Grupos) = 0;
    virtual std::string GetAccionOperacion(const std::string& Escenario, const std::string& Clave) = 0;
    virtual std::string GetGrupoOperacion(const std::string& Escenario, const std::string& Clave) = 0;
    virtual void DeleteOperacionObjeto(const std::string& Escenario, const TOperacion* Operacion) = 0;
    virtual void DeleteOperacion(const std::string& Escenario, const std::string& Clave) = 0;
    virtual const TListaOperaciones& GetOperaciones(const std::string& Escenario) = 0;
    virtual std::vector<std::string> GetGruposEscenario(const std::string& Escenario) = 0;
    virtual std::vector<std::string> GetNombresOperaciones(const std::string& Escenario) = 0;
    virtual std::vector<std::string> GetAccionesEscenario(const std::string& Escenario) = 0;
    virtual void GenerarEscenarios() = 0;
    virtual void GenerarEscenariosLista(const std::vector<std::string>& Nombres) = 0;
    virtual void GenerarEscenariosProgreso(const std::vector<std::string>& Nombres,
                                           TModeloProgresoProceso& Progreso) = 0;
    // Null when no copy was generated under that name.
    virtual std::shared_ptr<TRed> GetCopiaEscenario(const std::string& Nombre) = 0;
    // In the order of the copy list.
    virtual std::vector<std::shared_ptr<TRed>> GetCopiasEscenarios() = 0;
    virtual std::vector<std::string> GetVariablesCalibracion(const std::string& Tipo) = 0;
    virtual std::vector<std::string> GetVariablesMedicion(const std::string& Tipo) = 0;
    virtual std::vector<std::string> GetTiposCalibracion() = 0;
};

class TCalibra : public ICalibra {
public:
    // The process-wide manager over the process-wide scenario list.
    static TCalibra& GetInstance();

    explicit TCalibra(TControlEscenario& Escenarios);
    TCalibra(const TCalibra&) = delete;
    TCalibra& operator=(const TCalibra&) = delete;

    void AddEscenario(const std::string& Nombre) override;
    void AddEscenarioDescripcion(const std::string& Nombre, const std::string& Descripcion) override;
    std::string GetDescripcionEscenario(const std::string& Nombre) override;
    void SetDescripcionEscenario(const std::string& Nombre, const std::string& Descripcion) override;
    TListaGenerica& GetEscenarios() override;
    void DeleteEscenario(const std::string& Nombre) override;
    bool ExisteEscenario(const std::string& Nombre) override;
    std::string GetNombreEscenarioActual() override;
    // Cursor to the last scenario, then every scenario is deleted.
    void DeleteEscenarios() override;
    std::unique_ptr<TOperacion> AddOperacion(const std::string& Escenario,
                                             std::unique_ptr<TOperacion> Operacion) override;
    void AddOperacionAccionGrupo(const std::string& Escenario, const std::string& Accion,
                                 const std::string& Grupo) override;
    void AddOperaciones(const std::string& Escenario, const std::vector<std::string>& Acciones,
                        const std::vector<std::string>& Grupos) override;
    std::string GetAccionOperacion(const std::string& Escenario, const std::string& Clave) override;
    std::string GetGrupoOperacion(const std::string& Escenario, const std::string& Clave) override;
    void DeleteOperacionObjeto(const std::string& Escenario, const TOperacion* Operacion) override;
    void DeleteOperacion(const std::string& Escenario, const std::string& Clave) override;
    const TListaOperaciones& GetOperaciones(const std::string& Escenario) override;
    std::vector<std::string> GetGruposEscenario(const std::string& Escenario) override;
    std::vector<std::string> GetNombresOperaciones(const std::string& Escenario) override;
    std::vector<std::string> GetAccionesEscenario(const std::string& Escenario) override;
    // Every scenario of the list, walked with the list's cursor. A failing scenario stops the
    // run; the copies generated before it stay.
    void GenerarEscenarios() override;
    // The named scenarios in order; the list's cursor is not used.
    void GenerarEscenariosLista(const std::vector<std::string>& Nombres) override;
    // The same, advancing the progress model once after each scenario.
    void GenerarEscenariosProgreso(const std::vector<std::string>& Nombres,
                                   TModeloProgresoProceso& Progreso) override;
    std::shared_ptr<TRed> GetCopiaEscenario(const std::string& Nombre) override;
    std::vector<std::shared_ptr<TRed>> GetCopiasEscenarios() override;
    // "NODO" and "TUBO"; any other kind is refused.
    std::vector<std::string> GetVariablesCalibracion(const std::string& Tipo) override;
    // "NODO" and "TUBO"; any other kind has none.
    std::vector<std::string> GetVariablesMedicion(const std::string& Tipo) override;
    std::vector<std::string> GetTiposCalibracion() override;

    // A copy of the current network named after the scenario, with the scenario's operations
    // applied to copies of their groups as the network controller applies actions (values in
    // display units). The current network and its groups are left as they were. On failure
    // nothing is stored.
    void GenerarCopiaEscenario(const std::string& Nombre);
    // Copies of the network controller's groups of those names (each name once, first
    // occurrence first), their members replaced in place by the elements of Copia with the
    // same IDs.
    static std::vector<std::unique_ptr<TGrupo>> GetGruposCopia(TRed& Copia, const std::vector<std::string>& Nombres);

private:
    static std::vector<std::string> CrearVariablesNodo();
    static std::vector<std::string> CrearVariablesTubo();
    static std::vector<std::string> CrearMedicionesNodo();
    static std::vector<std::string> CrearMedicionesTubo();
    void Guardar(const std::string& Nombre, std::shared_ptr<TRed> Copia);

    TControlEscenario& escenarios_;
    const std::vector<std::string> variablesNodo_;
    const std::vector<std::string> variablesTubo_;
    const std::vector<std::string> medicionesNodo_;
    const std::vector<std::string> medicionesTubo_;
    // Scenario name and copy, one entry per name, in the order they were stored.
    std::vector<std::pair<std::string, std::shared_ptr<TRed>>> copias_;
};
