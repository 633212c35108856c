#pragma once
// The values of the DXF layers as the import form shows them: diameter and roughness in the
// display units of pipes, rounded to 3 and 6 decimals, and the minor-loss coefficient per
// display length unit, rounded to 4 (1 / the length 1/k converted; 0 stays 0). The layers keep
// internal units.
#include <string>

class TControlGUI;

namespace UnidadesCapas {

// A unit column of the layer grid: the pipe variable whose unit it shows and its decimals
// ("LONGITUD" for the coefficient per length).
struct TColumna {
    const char* variable;
    int decimales;
};
inline constexpr TColumna kDiametro{"DIAMETRO", 3};
inline constexpr TColumna kRugosidad{"RUGOSIDAD", 6};
inline constexpr TColumna kKm{"LONGITUD", 4};

// The internal value in the current display unit, rounded.
double Mostrado(TControlGUI& Gui, const TColumna& Columna, double Interno);
// A value typed in the current display unit, in internal units.
double Interno(TControlGUI& Gui, const TColumna& Columna, double Mostrado);
// A shown value re-expressed from the unit Vieja to Nueva (value -> internal unit under Vieja ->
// Nueva), rounded; the program's display unit of the variable is Nueva afterwards.
double Reexpresar(TControlGUI& Gui, const TColumna& Columna, double Valor, const std::string& Vieja,
                  const std::string& Nueva);

}  // namespace UnidadesCapas
