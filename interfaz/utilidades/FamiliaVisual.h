#pragma once
// The three element families the map colours and labels (junctions, reservoirs, pipes): the
// family keyword, the drawing target of its colour scale and the GUI controller's options of it.
#include <string>

class TControlGUI;

struct TFamiliaVisual {
    const char* tipo;     //!< "NODO", "EMBALSE" or "TUBO"
    const char* destino;  //!< "Nodos", "Embalses" or "Tubos"
    std::string (TControlGUI::*getVariable)();
    void (TControlGUI::*setVariable)(const std::string&);
    bool (TControlGUI::*getEtiqueta)() const;
    void (TControlGUI::*setEtiqueta)(bool);
    bool (TControlGUI::*getColores)() const;
    void (TControlGUI::*setColores)(bool);
    bool (TControlGUI::*getEscala)() const;
    void (TControlGUI::*setEscala)(bool);
    bool (TControlGUI::*getMostrarId)() const;
    void (TControlGUI::*setMostrarId)(bool);
};

// A keyword of no family: "No existe la familia " + keyword.
const TFamiliaVisual& FamiliaVisual(const std::string& Tipo);
