/*
 * Fits each head-line curve by turning two points into a few stored coefficients, which Evaluar
 * then uses, so SetParametros has to come first. The straight line and the parabola use the points
 * as given. The other curves work from sorted bounds.
 */
#include "logica/diseno/Ecuacion2DGenerica.h"

#include <algorithm>
#include <cmath>

#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/MatrizMatematica.h"
#include "logica/utilidades/NalvoError.h"

namespace {

struct TLimites {
    double xmin, xmax, ymin, ymax;
};

// Sorts x and y separately, so the pairing of the points is lost: (0, 50) and (100, 20) give x 0
// to 100 and y 20 to 50.
TLimites Limites(double X1, double Y1, double X2, double Y2) {
    return {std::min(X1, X2), std::max(X1, X2), std::min(Y1, Y2), std::max(Y1, Y2)};
}

}  // namespace

void TEcuacionLineal::SetParametros(double X1, double Y1, double X2, double Y2) {
    m_ = (Y2 - Y1) / (X2 - X1);
    b_ = Y1 - m_ * X1;
}

void TEcuacionCuadratica::SetParametros(double X1, double Y1, double X2, double Y2) {
    const double m = (Y2 - Y1) / (X2 - X1);
    const double b0 = Y1 - m * X1;
    const double xm = (X1 + X2) / 2;
    // The absolute value lowers the midpoint whether the head rises or falls. For (0, 50), (100,
    // 30) and sag 0.15, the chord's 40 becomes 40 - 3 = 37.
    const double ym = m * xm + b0 - std::abs((Y2 - Y1) * flecha_);
    const double x[3] = {X1, X2, xm};
    const double y[3] = {Y1, Y2, ym};
    TMatrizMatematica M(3, 3);
    TMatrizMatematica Y(1, 3);
    for (int j = 0; j < 3; ++j) {
        // The first index is the column, so row j reads 1, x, x² and the product yields c, b, a in
        // that order.
        M.SetValor(0, j, 1);
        M.SetValor(1, j, x[j]);
        M.SetValor(2, j, x[j] * x[j]);
        Y.SetValor(0, j, y[j]);
    }
    const TMatrizMatematica inversa = TMatrizMatematica::CreateInversa(M);
    const TMatrizMatematica cba = TMatrizMatematica::CreateProducto(inversa, Y);
    c_ = cba.GetValor(0, 0);
    b_ = cba.GetValor(0, 1);
    a_ = cba.GetValor(0, 2);
}

void TEcuacionCatenaria::SetParametros(double X1, double Y1, double X2, double Y2) {
    const TLimites l = Limites(X1, Y1, X2, Y2);
    xmin_ = l.xmin;
    xmax_ = l.xmax;
    ymin_ = l.ymin;
    ymax_ = l.ymax;
    creciente_ = (X1 > X2) == (Y1 > Y2);
    const double cociente = ymax_ / ymin_;
    const double escala = (xmax_ - xmin_) / std::acosh(cociente);
    // A zero ymin_ needs its own test: the infinite ratio would give a scale of 0, which passes as
    // finite. Equal heads fail the ratio test.
    if (ymin_ == 0 || !(cociente > 1) || !std::isfinite(escala))
        throw NalvoError("[TEcuacionCatenaria.SetParametros]:Los parametros no son validos\nXmin:=" +
                         FormatearReal(xmin_) + "\n\nXmax:=" + FormatearReal(xmax_) +
                         "\n\nYmin:=" + FormatearReal(ymin_) + "\n\nYmax:=" + FormatearReal(ymax_));
    k_ = escala;
}

double TEcuacionCatenaria::Evaluar(double X) const {
    // A falling curve is measured back from xmax_, which puts its lowest point there.
    return ymin_ * std::cosh((creciente_ ? X - xmin_ : xmax_ - X) / k_);
}

void TEcuacionElipse::SetParametros(double X1, double Y1, double X2, double Y2) {
    const TLimites l = Limites(X1, Y1, X2, Y2);
    xmax_ = l.xmax;
    ymax_ = l.ymax;
    a_ = std::abs(l.xmax - l.xmin);
    b_ = std::abs(l.ymax - l.ymin);
}

double TEcuacionElipse::Evaluar(double X) const {
    // At xmax_ the root equals b_, giving the lower head, and at xmin it is 0, giving ymax_.
    // Farther than a_ from xmax_ the result is NaN.
    return ymax_ - std::sqrt(b_ * b_ * (1 - (xmax_ - X) * (xmax_ - X) / (a_ * a_)));
}

void TEcuacionGaussiana::SetParametros(double X1, double Y1, double X2, double Y2) {
    const TLimites l = Limites(X1, Y1, X2, Y2);
    const double ancho = l.xmax - l.xmin;
    // The logarithm is negative when ymin is below ymax, so the minus sign makes the root real.
    s_ = std::sqrt(-ancho * ancho / (2 * std::log(l.ymin / l.ymax)));
    a_ = l.ymax * s_;
}

double TEcuacionGaussiana::Evaluar(double X) const { return (a_ / s_) * std::exp(-X * X / (2 * s_ * s_)); }

void TEcuacionReciproca::SetParametros(double X1, double Y1, double X2, double Y2) {
    const TLimites l = Limites(X1, Y1, X2, Y2);
    // The reciprocal of the head is linear in x. Heads 50 and 20 over 100 give p_ 0.02 and q_
    // 0.0003, so X = 100 returns 1 / 0.05 = 20.
    p_ = 1 / l.ymax;
    q_ = (1 / l.ymin - 1 / l.ymax) / (l.xmax - l.xmin);
}
