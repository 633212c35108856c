// The genetic pipe design on the Hanoi network with its default settings (50 individuals,
// 100 generations) from every pipe at 40 in, with the own sparse solver and with the
// toolkit, five seeds each, the generator's record back at its start for every run.
// Counters: best cost of the pool, whether it meets the minimum pressure, its gap to the
// best known 6.081 million (%), hydraulic runs and seconds of the design.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/diseno/ControlDisenoGenetico.h"
#include "logica/diseno/Uniforme.h"
#include "logica/utilidades/Aleatorio.h"
#include "logica/utilidades/ModeloProgresoProceso.h"
#include "tests/logica/diseno/RedHanoi.h"

namespace {

const char* const kCalculadoras[] = {"SPARSE_SOLVER", "EPANET"};

void BM_DisenoGeneticoHanoi(benchmark::State& state) {
    const char* calculadora = kCalculadoras[state.range(0)];
    const auto semilla = static_cast<std::uint64_t>(state.range(1));
    hanoi::PrepararDiseno();
    TControlCalculoHidraulico::GetInstance().SetCalculator(calculadora);
    TControlDisenoGenetico& control = TControlDisenoGenetico::GetInstance();
    TParametrosDisenoGeneticoOV parametros;
    parametros.SetPresionMinima(hanoi::kPresionMinima);
    for (auto _ : state) {
        state.PauseTiming();
        auto red = hanoi::CrearRed();
        TUnif01Persist::ReiniciarRegistro();
        TAleatorio::GetInstance().SetSemilla(semilla);
        TModeloProgresoProceso progreso;
        state.ResumeTiming();
        control.Disenar(*red, parametros, progreso);
    }
    const auto mejor = control.DarStatsMejorIndividuo(1);
    state.counters["costo"] = mejor.costo;
    state.counters["factible"] = mejor.nodosDeficit == 0 ? 1 : 0;
    state.counters["brecha_%"] = 100 * (mejor.costo - hanoi::kMejorCostoConocido) / hanoi::kMejorCostoConocido;
    state.counters["corridas"] = control.GetNumeroCalculos();
    state.counters["segundos"] = control.GetTiempoCalculo();
    state.SetLabel(calculadora);
}
BENCHMARK(BM_DisenoGeneticoHanoi)
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3, 4}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
