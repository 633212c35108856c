// The leak-location genetic algorithm with its defaults (10 individuals, 15 generations: 150
// water-hammer runs) on a generated looped grid of 100 junctions fed from one corner, a valve
// at the far corner closing in 1 s, 4 s analysed. Counters: seconds per rated individual.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "logica/calculoHidraulico/GolpeAriete.h"
#include "logica/calculoHidraulico/Hidraulica.h"
#include "logica/diseno/AG_Fugas.h"
#include "logica/diseno/Uniforme.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "logica/utilidades/ModeloProgresoProceso.h"

namespace {

constexpr int kLado = 10;

std::string Id(int k) { return "J" + std::to_string(k); }

// Grid of kLado x kLado junctions 100 m apart, a reservoir of 80 m at one corner.
std::unique_ptr<TRed> RedMalla() {
    auto red = std::make_unique<TRed>("Malla", TListaOrdenadaFabrica::GetInstance());
    const int n = kLado * kLado;
    for (int k = 0; k < n; ++k)
        red->AddNodoDatos(Id(k), k % kLado * 100.0, k / kLado * 100.0, (k * 7) % 13, 1e-4 + (k % 5) * 1e-4);
    for (int k = 0; k < n; ++k) {
        if ((k + 1) % kLado != 0) red->AddTubo("H" + std::to_string(k), Id(k), Id(k + 1), 0.3, 100, 1e-4, 0);
        if (k + kLado < n) red->AddTubo("V" + std::to_string(k), Id(k), Id(k + kLado), 0.3, 100, 1e-4, 0);
    }
    red->AddEmbalseDatos("R1", -100, 0, 0, 80);
    red->AddTubo("A1", "R1", Id(0), 1.0, 100, 1e-4, 0);
    return red;
}

void BM_AGFugasPorDefecto(benchmark::State& state) {
    auto red = RedMalla();
    THidraulica& h = THidraulica::GetInstance();
    h.SetNodoValvulaAriete(Id(kLado * kLado - 1));
    h.SetTiempoCierre(1);
    h.SetTiempoSimulacionAriete(4);
    h.SetCeleridad(1000);
    h.SetIntervaloAriete(100);
    TGolpeAriete& golpe = TGolpeAriete::GetInstance();
    golpe.SetRed(*red);
    golpe.Calcular(*red, false);
    const std::string medido = Id(kLado * kLado / 2);
    TNodo& nodo = *red->GetNodo(medido);
    for (int k = 0; k < golpe.GetNumPasos(); ++k)
        nodo.SetValorAriete("Presion_Señal", k, nodo.GetValorAriete("Presion_Ariete", k) - 0.1);
    TParamCalibracionGenetica parametros;
    parametros.SetNodoCalibracion(medido);
    parametros.SetNodoZona(Id(kLado + 3));
    TModeloProgresoProceso progreso;
    for (auto _ : state) {
        TUnif01Persist::ReiniciarRegistro();
        progreso.Reiniciar();
        TAG_Fugas::GetInstance().Calibrar(*red, parametros, progreso);
    }
    const int calificados = progreso.GetPaso() - 1;
    state.counters["calificados"] = calificados;
    state.counters["s_por_individuo"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * calificados, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AGFugasPorDefecto)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
