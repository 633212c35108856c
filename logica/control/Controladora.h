#pragma once
// The application controller: the one object through which the window and the batch scripts
// reach the network, the calculations and the scenarios. It orchestrates the steady and
// extended-period runs, taking closed elements out of the network for a run and giving them
// back afterwards; most other requests it passes on to the network controller.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "logica/control/ControlValvulaVO.h"
#include "logica/control/TuboVO_Item.h"
#include "logica/red/GrafoSectores.h"
#include "logica/red/ListaIDs.h"
#include "logica/utilidades/ListaGenerica.h"

class TAgrupableItem;
class TCalibra;
class TAG_Fugas;
class TCalibracionAlgoritmoGenetico;
class TControl_AG_Fugas;
class TControlCalibraLD;
class TControlDiseno;
class TMetodoGeneracionInicial;
class TMetodoMutacion;
class TMetodoReproduccion;
class TMetodoSeleccion;
class TControlDisenoGenetico;
class THarmonySearch;
class TMatrizGenerica;
class TParametrosDisenoGeneticoOV;
class TParamCalibracionGenetica;
class TControlCalculoHidraulico;
class TControlDinamico;
class TControlEstado;
class TControlRed;
class TDAONalvo;
class TDXFLayer;
class TControlVariable;
class TGrupo;
class THidraObjeto;
class TMarca;
class TMatriz;
class TMatrizGenerica;
class TModeloProgresoProceso;
class TPatron;
class TPosicionesMapa;
class TRed;
class TResiliencia;
class TUnion;
struct TResilienciaVO;
struct TVO_IANC;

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
    // Empty when the last run converged, else the solver's warning.
    std::string GetAvisoConvergencia() const;
    // True or raises.
    bool ValidarRed();
    TListaBombasVO GuardarBombas();
    TListaTubosVO GuardarTubos();
    TListaValvulasVO QuitarValvulasCerradas();
    // Each tries every element of the list, empties it, and then raises the first failure.
    void RestaurarTubos(TListaTubosVO& Tubos);
    void RestaurarBombas(TListaBombasVO& Bombas);
    void RestaurarValvulas(TListaValvulasVO& Valvulas);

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
    // The index of the results at the current step, without a new run.
    double GetIndiceResiliencia(double PresionObjetivo);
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

    // ---- Design ----------------------------------------------------------------------------
    // Each validates the current network first and designs it.
    int DisenoOPUS();
    int DisenoSOGH();
    int DisenoRapido();
    int DisenoAYDD();
    // 1 lower, 2 raise, 3 commercial approximation, 4 optimal plane, 5 random design (its cost
    // cut to a whole number); any other mode is a programming error.
    int DisenoPrAjustar(int Modo);
    // On the calculator "EPANET", which stays selected. A failure gives every pipe back the
    // diameter and roughness it had.
    int DisenoAlgoritmoGenetico(const TParametrosDisenoGeneticoOV& Parametros, TModeloProgresoProceso& Progreso);
    void DisenoHarmonySearch(TModeloProgresoProceso& Progreso);
    // Deletes from the network the pipes the tree leaves out.
    void GenerarArbol(bool CaudalesEmisores);
    void BorrarTubosArbol();
    // The design controller's and the harmony search's.
    void SetPresionMinimaDiseno(double Presion);
    double GetPresionMinimaDiseno() const;
    // After a run: how many junctions lie below the design's minimum pressure, the lowest
    // pressure and its junction; empty when none does.
    std::string DescribirDeficitPresion() const;
    // The same of the best design of the last genetic design, which leaves the network as it was.
    std::string DescribirDeficitDisenoAG() const;
    std::string GetEcuacionFriccion() const;
    // 0 "EPANET", 1 "SPARSE_SOLVER", any other "GAUSS".
    void SetCalculadora(int Calculadora);
    // In the display unit of pipe roughness.
    void SetRugosidadDiseno(double Rugosidad);
    double GetRugosidadDiseno() const;
    double GetCostoRed();
    double GetCoeficiente1Costo() const;
    void SetCoeficiente1Costo(double Valor);
    double GetCoeficiente2Costo() const;
    void SetCoeficiente2Costo(double Valor);
    double GetConstanteCosto() const;
    void SetConstanteCosto(double Valor);
    double GetExponente1Costo() const;
    void SetExponente1Costo(double Valor);
    double GetExponente2Costo() const;
    void SetExponente2Costo(double Valor);
    void AddConjuntoDiametros(const std::string& Nombre, const std::string& Unidad, std::vector<double> Diametros);
    void SetConjuntoDiametros(const std::string& Nombre);
    void SetDiametrosPorDefecto();
    std::vector<std::string> GetConjuntosDiametros() const;
    std::string GetConjuntoDiametrosActual() const;
    std::vector<double> GetDiametrosConjunto(const std::string& Nombre) const;
    std::string GetUnidadConjunto(const std::string& Nombre) const;
    void SetEcuacion2D(const std::string& Nombre);
    void SetFlechaEcuacion(double Flecha);
    void SetFlechaOPUS(double Flecha);
    double CalcularFlechaSugerida();
    void SetPresionMayor(bool B);
    void SetDiametrosDiscretos(bool B);
    void SetCriterioDOC(const std::string& Criterio);
    void SetMetodoAproximacion(const std::string& Metodo, double Exponente);
    void SetCriterioAumento(int Criterio);
    void SetDOCMinimo(bool B);
    void SetPesosRedondeo(double W1, double W2, double W3, double W4);
    void SetRugosidadDeArchivo(bool B);
    TParametrosDisenoGeneticoOV& ReiniciarParametrosDisenoGenetico();
    TParametrosDisenoGeneticoOV& GetParametrosDisenoGenetico();
    void GetTablaEstadisticasGenetico(TMatrizGenerica& Matriz) const;
    void AplicarIndividuoGenetico(int Rango);
    int GetNumeroCalculosDisenoAG() const;
    double GetTiempoDisenoAG() const;
    THarmonySearch& GetHarmonySearch();
    // The improvisations of the last run and whether its best harmony is infeasible (1 or 0).
    void GetMejorArmonia(int& Improvisaciones, int& Infactible) const;

    // ---- Calibration and leak location -------------------------------------------------------
    // The owned genetic calibration, with no validation of its own.
    void CalibrarAG(TModeloProgresoProceso& Progreso);
    void SetVariableCalibracionAG(const std::string& Variable);
    std::string GetVariableCalibracionAG() const;
    std::string GetTipoElementoCalibracionAG() const;
    void SetNumeroGeneracionesAG(int N);
    int GetNumeroGeneracionesAG() const;
    void SetTamanoPoblacionAG(int N);
    int GetTamanoPoblacionAG() const;
    void SetCapacidadResultadosAG(int N);
    int GetMinimoResultadosAG() const;
    // The strategies stay the caller's.
    void SetMetodoGeneracionInicialAG(TMetodoGeneracionInicial& Metodo);
    void SetMetodoMutacionAG(TMetodoMutacion& Metodo);
    TMetodoMutacion& GetMetodoMutacionAG() const;
    void SetMetodoReproduccionAG(TMetodoReproduccion& Metodo);
    TMetodoReproduccion& GetMetodoReproduccionAG() const;
    void SetMetodoSeleccionAG(TMetodoSeleccion& Metodo);
    void SetListaCalculosAdaptabilidad(std::vector<std::string> Series);
    std::vector<std::string> GetListaCalculosAdaptabilidad() const;
    // The genetic calibration back to its settings and strategies of creation (used by tests).
    void ReiniciarCalibracionAG();
    static std::vector<std::string> GetMetodosGeneracionInicialAG();
    static std::vector<std::string> GetMetodosMutacionAG();
    static std::vector<std::string> GetMetodosReproduccionAG();
    static std::vector<std::string> GetMetodosSeleccionAG();
    static std::vector<std::string> GetVariablesCalibrables(const std::string& Tipo);
    std::unique_ptr<TMatriz> GetTablaResultadosAG() const;
    static std::vector<std::string> GetTitulosResultadosAG();
    void AplicarIndividuoAG(const std::string& Nombre);
    double CalcularAdaptabilidadAG(std::vector<std::string> Series);
    // A calibration object for this run only, freed also when the run fails.
    void CalibrarRestricciones(std::vector<std::string> Series, TModeloProgresoProceso& Progreso);
    // Leak location on the current network, validated first.
    void CalibrarAGFugas(const TParamCalibracionGenetica& Parametros, TModeloProgresoProceso& Progreso);
    TParamCalibracionGenetica& GetParametrosAGFugas();
    TParamCalibracionGenetica& ReiniciarParametrosAGFugas();
    void GetTablaEstadisticasAGFugas(TMatrizGenerica& Matriz) const;
    void AplicarIndividuoAGFugas(int K);
    // Pasos counts step 0; Dt in seconds.
    void LeerSenalAGFugas(const std::string& Archivo, int Pasos, double Dt);
    void SetRangoCoeficienteFugas(double Minimo, double Maximo);
    double GetMinimoCoeficienteFugas() const;
    double GetMaximoCoeficienteFugas() const;
    void CalibrarLD(const std::string& Texto, TModeloProgresoProceso& Progreso);
    void LoadFileCalibraLD(const std::string& Archivo);
    void LoadReglasLD(const std::string& Archivo);

    // ---- Materials ----------------------------------------------------------------------------
    // In the display unit of pipe roughness.
    double GetRugosidadMaterial(const std::string& Nombre) const;

    // ---- Passed on to the network controller unchanged, by the same name -------------------
    void AddAccion(const std::string& Tipo, const std::string& Variable, const std::string& Operacion, double Valor);
    void AddBomba(const std::string& TuboID, double H1, double H2, double H3, double Q1, double Q2, double Q3);
    void AddBombaTubo(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double H1,
                      double H2, double H3, double Q1, double Q2, double Q3, double D, double L, double Rugosidad,
                      double K);
    void AddCurva(const std::string& ID);
    void AddMarca(const std::string& ID, const std::string& Texto, double X, double Y);
    TPatron& AddPatron(const std::string& Nombre);
    void AddPuntoCurva(const std::string& ID, double X, double Y);
    void AddVertice(const std::string& ID, const std::string& TuboID, double X, double Y, double Z);
    void AplicarAccionesSobreGrupos(const std::vector<std::string>& Grupos, const std::vector<std::string>& Acciones);
    void AsignarPatronATodosLosNodos(int Posicion);
    void AumentarDecimales();
    int BuscarBombaEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const;
    int BuscarChequeEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const;
    int BuscarFuenteEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const;
    int BuscarMarcaEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const;
    int BuscarNodoEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const;
    int BuscarTuboEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const;
    int BuscarValvulaEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const;
    int BuscarVBPEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const;
    int BuscarVCCEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const;
    int BuscarVPGEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const;
    int BuscarVRCEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const;
    int BuscarVRPEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const;
    void CalcularCalidad(const std::string& Variable, const std::string& Fuente);
    void CalcularCoeficientesBombas();
    void CalcularCoeficientesFugas(TVO_IANC& R);
    void CalcularConcentracion();
    void CalcularEdad();
    void CalcularGolpeAriete();
    double CalcularLongitudTubo(const std::string& ID) const;
    void CalcularTrazador(const std::string& ID);
    void CalcularTrazadorInverso(const std::string& ID);
    void CargarPatronDeArchivo(int Posicion, const std::string& Archivo);
    void CargarSeries(const std::string& Archivo);
    void DelEmbalse(const std::string& ID);
    void DeleteAccion(const std::string& ID);
    void DeleteBomba(const std::string& ID);
    void DeleteCurva(const std::string& ID);
    void DeleteGrupo(const std::string& Nombre);
    void DeleteObjeto(int Posicion, const std::string& Tipo);
    void DeleteObjetoPorID(const std::string& ID, const std::string& Tipo);
    void DeletePatron(int Posicion);
    void DeleteValvula(const std::string& ID);
    void DeleteValvulaTubo(const std::string& ID);
    void DelMarca(int Posicion);
    void DelNodo(const std::string& ID);
    void DelTanque(const std::string& ID);
    void DelTubo(const std::string& ID);
    void DelVertice(const std::string& ID);
    void DelVerticesTubo(const std::string& TuboID);
    void DisminuirDecimales();
    bool EsBomba(const std::string& ID) const;
    void EscribirInpPeriodoExtendido(const std::string& Archivo);
    bool EsTanque(int Posicion) const;
    bool EsValvula(const std::string& ID) const;
    bool ExisteAccion(const std::string& ID) const;
    bool ExisteGrupo(const std::string& Nombre) const;
    bool ExistePatron(const std::string& ID) const;
    bool ExisteSerie(const std::string& Serie) const;
    bool ExisteSerieDe(const std::string& Escenario, const std::string& Tipo, const std::string& IdElemento,
                       const std::string& Variable) const;
    bool ExisteTubo(const std::string& ID) const;
    void ExportarComparacionSpp(const std::string& Archivo, const std::string& Tipo, const std::string& Variable,
                                const std::string& Unidad, std::vector<std::string>& Series, bool HorasComunes) const;
    void ExportarResultadosTiempo(const std::string& Archivo, const std::string& Tipo, const std::string& Variable,
                                  const std::string& Unidad) const;
    void ExportarSeriesDat(const std::string& Archivo, const std::string& Variable, const std::string& Unidad,
                           const std::vector<std::string>& Series) const;
    void ExportarSeriesSpp(const std::string& Archivo, const std::string& Tipo, const std::string& Variable,
                           const std::string& Unidad, const std::vector<std::string>& Series) const;
    std::vector<std::string> GetAccionesPorTipo(const std::string& Tipo) const;
    double GetAnchoTanque(const std::string& ID) const;
    double GetAreaPatron(int Posicion) const;
    std::string GetBombaProp() const;
    std::unique_ptr<TListaGenerica> GetCaminoMaximoCaudal(const std::string& ID);
    double GetCeleridad() const;
    std::string GetCurvaValvulaVRC(const std::string& ValvulaID) const;
    int GetDecimales() const;
    std::string GetDescripcionGrupo(const std::string& Nombre) const;
    double GetDiametroTanque(const std::string& ID) const;
    double GetDifusividad() const;
    double GetGravedad() const;
    std::string GetDuracionTexto() const;
    THidraObjeto* GetElemento(const std::string& ID, const std::string& Tipo) const;
    std::string GetEmbalseProp() const;
    std::unique_ptr<TListaGenerica> GetEmbalsesOrdenados() const;
    std::string GetEstadoTubo(const std::string& ID) const;
    void GetExtension(double& XMin, double& YMin, double& XMax, double& YMax);
    std::string GetFormaTanque(const std::string& ID) const;
    void GetGrillaTanques(TMatrizGenerica& Matriz) const;
    TGrupo& GetGrupo(const std::string& Nombre) const;
    TListaGenerica& GetGrupos() const;
    std::unique_ptr<TListaGenerica> GetGruposPorTipo(const std::string& Tipo) const;
    std::string GetHoraActual() const;
    std::string GetHoraInicioTexto() const;
    std::string GetIDBomba(int Posicion) const;
    std::string GetIDFuente(int Posicion) const;
    std::string GetIDNodo(int Posicion) const;
    std::string GetIDPatron(const std::string& Nombre) const;
    std::string GetIDPatronPorIndice(int Posicion) const;
    std::string GetIDTubo(int Posicion) const;
    std::string GetIDValvula(int Posicion) const;
    int GetIndiceCheque(const std::string& ID) const;
    int GetIndiceTanque(const std::string& ID) const;
    int GetIndiceTiempo() const;
    int GetIndiceVBP(const std::string& ID) const;
    int GetIndiceVCC(const std::string& ID) const;
    int GetIndiceVPG(const std::string& ID) const;
    int GetIndiceVRC(const std::string& ID) const;
    int GetIndiceVRP(const std::string& ID) const;
    double GetIntervaloAriete() const;
    std::string GetIntervaloTexto() const;
    double GetLargoTanque(const std::string& ID) const;
    std::vector<std::string> GetListaAcciones() const;
    TListaGenerica& GetListaEstadosTubo() const;
    TListaGenerica& GetListaGrafoVertices() const;
    TListaIDs GetListaIDBombas() const;
    TListaIDs GetListaIDCheque() const;
    TListaIDs GetListaIDCurvas() const;
    TListaIDs GetListaIDEmbalses() const;
    TListaIDs GetListaIDNodos() const;
    TListaIDs GetListaIDTanques() const;
    TListaIDs GetListaIDTanquesFuentes() const;
    TListaIDs GetListaIDTubos() const;
    TListaIDs GetListaIDTubosSimples() const;
    TListaIDs GetListaIDValvulas() const;
    TListaIDs GetListaIDVCC() const;
    TListaIDs GetListaIDVertices() const;
    TListaIDs GetListaIDVPG() const;
    TListaIDs GetListaIDVRC() const;
    TListaIDs GetListaIDVRP() const;
    TListaIDs GetListaNombresPatrones() const;
    TListaIDs GetListaTiempos() const;
    TListaIDs GetListaTiposObjeto() const;
    TListaIDs GetListaTiposTanque() const;
    std::unique_ptr<TListaGenerica> GetListaUniones() const;
    TMarca* GetMarca(int Posicion) const;
    TListaGenerica& GetMarcas() const;
    std::unique_ptr<TMatriz> GetMatrizBombasVariable(const std::string& Variable, double& Mayor, double& Menor) const;
    std::unique_ptr<TMatriz> GetMatrizEmbalsesVariable(const std::string& Variable, double& Mayor, double& Menor) const;
    std::unique_ptr<TMatriz> GetMatrizNodosVariable(const std::string& Variable, double& Mayor, double& Menor) const;
    std::unique_ptr<TMatriz> GetMatrizSerie(const std::string& Serie) const;
    std::unique_ptr<TMatriz> GetMatrizTanquesVariable(const std::string& Variable, double& Mayor, double& Menor) const;
    std::unique_ptr<TMatriz> GetMatrizTubosVariable(const std::string& Variable, double& Mayor, double& Menor) const;
    // The map tables written into a table kept by the caller, its storage reused; given
    // Posiciones, the positions go there as numbers and their cells stay empty.
    void GetMatrizBombasVariable(const std::string& Variable, double& Mayor, double& Menor, TMatriz& Matriz,
                                 TPosicionesMapa* Posiciones = nullptr) const;
    void GetMatrizEmbalsesVariable(const std::string& Variable, double& Mayor, double& Menor, TMatriz& Matriz,
                                   TPosicionesMapa* Posiciones = nullptr) const;
    void GetMatrizNodosVariable(const std::string& Variable, double& Mayor, double& Menor, TMatriz& Matriz,
                                TPosicionesMapa* Posiciones = nullptr) const;
    void GetMatrizTanquesVariable(const std::string& Variable, double& Mayor, double& Menor, TMatriz& Matriz,
                                  TPosicionesMapa* Posiciones = nullptr) const;
    void GetMatrizTubosVariable(const std::string& Variable, double& Mayor, double& Menor, TMatriz& Matriz,
                                TPosicionesMapa* Posiciones = nullptr) const;
    void GetMatrizValvulasVariable(const std::string& Variable, double& Mayor, double& Menor, TMatriz& Matriz,
                                   TPosicionesMapa* Posiciones = nullptr) const;
    std::unique_ptr<TMatriz> GetMatrizValvulasVariable(const std::string& Variable, double& Mayor, double& Menor) const;
    int GetMinNumMultiplicadores() const;
    double GetMultiplicadorPatron(int Posicion, const std::string& Hora) const;
    std::string GetNodoFinalTubo(const std::string& ID) const;
    std::string GetNodoInicialTubo(const std::string& ID) const;
    std::string GetNodoProp() const;
    std::string GetNodoSenal() const;
    int GetNodosExtremos(std::string& Ultimo, std::string& Penultimo) const;
    std::unique_ptr<TListaGenerica> GetNodosOrdenados() const;
    std::vector<std::string> GetNodosPresionMenor(double Limite) const;
    std::string GetNodoValvulaAriete() const;
    int GetNumEmbalses() const;
    int GetNumFuentes() const;
    int GetNumGrupos() const;
    int GetNumNodos() const;
    int GetNumPatrones() const;
    int GetNumTanques() const;
    int GetNumTubos() const;
    std::string GetObjetoCurrentUnidad(const std::string& Tipo) const;
    std::string GetOperacionAccion(const std::string& ID) const;
    std::unique_ptr<TListaGenerica> GetOperadores() const;
    double GetPasoCalidad() const;
    std::string GetPatronNodo(const std::string& ID) const;
    std::string GetPatronTanque(const std::string& ID) const;
    void GetRangoZ(double& ZMin, double& ZMax) const;
    void GetTablaCalidadInicialEmbalses(TMatrizGenerica& Matriz) const;
    void GetTablaCalidadInicialNodos(TMatrizGenerica& Matriz) const;
    void GetTablaCalidadInicialTanques(TMatrizGenerica& Matriz) const;
    void GetTablaCurva(const std::string& ID, TMatrizGenerica& Matriz) const;
    void GetTablaEmbalses(TMatrizGenerica& Matriz) const;
    void GetTablaGolpeArieteNodo(TMatrizGenerica& Matriz, const std::string& NodoID, double dt, int n);
    void GetTablaNodos(TMatrizGenerica& Matriz) const;
    void GetTablaPatron(int Posicion, TMatrizGenerica& Matriz) const;
    void GetTablaReaccionTubos(TMatrizGenerica& Matriz) const;
    void GetTablaResultadosBombas(TMatrizGenerica& Matriz) const;
    void GetTablaResultadosCheque(TMatrizGenerica& Matriz) const;
    void GetTablaResultadosEmbalses(TMatrizGenerica& Matriz, int) const;
    void GetTablaResultadosNodos(TMatrizGenerica& Matriz) const;
    void GetTablaResultadosTanques(TMatrizGenerica& Matriz) const;
    void GetTablaResultadosTubos(TMatrizGenerica& Matriz) const;
    void GetTablaResultadosVBP(TMatrizGenerica& Matriz) const;
    void GetTablaResultadosVCC(TMatrizGenerica& Matriz) const;
    void GetTablaResultadosVPG(TMatrizGenerica& Matriz) const;
    void GetTablaResultadosVRC(TMatrizGenerica& Matriz) const;
    void GetTablaResultadosVRP(TMatrizGenerica& Matriz) const;
    void GetTablaTiempoBomba(TMatrizGenerica& Matriz, int Posicion) const;
    void GetTablaTiempoCheque(TMatrizGenerica& Matriz, int Posicion) const;
    void GetTablaTiempoNodo(TMatrizGenerica& Matriz, int Posicion) const;
    void GetTablaTiempoTanque(TMatrizGenerica& Matriz, int Posicion) const;
    void GetTablaTiempoTubo(TMatrizGenerica& Matriz, int Posicion) const;
    void GetTablaTiempoVCC(TMatrizGenerica& Matriz, int Posicion) const;
    void GetTablaTiempoVPG(TMatrizGenerica& Matriz, int Posicion) const;
    void GetTablaTiempoVRC(TMatrizGenerica& Matriz, int Posicion) const;
    void GetTablaTiempoVRP(TMatrizGenerica& Matriz, int Posicion) const;
    void GetTablaTubos(TMatrizGenerica& Matriz) const;
    void GetTablaValvulasCheque(TMatrizGenerica& Matriz) const;
    void GetTablaValvulasControlCaudal(TMatrizGenerica& Matriz) const;
    void GetTablaValvulasPropositoGeneral(TMatrizGenerica& Matriz) const;
    void GetTablaValvulasReductoras(TMatrizGenerica& Matriz) const;
    void GetTablaValvulasRegulacion(TMatrizGenerica& Matriz) const;
    void GetTablaValvulasReguladorasPresion(TMatrizGenerica& Matriz) const;
    void GetTablaVertices(TMatrizGenerica& Matriz) const;
    std::string GetTanqueProp() const;
    double GetTemperatura() const;
    double GetTiempoCierre() const;
    double GetTiempoSimulacionAriete() const;
    std::string GetTipoTanque(const std::string& ID) const;
    std::string GetTipoUnion(const std::string& ID) const;
    std::string GetTuboProp() const;
    std::unique_ptr<TListaGenerica> GetTubosOrdenados() const;
    double GetValorAccion(const std::string& ID) const;
    double GetValorMaximo(const std::string& Tipo, const std::string& Variable) const;
    double GetValorMinimo(const std::string& Tipo, const std::string& Variable) const;
    double GetValorVariable(const std::string& Tipo, const std::string& Variable, const std::string& ID) const;
    // The junctions and links as the sectorisation reads them, with what the criterion needs.
    TGrafoSectores GetGrafoSectores(TCriterioPeso Criterio) const;
    std::string GetValvulaProp() const;
    TListaGenerica& GetVarBomba() const;
    std::string GetVariableAccion(const std::string& ID) const;
    TListaGenerica& GetVariablesCheque() const;
    TListaGenerica& GetVariablesEditables(const std::string& Tipo) const;
    TListaGenerica& GetVariablesNodo() const;
    TListaGenerica& GetVariablesTanque() const;
    TListaGenerica& GetVariablesTubo() const;
    TListaGenerica& GetVariablesVBP() const;
    TListaGenerica& GetVariablesVCC() const;
    TListaGenerica& GetVariablesVisibles(const std::string& Tipo) const;
    TListaGenerica& GetVariablesVPG() const;
    TListaGenerica& GetVariablesVRC() const;
    TListaGenerica& GetVariablesVRP() const;
    TListaGenerica& GetVertices() const;
    TListaGenerica& GetVerticesTubo(const std::string& TuboID) const;
    double GetViscosidad() const;
    void GuardarPatronEnArchivo(int Posicion, const std::string& Archivo) const;
    void GuardarSeries(const std::string& Archivo, const std::vector<std::string>& Series) const;
    bool HayPresionMenor(double Limite) const;
    // Imports a toolkit input file and takes its friction equation; like a new network, it
    // forgets the scenarios, results, series and studies of the network left behind.
    void ImportarInp(const std::string& Archivo);
    // What the last import could not keep as its file had it; empty when nothing.
    const std::string& GetAvisoImportacion() const;
    void ImportarSerieMedida(const std::string& Archivo, const std::string& IdElemento, const std::string& Tipo,
                             const std::string& Variable, const std::string& Descripcion, const std::string& Unidad);
    void ImportarSeriesDat(const std::string& Archivo, const std::string& Tipo, const std::string& Variable,
                           const std::string& Unidad);
    void ImportarSeriesSpp(const std::string& Archivo, const std::string& Tipo, const std::string& Variable,
                           const std::string& Unidad);
    void LimpiarCurva(const std::string& ID);
    void NewGrupo(const std::string& Nombre, const std::string& Descripcion, const std::string& Tipo,
                  const std::string& Variable, const std::string& Operador, const std::string& Unidad, double Valor1,
                  double Valor2);
    void NewGrupoDeObjetos(const std::string& Nombre, const std::string& Descripcion, const std::string& Tipo,
                           const std::vector<TAgrupableItem*>& Objetos);
    void NormalizarPatron(int Posicion);
    bool PatronSinUso(int Posicion) const;
    void RecalcularLongitudes();
    void SetCalidadInicialEmbalse(const std::string& ID, double Cloro, double Edad);
    void SetCalidadInicialNodo(const std::string& ID, double Cloro, double Edad);
    void SetCalidadInicialTanque(const std::string& ID, double Cloro, double Edad, double Kb);
    void SetCeleridad(double Celeridad);
    void SetDiametroTanque(const std::string& ID, double Diametro);
    void SetDimensionesTanque(const std::string& ID, double Ancho, double Largo);
    void SetDuracionTexto(const std::string& Texto);
    void SetEmbalseProp(const std::string& Variable);
    void SetEstadoTubo(const std::string& ID, const std::string& Estado);
    void SetFormaTanque(const std::string& ID, const std::string& Forma);
    void SetHoraInicioTexto(const std::string& Texto);
    void SetIndiceTiempo(int Indice);
    void SetIntervaloAriete(double Longitud);
    void SetIntervaloTexto(const std::string& Texto);
    void SetModeloMezclaTanque(const std::string& ID, const std::string& Modelo);
    void SetNodoProp(const std::string& Variable);
    void SetNodoSenal(const std::string& ID);
    void SetNodoValvulaAriete(const std::string& ID);
    void SetObjetoCurrentUnidad(const std::string& Tipo, const std::string& Variable);
    void SetParametroMezclaTanque(const std::string& ID, double Fraccion);
    void SetPasoCalidad(double Minutos);
    void SetReaccionTubo(const std::string& ID, double Kw, double Kb);
    void SetTablaPatron(int Posicion, TMatrizGenerica& Matriz);
    void SetTanqueProp(const std::string& Variable);
    void SetTiempoCierre(double Segundos);
    void SetTiempoSimulacionAriete(double Segundos);
    void SetTrazadorEmbalse(const std::string& ID, double Valor);
    void SetTrazadorFuente(const std::string& ID, double Valor);
    double GetTrazadorFuente(const std::string& ID) const;
    void SetTuboProp(const std::string& Variable);
    void SetValorObjeto(const std::string& Tipo, const std::string& Variable, int Posicion, double Valor);
    void SetValorVariable(const std::string& Tipo, const std::string& Variable, const std::string& ID, double Valor);
    bool TieneVertices(const std::string& ID) const;
    void UpDateEmbalse(const std::string& ID, double X, double Y, double Z, double Carga, double Concentracion);
    void UpDateNodo(const std::string& ID, const std::string& Patron, double X, double Y, double Z, double DemandaBase,
                    double CoefEmisor, double ExpEmisor);
    void UpDateNodoCompleto(const std::string& ID, const std::string& Patron, double X, double Y, double Z,
                            double DemandaBase, double Trazador, double CoefEmisor, double ExpEmisor);
    void UpDateTanque(const std::string& ID, const std::string& Tipo, double X, double Y, double Z,
                      double Concentracion, double NivelMax, double NivelMin, double NivelIni, double CaudalBase,
                      const std::string& Patron);
    void UpDateTubo(const std::string& ID, bool SoloUniones, const std::string& UnionIni, const std::string& UnionFin,
                    double D, double L, double Rugosidad, double K, double Kb, double Kw, const std::string& Estado);
    void UpDateVertice(const std::string& ID, double X, double Y, double Z);
    bool VerificarConectividad(std::vector<std::string>& NoConectadas) const;
    void VerificarNivelesTanquesPaso(int Paso);

    // ---- Passed on to the network controller under another name -----------------------------
    TListaGenerica& GetVariablesEditablesVisibles(const std::string& Tipo) const;
    void NewGrupoUnion(const std::string& A, const std::string& B);
    void NewGrupoInterseccion(const std::string& A, const std::string& B);
    void NewGrupoDiferencia(const std::string& A, const std::string& B);
    void UpDateBombaCompleta(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                             const std::string& Estado, double D, double L, double Rugosidad, double K, double H1,
                             double H2, double H3, double Q1, double Q2, double Q3);
    std::vector<std::string> GetSeriesEscenario(const std::string& Tipo, const std::string& Variable) const;
    void CambiarNombreGrupo(const std::string& Nombre, const std::string& Nuevo);
    void EliminarSerie(const std::string& Serie);
    void EliminarSeries(const std::vector<std::string>& Series);
    std::vector<std::string> GetListaSeriesMedidas() const;
    std::vector<std::string> GetSeriesElemento(const std::string& Tipo, const std::string& Variable,
                                               const std::string& IdElemento) const;
    std::vector<std::string> GetSeriesMedidas(const std::string& Tipo, const std::string& Variable) const;

    // ---- Passed on with an error prefix -----------------------------------------------------
    void AddValvula(const std::string& Tipo, const std::string& TuboID);
    void AddValvulaEnPosicion(const std::string& Tipo, const std::string& TuboID, double Posicion, double ZValvula);
    void UpdateValvula(const std::string& ID, bool SoloUniones, const std::string& UnionIni,
                       const std::string& UnionFin, double D, double L, double Rugosidad, double K, double Posicion,
                       double ZValvula, const std::string& Estado);
    void UpdateValvulaPosicion(const std::string& ID, double Posicion, double ZValvula);
    void UpdateValvulaVRP(const std::string& ID, double Posicion, double ZValvula, double PObjetivo);
    void UpdateValvulaVRPCompleta(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                                  bool SoloUniones, double D, double L, double Rugosidad, double K, double Posicion,
                                  double ZValvula, double PObjetivo, const std::string& Estado);
    void UpdateValvulaVBPPosicion(const std::string& ID, double Posicion, double ZValvula, double CaidaPresion);
    void UpdateValvulaVBPCompleta(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                                  bool SoloUniones, double D, double L, double Rugosidad, double K, double Posicion,
                                  double ZValvula, double CaidaPresion, const std::string& Estado);
    void UpdateValvulaVCC(const std::string& ID, double Posicion, double ZValvula, double QObjetivo);
    void UpdateValvulaVCCCompleta(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                                  bool SoloUniones, double D, double L, double Rugosidad, double K, double Posicion,
                                  double ZValvula, double QObjetivo, const std::string& Estado);
    void UpdateVPG(const std::string& ID, double Posicion, double ZValvula, double Alpha, double Beta, double Gamma);
    void UpdateVPGCompleta(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                           bool SoloUniones, double D, double L, double Rugosidad, double K, double Posicion,
                           double ZValvula, double Alpha, double Beta, double Gamma, const std::string& Estado);
    void UpdateValvulaVRC(const std::string& ID, const std::string& Curva, double Posicion, double ZValvula,
                          double Apertura);
    void UpdateValvulaVRCCompleta(const std::string& ID, const std::string& Curva, const std::string& UnionIni,
                                  const std::string& UnionFin, bool SoloUniones, double D, double L, double Rugosidad,
                                  double K, double Posicion, double ZValvula, double Apertura,
                                  const std::string& Estado);
    void UpdateBomba(const std::string& ID, double H1, double H2, double H3, double Q1, double Q2, double Q3);
    void LoadMatrixBombas(TMatrizGenerica& Matriz) const;

    // ---- Passed on to the catalogue, the defaults, the materials and the scenarios ----------
    double ConvertirASI(const std::string& Tipo, const std::string& Variable, double Valor);
    double ConvertirDesdeSI(const std::string& Tipo, const std::string& Variable, double Valor);
    const std::string& GetCurrentVariable(const std::string& Tipo);
    bool EsVariableValida(const std::string& Tipo, const std::string& Variable);
    TListaGenerica& GetTiposElemento();
    TListaGenerica& GetListaVariablesVisibles(const std::string& Tipo);
    const std::string& GetUnidadVariable(const std::string& Tipo, const std::string& Variable);
    // The units the variable can be shown in.
    TListaGenerica& GetVariable(const std::string& Tipo, const std::string& Variable);
    void SetUnidadVariable(const std::string& Tipo, const std::string& Variable, const std::string& Unidad);
    double GetValorPredeterminado(const std::string& Tipo, const std::string& Variable) const;
    void SetValorPredeterminado(const std::string& Tipo, const std::string& Variable, double Valor);
    void LlenarTablaMateriales(TMatrizGenerica& Matriz) const;
    static std::string NombreArchivo(const std::string& Ruta);
    static std::string AgregarExtension(const std::string& Ruta, const std::string& Extension);
    TListaGenerica& GetListaEscenarios();
    void AddEscenario(const std::string& Nombre, const std::string& Descripcion);
    std::string GetDescripcionEscenario(const std::string& Nombre);
    bool ExisteEscenario(const std::string& Nombre);
    void AddOperacionEscenario(const std::string& Escenario, const std::string& Accion, const std::string& Grupo);
    void AddOperacionesEscenario(const std::string& Escenario, const std::vector<std::string>& Acciones,
                                 const std::vector<std::string>& Grupos);
    void EliminarOperacionEscenario(const std::string& Escenario, const std::string& Clave);
    std::vector<std::string> GetOperacionesEscenario(const std::string& Escenario);
    std::string GetAccionOperacion(const std::string& Escenario, const std::string& Clave);
    std::string GetGrupoOperacion(const std::string& Escenario, const std::string& Clave);
    std::vector<std::string> GetTiposElementoSeries();
    std::vector<std::string> GetVariablesSeries(const std::string& Tipo);

    // ---- Operations that add defaults, a prefix or a report ----------------------------------
    // With PorDefecto, Z and the demand are the defaults, and so are the emitter's values.
    void AddNodo(const std::string& ID, bool PorDefecto, double X, double Y, double Z, double DemandaBase);
    void AddEmbalse(const std::string& ID, bool PorDefecto, double X, double Y, double Z, double Carga);
    // With PorDefecto, D and the roughness are the defaults, and so are Kb and Kw.
    void AddTubo(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double D, double L,
                 double Rugosidad, double K, bool PorDefecto);
    void AddTanque(const std::string& ID, const std::string& Tipo, double X, double Y, double Z, bool PorDefecto);
    void AddValvulaTubo(const std::string& Tipo, const std::string& ID, const std::string& UnionIni,
                        const std::string& UnionFin, double D, double L, double Rugosidad, double K, bool PorDefecto);
    // The list and its items are the caller's.
    TListaIDs GetNombresPatrones() const;
    void GetNombrePatron(const std::string& ID, std::string& Nombre) const;
    // "NODO", "TUBO" or "EMBALSE".
    TListaIDs GetListaElementosTipo(const std::string& Tipo) const;
    // The result table of "NODO", "EMBALSE" or "TUBO" with Variable shown; empty for other kinds.
    std::unique_ptr<TMatriz> GetReporte(const std::string& Tipo, const std::string& Variable);
    // Start Inicio, duration "00:10", step "00:15".
    void SetSimulacionPorDefecto(const std::string& Inicio);
    // The geometric length, and the minor-loss coefficient the defaults give for it.
    void ActualizarLongitudTubo(const std::string& ID);

    // ---- Network store, scenario files and DXF drawings -------------------------------------
    // A load succeeds whole or leaves the network, its settings and scenarios as they were; a
    // successful one forgets the results, series and studies of the network left behind.
    void LoadFromTextFile(const std::string& Archivo);
    void LoadFromAccess(const std::string& Archivo, const std::string& Usuario, const std::string& Clave);
    void LoadFromInterBase(const std::string& Archivo, const std::string& Usuario, const std::string& Clave);
    // A failed save leaves an existing ".red" file as it was.
    void SaveToTextFile(const std::string& Archivo);
    // A new database file is first a copy of the program folder's template. A save into a file
    // that holds a network replaces it; a failed save leaves an existing file as it was and
    // removes a new one.
    void SaveToAccess(const std::string& Archivo, const std::string& Usuario, const std::string& Clave);
    void SaveToInterBase(const std::string& Archivo, const std::string& Usuario, const std::string& Clave);
    // A scenario named after the file (without its folder) with the operations it describes.
    void LoadFileCal(const std::string& Archivo);
    void ImportarDXF(const std::string& Archivo);
    std::vector<std::unique_ptr<TDXFLayer>>& GetLayersDXF();
    void ImportarEntidadesDXF(const std::string& ArchivoCotas);
    // The read drawing's network on a new empty one, made current only when the import (and the
    // elevation table of a name ending in "txt") succeeds; otherwise the network stays.
    void CrearRedDesdeDXF(const std::string& ArchivoCotas);
    void LiberarLectorDXF();

private:
    TControladora();
    // No results, series or studies of the network left behind: called once a network opened
    // from a store, with the scenarios it holds, is in.
    void OlvidarRedAnterior();
    // The same for a network that brings no scenarios: those of the one left behind go too.
    void OlvidarRedYEscenarios();
    ~TControladora();

    // The lists of one steady run; each take-out adds to its list as it goes, so that a
    // failure midway leaves in the list what is already out.
    struct TRetirados {
        TListaTubosVO tubos;
        TListaBombasVO bombas;
        TListaValvulasVO valvulas;
    };
    // Snapshots of the elements of Elementos that Tomar picks, in ID order, each taken out with
    // Quitar once its groups are noted.
    template <class T, class VO>
    void Retirar(std::vector<std::unique_ptr<VO>>& Lista, TListaGenerica& Elementos, bool (*Tomar)(T&),
                 std::unique_ptr<VO> (*Crear)(T&), void (TControlRed::*Quitar)(const std::string&));
    void RetirarBombas(TListaBombasVO& Bombas);
    void RetirarTubos(TListaTubosVO& Tubos);
    void RetirarValvulas(TListaValvulasVO& Valvulas);
    // Pipes, pumps, valves; the first failure is raised after all were tried.
    void Restaurar(TRetirados& Retirados);
    // Time index 0, validation, one steady solution; its iterations.
    int CalcularPaso();
    void RestaurarTubo(const TTuboVO_Item& Tubo, int Pasos);
    void RestaurarTubosConPasos(TListaTubosVO& Tubos, int Pasos);
    void RestaurarBombasConPasos(TListaBombasVO& Bombas, int Pasos);
    void PasosPeriodoExtendido(int Pasos);
    // The groups of the current network that hold the element with that ID.
    std::vector<std::string> GruposDe(const std::string& ID) const;
    void VolverAGrupos(const TElementoVO& Elemento);
    // The tank warning of the check over the whole run.
    void VerificarNivelesTanques();

    // In the order the constructor fetches them.
    std::string carpetaPrograma_;
    TControlRed& controlRed_;
    TDAONalvo& almacen_;
    TControlCalibraLD& calibraLD_;
    TControlEstado& estado_;
    TCalibra& calibra_;
    TControlDiseno& diseno_;
    TControlDisenoGenetico& disenoGenetico_;
    TControlCalculoHidraulico& calculadoras_;
    TControlDinamico& dinamico_;
    TControlVariable& variables_;
    TAG_Fugas& agFugas_;
    TControl_AG_Fugas& controlAGFugas_;
    std::unique_ptr<TCalibracionAlgoritmoGenetico> calibracionAG_;
    TResiliencia& resiliencia_;
    THarmonySearch& harmony_;
    // The network of the last rehabilitation study.
    std::shared_ptr<TRed> copiaResiliencia_;
    // The unions at the ends of the links a run took out, which count as attached.
    std::set<std::string> unionesConRetirados_;
};
