#pragma once
// What the network editor shows and writes on each of its eleven pages: the column titles, the
// element kind of the unit row and the columns that show a unit, the numeric columns, how the
// table is loaded from the GUI controller, how one row is written back and what a failing row
// does to the saving. No widget.
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class TControlGUI;
class TMatrizGenerica;

// One grid row read by column title.
class TFilaGrilla {
public:
    TFilaGrilla(const std::vector<std::string>& titulos, std::vector<std::string> celdas);

    const std::string& ID() const { return celdas_.at(0); }
    const std::string& Texto(std::string_view titulo) const;
    // The cell as a real number; a text that is not one raises the conversion message.
    double Real(std::string_view titulo) const;

private:
    const std::vector<std::string>& titulos_;
    std::vector<std::string> celdas_;
};

// What a row that fails to be written does to the saving.
enum class TAlFallar {
    Detener,       //!< default error box with the prefix; saving stops
    SaltarFila,    //!< message box with the prefix; the next rows are written
    SaltarGrilla,  //!< message box with the prefix; the other rows of the grid are skipped
};

struct TPaginaEditarRed {
    std::string titulo;  //!< caption of the page
    std::string grilla;  //!< object name of its grid
    std::string tipo;    //!< element kind of the unit row
    std::vector<std::string> columnas;
    std::set<int> conUnidad;
    std::set<int> numericas;
    std::function<void(TControlGUI&, TMatrizGenerica&)> cargar;
    std::function<void(TControlGUI&, const TFilaGrilla&)> grabar;
    TAlFallar alFallar;
    std::string prefijoFallo;
};

namespace PaginasEditarRed {

enum TPagina : int { Embalses, Nudos, Tubos, VRP, VCC, VPG, VRC, VBP, Cheques, Bombas, Tanques };

// The pages in their order on the page control.
const std::vector<TPaginaEditarRed>& Paginas();
// The order the grids are loaded in and the order they are written in.
const std::vector<TPagina>& OrdenCarga();
const std::vector<TPagina>& OrdenGrabado();
// Column of a title of the page, -1 when it has none.
int Columna(TPagina pagina, std::string_view titulo);

// The texts re-expressed from one unit to another: numbers converted and written in the general
// format, other texts kept.
std::vector<std::string> ConvertirTextos(const std::vector<std::string>& textos, const std::string& desde,
                                         const std::string& hasta);

}  // namespace PaginasEditarRed
