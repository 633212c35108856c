// Import of toolkit input files: generated square grids with coordinates, a pump and a tank,
// up to 10,000 junctions. Counters: junctions imported and peak resident memory (MB).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#include "logica/red/ControlRed.h"

namespace fs = std::filesystem;

namespace {

// Writes a grid of exactly n junctions, the last row being cut short when n is not a square: n =
// 1000 gives side 32, 31 full rows and 8 junctions in the last. The process id and n in the name
// keep simultaneous runs and different sizes from sharing a file.
fs::path Malla(int n) {
    const int lado = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    const fs::path ruta = fs::temp_directory_path() / ("importar_bench_" + std::to_string(::getpid()) + "_" +
                                                       std::to_string(n) + ".inp");
    std::ostringstream s, coordenadas;
    auto id = [lado](int k) { return "N" + std::to_string(k / lado) + "_" + std::to_string(k % lado); };
    s << "[JUNCTIONS]\n";
    for (int k = 0; k < n; ++k) {
        s << id(k) << " " << 10 + k % 9 << " " << 0.1 + (k % 4) * 0.05 << "\n";
        coordenadas << id(k) << " " << (k % lado) * 100 << " " << -(k / lado) * 100 << "\n";
    }
    s << "\n[RESERVOIRS]\nRES 20\n\n[TANKS]\nTQ 60 5 1 9 20 0\n\n[PIPES]\n";
    for (int k = 0; k < n; ++k) {
        // No pipe leaves the end of a row or the last junction: with side 32, k = 31 is skipped
        // because 32 % 32 is 0. The vertical pipe needs a junction one side further on, so the
        // 1000 case has 968 of each kind.
        if ((k + 1) % lado && k + 1 < n) s << "H" << k << " " << id(k) << " " << id(k + 1) << " 100 300 0.05\n";
        if (k + lado < n) s << "V" << k << " " << id(k) << " " << id(k + lado) << " 100 250 0.05\n";
    }
    // The tank hangs from the last junction and the pump feeds the first, so both ids must follow
    // the same numbering as the pipes.
    s << "TQT TQ " << id(n - 1) << " 50 300 0.05\n\n[PUMPS]\nB RES " << id(0) << " HEAD C\n\n[CURVES]\nC 200 50\n\n"
      << "[OPTIONS]\nUnits LPS\nHeadloss D-W\n\n[COORDINATES]\n" << coordenadas.str() << "RES -100 0\n\n[END]\n";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is returned.
    std::ofstream(ruta) << s.str();
    return ruta;
}

// Linux gives ru_maxrss in KiB. It is a high-water mark of the whole process and does not fall
// between sizes, so a later, smaller run would still show the earlier peak.
double MemoriaPicoMB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

void ImportarMalla(benchmark::State& state) {
    const fs::path archivo = Malla(static_cast<int>(state.range(0)));
    auto& control = TControlRed::GetInstance();
    control.Inicializar();
    for (auto _ : state) control.ImportarInp(archivo.string());
    fs::remove(archivo);
    state.counters["nodos"] = control.GetNumNodos();
    state.counters["memoria_pico_MB"] = MemoriaPicoMB();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ImportarMalla)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
