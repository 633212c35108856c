#pragma once
// Program 15: the design of an open network and its cost, with the design-diameter page. The
// design menu creates it once; every showing starts again from one node.
#include "vururedu/ventanas/FormRedAbierta.h"
#include "vururedu/ventanas/PaginaDiametros.h"

namespace vururedu {

class TFORProg15DisNalvoAbiertas : public TFormRedAbierta {
    Q_OBJECT
public:
    TFORProg15DisNalvoAbiertas(TServiciosInterfaz& servicios, QWidget* padre);

    TPaginaDiametros& PaginaDiametros() const { return *diametros_; }

protected:
    TResultadosRedAbierta Calcular() override;
    const TEjemploRedAbierta& Ejemplo() const override;
    void MostrarResultados(const TResultadosRedAbierta& r) override;
    void Inicializar() override;

private:
    TPaginaDiametros* diametros_;
    QLabel* costo_;
};

}  // namespace vururedu
