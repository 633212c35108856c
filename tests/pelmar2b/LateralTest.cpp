/*
 * Checks the calculation of a lateral, which starts from the head at its last point and works back
 * to the junction, adding each segment's friction loss and rise and the flow of the plants passed.
 * The expected values repeat that walk by hand with PerdidaTramo. BuscarCabezaFinal inverts it,
 * looking for the end head that produces a wanted junction head. Point 0 is the junction and
 * plants are numbered from 1; a lateral keeps the results of its last calculation, which the
 * accessors then read.
 */
#include "pelmar2b/Lateral.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "pelmar2b/ErroresRiego.h"
#include "pelmar2b/HidraUtils.h"
#include "tests/pelmar2b/EmisorPrueba.h"

using namespace pelmar2b;

namespace {

// Loss of a 16 mm, 0.0015 mm segment of length L carrying Q, computed step by step.
double PerdidaTramo(double Q, double L) {
    const double D = 0.016;
    const double V = 4 * Q / (std::numbers::pi * D * D);
    const double Re = D * V / kNu;
    // Same limit as FactorFriccion, with the laminar branch written out so that it is checked
    // independently. The roughness of 0.0015 mm becomes 1.5e-6 m.
    const double f = Re < 2000 ? 64 / Re : HidraUtils::FactorFriccion(Re, 1.5e-6, D);
    return V * V * f * L / D / 19.62;
}
}  // namespace

TEST(Lateral, UnaPlantaEnLlanoCalculadaAMano) {
    Lateral lat(0, 0, 0, 16, 0.0015);
    lat.AgregarNodo(5, 0, 0);
    const double q = 2 * kK * std::sqrt(10.0);  // l/h of the plant's two emitters
    // 3.6e6 converts l/h to m3/s: 1000 litres per cubic metre times 3600 seconds per hour.
    const double Q = q / 3.6e6;
    const double cabeza = lat.Calcular(2, 10, kK, 0.5, kNu);
    EXPECT_NEAR(lat.Caudal(), Q, 1e-18);
    ASSERT_EQ(lat.Tramos().size(), 1u);
    EXPECT_NEAR(lat.Tramos()[0].Q, Q, 1e-18);
    EXPECT_NEAR(cabeza, 10 + PerdidaTramo(Q, 5), 1e-12);
    EXPECT_EQ(lat.Cabeza(), cabeza);
    // The last point keeps exactly the end head that was passed in; nothing is computed for it.
    EXPECT_EQ(lat.PresionNodo(1), 10);
}

TEST(Lateral, DosPlantasLlanoCuestaAbajoYCuestaArriba) {
    struct Caso {
        const char* nombre;
        double z1, z2;
    };
    const Caso casos[] = {{"llano", 0, 0}, {"baja", -1, -2}, {"sube", 1, 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Lateral lat(0, 0, 0, 16, 0.0015);
        lat.AgregarNodo(4, 0, c.z1);
        lat.AgregarNodo(8, 0, c.z2);
        const double Hfin = 8;
        const double q2 = 2 * kK * std::sqrt(Hfin) / 3.6e6;
        // Going upstream, the head gains the friction loss and the climb to the next point. In the
        // falling case z2 - z1 is -1, so 1 m is taken off; the segment length is then hypot(4, 1),
        // about 4.123 m, not the 4 m seen in plan.
        const double h1 = Hfin + PerdidaTramo(q2, std::hypot(4, c.z2 - c.z1)) + c.z2 - c.z1;
        const double q1 = 2 * kK * std::sqrt(h1) / 3.6e6;
        // The first segment carries the flow of both plants, and its climb is measured from the
        // junction at height 0.
        const double h0 = h1 + PerdidaTramo(q1 + q2, std::hypot(4, c.z1)) + c.z1;
        EXPECT_NEAR(lat.Calcular(2, Hfin, kK, 0.5, kNu), h0, 1e-12);
        EXPECT_NEAR(lat.PresionNodo(1), h1, 1e-12);
        EXPECT_NEAR(lat.Caudal(), q1 + q2, 1e-18);
    }
    // A falling line needs less head at its junction than its end gets, a climbing one more.
    Lateral baja(0, 0, 0, 16, 0.0015), sube(0, 0, 0, 16, 0.0015);
    baja.AgregarNodo(4, 0, -1);
    sube.AgregarNodo(4, 0, 1);
    // The 1 m drop outweighs the friction of the short segment, so the junction needs less than
    // the 8 m at the end.
    EXPECT_LT(baja.Calcular(2, 8, kK, 0.5, kNu), 8);
    EXPECT_GT(sube.Calcular(2, 8, kK, 0.5, kNu), 8);
}

TEST(Lateral, UnPuntoSinPresionNoDaCaudalPeroSigueSumandoCotas) {
    Lateral lat(0, 0, 0, 16, 0.0015);
    lat.AgregarNodo(3, 0, -1);
    lat.AgregarNodo(6, 0, -2);
    // With no flow there is no friction and only heights count: 0 + (-2 + 1) = -1 at the first
    // plant, then -1 - 1 = -2 at the junction. A negative pressure must give zero flow, because
    // raising it to the power 0.5 would yield NaN.
    EXPECT_DOUBLE_EQ(lat.Calcular(2, 0, kK, 0.5, kNu), -2);
    EXPECT_DOUBLE_EQ(lat.PresionNodo(1), -1);
    EXPECT_EQ(lat.Caudal(), 0);
    EXPECT_EQ(lat.Tramos()[0].hf, 0);
}

TEST(Lateral, SinPlantasNoLlevaNada) {
    Lateral lat(1, 2, 3, 16, 0.0015);
    // Without plants the result is 0, not the end head of 10 that was passed in.
    EXPECT_EQ(lat.Calcular(2, 10, kK, 0.5, kNu), 0);
    EXPECT_EQ(lat.Caudal(), 0);
    EXPECT_TRUE(lat.Tramos().empty());
}

TEST(Lateral, BuscarCabezaFinal) {
    Lateral lat(0, 0, 0, 12, 0.0015);
    for (int j = 1; j <= 20; ++j) lat.AgregarNodo(2.0 * j, 0, 0);
    // A target equal to the inlet head of the first trial (500 m) stops there.
    Lateral copia(0, 0, 0, 12, 0.0015);
    for (int j = 1; j <= 20; ++j) copia.AgregarNodo(2.0 * j, 0, 0);
    // The target comes from a second, identical lateral, so that lat enters the search without any
    // earlier result.
    const double objetivo500 = copia.Calcular(2, 500, kK, 0.5, kNu);
    EXPECT_EQ(lat.BuscarCabezaFinal(2, objetivo500, kK, 0.5, kNu), 500);

    const double fin = lat.BuscarCabezaFinal(2, 12, kK, 0.5, kNu);
    // On level ground friction makes the junction head larger than the end head, so the head found
    // must lie below the target.
    EXPECT_LT(fin, 12);
    EXPECT_NEAR(lat.Cabeza(), 12, 0.01);
    EXPECT_EQ(lat.PresionNodo(20), fin);  // the lateral keeps its last calculation
}

TEST(Lateral, BuscarCabezaFinalInalcanzableFallaConMensaje) {
    Lateral lat(0, 0, 0, 16, 0.0015);
    // The target of 2 m is below those 5 m, so no end head from zero upwards can meet it.
    lat.AgregarNodo(3, 0, 5);  // climbs 5 m: a zero end head already needs 5 m at the junction
    try {
        lat.BuscarCabezaFinal(2, 2, kK, 0.5, kNu);
        FAIL();
    } catch (const TLateralException& e) {
        EXPECT_NE(std::string(e.what()).find("no alcanza la cabeza de 2 m"), std::string::npos);
    }
}

TEST(Lateral, EdicionDePuntos) {
    Lateral lat(1, 1, 1, 16, 0.0015);
    EXPECT_EQ(lat.NumeroNodos(), 1);
    EXPECT_EQ(lat.AgregarNodo(2, 1, 1), 1);
    lat.SetPosicionNodo(1, 3, 4, 5);
    EXPECT_EQ(lat.DatosNodo(1), std::make_tuple(3.0, 4.0, 5.0));
    // Changes the lateral's own position, diameter and roughness, but leaves the coordinates
    // stored for point 0 as they were.
    lat.SetDatos(7, 8, 9, 20, 0.01);
    EXPECT_EQ(lat.Datos(), std::make_tuple(7.0, 8.0, 9.0, 20.0, 0.01));
    EXPECT_EQ(lat.DatosNodo(0), std::make_tuple(1.0, 1.0, 1.0));  // point 0 is not moved
    lat.BorrarUltimoNodo();
    EXPECT_EQ(lat.NumeroNodos(), 1);
    // The junction point cannot be removed, so a lateral has at least one point.
    EXPECT_THROW(lat.BorrarUltimoNodo(), NalvoAssertionError);
    EXPECT_THROW(lat.PresionNodo(3), NalvoAssertionError);
}
