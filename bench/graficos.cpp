// Painting the chart widgets offscreen: a map of 10,000 circles and 20,000 arrows, and a 3D
// scene with a 101 x 101 surface, both 1009 x 646.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <cmath>

#include "interfaz/graficos/Chart3D.h"
#include "interfaz/graficos/ChartVisualizacion.h"

namespace {

// Lays 10,000 circles 10 units apart and starts two arrows at each, one along x and one along y,
// hence 20,000. The last column and row have no neighbour to point at, so their arrows end at 1000
// while the circles stop at 990.
void LlenarMapa(TEscenaMapa& e) {
    auto tubos = e.AgregarSerie<TSerieVectores>();
    tubos->altoFlecha = 8;
    tubos->anchoFlecha = 6;
    auto nodos = e.AgregarSerie<TSeriePuntos>();
    nodos->puntero.estilo = TEstiloPuntero::Circulo;
    constexpr int lado = 100;
    for (int j = 0; j < lado; ++j)
        for (int i = 0; i < lado; ++i) {
            const double x = i * 10.0, y = j * 10.0;
            nodos->AddXYZ(x, y, 0, "", ColorRGB(0, 160, 0));
            tubos->AddVector(x, y, 0, x + 10, y, 0, "", ColorRGB(200, 0, 0));
            tubos->AddVector(x, y, 0, x, y + 10, 0, "", ColorRGB(0, 0, 200));
        }
}

void LlenarEscena3D(TEscena3D& e) {
    auto s = e.AgregarSerie<TSerieSuperficie>();
    s->usarPaleta = true;
    s->transparencia = 40;
    // The level runs from 1/30 to 1 while the colour factor runs from 0 to 1, so both end colours
    // are reached: h = 1 gives factor 0 and h = 30 gives 29/29 = 1.
    for (int h = 1; h <= 30; ++h) s->paleta.AddNivel(h / 30.0, TUtilidadesColor::InterpolarColor(0xFF0000, 0x0000FF, (h - 1) / 29.0));
    for (int j = 0; j <= 100; ++j)
        for (int i = 0; i <= 100; ++i) s->AddXYZ(i, std::sin(i / 15.0) * std::cos(j / 20.0), j, 0);
}

// Chart needs a default constructor and an Escena() that llenar accepts. The scene is filled once
// before the loop, so the timing covers render alone. The image has the widget's size, and as
// these are Qt widgets a QApplication must exist before this runs.
template <class Chart, class Llenar>
void Pintar(benchmark::State& state, Llenar llenar) {
    Chart chart;
    chart.resize(1009, 646);
    llenar(chart.Escena());
    QImage destino(1009, 646, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        chart.render(&destino);
        benchmark::DoNotOptimize(destino.bits());
    }
}

void BM_PintarMapa(benchmark::State& state) { Pintar<ChartVisualizacion>(state, LlenarMapa); }
void BM_PintarEscena3D(benchmark::State& state) { Pintar<Chart3D>(state, LlenarEscena3D); }

BENCHMARK(BM_PintarMapa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PintarEscena3D)->Unit(benchmark::kMillisecond);

}  // namespace
