#pragma once
// Plane polygons: the clicked vertices of a zone or a link path, the polygon's bounding box and
// two point-in-polygon tests (the angle sum and the even-odd crossing count).
#include <memory>
#include <string>

#include "logica/utilidades/Item.h"
#include "logica/utilidades/ListaGenerica.h"

class TVO_Vertice : public TItem {
public:
    TVO_Vertice(std::string ID, double X, double Y, double Z) : TItem(std::move(ID)), x_(X), y_(Y), z_(Z) {}
    TItem* Clone() const override { return new TVO_Vertice(*this); }
    double GetX() const { return x_; }
    double GetY() const { return y_; }
    double GetZ() const { return z_; }

private:
    double x_, y_, z_;
};

// The edges are consecutive vertices in list order; the caller closes the polygon by repeating
// the first vertex at the end. The polygon refers to the vertices, it does not own them.
class TPoligono {
public:
    static constexpr const char* kRadiacion = "Metodo_Radiacion";
    static constexpr const char* kParImpar = "Metodo_Par_Impar";

    // The same vertex objects as Vertices, in order.
    explicit TPoligono(TListaGenerica& Vertices);

    void Preparar() { CalcularLimites(); }
    void CalcularLimites();
    // Inside the bounding box, bounds included. A polygon without vertices contains nothing.
    bool DentroLimites(double X, double Y) const;
    // Inside the box and by the angle sum, whatever method is recorded.
    bool ContienePunto(double X, double Y) const;
    // Any other name fails with "El metodo PIP " + name + " no se encuetra definido".
    bool DentroPorMetodo(const std::string& Metodo, double X, double Y) const;
    // Records a method; any other name fails with "Algoritmo no definido: " + name.
    void SetMetodo(const std::string& Metodo);
    const std::string& GetMetodo() const { return metodo_; }
    // Sum of the signed angles seen from (X, Y); inside when it is 2 pi in size, within 0.1.
    bool DentroRadiacion(double X, double Y) const;
    double SumaAngulos(double X, double Y) const;
    bool DentroParImpar(double X, double Y) const;
    // Signed angle from v to u, in [-pi, pi].
    static double AnguloEntre(double Dx1, double Dy1, double Dx2, double Dy2);

private:
    const TVO_Vertice& Vertice(int I) const;

    std::unique_ptr<TListaGenerica> vertices_;
    std::string metodo_ = kRadiacion;
    double minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
};
