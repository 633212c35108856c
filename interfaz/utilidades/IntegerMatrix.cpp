/*
 * Sizes the rows at construction and checks each cell access, the row before the column.
 */
#include "interfaz/utilidades/IntegerMatrix.h"

#include <string>

#include "logica/utilidades/NalvoError.h"

TIntegerMatrix::TIntegerMatrix(int Columnas, int Filas) {
    // A negative row count gives an empty table, not a huge size after the cast.
    filas_.resize(static_cast<size_t>(std::max(Filas, 0)));
    for (auto& fila : filas_) fila.SetCount(Columnas);
}

size_t TIntegerMatrix::Verificar(int Columna, int Fila) const {
    if (Fila < 0 || Fila >= GetNumFilas()) throw NalvoError("La fila " + std::to_string(Fila) + " no existe");
    if (Columna < 0 || Columna >= GetNumColumnas())
        throw NalvoError("La columna " + std::to_string(Columna) + " no existe");
    return static_cast<size_t>(Fila);
}
