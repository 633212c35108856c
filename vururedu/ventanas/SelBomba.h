#pragma once
// Program 07 below its window: the operating point of a pump on a single pipe, where the pump
// curve A Q^2 + B Q + C meets the head the system needs.
#include "vururedu/ventanas/ReglasCalculadora.h"

namespace vururedu {

struct TPeticionSelBomba {
    TDato h1, z1, h2, z2;  // "Altura" units
    TDato diametro, rugosidad, longitud;
    double coefMenores = 0;
    TDato densidad, viscosidad;
    TDato a, b, c;  // pump curve, "Bomba A", "Bomba B", "Bomba C" units
};

// Range checks on the values as typed, in the window's order; the first failure is raised.
void ComprobarRangosSelBomba(const TPeticionSelBomba& p);

// Results: flow (l/s), velocity, pump head, friction and minor losses (m); kSinResultado when
// the search fails. A failure of the computation itself is raised as "Inconsistencia en los
// datos" + its message, after the results have been set to kSinResultado in `respuesta`.
void CalcularSelBomba(const TPeticionSelBomba& p, TRespuestaCalculadora& respuesta);

const TEjemplo& EjemploSelBomba();

// The lines of the help text on the operating point (the second paragraph after an empty line).
const std::vector<std::string>& LineasAyudaSelBomba();

}  // namespace vururedu
