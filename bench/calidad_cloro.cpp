// A day of chlorine by the Lagrangian method on generated branched networks: a reservoir feeding
// a binary tree of junctions with a demand each, hourly steps whose flows follow a daily curve.
// Reports the run time, the peak number of segments (all the segments the pool created) and the
// peak resident memory of the process. The flows are given, so no hydraulic solve is timed: the
// time is the quality graph's construction and the run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/MemoriaProceso.h"
#include "logica/calculoHidraulico/ControlCalidadAgua.h"
#include "logica/calculoHidraulico/Segmento.h"
#include "logica/control/ControlDinamico.h"
#include "logica/control/ControlEstado.h"
#include "logica/control/Simulacion.h"
#include "logica/red/Embalse.h"
#include "logica/red/Patrones.h"
#include "logica/red/Red.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"

namespace {

// Tubos pipes of 100 m: pipe i joins junction i / 2 (the reservoir for i = 1) to junction i.
std::unique_ptr<TRed> Red(int Tubos) {
    auto red = std::make_unique<TRed>("Escenario_Base", TListaOrdenadaFabrica::GetInstance());
    red->AddEmbalseDatos("E", 0, 0, 0, 100);
    red->GetEmbalse("E")->SetValor("CLORO0", 1);
    const double demanda = 0.0005;
    for (int i = 1; i <= Tubos; ++i) red->AddNodoDatos("n" + std::to_string(i), i, 0, 0, demanda);
    for (int i = 1; i <= Tubos; ++i) {
        const std::string ini = i == 1 ? std::string("E") : "n" + std::to_string(i / 2);
        red->AddTubo("t" + std::to_string(i), ini, "n" + std::to_string(i), i < 64 ? 0.5 : 0.15, 100, 1e-4, 0);
        red->GetTubo("t" + std::to_string(i))->SetValor("Kb", 0.5);
    }
    red->PrepararPeriodoExtendido();
    // flow of pipe i = demand of the subtree under junction i, times the hour's multiplier
    std::vector<double> sub(Tubos + 1, demanda);
    for (int i = Tubos; i >= 2; --i) sub[i / 2] += sub[i];
    const int n = TControlDinamico::GetInstance().GetNumPasos();
    for (int k = 0; k < n; ++k) {
        const double m = 1 + 0.5 * std::sin(2 * M_PI * k / 24.0);
        for (int i = 1; i <= Tubos; ++i) red->SetCaudalTubo("t" + std::to_string(i), k, sub[i] * m);
    }
    return red;
}

void CloroUnDia(benchmark::State& estado) {
    TSimulacion::GetInstance().SetPasoTexto("01:00");
    TSimulacion::GetInstance().SetDuracion(1440);
    TPatrones patrones(TListaOrdenadaFabrica::GetInstance());
    TControlDinamico::GetInstance().SetPatrones(&patrones);
    auto red = Red(static_cast<int>(estado.range(0)));
    TControlEstado::GetInstance().SetCalculoPeriodoExtendido();  // hydraulics given for every step
    for (auto _ : estado) TControlCalidadAgua::CalcularCalidad(*red, "CLORO", "");
    estado.counters["tubos"] = static_cast<double>(estado.range(0));
    estado.counters["segmentos_pico"] = TPoolSegementos::GetInstance().GetNumSegmentos();
    estado.counters["pico_MB"] = LeerMB("VmHWM:");
    TControlDinamico::GetInstance().Reiniciar();
}

}  // namespace

BENCHMARK(CloroUnDia)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
