#pragma once
// How a genetic algorithm makes a child: a mutated copy of a single parent, or a crossover of
// two parents gene by gene (uniform) or at one cut (n points), then mutated.
#include <memory>
#include <string>

#include "logica/diseno/Individuo.h"

class TMetodoMutacion;

class TMetodoReproduccion {
public:
    explicit TMetodoReproduccion(TMetodoMutacion& Mutacion) : mutacion_(&Mutacion) {}
    virtual ~TMetodoReproduccion() = default;
    TMetodoReproduccion(const TMetodoReproduccion&) = delete;
    TMetodoReproduccion& operator=(const TMetodoReproduccion&) = delete;

    // A mutated copy named "Hijo: " + the parent's name, of the next generation.
    virtual std::unique_ptr<Individuo::TIndividuo> CrearHijo(const Individuo::TIndividuo& Padre);
    // Fails with "El padre y la madre deben tener el mismo número de genes".
    virtual std::unique_ptr<Individuo::TIndividuo> Cruzar(const Individuo::TIndividuo& Padre,
                                                          const Individuo::TIndividuo& Madre,
                                                          const std::string& Nombre) = 0;
    virtual std::string GetNombre() const = 0;

    void SetMetodoMutacion(TMetodoMutacion& Mutacion) { mutacion_ = &Mutacion; }
    TMetodoMutacion& GetMetodoMutacion() const { return *mutacion_; }

protected:
    // The child of the genes where TomarDePadre(i) holds from the father, the rest from the
    // mother, then mutated.
    template <class F>
    std::unique_ptr<Individuo::TIndividuo> Combinar(const Individuo::TIndividuo& Padre,
                                                    const Individuo::TIndividuo& Madre, const std::string& Nombre,
                                                    F&& TomarDePadre);

private:
    TMetodoMutacion* mutacion_;
};

class TMetodoReproduccionUniforme : public TMetodoReproduccion {
public:
    static constexpr const char* kNombre = "Reproducción uniforme";

    using TMetodoReproduccion::TMetodoReproduccion;

    // Each gene from either parent with even chances.
    std::unique_ptr<Individuo::TIndividuo> Cruzar(const Individuo::TIndividuo& Padre,
                                                  const Individuo::TIndividuo& Madre,
                                                  const std::string& Nombre) override;
    std::string GetNombre() const override { return kNombre; }
};

class TMetodoReproduccionNPuntos : public TMetodoReproduccion {
public:
    static constexpr const char* kNombre = "Reproducción n puntos";

    TMetodoReproduccionNPuntos(TMetodoMutacion& Mutacion, double Porcentaje)
        : TMetodoReproduccion(Mutacion), porcentaje_(Porcentaje) {}

    // The first Porcentaje percent of the genes from the father, the rest from the mother.
    std::unique_ptr<Individuo::TIndividuo> Cruzar(const Individuo::TIndividuo& Padre,
                                                  const Individuo::TIndividuo& Madre,
                                                  const std::string& Nombre) override;
    std::string GetNombre() const override { return kNombre; }
    double GetPorcentaje() const { return porcentaje_; }

private:
    double porcentaje_;
};
