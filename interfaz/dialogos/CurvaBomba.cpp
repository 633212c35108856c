/*
 * Pairs heads and flows by index and brings both to fixed units, so that points typed in mixed
 * units can share one chart.
 */
#include "interfaz/dialogos/CurvaBomba.h"

#include "logica/utilidades/UnidadConverter.h"

std::array<TPuntoCurvaBomba, 3> PuntosCurvaBomba(const std::array<TValorConUnidad, 3>& H,
                                                 const std::array<TValorConUnidad, 3>& Q) {
    const TUnidadConverter& conversor = TUnidadConverter::GetInstance();
    std::array<TPuntoCurvaBomba, 3> puntos{};
    // Flow goes first in the point, although H is the first parameter.
    for (size_t i = 0; i < puntos.size(); ++i)
        puntos[i] = {conversor.ConvertirPorNombre(Q[i].unidad, "m^3/s", Q[i].valor),
                     conversor.ConvertirPorNombre(H[i].unidad, "Metros", H[i].valor)};
    return puntos;
}
