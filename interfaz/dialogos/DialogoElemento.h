#pragma once
// The family of the element property dialogs: one element read by variable keyword through the
// GUI controller, number fields in display units with their unit labels and the enter/exit
// checks, and "Aceptar" writing the whole element back with one update call; an error of that
// call is shown with the dialog's prefix and the dialog closes all the same.
#include <QDialog>
#include <functional>
#include <string>

#include "interfaz/dialogos/VerificadorCampos.h"

class IServicioMensajes;
class QGridLayout;
class QLineEdit;
class QVBoxLayout;
class TControlGUI;

class TDialogoElemento : public QDialog {
    Q_OBJECT
public:
    const std::string& GetID() const { return id_; }

protected:
    // Tipo is the element kind the values are read under.
    TDialogoElemento(IServicioMensajes& Mensajes, QWidget* Duenio, const std::string& ID, const std::string& Tipo,
                     const std::string& Titulo, const std::string& PrefijoError);

    // A row of the grid: label, edit (object name = the variable) with the element's value and a
    // label ("Unidad" + the variable) with the variable's display unit, or Unidad when given. Longitud and Despues go to the
    // field's check.
    QLineEdit& AgregarCampo(QGridLayout& Rejilla, const std::string& Etiqueta, const std::string& Variable,
                            TReglaCampo Regla, const std::string& Unidad = {},
                            std::function<double()> Longitud = {}, std::function<void()> Despues = {});
    // The element's value as stored now, in display units.
    double Leido(const std::string& Variable);
    static double Numero(const QLineEdit& Edit);
    // The element's own rows go here, above the buttons.
    QVBoxLayout& Cuerpo() const { return *cuerpo_; }

    // The update call.
    virtual void Actualizar() = 0;

    TControlGUI& gui_;
    IServicioMensajes& mensajes_;
    TVerificadorCampos verificador_;

private:
    void BtnAceptarClick();

    std::string id_;
    std::string tipo_;
    std::string prefijoError_;
    QVBoxLayout* cuerpo_;
};
