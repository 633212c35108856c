/*
 * Stores a sparse matrix by rows and multiplies it with dense matrices and vectors, visiting only
 * the stored entries. Entries at the same position stay separate, and the products add them up, so
 * they act as their sum. Each entry also holds its own row, which lets CopiarTranspuesta swap the
 * indices directly.
 */
#include "logica/calculoHidraulico/MatrizDispersaFila.h"

#include "logica/utilidades/MatrizMatematica.h"
#include "logica/utilidades/NalvoError.h"

TMatrizDispersaFila::TMatrizDispersaFila(int Filas, int Columnas) : columnas_(Columnas) {
    Verificar(Filas >= 0 && Columnas >= 0, "Dimensiones Incorrectas");
    filas_.resize(static_cast<size_t>(Filas));
}

const std::vector<TMatItem>& TMatrizDispersaFila::GetFila(int Fila) const {
    Verificar(Fila >= 0 && Fila < GetNumFilas(), "Fila fuera de rango");
    return filas_[static_cast<size_t>(Fila)];
}

void TMatrizDispersaFila::Limpiar() {
    for (auto& fila : filas_) fila.clear();
    elementos_ = 0;
}

// The column comes before the row. The count includes repeated positions.
void TMatrizDispersaFila::AgregarElemento(int Columna, int Fila, double Valor) {
    Verificar(Fila >= 0 && Fila < GetNumFilas() && Columna >= 0 && Columna < columnas_, "Indice fuera de rango");
    filas_[static_cast<size_t>(Fila)].push_back({Fila, Columna, Valor});
    ++elementos_;
}

double TMatrizDispersaFila::ProductoFila(int Fila, int FilaM, const TMatrizMatematica& M) const {
    double suma = 0;
    for (const TMatItem& e : GetFila(Fila)) suma += M.GetValor(FilaM, e.Columna) * e.Valor;
    return suma;
}

// V needs an element for each column used; its length is not checked.
double TMatrizDispersaFila::ProductoVector(int Fila, std::span<const double> V) const {
    double suma = 0;
    for (const TMatItem& e : GetFila(Fila)) suma += V[static_cast<size_t>(e.Columna)] * e.Valor;
    return suma;
}

// P must be a different matrix from M, whose rows are still being read while P is written.
void TMatrizDispersaFila::ProductoPorTranspuesta(const TMatrizMatematica& M, TMatrizMatematica& P) const {
    Verificar(M.GetNumColumnas() == columnas_, "Matrices Incompatibles");
    Verificar(P.GetNumColumnas() == GetNumFilas() && P.GetNumFilas() == M.GetNumFilas(), "Dimensiones Incorrectas");
    P.Limpiar();
    for (int i = 0; i < M.GetNumFilas(); ++i)
        for (int r = 0; r < GetNumFilas(); ++r) P.SetValor(i, r, ProductoFila(r, i, M));
}

void TMatrizDispersaFila::CopiarTranspuesta(TMatrizDispersaFila& Destino) const {
    // Destino must be another matrix: its rows are dropped before this one's are read.
    Destino.filas_.assign(static_cast<size_t>(columnas_), {});
    Destino.columnas_ = GetNumFilas();
    Destino.elementos_ = 0;
    for (const auto& fila : filas_)
        for (const TMatItem& e : fila) Destino.AgregarElemento(e.Fila, e.Columna, e.Valor);
}
