/*
 * Checks box limits, junction weights, box covering, the fractal dimension and both ways of
 * forming sectors, through results, messages, written files and the sector left on each junction.
 * Small graphs have fixed expected values, random ones are compared byte for byte with the
 * referencia functions, and the last test reads its graph from a network control. Runs of the same
 * kind in one test write to the same file name, so a file has to be read before the next such run.
 */
#include <gtest/gtest.h>

#include <random>

#include "ControlRedPrueba.h"
#include "ReferenciaSectores.h"
#include "SectoresPrueba.h"
#include "logica/red/CoberturaCajas.h"
#include "logica/red/Nodo.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/UtilidadesNumericas.h"
#include "tests/logica/utilidades/MensajePrueba.h"
#include "tests/persistencia/CarpetaTemporal.h"

namespace {

class Sectorizacion : public CarpetaTemporal {
protected:
    // LineasCRLF drops whatever follows the last CR LF, so a file whose final line is not closed
    // fails the comparisons.
    std::vector<std::string> Lineas(const char* archivo) const { return LineasCRLF(Leer(Ruta(archivo))); }
    bool Existe(const char* archivo) const { return std::filesystem::exists(Ruta(archivo)); }
    std::filesystem::path Carpeta() const { return Ruta(""); }
};

// The added CR LF lets the last line be found when the message does not end in one, and at()
// throws if line n is missing.
std::string Linea(const std::string& mensaje, int n) { return LineasCRLF(mensaje + "\r\n").at(n); }

TEST(SectoresRedondeo, NonFiniteValuesRoundToZero) {
    EXPECT_EQ(TUtilidadesNumericas::RedondearEntero(std::nan("")), 0);
    EXPECT_EQ(TUtilidadesNumericas::RedondearEntero(INFINITY), 0);
    EXPECT_EQ(TUtilidadesNumericas::RedondearEntero(-INFINITY), 0);
    // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
    EXPECT_EQ(TUtilidadesNumericas::RedondearEntero(2.5), 2);
    EXPECT_EQ(TUtilidadesNumericas::RedondearEntero(3.5), 4);
    // A value beyond the range of int stops at its maximum.
    EXPECT_EQ(TUtilidadesNumericas::RedondearEntero(1e12), std::numeric_limits<int>::max());
}

TEST(SectoresCaja, BoxSizesAndDefaults) {
    struct Caso {
        int lbMin, lbMax, N, usadoMin, usadoMax;
    };
    // Even sizes move up to the next odd one (8 to 9, 4 to 5) and -3, -7 come out as 3, 7. With
    // 400 junctions two very different requests both end at 11 to 21. The empty network gets a
    // lower limit above the upper one, a range with no sizes in it.
    const Caso casos[] = {
        {3, 8, 25, 3, 9},    {4, 9, 25, 5, 9},     {3, 400, 400, 11, 21}, {20, 21, 400, 11, 21},
        {-3, -7, 25, 3, 7},  {1, 5, 25, 1, 5},     {3, 3, 6, 3, 3},       {0, 0, 0, 3, 1},
    };
    for (const Caso& c : casos) {
        const TLimitesCaja l = LimitesCaja(c.lbMin, c.lbMax, c.N);
        EXPECT_EQ(l.lbMin, c.usadoMin) << c.lbMin << " " << c.lbMax << " " << c.N;
        EXPECT_EQ(l.lbMax, c.usadoMax) << c.lbMin << " " << c.lbMax << " " << c.N;
    }
    EXPECT_EQ(TamanoCajaPorDefecto(25), 5);
    // The root of 6 is 2.45, which rounds to 2 and is raised to the odd size 3.
    EXPECT_EQ(TamanoCajaPorDefecto(6), 3);
    EXPECT_EQ(TextoTiempoEjecucion(0.4), "Tiempo de Ejecución: < 1 ms");
    EXPECT_EQ(TextoTiempoEjecucion(12.5), "Tiempo de Ejecución: 12 ms");
}

TEST_F(Sectorizacion, FractalDimensionOfATriangleChain) {
    GrafoPrueba a = RedA();
    const TResultadoFractal r = CalcularDimensionFractal(a.grafo, TCriterioPeso::Topologia, 3, 3, Carpeta());
    // Size 1 is measured although the limits ask for 3 alone: 6 boxes of size 1 and 2 of size 3.
    // The slope is (log 2 - log 6) / (log 3 - log 1) = -1, and two points fit a line exactly, so
    // R2 is 1.
    EXPECT_EQ(Lineas(ArchivoFractalidad),
              (std::vector<std::string>{" m = -1; b = 0.778151250383644; R2 = 1", "Paso L_B N_B Log(L_B) Log(N_B)",
                                        "0 1 6 0 0.778151250383644", "1 3 2 0.477121254719662 0.301029995663981"}));
    EXPECT_EQ(Linea(r.mensaje, 0), "La Dimensión Fractal de la red es: 1");
    EXPECT_EQ(Linea(r.mensaje, 1), "El R2 de la regresión es: 1");
    EXPECT_EQ(Linea(r.mensaje, 2).rfind("Tiempo de Ejecución: ", 0), 0u);
    // Measuring the dimension covers the graph several times but must not leave a sector on the
    // junctions.
    for (const TItem* u : a.grafo.uniones) EXPECT_EQ(u->GetSector(), 0);
}

TEST_F(Sectorizacion, FractalDimensionOfAGrid) {
    GrafoPrueba b = RedB();
    const TResultadoFractal r = CalcularDimensionFractal(b.grafo, TCriterioPeso::Topologia, 0, 0, Carpeta());
    ASSERT_EQ(r.puntos.size(), 3u);
    std::vector<double> cajas;
    // The points hold logarithms, so the counts are raised back and rounded to shed the
    // floating-point error.
    for (const auto& p : r.puntos) cajas.push_back(std::nearbyint(std::pow(10.0, p.logCuenta)));
    EXPECT_EQ(cajas, (std::vector<double>{25, 8, 5}));
    // Sizes 1, 3 and 5 against 25, 8 and 5 boxes give a log-log slope of -1.0059, and the
    // dimension is that slope with its sign changed.
    EXPECT_EQ(Linea(r.mensaje, 0), "La Dimensión Fractal de la red es: 1.0059");
    EXPECT_EQ(Linea(r.mensaje, 1), "El R2 de la regresión es: 0.9992");
}

TEST_F(Sectorizacion, OneBoxSizeGivesNoDimensionAndNoFile) {
    GrafoPrueba uno({"1"}, {});
    GrafoPrueba dos({"1", "2"}, {{"T", {"1", "2"}}});
    for (GrafoPrueba* g : {&uno, &dos})
        EXPECT_EQ(Mensaje([&] { CalcularDimensionFractal(g->grafo, TCriterioPeso::Topologia, 3, 9, Carpeta()); }),
                  "No se puede calcular la dimensión fractal con menos de dos tamaños de caja.");
    // The refusal must come before the file is created; both graphs used this folder, so one check
    // serves for the two.
    EXPECT_FALSE(Existe(ArchivoFractalidad));
}

TEST(SectoresCobertura, FirstHeaviestBallInListOrderTakesEachBox) {
    std::vector<std::string> ids;
    std::vector<std::pair<std::string, std::pair<std::string, std::string>>> enlaces;
    for (int i = 1; i <= 10; ++i) ids.push_back(std::to_string(i));
    for (int i = 1; i < 10; ++i) enlaces.push_back({"T" + std::to_string(i), {std::to_string(i), std::to_string(i + 1)}});
    GrafoPrueba camino(ids, enlaces);
    const TAdyacencia ady(camino.grafo.N(), camino.grafo.enlaces);
    const std::vector<double> pesos = PesosUniones(camino.grafo, TCriterioPeso::Topologia);
    TCoberturaCajas cobertura(ady, pesos);
    std::vector<int> sector;
    std::vector<int> cubiertas;
    EXPECT_EQ(cobertura.Cubrir(1, sector, [&](int n) { cubiertas.push_back(n); }), 4);
    // List order "1", "10", "2", ..., "9": "2" is the first ball of weight 3, then "5", "8", "10".
    EXPECT_EQ(sector, (std::vector<int>{1, 4, 1, 1, 2, 2, 2, 3, 3, 3}));
    // The callback gets the running total of covered junctions, not the size of the latest box.
    EXPECT_EQ(cubiertas, (std::vector<int>{3, 6, 9, 10}));
}

TEST(SectoresPesos, FlowsEnterTheirDownstreamJunctionAndTopologyOnlyLinkedOnes) {
    GrafoPrueba g({"a", "b", "c", "d"}, {{"T1", {"a", "b"}}, {"T2", {"c", "b"}}, {"T3", {"a", "c"}}},
                  {2.5, -1.5, 0});
    // T1 brings 2.5 into b; T2 runs against its direction, so its 1.5 enters c instead of b; the
    // zero flow of T3 adds nothing.
    EXPECT_EQ(PesosUniones(g.grafo, TCriterioPeso::SumQ), (std::vector<double>{0, 2.5, 1.5, 0}));
    EXPECT_EQ(PesosUniones(g.grafo, TCriterioPeso::Topologia), (std::vector<double>{1, 1, 1, 0}));
    g.grafo.lgh = {10, 20, 30, 40};
    // Each inflow is multiplied by the lgh at the junction's own position: 2.5 * 20 = 50 for b and
    // 1.5 * 30 = 45 for c.
    EXPECT_EQ(PesosUniones(g.grafo, TCriterioPeso::SumQLGH), (std::vector<double>{0, 50, 45, 0}));
}

TEST_F(Sectorizacion, BoxCoveringSectorsOfTheTriangleChain) {
    GrafoPrueba a = RedA();
    TResultadoCajas r = SectorizarPorCajas(a.grafo, TCriterioPeso::Topologia, 3, 6, Carpeta());
    // With radius 1 the balls of "3" and "4" both hold four junctions; "3" comes first and takes
    // "4" with it, leaving "5" and "6" for the second box.
    EXPECT_EQ(a.Sectores(), (std::map<int, std::vector<std::string>>{{1, {"1", "2", "3", "4"}}, {2, {"5", "6"}}}));
    // Of 14 link ends the sectors hold 10 and 4, with 8 and 2 of them internal: 10/14 - (100 +
    // 16)/196 = 24/196.
    EXPECT_EQ(FormatearReal(r.q), "0.122448979591837");
    EXPECT_EQ(Lineas(ArchivoCajasPre), (std::vector<std::string>{"ID Sector", "1 1", "2 1", "3 1", "4 1", "5 2", "6 2",
                                                                 "Q = 0.122448979591837", "Número de Sectores: 2"}));

    std::vector<std::string> avisos;
    std::vector<int> progreso;
    r = SectorizarPorCajas(a.grafo, TCriterioPeso::Topologia, 1, 2, Carpeta(),
                           {[&](int p) { progreso.push_back(p); }, [&](const std::string& t) { avisos.push_back(t); }});
    EXPECT_TRUE(avisos.empty());
    EXPECT_EQ(r.sectoresAntes, 6);
    // Size 1 leaves each junction alone with nothing internal, so Q is minus the sum of squared
    // degrees over 196: -34/196.
    EXPECT_EQ(FormatearReal(r.qAntes), "-0.173469387755102");
    EXPECT_EQ(r.sectores, 2);
    // Merging down to two recovers the triangles, which the boxes of size 3 had split: 12/14 - 2 *
    // (7/14)^2 = 0.357.
    EXPECT_EQ(FormatearReal(r.q), "0.357142857142857");
    EXPECT_EQ(a.Sectores(), (std::map<int, std::vector<std::string>>{{1, {"1", "2", "3"}}, {2, {"4", "5", "6"}}}));
    EXPECT_EQ(Linea(r.mensaje, 0), "La modularidad (Q) es 0.3571");
    EXPECT_EQ(Linea(r.mensaje, 1), "Número de sectores final: 2");
    EXPECT_EQ(Linea(r.mensaje, 2), "Modularidad (Q) antes de reagrupar: -0.1735");
    EXPECT_EQ(Linea(r.mensaje, 3), "Número de sectores antes de reagrupar: 6");
    ASSERT_FALSE(progreso.empty());
    EXPECT_EQ(progreso.back(), 1000);
    EXPECT_TRUE(std::all_of(progreso.begin(), progreso.end(), [](int p) { return p >= 0 && p <= 1000; }));

    // Size 0 is reported and replaced by the default instead of stopping the run; the empty first
    // callback shows that progress is optional.
    r = SectorizarPorCajas(a.grafo, TCriterioPeso::Topologia, 0, 6, Carpeta(), {{}, [&](const std::string& t) { avisos.push_back(t); }});
    EXPECT_EQ(avisos, std::vector<std::string>{"El tamaño de caja debe ser un entero mayor a cero."});
    EXPECT_EQ(r.sectoresAntes, 2) << "round(sqrt(6)) = 2 is used as 3";
}

TEST_F(Sectorizacion, BoxCoveringSectorsOfTheGrid) {
    GrafoPrueba b = RedB();
    TResultadoCajas r = SectorizarPorCajas(b.grafo, TCriterioPeso::Topologia, 3, 25, Carpeta());
    EXPECT_EQ(FormatearReal(r.q), "0.253125");
    // B2 is the first junction in list order whose ball has five members, so its ball becomes
    // sector 1.
    EXPECT_EQ(b.Sectores().at(1), (std::vector<std::string>{"A2", "B1", "B2", "B3", "C2"}));
    r = SectorizarPorCajas(b.grafo, TCriterioPeso::Topologia, 3, 4, Carpeta());
    EXPECT_EQ(FormatearReal(r.q), "0.3659375");
    // Eight boxes are merged down to the allowed four; the sizes follow the sector numbers and add
    // up to 25.
    EXPECT_EQ(b.Tamanos(), (std::vector<int>{6, 8, 8, 3}));
    const auto fin = Lineas(ArchivoCajasFin);
    EXPECT_EQ(fin.back(), "Número de Sectores: 4");
    EXPECT_EQ(fin[fin.size() - 2], "Q = 0.3659375");
}

TEST_F(Sectorizacion, CommunitiesOfTheTriangleChain) {
    GrafoPrueba a = RedA();
    TResultadoComunidades r = SectorizarPorComunidades(a.grafo, 1, 6, Carpeta());
    EXPECT_EQ(r.sectores, 2);
    EXPECT_EQ(r.sugerido, 2);
    EXPECT_EQ(FormatearReal(r.q), "0.357142857142857");
    EXPECT_EQ(Lineas(ArchivoComunidades),
              (std::vector<std::string>{"ID Sector", "1 1", "2 1", "3 1", "4 2", "5 2", "6 2", "Q = 0.357142857142857",
                                        "Número de sectores: 2", "Número de sectores sugerido: 2"}));
    EXPECT_EQ(Linea(r.mensaje, 0), "La modularidad (Q) es 0.3571");
    EXPECT_EQ(Linea(r.mensaje, 2), "Número de sectores: 2");
    EXPECT_EQ(Linea(r.mensaje, 3), "Número de sectores sugerido: 2");

    // A maximum of 1 forces a merge past the best Q, yet the suggestion stays at the two sectors
    // where the gains ended.
    r = SectorizarPorComunidades(a.grafo, 1, 1, Carpeta());
    EXPECT_EQ(r.sectores, 1);
    EXPECT_EQ(r.sugerido, 2);

    r = SectorizarPorComunidades(a.grafo, 3, 6, Carpeta());
    EXPECT_EQ(r.sectores, 3);
    // The minimum stops the merging at {1, 2, 3}, {4} and {5, 6}: 8/14 - (49 + 9 + 16)/196 =
    // 38/196. A gain was still available, so there is no suggestion.
    EXPECT_EQ(FormatearReal(r.q), "0.193877551020408");
    EXPECT_EQ(Linea(r.mensaje, 3), "El número de sectores sugerido es menor al mínimo especificado.");
    EXPECT_EQ(Lineas(ArchivoComunidades).back(), "El número de sectores sugerido es menor al mínimo especificado.");
}

TEST_F(Sectorizacion, CommunitiesOfTheGridAndOfSeparateParts) {
    GrafoPrueba b = RedB();
    TResultadoComunidades r = SectorizarPorComunidades(b.grafo, 1, 25, Carpeta());
    EXPECT_EQ(b.Tamanos(), (std::vector<int>{8, 6, 7, 4}));
    EXPECT_EQ(FormatearReal(r.q), "0.4578125");

    GrafoPrueba partes({"a", "b", "c", "d"}, {{"T1", {"a", "b"}}, {"T2", {"c", "d"}}});
    // Sectors without a link between them are not joined, so a maximum of 1 still leaves two. Each
    // holds half the link ends, all internal: Q = 1 - 2 * 0.25 = 0.5.
    r = SectorizarPorComunidades(partes.grafo, 1, 1, Carpeta());
    EXPECT_EQ(r.sectores, 2);
    EXPECT_EQ(FormatearReal(r.q), "0.5");
    const TResultadoCajas c = SectorizarPorCajas(partes.grafo, TCriterioPeso::Topologia, 1, 1, Carpeta());
    EXPECT_EQ(c.sectores, 2);
    EXPECT_EQ(FormatearReal(c.q), "0.5");
    EXPECT_TRUE(Existe(ArchivoCajasPre) && Existe(ArchivoCajasFin));
}

TEST_F(Sectorizacion, NetworksWithoutLinksKeepOneSectorPerJunction) {
    GrafoPrueba sueltas({"a", "b", "c"}, {});
    const TResultadoCajas c = SectorizarPorCajas(sueltas.grafo, TCriterioPeso::Topologia, 3, 1, Carpeta());
    EXPECT_EQ(c.sectores, 3);
    EXPECT_EQ(Lineas(ArchivoCajasFin).at(4), "Q = NAN");
    const TResultadoComunidades r = SectorizarPorComunidades(sueltas.grafo, 1, 1, Carpeta());
    EXPECT_EQ(r.sectores, 3);
    // The first scan already finds nothing to gain, so the suggestion is the starting count.
    EXPECT_EQ(r.sugerido, 3);
    EXPECT_EQ(sueltas.Tamanos(), (std::vector<int>{1, 1, 1}));
    GrafoPrueba vacia({}, {});
    EXPECT_EQ(SectorizarPorComunidades(vacia.grafo, 1, 1, Carpeta()).sectores, 0);
    EXPECT_EQ(SectorizarPorCajas(vacia.grafo, TCriterioPeso::Topologia, 3, 1, Carpeta()).sectores, 0);
}

TEST_F(Sectorizacion, EngineWritesTheFilesOfTheDenseScans) {
    // A fixed seed repeats the same graphs on each run, so the case number in a failure is enough
    // to find it again.
    std::mt19937 azar(20261217);
    for (int caso = 0; caso < 150; ++caso) {
        const int n = 1 + static_cast<int>(azar() % 40);
        const int m = static_cast<int>(azar() % (2 * n + 1));
        std::vector<std::string> ids;
        for (int i = 0; i < n; ++i) ids.push_back("J" + std::to_string(i));
        std::vector<std::pair<std::string, std::pair<std::string, std::string>>> enlaces;
        std::vector<double> caudales;
        const int partes = 1 + static_cast<int>(azar() % 3);
        for (int k = 0; k < m; ++k) {
            const int p = static_cast<int>(azar() % n);
            // About one link in eight is made to join a junction to itself here, an edge case for
            // degrees and internal shares.
            int q = static_cast<int>(azar() % 8 == 0 ? p : azar() % n);
            // Half the time the far end is moved into the group of partes consecutive positions
            // holding p: with p = 7, q = 11 and partes = 3 it becomes 6 + 2 = 8. With partes = 1
            // that is p itself. A result beyond the last junction keeps q.
            if (azar() % 2 == 0) q = p - (p % partes) + (q % partes) < n ? p - (p % partes) + (q % partes) : q;
            enlaces.push_back({"L" + std::to_string(k), {ids[p], ids[q]}});
            // Some links get a parallel twin; the other letter keeps its ID distinct.
            if (azar() % 6 == 0) enlaces.push_back({"M" + std::to_string(k), {ids[p], ids[q]}});
        }
        // Whole flows from -2 to 2 give zeros, both directions and many equal weights, so the
        // rules for ties are put to work.
        for (std::size_t k = 0; k < enlaces.size(); ++k) caudales.push_back(static_cast<double>(azar() % 5) - 2);
        GrafoPrueba g(ids, enlaces, caudales);
        const TCriterioPeso criterio = caso % 2 == 0 ? TCriterioPeso::Topologia : TCriterioPeso::SumQ;
        // Size 0 falls back to the default, and a maximum of 0 below asks for more merging than is
        // possible.
        const int lb = static_cast<int>(azar() % 6);
        const int maximo = static_cast<int>(azar() % (n + 1));
        const int minimo = static_cast<int>(azar() % 4);
        SectorizarPorCajas(g.grafo, criterio, lb, maximo, Carpeta());
        const auto [pre, fin] = referencia::Cajas(g.grafo, criterio, lb, maximo);
        ASSERT_EQ(Leer(Ruta(ArchivoCajasPre)), pre) << "caso " << caso;
        ASSERT_EQ(Leer(Ruta(ArchivoCajasFin)), fin) << "caso " << caso;
        SectorizarPorComunidades(g.grafo, minimo, maximo, Carpeta());
        ASSERT_EQ(Leer(Ruta(ArchivoComunidades)), referencia::Comunidades(g.grafo, minimo, maximo)) << "caso " << caso;
    }
}

class SectoresEnRed : public ControlRedPrueba {};

TEST_F(SectoresEnRed, ReadsTheNetworkAndLeavesTheSectorsOnItsJunctions) {
    RedBasica();
    for (const auto& [id, q] : std::vector<std::pair<std::string, double>>{{"T1", 0.004}, {"T2", -0.003}, {"T3", 0.007}}) {
        Red().GetTubo(id)->SetNumPasos(1);
        Red().GetTubo(id)->SetCaudal(0, q);
    }
    for (const auto& [id, lgh] : std::vector<std::pair<std::string, double>>{{"N1", 2}, {"N2", 3}, {"N3", 5}}) {
        Red().GetNodo(id)->SetNumPasos(1);
        Red().GetNodo(id)->SetLGH(0, lgh);
    }
    TControlVariable::GetInstance().SetCalculoEstatico();
    // Expected values come from the control's own query rather than the numbers set above, so the
    // checks do not depend on the units it returns.
    const auto valor = [&](const char* tipo, const char* variable, const char* id) {
        return control.GetValorVariable(tipo, variable, id);
    };
    TGrafoSectores g = LeerGrafoSectores(control, TCriterioPeso::SumQLGH);
    std::vector<std::string> ids;
    for (const TItem* u : g.uniones) ids.push_back(u->GetID());
    EXPECT_EQ(ids, (std::vector<std::string>{"E1", "N1", "N2", "N3"}));
    ASSERT_EQ(g.M(), 3);
    EXPECT_EQ(g.enlaces[2].inicio, 0);
    EXPECT_EQ(g.enlaces[2].fin, 1);
    const double q1 = valor("TUBO", "CAUDAL", "T1"), q2 = valor("TUBO", "CAUDAL", "T2"), q3 = valor("TUBO", "CAUDAL", "T3");
    EXPECT_EQ(g.caudales, (std::vector<double>{q1, q2, q3}));
    // The weights below take T2 as running backwards, so its sign is settled first.
    ASSERT_LT(q2, 0);
    // T3 feeds N1, while N2 receives T1 and the reversed T2. No flow enters E1 or N3, so their
    // weight is 0.
    EXPECT_EQ(PesosUniones(g, TCriterioPeso::SumQLGH),
              (std::vector<double>{0, q3 * valor("NODO", "LGH", "N1"), (q1 + -q2) * valor("NODO", "LGH", "N2"), 0}));
    EXPECT_TRUE(LeerGrafoSectores(control, TCriterioPeso::Topologia).caudales.empty());

    // This fixture does not derive from CarpetaTemporal, so the test makes its own folder; the
    // process number keeps parallel runs apart.
    const auto carpeta = std::filesystem::temp_directory_path() / ("sectores_red_" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta);
    SectorizarPorComunidades(g, 1, 1, carpeta);
    std::filesystem::remove_all(carpeta);
    // The sectors are read back from the network, not from the deleted files. The network is
    // connected, so a maximum of 1 leaves everything in sector 1.
    for (const char* id : {"N1", "N2", "N3"}) EXPECT_EQ(control.GetValorVariable("NODO", "SECTOR", id), 1) << id;
    EXPECT_EQ(control.GetValorVariable("EMBALSE", "SECTOR", "E1"), 1);
}

}  // namespace
