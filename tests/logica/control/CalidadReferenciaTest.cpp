// A two-day run of an imported looped network with a cycling tank and chlorine decay, as an
// engineer checks it: the program's extended-period run with the toolkit calculator gives the
// toolkit's own flows every hour, and its water-quality engine gives the chlorine and the age
// of the reference engine (epanet-js under Node.js, installed by
// tests/toolkit/oraculo/instalar.sh; skipped when it is not installed).
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "logica/calculoHidraulico/CalculoEpanet.h"
#include "logica/red/Nodo.h"
#include "tests/logica/control/ControladoraPrueba.h"
#include "toolkit/nalvoend.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRed = fs::path(NALVO_TEST_DATA) / "inp" / "calidad_16.inp";
const fs::path kOraculo = fs::path(NALVO_TEST_DATA).parent_path() / "toolkit" / "oraculo";

constexpr int kHoras = 48;
constexpr double kLitro = 0.001;

// Values by hour and ID.
using TSerieHoraria = std::map<long, std::map<std::string, double>>;

bool OraculoDisponible() {
    return std::system("command -v node >/dev/null 2>&1") == 0 &&
           fs::exists(kOraculo / "node_modules" / "epanet-js" / "package.json");
}

// Node quality of the reference engine at every whole hour (age in hours).
TSerieHoraria CalidadDelMotor(bool Edad) {
    const std::string orden = "cd '" + kOraculo.string() + "' && node calidad.cjs '" + kRed.string() + "'" +
                              (Edad ? " AGE" : "");
    TSerieHoraria serie;
    FILE* tubo = ::popen(orden.c_str(), "r");
    if (tubo == nullptr) return serie;
    char linea[256];
    long hora = -1;
    while (std::fgets(linea, sizeof linea, tubo) != nullptr) {
        std::istringstream s(linea);
        std::string tipo, id;
        double valor = 0;
        s >> tipo;
        if (tipo == "T") {
            s >> hora;
            hora /= 3600;
        } else {
            s >> id >> valor;
            serie[hora][id] = valor;
        }
    }
    ::pclose(tubo);
    return serie;
}

// Link flows (m3/s) of the toolkit library run on the file itself, at every whole hour.
TSerieHoraria CaudalesToolkit() {
    const std::string informe =
        (fs::temp_directory_path() / ("calidad_referencia_" + std::to_string(::getpid()) + ".rpt")).string();
    TSerieHoraria serie;
    EXPECT_EQ(ENopen(kRed.c_str(), informe.c_str(), ""), 0);
    EXPECT_EQ(ENopenH(), 0);
    EXPECT_EQ(ENinitH(0), 0);
    long paso = 0;
    do {
        long t = 0;
        EXPECT_LE(ENrunH(&t), 6);
        char id[EN_MAXID + 1];
        for (int k = 1; t % 3600 == 0 && ENgetlinkid(k, id) == 0; ++k) {
            double q = 0;
            ENgetlinkvalue(k, EN_FLOW, &q);
            serie[t / 3600][id] = q * kLitro;
        }
        EXPECT_EQ(ENnextH(&paso), 0);
    } while (paso > 0);
    ENcloseH();
    ENclose();
    fs::remove(informe);
    return serie;
}

class CalidadReferencia : public ControladoraPrueba {
protected:
    CalidadReferencia() { TControlCalculoHidraulico::GetInstance().RegistrarCalculadora(TCalculoEpanet::GetInstance()); }

    // The file's quality data, which the import leaves to the program's own tables: 1 mg/l at
    // the reservoir, first-order bulk decay of 0.5/day in every pipe and in the tank.
    void DatosDeCalidad() {
        red.SetCalidadInicialEmbalse("R1", 1.0, 0);
        TListaGenerica& tubos = red.GetRed().GetListaTubos();
        for (int i = 1; i <= tubos.Count(); ++i) red.SetReaccionTubo(tubos.MoveTo(i)->GetID(), 0, 0.5);
        red.SetCalidadInicialTanque("T1", 0, 0, 0.5);
        red.SetPasoCalidad(5);
    }

    // Every junction's value of Variable at the hours from 12 to 48 against the reference's.
    void CompararCalidad(const char* Variable, const TSerieHoraria& Referencia, double Escala,
                         double ToleranciaRelativa, double ToleranciaAbsoluta) {
        int fallos = 0;
        for (long hora = 12; hora <= kHoras; ++hora) {
            ASSERT_TRUE(Referencia.count(hora)) << hora;
            for (const auto& [id, esperado] : Referencia.at(hora)) {
                if (id.front() != 'J') continue;  // junctions J1 to J16
                const double valor = red.GetRed().GetNodo(id)->GetValorEnPaso(Variable, static_cast<int>(hora)) * Escala;
                const double tolerancia = ToleranciaRelativa * std::abs(esperado) + ToleranciaAbsoluta;
                if (std::abs(valor - esperado) > tolerancia && fallos++ < 10)
                    ADD_FAILURE() << Variable << " " << id << " at " << hora << " h: " << valor << " vs " << esperado;
            }
        }
    }
};

TEST_F(CalidadReferencia, DosDiasDeCaudalesCloroYEdadComoElMotorDeReferencia) {
    if (!OraculoDisponible()) GTEST_SKIP() << "reference engine not installed";
    red.ImportarInp(kRed.string());
    controladora.SetCalculator("EPANET");
    controladora.SetEcuacionFriccion("HAZEN-WILLIAMS");
    ASSERT_EQ(controladora.CalcularDinamico(), kHoras + 1);

    const TSerieHoraria toolkit = CaudalesToolkit();
    ASSERT_EQ(toolkit.size(), static_cast<size_t>(kHoras + 1));
    int fallos = 0;
    for (const auto& [hora, caudales] : toolkit) {
        for (const auto& [id, q] : caudales) {
            const double programa = std::abs(Tubo(id).GetValorEnPaso("CAUDAL", static_cast<int>(hora)));
            if (std::abs(programa - std::abs(q)) > 0.001 * std::abs(q) + 1e-6 && fallos++ < 10)
                ADD_FAILURE() << "flow " << id << " at " << hora << " h: " << programa << " vs " << q;
        }
    }

    DatosDeCalidad();
    red.CalcularCalidad("CLORO", "");
    CompararCalidad("CLORO", CalidadDelMotor(false), 1, 0.01, 1e-6);
    red.CalcularCalidad("EDAD", "");
    CompararCalidad("EDAD_DINAMICA", CalidadDelMotor(true), 1.0 / 3600, 0, 0.05);
}

}  // namespace
