/*
 * Checks the head iteration of branched networks: TCompNalvoAbiertas finds the junction heads for
 * given diameters, and TDisNalvoAbiertas also picks the diameters from a list. Junctions are
 * numbered 1 to n and reservoir b is node n + b; a pipe between two junctions is entered at both
 * ends. A design first spreads the demands with CalcularQ. Then CorregirCabezasNodos makes the
 * first sweep and ComprobarCabezas repeats it until the heads settle, with a TCotasAnteriores
 * handed from one to the other. Results are tested by recomputing losses and balances from the
 * final heads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/logica/utilidades/MensajePrueba.h"
#include "ReferenciaHidraulica.h"
#include "tests/vururedu/DatosPrueba.h"
#include "vururedu/CalculoException.h"
#include "vururedu/CompNalvoAbiertas.h"
#include "vururedu/DisNalvoAbiertas.h"
#include "vururedu/HydraulicUtils.h"
#include "vururedu/NumericUtils.h"

using namespace vururedu;

namespace {


// Energy and continuity by hand: every pipe carries the flow its head difference drives, and
// every junction balances its pipes against its demand.
template <class Red>
void ComprobarEnergiaYContinuidad(const Red& red, double nu, double toleranciaCaudal) {
    for (int k = 1; k <= red.GetNumNodos(); ++k) {
        const TUnionRedAbierta& nodo = red.Nodo(k);
        // The sum starts at minus the demand; a pipe whose other end is higher adds its flow and a
        // lower one takes it away, so a balanced junction ends at 0.
        double balance = -nodo.GetDemanda();
        for (int i = 1; i <= nodo.NumTuberias(); ++i) {
            const TTuberiaRedAbierta& t = nodo.Tuberia(i);
            const double dH = red.Cabeza(t.NodoDestino()) - nodo.GetCabeza();
            balance += (dH >= 0 ? t.Q : -t.Q);
            // The flow comes from the last sweep and the heads moved slightly after it, so exact
            // agreement is not expected. For a difference of 7 m the margin is 0.002 + 0.014 =
            // 0.016 m.
            EXPECT_NEAR(referencia::Perdida(t.Q, t.D, t.L, t.ks, t.Km, nu), std::fabs(dH), 0.002 + 0.002 * std::fabs(dH))
                << "nodo " << k << " tubería " << i;
        }
        EXPECT_NEAR(balance, 0, toleranciaCaudal) << "nodo " << k;
    }
}

// Example 6.1: two junctions, five reservoirs, one pipe between the junctions.
TCompNalvoAbiertas Ejemplo61() {
    TCompNalvoAbiertas red(2);
    red.SetNodo(1, TUnionRedAbierta(0, 35, 0.120));
    red.SetNodo(2, TUnionRedAbierta(0, 20, 0.100));
    struct Embalse {
        int nodo;
        double D, L, cabeza;
    };
    const Embalse embalses[] = {{1, 0.45, 800, 43}, {1, 0.15, 600, 34}, {1, 0.15, 700, 30}, {2, 0.15, 300, 12},
                                {2, 0.15, 200, 0}};
    int b = 1;
    for (const Embalse& e : embalses) {
        red.AddEmbalse(b, e.cabeza);
        // The head difference is the other end less this junction, so the first pipe gets 43 - 35
        // = 8 m. With two junctions, reservoir b is node 2 + b.
        red.Nodo(e.nodo).AgregarTuberia(e.nodo, 2 + b, e.cabeza - red.GetCota(e.nodo), 0, 3e-5, e.L, e.D);
        ++b;
    }
    red.Nodo(1).AgregarTuberia(1, 2, 20 - 35, 0, 3e-5, 550, 0.3);
    red.Nodo(2).AgregarTuberia(2, 1, 20 - 35, 0, 3e-5, 550, 0.3);
    return red;
}

TEST(CompNalvoAbiertas, Example61ConvergesToTheHeadsOfTheExample) {
    TCompNalvoAbiertas red = Ejemplo61();
    // Junctions count from 1, so the vector needs one place more than there are junctions. The
    // sweep on the next line fills it, and ComprobarCabezas then compares against it; calling them
    // the other way round would leave nothing to compare.
    TCotasAnteriores anteriores(3);
    red.CorregirCabezasNodos(anteriores, kRhoAgua20, kMuAgua20);
    const int pasos = red.ComprobarCabezas(anteriores, kRhoAgua20, kMuAgua20, 0.001);
    EXPECT_NEAR(red.GetCota(1), 36.19, 0.01);
    EXPECT_NEAR(red.GetCota(2), 22.90, 0.01);
    EXPECT_GT(pasos, 1);
    EXPECT_LT(pasos, 30);
    ComprobarEnergiaYContinuidad(red, kMuAgua20 / kRhoAgua20, 0.002);
    // The pipe between the junctions carries the same flow seen from both ends.
    EXPECT_NEAR(red.GetQ(red.Nodo(1).Tuberia(4)), red.GetQ(red.Nodo(2).Tuberia(3)), 0.002);
}

// With 30 m at both ends the flow and the head difference are both 0, so the quotient Q / dH in
// the correction has no value and the sweep raises.
TEST(CompNalvoAbiertas, EqualHeadsAtBothEndsOfEveryPipeFail) {
    TCompNalvoAbiertas red(1);
    red.SetNodo(1, TUnionRedAbierta(0, 30, 0.1));
    red.AddEmbalse(1, 30);
    red.Nodo(1).AgregarTuberia(1, 2, 0, 0, 3e-5, 100, 0.2);
    TCotasAnteriores anteriores(2);
    EXPECT_THROW(red.CorregirCabezasNodos(anteriores, kRhoAgua20, kMuAgua20), TAritmeticaException);
}

TEST(CompNalvoAbiertas, SweepsAreCapped) {
    TCompNalvoAbiertas red = Ejemplo61();
    TCotasAnteriores anteriores(3);
    red.CorregirCabezasNodos(anteriores, kRhoAgua20, kMuAgua20);
    // The size of a head change cannot fall below 0, so a tolerance of -1 is out of reach and the
    // cap must end the sweeps.
    EXPECT_EQ(Mensaje([&] { red.ComprobarCabezas(anteriores, kRhoAgua20, kMuAgua20, -1); }),
              "Corrección de las cabezas de la red: no converge en 1000 iteraciones");
}

TEST(UnionRedAbierta, BalanceAndCorrection) {
    TUnionRedAbierta nodo(2, 10, 0.05);
    nodo.AgregarTuberia(1, 2, 5, 0, 0, 100, 0.1);   // other end 5 m higher: inflow
    nodo.AgregarTuberia(1, 3, -2, 0, 0, 100, 0.1);  // other end 2 m lower: outflow
    nodo.Tuberia(1).Q = 0.1;
    nodo.Tuberia(2).Q = 0.02;
    EXPECT_EQ(nodo.Tuberia(1).signo, 1);
    EXPECT_EQ(nodo.Tuberia(2).signo, -1);
    // The head difference is stored as a magnitude and its direction apart in signo, so -2 becomes
    // 2 with sign -1.
    EXPECT_DOUBLE_EQ(nodo.Tuberia(2).dH, 2);
    EXPECT_NEAR(nodo.Balance(), 0.1 - 0.02 - 0.05, 1e-15);
    // Twice the balance over the sum of Q / dH: 0.06 / (0.02 + 0.01) raises this junction by 2 m,
    // since more water comes in than is taken.
    EXPECT_NEAR(nodo.CorreccionCabeza(), 2 * 0.03 / (0.1 / 5 + 0.02 / 2), 1e-12);
    EXPECT_THROW(nodo.Tuberia(3), NalvoError);
}

// Example 6.2 with the program's diameters.
struct Ejemplo62 {
    // Two junctions with the density and viscosity of the water; 0.015 and 1.46 are the factor and
    // the exponent of the pipe cost checked further down.
    TDisNalvoAbiertas red{2, kRhoAgua15, kMuAgua15, 0.015, 1.46};
    Ejemplo62() {
        red.AddNodo(0, 1, 120, 0);
        red.AddNodo(0, 2, 75, 0);
        struct Embalse {
            int nodo;
            double L, ks, Km, cabeza, caudal;
        };
        const Embalse embalses[] = {{1, 1300, 0.0003, 3.7, 150, 1.015}, {1, 760, 0.0003, 2.5, 90, 0.310},
                                    {1, 540, 0.0003, 2.2, 70, 0.120},   {2, 1150, 0.0003, 4.2, 55, 0.330},
                                    {2, 1350, 0.0005, 5.0, 38, 0.255}};
        int b = 1;
        for (const Embalse& e : embalses) {
            // The head difference reads the junction's head, so AddNodo must come first. The last
            // argument is the diameter, 0 because the design has yet to choose it.
            red.AddTuberia(e.nodo, e.nodo, 2 + b, e.caudal, e.cabeza - red.GetCota(e.nodo), e.Km, e.ks, e.L, 0);
            red.AddEmbalse(b, e.cabeza);
            red.AddCaudalDemandado(e.nodo, 2 + b, e.caudal);
            ++b;
        }
        // The flow is left at 0 because CalcularQ derives it from the demands. The two records
        // carry opposite differences, -45 m from junction 1 and 45 m from junction 2.
        red.AddTuberia(1, 1, 2, 0, 75 - 120, 4.5, 0.0005, 2360, 0);
        red.AddTuberia(2, 2, 1, 0, 120 - 75, 4.5, 0.0005, 2360, 0);
    }
};

TEST(DisNalvoAbiertas, Example62DesignsFromTheDemands) {
    Ejemplo62 e;
    TDisNalvoAbiertas& red = e.red;
    red.ComprobarCotasSupuestas();
    // The walk starts at junction 1; 0 is no junction, so it has no pipe to come from. It must run
    // before the first sweep, which sizes the pipes for these flows.
    red.CalcularQ(1, 0);
    // Junction 2 sends 330 + 255 l/s to its reservoirs: the pipe from junction 1 must bring them.
    EXPECT_NEAR(red.GetQd(1, 4), 0.585, 1e-12);
    EXPECT_NEAR(red.GetQd(2, 3), 0.585, 1e-12);
    EXPECT_DOUBLE_EQ(red.GetQd(1, 1), 1.015);
    // The program's list is in millimetres and the network works in metres; without the conversion
    // a 300 mm pipe would count as 300 m.
    const EstructuraVector lista = ConvertirVectorASI(CargarDiametrosPrograma(), "Milímetros");
    TCotasAnteriores anteriores(3);
    red.CorregirCabezasNodos(anteriores, lista);
    const int pasos = red.ComprobarCabezas(anteriores, lista, 0.001);
    EXPECT_GT(pasos, 1);
    // Every diameter is a list diameter; both records of the junction pipe agree.
    for (int k = 1; k <= 2; ++k)
        for (int j = 1; j <= red.Nodo(k).NumTuberias(); ++j)
            EXPECT_NE(BuscarDiametroComercial(lista, red.GetD(k, j)), -1);
    EXPECT_DOUBLE_EQ(red.GetD(1, 4), red.GetD(2, 3));
    // Diameters of the example: reservoirs 1 to 3 of junction 1, then the pipe to junction 2,
    // then reservoirs 4 and 5 of junction 2 (mm).
    const double diametros[] = {600, 350, 200, 500};
    for (int j = 1; j <= 4; ++j) EXPECT_DOUBLE_EQ(red.GetD(1, j) * 1000, diametros[j - 1]) << j;
    EXPECT_DOUBLE_EQ(red.GetD(2, 1) * 1000, 500);
    EXPECT_DOUBLE_EQ(red.GetD(2, 2) * 1000, 400);
    // The heads end below the assumed 120 and 75 m: rounding diameters to list sizes changes the
    // flows, and the heads shift until the junctions balance.
    EXPECT_NEAR(red.GetCota(1), 117.88, 0.01);
    EXPECT_NEAR(red.GetCota(2), 62.07, 0.01);
    EXPECT_NEAR(red.CalcularCosto(), 886040.76, 0.01);
    ComprobarEnergiaYContinuidad(red, kMuAgua15 / kRhoAgua15, 0.005);
    // Cost: K (1000 D)^x L over each physical pipe once.
    double costo = 0;
    for (int k = 1; k <= 2; ++k)
        for (int j = 1; j <= red.Nodo(k).NumTuberias(); ++j) {
            const TTuberiaRedAbierta& t = red.Nodo(k).Tuberia(j);
            // Counts a pipe at its lower-numbered end: 1-2 is taken at junction 1 and skipped at
            // junction 2. Reservoirs are numbered after the junctions, so their pipes pass the
            // test once.
            if (t.NodoDestino() > k) costo += 0.015 * std::pow(1000 * t.D, 1.46) * t.L;
        }
    EXPECT_NEAR(red.CalcularCosto(), costo, 1e-9 * costo);
}

TEST(DisNalvoAbiertas, ChecksOfTheData) {
    EXPECT_EQ(Mensaje([] { TDisNalvoAbiertas(2, 0, 1e-3, 0.015, 1.46); }),
              " Error al crear la red La densidad debe ser mayor a 0");
    EXPECT_EQ(Mensaje([] { TDisNalvoAbiertas(2, 1000, 0, 0.015, 1.46); }),
              " Error al crear la red La viscosidad debe ser mayor a 0");
    TDisNalvoAbiertas red(2, 1000, 1e-3, 0.015, 1.46);
    EXPECT_EQ(Mensaje([&] { red.AddNodo(0, 2, 10, -1); }), " [AddNodo] 2 El caudal lateral debe ser 0 o mayor");
    EXPECT_EQ(Mensaje([&] { red.AddNodo(0, 1, -1, 0); }), " [AddNodo] 1 La cota supuesta debe ser 0 o mayor");
    // Messages name a pipe by its end nodes; with two junctions, node 3 is the first reservoir.
    // The other arguments are valid, so the one under test causes the refusal.
    EXPECT_EQ(Mensaje([&] { red.AddTuberia(1, 1, 3, 0, 1, 0, 0, 0, 0); }),
              " [AddTuberia] 1-3 La longitud debe ser mayor a 0");
    EXPECT_EQ(Mensaje([&] { red.AddTuberia(1, 1, 3, 0, 1, 0, -1, 10, 0); }),
              " [AddTuberia] 1-3 La rugosidad debe ser mayor o igual a 0");
    EXPECT_EQ(Mensaje([&] { red.AddTuberia(1, 1, 3, 0, 1, -1, 0, 10, 0); }),
              " [AddTuberia] 1-3 El coeficiente de pérdidas menores debe ser mayor o igual a 0");
    // Reservoirs count from 1 in their own numbering, so 0 is refused.
    EXPECT_EQ(Mensaje([&] { red.AddEmbalse(0, 10); }), " Error al leer la cota del embalse 0");
    EXPECT_EQ(Mensaje([&] { red.BuscarIndice(1, 2); }), " [BuscarIndice]  Error en [Buscar Indice] ");
}

TEST(DisNalvoAbiertas, AssumedHeadsMustLieBetweenTheReservoirs) {
    Ejemplo62 alto;
    // 150 m is the level of the highest reservoir, so a head equal to that limit is already
    // refused. The second case starts from a fresh network to keep the two faults apart.
    alto.red.Nodo(1).SetCabeza(150);
    EXPECT_EQ(Mensaje([&] { alto.red.ComprobarCotasSupuestas(); }), "Alguna cota supuesta es incorrecta.  Nodo 1 ");
    Ejemplo62 bajo;
    bajo.red.Nodo(2).SetCabeza(50);
    EXPECT_EQ(Mensaje([&] { bajo.red.ComprobarCotasSupuestas(); }), "Alguna cota supuesta es incorrecta.  Nodo: 2");
}

TEST(DisNalvoAbiertas, SingleJunctionKeepsTheGivenFlow) {
    TDisNalvoAbiertas red(1, kRhoAgua15, kMuAgua15, 0.015, 1.46);
    red.AddNodo(0, 1, 40, 0.05);
    red.AddTuberia(1, 1, 2, 0.05, 10, 2, 1e-4, 500, 0);
    red.AddEmbalse(1, 50);
    red.AddCaudalDemandado(1, 2, 0.05);
    red.CalcularQ(1, 0);
    EXPECT_DOUBLE_EQ(red.GetQd(1, 1), 0.05);
    const EstructuraVector lista = ConvertirVectorASI(CargarDiametrosPrograma(), "Milímetros");
    TCotasAnteriores anteriores(2);
    red.CorregirCabezasNodos(anteriores, lista);
    // One sweep: the list diameter for 10 m, its flow, and the correction of the balance
    // between that flow and the demand.
    EXPECT_DOUBLE_EQ(red.GetD(1, 1), 0.2);
    const double Q = red.GetQ(1, 1);
    EXPECT_NEAR(referencia::Perdida(Q, 0.2, 500, 1e-4, 2, kMuAgua15 / kRhoAgua15), 10, 1e-3);
    // The vector keeps the heads from before the sweep, the assumed 40 m here, while the network
    // already holds the corrected ones.
    EXPECT_DOUBLE_EQ(anteriores[1], 40);
    // The correction 2 (Q - q) / (Q / dH) would overshoot the head at which 200 mm carries
    // the demand; the junction is held there.
    EXPECT_LT(red.GetCota(1), 40 + 2 * (Q - 0.05) / (Q / 10));
    // At the final head the 200 mm pipe loses just what separates it from the reservoir at 50 m
    // when it carries the demand of 0.05 m3/s.
    EXPECT_NEAR(referencia::Perdida(0.05, 0.2, 500, 1e-4, 2, kMuAgua15 / kRhoAgua15), 50 - red.GetCota(1), 1e-3);
    // Reservoir pipes are priced once.
    EXPECT_NEAR(red.CalcularCosto(), 0.015 * std::pow(1000 * red.GetD(1, 1), 1.46) * 500, 1e-9);
}

// A junction fed by one pipe only balances where that pipe's diameter carries the demand; the
// sweeps must settle there instead of enlarging the pipe at every pass up to the largest
// diameter of the list.
TEST(DisNalvoAbiertas, AJunctionFedByOnePipeKeepsItsDesignDiameter) {
    struct Caso {
        const char* nombre;
        int n;
        // Adds the nodes, pipes and demands of one case to an empty network, so the loop below can
        // run the same steps on both.
        std::function<void(TDisNalvoAbiertas&)> armar;
        double diametros[2];  // mm: the reservoir pipe, then the pipe to junction 2
    };
    const Caso casos[] = {
        {"single junction", 1,
         [](TDisNalvoAbiertas& red) {
             red.AddNodo(0, 1, 40, 0.05);
             red.AddTuberia(1, 1, 2, 0.05, 10, 2, 1e-4, 500, 0);
             red.AddEmbalse(1, 50);
             red.AddCaudalDemandado(1, 2, 0.05);
         },
         {200, 0}},
        {"junction 2 fed from junction 1", 2,
         [](TDisNalvoAbiertas& red) {
             red.AddNodo(0, 1, 40, 0.02);
             red.AddNodo(0, 2, 30, 0.03);
             // The reservoir pipe serves both junctions: 0.02 for the first plus 0.03 passed on to
             // the second makes 0.05 m3/s.
             red.AddTuberia(1, 1, 3, 0.05, 10, 2, 1e-4, 500, 0);
             red.AddEmbalse(1, 50);
             red.AddCaudalDemandado(1, 3, 0.05);
             red.AddTuberia(1, 1, 2, 0, -10, 2, 1e-4, 400, 0);
             red.AddTuberia(2, 2, 1, 0, 10, 2, 1e-4, 400, 0);
         },
         {200, 150}},
    };
    const EstructuraVector lista = ConvertirVectorASI(CargarDiametrosPrograma(), "Milímetros");
    const double nu = kMuAgua15 / kRhoAgua15;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TDisNalvoAbiertas red(c.n, kRhoAgua15, kMuAgua15, 0.015, 1.46);
        c.armar(red);
        red.ComprobarCotasSupuestas();
        red.CalcularQ(1, 0);
        TCotasAnteriores anteriores(c.n + 1);
        red.CorregirCabezasNodos(anteriores, lista);
        const int pasos = red.ComprobarCabezas(anteriores, lista, 0.001);
        // A pipe enlarged at pass after pass would keep moving the heads, so a low count of sweeps
        // shows that the diameter has settled.
        EXPECT_LT(pasos, 30);
        EXPECT_DOUBLE_EQ(red.GetD(1, 1) * 1000, c.diametros[0]);
        // The first case has no junction 2 to ask about. In the second, both records of the shared
        // pipe must end with the same diameter.
        if (c.n == 2) {
            EXPECT_DOUBLE_EQ(red.GetD(1, 2) * 1000, c.diametros[1]);
            EXPECT_DOUBLE_EQ(red.GetD(2, 1) * 1000, c.diametros[1]);
        }
        // Every junction ends above the head it was designed for and takes its demand.
        EXPECT_GT(red.GetCota(1), 40);
        ComprobarEnergiaYContinuidad(red, nu, 0.0005);
    }
}

TEST(DisNalvoAbiertas, BalancedJunctionSetsNoParentFlow) {
    TDisNalvoAbiertas red(2, kRhoAgua15, kMuAgua15, 0.015, 1.46);
    red.AddNodo(0, 1, 100, 0);
    red.AddNodo(0, 2, 80, 0);
    red.AddTuberia(1, 1, 3, 0.2, 20, 2, 1e-4, 500, 0);
    red.AddEmbalse(1, 120);
    red.AddTuberia(1, 1, 2, 0, -20, 2, 1e-4, 500, 0);
    red.AddTuberia(2, 2, 1, 0, 20, 2, 1e-4, 500, 0);
    // With nothing to deliver at junction 2, the pipe from junction 1 keeps its flow of 0 and no
    // demand is recorded for it.
    red.CalcularQ(1, 0);  // junction 2 has no demand and no other pipe
    EXPECT_EQ(red.GetQd(1, 2), 0);
    EXPECT_TRUE(red.GetCaudalesDemandados().empty());
}

TEST(DisNalvoAbiertas, ALoopIsRefusedInsteadOfWalkedForEver) {
    TDisNalvoAbiertas red(3, kRhoAgua15, kMuAgua15, 0.015, 1.46);
    for (int k = 1; k <= 3; ++k) red.AddNodo(0, k, 100 - k, 0.01);
    // Closes the ring 1-2-3-1 with both records of each pipe. The walk from 1 comes back to it by
    // the third pipe, and the message names that junction.
    for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 1}}) {
        red.AddTuberia(a, a, b, 0, -1, 1, 1e-4, 100, 0);
        red.AddTuberia(b, b, a, 0, 1, 1, 1e-4, 100, 0);
    }
    EXPECT_EQ(Mensaje([&] { red.CalcularQ(1, 0); }),
              "La red no es abierta: el nodo 1 se alcanza por más de un camino");
}

TEST(DisNalvoAbiertas, AFailingSweepIsReportedNotReturnedAsADesign) {
    Ejemplo62 e;
    e.red.CalcularQ(1, 0);
    const EstructuraVector lista = ConvertirVectorASI(CargarDiametrosPrograma(), "Milímetros");
    TCotasAnteriores anteriores(3);
    // The sweep with sound data must pass first, so the failure below can come from the changed
    // heads alone.
    e.red.CorregirCabezasNodos(anteriores, lista);
    // Junction 2 brought to the head of reservoir 4: the sweep divides zero by zero.
    e.red.Nodo(2).SetCabeza(55);
    // Adding a reservoir under a number already in use replaces its head. With reservoir 4 at 55 m
    // from the start, these lines bring both ends of every pipe to 55 m.
    e.red.AddEmbalse(5, 55);
    e.red.Nodo(1).SetCabeza(55);
    e.red.AddEmbalse(1, 55);
    e.red.AddEmbalse(2, 55);
    e.red.AddEmbalse(3, 55);
    const std::string mensaje = Mensaje([&] { e.red.ComprobarCabezas(anteriores, lista, 0.001); });
    // rfind from position 0 tests the beginning of the text: the message must name the sweep, and
    // what follows is left open.
    EXPECT_EQ(mensaje.rfind(" [CorregirCabezasNodos] ", 0), 0u) << mensaje;
}

}  // namespace
