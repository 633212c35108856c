/*
 * Declares the form whose slots calculate, load the worked example, close the window or pass a
 * fluid choice to the base class.
 */
#pragma once
// Program 01: checking of a single pipe.
#include "vururedu/ventanas/FormCalculadora.h"

namespace vururedu {

class TFORProg01CompSimples : public TFormCalculadora {
    Q_OBJECT
public:
    TFORProg01CompSimples(TServiciosInterfaz& servicios, QWidget* padre);

public slots:
    void btnCalcularClick();
    void BtnEjemploClick();
    void BtnCancelarClick() { close(); }
    void cmbFluidoSelect() { AplicarFluido(); }
};

}  // namespace vururedu
