#pragma once
// A string grid seen as a text table with a row cursor, so that the controllers write element,
// result and curve tables straight into a dialog's grid. Data column c is grid column
// c + FixedCols - 1 and data row r (from 1) grid row r + FixedRows - 1, with the grid's fixed
// counts at the time of each call.
#include "logica/utilidades/MatrizGenerica.h"

class TStringGrid;

class TGridMatrix : public TMatrizGenerica {
public:
    // The grid stays the dialog's and outlives the matrix; no cell is touched.
    explicit TGridMatrix(TStringGrid& grid) : grid_(grid) {}

    void First() override;
    void Next() override;
    std::string GetCelda(int C) const override;
    bool Eof() const override { return fin_; }
    int GetNumFilas() const override;
    int GetNumColumnas() const override;
    void SetNumColumnas(int N) override;
    void SetNumFilas(int N) override;
    void SetCelda(int C, int F, const std::string& Texto) override;
    void Cargar(TMatrizGenerica& Otra) override;
    void Liberar() override {}
    // Makes data row F current when 1 <= F <= the data rows; otherwise nothing changes.
    void MoveTo(int F) override;

private:
    TStringGrid& grid_;
    int filaGrid_ = 0;  //!< grid row of the cursor
    bool fin_ = false;
};
