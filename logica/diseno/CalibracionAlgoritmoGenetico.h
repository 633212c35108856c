#pragma once
// Calibration of one variable of every element of one kind against measured series by the
// genetic algorithm: each individual holds a value per element and is rated on a copy of the
// network. The network changes only when an individual of the result is applied.
#include <memory>
#include <string>
#include <vector>

#include "logica/diseno/AlgoritmoGenetico.h"
#include "logica/diseno/CalculoAdaptabilidadCalibracion.h"
#include "logica/diseno/MetodoGeneracionInicial.h"
#include "logica/diseno/MetodoMutacion.h"
#include "logica/diseno/MetodoReproduccion.h"
#include "logica/diseno/MetodoSeleccion.h"

class TMatriz;
class TModeloProgresoProceso;

class TCalibracionAlgoritmoGenetico {
public:
    // The default strategies: a random first generation within the variable's default bounds,
    // rank selection, random mutation of amplitude half the bounds' span and probability 0.5,
    // uniform crossover.
    TCalibracionAlgoritmoGenetico(int Generaciones, int Poblacion, int Capacidad, const std::string& Variable);

    // The ranking of the run, from an empty one. Fails with the first rating's message when
    // no individual could be rated.
    void Calibrar(TModeloProgresoProceso& Progreso);
    // Writes the genes of the ranked individual of that name into the current network.
    void AplicarIndividuo(const std::string& Nombre);
    // The error of the current network against the series, which the rating keeps.
    double CalcularAdaptabilidad(std::vector<std::string> Series);
    void SetListaCalculosAdaptabilidad(std::vector<std::string> Series) { calculo_->SetListaSeries(std::move(Series)); }
    const std::vector<std::string>& GetListaCalculosAdaptabilidad() const { return calculo_->GetListaSeries(); }

    // The strategies given are not owned.
    void SetMetodoGeneracionInicial(TMetodoGeneracionInicial& Metodo) { inicial_ = &Metodo; }
    TMetodoGeneracionInicial& GetMetodoGeneracionInicial() const { return *inicial_; }
    void SetMetodoMutacion(TMetodoMutacion& Metodo) { algoritmo_.SetMetodoMutacion(Metodo); }
    TMetodoMutacion& GetMetodoMutacion() const { return algoritmo_.GetMetodoMutacion(); }
    void SetMetodoReproduccion(TMetodoReproduccion& Metodo) { algoritmo_.SetMetodoReproduccion(Metodo); }
    TMetodoReproduccion& GetMetodoReproduccion() const { return algoritmo_.GetMetodoReproduccion(); }
    // A selection that rates with a calibration rating is used with it from then on; any other
    // is given this calibration's rating.
    void SetMetodoSeleccion(TMetodoSeleccion& Seleccion);
    TMetodoSeleccion& GetMetodoSeleccion() const { return algoritmo_.GetMetodoSeleccion(); }
    TCalculoAdaptabilidadCalibracion& GetCalculoAdaptabilidad() const { return *calculo_; }
    void SetNumeroGeneraciones(int N) { algoritmo_.SetNumeroGeneraciones(N); }
    int GetNumeroGeneraciones() const { return algoritmo_.GetNumeroGeneraciones(); }
    void SetTamanoPoblacion(int N) { algoritmo_.SetTamanoPoblacion(N); }
    int GetTamanoPoblacion() const { return algoritmo_.GetTamanoPoblacion(); }
    void SetCapacidadResultados(int N) { algoritmo_.SetCapacidadResultados(N); }
    int GetMinimoResultados() const { return algoritmo_.GetCapacidadResultados(); }

    // Only the name: bounds, rating and strategies keep what they were made with.
    void SetVariableCalibracion(const std::string& Variable) { variable_ = Variable; }
    const std::string& GetVariableCalibracion() const { return variable_; }
    // "NODO" or "TUBO"; fails with "No hay un tipo definido para " + the variable.
    std::string GetTipoElemento() const;

    // Capacity rows of number, generation, name and adaptabilidad (to 3 decimals).
    std::unique_ptr<TMatriz> GetTablaResultados() const;
    static std::vector<std::string> GetTitulosResultados();
    double DarAdaptabilidad(int I) const { return algoritmo_.DarAdaptabilidad(I); }
    int DarGeneracion(int I) const { return algoritmo_.DarGeneracion(I); }
    std::string DarNombre(int I) const { return algoritmo_.DarNombre(I); }

    static std::vector<std::string> GetMetodosGeneracionInicial();
    static std::vector<std::string> GetMetodosMutacion();
    static std::vector<std::string> GetMetodosReproduccion();
    static std::vector<std::string> GetMetodosSeleccion();
    // Fails with "No se peude calibrar el tipo: " + Tipo for a kind other than "NODO" and "TUBO".
    static std::vector<std::string> GetVariablesCalibrables(const std::string& Tipo);
    // Fail with "No hay un valor mínimo (máximo) por defecto para " + Variable.
    static double GetValorMinimoPorDefecto(const std::string& Variable);
    static double GetValorMaximoPorDefecto(const std::string& Variable);

    // A calibrable variable: its element kind and the bounds of a random first generation.
    struct TVariableCalibrable {
        const char* variable;
        const char* tipo;
        double minimo;
        double maximo;
    };
    static const std::vector<TVariableCalibrable>& GetTablaVariables();

private:
    std::string variable_;
    double minimo_;
    double maximo_;
    TCalculoAdaptabilidadCalibracion calculoPropio_;
    TCalculoAdaptabilidadCalibracion* calculo_;
    TMetodoGeneracionInicialAleatorio inicialPropio_;
    TMetodoGeneracionInicial* inicial_;
    TMetodoSeleccionRangoMinimosCuadrados seleccionPropia_;
    TMetodoMutacionAleatoria mutacionPropia_;
    TMetodoReproduccionUniforme reproduccionPropia_;
    TAlgoritmoGenetico algoritmo_;
};
