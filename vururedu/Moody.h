#pragma once
// Curves of the Moody chart: the friction factor against the Reynolds number for 19 relative
// roughnesses, each with its colour, from the process-wide THidraulica with Vururedu's
// Newton-Raphson Colebrook routine.
#include <cstdint>
#include <vector>

namespace vururedu {

struct TPuntoMoody {
    double f;   // friction factor
    double Re;  // Reynolds number
    double e;   // relative roughness
};
// One curve: its points in order of growing Reynolds number.
using VectorCoordenadas = std::vector<TPuntoMoody>;

// The chart: curve i has colour i (Windows colour values 0x00BBGGRR).
struct VectorCurvas {
    std::vector<VectorCoordenadas> curvas;
    std::vector<uint32_t> colores;
};

VectorCurvas CurvasMoody();
VectorCoordenadas CurvaMoody(double e);
void ColoresCurvas(VectorCurvas& curvas);

}  // namespace vururedu
