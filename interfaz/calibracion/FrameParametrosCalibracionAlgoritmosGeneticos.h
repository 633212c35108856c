#pragma once
// The element type and variable the genetic algorithm calibrates, and its parameters; the run
// hands every setting to the calibration, in order, and runs it.
#include <QFrame>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QComboBox;
class QLabel;
class TFrameAlgoritmoGenetico;

class TFrameParametrosCalibracionAlgoritmosGeneticos : public QFrame {
    Q_OBJECT
public:
    TFrameParametrosCalibracionAlgoritmosGeneticos(TServiciosInterfaz& servicios, QWidget* padre = nullptr);

    void Inicializar();
    // The calibrable variables of the chosen type, the calibrated one selected when listed.
    void LlenarVariables();
    // The chosen variable becomes the calibrated one; its unit beside it.
    void AplicarVariable();
    // Hands over each setting in order, then runs the calibration. A failing check stops it
    // there; the settings handed over before stay.
    void Correr();

    TFrameAlgoritmoGenetico* FrameAlgoritmoGenetico;

public slots:
    void ComboBoxTipoElementoChange();
    void ComboBoxVariableChange();

private:
    TServiciosInterfaz& servicios_;
    QComboBox* ComboBoxTipoElemento;
    QComboBox* ComboBoxVariable;
    QLabel* LabelUnidades;
};
