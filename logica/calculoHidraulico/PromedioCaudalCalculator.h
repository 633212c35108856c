#pragma once
// Steady walks that give a union the flow-weighted mean of the values its entering pipes
// carry: concentration, water age, tracer share and mean travel distance.
#include <string>

#include "logica/calculoHidraulico/Calidad.h"
#include "logica/utilidades/CalculoARIGenerico.h"

class TTubo;

class TPromedioCaudalCalculator : public TCalculoARIGenerico {
public:
    TPromedioCaudalCalculator(TListaGenerica& Uniones, TListaGenerica& Arcos) : TCalculoARIGenerico(Uniones, Arcos) {}

    // Value := sum(q v) / (sum q + inflow of a negative base demand), 0 without flow; marks the union.
    void CalcularValor(TUnion* Union) override;
    // Each seed that the calculator knows takes its starting value; other seeds keep theirs.
    void Inicializar(TListaGenerica& Fuentes) override;

protected:
    // Value at the pipe's downstream end.
    virtual double Transportar(TTubo& Tubo, double Valor) const = 0;
    // Starting value of a seed; false leaves the seed as it is. A reservoir starts at 0.
    virtual bool ValorInicial(TUnion& Union, double& Valor) const;
    virtual const char* Prefijo() const = 0;
    // Text put between the accumulated flow and the message of a quality error.
    virtual const char* InsercionCalidad() const { return " "; }
    virtual const char* MensajeLongitudes() const { return "El numero de Arcos y Uniones debe ser identico"; }

    const TCalidad& GetCalidad() const { return calidad_; }

private:
    TCalidad calidad_;
};

// A reservoir starts with its concentration; the value decays along each pipe.
class TConcentracionCalculator : public TPromedioCaudalCalculator {
public:
    using TPromedioCaudalCalculator::TPromedioCaudalCalculator;

protected:
    double Transportar(TTubo& Tubo, double Valor) const override { return GetCalidad().CalcularConcentracion(Tubo, Valor); }
    bool ValorInicial(TUnion& Union, double& Valor) const override;
    const char* Prefijo() const override { return "[TConcentracionCalculator.CalcularValor]"; }
    const char* InsercionCalidad() const override { return " [TConcentracionCalculator.CalcularValor]"; }
};

// Water age in seconds: a reservoir starts at 0, each pipe adds its travel time.
class TEdadCalculator : public TPromedioCaudalCalculator {
public:
    using TPromedioCaudalCalculator::TPromedioCaudalCalculator;

protected:
    double Transportar(TTubo& Tubo, double Valor) const override { return GetCalidad().CalcularEdad(Tubo, Valor); }
    const char* Prefijo() const override { return "[TEdadCalculator.CalcularValor]"; }
    const char* MensajeLongitudes() const override { return "El numero de Arcos y Uniones debe ser idéntico"; }
};

// Tracer share downstream of the seeds (reservoirs and junctions start with their tracer).
class TTrazadorCalculator : public TPromedioCaudalCalculator {
public:
    using TPromedioCaudalCalculator::TPromedioCaudalCalculator;

protected:
    double Transportar(TTubo& Tubo, double Valor) const override { return GetCalidad().CalcularTrazador(Tubo, Valor); }
    bool ValorInicial(TUnion& Union, double& Valor) const override { return TrazadorInicial(Union, Valor); }
    const char* Prefijo() const override { return "[TTrazadorCalculator.CalcularValor]"; }
};

// Flow-weighted mean travel distance in metres from the reservoirs.
class TDistanciaCalculator : public TPromedioCaudalCalculator {
public:
    using TPromedioCaudalCalculator::TPromedioCaudalCalculator;

protected:
    double Transportar(TTubo& Tubo, double Valor) const override { return GetCalidad().CalcularDistancia(Tubo, Valor); }
    const char* Prefijo() const override { return "[TDistanciaCalculator.CalcularValor]"; }
};
