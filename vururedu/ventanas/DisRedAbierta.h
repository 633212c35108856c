#pragma once
// Program 15 below its window: the commercial diameter of every pipe of an open network fed by
// one reservoir, the node heads and the cost of the network.
#include <functional>

#include "vururedu/ventanas/CompRedAbierta.h"
#include "vururedu/ventanas/DiametrosPagina.h"

namespace vururedu {

struct TPeticionDisRedAbierta {
    // Reservoir rows: "Del Nodo", "Al Embalse", "Longitud", "Rugosidad", "Coef. Menores",
    // "Altura embalse", "Caudal demanda"; node-to-node rows: "Nodo inicial", "Nodo final",
    // "Longitud", "Rugosidad", "Coef. Menores".
    TGrillasRedAbierta grillas;
    std::string coeficienteCosto, exponenteCosto;
};

// Pipe rows of the results: "Desde", "Hasta", "Diámetro" (mm), "Caudal" (l/s); the cost as
// "US$ " + amount. Any failure raises "Error al Resolver " + the stage's message. The list is
// read once the network is built and its design flows found.
TResultadosRedAbierta CalcularDisRedAbierta(const TPeticionDisRedAbierta& p,
                                            const std::function<TListaDiametros()>& lista);

// Example 6.2.
const TEjemploRedAbierta& EjemploDisRedAbierta();

}  // namespace vururedu
