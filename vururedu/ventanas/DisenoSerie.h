#pragma once
// Program 10 below its window: one commercial diameter for each pipe of a line in series with
// lateral outflows, from the energy available and a diameter list.
#include "vururedu/ventanas/DatosTuberias.h"
#include "vururedu/ventanas/DiametrosPagina.h"

namespace vururedu {

struct TPeticionDisenoSerie {
    TCampoTexto hTotal, hLlegada, densidad, viscosidad;
    // Columns "Longitud", "Rugosidad", "Coef. Menores", "Caudal Lateral".
    TFilasTuberias tuberias;
    std::string unidadLongitud, unidadRugosidad, unidadCaudal;
};

// Results grid: the diameter of each pipe (mm). General data refused: the error box; every
// later failure as "Error resolviendo el problema" + line feed + its message, a pipe refused
// also showing the pipe page. The list is read inside the calculation.
TRespuestaTuberias CalcularDisenoSerie(const TPeticionDisenoSerie& p, const std::function<TListaDiametros()>& lista);

const TEjemploTuberias& EjemploDisenoSerie();

}  // namespace vururedu
