#pragma once
// How the first generation of a genetic algorithm is made: random values within bounds, or
// the values the network's elements have now.
#include <memory>
#include <string>
#include <vector>

#include "logica/diseno/Individuo.h"

class TMetodoMutacion;

class TMetodoGeneracionInicial {
public:
    TMetodoGeneracionInicial() = default;
    virtual ~TMetodoGeneracionInicial() = default;
    TMetodoGeneracionInicial(const TMetodoGeneracionInicial&) = delete;
    TMetodoGeneracionInicial& operator=(const TMetodoGeneracionInicial&) = delete;

    // An individual of N genes of generation 1.
    virtual std::unique_ptr<Individuo::TIndividuo> CrearIndividuo(const std::string& Nombre, int N) = 0;
    // Generation 1 of individuals "1_1" .. "1_" + Tamano.
    virtual std::unique_ptr<TGeneracion> CrearGeneracion(int Tamano, int N) { return Crear(Tamano, N, nullptr); }
    // The same, the new individuals passed through the mutation method.
    virtual std::unique_ptr<TGeneracion> CrearGeneracionEvaluada(int Tamano, int N, TMetodoMutacion& Metodo) {
        return Crear(Tamano, N, &Metodo);
    }
    virtual std::string GetNombre() const = 0;

protected:
    // The generation, mutating with Metodo when there is one.
    virtual std::unique_ptr<TGeneracion> Crear(int Tamano, int N, TMetodoMutacion* Metodo) = 0;
    static std::string NombrePrimera(int J) { return "1_" + std::to_string(J); }
};

// Genes named after the element names given (their number when the names run out), each a
// uniform value between the lower and upper values.
class TMetodoGeneracionInicialAleatorio : public TMetodoGeneracionInicial {
public:
    static constexpr const char* kNombre = "Generación inicial aleatoria";

    TMetodoGeneracionInicialAleatorio(double Minimo, double Maximo) : minimo_(Minimo), maximo_(Maximo) {}

    std::unique_ptr<Individuo::TIndividuo> CrearIndividuo(const std::string& Nombre, int N) override;
    std::string GetNombre() const override { return kNombre; }
    void SetNombresElementos(std::vector<std::string> Nombres) { nombres_ = std::move(Nombres); }

private:
    std::unique_ptr<TGeneracion> Crear(int Tamano, int N, TMetodoMutacion* Metodo) override;

    double minimo_;
    double maximo_;
    std::vector<std::string> nombres_;
};

// "1_1" holds the current value of the variable of every element of the kind, in the order of
// the kind's elements; the others are copies of it.
class TMetodoGeneracionInicialActual : public TMetodoGeneracionInicial {
public:
    static constexpr const char* kNombre = "Generación inicial actual";

    TMetodoGeneracionInicialActual(std::string Tipo, std::string Variable)
        : tipo_(std::move(Tipo)), variable_(std::move(Variable)) {}

    std::unique_ptr<Individuo::TIndividuo> CrearIndividuo(const std::string& Nombre, int N) override;
    std::string GetNombre() const override { return kNombre; }

private:
    // The copies, not "1_1", are mutated.
    std::unique_ptr<TGeneracion> Crear(int Tamano, int N, TMetodoMutacion* Metodo) override;

    std::string tipo_;
    std::string variable_;
};
