#pragma once
// The list of actions with the variable, keyword and value of the selected one; deletes actions.
#include <QDialog>
#include <QFrame>
#include <string>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QLabel;
class QListWidget;
class QToolButton;
class TControlGUI;

class TFrameMostrarAcciones : public QFrame {
    Q_OBJECT
public:
    explicit TFrameMostrarAcciones(TServiciosInterfaz& servicios, QWidget* padre = nullptr);

    // Every action, the first selected.
    void Llenar();
    void MostrarAccion();
    void Inicializar();
    void Refrescar() { Inicializar(); }
    QListWidget& Acciones() { return *ListBoxAcciones; }

private:
    void BtnBorrarAccionClick();

    TServiciosInterfaz& servicios_;
    TControlGUI& gui_;
    QListWidget* ListBoxAcciones;
    QLabel* LabelVariableActual;
    QLabel* LabelOperadorActual;
    QLabel* LabelValorActual;
    QToolButton* BtnBorrarAccion;
};

// The window that shows one given action.
class TFormMostrarAccion : public QDialog {
    Q_OBJECT
public:
    TFormMostrarAccion(TServiciosInterfaz& servicios, QWidget* duenio, const std::string& Accion);

    void MostrarAccion(const std::string& Accion);

private:
    TFrameMostrarAcciones* FrameMostrarAcciones;
};
