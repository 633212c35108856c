#pragma once
// A text mark on the network map.
#include <string>

#include "logica/utilidades/Item.h"

class TMarca : public TItem {
public:
    TMarca(std::string ID, double X, double Y, std::string Texto);
    TMarca* Clone() const override { return new TMarca(*this); }

    double GetX() const { return x_; }
    double GetY() const { return y_; }
    const std::string& GetEtiqueta() const { return etiqueta_; }
    void SetEtiqueta(std::string Texto) { etiqueta_ = std::move(Texto); }

    // The mark is a horizontal segment of 3 map units per label character on each side of its
    // position, taken through the caller's transform; the point hits when it lies closer than
    // 2 x Tolerancia.
    bool ContienePunto(double Px, double Py, double DesplX, double EscalaX, double DesplY, double EscalaY,
                       double Tolerancia) const;

private:
    double x_;
    double y_;
    std::string etiqueta_;
};
