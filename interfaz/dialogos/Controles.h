#pragma once
// Small builders of the dialogs' controls (each named after its control) and the guard that keeps
// their handlers' errors off the event loop.
#include <QString>
#include <functional>

class IServicioMensajes;
class QDialog;
class QDialogButtonBox;
class QPushButton;

// Runs a handler; an error it raises goes to the default error box, never to the event loop.
void Atender(IServicioMensajes& Mensajes, const std::function<void()>& Manejador);

// A member handler run through Atender, for connecting to a signal.
template <class T>
std::function<void()> Atendido(IServicioMensajes& Mensajes, T& Objeto, void (T::*Manejador)()) {
    return [&Mensajes, &Objeto, Manejador] { Atender(Mensajes, [&] { (Objeto.*Manejador)(); }); };
}

QPushButton* NuevoBoton(const QString& Nombre, const QString& Texto);

// "Aceptar" (default button, BtnAceptar) running the handler and "Cancelar" (BtnCancelar)
// rejecting the dialog.
QDialogButtonBox* BotonesAceptarCancelar(QDialog& Dialogo, const std::function<void()>& AlAceptar);

// Of a widget class with a default constructor.
template <class T>
T* NuevoControl(const QString& Nombre) {
    auto* control = new T;
    control->setObjectName(Nombre);
    return control;
}
