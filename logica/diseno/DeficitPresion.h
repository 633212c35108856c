#pragma once
// The words that tell a design below its minimum pressure: how many junctions, the lowest
// pressure and its junction.
#include <string>
#include <vector>

class TRed;

namespace DeficitPresion {

// Presiones holds every node's pressure (metres of water) in the network's node order; empty
// when none lies below Minima.
std::string Describir(const TRed& Red, const std::vector<double>& Presiones, double Minima);

}  // namespace DeficitPresion
