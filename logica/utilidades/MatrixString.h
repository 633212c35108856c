#pragma once
// A fixed-length vector of texts and a matrix of such rows, savable as a TAB-separated file.
#include <filesystem>
#include <string>
#include <vector>

class TVectorString {
public:
    explicit TVectorString(int N = 0);
    int Count() const { return static_cast<int>(textos_.size()); }
    // 0-based; outside 0..Count-1 fails with "La posición está fuera del rango".
    const std::string& Get(int I) const;
    void Set(int I, std::string Texto);

private:
    size_t Indice(int I) const;
    std::vector<std::string> textos_;
};

class TMatrixString {
public:
    TMatrixString(int Filas, int Columnas) { SetDimension(Filas, Columnas); }
    // Filas rows of Columnas empty texts.
    void SetDimension(int Filas, int Columnas);
    int GetNumFilas() const { return static_cast<int>(filas_.size()); }
    // Length of the first row; 0 without rows.
    int GetNumColumnas() const { return filas_.empty() ? 0 : filas_.front().Count(); }
    // Row F and column C, 0-based; outside fails with "La posición está fuera del rango".
    const std::string& GetValor(int F, int C) const { return filas_[IndiceFila(F)].Get(C); }
    void SetValor(int F, int C, std::string Texto);
    // One line per row, each cell followed by a TAB, lines ended CR LF.
    void GuardarArchivo(const std::filesystem::path& Nombre) const;

private:
    size_t IndiceFila(int F) const;
    std::vector<TVectorString> filas_;
};
