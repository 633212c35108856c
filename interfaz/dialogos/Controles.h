#pragma once
// Small builders of the dialogs' controls, each named after its control.
#include <QString>
#include <functional>

class IServicioMensajes;
class QPushButton;

// Runs a handler; an error it raises goes to the default error box, never to the event loop.
void Atender(IServicioMensajes& Mensajes, const std::function<void()>& Manejador);

QPushButton* NuevoBoton(const QString& Nombre, const QString& Texto);

// Of a widget class with a default constructor.
template <class T>
T* NuevoControl(const QString& Nombre) {
    auto* control = new T;
    control->setObjectName(Nombre);
    return control;
}
