#pragma once
// Program 06 below its window: the absolute roughness of a pipe from a measured flow and head
// loss, and the point it puts on the Moody chart.
#include <QColor>

#include "vururedu/Moody.h"
#include "vururedu/ventanas/DatosTuberias.h"

namespace vururedu {

struct TPeticionCalibSimples {
    TCampoTexto caudal, diametro, longitud, altura, densidad, viscosidad;
    TCampoTexto coefMenores;  // no unit
};

struct TRespuestaCalibSimples {
    std::string rugosidad;  //!< ks, mm
    double Re = 0, f = 0;   //!< the point on the chart
    std::string ksD;        //!< "Ks/D = " + relative roughness
};

// Any failure raises "Error calculando la rugosidad .\n" + its message: a field that is not a
// number "Error al leer los datos: No se encuentra " + field + line break + cause, a range
// check its own text.
TRespuestaCalibSimples CalcularCalibSimples(const TPeticionCalibSimples& p);

// The colour of a Windows colour value (0x00BBGGRR).
QColor ColorWindows(uint32_t color);

const TEjemplo& EjemploCalibSimples();

}  // namespace vururedu
