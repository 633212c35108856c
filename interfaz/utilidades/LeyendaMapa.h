#pragma once
// What the colour legend of a family shows, as the family's colour-scale window shows it: the
// variable and unit shown, the colour strip of the family's scale and four values of its range.
#include <array>
#include <string>
#include <vector>

#include "interfaz/utilidades/EscenaMapa.h"

class TControlGUI;
struct TFamiliaVisual;

// Strip colours of a legend.
constexpr int kColoresLeyenda = 122;

// The values at the top, two thirds, one third and bottom of a range from Menor to Mayor, each
// rounded to Decimales and written in general format.
std::array<std::string, 4> LimitesEscala(double Mayor, double Menor, int Decimales);

// The legend of one family.
TLeyendaMapa LeyendaFamilia(TControlGUI& Gui, const TFamiliaVisual& Familia);

// The legends of the families whose scale option is on: junctions, reservoirs, then pipes.
std::vector<TLeyendaMapa> LeyendasMapa(TControlGUI& Gui);
