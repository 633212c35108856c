#pragma once
// Program 08: flows of pipes in series with lateral outflows for the energy available. A new
// window on every click of its menu entry.
#include "vururedu/ventanas/FormCalculadoraTuberias.h"

namespace vururedu {

class TFORProg08CompSerie : public TFormCalculadoraTuberias {
    Q_OBJECT
public:
    TFORProg08CompSerie(TServiciosInterfaz& servicios, QWidget* padre);

public slots:
    void btnCalcularClick() override;

protected:
    const TEjemploTuberias& Ejemplo() const override;
};

}  // namespace vururedu
