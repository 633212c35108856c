#pragma once
// Energy-surplus indicators of a solved network above a target pressure (resilience index,
// leakage index, power supplied and dissipated) and the rehabilitation study: step by step one
// pipe gets the next commercial diameter, the reservoir heads follow the minimum pressure, and
// indicators, cost and return of every step are recorded. The study solves with the toolkit
// calculator "EPANET" and leaves "SPARSE_SOLVER" selected.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "logica/calculoHidraulico/ResilienciaVO.h"
#include "logica/calculoHidraulico/TuboResiliencia.h"
#include "logica/utilidades/MatrizMatematica.h"
#include "logica/utilidades/NalvoError.h"

class TMatrizGenerica;
class TModeloProgresoProceso;
class TRed;
class TTubo;

class TResiliencia {
public:
    // The process-wide object, created with a target pressure of 15 m.
    static TResiliencia& GetInstance();

    // Pass cap of the head-raising loop of AjustarEmbalses.
    static constexpr int kMaxElevacionesEmbalses = 100;

    void SetRed(TRed* Red) { red_ = Red; }
    TRed* GetRed() const { return red_; }
    void SetPresionObjetivo(double P) { parametros_.PresionObjetivo = P; }
    double GetPresionObjetivo() const { return parametros_.PresionObjetivo; }
    double GetRugosidadRehabilitacion() const { return parametros_.Rugosidad; }
    void SetRugosidadRehabilitacion(double Rugosidad) { parametros_.Rugosidad = Rugosidad; }

    // ---- Rehabilitation study ---------------------------------------------------------------
    // Every parameter and the network of the record; the record's leakage-index heads go onto
    // the network's reservoirs and are kept.
    void SetParametros(const TResilienciaVO& Parametros);
    // Reservoir heads by position; a record without heads (n = 0) leaves them alone.
    void SetAlturasEmbalses(const TVO_IANC& R);
    // The study on the network of the parameters. Whatever happens, it ends with a mode-6
    // solution and "SPARSE_SOLVER" selected.
    void Calcular(TModeloProgresoProceso& Progreso);
    // Gives the network the first n recorded steps and solves it with "EPANET".
    void AplicarRehabilitacion(int n);
    // One row per step of the last study (14 value columns; steps not reached hold zeros).
    void GetTablaResultados(TMatrizGenerica& Matriz) const;
    // One row per rehabilitated pipe in ID order; the list is emptied afterwards.
    void GetTablaTuberias(TMatrizGenerica& Matriz);

    // Solve in mode 0, then cost, benefit, saving, rate of return and the other indicators.
    void Evaluar();
    // The next pipe by the ranking method; null when none can be selected.
    TTubo* SeleccionarTubo();
    // Moves the reservoir heads so that the minimum pressure stays just above (1 + m) P*.
    void AjustarEmbalses();
    void SetEmisores(double Coeficiente, double Exponente);
    // Sum over reservoirs of (H - Zmin) times the |Q| leaving them.
    double CalcularPotenciaDisponible() const;
    // Sum over rehabilitated pipes of K L De^X, De the outer diameter in mm.
    double CalcularCosto() const;
    // Yearly value of the leakage saved since the start of the study; solves in mode 5.
    double CalcularAhorro();
    // The saving over N periods under inflation g and discount r; solves in mode 5.
    double CalcularBeneficio();
    // Lowest junction pressure head; a NaN is refused.
    double GetPresionMinima() const;
    // The leakage reduction of a first rehabilitation at the junctions at both ends.
    static void ReducirFugasExtremos(TTubo& Tubo);

    // Ir = sum (qd + qe)(H - Z - P*) / (Pin - sum (qd + qe)(Z + P*)) on the latest solution.
    double GetIndiceResiliencia() const;
    // Qe / (Qe + Qd).
    double CalcularIANC() const;
    // Sum over sources of H times the |Q| of the arcs leaving them.
    double CalcularPotenciaEntrada() const;
    // Sum over arcs of |Q| times the head difference of their ends.
    double CalcularPotenciaDisipada() const;
    // Pressure-head spread over the junctions: uniformity (sum p - n P*) / (n (pmax - P*)), 0
    // when pmax = P*; sample standard deviation, 0 with one junction; range pmax - pmin.
    double CalcularUniformidad() const;
    double CalcularDesviacionPresiones() const;
    double CalcularRangoPresiones() const;
    // Back to the state of creation (used by tests).
    void Reiniciar();

    // Rate e with sum k=1..N ((1 + g) / (1 + e))^k = Costo / Ahorro, searched in at most 100
    // steps; a positive search that runs out, or a zero saving, gives -10000.
    static double CalcularTasaRetorno(double Costo, double Ahorro, double g, int N);

private:
    // Indicators of the latest evaluation, in the order of the results table.
    enum TIndicador {
        kCosto,
        kBeneficio,
        kTasaRetorno,  // percent
        kAhorro,
        kIndiceResiliencia,
        kUniformidad,
        kDesviacion,
        kRango,
        kIANC,  // percent
        kDisipadaEntrada,
        kDisipadaDisponible,
        kSumaCargas,
        kPresionMinima,
        kNumIndicadores
    };

    TResiliencia() = default;
    TRed& Red() const;
    std::vector<double> Presiones() const;
    void Resolver(int Modo);
    // (1 + m) P*.
    double PresionMantener() const;
    // The emitters of the leakage mode of the parameters.
    void AplicarOpcionIANC();
    void Estudio(TModeloProgresoProceso& Progreso);
    // Gives the pipe the next diameter and the rehabilitation roughness and records it.
    void Rehabilitar(TTubo& Tubo);
    // Column of the results with the pipe's ID text, its diameter and the indicators.
    void Registrar(int Columna, const std::string& TuboID, double Diametro);
    // The reservoirs' tracer values after marking the water of the last rehabilitated pipe.
    std::vector<double> PesosEmbalses();

    TRed* red_ = nullptr;
    TResilienciaVO parametros_;
    std::vector<double> alturasEmbalses_;
    double zMinima_ = 0;
    double consumoInicial_ = 0;
    double iancInicial_ = 0;
    std::string ultimoTubo_;
    std::array<double, kNumIndicadores> indicadores_{};
    // Rows: diameter and the indicators; one column per recorded step. The pipe IDs of the
    // columns are kept as text beside it, so any ID works.
    std::unique_ptr<TMatrizMatematica> resultados_;
    std::vector<std::string> tubosResultados_;
    int pasosRegistrados_ = 0;
    std::map<std::string, TTuboResiliencia> tubosRehabilitados_;
};
