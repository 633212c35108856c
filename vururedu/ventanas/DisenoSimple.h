#pragma once
// Programs 04 and 05 below their windows: the real and the commercial diameter of a single
// pipe that carries a design flow with the energy available.
#include "vururedu/Notificador.h"
#include "vururedu/ventanas/DiametrosPagina.h"
#include "vururedu/ventanas/ReglasCalculadora.h"

namespace vururedu {

enum class TProgramaDisenoSimple {
    Prog04,  //!< the single-pipe design
    Prog05,  //!< the design for high minor losses
};

struct TPeticionDisenoSimple {
    TDato rugosidad, longitud;
    double coefMenores = 0;
    TDato hTotal, hLlegada;  // "Altura" units
    TDato caudal, densidad, viscosidad;
};

// Range checks on the values as typed, in the window's order; the first failure is raised.
void ComprobarRangosDisenoSimple(TProgramaDisenoSimple programa, const TPeticionDisenoSimple& p);

// The answer of a design: the ten results of the real and commercial diameters (diameter mm,
// flow l/s, velocity, friction and minor losses) and their two Reynolds numbers.
struct TRespuestaDisenoSimple {
    TRespuestaCalculadora respuesta;
    std::vector<std::string> reynolds;  // empty: left as they were
    std::string error;                  // the default error box
};

// The design on a diameter list (sorted, in metres). A failure of the design routine: kSinResultado and
// "Tipo de error: " + its text; any other failure: kSinResultado and "Inconsistencia en los
// datos" (program 04: the error box; 05: a message box). Program 04's advice to use program 05
// reaches the notifier.
TRespuestaDisenoSimple CalcularDisenoSimple(TProgramaDisenoSimple programa, const TPeticionDisenoSimple& p,
                                            const EstructuraVector& diametros, TNotificador* notificador);

const TEjemplo& EjemploDisenoSimple(TProgramaDisenoSimple programa);

}  // namespace vururedu
