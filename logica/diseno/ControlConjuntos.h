#pragma once
// The eight families of fuzzy sets of the calibration, each behind its process-wide
// controller: the input controllers fuzzify a value, the output controllers collect the levels
// at which rules fire and defuzzify them by the exact centre of gravity of the clipped sets.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "logica/diseno/GenericConj.h"
#include "logica/utilidades/ListaGenerica.h"

class TControlConjuntosEntrada {
public:
    TControlConjuntosEntrada(const TControlConjuntosEntrada&) = delete;
    TControlConjuntosEntrada& operator=(const TControlConjuntosEntrada&) = delete;

    // The family's sets whose membership of x is greater than 0, in family order.
    std::vector<TGenericConjEnt*> Fuzzificar(double x);
    const std::vector<std::unique_ptr<TGenericConjEnt>>& GetConjuntos() const { return conjuntos_; }

protected:
    TControlConjuntosEntrada(std::span<const TTrapecio> Conjuntos, const std::string& Prefijo = "");

private:
    std::vector<std::unique_ptr<TGenericConjEnt>> conjuntos_;
};

class TControlConjuntosSalida {
public:
    TControlConjuntosSalida(const TControlConjuntosSalida&) = delete;
    TControlConjuntosSalida& operator=(const TControlConjuntosSalida&) = delete;

    void Reiniciar();
    // Centre of gravity of the union of the clipped sets; 0 when none fired.
    double Defuzzificar() const;
    TGenericConjSal& GetConjunto(const std::string& ID) const;

protected:
    TControlConjuntosSalida(std::span<const TTrapecio> Conjuntos, const std::string& Prefijo);
    // Clips the set at h unless it already fired at h or higher since its reset; an ID outside
    // the family fails with the list's not-found error.
    void Disparar(const std::string& ID, double h);

private:
    std::vector<std::unique_ptr<TGenericConjSal>> conjuntos_;
    std::unique_ptr<TListaGenerica> lista_;
};

class TControlVelocidad : public TControlConjuntosEntrada {
public:
    static TControlVelocidad& GetInstance();

private:
    TControlVelocidad();
};

class TControlPresion : public TControlConjuntosEntrada {
public:
    static TControlPresion& GetInstance();

private:
    TControlPresion();
};

class TControlDeltaQ : public TControlConjuntosEntrada {
public:
    static TControlDeltaQ& GetInstance();

private:
    TControlDeltaQ();
};

class TControlDeltaP : public TControlConjuntosEntrada {
public:
    static TControlDeltaP& GetInstance();

private:
    TControlDeltaP();
};

// Roughness changes.
class TControlDKs : public TControlConjuntosSalida {
public:
    static TControlDKs& GetInstance();
    using TControlConjuntosSalida::Disparar;

private:
    TControlDKs();
};

// Minor-loss coefficient changes.
class TControlDKm : public TControlConjuntosSalida {
public:
    static TControlDKm& GetInstance();
    using TControlConjuntosSalida::Disparar;

private:
    TControlDKm();
};

// Emitter (leak) coefficient changes: no rule fires this family.
class TControlDCFugas : public TControlConjuntosSalida {
public:
    static TControlDCFugas& GetInstance();

private:
    TControlDCFugas();
};

// Diameter changes.
class TControlDDiam : public TControlConjuntosSalida {
public:
    static TControlDDiam& GetInstance();
    using TControlConjuntosSalida::Disparar;

private:
    TControlDDiam();
};
