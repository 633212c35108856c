// Saving and opening a network as a ".red" file and in the two databases (SQLite, embedded
// Firebird): generated looped grids of 1,000 to 25,600 junctions, with the growth fitted over
// them, and of 50,000 junctions apart, with closed pipes, pumps, valves and vertices, built
// through the network controller. Counters: the file's size (MB) and the process's peak
// resident memory (MB, VmHWM: run one case a process for a clean peak). A database save goes
// each time into a new copy of the template beside the program.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "bench/MemoriaProceso.h"
#include "logica/grupos/Calibra.h"
#include "logica/red/ControlRed.h"
#include "logica/utilidades/MemoriaLiberada.h"
#include "persistencia/CargadorRed.h"
#include "persistencia/DAONalvo.h"

namespace {

// Square grid of n junctions with pipes to the right and downwards, fed by a reservoir at a
// corner, as the controller's steady-run benchmark builds it: every 50th pipe closed, every
// 500th a pump, every 400th a pressure-reducing valve, every 700th a regulating valve; a vertex
// on every tenth pipe.
void RedMalla(int n) {
    TControlRed& control = TControlRed::GetInstance();
    control.NuevaRed();
    const int lado = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    auto id = [](int k) { return "J" + std::to_string(k); };
    for (int k = 0; k < n; ++k) control.AddNodo(id(k), k % lado * 100.0, k / lado * 100.0, (k * 7) % 13, 0.1);
    int tubos = 0;
    auto agregar = [&](int a, int b) {
        const std::string t = "T" + std::to_string(++tubos);
        control.AddTubo(t, id(a), id(b), 300, 100, 1e-4, 0);
        if (tubos % 10 == 0) control.AddVertice("X" + std::to_string(tubos), t, a % lado * 100.0 + 50, a / lado * 100.0 + 10, 0);
        if (tubos % 500 == 0) control.AddBomba(t, 40, 30, 10, 0.01, 0.02, 0.03);
        else if (tubos % 400 == 0) control.AddValvulaEnPosicion("VRP", t, 50, 0);
        else if (tubos % 700 == 0) control.AddValvulaEnPosicion("VRC", t, 50, 0);
        else if (tubos % 50 == 0) control.SetEstadoTubo(t, "CERRADO");
    };
    for (int k = 0; k < n; ++k) {
        if ((k + 1) % lado != 0 && k + 1 < n) agregar(k, k + 1);
        if (k + lado < n) agregar(k, k + lado);
    }
    control.AddEmbalse("R1", -100, 0, 0, 80);
    control.AddTubo("A1", "R1", id(0), 1000, 100, 1e-4, 0);
}

std::string Archivo(int n, const std::string& Extension = "red") {
    return (std::filesystem::temp_directory_path() / ("nalvo_bench_" + std::to_string(::getpid()) + "_" +
                                                       std::to_string(n) + "." + Extension))
        .string();
}

// Kind name, template and parameter text of the two databases.
struct TBase {
    const char* tipo;
    const char* plantilla;
    const char* extension;
};
constexpr TBase kBases[] = {{TDAOGenerico::kAccess, "NalvoAcD.dll", "mdb"},
                            {TDAOGenerico::kInterBase, "NalvoIbD.dll", "gdb"}};

std::string Parametros(const TBase& Base, const std::string& Archivo) {
    return Base.tipo == std::string(TDAOGenerico::kAccess)
               ? TDAOGenerico::ParametrosAccess(Archivo, Base.plantilla, "u", "")
               : TDAOGenerico::ParametrosInterBase(Archivo, "SYSDBA", "");
}

void CopiarPlantilla(const TBase& Base, const std::string& Archivo) {
    const auto programa = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::filesystem::copy_file(programa / Base.plantilla, Archivo, std::filesystem::copy_options::overwrite_existing);
}

// The grid of n junctions as the current network, and the name of its file.
std::string PrepararRed(int n, const std::string& Extension = "red") {
    TCalibra::GetInstance().DeleteEscenarios();
    RedMalla(n);
    return Archivo(n, Extension);
}

void Contadores(benchmark::State& state, const std::string& archivo) {
    state.SetComplexityN(state.range(0));
    state.counters["archivo_MB"] = static_cast<double>(std::filesystem::file_size(archivo)) / (1024 * 1024);
    state.counters["pico_MB"] = LeerMB("VmHWM:");
}

void BM_GuardarRed(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string archivo = PrepararRed(n);
    for (auto _ : state) TDAONalvo::GetInstance().NuevaTextoPlano(archivo);
    Contadores(state, archivo);
    std::filesystem::remove(archivo);
}

void BM_AbrirRed(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string archivo = PrepararRed(n);
    TDAONalvo::GetInstance().NuevaTextoPlano(archivo);
    for (auto _ : state) TCargadorRed(TDAONalvo::GetInstance()).CargarTextoPlano(archivo);
    Contadores(state, archivo);
    std::filesystem::remove(archivo);
}

void BM_GuardarBaseDatos(benchmark::State& state, const TBase& base) {
    const int n = static_cast<int>(state.range(0));
    const std::string archivo = PrepararRed(n, base.extension);
    for (auto _ : state) {
        state.PauseTiming();
        CopiarPlantilla(base, archivo);
        state.ResumeTiming();
        TDAONalvo::GetInstance().GuardarEnBaseDatos(Parametros(base, archivo), base.tipo);
    }
    Contadores(state, archivo);
    std::filesystem::remove(archivo);
}

void BM_AbrirBaseDatos(benchmark::State& state, const TBase& base) {
    const int n = static_cast<int>(state.range(0));
    const std::string archivo = PrepararRed(n, base.extension);
    CopiarPlantilla(base, archivo);
    TDAONalvo::GetInstance().GuardarEnBaseDatos(Parametros(base, archivo), base.tipo);
    for (auto _ : state) {
        TCargadorRed(TDAONalvo::GetInstance()).CargarBaseDatos(Parametros(base, archivo), base.tipo);
        TDAONalvo::GetInstance().Desconectar();
    }
    Contadores(state, archivo);
    std::filesystem::remove(archivo);
}

// The sizes of the growth fit, and the largest network apart.
void Tamanos(benchmark::internal::Benchmark* b) {
    for (int n : {1000, 4096, 10000, 25600}) b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Complexity();
}
void Grande(benchmark::internal::Benchmark* b) { b->Arg(50000)->Unit(benchmark::kMillisecond); }

}  // namespace

BENCHMARK(BM_GuardarRed)->Apply(Tamanos);
BENCHMARK(BM_AbrirRed)->Apply(Tamanos);
BENCHMARK_CAPTURE(BM_GuardarBaseDatos, SQLite, kBases[0])->Apply(Tamanos);
BENCHMARK_CAPTURE(BM_AbrirBaseDatos, SQLite, kBases[0])->Apply(Tamanos);
BENCHMARK_CAPTURE(BM_GuardarBaseDatos, Firebird, kBases[1])->Apply(Tamanos);
BENCHMARK_CAPTURE(BM_AbrirBaseDatos, Firebird, kBases[1])->Apply(Tamanos);
BENCHMARK(BM_GuardarRed)->Name("BM_GuardarRed_grande")->Apply(Grande);
BENCHMARK(BM_AbrirRed)->Name("BM_AbrirRed_grande")->Apply(Grande);
BENCHMARK_CAPTURE(BM_GuardarBaseDatos, SQLite_grande, kBases[0])->Apply(Grande);
BENCHMARK_CAPTURE(BM_AbrirBaseDatos, SQLite_grande, kBases[0])->Apply(Grande);
BENCHMARK_CAPTURE(BM_GuardarBaseDatos, Firebird_grande, kBases[1])->Apply(Grande);
BENCHMARK_CAPTURE(BM_AbrirBaseDatos, Firebird_grande, kBases[1])->Apply(Grande);

// Started as the program starts.
int main(int argc, char** argv) {
    ConservarMemoriaLiberada();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
