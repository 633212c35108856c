/*
 * Supplies the list of ordering criteria and turns the four weight texts into checked numbers.
 */
#include "interfaz/diseno/OpcionesDiseno.h"

#include <cmath>

#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"

const std::vector<std::string>& CriteriosOrdenamiento() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The default criterion 5 is index 4, "Por Delta de Pendiente (H/L)".
    static const std::vector<std::string> criterios = {
        "Por Pendiente (H/L)",          "Por Pérdidas (H)",
        "Por Potencia (Q*L)",           "Por Pendiente-%Caudal ( (H/L)*(Q/QT) )",
        "Por Delta de Pendiente (H/L)", "Por Delta Pérdidas (dH)",
        "Por Potencia (Q*H)",           "Otros...",
    };
    return criterios;
}

std::array<double, 4> LeerPesosRedondeo(const std::array<std::string, 4>& Textos) {
    std::array<double, 4> pesos{};
    // The four texts must read before the sum is tested; 0.5, 0.3, 0.2 and 0.1 read well but add
    // up to 1.1 and are refused.
    for (std::size_t i = 0; i < Textos.size(); ++i)
        if (!IntentarLeerReal(Textos[i], pesos[i]))
            throw NalvoError("El valor de los parametros debe ser un valor numérico");
    // A sum such as 0.7 + 0.1 + 0.1 + 0.1 misses 1 by one unit in the last place.
    if (std::fabs(pesos[0] + pesos[1] + pesos[2] + pesos[3] - 1.0) > 1e-9)
        throw NalvoError("La suma de los parámetros no es igual a 1");
    return pesos;
}
