/*
 * Does dense matrix arithmetic in one row-major buffer, from filling and adding to products and
 * inversion. The current size may be smaller than the storage, whose column capacity remains the
 * distance between rows. Products check their operands, resize the result within that storage and
 * then write it. Element access is checked by Indice, while the inner loops of Producto and
 * Invertir use raw row pointers after checking sizes. Inversion works on two matrices at once and
 * destroys its input.
 */
#include "logica/utilidades/MatrizMatematica.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/UtilidadesNumericas.h"

namespace {
const char* const kNoInvertible = "La MatrizMatematica No Es Invertible";
const char* const kDimensiones = "Error en las Dimensiones";
const char* const kTamano = "Las Matrices No Tienen El Mismo Tamaño";
}  // namespace

TMatrizMatematica::TMatrizMatematica(int Filas, int Columnas)
    : filas_(Filas), columnas_(Columnas), capacidadFilas_(Filas), capacidadColumnas_(Columnas) {
    if (Filas < 0 || Columnas < 0)
        throw NalvoError("[TMatrizMatematica]: Dimensiones no válidas " + std::to_string(Filas) + " x " +
                         std::to_string(Columnas));
    // The sizes are widened before multiplying, so the element count does not overflow int.
    datos_.assign(static_cast<size_t>(Filas) * static_cast<size_t>(Columnas), 0.0);
}

TMatrizMatematica TMatrizMatematica::Create(int Columnas, int Filas, double Valor) {
    TMatrizMatematica m(Filas, Columnas);
    m.Llenar(Valor);
    return m;
}

TMatrizMatematica TMatrizMatematica::CreateProducto(const TMatrizMatematica& A, const TMatrizMatematica& B) {
    if (!SonMultiplicables(A, B)) throw NalvoError("Las Matrices no se Pueden Multiplicar");
    // Sized to the product beforehand, so the capacity test in Producto passes: A of 3 x 2 and B
    // of 4 x 3 give 4 x 2.
    TMatrizMatematica m(B.filas_, A.columnas_);
    m.Producto(A, B);
    return m;
}

TMatrizMatematica TMatrizMatematica::CreateTranspuesta(const TMatrizMatematica& A) {
    TMatrizMatematica t(A.columnas_, A.filas_);
    for (int i = 0; i < t.filas_; ++i)
        for (int j = 0; j < t.columnas_; ++j) t.SetValor(i, j, A.GetValor(j, i));
    return t;
}

TMatrizMatematica TMatrizMatematica::CreateInversa(TMatrizMatematica& A) {
    // Rejects a non-square A before anything is allocated; an empty A is left for Invertir to
    // reject.
    if (A.filas_ != A.columnas_) throw NalvoError(kNoInvertible);
    TMatrizMatematica r(A.filas_, A.columnas_);
    r.Invertir(A);
    return r;
}

size_t TMatrizMatematica::Indice(int i, int j) const {
    if (i < 0 || i >= filas_ || j < 0 || j >= columnas_)
        throw NalvoError("[TMatrizMatematica]: El elemento (" + std::to_string(i) + ", " + std::to_string(j) +
                         ") está fuera de la matriz de " + std::to_string(filas_) + " x " +
                         std::to_string(columnas_));
    // The stride is the column capacity, not the current width. In storage of 3 x 4 resized to 2 x
    // 2, element (1, 1) is at 1 * 4 + 1 = 5.
    return static_cast<size_t>(i) * static_cast<size_t>(capacidadColumnas_) + static_cast<size_t>(j);
}

// Moves and clears nothing, so elements brought into view hold old values until the caller writes
// them. The products overwrite the whole new size.
void TMatrizMatematica::Redimensionar(int Filas, int Columnas) {
    if (Filas > capacidadFilas_ || Columnas > capacidadColumnas_) throw NalvoError(kDimensiones);
    filas_ = Filas;
    columnas_ = Columnas;
}

bool TMatrizMatematica::SonMultiplicables(const TMatrizMatematica& A, const TMatrizMatematica& B) {
    // The order is B x A, so the columns of the second argument must match the rows of the first.
    return A.filas_ == B.columnas_;
}

bool TMatrizMatematica::MismoTamano(const TMatrizMatematica& A, const TMatrizMatematica& B) {
    return A.filas_ == B.filas_ && A.columnas_ == B.columnas_;
}

bool TMatrizMatematica::EsVectorCompatible(const TMatrizMatematica& A, const TMatrizMatematica& V) {
    return (A.columnas_ == 1 && V.columnas_ == A.filas_) || (V.columnas_ == 1 && V.filas_ == A.filas_);
}

double TMatrizMatematica::SumaAbsolutos() const {
    double suma = 0;
    for (int i = 0; i < filas_; ++i)
        for (int j = 0; j < columnas_; ++j) suma += std::fabs(GetValor(i, j));
    return suma;
}

void TMatrizMatematica::Llenar(double V) {
    for (int i = 0; i < filas_; ++i)
        for (int j = 0; j < columnas_; ++j) SetValor(i, j, V);
}

void TMatrizMatematica::Copiar(const TMatrizMatematica& B) {
    // A larger B is accepted, and its top-left block is the part copied.
    if (B.filas_ < filas_ || B.columnas_ < columnas_) throw NalvoError(kDimensiones);
    for (int i = 0; i < filas_; ++i)
        for (int j = 0; j < columnas_; ++j) SetValor(i, j, B.GetValor(i, j));
}

// Computes A + Signo * B, serving both sums and differences. This matrix may be A or B, because
// each element depends only on the operands' elements at the same position.
void TMatrizMatematica::Restar(const TMatrizMatematica& A, const TMatrizMatematica& B, double Signo) {
    if (!MismoTamano(*this, A) || !MismoTamano(A, B)) throw NalvoError(kTamano);
    for (int i = 0; i < filas_; ++i)
        for (int j = 0; j < columnas_; ++j) SetValor(i, j, A.GetValor(i, j) + Signo * B.GetValor(i, j));
}

void TMatrizMatematica::Sumar(const TMatrizMatematica& B) { Restar(*this, B, 1.0); }

void TMatrizMatematica::Restar(const TMatrizMatematica& B) { Restar(*this, B, -1.0); }

void TMatrizMatematica::Diferencia(const TMatrizMatematica& A, const TMatrizMatematica& B) { Restar(A, B, -1.0); }

void TMatrizMatematica::SumarEscalar(double X) {
    for (int i = 0; i < filas_; ++i)
        for (int j = 0; j < columnas_; ++j) SetValor(i, j, GetValor(i, j) + X);
}

void TMatrizMatematica::MultiplicarEscalar(double X) {
    for (int i = 0; i < filas_; ++i)
        for (int j = 0; j < columnas_; ++j) SetValor(i, j, GetValor(i, j) * X);
}

void TMatrizMatematica::InvertirElementos() {
    for (int i = 0; i < filas_; ++i)
        for (int j = 0; j < columnas_; ++j) SetValor(i, j, TUtilidadesNumericas::Dividir(1.0, GetValor(i, j)));
}

void TMatrizMatematica::Producto(const TMatrizMatematica& A, const TMatrizMatematica& B) {
    if (!SonMultiplicables(A, B)) throw NalvoError("Las Matrices no se Pueden Multiplicar");
    // Tested before any writing, so a result too large for the storage leaves this matrix
    // unchanged.
    if (B.filas_ > capacidadFilas_ || A.columnas_ > capacidadColumnas_) throw NalvoError(kDimensiones);
    // The result may be one of the operands: it is formed apart first.
    const int filas = B.filas_, columnas = A.columnas_;
    std::vector<double> r(static_cast<size_t>(filas) * static_cast<size_t>(columnas), 0.0);
    for (int i = 0; i < filas; ++i) {
        double* ri = r.data() + static_cast<size_t>(i) * columnas;
        const double* bi = B.Fila(i);
        for (int k = 0; k < B.columnas_; ++k) {
            const double* ak = A.Fila(k);
            // Adds row k of A, weighted by B(i, k), to result row i. With B = [1 2] and A the
            // column (3, 4), the result is 1 * 3 + 2 * 4 = 11.
            for (int j = 0; j < columnas; ++j) ri[j] += ak[j] * bi[k];
        }
    }
    // Resizing waits until both operands have been read, since either may be this matrix. The
    // temporary is packed by its own width, so it is copied row by row into the wider stride.
    Redimensionar(filas, columnas);
    for (int i = 0; i < filas; ++i)
        for (int j = 0; j < columnas; ++j) Fila(i)[j] = r[static_cast<size_t>(i) * columnas + j];
}

void TMatrizMatematica::ProductoDiagonal(const TMatrizMatematica& A, const TMatrizMatematica& V) {
    if (!EsVectorCompatible(A, V)) throw NalvoError("El Vector No Tiene Las Dimensiones De La MatrizMatematica");
    // A is the diagonal here and scales V's columns: A = (2, 3) and V = [5 7] give [10 21]. This
    // case is tried first when both shapes fit.
    if (A.columnas_ == 1 && V.columnas_ == A.filas_) {
        const TMatrizMatematica a = A, v = V;  // the result may be an operand
        Redimensionar(v.filas_, a.filas_);
        for (int j = 0; j < filas_; ++j)
            for (int i = 0; i < columnas_; ++i) SetValor(j, i, a.GetValor(i, 0) * v.GetValor(j, i));
    } else {
        // V is the diagonal here and scales A's rows: V = (2, 3) multiplies row 0 by 2 and row 1
        // by 3.
        const TMatrizMatematica a = A, v = V;
        Redimensionar(a.filas_, a.columnas_);
        for (int i = 0; i < filas_; ++i)
            for (int j = 0; j < columnas_; ++j) SetValor(i, j, a.GetValor(i, j) * v.GetValor(i, 0));
    }
}

void TMatrizMatematica::ProductoElementos(const TMatrizMatematica& A, const TMatrizMatematica& B) {
    if (A.columnas_ != 1 || B.columnas_ != 1 || A.filas_ != B.filas_) throw NalvoError("No son vectores compatibles");
    Redimensionar(A.filas_, A.columnas_);
    // No copy is needed when the result is an operand: each element is read before its own
    // position is written.
    for (int i = 0; i < filas_; ++i) SetValor(i, 0, A.GetValor(i, 0) * B.GetValor(i, 0));
}

// Applies the same row operations to A and to an identity held here; once A is reduced to the
// identity, this matrix holds the inverse. Rows are exchanged at each column where a larger pivot
// lies below, not just at the first.
void TMatrizMatematica::Invertir(TMatrizMatematica& A) {
    if (A.filas_ != A.columnas_ || A.filas_ == 0) throw NalvoError(kNoInvertible);
    if (!MismoTamano(*this, A)) throw NalvoError(kDimensiones);
    // Clearing this matrix below would erase A if they were the same object.
    if (&A == this) throw NalvoError("[TMatrizMatematica.Invertir]: La matriz no puede invertirse sobre sí misma");
    const int n = A.filas_;
    int pivote = 0;
    // Exchanges columns of A when its corner is 0. This precedes Limpiar, so a row 0 full of zeros
    // fails with this matrix still intact.
    if (A.GetValor(0, 0) == 0) pivote = A.BuscarColumnaPivote();
    Limpiar();
    for (int i = 0; i < n; ++i) SetValor(i, i, 1);
    for (int j = 0; j < n; ++j) {
        // Row exchange in A and R alike: the largest element of column j at or below the diagonal.
        int mayor = j;
        // Dividing by the largest candidate limits the growth of rounding errors. A row exchange
        // made in both matrices needs no undoing afterwards.
        for (int l = j + 1; l < n; ++l)
            if (std::fabs(A.Fila(l)[j]) > std::fabs(A.Fila(mayor)[j])) mayor = l;
        if (mayor != j) {
            std::swap_ranges(A.Fila(j), A.Fila(j) + n, A.Fila(mayor));
            std::swap_ranges(Fila(j), Fila(j) + n, Fila(mayor));
        }
        double* aj = A.Fila(j);
        double* rj = Fila(j);
        // Copied out because the loop below overwrites aj[j] with 1 while later elements still
        // need the divisor.
        const double p = aj[j];
        if (p == 0 || std::isnan(p)) TUtilidadesNumericas::Dividir(1.0, p);  // raises the floating-point error
        for (int k = 0; k < n; ++k) {
            aj[k] /= p;
            rj[k] /= p;
        }
        // Clears column j in the rows above the pivot as well as below, so no back substitution
        // follows.
        for (int l = 0; l < n; ++l) {
            double* al = A.Fila(l);
            if (l == j || al[j] == 0) continue;
            double* rl = Fila(l);
            // Kept apart because al[j] itself becomes 0 during the loop.
            const double d = -al[j];
            for (int k = 0; k < n; ++k) {
                al[k] += d * aj[k];
                rl[k] += d * rj[k];
            }
        }
    }
    // Exchanging columns 0 and p of A exchanges rows 0 and p of its inverse, so this restores the
    // order. For rows [0 2] and [4 0], the reduction yields diagonal 1/2, 1/4, and the swap gives
    // [0 1/4] and [1/2 0].
    if (pivote != 0) IntercambiarFilas(pivote);
}

void TMatrizMatematica::IntercambiarFilas(int p) {
    for (int j = 0; j < columnas_; ++j) {
        const double t = GetValor(0, j);
        // Row p is read before anything is written, so an index outside the matrix fails with no
        // element changed.
        SetValor(0, j, GetValor(p, j));
        SetValor(p, j, t);
    }
}

int TMatrizMatematica::BuscarColumnaPivote() {
    int p = 0;
    while (p < columnas_ && filas_ > 0 && GetValor(0, p) == 0) ++p;
    // Thrown before any exchange: a row 0 made only of zeros means the matrix is singular.
    if (filas_ == 0 || p >= columnas_) throw NalvoError(kNoInvertible);
    for (int i = 0; i < filas_; ++i) {
        const double t = GetValor(i, 0);
        SetValor(i, 0, GetValor(i, p));
        SetValor(i, p, t);
    }
    return p;
}
