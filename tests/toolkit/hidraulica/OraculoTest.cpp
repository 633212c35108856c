// Differential tests: the toolkit against the EPANET 2.2 reference engine (epanet-js under
// Node.js, installed by tests/toolkit/oraculo/instalar.sh). Heads within 0.01 file units and
// flows within 0.1 % at every hydraulic time; skipped when the engine is not installed.
#include "Oraculo.h"

namespace {

using oraculo::Oraculo;

// Grid of n x n junctions fed by a reservoir at one corner (and through a pump when asked),
// a tank at the other corner, demands on a daily pattern.
std::string Malla(int n, const std::string& formula, const std::string& unidades, bool bomba, bool tanque)
{
    std::ostringstream s;
    auto id = [](int i, int j) { return "J" + std::to_string(i) + "_" + std::to_string(j); };
    s << "[TITLE]\nGrid\n\n[JUNCTIONS]\n;ID\tElev\tDemand\tPattern\n";
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            s << id(i, j) << "\t" << 10 + (i * 7 + j * 3) % 11 << "\t" << 0.5 + (i + 2 * j) % 4 << "\t;\n";
    s << "\n[RESERVOIRS]\nR1\t" << (bomba ? 20 : 95) << "\n";
    if (tanque) s << "[TANKS]\nT1\t60\t12\t2\t25\t30\t0\n";
    s << "[PIPES]\n";
    const std::string rug = formula == "H-W" ? "" : (formula == "D-W" ? "0.2" : "0.012");
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double d = 150 + 50 * ((i * 3 + j) % 4);
            const std::string r = rug.empty() ? std::to_string(90 + 10 * ((i + j) % 5)) : rug;
            if (j + 1 < n) s << "PH" << i << "_" << j << "\t" << id(i, j) << "\t" << id(i, j + 1) << "\t" << 200 + 20 * i << "\t" << d << "\t" << r << "\t0.5\n";
            if (i + 1 < n) s << "PV" << i << "_" << j << "\t" << id(i, j) << "\t" << id(i + 1, j) << "\t" << 150 + 10 * j << "\t" << d << "\t" << r << "\t0\n";
        }
    if (!bomba) s << "PR\tR1\t" << id(0, 0) << "\t100\t400\t" << (rug.empty() ? "120" : rug) << "\t0\n";
    if (tanque) s << "PT\tT1\t" << id(n - 1, n - 1) << "\t300\t250\t" << (rug.empty() ? "110" : rug) << "\t0\n";
    if (bomba) s << "[PUMPS]\nB1\tR1\t" << id(0, 0) << "\tHEAD C1\n[CURVES]\nC1\t0\t110\nC1\t60\t90\nC1\t120\t40\n";
    s << "[PATTERNS]\nP1\t0.6\t0.8\t1.2\t1.5\t1.1\t0.7\n";
    s << "[TIMES]\nDuration\t24:00\nHydraulic Timestep\t1:00\nPattern Timestep\t4:00\n";
    s << "[OPTIONS]\nUnits\t" << unidades << "\nHeadloss\t" << formula << "\nPattern\tP1\nAccuracy\t0.00001\n[END]\n";
    return s.str();
}

TEST_F(Oraculo, MallasConCadaFormula)
{
    Comparar("malla_hw", Malla(6, "H-W", "LPS", false, false));
    Comparar("malla_dw", Malla(6, "D-W", "LPS", false, true));
    Comparar("malla_cm", Malla(5, "C-M", "CMH", false, true));
    Comparar("malla_bomba", Malla(5, "H-W", "LPS", true, true));
}

// Every valve kind, active and inactive, behind a reservoir; a check valve; emitters.
const char* kValvulas = R"(
[JUNCTIONS]
A1 10 0
A2 5 2
B1 10 0
B2 5 3
C1 10 0
C2 5 1
D1 10 0
D2 5 2
E1 10 0
E2 5 2
F1 10 0
F2 5 2
G1 10 0
G2 5 1
H1 10 0
H2 8 1
K1 0 0
[RESERVOIRS]
R1 80
R2 30
[PIPES]
PA R1 A1 500 150 120
QA A2 R2 400 100 120
PB R1 B1 500 150 120
QB B2 R2 400 100 120
PC R1 C1 800 80 120
QC C2 R2 400 100 120
PD R1 D1 500 150 120
QD D2 R2 400 100 120
PE R1 E1 500 150 120
QE E2 R2 400 100 120
PF R1 F1 500 150 120
QF F2 R2 400 100 120
PG R1 G1 500 150 120
QG G2 R2 400 100 120
PH R2 H1 300 100 120 0 CV
QH H1 H2 300 100 120
PK R1 K1 100 100 120
[VALVES]
VA A1 A2 100 PRV 40
VB B1 B2 100 PRV 90
VC C1 C2 100 PSV 60
VD D1 D2 100 FCV 6
VE E1 E2 100 FCV 200
VF F1 F2 100 TCV 8
VG G1 G2 100 PBV 12
[EMITTERS]
K1 0.8
H2 0.5
[OPTIONS]
Units LPS
Headloss H-W
Accuracy 0.000001
[END]
)";

// GPV, closed valves and pipes, a PSV held, a PRV closed by back pressure, in GPM and D-W.
const char* kValvulasGpm = R"(
[JUNCTIONS]
A1 100 0
A2 90 150
B1 100 0
B2 90 100
C1 100 0
C2 90 100
D1 100 0
D2 90 80
[RESERVOIRS]
R1 250
R2 200
R3 330
[PIPES]
PA R1 A1 1000 8 0.01
QA A2 R2 1000 6 0.01
PB R1 B1 1000 8 0.01
QB B2 R2 1000 6 0.01
PC R1 C1 1000 8 0.01
QC C2 R3 1000 6 0.01
PD R1 D1 1000 8 0.01
QD D2 R2 1000 6 0.01 0 Closed
XD D1 D2 500 4 0.01
[VALVES]
VA A1 A2 6 GPV G1
VB B1 B2 6 TCV 5
VC C1 C2 6 PRV 30
VD D1 D2 6 PSV 60
[STATUS]
VB Closed
[CURVES]
G1 0 0
G1 500 10
G1 1000 40
[OPTIONS]
Units GPM
Headloss D-W
Accuracy 0.000001
[END]
)";

// Extended period: a pump filling a cylindrical tank that then fills and closes, a second
// tank with a volume curve draining, demand categories, a reservoir head pattern, a speed
// pattern, a multi-point pump and a constant-power pump.
const char* kPeriodoExtendido = R"(
[JUNCTIONS]
J1 0 0
J2 10 5 PD
J3 12 4
J4 8 0
J5 5 3
[RESERVOIRS]
R1 0 PR
R2 20
[TANKS]
T1 40 5 1 12 15
T2 35 6 0 10 10 0 VC
T3 30 4 0 10 0 0 VC
[PIPES]
P1 J1 J2 500 250 120
P2 J2 T1 300 200 120
P3 J2 J3 400 150 110
P4 J3 T2 300 150 110
P5 J3 J4 200 100 100
P6 J4 J5 300 100 100
P7 J5 T3 200 100 100
[PUMPS]
B1 R1 J1 HEAD CB
B2 R2 J4 HEAD CM PATTERN PV
B3 R2 J5 POWER 3
[DEMANDS]
J3 2 PD
J3 1.5 PN ;second category
[PATTERNS]
PD 1.0 1.4 0.6 0.3
PN 0.5 1.5
PR 1.0 1.0 0.5 1.5
PV 1 0.8 0 1.2
[CURVES]
CB 0 70
CB 25 55
CB 50 20
CM 0 50
CM 5 45
CM 10 35
CM 20 10
VC 0 0
VC 5 300
VC 10 900
[TIMES]
Duration 30:00
Hydraulic Timestep 1:00
Pattern Timestep 3:00
Report Timestep 1:30
Report Start 1:00
[OPTIONS]
Units LPS
Headloss H-W
Accuracy 0.000001
Demand Multiplier 1.2
[END]
)";

// Valves given a fixed open status, with minor losses; emitters of exponent 0.8 in GPM.
const char* kValvulasAbiertas = R"(
[JUNCTIONS]
A1 0 0
A2 0 5
B1 0 0
B2 0 5
C1 0 0
C2 0 5
[RESERVOIRS]
R1 50
[PIPES]
PA R1 A1 100 100 100
PB R1 B1 100 100 100
PC R1 C1 100 100 100
[VALVES]
VA A1 A2 100 GPV G1 3
VB B1 B2 100 PBV 5 3
VC C1 C2 100 TCV 8 3
[STATUS]
VA Open
VB Open
VC Open
[CURVES]
G1 0 0
G1 10 5
[EMITTERS]
A2 0.4
C2 0.3
[OPTIONS]
Units LPS
Emitter Exponent 0.8
Accuracy 0.000001
[END]
)";

TEST_F(Oraculo, ValvulasRetencionYEmisores)
{
    Comparar("valvulas_abiertas", kValvulasAbiertas);
    Comparar("valvulas", kValvulas);
    Comparar("valvulas_gpm", kValvulasGpm);
}

// A tank draining to empty closes its outflow; a check valve from a reservoir then opens.
const char* kTanqueVaciado = R"(
[JUNCTIONS]
J1 10 3 PD
J2 5 1
[RESERVOIRS]
R1 22
[TANKS]
T1 20 3 1 5 5
[PIPES]
P1 T1 J1 200 150 120
P2 J1 J2 300 100 120
P3 R1 J2 500 80 120 0 CV
[PATTERNS]
PD 1 1.5 0.5 2
[TIMES]
Duration 12:00
Hydraulic Timestep 0:30
Pattern Timestep 2:00
[OPTIONS]
Units LPS
Headloss H-W
Accuracy 0.00000001
[END]
)";

TEST_F(Oraculo, PeriodoExtendidoConTanquesYBombas)
{
    Comparar("periodo", kPeriodoExtendido);
    Comparar("tanque_vaciado", kTanqueVaciado);
}

TEST_F(Oraculo, ArchivoEscritoPorElPrograma)
{
    std::ifstream f(std::string(TOOLKIT_DATOS) + "/red_programa.inp", std::ios::binary);
    std::stringstream texto;
    texto << f.rdbuf();
    ASSERT_FALSE(texto.str().empty());
    Comparar("programa", texto.str());
}

// The files users import: the EPANET manual's example networks 1 and 2, two generated grids
// with a pump, a tank and valves, and the small networks of the program's import tests. Their
// controls, which the toolkit parses but does not act on, and their report options (Net1 asks
// for the status report) left out.
TEST_F(Oraculo, RedesQueSeImportan)
{
    for (const char* archivo : {"Net1.inp", "Net2.inp", "grid-10x14-pump-lps.inp", "grid-8x9-pump-gpm.inp",
                                "reserva_bomba_cerrada.inp", "patron_por_defecto.inp", "tanque_lleno.inp"}) {
        std::ifstream entrada(std::string(NALVO_TEST_DATA) + "/inp/" + archivo, std::ios::binary);
        std::string texto, linea;
        bool fuera = false;
        while (std::getline(entrada, linea)) {
            if (!linea.empty() && linea[0] == '[')
                fuera = linea.rfind("[CONTROLS]", 0) == 0 || linea.rfind("[REPORT]", 0) == 0;
            if (!fuera) texto += linea + "\n";
        }
        Comparar(std::string(archivo).substr(0, std::string(archivo).find('.')), texto);
    }
}

}  // namespace
