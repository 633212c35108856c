// Rule base of the fuzzy-logic calibration: rule order, file reading and label errors.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <string>

#include <gtest/gtest.h>

#include "logica/diseno/ReglasLD.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

// Writes rule files to the temporary folder, loads them into the shared rule base and checks which
// rule a set of four labels selects. The generated file names each output after its row, so a
// wrong row shows up in all the texts read back. Loading has to come before the lookup, and the
// lookup before the output getters, which report the last rule selected. The rule base is not
// reset between tests; only the file is removed.
class ReglasLDPrueba : public ::testing::Test {
protected:
    // The process number in the name keeps test processes running at the same time from sharing
    // one file.
    ReglasLDPrueba()
        : archivo(std::filesystem::temp_directory_path() /
                  ("reglas_ld_prueba_" + std::to_string(::getpid()) + ".txt")) {}
    ~ReglasLDPrueba() override { std::filesystem::remove(archivo); }

    // 882 rules; rule r names "KS<r>", "KM<r>", "CF<r>", "D<r>". Every tenth rule is preceded by
    // an empty line.
    void EscribirReglas() {
        std::ofstream f(archivo, std::ios::binary);
        for (int r = 0; r < TReglasLD::kNumeroReglas; ++r) {
            // Puts an empty line before rules 0, 10, 20 and so on. The reader has to skip them
            // without counting them, or the later rules would shift.
            if (r % 10 == 0) f << "\r\n";
            const std::string n = std::to_string(r);
            // The fifth field shows that text after the four outputs is accepted and dropped.
            f << "KS" << n << "\tKM" << n << "\tCF" << n << "\tD" << n << "\tignorado\r\n";
        }
    }

    std::filesystem::path archivo;
    TReglasLD& reglas = TReglasLD::GetInstance();
};

TEST_F(ReglasLDPrueba, OrdenDeLasReglas) {
    EscribirReglas();
    reglas.LoadReglas(archivo);
    struct Caso {
        const char *q, *d, *v, *p;
        int fila;
    };
    // The row is 147 q + 21 d + 7 v + p, each label counted from 0. The last combination gives 147
    // * 5 + 21 * 6 + 7 * 2 + 6 = 881, which fits 6 * 7 * 3 * 7 = 882 rules.
    const Caso casos[] = {
        {"DQ_GRANN", "DP_GRANN", "VELALTAN", "PRECONSIDERABLEN", 0},
        {"DQ_GRANP", "DP_GRANP", "VELALTAP", "PRECONSIDERABLEP", 881},
        // 147 * 3 + 21 * 4 + 7 * 1 + 2
        {"DQ_REGULARP", "DP_REGULARN", "VELBAJAP", "PREPOCOIMPORTANTE", 534},
    };
    for (const auto& c : casos) {
        reglas.BuscarRegla(c.q, c.d, c.v, c.p);
        const std::string n = std::to_string(c.fila);
        EXPECT_EQ(reglas.GetReglaSeleccionada(), c.fila);
        EXPECT_EQ(reglas.GetSalidaDKs(), "KS" + n);
        EXPECT_EQ(reglas.GetSalidaDKm(), "KM" + n);
        EXPECT_EQ(reglas.GetSalidaDCF(), "CF" + n);
        EXPECT_EQ(reglas.GetSalidaDDiam(), "D" + n);
    }
}

TEST_F(ReglasLDPrueba, LineaDeTresCamposFalla) {
    std::ofstream(archivo, std::ios::binary) << "A\tB\tC\tD\r\nA\tB\tC\r\n";
    EXPECT_EQ(Mensaje([&] { reglas.LoadReglas(archivo); }),
              "Archivo \"" + archivo.string() + "\", línea 2: [Tokenizer.GetToken]: Out of Range, i = 3 Count = 3");
}

TEST_F(ReglasLDPrueba, EtiquetasFueraDeSuFamilia) {
    // Each case has one label from another family and three valid ones, so the message can come
    // only from the label out of place.
    const std::pair<std::function<void()>, std::string> casos[] = {
        {[&] { reglas.BuscarRegla("DQ_BAJA", "DP_BAJA", "DQ_BAJA", "PREPOCOIMPORTANTE"); },
         "[TReglasLD.GetPosVelocidad]\nConjunto no valido"},
        {[&] { reglas.BuscarRegla("DQ_BAJA", "DP_BAJA", "VELBAJAP", "VELBAJAP"); },
         "[TReglasLD.GetPosPresion]\nConjunto no valido"},
        {[&] { reglas.BuscarRegla("DP_BAJA", "DP_BAJA", "VELBAJAP", "PREPOCOIMPORTANTE"); },
         "[TReglasLD.GetPosDeltaQ]\nConjunto no valido"},
        {[&] { reglas.BuscarRegla("DQ_BAJA", "DQ_BAJA", "VELBAJAP", "PREPOCOIMPORTANTE"); },
         "[TReglasLD.GetPosDeltaQ]\nConjunto no valido"},
    };
    for (const auto& [llamada, texto] : casos) EXPECT_EQ(Mensaje(llamada), texto);
}

}  // namespace
