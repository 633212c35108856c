#pragma once
// "Crear un curva": a new regulating-valve curve from its name and a grid of points; the window
// stays open after creating.
#include "interfaz/dialogos/FormPuntosCurva.h"

class QLineEdit;

class TFormCrearCurva : public TFormPuntosCurva {
    Q_OBJECT
public:
    TFormCrearCurva(IServicioMensajes& Mensajes, QWidget* Duenio);

private:
    TFormCrearCurva(IServicioMensajes& Mensajes, QWidget* Duenio, QLineEdit& Nombre, QPushButton& Aceptar);
    void BTNAceptarClick();

    QLineEdit* TXTNombre;
};
