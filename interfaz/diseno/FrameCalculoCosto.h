#pragma once
// The five coefficients of the pipe cost function and the construction cost of the current
// network. A coefficient shown rounded is applied at its full value until its text is changed.
#include <QFrame>
#include <array>
#include <string>

class QLineEdit;
class QPushButton;
class IServicioMensajes;

class TFrameCalculoCosto : public QFrame {
    Q_OBJECT
public:
    TFrameCalculoCosto(IServicioMensajes& Mensajes, QWidget* Padre);

    // Shows the coefficients rounded to four decimals, then calculates.
    void Inicializar();
    // Applies the coefficients and shows the network's cost.
    void BtnCalcularClick();
    // Applies the coefficients; the form closes after it.
    void BtnCerrarClick();
    QPushButton& BotonCerrar() const { return *BtnCerrar; }

private:
    // Only when all five read as numbers, in the order K, K1, K2, x, x1; the first that does not
    // raises its message.
    void AplicarCoeficientes();

    struct TCampo {
        QLineEdit* edit = nullptr;
        std::string mostrado;  //!< text written by Inicializar
        double valor = 0;      //!< value it stands for
    };
    IServicioMensajes& mensajes_;
    std::array<TCampo, 5> campos_;
    QLineEdit* EditCostoActual;
    QPushButton* BtnCalcular;
    QPushButton* BtnCerrar;
};
