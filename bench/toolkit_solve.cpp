// Toolkit speed: open and solve generated grid networks of growing size, and whole
// extended-period runs (a 100 x 100 grid over 24 h; a 3,025-junction network with 12 pumps
// and 6 tanks over 48 h). Counters: open and solve seconds, per-step milliseconds, peak
// resident memory (MB).
#include "tests/toolkit/hidraulica/RedesGeneradas.h"
#include "toolkit/nalvoend.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Square grid of about n junctions fed by two reservoirs, with a tank, a daily demand
// pattern and pipes of mixed diameters (H-W, L/s).
fs::path RedMalla(int n)
{
    // Rounding the side up means the last row may be short: for n = 1000 the side is 32, and since
    // 31 * 32 = 992, row 31 holds only 8 junctions.
    const int lado = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    const fs::path ruta = fs::temp_directory_path() /
                          ("nalvoend_bench_" + std::to_string(::getpid()) + "_" + std::to_string(n) + ".inp");
    // The name carries the process ID and n, so a file still present is one this process wrote for
    // the same size. The benchmarks delete it when they finish, and a later call then writes it
    // again.
    if (fs::exists(ruta)) return ruta;
    std::ostringstream s;
    auto id = [lado](int k) { return "J" + std::to_string(k / lado) + "_" + std::to_string(k % lado); };
    s << "[JUNCTIONS]\n";
    for (int k = 0; k < n; ++k) s << id(k) << "\t" << (k * 7) % 13 << "\t" << 0.05 + (k % 5) * 0.02 << "\n";
    s << "[RESERVOIRS]\nR1\t120\nR2\t115\n[TANKS]\nT1\t60\t20\t2\t40\t40\t0\n[PIPES]\n";
    for (int k = 0; k < n; ++k) {
        const int i = k / lado, j = k % lado;
        // Diameters run through 150, 200, 250 and 300. Junction 33 on a side of 32 has i = 1 and j
        // = 1, so (1 + 2) % 4 = 3 gives 300.
        const int d = 150 + 50 * ((i + 2 * j) % 4);
        // The column test stops a pipe from joining the end of one row to the start of the next;
        // the test against n covers a short last row. For n = 1000, junction 999 is in column 7
        // and still gets no pipe to the right.
        if (j + 1 < lado && k + 1 < n) s << "H" << k << "\t" << id(k) << "\t" << id(k + 1) << "\t200\t" << d << "\t110\n";
        if (k + lado < n) s << "V" << k << "\t" << id(k) << "\t" << id(k + lado) << "\t150\t" << d << "\t120\n";
    }
    s << "A1\tR1\t" << id(0) << "\t100\t1000\t130\n";
    s << "A2\tR2\t" << id(n - 1) << "\t100\t1000\t130\n";
    s << "A3\tT1\t" << id(n / 2) << "\t100\t600\t130\n";
    // Twelve multipliers at a 2:00 pattern step cover the 24:00 duration once, each holding for
    // two hydraulic steps.
    s << "[PATTERNS]\n1\t0.6\t0.7\t0.9\t1.2\t1.4\t1.3\t1.1\t1.0\t0.9\t0.8\t0.7\t0.6\n";
    s << "[TIMES]\nDuration\t24:00\nHydraulic Timestep\t1:00\nPattern Timestep\t2:00\n";
    s << "[OPTIONS]\nUnits\tLPS\nHeadloss\tH-W\n[END]\n";
    std::ofstream(ruta) << s.str();
    return ruta;
}

double Segundos(std::chrono::steady_clock::time_point desde)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

double MemoriaPicoMB()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    // Linux gives ru_maxrss in kilobytes. It is the peak of the whole process and never falls, so
    // a small case run after a larger one reports the larger one's peak.
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

void AbrirYResolver(benchmark::State& state)
{
    const fs::path red = RedMalla(static_cast<int>(state.range(0)));
    const std::string informe = red.string() + ".rpt";
    double abrir = 0.0, resolver = 0.0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        if (ENopen(red.c_str(), informe.c_str(), "") != 0) state.SkipWithError("ENopen failed");
        abrir += Segundos(t0);
        t0 = std::chrono::steady_clock::now();
        // one steady solution: the run of ENopenH, ENinitH and ENrunH at time 0
        ENopenH();
        ENinitH(0);
        long t = 0;
        // Codes from 1 to 100 are warnings and still count as a solution; only higher codes are
        // errors.
        if (ENrunH(&t) > 100) state.SkipWithError("ENrunH failed");
        resolver += Segundos(t0);
        // Closing falls outside both counters, though the time the benchmark itself reports
        // includes it.
        ENclose();
    }
    fs::remove(red);
    fs::remove(informe);
    state.counters["abrir_s"] = abrir / static_cast<double>(state.iterations());
    state.counters["resolver_s"] = resolver / static_cast<double>(state.iterations());
    state.counters["memoria_pico_MB"] = MemoriaPicoMB();
    // The junction count is the size against which the linear fit asked for at registration is
    // made.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(AbrirYResolver)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// A whole run: open, every hydraulic step to the end, close.
void CorrerPeriodoExtendido(benchmark::State& state, const fs::path& red)
{
    const std::string informe = red.string() + ".rpt";
    long pasos = 0;
    double abrir = 0.0, correr = 0.0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        if (ENopen(red.c_str(), informe.c_str(), "") != 0) state.SkipWithError("ENopen failed");
        ENopenH();
        ENinitH(0);
        abrir += Segundos(t0);
        t0 = std::chrono::steady_clock::now();
        long t = 0, paso = 0;
        // Starts again in each iteration, so the counter reports the steps of one run and not
        // their sum.
        pasos = 0;
        // The body runs before the test because time 0 needs a solution too. ENnextH gives the
        // length of the next step and returns 0 in paso at the end of the period.
        do {
            if (ENrunH(&t) > 100) state.SkipWithError("ENrunH failed");
            ENnextH(&paso);
            ++pasos;
        } while (paso > 0);
        correr += Segundos(t0);
        ENcloseH();
        ENclose();
    }
    fs::remove(red);
    fs::remove(informe);
    const double n = static_cast<double>(state.iterations());
    state.counters["pasos"] = static_cast<double>(pasos);
    state.counters["abrir_s"] = abrir / n;
    // Seconds over all iterations become milliseconds per step: 2 runs of 25 steps that take 5 s
    // together give 1000 * 5 / 2 / 25 = 100 ms.
    state.counters["por_paso_ms"] = 1000.0 * correr / n / static_cast<double>(pasos);
    state.counters["memoria_pico_MB"] = MemoriaPicoMB();
}

void PeriodoExtendido24h(benchmark::State& state)
{
    CorrerPeriodoExtendido(state, RedMalla(static_cast<int>(state.range(0))));
}
BENCHMARK(PeriodoExtendido24h)->Arg(10000)->Unit(benchmark::kMillisecond);

void BombasYTanques48h(benchmark::State& state)
{
    const fs::path ruta = fs::temp_directory_path() / ("nalvoend_bench_" + std::to_string(::getpid()) + "_bombas.inp");
    // A side of 55 gives the 3,025 junctions. The file is written at each call because
    // CorrerPeriodoExtendido deletes it at the end.
    std::ofstream(ruta) << redes::RedConBombasYTanques(55, 12, 6);
    CorrerPeriodoExtendido(state, ruta);
}
BENCHMARK(BombasYTanques48h)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
