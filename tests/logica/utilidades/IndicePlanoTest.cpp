/*
 * Checks a spatial index of boxes against a plain scan of all of them. The index may return more
 * candidates than needed but may not miss a box that meets the query, so only omissions, order and
 * repeats are tested. One helper builds the index and makes the comparison for random and
 * degenerate boxes alike.
 */
#include "logica/utilidades/IndicePlano.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using TCaja = TIndicePlano::TCaja;

// Touching counts as meeting: a box that ends at x = 5 meets a query that starts there. A
// comparison with NaN is false, so a NaN bound excludes nothing.
bool CajaCortaConsulta(const TCaja& C, const TCaja& Q) {
    return !(C.xMax < Q.xMin || C.xMin > Q.xMax || C.yMax < Q.yMin || C.yMin > Q.yMax);
}

// Every box that meets the query is among the candidates, which come ascending and once each.
void VerificarCandidatos(const std::vector<TCaja>& Cajas, const TCaja& Q) {
    const TIndicePlano indice(Cajas);
    std::vector<int> candidatos;
    indice.Candidatos(Q.xMin, Q.yMin, Q.xMax, Q.yMax, candidatos);
    EXPECT_TRUE(std::is_sorted(candidatos.begin(), candidatos.end()));
    EXPECT_EQ(std::adjacent_find(candidatos.begin(), candidatos.end()), candidatos.end());
    for (size_t i = 0; i < Cajas.size(); ++i) {
        // A box with a non-finite xMin or yMax cannot be placed, so it is demanded as a candidate
        // for every query.
        const bool finita = std::isfinite(Cajas[i].xMin) && std::isfinite(Cajas[i].yMax);
        if (finita && !CajaCortaConsulta(Cajas[i], Q)) continue;
        EXPECT_TRUE(std::binary_search(candidatos.begin(), candidatos.end(), static_cast<int>(i))) << i;
    }
}

TEST(IndicePlano, LasCajasQueCortanLaConsultaSonCandidatas) {
    std::mt19937 azar(7);
    std::uniform_real_distribution<double> pos(-500, 500), largo(0, 60);
    std::vector<TCaja> cajas;
    for (int i = 0; i < 2000; ++i) {
        const double x = pos(azar), y = pos(azar);
        // Every third box has no width and every fifth no height, so every fifteenth is a single
        // point.
        cajas.push_back({x, y, x + (i % 3 == 0 ? 0 : largo(azar)), y + (i % 5 == 0 ? 0 : largo(azar))});
    }
    cajas.push_back({-500, -500, 500, 500});  // over every cell
    cajas.push_back({NAN, 0, NAN, 0});
    for (int k = 0; k < 200; ++k) {
        // The factor takes the centres out to 600 on either side, past the corners drawn within
        // 500, so some queries fall on the border or outside.
        const double x = pos(azar) * 1.2, y = pos(azar) * 1.2, r = largo(azar) / 4;
        VerificarCandidatos(cajas, {x - r, y - r, x + r, y + r});
    }
    // A query far from everything, one over the whole plane, one with NaN and one whose minimum
    // exceeds its maximum.
    for (const TCaja& q : {TCaja{-1e9, -1e9, -9e8, -9e8}, TCaja{-INFINITY, -INFINITY, INFINITY, INFINITY},
                           TCaja{NAN, 0, NAN, 0}, TCaja{5, 5, 4, 4}})
        VerificarCandidatos(cajas, q);
}

TEST(IndicePlano, CasosDegenerados) {
    const std::vector<std::vector<TCaja>> casos = {
        {},
        {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}},  // every box on one point
        {{0, 3, 10, 3}, {2, 3, 4, 3}},               // no height
        {{INFINITY, 0, INFINITY, 0}},
    };
    for (const auto& cajas : casos) {
        VerificarCandidatos(cajas, {0, 0, 5, 5});
        VerificarCandidatos(cajas, {1, 1, 1, 1});
        VerificarCandidatos(cajas, {100, 100, 200, 200});
    }
}

}  // namespace
