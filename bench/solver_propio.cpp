// The own sparse gradient solver on generated looped grids of 1,000 to 50,000 junctions whose
// IDs are numbered in random order (so list order says nothing of the geometry), and a
// 48-step extended period at 10,000. Counters: passes, nonzeros of the Cholesky factor, the
// network's resident memory, the heap the calculator keeps after its runs (work arrays,
// structure and factor) and the extra resident peak of the calculation (MB; run one case a
// process for a clean peak, as freed memory of an earlier case is reused). The toolkit
// library solves the same grids, written as its input file, for comparison (its time counts
// the hydraulic solution only, not reading the file). pasada_ms is the own solver's run time
// per gradient pass over the runs after the first; ensayo_ms the toolkit's ENrunH time per
// trial, the trials counted as the fewest that solve the file without an unbalanced warning.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <malloc.h>
#include <unistd.h>

#include "bench/MemoriaProceso.h"
#include "logica/calculoHidraulico/CalculoSparseSolver.h"
#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/calculoHidraulico/SparseSolver.h"
#include "logica/control/ControlDinamico.h"
#include "logica/control/ControlTiempo.h"
#include "logica/control/Simulacion.h"
#include "logica/red/EscritorInp.h"
#include "logica/red/Patrones.h"
#include "logica/red/Red.h"
#include "logica/red/Tanque.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "toolkit/nalvoend.h"

namespace {

// Square grid of n junctions, pipes to the right and downwards, fed by reservoirs at two
// corners and a tank in the middle; junction IDs are a random permutation.
std::unique_ptr<TRed> RedMalla(int n) {
    auto red = std::make_unique<TRed>("Malla", TListaOrdenadaFabrica::GetInstance());
    const int lado = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    std::vector<int> numero(static_cast<size_t>(n));
    std::iota(numero.begin(), numero.end(), 0);
    std::shuffle(numero.begin(), numero.end(), std::mt19937(12345));
    auto id = [&](int k) { return "J" + std::to_string(numero[static_cast<size_t>(k)]); };
    for (int k = 0; k < n; ++k)
        red->AddNodoDatos(id(k), k % lado * 100.0, k / lado * 100.0, (k * 7) % 13, 5e-5 + (k % 5) * 2e-5);
    for (int k = 0; k < n; ++k) {
        const double d = 0.15 + 0.05 * ((k / lado + 2 * (k % lado)) % 4);
        if ((k + 1) % lado != 0 && k + 1 < n) red->AddTubo("H" + std::to_string(k), id(k), id(k + 1), d, 100, 1e-4, 0);
        if (k + lado < n) red->AddTubo("V" + std::to_string(k), id(k), id(k + lado), d, 100, 1e-4, 0);
    }
    red->AddEmbalseDatos("R1", -100, 0, 0, 120);
    red->AddEmbalseDatos("R2", lado * 100.0, lado * 100.0, 0, 115);
    red->AddTubo("A1", "R1", id(0), 1.0, 100, 1e-4, 0);
    red->AddTubo("A2", "R2", id(n - 1), 1.0, 100, 1e-4, 0);
    red->AddTanque("T1", "COMPENSACION", lado * 50.0, lado * 50.0, 60, nullptr);
    TTanque* tanque = red->GetTanquePorID("T1");
    tanque->SetNivelMax(40);
    tanque->SetNivelIni(20);
    red->AddTubo("A3", "T1", id(n / 2), 0.5, 100, 1e-4, 0);
    return red;
}

// The peak resident memory starts again from the present.
void ReiniciarPico() { std::ofstream("/proc/self/clear_refs") << "5"; }
double HeapMB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

struct TMedida {
    std::unique_ptr<TRed> red;
    double redMB;
    double baseMB;
    double heapMB;
};

TMedida Preparar(int n) {
    TCalculoSparseSolver::GetInstance().Reiniciar();
    const double antes = LeerMB("VmRSS:");
    TMedida m{RedMalla(n), 0, 0, 0};
    m.baseMB = LeerMB("VmRSS:");
    m.redMB = m.baseMB - antes;
    m.heapMB = HeapMB();
    ReiniciarPico();
    return m;
}

void Informar(benchmark::State& state, const TMedida& m, int pasadas) {
    state.counters["uniones"] = m.red->GetCountNodos();
    state.counters["pasadas"] = pasadas;
    state.counters["nnz_factor"] = static_cast<double>(TSparseSolver::GetInstance().GetNoCerosFactor());
    state.counters["red_MB"] = m.redMB;
    state.counters["pico_calculo_MB"] = LeerMB("VmHWM:") - m.baseMB;
    state.counters["calculo_MB"] = HeapMB() - m.heapMB;
    state.counters["convergido"] = TControlCalculoHidraulico::GetInstance().GetConvergido();
}

double Milisegundos(std::chrono::steady_clock::time_point Desde) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Desde).count();
}

void BM_Estatico(benchmark::State& state) {
    TMedida m = Preparar(static_cast<int>(state.range(0)));
    auto& registro = TControlCalculoHidraulico::GetInstance();
    registro.SetCalculator("SPARSE_SOLVER");
    int pasadas = 0, repetidas = -1;
    double calcular = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        pasadas = registro.Calcular(0, *m.red);
        // The first run also analyses the structure, as the toolkit's ENopenH does.
        if (++repetidas > 0) calcular += Milisegundos(t0);
    }
    Informar(state, m, pasadas);
    state.counters["pasada_ms"] = calcular / std::max(repetidas, 1) / pasadas;
}
BENCHMARK(BM_Estatico)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Trials of the toolkit's solution of the file Entrada: the fewest it may take without an
// unbalanced warning.
int EnsayosToolkit(const std::string& Entrada, const std::string& Informe) {
    std::ifstream in(Entrada);
    const std::string texto((std::istreambuf_iterator<char>(in)), {});
    const std::string limite = "Trials\t1000", continuar = "Unbalanced\tContinue 10";
    const std::string prueba = Entrada + ".ensayos.inp";
    int ensayos = 1;
    for (;; ++ensayos) {
        std::string t = texto;
        t.replace(t.find(limite), limite.size(), "Trials\t" + std::to_string(ensayos));
        t.replace(t.find(continuar), continuar.size(), "Unbalanced\tStop");
        std::ofstream(prueba) << t;
        long tiempo = 0;
        const bool abierto = ENopen(prueba.c_str(), Informe.c_str(), "") == 0;
        const int codigo = abierto && ENopenH() == 0 && ENinitH(0) == 0 ? ENrunH(&tiempo) : -1;
        const bool equilibrado = codigo >= 0 && codigo != 1 && codigo <= 100;
        ENclose();
        if (equilibrado || !abierto || ensayos == 200) break;
    }
    std::filesystem::remove(prueba);
    return ensayos;
}

void BM_ToolkitMismaRed(benchmark::State& state) {
    namespace fs = std::filesystem;
    const std::string base = (fs::temp_directory_path() / ("solver_propio_" + std::to_string(::getpid()))).string();
    const std::string entrada = base + ".inp", informe = base + ".rpt";
    {
        TMedida m = Preparar(static_cast<int>(state.range(0)));
        TEscritorInp(*m.red, nullptr).EscribirInp(entrada);
    }
    // The network's memory goes back to the system, so the toolkit's own shows in the peak.
    malloc_trim(0);
    const double baseMB = LeerMB("VmRSS:");
    ReiniciarPico();
    double resolver = 0, ensayos = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (ENopen(entrada.c_str(), informe.c_str(), "") != 0) state.SkipWithError("ENopen");
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        long t = 0;
        if (ENopenH() != 0 || ENinitH(0) != 0) state.SkipWithError("toolkit");
        const auto t1 = std::chrono::steady_clock::now();
        if (ENrunH(&t) > 100) state.SkipWithError("toolkit");
        ensayos += Milisegundos(t1);
        resolver += Milisegundos(t0);
        state.PauseTiming();
        ENcloseH();
        ENclose();
        state.ResumeTiming();
    }
    state.counters["uniones"] = static_cast<double>(state.range(0));
    state.counters["resolver_ms"] = resolver / static_cast<double>(state.iterations());
    state.counters["pico_calculo_MB"] = LeerMB("VmHWM:") - baseMB;
    const int numEnsayos = EnsayosToolkit(entrada, informe);
    state.counters["ensayos"] = numEnsayos;
    state.counters["ensayo_ms"] = ensayos / static_cast<double>(state.iterations()) / numEnsayos;
    fs::remove(entrada);
    fs::remove(informe);
}
BENCHMARK(BM_ToolkitMismaRed)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PeriodoExtendido48(benchmark::State& state) {
    TSimulacion& simulacion = TSimulacion::GetInstance();
    simulacion.SetPasoTexto("00:30");
    simulacion.SetDuracion(47 * 30);
    TPatrones patrones(TListaOrdenadaFabrica::GetInstance());
    TControlDinamico& dinamico = TControlDinamico::GetInstance();
    dinamico.SetPatrones(&patrones);
    TMedida m = Preparar(static_cast<int>(state.range(0)));
    auto& registro = TControlCalculoHidraulico::GetInstance();
    registro.SetCalculator("SPARSE_SOLVER");
    int pasadas = 0;
    for (auto _ : state) {
        pasadas = 0;
        for (int k = 0; k < dinamico.GetNumPasos(); ++k) {
            dinamico.SetPaso(k);
            pasadas += registro.Calcular(1, *m.red);
        }
    }
    Informar(state, m, pasadas);
    state.counters["pasos"] = dinamico.GetNumPasos();
    dinamico.SetPaso(0);
    dinamico.Reiniciar();
    simulacion.Reiniciar();
}
BENCHMARK(BM_PeriodoExtendido48)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
