/*
 * Maps data coordinates, counted from 1, onto grid cells by adding the grid's fixed counts, and
 * walks the data rows with a cursor that First must place before reading.
 */
#include "interfaz/controles/GridMatrix.h"

#include "interfaz/controles/StringGrid.h"

void TGridMatrix::First() {
    filaGrid_ = grid_.FixedRows();
    fin_ = grid_.RowCount() <= grid_.FixedRows();
}

void TGridMatrix::Next() {
    // At the last row only the end mark changes, so GetCelda still reads that row. With 5 grid
    // rows and 1 fixed, the cursor goes from 1 to 4.
    if (filaGrid_ >= grid_.RowCount() - 1)
        fin_ = true;
    else
        ++filaGrid_;
}

std::string TGridMatrix::GetCelda(int C) const { return grid_.Celda(C + grid_.FixedCols() - 1, filaGrid_); }

int TGridMatrix::GetNumFilas() const { return grid_.RowCount() - grid_.FixedRows(); }

int TGridMatrix::GetNumColumnas() const { return grid_.ColCount() - grid_.FixedCols(); }

void TGridMatrix::SetNumColumnas(int N) { grid_.SetColCount(N + grid_.FixedCols()); }

void TGridMatrix::SetNumFilas(int N) { grid_.SetRowCount(N + grid_.FixedRows()); }

void TGridMatrix::SetCelda(int C, int F, const std::string& Texto) {
    grid_.SetCelda(C + grid_.FixedCols() - 1, F + grid_.FixedRows() - 1, Texto);
}

void TGridMatrix::Cargar(TMatrizGenerica& Otra) {
    // Sizes come first: the grid drops writes outside its counts.
    SetNumColumnas(Otra.GetNumColumnas());
    SetNumFilas(Otra.GetNumFilas());
    Otra.First();
    for (int r = 1; !Otra.Eof(); ++r) {
        for (int c = 1; c <= GetNumColumnas(); ++c) SetCelda(c, r, Otra.GetCelda(c));
        Otra.Next();
    }
}

void TGridMatrix::MoveTo(int F) {
    if (F >= 1 && F <= GetNumFilas()) filaGrid_ = F + grid_.FixedRows() - 1;
}
