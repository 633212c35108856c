#pragma once
// Program 01 below its window: checking a single pipe between a total head and an arrival head.
#include "vururedu/ventanas/ReglasCalculadora.h"

namespace vururedu {

struct TPeticionCompSimples {
    TDato diametro, rugosidad, longitud;
    double coefMenores = 0;
    TDato hTotal, hLlegada;  // heights: "Presión" units
    TDato densidad, viscosidad;
};

// Range checks on the values as typed, in the window's order; the first failure is raised.
void ComprobarRangosCompSimples(const TPeticionCompSimples& p);

// Results: flow (l/s), velocity, Reynolds number, friction and minor losses (m).
TRespuestaCalculadora CalcularCompSimples(const TPeticionCompSimples& p);

const TEjemplo& EjemploCompSimples();

}  // namespace vururedu
