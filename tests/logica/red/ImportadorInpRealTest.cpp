// Toolkit input files as other tools write them (tests/data/inp): US units, tanks, pump
// curves, valves, blank separators and left-out sections. An imported network solved by the
// toolkit calculator gives what the toolkit gives on the file itself.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "logica/calculoHidraulico/CalculoEpanet.h"
#include "logica/control/ControlVersion.h"
#include "logica/red/ImportadorInp.h"
#include "logica/red/RedAuxiliar.h"
#include "logica/red/Tanque.h"
#include "logica/utilidades/Arco.h"
#include "logica/utilidades/Grafo.h"
#include "tests/logica/calculoHidraulico/CalculoRedPrueba.h"
#include "tests/logica/red/ControlRedPrueba.h"
#include "toolkit/nalvoend.h"

namespace fs = std::filesystem;

namespace {

const fs::path kDatos = fs::path(NALVO_TEST_DATA) / "inp";

constexpr double kPie = 0.3048;
constexpr double kGalonMinuto = 6.30901964e-5;
// Below 0.01 L/s two solutions within the toolkit's accuracy may differ by more than 0.1 %.
constexpr double kCaudalMinimo = 1e-5;

struct TCasoReal {
    const char* archivo;
    bool hazenWilliams;
    double metrosPorUnidad;       // head unit of the file
    double caudalSIPorUnidad;     // flow unit of the file
    // Head tolerance of the own sparse solver against the toolkit on Darcy-Weisbach files; 0
    // where it must only solve.
    double toleranciaPropia;
    // Its relative flow tolerance; 0 where flows are not compared: on the grid its FCV, whose
    // loss grows as (Q / target)^2 times the pipe's, does not hold the target flow as the
    // toolkit's does (4.2 against 3 L/s), which moves the grid's small flows but not its heads.
    double toleranciaCaudalPropia;
};

const TCasoReal kCasos[] = {
    {"red1_manual.inp", true, kPie, kGalonMinuto, 0, 0},
    {"us_tanques_valvulas.inp", true, kPie, kGalonMinuto, 0, 0},
    {"sin_coordenadas.inp", false, 1, 0.001, 0.05, 0.01},
    {"malla_300.inp", false, 1, 0.001, 0.05, 0},
};

// Heads and flows at time 0, in SI, by ID.
struct TResultados {
    std::map<std::string, double> cargas;
    std::map<std::string, double> caudales;
};

// The toolkit library run directly on the file.
TResultados ResolverConToolkit(const TCasoReal& Caso, const std::vector<std::string>& Uniones) {
    const std::string archivo = (kDatos / Caso.archivo).string();
    const std::string reporte =
        (fs::temp_directory_path() / ("importador_real_" + std::to_string(::getpid()) + ".rpt")).string();
    TResultados r;
    EXPECT_EQ(ENopen(archivo.c_str(), reporte.c_str(), ""), 0);
    EXPECT_EQ(ENopenH(), 0);
    EXPECT_EQ(ENinitH(0), 0);
    long t = 0;
    EXPECT_LE(ENrunH(&t), 6);
    for (const auto& id : Uniones) {
        int i = 0;
        double h = 0;
        EXPECT_EQ(ENgetnodeindex(id.c_str(), &i), 0) << id;
        ENgetnodevalue(i, EN_HEAD, &h);
        r.cargas[id] = h * Caso.metrosPorUnidad;
    }
    char id[64];
    for (int k = 1; ENgetlinkid(k, id) == 0; ++k) {
        double q = 0;
        ENgetlinkvalue(k, EN_FLOW, &q);
        r.caudales[id] = q * Caso.caudalSIPorUnidad;
    }
    ENcloseH();
    ENclose();
    fs::remove(reporte);
    return r;
}

class ImportacionReal : public ControlRedPrueba, public ::testing::WithParamInterface<TCasoReal> {
protected:
    ImportacionReal() {
        ReiniciarEstadoCalculo();
        TControlCalculoHidraulico::GetInstance().RegistrarCalculadora(TCalculoEpanet::GetInstance());
        TControlVersion::GetInstance().Reiniciar();
    }
    ~ImportacionReal() override {
        ReiniciarEstadoCalculo();
        TControlVersion::GetInstance().Reiniciar();
    }

    std::vector<std::string> Uniones() {
        std::vector<std::string> ids;
        for (TItem* u : RedAuxiliar::Elementos(Red().GetGrafo().GetListaUniones())) ids.push_back(u->GetID());
        return ids;
    }

    TResultados Resolver(const std::string& Calculadora, bool HazenWilliams) {
        auto& registro = TControlCalculoHidraulico::GetInstance();
        registro.SetCalculator(Calculadora);
        registro.SetEcuacion(HazenWilliams ? "HAZEN-WILLIAMS" : "DARCY-WEISSBACH");
        // As a steady run of the application does: pump curves fitted first.
        control.CalcularCoeficientesBombas();
        registro.Calcular(0, Red());
        TResultados r;
        for (TItem* u : RedAuxiliar::Elementos(Red().GetGrafo().GetListaUniones()))
            r.cargas[u->GetID()] = static_cast<TUnion*>(u)->GetValor("LGH");
        for (TItem* a : RedAuxiliar::Elementos(Red().GetGrafo().GetListaArcos()))
            r.caudales[a->GetID()] = static_cast<TArco*>(a)->GetValor("CAUDAL");
        return r;
    }

    static void Comparar(const TResultados& Esperado, const TResultados& Obtenido, double ToleranciaCarga,
                         double ToleranciaCaudal) {
        for (const auto& [id, h] : Esperado.cargas) {
            ASSERT_TRUE(Obtenido.cargas.count(id)) << id;
            EXPECT_NEAR(Obtenido.cargas.at(id), h, ToleranciaCarga) << id;
        }
        for (const auto& [id, q] : Esperado.caudales) {
            ASSERT_TRUE(Obtenido.caudales.count(id)) << id;
            EXPECT_NEAR(Obtenido.caudales.at(id), q, ToleranciaCaudal * std::abs(q) + kCaudalMinimo) << id;
        }
    }
};

TEST_P(ImportacionReal, ElToolkitResuelveLoImportadoComoElArchivo) {
    const TCasoReal& caso = GetParam();
    control.ImportarInp((kDatos / caso.archivo).string());
    const TResultados toolkit = ResolverConToolkit(caso, Uniones());
    Comparar(toolkit, Resolver("EPANET", caso.hazenWilliams), 0.01, 0.001);
    if (caso.hazenWilliams) return;
    const TResultados propio = Resolver("SPARSE_SOLVER", false);
    if (caso.toleranciaCaudalPropia > 0) {
        Comparar(toolkit, propio, caso.toleranciaPropia, caso.toleranciaCaudalPropia);
    } else if (caso.toleranciaPropia > 0) {
        Comparar({toolkit.cargas, {}}, propio, caso.toleranciaPropia, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Archivos, ImportacionReal, ::testing::ValuesIn(kCasos),
                         [](const auto& Info) {
                             std::string nombre = Info.param.archivo;
                             return nombre.substr(0, nombre.find('.'));
                         });

class ImportacionRealUnidades : public ImportacionReal {};

TEST_F(ImportacionRealUnidades, UnidadesDeEstadosUnidosYCargaDeLosTanques) {
    control.ImportarInp((kDatos / "us_tanques_valvulas.inp").string());
    EXPECT_EQ(TControlVariable::GetInstance().GetUnidad("NODO", "DEMANDA_BASE"), "Galones/min");
    EXPECT_NEAR(SI("NODO", "Z", "J1"), 420 * kPie, 1e-9);
    EXPECT_NEAR(SI("EMBALSE", "LGH", "R1"), 600 * kPie, 1e-9);
    EXPECT_NEAR(SI("TANQUE", "Z", "TA"), 520 * kPie, 1e-9);
    EXPECT_NEAR(SI("TANQUE", "LGH", "TA"), 540 * kPie, 1e-9);
    EXPECT_NEAR(SI("TANQUE", "NIVEL_MAX", "TA"), 35 * kPie, 1e-9);
    EXPECT_NEAR(SI("TANQUE", "DIAMETRO", "TA"), 40 * kPie, 1e-9);
    // 40 psi are 40 / 0.4333 feet of water, as the format converts them.
    EXPECT_NEAR(SI("VRP", "P_OBJETIVO", "V1"), 40 / 0.4333 * kPie * 9806, 1e-6);
    control.ImportarInp((kDatos / "sin_coordenadas.inp").string());
    EXPECT_NEAR(SI("TANQUE", "LGH", "DEP"), 84, 1e-9);
    // Demand and minor loss left out of their lines read as 0.
    EXPECT_EQ(SI("NODO", "DEMANDA_BASE", "N6"), 0);
    EXPECT_EQ(SI("TUBO", "COEF_MENORES", "T9"), 0);
    EXPECT_NEAR(SI("NODO", "Z", "N1"), 50, 1e-9);
}

TEST_F(ImportacionRealUnidades, SinCoordenadasQuedanEnUnaMalla) {
    control.ImportarInp((kDatos / "sin_coordenadas.inp").string());
    std::set<std::pair<double, double>> posiciones;
    for (TItem* u : RedAuxiliar::Elementos(Red().GetGrafo().GetListaUniones())) {
        auto* union_ = static_cast<TUnion*>(u);
        posiciones.emplace(union_->GetX(), union_->GetY());
    }
    EXPECT_EQ(posiciones.size(), 8u);
    // Eight unions on three columns spaced by the default step.
    EXPECT_NEAR(SI("NODO", "X", "N3"), 2 * TImportadorInp::kPasoMalla, 1e-9);
    EXPECT_NEAR(SI("NODO", "Y", "N4"), -TImportadorInp::kPasoMalla, 1e-9);
}

}  // namespace
