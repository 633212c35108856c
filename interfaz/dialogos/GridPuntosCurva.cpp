/*
 * Shapes the point grid and reads it back as text, without checking the values. Row 0 holds the
 * titles throughout, so points start at row 1.
 */
#include "interfaz/dialogos/GridPuntosCurva.h"

#include "interfaz/controles/StringGrid.h"

void TitularGridCurva(TStringGrid& Grid) {
    Grid.SetCelda(0, 0, "COEF_MENORES");
    Grid.SetCelda(1, 0, "% APERTURA");
}

void ReiniciarGridCurva(TStringGrid& Grid) {
    Grid.SetColCount(2);
    Grid.SetRowCount(2);
    Grid.SetFixedRows(1);
    Grid.SetCelda(0, 1, "");
    Grid.SetCelda(1, 1, "");
    TitularGridCurva(Grid);
}

void AgregarFilaCurva(TStringGrid& Grid) { Grid.SetRowCount(Grid.RowCount() + 1); }

void QuitarFilaCurva(TStringGrid& Grid) {
    const int ultima = Grid.RowCount() - 1;
    // With 2 rows ultima is 1, the only point row, which stays; with 3 it is 2 and that row goes.
    if (ultima < 2) return;
    Grid.SetCelda(0, ultima, "");
    Grid.SetCelda(1, ultima, "");
    Grid.SetRowCount(ultima);
}

std::vector<TFilaCurva> FilasGridCurva(const TStringGrid& Grid) {
    std::vector<TFilaCurva> filas;
    // Blank rows are returned too; the code that stores the curve skips them.
    for (int f = 1; f < Grid.RowCount(); ++f) filas.push_back({Grid.Celda(0, f), Grid.Celda(1, f)});
    return filas;
}
