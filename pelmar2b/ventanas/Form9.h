#pragma once
// "Múltiples": the pressure along the manifold of one sub-module and its pressure regulator,
// with the sub-module shown last remembered while the program runs.
#include "pelmar2b/ventanas/FormaPerfil.h"

class QLineEdit;

namespace pelmar2b {

class TForm9 : public TFormaPerfil {
    Q_OBJECT
public:
    TForm9(IServicioMensajes& mensajes, const Riego& proyecto, QWidget* padre);

    int SubModulo() const { return s_; }

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void AjustarIndices() override;
    void Dibujar() override;

private:
    int s_ = 0;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
};

}  // namespace pelmar2b
