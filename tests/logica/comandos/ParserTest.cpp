// Lines of the batch language run in the process: keyword and argument checks, fillers,
// conversions, the commands' own failures, masking of passwords and new element IDs.
#include "interfaz/ControlGUI.h"
#include "logica/comandos/QJX_Parser.h"
#include "logica/red/Red.h"
#include "tests/logica/control/ControladoraPrueba.h"

namespace {

class ParserPrueba : public ControladoraPrueba {
protected:
    // The interface object is shared by the whole process, so each test starts it on a new
    // network; without this, nodes and ID counters of an earlier test would change the results
    // expected here.
    ParserPrueba() { TControlGUI::GetInstance().NuevaRed(); }
    // Turns the outcome of one line into text: the message of whatever the parser throws, or "(sin
    // error)" when it throws nothing. A test can therefore run several lines in a row on the same
    // network and compare each outcome.
    std::string Correr(const std::string& Linea) {
        return Mensaje([&] { TQJX_Parser::GetInstance().EjecutarLinea(Linea); });
    }
};

struct CasoLinea {
    const char* nombre;
    const char* linea;
    const char* mensaje;  // the whole message, or its start when it ends in " ("
};

const CasoLinea kCasos[] = {
    {"BlancoAntesDeComentario", " #\tHIDRA_EST", " # NO ES COMANDO VALIDO ("},
    {"LineaVacia", "", "[Tokenizer.GetToken]: Out of Range, i = 0 Count = 0"},
    {"MinusculasNoEsComando", "open\ta.red", "open NO ES COMANDO VALIDO ("},
    {"DosTabuladoresAlFinal", "HIDRA_EST\t\t", "[TItem.Init]: Imposible crear TItem sin ID"},
    {"CuentaDeArgumentos", "ADD_NODO\tN1\tN2", "2 ("},
    {"SinArgumentoObligatorio", "SET_UNIDAD\tNODO", "1 ("},
    {"RealNoValido", "UPDATE\tNODO\tZ\tN1\tx1", "'x1' is not a valid floating point value"},
    {"EnteroNoValido", "SET_TIMEINDEX\t1.5", "'1.5' is not a valid integer value"},
    {"FormatoNoValido", "EXPORTAR\tinp\ta.inp", "Formato no válido: inp"},
    {"SalvarSinNombre", "SALVAR", "SALVAR necesita el nombre del archivo"},
    {"ArchivoFueraDeLaCarpeta", "OPEN\t../a.red", "Nombre de archivo no válido: ../a.red"},
};

class LineaPrueba : public ParserPrueba, public ::testing::WithParamInterface<CasoLinea> {};

TEST_P(LineaPrueba, Mensaje) {
    const std::string mensaje = Correr(GetParam().linea);
    const std::string esperado = GetParam().mensaje;
    // An expected text that ends in " (" is only a prefix, because the real message goes on with a
    // source position that changes as the code is edited. For "2 (" the first three characters are
    // compared, and ", line " must appear somewhere after.
    if (esperado.ends_with(" (")) {
        EXPECT_EQ(mensaje.substr(0, esperado.size()), esperado) << mensaje;
        EXPECT_NE(mensaje.find(", line "), std::string::npos) << mensaje;
    } else {
        EXPECT_EQ(mensaje, esperado);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, LineaPrueba, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(ParserPrueba, RellenosYFormasCortaYLarga) {
    EXPECT_EQ(Correr("ADD_EMBALSE\tR1"), "(sin error)");
    // With three values the ID is left out: the node gets the generated ID "1" and 10, 20, 30
    // become X, Y, Z. The next line gives the ID N1 and blank fields, which are read as zeros.
    EXPECT_EQ(Correr("ADD_NODO\t10\t20\t30"), "(sin error)");
    EXPECT_EQ(Correr("ADD_NODO\tN1\t \t "), "(sin error)");
    // Two filled fields are the end nodes and the pipe gets the generated ID "1"; a blank third
    // field on the next line still counts as the short form and gives pipe "2". Three filled
    // fields put the ID first, as in T9.
    EXPECT_EQ(Correr("ADD_TUBO\tR1\t1"), "(sin error)");
    EXPECT_EQ(Correr("ADD_TUBO\tR1\tN1\t "), "(sin error)");
    EXPECT_EQ(Correr("ADD_TUBO\tT9\t1\tN1"), "(sin error)");
    TRed& r = red.GetRed();
    EXPECT_DOUBLE_EQ(red.GetValorVariable("NODO", "Z", "1"), 30);
    EXPECT_DOUBLE_EQ(red.GetValorVariable("NODO", "X", "N1"), 0);
    EXPECT_EQ(r.GetTubo("1")->GetUnionFin()->GetID(), "1");
    EXPECT_EQ(r.GetTubo("2")->GetUnionFin()->GetID(), "N1");
    EXPECT_TRUE(r.ExisteTubo("T9"));
    // One trailing tab is accepted, while two in a row are an error in the table above.
    EXPECT_EQ(Correr("DIBUJAR\t"), "(sin error)");
}

TEST_F(ParserPrueba, IdsNuevosSaltanLosOcupados) {
    for (const char* id : {"1", "2", "4"}) red.AddNodo(id, 0, 0, 0, 0);
    TControlGUI& gui = TControlGUI::GetInstance();
    // The counter moves on at each call, although no node is added between calls: 3 is free, 4 is
    // taken so 5 follows, then 6.
    EXPECT_EQ(gui.GenerarIdNodo(), "3");
    EXPECT_EQ(gui.GenerarIdNodo(), "5");
    EXPECT_EQ(gui.GenerarIdNodo(), "6");
    gui.NuevaRed();
    EXPECT_EQ(gui.GenerarIdTubo(), "1");
}

TEST(EntradasDelLog, ClaveOcultaEnAmbasEntradas) {
    // The fifth field is the password. The error entry must also mask it inside the message text,
    // while the same word as an argument of OPEN stays readable.
    const std::string linea = "IMPORTAR\tACCESS\ta.mdb\tyo\tsecreto";
    EXPECT_EQ(TQJX_Parser::EntradaExito(linea, "01-02-2026 03:04:05"),
              "01-02-2026 03:04:05 - IMPORTAR\tACCESS\ta.mdb\tyo\t********");
    EXPECT_EQ(TQJX_Parser::EntradaError(linea, "la clave secreto no sirve", "h"),
              "h - *ERROR en <IMPORTAR\tACCESS\ta.mdb\tyo\t********> -> \"la clave ******** no sirve\"");
    EXPECT_EQ(TQJX_Parser::EntradaExito("OPEN\tsecreto", "h"), "h - OPEN\tsecreto");
}

TEST(EntradasDelLog, HoraConFechaYSegundos) {
    const std::string hora = TQJX_Parser::Hora();
    // Two-digit day and month, four-digit year, a blank and hh:mm:ss make 19 characters. The
    // assertion stops the test before the indexing below could run past a shorter text.
    ASSERT_EQ(hora.size(), 19u);
    EXPECT_EQ(hora[2], '-');
    EXPECT_EQ(hora[5], '-');
    EXPECT_EQ(hora[10], ' ');
    EXPECT_EQ(hora[13], ':');
}

TEST(LineasDelGuion, FinesDeLinea) {
    // A CR LF pair is one line end, a lone CR or LF is one too, and a final line end adds no empty
    // line. Empty lines in the middle are kept.
    EXPECT_EQ(TQJX_Parser::PartirLineas("a\r\nb\nc\rd\n"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(TQJX_Parser::PartirLineas("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(TQJX_Parser::PartirLineas("").empty());
}

}  // namespace
