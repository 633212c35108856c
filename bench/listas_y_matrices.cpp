// Sorted lists (binary search) against insertion lists (index of first positions), and the
// dense inverse.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "logica/utilidades/ListaAgregacionAdaptador.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "logica/utilidades/MatrizMatematica.h"

namespace {

// The fixed seed gives both list kinds the same ids in the same random order. Repeats are not
// filtered out: 100,000 draws from 2^32 values are expected to hold about one equal pair.
std::vector<std::unique_ptr<TItem>> Items(int n) {
    std::vector<std::unique_ptr<TItem>> items;
    std::mt19937 azar(7);
    for (int i = 0; i < n; ++i) items.push_back(std::make_unique<TItem>("N" + std::to_string(azar())));
    return items;
}

// One iteration covers creating the list, n additions, n searches and destroying the list. Every
// searched id was added, so failed searches are not measured. The items are made outside the loop
// and outlive each list, which receives plain pointers to them.
void LlenarYBuscar(benchmark::State& estado, const TListaGenericaFabrica* fabrica, bool ordenada) {
    const auto items = Items(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        auto lista = fabrica->CrearLista();
        lista->SetOrdenada(ordenada);
        for (const auto& item : items) lista->Add(item.get());
        for (const auto& item : items) benchmark::DoNotOptimize(lista->Find(item->GetID()));
    }
    estado.SetComplexityN(estado.range(0));
}

void ListaOrdenada(benchmark::State& estado) { LlenarYBuscar(estado, TListaOrdenadaFabrica::GetInstance(), true); }
void ListaAgregacion(benchmark::State& estado) {
    LlenarYBuscar(estado, TListaAgregacionFabrica::GetInstance(), false);
}

void Inversa(benchmark::State& estado) {
    const int n = static_cast<int>(estado.range(0));
    TMatrizMatematica a(n, n);
    std::mt19937 azar(3);
    std::uniform_real_distribution<double> valor(-1, 1);
    // Adding n to the diagonal makes it outweigh the rest of its row, which keeps the matrix
    // invertible: for n = 16 the diagonal is at least 15 and the 15 other entries are at most 1 in
    // size.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) a.SetValor(i, j, valor(azar) + (i == j ? n : 0));
    TMatrizMatematica trabajo(n, n), r(n, n);
    for (auto _ : estado) {
        // The working copy is refilled each time so that every inversion starts from the same
        // values, even if Invertir overwrites its argument. The copy is timed too, but grows with
        // n squared against the cubic fit of the inverse.
        trabajo.Copiar(a);
        r.Invertir(trabajo);
        benchmark::DoNotOptimize(r.GetValor(0, 0));
    }
    estado.SetComplexityN(n);
}

}  // namespace

BENCHMARK(ListaOrdenada)->RangeMultiplier(4)->Range(256, 16384)->Arg(100000)->Complexity();
BENCHMARK(ListaAgregacion)->RangeMultiplier(4)->Range(256, 16384)->Arg(100000)->Complexity();
BENCHMARK(Inversa)->RangeMultiplier(2)->Range(16, 256)->Complexity(benchmark::oNCubed);
BENCHMARK_MAIN();
