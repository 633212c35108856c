// Differential tests of the reader: the open codes and the data values of the toolkit against
// the EPANET 2.2 reference engine (epanet-js under Node.js, installed by
// tests/toolkit/oraculo/instalar.sh); skipped when the engine is not installed.
#include "toolkit/nalvoend.h"

#include "tests/toolkit/CasosInp.h"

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

// TOOLKIT_DATOS is the test data directory and must have no trailing slash: parent_path() would
// then drop only the slash and the search would stay inside that directory.
const fs::path kModulos = fs::path(TOOLKIT_DATOS).parent_path() / "oraculo" / "node_modules";

// Prints, per file: "F <name> <open code>", then its data values as "V <key> <value>".
constexpr const char* kGuion = R"JS(
const fs = require('fs');
const { Project, CountType } = require('epanet-js');
const { Workspace } = require('epanet-js/slim');
const motor = require('epanet-js/engines/v2.2');
(async () => {
  const ws = new Workspace();
  const wasm = fs.readFileSync(require.resolve('epanet-js/engines/v2.2').replace(/index\.cjs$/, 'EpanetEngine.wasm'));
  await ws.loadModuleVersion(() => motor.default({ wasmBinary: wasm }));
  const salida = [];
  for (const archivo of process.argv.slice(2)) {
    const p = new Project(ws);
    ws.writeFile('red.inp', fs.readFileSync(archivo, 'latin1'));
    let codigo = 0;
    try { p.open('red.inp', 'red.rpt', ''); } catch (e) { const m = /Error (\d+)/.exec(e.message); codigo = m ? m[1] : -1; }
    salida.push(`F ${archivo.split('/').pop()} ${codigo}`);
    if (codigo !== 0) continue;
    for (let i = 1; i <= p.getCount(CountType.NodeCount); ++i)
      for (const k of [0, 1, 2, 3, 8, 14, 17, 18, 20, 21])
        salida.push(`V N:${p.getNodeId(i)}:${k} ${p.getNodeValue(i, k)}`);
    for (let i = 1; i <= p.getCount(CountType.LinkCount); ++i)
      for (const k of [0, 1, 2, 3, 4])
        salida.push(`V L:${p.getLinkId(i)}:${k} ${p.getLinkValue(i, k)}`);
    for (const k of [0, 1, 2, 3, 4, 5, 6, 7, 8, 10]) salida.push(`V T:${k} ${p.getTimeParameter(k)}`);
    p.close();
  }
  process.stdout.write(salida.join('\n') + '\n');
})().catch((e) => { console.error(e); process.exit(1); });
)JS";

// Outcome for one file, from either engine. The values are keyed as the script prints them, such
// as "N:J1:0" or "T:5", so both sides can be compared key by key; the map stays empty when the
// file does not open.
struct TResultado {
    int codigo = -1;
    std::map<std::string, double> valores;
};

// Both Node.js and the installed package are needed; if either is missing the test is skipped
// rather than failed.
bool OraculoDisponible() {
    return std::system("command -v node >/dev/null 2>&1") == 0 && fs::exists(kModulos / "epanet-js" / "package.json");
}

// Opens all the files in one run of Node.js and returns the results by file name. If the process
// cannot start or the script fails, the map comes back empty or short, and the caller finds out by
// comparing sizes.
std::map<std::string, TResultado> Referencia(const fs::path& carpeta, const std::vector<fs::path>& archivos) {
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before Node.js reads it.
    std::ofstream(carpeta / "abrir.cjs") << kGuion;
    // NODE_PATH lets require() find the package although the script lies in the temporary
    // directory. The quotes keep a path with spaces as one argument.
    std::string orden = "NODE_PATH='" + kModulos.string() + "' node '" + (carpeta / "abrir.cjs").string() + "'";
    for (const auto& a : archivos) orden += " '" + a.string() + "'";
    std::map<std::string, TResultado> r;
    FILE* tubo = ::popen(orden.c_str(), "r");
    if (tubo == nullptr) return r;
    std::string actual;
    char linea[512];
    while (std::fgets(linea, sizeof linea, tubo) != nullptr) {
        std::istringstream s(linea);
        std::string tipo, clave;
        s >> tipo >> clave;
        if (tipo == "F") {
            // The V lines that follow do not repeat the file name, so it is remembered here until
            // the next F line.
            actual = clave;
            s >> r[actual].codigo;
        } else if (tipo == "V") {
            s >> r[actual].valores[clave];
        }
    }
    ::pclose(tubo);
    return r;
}

// The same values through the toolkit's C interface.
TResultado Toolkit(const fs::path& archivo, const TResultado& referencia) {
    TResultado r;
    const std::string informe = archivo.string() + ".rpt";
    r.codigo = ENopen(archivo.c_str(), informe.c_str(), "");
    if (r.codigo != 0) return r;
    // Asks only for the keys that the reference gave, so both results cover the same elements and
    // parameters.
    for (const auto& [clave, valor] : referencia.valores) {
        // Takes the first and the last colon, so an ID that contains a colon stays whole. For
        // "N:J1:0" they are at 1 and 4, which gives ID "J1" and parameter 0.
        const size_t a = clave.find(':'), b = clave.rfind(':');
        const std::string id = clave.substr(a + 1, b - a - 1);
        const int parametro = std::stoi(clave.substr(b + 1));
        // If no call fills it, NaN remains, and the later comparison with any number fails.
        double v = NAN;
        if (clave[0] == 'N') {
            int i = 0;
            ENgetnodeindex(id.c_str(), &i);
            ENgetnodevalue(i, parametro, &v);
        } else if (clave[0] == 'L') {
            // Goes through the links by index until ENgetlinkid returns an error past the last
            // one, so the order and the IDs of the links are exercised too, not only their values.
            for (int k = 1;; ++k) {
                char leido[EN_MAXID + 1] = {};
                if (ENgetlinkid(k, leido) != 0) break;
                if (id == leido) ENgetlinkvalue(k, parametro, &v);
            }
        } else {
            long t = -1;
            ENgettimeparam(std::stoi(clave.substr(2)), &t);
            v = static_cast<double>(t);
        }
        r.valores[clave] = v;
    }
    // These functions take no project handle, so this file must be closed before the next one is
    // opened.
    ENclose();
    return r;
}

// Writes all inputs to a directory of its own, runs the reference once over the whole list and
// then opens each file with the toolkit. The process number in the directory name keeps
// simultaneous runs apart.
TEST(OraculoLector, CodigosYValoresComoLaReferencia) {
    if (!OraculoDisponible()) GTEST_SKIP() << "reference engine not installed";
    const fs::path carpeta = fs::temp_directory_path() / ("nalvoend_oraculo_lector_" + std::to_string(::getpid()));
    fs::create_directories(carpeta);
    std::vector<fs::path> archivos;
    // Adds the path to the list and writes the text in binary mode, so both engines read exactly
    // the same bytes, carriage returns and byte order marks included.
    const auto escribir = [&](const std::string& nombre, const std::string& texto) {
        archivos.push_back(carpeta / (nombre + ".inp"));
        std::ofstream(archivos.back(), std::ios::binary) << texto;
    };
    for (const auto& c : casos_inp::Casos())
        if (c.comoReferencia) escribir(c.nombre, c.texto);
    escribir("completa", casos_inp::kRedCompleta);
    // The same file in every flow unit and head-loss formula.
    const auto cambiar = [](std::string texto, const std::string& de, const std::string& a) {
        // If the text to replace is missing, replace() throws, so a renamed option in the complete
        // file fails the test instead of silently comparing the same network again.
        return texto.replace(texto.find(de), de.size(), a);
    };
    for (const char* unidad : {"CFS", "GPM", "MGD", "IMGD", "AFD", "LPM", "MLD", "CMH", "CMD"})
        escribir(std::string("completa_") + unidad, cambiar(casos_inp::kRedCompleta, "Units LPS", std::string("Units ") + unidad));
    for (const char* formula : {"D-W", "C-M"}) {
        const std::string texto = cambiar(casos_inp::kRedCompleta, "Headloss H-W", std::string("Headloss ") + formula);
        escribir(std::string("completa_") + formula, texto);
        // D-W roughness is read differently in US and metric units, hence each formula is also
        // tried with GPM.
        escribir(std::string("completa_GPM_") + formula, cambiar(texto, "Units LPS", "Units GPM"));
    }
    std::ifstream programa(std::string(TOOLKIT_DATOS) + "/red_programa.inp", std::ios::binary);
    std::stringstream texto;
    texto << programa.rdbuf();
    escribir("programa", texto.str());

    const auto referencia = Referencia(carpeta, archivos);
    // Equal sizes mean that the reference reported on every file and that no two files share a
    // name; without this, at() below could throw.
    ASSERT_EQ(referencia.size(), archivos.size());
    for (const auto& archivo : archivos) {
        const TResultado& ref = referencia.at(archivo.filename().string());
        const TResultado propio = Toolkit(archivo, ref);
        EXPECT_EQ(propio.codigo, ref.codigo) << archivo.filename();
        for (const auto& [clave, valor] : ref.valores) {
            const double v = propio.valores.at(clave);
            // The margin is relative for values above 1 and absolute below: 0.001 for a value of
            // 1000, and 1e-6 for 0.2.
            EXPECT_NEAR(v, valor, 1e-6 * std::max(1.0, std::abs(valor))) << archivo.filename() << " " << clave;
        }
    }
    // A failed ASSERT above returns before this line and leaves the files on disk, while failed
    // EXPECT checks still reach it.
    fs::remove_all(carpeta);
}

}  // namespace
