#pragma once
// Dense matrix of reals, element (i, j) = row i, column j, both 0-based. Vectors are matrices
// of one column (or one row). The operations work in place on the matrix they are called on;
// a matrix keeps the storage it was created with, and the products set its sizes within it.
#include <cstddef>
#include <vector>

class TMatrizMatematica {
public:
    // CreateDimension: Filas x Columnas, all 0.
    TMatrizMatematica(int Filas, int Columnas);
    static TMatrizMatematica CreateDimension(int Filas, int Columnas) { return {Filas, Columnas}; }
    // Create: Filas x Columnas, all Valor (the column count comes first).
    static TMatrizMatematica Create(int Columnas, int Filas, double Valor);
    // B x A: B's rows by A's columns; A's rows must equal B's columns.
    static TMatrizMatematica CreateProducto(const TMatrizMatematica& A, const TMatrizMatematica& B);
    static TMatrizMatematica CreateTranspuesta(const TMatrizMatematica& A);
    // Inverse of a square A; A is reduced in place.
    static TMatrizMatematica CreateInversa(TMatrizMatematica& A);

    int GetNumFilas() const { return filas_; }
    int GetNumColumnas() const { return columnas_; }
    // Element (i, j); outside the matrix fails.
    double GetValor(int i, int j) const { return datos_[Indice(i, j)]; }
    void SetValor(int i, int j, double V) { datos_[Indice(i, j)] = V; }

    static bool SonMultiplicables(const TMatrizMatematica& A, const TMatrizMatematica& B);
    static bool MismoTamano(const TMatrizMatematica& A, const TMatrizMatematica& B);
    static bool EsVectorCompatible(const TMatrizMatematica& A, const TMatrizMatematica& V);
    double SumaAbsolutos() const;

    void Limpiar() { Llenar(0); }
    void Llenar(double V);
    // This matrix := B over this matrix's size (B at least as large).
    void Copiar(const TMatrizMatematica& B);
    void Sumar(const TMatrizMatematica& B);
    void Restar(const TMatrizMatematica& B);
    void SumarEscalar(double X);
    void MultiplicarEscalar(double X);
    // Every element by its reciprocal; a zero element fails with the floating-point error.
    void InvertirElementos();
    // This matrix := A - B, all three of one size.
    void Diferencia(const TMatrizMatematica& A, const TMatrizMatematica& B);
    // This matrix := B x A.
    void Producto(const TMatrizMatematica& A, const TMatrizMatematica& B);
    // With A one column whose length is V's column count: V x diag(A). Otherwise V one column
    // of A's row count: diag(V) x A.
    void ProductoDiagonal(const TMatrizMatematica& A, const TMatrizMatematica& V);
    // Element by element product of two one-column vectors of equal length.
    void ProductoElementos(const TMatrizMatematica& A, const TMatrizMatematica& B);
    // This matrix := inverse of A (Gauss-Jordan, only the first pivot may be exchanged);
    // A is reduced in place. A zero pivot fails with the floating-point error.
    void Invertir(TMatrizMatematica& A);
    // Swaps rows 0 and p.
    void IntercambiarFilas(int p);
    // First column p whose row-0 element is not 0; swaps columns 0 and p; returns p.
    int BuscarColumnaPivote();

private:
    size_t Indice(int i, int j) const;
    // Row i of the storage, for loops whose bounds were checked beforehand.
    double* Fila(int i) { return datos_.data() + static_cast<size_t>(i) * static_cast<size_t>(capacidadColumnas_); }
    const double* Fila(int i) const {
        return datos_.data() + static_cast<size_t>(i) * static_cast<size_t>(capacidadColumnas_);
    }
    // Sets the sizes of a result within the storage.
    void Redimensionar(int Filas, int Columnas);
    void Restar(const TMatrizMatematica& A, const TMatrizMatematica& B, double Signo);

    int filas_;
    int columnas_;
    int capacidadFilas_;
    int capacidadColumnas_;
    std::vector<double> datos_;
};
