/*
 * Builds chart points from the heads and elevations of a Riego without changing it. Both profile
 * functions hand their points to one helper that picks the series, so a profile holds either H or
 * the pair Z and LGH.
 */
#include "pelmar2b/PerfilesRiego.h"

#include <cmath>

#include "pelmar2b/HidraUtils.h"

namespace pelmar2b {

namespace {

void Agregar(TPerfil& perfil, bool Presion, double x, double h, double z) {
    if (Presion) {
        perfil.H.push_back({x, h});
        return;
    }
    perfil.Z.push_back({x, z});
    perfil.LGH.push_back({x, h + z});
}

}  // namespace

TPerfil PerfilLateral(const Riego& riego, int s, int l, bool Presion) {
    TPerfil perfil;
    for (int i = 0; i < riego.NumeroNodosLateral(s, l); ++i)
        Agregar(perfil, Presion, i, riego.PresionEmisor(s, l, i), riego.ZEmisor(s, l, i));
    return perfil;
}

TPerfil PerfilMultiple(const Riego& riego, int s, bool Presion) {
    TPerfil perfil;
    const double x0 = riego.XSubModulo(s), y0 = riego.YSubModulo(s);
    Agregar(perfil, Presion, 0, ReguladorSubModulo(riego, s).H, riego.ZSubModulo(s));
    for (int i = 0; i < riego.NumeroLaterales(s); ++i) {
        const auto [x, y, z, D, ks] = riego.DatosLateral(s, i);
        Agregar(perfil, Presion, std::hypot(x0 - x, y0 - y), riego.CabezaLateral(s, i), z);
    }
    return perfil;
}

TRegulador ReguladorSubModulo(const Riego& riego, int s) {
    // The factor 3.6e6 turns m^3/s into l/h (1000 l times 3600 s): 0.0005 becomes 1800.
    return {HidraUtils::Redondear(2, riego.CabezaSubModulo(s)), HidraUtils::Redondear(1, riego.CaudalSubModulo(s) * 3.6e6)};
}

// A negative index also gives 0, and so does a count of 0, when no element 0 exists.
int IndiceVigente(int indice, int cuenta) { return indice >= 0 && indice < cuenta ? indice : 0; }

}  // namespace pelmar2b
