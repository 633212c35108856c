#pragma once
// A small project: one generated sub-module (inlet at (200, 0, 2)) fed by station 1 at (0, 0, 0)
// - node 2 at (100, 0, 1) - inlet 3, through two 2-inch pipes.
#include "pelmar2b/Riego.h"

namespace pelmar2b {

inline void ProyectoConRed(Riego& r) {
    r.GenerarLaterales(60, 6, 200, 0, 2, 50, 0.0015, 16, 0.0015, 3, 1.5, 90);
    r.AgregarNodoRed(1, 0, 0, 0, 0);
    r.AgregarNodoRed(2, 0, 100, 0, 1);
    r.AgregarTuboRed(1, 2, 2, 0.0015, 0);
    r.AgregarTuboRed(2, 3, 2, 0.0015, 0);
}

}  // namespace pelmar2b
