/*
 * Measures how well a network is served and studies its rehabilitation one pipe at a time.
 * Calcular solves the base state, then repeats a cycle: choose a pipe, enlarge it, shift the
 * reservoir heads towards the pressure to keep, evaluate the indicators and record them as a
 * column. The indicator methods read the network's latest solution, so a solve must come before
 * them. AplicarRehabilitacion later replays the recorded columns on the network. SetParametros
 * comes first, because the work is done directly on the network it supplies.
 */
#include "logica/calculoHidraulico/Resiliencia.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>

#include "logica/calculoHidraulico/CalculadoraToolkit.h"
#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/calculoHidraulico/SeleccionTuboRehabilitacion.h"
#include "logica/diseno/AproximadorDiametros.h"
#include "logica/diseno/Costo.h"
#include "logica/red/Embalse.h"
#include "logica/red/Fuente.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/MatrizGenerica.h"
#include "logica/utilidades/ModeloProgresoProceso.h"
#include "logica/utilidades/UtilidadesNumericas.h"

namespace {

// Every item must be a pipe, as the cast is unchecked. Signs are dropped because a negative flow
// only means that water runs against the pipe's drawn direction.
double SumaAbsoluta(TListaGenerica& Arcos) {
    double suma = 0;
    for (TItem* item : RedAuxiliar::Elementos(Arcos)) suma += std::fabs(static_cast<TTubo*>(item)->GetCaudal());
    return suma;
}

double Carga(TUnion& Union) {
    if (auto* fuente = dynamic_cast<TFuente*>(&Union)) return fuente->GetLGH();
    return Union.GetValor("LGH");
}

// Sum k=1..N of ((1 + g) / (1 + e))^k.
double SerieDescontada(double g, double e, int N) {
    double suma = 0;
    for (int k = 1; k <= N; ++k) suma += std::pow((1 + g) / (1 + e), k);
    return suma;
}

// Marks that no rate was found. Evaluar multiplies rates by 100, so the indicator then holds
// -1000000.
constexpr double kSinRetorno = -10000;
// 365 days of 86400 seconds.
constexpr double kSegundosAnio = 3.1536e7;
// A minimum pressure this close below the pressure to keep has reached it: the heads written
// for the toolkit carry 15 significant digits, so smaller raises are lost.
constexpr double kToleranciaPresion = 1e-6;

// The order of this list is the index shared by the stored heads, the weights and the saved heads,
// so it must stay the same during a study.
std::vector<TEmbalse*> Embalses(TRed& Red) {
    std::vector<TEmbalse*> embalses;
    auto lista = Red.GetListaEmbalses();
    for (TItem* item : RedAuxiliar::Elementos(*lista)) embalses.push_back(static_cast<TEmbalse*>(item));
    return embalses;
}

}  // namespace

TResiliencia& TResiliencia::GetInstance() {
    static TResiliencia instancia;
    return instancia;
}

// Also forgets the network, so SetParametros is needed before further use.
void TResiliencia::Reiniciar() {
    red_ = nullptr;
    parametros_ = TResilienciaVO();
    alturasEmbalses_.clear();
    zMinima_ = 0;
    consumoInicial_ = 0;
    iancInicial_ = 0;
    ultimoTubo_.clear();
    indicadores_.fill(0);
    resultados_.reset();
    tubosResultados_.clear();
    pasosRegistrados_ = 0;
    tubosRehabilitados_.clear();
}

TRed& TResiliencia::Red() const {
    Verificar(red_ != nullptr, "[TResiliencia] No hay red asignada.");
    return *red_;
}

// Surplus power at the nodes divided by the most that could be surplus. One node with q 1,
// elevation 10, target pressure 15 and head 30, fed from a head of 40, gives (30 - 25) / (40 - 25)
// = 0.33.
double TResiliencia::GetIndiceResiliencia() const {
    TRed& red = Red();
    double consumo = 0;
    double numerador = 0;
    double minimo = 0;
    for (TItem* item : RedAuxiliar::Elementos(red.GetListaNodos())) {
        auto* nodo = static_cast<TNodo*>(item);
        // The demand of the step the results are of: the hour of an extended-period run.
        double q = nodo->GetValor("DEMANDA_ACTUAL") + nodo->GetValor("CAUDAL_EMISOR");
        consumo += q;
        numerador += q * (nodo->GetValor("LGH") - (nodo->GetZ() + GetPresionObjetivo()));
        minimo += q * (nodo->GetZ() + GetPresionObjetivo());
    }
    double suministro = 0;
    double potencia = 0;
    for (TItem* item : RedAuxiliar::Elementos(red.GetListaFuentes())) {
        auto* fuente = static_cast<TFuente*>(item);
        // Both lists count, since a pipe may be drawn towards the source it leaves.
        double qs = SumaAbsoluta(*fuente->GetArcosSalida()) + SumaAbsoluta(*fuente->GetArcosEntrada());
        suministro += qs;
        potencia += qs * fuente->GetLGH();
    }
    // Sources that deliver less than is consumed are scaled up to the consumption.
    if (suministro < consumo) potencia *= TUtilidadesNumericas::Dividir(consumo, suministro);
    return TUtilidadesNumericas::Dividir(numerador, potencia - minimo);
}

// Emitter outflow as a fraction of all the water leaving: 2 of emitters and 8 of demand give 0.2.
double TResiliencia::CalcularIANC() const {
    double Qe = Red().GetCaudalEmisorTotal();
    return TUtilidadesNumericas::Dividir(Qe, Qe + Red().GetDemandaTotal());
}

double TResiliencia::CalcularPotenciaEntrada() const {
    double potencia = 0;
    for (TItem* item : RedAuxiliar::Elementos(Red().GetListaFuentes())) {
        auto* fuente = static_cast<TFuente*>(item);
        potencia += fuente->GetLGH() * SumaAbsoluta(*fuente->GetArcosSalida());
    }
    return potencia;
}

// Flow times head loss, whichever way the water runs. The specific weight is left out here and in
// the other powers, because they are only used in ratios, where it cancels.
double TResiliencia::CalcularPotenciaDisipada() const {
    double potencia = 0;
    for (TItem* item : RedAuxiliar::Elementos(Red().GetListaTubos())) {
        auto* tubo = static_cast<TTubo*>(item);
        potencia += std::fabs(tubo->GetCaudal()) * std::fabs(Carga(*tubo->GetUnionIni()) - Carga(*tubo->GetUnionFin()));
    }
    return potencia;
}

// Finds the rate e at which the discounted series equals a, the cost divided by the yearly saving.
// A cost of 100, a saving of 50, g 0 and N 3 give a = 2 and e of about 0.234.
double TResiliencia::CalcularTasaRetorno(double Costo, double Ahorro, double g, int N) {
    if (Ahorro == 0) return kSinRetorno;
    double a = Costo / Ahorro;
    // The series falls as e grows. If a is at least the series at rate 0, the answer cannot be
    // positive and the search starts from -0.9.
    double e = a >= SerieDescontada(g, 0, N) ? -0.9 : 0.9;
    bool positiva = e > 0;
    double paso = e * 0.1;
    int c = 1;
    double d = a - SerieDescontada(g, e, N);
    int pasos = 0;
    for (; std::fabs(d) > 0.00005 && pasos < 100; ++pasos) {
        // A negative d means the series is still above a, so e is too low and must rise.
        e += d < 0 ? std::fabs(paso) : -std::fabs(paso);
        double nueva = a - SerieDescontada(g, e, N);
        if (std::isnan(nueva)) throw NalvoError("[TResiliencia.CalcularTasaRetorno] La tasa de retorno no es un número.");
        // Each change of sign means the root was passed, so the step shrinks to a tenth of its
        // share of e: first 0.1 e, then 0.01 e, and so on.
        if ((nueva < 0) != (d < 0)) ++c;
        d = nueva;
        paso = e * std::pow(0.1, c);
    }
    // A negative saving ends here: a is negative, no rate matches it, and e climbs until the 100
    // steps are spent. A search begun at -0.9 returns its last e instead.
    if (positiva && pasos == 100 && std::fabs(d) > 0.00005) return kSinRetorno;
    return e;
}

// Head minus elevation of each node. It throws for a network without nodes, so callers may take a
// maximum or minimum without checking.
std::vector<double> TResiliencia::Presiones() const {
    std::vector<double> presiones;
    for (TItem* item : RedAuxiliar::Elementos(Red().GetListaNodos())) {
        auto* nodo = static_cast<TNodo*>(item);
        presiones.push_back(nodo->GetValor("LGH") - nodo->GetZ());
    }
    Verificar(!presiones.empty(), "[TResiliencia] La red no tiene nudos.");
    return presiones;
}

// Mean excess over the target divided by the largest excess. Pressures of 20, 25 and 30 with a
// target of 15 give 10 / 15 = 0.67; equal pressures give 1.
double TResiliencia::CalcularUniformidad() const {
    std::vector<double> p = Presiones();
    double n = static_cast<double>(p.size());
    double exceso = *std::max_element(p.begin(), p.end()) - GetPresionObjetivo();
    if (exceso == 0) return 0;
    return (std::accumulate(p.begin(), p.end(), 0.0) - n * GetPresionObjetivo()) / (n * exceso);
}

// Sample deviation, dividing by n - 1, so a single node is answered with 0 beforehand.
double TResiliencia::CalcularDesviacionPresiones() const {
    std::vector<double> p = Presiones();
    if (p.size() < 2) return 0;
    double media = std::accumulate(p.begin(), p.end(), 0.0) / static_cast<double>(p.size());
    double suma = 0;
    for (double valor : p) suma += (valor - media) * (valor - media);
    return std::sqrt(suma / static_cast<double>(p.size() - 1));
}

double TResiliencia::CalcularRangoPresiones() const {
    std::vector<double> p = Presiones();
    auto [menor, mayor] = std::minmax_element(p.begin(), p.end());
    return *mayor - *menor;
}

// ---- Rehabilitation study -------------------------------------------------------------------

void TResiliencia::Resolver(int Modo) { TControlCalculoHidraulico::GetInstance().Calcular(Modo, Red()); }

// A margin of 0.1 on a target of 20 gives 22.
double TResiliencia::PresionMantener() const { return (1 + parametros_.Margen) * GetPresionObjetivo(); }

double TResiliencia::GetPresionMinima() const {
    std::vector<double> p = Presiones();
    // A NaN would make the minimum meaningless, and the loop in AjustarEmbalses would take it for
    // a pressure that has been reached.
    if (std::any_of(p.begin(), p.end(), [](double v) { return std::isnan(v); }))
        throw NalvoError("[TResiliencia] La presión de un nudo no es un número.");
    return *std::min_element(p.begin(), p.end());
}

void TResiliencia::SetParametros(const TResilienciaVO& Parametros) {
    Verificar(Parametros.Red != nullptr, "[TResiliencia.SetParametros] El registro no tiene la red a evaluar.");
    parametros_ = Parametros;
    // Assigned before the heads, because SetAlturasEmbalses reaches the reservoirs through Red().
    red_ = Parametros.Red;
    SetAlturasEmbalses(Parametros.VO_IANC);
}

void TResiliencia::SetAlturasEmbalses(const TVO_IANC& R) {
    std::vector<TEmbalse*> embalses = Embalses(Red());
    Verificar(R.n >= 0 && R.n <= static_cast<int>(R.Cargas.size()) && R.n <= static_cast<int>(embalses.size()),
              "[TResiliencia.SetAlturasEmbalses] Hay " + std::to_string(R.n) + " cargas para " +
                  std::to_string(embalses.size()) + " embalses.");
    // The heads are kept as well as applied, so that AplicarRehabilitacion can start from them
    // again. Reservoirs beyond the first n keep their heads.
    alturasEmbalses_.assign(R.Cargas.begin(), R.Cargas.begin() + R.n);
    for (std::size_t i = 0; i < alturasEmbalses_.size(); ++i) embalses[i]->SetLGH(alturasEmbalses_[i]);
}

void TResiliencia::SetEmisores(double Coeficiente, double Exponente) {
    for (TItem* item : RedAuxiliar::Elementos(Red().GetListaNodos())) {
        auto* nodo = static_cast<TNodo*>(item);
        nodo->SetCoeficienteEmisor(Coeficiente);
        nodo->SetExponenteEmisor(Exponente);
    }
}

// Option 0 gives all nodes the study's emitter, option 1 sets the coefficient to zero, and option
// 2 leaves each node's own.
void TResiliencia::AplicarOpcionIANC() {
    switch (parametros_.OpcionIANC) {
        case 0: SetEmisores(parametros_.CoeficienteEmisor, parametros_.ExponenteEmisor); break;
        case 1: SetEmisores(0, parametros_.ExponenteEmisor); break;
        case 2: break;
        default:
            throw NalvoError("[TResiliencia] La opción de I.A.N.C. " + std::to_string(parametros_.OpcionIANC) +
                             " no existe.");
    }
}

// Runs only at a pipe's first rehabilitation, so enlarging it again does not lower the leakage at
// its ends a second time. Ends that are not nodes are passed over.
void TResiliencia::ReducirFugasExtremos(TTubo& Tubo) {
    for (TUnion* extremo : {Tubo.GetUnionIni(), Tubo.GetUnionFin()}) {
        if (auto* nodo = dynamic_cast<TNodo*>(extremo)) {
            nodo->IncrementarRehabilitados();
            nodo->ReducirCoeficienteEmisor();
        }
    }
}

// Head is measured above the lowest node, so zMinima_ must have been set by Estudio.
double TResiliencia::CalcularPotenciaDisponible() const {
    double potencia = 0;
    for (TEmbalse* embalse : Embalses(Red()))
        potencia += (embalse->GetLGH() - zMinima_) * SumaAbsoluta(*embalse->GetArcosSalida());
    return potencia;
}

// Each rehabilitated pipe is charged once, for its latest diameter, even if it was enlarged in
// several steps.
double TResiliencia::CalcularCosto() const {
    const TCosto& costo = TCosto::GetInstance();
    double total = 0;
    for (const auto& [id, rehabilitado] : tubosRehabilitados_) {
        const double d = rehabilitado.GetDiametroNuevo() * 1000;
        // The cost law works on the outer diameter: 100 becomes 100 + 2 x 5.2616 = 110.5232.
        const double exterior = d + 2 * (0.0526 * d + 0.0016);
        total += costo.GetCoeficiente1() * Red().GetTubo(id)->GetLongitud() * std::pow(exterior, costo.GetExponente1());
    }
    return total;
}

// Solves the network first, so it alters the current results. Consumption times the leakage
// fraction is the leaked flow, and the saving is its drop since the base state over a year, at the
// water price; it is negative if leakage grew.
double TResiliencia::CalcularAhorro() {
    Resolver(5);
    const double consumo = Red().GetDemandaTotal() + Red().GetCaudalEmisorTotal();
    return (consumoInicial_ * iancInicial_ - consumo * CalcularIANC()) * parametros_.CostoAgua * kSegundosAnio;
}

// The saving of one year, brought to present value over NumPeriodos years of inflation and
// discount.
double TResiliencia::CalcularBeneficio() {
    return CalcularAhorro() * SerieDescontada(parametros_.Inflacion, parametros_.TasaDescuento, parametros_.NumPeriodos);
}

// The hydraulic indicators describe the solution left by the solve inside CalcularAhorro, so they
// must be computed after it.
void TResiliencia::Evaluar() {
    Resolver(0);
    auto& x = indicadores_;
    x[kCosto] = CalcularCosto();
    x[kBeneficio] = CalcularBeneficio();
    x[kAhorro] = CalcularAhorro();
    // Without cost, as in the base state, there is nothing to recover and the rate is 0.
    x[kTasaRetorno] =
        x[kCosto] > 0
            ? 100 * CalcularTasaRetorno(x[kCosto], x[kAhorro], parametros_.Inflacion, parametros_.NumPeriodos)
            : 0;
    x[kIndiceResiliencia] = GetIndiceResiliencia();
    x[kUniformidad] = CalcularUniformidad();
    x[kDesviacion] = CalcularDesviacionPresiones();
    x[kRango] = CalcularRangoPresiones();
    x[kIANC] = 100 * CalcularIANC();
    const double disipada = CalcularPotenciaDisipada();
    x[kDisipadaEntrada] = TUtilidadesNumericas::Dividir(disipada, CalcularPotenciaEntrada());
    x[kDisipadaDisponible] = TUtilidadesNumericas::Dividir(disipada, CalcularPotenciaDisponible());
    x[kSumaCargas] = 0;
    for (TEmbalse* embalse : Embalses(Red())) x[kSumaCargas] += embalse->GetLGH();
    x[kPresionMinima] = GetPresionMinima();
}

TTubo* TResiliencia::SeleccionarTubo() {
    return TSeleccionTuboRehabilitacion(*this, Red(), parametros_, PresionMantener()).SeleccionarTubo();
}

// Shares out a head change among the reservoirs, in the order of Embalses. A single reservoir
// takes all of it; with several, each takes the share of water it supplies to the last
// rehabilitated pipe, so ultimoTubo_ must name a pipe of the network.
std::vector<double> TResiliencia::PesosEmbalses() {
    TRed& red = Red();
    std::vector<TEmbalse*> embalses = Embalses(red);
    if (embalses.size() == 1) {
        embalses.front()->SetTrazador(100);
    } else {
        // The water of the union upstream of the last rehabilitated pipe, traced back.
        TTubo* tubo = red.GetTubo(ultimoTubo_);
        // Positive flow runs from the initial to the final union.
        TUnion* arriba = tubo->GetCaudal() >= 0 ? tubo->GetUnionIni() : tubo->GetUnionFin();
        if (auto* nodo = dynamic_cast<TNodo*>(arriba))
            nodo->SetTrazador(100);
        else if (auto* fuente = dynamic_cast<TFuente*>(arriba))
            fuente->SetTrazador(100);
        red.CalcularTrazadorInverso(arriba->GetID());
    }
    std::vector<double> pesos;
    for (TEmbalse* embalse : embalses) {
        const double trazador = embalse->GetTrazador();
        if (std::isnan(trazador))
            throw NalvoError("[TResiliencia.AjustarEmbalses] El trazador del embalse " + embalse->GetID() +
                             " no es un número.");
        // Values above 1 are taken as percentages: 80 becomes 0.8.
        pesos.push_back(trazador > 1 ? trazador / 100 : trazador);
    }
    return pesos;
}

// Moves the reservoirs so that the lowest pressure meets the one to keep. With 22 to keep, a
// minimum of 25 and weights 0.75 and 0.25, the heads drop by 2.25 and 0.75.
void TResiliencia::AjustarEmbalses() {
    const double Pt = PresionMantener();
    Resolver(5);
    Resolver(5);
    if (GetPresionMinima() < GetPresionObjetivo()) Resolver(5);
    const double a = GetPresionMinima() - Pt;
    // Taken before any head moves, so the weights reflect the flows just solved. They stay fixed
    // through the raises below.
    const std::vector<double> pesos = PesosEmbalses();
    std::vector<TEmbalse*> embalses = Embalses(Red());
    std::vector<double> guardadas;
    for (std::size_t i = 0; i < embalses.size(); ++i) {
        guardadas.push_back(embalses[i]->GetLGH());
        embalses[i]->SetLGH(guardadas[i] - a * pesos[i]);
    }
    Resolver(5);
    Resolver(5);
    // A head change does not shift pressures exactly one for one, so what is still lacking is
    // added and solved again until it is within the tolerance or the limit of raises is reached.
    for (int elevacion = 0;; ++elevacion) {
        const double pmin = GetPresionMinima();
        if (!(Pt - pmin > kToleranciaPresion)) break;
        if (elevacion == kMaxElevacionesEmbalses)
            throw NalvoError("[TResiliencia.AjustarEmbalses] La presión mínima (" + FormatearReal(pmin) +
                             ") no alcanza " + FormatearReal(Pt) + " tras " +
                             std::to_string(kMaxElevacionesEmbalses) + " elevaciones de los embalses.");
        for (std::size_t i = 0; i < embalses.size(); ++i)
            embalses[i]->SetLGH(embalses[i]->GetLGH() - (pmin - Pt) * pesos[i]);
        Resolver(5);
        Resolver(5);
    }
    // Rehabilitation must not demand more head than before: if even one reservoir ended higher,
    // all return to their saved heads. The network is not solved again here; the callers' next
    // Resolver does it.
    bool subio = false;
    for (std::size_t i = 0; i < embalses.size(); ++i) subio = subio || embalses[i]->GetLGH() > guardadas[i];
    if (subio)
        for (std::size_t i = 0; i < embalses.size(); ++i) embalses[i]->SetLGH(guardadas[i]);
}

void TResiliencia::Rehabilitar(TTubo& Tubo) {
    if (Tubo.GetNumRehabilitaciones() == 0) ReducirFugasExtremos(Tubo);
    Tubo.IncrementarRehabilitaciones();
    // Read before the enlargement, which overwrites it.
    const double anterior = Tubo.GetDiametro();
    TDiameterAproximer::GetInstance().AumentarDiametro(Tubo);
    Tubo.SetValor("RUGOSIDAD", parametros_.Rugosidad);
    // A pipe already on record keeps the diameter from before its first rehabilitation; only its
    // count and new diameter change.
    auto [it, nuevo] = tubosRehabilitados_.try_emplace(Tubo.GetID(), Tubo.GetID(), anterior);
    if (!nuevo) it->second.SetNumRehabilitaciones(it->second.GetNumRehabilitaciones() + 1);
    it->second.SetDiametroNuevo(Tubo.GetDiametro());
    ultimoTubo_ = Tubo.GetID();
}

// Column 0 is the base state and column k the state after step k. Row 0 holds the diameter and the
// rows below it the indicators.
void TResiliencia::Registrar(int Columna, const std::string& TuboID, double Diametro) {
    tubosResultados_.at(Columna) = TuboID;
    resultados_->SetValor(0, Columna, Diametro);
    for (int i = 0; i < kNumIndicadores; ++i) resultados_->SetValor(1 + i, Columna, indicadores_[i]);
    pasosRegistrados_ = Columna;
}

// Mode 6 is solved whether the study succeeds or throws, and a failure of that solve does not hide
// the study's error.
void TResiliencia::Calcular(TModeloProgresoProceso& Progreso) {
    Red();
    TCalculadoraToolkit calculadora;
    try {
        Estudio(Progreso);
    } catch (...) {
        // The study's own error is the one reported.
        try {
            Resolver(6);
        } catch (const std::exception&) {
        }
        throw;
    }
    Resolver(6);
}

void TResiliencia::Estudio(TModeloProgresoProceso& Progreso) {
    TRed& red = Red();
    // The base state uses one column, so 5 iterations allow at most 4 rehabilitations.
    const int columnas = parametros_.NumIteraciones;
    Verificar(columnas >= 1, "[TResiliencia.Calcular] El número de iteraciones debe ser al menos 1.");
    Verificar(red.GetListaTubos().Count() > 0, "[TResiliencia.Calcular] La red no tiene tubos.");
    if (parametros_.CriterioFin < 0 || parametros_.CriterioFin > 2)
        throw NalvoError("[TResiliencia.Calcular] El criterio de fin " + std::to_string(parametros_.CriterioFin) +
                         " no existe.");
    // Cleared only after the checks, so a rejected call leaves the earlier results in place.
    indicadores_.fill(0);
    tubosRehabilitados_.clear();
    resultados_.reset();
    tubosResultados_.clear();
    pasosRegistrados_ = 0;
    zMinima_ = std::numeric_limits<double>::infinity();
    for (TItem* item : RedAuxiliar::Elementos(red.GetListaNodos()))
        zMinima_ = std::min(zMinima_, static_cast<TNodo*>(item)->GetZ());
    // Emitters are set before the first solve, so the base consumption and leakage include them.
    AplicarOpcionIANC();
    Resolver(5);
    ultimoTubo_ = RedAuxiliar::Elementos(red.GetListaTubos()).front()->GetID();
    resultados_ = std::make_unique<TMatrizMatematica>(1 + kNumIndicadores, columnas);
    tubosResultados_.assign(columnas, "0");
    // Stored before Evaluar, because the savings are measured against these two values.
    consumoInicial_ = red.GetDemandaTotal() + red.GetCaudalEmisorTotal();
    iancInicial_ = CalcularIANC();
    TCosto::GetInstance().SetCoeficiente1(parametros_.CoeficienteCosto);
    TCosto::GetInstance().SetExponente1(parametros_.ExponenteCosto);
    Evaluar();
    Registrar(0, "0", 0);
    for (int i = 1; i < columnas; ++i) {
        const bool porRentabilidad = parametros_.CriterioFin == 1 || parametros_.CriterioFin == 2;
        // Stops once the previous step's benefit no longer exceeds its cost; that step stays
        // recorded. The base state has no cost to weigh, so the test starts at the second step.
        if (porRentabilidad && i > 1 && !(indicadores_[kBeneficio] - indicadores_[kCosto] > 0)) break;
        TTubo* tubo = SeleccionarTubo();
        // No pipe is worth rehabilitating, so the study ends early and the remaining columns keep
        // the ID "0".
        if (!tubo) break;
        Rehabilitar(*tubo);
        AjustarEmbalses();
        Evaluar();
        Registrar(i, tubo->GetID(), tubo->GetDiametro());
        if (parametros_.CriterioFin == 0) Progreso.Avanzar();
    }
}

// Needs a finished study; n = 0 only restores the starting emitters and heads.
void TResiliencia::AplicarRehabilitacion(int n) {
    TRed& red = Red();
    Verificar(n >= 0 && n <= pasosRegistrados_, "[TResiliencia.AplicarRehabilitacion] Hay " +
                                                    std::to_string(pasosRegistrados_) +
                                                    " pasos de rehabilitación calculados; se pidieron " +
                                                    std::to_string(n) + ".");
    TCalculadoraToolkit calculadora;
    AplicarOpcionIANC();
    Resolver(0);
    std::vector<TEmbalse*> embalses = Embalses(red);
    for (std::size_t i = 0; i < alturasEmbalses_.size() && i < embalses.size(); ++i)
        embalses[i]->SetLGH(alturasEmbalses_[i]);
    // Steps are replayed in order, because each head adjustment starts from the previous one and a
    // pipe chosen twice must end with its later diameter.
    for (int j = 1; j <= n; ++j) {
        TTubo* tubo = red.GetTubo(tubosResultados_[j]);
        tubo->SetValor("DIAMETRO", resultados_->GetValor(0, j));
        tubo->SetValor("RUGOSIDAD", parametros_.Rugosidad);
        if (tubo->GetNumRehabilitaciones() == 0) {
            tubo->IncrementarRehabilitaciones();
            ReducirFugasExtremos(*tubo);
        }
        ultimoTubo_ = tubo->GetID();
        AjustarEmbalses();
    }
    // The results match the heads left by the last adjustment.
    Resolver(0);
}

void TResiliencia::GetTablaResultados(TMatrizGenerica& Matriz) const {
    // Decimals of each indicator in the table.
    static constexpr std::array<int, kNumIndicadores> kDecimales = {0, 0, 2, 0, 5, 5, 5, 5, 5, 4, 4, 3, 3};
    // Without a study the table has no rows. Steps never reached still get a row.
    const int filas = resultados_ ? resultados_->GetNumColumnas() : 0;
    Matriz.SetNumColumnas(1 + kNumIndicadores);
    Matriz.SetNumFilas(filas);
    for (int k = 0; k < filas; ++k) {
        // Row 0 is left alone, and the sizes set above do not count row 0 or column 0.
        Matriz.SetCelda(0, k + 1, std::to_string(k));
        Matriz.SetCelda(1, k + 1, tubosResultados_[k]);
        for (int i = 0; i < kNumIndicadores; ++i)
            Matriz.SetCelda(2 + i, k + 1,
                            TUtilidadesNumericas::RedondearATexto(kDecimales[i], resultados_->GetValor(1 + i, k)));
    }
}

void TResiliencia::GetTablaTuberias(TMatrizGenerica& Matriz) {
    Matriz.SetNumColumnas(4);
    Matriz.SetNumFilas(static_cast<int>(tubosRehabilitados_.size()));
    int fila = 1;
    for (const auto& [id, rehabilitado] : tubosRehabilitados_) {
        Matriz.SetCelda(0, fila, std::to_string(fila));
        Matriz.SetCelda(1, fila, id);
        Matriz.SetCelda(2, fila, std::to_string(rehabilitado.GetNumRehabilitaciones()));
        Matriz.SetCelda(3, fila, FormatearReal(rehabilitado.GetDiametroAnterior()));
        Matriz.SetCelda(4, fila, FormatearReal(rehabilitado.GetDiametroNuevo()));
        ++fila;
    }
    // Reading the table uses up the records, so a second call gives no rows until another study
    // runs.
    tubosRehabilitados_.clear();
}
