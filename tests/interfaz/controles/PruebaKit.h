#pragma once
// Fixture of the window kit's widget tests: the application and scripted services.
#include <gtest/gtest.h>

#include "interfaz/servicios/AplicacionPruebas.h"
#include "interfaz/servicios/LanzadorProgramasGuion.h"
#include "interfaz/servicios/ServicioDialogosGuion.h"
#include "interfaz/servicios/ServicioMensajesGuion.h"
#include "interfaz/servicios/ServiciosInterfaz.h"

// The application and the scripted services, for fixtures of any base.
struct TServiciosPrueba {
    TServiciosPrueba() { AsegurarAplicacion(); }

    TServicioMensajesGuion mensajes;
    TServicioDialogosGuion dialogos;
    TLanzadorProgramasGuion lanzador;
    TServicioVentanasGuion ventanas;
    TServiciosInterfaz servicios{mensajes, dialogos, lanzador, ventanas};
};

class PruebaKit : public ::testing::Test, protected TServiciosPrueba {};
