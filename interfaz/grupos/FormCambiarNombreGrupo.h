#pragma once
// The window "Cambiar nombre de grupo" and its frame: the current name and the new one.
#include <QDialog>
#include <QFrame>
#include <string>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QLineEdit;
class QToolButton;

class TFrameCambiarNombreGrupo : public QFrame {
    Q_OBJECT
public:
    explicit TFrameCambiarNombreGrupo(QWidget* padre = nullptr);

    QLineEdit* EditNombreActual;
    QLineEdit* EditNombreNuevo;
    QToolButton* BtnCambiar;
    QToolButton* BtnCancelar;
};

class TFormCambiarNombreGrupo : public QDialog {
    Q_OBJECT
public:
    TFormCambiarNombreGrupo(TServiciosInterfaz& servicios, QWidget* duenio, const std::string& ID);

private:
    // Renames, tells so and closes; a refusal leaves the window open.
    void BtnCambiarClick();

    TServiciosInterfaz& servicios_;
    TFrameCambiarNombreGrupo* FrameCambiarNombreGrupo;
};
