#pragma once
// Uniform grid over the boxes of items numbered 0..n-1 in the plane: which items' boxes may meet
// a query box. Items whose box is not finite are candidates of every query.
#include <cstdint>
#include <vector>

class TIndicePlano {
public:
    struct TCaja {
        double xMin, yMin, xMax, yMax;
    };

    TIndicePlano() = default;
    explicit TIndicePlano(const std::vector<TCaja>& Cajas);

    // Every item whose box meets [XMin, XMax] x [YMin, YMax], ascending, each once.
    void Candidatos(double XMin, double YMin, double XMax, double YMax, std::vector<int>& Destino) const;

private:
    // Cell range of a box, clamped to the grid.
    void Celdas(double XMin, double YMin, double XMax, double YMax, int& C0, int& F0, int& C1, int& F1) const;

    int items_ = 0;
    int columnas_ = 0, filas_ = 0;
    double x0_ = 0, y0_ = 0, ancho_ = 1, alto_ = 1;
    std::vector<int32_t> inicio_;  //!< items of cell k: elementos_[inicio_[k] .. inicio_[k + 1])
    std::vector<int32_t> elementos_;
    std::vector<int32_t> siempre_;  //!< items without a finite box
};
