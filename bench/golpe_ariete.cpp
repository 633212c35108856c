// Water hammer on generated looped networks: a reservoir feeding a square grid of junctions,
// with dead-end branches that bring the pipe count to the size asked for; the valve closes at
// the far corner. Reports time steps per second (steady start included) and the memory of the
// series against the peak resident size of the process.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>
#include <memory>
#include <string>

#include "logica/calculoHidraulico/CalculoSparseSolver.h"
#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/calculoHidraulico/GolpeAriete.h"
#include "logica/calculoHidraulico/Hidraulica.h"
#include "logica/red/Red.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"

namespace {

std::string Id(int f, int c) { return "n" + std::to_string(f) + "_" + std::to_string(c); }

// About Tubos pipes of 100 m: a grid of side s, one pipe from the reservoir, then branches.
std::unique_ptr<TRed> Red(int Tubos, int& Lado) {
    auto red = std::make_unique<TRed>("Escenario_Base", TListaOrdenadaFabrica::GetInstance());
    int s = 2;
    while (2 * (s + 1) * s + 1 <= Tubos) ++s;
    Lado = s;
    red->AddEmbalseDatos("E", -100, 0, 0, 150);
    for (int f = 0; f < s; ++f)
        for (int c = 0; c < s; ++c) red->AddNodoDatos(Id(f, c), 100.0 * c, 100.0 * f, 0, 0.0005);
    int n = 0;
    const auto tubo = [&](const std::string& a, const std::string& b, double D) {
        red->AddTubo("t" + std::to_string(++n), a, b, D, 100, 1e-4, 0);
    };
    tubo("E", Id(0, 0), 0.6);
    for (int f = 0; f < s; ++f)
        for (int c = 0; c < s; ++c) {
            if (c + 1 < s) tubo(Id(f, c), Id(f, c + 1), 0.3);
            if (f + 1 < s) tubo(Id(f, c), Id(f + 1, c), 0.3);
        }
    for (int r = 0; n < Tubos; ++r) {
        const std::string rama = "r" + std::to_string(r);
        red->AddNodoDatos(rama, 100.0 * (r % s), -50, 0, 0.0005);
        tubo(Id(r % s, s - 1 - r % s), rama, 0.1);
    }
    return red;
}

long PicoResidenteKiB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

void GolpeAriete(benchmark::State& estado) {
    const int tubos = static_cast<int>(estado.range(0));
    int lado = 0;
    auto red = Red(tubos, lado);
    THidraulica& h = THidraulica::GetInstance();
    h.SetNodoValvulaAriete(Id(lado - 1, lado - 1));
    h.SetTiempoCierre(1);
    h.SetTiempoSimulacionAriete(10);
    h.SetCeleridad(1000);
    h.SetIntervaloAriete(10);
    TControlCalculoHidraulico::GetInstance().ReiniciarContador();
    TCalculoSparseSolver::GetInstance().Reiniciar();
    TGolpeAriete& golpe = TGolpeAriete::GetInstance();
    golpe.SetRed(*red);
    const int pasos = golpe.GetNumPasos();
    for (auto _ : estado) golpe.Calcular(*red, false);

    const double series = static_cast<double>(pasos) *
                          (2.0 * red->GetListaNodos().Count() + 2.0 * red->GetListaTubos().Count() + 2) * 8;
    estado.counters["tubos"] = red->GetListaTubos().Count();
    estado.counters["nodos"] = red->GetListaNodos().Count();
    estado.counters["pasos"] = pasos;
    estado.counters["pasos_por_s"] =
        benchmark::Counter(static_cast<double>(pasos - 1) * static_cast<double>(estado.iterations()),
                           benchmark::Counter::kIsRate);
    estado.counters["series_MiB"] = series / 1048576;
    estado.counters["pico_RSS_MiB"] = static_cast<double>(PicoResidenteKiB()) / 1024;
    estado.SetComplexityN(tubos);
}

}  // namespace

BENCHMARK(GolpeAriete)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_MAIN();
