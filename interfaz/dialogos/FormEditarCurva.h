#pragma once
// "Editar Curva": rewrites the points of an existing regulating-valve curve. The built-in
// "CONSTANTE" curve can be rewritten but gets no rows added or removed.
#include "interfaz/dialogos/FormPuntosCurva.h"

class QComboBox;

class TFormEditarCurva : public TFormPuntosCurva {
    Q_OBJECT
public:
    TFormEditarCurva(IServicioMensajes& Mensajes, QWidget* Duenio);

    // Fills the curve list (the first selected) and loads that curve.
    void FormShow();

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    TFormEditarCurva(IServicioMensajes& Mensajes, QWidget* Duenio, QComboBox& Nombre, QPushButton& Guardar);
    void CargarCurva();
    void BTNGuardarCambiosClick();

    QComboBox* COMBOXIdCurvas;
};
