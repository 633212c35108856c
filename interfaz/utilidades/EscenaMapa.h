#pragma once
// The plan chart: series drawn on two value axes (x across, y up), the axes automatic or fixed,
// shown or hidden, the value-pixel transform, zoom about the centre, rubber-band zoom and undo.
#include <optional>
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

class TEscenaMapa : public TEscenaGrafica {
public:
    // The ranges the axes show: fixed limits, or the extent of every series position
    // (a range of zero width is widened by 1 each way; no position at all gives 0 to 1).
    TEje RangoX() const;
    TEje RangoY() const;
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

    TEje ejeX;
    TEje ejeY;
    bool ejesVisibles = true;
    bool zoomRectanguloActivo = true;
    int tamanoFuenteEjes = 8;

private:
    void RangoDatos(TEje& X, TEje& Y) const;
    // The ranges the axes show, both from one walk over the series.
    void Rangos(TEje& X, TEje& Y) const;
    void GuardarAntesZoom();

    std::optional<std::pair<TEje, TEje>> antesZoom_;
};

// Round tick values within [Minimo, Maximo], about one every Separacion pixels of Largo.
std::vector<double> MarcasEje(double Minimo, double Maximo, double Largo, double Separacion);
