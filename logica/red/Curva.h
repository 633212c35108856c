#pragma once
// A curve of points (x, y) kept in increasing x and interpolated linearly; the curve owns its
// points.
#include <memory>
#include <string>

#include "logica/red/Punto.h"
#include "logica/utilidades/ListaGenerica.h"

class TCurva : public TItem {
public:
    explicit TCurva(std::string ID);
    TCurva(const TCurva& otra);
    ~TCurva() override;

    TItem* Clone() const override { return new TCurva(*this); }

    // Placed after the points of smaller or equal x.
    void AddPunto(const std::string& ID, double x, double y);
    int GetCount() const { return puntos_->Count(); }
    // 1-based, in x order.
    const TPunto& GetPunto(int k) const;
    const TPunto& GetPunto(int k, double& x, double& y) const;
    double GetX(int k) const { return GetPunto(k).GetX(); }
    double GetY(int k) const { return GetPunto(k).GetY(); }
    // Frees every point.
    void Clear();
    // A new curve with the new ID and copies of the points; it belongs to the caller.
    std::unique_ptr<TCurva> Copiar(const std::string& nuevoID) const;

    // The shared curve "CONSTANTE" without points, which stands for no curve.
    static TCurva& GetCurvaConstante();

    // Linear between the points that bracket x; below the first point its y, above the last
    // point the last y. A curve without points is refused.
    double Interpolar(double x) const;

private:
    std::unique_ptr<TListaGenerica> puntos_;
};
