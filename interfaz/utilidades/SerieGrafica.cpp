/*
 * Stores the positions of chart series and derives from them the bounding box, the value range,
 * the colours and the contour levels. Adding data ends in Cambio(), which marks the cached box
 * stale, so the next Caja() walks RecorrerPosiciones again. Contours are worked out on request:
 * Curvas() builds the grid from the nodes, takes its levels from Niveles() and colours them
 * through Coloreador().
 */
#include "interfaz/utilidades/SerieGrafica.h"

#include <algorithm>

#include <limits>

#include "interfaz/utilidades/CurvasNivel.h"

const TSerieGrafica::TCaja& TSerieGrafica::Caja() const {
    if (cajaValida_) return caja_;
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Starting from inverted infinities lets the first number on an axis replace both limits.
    caja_ = {{inf, inf, inf}, {-inf, -inf, -inf}};
    RecorrerPosiciones([this](double x, double y, double z) {
        const double v[] = {x, y, z};
        for (int k = 0; k < 3; ++k) {
            // The argument order matters: a comparison with NaN is false, so min and max return
            // their first argument and the limit so far survives.
            caja_.minimo[k] = std::min(caja_.minimo[k], v[k]);
            caja_.maximo[k] = std::max(caja_.maximo[k], v[k]);
        }
    });
    cajaValida_ = true;
    return caja_;
}

void TSerieVectores::AddVector(double X0, double Y0, double Z0, double X1, double Y1, double Z1,
                               const std::string& Etiqueta, TColor Color) {
    segmentos_.push_back({{X0, Y0, Z0, Color, Etiqueta}, X1, Y1, Z1});
    Cambio();
}

void TSerieVectores::RecorrerPosiciones(const std::function<void(double, double, double)>& f) const {
    for (const auto& s : segmentos_) {
        f(s.inicio.x, s.inicio.y, s.inicio.z);
        f(s.x1, s.y1, s.z1);
    }
}

void TSeriePuntos::AddXYZ(double X, double Y, double Z, const std::string& Etiqueta, TColor Color) {
    puntos_.push_back({X, Y, Z, Color, Etiqueta});
    Cambio();
}

void TSeriePuntos::RecorrerPosiciones(const std::function<void(double, double, double)>& f) const {
    for (const auto& p : puntos_) f(p.x, p.y, p.z);
}

void TSerieRejilla::RecorrerPosiciones(const std::function<void(double, double, double)>& f) const {
    for (const auto& n : nodos_) f(n.x, n.y, n.z);
}

void TSerieRejilla::RangoValores(double& Minimo, double& Maximo) const {
    Minimo = Maximo = 0;
    if (nodos_.empty()) return;
    const auto [lo, hi] = std::minmax_element(nodos_.begin(), nodos_.end(),
                                              [](const TNodoRejilla& a, const TNodoRejilla& b) { return a.y < b.y; });
    Minimo = lo->y;
    Maximo = hi->y;
}

std::function<TColor(double)> TSerieRejilla::Coloreador(TColor Alterno) const {
    // The returned function holds this series by pointer, so it must not outlive the series.
    if (usarPaleta) return [this](double v) { return paleta.GetColor(v); };
    if (!usarRangoColores) return [Alterno](double) { return Alterno; };
    double minimo, maximo;
    RangoValores(minimo, maximo);
    // The value range is fixed here, while the three colours are read when the function is called.
    return [this, minimo, maximo](double v) {
        // Equal limits would divide by zero, so a flat series takes f = 0, the start colour.
        const double f = maximo > minimo ? std::clamp((v - minimo) / (maximo - minimo), 0.0, 1.0) : 0.0;
        // With a range of 0 to 10, the value 7.5 gives f = 0.75 and a blend 0.5 of the way from
        // the middle to the end colour.
        return f <= 0.5 ? TUtilidadesColor::InterpolarColor(colorInicial, colorMedio, 2 * f)
                        : TUtilidadesColor::InterpolarColor(colorMedio, colorFinal, 2 * f - 1);
    };
}

std::vector<double> TSerieContornos::Niveles() const {
    double minimo, maximo;
    RangoValores(minimo, maximo);
    std::vector<double> niveles;
    // The divisor numNiveles + 1 keeps the levels off the extremes: 0 to 110 with 10 levels gives
    // 10, 20, up to 100.
    for (int k = 1; k <= numNiveles; ++k) niveles.push_back(minimo + k * (maximo - minimo) / (numNiveles + 1));
    return niveles;
}

std::vector<TSerieContornos::TCurva> TSerieContornos::Curvas() const {
    const TRejilla rejilla(Nodos());
    const auto colorDe = Coloreador(color);
    std::vector<TCurva> curvas;
    for (const double nivel : Niveles())
        curvas.push_back({nivel, colorDe(nivel), CalcularCurvaNivel(rejilla, Nodos(), nivel)});
    return curvas;
}
