#pragma once
// The process-wide leak-location genetic algorithm: searches the emitter coefficients of a
// zone of junctions (or of every junction) so that the water-hammer pressure at the
// calibration node follows its measured signal, keeps every rated configuration in order of
// fitness, and applies one of them on request. A run gives every calibrated junction its
// coefficient back when it ends or fails.
#include <filesystem>
#include <memory>
#include <vector>

#include "logica/diseno/Calificador_AG_Fugas.h"
#include "logica/diseno/Generacion_AG_Fugas.h"
#include "logica/diseno/Herencia.h"
#include "logica/diseno/ParamCalibracionGenetica.h"

class TMatrizGenerica;
class TModeloProgresoProceso;
class TNodo;
class TRed;

class TAG_Fugas {
public:
    static TAG_Fugas& GetInstance();

    static constexpr const char* kMensajeSinResultados = "No hay una localización de fugas calculada";

    // The signal file into the current network of the network controller; Pasos must be the
    // water-hammer object's step count and Dt its step (s).
    void LoadSenal(const std::filesystem::path& Archivo, int Pasos, double Dt);
    // A whole run on Red with a copy of Parametros; Progreso advances once per rated
    // individual. The signal must have been loaded into Red.
    void Calibrar(TRed& Red, const TParamCalibracionGenetica& Parametros, TModeloProgresoProceso& Progreso);
    TParamCalibracionGenetica& GetParametros() { return parametros_; }
    TParamCalibracionGenetica& RestablecerParametros();
    // Row r (1 ..) of every rated configuration in ascending fitness: r in column 0, its
    // generation in column 1, its fitness to 4 decimals in column 2.
    void GetTablaResultados(TMatrizGenerica& Matriz) const;
    // The calibrated junctions take the coefficients of the configuration of place K + 1
    // (K from 0, clamped), at full precision.
    void AplicarIndividuo(int K);
    const std::vector<TNodo*>& GetNodosCalibrados() const { return nodos_; }

    // No results and the default parameters, the node IDs emptied (used by tests).
    void Reiniciar();

    TAG_Fugas(const TAG_Fugas&) = delete;
    TAG_Fugas& operator=(const TAG_Fugas&) = delete;

private:
    TAG_Fugas() = default;

    // The calibrated node set of the parameters.
    std::vector<TNodo*> NodosCalibrados(TRed& Red) const;
    void Inicializar(TRed& Red);
    const TGeneracion_AG_Fugas& Resultados() const;

    TParamCalibracionGenetica parametros_;
    double probabilidadMutacion_ = 0;
    int numeroGeneraciones_ = 0;
    int contadorGeneraciones_ = 0;
    std::vector<TNodo*> nodos_;
    std::unique_ptr<TGeneracion_AG_Fugas> actual_;
    std::unique_ptr<TGeneracion_AG_Fugas> resultados_;
    bool resultadosOrdenados_ = false;
    THerencia herencia_;
    std::unique_ptr<TCalificador_AG_Fugas> calificador_;
};
