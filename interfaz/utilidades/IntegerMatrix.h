#pragma once
// A table of whole numbers: rows of equal length, each a TIntegerList owned by the table.
#include <algorithm>
#include <vector>

#include "logica/utilidades/IntegerList.h"

class TIntegerMatrix {
public:
    // Filas rows of Columnas zeros.
    TIntegerMatrix(int Columnas, int Filas);

    // A row not below the row count fails with "La fila r no existe", then a column not below
    // the column count with "La columna c no existe".
    int32_t GetValor(int Columna, int Fila) const { return filas_[Verificar(Columna, Fila)].Get(Columna); }
    void SetValor(int Columna, int Fila, int32_t Valor) { filas_[Verificar(Columna, Fila)].SetValor(Columna, Valor); }
    int GetNumColumnas() const { return filas_.empty() ? 0 : filas_[0].Count(); }
    int GetNumFilas() const { return static_cast<int>(filas_.size()); }

private:
    size_t Verificar(int Columna, int Fila) const;

    std::vector<TIntegerList> filas_;
};
