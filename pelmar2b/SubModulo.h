#pragma once
// An irrigation unit: a pressure regulator at its inlet, a manifold past the junctions of its
// laterals (lateral 0 nearest the inlet) and the laterals themselves.
#include <memory>
#include <tuple>
#include <vector>

#include "pelmar2b/Lateral.h"

namespace pelmar2b {

// Where the least emitter head lies: lateral index, point index and that head.
struct TEmisorMenor {
    int lateral = -1;
    int punto = -1;
    double h = 0;
};

class SubModulo {
public:
    SubModulo(double x, double y, double z, double D, double ks);

    void SetDatos(double x, double y, double z, double D, double ks);
    std::tuple<double, double, double, double, double> Datos() const;
    double X() const { return x_; }
    double Y() const { return y_; }
    double Z() const { return z_; }
    std::pair<double, double> PosicionXY() const { return {x_, y_}; }
    double Cabeza() const { return cabeza_; }
    void SetCabeza(double h) { cabeza_ = h; }
    double Caudal() const { return caudal_; }
    void SetCaudal(double q) { caudal_ = q; }

    int AgregarLateral(double x, double y, double z, double D, double ks);
    void BorrarLateral(int indice);
    void BorrarLaterales() { laterales_.clear(); }
    void SetDatosLateral(int indice, double x, double y, double z, double D, double ks);
    int AgregarNodoLateral(int indice, double x, double y, double z);
    void BorrarUltimoNodoLateral(int indice);
    void SetPosicionNodoLateral(int indice, int punto, double x, double y, double z);
    std::tuple<double, double, double> DatosNodoLateral(int indice, int punto) const;
    double PresionNodoLateral(int indice, int punto) const;
    double ZNodoLateral(int indice, int punto) const;
    std::tuple<double, double, double, double, double> DatosLateral(int indice) const;
    double CabezaLateral(int indice) const;
    int NumeroNodosLateral(int indice) const;
    int NumeroLaterales() const { return static_cast<int>(laterales_.size()); }
    const Lateral& GetLateral(int indice) const;

    // Back-calculation of the whole sub-module for the end head Hfin of the farthest lateral.
    void Calcular(int ne, double Hfin, double k, double x, double nu);
    // Last point of least head (starting from the stored minimum head, which it lowers).
    TEmisorMenor EmisorMenorPresion();
    // First point of least head; nothing is stored.
    TEmisorMenor EmisorMenorPresionAbsoluta() const;

private:
    Lateral& Lat(int indice);
    const Lateral& Lat(int indice) const;

    double x_, y_, z_, D_, ks_;
    std::vector<std::unique_ptr<Lateral>> laterales_;
    double cabeza_ = 0;
    double caudal_ = 0;
    double cabezaMinima_ = 0;
};

}  // namespace pelmar2b
