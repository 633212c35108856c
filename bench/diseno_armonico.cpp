// Harmony search design with its default settings (memory 30, TCMA 0.9, TAT 0.05, 10,000
// improvisations, PA 1000, PB 100000, initial memory from the current design) on the Hanoi
// network from every pipe at 40 in and 30 m of minimum pressure, with the own sparse solver
// and with the toolkit, five seeds each; and on a generated grid of 500 pipes. The six trace
// files go to a private folder. Counters: cost of the best harmony, whether it meets the minimum
// pressure, its gap to the best known 6.081 million (%), hydraulic runs, seconds of the design
// and bytes of the table of best harmonies written.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "logica/calculoHidraulico/CalculoEpanet.h"
#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/diseno/CalculadorCosto.h"
#include "logica/diseno/HarmonySearch.h"
#include "logica/utilidades/Aleatorio.h"
#include "logica/utilidades/ModeloProgresoProceso.h"
#include "logica/utilidades/UtilidadesArchivos.h"
#include "tests/logica/diseno/RedHanoi.h"

namespace {

const char* const kCalculadoras[] = {"SPARSE_SOLVER", "EPANET"};

// The trace files of every run land in a fresh folder of this process, removed at its end.
void CarpetaPrivada() {
    static const TCarpetaProceso carpeta("nalvo-armonico");
    static const bool lista = [] {
        std::filesystem::current_path(carpeta.Ruta());
        TControlCalculoHidraulico::GetInstance().RegistrarCalculadora(TCalculoEpanet::GetInstance());
        return true;
    }();
    (void)lista;
}

// Square grid of 16 x 16 junctions with pipes to the right and downwards, 19 diagonals and
// the reservoir's pipe: 500 pipes at 0.3 m.
std::unique_ptr<TRed> RedMalla() {
    constexpr int lado = 16;
    auto red = std::make_unique<TRed>("Escenario_Base", TListaOrdenadaFabrica::GetInstance());
    auto id = [](int k) { return "J" + std::to_string(k); };
    for (int k = 0; k < lado * lado; ++k)
        red->AddNodoDatos(id(k), k % lado * 100.0, k / lado * 100.0, (k * 7) % 13, 1e-3);
    int tubos = 0;
    auto tubo = [&](int a, int b) { red->AddTubo("T" + std::to_string(++tubos), id(a), id(b), 0.3, 100, 1e-4, 0); };
    for (int k = 0; k < lado * lado; ++k) {
        if ((k + 1) % lado != 0) tubo(k, k + 1);
        if (k + lado < lado * lado) tubo(k, k + lado);
    }
    for (int k = 0; k < 19; ++k) tubo(k, k + lado + 1);
    red->AddEmbalseDatos("R1", -100, 0, 0, 80);
    red->AddTubo("A1", "R1", id(0), 1.0, 100, 1e-4, 0);
    return red;
}

void Correr(benchmark::State& state, TRed& Red, double PresionMinima) {
    THarmonySearch& hs = THarmonySearch::GetInstance();
    hs.SetValoresPredeterminados();
    hs.SetPresionMinima(PresionMinima);
    TAleatorio::GetInstance().SetSemillaCorridas(static_cast<std::uint64_t>(state.range(1)));
    TModeloProgresoProceso progreso;
    const auto inicio = std::chrono::steady_clock::now();
    hs.Disenar(Red, progreso);
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    state.counters["costo"] = TCalculadorCosto().CalcularCostoRed(Red);
    state.counters["factible"] = 1 - hs.GetMejorArmonia()[1];
    state.counters["corridas"] = TControlCalculoHidraulico::GetInstance().GetNumeroCalculos();
    state.counters["segundos"] = segundos;
    state.counters["bytes_tabla"] = static_cast<double>(std::filesystem::file_size(THarmonySearch::kMejoresArmonias));
}

void BM_ArmonicoHanoi(benchmark::State& state) {
    CarpetaPrivada();
    hanoi::PrepararDiseno();
    TControlCalculoHidraulico::GetInstance().SetCalculator(kCalculadoras[state.range(0)]);
    for (auto _ : state) {
        state.PauseTiming();
        auto red = hanoi::CrearRed();
        state.ResumeTiming();
        Correr(state, *red, hanoi::kPresionMinima);
        state.counters["brecha_%"] =
            100 * (state.counters["costo"] - hanoi::kMejorCostoConocido) / hanoi::kMejorCostoConocido;
    }
    state.SetLabel(kCalculadoras[state.range(0)]);
}
BENCHMARK(BM_ArmonicoHanoi)->ArgsProduct({{0, 1}, {0, 1, 2, 3, 4}})->Iterations(1)->Unit(benchmark::kSecond);

void BM_ArmonicoMalla500(benchmark::State& state) {
    CarpetaPrivada();
    TDiameterAproximer::GetInstance().SetDiametrosPorDefecto();
    TCosto::GetInstance().Reiniciar();
    TControlCalculoHidraulico::GetInstance().SetEcuacion("DARCY-WEISSBACH");
    TControlCalculoHidraulico::GetInstance().SetCalculator(kCalculadoras[state.range(0)]);
    for (auto _ : state) {
        state.PauseTiming();
        auto red = RedMalla();
        state.ResumeTiming();
        Correr(state, *red, 30);
    }
    state.SetLabel(kCalculadoras[state.range(0)]);
}
BENCHMARK(BM_ArmonicoMalla500)->ArgsProduct({{0, 1}, {0}})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
