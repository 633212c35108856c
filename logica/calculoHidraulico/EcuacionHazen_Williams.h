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

private:
    TEcuacionHazen_Williams() : TEcuacionFriccionGenerica("HAZEN-WILLIAMS", 1.851) {}
};
