#pragma once
// The services a window reaches the outside world through, handed from window to window.
#include "interfaz/servicios/LanzadorProgramas.h"
#include "interfaz/servicios/ServicioDialogos.h"
#include "interfaz/servicios/ServicioMensajes.h"
#include "interfaz/servicios/ServicioVentanas.h"

struct TServiciosInterfaz {
    IServicioMensajes& mensajes;
    IServicioDialogos& dialogos;
    ILanzadorProgramas& lanzador;
    IServicioVentanas& ventanas;
};
