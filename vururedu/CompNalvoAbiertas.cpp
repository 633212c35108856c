/*
 * Balances a branched network of fixed diameters by repeated sweeps. Each junction's pipe flows
 * are computed from the current heads, and its head is then corrected before the next junction is
 * visited, so later junctions already use the new value.
 */
#include "vururedu/CompNalvoAbiertas.h"

#include "vururedu/Aritmetica.h"
#include "vururedu/HidraUtils.h"

namespace vururedu {

void TCompNalvoAbiertas::CorregirCabezasNodos(TCotasAnteriores& anteriores, double rho, double mu) {
    const double nu = Dividir(mu, rho);
    for (int k = 1; k <= GetNumNodos(); ++k) {
        FijarDiferencias(k);
        TUnionRedAbierta& nodo = Nodo(k);
        for (int i = 1; i <= nodo.NumTuberias(); ++i) {
            TTuberiaRedAbierta& t = nodo.Tuberia(i);
            t.Q = CaudalTuberia(t.dH, t.L, nu, t.ks, t.Km, t.D);
        }
        CorregirCabeza(k, anteriores);
        // The correction moved this head, so the stored differences are refreshed to match it.
        FijarDiferencias(k);
    }
}

int TCompNalvoAbiertas::ComprobarCabezas(TCotasAnteriores& anteriores, double rho, double mu, double tolerancia) {
    return RepetirBarridos(anteriores, tolerancia, [&] { CorregirCabezasNodos(anteriores, rho, mu); });
}

}  // namespace vururedu
