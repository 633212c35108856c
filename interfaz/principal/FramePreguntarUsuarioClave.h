#pragma once
// The body of the database login: user name, password shown as '*', "Aceptar" and "Cancelar",
// and whether the user accepted.
#include <QFrame>
#include <string>

class QLineEdit;
class QPushButton;

class TFramePreguntarUsuarioClave : public QFrame {
    Q_OBJECT
public:
    explicit TFramePreguntarUsuarioClave(QWidget* Padre = nullptr);

    void BtnAceptarClick() { aceptado_ = true; }
    void BtnCancelarClick() { aceptado_ = false; }
    bool GetAceptado() const { return aceptado_; }
    void Reiniciar() { aceptado_ = false; }
    std::string GetUsuario() const;
    std::string GetClave() const;

    QPushButton* BtnAceptar;
    QPushButton* BtnCancelar;

private:
    QLineEdit* EditUsuario;
    QLineEdit* MaskEditClave;
    bool aceptado_ = false;
};
