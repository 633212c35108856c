// The two database back ends, SQLite ("Access") and embedded Firebird ("Inter Base"), through
// the generic database: statements, messages, connections and saves that hold every change.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "logica/utilidades/Tokenizer.h"
#include "persistencia/BaseDatosAccess.h"
#include "persistencia/BaseDatosInterbase.h"
#include "persistencia/DAOGenerico.h"
#include "tests/logica/utilidades/MensajePrueba.h"
#include "tests/persistencia/BasesDeDatosPrueba.h"

namespace {

// A cell value that holds both kinds of quote, a closing parenthesis and a whole drop statement.
// Spliced into the SQL text it could end the literal and remove the table; it has to come back
// from a query unchanged. It contains no tab, because a tab would split it into two cells.
const std::string kInyeccion = "'; \"); drop table \"UNION\"; --";

// Each back end is described by a TTipoBase, so one test body runs over kTiposBase. The static
// helpers flatten lists and matrices into vectors that a single EXPECT_EQ can compare, order
// included.
class BaseDatosSQLTest : public BasesDeDatosPrueba {
protected:
    // Guardar selects the connection used for saves, whose changes last only once Disconnect is
    // called. A failed connection throws out of here, and the tests of bad files rely on that.
    std::unique_ptr<TBaseDatosGenerica> Abrir(const TTipoBase& t, const std::string& Archivo, bool Guardar = false) {
        auto base = t.fabrica().CrearBaseDatos("\t", *TListaOrdenadaFabrica::GetInstance());
        if (Guardar) base->ConectarParaGuardar(t.Parametros(Archivo));
        else base->Connect(t.Parametros(Archivo));
        return base;
    }
    // The rvalue reference lets callers pass a dereferenced result directly; nothing is moved out.
    // The list must be mutable because walking it moves its own cursor.
    static std::vector<std::string> Nombres(TListaNombres&& Lista) {
        std::vector<std::string> nombres;
        auto& l = Lista.GetLista();
        for (l.First(); !l.Eof(); l.Next()) nombres.push_back(l.GetActual()->GetID());
        return nombres;
    }
    // C counts from 1: in the table ID, % APERTURA, Z, column 2 is % APERTURA. Like Nombres, it
    // moves the cursor of its argument.
    static std::vector<std::string> Columna(TMatriz&& M, int C) {
        std::vector<std::string> celdas;
        for (M.First(); !M.Eof(); M.Next()) celdas.push_back(M.GetCelda(C));
        return celdas;
    }
};

using V = std::vector<std::string>;

// A reserved word as table name, and a field with a space and a percent sign, work only if every
// statement quotes its identifiers. The steps share one table, so each expectation depends on the
// changes before it.
TEST_F(BaseDatosSQLTest, TablasFilasYCondicionesConNombresReservados) {
    for (const TTipoBase& t : kTiposBase) {
        SCOPED_TRACE(t.tipo);
        auto b = Abrir(t, NuevoArchivo(t, "a.db"));
        // The final tab closes the last field and does not add an empty one: this list gives three
        // columns. Rows are written without it.
        b->CreateTable("UNION", "ID\t% APERTURA\tZ\t");
        b->CreateTable("VACIA", "A\t");
        EXPECT_EQ(Nombres(std::move(*b->GetTablas())), (V{"UNION", "VACIA"}));
        EXPECT_EQ(Nombres(std::move(*b->GetCampos("UNION"))), (V{"ID", "% APERTURA", "Z"}));
        // The two adjacent tabs in the second row stand for an empty middle cell, which must be
        // kept so that "y" still lands in Z.
        for (const std::string& fila : V{"9\ta\tx", "10\t\ty", "1\t" + kInyeccion + "\tz"}) b->InsertRow("UNION", fila);
        auto todo = b->SelectAll("UNION");
        EXPECT_EQ(todo->GetNumColumnas(), 3);
        EXPECT_EQ(Columna(std::move(*todo), 2), (V{"a", "", kInyeccion}));
        EXPECT_EQ(Columna(std::move(*b->SelectAll("UNION")), 1), (V{"9", "10", "1"}));
        // A condition value loses its double quotes; comparisons are text comparisons.
        auto fila = b->Select("UNION", "ID", "Z\t% APERTURA", "\"10\"", "=");
        ASSERT_EQ(fila->GetNumFilas(), 1);
        fila->First();
        EXPECT_EQ(fila->GetCelda(1), "y");
        EXPECT_EQ(fila->GetCelda(2), "");
        // Fields, values and operators pair up by position, and every pair must hold: ID >= "9"
        // and Z = "x". The third argument names the columns returned.
        EXPECT_EQ(Columna(std::move(*b->Select("UNION", "ID\tZ", "ID", "9\tx", ">=\t=")), 1), V{"9"});
        // The arguments are the condition field, the new values, the fields to set, the condition
        // value and its operator. The row whose Z is "z" gets % APERTURA = "nuevo" and Z = "w".
        b->UpdateRow("UNION", "Z", "nuevo\tw", "% APERTURA\tZ", "z", "=");
        EXPECT_EQ(Columna(std::move(*b->SelectAll("UNION")), 3), (V{"x", "y", "w"}));
        // As text, "10" and "1" both sort before "9", so two rows go. A numeric comparison would
        // have kept 10.
        b->DeleteRow("UNION", "ID", "9", "<");
        EXPECT_EQ(Columna(std::move(*b->SelectAll("UNION")), 1), V{"9"});
        // Empty lists mean no condition: all rows are deleted and the table stays.
        b->DeleteRow("UNION", "", "", "");
        EXPECT_EQ(b->SelectAll("UNION")->GetNumFilas(), 0);
        b->DropTable("VACIA");
        b->AlterTable("UNION", "W");
        EXPECT_EQ(Nombres(std::move(*b->GetTablas())), V{"UNION"});
        EXPECT_EQ(b->GetCampos("UNION")->Count(), 4);
        b->Disconnect();
        EXPECT_EQ(Mensaje([&] { b->GetTablas(); }), "[" + std::string(t.clase) + "] La base de datos no está conectada");
    }
}

TEST_F(BaseDatosSQLTest, MensajesDeSentenciasYListas) {
    for (const TTipoBase& t : kTiposBase) {
        SCOPED_TRACE(t.tipo);
        auto b = Abrir(t, NuevoArchivo(t, "m.db"));
        b->CreateTable("UNION", "ID\t");
        const std::string c = "[" + std::string(t.clase);
        struct Caso {
            std::function<void()> llamada;
            std::string mensaje;
            bool listas;
        };
        // The "#10#13" in these messages is literal text, not control characters, and a token
        // count follows it. In the first case "#10#132#10#131#10#131" reads as 2 fields, 1
        // operator and 1 value. An empty list counts as 0, as the Select case shows.
        const Caso casos[] = {
            {[&] { b->DeleteRow("UNION", "ID\tZ", "1", "="); },
             c + ".DeleteRow]: \n\rFields,Operators y Values deben \n\rla misma cantidad de tokens #10#132#10#131#10#131#10#13",
             true},
            {[&] { b->UpdateRow("UNION", "ID", "a", "ID", "1\t2", "="); },
             c + ".UpdateRow]: \n\rWFields,WOperators y WValues deben \n\rla misma cantidad de tokens "
                 "#10#131#10#131#10#132#10#13",
             true},
            {[&] { b->UpdateRow("UNION", "ID", "a", "ID\tZ", "1", "="); },
             c + ".UpdateRow]: \n\rSFields y SValues deben tener \n\rla misma cantidad de tokens \n\r2#10#131#10#13", true},
            {[&] { b->Select("UNION", "", "ID", "", "="); },
             c + ".Select]: \n\rFields,Operators y Values deben \n\rla misma cantidad de tokens #10#130#10#131#10#130#10#13",
             true},
            {[&] { b->Select("UNION", "ID", "ID", "1", "<>"); }, "El operador <> NO está definido.", false},
            {[&] { b->CreateTable("UNION", "ID\t% APERTURA\t"); },
             "\n\rNo se pudo ejecutar el comando:\n\rcreate table \"UNION\"( \"ID\" varchar(255), \"% APERTURA\" "
             "varchar(255))",
             false},
        };
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.mensaje);
            try {
                caso.llamada();
                ADD_FAILURE() << "(sin error)";
            } catch (const std::exception& e) {
                const std::string texto = e.what();
                // Only the end is compared, which leaves the text in front of it free to differ
                // between back ends.
                EXPECT_TRUE(texto.ends_with(caso.mensaje)) << texto;
                EXPECT_EQ(t.esErrorListas(e), caso.listas);
            }
        }
        // Repeats the failure of the last case to check the other end of the message and the
        // exception type. Any other type escapes this try and fails the test.
        try {
            b->CreateTable("UNION", "ID\t");
            ADD_FAILURE();
        } catch (const DDLException& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(c + ".Command]:\n\r")) << e.what();
        }
        // Two values for a one-column table. Firebird's message must quote the statement with one
        // "?" per value, while for SQLite it is enough that the engine's own count appears.
        const std::string insercion = Mensaje([&] { b->InsertRow("UNION", "1\t2"); });
        if (t.tipo == std::string(TDAOGenerico::kInterBase)) {
            EXPECT_TRUE(insercion.starts_with("[TBaseDatosInterbase.InsertRow]:\n\rConsulta: \n\rinsert into \"UNION\"\n"
                                              "values(\n?,\n?)\n\rMensaje: "))
                << insercion;
        } else {
            EXPECT_NE(insercion.find("2 values"), std::string::npos) << insercion;
        }
        b->Disconnect();
    }
}

// A save that alternates tables row by row keeps each table's statement ready: every row keeps
// its table, order and value, whatever its length, after a refused row and after the table is
// made anew; tables defined in a row are usable by the next statement.
TEST_F(BaseDatosSQLTest, FilasAlternadasEntreTablasConservanOrdenYValores) {
    // 255 characters but 510 bytes in UTF-8, so it fits a varchar(255) only if the limit is
    // counted in characters.
    std::string acentos;
    for (int i = 0; i < 255; ++i) acentos += "é";
    const V valores = {"", "ñandú €", std::string(255, 'a'), acentos, "x\"y'z"};
    for (const TTipoBase& t : kTiposBase) {
        SCOPED_TRACE(t.tipo);
        const std::string archivo = NuevoArchivo(t, "f.db");
        auto b = Abrir(t, archivo, true);
        b->CreateTable("A", "V\tN\t");
        b->CreateTable("B", "V\t");
        b->CreateTable("C", "V\t");
        // B receives the values in reverse, so in the first turn A gets the empty text, B the
        // quoted one and C "0". A statement or length carried over from another table or row would
        // show up in the final comparison.
        for (size_t i = 0; i < valores.size(); ++i) {
            b->InsertarValores("A", {valores[i], std::to_string(i)});
            b->InsertarValores("B", {valores[valores.size() - 1 - i]});
            b->InsertarValores("C", {std::to_string(i)});
        }
        if (t.tipo == std::string(TDAOGenerico::kInterBase)) {
            // Longer than the column, in characters or beyond its bytes.
            for (const std::string& largo : {std::string(256, 'x'), std::string(1100, 'x'), acentos + "é"}) {
                // 256 letters exceed the column by one character. 1100 also exceed the 1020 bytes
                // that 255 characters can take at four bytes each. The accented text is 256
                // characters in only 512 bytes, so a check on bytes alone would let it through.
                // SQLite does not enforce the declared length, hence the condition.
                const std::string mensaje = Mensaje([&] { b->InsertarValores("B", {largo}); });
                EXPECT_NE(mensaje.find("truncation"), std::string::npos) << mensaje;
            }
        }
        b->InsertarValores("B", {"fin"});
        b->DropTable("C");
        // The new C has two columns and V is now the second, so an insert statement kept from the
        // old table would no longer match it.
        b->CreateTable("C", "W\tV\t");
        EXPECT_EQ(Nombres(std::move(*b->GetCampos("C"))), (V{"W", "V"}));
        b->InsertarValores("C", {"1", "nuevo"});
        b->Disconnect();
        // Reading through a second connection proves that the rows reached the file.
        auto leida = Abrir(t, archivo);
        EXPECT_EQ(Columna(std::move(*leida->SelectAll("A")), 1), valores);
        EXPECT_EQ(Columna(std::move(*leida->SelectAll("A")), 2), (V{"0", "1", "2", "3", "4"}));
        V inversos(valores.rbegin(), valores.rend());
        inversos.push_back("fin");
        EXPECT_EQ(Columna(std::move(*leida->SelectAll("B")), 1), inversos);
        EXPECT_EQ(Columna(std::move(*leida->SelectAll("C")), 2), V{"nuevo"});
        leida->Disconnect();
    }
}

// Firebird stores valid UTF-8 texts byte for byte, a null byte included, and refuses other bytes
// and texts longer than the column in any column, whatever rows came before, with the message
// of the engine's conversion of a statement's value.
TEST_F(BaseDatosSQLTest, FirebirdRechazaTextosQueNoSonUtf8OLargosConElMensajeDelMotor) {
    const TTipoBase& t = kTiposBase[1];
    const std::string archivo = NuevoArchivo(t, "u.gdb");
    auto b = Abrir(t, archivo, true);
    b->CreateTable("A", "V\tW\t");
    // The explicit length keeps the null byte; built from the literal alone, the string would end
    // at "x".
    const V validos = {"ñandú €", std::string("x\0y", 3)};
    b->InsertarValores("A", {validos[0], "1"});
    std::string largo;
    for (int i = 0; i < 256; ++i) largo += "é";
    // The first literal is split because "\xffb" would be read as one longer hexadecimal escape.
    // The second has a valid "é" and then ends in a lead byte with no continuation.
    const struct {
        std::string valor, mensaje;
    } casos[] = {{"a\xff" "b", "Malformed string"},
                 {"\xc3\xa9t\xc3", "Malformed string"},
                 {std::string(256, 'x'), "string right truncation"},
                 {largo, "string right truncation"}};
    for (const auto& caso : casos) {
        // Each bad value is tried in both columns beside a good one, so a check limited to the
        // first column would be noticed.
        for (size_t c = 0; c < 2; ++c) {
            V fila = {"ok", "ok"};
            fila[c] = caso.valor;
            const std::string mensaje = Mensaje([&] { b->InsertarValores("A", fila); });
            EXPECT_NE(mensaje.find("Mensaje: Dynamic SQL Error\nSQL error code = -303\n"), std::string::npos) << mensaje;
            EXPECT_NE(mensaje.find(caso.mensaje), std::string::npos) << mensaje;
        }
    }
    b->InsertarValores("A", {validos[1], "2"});
    b->Disconnect();
    auto leida = Abrir(t, archivo);
    // Exactly the two valid rows remain: none of the eight refused ones left anything behind, and
    // the insert after them still worked.
    EXPECT_EQ(Columna(std::move(*leida->SelectAll("A")), 1), validos);
    leida->Disconnect();
}

TEST(MatrizConsulta, VistaDeSoloLectura) {
    // The cells fill the rows from left to right: (a, 1), (b, 2), (c, 3).
    TConsultaSQL consulta(2, {"a", "1", "b", "2", "c", "3"});
    TMatrizConsultaADO vista(consulta);
    TMatrizConsultaInterbase ib(consulta);
    // MoveTo(0) leaves the cursor on the second row, as the "b" below shows. Asking for the number
    // of rows in between must not move it.
    ib.MoveTo(0);
    EXPECT_EQ(ib.GetCelda(1), "b");
    EXPECT_EQ(ib.GetNumFilas(), 3);
    EXPECT_EQ(ib.GetCelda(2), "2");
    EXPECT_EQ(ib.GetNumColumnas(), 2);
    TMatriz otra;
    EXPECT_EQ(Mensaje([&] { vista.SetCelda(1, 1, "x"); }), "ADOQuery no writable");
    EXPECT_EQ(Mensaje([&] { vista.SetNumFilas(1); }), "ADOQuery no writable");
    EXPECT_EQ(Mensaje([&] { vista.Cargar(otra); }), "ADOQuery no writable");
    EXPECT_EQ(Mensaje([&] { ib.SetNumColumnas(1); }), "Query no writable");
    EXPECT_EQ(Mensaje([&] { ib.SetCelda(1, 1, "x"); }), "Query no writable");
    EXPECT_EQ(Mensaje([&] { ib.Cargar(otra); }), "ADOQuery no writable");
    // The views refuse to be changed but can serve as the source of an ordinary matrix.
    otra.Cargar(ib);
    EXPECT_EQ(otra.GetNumFilas(), 3);
    ib.Liberar();
    EXPECT_EQ(ib.GetNumFilas(), 0);
}

TEST_F(BaseDatosSQLTest, ConexionesQueFallanNoCreanNadaNiMuestranLaClave) {
    const std::string basura = Escribir("basura.db", "no es una base de datos");
    for (const TTipoBase& t : kTiposBase) {
        SCOPED_TRACE(t.tipo);
        // A valid database of the opposite engine, which must be refused just like a missing file
        // or plain text.
        const std::string otroTipo = NuevoArchivo(t.tipo == std::string(TDAOGenerico::kAccess) ? kTiposBase[1]
                                                                                                : kTiposBase[0],
                                                  "otro.db");
        for (const std::string& archivo : {Ruta("falta.db"), basura, otroTipo}) {
            SCOPED_TRACE(archivo);
            const std::string antes = Leer(archivo);
            try {
                Abrir(t, archivo);
                ADD_FAILURE();
            } catch (const ConexionException& e) {
                const std::string texto = e.what();
                EXPECT_TRUE(texto.starts_with(t.prefijoConexion)) << texto;
                EXPECT_TRUE(texto.ends_with("\n\rNo se pudo establecer la conexion a DB")) << texto;
                EXPECT_NE(texto.find("ConnectionString: "), std::string::npos);
                EXPECT_NE(texto.find(archivo), std::string::npos);
                EXPECT_EQ(texto.find("s3cr3t"), std::string::npos);
            }
            // Compared inside EXPECT_TRUE so that a failure does not print the bytes of a whole
            // database.
            EXPECT_TRUE(Leer(archivo) == antes);
        }
        // SQLite by default creates a missing file when it opens it, so this has to be prevented
        // explicitly.
        EXPECT_FALSE(std::filesystem::exists(Ruta("falta.db")));
        // The next back end uses the same name for a file of the other kind.
        std::filesystem::remove(otroTipo);
    }
    EXPECT_EQ(TBaseDatosAccess::CadenaConexion("r.mdb", "t", "u"),
              "Provider=Microsoft.Jet.OLEDB.4.0;User ID=u;Data Source=r.mdb;Mode=Share Deny None;"
              "Extended Properties=\"\";Persist Security Info=False;Jet OLEDB:System database=t;"
              "Jet OLEDB:Registry Path=\"\";Jet OLEDB:Database Password=\"\";Jet OLEDB:Engine");
}

TEST_F(BaseDatosSQLTest, ParametrosIncompletos) {
    const std::string mdb = NuevoArchivo(kTiposBase[0], "p.mdb");
    const std::string gdb = NuevoArchivo(kTiposBase[1], "p.gdb");
    auto access = TBaseDatosAccessFabrica::GetInstance().CrearBaseDatos("\t", *TListaOrdenadaFabrica::GetInstance());
    // Access needs four tokens. Three are refused by the tokenizer, while a final tab supplies an
    // empty fourth one and the connection succeeds.
    EXPECT_THROW(access->Connect(mdb + "\tt\tu"), TokenizerException);
    access->Connect(mdb + "\tt\tu\t");
    auto ib = TBaseDatosInterbaseFabrica::GetInstance().CrearBaseDatos("\t", *TListaOrdenadaFabrica::GetInstance());
    try {
        ib->Connect(gdb);
        ADD_FAILURE();
    } catch (const ConexionException& e) {
        EXPECT_NE(std::string(e.what()).find("ConnectionString: Database=" + gdb + ";User_Name=\n\r"), std::string::npos)
            << e.what();
    }
    // The same object connects after its failed attempt. A user without a password is enough here,
    // whereas the path alone was not.
    ib->Connect(gdb + "\tSYSDBA");
    EXPECT_EQ(ib->GetTablas()->Count(), 0);
}

TEST_F(BaseDatosSQLTest, GuardadoSinDesconectarDejaElArchivoComoEstaba) {
    for (const TTipoBase& t : kTiposBase) {
        SCOPED_TRACE(t.tipo);
        const std::string archivo = NuevoArchivo(t, "g.db");
        auto primera = Abrir(t, archivo, true);
        primera->CreateTable("T", "ID\t");
        primera->InsertRow("T", "1");
        primera->Disconnect();
        const std::string guardado = Leer(archivo);
        // The unconfirmed save must come first: it is compared with the bytes in guardado, which
        // the confirmed one replaces.
        for (const bool confirmar : {false, true}) {
            auto b = Abrir(t, archivo, true);
            b->DropTable("T");
            b->CreateTable("T", "ID\t");
            b->InsertRow("T", "2");
            if (confirmar) b->Disconnect();
            // Destroying the connection without Disconnect must undo everything, the dropped table
            // included, and release the file before it is read.
            b.reset();
            if (!confirmar) {
                EXPECT_TRUE(Leer(archivo) == guardado);
            }
            EXPECT_EQ(Columna(std::move(*Abrir(t, archivo)->SelectAll("T")), 1), V{confirmar ? "2" : "1"});
        }
        // Only the database itself may remain in the folder, with no journal or working copy
        // beside it. Removing it afterwards keeps this count at 1 for the next back end.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta_), {}), 1);
        std::filesystem::remove(archivo);
    }
}

}  // namespace
