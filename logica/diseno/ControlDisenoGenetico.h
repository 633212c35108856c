#pragma once
// The process-wide controller of the genetic pipe design ("Algoritmo Genético"): evolves
// populations of commercial diameters rated by steady runs, cost and pressure deficit, keeps
// a pool of the ten best designs found, and applies one of them to the network on request.
// A design leaves the network with its previous diameters, tanks and results.
#include <memory>
#include <string>
#include <vector>

#include "logica/diseno/Calificador.h"
#include "logica/diseno/GeneracionDisenoGenetico.h"
#include "logica/diseno/Herencia.h"
#include "logica/diseno/ParametrosDisenoGeneticoOV.h"

class TControlCalculoHidraulico;
class TMatrizGenerica;
class TModeloProgresoProceso;
class TRed;
class TTanque;
class TTubo;

class TControlDisenoGenetico {
public:
    static TControlDisenoGenetico& GetInstance();

    static constexpr const char* kMensajeSinDiseno = "No hay un diseño genético calculado";
    // Size of the pool of best designs.
    static constexpr int kTamanoPool = 10;

    // A whole design with a copy of Parametros; Progreso advances once per generation. A
    // failure gives the network back its diameters and tanks, closes the toolkit and reaches
    // the caller.
    void Disenar(TRed& Red, const TParametrosDisenoGeneticoOV& Parametros, TModeloProgresoProceso& Progreso);
    TParametrosDisenoGeneticoOV& GetParametros() { return parametros_; }
    // The held parameters back to the defaults.
    TParametrosDisenoGeneticoOV& RestablecerParametros();

    // The pool: 4 columns and TamanoElite + 2 rows; row r = 1 .. TamanoElite the design of
    // rank r: generation, cost and deficit to 3 decimals, nodes with deficit.
    void GetTablaMejoresIndividuos(TMatrizGenerica& Matriz) const;
    struct TEstadisticas {
        int generacion;
        int nodosDeficit;
        double deficit;
        double costo;
    };
    // The pool's design of rank R, clamped to 1 .. 10.
    TEstadisticas DarStatsMejorIndividuo(int R) const;
    // Every arc of the designed network takes the diameter of the pool's design of rank R;
    // no run.
    void AplicarMejorIndividuo(int R);
    // The junctions of the designed network Red below Minima by the pressures of the best
    // design's rating run (DeficitPresion::Describir); empty when none is or no generation ran.
    std::string DescribirDeficitMejorIndividuo(const TRed& Red, double Minima) const;
    // Hydraulic runs and seconds of the last design.
    int GetNumeroCalculos() const { return numeroCalculos_; }
    double GetTiempoCalculo() const { return tiempoCalculo_; }

    // No design and the default parameters (used by tests).
    void Reiniciar();

    TControlDisenoGenetico(const TControlDisenoGenetico&) = delete;
    TControlDisenoGenetico& operator=(const TControlDisenoGenetico&) = delete;

private:
    TControlDisenoGenetico() = default;

    struct TEstadoTanque {
        TTanque* tanque;
        std::string forma;
        double diametro;
    };

    // Tanks become huge cylinders, whose level does not move during the runs.
    void FijarTanques();
    // The first population, the pool and the fitness object.
    void Inicializar();
    // Rates the current generation, offers its best to the pool, trims the pool back to 10
    // and reproduces.
    void ProcesarGeneracion();
    // Previous diameters and tanks back.
    void Restaurar();
    // After a failure: the network back, a run for its previous results when the calculator
    // still runs, the toolkit closed.
    void TerminarConFalla();
    const TGeneracionDisenoGenetico& Pool() const;

    TParametrosDisenoGeneticoOV parametros_;
    double probabilidadMutacion_ = 0;
    int numeroGeneraciones_ = 0;
    int contadorGeneraciones_ = 0;
    int tamanoElite_ = 0;
    std::unique_ptr<TGeneracionDisenoGenetico> actual_;
    std::unique_ptr<TGeneracionDisenoGenetico> elite_;
    bool eliteCalificada_ = false;  //!< the pool holds a finished design's ranking
    THerencia herencia_;
    std::unique_ptr<TCalificador> calificador_;
    std::vector<TTubo*> tubos_;
    std::vector<double> diametrosPrevios_;
    std::vector<TEstadoTanque> tanques_;
    TControlCalculoHidraulico* registro_ = nullptr;
    int numeroTubos_ = 0;
    TRed* red_ = nullptr;
    int numeroCalculos_ = 0;
    double tiempoCalculo_ = 0;
};
