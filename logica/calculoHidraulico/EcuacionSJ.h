#pragma once
// Swamee-Jain friction: Darcy-Weisbach with the explicit friction factor and the arc's own
// minor-loss coefficient for every kind of arc.
#include "logica/calculoHidraulico/EcuacionDarcy_Weissbach.h"

class TEcuacionSJ : public TEcuacionDarcy_Weissbach {
public:
    static TEcuacionSJ& GetInstance();
    double CalcularPerdida(TTubo& Arco) const override;

protected:
    // Swamee-Jain's factor in every zone.
    double FactorTubo(double D, double ks, double Re) const override;

private:
    TEcuacionSJ() : TEcuacionDarcy_Weissbach("S-J") {}
};
