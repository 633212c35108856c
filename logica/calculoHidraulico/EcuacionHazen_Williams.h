#pragma once
// Hazen-Williams friction (exponent 1.851, short name "H-W") with the program-wide default
// coefficient for every arc. Valves count as plain pipes; a pump still subtracts its head curve.
#include "logica/calculoHidraulico/EcuacionFriccionGenerica.h"

class TEcuacionHazen_Williams : public TEcuacionFriccionGenerica {
public:
    static TEcuacionHazen_Williams& GetInstance();

    double CalcularPerdida(TTubo& Arco) const override;
    // abs(h / abs(Q)^1.851); a pump subtracts ALPHA abs(Q)^(2 - 1.851), its curve's quadratic
    // term written in the law's power of the flow.
    double GetCoeficienteCuadratico(TTubo& Arco, int Paso) const override;
    // A pump: -BETA and -GAMMA; any other arc 0.
    double GetCoeficienteLineal(TTubo& Arco, int Paso) const override;
    double GetCoeficienteConstante(TTubo& Arco, int Paso) const override;
    void GetNombreCorto(std::string& Nombre) const override { Nombre = "H-W"; }
    // abs(h / abs(Q)^1.851) of a plain pipe from its diameter, length and minor-loss coefficient.
    void PrepararTubo(const TTubo& Tubo, TConstantesTubo& Constantes) const override;
    double GetCoeficienteTubo(const TConstantesTubo& Constantes, double Q) const override;

private:
    TEcuacionHazen_Williams() : TEcuacionFriccionGenerica("HAZEN-WILLIAMS", 1.851) {}
    // Loss of diameter D, length L and minor-loss coefficient K at flow Q with the default coefficient.
    static double Perdida(double D, double Q, double K, double L);
    double CoeficienteDePerdida(double h, double Q) const;
};
