#pragma once
// The profiles of the chart forms: the pressure along one lateral and along the manifold of one
// sub-module, as points of the series "H [m]", "Z [m]" and "LGH [m]".
#include <vector>

#include "pelmar2b/Riego.h"

namespace pelmar2b {

struct TPuntoPerfil {
    double x, y;
};

struct TPerfil {
    std::vector<TPuntoPerfil> H;
    std::vector<TPuntoPerfil> Z;
    std::vector<TPuntoPerfil> LGH;  //!< h + z at each x
};

// Every point of lateral l of sub-module s, the junction first, at x = 0, 1, 2 ...; with
// Presion its pressure head, otherwise its elevation and h + z.
TPerfil PerfilLateral(const Riego& riego, int s, int l, bool Presion);

// The inlet at x = 0 with the regulator's head, then the junction of every lateral at its
// horizontal distance from the inlet with the lateral's inlet head.
TPerfil PerfilMultiple(const Riego& riego, int s, bool Presion);

// The pressure regulator of sub-module s: H (m, 2 decimals) and Q (l/h, 1 decimal).
struct TRegulador {
    double H, Q;
};
TRegulador ReguladorSubModulo(const Riego& riego, int s);

// An index kept from an earlier use: itself while below the count, else 0.
int IndiceVigente(int indice, int cuenta);

}  // namespace pelmar2b
