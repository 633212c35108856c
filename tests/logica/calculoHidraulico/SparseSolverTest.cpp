// Sparse head-system solver: adjacency, assembly, factorisation and its failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "logica/calculoHidraulico/AdjacencyList.h"
#include "logica/calculoHidraulico/ESparseSolver.h"
#include "logica/calculoHidraulico/MatrizDispersaFila.h"
#include "logica/calculoHidraulico/SparseSolver.h"
#include "logica/utilidades/MatrizMatematica.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

using Extremos = std::vector<std::array<int, 2>>;

// Dense M = A21 Dinv A12 + diag(Ee), built the plain way.
TMatrizMatematica MatrizDensa(const Extremos& ext, int nn, const std::vector<double>& Dinv,
                              const std::vector<double>& Ee) {
    // The entries are read before they are first written, so the sums below rely on a new matrix
    // being zero.
    TMatrizMatematica M(nn, nn);
    for (size_t i = 0; i < ext.size(); ++i) {
        const auto [a, b] = ext[i];
        // A negative end is a source, which has no row. A pipe {-1, 0} with Dinv 4 adds 4 to M(0,
        // 0) and nothing else.
        if (a >= 0) M.SetValor(a, a, M.GetValor(a, a) + Dinv[i]);
        if (b >= 0) M.SetValor(b, b, M.GetValor(b, b) + Dinv[i]);
        if (a >= 0 && b >= 0) {
            M.SetValor(a, b, M.GetValor(a, b) - Dinv[i]);
            M.SetValor(b, a, M.GetValor(b, a) - Dinv[i]);
        }
    }
    for (int j = 0; j < nn; ++j) M.SetValor(j, j, M.GetValor(j, j) + Ee[static_cast<size_t>(j)]);
    return M;
}

}  // namespace

TEST(AdjacencyList, RefusesNegativeIndicesAndGrowsBeyondItsSize) {
    TAdjacencyList lista;
    EXPECT_EQ(Mensaje([&] { lista.SetSize(-1); }), "[TAdjacenyList.SetSize] : Tamaño negativo");
    lista.SetSize(2);
    EXPECT_EQ(Mensaje([&] { lista.Add(-1, 0, 1, 0); }), "[TAdjacenyList.Add] : Indice negativo");
    EXPECT_EQ(Mensaje([&] { lista.AddBidirectional(0, -2, 0); }),
              "[TAdjacenyList.AddBidirectional] : Indice de nodo negativo");
    EXPECT_EQ(Mensaje([&] { lista.GetListaDeNodo(2); }), "[TAdjacenyList.GetListaDeNodo] : Indice fuera de rango");
    // Adding grows the list to the highest index plus one, here 4 + 1 = 5, while reading node 2 of
    // a list of size 2 was refused above.
    lista.AddBidirectional(0, 4, 7);
    EXPECT_EQ(lista.GetSize(), 5);
    EXPECT_TRUE(lista.Contiene(4, 0));
    EXPECT_FALSE(lista.Contiene(0, 1));
    // The arc number is stored at both ends, so node 4 also leads back to arc 7.
    EXPECT_EQ(lista.GetListaDeNodo(4).front().Arco, 7);
}

TEST(SparseSolver, ParallelArcsShareOneGraphEdgeAndBothAddToTheMatrix) {
    TSparseSolver s;
    const Extremos ext{{0, 1}, {0, 1}, {-1, 0}, {-1, -1}};
    s.InitHydraulicSystem(ext, 2);
    // The graph holds each pair of neighbours once, which is enough for the structure of the
    // matrix. The arc lists keep every pipe, because each one adds its own Dinv: node 0 has the
    // two parallel pipes and the one to the source.
    EXPECT_EQ(s.GetGrafo().GetListaDeNodo(0).size(), 1u);
    EXPECT_EQ(s.GetAdyacenciaArcos().GetListaDeNodo(0).size(), 3u);
    EXPECT_EQ(s.GetAdyacenciaArcos().GetListaDeNodo(1).size(), 2u);
    // M = [[1+2+4, -(1+2)], [-(1+2), 1+2]], the pipe between sources ignored.
    const std::vector<double> Dinv{1, 2, 4, 1000}, Ee{0, 0}, F{-7, 3};
    std::vector<double> H(2);
    // The system solved is M H = -F, so F = {-7, 3} becomes the right-hand side {7, -3}.
    s.SolveSystem(Dinv, F, Ee, H);
    // 7 H0 - 3 H1 = 7, -3 H0 + 3 H1 = -3  ->  H0 = 1, H1 = 0
    EXPECT_NEAR(H[0], 1, 1e-12);
    EXPECT_NEAR(H[1], 0, 1e-12);
}

TEST(SparseSolver, AgreesWithTheDenseInverseOnARandomLoopedGraph) {
    // A fixed seed gives the same graph and values on each run of a given build.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> nodo(0, 39);
    std::uniform_real_distribution<double> valor(0.1, 10);
    Extremos ext;
    // The chain keeps all 40 junctions connected whatever the random pipes do; those only add
    // loops and parallel arcs. The pipe to the source at junction 17 then ties the whole graph to
    // a fixed head.
    for (int j = 1; j < 40; ++j) ext.push_back({j - 1, j});
    for (int k = 0; k < 60; ++k) ext.push_back({nodo(rng), nodo(rng)});
    ext.push_back({-1, 17});
    // The random pairs can repeat an index, giving a pipe from a junction to itself. They go
    // before Dinv is sized, so that there is one value per remaining pipe.
    std::erase_if(ext, [](const auto& e) { return e[0] == e[1]; });
    std::vector<double> Dinv(ext.size()), Ee(40, 0), F(40);
    for (auto& d : Dinv) d = valor(rng);
    for (auto& f : F) f = valor(rng) - 5;
    // A single non-zero Ee checks that the term reaches the diagonal of its own junction.
    Ee[3] = 0.5;
    TSparseSolver s;
    s.InitHydraulicSystem(ext, 40);
    std::vector<double> H(40);
    s.SolveSystem(Dinv, F, Ee, H);
    TMatrizMatematica M = MatrizDensa(ext, 40, Dinv, Ee), inversa(40, 40);
    inversa.Invertir(M);
    for (int i = 0; i < 40; ++i) {
        double h = 0;
        // Subtracting gives h = -(inverse of M) F, the same sign convention as SolveSystem.
        for (int j = 0; j < 40; ++j) h -= inversa.GetValor(i, j) * F[static_cast<size_t>(j)];
        // The tolerance is relative for heads above 1 in size and absolute below, so heads near
        // zero do not demand impossible precision.
        EXPECT_NEAR(H[static_cast<size_t>(i)], h, 1e-9 * std::max(1.0, std::abs(h))) << i;
    }
    // The factor needs at least its 40 diagonal entries.
    EXPECT_GE(s.GetNoCerosFactor(), 40);
}

TEST(SparseSolver, StorageGrowsWithTheNetworkNotWithItsSquare) {
    // A chain of junctions numbered in random order: an ordering by position would fill the
    // factor; the minimum-degree ordering leaves only the chain's own entries.
    for (int n : {100, 5000}) {
        std::vector<int> orden(static_cast<size_t>(n));
        for (int j = 0; j < n; ++j) orden[static_cast<size_t>(j)] = j;
        std::shuffle(orden.begin(), orden.end(), std::mt19937(3));
        // The source feeds the first junction of the chain, so n junctions make n pipes in series.
        Extremos ext{{-1, orden[0]}};
        for (size_t j = 1; j < orden.size(); ++j) ext.push_back({orden[j - 1], orden[j]});
        TSparseSolver s;
        s.InitHydraulicSystem(ext, n);
        // H copies F while F is still all zeros; the outflow is set afterwards.
        std::vector<double> Dinv(ext.size(), 1), Ee(static_cast<size_t>(n), 0), F(static_cast<size_t>(n), 0), H(F);
        F[static_cast<size_t>(orden.back())] = 1;
        s.SolveSystem(Dinv, F, Ee, H);
        // There are n diagonal entries and n - 1 below them: 199 for n = 100. A single filled
        // entry would break the equality.
        EXPECT_EQ(s.GetNoCerosFactor(), 2L * n - 1) << n;
        // A unit outflow at the far end: the head drops by one per pipe.
        EXPECT_NEAR(H[static_cast<size_t>(orden.back())], -n, 1e-9 * n) << n;
    }
}

TEST(SparseSolver, KeepsItsStructureWhileTheEndsDoNotChange) {
    TSparseSolver s;
    Extremos ext{{-1, 0}, {0, 1}};
    s.InitHydraulicSystem(ext, 2);
    s.InitHydraulicSystem(ext, 2);
    // The second call has the same ends and count, so the first analysis is kept.
    EXPECT_EQ(s.GetNumAnalisis(), 1);
    ext.push_back({1, -1});
    s.InitHydraulicSystem(ext, 2);
    EXPECT_EQ(s.GetNumAnalisis(), 2);
    // The ends are unchanged here, but another junction count also calls for a new analysis.
    s.InitHydraulicSystem(ext, 3);
    EXPECT_EQ(s.GetNumAnalisis(), 3);
}

TEST(SparseSolver, JunctionsWithoutASourceGiveTheNestedPositiveDefinitenessMessage) {
    TSparseSolver s;
    // Junctions 1 and 2 reach no source.
    const Extremos ext{{-1, 0}, {1, 2}};
    // The structure alone is accepted; the failure appears only when the numbers are factorised.
    // The block of junctions 1 and 2 is [[1, -1], [-1, 1]], whose second pivot is 1 - 1 = 0.
    s.InitHydraulicSystem(ext, 3);
    std::vector<double> Dinv{1, 1}, Ee(3, 0), F(3, 1), H(3);
    try {
        s.SolveSystem(Dinv, F, Ee, H);
        FAIL();
    } catch (const ESparseSolver& e) {
        // Each layer the exception passes through appends its own name, so the double space and
        // the trailing space belong to the expected text.
        EXPECT_STREQ(e.what(),
                     "[TSSMatrix.NumericalFactorization] :La matriz no es positivamente definida"
                     " [TSSMatrix.NumericalFactorization]  [TSparseSolver.SolveSystem] ");
    }
}

TEST(SparseSolver, AnIsolatedLoopIsRefusedWhateverRoundingLeavesInItsLastPivot) {
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> valor(0.01, 100);
    // Junctions 1 to 4 form a loop with a branch and no source, so their block is singular. In
    // exact arithmetic its last pivot is zero, but rounding may leave a tiny value of either sign,
    // so a test for a positive pivot alone would let some of the 200 draws through.
    const Extremos ext{{-1, 0}, {1, 2}, {2, 3}, {3, 1}, {3, 4}};
    TSparseSolver s;
    s.InitHydraulicSystem(ext, 5);
    std::vector<double> Dinv(ext.size()), Ee(5, 0), F(5, 1), H(5);
    for (int prueba = 0; prueba < 200; ++prueba) {
        for (auto& d : Dinv) d = valor(rng);
        // The solver is analysed once and used again after each throw.
        EXPECT_THROW(s.SolveSystem(Dinv, F, Ee, H), ESparseSolver) << prueba;
    }
}

TEST(SparseSolver, AJunctionIndexBeyondTheCountIsRefused) {
    TSparseSolver s;
    const Extremos ext{{0, 5}};
    // Index 5 does not fit 2 junctions and is refused at the analysis, before any values are
    // given.
    EXPECT_THROW(s.InitHydraulicSystem(ext, 2), ESparseSolver);
}

TEST(MatrizDispersaFila, ProductsAndTransposeFollowTheEntries) {
    TMatrizDispersaFila A(2, 3);
    // The column comes first, then the row: this is A(0, 0) = -1, and the next two both fall on
    // row 0, column 2.
    A.AgregarElemento(0, 0, -1);
    A.AgregarElemento(2, 0, 1);
    A.AgregarElemento(2, 0, 1);  // never merged
    A.AgregarElemento(1, 1, 4);
    EXPECT_EQ(A.GetNumElementos(), 4);
    TMatrizMatematica M(1, 3);
    M.SetValor(0, 0, 1);
    M.SetValor(0, 1, 2);
    M.SetValor(0, 2, 3);
    EXPECT_DOUBLE_EQ(A.ProductoFila(0, 0, M), -1 + 3 + 3);
    TMatrizMatematica P(1, 2);
    A.ProductoPorTranspuesta(M, P);
    // P is M times the transpose of A, so P(0, 1) is row 1 of A against M: 4 * 2 = 8.
    EXPECT_DOUBLE_EQ(P.GetValor(0, 1), 8);
    // malP has two rows where the product has one; malM has two columns where A has three.
    TMatrizMatematica malP(2, 2), malM(1, 2);
    EXPECT_THROW(A.ProductoPorTranspuesta(M, malP), NalvoAssertionError);
    EXPECT_THROW(A.ProductoPorTranspuesta(malM, P), NalvoAssertionError);
    TMatrizDispersaFila T(0, 0);
    A.CopiarTranspuesta(T);
    EXPECT_EQ(T.GetNumFilas(), 3);
    EXPECT_EQ(T.GetNumColumnas(), 2);
    const std::vector<double> v{10, 100};
    // Row 2 of the transpose holds the two unmerged ones from row 0 of A, so the product is 1 * 10
    // + 1 * 10 and the 100 takes no part.
    EXPECT_DOUBLE_EQ(T.ProductoVector(2, v), 20);
    A.Limpiar();
    EXPECT_EQ(A.GetNumElementos(), 0);
    // Clearing removes the entries but keeps the rows, so row 0 can still be asked for.
    EXPECT_TRUE(A.GetFila(0).empty());
}
