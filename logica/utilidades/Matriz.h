#pragma once
// Matrix of text cells kept in memory in a table named "Tabla".
#include <filesystem>
#include <memory>
#include <string>

#include "logica/utilidades/MatrizGenerica.h"
#include "logica/utilidades/Tabla.h"

class TMatriz : public TMatrizGenerica {
public:
    // One data column named "1", no rows, cursor 0.
    TMatriz();

    void First() override { cursor_ = 1; }
    void Next() override { ++cursor_; }
    // Column C (0: the label column) of the cursor row; row 0 or past the rows fails.
    std::string GetCelda(int C) const override { return Tabla().GetCelda(C, cursor_); }
    // The same cell without a copy.
    const std::string& Celda(int C) const { return Tabla().GetCelda(C, cursor_); }
    bool Eof() const override { return cursor_ > GetNumFilas(); }
    int GetNumFilas() const override { return Tabla().GetNumFilas(); }
    int GetNumColumnas() const override { return Tabla().GetNumColumnas(); }
    // Adds columns named by their numbers ("2", "3", ...) sized to the rows, or drops the last ones.
    void SetNumColumnas(int N) override;
    void SetNumFilas(int N) override { Tabla().SetNumFilas(N); }
    void SetCelda(int C, int F, const std::string& Texto) override { Tabla().SetCelda(C, F, Texto); }
    // Copies Otra's cells of columns 1..N, walking Otra's cursor from First to Eof.
    void Cargar(TMatrizGenerica& Otra) override;
    void Liberar() override { tabla_.reset(); }
    void MoveTo(int F) override { cursor_ = F; }

    // One line a data row: the cells of columns 0..N joined by TAB, empty leading cells left
    // out; lines end CR LF.
    void SaveToFile(const std::filesystem::path& Nombre);

    TTabla& GetTabla() { return Tabla(); }

private:
    const TTabla& Tabla() const;
    TTabla& Tabla();

    std::unique_ptr<TTabla> tabla_;
    int cursor_ = 0;
};
