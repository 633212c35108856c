#pragma once
// A chart as plain data: its series in drawing order (later over earlier), its size in pixels
// and its background. The map and the 3D view add how the series become pixels.
#include <memory>
#include <vector>

#include "interfaz/utilidades/Primitiva.h"
#include "interfaz/utilidades/SerieGrafica.h"

class TEscenaGrafica {
public:
    virtual ~TEscenaGrafica() = default;

    // A new empty series of kind S, drawn over the ones before it.
    template <class S>
    std::shared_ptr<S> AgregarSerie() {
        auto serie = std::make_shared<S>();
        series_.push_back(serie);
        return serie;
    }
    // Puts a series made elsewhere on this chart, over the ones before it.
    void AgregarSerie(std::shared_ptr<TSerieGrafica> Serie) { series_.push_back(std::move(Serie)); }
    // Takes a series off the chart; the chart's reference to it is dropped.
    void QuitarSerie(const TSerieGrafica* Serie);
    void LimpiarSeries() { series_.clear(); }
    const std::vector<std::shared_ptr<TSerieGrafica>>& Series() const { return series_; }

    void SetTamano(int Ancho, int Alto);
    int GetAncho() const { return ancho_; }
    int GetAlto() const { return alto_; }

    // The series as pixels, in painting order.
    virtual std::vector<TPrimitiva> Primitivas() const = 0;

    TColor colorFondo = kColorBlanco;

private:
    std::vector<std::shared_ptr<TSerieGrafica>> series_;
    int ancho_ = 1009;
    int alto_ = 646;
};
