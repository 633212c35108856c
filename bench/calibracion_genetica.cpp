// One rating of the genetic calibration on a generated grid of 1,000 junctions: a copy of the
// network named after the individual, one roughness gene per pipe written into it, a 24-step
// extended-period run through the toolkit and the error walk over five measured pressure
// series. BM_Calificacion times whole ratings, BM_CopiaRed only the copy, the rating's first
// step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "logica/control/ControlDinamico.h"
#include "logica/control/Controladora.h"
#include "logica/control/Simulacion.h"
#include "logica/diseno/CalculoAdaptabilidadCalibracion.h"
#include "logica/grupos/ControlSeries.h"
#include "logica/grupos/Serie.h"
#include "logica/red/ControlRed.h"
#include "logica/red/ControlVariable.h"
#include "logica/red/Red.h"

namespace {

constexpr int kNodos = 1000;

// Square grid of junctions, pipes to the right and downwards, fed by a reservoir at a corner.
void RedMalla(TControlRed& Control) {
    TControladora::GetInstance().NuevaRed();
    TRed& red = Control.GetRed();
    const int lado = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(kNodos))));
    auto id = [](int k) { return "J" + std::to_string(k); };
    for (int k = 0; k < kNodos; ++k) red.AddNodoDatos(id(k), k % lado * 100.0, k / lado * 100.0, (k * 7) % 13, 1e-4);
    int tubos = 0;
    for (int k = 0; k < kNodos; ++k) {
        if ((k + 1) % lado != 0 && k + 1 < kNodos)
            red.AddTubo("T" + std::to_string(++tubos), id(k), id(k + 1), 0.3, 100, 1e-4, 0);
        if (k + lado < kNodos) red.AddTubo("T" + std::to_string(++tubos), id(k), id(k + lado), 0.3, 100, 1e-4, 0);
    }
    red.AddEmbalseDatos("R1", -100, 0, 0, 80);
    red.AddTubo("A1", "R1", id(0), 1.0, 100, 1e-4, 0);
}

// Five measured pressure series of 24 hourly points.
std::vector<std::string> SeriesMedidas(TControlRed& Control) {
    std::vector<std::string> series;
    for (int k : {10, 250, 500, 750, 999}) {
        const std::string id = "J" + std::to_string(k);
        const std::string s = Control.AddSerieCalculada(TSerie::kMedida, id, "NODO", "PRESION", "medida",
                                                        TControlVariable::GetUnidadSI("PRESION"));
        for (int h = 0; h < 24; ++h) Control.AddValorSerie(s, (h < 10 ? "0" : "") + std::to_string(h) + ":00", 700000);
        series.push_back(s);
    }
    return series;
}

struct TEntorno {
    TEntorno() {
        TControlRed& control = TControlRed::GetInstance();
        RedMalla(control);
        TSimulacion::GetInstance().SetPasoTexto("01:00");
        TSimulacion::GetInstance().SetDuracionTexto("23:00");
        series = SeriesMedidas(control);
        std::vector<TGen> genes;
        const TListaIDs tubos = control.GetListaIDPorTipo("TUBO");
        for (int i = 1; i <= tubos->Count(); ++i) genes.emplace_back(tubos->MoveTo(i)->GetID(), 2e-4);
        individuo = std::make_unique<Individuo::TIndividuo>("1_1", std::move(genes), 1);
    }
    std::vector<std::string> series;
    std::unique_ptr<Individuo::TIndividuo> individuo;
};

TEntorno& Entorno() {
    static TEntorno entorno;
    return entorno;
}

void BM_Calificacion(benchmark::State& state) {
    TEntorno& entorno = Entorno();
    TCalculoAdaptabilidadCalibracion calculo("TUBO", entorno.series, "RUGOSIDAD");
    for (auto _ : state) {
        calculo.CalcularAdaptabilidad(*entorno.individuo);
        benchmark::DoNotOptimize(entorno.individuo->DarAdaptabilidad());
    }
    state.counters["genes"] = entorno.individuo->DarNumeroGenes();
    state.counters["pasos"] = TControlDinamico::GetInstance().GetNumPasos();
    state.counters["error_pct"] = entorno.individuo->DarAdaptabilidad();
}
BENCHMARK(BM_Calificacion)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_CopiaRed(benchmark::State& state) {
    Entorno();
    TControlRed& control = TControlRed::GetInstance();
    for (auto _ : state) benchmark::DoNotOptimize(control.GetCopiaRed("1_1"));
}
BENCHMARK(BM_CopiaRed)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
