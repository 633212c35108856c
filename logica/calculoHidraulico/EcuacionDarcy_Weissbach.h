#pragma once
// Darcy-Weisbach friction (exponent 2, short name "D-W"). Valves give their own loss law,
// pumps subtract their head curve.
#include "logica/calculoHidraulico/EcuacionFriccionGenerica.h"

class TEcuacionDarcy_Weissbach : public TEcuacionFriccionGenerica {
public:
    static TEcuacionDarcy_Weissbach& GetInstance();

    // A regulating valve's total loss coefficient takes the place of the minor-loss coefficient.
    double CalcularPerdida(TTubo& Arco) const override;
    double GetCoeficienteCuadratico(TTubo& Arco, int Paso) const override;
    double GetCoeficienteLineal(TTubo& Arco, int Paso) const override;
    double GetCoeficienteConstante(TTubo& Arco, int Paso) const override;
    void GetNombreCorto(std::string& Nombre) const override { Nombre = "D-W"; }
    // abs(h / Q^2) of a plain pipe: (K + f L / D) / (2 g A^2), f of the pipe's Reynolds number.
    void PrepararTubo(const TTubo& Tubo, TConstantesTubo& Constantes) const override;
    double GetCoeficienteTubo(const TConstantesTubo& Constantes, double Q) const override;

protected:
    explicit TEcuacionDarcy_Weissbach(std::string ID) : TEcuacionFriccionGenerica(std::move(ID), 2.0) {}
    // Friction factor of a plain pipe at Reynolds number Re > 0.
    virtual double FactorTubo(double D, double ks, double Re) const;
};
