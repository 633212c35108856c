#pragma once
// The positions of a map table's rows as numbers, in the display units the table's text would
// show them in: a union's X, Y, Z, or a link's upstream then downstream X, Y, Z. Rows count from
// 1 as the table's do. A map drawn again and again refills one and keeps its storage.
#include <cstddef>
#include <vector>

class TPosicionesMapa {
public:
    // Filas rows of PorFila numbers, all 0.
    void Vaciar(int Filas, int PorFila) {
        porFila_ = static_cast<std::size_t>(PorFila);
        valores_.assign(static_cast<std::size_t>(Filas) * porFila_, 0.0);
    }
    // X, Y and Z at offset K of row Fila.
    void Poner(int Fila, int K, double X, double Y, double Z) {
        const std::size_t i = Indice(Fila, K);
        valores_.at(i) = X;
        valores_.at(i + 1) = Y;
        valores_.at(i + 2) = Z;
    }
    // The number at offset K of row Fila.
    double Get(int Fila, int K) const { return valores_.at(Indice(Fila, K)); }

private:
    std::size_t Indice(int Fila, int K) const {
        return static_cast<std::size_t>(Fila - 1) * porFila_ + static_cast<std::size_t>(K);
    }

    std::vector<double> valores_;
    std::size_t porFila_ = 3;
};
