#pragma once
// The three points of a pump curve as the pump dialog draws them: heads in "Metros" and flows in
// "m^3/s", each converted from the unit it is shown in.
#include <array>
#include <string>

struct TPuntoCurvaBomba {
    double q;  //!< m^3/s
    double h;  //!< Metros
};

struct TValorConUnidad {
    double valor;
    std::string unidad;
};

std::array<TPuntoCurvaBomba, 3> PuntosCurvaBomba(const std::array<TValorConUnidad, 3>& H,
                                                 const std::array<TValorConUnidad, 3>& Q);
