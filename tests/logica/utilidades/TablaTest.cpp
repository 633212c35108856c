/*
 * Checks tables of text cells in three settings: their file form, their row and column operations,
 * and their transfer to and from the matrix class that adds row labels and a cursor. The file
 * tests share a fixture that saves a table to a temporary file, or writes given bytes and parses
 * them, so both directions are compared byte for byte. The remaining tests build small tables in
 * memory and read columns back with Columna. Rows and data columns count from 1, while column 0
 * holds row labels. Many tests follow a refused call with a check that the contents stayed the
 * same.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "logica/utilidades/ArchivoTexto.h"
#include "logica/utilidades/Matriz.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/Tabla.h"
#include "logica/utilidades/Tokenizer.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

namespace fs = std::filesystem;
using Textos = std::vector<std::string>;

// Table T of the text form's example: columns A, B; rows (1, x), (2, y).
std::unique_ptr<TTabla> TablaEjemplo() {
    // The columns go in before the rows because InsertRow spreads its text over the columns that
    // exist and drops what is left over.
    auto t = std::make_unique<TTabla>("T");
    t->AddColumna("A");
    t->AddColumna("B");
    t->InsertRow("1\tx", "\t");
    t->InsertRow("2\ty", "\t");
    return t;
}

Textos Columna(const TTabla& t, int c) {
    Textos r;
    for (int f = 1; f <= t.GetNumFilas(); ++f) r.push_back(t.GetCelda(c, f));
    return r;
}

// Gives each test a temporary file named after it, so tests running at the same time in separate
// processes don't share one. Guardar and Leer both use that file, so a second call within a test
// replaces what the first one wrote.
class TablaArchivoTest : public ::testing::Test {
protected:
    void SetUp() override {
        archivo_ = fs::temp_directory_path() /
                   ("nalvo_tabla_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".red");
    }
    void TearDown() override { fs::remove(archivo_); }
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before a reader opens the file. Binary mode keeps CR LF untranslated.
    void EscribirBytes(const std::string& bytes) const { std::ofstream(archivo_, std::ios::binary) << bytes; }
    std::string Bytes() const {
        std::ifstream in(archivo_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string Guardar(const TTabla& t) const {
        TArchivoTextoEscritura escritor(archivo_);
        t.SaveToFile(escritor);
        // Closing comes before Bytes reads the file back. When SaveToFile throws, this line is not
        // reached.
        escritor.Cerrar();
        return Bytes();
    }
    std::unique_ptr<TTabla> Leer(const std::string& bytes) const {
        EscribirBytes(bytes);
        TArchivoTextoLectura lector(archivo_);
        // The reader ends with this function, so the constructor has to take in the whole table
        // before it returns.
        return std::make_unique<TTabla>(lector, "\t");
    }
    fs::path archivo_;
};

TEST_F(TablaArchivoTest, ExampleTableRoundTrip) {
    const std::string texto = "[T]\r\n<A\tB>\r\n1\tx\r\n2\ty\r\n[FIN T]\r\n";
    EXPECT_EQ(Guardar(*TablaEjemplo()), texto);
    auto t = Leer(texto);
    EXPECT_EQ(t->GetNombre(), "T");
    EXPECT_EQ(t->GetNumColumnas(), 2);
    EXPECT_EQ(t->GetNombreColumna(2), "B");
    EXPECT_EQ(Columna(*t, 1), (Textos{"1", "2"}));
    EXPECT_EQ(Columna(*t, 2), (Textos{"x", "y"}));
    EXPECT_EQ(Guardar(*t), texto);
}

TEST_F(TablaArchivoTest, TablesWithoutRowsOrColumns) {
    TTabla sinFilas("V");
    sinFilas.AddColumna("A");
    EXPECT_EQ(Guardar(sinFilas), "[V]\r\n<A>\r\n[FIN V]\r\n");
    // The argument is evaluated first, so Bytes has the old content in memory before Leer
    // overwrites the same file with it.
    EXPECT_EQ(Leer(Bytes())->GetNumFilas(), 0);

    EXPECT_EQ(Guardar(TTabla("W")), "[W]\r\n<>\r\n[FIN W]\r\n");
    auto w = Leer(Bytes());
    EXPECT_EQ(w->GetNumColumnas(), 0);
    EXPECT_EQ(w->GetNumFilas(), 0);
}

TEST_F(TablaArchivoTest, ReadingRowsTable) {
    struct Caso {
        const char* encabezado;
        const char* fila;
        Textos celdas;
    };
    // The column count settles how a doubled TAB is read. With three columns, "a\t\tc" has exactly
    // three cells and the middle one is empty; with two columns the same shape would be one cell
    // too many, so the pair counts as a single separator. Short rows are filled up with empty
    // cells.
    const Caso casos[] = {
        {"<A\t\tB>", "a\tb", {"a", "b"}},        // two TABs in the header: two columns
        {"<A\tB>", "\tb", {"", "b"}},             // empty first cell
        {"<A\tB>", "a\t\tb", {"a", "b"}},         // doubled TAB of older files
        {"<A\tB\tC>", "a\t\tc", {"a", "", "c"}},  // empty middle cell keeps its column
        {"<A\tB\tC>", "a\t\t", {"a", "", ""}},
        {"<A\tB>", "a", {"a", ""}},
        {"<A>", "", {""}},
        {"<A\tB>", "[x", {"[x", ""}},
    };
    for (const auto& c : casos) {
        auto t = Leer(std::string("[T]\r\n") + c.encabezado + "\r\n" + c.fila + "\r\n[FIN T]\r\n");
        // The expected cells also give the expected column count; stopping here on a mismatch
        // keeps the index into celdas within range.
        ASSERT_EQ(t->GetNumColumnas(), static_cast<int>(c.celdas.size())) << c.encabezado;
        ASSERT_EQ(t->GetNumFilas(), 1) << c.fila;
        for (int k = 1; k <= t->GetNumColumnas(); ++k) EXPECT_EQ(t->GetCelda(k, 1), c.celdas[k - 1]) << c.fila;
    }
}

TEST_F(TablaArchivoTest, RowWithTooManyCellsFails) {
    // No doubled TAB can be merged here, so three cells for two columns are an error. The second
    // text fails earlier, in the label parser, because it closes a bracket that was not opened.
    EXPECT_EQ(Mensaje([&] { Leer("[T]\r\n<A\tB>\r\na\tb\tc\r\n[FIN T]\r\n"); }),
              "[TTabla.LoadFromFile]No se pudo leer la fila a\tb\tc\n\rLine: a\tb\tc");
    EXPECT_EQ(Mensaje([&] { Leer("[T]\r\n<A>\r\nx]\r\n[FIN T]\r\n"); }),
              "[TTabla.LoadFromFile][StringUtils][GetLabel]: Label damaged: x]\n\rLine: x]");
}

TEST_F(TablaArchivoTest, ClosingLineMustMatchExactly) {
    // "[FIN t]" differs in case from the table's name, so it is an ordinary cell and reading goes
    // on to "[FIN T]".
    auto t = Leer("[T]\r\n<A>\r\n[FIN t]\r\nb\r\n[FIN T]\r\n");
    EXPECT_EQ(Columna(*t, 1), (Textos{"[FIN t]", "b"}));
    EXPECT_EQ(Mensaje([&] { Leer("[T]\r\n<A>\r\na\r\n"); }),
              "[TTabla.LoadFromFile]Falta la línea [FIN T] de la tabla T en el archivo \"" + archivo_.string() + "\"");
}

TEST_F(TablaArchivoTest, TruncatedOrEmptyFileNamesTheFileAndWhatIsMissing) {
    const std::string archivo = " en el archivo \"" + archivo_.string() + "\"";
    EXPECT_EQ(Mensaje([&] { Leer(""); }), "Falta la etiqueta de la tabla" + archivo);
    EXPECT_EQ(Mensaje([&] { Leer("[T]\r\n"); }), "Falta el encabezado de la tabla T" + archivo);
}

// The literals are split after \xF1 and \xED because the e and a that follow are hexadecimal
// digits and would become part of the escape.
TEST_F(TablaArchivoTest, ConsecutiveTablesAndWindowsFiles) {
    // Windows-1252 bytes and CR LF, as older tools wrote them; an empty line between tables.
    EscribirBytes("[N]\r\n<ID\tDesc>\r\nJ1\tCa\xF1" "er\xED" "a\r\n[FIN N]\r\n\r\n[P]\r\n<ID>\r\nP\xE1\r\n[FIN P]\r\n");
    TArchivoTextoLectura lector(archivo_);
    TTabla n(lector, "\t");
    // The first table stops right after its closing line, so the caller has to consume the empty
    // line before the next label.
    lector.LeerLinea();
    TTabla p(lector, "\t");
    EXPECT_EQ(n.GetCelda(2, 1), "Cañería");
    EXPECT_EQ(p.GetCelda(1, 1), "Pá");
    EXPECT_TRUE(lector.Eof());

    // UTF-8 with the byte-order mark that Windows editors put in front.
    auto t = Leer("\xEF\xBB\xBF[T]\r\n<A>\r\ncañería\r\n[FIN T]\r\n");
    EXPECT_EQ(t->GetNombre(), "T");
    EXPECT_EQ(t->GetCelda(1, 1), "cañería");
}

TEST_F(TablaArchivoTest, TextsRoundTripByteForByte) {
    TTabla t("Textos");
    for (const char* c : {"ID", "Descripción", "Vacía", "Último"}) t.AddColumna(c);
    t.InsertRow("N1\tÑandú «ü» €\t\tá", "\t");
    // Four empty cells are saved as three TABs, which keeps the row from vanishing when the table
    // is read back.
    t.InsertRow("\t\t\t", "\t");
    t.InsertRow("日本\t[abierta\t;x\t", "\t");
    const std::string primera = Guardar(t);
    auto leida = Leer(primera);
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(Columna(*leida, c), Columna(t, c)) << c;
    EXPECT_EQ(Guardar(*leida), primera);
}

TEST_F(TablaArchivoTest, CellsTheFormCannotHoldAreRefused) {
    struct Caso {
        const char* celda;
        const char* motivo;
    };
    const Caso casos[] = {
        {"a\tb", "contiene un tabulador o un salto de línea"},
        {"a\rb", "contiene un tabulador o un salto de línea"},
        {"a\nb", "contiene un tabulador o un salto de línea"},
        {"[x]", "se leería como etiqueta"},
        {"x]", "se leería como etiqueta"},
        {"[[x", "se leería como etiqueta"},
        {"[FIN T", "se leería como etiqueta"},
    };
    // The old content must survive each refusal, which requires checking the cells before the file
    // on disk is replaced.
    EscribirBytes("viejo");
    for (const auto& c : casos) {
        auto t = TablaEjemplo();
        t->SetCelda(2, 2, c.celda);
        const std::string m = Mensaje([&] { Guardar(*t); });
        // rfind with position 0 can match at the start alone, so this tests for a prefix.
        EXPECT_EQ(m.rfind("[TTabla.SaveToFile] Tabla T: ", 0), 0u) << m;
        EXPECT_NE(m.find(c.motivo), std::string::npos) << m;
        EXPECT_EQ(Bytes(), "viejo");
    }
    // Names are limited by the marks around them: a ">" would end the header early and a "]" the
    // label.
    TTabla malNombre("T");
    malNombre.AddColumna("A>B");
    EXPECT_NE(Mensaje([&] { Guardar(malNombre); }).find("nombre de la columna 1"), std::string::npos);
    EXPECT_NE(Mensaje([&] { Guardar(TTabla("a]b")); }).find("nombre de la tabla"), std::string::npos);
}

// InsertRow is the reverse of reading from a file: surplus cells are dropped and a short row is
// refused, whereas the file reader fills short rows and refuses long ones. The refused row leaves
// nothing behind, and column 0 stays empty because the text fills columns from 1.
TEST(TTabla, InsertRowKeepsEmptyCellsAndRefusesShortRows) {
    TTabla t("T");
    t.AddColumna("A");
    t.AddColumna("B");
    t.InsertRow("a\t", "\t");
    t.InsertRow("b\tc\tsobra", "\t");
    EXPECT_EQ(Columna(t, 1), (Textos{"a", "b"}));
    EXPECT_EQ(Columna(t, 2), (Textos{"", "c"}));
    EXPECT_THROW(t.InsertRow("solo", "\t"), TokenizerException);
    EXPECT_EQ(t.GetNumFilas(), 2);
    EXPECT_EQ(t.GetCelda(0, 2), "");

    // Any character of a longer separator splits.
    t.InsertRow("d;e\tf", "\t;");
    // A lone separator yields two empty cells. In the row before it both characters split, giving
    // d, e and a surplus f that is dropped.
    t.InsertRow(";", ";\t");
    EXPECT_EQ(Columna(t, 1), (Textos{"a", "b", "d", ""}));
    EXPECT_EQ(Columna(t, 2), (Textos{"", "c", "e", ""}));
}

// Rows taken whole from a matrix land as InsertarValores of each row would put them, into an
// empty table and after rows already there; a short column list adds nothing.
TEST(TTabla, AnexarFilasComoFilaAFila) {
    const auto matriz = [] {
        auto m = std::make_unique<TMatriz>();
        m->SetNumColumnas(2);
        m->SetNumFilas(3);
        for (int f = 1; f <= 3; ++f) {
            m->SetCelda(0, f, "id" + std::to_string(f));
            m->SetCelda(1, f, "uno un texto de mas de quince " + std::to_string(f));
            m->SetCelda(2, f, std::to_string(f * 2));
        }
        return m;
    };
    const auto tabla = [] {
        TTabla t("T");
        for (const char* c : {"A", "B", "C"}) t.AddColumna(c);
        return t;
    };
    for (int previas : {0, 2}) {
        SCOPED_TRACE(previas);
        TTabla esperada = tabla(), anexada = tabla();
        for (int f = 1; f <= previas; ++f)
            for (TTabla* t : {&esperada, &anexada}) t->InsertarValores({"p" + std::to_string(f), "q", "r"});
        auto m = matriz();
        // The list {2, 0, 1} names the source column for each target column: for row 1, A gets
        // "2", B the label "id1" and C the long text. esperada is filled first, while m still has
        // its rows; m is not read again after AnexarFilas.
        for (int f = 1; f <= 3; ++f) esperada.InsertarValores({m->GetTabla().GetCelda(2, f), m->GetTabla().GetCelda(0, f),
                                                               m->GetTabla().GetCelda(1, f)});
        anexada.AnexarFilas(m->GetTabla(), {2, 0, 1});
        ASSERT_EQ(anexada.GetNumFilas(), previas + 3);
        for (int c = 0; c <= 3; ++c) EXPECT_EQ(Columna(anexada, c), Columna(esperada, c)) << c;
        // Two source columns for a table of three are refused before a row is added, as the count
        // below confirms.
        EXPECT_THROW(anexada.AnexarFilas(matriz()->GetTabla(), {0, 1}), TokenizerException);
        EXPECT_EQ(anexada.GetNumFilas(), previas + 3);
    }
}

TEST(TTabla, ComparisonIsTextOrder) {
    struct Caso {
        const char* celda;
        const char* op;
        const char* valor;
        bool resultado;
    };
    // Numbers get no special treatment: "10" sorts before "9" because '1' precedes '9', and "B"
    // before "a" for the same reason. The last case needs bytes compared as unsigned, since 0xC3
    // would be negative as a signed char and fall below "z".
    const Caso casos[] = {{"10", "<", "9", true},  {"abc", "=", "abc", true}, {"b", ">", "a", true},
                          {"a", ">=", "a", true},  {"a", "<=", "b", true},    {"B", ">", "a", false},
                          {"\xC3\xA1", ">", "z", true}};
    for (const auto& c : casos) EXPECT_EQ(TTabla::Comparar(c.celda, c.op, c.valor), c.resultado) << c.celda << c.op;
    EXPECT_EQ(Mensaje([] { TTabla::Comparar("a", "<>", "b"); }), "El operador <> NO está definido.");
}

// Columns A, B; rows (x,1) (y,2) (x,3) (z,4).
TTabla TablaConsulta() {
    TTabla t("Q");
    t.AddColumna("A");
    t.AddColumna("B");
    for (const char* f : {"x\t1", "y\t2", "x\t3", "z\t4"}) t.InsertRow(f, "\t");
    return t;
}

TEST(TTabla, Conditions) {
    const TTabla t = TablaConsulta();
    // Columns, operators and values are parallel lists split by the last argument, and the
    // conditions must hold together: row 3 passes with "3" > "2", row 1 fails on "1" > "2". Quotes
    // around a value are removed, an empty list accepts the row, and lists of unequal length
    // throw.
    EXPECT_TRUE(t.CumpleCondiciones(1, "A", "=", "\"x\"", ";"));
    EXPECT_TRUE(t.CumpleCondiciones(3, "A;B", "=;>", "x;2", ";"));
    EXPECT_FALSE(t.CumpleCondiciones(1, "A;B", "=;>", "x;2", ";"));
    EXPECT_TRUE(t.CumpleCondiciones(2, "", "", "", ";"));
    EXPECT_THROW(t.CumpleCondiciones(1, "A;B", "=", "x;2", ";"), TokenizerException);
    EXPECT_EQ(Mensaje([&] { t.CumpleCondiciones(1, "C", "=", "x", ";"); }), "La columna C no está en la tabla Q");
}

TEST(TTabla, DeleteRowMovesTheLastRowIn) {
    TTabla t = TablaConsulta();
    t.DeleteRow("A", "=", "x", ";");
    // The last row fills the gap, so order is lost: z ends up in row 1, and y keeps row 2. Code
    // that deletes while walking the rows must allow for a row changing its index.
    EXPECT_EQ(Columna(t, 1), (Textos{"z", "y"}));
    EXPECT_EQ(Columna(t, 2), (Textos{"4", "2"}));
    t.DeleteRow("A", "=", "nada", ";");
    EXPECT_EQ(t.GetNumFilas(), 2);
    EXPECT_THROW(t.DeleteRow("A", "~", "x", ";"), NalvoError);
    EXPECT_EQ(t.GetNumFilas(), 2);
}

TEST(TTabla, UpdateRowChangesMatchingRows) {
    TTabla t = TablaConsulta();
    // The update also writes the column it selects on. Rows 1 and 3 both change, so setting A to
    // "w" in one does not affect the match of the other.
    t.UpdateRow("A", "=", "x", "B;A", "0;w", ";");
    EXPECT_EQ(Columna(t, 1), (Textos{"w", "y", "w", "z"}));
    EXPECT_EQ(Columna(t, 2), (Textos{"0", "2", "0", "4"}));
    // Empty conditions select all rows, yet the missing second value is refused before column A is
    // touched.
    EXPECT_THROW(t.UpdateRow("", "", "", "A;B", "solo", ";"), TokenizerException);
    EXPECT_THROW(t.UpdateRow("", "", "", "C", "1", ";"), NalvoError);
    EXPECT_EQ(Columna(t, 1), (Textos{"w", "y", "w", "z"}));
}

TEST(TTabla, ColumnsByNameAndDeletion) {
    TTabla t("T");
    for (const char* c : {"A", "B", "A", "C"}) t.AddColumna(c);
    // With a repeated name the last column wins, and an unknown name gives -1 instead of an error.
    EXPECT_EQ(t.GetIndiceColumna("A"), 3);
    EXPECT_EQ(t.GetIndiceColumna("Z"), -1);
    // As with rows, the last column moves into the gap, so indices obtained before a deletion can
    // go stale.
    t.DeleteColumna(1);
    EXPECT_EQ(t.GetNombreColumna(1), "C");
    EXPECT_EQ(t.GetNumColumnas(), 3);
    EXPECT_EQ(Mensaje([&] { t.DeleteColumna(0); }), "La columna 0 no existe en la tabla T");
    EXPECT_EQ(Mensaje([&] { t.GetNombreColumna(4); }), "La columna 4 no existe en la tabla T");
}

TEST(TColumna, RowChecks) {
    TColumna c("A");
    for (const char* v : {"a", "b", "c"}) c.AddRow(v);
    EXPECT_EQ(Mensaje([&] { c.GetRow(0); }), "[TColumna.GetRow]: Index < 1");
    EXPECT_EQ(Mensaje([&] { c.GetRow(4); }), "[TColumna.GetRow]: Index > Count");
    EXPECT_EQ(Mensaje([&] { c.DeleteRow(0); }), "El índice de la fila debe ser mayor a 1");
    EXPECT_EQ(Mensaje([&] { c.DeleteRow(4); }), "El índice de la fila debe ser menor a 3");
    EXPECT_THROW(c.SetRow(4, "x"), NalvoError);
    // Row 0 can be written, although reading or deleting it through the row methods is refused.
    // Deleting row 1 then turns a, b, c into c, b.
    c.SetRow(0, "titulo");
    c.DeleteRow(1);
    EXPECT_EQ(c.GetRow(1), "c");
    c.DeleteRow(2);
    EXPECT_EQ(c.GetCount(), 1);
}

TEST(TTabla, LoadViewAndLoadMatriz) {
    const TTabla t = TablaConsulta();
    TMatriz vista;
    t.LoadView(vista, "A", "=", "x", "B", ";");
    EXPECT_EQ(vista.GetNumColumnas(), 1);
    EXPECT_EQ(vista.GetNumFilas(), 2);
    Textos celdas;
    for (vista.First(); !vista.Eof(); vista.Next()) celdas.push_back(vista.GetCelda(1));
    EXPECT_EQ(celdas, (Textos{"1", "3"}));

    TMatriz todo;
    // The second argument picks the column that supplies the row labels: row 3 gets the label "3"
    // from B, while column 1 still holds A's "x".
    t.LoadMatriz(todo, 2);
    EXPECT_EQ(todo.GetNumColumnas(), 2);
    EXPECT_EQ(todo.GetNumFilas(), 4);
    todo.MoveTo(3);
    EXPECT_EQ(todo.GetCelda(0), "3");
    EXPECT_EQ(todo.GetCelda(1), "x");
    EXPECT_THROW(t.LoadView(todo, "", "", "", "A;C", ";"), NalvoError);
    EXPECT_EQ(todo.GetNumFilas(), 4);
}

// Copying whole columns into a new matrix gives what filling it cell by cell gives: the key
// column as row labels, every cell, and the same column names.
TEST(TTabla, LoadMatrizEnEqualsLoadMatriz) {
    const TTabla t = TablaConsulta();
    ASSERT_TRUE(t.ColumnasParejas());
    // Key 0 is accepted as well as the two data columns; 3 lies past the last column and is
    // refused at the end.
    for (int clave : {0, 1, 2}) {
        TMatriz celdaACelda, columnas;
        t.LoadMatriz(celdaACelda, clave);
        t.LoadMatrizEn(columnas.GetTabla(), clave);
        ASSERT_EQ(columnas.GetNumColumnas(), celdaACelda.GetNumColumnas());
        ASSERT_EQ(columnas.GetNumFilas(), celdaACelda.GetNumFilas());
        // Starting at 0 includes the row labels in the comparison.
        for (int c = 0; c <= t.GetNumColumnas(); ++c) {
            EXPECT_EQ(columnas.GetTabla().GetNombreColumna(c), celdaACelda.GetTabla().GetNombreColumna(c));
            for (int f = 1; f <= t.GetNumFilas(); ++f)
                EXPECT_EQ(columnas.GetTabla().GetCelda(c, f), celdaACelda.GetTabla().GetCelda(c, f))
                    << "clave " << clave << ", columna " << c << ", fila " << f;
        }
    }
    EXPECT_THROW(t.LoadMatrizEn(TMatriz().GetTabla(), 3), NalvoError);
}

TEST(TMatriz, FreshMatrixAndCursor) {
    TMatriz m;
    EXPECT_EQ(m.GetNumColumnas(), 1);
    EXPECT_EQ(m.GetNumFilas(), 0);
    m.First();
    EXPECT_TRUE(m.Eof());
    m.SetNumFilas(2);
    m.SetNumColumnas(3);
    EXPECT_EQ(m.GetTabla().GetNombreColumna(3), "3");
    m.SetCelda(3, 2, "z");
    m.MoveTo(2);
    EXPECT_EQ(m.GetCelda(3), "z");
    // MoveTo accepts positions outside the rows; the error comes when a cell is read there, with a
    // different text for each end.
    m.MoveTo(0);
    EXPECT_EQ(Mensaje([&] { m.GetCelda(1); }), "[TColumna.GetRow]: Index < 1");
    m.MoveTo(3);
    EXPECT_EQ(Mensaje([&] { m.GetCelda(1); }), "[TColumna.GetRow]: Index > Count");
    m.SetNumColumnas(1);
    EXPECT_EQ(m.GetNumColumnas(), 1);
    // After Liberar even asking for the row count throws.
    m.Liberar();
    EXPECT_THROW(m.GetNumFilas(), NalvoError);
}

TEST(TMatriz, CargarCopiesDataColumns) {
    TMatriz origen;
    origen.SetNumFilas(2);
    origen.SetNumColumnas(2);
    origen.SetCelda(0, 1, "etiqueta");
    origen.SetCelda(1, 1, "a");
    origen.SetCelda(2, 2, "d");
    TMatriz copia;
    copia.Cargar(origen);
    EXPECT_EQ(copia.GetNumFilas(), 2);
    EXPECT_EQ(copia.GetNumColumnas(), 2);
    copia.MoveTo(1);
    EXPECT_EQ(copia.GetCelda(1), "a");
    // Cargar leaves the row labels behind, so "etiqueta" does not reach the copy.
    EXPECT_EQ(copia.GetCelda(0), "");
    copia.MoveTo(2);
    EXPECT_EQ(copia.GetCelda(2), "d");
}

TEST(TMatriz, SaveToFileSkipsEmptyLeadingCells) {
    TMatriz m;
    m.SetNumFilas(2);
    m.SetNumColumnas(2);
    m.SetCelda(1, 1, "a");
    m.SetCelda(2, 1, "b");
    m.SetCelda(0, 2, "L");
    m.SetCelda(1, 2, "c");
    m.SetCelda(2, 2, "d");
    const auto archivo = fs::temp_directory_path() / "nalvo_matriz_prueba.txt";
    m.SaveToFile(archivo);
    std::ifstream in(archivo, std::ios::binary);
    // Row 1 has no label, and its line starts at "a" without a leading TAB, whereas row 2 starts
    // with its label. Columns of labelled and unlabelled rows therefore don't line up in the file.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "a\tb\r\nL\tc\td\r\n");
    fs::remove(archivo);
}

}  // namespace
