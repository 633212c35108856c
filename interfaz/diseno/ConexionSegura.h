#pragma once
// Connects a signal to a form's handler so that an error the handler raises is shown in the
// default error box and never crosses the event loop.
#include <QObject>

#include "interfaz/servicios/GuardiaEventos.h"

template <class Emisor, class Senal, class Forma>
void ConectarSeguro(Emisor* Origen, Senal Evento, Forma* Destino, IServicioMensajes& Mensajes,
                    void (Forma::*Manejador)()) {
    QObject::connect(Origen, Evento, Destino, [Destino, &Mensajes, Manejador] {
        EjecutarSeguro(Mensajes, [Destino, Manejador] { (Destino->*Manejador)(); });
    });
}
