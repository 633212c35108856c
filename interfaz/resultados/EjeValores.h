#pragma once
// Range of a chart's value axis over the values it shows.
#include <vector>

class QValueAxis;

// From the smallest to the largest value; one unit either side when they are all equal; 0 to 1
// without values.
void AjustarEjeValores(QValueAxis& Eje, const std::vector<double>& Valores);
