#pragma once
// "Laterales": the pressure along one lateral of one sub-module, with the sub-module and lateral
// shown last remembered while the program runs.
#include "pelmar2b/ventanas/FormaPerfil.h"

class QLineEdit;
class QPushButton;

namespace pelmar2b {

class TForm8 : public TFormaPerfil {
    Q_OBJECT
public:
    TForm8(IServicioMensajes& mensajes, const Riego& proyecto, QWidget* padre);

    int SubModulo() const { return s_; }
    int Lateral() const { return l_; }

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();

protected:
    void AjustarIndices() override;
    void Dibujar() override;

private:
    int s_ = 0;
    int l_ = 0;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
};

}  // namespace pelmar2b
