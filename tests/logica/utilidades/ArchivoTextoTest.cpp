/*
 * Exercises text files on disk: a reader that delivers decoded lines, a writer that replaces its
 * target only when closed, a sectioned file searched by label, and a table of strings that saves
 * itself. The file tests write exact bytes, run the class and compare lines, cursor positions or
 * the bytes left behind. Each works in its own temporary folder, and the position checks of the
 * table need no file at all.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "logica/utilidades/ArchivoTexto.h"
#include "logica/utilidades/CodificacionTexto.h"
#include "logica/utilidades/LorvanFile.h"
#include "logica/utilidades/MatrixString.h"
#include "logica/utilidades/NalvoError.h"

namespace {

namespace fs = std::filesystem;

// A private folder per test, removed afterwards.
class ArchivoTest : public ::testing::Test {
protected:
    void SetUp() override {
        carpeta_ = fs::temp_directory_path() /
                   ("nalvo_archivo_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The folder name depends only on the test name, so remains of an interrupted run could
        // still be there and must go first.
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
    }
    void TearDown() override { fs::remove_all(carpeta_); }
    fs::path Ruta(const char* nombre) const { return carpeta_ / nombre; }
    fs::path Escribir(const char* nombre, const std::string& bytes) const {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the path is used. Binary mode keeps the line ends exactly as given.
        std::ofstream(Ruta(nombre), std::ios::binary) << bytes;
        return Ruta(nombre);
    }
    static std::string Bytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path carpeta_;
};

TEST_F(ArchivoTest, ReadsLinesWithEitherEndAndBothEncodings) {
    // The byte F1 followed by "o" is not valid UTF-8, so the text is taken as Windows-1252, where
    // F1 is ñ. Line ends are mixed on purpose.
    const auto archivo = Escribir("a.txt", "uno\r\ndos\n\r\nca\xF1o\r\n");
    TArchivoTextoLectura lector(archivo);
    std::vector<std::string> lineas;
    while (!lector.Eof()) lineas.emplace_back(lector.LeerLinea());
    // The blank line is kept, and the final line end does not open a fifth line.
    EXPECT_EQ(lineas, (std::vector<std::string>{"uno", "dos", "", "caño"}));
    EXPECT_EQ(lector.GetUltimaLinea(), "caño");
    // Eof has to be asked first: reading past the last line is an error, not an empty string.
    EXPECT_THROW(lector.LeerLinea(), NalvoError);
}

TEST_F(ArchivoTest, MissingFileFails) { EXPECT_THROW(TArchivoTextoLectura(Ruta("no.txt")), NalvoError); }

TEST_F(ArchivoTest, WriterEndsLinesWithCrLfAndReplacesOnClose) {
    const auto archivo = Escribir("b.txt", "viejo\r\n");
    {
        TArchivoTextoEscritura escritor(archivo);
        escritor.EscribirLinea("ñandú");
        escritor.EscribirLinea("");
        EXPECT_EQ(escritor.GetUltimaLinea(), "");
        // While the writer is open the target still holds the old content; Cerrar makes the
        // change.
        EXPECT_EQ(Bytes(archivo), "viejo\r\n");
        escritor.Cerrar();
    }
    EXPECT_EQ(Bytes(archivo), "ñandú\r\n\r\n");
}

TEST_F(ArchivoTest, WriterAbandonedWithoutCloseKeepsOldFile) {
    const auto archivo = Escribir("c.txt", "viejo\r\n");
    {
        TArchivoTextoEscritura escritor(archivo);
        // Leaving the block without Cerrar must discard this line.
        escritor.EscribirLinea("a medias");
    }
    EXPECT_EQ(Bytes(archivo), "viejo\r\n");
}

TEST_F(ArchivoTest, WriterIntoMissingFolderFails) {
    try {
        // The failure has to come from the constructor, before any line is written.
        TArchivoTextoEscritura escritor(carpeta_ / "no" / "d.txt");
        FAIL();
    } catch (const NalvoError& e) {
        EXPECT_NE(std::string(e.what()).find("No se puede crear el archivo"), std::string::npos);
    }
}

// Lines 0..9 of a small toolkit-like file; [PIPES] is line 7. Brackets after the first
// non-blank character (a title, a comment) start no section.
const char* const kSecciones =
    "[TITLE]\r\n"
    "red de prueba [PIPES] a ] b [\r\n"
    "\r\n"
    " \t[JUNCTIONS]\r\n"
    ";ID  Elev [END]\r\n"
    " J1  10 ;[END]\r\n"
    "[pipes]\r\n"
    "[PIPES]   ;tuberias\r\n"
    " P1  J1  J2\r\n"
    "[END]\r\n";

TEST_F(ArchivoTest, LorvanFileFindsLabels) {
    LorvanFile f;
    EXPECT_EQ(f.GetCursor(), -1);
    f.LoadFromFile(Escribir("r.inp", kSecciones));
    EXPECT_EQ(f.Count(), 10);
    EXPECT_EQ(f.GetCursor(), 0);
    ASSERT_EQ(f.GetIndice().Count(), 5);
    EXPECT_EQ(f.GetIndice().Get(3).Linea, 7);
    EXPECT_EQ(f.GetIndice().Get(3).Texto, "[PIPES]   ;tuberias");
    EXPECT_EQ(f.GetIndice().Get(1).Linea, 3);

    EXPECT_TRUE(f.BuscarEtiqueta("PIPES"));
    // A label that is found leaves the cursor on the line after it, the first of its section: 7 +
    // 1.
    EXPECT_EQ(f.GetCursor(), 8);
    EXPECT_EQ(f.GetLinea(), " P1  J1  J2");
    EXPECT_FALSE(f.EsEtiqueta());
    EXPECT_TRUE(f.SiguienteEtiqueta());
    EXPECT_EQ(f.GetLinea(), "[END]");
    EXPECT_TRUE(f.SiguienteEtiqueta());  // the current line counts
    f.Siguiente();
    EXPECT_FALSE(f.SiguienteEtiqueta());
    EXPECT_TRUE(f.Eof());
    EXPECT_THROW(f.GetLinea(), NalvoError);

    EXPECT_TRUE(f.BuscarEtiqueta("pipes"));
    EXPECT_EQ(f.GetCursor(), 7);
    EXPECT_FALSE(f.BuscarEtiqueta("Pipes"));
    // A failed search leaves the cursor past the last line, equal to the count of 10.
    EXPECT_EQ(f.GetCursor(), 10);
    f.First();
    EXPECT_EQ(f.GetLinea(), "[TITLE]");
}

TEST_F(ArchivoTest, LorvanFileDamagedLabelAndMissingFile) {
    LorvanFile f;
    f.LoadFromFile(Escribir("d.inp", "[A]\r\n[x [B]\r\n[C]\r\n"));
    // A is found before the broken line is reached; looking for C has to cross it, and there the
    // second bracket opens before the first closes.
    EXPECT_TRUE(f.BuscarEtiqueta("A"));
    try {
        f.BuscarEtiqueta("C");
        FAIL();
    } catch (const NalvoError& e) {
        EXPECT_STREQ(e.what(), "[StringUtils][GetLabel]: Label damaged: [x [B]");
    }
    try {
        f.LoadFromFile(Ruta("falta.inp"));
        FAIL();
    } catch (const NalvoError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("[LorvanFile.LoadFromFile] : No se puede abrir el archivo", 0), 0u) << e.what();
    }
    EXPECT_EQ(f.Count(), 3);  // a failed load keeps what was there
}

TEST_F(ArchivoTest, MatrixStringSavesTabEndedRows) {
    TMatrixString m(2, 3);
    EXPECT_EQ(m.GetNumFilas(), 2);
    EXPECT_EQ(m.GetNumColumnas(), 3);
    m.SetValor(0, 0, "a");
    m.SetValor(1, 2, "f");
    m.GuardarArchivo(Ruta("m.txt"));
    // Each cell is followed by a tab, the last and the empty ones included, so a row of three
    // columns always has three tabs.
    EXPECT_EQ(Bytes(Ruta("m.txt")), "a\t\t\t\r\n\t\tf\t\r\n");
    // Without rows there is nowhere to hold columns, so the 4 asked for reads back as 0.
    EXPECT_EQ(TMatrixString(0, 4).GetNumColumnas(), 0);
}

TEST(TMatrixString, PositionsAreChecked) {
    TMatrixString m(2, 3);
    // One step outside each of the four edges of a 2 x 3 table.
    const std::pair<int, int> fuera[] = {{-1, 0}, {2, 0}, {0, -1}, {0, 3}};
    for (auto [f, c] : fuera) {
        try {
            m.GetValor(f, c);
            FAIL() << f << "," << c;
        } catch (const NalvoError& e) {
            EXPECT_STREQ(e.what(), "La posición está fuera del rango");
        }
        EXPECT_THROW(m.SetValor(f, c, "x"), NalvoError);
    }
    TVectorString v(2);
    v.Set(1, "b");
    EXPECT_EQ(v.Get(1), "b");
    EXPECT_THROW(v.Get(2), NalvoError);
}

}  // namespace
