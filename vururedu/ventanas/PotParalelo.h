#pragma once
// Program 12 below its window: how pipes in parallel share a total flow from an upstream head,
// and the head and pressure left downstream.
#include "vururedu/ventanas/DatosTuberias.h"

namespace vururedu {

struct TPeticionPotParalelo {
    TCampoTexto altura, densidad, viscosidad, caudal;
    // Columns "Longitud", "Diametro", "Rugosidad", "Coef. menores".
    TFilasTuberias tuberias;
    std::string unidadLongitud, unidadDiametro, unidadRugosidad;
};

// Results grid: the flow of each pipe; result fields: downstream head (m) and pressure (kPa),
// rounded to 2 decimals. General data refused: a message box; a pipe refused: the pipe page
// and "Error al resolver" + line break + its message; solver failures unchanged.
TRespuestaTuberias CalcularPotParalelo(const TPeticionPotParalelo& p);

const TEjemploTuberias& EjemploPotParalelo();

}  // namespace vururedu
