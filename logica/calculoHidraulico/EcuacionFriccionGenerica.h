#pragma once
// A friction equation: the head loss of one arc (pipe, valve or pump) at the current step and
// the coefficients of its loss law h = r Q abs(Q)^(n-1) + b Q + c sign(Q).
#include <string>

#include "logica/utilidades/Item.h"

class TTubo;

// Values of a plain pipe that stay fixed within a run, for its r at each pass. Darcy-Weisbach
// keeps r = menor + f friccion with Re = abs(Q / area) reynolds.
struct TConstantesTubo {
    double diametro = 0;
    double longitud = 0;
    double rugosidad = 0;
    double coefMenores = 0;
    double area = 0;
    double reynolds = 0;
    double menor = 0;
    double friccion = 0;
};

class TEcuacionFriccionGenerica : public TItem {
public:
    // ID: the equation's identifier; n: the flow exponent.
    TEcuacionFriccionGenerica(std::string ID, double Exponente) : TItem(std::move(ID)), exponente_(Exponente) {}

    // Head loss (m) at the arc's current flow, with the sign of the flow.
    virtual double CalcularPerdida(TTubo& Arco) const = 0;
    // r, b and c; Paso is the current step, handed on to a valve's own law.
    virtual double GetCoeficienteCuadratico(TTubo& Arco, int Paso) const = 0;
    virtual double GetCoeficienteLineal(TTubo& Arco, int Paso) const = 0;
    virtual double GetCoeficienteConstante(TTubo& Arco, int Paso) const = 0;
    // A plain pipe's law has only r. A solver keeps the pipe's constants for a run and asks r
    // at each flow Q (as TTubo::GetCaudal reads it) without going back to the pipe.
    virtual void PrepararTubo(const TTubo& Tubo, TConstantesTubo& Constantes) const = 0;
    virtual double GetCoeficienteTubo(const TConstantesTubo& Constantes, double Q) const = 0;
    double GetExponente() const { return exponente_; }
    // The head-loss option of the toolkit input file.
    virtual void GetNombreCorto(std::string& Nombre) const = 0;

private:
    double exponente_;
};
