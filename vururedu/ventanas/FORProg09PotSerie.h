#pragma once
// Program 09: head and power a pump must give to pipes in series with lateral outflows. Created
// once and shown again: numbers and grid cells stay, each showing resets units and fluid.
#include "vururedu/ventanas/FormCalculadoraTuberias.h"

namespace vururedu {

class TFORProg09PotSerie : public TFormCalculadoraTuberias {
    Q_OBJECT
public:
    TFORProg09PotSerie(TServiciosInterfaz& servicios, QWidget* padre);

public slots:
    void btnCalcularClick() override;

protected:
    const TEjemploTuberias& Ejemplo() const override;
};

}  // namespace vururedu
