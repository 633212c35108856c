#pragma once
// Programs 04, 05 and 10(2) below their windows: the real and the commercial diameter of a
// single pipe that carries a design flow with the energy available, or the two neighbouring
// diameters of a line that uses that energy exactly.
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

// Program 10(2): the first and second diameters (mm) and their lengths (m) on the list the
// function gives (read inside the calculation). Any failure, of the list included, is a
// message box with its text; the results are then left as they were.
TRespuestaCalculadora CalcularDiseno2Serie(const TPeticionDisenoSimple& p,
                                           const std::function<TListaDiametros()>& lista);

}  // namespace vururedu
