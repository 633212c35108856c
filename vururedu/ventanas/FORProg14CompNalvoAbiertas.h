#pragma once
// Program 14: heads and flows of an open network of given pipes. The checking menu opens a new
// window on every click, not modal.
#include "vururedu/ventanas/FormRedAbierta.h"

namespace vururedu {

class TFORProg14CompNalvoAbiertas : public TFormRedAbierta {
    Q_OBJECT
public:
    TFORProg14CompNalvoAbiertas(TServiciosInterfaz& servicios, QWidget* padre);

protected:
    TResultadosRedAbierta Calcular() override;
    const TEjemploRedAbierta& Ejemplo() const override { return EjemploCompRedAbierta(); }
    // Every node needs its reservoir count first: else a warning and the page "Resultados".
    bool AbrirPaginaTubos() override;
};

}  // namespace vururedu
