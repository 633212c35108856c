#pragma once
// Grid of text cells with a row cursor: data rows 1..GetNumFilas and columns 1..GetNumColumnas;
// row 0 holds the column titles and column 0 the row labels. Tables cross layers in this form.
#include <string>

class TMatrizGenerica {
public:
    TMatrizGenerica() = default;
    TMatrizGenerica(const TMatrizGenerica&) = delete;
    TMatrizGenerica& operator=(const TMatrizGenerica&) = delete;
    virtual ~TMatrizGenerica() = default;

    virtual void First() = 0;
    virtual void Next() = 0;
    // Column C of the cursor row.
    virtual std::string GetCelda(int C) const = 0;
    virtual bool Eof() const = 0;
    virtual int GetNumFilas() const = 0;
    virtual int GetNumColumnas() const = 0;
    virtual void SetNumColumnas(int N) = 0;
    virtual void SetNumFilas(int N) = 0;
    // F = 0 sets a column title, C = 0 a row label.
    virtual void SetCelda(int C, int F, const std::string& Texto) = 0;
    // Takes over the content of another matrix.
    virtual void Cargar(TMatrizGenerica& Otra) = 0;
    // Releases the cells; afterwards the object may only be destroyed.
    virtual void Liberar() = 0;
    virtual void MoveTo(int F) = 0;
};
