#pragma once
// The application controller: the one object through which the window and the batch scripts
// reach the network, the calculations and the scenarios. It orchestrates the steady and
// extended-period runs, taking closed elements out of the network for a run and giving them
// back afterwards; most other requests it passes on to the network controller.
#include <memory>
#include <string>
#include <vector>

#include "logica/control/ControlValvulaVO.h"
#include "logica/control/TuboVO_Item.h"

class TCalibra;
class TControlCalculoHidraulico;
class TControlDinamico;
class TControlEstado;
class TControlRed;
class TDXFLayer;
class TControlVariable;
class TMatrizGenerica;
class TModeloProgresoProceso;
class TRed;
class TResiliencia;
struct TResilienciaVO;

// Elements taken out of a run, each list in ID order.
using TListaTubosVO = std::vector<std::unique_ptr<TTuboVO_Item>>;
using TListaBombasVO = std::vector<std::unique_ptr<TBombaVO_Item>>;
using TListaValvulasVO = std::vector<std::unique_ptr<TVO_Valvula>>;

class TControladora {
public:
    static TControladora& GetInstance();
    TControladora(const TControladora&) = delete;
    TControladora& operator=(const TControladora&) = delete;

    // ---- Life cycle -------------------------------------------------------------------------
    // An empty current network; no results, no scenarios.
    void NuevaRed();
    bool GetHidraulicaCalculada() const;
    bool GetPeriodoExtendido() const;
    // The current directory when the controller was created.
    const std::string& GetCarpetaPrograma() const { return carpetaPrograma_; }

    // ---- Steady run -------------------------------------------------------------------------
    // The iterations of both passes. Every element taken out is back afterwards, also after a
    // failure.
    int CalcularEstatico();
    // True or raises.
    bool ValidarRed();
    TListaBombasVO GuardarBombas();
    TListaTubosVO GuardarTubos();
    TListaValvulasVO QuitarValvulasCerradas();
    // Each tries every element of the list, empties it, and then raises the first failure.
    void RestaurarTubos(TListaTubosVO& Tubos);
    void RestaurarBombas(TListaBombasVO& Bombas);
    void RestaurarValvulas(TListaValvulasVO& Valvulas);
    void CalcularCoeficientesBombas();

    // ---- Extended period, scenarios, resilience --------------------------------------------
    // Every clock step on Red, current for the run; the number of steps.
    int CalcularPeriodoExtendido(const std::shared_ptr<TRed>& Red);
    int CalcularDinamico();
    // As RestaurarTubos, each pipe given back with room for Pasos steps of results.
    void RestaurarTubosPaso(TListaTubosVO& Tubos, int Pasos);
    void CalcularEscenarios(const std::vector<std::string>& Nombres, const std::vector<std::string>& Tubos,
                            const std::vector<std::string>& Nodos, TModeloProgresoProceso& Progreso);
    void GenerarSeriesEscenario(TRed& Red, const std::vector<std::string>& Tubos,
                                const std::vector<std::string>& Nodos);
    void GenerarSeriesResultados(const std::vector<std::string>& VariablesTubo,
                                 const std::vector<std::string>& VariablesNodo, const std::vector<std::string>& Tubos,
                                 const std::vector<std::string>& Nodos);
    // Rehabilitation study on a copy named "Resiliencia", kept until the next study.
    void CalcularResiliencia(TResilienciaVO& Parametros, TModeloProgresoProceso& Progreso);
    double CalcularIndiceResiliencia(double PresionObjetivo);
    double GetPotenciaDisipada();
    double GetPotenciaEntrada();
    double GetIANC();
    void AplicarRehabilitacion(int n);
    void GetTablaRehabilitacion(TMatrizGenerica& Matriz) const;
    void GetTablaTuberiasRehabilitadas(TMatrizGenerica& Matriz) const;
    double GetPresionObjetivo() const;
    double GetRugosidadRehabilitacion() const;

    // ---- Calculator and friction equation of the registry ----------------------------------
    void SetCalculator(const std::string& Nombre);
    void GetNombreCalculadora(std::string& Nombre) const;
    void SetEcuacionFriccion(const std::string& Nombre);

    // ---- Materials ----------------------------------------------------------------------------
    // In the display unit of pipe roughness.
    double GetRugosidadMaterial(const std::string& Nombre) const;

    // ---- Network store, scenario files and DXF drawings -------------------------------------
    // A load succeeds whole or leaves the network, its settings and scenarios as they were.
    void LoadFromTextFile(const std::string& Archivo);
    void LoadFromAccess(const std::string& Archivo, const std::string& Usuario, const std::string& Clave);
    void LoadFromInterBase(const std::string& Archivo, const std::string& Usuario, const std::string& Clave);
    // A failed save leaves an existing ".red" file as it was.
    void SaveToTextFile(const std::string& Archivo);
    // A new database file is first a copy of the program folder's template.
    void SaveToAccess(const std::string& Archivo, const std::string& Usuario, const std::string& Clave);
    void SaveToInterBase(const std::string& Archivo, const std::string& Usuario, const std::string& Clave);
    // A scenario named after the file (without its folder) with the operations it describes.
    void LoadFileCal(const std::string& Archivo);
    void ImportarDXF(const std::string& Archivo);
    std::vector<std::unique_ptr<TDXFLayer>>& GetLayersDXF();
    void ImportarEntidadesDXF(const std::string& ArchivoCotas);
    void LiberarLectorDXF();

private:
    TControladora();

    // The lists of one steady run; each take-out adds to its list as it goes, so that a
    // failure midway leaves in the list what is already out.
    struct TRetirados {
        TListaTubosVO tubos;
        TListaBombasVO bombas;
        TListaValvulasVO valvulas;
    };
    void RetirarBombas(TListaBombasVO& Bombas);
    void RetirarTubos(TListaTubosVO& Tubos);
    void RetirarValvulas(TListaValvulasVO& Valvulas);
    // Pipes, pumps, valves; the first failure is raised after all were tried.
    void Restaurar(TRetirados& Retirados);
    // Time index 0, validation, one steady solution; its iterations.
    int CalcularPaso();
    void RestaurarTubo(const TTuboVO_Item& Tubo, int Pasos);
    void RestaurarTubosConPasos(TListaTubosVO& Tubos, int Pasos);
    void PasosPeriodoExtendido(int Pasos);
    // The groups of the current network that hold the element with that ID.
    std::vector<std::string> GruposDe(const std::string& ID) const;
    void VolverAGrupos(const TElementoVO& Elemento);
    // The tank warning of the check over the whole run.
    void VerificarNivelesTanques();

    // In the order the constructor fetches them.
    std::string carpetaPrograma_;
    TControlRed& controlRed_;
    TControlEstado& estado_;
    TCalibra& calibra_;
    TControlCalculoHidraulico& calculadoras_;
    TControlDinamico& dinamico_;
    TControlVariable& variables_;
    TResiliencia& resiliencia_;
    // The network of the last rehabilitation study.
    std::shared_ptr<TRed> copiaResiliencia_;
};
