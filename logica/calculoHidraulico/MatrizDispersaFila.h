#pragma once
// Matrix stored as one list of entries per row, in insertion order; entries are never merged.
#include <span>
#include <vector>

class TMatrizMatematica;

struct TMatItem {
    int Fila;
    int Columna;
    double Valor;
};

class TMatrizDispersaFila {
public:
    TMatrizDispersaFila(int Filas, int Columnas);

    int GetNumFilas() const { return static_cast<int>(filas_.size()); }
    int GetNumColumnas() const { return columnas_; }
    int GetNumElementos() const { return elementos_; }
    const std::vector<TMatItem>& GetFila(int Fila) const;

    // Every row empty.
    void Limpiar();
    void AgregarElemento(int Columna, int Fila, double Valor);
    // Sum over the entries of Fila of M(FilaM, entry column) x entry value.
    double ProductoFila(int Fila, int FilaM, const TMatrizMatematica& M) const;
    // Sum over the entries of Fila of V(entry column) x entry value.
    double ProductoVector(int Fila, std::span<const double> V) const;
    // P := M x this^T.
    void ProductoPorTranspuesta(const TMatrizMatematica& M, TMatrizMatematica& P) const;
    // Target := this^T.
    void CopiarTranspuesta(TMatrizDispersaFila& Destino) const;

private:
    std::vector<std::vector<TMatItem>> filas_;
    int columnas_;
    int elementos_ = 0;
};
