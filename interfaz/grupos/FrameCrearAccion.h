#pragma once
// Creates an action: a change of one variable of the elements of one kind.
#include <QFrame>
#include <string>
#include <vector>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TControlGUI;

class TFrameCrearAccion : public QFrame {
    Q_OBJECT
public:
    explicit TFrameCrearAccion(TServiciosInterfaz& servicios, QWidget* padre = nullptr);

    void Inicializar();
    // "ESTADO" offers only opening and closing pipes; other variables the value and the
    // arithmetic buttons, and become the kind's current variable.
    void ActualizarVariable();
    // Stores the action of that keyword and tells so.
    void CrearAccion(const std::string& Operacion);

private:
    void ComboBoxTipoChange();

    TServiciosInterfaz& servicios_;
    TControlGUI& gui_;
    QComboBox* ComboBoxTipo;
    QComboBox* ComboBoxVariable;
    QLabel* LabelValor;
    QLineEdit* EditValor;
    QLabel* LabelUnidad;
    QLabel* LabelUnidadActual;
    // BitBtnSumar ... BitBtnCerrarTubo, in the order of their keywords.
    std::vector<QPushButton*> botones_;
};
