// The uniform generator, the one-cut mask, the ranking, the parent picks, the individuals'
// gene sources and the reproduction probabilities.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/diseno/Calificador.h"
#include "logica/diseno/GeneracionDisenoGenetico.h"
#include "tests/logica/diseno/GeneticoPrueba.h"
#include "tests/logica/utilidades/MensajePrueba.h"

using UniformePrueba = GeneticoPrueba;

TEST_F(UniformePrueba, LaSecuenciaSigueDeUnObjetoAlSiguiente) {
    // Each value to its last digit shown.
    const std::string esperados[] = {"0.482928", "0.0011188", "0.146739", "0.407766",
                                     "0.959674", "0.665440",  "0.0755395", "0.427949"};
    std::vector<double> obtenidos;
    {
        // The inner block destroys this object before the next is built, and that is when the
        // sequence passes on: the next object starts at the second value.
        TUnif01Persist u;
        obtenidos.push_back(u.Generar());
    }
    // Four more objects, three drawing two values and the last one drawing one, which with the
    // first draw makes 1 + 6 + 1 = 8.
    for (int objeto = 0; objeto < 7; objeto += 2) {
        TUnif01Persist u;
        obtenidos.push_back(u.Generar());
        if (objeto < 6) obtenidos.push_back(u.Generar());
    }
    ASSERT_EQ(obtenidos.size(), std::size(esperados));
    for (std::size_t i = 0; i < obtenidos.size(); ++i) {
        // Taking off the "0." leaves the number of decimals. "0.0011188" has 7, so its tolerance
        // is 0.5e-7, while "0.482928" with 6 gets 0.5e-6.
        const auto decimales = static_cast<double>(esperados[i].size() - 2);
        EXPECT_NEAR(obtenidos[i], std::stod(esperados[i]), 0.5 * std::pow(10, -decimales)) << i;
    }
}

TEST_F(UniformePrueba, DosObjetosVivosRepitenLaSecuencia) {
    TUnif01Persist a;
    TUnif01Persist b;
    // Neither object has ended, so nothing was passed on between them and both start from the same
    // stored state.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a.Generar(), b.Generar()) << i;
}

TEST_F(UniformePrueba, LosValoresQuedanEnCeroUno) {
    TUnif01Persist u;
    for (int i = 0; i < 100000; ++i) {
        const double x = u.Generar();
        ASSERT_GE(x, 0);
        // 1 itself is excluded, so a draw scaled by n and truncated stays a valid index from 0 to
        // n - 1.
        ASSERT_LT(x, 1);
    }
}

TEST_F(UniformePrueba, LaBaseSinNormalizarDaElRestoReal) {
    TUniforme u(10, 3, 7, 2);
    // The arguments are modulus 10, increment 3, multiplier 7 and seed 2. 17 leaves 7, and the
    // next step is 7 x 7 + 3 = 52, which leaves 2.
    EXPECT_EQ(u.Siguiente(), 7);  // 7 x 2 + 3 = 17
    EXPECT_EQ(u.Siguiente(), 2);  // 52
}

// ---- Mask and ranking ------------------------------------------------------------------------

TEST_F(UniformePrueba, LaMascaraCortaDondeDiceElGenerador) {
    // The first draw 0.482928: 5 genes cut at 2, 1 gene always at 0.
    std::vector<bool> mascara;
    // 0.482928 x 5 = 2.41, truncated to 2, so genes 0 and 1 are true and the rest false.
    THerencia::RecombinacionSimple(5, mascara);
    EXPECT_EQ(mascara, (std::vector<bool>{true, true, false, false, false}));
    THerencia::RecombinacionSimple(1, mascara);
    EXPECT_EQ(mascara, std::vector<bool>{false});
}

TEST(OrdenarPorIntercambio, DescendenteConLosEmpatesAlReves) {
    struct TCaso {
        std::vector<double> valores;
        std::vector<int> orden;
    };
    const TCaso casos[] = {
        {{}, {}},
        {{0.4}, {0}},
        {{0.2, 0.2}, {1, 0}},
        {{0.1, 0.3, 0.6}, {2, 1, 0}},
        {{0.2, 0.3, 0.3, 0.2}, {2, 1, 3, 0}},
        {{0.5, 0.1, 0.1, 0.1, 0.2}, {0, 4, 3, 2, 1}},
    };
    for (const TCaso& c : casos) {
        std::vector<double> v = c.valores;
        std::vector<int> orden(v.size());
        for (std::size_t i = 0; i < orden.size(); ++i) orden[i] = static_cast<int>(i);
        // The comparison is also true for equal values, so ties are exchanged and come out
        // reversed: {0.2, 0.2} gives {1, 0}. A strict comparison would break the orders expected
        // here. orden is rearranged along with v and ends up holding the original positions.
        SeleccionGenetica::OrdenarPorIntercambio(v, orden, [](double a, double b) { return !(a > b); });
        EXPECT_EQ(orden, c.orden) << c.valores.size();
    }
}

// ---- Generations on a small looped network ---------------------------------------------------

class GeneracionPrueba : public GeneticoPrueba {
protected:
    GeneracionPrueba() {
        ap.SetRed(*lazo.red);
        // The base is of generation 0 and has five genes, one for each pipe of the loop network.
        base = std::make_unique<OperadoresGeneticos::TIndividuo>(0, std::vector<double>(5, d));
    }
    // A random generation of Tamano whose individual i has cost i and probability p[i].
    std::unique_ptr<TGeneracionDisenoGenetico> Generacion(const std::vector<double>& p) {
        auto g = TGeneracionDisenoGenetico::CrearAleatoria(static_cast<int>(p.size()), *base, 5);
        // The cost doubles as a label: whatever the ranking does later, DarCosto tells the
        // position the individual was created at.
        for (int i = 0; i < g->DarTamano(); ++i) {
            g->DarIndividuoParaModificar(i).AsignarCosto(i);
            g->DarIndividuoParaModificar(i).AsignarProbabilidad(p[static_cast<std::size_t>(i)]);
        }
        // This ranks the individuals and marks the generation as processed, so it has to follow
        // the assignment of all the probabilities.
        g->AsignarProbabilidades();
        return g;
    }
    static double Rango(const TGeneracionDisenoGenetico& G, int R) { return G.DarIndividuoRankeado(R).DarCosto(); }

    // 300 mm, the size of every pipe of the network.
    const double d = ap.GetDiametro(6);
    // Members are initialised in the order they are declared, so d has to stay above this line,
    // which reads it.
    RedDiseno lazo = RedLazo(d);
    std::unique_ptr<OperadoresGeneticos::TIndividuo> base;
    // Below every pressure the network can have.
    static constexpr double kSinMinimo = -1e9;
};

TEST_F(GeneracionPrueba, RankingPosicionesYRangosFueraDeRango) {
    // The ranking is 2, 1, 3, 0: the 0.3 pair comes first and each tie is reversed, as in the
    // sorting case with the same values.
    auto g = Generacion({0.2, 0.3, 0.3, 0.2});
    EXPECT_TRUE(g->Procesada());
    EXPECT_EQ(Rango(*g, 1), 2);
    EXPECT_EQ(Rango(*g, 2), 1);
    EXPECT_EQ(Rango(*g, 4), 0);
    // Ranks are brought into range, so 0 gives the best and 9 the last of four. Positions behave
    // alike below: -1 gives the first and 4 the last.
    EXPECT_EQ(g->CopiarMejorIndividuo(0)->DarCosto(), 2);
    EXPECT_EQ(g->CopiarMejorIndividuo(9)->DarCosto(), 0);
    EXPECT_EQ(g->DarIndividuoParaModificar(-1).DarCosto(), 0);
    EXPECT_EQ(g->DarIndividuoParaModificar(4).DarCosto(), 3);
    g->EliminarIndividuoRankeado(1);
    EXPECT_FALSE(g->Procesada());
    EXPECT_EQ(g->DarTamano(), 3);
    // Rank 1 was the individual with cost 2. Without it the costs left are 0, 1 and 3, so position
    // 2 now holds 3.
    EXPECT_EQ(g->DarIndividuoParaModificar(2).DarCosto(), 3);
    g->AgregarIndividuo(*base);
    EXPECT_FALSE(g->Procesada());
    EXPECT_EQ(g->DarTamano(), 4);
}

TEST_F(GeneracionPrueba, LasCuotasGastadasNoSeEscogenMas) {
    auto g = Generacion({0.5, 0.5, 0, 0});
    // One pick uses up one unit of the chosen individual's quota. The quotas add up to 6, so six
    // picks must give exactly 1 and 5 whatever the random draws are, and the seventh finds nothing
    // left.
    std::vector<double> cuotas = {1, 5, 0, 0};
    std::vector<int> veces(4, 0);
    for (int i = 0; i < 6; ++i) {
        // The cost is the individual's original position, which makes it usable as an index into
        // veces.
        const double costo = g->EscogerParaReproduccion(cuotas).DarCosto();
        ++veces[static_cast<std::size_t>(costo)];
    }
    EXPECT_EQ(veces, (std::vector<int>{1, 5, 0, 0}));
    EXPECT_EQ(Mensaje([&] { g->EscogerParaReproduccion(cuotas); }),
              "TGeneracionDisenoGenetico.EscogerParaReproduccion: ningún individuo tiene cuota de reproducción");
}

TEST_F(GeneracionPrueba, ReproducirPideUnaGeneracionProcesada) {
    auto g = Generacion({0.25, 0.25, 0.25, 0.25});
    // Adding an individual clears the processed mark, and the reproducing constructor then refuses
    // the generation.
    g->AgregarIndividuo(*base);
    EXPECT_EQ(Mensaje([&] { TGeneracionDisenoGenetico(*g, THerencia(), 0.05); }),
              "TGeneracionDisenoGenetico.Reproducir: Generacion pasada por parámetro no ha sido todavía procesada;");
}

TEST_F(GeneracionPrueba, ReproducirDaTantosHijosDeLaGeneracionSiguiente) {
    auto g = Generacion({0.1, 0.2, 0.3, 0.4});
    // The two extremes of the mutation probability, no gene mutated and every gene mutated, must
    // both leave commercial sizes only.
    for (double p : {0.0, 1.0}) {
        TGeneracionDisenoGenetico hijos(*g, THerencia(), p);
        EXPECT_EQ(hijos.DarTamano(), 4);
        EXPECT_EQ(hijos.DarGeneracion(), 2);
        EXPECT_FALSE(hijos.Procesada());
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 5; ++j) EXPECT_TRUE(ap.EsComercial(hijos.DarIndividuoParaModificar(i).DarDiametro(j)));
    }
}

TEST_F(GeneracionPrueba, PoblacionDeUnoYGenUnico) {
    EXPECT_EQ(TGeneracionDisenoGenetico::CrearAleatoria(1, *base, 5)->DarTamano(), 1);
    EXPECT_EQ(TGeneracionDisenoGenetico::CrearActual(1, *base, 5)->DarTamano(), 1);
    // Gene 0 is never varied: with one gene every variant is the base.
    const OperadoresGeneticos::TIndividuo unico(0, std::vector<double>{d});
    auto actual = TGeneracionDisenoGenetico::CrearActual(30, unico, 1);
    EXPECT_EQ(actual->DarTamano(), 30);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(actual->DarIndividuoParaModificar(i).DarDiametro(0), d);
    // A one-gene mask is all false: without mutation the child takes padre2's gene.
    const OperadoresGeneticos::TIndividuo otro(3, std::vector<double>{0.15});
    std::vector<bool> mascara;
    THerencia().Recombinar(unico, otro, mascara);
    EXPECT_EQ(mascara, std::vector<bool>{false});
    const OperadoresGeneticos::TIndividuo hijo(unico, mascara, 0, otro);
    EXPECT_EQ(hijo.DarDiametro(0), 0.15);
    // The child counts one generation from its first parent, 0 + 1, and not from the second, which
    // is of generation 3.
    EXPECT_EQ(hijo.DarGeneracion(), 1);
}

TEST_F(GeneracionPrueba, LasVariantesCambianCercaDeUnoDeCadaVeinteGenes) {
    int cambios = 0;
    for (int k = 0; k < 400; ++k) {
        const OperadoresGeneticos::TIndividuo variante(1, *base, 5);
        EXPECT_EQ(variante.DarDiametro(0), d);
        // Of the 5 genes 4 can vary, so 400 variants give 1600 chances, and one in twenty makes
        // about 80 changes. The limits of 40 and 130 leave wide room for chance. Only a gene whose
        // size differs from d is counted.
        for (int i = 1; i < 5; ++i) cambios += variante.DarDiametro(i) != d;
    }
    EXPECT_GT(cambios, 40);
    EXPECT_LT(cambios, 130);
}

// ---- Fitness and probabilities ---------------------------------------------------------------

TEST_F(GeneracionPrueba, SinDeficitLaAptitudEsElCostoRelativo) {
    auto g = TGeneracionDisenoGenetico::CrearActual(4, *base, 5);
    TCalificador calificador(kSinMinimo, 100);
    calificador.SetRed(*lazo.red);
    calificador.Calificar(*g);
    EXPECT_TRUE(g->Procesada());
    // The average deficit is 0 here, so the fitness cannot divide by it and is left with the cost
    // term alone.
    EXPECT_EQ(g->DarDeficitPromedio(), 0);
    double inversas = 0;
    for (int i = 0; i < 4; ++i) inversas += 1 / g->DarIndividuoParaModificar(i).DarCalificacion();
    for (int i = 0; i < 4; ++i) {
        const OperadoresGeneticos::TIndividuo& individuo = g->DarIndividuoParaModificar(i);
        EXPECT_DOUBLE_EQ(individuo.DarCalificacion(), individuo.DarCosto() / g->DarCostoPromedio());
        // A lower fitness is better, so the probability is the share of its inverse. Fitnesses of
        // 0.8 and 1.2 have inverses of 1.25 and 0.833, which give 0.6 and 0.4.
        EXPECT_DOUBLE_EQ(individuo.DarProbabilidad(), 1 / individuo.DarCalificacion() / inversas);
        // Four pressures for the nodes A to D; the reservoir R is not counted.
        EXPECT_EQ(individuo.DarNumeroPresiones(), 4);
    }
}

TEST_F(GeneracionPrueba, ElDeficitPesaRelativoASuPromedio) {
    auto g = TGeneracionDisenoGenetico::CrearAleatoria(6, *base, 5);
    // The reservoir's head is only 60, so a minimum of 1000 leaves all four nodes short in each
    // design, and the sum below needs no check for nodes that meet it.
    TCalificador calificador(1000, 100);
    calificador.SetRed(*lazo.red);
    calificador.Calificar(*g);
    for (int i = 0; i < 6; ++i) {
        const OperadoresGeneticos::TIndividuo& individuo = g->DarIndividuoParaModificar(i);
        std::vector<double> presiones;
        individuo.DarFenotipo(presiones);
        double deficit = 0;
        for (double p : presiones) deficit += 1000 - p;
        EXPECT_NEAR(individuo.DarDeficit(), deficit, 1e-9);
        EXPECT_EQ(individuo.DarNodosDeficit(), 4);
        // Cost and deficit are each divided by the generation's average before the weight of 100
        // applies. A design average in both scores 1 + 100 = 101.
        EXPECT_NEAR(individuo.DarCalificacion(),
                    individuo.DarCosto() / g->DarCostoPromedio() + 100 * deficit / g->DarDeficitPromedio(), 1e-9);
    }
}

TEST_F(GeneracionPrueba, LasEscaladasDanAlMejorCVecesElPromedio) {
    auto g = TGeneracionDisenoGenetico::CrearAleatoria(8, *base, 5);
    // The extra first argument, 2.0, selects scaled probabilities and says how many times the
    // average the best one gets.
    TCalificador calificador(2.0, kSinMinimo, 100);
    calificador.SetRed(*lazo.red);
    calificador.Calificar(*g);
    double suma = 0;
    for (int i = 0; i < 8; ++i) suma += g->DarIndividuoParaModificar(i).DarProbabilidad();
    EXPECT_NEAR(suma, 1, 1e-12);
    // The average of eight probabilities that add up to 1 is 1/8, so the best gets 2 x 0.125 =
    // 0.25.
    EXPECT_NEAR(g->DarIndividuoRankeado(1).DarProbabilidad(), 2.0 / 8, 1e-12);
    // The best probability belongs to the cheapest design.
    for (int i = 0; i < 8; ++i)
        EXPECT_LE(g->DarIndividuoRankeado(1).DarCosto(), g->DarIndividuoParaModificar(i).DarCosto());
}
