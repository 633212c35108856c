#pragma once
// Helpers shared by the series and parallel systems.
#include <initializer_list>
#include <vector>

#include "vururedu/HidraUtils.h"

namespace vururedu {

// Every array must hold one value per pipe.
void VerificarLongitudes(int n, std::initializer_list<const EstructuraVector*> arreglos);
// Flows of a line from its delivered flow up: Q_n = delivered, Q_i = Q_(i+1) + q_i.
std::vector<double> CaudalesDesdeEntrega(const EstructuraVector& q, double caudalEntregado);
// Weight D^2.5 / sqrt(L) with which parallel pipes share a flow.
double PesoParalelo(double D, double L);

}  // namespace vururedu
