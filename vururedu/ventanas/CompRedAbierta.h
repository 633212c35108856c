#pragma once
// Program 14 below its window: heads of the nodes and flows of the pipes of an open network of
// given diameters, by the node-head corrections of the checking core.
#include "vururedu/ventanas/DatosRedAbierta.h"

namespace vururedu {

// Head tolerance (m) of the open networks' head checks.
inline constexpr double kToleranciaCabezas = 0.001;

// Reservoir rows: "Del Nodo", "Al Embalse", "Diámetro", "Longitud", "Rugosidad", "Coef. menores",
// "Altura embalse"; node-to-node rows: "Nodo inicial", "Nodo final", "Diámetro", "Longitud",
// "Rugosidad", "Coef. menores". Pipe rows of the results: "Desde", "Hasta", "Caudal" (l/s).
// Any failure raises "Error al resolver la red " + the stage's message.
TResultadosRedAbierta CalcularCompRedAbierta(const TGrillasRedAbierta& g);

// Example 6.1: the node count and grids it writes, and its units and fluid.
struct TEjemploRedAbierta {
    TEjemplo datos;  //!< units and fluid (no edits)
    TFilasTuberias nodos, embalses, nodoANodo;  //!< cells after the window's own columns
};
const TEjemploRedAbierta& EjemploCompRedAbierta();

}  // namespace vururedu
