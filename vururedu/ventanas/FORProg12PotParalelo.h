#pragma once
// Program 12: how pipes in parallel share a total flow, and the head and pressure downstream.
// Created once and shown again: numbers and grid cells stay, each showing resets units and fluid.
#include "vururedu/ventanas/FormCalculadoraTuberias.h"

namespace vururedu {

class TFORProg12PotParalelo : public TFormCalculadoraTuberias {
    Q_OBJECT
public:
    TFORProg12PotParalelo(TServiciosInterfaz& servicios, QWidget* padre);

public slots:
    void btnCalcularClick() override;

protected:
    const TEjemploTuberias& Ejemplo() const override;
};

}  // namespace vururedu
