#pragma once
// The services the main window reaches the outside world through: those of every window, the
// clock of the log and of the run timings, and the clipboard.
#include "interfaz/servicios/ServicioPortapapeles.h"
#include "interfaz/servicios/ServicioReloj.h"
#include "interfaz/servicios/ServiciosInterfaz.h"

struct TServiciosPrincipal {
    IServicioMensajes& mensajes;
    IServicioDialogos& dialogos;
    ILanzadorProgramas& lanzador;
    IServicioVentanas& ventanas;
    IServicioReloj& reloj;
    IServicioPortapapeles& portapapeles;

    TServiciosInterfaz Interfaz() const { return {mensajes, dialogos, lanzador, ventanas}; }
};
