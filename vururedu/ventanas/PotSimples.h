#pragma once
// Program 03 below its window: head and power a pump must give to carry a flow through a
// single pipe from point 1 to point 2.
#include "vururedu/ventanas/ReglasCalculadora.h"

namespace vururedu {

struct TPeticionPotSimples {
    TDato h1, z1, h2, z2;  // "Presión" units
    double eficiencia = 0;  // %
    TDato diametro, rugosidad, longitud;
    double coefMenores = 0;
    TDato densidad, viscosidad, caudal;
};

void ComprobarRangosPotSimples(const TPeticionPotSimples& p);

// Results: pump head (m), power (kW), Reynolds number, friction and minor losses (m). A failure
// of the computation itself is raised as "Inconsistencia en los datos " + its message, after
// the results have been set to kSinResultado in `respuesta`.
void CalcularPotSimples(const TPeticionPotSimples& p, TRespuestaCalculadora& respuesta);

const TEjemplo& EjemploPotSimples();

}  // namespace vururedu
