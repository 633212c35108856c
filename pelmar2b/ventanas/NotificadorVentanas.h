#pragma once
// The model's messages shown in plain message boxes.
#include "interfaz/servicios/ServicioMensajes.h"
#include "pelmar2b/Notificador.h"

namespace pelmar2b {

class TNotificadorVentanas : public TNotificador {
public:
    explicit TNotificadorVentanas(IServicioMensajes& mensajes) : mensajes_(mensajes) {}
    void Mostrar(const std::string& mensaje) override { mensajes_.Mostrar(mensaje); }

private:
    IServicioMensajes& mensajes_;
};

}  // namespace pelmar2b
