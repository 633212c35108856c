#pragma once
// The settings of a leak-location run, as the transient form fills them.
#include <string>

class TParamCalibracionGenetica {
public:
    TParamCalibracionGenetica() { SetValoresPredeterminados(); }

    // The defaults, except the unscaled flag, the "Basada" flag and the two node IDs.
    void SetValoresPredeterminados() {
        tamanoPoblacion_ = 10;
        numeroGeneraciones_ = 15;
        probabilidadMutacion_ = 0.08;
        probabilidadesEscaladas_ = true;
        recombinacionEstandar_ = true;
        generacionAleatoria_ = true;
        genotipoZona_ = true;
        genotipoNodosRed_ = false;
        constanteReproduccion_ = 6;
        tamanoZona_ = 5;
    }

    int GetTamanoPoblacion() const { return tamanoPoblacion_; }
    void SetTamanoPoblacion(int V) { tamanoPoblacion_ = V; }
    int GetNumeroGeneraciones() const { return numeroGeneraciones_; }
    void SetNumeroGeneraciones(int V) { numeroGeneraciones_ = V; }
    double GetProbabilidadMutacion() const { return probabilidadMutacion_; }
    void SetProbabilidadMutacion(double V) { probabilidadMutacion_ = V; }
    // "Escalada" chosen; the run reads ProbabilidadesSinEscalar instead.
    bool GetProbabilidadesEscaladas() const { return probabilidadesEscaladas_; }
    void SetProbabilidadesEscaladas(bool V) { probabilidadesEscaladas_ = V; }
    bool GetProbabilidadesSinEscalar() const { return probabilidadesSinEscalar_; }
    void SetProbabilidadesSinEscalar(bool V) { probabilidadesSinEscalar_ = V; }
    // True "Estándar", false "Hiperplanar": both the one-cut crossover.
    bool GetRecombinacionEstandar() const { return recombinacionEstandar_; }
    void SetRecombinacionEstandar(bool V) { recombinacionEstandar_ = V; }
    // True "Aleatoria", false "Basada ".
    bool GetGeneracionAleatoria() const { return generacionAleatoria_; }
    void SetGeneracionAleatoria(bool V) { generacionAleatoria_ = V; }
    void SetGeneracionBasada(bool V) { generacionBasada_ = V; }
    // True: a zone of nodes around NodoZona; false: every node ("Nodos Red").
    bool GetGenotipoZona() const { return genotipoZona_; }
    void SetGenotipoZona(bool V) { genotipoZona_ = V; }
    void SetGenotipoNodosRed(bool V) { genotipoNodosRed_ = V; }
    double GetConstanteReproduccion() const { return constanteReproduccion_; }
    void SetConstanteReproduccion(double V) { constanteReproduccion_ = V; }
    const std::string& GetNodoCalibracion() const { return nodoCalibracion_; }
    void SetNodoCalibracion(const std::string& V) { nodoCalibracion_ = V; }
    const std::string& GetNodoZona() const { return nodoZona_; }
    void SetNodoZona(const std::string& V) { nodoZona_ = V; }
    int GetTamanoZona() const { return tamanoZona_; }

private:
    int tamanoPoblacion_;
    int numeroGeneraciones_;
    double probabilidadMutacion_;
    bool probabilidadesEscaladas_;
    bool probabilidadesSinEscalar_ = false;
    bool recombinacionEstandar_;
    bool generacionAleatoria_;
    bool generacionBasada_ = false;
    bool genotipoZona_;
    bool genotipoNodosRed_;
    double constanteReproduccion_;
    std::string nodoCalibracion_;
    std::string nodoZona_;
    int tamanoZona_;
};
