#pragma once
// Scenarios: creates them, shows the current one with its operations, adds operations from
// checked groups and actions, and imports scenarios from ".cal" files.
#include <QFrame>
#include <string>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class TControlGUI;
class TFrameCrearOperacion;

class TFrameEscenarios : public QFrame {
    Q_OBJECT
public:
    explicit TFrameEscenarios(TServiciosInterfaz& servicios, QWidget* padre = nullptr);

    void Inicializar();
    // The scenario names in alphabetical order, the first shown with its operations.
    void Refrescar();
    void BtnEscNuevoClick();
    void AgregarOperaciones();
    void BtnGruposClick();
    void BtnImportarArchivoDravokClick();

private:
    std::string Escenario() const;
    void MostrarEscenario();
    void LlenarOperaciones();
    void MostrarOperacion();

    TServiciosInterfaz& servicios_;
    TControlGUI& gui_;
    QPushButton* BtnGrupos;
    QPushButton* BtnImportarArchivoDravok;
    QLineEdit* txtNomEscenario;
    QLineEdit* txtDescripcionEscenario;
    QToolButton* BtnEscNuevo;
    QComboBox* ComboEscenario;
    QLabel* LabelDescripcionActual;
    QListWidget* ListBoxOperaciones;
    QLabel* LabelGrupoActual;
    QLabel* LabelAccionActual;
    TFrameCrearOperacion* FrameCrearOperacionEscenario;
};
