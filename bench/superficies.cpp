// One surface drawing (grid evaluation and series fill) at resolution 25 and 100: Kriging over
// 99 samples and inverse distance over 10,000 samples.
#include <benchmark/benchmark.h>

#include <random>

#include "interfaz/utilidades/DibujanteSuperficie.h"
#include "interfaz/utilidades/Escena3D.h"

namespace {

void Muestras(TEcuacion3DGenerica& s) {
    std::mt19937 azar(7);
    std::uniform_real_distribution<double> plano(0, 1000), valor(50, 150);
    for (auto& p : s.GetPuntos()) p = {plano(azar), plano(azar), valor(azar)};
    s.SetLimites(1000, 1000, 0, 0);
}

template <class Superficie>
void BM_DibujarSuperficie(benchmark::State& state, Superficie superficie) {
    Muestras(superficie);
    const int resolucion = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Superficie nueva = superficie;  // a Kriging surface inverts its matrix at its first value
        TEscena3D chart;
        TDibujanteSuperficie d(chart);
        d.SetResolucion(resolucion, resolucion);
        d.Dibujar(nueva, false, nullptr, 0);
        benchmark::DoNotOptimize(d.GetSerie().Nodos().data());
    }
}

BENCHMARK_CAPTURE(BM_DibujarSuperficie, Kriging99, TEcuacion3D_Kriging(99))
    ->Arg(25)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DibujarSuperficie, Gravitacional10000, TEcuacion3D_Gravitacional(10000, 2.0))
    ->Arg(25)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
