// Harmony search design: the penalised cost, the memory's best and worst, the offer of an
// improvised harmony, improvisation, the initial memory, the trace files and whole runs.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "logica/diseno/HarmonySearch.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/ModeloProgresoProceso.h"
#include "tests/logica/diseno/ControlDisenoPrueba.h"
#include "tests/logica/diseno/RedHanoi.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

// Runs the harmony search on a small three-pipe network and on the Hanoi one, and compares its
// memory, costs, trace files and final diameters with values worked out separately. The design
// object, the random generator and the hydraulic controller are shared by the process, so the
// fixture puts the first two into a known state around each test. Some tests load a memory by hand
// and call single steps on it. Others call a whole design run and then read the memory, the costs,
// the table of best harmonies and the pipes it leaves behind.
constexpr const char* kArchivos[] = {THarmonySearch::kArchivoParametros, THarmonySearch::kMemoriaInicial,
                                     THarmonySearch::kCostosIniciales,   THarmonySearch::kMemoriaFinal,
                                     THarmonySearch::kCostosFinales,     THarmonySearch::kMejoresArmonias};

TVector Vector(const std::vector<double>& Valores) {
    TVector v(static_cast<int>(Valores.size()));
    for (size_t i = 0; i < Valores.size(); ++i) v.AsignarValor(static_cast<int>(i), Valores[i]);
    return v;
}

std::vector<double> Valores(const TVector& V) {
    std::vector<double> v;
    for (int i = 0; i < V.Longitud(); ++i) v.push_back(V.DarValor(i));
    return v;
}

// Takes the column count from the matrix as a whole, so it needs a row that holds that many cells.
// A row added by SetNumeroFilas holds just one, and reading it this way would raise the range
// error until SetNumeroColumnas evens the rows.
std::vector<double> Fila(const TMatrix& M, int I) {
    std::vector<double> v;
    for (int j = 0; j < M.NumeroColumnas(); ++j) v.push_back(M.DarValor(I, j));
    return v;
}

// A matrix file as the run should write it: a line a row, each cell followed by a TAB.
std::string Texto(const TMatrix& M) {
    std::string t;
    for (int i = 0; i < M.NumeroFilas(); ++i) {
        for (double v : Fila(M, i)) t += FormatearReal(v) + "\t";
        t += "\r\n";
    }
    return t;
}

// Costs go one to a line with the TAB before the line end, which is the text the matrix version
// gives for a matrix of one column.
std::string Texto(const std::vector<double>& Costos) {
    std::string t;
    for (double c : Costos) t += FormatearReal(c) + "\t\r\n";
    return t;
}

// Holds the shared search object and a fresh network for each test. The members are built before
// the constructor body runs, so the body can already set up both of them.
class HarmonySearchPrueba : public ControlDisenoPrueba {
protected:
    // The reset comes first because it would otherwise undo the settings below. The fixed seed
    // makes runs repeatable. With TMA 5 and NI 40, a run fills five memory rows and then
    // improvises 40 - 5 = 35 times.
    HarmonySearchPrueba() {
        hs.Reiniciar();
        TAleatorio::GetInstance().SetSemillaCorridas(5);
        // R feeds A, A feeds B and C; T1 is not commercial.
        r.Embalse("R", 60).Nodo("A", 10, 0.02).Nodo("B", 12, 0.01).Nodo("C", 8, 0.015);
        // T1 starts at 0.31 on purpose: a run has to bring it to a commercial size, and a failed
        // run has to give back exactly 0.31.
        r.Tubo("T1", "R", "A", 500, 0.31).Tubo("T2", "A", "B", 400, 0.2).Tubo("T3", "A", "C", 400, 0.2);
        hs.SetTMA(5);
        hs.SetNI(40);
        hs.SetPresionMinima(20);
    }
    // Clears the settings and the fixed seed, since both live in shared objects and would reach
    // the tests that follow.
    ~HarmonySearchPrueba() override {
        hs.Reiniciar();
        TAleatorio::GetInstance().SetSemillaCorridas(std::nullopt);
    }

    // The construction cost and the penalty of the diameters, by a steady run of their own.
    double CostoEsperado(const std::vector<double>& D, double Pmin) {
        // Pipes are numbered from 1 and the vector from 0, hence the shift. The diameters stay in
        // the network after the call.
        for (int i = 1; i <= 3; ++i) r.red->GetTuboPorIndice(i)->SetDiametro(D[static_cast<size_t>(i - 1)]);
        // The steady run has to come after the diameters are set and before the pressures are
        // read, or the penalty would belong to another design.
        TControlCalculoHidraulico::GetInstance().Calcular(0, *r.red);
        double c = TCalculadorCosto().CalcularCostoRed(*r.red);
        bool infactible = false;
        for (int j = 1; j <= r.red->GetCountNodos(); ++j) {
            const double p = r.red->GetPresionNodo(j);
            if (p < Pmin) {
                // Each junction short of pressure adds its own penalty. With Pmin 20 and a
                // pressure of 15 it is 5 * 5 * 1000 + 100000 = 125000.
                c += (Pmin - p) * (Pmin - p) * 1000 + 100000;
                infactible = true;
            }
        }
        // The sign carries the feasibility: a negative result is an infeasible design whose
        // penalised cost is the magnitude. Evaluar uses the same convention, so the two can be
        // compared directly.
        return infactible ? -c : c;
    }

    THarmonySearch& hs = THarmonySearch::GetInstance();
    RedDiseno r;
    TModeloProgresoProceso progreso;
};

// Valid positions run from 0 to the size minus 1, and both a position equal to the size and a
// negative one raise the same message.
TEST(VectorMatrix, PosicionesYTamanos) {
    TVector v(3);
    EXPECT_EQ(v.Longitud(), 3);
    EXPECT_EQ(Mensaje([&] { v.DarValor(3); }), "La posición está fuera del rango");
    EXPECT_EQ(Mensaje([&] { v.AsignarValor(-1, 1); }), "La posición está fuera del rango");
    v.AsignarValor(2, 7);
    // Growing keeps the values held and fills with zeros, so the 7 stays at position 2. The later
    // cut to two drops it.
    v.CambiarLongitud(5);
    EXPECT_EQ(Valores(v), (std::vector<double>{0, 0, 7, 0, 0}));
    v.CambiarLongitud(2);
    EXPECT_EQ(Valores(v), (std::vector<double>{0, 0}));

    TMatrix m(2, 3);
    EXPECT_EQ(m.NumeroFilas(), 2);
    EXPECT_EQ(m.NumeroColumnas(), 3);
    m.AsignarValor(1, 2, 4);
    EXPECT_EQ(Mensaje([&] { m.DarValor(1, 3); }), "La posición está fuera del rango");
    EXPECT_EQ(Mensaje([&] { m.DarValor(2, 0); }), "La posición está fuera del rango");
    // More rows keep the rows held; each new row holds one 0.
    m.SetNumeroFilas(4);
    EXPECT_EQ(Fila(m, 1), (std::vector<double>{0, 0, 4}));
    EXPECT_EQ(m.DarValor(3, 0), 0);
    EXPECT_EQ(Mensaje([&] { m.DarValor(3, 1); }), "La posición está fuera del rango");
    // The column count stays at 3 although the two new rows hold a single cell each.
    EXPECT_EQ(m.NumeroColumnas(), 3);
    // Setting the column count evens out the rows: row 3 goes from one cell to two, the new one
    // being 0.
    m.SetNumeroColumnas(2);
    EXPECT_EQ(Fila(m, 3), (std::vector<double>{0, 0}));
    m.SetNumeroFilas(1);
    EXPECT_EQ(m.NumeroFilas(), 1);
    // With no rows there are no columns to report, so the 5 asked for reads back as 0.
    m.Dimensionar(0, 5);
    EXPECT_EQ(m.NumeroColumnas(), 0);
}

TEST_F(HarmonySearchPrueba, ValoresPredeterminados) {
    // Values away from the defaults are set first, here and in the fixture (TMA 5, NI 40), so that
    // the checks show they were really put back.
    hs.SetTCMA(0.1);
    hs.SetEnjambreParticulas(true);
    hs.SetValoresPredeterminados();
    EXPECT_EQ(hs.GetTMA(), 30);
    EXPECT_EQ(hs.GetTCMA(), 0.9);
    EXPECT_EQ(hs.GetTEP(), 0.5);
    EXPECT_EQ(hs.GetTAT(), 0.05);
    EXPECT_EQ(hs.GetNI(), 10000);
    EXPECT_EQ(hs.GetPA(), 1000);
    EXPECT_EQ(hs.GetPB(), 100000);
    EXPECT_FALSE(hs.GetEnjambreParticulas());
    EXPECT_FALSE(hs.GetMemoriaInicialAleatoria());
    EXPECT_EQ(hs.GetPresionMinima(), 20);
}

// Evaluar receives only diameters, so a run comes first to give the search its network. NI equal
// to TMA keeps that run down to filling the memory.
TEST_F(HarmonySearchPrueba, CostoPenalizado) {
    hs.SetNI(5);
    hs.Disenar(*r.red, progreso);
    struct Caso {
        std::vector<double> d;
        double pmin;
    };
    // The third case is infeasible whatever the diameters: B lies at 12 under a head of 60, so its
    // pressure cannot pass 48, short of 49.9 by at least 1.9.
    for (const Caso& c : {Caso{{0.3, 0.2, 0.2}, 20}, Caso{{0.1, 0.05, 0.075}, 45}, Caso{{0.5, 0.4, 0.4}, 49.9}}) {
        hs.SetPresionMinima(c.pmin);
        const double esperado = CostoEsperado(c.d, c.pmin);
        // The tolerance is relative, because the penalties make the costs differ widely in size
        // between cases.
        EXPECT_NEAR(hs.Evaluar(Vector(c.d)), esperado, 1e-9 * std::fabs(esperado)) << c.pmin;
    }
    hs.SetPresionMinima(45);
    // One junction short of pressure already adds 100000 to a positive construction cost, so the
    // signed result must lie below -100000.
    EXPECT_LT(hs.Evaluar(Vector({0.1, 0.05, 0.075})), -100000);
    hs.SetPresionMinima(0);
    EXPECT_GT(hs.Evaluar(Vector({0.3, 0.2, 0.2})), 0);
}

TEST_F(HarmonySearchPrueba, MejorPeorYOferta) {
    TMatrix memoria(5, 1);
    hs.SetTMA(5);
    // The costs go in signed and are held as magnitudes plus a flag: -3 becomes cost 3 with flag
    // 1.
    hs.SetMemoria(memoria, {5, -3, 3, 9, -9});
    // Rows 1 and 2 tie at 3 and the first one wins, although it is the infeasible one. The
    // comparison uses the magnitude alone. In the same way, row 3 is the worst, ahead of the equal
    // row 4.
    EXPECT_EQ(hs.Mejor(), 1);
    EXPECT_EQ(hs.Peor(), 3);
    EXPECT_EQ(hs.GetInfactibles(), (std::vector<double>{0, 1, 0, 0, 1}));
    EXPECT_EQ(hs.GetCostos(), (std::vector<double>{5, 3, 3, 9, 9}));
    // Equal to the worst: refused; cheaper: in the first worst row's place.
    EXPECT_FALSE(hs.Ofrecer(Vector({1}), 9));
    // The offer is signed as well: 8 is below the worst cost of 9, so row 3 takes it with its
    // infeasible flag set.
    EXPECT_TRUE(hs.Ofrecer(Vector({1}), -8));
    EXPECT_EQ(hs.GetCostos(), (std::vector<double>{5, 3, 3, 8, 9}));
    EXPECT_EQ(hs.GetInfactibles(), (std::vector<double>{0, 1, 0, 1, 1}));
    EXPECT_EQ(hs.GetMemoria().DarValor(3, 0), 1);
    // trunc(5 / 5) + 1 = 2 rows of one cost at most.
    EXPECT_FALSE(hs.Ofrecer(Vector({2}), 3));
    // Only row 0 costs 5 so far, so a second row of that cost is allowed. It replaces row 4, now
    // the worst at 9, while the offer at 3 was refused because two rows already had that cost.
    EXPECT_TRUE(hs.Ofrecer(Vector({2}), 5));
    EXPECT_EQ(hs.GetCostos(), (std::vector<double>{5, 3, 3, 8, 5}));
    // The worst is now row 3 at 8. Cost 1 takes its place and becomes the best, so the index of
    // the best has to move to 3 too.
    EXPECT_TRUE(hs.Ofrecer(Vector({3}), 1));
    EXPECT_EQ(hs.Mejor(), 3);
    EXPECT_EQ(hs.GetIndiceMejor(), 3);
}

// The limit for 30 rows is trunc(30 / 5) + 1 = 7 of one cost. Seven rows at 10 are already there,
// so an eighth is refused although it is cheaper than the worst.
TEST_F(HarmonySearchPrueba, OctavaArmoniaDeUnMismoCostoRechazadaConMemoriaDeTreinta) {
    hs.SetTMA(30);
    std::vector<double> costos(30, 100);
    for (int i = 0; i < 7; ++i) costos[static_cast<size_t>(i)] = 10;
    hs.SetMemoria(TMatrix(30, 1), costos);
    EXPECT_FALSE(hs.Ofrecer(Vector({1}), 10));
    // With row 6 back at 100 only six rows cost 10, so the offer is accepted. Row 6 is also the
    // first of the worst rows, which is why the new cost is looked for there.
    costos[6] = 100;
    hs.SetMemoria(TMatrix(30, 1), costos);
    EXPECT_TRUE(hs.Ofrecer(Vector({1}), 10));
    EXPECT_EQ(hs.GetCostos()[6], 10);
}

TEST_F(HarmonySearchPrueba, ImprovisacionSegunSusTasas) {
    // Row k, column i holds 1000 k + i: not a commercial diameter.
    TMatrix memoria(5, 40);
    for (int k = 0; k < 5; ++k)
        for (int i = 0; i < 40; ++i) memoria.AsignarValor(k, i, 1000 * k + i);
    hs.SetMemoria(memoria, {5, 4, 1, 3, 2});
    // Improvisar is called here with no design run before it, so the generator is seeded directly.
    TAleatorio::GetInstance().SembrarCorrida();

    // At a memory rate of 0 no value may come from the memory, so each one has to be a commercial
    // diameter.
    hs.SetTCMA(0);
    for (double v : Valores(hs.Improvisar())) EXPECT_TRUE(ap.EsComercial(v)) << v;

    // At a memory rate of 1 with no pitch adjustment, each value has to be an unchanged copy from
    // its own column of some row.
    hs.SetTCMA(1);
    hs.SetTAT(0);
    std::set<int> filas;
    for (int n = 0; n < 5; ++n) {
        const auto h = Valores(hs.Improvisar());
        for (int i = 0; i < 40; ++i) {
            // Recovers the row a value came from: 3007 in column 7 gives 3. A value from another
            // column leaves a fraction, for example 3008 in column 7 gives 3.001, and fails the
            // check below.
            const double k = (h[static_cast<size_t>(i)] - i) / 1000;
            ASSERT_EQ(k, std::trunc(k)) << i;
            filas.insert(static_cast<int>(k));
        }
    }
    // Five harmonies of 40 values make 200 draws, enough for each of the five rows to turn up.
    EXPECT_EQ(filas, (std::set<int>{0, 1, 2, 3, 4}));

    // The swarm step always: the best row.
    hs.SetEnjambreParticulas(true);
    hs.SetTEP(1);
    // Row 2 has the lowest of the loaded costs, 1, so the whole harmony must be a copy of it.
    EXPECT_EQ(Valores(hs.Improvisar()), Fila(memoria, 2));
}

TEST_F(HarmonySearchPrueba, MemoriaInicialDelDisenoActual) {
    hs.SetTMA(12);
    hs.SetNI(12);
    hs.Disenar(*r.red, progreso);
    const TMatrix& m = hs.GetMemoria();
    ASSERT_EQ(m.NumeroFilas(), 12);
    // Row 0 is the current design brought to commercial sizes: T1 goes from 0.31 to 0.3 and the
    // other two stay.
    EXPECT_EQ(Fila(m, 0), (std::vector<double>{0.3, 0.2, 0.2}));
    // The widest move allowed around row 0, counted in positions of the diameter list. The
    // division is whole: 20 sizes would give 6 + 1 = 7.
    const int paso = ap.GetNumDiametros() / 3 + 1;
    bool alguno = false;
    for (int k = 1; k < 12; ++k)
        for (int i = 0; i < 3; ++i) {
            const int d = ap.GetIndiceDiametro(m.DarValor(k, i)) - ap.GetIndiceDiametro(m.DarValor(0, i));
            EXPECT_LE(std::abs(d), paso) << k << " " << i;
            // Asks for at least one move of more than one position. Without it, a memory made of
            // near copies of row 0 would pass the limit above.
            alguno = alguno || std::abs(d) > 1;
        }
    EXPECT_TRUE(alguno);
    // NI = TMA: the memory alone, the table's first row, no improvisation.
    EXPECT_EQ(hs.GetTablaMejores().NumeroFilas(), 1);
    EXPECT_EQ(progreso.GetPaso(), 1);
    EXPECT_EQ(hs.GetMejorArmonia()[0], 12);
    // The pair holds the improvisation count and the infeasibility flag of the best row.
    EXPECT_EQ(hs.GetMejorArmonia()[1], hs.GetInfactibles()[static_cast<size_t>(hs.GetIndiceMejor())]);
}

TEST_F(HarmonySearchPrueba, UnaCorridaCompleta) {
    hs.Disenar(*r.red, progreso);
    // One progress step for the initial memory and one for each of the 35 improvisations.
    EXPECT_EQ(progreso.GetPaso(), 1 + 35);
    // Forty harmonies are evaluated, five from the memory and 35 improvised, and there is one
    // steady run more.
    EXPECT_EQ(TControlCalculoHidraulico::GetInstance().GetNumeroCalculos(), 41);
    const int mejor = hs.GetIndiceMejor();
    const auto best = Fila(hs.GetMemoria(), mejor);
    // The run must leave the pipes at the best row's diameters, not at those of the last harmony
    // tried.
    EXPECT_EQ(Diametros(r), best);
    EXPECT_EQ(hs.GetMejorArmonia(),
              (std::array<int, 2>{40, static_cast<int>(hs.GetInfactibles()[static_cast<size_t>(mejor)])}));
    // The network's results are the best design's.
    const double pmin = r.red->GetPresionMinima();
    EXPECT_DOUBLE_EQ(PresionMinima(r), pmin);
    // The table: the best harmony of every improvisation with its cost, never rising.
    const TMatrix& tabla = hs.GetTablaMejores();
    // One row for the initial memory and one per improvisation, 1 + 35. The columns are the three
    // diameters followed by the cost.
    ASSERT_EQ(tabla.NumeroFilas(), 36);
    ASSERT_EQ(tabla.NumeroColumnas(), 4);
    for (int i = 1; i < 36; ++i) EXPECT_LE(tabla.DarValor(i, 3), tabla.DarValor(i - 1, 3));
    auto ultima = Fila(tabla, 35);
    EXPECT_EQ(ultima.back(), hs.GetCostos()[static_cast<size_t>(mejor)]);
    // Takes the cost off the end so that the remaining three diameters can be compared with the
    // best row.
    ultima.pop_back();
    EXPECT_EQ(ultima, best);
}

// Covers both forms of the parameter file: the swarm and the random start are switched together,
// and the TEP line appears only with the swarm on.
TEST_F(HarmonySearchPrueba, LosSeisArchivos) {
    for (bool enjambre : {false, true}) {
        hs.SetEnjambreParticulas(enjambre);
        hs.SetMemoriaInicialAleatoria(enjambre);
        hs.Disenar(*r.red, progreso);
        const std::string parametros = std::string("TMA = 5\r\nTCMA = 0.9\r\nTAT = 0.05\r\n") +
                                       (enjambre ? "Enjambre de partículas activo: Sí\r\nTEP = 0.5\r\n"
                                                 : "Enjambre de partículas activo: No\r\n") +
                                       "Número máximo de improvisaciones = 40\r\nPresión mínima de diseño = 20\r\n"
                                       "Parámetro a de penalización = 1000\r\nParámetro b de penalización = 100000\r\n"
                                       "Generación inicial: " +
                                       (enjambre ? "Aleatoria" : "Diseño actual") + "\r\n";
        EXPECT_EQ(Leer(THarmonySearch::kArchivoParametros), parametros);
        EXPECT_EQ(Leer(THarmonySearch::kMemoriaFinal), Texto(hs.GetMemoria()));
        EXPECT_EQ(Leer(THarmonySearch::kCostosFinales), Texto(hs.GetCostos()));
        EXPECT_EQ(Leer(THarmonySearch::kMejoresArmonias), Texto(hs.GetTablaMejores()));
        const std::string inicial = Leer(THarmonySearch::kMemoriaInicial);
        // By now the memory holds the final harmonies, so the initial file has nothing to be
        // compared with and only its lines are counted, one per row of TMA 5.
        EXPECT_EQ(std::count(inicial.begin(), inicial.end(), '\n'), 5);
    }
    // One seed, the same six files.
    std::vector<std::string> primera;
    // The texts are kept before the next run writes the same file names again. They come from the
    // last pass of the loop, with the swarm and the random start on.
    for (const char* a : kArchivos) primera.push_back(Leer(a));
    // The previous run left its best design in the pipes. The starting diameters are put back so
    // that the second run begins from the same network.
    r.red->GetTuboPorIndice(1)->SetDiametro(0.31);
    r.red->GetTuboPorIndice(2)->SetDiametro(0.2);
    r.red->GetTuboPorIndice(3)->SetDiametro(0.2);
    hs.Disenar(*r.red, progreso);
    for (size_t i = 0; i < std::size(kArchivos); ++i) EXPECT_EQ(Leer(kArchivos[i]), primera[i]) << kArchivos[i];
}

TEST_F(HarmonySearchPrueba, RechazosYFallas) {
    const auto diametros = Diametros(r);
    // NI counts the memory's rows too, so 4 is too few for a memory of 5. The refusal must come
    // before a trace file is written or a pipe is touched.
    hs.SetNI(4);
    EXPECT_EQ(Mensaje([&] { hs.Disenar(*r.red, progreso); }),
              "El número de improvisaciones debe ser mayor que el tamaño de la memoria armónica.");
    EXPECT_FALSE(std::filesystem::exists(THarmonySearch::kArchivoParametros));
    EXPECT_EQ(Diametros(r), diametros);

    // A run failing at its twelfth steady run: every pipe as before, T1 not commercial.
    hs.SetNI(40);
    // The first five harmonies fill the memory, so the twelfth steady run falls among the
    // improvisations, when the pipes already hold trial diameters.
    FallarEnCalculo(12);
    EXPECT_EQ(Mensaje([&] { hs.Disenar(*r.red, progreso); }), "Falla inyectada");
    // Restoring means the exact earlier values, not the nearest commercial ones: T1 must be back
    // at 0.31.
    EXPECT_EQ(Diametros(r), diametros);
}

TEST_F(HarmonySearchPrueba, HanoiDesdeTodosLosTubosEnCuarentaPulgadas) {
    hanoi::PrepararDiseno();
    // Needs PrepararDiseno first, because the default diameter is the largest of the set selected
    // at that moment.
    auto red = hanoi::CrearRed();
    hs.SetPresionMinima(hanoi::kPresionMinima);
    hs.SetTMA(5);
    hs.SetNI(5);
    hs.Disenar(*red, progreso);
    // Row 0 is the current design, feasible at its known cost.
    EXPECT_EQ(Fila(hs.GetTablaMejores(), 0).size(), 35u);
    // Comparing the ratio with 1 makes the tolerance relative: 1e-6 of 10969815 is about 11 cost
    // units.
    EXPECT_NEAR(hs.GetCostos()[0] / hanoi::kCostoTodo40, 1, 1e-6);
    EXPECT_EQ(hs.GetInfactibles()[0], 0);
    EXPECT_EQ(hs.GetMemoria().DarValor(0, 0), ap.GetDiametroMaximo());
    EXPECT_LE(hs.GetCostos()[static_cast<size_t>(hs.GetIndiceMejor())], hs.GetCostos()[0]);
    EXPECT_EQ(hs.GetMejorArmonia()[1], 0);
}

}  // namespace
