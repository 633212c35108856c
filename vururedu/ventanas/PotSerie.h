#pragma once
// Program 09 below its window: head and power a pump must give to a line of pipes in series
// with a lateral outflow at the end of each pipe (the last one's is the flow delivered).
#include "vururedu/ventanas/DatosTuberias.h"

namespace vururedu {

struct TPeticionPotSerie {
    TCampoTexto eficiencia;  // %
    TCampoTexto densidad, viscosidad, cabeza;
    // Columns "Diámetro", "Longitud", "Rugosidad", "Coef_menores", "Caudal lateral".
    TFilasTuberias tuberias;
    std::string unidadDiametro, unidadLongitud, unidadRugosidad, unidadCaudal;
};

// Results: power (kW), head (m). Every failure goes to the default error box as
// "Error al calcular" + line break + its message.
TRespuestaTuberias CalcularPotSerie(const TPeticionPotSerie& p);

const TEjemploTuberias& EjemploPotSerie();

}  // namespace vururedu
