/*
 * Counts the pressures below the minimum and finds the lowest in one pass, then words both as a
 * Spanish sentence.
 */
#include "logica/diseno/DeficitPresion.h"

#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/utilidades/UtilidadesNumericas.h"

namespace DeficitPresion {

std::string Describir(const TRed& Red, const std::vector<double>& Presiones, double Minima) {
    int bajos = 0;
    std::size_t peor = 0;
    for (std::size_t i = 0; i < Presiones.size(); ++i) {
        if (Presiones[i] >= Minima) continue;
        // The first low node is taken unconditionally, and ties keep the earlier one. With a
        // minimum of 15, pressures 20, 12, 9 give bajos 2 and peor 2, reported as node index 3.
        if (bajos++ == 0 || Presiones[i] < Presiones[peor]) peor = i;
    }
    if (bajos == 0) return {};
    return std::to_string(bajos) + " nodos con presión menor que la mínima de " +
           TUtilidadesNumericas::RedondearATexto(2, Minima) + " m.c.a; la menor es " +
           TUtilidadesNumericas::RedondearATexto(2, Presiones[peor]) + " m.c.a en el nodo " +
           Red.GetNodoPorIndice(static_cast<int>(peor) + 1)->GetID() + ".";
}

}  // namespace DeficitPresion
