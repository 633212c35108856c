/*
 * Checks the calculations that walk a whole network, on graphs small enough to work out by hand.
 * The fixture builds a separate TRed with heads and flows at step 0. Most walks need OrientarTubos
 * first, because it turns the heads into pipe directions, and then a value set on the source or
 * target node. From there the tests follow tracer, concentration, age, distance, routes and
 * influence zones, and go on to connectivity, the sharing of flow between reservoirs, tank levels
 * and finding elements from a point on the screen.
 */
#include <cmath>
#include <filesystem>
#include <limits>
#include <numbers>

#include "logica/calculoHidraulico/DistribucionOptimaCaudalesCalculator.h"
#include "logica/diseno/RutaEmbebida.h"
#include "logica/diseno/ZonaInfluencia.h"
#include "logica/red/Embalse.h"
#include "logica/red/Nodo.h"
#include "logica/red/Tanque.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/Grafo.h"
#include "logica/utilidades/GrafoException.h"
#include "tests/logica/red/RedCompletaPrueba.h"

namespace {

// Small networks for the walks: nodes with heads at step 0 and pipes with flows.
class RedPequenaPrueba : public RedCompletaPrueba {
protected:
    // The network is built anew for each test, so the clock step, elements and results of one test
    // do not reach the next through it.
    RedPequenaPrueba() : chica(std::make_unique<TRed>("Chica", TListaOrdenadaFabrica::GetInstance())) {}

    void Embalse(const std::string& ID, double X, double Carga) { chica->AddEmbalseDatos(ID, X, 0, 0, Carga); }
    void Nodo(const std::string& ID, double X, double Carga, double Demanda = 0) {
        chica->AddNodoDatos(ID, X, 0, 0, Demanda);
        // The head is not among the arguments of AddNodoDatos, and without it the orientation
        // would compare against a head of zero.
        chica->GetNodo(ID)->SetLGH(0, Carga);
    }
    TTubo* Tubo(const std::string& ID, const std::string& Ini, const std::string& Fin, double L, double Q,
                double D = 0.2) {
        // AddTubo takes the diameter before the length, the reverse of this helper. The 1e-4 and 0
        // appear again in the expected capacity of RepartoOptimoDeCaudales and have to match
        // there.
        chica->AddTubo(ID, Ini, Fin, D, L, 1e-4, 0);
        TTubo* tubo = chica->GetTubo(ID);
        tubo->SetCaudal(0, Q);
        return tubo;
    }
    // Two reservoirs feeding X: R1 carries 30 % and R2 70 % of its inflow.
    void DosFuentes() {
        Embalse("R1", 0, 100);
        Embalse("R2", 0, 100);
        // The two inflows, 0.003 and 0.007, add up to the demand of 0.01, so X is balanced. Its
        // head of 90 lies below both reservoirs, which makes both pipes point to it.
        Nodo("X", 100, 90, 0.01);
        Tubo("A1", "R1", "X", 100, 0.003);
        Tubo("A2", "R2", "X", 250, 0.007);
        chica->OrientarTubos(0);
    }

    std::unique_ptr<TRed> chica;
};

TEST_F(RedPequenaPrueba, OrientacionPorCargas) {
    Embalse("R", 0, 100);
    Nodo("A", 10, 120);
    Nodo("B", 20, 120);
    TTubo* ra = Tubo("P1", "R", "A", 10, 0);
    TTubo* ab = Tubo("P2", "A", "B", 10, 0);
    // Water runs from the higher head to the lower. P1 was declared from 100 to 120 and is
    // therefore reversed, while P2, with equal heads, keeps its declared direction.
    chica->OrientarTubos(0);
    EXPECT_FALSE(ra->GetSentido());
    EXPECT_TRUE(ab->GetSentido());
    // The loss is given without sign, although P1 runs against its declared direction.
    EXPECT_DOUBLE_EQ(chica->GetPerdidaTubo(*ra), 20);
    // The reservoir's 100 does not count for the minimum. With no junctions at all the result is
    // infinity, so a caller has to check for it.
    EXPECT_DOUBLE_EQ(chica->GetPresionMinima(), 120);
    EXPECT_EQ(TRed("Vacia", TListaOrdenadaFabrica::GetInstance()).GetPresionMinima(),
              std::numeric_limits<double>::infinity());
}

TEST_F(RedPequenaPrueba, TrazadorYDemandaNegativa) {
    Embalse("R", 0, 100);
    Nodo("A", 10, 90);
    // A negative demand is water entering at B without tracer. It dilutes what arrives by the
    // pipe: 100 x 0.03 / (0.03 + 0.01) = 75.
    Nodo("B", 20, 80, -0.01);
    Nodo("C", 30, 80);
    Tubo("P1", "R", "A", 10, 0.03);
    Tubo("P2", "A", "B", 10, 0.03);
    Tubo("P3", "A", "C", 10, 0);
    chica->OrientarTubos(0);
    // The source value must be in place before the calculation, which spreads it downstream from
    // R.
    chica->GetEmbalse("R")->SetTrazador(100);
    chica->CalcularTrazador("R");
    EXPECT_DOUBLE_EQ(chica->GetNodo("A")->GetTrazador(), 100);
    EXPECT_DOUBLE_EQ(chica->GetNodo("B")->GetTrazador(), 100 * 0.03 / 0.04);
    EXPECT_DOUBLE_EQ(chica->GetNodo("C")->GetTrazador(), 0);  // fed by a pipe without flow
    chica->LimpiarTrazador();
    EXPECT_DOUBLE_EQ(chica->GetNodo("A")->GetTrazador(), 0);
}

TEST_F(RedPequenaPrueba, ConcentracionEdadYDistancia) {
    Embalse("R", 0, 100);
    Nodo("A", 10, 90);
    Nodo("C", 20, 80);
    const double D = 0.2;
    const double L = 100;
    const double volumen = std::numbers::pi / 4 * D * D * L;
    // The flow fills the pipe's volume once in 86400 seconds, so the travel time is exactly one
    // day.
    const double Q = volumen / 86400;  // one day of travel
    TTubo* p1 = Tubo("P1", "R", "A", L, Q, D);
    Tubo("P2", "A", "C", 50, 0);
    // The decay coefficient is per day: after one day 2 x exp(-1 x 1) = 2 / e remains at A.
    p1->SetKb(1);
    chica->OrientarTubos(0);
    chica->GetEmbalse("R")->SetConcentracion(2);
    chica->CalcularConcentracion();
    EXPECT_NEAR(chica->GetNodo("A")->GetValor("CONCENTRACION"), 2 / std::numbers::e, 1e-9);
    chica->CalcularEdad();
    EXPECT_NEAR(chica->GetNodo("A")->GetValor("EDAD"), 86400, 1e-6);
    // Water never arrives through a pipe without flow, so the age at C is infinite. The distance
    // does not depend on flow and still adds up: 100 + 50 = 150.
    EXPECT_EQ(chica->GetNodo("C")->GetValor("EDAD"), std::numeric_limits<double>::infinity());
    chica->CalcularDistancia();
    EXPECT_DOUBLE_EQ(chica->GetNodo("A")->GetValor("DISTANCIA"), 100);
    EXPECT_DOUBLE_EQ(chica->GetNodo("C")->GetValor("DISTANCIA"), 150);
    EXPECT_DOUBLE_EQ(p1->GetDistMinPromedio(), 50);  // the reservoir end counts 0
}

TEST_F(RedPequenaPrueba, DistanciaMinimaEntreDosCaminos) {
    DosFuentes();
    chica->CalcularDistancia();
    // X can be reached over 100 or over 250, and the shorter way counts.
    EXPECT_DOUBLE_EQ(chica->GetNodo("X")->GetValor("DISTANCIA"), 100);
}

TEST_F(RedPequenaPrueba, TrazadorInversoProcedenciaYRuta) {
    DosFuentes();
    chica->GetNodo("X")->SetTrazador(100);
    // Walks upstream and shares the 100 at X by inflow: 0.003 / 0.01 gives 30 at R1 and 0.007 /
    // 0.01 gives 70 at R2.
    chica->CalcularTrazadorInverso("X");
    EXPECT_NEAR(chica->GetEmbalse("R1")->GetTrazador(), 30, 1e-9);
    EXPECT_NEAR(chica->GetEmbalse("R2")->GetTrazador(), 70, 1e-9);
    chica->CalcularProcedencia("X");
    EXPECT_NEAR(chica->GetEmbalse("R1")->GetProcedencia(), 30, 1e-9);
    EXPECT_NEAR(chica->GetEmbalse("R2")->GetProcedencia(), 70, 1e-9);
    chica->GetNodo("X")->SetTrazador(100);
    // At a node the route goes back along the entering pipe with the larger tracer, here A2 with
    // 70 against 30, and it ends at the reservoir.
    auto ruta = chica->CrearRutaEmbebida("X");
    ASSERT_EQ(ruta->GetArcos().Count(), 1);
    EXPECT_EQ(ruta->GetArcos().MoveTo(1)->GetID(), "A2");
    EXPECT_EQ(ruta->GetOrigen()->GetID(), "R2");
    // Equal tracers keep the first entering arc.
    chica->GetTubo("A2")->SetCaudal(0, 0.003);
    chica->GetNodo("X")->SetTrazador(100);
    EXPECT_EQ(chica->CrearRutaEmbebida("X")->GetArcos().MoveTo(1)->GetID(), "A1");
}

TEST_F(RedPequenaPrueba, RutaEnUnCicloTermina) {
    // Equal heads leave the three pipes in their declared direction, which closes the loop A, B,
    // C, A. Without a check for visited nodes the walk would go round for ever.
    Nodo("A", 0, 50);
    Nodo("B", 10, 50);
    Nodo("C", 20, 50);
    Tubo("P1", "A", "B", 10, 0.01);
    Tubo("P2", "B", "C", 10, 0.01);
    Tubo("P3", "C", "A", 10, 0.01);
    chica->OrientarTubos(0);
    // The walk goes back C, B and stops before coming round to A again.
    auto ruta = chica->CrearRutaEmbebida("A");
    EXPECT_EQ(ruta->GetArcos().Count(), 2);
    EXPECT_EQ(ruta->GetUniones().Count(), 2);
    EXPECT_EQ(ruta->GetOrigen()->GetID(), "B");
}

TEST_F(RedPequenaPrueba, ZonaDeInfluenciaYNombresDeArchivo) {
    const auto carpeta = std::filesystem::temp_directory_path() / "red_zona_prueba";
    std::filesystem::remove_all(carpeta);
    // The zone writes its files under Resultados relative to the working folder, so both the
    // folder and the change of directory have to come before it is created.
    std::filesystem::create_directories(carpeta / "Resultados");
    const auto anterior = std::filesystem::current_path();
    std::filesystem::current_path(carpeta);
    DosFuentes();
    {
        auto zona = chica->CrearZonaInfluencia("X");
        EXPECT_EQ(zona->GetUniones().Count(), 3);  // X, R1, R2
        EXPECT_EQ(zona->GetArcos().Count(), 2);
        ASSERT_NE(zona->GetRuta(), nullptr);
    }
    for (const char* prefijo : TZonaInfluencia::kPrefijosArchivos)
        EXPECT_TRUE(std::filesystem::exists(carpeta / "Resultados" / (std::string(prefijo) + "X.txt"))) << prefijo;
    // A control character never gets into an ID: the graph refuses it.
    for (const std::string& id : std::vector<std::string>{"../X", "a/b", "a\\b"}) {
        // The graph accepts path separators in an ID. The refusal comes when the ID is about to
        // become part of a file name, where it could lead outside Resultados.
        chica->AddNodoDatos(id, 0, 0, 0, 0);
        EXPECT_NE(Mensaje([&] { chica->CrearZonaInfluencia(id); }).find("no puede formar el nombre"),
                  std::string::npos)
            << id;
    }
    // The working folder is restored first, so the process is not inside the folder being removed.
    std::filesystem::current_path(anterior);
    std::filesystem::remove_all(carpeta);
}

TEST_F(RedPequenaPrueba, Conexidad) {
    Embalse("R", 0, 100);
    Nodo("A", 10, 90);
    Nodo("B", 20, 80);
    Tubo("P1", "R", "A", 10, 0.01);
    Tubo("P2", "A", "B", 10, 0.01);
    std::vector<std::string> sueltas;
    // Closing P2 cuts off B, although the pipe is still in the graph. The unreached nodes are
    // returned through the vector.
    chica->CerrarTubo("P2");
    EXPECT_FALSE(chica->EsConexa(sueltas));
    EXPECT_EQ(sueltas, std::vector<std::string>{"B"});
    chica->GetTubo("P2")->SetAbierto(true);
    EXPECT_TRUE(chica->EsConexa(sueltas));
    // The vector still held B from the earlier call, so the function also has to empty it.
    EXPECT_TRUE(sueltas.empty());
    // R and B are connected through A but share no pipe, and that is an error here. The search
    // below works in either order: P2 goes from A to B and is asked for as B, A.
    EXPECT_EQ(Mensaje([&] { chica->GetTuboEntreUniones(chica->GetUnion("R"), chica->GetUnion("B")); }),
              "No se encontró el tubo con las uniones\ninicial y final dadas");
    EXPECT_EQ(chica->BuscarTuboEntreNodos(chica->GetUnion("B"), chica->GetUnion("A"))->GetID(), "P2");
    std::string ultima, penultima;
    EXPECT_EQ(chica->GetUltimasUniones(ultima, penultima), 3);
    // R comes last although it was added first, so the order of the unions is not the order of
    // creation.
    EXPECT_EQ(ultima, "R");
    EXPECT_EQ(penultima, "B");
}

struct CasoReparto {
    const char* Criterio;
    bool ElegirMinimo;
    double Demanda;
};

TEST_F(RedPequenaPrueba, RepartoOptimoDeCaudales) {
    Embalse("R1", 0, 100);
    Embalse("R2", 0, 100);
    Nodo("J", 10, 0, 0.01);
    chica->GetNodo("J")->SetLGHIdeal(90);
    TTubo* corto = Tubo("A1", "R1", "J", 100, 0);
    TTubo* largo = Tubo("A2", "R2", "J", 300, 0);
    // Turns the ideal heads into a loss for each pipe, 100 - 90 = 10 for both. It has to follow
    // SetLGHIdeal.
    chica->CalcularPerdidasIdeales();
    ASSERT_DOUBLE_EQ(corto->GetPerdidaIdeal(), 10);
    auto fuentes = chica->GetListaEmbalses();
    // Runs the whole distribution again for a new demand at J. The results stay in the
    // ValorCalculo of pipes and reservoirs, and the diameter checks further down use those of the
    // latest run.
    const auto repartir = [&](const char* criterio, bool minimo, double demanda) {
        chica->GetNodo("J")->SetDemandaBase(demanda);
        chica->CalcularDistribucionOptimaCaudales(*fuentes, "DARCY-WEISSBACH", 0.2, criterio, minimo);
    };
    repartir(TDistribucionOptimaCaudalesCalculator::kUniforme, false, 0.01);
    EXPECT_DOUBLE_EQ(corto->GetValorCalculo(), 0.005);
    EXPECT_DOUBLE_EQ(largo->GetValorCalculo(), 0.005);
    EXPECT_DOUBLE_EQ(chica->GetUnion("R1")->GetValorCalculo(), 0.005);
    // The weight is the length: 0.01 x 100 / 400 = 0.0025 for the short pipe and 0.0075 for the
    // long one.
    repartir("Ponderado", false, 0.01);
    EXPECT_DOUBLE_EQ(corto->GetValorCalculo(), 0.0025);
    EXPECT_DOUBLE_EQ(largo->GetValorCalculo(), 0.0075);
    // The other pipe's capacity covers the total: equal split.
    repartir(TDistribucionOptimaCaudalesCalculator::kProporcional, true, 0.01);
    EXPECT_DOUBLE_EQ(corto->GetValorCalculo(), 0.005);
    // A larger total: the short pipe carries its capacity, the favoured long one the rest.
    const double capacidad = THidraulica::GetInstance().CalcularCaudalPerdidaTotal(10, 0.2, 100, 1e-4, 0);
    repartir(TDistribucionOptimaCaudalesCalculator::kProporcional, true, 1.0);
    EXPECT_NEAR(corto->GetValorCalculo(), capacidad, 1e-12);
    EXPECT_NEAR(largo->GetValorCalculo(), 1.0 - capacidad, 1e-12);
    EXPECT_NEAR(chica->GetUnion("R2")->GetValorCalculo(), 1.0 - capacidad, 1e-12);
    // Sizing by Hazen-Williams takes the program's default coefficient.
    TControlVersion::GetInstance().SetCoeficienteHWPorDefecto(100);
    // Sizes the pipe for the flow left by the last distribution, 1 - capacity. The last argument
    // is a lower limit: 0.01 lets the formula decide, while 5 exceeds its result and is taken
    // instead.
    chica->DisenarDiametroTuboEcuacion(*largo, "HAZEN-WILLIAMS", 0.01);
    EXPECT_DOUBLE_EQ(largo->GetDiametro(), THidraulica::GetInstance().CalcularDiametroHazenWilliams(
                                               1.0 - capacidad, 100, 300, 10, 0));
    chica->DisenarDiametroTuboEcuacion(*largo, "HAZEN-WILLIAMS", 5);
    EXPECT_DOUBLE_EQ(largo->GetDiametro(), 5);
    // A junction that collects flow with no higher neighbour is refused.
    chica->GetNodo("J")->SetLGHIdeal(200);
    const std::string mensaje = Mensaje([&] { repartir(TDistribucionOptimaCaudalesCalculator::kUniforme, false, 0.01); });
    EXPECT_NE(mensaje.find("El nodo J recibe un caudal"), std::string::npos) << mensaje;
}

TEST_F(RedPequenaPrueba, NivelesDeTanquesEnUnPaso) {
    chica->AddTanque("T1", "COMPENSACION", 0, 0, 10, nullptr);
    chica->AddTanque("T2", "COMPENSACION", 0, 0, 20, nullptr);
    EXPECT_NO_THROW(chica->VerificarNivelesEnPaso(0));
    // Each level is set 6 above the figure given when its tank was created, 10 and 20.
    chica->GetTanquePorID("T1")->SetLGHEnPaso(0, 16);
    chica->GetTanquePorID("T2")->SetLGHEnPaso(0, 26);
    try {
        chica->VerificarNivelesEnPaso(0);
        ADD_FAILURE() << "sin error";
    } catch (const TNivelesTanquesException& e) {
        // The check goes through the tanks before throwing, so one exception reports both of them
        // instead of stopping at the first.
        EXPECT_EQ(e.Count(), 2);
    }
}

TEST_F(RedPequenaPrueba, ImpactosConEscalasDistintas) {
    chica->AddNodoDatos("N1", 0, 0, 0, 0);
    chica->AddNodoDatos("N2", 10, 0, 0, 0);
    chica->AddNodoDatos("N3", 10, 10, 0, 0);
    chica->AddTubo("P", "N1", "N2", 0.1, 10, 0, 0);
    chica->AddValvulaEnMitad("CHEQUE", "V", "N2", "N3", 0.1, 10, 0, 0);
    chica->AddMarca("M1", "A", 0, 20);
    chica->AddMarca("M2", "B", 5, 0);
    // screen x = 2 X + 10, screen y = 3 Y - 5
    const auto nodo = [&](double x, double y, double t) { return chica->GetIndiceNodoEnPunto(x, y, t, 10, 2, -5, 3); };
    const auto tubo = [&](double x, double y) { return chica->GetIndiceTuboEnPunto(x, y, 0.5, 10, 2, -5, 3); };
    EXPECT_EQ(nodo(30, -5, 0), 2);
    EXPECT_EQ(nodo(30, 25, 0), 3);
    EXPECT_EQ(nodo(30, 10, 1), -1);
    // The point is (5, 0) in the network, the middle of P. The valve's pipe is also found as a
    // pipe, with index 2, but at an end the node takes precedence and the result is -1.
    EXPECT_EQ(tubo(20, -5), 1);
    EXPECT_EQ(tubo(30, 10), 2);
    EXPECT_EQ(tubo(30, -5), -1);  // on a node
    // The check valve sits half way between N2 and N3, at (10, 5), which is (30, 10) on the
    // screen. Searches for other kinds of element do not report it.
    EXPECT_EQ(chica->GetIndiceChequeEnPunto(30, 10, 0.5, 10, 2, -5, 3), 1);
    EXPECT_EQ(chica->GetIndiceVRPEnPunto(30, 10, 0.5, 10, 2, -5, 3), -1);
    EXPECT_EQ(chica->GetIndiceValvulaEnPunto(20, -5, 0.5, 10, 2, -5, 3), -1);
    EXPECT_EQ(chica->GetIndiceBombaEnPunto(20, -5, 0.5, 10, 2, -5, 3), -1);
    // M1 is drawn from (10, 55), so a point slightly to the right still hits its text. M2 falls at
    // (20, -5), on top of P, and the pipe wins.
    EXPECT_EQ(chica->GetIndiceMarcaEnPunto(12, 55, 1, 10, 2, -5, 3), 1);
    EXPECT_EQ(chica->GetIndiceMarcaEnPunto(20, -5, 1, 10, 2, -5, 3), -1);  // label over a pipe
    EXPECT_EQ(chica->GetIndiceNodoEnPunto(20, 20, 0, 10, 2, 10, 2), -1);
    // With this other scale the point (20, 20) is (5, 5) in the network. It was empty above and is
    // found once a node is there.
    chica->AddNodoDatos("N4", 5, 5, 0, 0);
    EXPECT_EQ(chica->GetIndiceNodoEnPunto(20, 20, 0, 10, 2, 10, 2), 4);
}

}  // namespace
