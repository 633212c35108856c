#pragma once
// What the element search decides without a window: the kinds, shapes and colours it offers,
// the IDs of a kind and where on the map an element of a kind lies.
#include <string>
#include <vector>

#include "interfaz/utilidades/UtilidadesColor.h"
#include "logica/red/ListaIDs.h"

class TControlGUI;

// "TUBO", "NODO", "EMBALSE", "TANQUE", "BOMBA", "VALVULA", "VERTICE", "TANQUE" (twice, as offered).
const std::vector<std::string>& TiposBuscador();
const std::vector<std::string>& FormasMarcador();
const std::vector<std::string>& ColoresMarcador();

// The chart's pointer-style code of a shape name; any other name gives 1 (circle).
int CodigoFormaMarcador(const std::string& Nombre);
// The colour of a colour name; any other name gives blue.
TColor ColorMarcador(const std::string& Nombre);

// The IDs of a kind; any other kind raises "El tipo " + kind + " no es válido".
TListaIDs ListaIDsTipo(TControlGUI& Gui, const std::string& Tipo);

struct TPosicionMapa {
    double x, y;
};

// The element's place in display units: junctions, tanks, reservoirs and vertices by their X and
// Y; pipes and valves by their middle vertex, or halfway between their end junctions when they
// have none; pumps halfway between their end junctions.
TPosicionMapa PosicionElemento(TControlGUI& Gui, const std::string& Tipo, const std::string& ID);
