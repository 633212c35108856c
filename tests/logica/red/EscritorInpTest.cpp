// The toolkit input-file writer: both forms of a network with every element kind, pattern and
// curve against golden files, the Hazen-Williams column, and the IDs and emitters refused.
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/control/Simulacion.h"
#include "logica/red/EscritorInp.h"
#include "logica/red/Nodo.h"
#include "logica/red/Tubo.h"
#include "logica/red/Valvula.h"
#include "logica/utilidades/CodificacionTexto.h"
#include "tests/logica/red/RedCompletaPrueba.h"
#include "tests/persistencia/CarpetaTemporal.h"

namespace {

// Adds to the complete network a daily pattern, an emitter and two closed elements, so that the
// golden files contain them. The hydraulic control is a singleton: it is reset before each test
// and again afterwards, because a test may change its equation.
class EscritorInpPrueba : public RedCompletaPrueba {
protected:
    EscritorInpPrueba() {
        TControlCalculoHidraulico::GetInstance().Reiniciar();
        patrones.AddPatron("1", "DIA");
        // The third argument is the minute of the day: 0.5 from 0, 1.5 from 720 (noon) and 0.5
        // again at 1440, the end of the day.
        patrones.AddMultiplicador("1", "1", 0, 0.5);
        patrones.AddMultiplicador("2", "1", 720, 1.5);
        patrones.AddMultiplicador("3", "1", 1440, 0.5);
        red->GetNodo("N2")->SetPatron("1");
        // The last argument is the emitter exponent. Tests that give another node an emitter must
        // use the same 0.5 or expect a refusal.
        red->UpDateNodo("N3", 100, 100, 0, 0.005, 0.0002, 0.5);
        red->CerrarTubo("P5");
        red->CerrarTubo("V1");
    }
    ~EscritorInpPrueba() override { TControlCalculoHidraulico::GetInstance().Reiniciar(); }

    void ExpectIgualAlArchivo(bool Extendido, const std::string& Nombre) {
        const std::string texto = TEscritorInp(*red, &patrones).GenerarTexto(Extendido);
        const auto golden = std::filesystem::path(NALVO_TEST_DATA) / "escritorInp" / Nombre;
        // With NALVO_GOLDEN set in the environment, the golden file is rewritten with the current
        // output before the comparison, so such a run accepts whatever the writer produces; check
        // the file differences afterwards. The temporary stream closes at the end of this
        // statement, before the file is read back. Binary mode keeps the CRLF line ends as
        // generated.
        if (std::getenv("NALVO_GOLDEN")) std::ofstream(golden, std::ios::binary) << texto;
        EXPECT_EQ(texto, CarpetaPrivada::Leer(golden));
    }
};

TEST_F(EscritorInpPrueba, FormaEstacionaria) { ExpectIgualAlArchivo(false, "estacionario.inp"); }

TEST_F(EscritorInpPrueba, FormaPeriodoExtendidoConMediaHoraYArranque) {
    // Start, duration and step live in the simulation singleton, not in the writer, so they must
    // be set before the text is generated.
    TSimulacion::GetInstance().SetInicioTexto("06:00");
    TSimulacion::GetInstance().SetDuracionTexto("24:00");
    TSimulacion::GetInstance().SetPasoTexto("00:30");
    ExpectIgualAlArchivo(true, "extendido.inp");
}

TEST_F(EscritorInpPrueba, GuardaElArchivoConFinesDeLineaCRLF) {
    const auto archivo = std::filesystem::temp_directory_path() / "nalvo-escritor-prueba.inp";
    TEscritorInp(*red, &patrones).EscribirInp(archivo);
    const std::string texto = CarpetaPrivada::Leer(archivo);
    std::filesystem::remove(archivo);
    // rfind with position 0 can match only at the start, which makes this a prefix check. The 9
    // characters compared below are "[END]" plus two CRLF pairs.
    EXPECT_EQ(texto.rfind("[TITLE]\r\n\r\n[JUNCTIONS]\r\n", 0), 0u);
    EXPECT_EQ(texto.substr(texto.size() - 9), "[END]\r\n\r\n");
}

TEST_F(EscritorInpPrueba, PatronesConTodosSusMultiplicadoresDelDia) {
    // "H": 24 hourly values 1..24; "B": 12 values every 2 h; "U": one value, a constant.
    patrones.AddPatron("H", "HORARIO");
    patrones.AddPatron("B", "BIHORARIO");
    patrones.AddPatron("U", "UNICO");
    // Multiplier IDs run from 11 upwards, clear of the "1" to "3" that the fixture already uses.
    int numero = 10;
    for (int h = 0; h < 24; ++h) patrones.AddMultiplicador(std::to_string(++numero), "H", h * 60, h + 1);
    for (int h = 0; h < 12; ++h) patrones.AddMultiplicador(std::to_string(++numero), "B", h * 120, 1);
    patrones.AddMultiplicador(std::to_string(++numero), "U", 0, 0.7);
    // Expected values per pattern over 24 hours: a step of 30 minutes gives 48, one of 2 hours
    // gives 12. The count follows the simulation step and not the pattern's own spacing, so "H"
    // and "B" must agree.
    const struct {
        const char* paso;
        int multiplicadores;
    } casos[] = {{"01:00", 24}, {"00:30", 48}, {"02:00", 12}};
    for (const auto& c : casos) {
        TSimulacion::GetInstance().SetPasoTexto(c.paso);
        std::istringstream texto(TEscritorInp(*red, &patrones).GenerarTexto(true));
        std::map<std::string, std::vector<std::string>> valores;
        std::string linea;
        // Skips forward to the patterns section. getline removes only the "\n", so the blank line
        // that closes the section is read as "\r" in the next loop.
        while (std::getline(texto, linea) && linea.rfind("[PATTERNS]", 0) != 0) {}
        while (std::getline(texto, linea) && linea != "\r") {
            const auto tab = linea.find('\t');
            // Groups the values by pattern ID and skips comment lines. The length drops the final
            // "\r": in "U\t0.7\r" the size is 6 and the tab is at 1, leaving 6 - 1 - 2 = 3
            // characters, "0.7".
            if (linea[0] != ';') valores[linea.substr(0, tab)].push_back(linea.substr(tab + 1, linea.size() - tab - 2));
        }
        for (const char* id : {"H", "B"}) EXPECT_EQ(valores[id].size(), size_t(c.multiplicadores)) << c.paso << id;
        // A pattern with a single value is written as one value whatever the step, since repeating
        // it would add nothing.
        EXPECT_EQ(valores["U"], std::vector<std::string>{"0.7"}) << c.paso;
        if (std::string(c.paso) == "01:00") {
            EXPECT_EQ(valores["H"].back(), "24");
        }
    }
    TSimulacion::GetInstance().Reiniciar();
}

TEST_F(EscritorInpPrueba, HazenWilliamsEscribeElCoeficientePorDefecto) {
    TControlCalculoHidraulico::GetInstance().SetEcuacion("HAZEN-WILLIAMS");
    const std::string texto = TEscritorInp(*red, &patrones).GenerarTexto(false);
    // The pipe columns are ID, both end nodes, length, diameter, roughness, minor loss and status.
    // Under Hazen-Williams the roughness column holds the coefficient, here 130.
    EXPECT_NE(texto.find("P1\tE1\tN1\t100\t300\t130\t0\tOpen\t;\r\n"), std::string::npos);
    EXPECT_NE(texto.find("HeadLoss\tH-W\r\n"), std::string::npos);
}

TEST_F(EscritorInpPrueba, ExponentesDeEmisorDistintosSeRechazan) {
    // The input format has one emitter exponent for the whole network, so 0.6 in N1 clashes with
    // the 0.5 that the fixture gave N3. The message names N3 as the odd one although N1 is the
    // node changed here.
    red->UpDateNodo("N1", 0, 0, 0, 0.01, 0.0001, 0.6);
    EXPECT_EQ(Mensaje([&] { TEscritorInp(*red, &patrones).GenerarTexto(false); }),
              "[TControlRed.EscribirInp]: el toolkit admite un solo exponente de emisor y el nodo N3 tiene 0.5 "
              "frente a 0.6 de otros nodos");
    red->UpDateNodo("N1", 0, 0, 0, 0.01, 0.0001, 0.5);
    red->UpDateNodo("N3", 100, 100, 0, 0.005, 0.0002, 0.5);
    EXPECT_NE(TEscritorInp(*red, &patrones).GenerarTexto(false).find("Emitter Exponent\t0.5\r\n"),
              std::string::npos);
}

TEST_F(EscritorInpPrueba, IdentificadoresYEtiquetasQueElArchivoNoAdmite) {
    for (const std::string malo : {"A B", "A;B", "A\"B"}) {
        SCOPED_TRACE(malo);
        // A new network for each ID, so that the node named in the message is the one just added.
        // The graph accepts these three IDs; the refusal comes only when the text is generated,
        // since blanks separate fields and ";" starts a comment in the input format.
        auto otra = CrearRedCompleta(&patrones.GetPatron("2"));
        otra->AddNodoDatos(malo, 5, 5, 0, 0);
        EXPECT_TRUE(Mensaje([&] { TEscritorInp(*otra, &patrones).GenerarTexto(false); })
                        .starts_with("[TControlRed.EscribirInp]: El nodo \"" + malo + "\" no se puede escribir"));
    }
    // Brackets and control characters never get into an ID: the graph refuses them.
    for (const std::string malo : {"A[B", "A]B", "A\tB"}) {
        SCOPED_TRACE(malo);
        EXPECT_NE(Mensaje([&] { red->AddNodoDatos(malo, 5, 5, 0, 0); }).find("no es válido"), std::string::npos);
    }
    // Label text goes between double quotes in the input format, so quotes inside it would end it
    // early.
    red->AddMarca("M2", "Dice \"hola\"", 1, 1);
    EXPECT_TRUE(Mensaje([&] { TEscritorInp(*red, &patrones).GenerarTexto(true); })
                    .starts_with("[TControlRed.EscribirInp]: La etiqueta M2 \"Dice"));
}

// A valve of a kind the toolkit does not know acts as an open valve with its own losses.
class TValvulaSinTipo : public TValvulaCheque {
public:
    using TValvulaCheque::TValvulaCheque;
    std::string GetTipo() const override { return "OTRA"; }
};

TEST_F(EscritorInpPrueba, ValvulaSinTipoEsUnaTCVConSusPerdidas) {
    EXPECT_EQ(TEscritorInp::GetTipoValvulaInp("OTRA"), "TCV");
    // Ownership of the valve passes to the network, which the writer then walks like any other.
    red->AddTuboGrafo(std::unique_ptr<TTubo>(
        new TValvulaSinTipo("V9", "N1", "N2", 1, 0, 0.1, 2, 1e-4, 2.5, &red->GetGrafo())));
    const std::string texto = TEscritorInp(*red, &patrones).GenerarTexto(false);
    // The diameter of 0.1 m is written as 100 mm. The loss coefficient 2.5 fills both the setting
    // and the minor loss columns, so the valve has the same loss whether throttling or fully open.
    EXPECT_NE(texto.find("V9\tN1\tN2\t100\tTCV\t2.5\t2.5\t;\r\n"), std::string::npos);
}

}  // namespace
