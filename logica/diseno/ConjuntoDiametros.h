#pragma once
// A named set of commercial diameters in one unit, ascending by convention.
#include <string>
#include <vector>

class TConjuntoDiametros {
public:
    TConjuntoDiametros(std::string Nombre, std::vector<double> Diametros, std::string Unidad);

    const std::string& GetNombre() const { return nombre_; }
    const std::string& GetUnidad() const { return unidad_; }
    void SetUnidad(const std::string& Unidad) { unidad_ = Unidad; }
    int GetNumDiametros() const { return static_cast<int>(diametros_.size()); }
    // Value I (0-based); refused outside 0 .. count - 1.
    double GetDiametro(int I) const;
    const std::vector<double>& GetDiametros() const { return diametros_; }
    void Escalar(double Factor);
    // Ascending order.
    void Ordenar();

private:
    std::string nombre_;
    std::vector<double> diametros_;
    std::string unidad_;
};
