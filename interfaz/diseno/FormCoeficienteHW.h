#pragma once
// "Hazen-Williams": the program-wide default Hazen-Williams coefficient, a whole number.
#include <QDialog>

class IServicioMensajes;
class QLineEdit;

class TFormCoeficienteHW : public QDialog {
    Q_OBJECT
public:
    TFormCoeficienteHW(IServicioMensajes& Mensajes, QWidget* Duenio);

    // "130", whatever the current default is.
    void Inicializar();
    // "El coeficiente debe ser entero." keeps the dialog open and the default as it was.
    void BitBtnOkClick();

private:
    IServicioMensajes& mensajes_;
    QLineEdit* EditCoeficiente;
};
