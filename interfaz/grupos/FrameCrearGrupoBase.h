#pragma once
// Creates a group of junctions, pipes or reservoirs, by a condition on a variable or by the
// element IDs the user picks.
#include <QFrame>
#include <string>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QToolButton;
class TControlGUI;

class TFrameCrearGrupoBase : public QFrame {
    Q_OBJECT
public:
    explicit TFrameCrearGrupoBase(TServiciosInterfaz& servicios, QWidget* padre = nullptr);

    // Kinds, the first kind's variables and the operators, the first of each chosen.
    void Inicializar();
    // The chosen variable becomes the kind's current one program-wide; its unit is shown.
    void ActualizarVariable();
    void Crear();

private:
    void ActualizarParametros();
    void ComboBoxTipoChange();
    void LlenarVariables();
    void MostrarPanel(bool condicion);
    void CrearPorCondicion();
    void CrearPorEnumeracion();
    void MostrarCreado();
    std::string Tipo() const;
    // Moves the entries to the other list; both lists keep themselves sorted.
    static void Mover(QListWidget& desde, QListWidget& hacia, const QList<QListWidgetItem*>& entradas);
    void BtnTodosClick();
    void BtnAgregarClick();
    void BtnEliminarClick();
    void BtnNingunoClick();

    TServiciosInterfaz& servicios_;
    TControlGUI& gui_;
    QComboBox* ComboBoxTipo;
    QLineEdit* EditID;
    QLineEdit* EditDescripcion;
    QPushButton* BitBtnCrearDet;
    QRadioButton* RadioButtonCondicion;
    QRadioButton* RadioButtonEnumeracion;
    QFrame* PanelOperacion;
    QComboBox* ComboBoxVariable;
    QComboBox* ComboBoxOperador;
    QLabel* LabelA;
    QLineEdit* EditParam1;
    QLabel* LabelB;
    QLineEdit* EditParam2;
    QLabel* LabelUnidadActual;
    QFrame* PanelDeterministico;
    QListWidget* LstBoxIDTotales;
    QListWidget* LstBoxElementosGrupo;
    QToolButton* BtnTodos;
    QToolButton* BtnAgregar;
    QToolButton* BtnEliminar;
    QToolButton* BtnNinguno;
};
