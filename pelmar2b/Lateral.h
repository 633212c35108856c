#pragma once
// A drip line: its points (point 0 is the junction with the manifold, then the plants
// outwards), the segments between them and the back-calculation from its far end.
#include <memory>
#include <tuple>
#include <vector>

namespace pelmar2b {

// A point of a lateral; h is the pressure head of the last calculation.
class Nodo {
public:
    Nodo(double x, double y, double z) : x(x), y(y), z(z) {}
    double x, y, z;
    double h = 0;
};

// Segment between points start and end = start + 1; D and ks in mm.
class Tubo {
public:
    Tubo(int start, int end, double D, double ks, double L)
        : start(start), end(end), D(D), ks(ks), L(L) {}

    double CalcularVelocidad();
    double CalcularReynolds(double nu);
    double CalcularFactorFriccion();
    double CalcularPerdida();

    int start, end;
    double D, ks, L;
    double Q = 0, V = 0, Re = 0, f = 0, hf = 0;
};

class Lateral {
public:
    Lateral(double x, double y, double z, double D, double ks);

    int AgregarNodo(double x, double y, double z);
    void BorrarUltimoNodo();
    void SetDatos(double x, double y, double z, double D, double ks);
    void SetPosicionNodo(int posicion, double x, double y, double z);
    std::tuple<double, double, double> DatosNodo(int posicion) const;
    double PresionNodo(int posicion) const;
    double ZNodo(int posicion) const;
    std::tuple<double, double, double, double, double> Datos() const;
    std::tuple<double, double, double> Posicion() const;
    int NumeroNodos() const { return static_cast<int>(puntos_.size()); }
    // Inlet head of the last calculation: the head of point 0.
    double Cabeza() const { return puntos_[0]->h; }
    double Caudal() const { return caudal_; }
    const std::vector<Tubo>& Tramos() const { return tramos_; }

    // Back-calculation for the end head Hfin; returns the inlet head.
    double Calcular(int ne, double Hfin, double k, double x, double nu);
    // End head whose calculation gives the target inlet head (bisection on [0, 1000] m).
    double BuscarCabezaFinal(int ne, double objetivo, double k, double x, double nu);

private:
    const Nodo& Punto(int posicion) const;

    double D_, ks_, x_, y_, z_;
    std::vector<std::unique_ptr<Nodo>> puntos_;
    std::vector<Tubo> tramos_;
    double caudal_ = 0;
};

}  // namespace pelmar2b
