#pragma once
// A notifier that shows each message of the model in the application's message box.
#include <string>

#include "interfaz/servicios/ServicioMensajes.h"
#include "vururedu/Notificador.h"

namespace vururedu {

class TNotificadorMensajes : public TNotificador {
public:
    explicit TNotificadorMensajes(IServicioMensajes& mensajes) : mensajes_(mensajes) {}
    void Notificar(const std::string& mensaje) override { mensajes_.Mostrar(mensaje); }

private:
    IServicioMensajes& mensajes_;
};

}  // namespace vururedu
