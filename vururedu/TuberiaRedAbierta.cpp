/*
 * Splits a signed head difference into size and direction.
 */
#include "vururedu/TuberiaRedAbierta.h"

#include <cmath>

namespace vururedu {

TTuberiaRedAbierta::TTuberiaRedAbierta(int propio, int otro, double diferencia, double Km, double ks, double L,
                                       double D)
    : L(L), D(D), ks(ks), Km(Km), propio_(propio), otro_(otro) {
    NormalizarSigno(diferencia);
}

void TTuberiaRedAbierta::NormalizarSigno(double diferencia) {
    dH = std::fabs(diferencia);
    // A difference of -3 gives dH 3 and signo -1; zero counts as +1.
    signo = diferencia >= 0 ? 1 : -1;
}

}  // namespace vururedu
