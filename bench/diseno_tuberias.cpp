// The pipe design methods on generated looped grids fed from one corner: the controller's
// design tree (growth and loop closing, the pipes left out found; also through the application
// controller, which deletes them), the tree with its upward
// pass of ideal heads (also with nearly every demand different), and OPUS with continuous
// diameters (the tree, the optimal flows and the sizing, no hydraulic run), at 1,000 to
// 25,600 junctions with the growth fitted; SOGH with the own sparse solver (counter:
// hydraulic runs) at 100 to 6,400; OPUS with commercial diameters, rounded up and then the
// raising and lowering passes, or the greedy rounding (counter: hydraulic runs), at sizes the
// passes' runs allow. Counter pico_MB: the process's peak resident memory (run
// one size a process for a clean peak).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/MemoriaProceso.h"
#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/control/Controladora.h"
#include "logica/diseno/Arbol.h"
#include "logica/diseno/CalculadorCosto.h"
#include "logica/diseno/ControlDiseno.h"
#include "logica/red/ControlRed.h"
#include "logica/red/Nodo.h"
#include "logica/red/RedAuxiliar.h"
#include "tests/logica/diseno/RedMallaDiseno.h"

namespace {

void Informar(benchmark::State& state) {
    state.counters["pico_MB"] = LeerMB("VmHWM:");
    state.SetComplexityN(state.range(0));
}

void BM_GenerarArbol(benchmark::State& state) {
    auto red = malla::CrearRed(static_cast<int>(state.range(0)));
    TControlDiseno& diseno = TControlDiseno::GetInstance();
    diseno.Reiniciar();
    for (auto _ : state) benchmark::DoNotOptimize(diseno.GenerarArbol(*red, false));
    Informar(state);
}

void MedirArbol(benchmark::State& state, TRed& Red) {
    TCalculadorCosto costo;
    for (auto _ : state) {
        TArbol arbol(Red, 15, 0.2, 0.0, 2.6, costo);
        benchmark::DoNotOptimize(arbol.CrecerArbol(false));
        arbol.CalcularLGHIdeal(false, 0.15, 15, 0.00001);
    }
    Informar(state);
}

void BM_ArbolDiseno(benchmark::State& state) {
    auto red = malla::CrearRed(static_cast<int>(state.range(0)));
    MedirArbol(state, *red);
}

// The same tree with nearly every junction's demand different (997 values).
void BM_ArbolDemandasDistintas(benchmark::State& state) {
    auto red = malla::CrearRed(static_cast<int>(state.range(0)));
    int k = 0;
    for (TItem* item : RedAuxiliar::Elementos(red->GetListaNodos()))
        static_cast<TNodo*>(item)->SetDemandaBase(1e-4 + (k++ % 997) * 3.1e-7);
    MedirArbol(state, *red);
}

void BM_OPUSContinuo(benchmark::State& state) {
    auto red = malla::CrearRed(static_cast<int>(state.range(0)));
    TControlDiseno& diseno = TControlDiseno::GetInstance();
    diseno.Reiniciar();
    for (auto _ : state) benchmark::DoNotOptimize(diseno.DisenoOPUS(*red));
    Informar(state);
}

// The tree as the window runs it: the controller grows it on its network and deletes the pipes
// left out (the network made anew, untimed, before each run).
void BM_GenerarArbolControladora(benchmark::State& state) {
    TControladora& controladora = TControladora::GetInstance();
    TControlDiseno::GetInstance().Reiniciar();
    for (auto _ : state) {
        state.PauseTiming();
        TControlRed::GetInstance().SetRed(malla::CrearRed(static_cast<int>(state.range(0))));
        state.ResumeTiming();
        controladora.GenerarArbol(false);
    }
    Informar(state);
}

void Tamanos(benchmark::internal::Benchmark* b) {
    for (int n : {1000, 4096, 10000, 25600}) b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Complexity();
}
BENCHMARK(BM_GenerarArbol)->Apply(Tamanos);
BENCHMARK(BM_GenerarArbolControladora)->Apply(Tamanos);
BENCHMARK(BM_ArbolDiseno)->Apply(Tamanos);
BENCHMARK(BM_ArbolDemandasDistintas)->Apply(Tamanos);
BENCHMARK(BM_OPUSContinuo)->Apply(Tamanos);

void BM_DisenoSOGH(benchmark::State& state) {
    TControlDiseno& diseno = TControlDiseno::GetInstance();
    diseno.Reiniciar();
    TControlCalculoHidraulico::GetInstance().SetCalculator("SPARSE_SOLVER");
    int corridas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto red = malla::CrearRed(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        corridas = diseno.DisenoSOGH(*red);
    }
    state.counters["corridas"] = corridas;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DisenoSOGH)->RangeMultiplier(4)->Range(100, 6400)->Unit(benchmark::kMillisecond)->Complexity();

// The raising pass writes its trace in the current folder: a folder of this process.
void MedirOPUSDiscreto(benchmark::State& state, const char* Metodo) {
    const auto carpeta = std::filesystem::temp_directory_path() / ("nalvo-opus-" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta);
    const auto anterior = std::filesystem::current_path();
    std::filesystem::current_path(carpeta);
    TControlDiseno& diseno = TControlDiseno::GetInstance();
    diseno.Reiniciar();
    TControlCalculoHidraulico::GetInstance().SetCalculator("SPARSE_SOLVER");
    diseno.SetDiametrosDiscretos(true);
    diseno.SetCriterioAumento(1);
    diseno.SetPesosRedondeo(0.25, 0.25, 0.25, 0.25);
    diseno.SetMetodoAproximacion(Metodo, 1);
    int corridas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto red = malla::CrearRed(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        corridas = diseno.DisenoOPUS(*red);
    }
    diseno.Reiniciar();
    std::filesystem::current_path(anterior);
    std::filesystem::remove_all(carpeta);
    state.counters["corridas"] = corridas;
    state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(MedirOPUSDiscreto, pasadas, "Aproximar al Siguiente Diámetro Comercial")
    ->RangeMultiplier(4)
    ->Range(64, 1024)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_CAPTURE(MedirOPUSDiscreto, greedy, "Algoritmo Greedy")
    ->RangeMultiplier(2)
    ->Range(16, 128)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
