#pragma once
// The plan chart: series drawn on two value axes (x across, y up), the axes automatic or fixed,
// shown or hidden, the value-pixel transform, zoom about the centre, rubber-band zoom and undo.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "interfaz/utilidades/EscenaGrafica.h"

struct TEje {
    bool automatico = true;
    double minimo = 0;
    double maximo = 1;
};

struct TRectanguloPixel {
    double izquierda, arriba, ancho, alto;
};

// Value-pixel conversions of a plot area showing [xmin, xmax] x [ymin, ymax], y growing upwards.
class TTransformacion2D {
public:
    TTransformacion2D(TRectanguloPixel Area, double XMin, double XMax, double YMin, double YMax);
    TPuntoPixel ValorAPixel(double X, double Y) const;
    double PixelAValorX(double Px) const;
    double PixelAValorY(double Py) const;

private:
    TRectanguloPixel area_;
    double xmin_, xmax_, ymin_, ymax_;
};

// The colour legend of one element family: the variable shown and its unit, the family's colour
// strip from the lowest colour to the highest and the values at the top, two thirds, one third
// and bottom of the strip.
struct TLeyendaMapa {
    std::string variable;
    std::string unidad;
    std::vector<TColor> colores;
    std::array<std::string, 4> limites;
};

class TEscenaMapa : public TEscenaGrafica {
public:
    // The ranges the axes show: fixed limits, or the extent of every series position
    // (a range of zero width is widened by 1 each way; no position at all gives 0 to 1) with
    // the fit margin on each side.
    TEje RangoX() const;
    TEje RangoY() const;
    // The same without the fit margin.
    void RangosSinMargen(TEje& X, TEje& Y) const;
    // The plot area inside the chart's margins.
    TRectanguloPixel AreaGrafico() const;
    TTransformacion2D Transformacion() const;

    // Both ranges shrink to 100 / Porcentaje of their width about their centres (widen below 100);
    // the axes become fixed.
    void Zoom(double Porcentaje);
    // A rubber band dragged down and to the right zooms to the values it covers; one dragged up
    // or to the left undoes the zoom, as the original chart did. Nothing when the band is off.
    void ZoomRectangulo(TPuntoPixel Desde, TPuntoPixel Hasta);
    // The axes as they were before the first zoom since the last undo.
    void DeshacerZoom();
    bool HayZoom() const { return antesZoom_.has_value(); }

    std::vector<TPrimitiva> Primitivas() const override;
    // The same into Destino, whose room is kept: a map painted again and again takes no new
    // memory for its primitives.
    void Primitivas(std::vector<TPrimitiva>& Destino) const;
    // Index of the last series with a line, pointer or picture within Radio pixels of Punto
    // (labels are not hit); nothing on empty space.
    std::optional<std::size_t> SerieEn(TPuntoPixel Punto, double Radio) const;
    // Frame, ticks and tick labels of the axes (none when hidden).
    std::vector<TPrimitiva> PrimitivasEjes() const;
    // The legends in white boxes side by side along the plot area's top right corner, the first
    // one rightmost.
    std::vector<TPrimitiva> PrimitivasLeyendas() const;

    TEje ejeX;
    TEje ejeY;
    bool ejesVisibles = true;
    bool zoomRectanguloActivo = true;
    int tamanoFuenteEjes = 8;
    // Pixels kept free on each side of the series by automatic axes and by a fit, so that the
    // symbols and labels at the edges show whole.
    double margenAjuste = 0;
    std::vector<TLeyendaMapa> leyendas;

private:
    void RangoDatos(TEje& X, TEje& Y) const;
    // The ranges the axes show, both from one walk over the series.
    void Rangos(TEje& X, TEje& Y) const;
    void GuardarAntesZoom();

    std::optional<std::pair<TEje, TEje>> antesZoom_;
};

// Round tick values within [Minimo, Maximo], about one every Separacion pixels of Largo.
std::vector<double> MarcasEje(double Minimo, double Maximo, double Largo, double Separacion);
