#pragma once
// The one object through which the layers above edit and query the current network. It holds
// the network together with what belongs to a network but is not an element of its graph:
// the demand patterns, the curves of regulating valves and the list of link states. Every
// number crossing it is in the display unit of its variable (coordinates, minor-loss
// coefficients, tracer values and opening percentages excepted where named).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "logica/control/ControlEstado.h"
#include "logica/red/ListaIDs.h"
#include "logica/red/PertenenciaGrupos.h"
#include "logica/utilidades/ListaGenerica.h"
#include "logica/utilidades/MatrizGenerica.h"

class TAccion;
class TAccionesRed;
class TAgrupableItem;
class TCalculadorCosto;
class TControlGrupo;
class TControlSeries;
class TGrupo;
class TMiembrosOrdenados;
class TBomba;
class TCurva;
class TEmbalse;
class TMarca;
class TMatriz;
class TNodo;
class TPatron;
class TPatrones;
class TPosicionesMapa;
class TRed;
class THidraObjeto;
class TTablasRed;
class TTubo;
class TUnion;
struct TVO_IANC;
class TValvulaPropositoGeneral;

// The process-wide list factory of the controller.
const TListaGenericaFabrica* GetFabricaListaOrdenada();

class TControlRed {
public:
    static TControlRed& GetInstance();
    ~TControlRed();
    TControlRed(const TControlRed&) = delete;
    TControlRed& operator=(const TControlRed&) = delete;

    // ---- Life cycle -----------------------------------------------------------------------
    // Decimals 3, a new pattern collection, an empty curve list, the link states, the cost
    // calculator.
    void Inicializar();
    // An empty network with the constant curve, the default map variables, no groups.
    // The network replaced is freed unless another holder still shares it.
    void NuevaRed();
    TRed& CrearRedBase();
    void NuevosPatrones();
    void EnlazarPatrones();
    TRed& GetRedActual() const { return *red_; }
    TRed& GetRed() const { return *red_; }
    // The current network as a shared holder, for callers that swap networks in and out.
    std::shared_ptr<TRed> GetRedCompartida() const { return red_; }
    // Makes Red current; the network replaced is freed unless another holder shares it. The
    // groups' members become the elements of Red with their IDs; those Red lacks leave.
    void SetRed(std::shared_ptr<TRed> Red);
    std::unique_ptr<TRed> GetCopiaRed(const std::string& ID) const;
    // The groups told of deletions and new networks: the controller's own group controller
    // unless another is installed; null puts the own one back.
    void SetPertenenciaGrupos(std::unique_ptr<TPertenenciaGrupos> Grupos);
    // Builds the network from a toolkit input file; a refused file leaves the network, its
    // patterns and curves, display units and settings as they were.
    void ImportarInp(const std::string& Archivo);
    // Runs Carga on a new empty network; when it fails, the network, its patterns, curves,
    // groups, actions, map variables and calculation state come back.
    void CargarRed(const std::function<void()>& Carga);
    // What the last accepted import could not keep as its file had it; empty when nothing.
    const std::string& GetAvisoImportacion() const { return avisoImportacion_; }
    // The friction equation of the last accepted import's file.
    const std::string& GetEcuacionImportacion() const { return ecuacionImportacion_; }
    // Writes the current network with its patterns as a toolkit input file, steady or
    // extended-period form.
    void EscribirInp(const std::string& Archivo);
    void EscribirInpPeriodoExtendido(const std::string& Archivo);
    // Bounding box of the unions from their groups sorted by X and by Y; (0, 0) to
    // (1000, 1000) with fewer than two unions.
    void GetExtension(double& XMin, double& YMin, double& XMax, double& YMax);

    // ---- Link states, patterns, curves, fluid ---------------------------------------------
    TListaGenerica& GetListaEstadosTubo() const { return *estadosTubo_; }
    std::string GetEstadoTubo(const std::string& ID) const;
    void SetEstadoTubo(const std::string& ID, const std::string& Estado);
    TPatrones& GetPatrones() const { return *patrones_; }
    TListaGenerica& GetCurvas() const { return *curvas_; }
    double GetGravedad() const;
    void SetGravedad(double Valor);
    double GetTemperatura() const;
    void SetTemperatura(double Valor);
    double GetViscosidad() const;
    double GetDifusividad() const;
    // Water-hammer settings, stored and returned unchanged: closure and analysed time (s),
    // node of the closing valve, wave speed (m/s), reach length (m), response node.
    double GetTiempoCierre() const;
    void SetTiempoCierre(double Segundos);
    double GetTiempoSimulacionAriete() const;
    void SetTiempoSimulacionAriete(double Segundos);
    std::string GetNodoValvulaAriete() const;
    void SetNodoValvulaAriete(const std::string& ID);
    double GetCeleridad() const;
    void SetCeleridad(double Celeridad);
    double GetIntervaloAriete() const;
    void SetIntervaloAriete(double Longitud);
    std::string GetNodoSenal() const;
    void SetNodoSenal(const std::string& ID);

    // ---- Junctions, reservoirs, coordinates -----------------------------------------------
    void AddNodo(const std::string& ID, double X, double Y, double Z, double DemandaBase);
    void AddEmbalse(const std::string& ID, double X, double Y, double Z, double Carga);
    void UpDateNodo(const std::string& ID, const std::string& Patron, double X, double Y, double Z,
                    double DemandaBase, double CoefEmisor, double ExpEmisor);
    void UpDateNodoCompleto(const std::string& ID, const std::string& Patron, double X, double Y, double Z,
                            double DemandaBase, double Trazador, double CoefEmisor, double ExpEmisor);
    void UpDateEmbalse(const std::string& ID, double X, double Y, double Z, double Carga, double Concentracion);
    void SetPatronNodo(const std::string& ID, const std::string& Patron);
    // Values in SI.
    void SetCoordenadasUnion(const std::string& ID, double X, double Y, double Z);
    void SetXYUnion(const std::string& ID, double X, double Y);

    // ---- Pipes ----------------------------------------------------------------------------
    // The pipe added, for the caller to go on with.
    TTubo& AddTubo(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double D, double L,
                   double Rugosidad, double K);
    void UpDateTubo(const std::string& ID, bool SoloUniones, const std::string& UnionIni, const std::string& UnionFin,
                    double D, double L, double Rugosidad, double K, double Kb, double Kw, const std::string& Estado);
    void SetUnionesTubo(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin);

    // ---- Valves ---------------------------------------------------------------------------
    void UpDateValvula(const std::string& ID, bool SoloUniones, const std::string& UnionIni,
                       const std::string& UnionFin, double D, double L, double Rugosidad, double K, double Posicion,
                       double ZValvula, const std::string& Estado);
    void UpdateValvulaVRP(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                          bool SoloUniones, double D, double L, double Rugosidad, double K, double Posicion,
                          double ZValvula, double PObjetivo, const std::string& Estado);
    void UpdateValvulaVCC(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                          bool SoloUniones, double D, double L, double Rugosidad, double K, double Posicion,
                          double ZValvula, double QObjetivo, const std::string& Estado);
    void UpdateValvulaVPG(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                          bool SoloUniones, double D, double L, double Rugosidad, double K, double Posicion,
                          double ZValvula, double Alpha, double Beta, double Gamma, const std::string& Estado);
    void UpdateValvulaVBP(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                          bool SoloUniones, double D, double L, double Rugosidad, double K, double Posicion,
                          double ZValvula, double CaidaPresion, const std::string& Estado);
    void UpdateValvulaVRC(const std::string& ID, const std::string& Curva, const std::string& UnionIni,
                          const std::string& UnionFin, bool SoloUniones, double D, double L, double Rugosidad,
                          double K, double Posicion, double ZValvula, double Apertura, const std::string& Estado);
    void UpDateValvulaPosicion(const std::string& ID, double Posicion, double ZValvula);
    void UpdateValvulaVRPPosicion(const std::string& ID, double Posicion, double ZValvula, double PObjetivo);
    void UpdateValvulaVCCPosicion(const std::string& ID, double Posicion, double ZValvula, double QObjetivo);
    void UpdateValvulaVPGPosicion(const std::string& ID, double Posicion, double ZValvula, double Alpha, double Beta,
                                  double Gamma);
    void UpdateValvulaVBPPosicion(const std::string& ID, double Posicion, double ZValvula, double CaidaPresion);
    void UpdateValvulaVRCPosicion(const std::string& ID, const std::string& Curva, double Posicion, double ZValvula,
                                  double Apertura);
    void AddValvula(const std::string& Tipo, const std::string& TuboID);
    void AddValvulaEnPosicion(const std::string& Tipo, const std::string& TuboID, double Posicion, double ZValvula);
    void AddValvulaTubo(const std::string& Tipo, const std::string& ID, const std::string& UnionIni,
                        const std::string& UnionFin, double D, double L, double Rugosidad, double K);
    void AddValvulaTuboEnPosicion(const std::string& Tipo, const std::string& ID, const std::string& UnionIni,
                                  const std::string& UnionFin, double Posicion, double ZValvula, double D, double L,
                                  double Rugosidad, double K);

    // ---- Pumps ----------------------------------------------------------------------------
    void AddBomba(const std::string& TuboID, double H1, double H2, double H3, double Q1, double Q2, double Q3);
    void AddBombaTubo(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double H1,
                      double H2, double H3, double Q1, double Q2, double Q3, double D, double L, double Rugosidad,
                      double K);
    void UpDateBomba(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                     const std::string& Estado, double D, double L, double Rugosidad, double K, double H1, double H2,
                     double H3, double Q1, double Q2, double Q3);
    void UpDateCurvaBomba(const std::string& ID, double H1, double H2, double H3, double Q1, double Q2, double Q3);

    // ---- Tanks ----------------------------------------------------------------------------
    void AddTanque(const std::string& ID, const std::string& Tipo, double X, double Y, double Z);
    void AddTanqueNiveles(const std::string& ID, const std::string& Tipo, const std::string& Forma, double NivelIni,
                          double NivelMax, double NivelMin, double CaudalBase);
    void UpDateTanque(const std::string& ID, const std::string& Tipo, double X, double Y, double Z,
                      double Concentracion, double NivelMax, double NivelMin, double NivelIni, double CaudalBase,
                      const std::string& Patron);
    void SetDiametroTanque(const std::string& ID, double Diametro);
    void SetDimensionesTanque(const std::string& ID, double Ancho, double Largo);
    void SetFormaTanque(const std::string& ID, const std::string& Forma);
    void SetPatronTanque(const std::string& ID, const std::string& Patron);
    void ValidarTanque(const std::string& ID) const;

    // ---- Vertices, map marks, curves ------------------------------------------------------
    void AddVertice(const std::string& ID, const std::string& TuboID, double X, double Y, double Z);
    void UpDateVertice(const std::string& ID, double X, double Y, double Z);
    void AddMarca(const std::string& ID, const std::string& Texto, double X, double Y);
    void AddCurva(const std::string& ID);
    // X: opening percentage, Y: loss coefficient; the point's ID is X with three integer digits.
    void AddPuntoCurva(const std::string& ID, double X, double Y);
    void LimpiarCurva(const std::string& ID);
    void DeleteCurva(const std::string& ID);
    void SetCurvaValvulaVRC(const std::string& Curva, const std::string& ValvulaID);
    std::string GetCurvaValvulaVRC(const std::string& ValvulaID) const;

    // ---- Deletion -------------------------------------------------------------------------
    // The element leaves every group only once the network is sure to accept the deletion.
    void DeleteObjeto(int Posicion, const std::string& Tipo);
    void DeleteObjetoPorID(const std::string& ID, const std::string& Tipo);
    void DelNodo(const std::string& ID);
    void DelTubo(const std::string& ID);
    void DeleteValvula(const std::string& ID);
    void DelEmbalse(const std::string& ID);
    void DelTanque(const std::string& ID);
    void DeleteBomba(const std::string& ID);
    void DelVertice(const std::string& ID);
    void DelVerticesTubo(const std::string& TuboID);
    void DeleteValvulaTubo(const std::string& ID);
    void DelMarca(int Posicion);

    // ---- Pipe geometry (metres) -----------------------------------------------------------
    double CalcularLongitudTubo(const std::string& ID) const;
    void RecalcularLongitudTubo(const std::string& ID);
    void RecalcularLongitudes();
    void AsignarCotasVertices();
    void InterpolarCotasVertices();

    // ---- ID lists, fixed lists, object lists ----------------------------------------------
    TListaIDs GetListaIDNodos() const;
    TListaIDs GetListaIDTubos() const;
    TListaIDs GetListaIDValvulas() const;
    TListaIDs GetListaIDVRP() const;
    TListaIDs GetListaIDVCC() const;
    TListaIDs GetListaIDVPG() const;
    TListaIDs GetListaIDVRC() const;
    TListaIDs GetListaIDCheque() const;
    TListaIDs GetListaIDBombas() const;
    TListaIDs GetListaIDEmbalses() const;
    TListaIDs GetListaIDTanques() const;
    TListaIDs GetListaIDTanquesFuentes() const;
    TListaIDs GetListaIDTubosSimples() const;
    TListaIDs GetListaIDVertices() const;
    TListaIDs GetListaIDCurvas() const;
    TListaIDs GetListaIDPorTipo(const std::string& Tipo) const;
    TListaIDs GetListaTiposObjeto() const;
    TListaIDs GetListaTiposTanque() const;
    std::unique_ptr<TListaGenerica> GetListaUniones() const;
    TListaGenerica& GetVertices() const;
    TListaGenerica& GetMarcas() const;
    std::unique_ptr<TListaGenerica> GetListaTanques() const;
    TListaGenerica& GetListaGrafoVertices() const;
    TListaGenerica& GetVerticesTubo(const std::string& TuboID) const;

    // ---- Counts and positions (1-based) ---------------------------------------------------
    int GetNumNodos() const;
    int GetNumTubos() const;
    int GetNumEmbalses() const;
    int GetNumTanques() const;
    int GetNumFuentes() const;
    std::string GetIDNodo(int Posicion) const;
    std::string GetIDTubo(int Posicion) const;
    std::string GetIDValvula(int Posicion) const;
    std::string GetIDBomba(int Posicion) const;
    std::string GetIDEmbalse(int Posicion) const;
    std::string GetIDFuente(int Posicion) const;
    std::string GetIDTanque(int Posicion) const;
    bool EsTanque(int Posicion) const;
    TMarca* GetMarca(int Posicion) const;

    // ---- By ID ----------------------------------------------------------------------------
    TNodo* GetNodo(const std::string& ID) const;
    TTubo* GetTubo(const std::string& ID) const;
    TEmbalse* GetEmbalse(const std::string& ID) const;
    THidraObjeto* GetElemento(const std::string& ID, const std::string& Tipo) const;
    std::string GetNodoInicialTubo(const std::string& ID) const;
    std::string GetNodoFinalTubo(const std::string& ID) const;
    std::string GetTipoUnion(const std::string& ID) const;
    std::string GetTipoTanque(const std::string& ID) const;
    std::string GetFormaTanque(const std::string& ID) const;
    std::string GetPatronTanque(const std::string& ID) const;
    std::string GetPatronNodo(const std::string& ID) const;
    double GetDiametroTanque(const std::string& ID) const;
    double GetAnchoTanque(const std::string& ID) const;
    double GetLargoTanque(const std::string& ID) const;
    int GetIndiceTanque(const std::string& ID) const;
    int GetIndiceVRP(const std::string& ID) const;
    int GetIndiceVCC(const std::string& ID) const;
    int GetIndiceVPG(const std::string& ID) const;
    int GetIndiceVRC(const std::string& ID) const;
    int GetIndiceCheque(const std::string& ID) const;
    int GetIndiceVBP(const std::string& ID) const;
    bool EsValvula(const std::string& ID) const;
    bool EsBomba(const std::string& ID) const;
    bool TieneVertices(const std::string& ID) const;
    bool ExisteTubo(const std::string& ID) const;
    bool ExisteCurva(const std::string& ID) const;

    // ---- Network-wide values --------------------------------------------------------------
    double GetValorMaximo(const std::string& Tipo, const std::string& Variable) const;
    double GetValorMinimo(const std::string& Tipo, const std::string& Variable) const;
    // SI elevations; 0 and 100 with fewer than two unions.
    void GetRangoZ(double& ZMin, double& ZMax) const;
    int GetNodosExtremos(std::string& Ultimo, std::string& Penultimo) const;
    bool VerificarConectividad(std::vector<std::string>& NoConectadas) const;

    // ---- Map hit tests: 1-based position in the kind's list, or -1 ------------------------
    int BuscarNodoEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const;
    int BuscarFuenteEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const;
    int BuscarTuboEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const;
    int BuscarValvulaEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const;
    int BuscarVRPEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const;
    int BuscarVCCEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const;
    int BuscarVPGEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const;
    int BuscarVRCEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const;
    int BuscarChequeEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const;
    int BuscarVBPEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const;
    int BuscarBombaEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const;
    int BuscarMarcaEnPunto(double X, double Y, double Tol, double DX, double FX, double DY, double FY) const;

    // ---- Values by keyword (display units) ------------------------------------------------
    double GetValorVariable(const std::string& Tipo, const std::string& Variable, const std::string& ID) const;
    double GetValorObjetoPorIndice(const std::string& Tipo, const std::string& Variable, int Posicion) const;
    double GetValorObjetoEnPaso(const std::string& Tipo, const std::string& Variable, int Posicion, int Paso) const;
    void SetValorVariable(const std::string& Tipo, const std::string& Variable, const std::string& ID, double Valor);
    void SetValorObjeto(const std::string& Tipo, const std::string& Variable, int Posicion, double Valor);

    // ---- Variables shown on the map -------------------------------------------------------
    std::string GetNodoProp() const;
    void SetNodoProp(const std::string& Variable);
    std::string GetTuboProp() const;
    void SetTuboProp(const std::string& Variable);
    std::string GetValvulaProp() const;
    void SetValvulaProp(const std::string& Variable);
    std::string GetBombaProp() const;
    void SetBombaProp(const std::string& Variable);
    std::string GetTanqueProp() const;
    void SetTanqueProp(const std::string& Variable);
    std::string GetEmbalseProp() const;
    void SetEmbalseProp(const std::string& Variable);
    TListaGenerica& GetVarBomba() const;

    // ---- Variable lists and units ---------------------------------------------------------
    TListaGenerica& GetVariablesVisibles(const std::string& Tipo) const;
    TListaGenerica& GetVariablesTipo(const std::string& Tipo) const;
    TListaGenerica& GetVariablesEditables(const std::string& Tipo) const;
    TListaGenerica& GetVariablesNodo() const;
    TListaGenerica& GetVariablesTubo() const;
    TListaGenerica& GetVariablesVRP() const;
    TListaGenerica& GetVariablesVCC() const;
    TListaGenerica& GetVariablesVPG() const;
    TListaGenerica& GetVariablesVRC() const;
    TListaGenerica& GetVariablesCheque() const;
    TListaGenerica& GetVariablesVBP() const;
    TListaGenerica& GetVariablesTanque() const;
    std::string GetObjetoCurrentUnidad(const std::string& Tipo) const;
    void SetObjetoCurrentUnidad(const std::string& Tipo, const std::string& Variable);
    void SetUnidadDiametro(const std::string& Unidad);
    void SetUnidadLongitud(const std::string& Unidad);
    void SetUnidadRugosidad(const std::string& Unidad);
    void GetTablaUnidades(TMatrizGenerica& Matriz) const;
    // The rows of the unit table in order: the key, and the element kind and variable whose
    // display unit it names.
    struct TFilaUnidades {
        const char* clave;
        const char* tipo;
        const char* variable;
    };
    static const std::vector<TFilaUnidades>& GetFilasUnidades();
    double ConvertirASI(const std::string& Tipo, const std::string& Variable, double Valor) const;
    double ConvertirDesdeSI(const std::string& Tipo, const std::string& Variable, double Valor) const;

    // ---- Decimals of the tables -----------------------------------------------------------
    int GetDecimales() const { return decimales_; }
    void AumentarDecimales();
    void DisminuirDecimales();
    std::string FormatearValor(double Valor) const;

    // ---- Pattern and curve tables ---------------------------------------------------------
    // Columns 1 multiplier ID, 2 time, 3 value; SetTablaPatron reads the same layout and
    // checks every row before it replaces the multipliers.
    void GetTablaPatron(int Posicion, TMatrizGenerica& Matriz) const;
    void SetTablaPatron(int Posicion, TMatrizGenerica& Matriz);
    void AsignarPatronIDATodosLosNodos(const std::string& PatronID);
    void AsignarPatronATodosLosNodos(int Posicion);
    bool PatronSinUso(int Posicion) const;
    void GetTablaCurva(const std::string& ID, TMatrizGenerica& Matriz) const;
    // The "hh:mm" text of the current time index; "00:00" when the clock has no such step.
    std::string GetHoraActual() const;
    void AddCurvaVPG(const std::string& CurvaID, TMatrizGenerica& Matriz, const TValvulaPropositoGeneral& Valvula) const;
    void AddCurvaBomba(const std::string& CurvaID, TMatrizGenerica& Matriz, const TBomba& Bomba) const;

    // ---- Patterns by position, simulation clock and time index -----------------------------
    TPatron& AddPatron(const std::string& Nombre);
    void DeletePatron(int Posicion);
    // Both look the text up among the pattern names.
    bool ExistePatron(const std::string& ID) const;
    bool HayPatron(const std::string& ID) const;
    // Empty when no pattern has that name.
    std::string GetIDPatron(const std::string& Nombre) const;
    std::string GetIDPatronPorIndice(int Posicion) const;
    int GetNumPatrones() const;
    // Items named as the patterns, in order.
    TListaIDs GetListaNombresPatrones() const;
    int GetMinNumMultiplicadores() const;
    double GetAreaPatron(int Posicion) const;
    void NormalizarPatron(int Posicion);
    double GetMultiplicadorPatron(int Posicion, const std::string& Hora) const;
    void CargarPatronDeArchivo(int Posicion, const std::string& Archivo);
    // Also rewrites "Patrones.txt" with the IDs of all patterns.
    void GuardarPatronEnArchivo(int Posicion, const std::string& Archivo) const;
    std::string GetHoraInicioTexto() const;
    std::string GetIntervaloTexto() const;
    std::string GetDuracionTexto() const;
    void SetHoraInicioTexto(const std::string& Texto);
    void SetIntervaloTexto(const std::string& Texto);
    void SetDuracionTexto(const std::string& Texto);
    // One item a step named by its "hh:mm".
    TListaIDs GetListaTiempos() const;
    int GetIndiceTiempo() const;
    void SetIndiceTiempo(int Indice);

    // ---- Element tables (display units; no display unit changes) ---------------------------
    void GetTablaNodos(TMatrizGenerica& Matriz) const;
    void GetTablaTubos(TMatrizGenerica& Matriz) const;
    void GetTablaEmisores(TMatrizGenerica& Matriz) const;
    // The same tables of the given nodes or pipes, row by row in the list's order.
    void GetTablaNodos(TListaGenerica& Nodos, TMatrizGenerica& Matriz) const;
    void GetTablaTubos(TListaGenerica& Tubos, TMatrizGenerica& Matriz) const;
    void GetTablaEmisores(TListaGenerica& Nodos, TMatrizGenerica& Matriz) const;
    void GetTablaEmbalses(TMatrizGenerica& Matriz) const;
    void GetTablaBombas(TMatrizGenerica& Matriz) const;
    void GetTablaVertices(TMatrizGenerica& Matriz) const;
    void GetTablaMarcas(TMatrizGenerica& Matriz) const;
    void GetTablaResultadosNodos(TMatrizGenerica& Matriz) const;
    void GetTablaResultadosTubos(TMatrizGenerica& Matriz) const;
    // Valve tables of each kind and the tank tables, members in their ordered lists.
    void GetTablaValvulasReductoras(TMatrizGenerica& Matriz) const;
    void GetTablaValvulasControlCaudal(TMatrizGenerica& Matriz) const;
    void GetTablaValvulasCheque(TMatrizGenerica& Matriz) const;
    void GetTablaValvulasPropositoGeneral(TMatrizGenerica& Matriz) const;
    void GetTablaValvulasRegulacion(TMatrizGenerica& Matriz) const;
    void GetTablaValvulasReguladorasPresion(TMatrizGenerica& Matriz) const;
    void GetTablaTanques(TMatrizGenerica& Matriz) const;
    void GetGrillaTanques(TMatrizGenerica& Matriz) const;
    void GetTablaResultadosVRP(TMatrizGenerica& Matriz) const;
    void GetTablaResultadosVCC(TMatrizGenerica& Matriz) const;
    void GetTablaResultadosVPG(TMatrizGenerica& Matriz) const;
    void GetTablaResultadosVRC(TMatrizGenerica& Matriz) const;
    void GetTablaResultadosCheque(TMatrizGenerica& Matriz) const;
    void GetTablaResultadosVBP(TMatrizGenerica& Matriz) const;
    void GetTablaResultadosBombas(TMatrizGenerica& Matriz) const;
    void GetTablaResultadosTanques(TMatrizGenerica& Matriz) const;
    // Every reservoir in the network's order, wherever tanks sit among the sources.
    void GetTablaResultadosEmbalses(TMatrizGenerica& Matriz) const;
    // One row a clock step for the element at Posicion of the kind's list (all valves for the
    // valve kinds).
    void GetTablaTiempoNodo(TMatrizGenerica& Matriz, int Posicion) const;
    void GetTablaTiempoTubo(TMatrizGenerica& Matriz, int Posicion) const;
    void GetTablaTiempoVRP(TMatrizGenerica& Matriz, int Posicion) const;
    void GetTablaTiempoVCC(TMatrizGenerica& Matriz, int Posicion) const;
    void GetTablaTiempoVPG(TMatrizGenerica& Matriz, int Posicion) const;
    void GetTablaTiempoVRC(TMatrizGenerica& Matriz, int Posicion) const;
    void GetTablaTiempoCheque(TMatrizGenerica& Matriz, int Posicion) const;
    void GetTablaTiempoBomba(TMatrizGenerica& Matriz, int Posicion) const;
    void GetTablaTiempoTanque(TMatrizGenerica& Matriz, int Posicion) const;
    // Unit name unused: values go out in the variable's display unit.
    void ExportarResultadosTiempo(const std::string& Archivo, const std::string& Tipo, const std::string& Variable,
                                  const std::string& Unidad) const;
    // Map matrices owned by the caller; Mayor and Menor receive the range of the finite values.
    std::unique_ptr<TMatriz> GetMatrizNodosVariable(const std::string& Variable, double& Mayor, double& Menor) const;
    std::unique_ptr<TMatriz> GetMatrizTubosVariable(const std::string& Variable, double& Mayor, double& Menor) const;
    std::unique_ptr<TMatriz> GetMatrizEmbalsesVariable(const std::string& Variable, double& Mayor, double& Menor) const;
    std::unique_ptr<TMatriz> GetMatrizTanquesVariable(const std::string& Variable, double& Mayor, double& Menor) const;
    std::unique_ptr<TMatriz> GetMatrizValvulasVariable(const std::string& Variable, double& Mayor, double& Menor) const;
    std::unique_ptr<TMatriz> GetMatrizBombasVariable(const std::string& Variable, double& Mayor, double& Menor) const;
    // The same written into a table kept by the caller, its storage reused; given Posiciones,
    // the positions go there as numbers and their cells stay empty.
    void GetMatrizNodosVariable(const std::string& Variable, double& Mayor, double& Menor, TMatriz& Matriz,
                                TPosicionesMapa* Posiciones = nullptr) const;
    void GetMatrizTubosVariable(const std::string& Variable, double& Mayor, double& Menor, TMatriz& Matriz,
                                TPosicionesMapa* Posiciones = nullptr) const;
    void GetMatrizEmbalsesVariable(const std::string& Variable, double& Mayor, double& Menor, TMatriz& Matriz,
                                   TPosicionesMapa* Posiciones = nullptr) const;
    void GetMatrizTanquesVariable(const std::string& Variable, double& Mayor, double& Menor, TMatriz& Matriz,
                                  TPosicionesMapa* Posiciones = nullptr) const;
    void GetMatrizValvulasVariable(const std::string& Variable, double& Mayor, double& Menor, TMatriz& Matriz,
                                   TPosicionesMapa* Posiciones = nullptr) const;
    void GetMatrizBombasVariable(const std::string& Variable, double& Mayor, double& Menor, TMatriz& Matriz,
                                 TPosicionesMapa* Posiciones = nullptr) const;

    // ---- Leakage index (I.A.N.C.), worked on copies -----------------------------------------
    void CalcularCoeficientesFugas(TVO_IANC& R);
    double CalcularIANCMaximo(TRed& Red, double x, double Umbral);
    double CalcularCoeficienteUniforme(TRed& Red, double e, double x);
    void AjustarNivelesEmbalses(TRed& Red, TVO_IANC& R);

    // ---- Groups (filter values in display units) -------------------------------------------
    TControlGrupo& GetControlGrupo() const { return *controlGrupo_; }
    void NewGrupo(const std::string& Nombre, const std::string& Descripcion, const std::string& Tipo,
                  const std::string& Variable, const std::string& Operador, const std::string& Unidad, double Valor1,
                  double Valor2);
    void NewGrupoDeElementos(const std::string& Nombre, const std::string& Descripcion, const std::string& Tipo,
                             const std::vector<std::string>& IDs);
    void NewGrupoDeObjetos(const std::string& Nombre, const std::string& Descripcion, const std::string& Tipo,
                           const std::vector<TAgrupableItem*>& Objetos);
    void NewGrupoPorOperacion(const std::string& A, const std::string& B, const std::string& Operacion);
    void NewGrupoPorOperacionLista(const std::string& Nombre, const std::string& Operacion,
                                   const std::vector<std::string>& Grupos);
    TGrupo& GetGrupo(const std::string& Nombre) const;
    TListaGenerica& GetGrupos() const;
    std::unique_ptr<TListaGenerica> GetGruposPorTipo(const std::string& Tipo) const;
    std::string GetTipoGrupo(const std::string& Nombre) const;
    std::string GetDescripcionGrupo(const std::string& Nombre) const;
    bool ExisteGrupo(const std::string& Nombre) const;
    void DeleteGrupo(const std::string& Nombre);
    void RenombrarGrupo(const std::string& Nombre, const std::string& Nuevo);
    int GetNumGrupos() const;
    std::unique_ptr<TListaGenerica> GetOperadores() const;

    // ---- Operations on a group (values in display units; factors and divisors plain) ------
    void AplicarSumaSobreGrupo(const std::string& Grupo, const std::string& Variable, double Valor);
    void AplicarRestaSobreGrupo(const std::string& Grupo, const std::string& Variable, double Valor);
    void AplicarSustitucionSobreGrupo(const std::string& Grupo, const std::string& Variable, double Valor);
    void AplicarMultiplicacionSobreGrupo(const std::string& Grupo, const std::string& Variable, double Factor);
    void AplicarDivisionSobreGrupo(const std::string& Grupo, const std::string& Variable, double Divisor);
    void AplicarSustitucionUnidadLongitud(const std::string& Grupo, const std::string& Variable, double Valor);
    void SetEstadoTubosGrupo(const std::string& Grupo, bool Abierto);
    void AplicarOperacionSobreGrupo(const std::string& Grupo, const std::string& Variable,
                                    const std::string& Operacion, double Valor);

    // ---- Actions (a new network starts with none) -------------------------------------------
    void AddAccion(const std::string& Tipo, const std::string& Variable, const std::string& Operacion, double Valor);
    bool HayAccionIgual(const std::string& Tipo, const std::string& Variable, const std::string& Operacion,
                        double Valor) const;
    bool ExisteAccion(const std::string& ID) const;
    // Null when absent.
    TAccion* GetAccion(const std::string& ID) const;
    void DeleteAccion(const std::string& ID);
    std::vector<std::string> GetListaAcciones() const;
    std::vector<std::string> GetAccionesPorTipo(const std::string& Tipo) const;
    std::string GetTipoAccion(const std::string& ID) const;
    std::string GetVariableAccion(const std::string& ID) const;
    std::string GetOperacionAccion(const std::string& ID) const;
    double GetValorAccion(const std::string& ID) const;
    void AplicarAccionSobreGrupo(const std::string& Accion, const std::string& Grupo);
    void AplicarAccionesSobreGrupos(const std::vector<std::string>& Grupos, const std::vector<std::string>& Acciones);

    // ---- Time series (kept across new networks) ---------------------------------------------
    TControlSeries& GetControlSeries() const { return *series_; }
    std::string AddSerieCalculada(const std::string& Escenario, const std::string& IdElemento,
                                  const std::string& Tipo, const std::string& Variable,
                                  const std::string& Descripcion, const std::string& Unidad);
    void ImportarSerieMedida(const std::string& Archivo, const std::string& IdElemento, const std::string& Tipo,
                             const std::string& Variable, const std::string& Descripcion, const std::string& Unidad);
    void AddValorSerie(const std::string& Serie, const std::string& Hora, double Valor);
    bool ExisteSerie(const std::string& Serie) const;
    bool ExisteSerieDe(const std::string& Escenario, const std::string& Tipo, const std::string& IdElemento,
                       const std::string& Variable) const;
    void DeleteSerie(const std::string& Serie);
    void DeleteSeries(const std::vector<std::string>& Series);
    std::string GetIdElementoSerie(const std::string& Serie) const;
    std::string GetTipoElementoSerie(const std::string& Serie) const;
    std::string GetVariableSerie(const std::string& Serie) const;
    std::vector<std::string> GetSeriesPorTipoVariable(const std::string& Tipo, const std::string& Variable) const;
    std::vector<std::string> GetSeriesPorElemento(const std::string& Tipo, const std::string& Variable,
                                                  const std::string& IdElemento) const;
    std::vector<std::string> GetElementosMedidos(const std::string& Tipo, const std::string& Variable) const;
    std::vector<std::string> GetSeriesMedidas() const;
    void GuardarSeries(const std::string& Archivo, const std::vector<std::string>& Series) const;
    void CargarSeries(const std::string& Archivo);
    void ExportarSeriesDat(const std::string& Archivo, const std::string& Variable, const std::string& Unidad,
                           const std::vector<std::string>& Series) const;
    void ImportarSeriesDat(const std::string& Archivo, const std::string& Tipo, const std::string& Variable,
                           const std::string& Unidad);
    void ExportarSeriesSpp(const std::string& Archivo, const std::string& Tipo, const std::string& Variable,
                           const std::string& Unidad, const std::vector<std::string>& Series) const;
    void ImportarSeriesSpp(const std::string& Archivo, const std::string& Tipo, const std::string& Variable,
                           const std::string& Unidad);
    // The series compared are taken out of the list.
    void ExportarComparacionSpp(const std::string& Archivo, const std::string& Tipo, const std::string& Variable,
                                const std::string& Unidad, std::vector<std::string>& Series,
                                bool HorasComunes) const;
    // The series' points in the current display unit of its kind and variable.
    std::unique_ptr<TMatriz> GetMatrizSerie(const std::string& Serie) const;
    // Computed series of Red's results (SI, one point a clock step from "00:00"); the
    // identifier of the new series.
    std::string GenerarSerieCalculada(const std::string& Tipo, const std::string& Variable,
                                      const std::string& IdElemento, TRed& Red);
    void LlenarSerieCalculada(TRed& Red, const std::string& Serie, const std::string& Tipo,
                              const std::string& IdElemento, const std::string& Variable);
    void GenerarSeriesCalculadas(const std::string& Tipo, const std::vector<std::string>& Variables,
                                 const std::vector<std::string>& Elementos, TRed& Red);
    // The current network's pipes ("TUBO") or junctions ("NODO").
    void GenerarSeriesResultados(const std::string& Tipo, const std::vector<std::string>& Variables,
                                 const std::vector<std::string>& Elementos);
    // By kind: "TUBO", "NODO", "EMBALSE", "TANQUE", "VALVULA", "BOMBA".
    std::string GetIDElemento(const std::string& Tipo, int Posicion) const;

    // ---- Ordered member lists (caller owns the list, not the elements) ---------------------
    std::unique_ptr<TListaGenerica> GetNodosOrdenados() const;
    std::unique_ptr<TListaGenerica> GetTubosOrdenados() const;
    std::unique_ptr<TListaGenerica> GetVRPOrdenadas() const;
    std::unique_ptr<TListaGenerica> GetVCCOrdenadas() const;
    std::unique_ptr<TListaGenerica> GetVPGOrdenadas() const;
    std::unique_ptr<TListaGenerica> GetVRCOrdenadas() const;
    std::unique_ptr<TListaGenerica> GetChequesOrdenados() const;
    std::unique_ptr<TListaGenerica> GetVBPOrdenadas() const;
    std::unique_ptr<TListaGenerica> GetBombasOrdenadas() const;
    std::unique_ptr<TListaGenerica> GetTanquesOrdenados() const;
    std::unique_ptr<TListaGenerica> GetEmbalsesOrdenados() const;
    std::unique_ptr<TListaGenerica> GetTubosOrdenadosPor(const std::string& Clave) const;
    std::unique_ptr<TListaGenerica> GetValvulasOrdenadasPor(const std::string& Clave) const;
    std::unique_ptr<TListaGenerica> GetBombasOrdenadasPor(const std::string& Clave) const;

    // ---- Analyses over the graph and water quality ------------------------------------------
    void CalcularConcentracion();
    void CalcularEdad();
    void CalcularDistancia();
    void CalcularTrazador(const std::string& ID);
    void EjecutarTrazador(const std::string& ID);
    void CalcularTrazadorInverso(const std::string& ID);
    void EjecutarTrazadorInverso(const std::string& ID);
    void CalcularProcedencia(const std::string& ID);
    void SetTrazadorEmbalse(const std::string& ID, double Valor);
    void SetTrazadorFuente(const std::string& ID, double Valor);
    // The source's own tracer value (a tank's "TRAZADOR" reads its calculated series).
    double GetTrazadorFuente(const std::string& ID) const;
    TUnion* GetUnionPadreMaximoCaudal(const std::string& ID);
    std::unique_ptr<TListaGenerica> GetCaminoMaximoCaudal(const std::string& ID);
    // Extended-period run of "CLORO", "EDAD" or "TRAZADOR" (Fuente: the tracer's source union).
    void CalcularCalidad(const std::string& Variable, const std::string& Fuente);
    double GetPasoCalidad() const;
    void SetPasoCalidad(double Minutos);
    // Initial quality: a reservoir's values come in display units and set its concentration
    // too; the others are stored as given.
    void SetCalidadInicialEmbalse(const std::string& ID, double Cloro, double Edad);
    void SetCalidadInicialNodo(const std::string& ID, double Cloro, double Edad);
    // Chlorine, age and bulk reaction of a tank, unconverted.
    void SetCalidadInicialTanque(const std::string& ID, double Cloro, double Edad, double Kb);
    void SetReaccionTubo(const std::string& ID, double Kw, double Kb);
    double GetKbTubo(const std::string& ID) const;
    double GetKwTubo(const std::string& ID) const;
    void SetParametroMezclaTanque(const std::string& ID, double Fraccion);
    void SetModeloMezclaTanque(const std::string& ID, const std::string& Modelo);
    // Quality tables: column 0 the ID, values in internal units, rows from 1 by ID.
    void GetTablaCalidadInicialEmbalses(TMatrizGenerica& Matriz) const;
    void GetTablaCalidadInicialNodos(TMatrizGenerica& Matriz) const;
    void GetTablaCalidadInicialTanques(TMatrizGenerica& Matriz) const;
    // One row for every link, filled from the pipes.
    void GetTablaReaccionTubos(TMatrizGenerica& Matriz) const;

    // ---- Water hammer ---------------------------------------------------------------------
    void CalcularGolpeAriete();
    // n rows of the junction: the time (r - 1) x dt and its "Presion_Ariete", to 4 decimals; then
    // no junction counts as sized for a water-hammer run.
    void GetTablaGolpeArieteNodo(TMatrizGenerica& Matriz, const std::string& NodoID, double dt, int n);

    // ---- Checks after hydraulic runs -------------------------------------------------------
    bool CerrarValvulasContraflujo();
    void CalcularCoeficientesBombas();
    void VerificarNivelesTanques();
    void VerificarNivelesTanquesPaso(int Paso);
    std::vector<std::string> GetNodosPresionMenor(double Limite) const;
    bool HayPresionMenor(double Limite) const;

private:
    TControlRed();

    // What NuevaRed replaces, held by an import until it has succeeded.
    struct TRespaldoRed {
        std::shared_ptr<TRed> red;
        std::unique_ptr<TPatrones> patrones;
        std::unique_ptr<TListaGenerica> curvas;
        std::vector<std::unique_ptr<TGrupo>> grupos;
        std::unique_ptr<TAccionesRed> acciones;
        std::vector<std::string> variablesMapa;
        TControlEstado::TBanderas estado;
    };
    TRespaldoRed Respaldar();
    void ReubicarGrupos(TRed& Red);
    void Restaurar(TRespaldoRed& Respaldo);

    // Converted values of a full valve update.
    struct TDatosValvula {
        double D, L, Rugosidad, K, Posicion, ZValvula;
    };
    // Full valve update: conversions and the position check first, then the ends, the
    // network's update and the state; a failure leaves the link as it was.
    void ActualizarValvula(const std::string& Prefijo, const std::string& Tipo, const std::string& ID,
                           bool SoloUniones, const std::string& UnionIni, const std::string& UnionFin, double D,
                           double L, double Rugosidad, double K, double Posicion, double ZValvula,
                           const std::string& Estado, const std::function<void(const TDatosValvula&)>& Actualizar);
    // Position update: the position is checked against the valve's stored length.
    void ActualizarPosicion(const std::string& Prefijo, const std::string& Tipo, const std::string& ID,
                            double Posicion, double ZValvula, const std::function<void(double, double)>& Actualizar);
    // Takes the accepted element out of its groups, then deletes; a refusal keeps memberships.
    void Borrar(TItem* Aceptado, const std::function<void()>& Borrado);
    TCurva& BuscarCurva(const std::string& ID) const;
    // The tables of the current network, its patterns and the table decimals.
    TTablasRed Tablas() const;
    TListaIDs ListaIDsDe(const std::vector<TItem*>& Elementos) const;
    template <class T>
    TListaIDs ListaIDsClase(TListaGenerica& Lista) const;
    TListaIDs ListaIDsTextos(std::initializer_list<const char*> Textos) const;
    // The element the network will delete for (Posicion, Tipo), or null when it will refuse.
    TItem* ElementoBorrable(int Posicion, const std::string& Tipo) const;
    TItem* ElementoBorrablePorID(const std::string& ID, const std::string& Tipo) const;
    void SetMapaProp(const char* Tipo, const char* Setter, const char* Clase, const std::string& Variable);
    void SetUnidadTubos(const std::string& Variable, const std::string& Unidad);
    TPertenenciaGrupos& Pertenencia() const;
    TAccion& AccionExistente(const std::string& ID) const;

    const TListaGenericaFabrica* fabrica_;
    std::shared_ptr<TRed> red_;
    std::string avisoImportacion_;
    std::string ecuacionImportacion_;
    // Built by the constructor, which must not reach GetInstance: the group code calls it.
    std::unique_ptr<TControlGrupo> controlGrupo_;
    std::unique_ptr<TAccionesRed> acciones_;
    std::unique_ptr<TMiembrosOrdenados> miembros_;
    std::unique_ptr<TControlSeries> series_;
    std::unique_ptr<TPertenenciaGrupos> grupos_;
    std::unique_ptr<TCalculadorCosto> calculadorCosto_;
    std::unique_ptr<TPatrones> patrones_;
    std::unique_ptr<TListaGenerica> curvas_;
    std::unique_ptr<TListaGenerica> estadosTubo_;
    std::vector<std::unique_ptr<TItem>> itemsEstados_;
    // Every curve and pattern collection the controller made: a replaced network that another
    // holder keeps may still refer to them, so they live as long as the controller.
    std::vector<std::unique_ptr<TCurva>> curvasPropias_;
    std::vector<std::unique_ptr<TPatrones>> patronesRetirados_;
    int decimales_ = 0;
};
