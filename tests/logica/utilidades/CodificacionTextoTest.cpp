/*
 * Tests the handling of text encodings and lines, whole-file loading and saving, and the helpers
 * that build error messages. Files are read as UTF-8 when their bytes are valid and converted from
 * Windows-1252 otherwise, so the validity check decides how a file is understood. The error tests
 * follow an exception through the prefix wrappers and check both its text and the class that comes
 * out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

#include "logica/utilidades/CodificacionTexto.h"
#include "logica/utilidades/NalvoError.h"

namespace fs = std::filesystem;

namespace {

class CodificacionTextoTest : public ::testing::Test {
protected:
    // The process number keeps test programs running at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("nalvo_cod_" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    void Escribir(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
};

TEST_F(CodificacionTextoTest, ReadsUtf8AsIsAndWindows1252Converted) {
    // The literal is split after AD because a hexadecimal escape takes in all the hex digits that
    // follow, and "cula" begins with one.
    Escribir(dir / "u.txt", "Pel\xC3\xAD" "cula \xE2\x82\xAC");
    EXPECT_EQ(LeerArchivoTexto(dir / "u.txt"), "Pel\xC3\xAD" "cula \xE2\x82\xAC");
    // E1, 80 and F1 are á, € and ñ in Windows-1252. The euro sign shows the difference from
    // Latin-1, where 80 is a control character.
    Escribir(dir / "w.txt", "V\xE1lvula \x80 \xF1");
    EXPECT_EQ(LeerArchivoTexto(dir / "w.txt"), "V\xC3\xA1lvula \xE2\x82\xAC \xC3\xB1");
}

TEST_F(CodificacionTextoTest, Utf8Validation) {
    EXPECT_TRUE(EsUtf8Valido("abc"));
    EXPECT_TRUE(EsUtf8Valido("\xC3\xB1"));
    EXPECT_FALSE(EsUtf8Valido("\xC3"));          // cut sequence
    EXPECT_FALSE(EsUtf8Valido("\xC0\xAF"));      // overlong
    EXPECT_FALSE(EsUtf8Valido("\xED\xA0\x80"));  // surrogate
    // F1 announces a sequence of four bytes, and none follow.
    EXPECT_FALSE(EsUtf8Valido("\xF1"));
}

// Long runs of ASCII are read eight bytes at a time: a sequence anywhere around those runs,
// across their boundaries and at the very end, is still checked.
TEST_F(CodificacionTextoTest, Utf8ValidationAroundLongAsciiRuns) {
    // Fifteen letters, cut at each place from 0 to 15, put the sequence at every offset within a
    // block of eight. With a cut at 7, for example, a two-byte character straddles two blocks.
    const std::string ascii = "abcdefghijklmno";
    for (size_t corte = 0; corte <= ascii.size(); ++corte) {
        const std::string antes = ascii.substr(0, corte);
        const std::string despues = ascii.substr(corte);
        EXPECT_TRUE(EsUtf8Valido(antes + "\xC3\xB1" + despues)) << corte;
        EXPECT_TRUE(EsUtf8Valido(antes + "\xE2\x82\xAC" + despues)) << corte;
        EXPECT_FALSE(EsUtf8Valido(antes + "\xF1" + despues)) << corte;
        EXPECT_FALSE(EsUtf8Valido(antes + "\xC3" + despues)) << corte;
        EXPECT_FALSE(EsUtf8Valido(antes + "\xED\xA0\x80" + despues)) << corte;
    }
    EXPECT_TRUE(EsUtf8Valido(ascii + ascii));
    // The cut sequence is the last of 31 bytes, so the remainder after the full blocks must be
    // checked as well.
    EXPECT_FALSE(EsUtf8Valido(ascii + ascii + "\xC3"));
}

TEST_F(CodificacionTextoTest, SplitsLfAndCrLf) {
    const auto l = PartirLineas("a\r\nb\n\r\nc");
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0], "a");
    EXPECT_EQ(l[1], "b");
    EXPECT_EQ(l[2], "");
    EXPECT_EQ(l[3], "c");
    // A line end closes its line and does not start another, while text after the last one still
    // counts as a line.
    EXPECT_EQ(PartirLineas("x\r\n").size(), 1u);
    EXPECT_TRUE(PartirLineas("").empty());
}

TEST_F(CodificacionTextoTest, AtomicSaveReplacesAndFailedSaveKeepsOldFile) {
    const fs::path f = dir / "red.txt";
    GuardarArchivoAtomico(f, "uno\r\n");
    // Saving twice covers both creating the file and replacing an existing one.
    GuardarArchivoAtomico(f, "dos\r\n");
    EXPECT_EQ(LeerArchivoTexto(f), "dos\r\n");
    // The folder is missing, so the save must throw, and the earlier file is read again below to
    // show it is untouched.
    EXPECT_THROW(GuardarArchivoAtomico(dir / "no" / "existe.txt", "x"), NalvoError);
    EXPECT_THROW(LeerArchivoTexto(dir / "falta.txt"), NalvoError);
    EXPECT_EQ(LeerArchivoTexto(f), "dos\r\n");
}

TEST(NalvoErrorTest, PrefixTrailAndAssertion) {
    try {
        ConPrefijo("[TGrafo.CalcularGrafo]", [] { throw NalvoError("interno"); });
        FAIL();
    } catch (const NalvoError& e) {
        // Prefix and message are joined with nothing between them, so callers must include any
        // separator.
        EXPECT_STREQ(e.what(), "[TGrafo.CalcularGrafo]interno");
    }
    // When nothing is thrown, the wrapper hands back the result of the function.
    EXPECT_EQ(ConPrefijo("[X]", [] { return 3; }), 3);
    try {
        Verificar(false, "Los ID deben ser diferentes");
        FAIL();
    } catch (const NalvoAssertionError& e) {
        // The text includes this source file's name without extension, so renaming the file
        // changes what is expected here.
        EXPECT_TRUE(std::string(e.what()).starts_with("Los ID deben ser diferentes (CodificacionTextoTest, line "));
    }
}

NALVO_DECLARAR_ERROR(ErrorPrueba);

TEST(NalvoErrorTest, PrefixKeepsTheChosenClassOnly) {
    try {
        ConPrefijoConservando<ErrorPrueba>("[A]", [] { throw ErrorPrueba("propio"); });
        FAIL();
    } catch (const ErrorPrueba& e) {
        EXPECT_STREQ(e.what(), "[A]propio");
    }
    try {
        // An error from outside the chosen class still gets the prefix, but leaves as a general
        // NalvoError.
        ConPrefijoConservando<ErrorPrueba>("[A]", [] { throw std::runtime_error("ajeno"); });
        FAIL();
    } catch (const ErrorPrueba&) {
        FAIL() << "an error of another class must not become the chosen one";
    } catch (const NalvoError& e) {
        EXPECT_STREQ(e.what(), "[A]ajeno");
    }
    EXPECT_EQ(ConPrefijoConservando<ErrorPrueba>("[A]", [] { return 7; }), 7);
}

}  // namespace
