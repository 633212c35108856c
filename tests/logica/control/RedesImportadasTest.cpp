// Real input files as a user runs them: imported through the application controller, then a
// steady run with each calculator, an extended-period run and a quality run, compared with the
// reference engine (epanet-js under Node.js, installed by tests/toolkit/oraculo/instalar.sh;
// the comparisons are skipped when it is not installed).
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "logica/calculoHidraulico/CalculoEpanet.h"
#include "logica/control/ControlDinamico.h"
#include "logica/red/Bomba.h"
#include "logica/red/Nodo.h"
#include "logica/red/Patrones.h"
#include "logica/red/Tanque.h"
#include "logica/utilidades/Grafo.h"
#include "logica/utilidades/GrafoException.h"
#include "logica/utilidades/Union.h"
#include "tests/logica/control/ControladoraPrueba.h"
#include "tests/persistencia/CarpetaTemporal.h"
#include "tests/toolkit/hidraulica/Oraculo.h"

namespace {

namespace fs = std::filesystem;

constexpr double kPie = 0.3048;
constexpr double kGalonMinuto = 6.30901964e-5;
constexpr double kLitro = 0.001;
constexpr long kDia = 86400;

struct TCasoRed {
    const char* archivo;
    double metro;   // metres in the file's length unit
    double caudal;  // m3/s in the file's flow unit
};

const TCasoRed kRedes[] = {
    {"Net1.inp", kPie, kGalonMinuto},
    {"Net2.inp", kPie, kGalonMinuto},
    {"grid-10x14-pump-lps.inp", 1, kLitro},
    {"grid-8x9-pump-gpm.inp", kPie, kGalonMinuto},
    {"reserva_bomba_cerrada.inp", 1, kLitro},
    {"patron_por_defecto.inp", 1, kLitro},
    {"tanque_lleno.inp", 1, kLitro},
};

// Steady tolerances by calculator: head (m) and the flow floor (m3/s) over 1 % of the flow.
// The own solvers keep their own constants (Hazen-Williams 10.672 and exponent 1.851,
// Colebrook) where the reference has its own (1.852, Swamee-Jain): about 0.3 % of a head loss,
// which reaches 0.053 m at the pump of example network 1 and moves the small flows of the
// grids' loops by up to 0.16 l/s.
struct TTolerancia {
    const char* calculadora;
    double carga, pisoCaudal;
};
const TTolerancia kTolerancias[] = {{"EPANET", 0.01, 1e-5}, {"SPARSE_SOLVER", 0.06, 2e-4}};

fs::path Datos(const std::string& Archivo) { return fs::path(NALVO_TEST_DATA) / "inp" / Archivo; }

// The text with every data line of Seccion rewritten by Cambiar, its fields split at blanks
// (comments dropped).
std::string Reescribir(const std::string& Texto, const std::string& Seccion,
                       const std::function<void(std::vector<std::string>&)>& Cambiar) {
    std::istringstream entrada(Texto);
    std::string salida;
    bool dentro = false;
    for (std::string linea; std::getline(entrada, linea);) {
        std::istringstream campos(linea.substr(0, linea.find(';')));
        std::vector<std::string> c;
        for (std::string campo; campos >> campo;) c.push_back(campo);
        if (!c.empty() && c[0].front() == '[') dentro = c[0] == Seccion;
        if (dentro && !c.empty() && c[0].front() != '[') {
            Cambiar(c);
            linea.clear();
            for (const std::string& campo : c) linea += campo + "\t";
        }
        salida += linea + "\n";
    }
    return salida;
}

// The file as the program models it: no controls (the program writes none), and under
// Hazen-Williams every pipe with the first pipe's coefficient (the program has a single one
// and says so on import).
std::string ComoElPrograma(const std::string& Texto) {
    const std::string sinControles = Reescribir(Texto, "[CONTROLS]", [](std::vector<std::string>& c) { c.clear(); });
    if (Texto.find("H-W") == std::string::npos) return sinControles;
    std::string primero;
    return Reescribir(sinControles, "[PIPES]", [&](std::vector<std::string>& c) {
        if (c.size() < 6) return;
        if (primero.empty()) primero = c[5];
        c[5] = primero;
    });
}

// A steady run has the base demands: every multiplier 1.
std::string Estacionario(const std::string& Texto) {
    return Reescribir(Texto, "[PATTERNS]", [](std::vector<std::string>& c) {
        std::fill(c.begin() + 1, c.end(), "1");
    });
}

class RedesImportadas : public ControladoraPrueba, protected CarpetaPrivada {
protected:
    RedesImportadas() { TControlCalculoHidraulico::GetInstance().RegistrarCalculadora(TCalculoEpanet::GetInstance()); }

    // The reference engine's results for the file as the program models it, after Cambiar.
    oraculo::TSerie Referencia(const TCasoRed& Caso, std::string (*Cambiar)(const std::string&)) {
        return oraculo::Referencia(
            Escribir(Caso.archivo, Cambiar(ComoElPrograma(Leer(Datos(Caso.archivo).string())))));
    }

    TUnion& Union(const std::string& ID) { return *red.GetRed().GetGrafo().GetUnion(ID); }

    // Heads (m) of every node at step Paso against the reference's instant; with a flow floor
    // (m3/s), also the flows, within 1 % plus the floor (orientation aside).
    void Comparar(const TCasoRed& Caso, const oraculo::TInstante& Ref, int Paso, double TolCarga, double PisoCaudal,
                  const std::string& Etiqueta) {
        int fallos = 0;
        for (const auto& [id, h] : Ref.cargas) {
            const double mia = Union(id).GetValorEnPaso("LGH", Paso);
            if (!(std::abs(mia - h * Caso.metro) <= TolCarga) && fallos++ < 10)
                ADD_FAILURE() << Etiqueta << " head " << id << ": " << mia << " vs " << h * Caso.metro;
        }
        if (PisoCaudal <= 0) return;
        for (const auto& [id, q] : Ref.caudales) {
            const double mio = std::abs(Tubo(id).GetValorEnPaso("CAUDAL", Paso));
            const double suyo = std::abs(q) * Caso.caudal;
            if (!(std::abs(mio - suyo) <= 0.01 * suyo + PisoCaudal) && fallos++ < 10)
                ADD_FAILURE() << Etiqueta << " flow " << id << ": " << mio << " vs " << suyo;
        }
    }

    // Whether a tank of the reference stands at its lowest or highest level at this instant.
    bool TanqueEnLimite(const oraculo::TInstante& Ref, const TCasoRed& Caso) {
        for (const std::string& id : Ref.fuentes) {
            auto* tanque = dynamic_cast<TTanque*>(&Union(id));
            if (tanque == nullptr) continue;
            const double h = Ref.cargas.at(id) * Caso.metro, z = tanque->GetZ();
            if (h <= z + tanque->GetNivelMin() + 1e-4 || h >= z + tanque->GetNivelMax() - 1e-4) return true;
        }
        return false;
    }

    // The extended-period run; the tank warning, when there is one, in Aviso.
    int Dinamico(std::string& Aviso) {
        try {
            return controladora.CalcularDinamico();
        } catch (const TNivelTanqueException& e) {
            Aviso = e.what();
            return TControlDinamico::GetInstance().GetNumPasos();
        }
    }
};

TEST_F(RedesImportadas, EstacionarioDinamicoYCalidadComoElMotorDeReferencia) {
    if (!oraculo::OraculoDisponible()) GTEST_SKIP() << "reference engine not installed";
    for (const TCasoRed& caso : kRedes) {
        SCOPED_TRACE(caso.archivo);
        Reiniciar();
        controladora.NuevaRed();
        const oraculo::TSerie estacionario = Referencia(caso, Estacionario);
        const oraculo::TSerie ref = Referencia(caso, [](const std::string& Texto) { return Texto; });
        ASSERT_TRUE(estacionario.count(0) && ref.count(0));
        controladora.ImportarInp(Datos(caso.archivo).string());

        for (const TTolerancia& t : kTolerancias) {
            controladora.SetCalculator(t.calculadora);
            ASSERT_NO_THROW(controladora.CalcularEstatico()) << t.calculadora;
            Comparar(caso, estacionario.at(0), 0, t.carga, t.pisoCaudal, std::string(t.calculadora) + " steady");
        }

        controladora.SetCalculator("EPANET");
        std::string aviso;
        const int pasos = Dinamico(aviso);
        EXPECT_TRUE(controladora.GetPeriodoExtendido());
        int horas = 0;
        for (const auto& [t, instante] : ref) {
            if (t >= kDia || TanqueEnLimite(instante, caso)) break;
            if (t % 3600 != 0) continue;
            Comparar(caso, instante, static_cast<int>(t / 3600), 0.05, 0, "hour " + std::to_string(t / 3600));
            ++horas;
        }
        EXPECT_GE(horas, 12);
        EXPECT_GT(pasos, 24);

        // Water leaves the sources new and ages on its way to the junctions.
        ASSERT_NO_THROW(controladora.CalcularCalidad("EDAD", ""));
        int envejecidas = 0;
        for (const auto& [id, h] : ref.at(0).cargas)
            if (auto* nodo = dynamic_cast<TNodo*>(&Union(id)))
                envejecidas += nodo->GetValorEnPaso("EDAD_DINAMICA", pasos - 1) > 0;
        EXPECT_GT(envejecidas, 0);
    }
}

// The imported pump of example network 1 lifts the water with either calculator.
TEST_F(RedesImportadas, LaBombaImportadaElevaConLasDosCalculadoras) {
    controladora.ImportarInp(Datos("Net1.inp").string());
    EXPECT_EQ(controladora.GetEcuacionFriccion(), "HAZEN-WILLIAMS");
    EXPECT_TRUE(red.EsBomba("9"));
    EXPECT_GT(Tubo("9").GetLongitud(), 0);
    EXPECT_GT(Tubo("9").GetRugosidad(), 0);
    for (const char* calculadora : {"EPANET", "SPARSE_SOLVER"}) {
        controladora.SetCalculator(calculadora);
        controladora.CalcularEstatico();
        EXPECT_NEAR(Tubo("9").GetValorEnPaso("CAUDAL", 0), 0.1177, 0.001) << calculadora;
        EXPECT_NEAR(Union("10").GetValorEnPaso("LGH", 0) - Union("9").GetValorEnPaso("LGH", 0), 62.3, 0.1)
            << calculadora;
    }
}

// A standby reservoir behind a pump that [STATUS] closes: the pump stays closed, the reservoir
// is not cut off, and the pump comes back a closed pump after either run.
TEST_F(RedesImportadas, BombaCerradaPorEstadoYEmbalseDeReserva) {
    controladora.ImportarInp(Datos("reserva_bomba_cerrada.inp").string());
    ASSERT_TRUE(red.EsBomba("P2"));
    EXPECT_FALSE(Tubo("P2").GetAbierto());
    for (const char* calculadora : {"EPANET", "SPARSE_SOLVER"}) {
        controladora.SetCalculator(calculadora);
        EXPECT_NO_THROW(controladora.CalcularEstatico()) << calculadora;
        const int pasos = controladora.CalcularDinamico();
        EXPECT_EQ(pasos, 25) << calculadora;
        ASSERT_TRUE(red.EsBomba("P2")) << calculadora;
        EXPECT_FALSE(Tubo("P2").GetAbierto());
        EXPECT_EQ(Tubo("P2").GetNumPasos(), pasos);
    }
    // A junction with no link at all is still refused.
    red.AddNodo("J9", 0, 0, 10, 1);
    EXPECT_ANY_THROW(controladora.CalcularEstatico());
}

// Junctions without a pattern take the default one; each multiplier holds over its 3-hour step,
// a short pattern repeats after its last multiplier, and one longer than a day keeps its first
// day with a warning naming it.
TEST_F(RedesImportadas, PatronPorDefectoYMultiplicadoresPorPaso) {
    controladora.ImportarInp(Datos("patron_por_defecto.inp").string());
    EXPECT_EQ(controladora.GetEcuacionFriccion(), "DARCY-WEISSBACH");
    EXPECT_EQ(red.GetPatronNodo("J1"), "PD");
    EXPECT_EQ(red.GetPatronNodo("J2"), "PD");
    EXPECT_EQ(red.GetPatronNodo("J3"), "CORTO");
    EXPECT_EQ(controladora.GetAvisoImportacion(), "El patrón LARGO dura más de un día: se conserva su primer día");
    struct TValor {
        const char* patron;
        double minutos, valor;
    };
    const TValor valores[] = {
        {"PD", 0, 0.5},        {"PD", 60, 0.5},       {"PD", 179, 0.5},     {"PD", 180, 0.7},
        {"PD", 300, 0.7},      {"PD", 1380, 0.6},     {"PD", 1440 + 60, 0.5}, {"CORTO", 60, 0.4},
        {"CORTO", 240, 1.6},   {"CORTO", 780, 0.4},   {"CORTO", 1300, 0.8}, {"LARGO", 1320, 1.7},
    };
    for (const auto& v : valores)
        EXPECT_DOUBLE_EQ(red.GetPatrones().GetPatron(v.patron).GetValorEnTiempo(v.minutos), v.valor)
            << v.patron << " " << v.minutos;
}

// A tank that fills during the day: the run goes to the end, the final check's violation is a
// warning, every step keeps its results and extended-period results exist, with either calculator.
TEST_F(RedesImportadas, TanqueQueSeLlenaTerminaConAviso) {
    controladora.ImportarInp(Datos("tanque_lleno.inp").string());
    for (const char* calculadora : {"EPANET", "SPARSE_SOLVER"}) {
        controladora.SetCalculator(calculadora);
        std::string aviso;
        EXPECT_EQ(Dinamico(aviso), 25) << calculadora;
        EXPECT_EQ(aviso.rfind("ADVERTENCIA: A las ", 0), 0u) << calculadora << ": " << aviso;
        EXPECT_NE(aviso.find("Error en el tanque TQ.\nEl tanque ha alcanzado su nivel máximo."), std::string::npos)
            << aviso;
        EXPECT_TRUE(controladora.GetPeriodoExtendido());
        auto& tanque = static_cast<TTanque&>(Union("TQ"));
        EXPECT_NEAR(tanque.GetValorEnPaso("LGH", 0), 32, 1e-9);
        EXPECT_NEAR(tanque.GetValorEnPaso("LGH", 24), 36, 1e-6) << calculadora;
        for (int paso = 0; paso <= 24; ++paso) EXPECT_GT(Tubo("T1").GetValorEnPaso("CAUDAL", paso), 0) << paso;
    }
}

}  // namespace
