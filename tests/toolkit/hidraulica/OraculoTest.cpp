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
    std::map<std::string, double> cargas, caudales;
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
        double valor = 0.0;
        s >> id >> valor;
        (tipo == "N" ? serie[t].cargas : serie[t].caudales)[id] = valor;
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
            double q = NAN;
            ENgetlinkvalue(k, EN_FLOW, &q);
            instante.caudales[id] = q;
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
                if (std::abs(mio - q) > tolCaudal * std::abs(q) + 1e-6 * qMax && fallos++ < 10)
                    ADD_FAILURE() << nombre << " t=" << t << " flow " << id << ": " << mio << " vs " << q;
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

}  // namespace
