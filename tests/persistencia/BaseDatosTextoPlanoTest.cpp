/*
 * Exercises the plain-text table store against real files in a folder private to each test. Tables
 * are built in memory with CreateTable and InsertRow, and Disconnect is the step that writes them,
 * so tests compare the file's bytes after that call or connect a second store to read them back.
 * Other tests cover files that Connect must refuse, calls that must refuse their arguments,
 * conditions that compare values as text, and a failed save that has to leave the old file in
 * place. The stores use a tab as separator, which is why rows and field lists are written with
 * tabs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/Tokenizer.h"
#include "persistencia/BaseDatosTextoPlano.h"
#include "persistencia/ItemTabla.h"
#include "tests/persistencia/CarpetaTemporal.h"

namespace {

class TextoPlanoTest : public CarpetaTemporal {
protected:
    // The store comes back unconnected and owned by the caller, who still has to call Connect with
    // a path before using it.
    std::unique_ptr<TBaseDatosGenerica> Nueva() const {
        return TBaseDatosTextoPlanoFabrica::GetInstance().CrearBaseDatos("\t", *TListaOrdenadaFabrica::GetInstance());
    }
    // A store connected to a zero-byte file.
    std::unique_ptr<TBaseDatosGenerica> Vacia(const std::string& nombre) const {
        auto base = Nueva();
        base->Connect(Escribir(nombre, ""));
        return base;
    }
    // Walks the list with its own cursor, so the list can't be const and is left past its last
    // entry. The names keep the order of the list, which the callers compare too.
    static std::vector<std::string> Nombres(TListaNombres& lista) {
        std::vector<std::string> nombres;
        auto& l = lista.GetLista();
        for (l.First(); !l.Eof(); l.Next()) nombres.push_back(l.GetActual()->GetID());
        return nombres;
    }
    // Columns count from 1: with the fields ID, V and W, column 2 is V. Column 0 reads the same as
    // column 1, as the round-trip test checks.
    static std::vector<std::string> Columna(TMatriz& m, int c) {
        std::vector<std::string> celdas;
        for (m.First(); !m.Eof(); m.Next()) celdas.push_back(m.GetCelda(c));
        return celdas;
    }
};

TEST_F(TextoPlanoTest, WritesTheExactLayout) {
    auto base = Vacia("red.red");
    base->CreateTable("UNION", TItemTabla("UNION", {"ID", "X", "Y", "Z"}).GetCampos());
    // The field list ends in a tab, yet the header is written as <A> with no tab before the
    // closing bracket. A table without rows still gets its header and its closing line.
    base->CreateTable("VACIA", "A\t");
    base->InsertRow("UNION", "1\t0\t0\t100");
    base->InsertRow("UNION", "2\t10.5\t-3\tcaño");
    base->Disconnect();
    EXPECT_EQ(Leer(Ruta("red.red")),
              "[UNION]\r\n<ID\tX\tY\tZ>\r\n1\t0\t0\t100\r\n2\t10.5\t-3\tcaño\r\n[FIN UNION]\r\n\r\n"
              "[VACIA]\r\n<A>\r\n[FIN VACIA]\r\n\r\n");
}

TEST_F(TextoPlanoTest, ZeroByteFileIsAnEmptyStoreAndWritesNothing) {
    auto base = Vacia("vacia.red");
    EXPECT_EQ(base->GetTablas()->Count(), 0);
    base->Disconnect();
    EXPECT_EQ(Leer(Ruta("vacia.red")), "");
}

TEST_F(TextoPlanoTest, RoundTripKeepsTablesOrderRowsAndEmptyValues) {
    auto base = Vacia("ida.red");
    base->CreateTable("B", "ID\tV\tW\t");
    base->CreateTable("A", "ID\t");
    base->InsertRow("B", "1\t\tx");
    base->InsertRow("B", "2\ty\t");
    // The fourth value has no column and is dropped without an error, so the row comes back as 3,
    // z, w. It can't reach the file, because a row with too many values is refused on reading.
    base->InsertRow("B", "3\tz\tw\textra");
    // In a table of one column an empty text is still a row, and it has to be counted again after
    // the reload.
    base->InsertRow("A", "");
    base->Disconnect();

    auto otra = Nueva();
    otra->Connect(Ruta("ida.red"));
    auto tablas = otra->GetTablas();
    EXPECT_EQ(Nombres(*tablas), (std::vector<std::string>{"B", "A"}));
    auto campos = otra->GetCampos("B");
    EXPECT_EQ(Nombres(*campos), (std::vector<std::string>{"ID", "V", "W"}));
    auto b = otra->SelectAll("B");
    EXPECT_EQ(Columna(*b, 1), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Columna(*b, 2), (std::vector<std::string>{"", "y", "z"}));
    EXPECT_EQ(Columna(*b, 3), (std::vector<std::string>{"x", "", "w"}));
    EXPECT_EQ(Columna(*b, 0), Columna(*b, 1));
    EXPECT_EQ(otra->SelectAll("A")->GetNumFilas(), 1);
    // Writing what was read gives the same bytes.
    const std::string antes = Leer(Ruta("ida.red"));
    otra->Disconnect();
    EXPECT_EQ(Leer(Ruta("ida.red")), antes);
}

TEST_F(TextoPlanoTest, ReadErrors) {
    struct Caso {
        const char* nombre;
        const char* contenido;
        const char* mensaje;
    };
    // Each message is only a fragment, since the full text also names the file, whose path differs
    // per run. The first and last cases hold the same bytes and look for two parts of one message:
    // the missing closing line, and the table and file concerned.
    const Caso casos[] = {
        {"sin cierre", "[T]\r\n<A>\r\n1\r\n", "Falta la línea [FIN T]"},
        {"etiqueta dañada", "[T]\r\n<A>\r\nx]y\r\n[FIN T]\r\n", "Label damaged"},
        {"fila larga", "[T]\r\n<A\tB>\r\n1\t2\t3\r\n[FIN T]\r\n", "No se pudo leer la fila"},
        {"sin línea vacía", "[T]\r\n<A>\r\n[FIN T]\r\n[U]\r\n<B>\r\n[FIN U]\r\n", "Se esperaba una línea vacía"},
        {"truncada tras la etiqueta", "[T]\r\n<A>\r\n[FIN T]\r\n\r\n[U]\r\n",
         "Falta el encabezado de la tabla U en el archivo \""},
        {"truncada en una fila", "[T]\r\n<A>\r\n1\r\n", "de la tabla T en el archivo \""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        auto base = Nueva();
        try {
            base->Connect(Escribir("mal.red", caso.contenido));
            // FAIL returns from the test at once, so one file that loads by mistake also ends the
            // cases after it.
            FAIL() << "se leyó";
        } catch (const NalvoError& e) {
            EXPECT_NE(std::string(e.what()).find(caso.mensaje), std::string::npos) << e.what();
        }
        // A failed Connect leaves no store behind.
        EXPECT_THROW(base->GetTablas(), NalvoError);
    }
    auto base = Nueva();
    EXPECT_THROW(base->Connect(Ruta("no_existe.red")), NalvoError);
}

TEST_F(TextoPlanoTest, TrailingBlankLinesAreAccepted) {
    auto base = Nueva();
    // The first blank line after [FIN T] belongs to the table; the two after it are the extra
    // ones.
    base->Connect(Escribir("final.red", "[T]\r\n<A>\r\n1\r\n[FIN T]\r\n\r\n\r\n\r\n"));
    EXPECT_EQ(base->SelectAll("T")->GetNumFilas(), 1);
}

TEST_F(TextoPlanoTest, AHugeBadRowIsQuotedShortly) {
    // Three values for two columns make the row invalid, and its first value alone is four million
    // characters. The message must keep the start of the row but stay under 1000 bytes.
    const std::string fila = std::string(4'000'000, '7') + "\t2\t3";
    auto base = Nueva();
    try {
        base->Connect(Escribir("enorme.red", "[T]\r\n<A\tB>\r\n" + fila + "\r\n[FIN T]\r\n"));
        FAIL();
    } catch (const NalvoError& e) {
        EXPECT_LT(std::string(e.what()).size(), 1000u);
        EXPECT_NE(std::string(e.what()).find("No se pudo leer la fila 777"), std::string::npos);
    }
}

TEST_F(TextoPlanoTest, InsertRowRefusals) {
    auto base = Vacia("r.red");
    base->CreateTable("T", "A\tB\tC\t");
    try {
        base->InsertRow("NO", "1\t2\t3");
        FAIL();
    } catch (const NalvoAssertionError& e) {
        // rfind with position 0 matches only at the start of the text, so the source line number
        // that follows "line " isn't compared. The first NO is the table's name.
        EXPECT_EQ(std::string(e.what()).rfind("[TBaseDatosMemoria.InsertRow]\nLa tabla NO NO esta definida (BaseDatosMemoria, line ", 0), 0u)
            << e.what();
    }
    // Two values for three columns throw, and the count after it shows that no half-filled row
    // stays in the table.
    EXPECT_THROW(base->InsertRow("T", "1\t2"), TokenizerException);
    EXPECT_EQ(base->SelectAll("T")->GetNumFilas(), 0);
}

TEST_F(TextoPlanoTest, SameNamedTablesDropAndAlter) {
    auto base = Vacia("t.red");
    base->CreateTable("X", "A\t");
    base->CreateTable("Y", "A\t");
    // Table names needn't be unique. Calls by name reach the last table of that name, so "later"
    // lands in the X with column B, as the written file shows.
    base->CreateTable("X", "B\t");
    base->InsertRow("X", "later");
    EXPECT_EQ(base->SelectAll("X")->GetNumFilas(), 1);
    base->Disconnect();
    EXPECT_EQ(Leer(Ruta("t.red")),
              "[X]\r\n<A>\r\n[FIN X]\r\n\r\n[Y]\r\n<A>\r\n[FIN Y]\r\n\r\n[X]\r\n<B>\r\nlater\r\n[FIN X]\r\n\r\n");

    // The tables are still in memory after Disconnect, so the same object goes on. Starting from
    // X(A), Y, X(B), dropping Y leaves X(A), X(B), and dropping X leaves X(A).
    base->DropTable("Y");  // the last table takes its place
    base->DropTable("X");  // the later X goes
    auto tablas = base->GetTablas();
    EXPECT_EQ(Nombres(*tablas), (std::vector<std::string>{"X"}));

    base->InsertRow("X", "a1");
    // Adds column N at the end. The row a1 was there before and gets an empty value in it, so
    // column 2 reads "" and then n2.
    base->AlterTable("X", "N");
    base->InsertRow("X", "a2\tn2");
    auto x = base->SelectAll("X");
    EXPECT_EQ(Columna(*x, 2), (std::vector<std::string>{"", "n2"}));
    for (const char* tabla : {"NO"}) {
        EXPECT_THROW(base->DropTable(tabla), NalvoError);
        EXPECT_THROW(base->AlterTable(tabla, "C"), NalvoError);
        EXPECT_THROW(base->GetCampos(tabla), NalvoError);
        EXPECT_THROW(base->SelectAll(tabla), NalvoError);
        EXPECT_THROW(base->DeleteRow(tabla, "A", "1", "="), NalvoError);
    }
}

TEST_F(TextoPlanoTest, SelectUpdateAndDeleteByConditions) {
    auto base = Vacia("c.red");
    base->CreateTable("T", "ID\tV\t");
    for (const char* fila : {"5\ta", "10\tb", "9\tc"}) base->InsertRow("T", fila);

    // The condition field comes before the list of fields to return. Quotes around the value don't
    // count, so "5" in quotes finds the row 5, and column 1 is V because the result follows the
    // order asked for.
    auto m = base->Select("T", "ID", "V\tID", "\"5\"", "=");
    EXPECT_EQ(m->GetNumFilas(), 1);
    EXPECT_EQ(Columna(*m, 1), (std::vector<std::string>{"a"}));
    // Text order: "10" is below "9".
    EXPECT_EQ(Columna(*base->Select("T", "ID", "ID", "9", "<"), 1), (std::vector<std::string>{"5", "10"}));

    // The new value stands before the column it goes into, and the value of the condition after
    // it: where ID equals 10, V becomes z.
    base->UpdateRow("T", "ID", "z", "V", "10", "=");
    EXPECT_EQ(Columna(*base->SelectAll("T"), 2), (std::vector<std::string>{"a", "z", "c"}));
    // Removes the rows whose V sorts after a, which are z and c, so the row with ID 5 remains.
    base->DeleteRow("T", "V", "a", ">");
    EXPECT_EQ(Columna(*base->SelectAll("T"), 1), (std::vector<std::string>{"5"}));
    try {
        base->DeleteRow("T", "ID", "5", "<>");
        FAIL();
    } catch (const NalvoError& e) {
        EXPECT_STREQ(e.what(), "El operador <> NO está definido.");
    }
}

TEST_F(TextoPlanoTest, ValueTheTextFormCannotHoldIsRefusedAndTheOldFileStays) {
    struct Caso {
        const char* fila;
        const char* columna;
    };
    // The column is the one where the row can no longer be written: in the third case the single
    // bracket in A passes and the second one, in B, is reported.
    const Caso casos[] = {
        {"2\tdos\rlíneas", "B"},  // a line break
        {"2\tx]", "B"},            // a closing bracket without its opening one
        {"[b\t[a", "B"},           // a second opening bracket
        {"2\t[FIN T", "B"},        // would read as the closing line
        {"[FIN T]\tx", "A"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.fila);
        const std::string archivo = Escribir("v.red", "viejo");
        TBaseDatosTextoPlano base("\t", *TListaOrdenadaFabrica::GetInstance());
        // The old content isn't in the table layout; it only marks the file as untouched when the
        // save fails.
        base.ConectarParaGuardar(archivo);
        base.CreateTable("T", "A\tB\t");
        // A matched pair of brackets inside a value can be written. The error names row 2, counted
        // from 1, so this row has passed.
        base.InsertRow("T", "1\tbien [x] bien");
        base.InsertRow("T", caso.fila);
        try {
            base.Disconnect();
            FAIL() << "se guardó";
        } catch (const NalvoError& e) {
            const std::string texto = e.what();
            EXPECT_NE(texto.find("tabla T, fila 2, columna " + std::string(caso.columna)), std::string::npos) << texto;
        }
        EXPECT_EQ(Leer(archivo), "viejo");
    }
}

}  // namespace
