#pragma once
// Programs 02a and 02b below their windows: the friction factor of a pipe for a flow, by the
// fixed-point (Newton) or the Newton-Raphson iteration of Colebrook-White.
#include <string>

#include "vururedu/ventanas/ReglasCalculadora.h"

namespace vururedu {

enum class TMetodoFactorFriccion { Newton, NewtonRaphson };

struct TPeticionFactorFriccion {
    TDato diametro, rugosidad, caudal;
    double semilla = 0;
    double decimales = 0;
    TDato densidad, viscosidad;
};

void ComprobarRangosFactorFriccion(const TPeticionFactorFriccion& p);

// Results: relative roughness, friction factor, iteration count.
TRespuestaCalculadora CalcularFactorFriccion(TMetodoFactorFriccion metodo, const TPeticionFactorFriccion& p);

// Leave handlers: the text an edit keeps when the user leaves it (a number out of range is
// replaced; any other text stays).
std::string SalidaRugosidad(const std::string& texto);
std::string SalidaSemilla(const std::string& texto);
std::string SalidaDecimales(const std::string& texto);

const TEjemplo& EjemploFactorFriccion();

}  // namespace vururedu
