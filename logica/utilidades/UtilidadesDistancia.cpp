/*
 * Measures distances and angles from coordinates with no state; the plane versions of the segment
 * distance and of the point distance delegate to the general routines.
 */
#include "logica/utilidades/UtilidadesDistancia.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "logica/utilidades/UtilidadesNumericas.h"

double TUtilidadesDistancia::Distancia2D(double X1, double Y1, double X2, double Y2) {
    return std::sqrt((X1 - X2) * (X1 - X2) + (Y1 - Y2) * (Y1 - Y2));
}

double TUtilidadesDistancia::Distancia3D(double X1, double Y1, double Z1, double X2, double Y2, double Z2) {
    return std::sqrt((X1 - X2) * (X1 - X2) + (Y1 - Y2) * (Y1 - Y2) + (Z1 - Z2) * (Z1 - Z2));
}

double TUtilidadesDistancia::DistanciaPuntoSegmento3D(double Xa, double Ya, double Za, double Xb, double Yb,
                                                      double Zb, double Xp, double Yp, double Zp) {
    const double ab = Distancia3D(Xa, Ya, Za, Xb, Yb, Zb);
    const double pa = Distancia3D(Xp, Yp, Zp, Xa, Ya, Za);
    const double pb = Distancia3D(Xp, Yp, Zp, Xb, Yb, Zb);
    // These exits also keep the divisors below from being 0: pa, pb and ab are all positive from
    // here on.
    if (pb == 0 || pa == 0) return 0;
    if (ab == 0) return pb;
    // Law of cosines for the angles at A and B; the clamp keeps rounding from pushing acos out of
    // its domain.
    const double cosAlfa = std::clamp((pa * pa + ab * ab - pb * pb) / (2 * pa * ab), -1.0, 1.0);
    const double cosBeta = std::clamp((pb * pb + ab * ab - pa * pa) / (2 * pb * ab), -1.0, 1.0);
    const double alfa = std::acos(cosAlfa);
    const double beta = std::acos(cosBeta);
    const double recto = std::numbers::pi / 2;
    // Two acute angles put the foot of the perpendicular inside the segment. For A(0,0), B(4,0),
    // P(1,3), beta is 45 degrees and pb is the root of 18, giving 3. With P(-3,4) the angle at A
    // is obtuse, so the result is pa, 5.
    if (alfa < recto && beta < recto) return pb * std::sin(beta);
    return alfa >= recto ? pa : pb;
}

double TUtilidadesDistancia::DistanciaPuntoSegmento(double Xa, double Ya, double Xb, double Yb, double Xp,
                                                    double Yp) {
    return DistanciaPuntoSegmento3D(Xa, Ya, 0, Xb, Yb, 0, Xp, Yp, 0);
}

// The result lies between 0 and pi and does not tell the turning direction: arms (1,0) and (0,1)
// give pi/2 in either order.
double TUtilidadesDistancia::Angulo(double Xv, double Yv, double X1, double Y1, double X2, double Y2) {
    const double ax = X1 - Xv, ay = Y1 - Yv, bx = X2 - Xv, by = Y2 - Yv;
    const double coseno = TUtilidadesNumericas::Dividir(ax * bx + ay * by,
                                                        std::sqrt(ax * ax + ay * ay) * std::sqrt(bx * bx + by * by));
    // Rounding may leave the cosine a hair outside [-1, 1].
    return std::acos(std::clamp(coseno, -1.0, 1.0));
}

namespace Utilidades {

double Distancia(double X1, double Y1, double X2, double Y2) {
    return TUtilidadesDistancia::Distancia2D(X1, Y1, X2, Y2);
}

double DistanciaPuntos(const TPunto& P1, const TPunto& P2) { return Distancia(P1.X, P1.Y, P2.X, P2.Y); }

}  // namespace Utilidades
