/*
 * Draws a cut and marks the genes before it: N = 10 and u = 0.37 set entries 0 to 2.
 */
#include "logica/diseno/Herencia.h"

#include <cmath>

#include "logica/diseno/Uniforme.h"

void THerencia::RecombinacionSimple(int N, std::vector<bool>& Mascara) {
    TUnif01Persist uniforme;
    const int corte = static_cast<int>(std::trunc(N * uniforme.Generar()));
    Mascara.assign(static_cast<std::size_t>(N), false);
    for (int i = 0; i < corte; ++i) Mascara[static_cast<std::size_t>(i)] = true;
}
