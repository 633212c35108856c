#pragma once
// The default emitter of the lateral and sub-module tests (10 l/h at 15 m, x = 0.5) and the
// water they carry.
#include <cmath>

inline const double kK = 10 / std::sqrt(15.0);
inline const double kNu = 1.141e-6;
