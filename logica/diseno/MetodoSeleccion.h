#pragma once
// How a genetic algorithm rates its individuals, keeps the best of them in a ranking and picks
// parents from it: the rating and selection strategies, and selection by rank.
#include <memory>
#include <string>
#include <vector>

#include "logica/diseno/Individuo.h"

class TCalculoAdaptabilidad {
public:
    TCalculoAdaptabilidad() = default;
    virtual ~TCalculoAdaptabilidad() = default;
    TCalculoAdaptabilidad(const TCalculoAdaptabilidad&) = delete;
    TCalculoAdaptabilidad& operator=(const TCalculoAdaptabilidad&) = delete;

    // Sets the individual's adaptabilidad.
    virtual void CalcularAdaptabilidad(Individuo::TIndividuo& Individuo) = 0;
};

class TMetodoSeleccion {
public:
    TMetodoSeleccion(int Capacidad, TCalculoAdaptabilidad& Calculo) : capacidad_(Capacidad), calculo_(&Calculo) {}
    virtual ~TMetodoSeleccion() = default;
    TMetodoSeleccion(const TMetodoSeleccion&) = delete;
    TMetodoSeleccion& operator=(const TMetodoSeleccion&) = delete;

    // Rates the generation's individuals and ranks copies of them.
    virtual void Ordenar(TGeneracion& Generacion) = 0;
    // The next parent, an entry of the ranking.
    virtual Individuo::TIndividuo& Seleccionar() = 0;
    virtual std::string GetNombre() const = 0;
    // An empty ranking, as at the start of a run.
    virtual void Reiniciar() { ranking_.clear(); }

    void SetTamano(int Capacidad) { capacidad_ = Capacidad; }
    int GetTamano() const { return capacidad_; }
    void SetCalculoAdaptabilidad(TCalculoAdaptabilidad& Calculo) { calculo_ = &Calculo; }
    TCalculoAdaptabilidad& GetCalculoAdaptabilidad() const { return *calculo_; }
    // Entry I of the ranking, 0 the best; fails with I + " no es un índice válido".
    Individuo::TIndividuo& DarIndividuo(int I) const;
    // Fails with "El individuo " + Nombre + " no está en la selección final".
    Individuo::TIndividuo& BuscarIndividuo(const std::string& Nombre) const;
    int DarNumeroIndividuos() const { return static_cast<int>(ranking_.size()); }

protected:
    int capacidad_;
    // Ascending by adaptabilidad once ordered.
    std::vector<std::unique_ptr<Individuo::TIndividuo>> ranking_;

private:
    TCalculoAdaptabilidad* calculo_;
};

// Keeps the best individuals rated so far, up to the capacity, and gives them as parents in
// rank order, best first, wrapping round.
class TMetodoSeleccionRangoMinimosCuadrados : public TMetodoSeleccion {
public:
    static constexpr const char* kNombre = "Selección por rango";

    using TMetodoSeleccion::TMetodoSeleccion;

    void Ordenar(TGeneracion& Generacion) override;
    Individuo::TIndividuo& Seleccionar() override;
    std::string GetNombre() const override { return kNombre; }
    void Reiniciar() override;

private:
    // Added while there is room; else in place of the worst entry when strictly better.
    void Insertar(const Individuo::TIndividuo& Individuo);

    int cursor_ = 0;
};
