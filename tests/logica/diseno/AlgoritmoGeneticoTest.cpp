// The general genetic algorithm: genes, individuals, generations, the strategies of the first
// generation, mutation, rank selection and crossover, and whole runs.
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/diseno/AlgoritmoGenetico.h"
#include "logica/diseno/MetodoGeneracionInicial.h"
#include "logica/diseno/MetodoMutacion.h"
#include "logica/diseno/MetodoReproduccion.h"
#include "logica/diseno/MetodoSeleccion.h"
#include "logica/utilidades/Aleatorio.h"
#include "logica/utilidades/ModeloProgresoProceso.h"
#include "tests/logica/red/ControlRedPrueba.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

using V = std::vector<std::string>;

// Rates an individual by the sum of its genes, and records the names rated.
class TCalculoSuma : public TCalculoAdaptabilidad {
public:
    // A lower sum is a better rating, because the selection under test minimises. The list of
    // names lets the tests check which individuals were rated, how often and in what order.
    void CalcularAdaptabilidad(Individuo::TIndividuo& I) override {
        double suma = 0;
        for (const TGen& g : I.DarGenes()) suma += g.DarValor();
        I.AsignarAdaptabilidad(suma);
        calificados.push_back(I.DarNombre());
    }
    V calificados;
};

// Genes are named G1, G2 and so on by position. The generation defaults to 1, so a child made from
// such a father is expected in generation 2.
std::unique_ptr<Individuo::TIndividuo> Ind(const std::string& Nombre, const std::vector<double>& Valores, int Generacion = 1) {
    std::vector<TGen> genes;
    for (size_t i = 0; i < Valores.size(); ++i) genes.emplace_back("G" + std::to_string(i + 1), Valores[i]);
    return std::make_unique<Individuo::TIndividuo>(Nombre, std::move(genes), Generacion);
}

std::vector<double> Valores(const Individuo::TIndividuo& I) {
    std::vector<double> v;
    for (const TGen& g : I.DarGenes()) v.push_back(g.DarValor());
    return v;
}

// A generation of single-gene individuals named after their value.
std::unique_ptr<TGeneracion> Generacion(const std::vector<double>& Valores) {
    auto g = std::make_unique<TGeneracion>(1, static_cast<int>(Valores.size()));
    // The name drops any decimals, so the values must be whole and distinct for the names to tell
    // the individuals apart.
    for (double v : Valores) g->AgregarIndividuo(Ind(std::to_string(static_cast<int>(v)), {v}));
    return g;
}

V Ranking(const TMetodoSeleccion& S) {
    V nombres;
    for (int i = 0; i < S.DarNumeroIndividuos(); ++i) nombres.push_back(S.DarIndividuo(i).DarNombre());
    return nombres;
}

class AlgoritmoGeneticoPrueba : public ::testing::Test {
protected:
    AlgoritmoGeneticoPrueba() { Semilla(7); }
    // The generator is shared by the process, so the fixed seed is removed to keep it from
    // reaching the tests that follow.
    ~AlgoritmoGeneticoPrueba() override { TAleatorio::GetInstance().SetSemillaCorridas(std::nullopt); }

    // Setting the seed is followed by seeding at once, because many tests call a mutation or
    // crossover directly, without a run of the algorithm. The fixed seed also keeps the
    // statistical limits below from failing now and then.
    static void Semilla(std::uint64_t S) {
        TAleatorio::GetInstance().SetSemillaCorridas(S);
        TAleatorio::GetInstance().SembrarCorrida();
    }

    TCalculoSuma suma;
    // With probability 0 the mutation changes nothing, so tests of crossover and selection see the
    // parents' genes exactly.
    TMetodoMutacionAleatoria sinMutacion{1, 0};
    TModeloProgresoProceso progreso;
};

TEST_F(AlgoritmoGeneticoPrueba, NombresDeLasEstrategias) {
    TMetodoSeleccionRangoMinimosCuadrados seleccion(2, suma);
    TMetodoReproduccionUniforme uniforme(sinMutacion);
    TMetodoReproduccionNPuntos puntos(sinMutacion, 50);
    TMetodoGeneracionInicialAleatorio aleatoria(0, 1);
    TMetodoGeneracionInicialActual actual("TUBO", "DIAMETRO");
    const std::vector<std::pair<std::string, std::string>> casos = {
        {seleccion.GetNombre(), "Selección por rango"},    {uniforme.GetNombre(), "Reproducción uniforme"},
        {puntos.GetNombre(), "Reproducción n puntos"},     {aleatoria.GetNombre(), "Generación inicial aleatoria"},
        {actual.GetNombre(), "Generación inicial actual"},
    };
    for (const auto& [nombre, esperado] : casos) EXPECT_EQ(nombre, esperado);
    EXPECT_DOUBLE_EQ(puntos.GetPorcentaje(), 50);
}

TEST_F(AlgoritmoGeneticoPrueba, MensajesDeError) {
    auto a = Ind("a", {1, 2});
    auto b = Ind("b", {1});
    // Room for three individuals but only one added: index 3 is beyond the capacity and index 1 is
    // an empty place, and both must be refused. The limit is the number of individuals present,
    // not the capacity.
    TGeneracion generacion(1, 3);
    generacion.AgregarIndividuo(Ind("x", {1}));
    TMetodoSeleccionRangoMinimosCuadrados seleccion(2, suma);
    TMetodoReproduccionUniforme uniforme(sinMutacion);
    TMetodoReproduccionNPuntos puntos(sinMutacion, 50);
    // The cases sit on the edges: index 2 fails and 1 passes for two genes, and the probabilities
    // 0 and 1 are accepted while -0.1 and 1.5 are not. Crossover is tried with the shorter parent
    // on each side. Texts are compared whole, spacing included.
    const std::vector<std::pair<std::function<void()>, std::string>> casos = {
        {[&] { a->DarGen(2); }, "El índice 2se sale del tamaño del genotipo"},
        {[&] { a->DarGen(1); }, "(sin error)"},
        {[&] { generacion.DarIndividuo(3); }, "El índice 3se sale del tamaño de la población"},
        {[&] { generacion.DarIndividuo(1); }, "El índice 1se sale del tamaño de la población"},
        {[&] { seleccion.DarIndividuo(0); }, "0 no es un índice válido"},
        {[&] { seleccion.BuscarIndividuo("1_1"); }, "El individuo 1_1 no está en la selección final"},
        {[&] { uniforme.Cruzar(*a, *b, "h"); }, "El padre y la madre deben tener el mismo número de genes"},
        {[&] { puntos.Cruzar(*b, *a, "h"); }, "El padre y la madre deben tener el mismo número de genes"},
        {[] { TMetodoMutacionAleatoria(1, -0.1); }, "La probabilidad de mutación debe ser positiva"},
        {[] { TMetodoMutacionAleatoria(1, 1.5); }, "La probabilidad de mutación debe ser menor a 1"},
        {[] { TMetodoMutacionAleatoria(1, 1); }, "(sin error)"},
        {[] { TMetodoMutacionAleatoria(1, 0); }, "(sin error)"},
    };
    for (const auto& [f, esperado] : casos) EXPECT_EQ(Mensaje(f), esperado);
}

TEST_F(AlgoritmoGeneticoPrueba, CopiaConOtroNombreConservaGeneracionYAdaptabilidad) {
    auto a = Ind("a", {1, 2}, 3);
    a->AsignarAdaptabilidad(4.5);
    Individuo::TIndividuo copia("b", *a);
    // The original is changed after the copy, so the check on the copy's genes fails if the two
    // share them.
    a->DarGen(0).AsignarValor(9);
    EXPECT_EQ(copia.DarNombre(), "b");
    EXPECT_EQ(copia.DarGeneracion(), 3);
    EXPECT_DOUBLE_EQ(copia.DarAdaptabilidad(), 4.5);
    EXPECT_EQ(Valores(copia), (std::vector<double>{1, 2}));
}

TEST_F(AlgoritmoGeneticoPrueba, SeleccionPorRangoGuardaLosMejoresHastaSuCapacidad) {
    TMetodoSeleccionRangoMinimosCuadrados seleccion(3, suma);
    // The ranking grows to 3, 5, 8 and is then full. The 1 is better than the worst, 8, so 8
    // leaves and the ranking becomes 1, 3, 5.
    seleccion.Ordenar(*Generacion({5, 3, 8, 1}));
    EXPECT_EQ(suma.calificados, (V{"5", "3", "8", "1"}));
    // 8 was the worst of three when 1 came.
    EXPECT_EQ(Ranking(seleccion), (V{"1", "3", "5"}));
    // Equal to the worst: not taken; better: in place of the worst.
    seleccion.Ordenar(*Generacion({5, 2}));
    // Ordenar adds to the ranking already held instead of starting again. The second 5 ties with
    // the worst and is refused, then 2 pushes out the 5 and gives 1, 2, 3.
    EXPECT_EQ(Ranking(seleccion), (V{"1", "2", "3"}));
    EXPECT_EQ(seleccion.BuscarIndividuo("3").DarAdaptabilidad(), 3);
    // The ranking holds copies: the generation may go.
    EXPECT_EQ(seleccion.DarIndividuo(0).DarNombre(), "1");
}

TEST_F(AlgoritmoGeneticoPrueba, SeleccionarDaLosPadresEnOrdenDeRangoYVuelveAlPrincipio) {
    TMetodoSeleccionRangoMinimosCuadrados seleccion(3, suma);
    seleccion.Ordenar(*Generacion({4, 3, 2, 1}));
    V padres;
    // Each call moves a position kept inside the selection. Seven calls over the three ranked
    // individuals pass the end twice.
    for (int i = 0; i < 7; ++i) padres.push_back(seleccion.Seleccionar().DarNombre());
    EXPECT_EQ(padres, (V{"1", "2", "3", "1", "2", "3", "1"}));
    // The capacity below the ranking's length also wraps.
    seleccion.Reiniciar();
    // After seven picks the next parent would have been "2". The new sequence starts at "1", so
    // the position does not carry over from the first part.
    seleccion.Ordenar(*Generacion({4, 3, 2, 1}));
    seleccion.SetTamano(1);
    padres.clear();
    for (int i = 0; i < 5; ++i) padres.push_back(seleccion.Seleccionar().DarNombre());
    // The ranking still has three individuals when the capacity drops to 1. The position goes one
    // past the capacity before it returns to the start, so the first two alternate and the third
    // is not chosen.
    EXPECT_EQ(padres, (V{"1", "2", "1", "2", "1"}));
}

TEST_F(AlgoritmoGeneticoPrueba, CruceDeCorteSegunElPorcentaje) {
    auto padre = Ind("p", {1, 2, 3, 4});
    auto madre = Ind("m", {10, 20, 30, 40}, 5);
    // The father gives the leading genes and the mother the rest. His share of the four genes is
    // rounded down: 24 percent is 0.96 and gives none, 25 gives one, and 60 is 2.4 and gives two.
    const std::vector<std::pair<double, std::vector<double>>> casos = {
        {0, {10, 20, 30, 40}}, {24, {10, 20, 30, 40}}, {25, {1, 20, 30, 40}}, {60, {1, 2, 30, 40}}, {100, {1, 2, 3, 4}},
    };
    for (const auto& [porcentaje, esperado] : casos) {
        TMetodoReproduccionNPuntos puntos(sinMutacion, porcentaje);
        auto hijo = puntos.Cruzar(*padre, *madre, "2_1");
        EXPECT_EQ(Valores(*hijo), esperado) << porcentaje;
        EXPECT_EQ(hijo->DarNombre(), "2_1");
        // The father is of generation 1 and the mother of 5, so a result of 2 shows that the child
        // follows the father's generation.
        EXPECT_EQ(hijo->DarGeneracion(), 2);
        EXPECT_EQ(hijo->DarGen(0).DarNombre(), "G1");
    }
}

TEST_F(AlgoritmoGeneticoPrueba, CruceUniformeTomaCadaGenDeUnoDeLosPadres) {
    std::vector<double> p(40, 1);
    std::vector<double> m(40, 2);
    auto padre = Ind("p", p);
    auto madre = Ind("m", m);
    TMetodoReproduccionUniforme uniforme(sinMutacion);
    const auto hijo = Valores(*uniforme.Cruzar(*padre, *madre, "2_1"));
    const auto deMadre = std::count(hijo.begin(), hijo.end(), 2.0);
    // The two counts must add up to 40: a gene comes whole from one parent, and a blend such as
    // 1.5 would be missing from both.
    EXPECT_EQ(std::count(hijo.begin(), hijo.end(), 1.0) + deMadre, 40);
    // An even choice gives about 20 genes from the mother. The wide limits catch a crossover that
    // favours one parent strongly, without depending on the exact draws.
    EXPECT_GT(deMadre, 5);
    EXPECT_LT(deMadre, 35);
}

TEST_F(AlgoritmoGeneticoPrueba, HijoDeUnSoloPadre) {
    auto padre = Ind("1_3", {1, 2}, 4);
    TMetodoReproduccionUniforme uniforme(sinMutacion);
    // A single parent passes on its genes, and the child's name is built from the parent's.
    // Repeated generations therefore lengthen the name, which the run with a population of one
    // uses.
    auto hijo = uniforme.CrearHijo(*padre);
    EXPECT_EQ(hijo->DarNombre(), "Hijo: 1_3");
    EXPECT_EQ(hijo->DarGeneracion(), 5);
    EXPECT_EQ(Valores(*hijo), Valores(*padre));
}

TEST_F(AlgoritmoGeneticoPrueba, MutacionSegunSuProbabilidad) {
    const std::vector<double> inicio(200, 10);
    auto ind = Ind("a", inicio);
    sinMutacion.MutarIndividuo(*ind);
    EXPECT_EQ(Valores(*ind), inicio);

    TMetodoMutacionAleatoria siempre(3, 1);
    EXPECT_DOUBLE_EQ(siempre.GetAmplitud(), 3);
    EXPECT_DOUBLE_EQ(siempre.GetProbabilidad(), 1);
    // Probability 1 must move each of the 200 genes, by no more than the amplitude of 3. Roughly
    // half should rise, and the limits of 50 and 150 reject a mutation that moves mostly one way.
    siempre.MutarIndividuo(*ind);
    int arriba = 0;
    for (double v : Valores(*ind)) {
        EXPECT_NE(v, 10);
        EXPECT_LE(std::fabs(v - 10), 3);
        arriba += v > 10;
    }
    EXPECT_GT(arriba, 50);
    EXPECT_LT(arriba, 150);

    // Raised to the minimum value.
    TMetodoMutacionAleatoria conMinimo(100, 1);
    // An amplitude of 100 around 10 sends many genes below 9.5. They must be raised to exactly
    // 9.5, and the flag proves that the limit was reached at least once and the check was not
    // passed by chance.
    conMinimo.SetValorMinimo(9.5);
    auto otro = Ind("b", inicio);
    conMinimo.MutarIndividuo(*otro);
    bool alMinimo = false;
    for (double v : Valores(*otro)) {
        EXPECT_GE(v, 9.5);
        alMinimo = alMinimo || v == 9.5;
    }
    EXPECT_TRUE(alMinimo);
}

TEST_F(AlgoritmoGeneticoPrueba, PrimeraGeneracionAleatoria) {
    TMetodoGeneracionInicialAleatorio aleatoria(2, 4);
    // Two names for three genes, so that the third gene has to take its position as its name.
    aleatoria.SetNombresElementos({"T1", "T2"});
    auto generacion = aleatoria.CrearGeneracion(3, 3);
    EXPECT_EQ(generacion->DarTamano(), 3);
    for (int j = 0; j < 3; ++j) {
        const Individuo::TIndividuo& ind = generacion->DarIndividuo(j);
        EXPECT_EQ(ind.DarNombre(), "1_" + std::to_string(j + 1));
        EXPECT_EQ(ind.DarGeneracion(), 1);
        ASSERT_EQ(ind.DarNumeroGenes(), 3);
        // The number when the names run out.
        EXPECT_EQ(ind.DarGen(0).DarNombre(), "T1");
        EXPECT_EQ(ind.DarGen(2).DarNombre(), "3");
        for (double v : Valores(ind)) {
            EXPECT_GE(v, 2);
            // The upper limit is excluded and the lower one included, as in the uniform draw
            // behind it.
            EXPECT_LT(v, 4);
        }
    }
}

class GeneracionActualPrueba : public ControlRedPrueba {
protected:
    GeneracionActualPrueba() { RedBasica(); }
};

TEST_F(GeneracionActualPrueba, PrimeraGeneracionDeLosValoresActuales) {
    TMetodoGeneracionInicialActual actual("TUBO", "DIAMETRO");
    TMetodoMutacionAleatoria siempre(1, 1);
    // The first individual keeps the network's values as a reference. The others are mutated with
    // probability 1, so each must differ from it.
    auto generacion = actual.CrearGeneracionEvaluada(3, 3, siempre);
    const std::vector<double> actuales = {control.GetValorVariable("TUBO", "DIAMETRO", "T1"),
                                          control.GetValorVariable("TUBO", "DIAMETRO", "T2"),
                                          control.GetValorVariable("TUBO", "DIAMETRO", "T3")};
    const Individuo::TIndividuo& primero = generacion->DarIndividuo(0);
    EXPECT_EQ(primero.DarNombre(), "1_1");
    EXPECT_EQ(Valores(primero), actuales);
    EXPECT_EQ(primero.DarGen(2).DarNombre(), "T3");
    for (int j = 1; j < 3; ++j) {
        EXPECT_EQ(generacion->DarIndividuo(j).DarNombre(), "1_" + std::to_string(j + 1));
        EXPECT_NE(Valores(generacion->DarIndividuo(j)), actuales);
    }
    // Without a mutation method the whole generation repeats the current values. The arguments are
    // the number of individuals and then the number of genes.
    auto sinMutar = actual.CrearGeneracion(2, 3);
    EXPECT_EQ(Valores(sinMutar->DarIndividuo(1)), actuales);
}

TEST_F(AlgoritmoGeneticoPrueba, CapacidadYPoblacionDeUnoDanHijosDeUnSoloPadre) {
    TMetodoSeleccionRangoMinimosCuadrados seleccion(1, suma);
    TMetodoReproduccionUniforme uniforme(sinMutacion);
    // The arguments are three generations, a population of one and room for one result. With a
    // single individual there is no second parent, so each child comes from CrearHijo.
    TAlgoritmoGenetico algoritmo(3, 1, 1, seleccion, uniforme);
    TMetodoGeneracionInicialAleatorio aleatoria(0, 1);
    algoritmo.Ejecutar(aleatoria, 2, progreso);
    // Equal ratings never replace: "1_1" stays the only parent.
    EXPECT_EQ(suma.calificados, (V{"1_1", "Hijo: 1_1", "Hijo: 1_1"}));
    EXPECT_EQ(Ranking(seleccion), (V{"1_1"}));
    // Three ratings leave the counter at 4, since it stands at 1 before the first of them.
    EXPECT_EQ(progreso.GetPaso(), 4);

    // Longer names rated better: each child takes its parent's place.
    struct : TCalculoAdaptabilidad {
        void CalcularAdaptabilidad(Individuo::TIndividuo& I) override {
            // Lower is better, so longer names win: "1_1" rates -3, "Hijo: 1_1" rates -9 and
            // "Hijo: Hijo: 1_1" rates -15. Each child beats its parent and takes the only place in
            // the ranking.
            I.AsignarAdaptabilidad(-static_cast<double>(I.DarNombre().size()));
        }
    } porNombre;
    // The rating method is changed on the selection the algorithm already uses, so the next run
    // follows it without being built again.
    seleccion.SetCalculoAdaptabilidad(porNombre);
    algoritmo.Ejecutar(aleatoria, 2, progreso);
    EXPECT_EQ(Ranking(seleccion), (V{"Hijo: Hijo: 1_1"}));
    EXPECT_EQ(algoritmo.DarGeneracion(0), 3);
}

TEST_F(AlgoritmoGeneticoPrueba, UnaCorridaMejoraYEmpiezaConRankingVacio) {
    TMetodoSeleccionRangoMinimosCuadrados seleccion(4, suma);
    TMetodoMutacionAleatoria mutacion(0.5, 0.3);
    mutacion.SetValorMinimo(0);
    TMetodoReproduccionUniforme uniforme(mutacion);
    TAlgoritmoGenetico algoritmo(6, 8, 4, seleccion, uniforme);
    TMetodoGeneracionInicialAleatorio aleatoria(0, 1);
    algoritmo.Ejecutar(aleatoria, 3, progreso);
    // Six generations of eight individuals, each rated once, give 48.
    EXPECT_EQ(suma.calificados.size(), 48u);
    // The ranking holds the population's size, best first.
    ASSERT_EQ(seleccion.DarNumeroIndividuos(), 8);
    for (int i = 1; i < 8; ++i) EXPECT_LE(algoritmo.DarAdaptabilidad(i - 1), algoritmo.DarAdaptabilidad(i));
    const V primera = Ranking(seleccion);

    // Same seed, same run; the earlier ranking is not kept.
    Semilla(7);
    // The record is emptied so that its first and last names belong to the second run alone. Names
    // join generation and position: "6_8" is the eighth individual of the sixth generation.
    suma.calificados.clear();
    algoritmo.Ejecutar(aleatoria, 3, progreso);
    EXPECT_EQ(Ranking(seleccion), primera);
    EXPECT_EQ(suma.calificados.front(), "1_1");
    EXPECT_EQ(suma.calificados.back(), "6_8");
    EXPECT_EQ(algoritmo.BuscarIndividuo(algoritmo.DarNombre(0)).DarAdaptabilidad(), algoritmo.DarAdaptabilidad(0));

    // A run of worse individuals keeps none of the better ones before it.
    TMetodoGeneracionInicialAleatorio peor(10, 11);
    algoritmo.SetMetodoMutacion(sinMutacion);
    algoritmo.Ejecutar(peor, 3, progreso);
    // Three genes of at least 10 add up to at least 30, and without mutation the children can only
    // recombine them. The run before had eight first individuals with sums below 3, so its eight
    // best were below 3 as well, and one left over would show at once.
    for (int i = 0; i < seleccion.DarNumeroIndividuos(); ++i) EXPECT_GE(algoritmo.DarAdaptabilidad(i), 30);
}

TEST_F(AlgoritmoGeneticoPrueba, UnaSolaGeneracionCalificaLaPrimeraUnaVez) {
    TMetodoSeleccionRangoMinimosCuadrados seleccion(2, suma);
    TMetodoReproduccionUniforme uniforme(sinMutacion);
    TAlgoritmoGenetico algoritmo(1, 3, 2, seleccion, uniforme);
    TMetodoGeneracionInicialAleatorio aleatoria(0, 1);
    algoritmo.Ejecutar(aleatoria, 2, progreso);
    EXPECT_EQ(suma.calificados, (V{"1_1", "1_2", "1_3"}));
    // The ranking has the population's three individuals, while the number of results stays at the
    // 2 given to the constructor. A single generation is rated and no children are made.
    EXPECT_EQ(seleccion.DarNumeroIndividuos(), 3);
    EXPECT_EQ(algoritmo.GetCapacidadResultados(), 2);
}

}  // namespace
