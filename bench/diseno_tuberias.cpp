// The pipe design methods on generated looped grids of 100 to 6,400 junctions fed from one
// corner: growth, loop closing and upward pass of the design tree; OPUS with continuous
// diameters (the tree, the optimal flows and the sizing, no hydraulic run); SOGH with the own
// sparse solver (counter: hydraulic runs).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/diseno/Arbol.h"
#include "logica/diseno/CalculadorCosto.h"
#include "logica/diseno/ControlDiseno.h"
#include "logica/red/Red.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"

namespace {

// Square grid of n junctions 100 m apart, pipes to the right and downwards, a reservoir of
// 80 m at one corner; elevations 0 to 12 m, demands 0.1 to 0.5 L/s.
std::unique_ptr<TRed> RedMalla(int n) {
    auto red = std::make_unique<TRed>("Malla", TListaOrdenadaFabrica::GetInstance());
    const int lado = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    const auto id = [](int k) { return "J" + std::to_string(k); };
    for (int k = 0; k < n; ++k)
        red->AddNodoDatos(id(k), k % lado * 100.0, k / lado * 100.0, (k * 7) % 13, 1e-4 + (k % 5) * 1e-4);
    for (int k = 0; k < n; ++k) {
        if ((k + 1) % lado != 0 && k + 1 < n)
            red->AddTubo("H" + std::to_string(k), id(k), id(k + 1), 0.3, 100, 1e-4, 0);
        if (k + lado < n) red->AddTubo("V" + std::to_string(k), id(k), id(k + lado), 0.3, 100, 1e-4, 0);
    }
    red->AddEmbalseDatos("R1", -100, 0, 0, 80);
    red->AddTubo("A1", "R1", id(0), 1.0, 100, 1e-4, 0);
    return red;
}

void BM_ArbolDiseno(benchmark::State& state) {
    auto red = RedMalla(static_cast<int>(state.range(0)));
    TCalculadorCosto costo;
    for (auto _ : state) {
        TArbol arbol(*red, 15, 0.2, 0.0, 2.6, costo);
        benchmark::DoNotOptimize(arbol.CrecerArbol(false));
        arbol.CalcularLGHIdeal(false, 0.15, 15, 0.00001);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ArbolDiseno)->RangeMultiplier(4)->Range(100, 6400)->Unit(benchmark::kMillisecond)->Complexity();

void BM_OPUSContinuo(benchmark::State& state) {
    auto red = RedMalla(static_cast<int>(state.range(0)));
    TControlDiseno& diseno = TControlDiseno::GetInstance();
    diseno.Reiniciar();
    for (auto _ : state) benchmark::DoNotOptimize(diseno.DisenoOPUS(*red));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OPUSContinuo)->RangeMultiplier(4)->Range(100, 6400)->Unit(benchmark::kMillisecond)->Complexity();

void BM_DisenoSOGH(benchmark::State& state) {
    TControlDiseno& diseno = TControlDiseno::GetInstance();
    diseno.Reiniciar();
    TControlCalculoHidraulico::GetInstance().SetCalculator("SPARSE_SOLVER");
    int corridas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto red = RedMalla(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        corridas = diseno.DisenoSOGH(*red);
    }
    state.counters["corridas"] = corridas;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DisenoSOGH)->RangeMultiplier(4)->Range(100, 6400)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
