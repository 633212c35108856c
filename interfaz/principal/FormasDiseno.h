#pragma once
// The design forms of the main window: the design wizard's method forms, the design tree, the
// hydraulic calculator, the Hazen-Williams coefficient and the network cost.
#include "interfaz/principal/CatalogoFormas.h"
#include "interfaz/principal/ServiciosPrincipal.h"

// The wizard and the services its forms keep live as long as the catalogue.
void RegistrarFormasDiseno(TCatalogoFormas& Catalogo, const TServiciosPrincipal& Servicios);
