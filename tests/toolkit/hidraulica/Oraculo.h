#pragma once
// Differential comparison of the toolkit against the EPANET 2.2 reference engine (epanet-js
// under Node.js, installed by tests/toolkit/oraculo/instalar.sh): heads within 0.01 file
// units, flows within 0.1 % (floor 0.01 flow units) and the same warning code of ENrunH at
// every hydraulic time, at the file's accuracy and again at a tight one, and the same warning
// lines in the report file; skipped when the engine is not installed. A node the reference leaves cut off from every source has no head
// of its own: with a demand its head is the demand over the closed link's tiny conductance,
// compared relatively; without one it is rounding residue, not compared, nor the status of
// the links that reach it.
#include "toolkit/nalvoend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace oraculo {

namespace fs = std::filesystem;

inline const fs::path kOraculo = fs::path(TOOLKIT_DATOS).parent_path() / "oraculo";

struct TInstante {
    int aviso = 0;  // warning code of ENrunH
    std::map<std::string, double> cargas, demandas, caudales, estados, perdidas;
    std::map<std::string, std::pair<std::string, std::string>> extremos;  // link's end nodes
    std::vector<std::string> fuentes;                                     // reservoirs and tanks
};
using TSerie = std::map<long, TInstante>;

inline bool OraculoDisponible()
{
    return std::system("command -v node >/dev/null 2>&1") == 0 &&
           fs::exists(kOraculo / "node_modules" / "epanet-js" / "package.json");
}

// Report file of the toolkit's run of an input file.
inline fs::path InformeToolkit(const fs::path& entrada) { return entrada.string() + ".rpt"; }
inline fs::path InformeReferencia(const fs::path& entrada) { return entrada.string() + ".ref.rpt"; }

// The lines of a report file; of the reference's, those between "Analysis begun" and
// "Analysis ended", the empty line after the first left out.
inline std::vector<std::string> LineasInforme(const fs::path& archivo, bool referencia)
{
    std::ifstream entrada(archivo);
    std::vector<std::string> lineas;
    bool dentro = !referencia;
    for (std::string linea; std::getline(entrada, linea);) {
        if (referencia && linea.find("Analysis begun") != std::string::npos) {
            dentro = true;
            std::getline(entrada, linea);
            continue;
        }
        if (referencia && linea.find("Analysis ended") != std::string::npos) break;
        if (dentro) lineas.push_back(linea);
    }
    return lineas;
}

inline TSerie Referencia(const fs::path& entrada)
{
    const std::string orden = "cd '" + kOraculo.string() + "' && node resolver.cjs '" + entrada.string() + "' '" +
                              InformeReferencia(entrada).string() + "'";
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
            s >> t >> serie[t].aviso;
            continue;
        }
        double valor = 0.0, estado = 0.0, perdida = 0.0;
        s >> id >> valor;
        if (tipo == "N") {
            int clase = 0;
            s >> serie[t].demandas[id] >> clase;
            serie[t].cargas[id] = valor;
            if (clase != 0) serie[t].fuentes.push_back(id);
            continue;
        }
        s >> estado >> perdida;
        serie[t].caudales[id] = valor;
        serie[t].estados[id] = estado;
        serie[t].perdidas[id] = perdida;
        s >> serie[t].extremos[id].first >> serie[t].extremos[id].second;
    }
    ::pclose(tubo);
    return serie;
}

// The same run through the toolkit's C interface, IDs taken from the reference's output.
inline TSerie Toolkit(const fs::path& entrada, const TInstante& ids)
{
    TSerie serie;
    EXPECT_EQ(ENopen(entrada.c_str(), InformeToolkit(entrada).c_str(), ""), 0);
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
        const int aviso = ENrunH(&t);
        EXPECT_LE(aviso, 6);
        TInstante& instante = serie[t];
        instante.aviso = aviso;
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

// Flow difference (file units) always accepted, whatever the relative one.
constexpr double kPisoCaudal = 0.01;

// Nodes the reference's solution reaches from a reservoir or tank through links it leaves open.
inline std::set<std::string> Conectados(const TInstante& x)
{
    std::set<std::string> alcanzados(x.fuentes.begin(), x.fuentes.end());
    for (bool crece = true; crece;) {
        crece = false;
        for (const auto& [id, nodos] : x.extremos) {
            if (x.estados.at(id) == 0.0) continue;
            const bool a = alcanzados.count(nodos.first) > 0, b = alcanzados.count(nodos.second) > 0;
            if (a == b) continue;
            alcanzados.insert(a ? nodos.second : nodos.first);
            crece = true;
        }
    }
    return alcanzados;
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

    // Comparar at the file's accuracy and again at Accuracy 1e-8 with 500 trials; avisosFinos
    // false leaves out the warnings of the tight run, where a rounding noise in the flows of
    // links without flow decides "unbalanced" (see the callers).
    void CompararPrecisiones(const std::string& nombre, const std::string& texto, bool avisosFinos = true)
    {
        Comparar(nombre, texto);
        compararAvisos_ = avisosFinos;
        const std::string fina = "\n[OPTIONS]\nAccuracy 0.00000001\nTrials 500\n";
        const auto fin = texto.find("[END]");
        Comparar(nombre + "_fina", fin == std::string::npos ? texto + fina
                                                          : std::string(texto).insert(fin, fina + "\n"));
        compararAvisos_ = true;
    }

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
        int fallos = 0;
        if (compararAvisos_) {
            EXPECT_EQ(LineasInforme(InformeToolkit(ruta), false), LineasInforme(InformeReferencia(ruta), true))
                << nombre << ": warnings of the report files";
        }
        for (const auto& [t, x] : ref) {
            const auto it = nuestra.find(t);
            if (it == nuestra.end()) continue;
            if (compararAvisos_ && it->second.aviso != x.aviso && fallos++ < 10)
                ADD_FAILURE() << nombre << " t=" << t << " warning " << it->second.aviso << " vs " << x.aviso;
            const std::set<std::string> conectados = Conectados(x);
            auto residuo = [&](const std::string& nodo) {
                return conectados.count(nodo) == 0 && x.demandas.at(nodo) == 0.0;
            };
            for (const auto& [id, h] : x.cargas) {
                const double mia = it->second.cargas.at(id);
                const double tol = conectados.count(id) > 0 ? tolCarga : 1e-6 * std::abs(h);
                if (!residuo(id) && std::abs(mia - h) > tol && fallos++ < 10)
                    ADD_FAILURE() << nombre << " t=" << t << " head " << id << ": " << mia << " vs " << h;
            }
            for (const auto& [id, q] : x.caudales) {
                const auto& [n1, n2] = x.extremos.at(id);
                const double mio = it->second.caudales.at(id);
                if (std::abs(mio - q) > tolCaudal * std::abs(q) + kPisoCaudal && fallos++ < 10)
                    ADD_FAILURE() << nombre << " t=" << t << " flow " << id << ": " << mio << " vs " << q;
                const double estado = it->second.estados.at(id);
                if (estado != x.estados.at(id) && !residuo(n1) && !residuo(n2) && fallos++ < 10)
                    ADD_FAILURE() << nombre << " t=" << t << " status " << id << ": " << estado << " vs " << x.estados.at(id);
                const double perdida = it->second.perdidas.at(id);
                if (std::abs(perdida - x.perdidas.at(id)) > tolCarga && fallos++ < 10)
                    ADD_FAILURE() << nombre << " t=" << t << " headloss " << id << ": " << perdida << " vs " << x.perdidas.at(id);
            }
        }
    }

    fs::path carpeta_;
    bool compararAvisos_ = true;
};

}  // namespace oraculo
