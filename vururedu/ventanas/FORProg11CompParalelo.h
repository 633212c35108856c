#pragma once
// Program 11: flows of pipes in parallel between two heads. A new window on every click of its
// menu entry.
#include "vururedu/ventanas/FormCalculadoraTuberias.h"

namespace vururedu {

class TFORProg11CompParalelo : public TFormCalculadoraTuberias {
    Q_OBJECT
public:
    TFORProg11CompParalelo(TServiciosInterfaz& servicios, QWidget* padre);

public slots:
    void btnCalcularClick() override;

protected:
    const TEjemploTuberias& Ejemplo() const override;
};

}  // namespace vururedu
