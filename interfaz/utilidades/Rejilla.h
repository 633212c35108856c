#pragma once
// Nodes of a surface or contour series arranged as an irregular grid: the distinct X and the
// distinct depth values, sorted, and the node found at each crossing.
#include <cstddef>
#include <vector>

struct TNodoRejilla {
    double x;
    double y;  // the value, on the vertical axis
    double z;  // depth
    int color;
};

class TRejilla {
public:
    explicit TRejilla(const std::vector<TNodoRejilla>& Nodos);

    int NumColumnas() const { return static_cast<int>(xs_.size()); }
    int NumFilas() const { return static_cast<int>(zs_.size()); }
    // Index into the nodes of the node at column i, row j, or -1 when none lies there.
    int Indice(int i, int j) const { return indices_[static_cast<size_t>(j) * xs_.size() + static_cast<size_t>(i)]; }
    double X(int i) const { return xs_[static_cast<size_t>(i)]; }
    double Z(int j) const { return zs_[static_cast<size_t>(j)]; }

private:
    std::vector<double> xs_;
    std::vector<double> zs_;
    std::vector<int> indices_;
};
