/*
 * Turns the series of a 3D scene into flat drawing primitives sorted by depth. TEscena3D joins the
 * boxes of its series and builds a projection from that box, the angles, the zoom and the window
 * size. A visitor then projects each series and appends primitives with their depths to one shared
 * list, which is finally sorted with the greatest depth first. The projection is parallel: depth
 * decides the drawing order but does not change sizes.
 */
#include "interfaz/utilidades/Escena3D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kGradosPorPixel = 0.5;
// Share of the chart's smaller side that the unit cube's edge takes at zoom 100.
constexpr double kLadoCubo = 0.5;
// Light: the part of a fill's brightness that does not depend on its face's direction.

double Radianes(double grados) { return grados * std::numbers::pi / 180; }

double Girado(double angulo, double delta) {
    // std::fmod keeps the sign of its argument, so turning 10 by -30 gives -20, which the next
    // line brings to 340.
    const double a = std::fmod(angulo + delta, 360.0);
    return a < 0 ? a + 360 : a;
}

// Holds the projection and the output list by reference, so both must outlive it. The Agregar
// helpers append to the list; each Visitar notes its size beforehand and then gives everything
// added since then one depth.
class TPintor3D : public TVisitanteSeries {
public:
    TPintor3D(const TProyeccion3D& p, bool luz, double ambiente, std::vector<TPrimitiva>& destino)
        : p_(p), luz_(luz), ambiente_(ambiente), destino_(destino) {}

    void Visitar(const TSerieVectores& s) override {
        for (const auto& v : s.Segmentos()) {
            const auto a = p_.Proyectar(v.inicio.x, v.inicio.y, v.inicio.z), b = p_.Proyectar(v.x1, v.y1, v.z1);
            const size_t desde = destino_.size();
            AgregarSegmentoSerie(destino_, s, a.pixel, b.pixel, v.inicio.color);
            // The middle of the segment places the label and stands for the depth of the whole
            // segment, so a long one is sorted as if it lay entirely there.
            const auto m = p_.Proyectar((v.inicio.x + v.x1) / 2, (v.inicio.y + v.y1) / 2, (v.inicio.z + v.z1) / 2);
            AgregarEtiqueta(destino_, s.marcas, v.inicio.etiqueta, m.pixel);
            Profundidad(desde, m.profundidad);
        }
    }
    void Visitar(const TSeriePuntos& s) override {
        for (const auto& q : s.Puntos()) {
            const auto p = p_.Proyectar(q.x, q.y, q.z);
            const size_t desde = destino_.size();
            AgregarPuntero(destino_, s.puntero, q.color, p.pixel);
            // Added after the pointer and with the same depth, so the stable sort keeps the label
            // behind it in the list and it is painted later.
            AgregarEtiqueta(destino_, s.marcas, q.etiqueta, p.pixel);
            Profundidad(desde, p.profundidad);
        }
    }
    void Visitar(const TSerieImagenes& s) override {
        for (const auto& q : s.Puntos()) {
            const auto p = p_.Proyectar(q.x, q.y, q.z);
            const size_t desde = destino_.size();
            AgregarImagen(destino_, s.imagen, p.pixel, s.ancho, s.alto);
            AgregarEtiqueta(destino_, s.marcas, q.etiqueta, p.pixel);
            Profundidad(desde, p.profundidad);
        }
    }
    void Visitar(const TSerieSuperficie& s) override {
        const TRejilla rejilla(s.Nodos());
        const auto colorDe = s.Coloreador(kColorNinguno);
        // A transparency of 40 gives an opacity of 0.6.
        const double opacidad = (100 - s.transparencia) / 100.0;
        for (int j = 0; j + 1 < rejilla.NumFilas(); ++j)
            for (int i = 0; i + 1 < rejilla.NumColumnas(); ++i) {
                // The corners go round the cell; listed row by row instead, the polygon would
                // cross itself.
                const int indices[4] = {rejilla.Indice(i, j), rejilla.Indice(i + 1, j), rejilla.Indice(i + 1, j + 1),
                                        rejilla.Indice(i, j + 1)};
                std::array<const TNodoRejilla*, 4> n{};
                bool completa = true;
                for (int k = 0; k < 4; ++k) {
                    // The index is tested before it is used, and once one corner fails the rest
                    // are not looked up. A corner without colour drops the cell just as a missing
                    // node does.
                    completa = completa && indices[k] >= 0 && s.Nodos()[static_cast<size_t>(indices[k])].color != kColorNinguno;
                    if (completa) n[static_cast<size_t>(k)] = &s.Nodos()[static_cast<size_t>(indices[k])];
                }
                if (completa) Celda(s, n, colorDe, opacidad);
            }
    }
    void Visitar(const TSerieContornos& s) override {
        double minimo, maximo;
        s.RangoValores(minimo, maximo);
        for (const auto& curva : s.Curvas()) {
            // Curves lie either at the height of their level or all flat at the lowest value of
            // the series.
            const double y = s.alturaNivel ? curva.nivel : minimo;
            for (const auto& g : curva.segmentos) {
                const auto a = p_.Proyectar(g.x0, y, g.z0), b = p_.Proyectar(g.x1, y, g.z1);
                const size_t desde = destino_.size();
                AgregarVector(destino_, a.pixel, b.pixel, curva.color, 1, 0, 0);
                Profundidad(desde, (a.profundidad + b.profundidad) / 2);
            }
        }
    }

private:
    void Profundidad(size_t desde, double profundidad) {
        for (size_t k = desde; k < destino_.size(); ++k) destino_[k].profundidad = profundidad;
    }

    void Celda(const TSerieSuperficie& s, const std::array<const TNodoRejilla*, 4>& n,
               const std::function<TColor(double)>& colorDe, double opacidad) {
        TPrimitiva p;
        p.tipo = TTipoPrimitiva::Poligono;
        double profundidad = 0, valor = 0;
        for (const auto* q : n) {
            const auto r = p_.Proyectar(q->x, q->y, q->z);
            p.puntos.push_back(r.pixel);
            // Depth and value are the means of the four corners, so a cell has one fill colour and
            // one place in the drawing order.
            profundidad += r.profundidad / 4;
            valor += q->y / 4;
        }
        TColor color = colorDe(valor);
        // When the colouring function has no colour for the value, the first corner's own colour
        // is used; the caller has already ensured that it has one.
        if (color == kColorNinguno) color = n[0]->color;
        p.colorRelleno = luz_ ? TUtilidadesColor::Escalar(color, Luz(n)) : color;
        p.colorPluma = s.lineasVisibles ? s.colorLineas : kColorNinguno;
        p.estiloPluma = s.estiloLineas;
        p.opacidad = opacidad;
        p.profundidad = profundidad;
        destino_.push_back(std::move(p));
    }

    // Brightness of a cell: the ambient part plus the rest as its face turns to the viewer.
    double Luz(const std::array<const TNodoRejilla*, 4>& n) const {
        // The cross product of the two diagonals gives the direction the cell faces, even when its
        // corners are not in one plane. Dividing by the ranges first measures it in the cube as
        // drawn, not in the data's units.
        const auto d1 = p_.Normalizar({n[2]->x - n[0]->x, n[2]->y - n[0]->y, n[2]->z - n[0]->z});
        const auto d2 = p_.Normalizar({n[3]->x - n[1]->x, n[3]->y - n[1]->y, n[3]->z - n[1]->z});
        const auto v = p_.AVista({d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2], d1[0] * d2[1] - d1[1] * d2[0]});
        const double largo = std::hypot(v[0], v[1], v[2]);
        // The absolute value lights both sides of the surface alike. With an ambient part of 0.4,
        // a face turned 60 degrees from the viewer gets 0.4 + 0.6 * 0.5 = 0.7; a cell with no area
        // counts as facing the viewer.
        const double frente = largo > 0 ? std::fabs(v[2]) / largo : 1;
        return ambiente_ + (1 - ambiente_) * frente;
    }

    const TProyeccion3D& p_;
    bool luz_;
    double ambiente_;
    std::vector<TPrimitiva>& destino_;
};

}  // namespace

// Prepares the mapping of the box to a unit cube centred in the window, each axis scaled by
// itself. At zoom 100 in a window of 800 by 600 the cube's edge measures 300 pixels.
TProyeccion3D::TProyeccion3D(const std::array<double, 3>& Minimo, const std::array<double, 3>& Maximo,
                             double Rotacion, double Elevacion, double Zoom, int Ancho, int Alto)
    : cosR_(std::cos(Radianes(Rotacion))),
      sinR_(std::sin(Radianes(Rotacion))),
      cosE_(std::cos(Radianes(Elevacion))),
      sinE_(std::sin(Radianes(Elevacion))),
      escala_(Zoom / 100 * kLadoCubo * std::min(Ancho, Alto)),
      centroX_(Ancho / 2.0),
      centroY_(Alto / 2.0) {
    for (size_t k = 0; k < 3; ++k) {
        centro_[k] = (Minimo[k] + Maximo[k]) / 2;
        // An axis without extent gets range 1, which avoids a division by zero and leaves its
        // points at the centre.
        rango_[k] = Maximo[k] > Minimo[k] ? Maximo[k] - Minimo[k] : 1;
    }
}

// Only scales and does not subtract the centre, so it serves for directions as well as for offsets
// from the centre, which Proyectar subtracts beforehand.
std::array<double, 3> TProyeccion3D::Normalizar(const std::array<double, 3>& Direccion) const {
    return {Direccion[0] / rango_[0], Direccion[1] / rango_[1], Direccion[2] / rango_[2]};
}

std::array<double, 3> TProyeccion3D::AVista(const std::array<double, 3>& d) const {
    // First a turn about the vertical axis by the rotation, then a tilt by the elevation. The
    // first two results are the screen axes and the third is the depth.
    const double x = d[0] * cosR_ - d[2] * sinR_;
    const double z = d[0] * sinR_ + d[2] * cosR_;
    return {x, d[1] * cosE_ - z * sinE_, d[1] * sinE_ + z * cosE_};
}

TProyeccion3D::TProyectado TProyeccion3D::Proyectar(double X, double Y, double Z) const {
    const auto v = AVista(Normalizar({X - centro_[0], Y - centro_[1], Z - centro_[2]}));
    // The vertical part is subtracted because pixel rows grow downwards.
    return {{centroX_ + escala_ * v[0], centroY_ - escala_ * v[1]}, v[2]};
}

TProyeccion3D TEscena3D::Proyeccion() const {
    std::array<double, 3> minimo, maximo;
    Caja(minimo, maximo);
    return {minimo, maximo, rotacion, elevacion, zoom, GetAncho(), GetAlto()};
}

void TEscena3D::Caja(std::array<double, 3>& minimo, std::array<double, 3>& maximo) const {
    constexpr double inf = std::numeric_limits<double>::infinity();
    minimo = {inf, inf, inf};
    maximo = {-inf, -inf, -inf};
    for (const auto& s : Series()) {
        const TSerieGrafica::TCaja& caja = s->Caja();
        for (size_t k = 0; k < 3; ++k) {
            minimo[k] = std::min(minimo[k], caja.minimo[k]);
            maximo[k] = std::max(maximo[k], caja.maximo[k]);
        }
    }
    // With no series the bounds remain inverted; the box then shrinks to the origin, so the
    // projection gets finite numbers.
    if (minimo[0] > maximo[0]) minimo = maximo = {0, 0, 0};
}

double TEscena3D::ZoomAjustado(double Ocupacion) const {
    std::array<double, 3> minimo, maximo;
    Caja(minimo, maximo);
    // Measured at zoom 100, because pixel sizes grow in proportion to the zoom and the fitting
    // value follows from one division.
    const TProyeccion3D p(minimo, maximo, rotacion, elevacion, 100, GetAncho(), GetAlto());
    double x0 = std::numeric_limits<double>::infinity(), x1 = -x0, y0 = x0, y1 = -x0;
    for (int esquina = 0; esquina < 8; ++esquina) {
        // Bits 1, 2 and 4 of the counter choose the upper or lower bound on each axis, which
        // covers the eight corners of the box.
        const auto q = p.Proyectar(esquina & 1 ? maximo[0] : minimo[0], esquina & 2 ? maximo[1] : minimo[1],
                                   esquina & 4 ? maximo[2] : minimo[2]).pixel;
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    // The tighter direction decides. If the box takes 400 by 300 pixels in a window of 800 by 600,
    // an occupation of 0.9 gives zoom 180. Extents under one pixel count as one, so a box that
    // projects to a point does not divide by zero.
    return 100 * Ocupacion * std::min(GetAncho() / std::max(1.0, x1 - x0), GetAlto() / std::max(1.0, y1 - y0));
}

void TEscena3D::Girar(double DxPixeles, double DyPixeles) {
    rotacion = Girado(rotacion, DxPixeles * kGradosPorPixel);
    elevacion = Girado(elevacion, DyPixeles * kGradosPorPixel);
}

std::vector<TPrimitiva> TEscena3D::Primitivas() const {
    std::vector<TPrimitiva> primitivas;
    const TProyeccion3D p = Proyeccion();
    TPintor3D pintor(p, luz, luzAmbiente, primitivas);
    for (const auto& s : Series()) s->Aceptar(pintor);
    // Greatest depth first, so painting in list order lets nearer shapes cover farther ones. The
    // sort must be stable: at equal depth it keeps the order of the series and leaves labels after
    // their shapes.
    std::stable_sort(primitivas.begin(), primitivas.end(),
                     [](const TPrimitiva& a, const TPrimitiva& b) { return a.profundidad > b.profundidad; });
    return primitivas;
}
