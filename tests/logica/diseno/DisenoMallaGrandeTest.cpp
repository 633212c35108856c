// The design tree and continuous OPUS on generated grids of 1,000 junctions give exactly the
// pipes, ideal heads and diameters recorded in tests/data/diseno_malla1000.txt.
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "logica/red/Nodo.h"
#include "logica/red/Tubo.h"
#include "tests/logica/diseno/ControlDisenoPrueba.h"
#include "tests/logica/diseno/RedMallaDiseno.h"

namespace {

// Shortest text that reads back to the same double.
std::string Exacto(double V) {
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, V).ptr);
}

// The pipes left out of the tree, then the ideal heads and the diameters of OPUS.
std::string Registro(bool Variada) {
    TControlDiseno& diseno = TControlDiseno::GetInstance();
    std::ostringstream texto;
    auto arbol = malla::CrearRed(1000, Variada);
    diseno.GenerarArbol(*arbol, false);
    texto << "[fuera del arbol]\n";
    for (const TTubo* tubo : diseno.GetListaArbol()) texto << tubo->GetID() << "\n";
    auto opus = malla::CrearRed(1000, Variada);
    diseno.DisenoOPUS(*opus);
    texto << "[cargas ideales]\n";
    for (int i = 1; i <= opus->GetCountNodos(); ++i) {
        const TNodo* nodo = opus->GetNodoPorIndice(i);
        texto << nodo->GetID() << "\t" << Exacto(nodo->GetLGHIdeal()) << "\n";
    }
    texto << "[diametros]\n";
    for (int i = 1; i <= opus->GetListaTubos().Count(); ++i) {
        const TTubo* tubo = opus->GetTuboPorIndice(i);
        texto << tubo->GetID() << "\t" << Exacto(tubo->GetDiametro()) << "\n";
    }
    return texto.str();
}

// The first line where the texts differ, for the failure message.
std::string PrimeraDiferencia(const std::string& A, const std::string& B) {
    std::istringstream a(A), b(B);
    std::string la, lb;
    for (int n = 1;; ++n) {
        const bool hayA = static_cast<bool>(std::getline(a, la));
        const bool hayB = static_cast<bool>(std::getline(b, lb));
        if (!hayA && !hayB) return "";
        if (!hayA || !hayB || la != lb) return "line " + std::to_string(n) + ": '" + la + "' / '" + lb + "'";
    }
}

}  // namespace

TEST_F(ControlDisenoPrueba, ArbolYOPUSEnMallaDeMilUnionesComoLoRegistrado) {
    const std::string obtenido = "# malla\n" + Registro(false) + "# malla variada\n" + Registro(true);
    std::ifstream in(std::string(NALVO_TEST_DATA) + "/diseno_malla1000.txt", std::ios::binary);
    ASSERT_TRUE(in) << "falta el registro";
    const std::string registrado(std::istreambuf_iterator<char>(in), {});
    EXPECT_TRUE(obtenido == registrado) << PrimeraDiferencia(obtenido, registrado);
}
