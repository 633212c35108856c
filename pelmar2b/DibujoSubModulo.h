#pragma once
// One sub-module in isometric 3-D as chart series: its manifold, laterals, inlet and
// least-pressure emitter and, once calculated, the heads above them; and the reference cube.
#include <array>
#include <string>

#include "interfaz/utilidades/EscenaGrafica.h"
#include "pelmar2b/Riego.h"
#include "pelmar2b/RotaUtils.h"

namespace pelmar2b {

// A series with the title the chart's legend would show.
template <class S>
class TSerieTitulada : public S {
public:
    std::string titulo;
};

class Tpunto {
public:
    Tpunto(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    double x, y, z;
};

class TLinea {
public:
    TLinea(int primero_, int segundo_) : primero(primero_), segundo(segundo_) {}
    int primero, segundo;  //!< corner numbers, 1 .. 8
};

// The cube of edge 100 m: its eight corners and twelve edges.
class Tcubo {
public:
    Tcubo();
    std::array<Tpunto, 8> puntos;
    std::array<TLinea, 12> lineas;
};

class TDibujoSubModulo {
public:
    explicit TDibujoSubModulo(const Riego& riego) : riego_(riego) {}

    // The series of sub-module s; the heads only after the sub-module calculation.
    void Dibujar(TEscenaGrafica& Escena, const TVistaIsometrica& Vista, int s) const;
    // The cube's twelve edges, each a red series.
    static void DibujarCubo(TEscenaGrafica& Escena, const TVistaIsometrica& Vista, const Tcubo& Cubo);

private:
    void DibujarGeometria(TEscenaGrafica& Escena, const TVistaIsometrica& Vista, int s) const;
    void DibujarCabezas(TEscenaGrafica& Escena, const TVistaIsometrica& Vista, int s) const;

    const Riego& riego_;
};

}  // namespace pelmar2b
