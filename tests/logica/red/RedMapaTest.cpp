// The map hit tests answer as the walks over the lists do, before and after the network changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logica/red/RedAuxiliar.h"
#include "logica/utilidades/Arco.h"
#include "logica/utilidades/Grafo.h"
#include "logica/utilidades/Union.h"
#include "logica/utilidades/UtilidadesDistancia.h"
#include "tests/logica/red/ControlRedPrueba.h"

namespace {

struct TVista {
    double tolerancia, desplX, escalaX, desplY, escalaY;
};

// Screen scales of the cases: plain, shrunk with y downwards as a chart has it, enlarged,
// a zero tolerance and a tolerance wider than the whole network.
const TVista kVistas[] = {{3, 0, 1, 0, 1}, {3, 512, 0.35, 300, -0.35}, {2, -40, 7.5, 900, -7.5}, {0, 0, 1, 0, 1},
                          {5000, 10, 1, 10, 1}};

class RedMapaPrueba : public ControlRedPrueba {
protected:
    // A 12 x 12 grid 100 apart with pipes right and up, every 7th pipe through two vertices, a
    // reservoir at a corner and one beside the grid.
    void Malla() {
        const auto id = [](int i, int j) { return "N" + std::to_string(j * 12 + i); };
        for (int j = 0; j < 12; ++j)
            for (int i = 0; i < 12; ++i) control.AddNodo(id(i, j), i * 100.0, j * 100.0, 0, 0);
        control.AddEmbalse("E1", -100, 0, 0, 50);
        control.AddEmbalse("E2", 1250, 600, 0, 50);
        int n = 0;
        const auto tubo = [&](const std::string& A, const std::string& B, double X, double Y) {
            const std::string t = "T" + std::to_string(++n);
            control.AddTubo(t, A, B, 0.2, 100, 1e-4, 0);
            if (n % 7 != 0) return;
            control.AddVertice(t + "a", t, X + 30, Y + 40, 0);
            control.AddVertice(t + "b", t, X + 70, Y - 40, 0);
        };
        for (int j = 0; j < 12; ++j)
            for (int i = 0; i < 12; ++i) {
                if (i + 1 < 12) tubo(id(i, j), id(i + 1, j), i * 100.0, j * 100.0);
                if (j + 1 < 12) tubo(id(i, j), id(i, j + 1), i * 100.0, j * 100.0);
            }
        tubo("E1", id(0, 0), -100, 0);
        tubo("E2", id(11, 6), 1100, 600);
    }

    static bool Cerca(const TUnion& U, double Px, double Py, const TVista& V) {
        return TUtilidadesDistancia::Distancia2D(U.GetX() * V.escalaX + V.desplX, U.GetY() * V.escalaY + V.desplY, Px,
                                                 Py) <= V.tolerancia;
    }

    // The first union of the list within the tolerance.
    static int UnionLineal(const std::vector<TItem*>& Uniones, double Px, double Py, const TVista& V) {
        for (size_t i = 0; i < Uniones.size(); ++i)
            if (Cerca(*static_cast<const TUnion*>(Uniones[i]), Px, Py, V)) return static_cast<int>(i) + 1;
        return -1;
    }

    // The polyline of every arc in list order: its ends joined through its pipe's vertices.
    std::vector<std::vector<const TUnion*>> Polilineas() {
        std::vector<std::vector<const TUnion*>> polilineas;
        for (TItem* item : RedAuxiliar::Elementos(Red().GetGrafo().GetListaArcos())) {
            const auto* arco = static_cast<const TArco*>(item);
            std::vector<const TUnion*> puntos{arco->GetUnionIni()};
            for (TItem* v : RedAuxiliar::Elementos(control.GetVerticesTubo(arco->GetID())))
                puntos.push_back(static_cast<const TUnion*>(v));
            puntos.push_back(arco->GetUnionFin());
            polilineas.push_back(std::move(puntos));
        }
        return polilineas;
    }

    // The first arc whose polyline lies within the tolerance; -1 also over a union.
    static int TuboLineal(const std::vector<std::vector<const TUnion*>>& Polilineas, const std::vector<TItem*>& Uniones,
                          double Px, double Py, const TVista& V) {
        const auto pantalla = [&](const TUnion* U, double& X, double& Y) {
            X = U->GetX() * V.escalaX + V.desplX;
            Y = U->GetY() * V.escalaY + V.desplY;
        };
        for (size_t i = 0; i < Polilineas.size(); ++i) {
            const auto& puntos = Polilineas[i];
            for (size_t k = 0; k + 1 < puntos.size(); ++k) {
                double xa, ya, xb, yb;
                pantalla(puntos[k], xa, ya);
                pantalla(puntos[k + 1], xb, yb);
                if (TUtilidadesDistancia::DistanciaPuntoSegmento(xa, ya, xb, yb, Px, Py) > V.tolerancia) continue;
                return UnionLineal(Uniones, Px, Py, V) != -1 ? -1 : static_cast<int>(i) + 1;
            }
        }
        return -1;
    }

    // Clicks over the network and around it, on unions, on pipes, on vertices and on empty map.
    void Comparar(const std::string& Momento) {
        const auto nodos = RedAuxiliar::Elementos(Red().GetListaNodos());
        const auto fuentes = RedAuxiliar::Elementos(Red().GetListaFuentes());
        const auto uniones = RedAuxiliar::Elementos(Red().GetGrafo().GetListaUniones());
        const auto polilineas = Polilineas();
        for (const TVista& v : kVistas) {
            for (double x = -150; x <= 1300; x += 25) {
                for (double y = -100; y <= 1160; y += 40) {
                    const double px = x * v.escalaX + v.desplX, py = y * v.escalaY + v.desplY;
                    SCOPED_TRACE(Momento + " en " + std::to_string(x) + ", " + std::to_string(y) + ", tolerancia " +
                                 std::to_string(v.tolerancia));
                    const auto buscar = [&](auto Buscar) {
                        return (Red().*Buscar)(px, py, v.tolerancia, v.desplX, v.escalaX, v.desplY, v.escalaY);
                    };
                    ASSERT_EQ(buscar(&TRed::GetIndiceNodoEnPunto), UnionLineal(nodos, px, py, v));
                    ASSERT_EQ(buscar(&TRed::GetIndiceFuenteEnPunto), UnionLineal(fuentes, px, py, v));
                    ASSERT_EQ(buscar(&TRed::GetIndiceTuboEnPunto), TuboLineal(polilineas, uniones, px, py, v));
                }
            }
        }
    }
};

TEST_F(RedMapaPrueba, ComoLosRecorridosTrasCadaCambio) {
    Malla();
    Comparar("al principio");
    control.SetXYUnion("N13", 150, 150);
    control.UpDateVertice("T7a", 400, 900, 0);
    Comparar("movidos un nudo y un vértice");
    control.AddNodo("N200", 550, 550, 0, 0);
    control.AddTubo("T900", "N200", "N5", 0.2, 100, 1e-4, 0);
    control.AddVertice("T900a", "T900", 300, 300, 0);
    Comparar("con un nudo, un tubo y un vértice nuevos");
    control.DelTubo("T14");
    control.DelVertice("T21b");
    Comparar("sin un tubo ni un vértice");
    control.DelTubo("T900");
    control.AddTubo("T900", "N200", "N140", 0.2, 100, 1e-4, 0);
    Comparar("con el tubo de nuevo a otro nudo");
}

}  // namespace
