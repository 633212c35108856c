#pragma once
// A resizable row of reals, new entries 0, with checked positions.
#include <vector>

class TVector {
public:
    explicit TVector(int N = 0);

    int Longitud() const { return static_cast<int>(valores_.size()); }
    // Both fail with "La posición está fuera del rango" outside 0 .. Longitud - 1.
    double DarValor(int I) const;
    void AsignarValor(int I, double X);
    // Keeps the first values; new ones are 0.
    void CambiarLongitud(int N);

private:
    void Verificar(int I) const;

    std::vector<double> valores_;
};
