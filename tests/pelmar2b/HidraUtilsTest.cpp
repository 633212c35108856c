/*
 * Checks the hydraulic functions against reference values worked out separately: table figures,
 * hand calculations, or the governing equation evaluated again on the returned result. Solvers are
 * tested by substitution, so a velocity goes back into the friction formula and a chosen diameter
 * back into a capacity calculation. Lengths are in metres, flows in m3/s and viscosities in m2/s,
 * while table sizes are in inches. ViscosidadAgua also leaves its result behind as the current
 * viscosity, state that the other tests here avoid by passing nu explicitly.
 */
#include "pelmar2b/HidraUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include "logica/utilidades/CodificacionTexto.h"
#include "pelmar2b/CarpetaTrabajo.h"
#include "pelmar2b/ErroresRiego.h"

using namespace pelmar2b;
namespace HU = pelmar2b::HidraUtils;

namespace {
// Reference quartic for the viscosity in m2/s. At 20 degrees it gives about 1.0064e-6 against the
// table's 1.007e-6, a gap far wider than the 1e-12 relative tolerance, so the test can tell which
// source was used.
double Polinomio(double T) {
    return 3.244e-14 * std::pow(T, 4) - 9.02e-12 * std::pow(T, 3) + 9.785e-10 * T * T - 5.485e-8 * T +
           1.779e-6;
}
}  // namespace

TEST(ViscosidadAgua, TablaRedondeandoLaTemperaturaYPolinomioFueraDeElla) {
    struct Caso {
        double T, esperado;
    };
    // 14.6 rounds to 15 and takes that table entry, while 12.5 and 17.5 must come from the
    // polynomial, as must 120 and -5, which lie beyond the tabulated ends.
    const Caso casos[] = {{0, 1.792e-6},        {14.6, 1.141e-6},     {15, 1.141e-6},
                          {20, 1.007e-6},       {100, 2.92e-7},       {12.5, Polinomio(12.5)},
                          {17.5, Polinomio(17.5)}, {120, Polinomio(120)}, {-5, Polinomio(-5)}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.T);
        EXPECT_NEAR(HU::ViscosidadAgua(c.T), c.esperado, c.esperado * 1e-12);
        // The line above has already stored this temperature's viscosity, so the order in which
        // the two arguments are evaluated does not matter.
        EXPECT_EQ(HU::ViscosidadActual(), HU::ViscosidadAgua(c.T));
    }
}

TEST(FactorFriccion, LaminarHasta2000YColebrookDesde2000) {
    EXPECT_DOUBLE_EQ(HU::FactorFriccion(1999.9, 1e-4, 0.1), 64 / 1999.9);
    // 2000 itself belongs to the Colebrook side: the laminar formula would give 0.032 there,
    // Colebrook about 0.05. Since f appears on both sides of the equation, the result is put back
    // in and both sides compared.
    for (double Re : {2000.0, 1e5, 1e7}) {
        const double ks = 1.5e-5, D = 0.05;
        const double f = HU::FactorFriccion(Re, ks, D);
        const double colebrook = -2 * std::log10(ks / (3.7 * D) + 2.51 / (Re * std::sqrt(f)));
        EXPECT_NEAR(1 / std::sqrt(f), colebrook, 1e-9) << Re;
    }
    EXPECT_THROW(HU::FactorFriccion(0, 1e-4, 0.1), THidraulicaRiegoException);
}

TEST(PerdidaCarga, DarcyWeisbachConPerdidaMenorCalculadaAMano) {
    // D 0.1 m, Q 1e-4 m3/s, nu 1e-6: V = 0.0127324 m/s, Re = 1273.24 (laminar), L 100 m, Km 2.
    const double V = 0.012732395447351627;
    const double f = 64 / 1273.2395447351627;
    // L/D is 1000 and f about 0.05027, so the bracket is 52.27 velocity heads of 8.26e-6 m each,
    // about 4.32e-4 m in total.
    const double esperado = (2 + f * 1000) * V * V / 19.62;
    EXPECT_NEAR(HU::PerdidaCarga(0.1, 1e-4, 2, 1e-4, 1e-6, 100), esperado, 1e-15);
    // No flow must give a loss of exactly 0, even though FactorFriccion throws for a Reynolds
    // number of 0.
    EXPECT_EQ(HU::PerdidaCarga(0.1, 0, 2, 1e-4, 1e-6, 100), 0);
}

TEST(TablaPulgadas, DiametroInferior) {
    EXPECT_EQ(HU::kTablaPulgadas.size(), 18u);
    struct Caso {
        double D, esperado;
    };
    // 2 is the smallest size and stays as it is. Values that are not table sizes, such as 16, 5
    // and 100, also come back unchanged; 18 therefore steps down to 14.
    const Caso casos[] = {{2, 2}, {2.5, 2}, {3, 2.5}, {16, 16}, {18, 14}, {20, 18}, {72, 60}, {5, 5}, {100, 100}};
    for (const Caso& c : casos) EXPECT_EQ(HU::DiametroInferior(c.D), c.esperado) << c.D;
}

TEST(Redondear, EmpateAlPar) {
    // 0.125 is exact in binary, so this is a true tie: 12.5 hundredths go to the even 12.
    EXPECT_DOUBLE_EQ(HU::Redondear(2, 0.125), 0.12);
    EXPECT_EQ(HU::Redondear(0, 2.5), 2);
    EXPECT_EQ(HU::Redondear(0, 3.5), 4);
    EXPECT_DOUBLE_EQ(HU::Redondear(2, 1.23456), 1.23);
}

TEST(Emisor, CoeficienteYCaudal) {
    const double k = HU::CoeficienteEmisor(10, 15, 0.5);
    EXPECT_NEAR(k, 10 / std::sqrt(15), 1e-15);
    EXPECT_NEAR(HU::CaudalEmisor(k, 15, 0.5), 10, 1e-12);
}

TEST(VelocidadColebrook, DaLaVelocidadCuyaPerdidaEsHfCon2gDe1962) {
    const double nu = 1.141e-6, ks = 1.5e-6, L = 120, D = 0.0762, hf = 3.5;
    const double V = HU::VelocidadColebrook(nu, ks, L, D, hf);
    const double f = HU::FactorFriccion(V * D / nu, ks, D);
    EXPECT_NEAR(f * L / D * V * V / 19.62, hf, 1e-9);
}

namespace {
// Flow the pipe can carry with head H: the minor loss is taken at the design flow Q, and friction
// gets what remains. If nothing remains the capacity is 0, which also keeps a zero or negative
// head away from VelocidadColebrook.
double Capacidad(double D, double Q, double Km, double ks, double nu, double L, double H) {
    const double V = Q / (std::numbers::pi / 4 * D * D);
    const double hm = Km * V * V / 19.62;
    if (hm >= H) return 0;
    return std::numbers::pi / 4 * D * D * HU::VelocidadColebrook(nu, ks, L, D, H - hm);
}
}  // namespace

TEST(DisenarDiametro, ElPrimerTamanoDeLaTablaQueLlevaElCaudal) {
    const double nu = 1.141e-6, ks = 1.5e-6, L = 200;
    EXPECT_DOUBLE_EQ(HU::DisenarDiametro(true, 0.001, 0, ks, nu, L, 0.01, 10), 0.0508);
    // With no flow the first table size, 2 inches, is still the answer; the starting diameter of
    // 0.01 m has no effect in table mode.
    EXPECT_DOUBLE_EQ(HU::DisenarDiametro(true, 0, 0, ks, nu, L, 0.01, 10), 0.0508);

    const double Q = 0.03, H = 5;
    const double D = HU::DisenarDiametro(true, Q, 0, ks, nu, L, 0.01, H);
    const double pulgadas = D / HU::kPulgada;
    // The result must lie above 2 inches, because DiametroInferior(2) is 2 and the check on the
    // next smaller size would then test the same pipe.
    EXPECT_GT(pulgadas, 2);
    EXPECT_GE(Capacidad(D, Q, 0, ks, nu, L, H), Q);
    // Rounding to tenths of an inch removes the error of the metre conversion, so that the size
    // matches a table entry again.
    const double menor = HU::DiametroInferior(std::round(pulgadas * 10) / 10) * HU::kPulgada;
    EXPECT_LT(Capacidad(menor, Q, 0, ks, nu, L, H), Q);
}

TEST(DisenarDiametro, UnaPerdidaMenorQueAgotaLaCabezaPasaAlTamanoSiguiente) {
    const double nu = 1.141e-6, ks = 1.5e-6, L = 1, Q = 0.002;
    // At 2 inches V = 0.987 m/s: Km 400 takes 19.9 m of the 10 m available; at 2.5 inches 8.1 m.
    const double D = HU::DisenarDiametro(true, Q, 400, ks, nu, L, 0.01, 10);
    EXPECT_DOUBLE_EQ(D, 2.5 * HU::kPulgada);
}

TEST(DisenarDiametro, SeDetieneEnEl72SinCabezaOConUnCaudalEnorme) {
    const double nu = 1.141e-6, ks = 1.5e-6;
    EXPECT_DOUBLE_EQ(HU::DisenarDiametro(true, 0.01, 0, ks, nu, 100, 0.01, 0), 72 * HU::kPulgada);
    // 72 inches is 1.8288 m, where 1000 m3/s would need about 381 m/s. The search ends at the last
    // size instead of throwing.
    EXPECT_DOUBLE_EQ(HU::DisenarDiametro(true, 1000, 0, ks, nu, 100, 0.01, 1), 72 * HU::kPulgada);
}

TEST(DisenarDiametro, SinTablaCreceDesdeElDiametroDado) {
    const double nu = 1.141e-6, ks = 1.5e-6, L = 100, Q = 0.005, H = 3;
    const double D = HU::DisenarDiametro(false, Q, 0, ks, nu, L, 0.03, H);
    EXPECT_GE(Capacidad(D, Q, 0, ks, nu, L, H), Q);
    // A pipe 0.1 mm narrower no longer carries Q, so the result exceeds the smallest sufficient
    // diameter by less than that.
    EXPECT_LT(Capacidad(D - 1e-4, Q, 0, ks, nu, L, H), Q);
    // Without the table there is no last size to stop at, so having no head is an error here.
    EXPECT_THROW(HU::DisenarDiametro(false, Q, 0, ks, nu, L, 0.03, 0), THidraulicaRiegoException);
}

TEST(EscribirLinea, AgregaAUnArchivoExistenteYFallaSiNoExiste) {
    const auto archivo = CarpetaTrabajo() / "escribir_linea.txt";
    std::filesystem::remove(archivo);
    EXPECT_THROW(HU::EscribirLinea(archivo, "a"), THidraulicaRiegoException);
    // Creates the empty file, since EscribirLinea appends but does not create.
    std::ofstream(archivo).close();
    HU::EscribirLinea(archivo, "uno");
    HU::EscribirLinea(archivo, "dos");
    EXPECT_EQ(LeerArchivoTexto(archivo), "uno\r\ndos\r\n");
}

TEST(Distancia3D, Euclidea) { EXPECT_DOUBLE_EQ(HU::Distancia3D(1, 2, 3, 4, 6, 15), 13); }
