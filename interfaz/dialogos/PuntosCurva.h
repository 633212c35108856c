#pragma once
// Creating and rewriting a regulating valve's curve from the rows of a point grid: the minor-loss
// coefficient in column 0 and the opening in percent in column 1. Rows with an empty cell are
// skipped.
#include <string>
#include <vector>

class TControlGUI;

struct TFilaCurva {
    std::string coeficiente;  //!< column 0, "COEF_MENORES"
    std::string apertura;     //!< column 1, "% APERTURA"
};

// Creates the curve with the points, the opening from 0 to 100 and the coefficient >= 0; any
// refused or unreadable row removes the curve again and raises its message.
void CrearCurva(TControlGUI& Gui, const std::string& ID, const std::vector<TFilaCurva>& Filas);

// Replaces the curve's points, with no bounds. Every row is read before the old points go, so an
// unreadable row leaves the curve as it was.
void GuardarCurva(TControlGUI& Gui, const std::string& ID, const std::vector<TFilaCurva>& Filas);
