// Steady runs through the application controller on a generated grid of 10,000 junctions with
// closed pipes, closed pumps, closed valves and regulating valves at zero opening, solved by
// the own sparse solver. BM_CalcularEstatico times whole runs; BM_RetiroYDevolucion times only
// taking those elements out and giving them back, the controller's own share of a run.
// Counters: elements taken out a run, resident and peak resident memory (MB) and the growth of
// resident memory from the first to the last run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/MemoriaProceso.h"
#include "logica/control/Controladora.h"
#include "logica/red/ControlRed.h"
#include "logica/red/Red.h"
#include "logica/red/Tubo.h"

namespace {

constexpr int kNodos = 10000;

// Square grid of junctions, pipes to the right and downwards, fed by a reservoir at a corner.
// Every 50th pipe is closed, every 500th becomes a closed pump, every 400th a closed VRP and
// every 700th a VRC at 0 %.
int RedMalla(TControlRed& Control) {
    TControladora::GetInstance().NuevaRed();
    TRed& red = Control.GetRed();
    const int lado = static_cast<int>(std::sqrt(static_cast<double>(kNodos)));
    auto id = [](int k) { return "J" + std::to_string(k); };
    for (int k = 0; k < kNodos; ++k)
        red.AddNodoDatos(id(k), k % lado * 100.0, k / lado * 100.0, (k * 7) % 13, 1e-4);
    int tubos = 0;
    int retirados = 0;
    auto agregar = [&](const std::string& ini, const std::string& fin) {
        const std::string t = "T" + std::to_string(++tubos);
        red.AddTubo(t, ini, fin, 0.3, 100, 1e-4, 0);
        if (tubos % 500 == 0) {
            red.AddBomba(t, 40, 30, 10, 0.01, 0.02, 0.03);
            red.GetTubo(t)->SetAbierto(false);
        } else if (tubos % 400 == 0) {
            red.ConvertirEnValvula("VRP", t, 50, 0);
            red.GetTubo(t)->SetAbierto(false);
        } else if (tubos % 700 == 0) {
            red.ConvertirEnValvula("VRC", t, 50, 0);
            red.SetValorFromObjeto("VRC", "% APERTURA", t, 0);
        } else if (tubos % 50 == 0) {
            red.GetTubo(t)->SetAbierto(false);
        } else {
            return;
        }
        ++retirados;
    };
    for (int k = 0; k < kNodos; ++k) {
        if ((k + 1) % lado != 0) agregar(id(k), id(k + 1));
        if (k + lado < kNodos) agregar(id(k), id(k + lado));
    }
    red.AddEmbalseDatos("R1", -100, 0, 0, 80);
    red.AddTubo("A1", "R1", id(0), 1.0, 100, 1e-4, 0);
    return retirados;
}


void BM_CalcularEstatico(benchmark::State& state) {
    TControladora& controladora = TControladora::GetInstance();
    const int retirados = RedMalla(TControlRed::GetInstance());
    controladora.SetCalculator("SPARSE_SOLVER");
    controladora.CalcularEstatico();
    const double despuesPrimera = LeerMB("VmRSS:");
    for (auto _ : state) benchmark::DoNotOptimize(controladora.CalcularEstatico());
    state.counters["retirados"] = retirados;
    state.counters["RSS_MB"] = LeerMB("VmRSS:");
    state.counters["pico_MB"] = LeerMB("VmHWM:");
    state.counters["crecimiento_MB"] = LeerMB("VmRSS:") - despuesPrimera;
}
BENCHMARK(BM_CalcularEstatico)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_RetiroYDevolucion(benchmark::State& state) {
    TControladora& controladora = TControladora::GetInstance();
    const int retirados = RedMalla(TControlRed::GetInstance());
    for (auto _ : state) {
        TListaBombasVO bombas = controladora.GuardarBombas();
        TListaTubosVO tubos = controladora.GuardarTubos();
        TListaValvulasVO valvulas = controladora.QuitarValvulasCerradas();
        controladora.RestaurarTubos(tubos);
        controladora.RestaurarBombas(bombas);
        controladora.RestaurarValvulas(valvulas);
    }
    state.counters["retirados"] = retirados;
}
BENCHMARK(BM_RetiroYDevolucion)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
