/*
 * Checks the text file that keeps groups of pipe diameters: two heading lines, then one row per
 * diameter with a number, value, unit and group name parted by tabs. Tests build the file through
 * the library or write it by hand with Escribir, then compare its content after listing, reading,
 * saving or deleting. Refused operations must leave it as it was. The row counter and the decimal
 * separator belong to the process, so the fixture resets them around a test.
 */
#include "vururedu/Persistencia.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <unistd.h>

#include "tests/logica/utilidades/EntradaMalaPrueba.h"
#include "tests/logica/utilidades/MensajePrueba.h"
#include "logica/utilidades/CodificacionTexto.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "tests/vururedu/DatosPrueba.h"

using namespace vururedu;
namespace fs = std::filesystem;

namespace {

class ArchivoDiametros : public testing::Test {
protected:
    void SetUp() override {
        // The process number and the test name make the folder unique, so test programs running at
        // once do not touch one another's file.
        carpeta_ = fs::temp_directory_path() /
                   ("vururedu_diametros_" + std::to_string(getpid()) + "_" +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
        archivo_ = carpeta_ / kArchivoDiametros;
        // Row numbers come from a counter that outlives a test. Without this reset the expected
        // rows would depend on which tests ran before.
        ReiniciarContadorDiametros();
    }
    void TearDown() override {
        fs::remove_all(carpeta_);
        SetSeparadorDecimal('.');
    }
    void Escribir(const std::string& texto) { GuardarArchivoAtomico(archivo_, texto); }
    std::string Contenido() const { return LeerArchivoTexto(archivo_); }

    fs::path carpeta_, archivo_;
};

TEST_F(ArchivoDiametros, NewFileHoldsTheHeaderOnly) {
    CrearArchivoDiametros(archivo_);
    EXPECT_EQ(Contenido(), "[DIAMETROS]\r\nID\tVALOR\tUNIDADES\tGRUPO\r\n");
    EXPECT_TRUE(ListarGruposDiametros(archivo_).empty());
    const GruposDiametros g = LeerGruposDiametros(archivo_, {"PVC"});
    // A group that is not in the file still gets its entry, with no values, so results line up
    // with the names asked for.
    ASSERT_EQ(g.size(), 1u);
    EXPECT_TRUE(g[0].valores.empty());
    EXPECT_EQ(UnidadesGrupo("PVC", archivo_), "");
}

TEST_F(ArchivoDiametros, SaveAndLoadGroups) {
    CrearArchivoDiametros(archivo_);
    GuardarGrupoDiametros(archivo_, {110, 160, 200}, "Milímetros", "PVC");
    GuardarGrupoDiametros(archivo_, {4, 6.5}, "Pulgadas", "Acero");
    // Numbering runs on across groups: PVC takes 0 to 2 and Acero goes on with 3 and 4.
    EXPECT_EQ(Contenido(),
              "[DIAMETROS]\r\nID\tVALOR\tUNIDADES\tGRUPO\r\n"
              "0\t110\tMilímetros\tPVC\r\n1\t160\tMilímetros\tPVC\r\n2\t200\tMilímetros\tPVC\r\n"
              "3\t4\tPulgadas\tAcero\r\n4\t6.5\tPulgadas\tAcero\r\n");
    EXPECT_EQ(ListarGruposDiametros(archivo_), (std::vector<std::string>{"PVC", "Acero"}));
    const GruposDiametros g = LeerGruposDiametros(archivo_, {"Acero", "PVC"});
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].grupo, "Acero");
    EXPECT_EQ(g[0].unidades, "Pulgadas");
    EXPECT_EQ(g[0].valores, (std::vector<double>{4, 6.5}));
    EXPECT_EQ(g[1].valores, (std::vector<double>{110, 160, 200}));
    EXPECT_EQ(UnidadesGrupo("PVC", archivo_), "Milímetros");
    // A restarted program numbers from 0 again.
    ReiniciarContadorDiametros();
    GuardarGrupoDiametros(archivo_, {50}, "Milímetros", "PE");
    // Number 0 is now in the file twice, so a row's number cannot identify it; the group name
    // does.
    EXPECT_NE(Contenido().find("\r\n0\t50\tMilímetros\tPE\r\n"), std::string::npos);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(carpeta_), fs::directory_iterator()), 1);
}

TEST_F(ArchivoDiametros, ValuesFollowTheProcessSeparator) {
    SetSeparadorDecimal(',');
    CrearArchivoDiametros(archivo_);
    GuardarGrupoDiametros(archivo_, {12.5}, "Centímetros", "Cobre");
    // The separator is written into the file as well, so the text must be read back under the same
    // one.
    EXPECT_NE(Contenido().find("0\t12,5\tCentímetros\tCobre"), std::string::npos);
    EXPECT_EQ(LeerGruposDiametros(archivo_, {"Cobre"})[0].valores, std::vector<double>{12.5});
}

TEST_F(ArchivoDiametros, RefusalsLeaveTheFileUnchanged) {
    CrearArchivoDiametros(archivo_);
    GuardarGrupoDiametros(archivo_, {110}, "Milímetros", "PVC");
    const std::string antes = Contenido();
    EXPECT_EQ(Mensaje([&] { GuardarGrupoDiametros(archivo_, {90}, "Milímetros", "PVC"); }), "Ese grupo ya existe");
    EXPECT_EQ(Mensaje([&] { GuardarGrupoDiametros(archivo_, {90}, "Milímetros", ""); }),
              "Debe poner un nombre al grupo");
    EXPECT_EQ(Mensaje([&] { GuardarGrupoDiametros(archivo_, {}, "Milímetros", "PE"); }),
              "Debe haber al menos un diámetro");
    // A tab in the name would split the row into five fields. The wording is left open: any
    // message but "(sin error)" will do.
    EXPECT_NE(Mensaje([&] { GuardarGrupoDiametros(archivo_, {90}, "Milímetros", "P\tE"); }), "(sin error)");
    EXPECT_EQ(Contenido(), antes);
}

TEST_F(ArchivoDiametros, DeleteGroups) {
    CrearArchivoDiametros(archivo_);
    GuardarGrupoDiametros(archivo_, {110, 160}, "Milímetros", "PVC");
    GuardarGrupoDiametros(archivo_, {4}, "Pulgadas", "Acero");
    GuardarGrupoDiametros(archivo_, {50}, "Milímetros", "PE");
    EliminarGruposDiametros({"PVC", "PE"}, archivo_);
    EXPECT_EQ(ListarGruposDiametros(archivo_), std::vector<std::string>{"Acero"});
    EXPECT_EQ(LeerGruposDiametros(archivo_, {"Acero"})[0].valores, std::vector<double>{4});
    EliminarGruposDiametros({"Acero"}, archivo_);
    // Deleting the last group keeps both heading lines, so the file can still be listed and added
    // to.
    EXPECT_EQ(Contenido(), "[DIAMETROS]\r\nID\tVALOR\tUNIDADES\tGRUPO\r\n");
}

// The headings are compared exactly, so "[Diametros]" is refused. Listing, saving and deleting all
// give the same message.
TEST_F(ArchivoDiametros, WrongHeaderIsRefusedEvenInLetterCase) {
    Escribir("[Diametros]\r\nID\tVALOR\tUNIDADES\tGRUPO\r\n0\t110\tMilímetros\tPVC\r\n");
    const std::string antes = Contenido();
    const std::string mensaje =
        "No se pudo leer el archivo \"" + archivo_.string() + "\": El archivo no tiene el formato Requerido";
    EXPECT_EQ(Mensaje([&] { ListarGruposDiametros(archivo_); }), mensaje);
    EXPECT_EQ(Mensaje([&] { GuardarGrupoDiametros(archivo_, {90}, "Milímetros", "PE"); }), mensaje);
    EXPECT_EQ(Mensaje([&] { EliminarGruposDiametros({"PVC"}, archivo_); }), mensaje);
    EXPECT_EQ(Contenido(), antes);
    fs::remove(archivo_);
    EXPECT_NE(Mensaje([&] { ListarGruposDiametros(archivo_); }), "(sin error)");
}

TEST_F(ArchivoDiametros, ADamagedLineLosesNoOtherGroup) {
    Escribir(
        "[DIAMETROS]\nID\tVALOR\tUNIDADES\tGRUPO\n"
        "0\t110\tMilímetros\tPVC\n1\t160\tMilímetros\tPVC\n"
        "2\t4\tPulgadas\n"  // a line cut short
        "3\t6\tPulgadas\tAcero\n"
        "4\tabc\tMilímetros\tPE\n5\t63\tMilímetros\tPE\n");
    NotificadorRegistro avisos;
    EXPECT_EQ(ListarGruposDiametros(archivo_, &avisos), (std::vector<std::string>{"PVC", "Acero", "PE"}));
    EXPECT_EQ(avisos.mensajes,
              std::vector<std::string>{"La línea 5 del archivo de diámetros \"" + archivo_.string() +
                                       "\" está dañada y se omite: 2\t4\tPulgadas"});
    EXPECT_EQ(LeerGruposDiametros(archivo_, {"PVC", "Acero"})[1].valores, std::vector<double>{6});
    // The bad value matters once its own group is read, and then the whole group is refused rather
    // than returned without that diameter.
    EXPECT_EQ(Mensaje([&] { LeerGruposDiametros(archivo_, {"PE"}); }),
              "No se pudo leer el archivo \"" + archivo_.string() +
                  "\": La línea 7 del grupo \"PE\" está dañada: 'abc' no es un diámetro válido");
    // Deleting one group keeps every other line, the damaged ones too.
    EliminarGruposDiametros({"PVC"}, archivo_);
    // The rows came in with bare line feeds and go out with CRLF, as the whole file is written
    // anew.
    EXPECT_EQ(Contenido(),
              "[DIAMETROS]\r\nID\tVALOR\tUNIDADES\tGRUPO\r\n2\t4\tPulgadas\r\n3\t6\tPulgadas\tAcero\r\n"
              "4\tabc\tMilímetros\tPE\r\n5\t63\tMilímetros\tPE\r\n");
    // Saving a new group keeps them as well.
    GuardarGrupoDiametros(archivo_, {90}, "Milímetros", "PVC");
    EXPECT_EQ(ListarGruposDiametros(archivo_), (std::vector<std::string>{"Acero", "PE", "PVC"}));
}

// Malformed files: listing the groups, then reading them all, is refused with a message naming
// the file, which stays as it was; a line cut short is reported naming the file.
TEST_F(ArchivoDiametros, MalformedFilesAreRefusedNamingTheFile) {
    const std::string cabecera = "[DIAMETROS]\r\nID\tVALOR\tUNIDADES\tGRUPO\r\n";
    const std::string valido = cabecera + "0\t110\tMilímetros\tPVC\r\n1\t160\tMilímetros\tPVC\r\n";
    // Damages the second row and leaves the first valid, so one bad value must be enough to refuse
    // the group.
    const auto conValor = [&](const std::string& valor) {
        return cabecera + "0\t110\tMilímetros\tPVC\r\n1\t" + valor + "\tMilímetros\tPVC\r\n";
    };
    struct Caso {
        const char* nombre;
        std::string texto;
    };
    // The cut at 18 bytes falls inside the second heading, after "ID", a tab and "VA". "nan" and
    // "inf" are texts that common number parsers accept, and 1e308 is a finite double, so neither
    // parsing nor a finiteness test alone would refuse these rows.
    const Caso casos[] = {
        {"cabecera cortada", valido.substr(0, 18)},
        {"aleatorio", Aleatorio(1500, 11)},
        {"vacío", ""},
        {"UTF-16", Utf16(valido)},
        {"nan", conValor("nan")},
        {"inf", conValor("inf")},
        {"1e308", conValor("1e308")},
        {"negativo", conValor("-1")},
        {"cero", conValor("0")},
    };
    // Reads the raw bytes: a comparison of decoded text could hide a change of encoding or line
    // ends.
    const auto bytes = [&] {
        std::ifstream entrada(archivo_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(entrada), {});
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Escribir(c.texto);
        const std::string antes = bytes();
        // Both calls are needed: a bad heading already stops the listing, whereas a bad value
        // passes it and is caught when the groups are read.
        const std::string error = Mensaje([&] {
            const std::vector<std::string> grupos = ListarGruposDiametros(archivo_);
            LeerGruposDiametros(archivo_, grupos);
        });
        EXPECT_EQ(error.rfind("No se pudo leer el archivo \"" + archivo_.string() + "\": ", 0), 0u) << error;
        EXPECT_EQ(bytes(), antes);
    }
    // The last 10 bytes are the line end, "PVC", the tab before it and "tros". The row is left
    // with three fields and no group, which gives a notice instead of a refusal because the first
    // row is whole.
    Escribir(valido.substr(0, valido.size() - 10));
    NotificadorRegistro avisos;
    EXPECT_EQ(ListarGruposDiametros(archivo_, &avisos), std::vector<std::string>{"PVC"});
    ASSERT_EQ(avisos.mensajes.size(), 1u);
    EXPECT_NE(avisos.mensajes[0].find("\"" + archivo_.string() + "\""), std::string::npos) << avisos.mensajes[0];
}

TEST_F(ArchivoDiametros, AGroupSplitInTheFileIsListedPerRun) {
    Escribir("[DIAMETROS]\nID\tVALOR\tUNIDADES\tGRUPO\n0\t1\tMetros\tA\n1\t2\tMetros\tB\n2\t3\tMetros\tA\n");
    // A name is listed again when another group stands between its rows, but reading by name
    // gathers both runs: 1 and 3.
    EXPECT_EQ(ListarGruposDiametros(archivo_), (std::vector<std::string>{"A", "B", "A"}));
    EXPECT_EQ(LeerGruposDiametros(archivo_, {"A"})[0].valores, (std::vector<double>{1, 3}));
}

TEST(GruposDiametros, NamesAndTheVisibleLimit) {
    EXPECT_TRUE(ExisteGrupo("PVC", {"PE", "PVC"}));
    EXPECT_FALSE(ExisteGrupo("pvc", {"PE", "PVC"}));
    EXPECT_TRUE(ContieneCadena({"a", "b"}, "b"));
    EXPECT_NO_THROW(VerificarGruposVisibles(5));
    EXPECT_EQ(Mensaje([] { VerificarGruposVisibles(6); }), "Se pueden ver máximo 5 grupos de diámetros");
}

}  // namespace
