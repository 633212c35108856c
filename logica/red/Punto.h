#pragma once
// A point (x, y) of a curve, or a (minute, value) pair of a time series.
#include <string>
#include <utility>

#include "logica/utilidades/Item.h"

class TPunto : public TItem {
public:
    explicit TPunto(std::string ID, double x = 0, double y = 0)
        : TItem(std::move(ID)), x_(x), y_(y) {}
    TPunto(const TPunto&) = default;

    TItem* Clone() const override { return new TPunto(*this); }

    double GetX() const { return x_; }
    double GetY() const { return y_; }
    void GetValores(double& x, double& y) const {
        x = x_;
        y = y_;
    }
    void SetValores(double x, double y) {
        x_ = x;
        y_ = y;
    }

private:
    double x_;
    double y_;
};
