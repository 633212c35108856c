#pragma once
// Keeps exceptions from crossing the event loop: a slot runs its work through EjecutarSeguro,
// and an error is shown in the default error box, as the original platform did.
#include <functional>

#include "interfaz/servicios/ServicioMensajes.h"

void EjecutarSeguro(IServicioMensajes& mensajes, const std::function<void()>& accion) noexcept;
