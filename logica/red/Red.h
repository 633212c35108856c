/*
 * Declares one object through which a whole network is read and changed. The graph keeps the
 * unions and arcs, while the lists per kind give other views of those same elements, so one valve
 * is reachable as an arc, as a pipe and as a valve. Adding and deleting through this class is what
 * keeps the views in step. Calculators are built once on the graph's lists and work on whatever
 * those lists hold at the time. Pointers and references handed out stay the network's; a
 * unique_ptr result belongs to the caller.
 */
#pragma once
// The network: its graph of unions and arcs, the pipe vertices and map marks, one list per
// element kind, the steady graph calculators, and every operation that reads, edits, prepares
// and analyses it by element ID, list position or element-kind keyword.
#include <memory>
#include <string>
#include <vector>

#include "logica/red/ListaIDs.h"
#include "logica/utilidades/Item.h"
#include "logica/utilidades/ListaGenerica.h"

// Forward declarations are enough for the pointers, references and unique_ptr members below. Code
// that calls methods on these classes must include their own headers, and the constructor and
// destructor have to be defined where the classes are complete.
class TArco;
class TBomba;
class TCalculoARIGenerico;
class TConcentracionCalculator;
class TCurva;
class TDistanciaMinimaCalculator;
class TDistribucionOptimaCaudalesCalculator;
class TEdadCalculator;
class TEmbalse;
class TFuente;
class TGrafo;
class TGrafoVertice;
class THidraObjeto;
class TIndicesMapa;
class TMarca;
class TNodo;
class TPatron;
class TRutaEmbebida;
class TTanque;
class TTrazadorCalculator;
class TTrazadorInversoCalculator;
class TTubo;
class TUnion;
class TValvula;
class TVertice;
class TZonaInfluencia;

// Element IDs are the common key: GetTubo and GetValvula can return the same object, one found by
// ID in the pipe list and the other by position in the valve list. Positions belong to one list
// and mean nothing in another, so a pipe position must go through GetIndiceValvula before it is
// used with GetValvula.
class TRed : public TItem {
public:
    // An empty network named Nombre whose lists all come from Fabrica.
    TRed(const std::string& Nombre, const TListaGenericaFabrica* Fabrica);
    // A copy member by member is impossible, because the unique_ptr members cannot be shared and
    // the calculators are bound to this network's graph. CreateCopia builds a second network
    // instead.
    TRed(const TRed&) = delete;
    TRed& operator=(const TRed&) = delete;
    // Frees the graph with its unions and arcs, the vertices, the marks and the calculators.
    ~TRed() override;

    // A complete, independent copy: elements, valve and pump lists, vertices and marks.
    std::unique_ptr<TRed> CreateCopia(const std::string& Nombre, const TListaGenericaFabrica* Fabrica) const;

    // ---- Lists ----------------------------------------------------------------------------
    TGrafo& GetGrafo() const { return *grafo_; }
    // The factory is not owned. It has to outlive the network, since new lists are asked of it
    // long after construction, for example by GetListaTanques.
    const TListaGenericaFabrica* GetFabrica() const { return fabrica_; }
    // These accessors return the live lists, writable even through a const network. Adding or
    // removing an item directly in one of them leaves the graph and the other lists unchanged, so
    // membership changes belong to the Add and Del methods.
    TListaGenerica& GetListaTubos() const { return *tubos_; }
    TListaGenerica& GetListaNodos() const { return *nodos_; }
    TListaGenerica& GetListaFuentes() const { return *fuentes_; }
    TListaGenerica& GetListaValvulas() const { return *valvulas_; }
    TListaGenerica& GetListaBombas() const { return *bombas_; }
    TListaGenerica& GetListaVertices() const { return *vertices_; }
    TListaGenerica& GetListaMarcas() const { return *marcas_; }
    // Comes from the graph and so covers nodes, reservoirs and tanks together.
    TListaGenerica& GetListaUniones() const;
    TListaGenerica& GetListaTubosConVertices() const;
    TListaGenerica& GetVerticesTubo(const std::string& TuboID) const;
    // New lists (the caller's), sharing the elements.
    std::unique_ptr<TListaGenerica> GetListaEmbalses() const;
    // A position in this filtered list is not the position GetTanque takes. With sources T1
    // (tank), R1 (reservoir), T2 (tank), T2 is second here but GetTanque(3) returns it, and
    // GetTanque(2) throws.
    std::unique_ptr<TListaGenerica> GetListaTanques() const;
    // New items carrying only the IDs, held with their list.
    TListaIDs GetListaIDsVertices() const;
    TListaIDs GetListaIDsTanques() const;
    // Leaves out valves and pumps, which GetListaTubos includes.
    TListaIDs GetListaIDsTubosSimples() const;

    // ---- Counts ---------------------------------------------------------------------------
    int GetCountNodos() const;
    // Reservoirs and tanks together: one reservoir and two tanks give 3 here, 1 from
    // GetCountEmbalses and 2 from GetCountTanques.
    int GetCountFuentes() const;
    int GetCountValvulas() const;
    int GetCountBombas() const;
    int GetCountVertices() const;
    int GetCountMarcas() const;
    // Read from the graph, while the other totals come from the network's own lists.
    int GetCountArcos() const;
    int GetCountEmbalses() const;
    int GetCountTanques() const;
    // The counts by valve kind scan valvulas_ on each call. Two names are easily confused: this
    // one counts TValvulaReductoraPresion, and GetCountVBP counts TValvulaReguladoraPresion.
    int GetCountVRP() const;
    int GetCountVBP() const;
    int GetCountVCC() const;
    int GetCountVPG() const;
    int GetCountVRC() const;
    int GetCountCheque() const;
    // Counts nodes whose emitter coefficient is greater than 0.
    int GetCountNodosConEmisor() const;

    // ---- Lookups --------------------------------------------------------------------------
    TNodo* GetNodo(const std::string& ID) const;
    // Also finds valves and pumps, since they are kept in the pipe list. The pointer is not the
    // caller's to delete.
    TTubo* GetTubo(const std::string& ID) const;
    // Throws TLaUnionNoEsUnEmbalseException when the ID belongs to a tank; GetFuente accepts
    // either kind.
    TEmbalse* GetEmbalse(const std::string& ID) const;
    TFuente* GetFuente(const std::string& ID) const;
    // Throws NalvoError for a source that is not a tank, so the result needs no null check.
    TTanque* GetTanquePorID(const std::string& ID) const;
    TUnion* GetUnion(const std::string& ID) const;
    // Positions run from 1 to the matching count, as in for (i = 1; i <= GetCountNodos(); ++i).
    TNodo* GetNodoPorIndice(int n) const;
    TTubo* GetTuboPorIndice(int n) const;
    TValvula* GetValvula(int n) const;
    TBomba* GetBomba(int n) const;
    TFuente* GetFuentePorIndice(int n) const;
    // Here and in GetTanque, n counts all sources, not just those of the wanted kind. Walk from 1
    // to GetCountFuentes and ask EsTanque first; GetCountEmbalses is not the upper limit.
    TEmbalse* GetEmbalsePorIndice(int n) const;
    TTanque* GetTanque(int n) const;
    TVertice* GetVertice(int n) const;
    TMarca* GetMarca(int n) const;

    bool EsValvula(const std::string& ID) const;
    bool EsBomba(const std::string& ID) const;
    bool ExisteTubo(const std::string& ID) const;
    // True for an open pipe; a closed one, an arc that is not a pipe and a null arc all give
    // false.
    bool GetTuboAbierto(const std::string& ID) const;
    bool EsTanque(int n) const;
    bool EsUnionAislada(const std::string& ID) const;
    bool TuboTieneVertices(const std::string& ID) const;
    // Returns "NODO", "TANQUE", "EMBALSE" or "VERTICE", and "UNION" for an ID that none of those
    // lists holds.
    std::string GetTipoUnion(const std::string& ID) const;
    // Takes a position in the pipe list and returns one in the valve list, or -1 if n is 0 or less
    // or the pipe is no valve.
    int GetIndiceValvula(int n) const;
    int GetIndiceTanque(const std::string& ID) const;
    // This and the five lookups after it return a position among all valves, fit for GetValvula.
    // They throw when the pipe is of another kind, where GetIndiceValvula would answer -1.
    int GetIndiceCheque(const std::string& ID) const;
    int GetIndiceVCC(const std::string& ID) const;
    int GetIndiceVPG(const std::string& ID) const;
    int GetIndiceVRC(const std::string& ID) const;
    int GetIndiceVRP(const std::string& ID) const;
    int GetIndiceVBP(const std::string& ID) const;
    // n is a position among all sources; a reservoir at that place raises NalvoError.
    std::string GetIDTanque(int n) const;
    // Returns nothing: passing means the ID is a tank, and any other source throws.
    void VerificarTanque(const std::string& ID) const;

    std::string GetTipoTanque(const std::string& ID) const;
    std::string GetPatronTanque(const std::string& ID) const;
    std::string GetFormaTanque(const std::string& ID) const;
    double GetAnchoTanque(const std::string& ID) const;
    double GetDiametroTanque(const std::string& ID) const;
    double GetLargoTanque(const std::string& ID) const;

    // ---- Editing --------------------------------------------------------------------------
    // The object adders take the element over once the graph accepts it.
    void AddNodo(std::unique_ptr<TNodo> Nodo);
    void AddNodoDatos(const std::string& ID, double X, double Y, double Z, double DemandaBase);
    void AddEmbalse(std::unique_ptr<TEmbalse> Embalse);
    void AddEmbalseDatos(const std::string& ID, double X, double Y, double Z, double Carga);
    void AddTanque(const std::string& ID, const std::string& Tipo, double X, double Y, double Z, TPatron* Patron);
    // The levels go in as initial, maximum, minimum, while UpDateTanque takes maximum, minimum,
    // initial. For an initial level of 2 between 1 and 5, pass 2, 5, 1 here and 5, 1, 2 there;
    // since all are doubles, the compiler cannot notice a swap.
    void AddTanqueCompleto(const std::string& ID, const std::string& Tipo, double NivelIni, double NivelMax,
                           double NivelMin, double CaudalBase, TPatron* Patron);
    void AddTanqueObjeto(std::unique_ptr<TTanque> Tanque);
    // The pipe added.
    TTubo& AddTubo(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double D, double L,
                   double Rugosidad, double K);
    // Accepts any TTubo, valves and pumps included; CreateCopia sends all three kinds through
    // here.
    void AddTuboGrafo(std::unique_ptr<TTubo> Tubo);
    // Posicion and ZValvula come before D, L, Rugosidad and K here, but after them in
    // UpDateValvula.
    void AddValvulaCompleta(const std::string& Tipo, const std::string& ID, const std::string& UnionIni,
                            const std::string& UnionFin, double Posicion, double ZValvula, double D, double L,
                            double Rugosidad, double K);
    void AddValvulaEnMitad(const std::string& Tipo, const std::string& ID, const std::string& UnionIni,
                           const std::string& UnionFin, double D, double L, double Rugosidad, double K);
    // The three H and three Q values precede the pipe data here, but follow it in
    // UpDateBombaCompleto. The values are grouped as H1, H2, H3 and then Q1, Q2, Q3, not as pairs.
    void AddBombaCompleta(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double H1,
                          double H2, double H3, double Q1, double Q2, double Q3, double D, double L, double Rugosidad,
                          double K);
    // The pipe is named by ID, so add it before its vertices, as CreateCopia does.
    void AddVertice(const std::string& ID, const std::string& TuboID, double X, double Y, double Z);
    void AddMarca(const std::string& ID, const std::string& Texto, double X, double Y);

    void UpDateNodo(const std::string& ID, double X, double Y, double Z, double DemandaBase, double CoefEmisor,
                    double ExpEmisor);
    void UpDateNodoCompleto(const std::string& ID, double X, double Y, double Z, double DemandaBase, double Trazador,
                            double CoefEmisor, double ExpEmisor);
    void UpDateEmbalse(const std::string& ID, double X, double Y, double Z, double Carga, double Concentracion);
    void UpDateTubo(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double D,
                    double L, double Rugosidad, double K, double Kb, double Kw);
    void UpDateValvula(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double D,
                       double L, double Rugosidad, double K, double Posicion, double ZValvula);
    // The short update forms take just the values particular to the valve; the long ones take the
    // end unions and the pipe data as well.
    void UpDateValvulaParametros(const std::string& ID, double Posicion, double ZValvula);
    void UpdateValvulaVRP(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double D,
                          double L, double Rugosidad, double K, double Posicion, double ZValvula, double PObjetivo);
    void UpdateValvulaVRPParametros(const std::string& ID, double Posicion, double ZValvula, double PObjetivo);
    void UpdateValvulaVCC(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double D,
                          double L, double Rugosidad, double K, double Posicion, double ZValvula, double QObjetivo);
    void UpdateValvulaVCCParametros(const std::string& ID, double Posicion, double ZValvula, double QObjetivo);
    void UpdateValvulaVPG(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double D,
                          double L, double Rugosidad, double K, double Posicion, double ZValvula, double Alpha,
                          double Beta, double Gamma);
    void UpdateValvulaVPGParametros(const std::string& ID, double Posicion, double ZValvula, double Alpha, double Beta,
                                    double Gamma);
    void UpdateValvulaVBP(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double D,
                          double L, double Rugosidad, double K, double Posicion, double ZValvula, double CaidaPresion);
    void UpdateValvulaVBPParametros(const std::string& ID, double Posicion, double ZValvula, double CaidaPresion);
    void UpdateValvulaVRCCompleto(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin,
                                  double D, double L, double Rugosidad, double K, double Posicion, double ZValvula,
                                  double Apertura, TCurva* Curva);
    // The curve comes second here but last in UpdateValvulaVRCCompleto. The three doubles keep the
    // same order in both.
    void UpdateValvulaVRC(const std::string& ID, TCurva* Curva, double Posicion, double ZValvula, double Apertura);
    void UpDateBombaCompleto(const std::string& ID, const std::string& UnionIni, const std::string& UnionFin, double D,
                             double L, double Rugosidad, double K, double H1, double H2, double H3, double Q1,
                             double Q2, double Q3);
    void UpdateBomba(const std::string& ID, double H1, double H2, double H3, double Q1, double Q2, double Q3);
    void UpDateVertice(const std::string& ID, double X, double Y, double Z);
    void SetCoordenadas(const std::string& ID, double X, double Y, double Z);
    void SetXY(const std::string& ID, double X, double Y);
    void CerrarTubo(const std::string& ID);
    void SetCurvaVRC(TCurva* Curva, const std::string& ID);
    std::string GetCurvaVRC(const std::string& ID) const;

    // Mind the level order: maximum, minimum, initial.
    void UpDateTanque(const std::string& ID, const std::string& Tipo, double X, double Y, double Z,
                      double Concentracion, double NivelMax, double NivelMin, double NivelIni, double CaudalBase,
                      TPatron* Patron);
    void SetPatronTanque(const std::string& ID, TPatron* Patron);
    void SetDiametroTanque(const std::string& ID, double Diametro);
    void SetDimensionesTanque(const std::string& ID, double Ancho, double Largo);
    void SetFormaTanque(const std::string& ID, const std::string& Forma);

    void ConvertirEnValvula(const std::string& Tipo, const std::string& ID, double Posicion, double ZValvula);
    void AddValvula(const std::string& Tipo, const std::string& ID);
    void AddBomba(const std::string& ID, double H1, double H2, double H3, double Q1, double Q2, double Q3);
    void DeleteValvula(const std::string& ID);
    void DeleteBomba(const std::string& ID);

    void DelNodo(const std::string& ID);
    void DelEmbalse(const std::string& ID);
    void DelTanque(const std::string& ID);
    // A plain pipe only: a valve or a pump under the ID is refused.
    void DelTubo(const std::string& ID);
    void DeleteValvulaTubo(const std::string& ID);
    void DelVertice(const std::string& ID);
    void DelVerticesTubo(const std::string& TuboID);
    // Takes a list position, the same numbering as GetMarca, where the other Del methods take an
    // ID.
    void DelMarca(int n);
    void DeleteObjeto(int n, const std::string& Tipo);
    void DeleteObjetoPorID(const std::string& ID, const std::string& Tipo);

    void CalcularLongitudesTubos();
    void CalcularLongitudTubo(const std::string& ID);
    // 3D length from the start union through the pipe's vertices to the end union.
    double GetLongitudPoligonal(const std::string& TuboID, const std::string& IniID, const std::string& FinID) const;

    // ---- Calculation support -------------------------------------------------------------
    void PrepararEstatico();
    void PrepararPeriodoExtendido();
    void OrientarTubos(int Paso);
    void CalcularCoeficientesBombas();
    void SetCaudalTubo(const std::string& ID, int Paso, double Caudal);
    bool CerrarValvulasFlujoInverso();
    double GetDemandaTotal() const;
    double GetCaudalEmisorTotal() const;
    double GetPresionNodo(int n) const;
    double GetPresionMinima() const;
    double GetLGHMinima() const;
    std::vector<std::string> GetNodosPresionBaja(double Limite) const;
    bool HayPresionBaja(double Limite) const;
    void VerificarNivelesTanques();
    void VerificarNivelesEnPaso(int Paso);
    double GetPerdidaTubo(const TTubo& Tubo) const;
    void CalcularPerdidasReales();
    // Takes the pipe by non-const reference, unlike GetPerdidaTubo, so it cannot be called with a
    // const pipe, and the const on the method promises nothing about the pipe.
    double GetPerdidaIdealTubo(TTubo& Tubo) const;
    void CalcularPerdidasIdeales();
    double GetDiferenciaPerdidas() const;
    void DisenarDiametroTubo(TTubo& Tubo);
    void DisenarDiametros();
    void DisenarDiametroTuboEcuacion(TTubo& Tubo, const std::string& Ecuacion, double DiametroMinimo);
    void DisenarDiametrosEcuacion(const std::string& Ecuacion, double DiametroMinimo);

    // ---- Analyses on the graph -----------------------------------------------------------
    void EjecutarConcentracion();
    void EjecutarEdad();
    void EjecutarDistanciaMinima();
    void CalcularConcentracion();
    void CalcularEdad();
    void CalcularDistancia();
    void EjecutarTrazador(TListaGenerica& Uniones);
    void EjecutarTrazadorInverso(TListaGenerica& Uniones);
    void CalcularTrazador(const std::string& ID);
    void CalcularTrazadorInverso(const std::string& ID);
    void LimpiarTrazador();
    void CalcularProcedencia(const std::string& ID);
    void EjecutarDistribucionOptimaCaudales(TListaGenerica& Uniones);
    void CalcularDistribucionOptimaCaudales(TListaGenerica& Uniones, const std::string& Ecuacion,
                                            double DiametroReferencia, const std::string& Criterio, bool ElegirMinimo);
    // True when every union is reached from a source over open arcs; otherwise NoConectadas
    // gets the IDs of the others.
    bool EsConexa(std::vector<std::string>& NoConectadas);
    int GetUltimasUniones(std::string& Ultima, std::string& Penultima) const;
    // The route object belongs to the caller, as does the zone returned by the next method.
    std::unique_ptr<TRutaEmbebida> CrearRutaEmbebida(const std::string& ID);
    std::unique_ptr<TZonaInfluencia> CrearZonaInfluencia(const std::string& ID);
    TTubo* BuscarTuboEntreNodos(const TUnion* A, const TUnion* B) const;
    TTubo* BuscarTuboEmbalseNodo(const TEmbalse* Embalse, const TNodo* Nodo) const;
    TArco* GetTuboEntreUniones(const TUnion* A, const TUnion* B) const;
    TArco* GetArcoEntreUniones(const TUnion* A, const TUnion* B) const;
    // Null in a new network, because the constructor creates the other calculators but not this
    // one. Check the result before using it.
    TDistribucionOptimaCaudalesCalculator* GetDistribucionOptimaCaudales() const { return distribucion_.get(); }

    // ---- Access by element-kind keyword (internal units) ----------------------------------
    double GetValorFromObjeto(const std::string& Tipo, const std::string& Variable, const std::string& ID);
    double GetValorFromObjetoPorIndice(const std::string& Tipo, const std::string& Variable, int n);
    double GetValorFromObjetoPorIndiceEnPaso(const std::string& Tipo, const std::string& Variable, int n, int Paso);
    // The ID comes first here, but last in GetValorFromObjeto and third in SetValorFromObjeto. All
    // three are strings, so a wrong order compiles and fails at run time at the earliest.
    double GetValorFromObjetoEnPaso(const std::string& ID, const std::string& Tipo, const std::string& Variable,
                                    int Paso);
    void SetValorFromObjeto(const std::string& Tipo, const std::string& Variable, const std::string& ID, double Valor);
    void SetValorFromObjetoPorIndice(const std::string& Tipo, const std::string& Variable, int n, double Valor);
    THidraObjeto* GetObjeto(const std::string& ID, const std::string& Tipo);
    // Always a new list (the caller's) sharing the elements of the kind.
    std::unique_ptr<TListaGenerica> GetListaHidraObjetos(const std::string& Tipo);
    int GetCountTipo(const std::string& Tipo) const;
    double GetMaximoValor(const std::string& Tipo, const std::string& Variable);
    double GetMinimoValor(const std::string& Tipo, const std::string& Variable);
    double GetMaximoVariable(const std::string& Tipo, const std::string& Variable);

    // ---- Map hit tests: screen = scale x coordinate + offset; 1-based positions, -1 none ---
    int GetIndiceNodoEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                             double EscalaY) const;
    // In each axis the offset comes before the scale. With DesplX = 10 and EscalaX = 2, a
    // coordinate of 5 lies at screen 2 x 5 + 10 = 20.
    int GetIndiceFuenteEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                               double EscalaY) const;
    // The result can go straight to GetIndiceValvula, which returns -1 for the -1 of a miss.
    // GetTuboPorIndice has no such check, so test for a miss before calling it.
    int GetIndiceTuboEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                             double EscalaY) const;
    int GetIndiceValvulaEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                                double EscalaY) const;
    int GetIndiceVRPEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                            double EscalaY) const;
    int GetIndiceVBPEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                            double EscalaY) const;
    int GetIndiceVCCEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                            double EscalaY) const;
    int GetIndiceVPGEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                            double EscalaY) const;
    int GetIndiceVRCEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                            double EscalaY) const;
    int GetIndiceChequeEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                               double EscalaY) const;
    int GetIndiceBombaEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                              double EscalaY) const;
    int GetIndiceMarcaEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                              double EscalaY) const;

private:
    // One step of the keyword access: which list a keyword addresses and what it accepts.
    struct TAccesoTipo;
    // Reading, reading at a time step and writing are kept apart because a keyword may accept one
    // and refuse another.
    enum class TOperacionTipo { Leer, LeerEnPaso, Escribir };
    static const TAccesoTipo* BuscarAcceso(const std::string& Tipo);
    // The keyword's access when it accepts the operation by ID or by position; otherwise the
    // refusal of the keyword access.
    static const TAccesoTipo& AccesoAdmitido(const std::string& Tipo, bool PorID, TOperacionTipo Operacion);
    // The list can be shared by several kinds, as fuentes_ is by reservoirs and tanks, so its
    // positions are not yet positions within the kind; ElementosTipo does that filtering.
    TListaGenerica& ListaDe(const TAccesoTipo& Acceso) const;
    // Elements of the kind in list order (valve kinds, reservoirs and tanks filtered).
    std::vector<THidraObjeto*> ElementosTipo(const TAccesoTipo& Acceso) const;
    THidraObjeto* ObjetoPorID(const std::string& Tipo, const std::string& ID, TOperacionTipo Operacion) const;
    THidraObjeto* ObjetoPorIndice(const std::string& Tipo, int n, TOperacionTipo Operacion) const;

    // The member templates are declared here but defined in a source file, so they can be
    // instantiated only where that definition is visible.
    template <class V>
    int GetCountClase() const;
    template <class V>
    int GetIndiceClase(const std::string& ID, const char* Texto) const;
    template <class V>
    int GetIndiceClaseEnPunto(double Px, double Py, double Tolerancia, double DesplX, double EscalaX, double DesplY,
                              double EscalaY) const;
    TValvula* ValvulaPorID(const std::string& ID) const;
    template <class V>
    V* ValvulaDeClase(const std::string& ID, const char* Mensaje) const;
    TBomba* BombaPorID(const std::string& ID) const;
    // Common base of the tank lookups by ID: same search and same exception type, with the text
    // supplied by the caller.
    TTanque* TanqueConMensaje(const std::string& ID, const std::string& Mensaje) const;

    // Adds the accepted union or arc to the graph and then to the kind lists.
    void IncorporarUnion(std::unique_ptr<TUnion> Union, TListaGenerica& Lista);
    void IncorporarArco(std::unique_ptr<TTubo> Tubo);
    // Replaces an arc by a new one of another kind with the same ID, ends and vertices.
    void ReemplazarArco(TTubo& Viejo, std::unique_ptr<TTubo> Nuevo);
    std::unique_ptr<TValvula> CrearValvula(const std::string& Tipo, const std::string& ID,
                                           const std::string& UnionIni, const std::string& UnionFin, double Posicion,
                                           double ZValvula, double D, double L, double Rugosidad, double K);
    void VerificarNoEsValvulaNiBomba(const std::string& ID, const std::string& TextoValvula,
                                     const std::string& TextoBomba) const;
    // The generic valve update, without its own prefix.
    void ActualizarValvula(TValvula& Valvula, const std::string& UnionIni, const std::string& UnionFin, double D,
                           double L, double Rugosidad, double K, double Posicion, double ZValvula);
    void QuitarArco(TTubo& Tubo);
    void QuitarVertice(TVertice& Vertice);

    void RecorrerCalidad(TListaGenerica& Semillas, TCalculoARIGenerico& Calculador, bool Inverso);
    // The walk from the union ID; each union's result becomes its tracer.
    void RecorrerTrazador(const std::string& ID, TCalculoARIGenerico& Calculador, bool Inverso);
    // The hit tests' spatial indexes, built again when the geometry has changed since.
    const TIndicesMapa& IndicesMapa() const;

    // Borrowed, never deleted here.
    const TListaGenericaFabrica* fabrica_;
    // Declared ahead of the vertex graph and the calculators because members are initialised in
    // declaration order and those are built from it. Destruction runs the other way, so the graph
    // outlives everything declared below it. Keep it in this place.
    std::unique_ptr<TGrafo> grafo_;
    std::unique_ptr<TGrafoVertice> grafoVertice_;
    // The calculators receive the graph's union and arc lists at construction. Replacing grafo_
    // later would leave them bound to lists that no longer exist.
    std::unique_ptr<TConcentracionCalculator> concentracion_;
    std::unique_ptr<TEdadCalculator> edad_;
    std::unique_ptr<TDistanciaMinimaCalculator> distanciaMinima_;
    std::unique_ptr<TTrazadorCalculator> trazador_;
    std::unique_ptr<TTrazadorInversoCalculator> trazadorInverso_;
    std::unique_ptr<TCalculoARIGenerico> visitante_;
    // Stays null until something assigns it; the constructor does not.
    std::unique_ptr<TDistribucionOptimaCaudalesCalculator> distribucion_;
    // Holds plain pipes, valves and pumps. An element in valvulas_ or bombas_ must be here too,
    // because the lookups by ID and the kind tests search this list.
    std::unique_ptr<TListaGenerica> tubos_;
    std::unique_ptr<TListaGenerica> nodos_;
    // Reservoirs and tanks mixed, told apart by their class.
    std::unique_ptr<TListaGenerica> fuentes_;
    std::unique_ptr<TListaGenerica> valvulas_;
    std::unique_ptr<TListaGenerica> bombas_;
    // Used for lookups and positions, while the objects themselves are owned by verticesPropios_.
    // A vertex has to leave both, or this list would keep a pointer to a freed object.
    std::unique_ptr<TListaGenerica> vertices_;
    std::unique_ptr<TListaGenerica> marcas_;
    // The network owns its vertices and marks.
    std::vector<std::unique_ptr<TVertice>> verticesPropios_;
    // Owns what marcas_ points to, under the same rule as the vertices.
    std::vector<std::unique_ptr<TMarca>> marcasPropias_;
    // Mutable so that the const hit tests can build and store it on demand; it is null in a new
    // network.
    mutable std::unique_ptr<TIndicesMapa> indicesMapa_;
};
