#pragma once
// "Dimensión Fractal": the box-counting fractal dimension of the network's graph for a range of
// box sizes; the result in a message and in "Fractality.txt" of the current directory. The
// junctions' sector numbers end at 0. The form stays open.
#include <QDialog>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QLineEdit;
class TControlGUI;
class TGrupoCriterioPeso;

class TFormFractalityDim : public QDialog {
    Q_OBJECT
public:
    TFormFractalityDim(TServiciosInterfaz& servicios, QWidget* duenio);

    void CalcularClick();

private:
    TServiciosInterfaz& servicios_;
    TControlGUI& gui_;
    QLineEdit* EditLBmin;
    QLineEdit* EditLBmax;
    TGrupoCriterioPeso* criterio_;
};
