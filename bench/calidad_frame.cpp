// The water-quality frame on a generated network of 10,000 junctions and 10,000 pipes: making
// the frame (its four grids filled from the network) and the pipe page's "Actualizar", with the
// grid as loaded and with every cell retyped by a fill button.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "bench/MemoriaProceso.h"
#include "interfaz/ControlGUI.h"
#include "interfaz/patrones/FrameCalidad.h"
#include "interfaz/servicios/LanzadorProgramasGuion.h"
#include "interfaz/servicios/ServicioDialogosGuion.h"
#include "interfaz/servicios/ServicioMensajesGuion.h"
#include "interfaz/servicios/ServicioReloj.h"

namespace {

constexpr int kLado = 100;

std::string Nodo(int i, int j) { return "N" + std::to_string(j * kLado + i); }

// Reservoir R, junctions on a 100 x 100 grid, a pipe from R, pipes along every row and down the
// first column: 10,000 pipes.
TControlGUI& Red() {
    static TControlGUI* gui = [] {
        TControlGUI& g = TControlGUI::GetInstance();
        g.NuevaRed();
        g.AddEmbalse("R", false, -100, 0, 60, 80);
        for (int j = 0; j < kLado; ++j)
            for (int i = 0; i < kLado; ++i) g.AddNodo(Nodo(i, j), false, i * 100.0, j * 100.0, 10, 0.01);
        int n = 0;
        const auto tubo = [&](const std::string& A, const std::string& B) {
            g.AddTubo("T" + std::to_string(++n), A, B, 0.3, 100, 0.0001, 0, false);
        };
        tubo("R", Nodo(0, 0));
        for (int j = 0; j < kLado; ++j) {
            if (j > 0) tubo(Nodo(0, j - 1), Nodo(0, j));
            for (int i = 1; i < kLado; ++i) tubo(Nodo(i - 1, j), Nodo(i, j));
        }
        return &g;
    }();
    return *gui;
}

struct TServicios {
    TServicioMensajesGuion mensajes;
    TServicioDialogosGuion dialogos;
    TLanzadorProgramasGuion lanzador;
    TServicioVentanasGuion ventanas;
    TServiciosInterfaz servicios{mensajes, dialogos, lanzador, ventanas};
    TServicioRelojGuion reloj;
};

void BM_CrearFrameCalidad(benchmark::State& state) {
    TControlGUI& gui = Red();
    TServicios s;
    for (auto _ : state) {
        TFrameCalidad frame(s.servicios, s.reloj, nullptr);
        benchmark::DoNotOptimize(&frame);
    }
    state.counters["tubos"] = gui.GetNumeroTubos();
    state.counters["MB_pico"] = LeerMB("VmHWM:");
}

// Arg 0: the grid as loaded; 1: every Kb retyped by its fill button.
void BM_ActualizarTubos(benchmark::State& state) {
    Red();
    TServicios s;
    TFrameCalidad frame(s.servicios, s.reloj, nullptr);
    if (state.range(0) == 1) {
        frame.findChild<QLineEdit*>("EditTuboKb")->setText("-0.5");
        frame.findChild<QPushButton*>("BtnTuboKb")->click();
    }
    auto* actualizar = frame.findChild<QPushButton*>("BtnTubo");
    for (auto _ : state) actualizar->click();
    if (!s.mensajes.Textos().empty()) state.SkipWithError(s.mensajes.Textos().front().c_str());
    state.counters["MB_pico"] = LeerMB("VmHWM:");
}

BENCHMARK(BM_CrearFrameCalidad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ActualizarTubos)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
