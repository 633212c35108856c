// The reader over truncated and garbled copies of a valid file: it never crashes, answers with
// one of its codes, and whatever it accepts is a consistent model.
#include "toolkit/LectorInp.h"
#include "toolkit/nalvoend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <unistd.h>

using namespace nalvoend;

namespace {

std::string LeerDatos(const std::string& nombre) {
    // Binary mode keeps line endings as stored, so cut positions and changed bytes refer to the
    // real file contents.
    std::ifstream f(std::string(TOOLKIT_DATOS) + "/" + nombre, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Checks the reader's answer on one text; returns its code.
int LeerYVerificar(const std::string& texto) {
    TProyecto p;
    TLectorInp lector;
    const int codigo = lector.Leer(texto, p);
    EXPECT_TRUE(codigo == 0 || codigo == 200 || codigo == 223 || codigo == 224 || codigo == 252) << codigo;
    // Written as implications: code 0 requires an empty error list, and code 200 requires at least
    // one entry. The other codes leave the list unchecked.
    EXPECT_TRUE(codigo != 0 || lector.GetErrores().empty());
    EXPECT_TRUE(codigo != 200 || !lector.GetErrores().empty());
    // The model is examined just for accepted text; after an error code its contents are not
    // relied on.
    if (codigo != 0) return codigo;
    const int nNodos = static_cast<int>(p.nodos.size());
    EXPECT_GT(p.nUniones, 0);
    EXPECT_GT(p.nTanques, 0);
    EXPECT_EQ(p.nUniones + p.nTanques, nNodos);
    for (const auto& n : p.nodos) {
        EXPECT_LE(n.id.size(), TLectorInp::kLongitudMaximaId);
        // This is an upper bound alone, so a negative index passes; an index equal to the pattern
        // count fails.
        for (const auto& d : n.demandas) EXPECT_LT(d.patron, static_cast<int>(p.patrones.size()));
    }
    for (const auto& l : p.lineas) {
        EXPECT_LE(l.id.size(), TLectorInp::kLongitudMaximaId);
        // Both ends must be usable as indices into the nodes, and a link may not join a node to
        // itself.
        EXPECT_TRUE(l.nodo1 >= 0 && l.nodo1 < nNodos && l.nodo2 >= 0 && l.nodo2 < nNodos && l.nodo1 != l.nodo2);
        if (l.tipo != TTipoLinea::Bomba) {
            EXPECT_GT(l.diametro, 0.0) << l.id;
        }
    }
    for (const auto& patron : p.patrones) EXPECT_FALSE(patron.factores.empty());
    // Results are indexed in parallel with nodes and links, so the reader must leave them already
    // sized.
    EXPECT_EQ(p.resultados.carga.size(), p.nodos.size());
    EXPECT_EQ(p.resultados.caudal.size(), p.lineas.size());
    EXPECT_GT(p.tiempos.pasoHidraulico, 0);
    EXPECT_GT(p.tiempos.pasoPatron, 0);
    return codigo;
}

TEST(RobustezLector, CopiasCortadasEnCadaPunto) {
    const std::string texto = LeerDatos("red_programa.inp");
    ASSERT_GT(texto.size(), 1000u);
    EXPECT_EQ(LeerYVerificar(texto), 0);
    int aceptadas = 0;
    // Cuts fall at 0, 3, 6 and so on, so the empty text is the first one tried.
    for (size_t corte = 0; corte < texto.size(); corte += 3) {
        if (LeerYVerificar(texto.substr(0, corte)) == 0) ++aceptadas;
        // A failed EXPECT inside the helper does not stop this loop. Stopping here reports the
        // first bad cut instead of repeating the failure for the later ones.
        if (::testing::Test::HasFailure()) FAIL() << "corte en " << corte;
    }
    // The options and the rest may be cut off: a file cut after its coordinates opens.
    EXPECT_GT(aceptadas, 0);
}

TEST(RobustezLector, BytesCambiadosAlAzar) {
    const std::string original = LeerDatos("red_programa.inp");
    // The fixed seed repeats the same sequence on each run with the same standard library, so a
    // reported round can be reproduced.
    std::mt19937 azar(20261217);
    std::uniform_int_distribution<size_t> posicion(0, original.size() - 1);
    std::uniform_int_distribution<int> cuantos(1, 6);
    // Characters that matter to the syntax: section brackets, the comment sign, separators, line
    // ends, quotes and parts of numbers. They reach parsing branches that random bytes seldom hit.
    const std::string especiales = "[];\t \n\r\"0.-9eE:";
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<size_t> especial(0, especiales.size() - 1);
    for (int ronda = 0; ronda < 3000; ++ronda) {
        std::string texto = original;
        // The number of changes, 1 to 6, is drawn once per round; positions may repeat, so fewer
        // bytes can differ.
        for (int k = cuantos(azar); k > 0; --k) {
            const size_t i = posicion(azar);
            // Odd rounds write any byte value, even rounds one of the special characters.
            texto[i] = ronda % 2 ? static_cast<char>(byte(azar)) : especiales[especial(azar)];
        }
        LeerYVerificar(texto);
        if (::testing::Test::HasFailure()) FAIL() << "ronda " << ronda;
    }
}

// Through the C interface: the garbled files that open answer every getter.
TEST(RobustezLector, ArchivosAlteradosAbiertosPorElToolkit) {
    const std::string original = LeerDatos("red_programa.inp");
    // The process id keeps test processes running at the same time from sharing files.
    const auto carpeta = std::filesystem::temp_directory_path() / ("nalvoend_robustez_" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta);
    const std::string entrada = (carpeta / "temp.tmp").string();
    const std::string informe = (carpeta / "rtemp.tmp").string();
    std::mt19937 azar(7);
    std::uniform_int_distribution<size_t> posicion(0, original.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int ronda = 0; ronda < 200; ++ronda) {
        std::string texto = original;
        texto[posicion(azar)] = static_cast<char>(byte(azar));
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before ENopen reads it.
        std::ofstream(entrada, std::ios::binary | std::ios::trunc) << texto;
        const int codigo = ENopen(entrada.c_str(), informe.c_str(), "");
        ASSERT_TRUE(codigo == 0 || codigo == 200 || codigo == 223 || codigo == 224 || codigo == 252) << codigo;
        if (codigo == 0) {
            double v = 0.0;
            char id[EN_MAXID + 1];
            // Indices start at 1 and the first nonzero code ends the walk. The inner calls ignore
            // their codes: they just have to return for each parameter number.
            for (int i = 1; ENgetnodevalue(i, EN_HEAD, &v) == 0; ++i)
                for (int parametro = 0; parametro <= EN_DEMANDDEFICIT; ++parametro) ENgetnodevalue(i, parametro, &v);
            for (int k = 1; ENgetlinkid(k, id) == 0; ++k) {
                ASSERT_LE(std::string(id).size(), static_cast<size_t>(EN_MAXID));
                for (int parametro = 0; parametro <= EN_PUMP_EPAT; ++parametro) ENgetlinkvalue(k, parametro, &v);
            }
        }
        // Runs after failed opens too, so each round starts from a closed toolkit.
        ENclose();
    }
    std::filesystem::remove_all(carpeta);
}

}  // namespace
