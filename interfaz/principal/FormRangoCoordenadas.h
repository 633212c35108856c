#pragma once
// "Definir Coordenadas": the four limits of the map typed by the user, or the network's own
// extent with "Automático".
#include <QDialog>

class QLineEdit;

class TFormRangoCoordenadas : public QDialog {
    Q_OBJECT
public:
    // Each value shown rounded to 3 decimals.
    TFormRangoCoordenadas(QWidget* Duenio, double XMin, double YMin, double XMax, double YMax);

    // The four boxes as numbers; a box that holds no number raises.
    void GetValores(double& XMin, double& YMin, double& XMax, double& YMax) const;

private:
    // Fills the boxes with the network's extent and closes with OK.
    void BtnAutoAjusteClick();
    void Mostrar(double XMin, double YMin, double XMax, double YMax);

    QLineEdit* txtMinX;
    QLineEdit* txtMaxX;
    QLineEdit* txtMinY;
    QLineEdit* txtMaxY;
};
