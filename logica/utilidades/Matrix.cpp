/*
 * Sizes a matrix row by row and checks row indices, leaving the contents of a row to TVector.
 */
#include "logica/utilidades/Matrix.h"

#include <algorithm>
#include <utility>

#include "logica/utilidades/NalvoError.h"

void TMatrix::Dimensionar(int N, int M) { filas_.assign(static_cast<size_t>(std::max(N, 0)), TVector(M)); }

// Without rows this records nothing, so set the width again once rows have been added.
void TMatrix::SetNumeroColumnas(int M) {
    for (TVector& fila : filas_) fila.CambiarLongitud(M);
}

void TMatrix::SetNumeroFilas(int N) { filas_.resize(static_cast<size_t>(std::max(N, 0)), TVector(1)); }

const TVector& TMatrix::Fila(int I) const {
    if (I < 0 || I >= NumeroFilas()) throw NalvoError("La posición está fuera del rango");
    return filas_[static_cast<size_t>(I)];
}

TVector& TMatrix::Fila(int I) { return const_cast<TVector&>(std::as_const(*this).Fila(I)); }
