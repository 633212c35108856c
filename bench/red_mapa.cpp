// The GUI controller on a generated 100 x 100 grid of junctions (19,800 pipes, check valves, a
// pump, pipes with vertices, marks) after a steady run: a full map redraw (the network drawn
// and the map widget painted offscreen at 1009 x 646) and its parts (the tables, the tables and
// the scene, the scene's primitives, the painting), hit tests on elements and on empty map, and
// the 3D view with terrain and one repaint of it.
#include <benchmark/benchmark.h>

#include <QImage>
#include <string>

#include "bench/MemoriaProceso.h"
#include "interfaz/ControlGUI.h"
#include "interfaz/graficos/Chart3D.h"
#include "interfaz/graficos/ChartVisualizacion.h"
#include "logica/red/PosicionesMapa.h"
#include "logica/utilidades/Matriz.h"

namespace {

constexpr int kLado = 100;
constexpr double kPaso = 100;

std::string Nodo(int i, int j) { return "N" + std::to_string(j * kLado + i); }

// Built once: reservoir R at the corner, junctions on the grid, pipes along both directions
// (every 50th one a check valve, every 200th with two vertices), a pump from a second
// reservoir, 50 marks; then a steady run.
TControlGUI& Red() {
    static TControlGUI* gui = [] {
        TControlGUI& g = TControlGUI::GetInstance();
        g.NuevaRed();
        g.AddEmbalse("R", false, -kPaso, 0, 60, 80);
        g.AddEmbalse("R2", false, -kPaso, kPaso * (kLado - 1), 20, 30);
        for (int j = 0; j < kLado; ++j)
            for (int i = 0; i < kLado; ++i) g.AddNodo(Nodo(i, j), false, i * kPaso, j * kPaso, 10, 0.01);
        g.AddTubo("P0", "R", Nodo(0, 0), 0.6, kPaso, 0.0001, 0, false);
        g.AddBombaTubo("B0", "R2", Nodo(0, kLado - 1), 40, 30, 10, 5, 10, 20, 0.2, kPaso, 0.0001, 0);
        int n = 0;
        const auto enlace = [&](const std::string& A, const std::string& B, double X, double Y, bool Horizontal) {
            const std::string id = "T" + std::to_string(++n);
            if (n % 50 == 0) return g.AddValvulaNueva("CHEQUE", id, A, B, 0.3, kPaso, 0.0001, 0, false);
            g.AddTubo(id, A, B, 0.3, kPaso, 0.0001, 0, false);
            if (n % 200 != 1) return;
            const double dx = Horizontal ? kPaso / 3 : 10, dy = Horizontal ? 10 : kPaso / 3;
            g.AddVertice(id + "a", id, X + dx, Y + dy, 10);
            g.AddVertice(id + "b", id, X + 2 * dx - (Horizontal ? 0 : 10), Y + 2 * dy - (Horizontal ? 10 : 0), 10);
        };
        for (int j = 0; j < kLado; ++j)
            for (int i = 0; i < kLado; ++i) {
                if (i + 1 < kLado) enlace(Nodo(i, j), Nodo(i + 1, j), i * kPaso, j * kPaso, true);
                if (j + 1 < kLado) enlace(Nodo(i, j), Nodo(i, j + 1), i * kPaso, j * kPaso, false);
            }
        for (int k = 0; k < 50; ++k) g.AddMarca("M" + std::to_string(k), "Marca " + std::to_string(k), k * 150, 50);
        g.CalcularHidraulica();
        g.AjustarExtensionARed();
        return &g;
    }();
    return *gui;
}

constexpr int kAncho = 1009, kAlto = 646;

ChartVisualizacion& Widget() {
    static ChartVisualizacion* chart = [] {
        auto* c = new ChartVisualizacion;
        c->resize(kAncho, kAlto);
        c->Escena().SetTamano(kAncho, kAlto);
        return c;
    }();
    return *chart;
}

TEscenaMapa& Mapa() { return Widget().Escena(); }

void Pintar(QWidget& Chart, QImage& Destino) {
    Chart.render(&Destino);
    benchmark::DoNotOptimize(Destino.bits());
}

// DibujarRed and the paint of the map widget.
void BM_RedibujoCompleto(benchmark::State& state) {
    TControlGUI& g = Red();
    g.InicializarSeries(Mapa());
    QImage destino(kAncho, kAlto, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        g.DibujarRed();
        Pintar(Widget(), destino);
    }
    state.counters["MB_pico"] = LeerMB("VmHWM:");
}

// The six tables a redraw reads, refilled in kept tables with their positions as numbers, as a
// redraw does.
void BM_Tablas(benchmark::State& state) {
    TControlGUI& g = Red();
    const TControladora& c = TControladora::GetInstance();
    TMatriz m[6];
    TPosicionesMapa p[6];
    for (auto _ : state) {
        double mayor, menor;
        c.GetMatrizTubosVariable(g.GetTuboProp(), mayor, menor, m[0], &p[0]);
        c.GetMatrizNodosVariable(g.GetNodoProp(), mayor, menor, m[1], &p[1]);
        c.GetMatrizEmbalsesVariable(g.GetEmbalseProp(), mayor, menor, m[2], &p[2]);
        c.GetMatrizTanquesVariable(g.GetTanqueProp(), mayor, menor, m[3], &p[3]);
        c.GetMatrizValvulasVariable(g.GetValvulaProp(), mayor, menor, m[4], &p[4]);
        c.GetMatrizBombasVariable(g.GetBombaProp(), mayor, menor, m[5], &p[5]);
    }
}

// The tables and the scene.
void BM_DibujarRed(benchmark::State& state) {
    TControlGUI& g = Red();
    g.InicializarSeries(Mapa());
    for (auto _ : state) g.DibujarRed();
}

void BM_PintarMapa(benchmark::State& state) {
    TControlGUI& g = Red();
    g.InicializarSeries(Mapa());
    g.DibujarRed();
    QImage destino(kAncho, kAlto, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) Pintar(Widget(), destino);
}

// The pipe and junction tables as new text tables, positions written as text.
void BM_TablaTubos(benchmark::State& state) {
    TControlGUI& g = Red();
    for (auto _ : state) {
        double mayor, menor;
        benchmark::DoNotOptimize(TControladora::GetInstance().GetMatrizTubosVariable(g.GetTuboProp(), mayor, menor));
    }
}

void BM_TablaNodos(benchmark::State& state) {
    TControlGUI& g = Red();
    for (auto _ : state) {
        double mayor, menor;
        benchmark::DoNotOptimize(TControladora::GetInstance().GetMatrizNodosVariable(g.GetNodoProp(), mayor, menor));
    }
}

void BM_PrimitivasMapa(benchmark::State& state) {
    TControlGUI& g = Red();
    g.InicializarSeries(Mapa());
    g.DibujarRed();
    for (auto _ : state) benchmark::DoNotOptimize(Mapa().Primitivas());
}

// Hit tests at the pixel of junction N5050, of a pipe's middle, of a check valve, and on empty map,
// with the axes automatic (range 0..4) and fixed to the network's proportions as the window
// shows it (5..9).
void BM_BuscarEnPunto(benchmark::State& state) {
    TControlGUI& g = Red();
    g.InicializarSeries(Mapa());
    g.DibujarRed();
    Mapa().ejeX.automatico = Mapa().ejeY.automatico = true;
    if (state.range(0) >= 5) g.AjustarProporcionEjes();
    const TTransformacion2D t = Mapa().Transformacion();
    const int caso = static_cast<int>(state.range(0));
    const TPuntoPixel nodo = t.ValorAPixel(50 * kPaso, 50 * kPaso);
    const TPuntoPixel tubo = t.ValorAPixel(50.5 * kPaso, 50 * kPaso);
    const TPuntoPixel fuera = t.ValorAPixel(-kPaso / 2, kPaso * 60.5);
    for (auto _ : state) {
        int r = 0;
        switch (caso % 5) {
            case 0: r = g.BuscarNodoEnPunto(nodo.x, nodo.y, 3); break;
            case 1: r = g.BuscarTuboEnPunto(tubo.x, tubo.y, 3); break;
            case 2: r = g.BuscarValvulaEnPunto(tubo.x, tubo.y, 3); break;
            case 3: r = g.BuscarNodoEnPunto(fuera.x, fuera.y, 3); break;
            default: r = g.BuscarTuboEnPunto(fuera.x, fuera.y, 3); break;
        }
        benchmark::DoNotOptimize(r);
    }
}

void BM_Dibujar3DConTerreno(benchmark::State& state) {
    TControlGUI& g = Red();
    g.SetMostrarTerreno(true);
    TEscena3D escena;
    for (auto _ : state) g.Dibujar3D(escena);
    state.counters["primitivas"] = static_cast<double>(escena.Primitivas().size());
    g.SetMostrarTerreno(false);
}

void BM_Pintar3DConTerreno(benchmark::State& state) {
    TControlGUI& g = Red();
    g.SetMostrarTerreno(true);
    Chart3D chart;
    chart.resize(kAncho, kAlto);
    g.Dibujar3D(chart.Escena());
    g.SetMostrarTerreno(false);
    QImage destino(kAncho, kAlto, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) Pintar(chart, destino);
}

BENCHMARK(BM_RedibujoCompleto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tablas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DibujarRed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PintarMapa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TablaTubos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TablaNodos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrimitivasMapa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuscarEnPunto)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Dibujar3DConTerreno)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Pintar3DConTerreno)->Unit(benchmark::kMillisecond);

}  // namespace
