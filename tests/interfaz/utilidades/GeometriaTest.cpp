/*
 * Checks two ways of telling whether a point lies inside an outline: a polygon given vertex by
 * vertex, and a cloud of points that works out its own outline. The polygon tests build their
 * shapes through a fixture that owns the vertices. The cloud tests load points, call
 * CalcularContorno and only then ask for candidates, outline or containment.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "interfaz/utilidades/NubePuntos.h"
#include "interfaz/utilidades/Poligono.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

constexpr double pi = std::numbers::pi;

// A polygon over vertices kept by the fixture, in the given order.
class Poligonos : public ::testing::Test {
protected:
    // The list gets raw pointers, and vertices_ owns the vertices until the test ends. Growing
    // vertices_ moves the unique_ptrs but not the vertices, so pointers handed out earlier stay
    // valid.
    TPoligono Crear(std::initializer_list<std::pair<double, double>> puntos) {
        auto lista = TListaOrdenadaFabrica::GetInstance()->CrearLista();
        for (const auto& [x, y] : puntos) {
            vertices_.push_back(std::make_unique<TVO_Vertice>(std::to_string(vertices_.size()), x, y, 0));
            lista->Add(vertices_.back().get());
        }
        return TPoligono(*lista);
    }

    // The first corner is repeated at the end to close the square; the angle sum needs that fourth
    // edge.
    TPoligono Cuadrado() { return Crear({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}); }

private:
    std::vector<std::unique_ptr<TVO_Vertice>> vertices_;
};

TEST_F(Poligonos, ClosedSquareByTheAngleSum) {
    TPoligono p = Cuadrado();
    EXPECT_TRUE(p.ContienePunto(5, 5));
    EXPECT_FALSE(p.ContienePunto(15, 5));
    EXPECT_FALSE(p.DentroLimites(15, 5));
    EXPECT_FALSE(p.ContienePunto(-0.001, 5));
    EXPECT_TRUE(p.DentroLimites(10, 10));
    // Seen from the centre each edge spans pi / 2. Counter-clockwise order counts as negative, so
    // four edges give -2 pi and the reversed square 2 pi; both mean inside. The open square has
    // three edges and stops at -1.5 pi.
    EXPECT_NEAR(p.SumaAngulos(5, 5), -2 * pi, 1e-12);
    TPoligono inverso = Crear({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}});
    EXPECT_NEAR(inverso.SumaAngulos(5, 5), 2 * pi, 1e-12);
    EXPECT_TRUE(inverso.ContienePunto(5, 5));
    TPoligono abierto = Crear({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_NEAR(abierto.SumaAngulos(5, 5), -1.5 * pi, 1e-12);
    EXPECT_FALSE(abierto.ContienePunto(5, 5));
}

TEST_F(Poligonos, EvenOddCountsTheEdgesCrossedToTheRight) {
    TPoligono p = Cuadrado();
    EXPECT_TRUE(p.DentroPorMetodo(TPoligono::kParImpar, 5, 5));
    // To the right of (-5, 5) lie both sides, x 0 and x 10, and an even count means outside. From
    // (5, 5) only the side at x 10 is crossed.
    EXPECT_FALSE(p.DentroPorMetodo(TPoligono::kParImpar, -5, 5));
    EXPECT_TRUE(p.DentroPorMetodo(TPoligono::kRadiacion, 5, 5));
    // The open square is inside by the even-odd count (one edge) but not by the angle sum.
    TPoligono abierto = Crear({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_TRUE(abierto.DentroParImpar(5, 5));
    abierto.SetMetodo(TPoligono::kParImpar);
    EXPECT_EQ(abierto.GetMetodo(), "Metodo_Par_Impar");
    EXPECT_FALSE(abierto.ContienePunto(5, 5));
}

TEST_F(Poligonos, MethodNamesAndAnEmptyPolygon) {
    TPoligono p = Cuadrado();
    // The messages are compared letter for letter, so their spelling is part of what this test
    // fixes.
    EXPECT_EQ(Mensaje([&] { p.DentroPorMetodo("Metodo_X", 1, 1); }), "El metodo PIP Metodo_X no se encuetra definido");
    EXPECT_EQ(Mensaje([&] { p.SetMetodo("Metodo_X"); }), "Algoritmo no definido: Metodo_X");
    // A refused name leaves the method that was set before.
    EXPECT_EQ(p.GetMetodo(), "Metodo_Radiacion");
    TPoligono vacio = Crear({});
    EXPECT_FALSE(vacio.ContienePunto(0, 0));
    EXPECT_FALSE(vacio.DentroLimites(0, 0));
    EXPECT_FALSE(vacio.DentroParImpar(0, 0));
}

TEST(AnguloEntre, SignedAndWrappedIntoMinusPiToPi) {
    EXPECT_NEAR(TPoligono::AnguloEntre(1, 0, 0, 1), -pi / 2, 1e-12);
    EXPECT_NEAR(TPoligono::AnguloEntre(0, 1, 1, 0), pi / 2, 1e-12);
    // The directions are -135 and 135 degrees; their difference of -270 wraps to 90. The next line
    // is the mirrored case, 270 wrapping to -90.
    EXPECT_NEAR(TPoligono::AnguloEntre(-1, -1, -1, 1), pi / 2, 1e-12);
    EXPECT_NEAR(TPoligono::AnguloEntre(-1, 1, -1, -1), -pi / 2, 1e-12);
}

TNubePuntos Nube(std::initializer_list<std::pair<double, double>> puntos) {
    TNubePuntos n;
    int id = 0;
    for (const auto& [x, y] : puntos) n.AddPunto(std::make_unique<TPunto2D>(std::to_string(++id), x, y));
    return n;
}

// Reduces points to coordinates, so that results can be compared with plain numbers instead of
// pointers.
std::vector<std::pair<double, double>> Posiciones(const std::vector<const TPunto2D*>& puntos) {
    std::vector<std::pair<double, double>> r;
    for (const auto* p : puntos) r.emplace_back(p->GetX(), p->GetY());
    return r;
}

TEST(NubePuntos, FivePointCloudOutlineAndInsideTest) {
    TNubePuntos n = Nube({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 5}});
    EXPECT_EQ(n.GetNumPuntos(), 5);
    n.CalcularContorno(100);
    std::vector<const TPunto2D*> candidatos;
    for (const auto& c : n.GetCandidatos()) candidatos.push_back(c.get());
    using V = std::vector<std::pair<double, double>>;
    // Candidates keep the order in which the points were added, while the ordered outline starts
    // at (10, 0) and ends at (0, 0). The centre point is in neither.
    EXPECT_EQ(Posiciones(candidatos), (V{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    EXPECT_EQ(Posiciones(n.GetContornoOrdenado()), (V{{10, 0}, {10, 10}, {0, 10}, {0, 0}}));
    EXPECT_TRUE(n.DentroContorno(5, 5, 10));
    // With 10 as the last argument, a point 4 beyond the right side still counts as inside and one
    // 5 beyond does not.
    EXPECT_TRUE(n.DentroContorno(14, 5, 10));
    EXPECT_FALSE(n.DentroContorno(15, 5, 10));
    EXPECT_TRUE(n.DentroContorno(10, 0, 10));  // an outline point
    EXPECT_FALSE(n.DentroContorno(20, 0, 10));
}

TEST(NubePuntos, ExtremeClassesAndOneFrame) {
    TNubePuntos n = Nube({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 5}, {0, 5}, {5, 0.05}});
    n.CalcularContorno(1);
    struct Caso {
        double x, y;
        TNubePuntos::TClaseExtremo clase;
    };
    // A corner touches two sides but gets one class: (10, 10) is top rather than right, and (10,
    // 0) right rather than bottom. A height of 0.05 still counts as bottom although the lowest
    // point is at 0.
    const Caso casos[] = {{10, 10, TNubePuntos::kArriba},  {10, 0, TNubePuntos::kDerecha},
                          {0, 5, TNubePuntos::kIzquierda}, {5, 0.05, TNubePuntos::kAbajo},
                          {5, 5, TNubePuntos::kNoExtremo}};
    for (const auto& c : casos) EXPECT_EQ(n.EsPuntoExtremo(TPunto2D("q", c.x, c.y)), c.clase) << c.x << " " << c.y;
    // (0, 5) is left but not at the bottom, (5, 0.05) bottom: neither is kept.
    EXPECT_EQ(n.GetCandidatos().size(), 4u);
}

TEST(NubePuntos, AnOutlineOfFewerThanTwoPointsHoldsNothing) {
    // The outline of a single point is empty, so even the point's own position is outside.
    TNubePuntos uno = Nube({{3, 3}});
    uno.CalcularContorno(100);
    EXPECT_TRUE(uno.GetContornoOrdenado().empty());
    EXPECT_FALSE(uno.DentroContorno(3, 3, 10));
    TNubePuntos vacia;
    vacia.CalcularContorno(100);
    EXPECT_FALSE(vacia.DentroContorno(0, 0, 10));
}

}  // namespace
