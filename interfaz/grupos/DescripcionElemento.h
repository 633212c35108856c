#pragma once
// The short description of one member of a group: its lines by the group's kind and the
// element's own kind, read through the GUI controller.
#include <string>
#include <vector>

class TControlGUI;

struct TDescripcionElemento {
    std::string tipo;  //!< the element's own kind ("NODO", "EMBALSE", "TANQUE", "TUBO"...)
    std::vector<std::string> lineas;
};

// "UNION", "NODO", "EMBALSE": X, Y, Z, then LGH for a reservoir or DEMANDA_BASE for a junction;
// "TUBO": start and end node and the four pipe variables; other kinds: no lines.
TDescripcionElemento DescribirElemento(TControlGUI& Gui, const std::string& TipoGrupo, const std::string& ID);
