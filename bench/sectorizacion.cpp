// Sectorisation of square grids of junctions: box covering at LB 3 and at the default size,
// box covering merged down to 10 sectors, community detection and the fractal dimension with the
// default box sizes. Each run reports its peak heap use per junction and link.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "logica/red/Sectorizacion.h"
#include "logica/utilidades/Item.h"

namespace {

// Bytes requested through the operators below and not yet freed, with their high-water mark in
// pico. Both are constant-initialised, so they are ready for allocations made while other static
// objects are being built.
std::atomic<long long> enUso{0};
std::atomic<long long> pico{0};

// Takes a negative amount when memory is freed. A failed exchange reloads anterior, so a larger
// peak from another thread is kept: with totals 500 and 800 racing over a peak of 300, the 500
// either goes in first and is replaced, or finds 800 and stops.
void Contar(long long bytes) {
    const long long ahora = enUso.fetch_add(bytes) + bytes;
    long long anterior = pico.load();
    while (ahora > anterior && !pico.compare_exchange_weak(anterior, ahora)) {
    }
}

}  // namespace

// Puts a header before each block to remember its size, as operator delete(void*) is not told it.
// A whole max_align_t is used so that the returned address keeps the alignment malloc gives. With
// a 32-byte header, a request for 100 allocates 132, counts 100 and returns the address 32 bytes
// in.
void* operator new(std::size_t bytes) {
    void* p = std::malloc(bytes + sizeof(std::max_align_t));
    if (p == nullptr) throw std::bad_alloc();
    *static_cast<std::size_t*>(p) = bytes;
    Contar(static_cast<long long>(bytes));
    return static_cast<char*>(p) + sizeof(std::max_align_t);
}

// The pointer must come from the operator new above, since the size is read from the header in
// front of it. Null has no header and returns first.
void operator delete(void* p) noexcept {
    if (p == nullptr) return;
    void* base = static_cast<char*>(p) - sizeof(std::max_align_t);
    Contar(-static_cast<long long>(*static_cast<std::size_t*>(base)));
    std::free(base);
}

void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

// A side x side grid: junctions "J<row>_<column>", links along rows then columns.
struct Cuadricula {
    // The side is the rounded root of n, so a size that is not a square changes: 10 gives side 3
    // and 9 junctions. A side of 50 gives 2500 junctions and 2 * 50 * 49 = 4900 links.
    explicit Cuadricula(int n) {
        const int lado = static_cast<int>(std::lround(std::sqrt(n)));
        for (int i = 0; i < lado * lado; ++i) {
            items.push_back(std::make_unique<TItem>("J" + std::to_string(i / lado) + "_" + std::to_string(i % lado)));
            grafo.uniones.push_back(items.back().get());
        }
        for (int f = 0; f < lado; ++f)
            for (int c = 0; c + 1 < lado; ++c) grafo.enlaces.push_back({f * lado + c, f * lado + c + 1});
        for (int f = 0; f + 1 < lado; ++f)
            for (int c = 0; c < lado; ++c) grafo.enlaces.push_back({f * lado + c, (f + 1) * lado + c});
    }

    // Owns the junctions that grafo.uniones points to, so it must live as long as the graph is
    // used. Growing the vector moves the owners, not the items.
    std::vector<std::unique_ptr<TItem>> items;
    TGrafoSectores grafo;
};

// The folder is made on the first call and the same path is returned afterwards; main deletes it.
const std::filesystem::path& Carpeta() {
    static const std::filesystem::path carpeta = [] {
        auto ruta = std::filesystem::temp_directory_path() / ("bench_sectores_" + std::to_string(::getpid()));
        std::filesystem::create_directories(ruta);
        return ruta;
    }();
    return carpeta;
}

template <class Corrida>
void Medir(benchmark::State& estado, Corrida corrida) {
    const Cuadricula red(static_cast<int>(estado.range(0)));
    long long picoCorrida = 0;
    for (auto _ : estado) {
        const long long base = enUso.load();
        // Restarting the mark at the bytes already in use leaves the grid itself out of the
        // result: with 1 MB in use before and a peak of 5 MB, the run counts 4 MB. The largest
        // difference over the iterations is reported.
        pico = base;
        corrida(red.grafo);
        picoCorrida = std::max(picoCorrida, pico.load() - base);
    }
    const double elementos = red.grafo.N() + red.grafo.M();
    estado.counters["N"] = red.grafo.N();
    estado.counters["pico_KiB"] = static_cast<double>(picoCorrida) / 1024;
    estado.counters["bytes_por_elemento"] = static_cast<double>(picoCorrida) / elementos;
}

// The limit of N sectors asks for no merging, as non-empty boxes cannot outnumber the junctions;
// CajasHasta10Sectores passes 10 in the same place.
void CoberturaLB3(benchmark::State& estado) {
    Medir(estado, [](const TGrafoSectores& g) { SectorizarPorCajas(g, TCriterioPeso::Topologia, 3, g.N(), Carpeta()); });
}

void CoberturaPorDefecto(benchmark::State& estado) {
    Medir(estado, [](const TGrafoSectores& g) {
        SectorizarPorCajas(g, TCriterioPeso::Topologia, TamanoCajaPorDefecto(g.N()), g.N(), Carpeta());
    });
}

void CajasHasta10Sectores(benchmark::State& estado) {
    Medir(estado, [](const TGrafoSectores& g) { SectorizarPorCajas(g, TCriterioPeso::Topologia, 3, 10, Carpeta()); });
}

void Comunidades(benchmark::State& estado) {
    Medir(estado, [](const TGrafoSectores& g) { SectorizarPorComunidades(g, 1, g.N(), Carpeta()); });
}

void FractalPorDefecto(benchmark::State& estado) {
    Medir(estado, [](const TGrafoSectores& g) {
        // The limits are worked out inside the measured call, so their cost is part of the run.
        const TLimitesCaja l = LimitesCajaPorDefecto(g.N());
        CalcularDimensionFractal(g, TCriterioPeso::Topologia, l.lbMin, l.lbMax, Carpeta());
    });
}

}  // namespace

BENCHMARK(CoberturaLB3)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(CoberturaPorDefecto)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(CajasHasta10Sectores)->Arg(2500)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(Comunidades)->Arg(2500)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(FractalPorDefecto)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Written out in place of BENCHMARK_MAIN so that the shared folder is removed after the last
// benchmark. If a filter ran none of them, Carpeta() creates the folder here and it is deleted at
// once.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(Carpeta());
}
