/*
 * Checks surfaces interpolated from samples and the drawers that turn a surface into a coloured
 * grid. The first tests ask the interpolators for values at chosen points. The drawing tests use a
 * surface with a known function: a drawer evaluates it over its limits at the set resolution,
 * stores the nodes in its series and fills the palette from the range of values. In those nodes y
 * holds the surface's value and z its second coordinate. The resolution must be set before
 * drawing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "interfaz/utilidades/ControlColor.h"
#include "interfaz/utilidades/DibujanteSuperficie.h"
#include "interfaz/utilidades/Escena3D.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace fs = std::filesystem;

namespace {

template <class Superficie, class... Args>
Superficie ConMuestras(std::initializer_list<TPunto3D> muestras, Args... args) {
    // The constructor takes the number of samples first and any further arguments, such as the
    // exponent, after it. The samples are written straight into GetPuntos, so the limits are
    // widened separately for each one.
    Superficie s(static_cast<int>(muestras.size()), args...);
    std::copy(muestras.begin(), muestras.end(), s.GetPuntos().begin());
    for (const auto& p : muestras) s.AmpliarLimites(p.x, p.y);
    return s;
}

TEST(Superficies, InverseDistanceWeights) {
    auto s = ConMuestras<TEcuacion3D_Gravitacional>({{0, 0, 10}, {10, 0, 20}}, 2.0);
    EXPECT_DOUBLE_EQ(s.GetZ(5, 0), 15);
    // On a sample the distance is 0 and its weight would be a division by zero, so the sample's
    // own value must come back exactly.
    EXPECT_EQ(s.GetZ(0, 0), 10);
    // The distances are 2 and 8, and with exponent 2 the weights are 1/4 and 1/64.
    EXPECT_NEAR(s.GetZ(2, 0), (10.0 / 4 + 20.0 / 64) / (1.0 / 4 + 1.0 / 64), 1e-12);
    EXPECT_NEAR(s.GetZ(2, 0), 10.588235294117647, 1e-12);
}

TEST(Superficies, KrigingGoesThroughTheSamplesAndInvertsOnce) {
    auto s = ConMuestras<TEcuacion3D_Kriging>({{0, 0, 10}, {10, 0, 20}});
    // Building the surface inverts nothing; the matrix is inverted when the first value is asked
    // for.
    EXPECT_EQ(s.GetNumInversiones(), 0);
    EXPECT_NEAR(s.GetZ(5, 0), 15, 1e-12);
    EXPECT_NEAR(s.GetZ(0, 0), 10, 1e-12);
    EXPECT_NEAR(s.GetZ(10, 0), 20, 1e-12);
    // The matrix depends on positions, so a new value needs no second inversion: halfway between
    // 10 and 40 the result is 25.
    s.GetPuntos()[1].valor = 40;  // values are read afresh at every call
    EXPECT_NEAR(s.GetZ(5, 0), 25, 1e-12);
    EXPECT_EQ(s.GetNumInversiones(), 1);
    auto tres = ConMuestras<TEcuacion3D_Kriging>({{0, 0, 1}, {10, 0, 5}, {3, 7, 9}});
    EXPECT_NEAR(tres.GetZ(3, 7), 9, 1e-9);
}

TEST(Superficies, KrigingMergesSamplesAtOnePositionIntoTheirMean) {
    // Two samples at one position would give the matrix two equal rows and make it impossible to
    // invert. Merged, 10 and 20 count as one sample of 15.
    auto s = ConMuestras<TEcuacion3D_Kriging>({{0, 0, 10}, {10, 0, 30}, {0, 0, 20}});
    EXPECT_NEAR(s.GetZ(0, 0), 15, 1e-12);
    EXPECT_NEAR(s.GetZ(10, 0), 30, 1e-12);
    const char* noInvertible = "La MatrizMatematica No Es Invertible";
    // After merging a single position is left, which is as little use as one sample or none: fewer
    // than two positions end in the exception.
    auto juntas = ConMuestras<TEcuacion3D_Kriging>({{4, 4, 1}, {4, 4, 2}});
    EXPECT_EQ(Mensaje([&] { juntas.GetZ(0, 0); }), noInvertible);
    auto una = ConMuestras<TEcuacion3D_Kriging>({{4, 4, 1}});
    EXPECT_EQ(Mensaje([&] { una.GetZ(0, 0); }), noInvertible);
    TEcuacion3D_Kriging ninguna(0);
    EXPECT_EQ(Mensaje([&] { ninguna.GetZ(0, 0); }), noInvertible);
}

TEST(Superficies, BoxStartsEmptyAndRandomSamplesStayInsideAndAreWritten) {
    TEcuacion3D_Gravitacional s(5, 2);
    double maxX, maxY, minX, minY;
    // The maximums come before the minimums, in this call and in SetLimites. The infinities are
    // reversed so that the first sample sets all four limits.
    s.GetLimites(maxX, maxY, minX, minY);
    EXPECT_EQ(maxX, -INFINITY);
    EXPECT_EQ(minY, INFINITY);
    const fs::path antes = fs::current_path();
    const fs::path carpeta = fs::temp_directory_path() / ("aleatorios_" + std::to_string(::getpid()));
    fs::create_directories(carpeta);
    // The samples are written to the current directory, so the test moves to a folder of its own,
    // named after the process, and goes back straight after the call.
    fs::current_path(carpeta);
    s.GenerarPuntosAleatorios(10, 20, 0, 5, 100, 200);
    fs::current_path(antes);
    for (const auto& p : s.GetPuntos()) {
        EXPECT_TRUE(p.x >= 0 && p.x < 10 && p.y >= 5 && p.y < 20 && p.valor >= 100 && p.valor < 200);
    }
    s.GetLimites(maxX, maxY, minX, minY);
    EXPECT_GE(minY, 5);
    EXPECT_LE(maxX, 10);
    std::ifstream archivo(carpeta / "LOS PUNTOS ALEATORIOS.TXT");
    std::string linea;
    int lineas = 0;
    while (std::getline(archivo, linea)) {
        // Two tabs separate three fields on each line, and there is one line per sample.
        EXPECT_EQ(std::count(linea.begin(), linea.end(), '\t'), 2);
        ++lineas;
    }
    EXPECT_EQ(lineas, 5);
    fs::remove_all(carpeta);
}

// A surface whose value is chosen by the test.
class TSuperficieFija : public TEcuacion3DGenerica {
public:
    // Unless a test changes them, the limits are x 0..10 and y 0..20.
    explicit TSuperficieFija(std::function<double(double, double)> f) : f_(std::move(f)) { SetLimites(10, 20, 0, 0); }
    double GetZ(double X, double Y) override {
        ++evaluaciones;
        return f_(X, Y);
    }
    // Counts the calls of GetZ, which shows whether a drawer evaluates a node twice or evaluates
    // at all.
    int evaluaciones = 0;

private:
    std::function<double(double, double)> f_;
};

class Dibujantes : public ::testing::Test {
protected:
    // The colour control is one object shared by the whole process, so it is reset to keep the
    // colours of one test out of the next.
    void SetUp() override { TControlColor::GetInstance().Reiniciar(); }
    TEscena3D chart;
};

TEST_F(Dibujantes, OneStepEachWayGivesTheFourCornersEvaluatedOnce) {
    TSuperficieFija s([](double x, double y) { return x + 100 * y; });
    TDibujanteSuperficie d(chart);
    d.SetResolucion(1, 1);
    d.SetTransparencia(40);
    d.Dibujar(s, false, nullptr, 0);
    EXPECT_EQ(s.evaluaciones, 4);
    const auto& n = d.GetSerie().Nodos();
    ASSERT_EQ(n.size(), 4u);
    // One step each way makes 2 x 2 nodes, with x running fastest. The last one is the surface at
    // (10, 20): 10 + 100 * 20 = 2010.
    const double esperado[4][3] = {{0, 0, 0}, {10, 10, 0}, {0, 2000, 20}, {10, 2010, 20}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(n[k].x, esperado[k][0]);
        EXPECT_EQ(n[k].y, esperado[k][1]);
        EXPECT_EQ(n[k].z, esperado[k][2]);
        EXPECT_EQ(n[k].color, kColorNegro);
    }
    EXPECT_EQ(d.GetSerie().transparencia, 40);
    EXPECT_TRUE(d.GetSerie().usarPaleta);
    EXPECT_EQ(chart.Series().size(), 1u);
}

TEST_F(Dibujantes, PaletteOfThirtyLevelsFromTheTargetsScale) {
    // Over x 0..10 the values run 0..30, so thirty levels lie exactly 1 apart and level h has the
    // value h.
    TSuperficieFija s([](double x, double) { return 3 * x; });
    TDibujanteSuperficie superficie(chart);
    TDibujanteTerreno terreno(chart);
    TDibujanteContorno contorno(chart);
    struct Caso {
        TSerieRejilla& serie;
        const char* destino;
    };
    superficie.SetResolucion(3, 2);
    terreno.SetResolucion(3, 2);
    contorno.SetResolucion(3, 2);
    superficie.Dibujar(s, false, nullptr, 0);
    terreno.Dibujar(s, false, nullptr, 0);
    contorno.Dibujar(s, 7, "Curvas terreno");
    const Caso casos[] = {{superficie.GetSerie(), "Superficie"}, {terreno.GetSerie(), "Terreno"},
                          {contorno.GetSerie(), "Curvas terreno"}};
    for (const auto& c : casos) {
        const auto& niveles = c.serie.paleta.Niveles();
        ASSERT_EQ(niveles.size(), 30u) << c.destino;
        for (int h = 1; h <= 30; ++h) {
            EXPECT_NEAR(niveles[static_cast<size_t>(h - 1)].valor, h * 1.0, 1e-12);
            // The scale is read at 30 even positions from 0 to 1: (h - 1) / 29 is 0 for the first
            // level and 1 for the last.
            EXPECT_EQ(niveles[static_cast<size_t>(h - 1)].color, TControlColor::GetInstance().GetColor(c.destino, (h - 1) / 29.0));
        }
    }
    EXPECT_EQ(contorno.GetSerie().numNiveles, 7);
    // Three steps by two make 4 x 3 nodes.
    EXPECT_EQ(contorno.GetSerie().Nodos().size(), 12u);
    EXPECT_EQ(terreno.GetSerie().transparencia, 0);  // the drawer's, replacing the series' 40
    EXPECT_FALSE(terreno.GetSerie().lineasVisibles);
}

TEST_F(Dibujantes, AConstantSurfacePutsEveryLevelAtItsValue) {
    TSuperficieFija s([](double, double) { return 0.0; });
    TDibujanteTerreno d(chart);
    d.SetResolucion(4, 4);
    d.Dibujar(s, false, nullptr, 0);
    for (const auto& nivel : d.GetSerie().paleta.Niveles()) EXPECT_EQ(nivel.valor, 0);
    // 0 is filled like any value, at its own place.
    for (const auto& nodo : d.GetSerie().Nodos()) EXPECT_EQ(nodo.color, kColorNegro);
    // Four steps make five nodes per row, so index 6 is the second node of the second row: x 10 /
    // 4 = 2.5 and depth 20 / 4 = 5.
    const auto& nodo = d.GetSerie().Nodos()[6];
    EXPECT_EQ(nodo.x, 2.5);
    EXPECT_EQ(nodo.z, 5);
}

TEST_F(Dibujantes, BlankingLeavesNodesOutsideTheCloudsOutlineAtTheBase) {
    TSuperficieFija s([](double x, double) { return x + 1; });
    s.SetLimites(40, 10, 0, 0);
    TDibujanteSuperficie d(chart);
    // The nodes lie at x 0, 10, 20, 30, 40 and z 0, 5, 10, while the cloud's outline covers only
    // 0..10 both ways.
    d.SetResolucion(4, 2);
    // Blanking needs both the flag and a cloud. This call has the flag alone and the next one the
    // cloud alone, and neither blanks a node.
    d.Dibujar(s, true, nullptr, -5);
    for (const auto& n : d.GetSerie().Nodos()) EXPECT_NE(n.color, kColorNinguno);
    TNubePuntos nube;
    const double puntos[][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 5}};
    for (const auto& p : puntos) nube.AddPunto(std::make_unique<TPunto2D>(std::to_string(nube.GetNumPuntos()), p[0], p[1]));
    d.Dibujar(s, false, &nube, -5);
    for (const auto& n : d.GetSerie().Nodos()) EXPECT_NE(n.color, kColorNinguno);
    // Only nodes with x above 10 and z 0 or 5 are blanked: they lose their colour and drop to the
    // base, -5. Each drawing replaces the nodes of the one before, or coloured nodes from the
    // earlier calls would fail here.
    d.Dibujar(s, true, &nube, -5);
    for (const auto& n : d.GetSerie().Nodos()) {
        // Nodes in line with the top edge, beyond its end, are their own mirror: inside.
        const bool dentro = n.x <= 10 || n.z == 10;
        EXPECT_EQ(n.color == kColorNinguno, !dentro) << n.x << " " << n.z;
        EXPECT_EQ(n.y, dentro ? n.x + 1 : -5) << n.x << " " << n.z;
    }
}

TEST_F(Dibujantes, ResolutionBelowOneIsRefusedAndNoComputedNodeIsAnAssertion) {
    TSuperficieFija s([](double, double) { return 1.0; });
    TDibujanteContorno d(chart);
    // A new drawer has resolution 0, and the horizontal one is checked first.
    EXPECT_EQ(Mensaje([&] { d.Dibujar(s, 5, "Curvas de nivel"); }), "La resolución horizontal debe ser al menos 1: 0");
    d.SetResolucion(3, 0);
    EXPECT_EQ(Mensaje([&] { d.Dibujar(s, 5, "Curvas de nivel"); }), "La resolución vertical debe ser al menos 1: 0");
    // Both refusals come before the surface is evaluated.
    EXPECT_EQ(s.evaluaciones, 0);
    TSuperficieFija nan([](double, double) { return NAN; });
    TDibujanteSuperficie sup(chart);
    sup.SetResolucion(2, 2);
    // With NaN at every node there is no range to build a palette from. Only the start of the
    // message is compared.
    EXPECT_EQ(Mensaje([&] { sup.Dibujar(nan, false, nullptr, 0); }).rfind("Assertion failure (", 0), 0u);
}

}  // namespace
