// The call sequences of the program's toolkit calculator through the C interface: steady
// solve, extended period step by step, series of evaluations that change diameters between
// solutions and close without ENcloseH, and a re-solve with pushed values.
#include "toolkit/nalvoend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The defaults describe the base network and a test changes just the values it studies. The 15
// minute duration is shorter than the hydraulic step of one hour, so the first step is cut to 900
// s.
struct TDatos {
    double diametroT2 = 150.0;  // mm
    double cargaEmbalse = 60.0; // m
    double emisorN3 = 0.0;      // L/s per m^0.5
    std::string duracion = "0:15";
    std::string paso = "1:00";
};

// A network in the form the program writes (TABs, ";" endings, OPTIONS at the end).
std::string Red(const TDatos& d)
{
    // The minimum volume of D1 agrees with its geometry: pi * 10^2 / 4 is 78.54 m2, times the
    // minimum level of 1 m.
    std::ostringstream s;
    s << "[TITLE]\r\n\r\n[JUNCTIONS]\r\n;ID\tElev\tDemand\tPattern\r\n"
      << "N1\t20\t5\t \t;\r\nN2\t18\t4\t \t;\r\nN3\t15\t6\t \t;\r\n\r\n"
      << "[RESERVOIRS]\r\n;ID\tHead\tPattern\r\nE1\t" << d.cargaEmbalse << "\t \t;\r\n\r\n"
      << "[TANKS]\r\n;ID\tElevation\tInitLevel\tMinLevel\tMaxLevel\tDiameter\tMinVol\tVolCurve\r\n"
      << "D1\t40\t3\t1\t8\t10\t78.5398163397448\t\r\n\r\n"
      << "[PIPES]\r\n;ID\tNode1\tNode2\tLength\tDiameter\tRoughness\tMinorLoss\tStatus\r\n"
      << "T1\tE1\tN1\t800\t250\t130\t0\tOpen\t;\r\n"
      << "T2\tN1\tN2\t500\t" << d.diametroT2 << "\t130\t0\tOpen\t;\r\n"
      << "T3\tN2\tN3\t400\t150\t130\t0\tOpen\t;\r\n"
      << "T4\tN1\tN3\t600\t100\t130\t0\tOpen\t;\r\n"
      << "T5\tN3\tD1\t300\t100\t130\t0\tOpen\t;\r\n\r\n"
      << "[EMITTERS]\r\n;ID\tCoefficient\r\nN1\t0\t;\r\nN2\t0\t;\r\nN3\t" << d.emisorN3 << "\t;\r\n\r\n"
      << "[TIMES]\r\n;Var\tValue\r\nDuration\t" << d.duracion << "\r\nHydraulic Timestep\t" << d.paso
      << "\r\nQuality Timestep\t0:05\r\nPattern Start\t00:00\r\nReport Timestep\t" << d.paso
      << "\r\nReport Start\t00:00\r\nStart ClockTime\t00:00\r\nStatistic\tNone\r\n\r\n"
      << "[OPTIONS]\r\nUnits\tLPS\r\nHeadLoss\tH-W\r\nSpecific Gravity\t1\r\nViscosity\t1\r\n"
      << "Trials\t1000\r\nAccuracy\t0.001\r\nUnbalanced\tContinue 10\r\nPattern\t1\r\n"
      << "Demand Multiplier\t1\r\nEmitter Exponent\t0.5\r\nQuality\tNone mg/L\r\n"
      << "Diffusivity\t1\r\nTolerance\t0.01\r\n\r\n[END]\r\n";
    return s.str();
}

// These counts must match the network written by Red. The C interface numbers from 1 in file
// order, while TSolucion counts from 0, so cargas[2] is N3 and caudales[4] is T5.
constexpr int kUniones = 3;
constexpr int kLineas = 5;

struct TSolucion {
    std::vector<double> cargas, caudales;
};

// Reads the current solution of the open project. It uses EXPECT because the ASSERT macros need a
// function that returns void.
TSolucion Leer()
{
    TSolucion s;
    for (int j = 1; j <= kUniones; ++j) {
        // If the call leaves h unwritten, the NaN makes a later EXPECT_NEAR fail instead of
        // passing with a plausible number.
        double h = NAN;
        EXPECT_EQ(ENgetnodevalue(j, EN_HEAD, &h), 0);
        s.cargas.push_back(h);
    }
    for (int k = 1; k <= kLineas; ++k) {
        double q = NAN;
        EXPECT_EQ(ENgetlinkvalue(k, EN_FLOW, &q), 0);
        s.caudales.push_back(q);
    }
    return s;
}

// One tolerance serves for heads in m and flows in L/s; a tolerance of 0 demands identical values.
void ExpectIguales(const TSolucion& a, const TSolucion& b, double tol = 1e-3)
{
    for (int j = 0; j < kUniones; ++j) EXPECT_NEAR(a.cargas[j], b.cargas[j], tol) << "node " << j + 1;
    for (int k = 0; k < kLineas; ++k) EXPECT_NEAR(a.caudales[k], b.caudales[k], tol) << "link " << k + 1;
}

class Secuencias : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep the folders apart when several test processes run
        // at once.
        carpeta_ = fs::temp_directory_path() /
                   ("nalvoend_secuencias_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(carpeta_);
    }
    void TearDown() override
    {
        // Closes whatever a test left open, also after a failed ASSERT, so the next test starts
        // without a project. The result is ignored because many tests have already closed theirs.
        ENclose();
        fs::remove_all(carpeta_);
    }
    int Abrir(const TDatos& d)
    {
        const fs::path entrada = carpeta_ / "temp.tmp";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before ENopen reads it. Binary mode keeps the \r\n endings as written.
        std::ofstream(entrada, std::ios::binary) << Red(d);
        return ENopen(entrada.c_str(), (carpeta_ / "rtemp.tmp").c_str(), "");
    }
    // Steady solution of a fresh file.
    TSolucion Estacionaria(const TDatos& d)
    {
        EXPECT_EQ(Abrir(d), 0);
        EXPECT_EQ(ENsolveH(), 0);
        // The values must be read before ENclose discards the project.
        TSolucion s = Leer();
        EXPECT_EQ(ENclose(), 0);
        return s;
    }
    fs::path carpeta_;
};

TEST_F(Secuencias, Modo0ResuelveYCierra)
{
    const TSolucion s = Estacionaria({});
    // continuity at N1: inflow by T1, outflow by T2 and T4 and the demand of 5 L/s
    EXPECT_NEAR(s.caudales[0], s.caudales[1] + s.caudales[3] + 5.0, 1e-6);
    // Hazen-Williams loss of T1 taken from the 60 m of the reservoir: 10.67 * L * Q^1.852 /
    // (C^1.852 * D^4.871), with L 800 m, C 130 and D 0.25 m. The flow is divided by 1000 because
    // the formula needs m3/s and the interface returns L/s.
    EXPECT_NEAR(s.cargas[0], 60.0 - 800.0 * 10.67 / std::pow(130.0, 1.852) / std::pow(0.25, 4.871) *
                                        std::pow(s.caudales[0] / 1000.0, 1.852), 0.02);
}

// Advances a stepped run to its second solution, so the current values differ from the initial
// ones, then checks that ENsolveH on the same project ends with those of time zero.
TEST_F(Secuencias, SolveHDejaLosValoresDelTiempoCero)
{
    TDatos d;
    d.duracion = "6:00";
    ASSERT_EQ(Abrir(d), 0);
    ASSERT_EQ(ENopenH(), 0);
    ASSERT_EQ(ENinitH(0), 0);
    long t = -1;
    ASSERT_EQ(ENrunH(&t), 0);
    const TSolucion inicial = Leer();
    long paso = 0;
    ASSERT_EQ(ENnextH(&paso), 0);
    ASSERT_EQ(ENrunH(&t), 0);
    const TSolucion segunda = Leer();
    // caudales[4] is T5, the pipe to the tank. Its flow changes with the tank level, which proves
    // that the second solution is a different one and the final comparison means something.
    EXPECT_GT(std::abs(segunda.caudales[4] - inicial.caudales[4]), 1e-3);  // the tank moved
    ASSERT_EQ(ENcloseH(), 0);

    ASSERT_EQ(ENsolveH(), 0);
    ExpectIguales(Leer(), inicial, 1e-9);
}

TEST_F(Secuencias, Modo1PasosDeTreintaMinutos)
{
    TDatos d;
    d.duracion = "1:00";
    d.paso = "0:30";
    ASSERT_EQ(Abrir(d), 0);
    ASSERT_EQ(ENopenH(), 0);
    ASSERT_EQ(ENinitH(0), 0);
    std::vector<long> tiempos;
    for (int k = 0; k < 3; ++k) {
        long t = -1, paso = -1;
        ASSERT_EQ(ENrunH(&t), 0);
        tiempos.push_back(t);
        ASSERT_EQ(ENnextH(&paso), 0);
        // One hour in steps of 30 minutes needs three solutions, at 0, 1800 and 3600 s. ENnextH
        // returns 1800 twice and then 0, which marks the end of the run.
        EXPECT_EQ(paso, k < 2 ? 1800 : 0);
    }
    EXPECT_EQ(tiempos, (std::vector<long>{0, 1800, 3600}));
    EXPECT_EQ(ENcloseH() + ENclose(), 0);
}

TEST_F(Secuencias, Modos2a4CambianDiametrosYCierranSinCloseH)
{
    TDatos d;
    d.duracion = "0:00";
    const std::vector<double> diametros = {200.0, 100.0, 250.0};
    std::vector<TSolucion> esperadas;
    for (double diametro : diametros) {
        TDatos otro = d;
        otro.diametroT2 = diametro;
        // The expected solutions come from fresh files and are obtained before the series opens
        // its own project, since Estacionaria opens and closes a project through the same global
        // interface and rewrites the same input file.
        esperadas.push_back(Estacionaria(otro));
    }
    const TSolucion base = Estacionaria(d);
    ASSERT_EQ(Abrir(d), 0);
    ASSERT_EQ(ENopenH(), 0);
    ASSERT_EQ(ENinitH(0), 0);
    long t = -1, paso = -1;
    ASSERT_EQ(ENrunH(&t), 0);
    ASSERT_EQ(ENnextH(&paso), 0);
    // With zero duration the run is already over after the first solution.
    EXPECT_EQ(paso, 0);
    ExpectIguales(Leer(), base, 1e-9);
    for (std::size_t i = 0; i < diametros.size(); ++i) {
        // Link 2 is T2, the pipe that diametroT2 sets in the file. The hydraulics are not
        // initialised again between diameters, so each solve follows directly on the previous one.
        ASSERT_EQ(ENsetlinkvalue(2, EN_DIAMETER, diametros[i]), 0);
        ASSERT_EQ(ENrunH(&t), 0);  // after the end of the run: it still solves
        EXPECT_EQ(t, 0);
        ASSERT_EQ(ENnextH(&paso), 0);
        EXPECT_EQ(paso, 0);
        ExpectIguales(Leer(), esperadas[i]);
    }
    // The hydraulic session is still open here. The comparison that follows has tolerance 0, so
    // state left behind by this close would show up as the slightest difference.
    EXPECT_EQ(ENclose(), 0);
    // a new open after a close without ENcloseH
    ExpectIguales(Estacionaria(d), base, 0.0);
}

// Once the end is reached the clock stays at 900 s: further ENrunH calls solve again at that time
// and ENnextH keeps returning 0.
TEST_F(Secuencias, EvaluacionesTrasElFinalDeUnaDuracion)
{
    TDatos d;  // 15 minutes: the first ENnextH ends the run
    ASSERT_EQ(Abrir(d), 0);
    ASSERT_EQ(ENopenH(), 0);
    ASSERT_EQ(ENinitH(0), 0);
    long t = -1, paso = -1;
    ASSERT_EQ(ENrunH(&t), 0);
    ASSERT_EQ(ENnextH(&paso), 0);
    EXPECT_EQ(paso, 900);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(ENrunH(&t), 0);
        EXPECT_EQ(t, 900);
        ASSERT_EQ(ENnextH(&paso), 0);
        EXPECT_EQ(paso, 0);
    }
}

// Pushes three changes into the open base project and expects the solution of a file that was
// written with those same values.
TEST_F(Secuencias, Modo5ResuelveConValoresEmpujados)
{
    TDatos cambiado;
    cambiado.diametroT2 = 100.0;
    cambiado.cargaEmbalse = 70.0;
    cambiado.emisorN3 = 2.0;
    const TSolucion esperada = Estacionaria(cambiado);
    ASSERT_EQ(Abrir({}), 0);
    int embalse = 0, n3 = 0;
    ASSERT_EQ(ENgetnodeindex("E1", &embalse), 0);
    ASSERT_EQ(ENgetnodeindex("N3", &n3), 0);
    ASSERT_EQ(ENsetlinkvalue(2, EN_DIAMETER, 100.0), 0);
    // For a reservoir the elevation is its head, so this has the effect of cargaEmbalse = 70 in
    // the file.
    ASSERT_EQ(ENsetnodevalue(embalse, EN_ELEVATION, 70.0), 0);
    ASSERT_EQ(ENsetnodevalue(n3, EN_EMITTER, 2.0), 0);
    ASSERT_EQ(ENsolveH(), 0);
    ExpectIguales(Leer(), esperada);
    double demanda = 0.0;
    ASSERT_EQ(ENgetnodevalue(n3, EN_DEMAND, &demanda), 0);
    // EN_DEMAND includes the emitter flow: the base demand of 6 L/s plus 2 * sqrt(pressure), where
    // the pressure is the head minus the 15 m elevation of N3. A head of 40 m would give 6 + 2 * 5
    // = 16 L/s.
    EXPECT_NEAR(demanda, 6.0 + 2.0 * std::sqrt(esperada.cargas[2] - 15.0), 1e-3);
}

// Walks through the required order of calls: ENopen, ENopenH, ENinitH, ENrunH. Code 102 means that
// no project is open, and 103 that the hydraulics are not open or not initialised.
TEST_F(Secuencias, ErroresDeOrden)
{
    long t = 0;
    // These first checks need a process with no open project, which TearDown ensures after the
    // earlier tests.
    EXPECT_EQ(ENsolveH(), 102);
    EXPECT_EQ(ENopenH(), 102);
    EXPECT_EQ(ENrunH(&t), 102);
    ASSERT_EQ(Abrir({}), 0);
    EXPECT_EQ(ENrunH(&t), 103);
    EXPECT_EQ(ENnextH(&t), 103);
    EXPECT_EQ(ENinitH(0), 103);
    ASSERT_EQ(ENopenH(), 0);
    EXPECT_EQ(ENrunH(&t), 103);  // not initialised
    EXPECT_EQ(ENinitH(0), 0);
    EXPECT_EQ(ENrunH(&t), 0);
}

}  // namespace
