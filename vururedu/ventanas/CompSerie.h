#pragma once
// Program 08 below its window: the flow of each pipe of a line in series with lateral outflows
// at its joints, for the energy available between its ends.
#include "vururedu/ventanas/DatosTuberias.h"

namespace vururedu {

struct TPeticionCompSerie {
    TCampoTexto hTotal, hLlegada, densidad, viscosidad;
    // Columns "Longitud", "Diametro", "Rugosidad", "Coef. Menores", "Caudal Lat".
    TFilasTuberias tuberias;
    std::string unidadLongitud, unidadDiametro, unidadRugosidad, unidadCaudal;
};

// Results grid: the flow of each pipe. General data refused: the default error box; a pipe
// refused: the pipe page and a message box; solver failures unchanged.
TRespuestaTuberias CalcularCompSerie(const TPeticionCompSerie& p);

// What a pipe cell keeps of a typed text: nothing when it is not a number, nor in the last
// pipe's outflow column (the line ends there).
std::string TextoCeldaCompSerie(int fila, int columna, int n, const std::string& texto);

const TEjemploTuberias& EjemploCompSerie();

}  // namespace vururedu
