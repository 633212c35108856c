#pragma once
// The rows of the insertion defaults, in the order they are stored, and storing them: each row
// sets its variable's display unit (when it has a unit combo) and then its default value.
#include <string>
#include <vector>

class TControlGUI;

enum class TUnidadFila {
    Ninguna,      //!< no unit combo
    Variable,     //!< the units of the row's variable
    PorLongitud,  //!< "1/" + each unit of pipe length
};

struct TFilaInsercion {
    const char* pagina;
    const char* etiqueta;
    const char* edit;
    const char* tipo;
    const char* variable;
    const char* combo;
    TUnidadFila unidad;
};

// What the user left in a row: the edit's text and the unit combo's text.
struct TEntradaInsercion {
    std::string texto;
    std::string unidad;
};

const std::vector<TFilaInsercion>& FilasInsercion();

// The unit texts a row's combo offers, and the one it selects now.
std::vector<std::string> UnidadesFila(TControlGUI& Gui, const TFilaInsercion& Fila);
std::string UnidadActualFila(TControlGUI& Gui, const TFilaInsercion& Fila);

// Checks every text first (a number >= 0, else the field check's message) and only then stores
// the rows in order; a refused text stores nothing and changes no unit.
void GuardarPropiedadesInsercion(TControlGUI& Gui, const std::vector<TEntradaInsercion>& Entradas);
