// Long inputs whose cost must grow in step with their length: a ".cal" file of chained groups
// (each a union of the one before and a pipe group) read through the controller, and a batch
// script of many lines, whose log grows by one entry a line.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "logica/comandos/QJX_Parser.h"
#include "logica/control/Controladora.h"
#include "logica/grupos/Calibra.h"
#include "logica/red/ControlRed.h"

namespace {

namespace fs = std::filesystem;

fs::path Carpeta() {
    const fs::path carpeta = fs::temp_directory_path() / ("nalvo_bench_largos_" + std::to_string(::getpid())) / "trabajo";
    fs::create_directories(carpeta);
    return carpeta;
}

void Escribir(const fs::path& Archivo, const std::string& Texto) { std::ofstream(Archivo, std::ios::binary) << Texto; }

// n chained groups: G0 holds pipe T1, Gk is the union of G(k-1) and G0; one action on the last.
void BM_CalGruposEncadenados(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    TControladora& controladora = TControladora::GetInstance();
    TControlRed& red = TControlRed::GetInstance();
    std::string texto = "[PRIMARIO]\nG0,TUBOS,VALORES,T1\n[GRUPO]\n";
    for (int k = 1; k < n; ++k)
        texto += "G" + std::to_string(k) + ",x,UNION,G" + std::to_string(k - 1) + ",G0\n";
    texto += "[ACCION]\nG" + std::to_string(n - 1) + ",DIAMETRO,MULTIPLICAR,2\n";
    const fs::path archivo = Carpeta() / "encadenados.cal";
    Escribir(archivo, texto);
    for (auto _ : state) {
        state.PauseTiming();
        controladora.NuevaRed();
        red.AddNodo("N1", 0, 0, 0, 0);
        red.AddNodo("N2", 10, 0, 0, 0);
        red.AddTubo("T1", "N1", "N2", 0.2, 10, 0.0001, 0);
        TCalibra::GetInstance().DeleteEscenarios();
        state.ResumeTiming();
        controladora.LoadFileCal(archivo.string());
    }
    state.SetComplexityN(n);
}

// A script of n lines that each add a junction; the log is written after every line.
void BM_ScriptLargo(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const fs::path carpeta = Carpeta();
    std::string texto;
    for (int k = 1; k <= n; ++k) texto += "ADD_NODO\tN" + std::to_string(k) + "\r\n";
    Escribir(carpeta / "script.txt", texto);
    const fs::path anterior = fs::current_path();
    fs::current_path(carpeta);
    TQJX_Parser& parser = TQJX_Parser::GetInstance();
    parser.SetArchivo("script.txt");
    for (auto _ : state) benchmark::DoNotOptimize(parser.EjecutarArchivo());
    fs::current_path(anterior);
    state.SetComplexityN(n);
}

}  // namespace

BENCHMARK(BM_CalGruposEncadenados)->Arg(1200)->Arg(6000)->Arg(24000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ScriptLargo)->Arg(300)->Arg(1500)->Arg(6000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
