#pragma once
// A general genetic algorithm whose steps are exchangeable strategies: a first generation,
// then generations of children of parents picked from the ranking of the best individuals.
// It refers to its strategies and owns none of them.
#include <string>

#include "logica/diseno/Individuo.h"

class TMetodoGeneracionInicial;
class TMetodoMutacion;
class TMetodoReproduccion;
class TMetodoSeleccion;
class TModeloProgresoProceso;

class TAlgoritmoGenetico {
public:
    TAlgoritmoGenetico(int Generaciones, int Poblacion, int Capacidad, TMetodoSeleccion& Seleccion,
                       TMetodoReproduccion& Reproduccion);

    void SetNumeroGeneraciones(int N) { generaciones_ = N; }
    int GetNumeroGeneraciones() const { return generaciones_; }
    void SetTamanoPoblacion(int N) { poblacion_ = N; }
    int GetTamanoPoblacion() const { return poblacion_; }
    // Also the selection's capacity.
    void SetCapacidadResultados(int N);
    int GetCapacidadResultados() const { return capacidad_; }
    void SetMetodoSeleccion(TMetodoSeleccion& Seleccion) { seleccion_ = &Seleccion; }
    TMetodoSeleccion& GetMetodoSeleccion() const { return *seleccion_; }
    void SetMetodoReproduccion(TMetodoReproduccion& Reproduccion) { reproduccion_ = &Reproduccion; }
    TMetodoReproduccion& GetMetodoReproduccion() const { return *reproduccion_; }
    // The reproduction method's mutation method.
    void SetMetodoMutacion(TMetodoMutacion& Mutacion);
    TMetodoMutacion& GetMetodoMutacion() const;

    // A run over individuals of N genes, from an empty ranking; the random source is seeded
    // once. Progreso advances once per generation. The result is the selection's ranking.
    void Ejecutar(TMetodoGeneracionInicial& MetodoInicial, int N, TModeloProgresoProceso& Progreso);

    // Of the ranking's entry I (0 the best).
    double DarAdaptabilidad(int I) const;
    int DarGeneracion(int I) const;
    std::string DarNombre(int I) const;
    Individuo::TIndividuo& BuscarIndividuo(const std::string& Nombre) const;

private:
    int generaciones_;
    int poblacion_;
    int capacidad_;
    TMetodoSeleccion* seleccion_;
    TMetodoReproduccion* reproduccion_;
};
