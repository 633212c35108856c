/*
 * Fits an axis to its values; equal values would give a range of zero width, so {5, 5} becomes 4
 * to 6.
 */
#include "interfaz/resultados/EjeValores.h"

#include <QValueAxis>
#include <algorithm>

void AjustarEjeValores(QValueAxis& Eje, const std::vector<double>& Valores) {
    if (Valores.empty()) return Eje.setRange(0, 1);
    const auto [menor, mayor] = std::minmax_element(Valores.begin(), Valores.end());
    if (*menor == *mayor) return Eje.setRange(*menor - 1, *mayor + 1);
    Eje.setRange(*menor, *mayor);
}
