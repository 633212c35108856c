#pragma once
// Program 03: power a pump needs to carry a flow through a single pipe. Created once and shown
// again: the numbers typed and the results stay; each showing resets the units and the fluid.
#include "vururedu/ventanas/FormCalculadora.h"

namespace vururedu {

class TFORProg03PotSimples : public TFormCalculadora {
    Q_OBJECT
public:
    TFORProg03PotSimples(TServiciosInterfaz& servicios, QWidget* padre);

public slots:
    void ButtonCalcularClick();
    void ButtonEjemploClick();
    void ButtonCerrarClick() { close(); }
    void cmbFluidoSelect() { AplicarFluido(); }
};

}  // namespace vururedu
