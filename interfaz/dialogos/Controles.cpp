#include "interfaz/dialogos/Controles.h"

#include <QPushButton>
#include <exception>

#include "interfaz/servicios/ServicioMensajes.h"

void Atender(IServicioMensajes& Mensajes, const std::function<void()>& Manejador) {
    try {
        Manejador();
    } catch (const std::exception& e) {
        Mensajes.MostrarError(e.what());
    }
}

QPushButton* NuevoBoton(const QString& Nombre, const QString& Texto) {
    auto* boton = new QPushButton(Texto);
    boton->setObjectName(Nombre);
    return boton;
}
