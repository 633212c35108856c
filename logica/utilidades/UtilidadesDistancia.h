#pragma once
// Plane and space distances, point-to-segment distance and the angle at a vertex.

class TUtilidadesDistancia {
public:
    static double Distancia2D(double X1, double Y1, double X2, double Y2);
    static double Distancia3D(double X1, double Y1, double Z1, double X2, double Y2, double Z2);
    // Distance from P to the segment A-B: the perpendicular when its foot lies inside the segment,
    // else the distance to the nearer end.
    static double DistanciaPuntoSegmento3D(double Xa, double Ya, double Za, double Xb, double Yb, double Zb,
                                           double Xp, double Yp, double Zp);
    static double DistanciaPuntoSegmento(double Xa, double Ya, double Xb, double Yb, double Xp, double Yp);
    // Angle in radians at V between V->(X1, Y1) and V->(X2, Y2); a point on V fails with the
    // floating-point error.
    static double Angulo(double Xv, double Yv, double X1, double Y1, double X2, double Y2);
};

namespace Utilidades {

struct TPunto {
    double X = 0;
    double Y = 0;
};

double Distancia(double X1, double Y1, double X2, double Y2);
double DistanciaPuntos(const TPunto& P1, const TPunto& P2);

}  // namespace Utilidades
