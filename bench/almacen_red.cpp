// Saving and opening a network as a ".red" file: a generated looped grid of 1,000 and 10,000
// junctions (pipes to the right and downwards, a reservoir, a vertex on every tenth pipe), built
// through the network controller. Counters: the file's size (MB) and the process's peak
// resident memory (MB, VmHWM: run one case a process for a clean peak).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "logica/grupos/Calibra.h"
#include "logica/red/ControlRed.h"
#include "persistencia/CargadorRed.h"
#include "persistencia/DAONalvo.h"

namespace {

void RedMalla(int n) {
    TControlRed& control = TControlRed::GetInstance();
    control.NuevaRed();
    const int lado = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    for (int k = 0; k < n; ++k)
        control.AddNodo("J" + std::to_string(k), k % lado * 100.0, k / lado * 100.0, (k * 7) % 13, 0.05 + (k % 5) * 0.02);
    for (int k = 0; k < n; ++k) {
        const double d = 150 + 50 * ((k / lado + 2 * (k % lado)) % 4);
        if ((k + 1) % lado != 0 && k + 1 < n) {
            control.AddTubo("H" + std::to_string(k), "J" + std::to_string(k), "J" + std::to_string(k + 1), d, 100,
                            1e-4, 0);
            if (k % 10 == 0) control.AddVertice("X" + std::to_string(k), "H" + std::to_string(k), k % lado * 100.0 + 50,
                                                k / lado * 100.0 + 10, 0);
        }
        if (k + lado < n)
            control.AddTubo("V" + std::to_string(k), "J" + std::to_string(k), "J" + std::to_string(k + lado), d, 100,
                            1e-4, 0);
    }
    control.AddEmbalse("R1", -100, 0, 0, 120);
    control.AddTubo("A1", "R1", "J0", 1000, 100, 1e-4, 0);
}

std::string Archivo(int n) {
    return (std::filesystem::temp_directory_path() / ("nalvo_bench_" + std::to_string(::getpid()) + "_" +
                                                       std::to_string(n) + ".red"))
        .string();
}

double PicoResidenteMB() {
    std::ifstream estado("/proc/self/status");
    std::string linea;
    while (std::getline(estado, linea))
        if (linea.rfind("VmHWM:", 0) == 0) return std::stod(linea.substr(6)) / 1024;
    return 0;
}

void Contadores(benchmark::State& state, const std::string& archivo) {
    state.counters["archivo_MB"] = static_cast<double>(std::filesystem::file_size(archivo)) / (1024 * 1024);
    state.counters["pico_MB"] = PicoResidenteMB();
}

void BM_GuardarRed(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    TCalibra::GetInstance().DeleteEscenarios();
    RedMalla(n);
    const std::string archivo = Archivo(n);
    for (auto _ : state) TDAONalvo::GetInstance().NuevaTextoPlano(archivo);
    Contadores(state, archivo);
    std::filesystem::remove(archivo);
}

void BM_AbrirRed(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    TCalibra::GetInstance().DeleteEscenarios();
    RedMalla(n);
    const std::string archivo = Archivo(n);
    TDAONalvo::GetInstance().NuevaTextoPlano(archivo);
    for (auto _ : state) TCargadorRed(TDAONalvo::GetInstance()).CargarTextoPlano(archivo);
    Contadores(state, archivo);
    std::filesystem::remove(archivo);
}

}  // namespace

BENCHMARK(BM_GuardarRed)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirRed)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
