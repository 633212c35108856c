#pragma once
// Asks the text of a map mark in a small window placed at a screen point; Enter closes it.
#include <QDialog>
#include <string>

class IServicioVentanas;
class QLineEdit;

class TFormValorMarca : public QDialog {
    Q_OBJECT
public:
    // Shows the window at (Izquierda, Arriba) with Texto in the edit and hands back the edit's
    // text, however the window was closed; always true.
    static bool PedirValor(IServicioVentanas& Ventanas, QWidget* Duenio, std::string& Texto, int Izquierda,
                           int Arriba);

private:
    explicit TFormValorMarca(QWidget* Duenio);

    QLineEdit* EditValor;
};
