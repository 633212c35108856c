/*
 * Tests the data-access base class through a small subclass that declares two tables and supplies
 * the rows each test picks. A save collects the declared tables and rows from the subclass and
 * writes them to a text file or a database; a second object then opens the result, so nothing read
 * comes from the writer's memory. Failing saves must leave the earlier file as it was. The static
 * helpers for paths and parameter texts are checked without any file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/Tokenizer.h"
#include "persistencia/DAOGenerico.h"
#include "tests/logica/utilidades/MensajePrueba.h"
#include "tests/persistencia/BasesDeDatosPrueba.h"
#include "tests/persistencia/CarpetaTemporal.h"

namespace {

// A data-access object with two tables whose rows the test chooses.
class TDAOPrueba : public TDAOGenerico {
public:
    // The rows go to UNO only; DOS stays empty and is still written with its header.
    std::vector<std::vector<std::string>> filasUno;
    int crearTablasLlamadas = 0;

protected:
    void CrearTablas() override {
        ++crearTablasLlamadas;
        DeclararTabla("UNO", {"ID", "VALOR"});
        DeclararTabla("DOS", {"ID"});
    }
    void GuardarDatos() override {
        // Rows are passed on unchecked, so a test can hand the store a value it must refuse.
        for (const auto& fila : filasUno) InsertarFila("UNO", fila);
    }
};

using DAOGenericoTest = CarpetaTemporal;

TEST(DAOGenericoRutas, PathUtilities) {
    EXPECT_EQ(TDAOGenerico::AgregarExtension("red1", "red"), "red1.red");
    EXPECT_EQ(TDAOGenerico::AgregarExtension("a.red", "red"), "a.red");
    // The extension is compared with regard to case, so .RED doesn't count as red and gets a
    // second ending. An empty name stays empty.
    EXPECT_EQ(TDAOGenerico::AgregarExtension("a.RED", "red"), "a.RED.red");
    EXPECT_EQ(TDAOGenerico::AgregarExtension("", "red"), "");
    EXPECT_TRUE(TDAOGenerico::EmpiezaCon("ab", "abc"));
    EXPECT_FALSE(TDAOGenerico::EmpiezaCon("AB", "abc"));

    struct Caso {
        const char* ruta;
        const char* directorio;
        const char* nombre;
        const char* sinExtension;
    };
    const Caso casos[] = {
        {"C:\\d\\net.red", "C:\\d", "net.red", "C:\\d\\net"},
        {"C:\\d\\net.b.red", "C:\\d", "net.b.red", "C:\\d\\net.b"},
        {"/d/e/net.red", "/d/e", "net.red", "/d/e/net"},
        {"d/e\\net", "d/e", "net", ""},
        {"net.red", "", "net.red", "net"},
        {"d\\e\\", "d", "e", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruta);
        EXPECT_EQ(TDAOGenerico::GetDirectorio(c.ruta), c.directorio);
        EXPECT_EQ(TDAOGenerico::NombreArchivo(c.ruta), c.nombre);
        EXPECT_EQ(TDAOGenerico::QuitarExtension(c.ruta), c.sinExtension);
    }
    EXPECT_THROW(TDAOGenerico::NombreArchivo(""), TokenizerException);
}

TEST_F(DAOGenericoTest, SavesDeclaredTablesAndReadsThemBack) {
    TDAOPrueba dao;
    // The tables are declared before any save, and the two saves below use the same declarations,
    // so the call count stays at 1.
    EXPECT_EQ(dao.GetTablasDeclaradas().size(), 2u);
    EXPECT_EQ(dao.GetTablasDeclaradas()[0]->GetCampos(), "ID\tVALOR\t");
    // The old file holds another table, VIEJA. Saving replaces the whole content, so the reader
    // below can't find it.
    const std::string archivo = Escribir("d.txt", "[VIEJA]\r\n<X>\r\n[FIN VIEJA]\r\n\r\n");
    dao.filasUno = {{"1", "uno"}, {"2", ""}};
    dao.NuevaTextoPlano(archivo);
    const std::string primera = Leer(archivo);
    EXPECT_EQ(primera, "[UNO]\r\n<ID\tVALOR>\r\n1\tuno\r\n2\t\r\n[FIN UNO]\r\n\r\n[DOS]\r\n<ID>\r\n[FIN DOS]\r\n\r\n");
    dao.NuevaTextoPlano(archivo);
    EXPECT_EQ(Leer(archivo), primera);
    EXPECT_EQ(dao.crearTablasLlamadas, 1);

    TDAOPrueba lector;
    lector.AbrirTextoPlano(archivo);
    EXPECT_TRUE(lector.ExisteTabla("UNO"));
    EXPECT_FALSE(lector.ExisteTabla("uno"));
    auto uno = lector.GetTabla("UNO");
    EXPECT_EQ(uno->GetNumFilas(), 2);
    try {
        lector.GetTabla("VIEJA");
        FAIL();
    } catch (const NalvoError& e) {
        EXPECT_STREQ(e.what(), "La tabla VIEJA no esta en la Base de Datos");
    }
}

TEST_F(DAOGenericoTest, FailedSaveLeavesTheOldFile) {
    const std::string archivo = Escribir("d.txt", "viejo");
    TDAOPrueba dao;
    // A tab inside a value would read back as one more column, so the save has to refuse it. The
    // message names the row, counted from 1, and the column.
    dao.filasUno = {{"1", "uno"}, {"2", "con\ttabulador"}};
    try {
        dao.NuevaTextoPlano(archivo);
        FAIL();
    } catch (const NalvoError& e) {
        EXPECT_NE(std::string(e.what()).find("tabla UNO, fila 2, columna VALOR"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Leer(archivo), "viejo");
    // The folder falta doesn't exist, and saving reports an error instead of creating it.
    EXPECT_THROW(dao.NuevaTextoPlano(Ruta("falta/d.txt")), NalvoError);
}

TEST(DAOGenericoParametros, DatabaseParameterTexts) {
    // An empty password keeps its place: the tab after the user stays at the end.
    EXPECT_EQ(TDAOGenerico::ParametrosAccess("r.mdb", "t", "u", ""), "r.mdb\tt\tu\t");
    EXPECT_EQ(TDAOGenerico::ParametrosInterBase("r.gdb", "u", "p"), "r.gdb\tu\tp");
}

using DAOGenericoBasesDeDatos = BasesDeDatosPrueba;

TEST_F(DAOGenericoBasesDeDatos, SavingAgainReplacesAndAFailedSaveChangesNothing) {
    for (const TTipoBase& t : kTiposBase) {
        SCOPED_TRACE(t.tipo);
        const std::string archivo = NuevoArchivo(t, "d.db");
        TDAOPrueba dao;
        dao.filasUno = {{"1", "uno"}, {"2", ""}};
        dao.GuardarEnBaseDatos(t.Parametros(archivo), t.tipo);
        dao.filasUno.push_back({"3", "tres"});
        // Saves three rows over the earlier two. The reader below must find 3 and not 5, so a save
        // replaces the rows instead of adding to them.
        dao.GuardarEnBaseDatos(t.Parametros(archivo), t.tipo);
        const std::string guardado = Leer(archivo);
        dao.filasUno.push_back({"4", "con\ttabulador"});
        EXPECT_NE(Mensaje([&] { dao.GuardarEnBaseDatos(t.Parametros(archivo), t.tipo); }), "(sin error)");
        // Comparing inside EXPECT_TRUE keeps the bytes of two database files out of the failure
        // message.
        EXPECT_TRUE(Leer(archivo) == guardado);
        EXPECT_THROW(dao.GetTabla("UNO"), NalvoError);

        TDAOPrueba lector;
        lector.AbrirBaseDatos(t.Parametros(archivo), t.tipo);
        EXPECT_TRUE(lector.ExisteTabla("DOS"));
        EXPECT_FALSE(lector.ExisteTabla("uno"));
        auto uno = lector.GetTabla("UNO");
        ASSERT_EQ(uno->GetNumFilas(), 3);
        // Rows and columns count from 1, so this is the row saved as 2 with an empty value, which
        // has to come back as an empty text.
        uno->MoveTo(2);
        EXPECT_EQ(uno->GetCelda(1), "2");
        EXPECT_EQ(uno->GetCelda(2), "");
        // The connection ends before the file is removed, and the removal frees the name for the
        // next kind.
        lector.Desconectar();
        std::filesystem::remove(archivo);
    }
}

}  // namespace
