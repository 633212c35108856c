#pragma once
// Pipe-diameter design by harmony search: a memory of commercial designs (harmonies) is
// improved by improvising new designs from it, each rated by its construction cost plus a
// penalty for every node below the minimum pressure. The process-wide object holds the
// parameters the design form fills and runs the design; a run writes six trace files in the
// current folder.
#include <array>
#include <string>
#include <vector>

#include "logica/diseno/CalculadorCosto.h"
#include "logica/utilidades/Matrix.h"

class TModeloProgresoProceso;
class TRed;
class TTubo;

class THarmonySearch {
public:
    static constexpr const char* kArchivoParametros = "Parámetros Harmony Search.txt";
    static constexpr const char* kMemoriaInicial = "MemoriaArmonicaInicial.txt";
    static constexpr const char* kCostosIniciales = "CostosMemoriaInicial.txt";
    static constexpr const char* kMemoriaFinal = "MemoriaArmonicaFinal.txt";
    static constexpr const char* kCostosFinales = "CostosMemoriaFinal.txt";
    static constexpr const char* kMejoresArmonias = "MatrizMejoresArmonias.txt";

    static THarmonySearch& GetInstance();

    int GetTMA() const { return TMA_; }
    double GetTCMA() const { return TCMA_; }
    double GetTEP() const { return TEP_; }
    double GetTAT() const { return TAT_; }
    int GetNI() const { return NI_; }
    double GetPA() const { return PA_; }
    double GetPB() const { return PB_; }
    double GetPresionMinima() const { return presionMinima_; }
    bool GetMemoriaInicialAleatoria() const { return memoriaAleatoria_; }
    bool GetEnjambreParticulas() const { return enjambre_; }
    void SetTMA(int Valor) { TMA_ = Valor; }
    void SetTCMA(double Valor) { TCMA_ = Valor; }
    void SetTEP(double Valor) { TEP_ = Valor; }
    void SetTAT(double Valor) { TAT_ = Valor; }
    void SetNI(int Valor) { NI_ = Valor; }
    void SetPA(double Valor) { PA_ = Valor; }
    void SetPB(double Valor) { PB_ = Valor; }
    void SetPresionMinima(double Valor) { presionMinima_ = Valor; }
    void SetMemoriaInicialAleatoria(bool Valor) { memoriaAleatoria_ = Valor; }
    void SetEnjambreParticulas(bool Valor) { enjambre_ = Valor; }
    // The defaults, both options off; the minimum pressure stays.
    void SetValoresPredeterminados();

    // A run on the network's arcs; Progreso advances once per improvisation. The network is
    // left with the best harmony's diameters and their steady results; a failed run gives
    // every arc back the diameter it had.
    void Disenar(TRed& Red, TModeloProgresoProceso& Progreso);
    // The improvisation counter of the last run and the infeasibility flag (1 or 0) of its
    // best harmony.
    std::array<int, 2> GetMejorArmonia() const;

    // The working state of the last run: the memory (a harmony a row), the memory costs and
    // infeasibility flags, the best harmony of every improvisation with its cost (last column).
    const TMatrix& GetMemoria() const { return memoria_; }
    const std::vector<double>& GetCostos() const { return costos_; }
    const std::vector<double>& GetInfactibles() const { return infactibles_; }
    const TMatrix& GetTablaMejores() const { return tablaMejores_; }
    int GetIndiceMejor() const { return mejor_; }

    // The penalised cost of the harmony on the network's arcs: construction cost plus, for
    // every node below the minimum pressure, (minimum - p)^2 x PA + PB; negative when some node
    // is below.
    double Evaluar(const TVector& Armonia);
    // Each value from a random memory row (or its neighbouring row), from the best row with the
    // swarm step, or a random commercial diameter.
    TVector Improvisar() const;
    // The first row with the lowest (highest) cost.
    int Mejor() const;
    int Peor() const;
    // An improvised harmony with its signed cost takes the worst row's place when its cost is
    // strictly lower and held by fewer than trunc(TMA / 5) + 1 rows; whether it did.
    bool Ofrecer(const TVector& Armonia, double CostoConSigno);
    // Sets the memory, its costs and flags (the run's working state), for the steps above.
    void SetMemoria(const TMatrix& Memoria, const std::vector<double>& CostosConSigno);

    // Parameters back to the defaults, minimum pressure 0, no working state (used by tests).
    void Reiniciar();

    THarmonySearch(const THarmonySearch&) = delete;
    THarmonySearch& operator=(const THarmonySearch&) = delete;

private:
    THarmonySearch();

    void Correr(TModeloProgresoProceso& Progreso);
    TVector ArmoniaVecina() const;
    TVector ArmoniaAleatoria() const;
    TVector Fila(int I) const;
    void Guardar(int I, const TVector& Armonia, double CostoConSigno);
    void FilaTabla(int R);
    void EscribirParametros() const;
    void EscribirMemoria(const char* Memoria, const char* Costos) const;
    static void EscribirMatriz(const TMatrix& Matriz, const char* Archivo);

    int TMA_ = 0;
    double TCMA_ = 0;
    double TEP_ = 0;
    double TAT_ = 0;
    int NI_ = 0;
    double presionMinima_ = 0;
    double PA_ = 0;
    double PB_ = 0;
    bool memoriaAleatoria_ = false;
    bool enjambre_ = false;

    TMatrix memoria_;
    std::vector<double> costos_;
    std::vector<double> infactibles_;
    TMatrix tablaMejores_;
    TRed* red_ = nullptr;
    std::vector<TTubo*> arcos_;
    TCalculadorCosto calculadorCosto_;
    int contador_ = 0;
    int mejor_ = -1;
};
