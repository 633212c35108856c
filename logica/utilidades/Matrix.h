#pragma once
// A matrix of reals made of TVector rows it owns; the number of columns is the length of the
// first row.
#include <vector>

#include "logica/utilidades/Vector.h"

class TMatrix {
public:
    TMatrix(int N = 0, int M = 0) { Dimensionar(N, M); }

    // N rows of M zeros, in place of the rows held.
    void Dimensionar(int N, int M);
    int NumeroFilas() const { return static_cast<int>(filas_.size()); }
    // 0 without rows.
    int NumeroColumnas() const { return filas_.empty() ? 0 : filas_.front().Longitud(); }
    // Row I must exist (else "La posición está fuera del rango"); the row checks J.
    double DarValor(int I, int J) const { return Fila(I).DarValor(J); }
    void AsignarValor(int I, int J, double X) { Fila(I).AsignarValor(J, X); }
    // Every row to length M.
    void SetNumeroColumnas(int M);
    // Fewer rows drop the last ones; new rows hold one value, 0, until SetNumeroColumnas.
    void SetNumeroFilas(int N);

private:
    const TVector& Fila(int I) const;
    TVector& Fila(int I);

    std::vector<TVector> filas_;
};
