#pragma once
// Title rows of the result grids: titles and column widths written in row 0, the title row
// drawn bold and centred, the other cells normally.
#include <string>
#include <vector>

class TStringGrid;

struct TColumnaTitulo {
    std::string titulo;
    int ancho;
};

// The grid gets one column per title; the titles go from column 0 on.
void EscribirTitulos(TStringGrid& Grid, const std::vector<TColumnaTitulo>& Columnas);
