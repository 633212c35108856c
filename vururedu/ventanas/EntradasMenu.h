#pragma once
// What each menu of the launcher offers: its entries from top to bottom, the window each one
// opens, when that window is created and whether it is shown modally.
#include <string>
#include <vector>

namespace vururedu {

enum class TCreacionVentana {
    AlInicio,  // one of the windows created at program start
    UnaVez,    // created on the first click and kept
    CadaClic,  // a new window on every click
};

struct TEntradaMenu {
    std::string control;  // name of the hot area
    std::string texto;    // what the entry reads
    std::string ventana;  // class of the window it opens
    TCreacionVentana creacion;
    bool modal;
};

struct TDescripcionMenu {
    std::string clase;
    std::string titulo;
    std::string encabezado;  // heading over the entries
    int intervalo;  // of the blinking warning, ms
    std::vector<TEntradaMenu> entradas;
};

const TDescripcionMenu& MenuDiseno();
const TDescripcionMenu& MenuPotencia();
const TDescripcionMenu& MenuComprobacion();
const TDescripcionMenu& MenuFactorFriccion();
// The series-design choice: program 10 or 10(2), a new window beside it on every click.
const TDescripcionMenu& MenuSeleccionDisSerie();
// The "Programas" window (no warning).
const TDescripcionMenu& MenuProgramas();
// The three lines of the blinking warning.
const std::vector<std::string>& TextosAdvertencia();

}  // namespace vururedu
