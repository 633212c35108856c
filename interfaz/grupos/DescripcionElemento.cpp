/*
 * Builds the text lines of one element from values and units asked of the controller. The group's
 * kind picks the branch; for unions, the element's own kind then replaces it in the result and
 * decides the last line.
 */
#include "interfaz/grupos/DescripcionElemento.h"

#include "interfaz/ControlGUI.h"
#include "logica/utilidades/FormatoNumerico.h"

namespace {

// variable + ": " + value + " " + unit, in the variable's display unit.
std::string LineaVariable(TControlGUI& Gui, const std::string& Tipo, const std::string& Variable,
                          const std::string& ID) {
    return Variable + ": " + FormatearReal(Gui.GetValorVariable(Tipo, Variable, ID)) + " " +
           Gui.GetUnidadVariable(Tipo, Variable);
}

}  // namespace

TDescripcionElemento DescribirElemento(TControlGUI& Gui, const std::string& TipoGrupo, const std::string& ID) {
    TDescripcionElemento d{TipoGrupo, {}};
    if (TipoGrupo == "UNION" || TipoGrupo == "NODO" || TipoGrupo == "EMBALSE") {
        // The coordinates are asked for under "UNION" even when the group is of nodes or
        // reservoirs.
        for (const char* v : {"X", "Y", "Z"}) d.lineas.push_back(LineaVariable(Gui, "UNION", v, ID));
        d.tipo = Gui.GetTipoUnion(ID);
        if (d.tipo == "EMBALSE") d.lineas.push_back(LineaVariable(Gui, "EMBALSE", "LGH", ID));
        // An element of another kind, such as a tank, keeps just its three coordinates.
        if (d.tipo == "NODO") d.lineas.push_back(LineaVariable(Gui, "NODO", "DEMANDA_BASE", ID));
    } else if (TipoGrupo == "TUBO") {
        d.lineas.push_back("Nodo inicial: " + Gui.GetNodoInicial(ID));
        d.lineas.push_back("Nodo final: " + Gui.GetNodoFinal(ID));
        for (const char* v : {"LONGITUD", "DIAMETRO", "RUGOSIDAD", "COEF_MENORES"})
            d.lineas.push_back(LineaVariable(Gui, "TUBO", v, ID));
    }
    return d;
}
