#pragma once
// Data model of an open toolkit project: what the input-file reader fills and the hydraulic
// solver reads. Plain data, kept in the internal US customary system (feet, cubic feet per
// second, seconds, horsepower) whatever the units of the input file.
//
// Indices inside the model are 0-based (node k of the C interface is nodos[k - 1]); the
// junctions come first (0 .. nJunctions - 1), then reservoirs and tanks in file order; links
// keep the order in which the file lists them.
#include "toolkit/CurvaBomba.h"
#include "toolkit/LeyesHidraulicas.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace nalvoend {

enum class TTipoNodo { Union, Embalse, Tanque };

// Same order as the toolkit's link types.
enum class TTipoLinea { TuboCV, Tubo, Bomba, PRV, PSV, PBV, FCV, TCV, GPV };

inline bool EsTubo(TTipoLinea t) { return t == TTipoLinea::Tubo || t == TTipoLinea::TuboCV; }
inline bool EsValvula(TTipoLinea t) { return t >= TTipoLinea::PRV; }

// Status written for a link: open, closed, or (valves only) active with its setting.
enum class TEstadoLinea { Cerrado, Abierto, Activo };

using TFormulaPerdidas = leyes::TFormula;

// Same order as the toolkit's flow units.
enum class TUnidadCaudal { CFS, GPM, MGD, IMGD, AFD, LPS, LPM, MLD, CMH, CMD };

// Same order as the toolkit's pump types.
enum class TTipoBomba { PotenciaConstante, Potencial, Personalizada, SinCurva };

enum class TUnidadPresion { PSI, KPA, Metros };

// One demand category of a junction: base demand (cfs) and pattern (index, -1 for none; after
// open a category without pattern holds the default pattern when that exists).
struct TDemanda {
    double base = 0.0;
    int patron = -1;
    std::string categoria;
};

struct TNodo {
    std::string id;
    TTipoNodo tipo = TTipoNodo::Union;
    double elevacion = 0.0;  // ft; a reservoir's head (a tank of diameter 0 is read as a
                             // reservoir whose head is its elevation plus initial level)

    // Junctions: at least one category; those of [DEMANDS] replace the demand of [JUNCTIONS].
    std::vector<TDemanda> demandas;
    // Emitter: q (cfs) = coefEmisor * (pressure head in ft) ^ exponent of the options.
    double coefEmisor = 0.0;

    // Reservoirs: head pattern (index, -1 for none). Tanks: unused.
    int patron = -1;

    // Tanks. Levels are heights (ft) above the elevation; the volumes (ft3) and the area
    // (ft2) are derived at open time (see CalcularGeometriaTanque).
    double nivelInicial = 0.0;
    double nivelMin = 0.0;
    double nivelMax = 0.0;
    double diametro = 0.0;         // ft
    double volumenMinDato = 0.0;   // ft3, as written in the file
    int curvaVolumen = -1;         // curve index, -1 for none
    bool desborde = false;         // "YES" in the overflow column
    double area = 0.0;             // ft2 (mean area with a volume curve)
    double volumenMin = 0.0;
    double volumenMax = 0.0;
    double volumenInicial = 0.0;
    // Volume curve in internal units: depth (ft) against volume (ft3), in the file's order.
    std::vector<double> curvaNivel, curvaVolumenFt3;

    double calidadInicial = 0.0;  // read, not used
};

struct TLinea {
    std::string id;
    TTipoLinea tipo = TTipoLinea::Tubo;
    int nodo1 = -1;
    int nodo2 = -1;

    double longitud = 0.0;    // ft
    double diametro = 0.0;    // ft
    double rugosidad = 0.0;   // H-W C; D-W absolute roughness in ft; C-M Manning's n
    double coefMenores = 0.0; // minor-loss coefficient K (dimensionless)
    TEstadoLinea estadoInicial = TEstadoLinea::Abierto;

    // Valves: setting in internal units (PRV, PSV, PBV: pressure head in ft; FCV: cfs;
    // TCV: loss coefficient). GPV: its head-loss curve below.
    double consigna = 0.0;

    // Pumps: a head curve (tipoBomba Potencial or Personalizada) or constant power (potencia,
    // hp). curvaQ/curvaH hold the pump's head curve (q cfs, h ft) or the GPV's head-loss curve
    // (q cfs, loss ft), in the file's order.
    TTipoBomba tipoBomba = TTipoBomba::SinCurva;
    int curva = -1;          // curve index, -1 for none
    double potencia = 0.0;   // hp
    double velocidad = 1.0;  // initial relative speed
    int patron = -1;         // speed pattern, -1 for none
    std::vector<double> curvaQ, curvaH;

    // Set when a value the resistance or minor-loss terms depend on changed after open
    // (ENsetlinkvalue); the solver recomputes those terms and clears it.
    bool recalcular = false;

    double kBulk = 0.0, kWall = 0.0;  // read, not used
};

struct TPatron {
    std::string id;
    std::vector<double> factores;
};

struct TCurva {
    std::string id;
    std::vector<double> x, y;  // file units, in file order
};

struct TOpciones {
    TUnidadCaudal unidadCaudal = TUnidadCaudal::GPM;
    TFormulaPerdidas formula = TFormulaPerdidas::HW;
    TUnidadPresion unidadPresion = TUnidadPresion::PSI;
    double viscosidadRelativa = 1.0;
    double gravedadEspecifica = 1.0;
    int ensayos = 200;
    double precision = 0.001;
    // "Unbalanced": -1 stops; n >= 0 continues n more trials.
    int ensayosExtra = -1;
    int frecuenciaVerificacion = 2;   // CHECKFREQ
    int maxVerificacion = 10;         // MAXCHECK
    double limiteAmortiguacion = 0.0; // DAMPLIMIT
    double errorCarga = 0.0;          // HEADERROR (ft)
    double cambioCaudal = 0.0;        // FLOWCHANGE (cfs)
    double multiplicadorDemanda = 1.0;
    std::string idPatronPorDefecto = "1";
    int patronPorDefecto = -1;        // index of the default pattern, -1 when it does not exist
    double exponenteEmisor = 0.5;
    // Pressure-driven demands (PDA) and their pressures (ft); DDA when false.
    bool demandaPorPresion = false;
    double presionMinima = 0.0, presionRequerida = 0.1, exponentePresion = 0.5;
};

// Times in seconds, already adjusted as the toolkit does (hydraulic step not above the pattern
// and report steps, and so on).
struct TTiempos {
    long duracion = 0;
    long pasoHidraulico = 3600;
    long pasoCalidad = 0;
    long pasoPatron = 3600;
    long inicioPatron = 0;
    long pasoInforme = 3600;
    long inicioInforme = 0;
    long pasoReglas = 0;
    long horaInicio = 0;
    int estadistica = 0;
};

// Factors from internal units to file units (file value = internal value x factor).
struct TFactores {
    double caudal = 1.0;     // cfs -> flow unit
    double longitud = 1.0;   // ft -> ft or m (lengths, elevations, heads, levels)
    double diametro = 1.0;   // ft -> in or mm
    double presion = 1.0;    // ft of head -> psi, kPa or m
    double volumen = 1.0;    // ft3 -> ft3 or m3
    double potencia = 1.0;   // hp -> hp or kW
    double rugosidadDW = 1.0;// ft -> millifeet or mm
    double velocidad = 1.0;  // ft/s -> ft/s or m/s
};

// Solution of the last hydraulic step, written by the solver (sizes nodos and lineas). The
// reader fills it with the starting state: heads at the elevations (tanks at their initial
// level), no flows, the links' initial status and setting.
struct TResultados {
    long tiempo = 0;                // hydraulic time of the solution, s
    std::vector<double> carga;      // node head, ft
    std::vector<double> demanda;    // node outflow (demand plus emitter; net for tanks), cfs
    std::vector<double> caudal;     // link flow, cfs
    std::vector<TEstadoLinea> estado; // current link status
    std::vector<double> consigna;   // current setting (pump speed; valve setting, internal)
};

// State the hydraulic solver keeps for an open project; destroyed with the project, which
// tidies up an open hydraulic run when the project is closed. The solver reads the nodes'
// elevations (reservoir heads) and emitter coefficients afresh at every solution, since the
// program changes them between solutions, and recomputes a link's terms when its recalcular
// flag is set.
class TEstadoSolver {
public:
    virtual ~TEstadoSolver() = default;
};

struct TProyecto {
    std::string titulo;
    std::vector<TNodo> nodos;
    std::vector<TLinea> lineas;
    std::vector<TPatron> patrones;
    std::vector<TCurva> curvas;
    TOpciones opciones;
    TTiempos tiempos;
    TFactores factores;
    int nUniones = 0;
    int nTanques = 0;  // reservoirs and tanks
    std::unordered_map<std::string, int> indiceNodo, indiceLinea, indicePatron, indiceCurva;

    TResultados resultados;
    std::unique_ptr<TEstadoSolver> solver;

    // Index by ID, -1 when unknown.
    int BuscarNodo(const std::string& id) const;
    int BuscarLinea(const std::string& id) const;
    int BuscarPatron(const std::string& id) const;
    int BuscarCurva(const std::string& id) const;
};

// Cubic feet per second in one unit of each flow unit.
double FactorCaudal(TUnidadCaudal unidad);
bool EsUnidadSI(TUnidadCaudal unidad);

// Factors for the options' flow unit, pressure unit and specific gravity.
TFactores CalcularFactores(const TOpciones& opciones);

// File units of one internal unit of a valve's setting: the pressure factor for PRV, PSV and
// PBV, the flow factor for FCV, 1 for the others (a TCV's loss coefficient).
double FactorConsigna(const TFactores& factores, TTipoLinea tipo);

// Emitter coefficient between the file's units (flow / pressure^exponent) and the internal
// form of TNodo::coefEmisor.
double EmisorAInterno(const TProyecto& proyecto, double coeficiente);
double EmisorAArchivo(const TProyecto& proyecto, double coeficiente);

// Pattern multiplier of a period counted from 0, cyclic; 1 for index -1.
double FactorPatron(const TProyecto& proyecto, int patron, long periodo);

// Converts a pump's or GPV's curve to curvaQ/curvaH in internal units and, for a pump with a
// head curve, sets its type (one point, or three from zero flow: Potencial; else
// Personalizada). Returns 0, 206 for a missing curve, 226 for a pump without curve or power,
// or 227 when the toolkit refuses the pump's curve.
int PrepararCurvaLinea(TProyecto& proyecto, TLinea& linea);

// Head-gain law of a pump: constant power, or the fit of its curvaQ/curvaH.
TCurvaBomba CurvaDeBomba(const TLinea& bomba);

// Area, volumes and volume curve of a tank in internal units; with a volume curve the area
// and diameter are the mean ones between the minimum and maximum levels. Returns 0, or 225
// when the levels are out of order.
int CalcularGeometriaTanque(TProyecto& proyecto, TNodo& tanque);

// Volume (ft3) of a tank at a level (ft above its elevation) and the reverse.
double VolumenTanque(const TNodo& tanque, double nivel);
double NivelTanque(const TNodo& tanque, double volumen);

}  // namespace nalvoend
