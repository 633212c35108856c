#include "interfaz/servicios/GuardiaEventos.h"

#include <exception>

void EjecutarSeguro(IServicioMensajes& mensajes, const std::function<void()>& accion) noexcept {
    try {
        try {
            accion();
        } catch (const std::exception& e) {
            mensajes.MostrarError(e.what());
        } catch (...) {
            mensajes.MostrarError("Error desconocido");
        }
    } catch (...) {
        // The error box itself failed: nothing more can be shown.
    }
}
