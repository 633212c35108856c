/*
 * Checks how text is cut into tokens, fields, labels and quoted excerpts, how a folder is taken
 * out of a path, and how a per-process temporary folder comes and goes. The text routines run over
 * tables of literal cases. Exact exception texts are compared too, so rewording such a message
 * breaks a test. The folder test works in the real temporary directory under the current pid.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/StringUtils.h"
#include "logica/utilidades/Tokenizer.h"
#include "logica/utilidades/UtilidadesArchivos.h"

namespace {

using Textos = std::vector<std::string>;

TEST(TTokenizer, SplitTable) {
    struct Caso {
        const char* texto;
        const char* delimitadores;
        bool fusionar;
        Textos tokens;
    };
    // A delimiter closes the token before it, and text after the last one counts if it is not
    // empty: "a,," gives "a" and an empty token, "a," just "a". Merging collapses a run of
    // delimiters but keeps the empty token at the front, so ",,a" still gives two tokens.
    const Caso casos[] = {
        {"a;b", ";", false, {"a", "b"}},
        {"a;;b", ";", false, {"a", "", "b"}},
        {"a;;b", ";", true, {"a", "b"}},
        {"", ";", false, {}},
        {"abc", "", false, {"abc"}},
        {"abc", ";", false, {"abc"}},
        {",a", ",", false, {"", "a"}},
        {",a", ",", true, {"", "a"}},
        {",,a", ",", true, {"", "a"}},
        {"a,", ",", false, {"a"}},
        {"a,,", ",", false, {"a", ""}},
        {",", ",", false, {""}},
        {"a b\tc", " \t", false, {"a", "b", "c"}},
        {"x\t\ty", "\t", true, {"x", "y"}},
    };
    for (const auto& c : casos) {
        TTokenizer t(c.texto, c.delimitadores, c.fusionar);
        EXPECT_EQ(t.GetTokens(), c.tokens) << '"' << c.texto << "\" merge=" << c.fusionar;
        EXPECT_EQ(t.Count(), static_cast<int>(c.tokens.size()));
    }
}

TEST(TTokenizer, OutOfRangeToken) {
    TTokenizer t("a;b", ";", false);
    EXPECT_EQ(t.GetToken(1), "b");
    // Indexes start at 0, so with two tokens -1 and 2 are the nearest values out of range.
    for (int i : {-1, 2}) {
        try {
            t.GetToken(i);
            FAIL() << i;
        } catch (const TokenizerException& e) {
            EXPECT_EQ(std::string(e.what()),
                      "[Tokenizer.GetToken]: Out of Range, i = " + std::to_string(i) + " Count = 2");
        }
    }
    EXPECT_TRUE(TTokenizer::EsDelimitador(';', ",;"));
    EXPECT_FALSE(TTokenizer::EsDelimitador('a', ""));
}

TEST(StringUtils, GetCampoTable) {
    struct Caso {
        const char* texto;
        const char* separador;
        int n;
        const char* campo;
    };
    // Fields count from 1, and separators at the front or in a row are skipped: field 2 of "a::b"
    // is "b", field 1 of ":30" is "30". A field that does not exist, number 0 included, comes back
    // empty.
    const Caso casos[] = {
        {"12:30", ":", 1, "12"}, {"12:30", ":", 2, "30"}, {"12", ":", 2, ""},  {":30", ":", 1, "30"},
        {"a::b", ":", 2, "b"},   {"a::b", ":", 3, ""},    {"", ":", 1, ""},    {"a:b", ":", 0, ""},
        {"a:b", "", 2, "a:b"},   {"a:b", ":x", 2, "b"},   {"1:2:3", ":", 3, "3"}, {"a:b:", ":", 2, "b"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(StringUtils::GetCampo(c.texto, c.separador, c.n), c.campo) << c.texto << " " << c.n;
}

TEST(StringUtils, GetLabelTable) {
    struct Caso {
        const char* texto;
        const char* etiqueta;
    };
    // A label without its closing bracket runs to the end of the text; a text with neither bracket
    // has an empty label.
    const Caso casos[] = {{"[JUNCTIONS]", "JUNCTIONS"},
                          {"sin etiqueta", ""},
                          {"  [PIPES]   ;comentario", "PIPES"},
                          {"[abierta", "abierta"},
                          {"[]", ""},
                          {"x [FIN T] y", "FIN T"}};
    for (const auto& c : casos) EXPECT_EQ(StringUtils::GetLabel(c.texto, '[', ']'), c.etiqueta) << c.texto;
    EXPECT_EQ(StringUtils::GetLabel("<A\tB>", '<', '>'), "A\tB");
}

TEST(StringUtils, DamagedLabels) {
    // A closing bracket ahead of the opening one is refused, and so is a second opening bracket
    // inside a label.
    for (const char* texto : {"a]b[c]", "[[x]]", "]"}) {
        try {
            StringUtils::GetLabel(texto, '[', ']');
            FAIL() << texto;
        } catch (const NalvoError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("[StringUtils][GetLabel]: Label damaged: ") + texto);
        }
    }
}

TEST(StringUtils, SmallRoutines) {
    EXPECT_EQ(StringUtils::QuitarCaracteres(" a b\t c\t", " \t"), "abc");
    EXPECT_EQ(StringUtils::QuitarCaracteres("abc", ""), "abc");
    EXPECT_TRUE(StringUtils::EstaEnConjunto('b', "abc"));
    EXPECT_FALSE(StringUtils::EstaEnConjunto('d', "abc"));
    EXPECT_TRUE(StringUtils::EsComentario(";x"));
    EXPECT_FALSE(StringUtils::EsComentario(" ;x"));
    EXPECT_FALSE(StringUtils::EsComentario(""));
    EXPECT_EQ(StringUtils::GetPrimerToken("J1 10 20", " \t"), "J1");
    // A leading delimiter makes the first token empty here, whereas GetCampo skips it.
    EXPECT_EQ(StringUtils::GetPrimerToken("\tJ1", " \t"), "");
    EXPECT_EQ(StringUtils::GetPrimerToken("", " "), "");
    EXPECT_EQ(StringUtils::GetPrimerToken("abc", ""), "abc");
}

TEST(StringUtils, CitarTextoBoundsAndCleansWhatAMessageQuotes) {
    struct Caso {
        std::string texto, cita;
    };
    const std::string largo(4'000'000, 'x');
    // The row of 199 y and two ñ has 201 characters but 203 bytes. A cut at 200 bytes would split
    // the first ñ, so the limit has to count UTF-8 characters.
    const Caso casos[] = {
        {"", ""},
        {"J1\t10,5", "J1\t10,5"},
        {"ñandú", "ñandú"},
        {"a\rb\nc\x01", "a?b?c?"},
        {"caf\xE9", "caf?"},                   // a Windows-1252 byte alone
        {std::string(200, 'y'), std::string(200, 'y')},
        {std::string(199, 'y') + "ññ", std::string(199, 'y') + "ñ..."},  // counted by characters
        {largo, std::string(200, 'x') + "..."},
    };
    for (const auto& c : casos) EXPECT_EQ(StringUtils::CitarTexto(c.texto), c.cita) << c.texto.substr(0, 20);
    // A damaged label quotes at most 200 characters of its line.
    try {
        // The fixed prefix has 40 characters, so a 200-character quote with its three dots makes
        // 243, under the 300 allowed.
        StringUtils::GetLabel("]" + largo, '[', ']');
        FAIL();
    } catch (const NalvoError& e) {
        EXPECT_LT(std::string(e.what()).size(), 300u);
    }
}

TEST(UtilidadesArchivos, GetDirectorioTable) {
    struct Caso {
        const char* ruta;
        const char* carpeta;
    };
    // The last separator, slash or backslash, stays in the result. One that ends the path is
    // passed over first, so the fifth row goes up one level instead of returning itself.
    const Caso casos[] = {{"C:\\a\\b.txt", "C:\\a\\"}, {"b.txt", ""},        {"", ""},
                          {"dir/sub/f.red", "dir/sub/"}, {"a\\b\\", "a\\"},  {"\\f", "\\"}};
    for (const auto& c : casos) EXPECT_EQ(UtilidadesArchivos::GetDirectorio(c.ruta), c.carpeta) << c.ruta;
}

// A folder left by an earlier process with the same pid is never taken over: each folder is new,
// and it goes with its files.
TEST(UtilidadesArchivos, CarpetaProcesoNuevaYBorrada) {
    namespace fs = std::filesystem;
    const std::string prefijo = "prueba-" + std::to_string(::getpid()) + "-";
    const fs::path dejada = fs::temp_directory_path() / (prefijo + "XXXXXX");
    fs::create_directories(dejada);
    fs::path primera;
    {
        // Both objects end with this block, so the path of the first is copied out to be checked
        // after its destructor has run.
        const TCarpetaProceso a("prueba"), b("prueba");
        primera = a.Ruta();
        for (const fs::path& ruta : {a.Ruta(), b.Ruta()}) {
            EXPECT_TRUE(fs::is_directory(ruta)) << ruta;
            EXPECT_TRUE(ruta.filename().string().starts_with(prefijo)) << ruta;
            EXPECT_NE(ruta, dejada);
        }
        EXPECT_NE(a.Ruta(), b.Ruta());
        // With a file in a subfolder, the folder can go only if it is deleted recursively.
        fs::create_directories(a.Ruta() / "sub");
        std::ofstream(a.Ruta() / "sub" / "f.txt") << "x";
    }
    EXPECT_FALSE(fs::exists(primera));
    EXPECT_TRUE(fs::exists(dejada));
    fs::remove_all(dejada);
}

}  // namespace
