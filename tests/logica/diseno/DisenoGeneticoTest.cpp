// The genetic design controller on the Hanoi network and on small networks: run counts,
// the network given back after a design and after a failure, the pool of best designs.
#include <gtest/gtest.h>

#include "logica/calculoHidraulico/CalculoEpanet.h"
#include "logica/calculoHidraulico/ControlEpanet.h"
#include "logica/diseno/CalculadorCosto.h"
#include "logica/red/Tanque.h"
#include "logica/utilidades/Matriz.h"
#include "logica/utilidades/ModeloProgresoProceso.h"
#include "tests/logica/diseno/GeneticoPrueba.h"
#include "tests/logica/diseno/RedHanoi.h"
#include "tests/logica/utilidades/MensajePrueba.h"
#include "toolkit/nalvoend.h"

namespace {

// The own sparse solver, counting the runs in which some arc's diameter is not commercial.
class TCalculoComercial : public TCalculoHidraulicoGenerico {
public:
    // The static local lives until the program ends, so the reference handed to
    // RegistrarCalculadora stays valid after the test. Its counts also outlive a test.
    static TCalculoComercial& GetInstance() {
        static TCalculoComercial instancia;
        return instancia;
    }
    int Calcular(int Modo, TRed& Red, TEcuacionFriccionGenerica& Ecuacion) override {
        ++contador_;
        // Arc indices run from 1 to GetCountArcos inclusive. The break makes noComerciales count
        // runs and not arcs: a run with three odd diameters adds 1, not 3.
        for (int i = 1; i <= Red.GetCountArcos(); ++i)
            if (!TDiameterAproximer::GetInstance().EsComercial(Red.GetTuboPorIndice(i)->GetDiametro())) {
                ++noComerciales;
                break;
            }
        return TCalculoSparseSolver::GetInstance().Calcular(Modo, Red, Ecuacion);
    }
    // It keeps adding up over the whole program, because the object is a singleton, so a test sets
    // it to 0 before the design it wants to measure.
    int noComerciales = 0;

private:
    TCalculoComercial() : TCalculoHidraulicoGenerico("COMERCIAL") {}
};

// The toolkit calculator, failing at run number Falla of its own count.
class TEpanetConFalla : public TCalculoHidraulicoGenerico {
public:
    static TEpanetConFalla& GetInstance() {
        static TEpanetConFalla instancia;
        return instancia;
    }
    int Calcular(int Modo, TRed& Red, TEcuacionFriccionGenerica& Ecuacion) override {
        // The count goes up before the comparison, so with falla = 50 the call that brings
        // contador_ to 50 throws and later calls go through again. The throw comes before the
        // delegated run, which leaves the toolkit as the previous run left it.
        if (++contador_ == falla) throw NalvoError("Falla inyectada");
        return TCalculoEpanet::GetInstance().Calcular(Modo, Red, Ecuacion);
    }
    int falla = 0;

private:
    TEpanetConFalla() : TCalculoHidraulicoGenerico("EPANET_FALLA") {}
};

// Node 1 lands in p[0], since the network counts from 1 and the vector from 0. Two calls on an
// unchanged set of nodes can therefore be compared position by position.
std::vector<double> Presiones(TRed& Red) {
    std::vector<double> p;
    for (int j = 1; j <= Red.GetCountNodos(); ++j) p.push_back(Red.GetPresionNodo(j));
    return p;
}

class DisenoGeneticoPrueba : public GeneticoPrueba {
protected:
    DisenoGeneticoPrueba() { hanoi::PrepararDiseno(); }

    // Only the two sizes and the minimum pressure are set; the rest keeps what the default
    // constructor gives, and a test that needs something else changes the returned copy.
    TParametrosDisenoGeneticoOV Parametros(int Poblacion, int Generaciones) const {
        TParametrosDisenoGeneticoOV p;
        p.SetTamanoPoblacion(Poblacion);
        p.SetNumeroGeneraciones(Generaciones);
        p.SetPresionMinima(hanoi::kPresionMinima);
        return p;
    }
    // The same progreso serves each design of a test, so a test that checks its step count resets
    // it first.
    void Disenar(TRed& Red, const TParametrosDisenoGeneticoOV& P) { control.Disenar(Red, P, progreso); }
    static std::vector<double> Diametros(TRed& Red) {
        std::vector<double> d;
        for (int i = 1; i <= Red.GetCountArcos(); ++i) d.push_back(Red.GetTuboPorIndice(i)->GetDiametro());
        return d;
    }
    // The function returns void because ASSERT_EQ needs it. A size mismatch leaves this helper
    // before the loop can index past the end, but the calling test goes on. The number printed on
    // a failure is the 0-based position, so 4 means node 5.
    static void ExpectPresiones(const std::vector<double>& Esperadas, const std::vector<double>& Obtenidas,
                                double Tolerancia) {
        ASSERT_EQ(Esperadas.size(), Obtenidas.size());
        for (std::size_t j = 0; j < Esperadas.size(); ++j) EXPECT_NEAR(Obtenidas[j], Esperadas[j], Tolerancia) << j;
    }

    // A reference to the singleton, not an object of the fixture: the controller a test changes is
    // the one the next test gets.
    TControlDisenoGenetico& control = TControlDisenoGenetico::GetInstance();
    TModeloProgresoProceso progreso;
};

TEST_F(DisenoGeneticoPrueba, HanoiTodoA40PulgadasCuestaYPresiona) {
    auto red = hanoi::CrearRed();
    EXPECT_NEAR(TCalculadorCosto().CalcularCostoRed(*red), hanoi::kCostoTodo40, 1);
    TControlCalculoHidraulico::GetInstance().SetCalculator("EPANET");
    TControlCalculoHidraulico::GetInstance().Calcular(0, *red);
    // The tolerance is half a unit of the second decimal, so anything from 49.615 to 49.625
    // passes.
    EXPECT_NEAR(red->GetPresionMinima(), 49.62, 0.005);
}

TEST_F(DisenoGeneticoPrueba, ElArchivoHanoiEsLaMismaRed) {
    // tests/data/hanoi.inp solved by the toolkit library itself, against the fixture solved
    // through the toolkit calculator (its own file in L/s), alike within the toolkit's accuracy.
    auto red = hanoi::CrearRed();
    TControlCalculoHidraulico::GetInstance().SetCalculator("EPANET");
    TControlCalculoHidraulico::GetInstance().Calcular(0, *red);
    const std::string archivo = std::string(NALVO_TEST_DATA) + "/hanoi.inp";
    const std::string reporte = (privada.carpeta_ / "hanoi.rpt").string();
    ASSERT_EQ(ENopen(archivo.c_str(), reporte.c_str(), ""), 0);
    ASSERT_EQ(ENsolveH(), 0);
    // Nodes are matched by ID through ENgetnodeindex, because the position of a node in the
    // toolkit need not equal the number in its ID.
    for (int j = 2; j <= 32; ++j) {
        const std::string id = std::to_string(j);
        int indice = 0;
        double presion = 0;
        double demanda = 0;
        ASSERT_EQ(ENgetnodeindex(id.c_str(), &indice), 0) << id;
        ENgetnodevalue(indice, EN_PRESSURE, &presion);
        ENgetnodevalue(indice, EN_BASEDEMAND, &demanda);
        // The fixture stores the head, so the elevation is taken off to get the pressure that
        // EN_PRESSURE reports.
        EXPECT_NEAR(red->GetNodo(id)->GetValor("LGH") - red->GetNodo(id)->GetZ(), presion, 0.005) << id;
        // The factor 3600 turns a flow per second into one per hour, the unit of the file: 0.25
        // becomes 900. No solver is involved, hence the much tighter tolerance.
        EXPECT_NEAR(red->GetNodo(id)->GetDemandaBase() * 3600, demanda, 1e-9) << id;
    }
    // The toolkit answers node queries only while its project is open, so closing comes after the
    // last one.
    ENclose();
}

TEST_F(DisenoGeneticoPrueba, HanoiCadaCalculadoraCorreLoPrevistoYDevuelveLaRed) {
    for (const char* calculadora : {"EPANET", "SPARSE_SOLVER", "GAUSS"}) {
        SCOPED_TRACE(calculadora);
        TControlCalculoHidraulico::GetInstance().SetCalculator(calculadora);
        auto red = hanoi::CrearRed();
        // The reference pressures come from the same calculator that the design will use, so the
        // comparison below does not mix the accuracy of two solvers.
        TControlCalculoHidraulico::GetInstance().Calcular(0, *red);
        const std::vector<double> antes = Presiones(*red);
        const std::vector<double> diametros = Diametros(*red);
        // Without this the steps of the previous calculator's design would still be in the model
        // when GetPaso is checked.
        progreso.Reiniciar();
        Disenar(*red, Parametros(10, 5));
        // Each generation takes 175 runs, the 10 of the population plus 165 more, and one run is
        // added for the whole design: 5 x 175 + 1 = 876. The test without generations below sees
        // that single run alone.
        EXPECT_EQ(control.GetNumeroCalculos(), 5 * (10 + 165) + 1);
        // One step besides the five generations, 6 in all.
        EXPECT_EQ(progreso.GetPaso(), 1 + 5);
        EXPECT_GE(control.GetTiempoCalculo(), 0);
        // Diameters must come back bit for bit, while the pressures on the next line may differ by
        // up to 1e-3.
        EXPECT_EQ(Diametros(*red), diametros);
        ExpectPresiones(antes, Presiones(*red), 1e-3);
        EXPECT_FALSE(std::filesystem::exists(TControlEpanet::GetArchivoEntrada()));
        EXPECT_FALSE(std::filesystem::exists(TControlEpanet::GetArchivoReporte()));
    }
}

TEST_F(DisenoGeneticoPrueba, UnaFallaDevuelveTubosResultadosYTanques) {
    auto red = hanoi::CrearRed();
    red->AddTanqueCompleto("TQ", "COMPENSACION", 3, 6, 1, 0, nullptr);
    TTanque& tanque = *red->GetTanquePorID("TQ");
    // A 4 by 5 base gives the area of 20 checked at the end. The tank is given a shape and
    // dimensions of its own so that a design that failed to put them back would show.
    tanque.SetDimensiones(4, 5);
    tanque.SetForma("PRISMA_PLANO");
    // 1.016 m is 40 inches (40 x 0.0254). The pipe ties the tank to node 13, so the tank takes
    // part in the hydraulics.
    red->AddTubo("35", "TQ", "13", 1.016, 500, hanoi::kCoeficienteHW, 0);
    TControlCalculoHidraulico::GetInstance().Calcular(0, *red);
    const std::vector<double> antes = Presiones(*red);
    const std::vector<double> diametros = Diametros(*red);
    // The pass with 0 injects nothing and shows that the design succeeds on this network. 1 fails
    // at the very first run. By the count of the plain Hanoi test, 10 individuals and 2
    // generations take 2 x 175 + 1 = 351 runs, so 300 falls well into the second generation.
    for (int falla : {0, 1, 300}) {
        SCOPED_TRACE(falla);
        if (falla > 0) FallarEnCalculo(falla);
        // Mensaje gives "(sin error)" when nothing is thrown, so one comparison covers both the
        // failing passes and the one that must succeed.
        EXPECT_EQ(Mensaje([&] { Disenar(*red, Parametros(10, 2)); }), falla > 0 ? "Falla inyectada" : "(sin error)");
        EXPECT_EQ(Diametros(*red), diametros);
        // The tolerance is a million times tighter than in the test of the three calculators, and
        // it holds after a success as well as after a failure.
        ExpectPresiones(antes, Presiones(*red), 1e-9);
        EXPECT_EQ(tanque.GetForma(), "PRISMA_PLANO");
        EXPECT_EQ(tanque.GetArea(), 20);
        EXPECT_EQ(tanque.GetDiametro(), 10);
    }
}

TEST_F(DisenoGeneticoPrueba, UnaFallaConElToolkitAbiertoLoCierra) {
    // Registration comes first, because SetCalculator picks the calculator by its name.
    TControlCalculoHidraulico::GetInstance().RegistrarCalculadora(TEpanetConFalla::GetInstance());
    TControlCalculoHidraulico::GetInstance().SetCalculator("EPANET_FALLA");
    TEpanetConFalla::GetInstance().falla = 50;
    auto red = hanoi::CrearRed();
    const std::vector<double> diametros = Diametros(*red);
    EXPECT_EQ(Mensaje([&] { Disenar(*red, Parametros(10, 2)); }), "Falla inyectada");
    EXPECT_EQ(Diametros(*red), diametros);
    // Nothing was calculated on this network before the design, so these pressures can only have
    // been left by the design itself, with the original diameters back in place.
    EXPECT_NEAR(red->GetPresionMinima(), 49.62, 0.005);
    double carga = 0;
    // 102 is the toolkit's error for a query with no network loaded, which proves that the failed
    // design closed its project.
    EXPECT_EQ(TControlEpanet::GetInstance().GetToolkit().ENgetnodevalue(1, EN_HEAD, carga), 102);
    EXPECT_FALSE(std::filesystem::exists(TControlEpanet::GetArchivoEntrada()));
    EXPECT_FALSE(std::filesystem::exists(TControlEpanet::GetArchivoReporte()));
    // A failed design leaves no pool behind: asking for rank 1 gives the same message as before
    // any design.
    EXPECT_EQ(Mensaje([&] { control.DarStatsMejorIndividuo(1); }), TControlDisenoGenetico::kMensajeSinDiseno);
}

TEST_F(DisenoGeneticoPrueba, LosGenesLleganComercialesALosTubos) {
    TControlCalculoHidraulico::GetInstance().RegistrarCalculadora(TCalculoComercial::GetInstance());
    TControlCalculoHidraulico::GetInstance().SetCalculator("COMERCIAL");
    auto red = hanoi::CrearRed();
    // Both ways of building the first population are covered, random designs and variants of the
    // current one.
    for (bool aleatorio : {true, false}) {
        TParametrosDisenoGeneticoOV p = Parametros(10, 3);
        p.SetVectorInicialAleatorio(aleatorio);
        // The counter belongs to a singleton and would otherwise carry the first pass into the
        // second.
        TCalculoComercial::GetInstance().noComerciales = 0;
        Disenar(*red, p);
        EXPECT_EQ(TCalculoComercial::GetInstance().noComerciales, 0) << aleatorio;
    }
}

TEST_F(DisenoGeneticoPrueba, ElPoolAntesDeUnDisenoYSinGeneraciones) {
    TMatriz matriz;
    const std::string sinDiseno = TControlDisenoGenetico::kMensajeSinDiseno;
    EXPECT_EQ(Mensaje([&] { control.GetTablaMejoresIndividuos(matriz); }), sinDiseno);
    EXPECT_EQ(Mensaje([&] { control.DarStatsMejorIndividuo(1); }), sinDiseno);
    EXPECT_EQ(Mensaje([&] { control.AplicarMejorIndividuo(1); }), sinDiseno);
    // No generation: the initialisation and one complete run, also through the toolkit.
    TControlCalculoHidraulico::GetInstance().SetCalculator("EPANET");
    auto red = hanoi::CrearRed();
    Disenar(*red, Parametros(10, 0));
    EXPECT_EQ(control.GetNumeroCalculos(), 1);
    EXPECT_NEAR(red->GetPresionMinima(), 49.62, 0.005);
    // A design without generations completes but ranks nothing, so the pool still answers as if
    // there had been no design.
    EXPECT_EQ(Mensaje([&] { control.AplicarMejorIndividuo(1); }), sinDiseno);
}

TEST_F(DisenoGeneticoPrueba, ElPoolDaSuTablaEstadisticasYDisenos) {
    auto red = hanoi::CrearRed();
    // A population below the pool's offer: its worst fills the missing ranks.
    Disenar(*red, Parametros(4, 3));
    TMatriz matriz;
    control.GetTablaMejoresIndividuos(matriz);
    EXPECT_EQ(matriz.GetNumColumnas(), 4);
    // Two rows more than the ten ranks, which MoveTo(1) to MoveTo(10) reach below.
    EXPECT_EQ(matriz.GetNumFilas(), 12);
    for (int r = 1; r <= 10; ++r) {
        SCOPED_TRACE(r);
        const auto e = control.DarStatsMejorIndividuo(r);
        matriz.MoveTo(r);
        EXPECT_EQ(matriz.GetCelda(1), std::to_string(e.generacion));
        // The table holds text, with cost and deficit rounded to three decimals, so the statistics
        // are put through the same rounding before comparing.
        EXPECT_EQ(matriz.GetCelda(2), TUtilidadesNumericas::RedondearATexto(3, e.costo));
        EXPECT_EQ(matriz.GetCelda(3), TUtilidadesNumericas::RedondearATexto(3, e.deficit));
        EXPECT_EQ(matriz.GetCelda(4), std::to_string(e.nodosDeficit));
        EXPECT_GE(e.generacion, 0);
        EXPECT_LE(e.generacion, 3);
    }
    // A rank outside 1 to 10 is brought to the nearest end instead of failing: 0 reads rank 1 and
    // 11 reads rank 10.
    EXPECT_EQ(control.DarStatsMejorIndividuo(0).costo, control.DarStatsMejorIndividuo(1).costo);
    EXPECT_EQ(control.DarStatsMejorIndividuo(11).costo, control.DarStatsMejorIndividuo(10).costo);
    // Applying a design sets its diameters and runs nothing.
    const int corridas = TControlCalculoHidraulico::GetInstance().GetNumeroCalculos();
    control.AplicarMejorIndividuo(1);
    EXPECT_EQ(TControlCalculoHidraulico::GetInstance().GetNumeroCalculos(), corridas);
    // The cost is worked out again from the pipes, so it matches the stored one only if the
    // diameters of rank 1 really reached the network.
    EXPECT_NEAR(TCalculadorCosto().CalcularCostoRed(*red), control.DarStatsMejorIndividuo(1).costo, 1e-6);
    for (double d : Diametros(*red)) EXPECT_TRUE(ap.EsComercial(d));
}

TEST_F(DisenoGeneticoPrueba, ElDisenoActualNoComercialPuedeSerElMejor) {
    // Every pipe below the smallest size of the set and no minimum pressure: the base design
    // keeps its sizes and is the cheapest of all.
    auto red = hanoi::CrearRed(0.3);
    TParametrosDisenoGeneticoOV p = Parametros(6, 2);
    // With the threshold far below any pressure no node has a deficit, and cost alone decides the
    // ranking.
    p.SetPresionMinima(-1e9);
    // Starting from the current design is what brings the base, with its 0.3 sizes, into the
    // population.
    p.SetVectorInicialAleatorio(false);
    const double costo = TCalculadorCosto().CalcularCostoRed(*red);
    Disenar(*red, p);
    EXPECT_DOUBLE_EQ(control.DarStatsMejorIndividuo(1).costo, costo);
    control.AplicarMejorIndividuo(1);
    // Exact equality: applying the design must not round 0.3 to a size of the commercial set.
    for (double d : Diametros(*red)) EXPECT_EQ(d, 0.3);
}

TEST_F(DisenoGeneticoPrueba, ConLaMismaSemillaElDisenoSeRepite) {
    std::vector<double> costos[2];
    for (auto& c : costos) {
        // Both sources of randomness go back to their start before each pass. The uniform
        // generator hands its state from one object to the next, so without the reset the second
        // pass would continue the first one's sequence.
        TUnif01Persist::ReiniciarRegistro();
        TAleatorio::GetInstance().SetSemilla(7);
        auto red = hanoi::CrearRed();
        TParametrosDisenoGeneticoOV p = Parametros(8, 4);
        // Asks for scaled probabilities, the branch that the default parameters do not take.
        p.SetProbabilidadesSinEscalar(false);
        Disenar(*red, p);
        for (int r = 1; r <= 10; ++r) c.push_back(control.DarStatsMejorIndividuo(r).costo);
    }
    EXPECT_EQ(costos[0], costos[1]);
}

TEST_F(DisenoGeneticoPrueba, ParametrosPredeterminados) {
    // This is the controller's own object, not a copy, so the three changes below are what
    // RestablecerParametros has to undo: 3 back to 50, 2 back to 6 and false back to true.
    TParametrosDisenoGeneticoOV& p = control.GetParametros();
    p.SetTamanoPoblacion(3);
    p.SetConstanteReproduccion(2);
    p.SetVectorInicialAleatorio(false);
    // The reset happens in place, so references taken earlier stay valid and see the defaults.
    EXPECT_EQ(&control.RestablecerParametros(), &p);
    EXPECT_EQ(p.GetTamanoPoblacion(), 50);
    EXPECT_EQ(p.GetNumeroGeneraciones(), 100);
    EXPECT_EQ(p.GetProbabilidadMutacion(), 0.05);
    EXPECT_EQ(p.GetPesoCostoDeficitPresion(), 100);
    EXPECT_TRUE(p.GetProbabilidadesSinEscalar());
    EXPECT_TRUE(p.GetRecombinacionEstandar());
    EXPECT_TRUE(p.GetVectorInicialAleatorio());
    EXPECT_EQ(p.GetConstanteReproduccion(), 6.0);
    EXPECT_EQ(p.GetTamanoElite(), 10);
    EXPECT_EQ(p.GetPresionMinima(), 15);
}

}  // namespace
