#pragma once
// Program 11 below its window: the flow of each pipe of a set in parallel between two heads.
#include "vururedu/ventanas/DatosTuberias.h"

namespace vururedu {

struct TPeticionCompParalelo {
    TCampoTexto h1, h2, densidad, viscosidad;
    // Columns "Longitud", "Diametro", "Rugosidad", "Coef. Menores".
    TFilasTuberias tuberias;
    std::string unidadLongitud, unidadDiametro, unidadRugosidad;
};

// Results grid: the flow of each pipe. Every failure goes to the default error box; a pipe
// refused also shows the pipe page; solver failures as "Error al calcular los caudales " + message.
TRespuestaTuberias CalcularCompParalelo(const TPeticionCompParalelo& p);

const TEjemploTuberias& EjemploCompParalelo();

}  // namespace vururedu
