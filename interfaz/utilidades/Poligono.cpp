/*
 * Answers whether a point lies in a polygon. The constructor takes references to the vertices and
 * computes the bounding box, which ContienePunto checks before the costlier angle sum.
 * DentroPorMetodo runs a test chosen by name.
 */
#include "interfaz/utilidades/Poligono.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "logica/utilidades/NalvoError.h"

namespace {

constexpr double kTolerancia = 0.1;

}  // namespace

TPoligono::TPoligono(TListaGenerica& Vertices)
    : vertices_(TListaOrdenadaFabrica::GetInstance()->CrearCopiaReferencias(Vertices)) {
    CalcularLimites();
}

// Positions start at 1. The cast is unchecked, so the list must hold only TVO_Vertice objects.
const TVO_Vertice& TPoligono::Vertice(int I) const {
    return static_cast<const TVO_Vertice&>(*vertices_->MoveTo(I));
}

void TPoligono::CalcularLimites() {
    if (vertices_->Count() == 0) return;
    // Starting from a vertex keeps the initial zeros from widening the box.
    minX_ = maxX_ = Vertice(1).GetX();
    minY_ = maxY_ = Vertice(1).GetY();
    for (int i = 1; i <= vertices_->Count(); ++i) {
        const TVO_Vertice& v = Vertice(i);
        minX_ = std::min(minX_, v.GetX());
        maxX_ = std::max(maxX_, v.GetX());
        minY_ = std::min(minY_, v.GetY());
        maxY_ = std::max(maxY_, v.GetY());
    }
}

bool TPoligono::DentroLimites(double X, double Y) const {
    return vertices_->Count() > 0 && minX_ <= X && X <= maxX_ && minY_ <= Y && Y <= maxY_;
}

bool TPoligono::ContienePunto(double X, double Y) const { return DentroLimites(X, Y) && DentroRadiacion(X, Y); }

bool TPoligono::DentroPorMetodo(const std::string& Metodo, double X, double Y) const {
    if (Metodo == kRadiacion) return DentroRadiacion(X, Y);
    if (Metodo == kParImpar) return DentroParImpar(X, Y);
    throw NalvoError("El metodo PIP " + Metodo + " no se encuetra definido");
}

void TPoligono::SetMetodo(const std::string& Metodo) {
    if (Metodo != kRadiacion && Metodo != kParImpar) throw NalvoError("Algoritmo no definido: " + Metodo);
    metodo_ = Metodo;
}

double TPoligono::AnguloEntre(double Dx1, double Dy1, double Dx2, double Dy2) {
    double e = std::atan2(Dy1, Dx1) - std::atan2(Dy2, Dx2);
    // Brings the difference back to the short way round: 170 degrees minus -170 is 340, which
    // becomes -20.
    if (e > std::numbers::pi) e -= 2 * std::numbers::pi;
    if (e < -std::numbers::pi) e += 2 * std::numbers::pi;
    return e;
}

double TPoligono::SumaAngulos(double X, double Y) const {
    double suma = 0;
    for (int i = 2; i <= vertices_->Count(); ++i) {
        const TVO_Vertice& a = Vertice(i - 1);
        const TVO_Vertice& b = Vertice(i);
        suma += AnguloEntre(a.GetX() - X, a.GetY() - Y, b.GetX() - X, b.GetY() - Y);
    }
    return suma;
}

bool TPoligono::DentroRadiacion(double X, double Y) const {
    // The outer size accepts either winding: seen from a square's centre, four quarter turns add
    // up to 2 pi or -2 pi.
    return vertices_->Count() > 0 && std::fabs(std::fabs(SumaAngulos(X, Y)) - 2 * std::numbers::pi) <= kTolerancia;
}

bool TPoligono::DentroParImpar(double X, double Y) const {
    int cruces = 0;
    for (int i = 2; i <= vertices_->Count(); ++i) {
        const double x1 = Vertice(i - 1).GetX(), y1 = Vertice(i - 1).GetY();
        const double x2 = Vertice(i).GetX(), y2 = Vertice(i).GetY();
        // An edge counts only when its lower y is below Y and its upper y is not, so a vertex
        // passed by a rising chain is counted once, not twice. Horizontal edges drop out, which
        // also avoids dividing by zero below.
        if (std::min(y1, y2) >= Y || std::max(y1, y2) < Y || std::max(x1, x2) < X || y1 == y2) continue;
        const double xi = (Y - y1) * (x2 - x1) / (y2 - y1) + x1;
        // A vertical edge that got this far is already at X or to its right. For (5, 5) in a
        // square from 0 to 10 only the right side counts, so one crossing means inside.
        if (x1 == x2 || X <= xi) ++cruces;
    }
    return cruces % 2 == 1;
}
