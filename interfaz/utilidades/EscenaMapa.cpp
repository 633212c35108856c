/*
 * Turns the series of a plan into pixel primitives. The axis ranges come first, from fixed limits
 * or from a walk over the series' boxes; together with the plot area they make a transform, which
 * a visitor uses to append the primitives of each series in drawing order. Painting, hit testing
 * and band zoom build that transform afresh from the current axes, size and series, so nothing
 * needs invalidating after a change. A zoom replaces both axes by fixed ones, after the earlier
 * pair has been saved once for the undo.
 */
#include "interfaz/utilidades/EscenaMapa.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "logica/utilidades/FormatoNumerico.h"

namespace {

// Margins of the plot area, pixels: left, top, right, bottom.
constexpr double kMargenConEjes[4] = {60, 12, 20, 30};
constexpr double kMargenSinEjes[4] = {8, 8, 8, 8};
constexpr double kSeparacionMarcas = 80;
constexpr double kLargoMarca = 4;
// Legend box, pixels: least width, height, inner margin, strip width and height, the strip's top;
// the width a character of its texts takes at most, and the room right of the texts.
constexpr double kAnchoLeyenda = 90, kAltoLeyenda = 170, kMargenLeyenda = 4;
constexpr double kAnchoCaracterLeyenda = 7.5, kHolguraLeyenda = 15;
constexpr double kAnchoFranjaLeyenda = 20, kAltoFranjaLeyenda = 122, kArribaFranjaLeyenda = 38;
// A band smaller than this (pixels) is a click, not a zoom.
constexpr double kBandaMinima = 3;

// Room for N more primitives, growing at least twofold so that the series after a big one do
// not move every primitive again.
void Reservar(std::vector<TPrimitiva>& Destino, std::size_t N) {
    // With 1000 primitives in a capacity of 1000, room for 10 more reserves 2000, not 1010.
    if (Destino.size() + N > Destino.capacity()) Destino.reserve(std::max(Destino.size() + N, 2 * Destino.capacity()));
}

// Draws the series of a plan: x across, y up, z ignored.
class TPintorMapa : public TVisitanteSeries {
public:
    TPintorMapa(const TTransformacion2D& t, std::vector<TPrimitiva>& destino) : t_(t), destino_(destino) {}

    // A line and an arrow head a segment; a pointer a point.
    void Visitar(const TSerieVectores& s) override {
        Reservar(destino_, 2 * s.Segmentos().size());
        for (const auto& v : s.Segmentos()) {
            const auto desde = t_.ValorAPixel(v.inicio.x, v.inicio.y);
            const auto hasta = t_.ValorAPixel(v.x1, v.y1);
            AgregarSegmentoSerie(destino_, s, desde, hasta, v.inicio.color);
        }
        // Labels take a second pass, so that no later segment of the same series is painted over
        // an earlier label.
        for (const auto& v : s.Segmentos()) {
            const auto medio = t_.ValorAPixel((v.inicio.x + v.x1) / 2, (v.inicio.y + v.y1) / 2);
            AgregarEtiqueta(destino_, s.marcas, v.inicio.etiqueta, medio);
        }
    }
    void Visitar(const TSeriePuntos& s) override {
        Reservar(destino_, s.Puntos().size());
        for (const auto& p : s.Puntos()) AgregarPuntero(destino_, s.puntero, p.color, t_.ValorAPixel(p.x, p.y));
        // A hidden pointer counts as height 0, so its label is placed as if there were no symbol.
        Etiquetas(s, s.puntero.visible ? s.puntero.alto : 0);
    }
    void Visitar(const TSerieImagenes& s) override {
        for (const auto& p : s.Puntos()) AgregarImagen(destino_, s.imagen, t_.ValorAPixel(p.x, p.y), s.ancho, s.alto);
        Etiquetas(s, s.alto);
    }
    // A surface paints nothing on the plan, yet its box still counts in the automatic ranges.
    void Visitar(const TSerieSuperficie&) override {}
    // Flat contours: the depth of the grid is the plan's y.
    void Visitar(const TSerieContornos& s) override {
        for (const auto& curva : s.Curvas())
            for (const auto& g : curva.segmentos)
                AgregarVector(destino_, t_.ValorAPixel(g.x0, g.z0), t_.ValorAPixel(g.x1, g.z1), curva.color, 1, 0, 0);
    }

private:
    // Above the symbols of that height.
    void Etiquetas(const TSeriePuntos& s, double AltoSimbolo) {
        for (const auto& p : s.Puntos())
            AgregarEtiqueta(destino_, s.marcas, p.etiqueta, t_.ValorAPixel(p.x, p.y), AltoSimbolo);
    }

    // Both are references, so the transform and the list must outlive the painter.
    const TTransformacion2D& t_;
    std::vector<TPrimitiva>& destino_;
};

// The range takes in coordinate K of a series' box.
void Ampliar(TEje& e, const TSerieGrafica::TCaja& Caja, int K) {
    e.minimo = std::min(e.minimo, Caja.minimo[K]);
    e.maximo = std::max(e.maximo, Caja.maximo[K]);
}

// Projects p onto the segment and clamps the foot to its ends. With a (0,0) and b (10,0), p (5,3)
// is at distance 3, while p (14,3) is measured to b and gives 5. A segment of no length uses t =
// 0, the distance to a, instead of dividing by zero.
double DistanciaSegmento(TPuntoPixel p, TPuntoPixel a, TPuntoPixel b) {
    const double dx = b.x - a.x, dy = b.y - a.y, largo2 = dx * dx + dy * dy;
    const double t = largo2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / largo2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool Toca(const TPrimitiva& primitiva, TPuntoPixel p, double radio) {
    if (primitiva.tipo == TTipoPrimitiva::Etiqueta) return false;
    if (primitiva.tipo == TTipoPrimitiva::Linea)
        return DistanciaSegmento(p, primitiva.puntos[0], primitiva.puntos[1]) <= radio + primitiva.anchoPluma / 2.0;
    // What is neither label nor line is tested by its bounding box grown by the radius: corners
    // from 10 to 20 with radius 3 are hit from 7 to 23. The start values lie on the wrong side of
    // the point, so with a positive radius a primitive without points is not hit.
    double x0 = p.x + radio, x1 = p.x - radio, y0 = p.y + radio, y1 = p.y - radio;
    for (const auto& q : primitiva.puntos) {
        x0 = std::min(x0, q.x - radio);
        x1 = std::max(x1, q.x + radio);
        y0 = std::min(y0, q.y - radio);
        y1 = std::max(y1, q.y + radio);
    }
    return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
}

// A label without a frame at the anchor, on that side of it.
TPrimitiva Rotulo(TPuntoPixel Ancla, TAnclaEtiqueta Lado, std::string Texto) {
    TPrimitiva p;
    p.tipo = TTipoPrimitiva::Etiqueta;
    p.puntos = {Ancla};
    p.ancla = Lado;
    p.texto = std::move(Texto);
    p.colorPluma = kColorNinguno;
    return p;
}

TEje Efectivo(const TEje& eje, const TEje& datos) { return eje.automatico ? datos : eje; }

// Widens a range shown over Largo pixels so that Margen pixels stay free on each side.
void Ensanchar(TEje& e, double Margen, double Largo) {
    // The margin is taken from the final scale, not the old one. A range of 100 over 220 pixels
    // with margin 10 leaves 200 for the data, so d = 5; the widened 110 over 220 pixels makes
    // those 5 units exactly 10 pixels. The lower bound of 1 keeps the divisor positive when the
    // margins use up the whole length.
    const double d = (e.maximo - e.minimo) * Margen / std::max(1.0, Largo - 2 * Margen);
    e.minimo -= d;
    e.maximo += d;
}

// The result is marked as not automatic, so later changes to the series do not move a zoomed axis.
void Escalar(TEje& e, double factor) {
    const double centro = (e.minimo + e.maximo) / 2, mitad = (e.maximo - e.minimo) / 2 * factor;
    e = {false, centro - mitad, centro + mitad};
}

}  // namespace

TTransformacion2D::TTransformacion2D(TRectanguloPixel Area, double XMin, double XMax, double YMin, double YMax)
    : area_(Area), xmin_(XMin), xmax_(XMax), ymin_(YMin), ymax_(YMax) {}

// The limits of each axis must differ, as their difference divides. Pixel y grows downwards, hence
// the subtraction from the bottom edge: with top 12, height 604 and range 0 to 10, the value 10
// lands on pixel 12 and the value 0 on 616.
TPuntoPixel TTransformacion2D::ValorAPixel(double X, double Y) const {
    return {area_.izquierda + (X - xmin_) / (xmax_ - xmin_) * area_.ancho,
            area_.arriba + area_.alto - (Y - ymin_) / (ymax_ - ymin_) * area_.alto};
}

double TTransformacion2D::PixelAValorX(double Px) const {
    return xmin_ + (Px - area_.izquierda) / area_.ancho * (xmax_ - xmin_);
}

double TTransformacion2D::PixelAValorY(double Py) const {
    return ymin_ + (area_.arriba + area_.alto - Py) / area_.alto * (ymax_ - ymin_);
}

void TEscenaMapa::RangoDatos(TEje& X, TEje& Y) const {
    constexpr double inf = std::numeric_limits<double>::infinity();
    // The reversed infinities let the first finite box set both limits, and an axis that no box
    // has narrowed is recognised below by its minimum still exceeding its maximum.
    X = Y = {true, inf, -inf};
    for (const auto& s : Series()) {
        Ampliar(X, s->Caja(), 0);
        // Grids lie flat on the plan: their depth is the plan's y.
        Ampliar(Y, s->Caja(), dynamic_cast<const TSerieRejilla*>(s.get()) ? 2 : 1);
    }
    for (TEje* e : {&X, &Y}) {
        if (e->minimo > e->maximo) *e = {true, 0, 1};
        else if (e->minimo == e->maximo) *e = {true, e->minimo - 1, e->maximo + 1};
    }
}

void TEscenaMapa::RangosSinMargen(TEje& X, TEje& Y) const {
    // Fixed axes show their own limits: the series need no walk.
    if (!ejeX.automatico && !ejeY.automatico) {
        X = ejeX;
        Y = ejeY;
        return;
    }
    RangoDatos(X, Y);
    // With one axis fixed, the automatic one still spans every series, including those outside the
    // fixed limits.
    X = Efectivo(ejeX, X);
    Y = Efectivo(ejeY, Y);
}

void TEscenaMapa::Rangos(TEje& X, TEje& Y) const {
    RangosSinMargen(X, Y);
    // The plot area depends on the chart size and the axes' visibility but not on the ranges, so
    // it can be used here without a cycle. Fixed limits get no margin; otherwise a zoomed range
    // would show wider than it was set.
    const TRectanguloPixel a = AreaGrafico();
    if (ejeX.automatico) Ensanchar(X, margenAjuste, a.ancho);
    if (ejeY.automatico) Ensanchar(Y, margenAjuste, a.alto);
}

TEje TEscenaMapa::RangoX() const {
    TEje x, y;
    Rangos(x, y);
    return x;
}

TEje TEscenaMapa::RangoY() const {
    TEje x, y;
    Rangos(x, y);
    return y;
}

TRectanguloPixel TEscenaMapa::AreaGrafico() const {
    const double* m = ejesVisibles ? kMargenConEjes : kMargenSinEjes;
    // The floor of 1 pixel keeps the pixel-to-value conversions from dividing by zero on a chart
    // smaller than its margins. A chart of 1009 x 646 with axes gives an area of 929 x 604.
    return {m[0], m[1], std::max(1.0, GetAncho() - m[0] - m[2]), std::max(1.0, GetAlto() - m[1] - m[3])};
}

TTransformacion2D TEscenaMapa::Transformacion() const {
    TEje x, y;
    Rangos(x, y);
    return {AreaGrafico(), x.minimo, x.maximo, y.minimo, y.maximo};
}

void TEscenaMapa::GuardarAntesZoom() {
    if (!antesZoom_) antesZoom_ = std::make_pair(ejeX, ejeY);
}

void TEscenaMapa::Zoom(double Porcentaje) {
    // The shown ranges already include the fit margin, which thereby becomes part of the fixed
    // limits. The percentage divides, so it must be above zero: 200 gives a factor of 0.5 and
    // turns 0 to 100 into 25 to 75.
    TEje x = RangoX(), y = RangoY();
    GuardarAntesZoom();
    Escalar(x, 100.0 / Porcentaje);
    Escalar(y, 100.0 / Porcentaje);
    ejeX = x;
    ejeY = y;
}

void TEscenaMapa::ZoomRectangulo(TPuntoPixel Desde, TPuntoPixel Hasta) {
    if (!zoomRectanguloActivo) return;
    // Tested before the least size, so even a one-pixel drag upwards or to the left undoes the
    // zoom, whereas a click without movement falls through and does nothing.
    if (Hasta.x < Desde.x || Hasta.y < Desde.y) {
        DeshacerZoom();
        return;
    }
    if (Hasta.x - Desde.x < kBandaMinima || Hasta.y - Desde.y < kBandaMinima) return;
    // The transform must be taken before either axis changes, since the band was drawn over the
    // ranges shown until now.
    const TTransformacion2D t = Transformacion();
    GuardarAntesZoom();
    ejeX = {false, t.PixelAValorX(Desde.x), t.PixelAValorX(Hasta.x)};
    // The ends swap for y: the lower edge of the band has the larger pixel but the smaller value.
    ejeY = {false, t.PixelAValorY(Hasta.y), t.PixelAValorY(Desde.y)};
}

void TEscenaMapa::DeshacerZoom() {
    if (!antesZoom_) return;
    // The saved pair brings back the automatic flags too, so such axes follow the data again.
    // Clearing it lets the next zoom save a new starting point.
    std::tie(ejeX, ejeY) = *antesZoom_;
    antesZoom_.reset();
}

std::vector<TPrimitiva> TEscenaMapa::Primitivas() const {
    std::vector<TPrimitiva> primitivas;
    Primitivas(primitivas);
    return primitivas;
}

void TEscenaMapa::Primitivas(std::vector<TPrimitiva>& Destino) const {
    Destino.clear();
    const TTransformacion2D t = Transformacion();
    TPintorMapa pintor(t, Destino);
    for (const auto& s : Series()) s->Aceptar(pintor);
}

std::optional<std::size_t> TEscenaMapa::SerieEn(TPuntoPixel Punto, double Radio) const {
    const TTransformacion2D t = Transformacion();
    // Walks from the last series, which is painted on top, so the first hit is the one the user
    // sees. The index is tested before it is decremented, which lets the unsigned counter stop at
    // 0.
    for (std::size_t i = Series().size(); i-- > 0;) {
        std::vector<TPrimitiva> primitivas;
        TPintorMapa pintor(t, primitivas);
        Series()[i]->Aceptar(pintor);
        for (const auto& p : primitivas)
            if (Toca(p, Punto, Radio)) return i;
    }
    return std::nullopt;
}

std::vector<TPrimitiva> TEscenaMapa::PrimitivasEjes() const {
    std::vector<TPrimitiva> ejes;
    if (!ejesVisibles) return ejes;
    const TRectanguloPixel a = AreaGrafico();
    TEje x, y;
    // One call serves both the transform and the ticks, so the two cannot disagree.
    Rangos(x, y);
    const TTransformacion2D t(a, x.minimo, x.maximo, y.minimo, y.maximo);
    const double derecha = a.izquierda + a.ancho, abajo = a.arriba + a.alto;
    const TPuntoPixel esquinas[] = {{a.izquierda, a.arriba}, {derecha, a.arriba}, {derecha, abajo}, {a.izquierda, abajo}};
    for (int k = 0; k < 4; ++k) AgregarVector(ejes, esquinas[k], esquinas[(k + 1) % 4], kColorNegro, 1, 0, 0);
    const auto rotulo = [&](TPuntoPixel ancla, TAnclaEtiqueta lado, double valor) {
        TPrimitiva p = Rotulo(ancla, lado, FormatearReal(valor));
        p.tamanoFuente = tamanoFuenteEjes;
        ejes.push_back(std::move(p));
    };
    for (const double v : MarcasEje(x.minimo, x.maximo, a.ancho, kSeparacionMarcas)) {
        // Only x is used from the converted point; y.minimo merely completes the pair.
        const double px = t.ValorAPixel(v, y.minimo).x;
        AgregarVector(ejes, {px, abajo}, {px, abajo + kLargoMarca}, kColorNegro, 1, 0, 0);
        rotulo({px, abajo + kLargoMarca}, TAnclaEtiqueta::Debajo, v);
    }
    for (const double v : MarcasEje(y.minimo, y.maximo, a.alto, kSeparacionMarcas)) {
        const double py = t.ValorAPixel(x.minimo, v).y;
        AgregarVector(ejes, {a.izquierda - kLargoMarca, py}, {a.izquierda, py}, kColorNegro, 1, 0, 0);
        rotulo({a.izquierda - kLargoMarca, py}, TAnclaEtiqueta::Izquierda, v);
    }
    return ejes;
}

std::vector<TPrimitiva> TEscenaMapa::PrimitivasLeyendas() const {
    std::vector<TPrimitiva> leyenda;
    const TRectanguloPixel a = AreaGrafico();
    const auto texto = [&](TPuntoPixel ancla, TAnclaEtiqueta lado, const std::string& t) {
        leyenda.push_back(Rotulo(ancla, lado, t));
    };
    const auto rectangulo = [&](double x0, double y0, double x1, double y1, TColor relleno, TColor pluma) {
        TPrimitiva p;
        p.tipo = TTipoPrimitiva::Poligono;
        p.puntos = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        p.colorRelleno = relleno;
        p.colorPluma = pluma;
        leyenda.push_back(std::move(p));
    };
    double derecha = a.izquierda + a.ancho - kMargenLeyenda;
    const double arriba = a.arriba + kMargenLeyenda;
    for (const TLeyendaMapa& l : leyendas) {
        // Text width is estimated from the string's size, with no font measured. A limit of 8
        // characters needs 20 + 4 + 60 = 84 pixels, and with margin and slack the box becomes 103
        // wide instead of the least 90.
        const auto largo = [](const std::string& t) { return kAnchoCaracterLeyenda * static_cast<double>(t.size()); };
        double textos = std::max(largo(l.variable), largo(l.unidad));
        for (const std::string& limite : l.limites) textos = std::max(textos, kAnchoFranjaLeyenda + 4 + largo(limite));
        const double ancho = std::max(kAnchoLeyenda, kMargenLeyenda + textos + kHolguraLeyenda);
        const double izquierda = derecha - ancho;
        rectangulo(izquierda, arriba, derecha, arriba + kAltoLeyenda, kColorBlanco, kColorNegro);
        texto({izquierda + kMargenLeyenda, arriba + 10}, TAnclaEtiqueta::Derecha, l.variable);
        texto({izquierda + kMargenLeyenda, arriba + 27}, TAnclaEtiqueta::Derecha, l.unidad);
        const double x0 = izquierda + kMargenLeyenda, x1 = x0 + kAnchoFranjaLeyenda;
        const double y0 = arriba + kArribaFranjaLeyenda;
        const double n = static_cast<double>(l.colores.size());
        for (std::size_t k = 0; k < l.colores.size(); ++k) {
            // Colour 0 fills the bottom slice. With 4 colours each slice is 30.5 high, and the
            // last one ends at the top of the strip. An empty list skips the loop, so n = 0 never
            // divides.
            const double abajo = y0 + kAltoFranjaLeyenda * (n - k) / n;
            rectangulo(x0, abajo - kAltoFranjaLeyenda / n, x1, abajo, l.colores[k], kColorNinguno);
        }
        // Four texts span three gaps, at offsets 0, 40.7, 81.3 and 122 from the top of the strip.
        for (std::size_t i = 0; i < l.limites.size(); ++i)
            texto({x1 + 4, y0 + kAltoFranjaLeyenda * static_cast<double>(i) / 3}, TAnclaEtiqueta::Derecha, l.limites[i]);
        // The next legend starts one margin to the left of this box.
        derecha = izquierda - kMargenLeyenda;
    }
    return leyenda;
}

std::vector<double> MarcasEje(double Minimo, double Maximo, double Largo, double Separacion) {
    std::vector<double> marcas;
    const double rango = Maximo - Minimo;
    // Written as a negation so that a NaN range is refused as well as an empty or reversed one.
    if (!(rango > 0) || !std::isfinite(rango)) return marcas;
    // The raw step is rounded up to 1, 2, 5 or 10 times a power of ten. For 0 to 10 over 929
    // pixels at separation 80 it is about 0.86, the magnitude is 0.1, and 0.1, 0.2 and 0.5 are too
    // small, so the step stays at 1 and gives 11 ticks.
    const double bruto = rango / std::max(1.0, Largo / Separacion);
    const double magnitud = std::pow(10.0, std::floor(std::log10(bruto)));
    double paso = 10 * magnitud;
    for (const double m : {1.0, 2.0, 5.0})
        if (m * magnitud >= bruto) {
            paso = m * magnitud;
            break;
        }
    // Each tick is a multiple of the step rather than a running sum, so rounding errors do not
    // build up. From minimum 3 with step 2, k starts at 2 and the first tick is 4.
    for (double k = std::ceil(Minimo / paso); k * paso <= Maximo; ++k) marcas.push_back(k * paso);
    return marcas;
}
