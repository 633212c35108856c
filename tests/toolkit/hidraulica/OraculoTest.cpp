// Differential tests: the toolkit against the EPANET 2.2 reference engine (epanet-js under
// Node.js, installed by tests/toolkit/oraculo/instalar.sh). Heads within 0.01 file units and
// flows within 0.1 % at every hydraulic time; skipped when the engine is not installed.
#include "toolkit/nalvoend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path kOraculo = fs::path(TOOLKIT_DATOS).parent_path() / "oraculo";

struct TInstante {
    std::map<std::string, double> cargas, caudales, estados, perdidas;
};
using TSerie = std::map<long, TInstante>;

bool OraculoDisponible()
{
    return std::system("command -v node >/dev/null 2>&1") == 0 &&
           fs::exists(kOraculo / "node_modules" / "epanet-js" / "package.json");
}

TSerie Referencia(const fs::path& entrada)
{
    const std::string orden = "cd '" + kOraculo.string() + "' && node resolver.cjs '" + entrada.string() + "'";
    TSerie serie;
    FILE* tubo = ::popen(orden.c_str(), "r");
    if (tubo == nullptr) return serie;
    char linea[512];
    long t = -1;
    while (std::fgets(linea, sizeof linea, tubo) != nullptr) {
        std::istringstream s(linea);
        std::string tipo, id;
        s >> tipo;
        if (tipo == "T") {
            s >> t;
            continue;
        }
        double valor = 0.0, estado = 0.0, perdida = 0.0;
        s >> id >> valor;
        if (tipo == "N") {
            serie[t].cargas[id] = valor;
            continue;
        }
        s >> estado >> perdida;
        serie[t].caudales[id] = valor;
        serie[t].estados[id] = estado;
        serie[t].perdidas[id] = perdida;
    }
    ::pclose(tubo);
    return serie;
}

// The same run through the toolkit's C interface, IDs taken from the reference's output.
TSerie Toolkit(const fs::path& entrada, const TInstante& ids)
{
    TSerie serie;
    const std::string informe = entrada.string() + ".rpt";
    EXPECT_EQ(ENopen(entrada.c_str(), informe.c_str(), ""), 0);
    EXPECT_EQ(ENopenH(), 0);
    EXPECT_EQ(ENinitH(0), 0);
    std::map<std::string, int> lineas;
    for (int k = 1; lineas.size() < ids.caudales.size() && k <= static_cast<int>(ids.caudales.size()); ++k) {
        char id[EN_MAXID + 1] = {};
        EXPECT_EQ(ENgetlinkid(k, id), 0);
        lineas[id] = k;
    }
    for (int paso = 0; paso < 10000; ++paso) {
        long t = 0;
        EXPECT_LE(ENrunH(&t), 6);
        TInstante& instante = serie[t];
        for (const auto& [id, valor] : ids.cargas) {
            int i = 0;
            double h = NAN;
            EXPECT_EQ(ENgetnodeindex(id.c_str(), &i), 0) << id;
            ENgetnodevalue(i, EN_HEAD, &h);
            instante.cargas[id] = h;
        }
        for (const auto& [id, k] : lineas) {
            double q = NAN, estado = NAN, perdida = NAN;
            ENgetlinkvalue(k, EN_FLOW, &q);
            ENgetlinkvalue(k, EN_STATUS, &estado);
            ENgetlinkvalue(k, EN_HEADLOSS, &perdida);
            instante.caudales[id] = q;
            instante.estados[id] = estado;
            instante.perdidas[id] = perdida;
        }
        long dt = 0;
        EXPECT_EQ(ENnextH(&dt), 0);
        if (dt <= 0) break;
    }
    ENcloseH();
    ENclose();
    return serie;
}

class Oraculo : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!OraculoDisponible()) GTEST_SKIP() << "reference engine not installed";
        carpeta_ = fs::temp_directory_path() / ("nalvoend_oraculo_" + std::to_string(::getpid()));
        fs::create_directories(carpeta_);
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    // Solves the file with both engines and compares every common hydraulic time.
    void Comparar(const std::string& nombre, const std::string& texto, double tolCarga = 0.01,
                  double tolCaudal = 0.001)
    {
        const fs::path ruta = carpeta_ / (nombre + ".inp");
        std::ofstream(ruta, std::ios::binary) << texto;
        const TSerie ref = Referencia(ruta);
        ASSERT_FALSE(ref.empty()) << nombre << ": the reference engine gave no result";
        const TSerie nuestra = Toolkit(ruta, ref.begin()->second);
        std::vector<long> tRef, tNuestro;
        for (const auto& [t, x] : ref) tRef.push_back(t);
        for (const auto& [t, x] : nuestra) tNuestro.push_back(t);
        EXPECT_EQ(tNuestro, tRef) << nombre << ": hydraulic times differ";
        double qMax = 0.0;
        for (const auto& [t, x] : ref)
            for (const auto& [id, q] : x.caudales) qMax = std::max(qMax, std::abs(q));
        int fallos = 0;
        for (const auto& [t, x] : ref) {
            const auto it = nuestra.find(t);
            if (it == nuestra.end()) continue;
            for (const auto& [id, h] : x.cargas) {
                const double mia = it->second.cargas.at(id);
                if (std::abs(mia - h) > tolCarga && fallos++ < 10)
                    ADD_FAILURE() << nombre << " t=" << t << " head " << id << ": " << mia << " vs " << h;
            }
            for (const auto& [id, q] : x.caudales) {
                const double mio = it->second.caudales.at(id);
                if (std::abs(mio - q) > tolCaudal * std::abs(q) + 1e-5 * qMax && fallos++ < 10)
                    ADD_FAILURE() << nombre << " t=" << t << " flow " << id << ": " << mio << " vs " << q;
                const double estado = it->second.estados.at(id);
                if (estado != x.estados.at(id) && fallos++ < 10)
                    ADD_FAILURE() << nombre << " t=" << t << " status " << id << ": " << estado << " vs " << x.estados.at(id);
                const double perdida = it->second.perdidas.at(id);
                if (std::abs(perdida - x.perdidas.at(id)) > tolCarga && fallos++ < 10)
                    ADD_FAILURE() << nombre << " t=" << t << " headloss " << id << ": " << perdida << " vs " << x.perdidas.at(id);
            }
        }
    }

    fs::path carpeta_;
};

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

}  // namespace
