/*
 * Checks the tables that TTablasRed builds from a small network: plain listings, map matrices with
 * a value range, result and time tables, and the text export. A test usually changes the fixture's
 * network, sets display units in the TControlVariable singleton, fills a TMatriz and compares its
 * cells as text. Quantities go into the network in SI, so an expected cell is that quantity after
 * unit conversion and whatever rounding its column applies. Rows count from 1 and columns from 0,
 * and GetNumColumnas gives the index of the last column. Units and clock are process-wide state,
 * so a test has to set them before it asks for a table.
 */
#include "logica/red/TablasRed.h"

#include <filesystem>
#include <functional>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/red/ControlVariable.h"
#include "logica/red/PosicionesMapa.h"
#include "logica/red/Nodo.h"
#include "logica/red/Tanque.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/Matriz.h"
#include "tests/logica/red/RedCompletaPrueba.h"

namespace {

class TablasRedTest : public RedCompletaPrueba {
protected:
    // Display units and calculation mode live in a singleton that outlives the fixture. Resetting
    // it both before and after a test keeps one test's units from changing the numbers another one
    // expects.
    TablasRedTest() { TControlVariable::GetInstance().Restablecer(); }
    ~TablasRedTest() override { TControlVariable::GetInstance().Restablecer(); }

    // Reads one cell by column C (from 0) and row F (from 1). The matrix reads from its current
    // row, so MoveTo must come first; this is why M is not const, and the matrix stays on row F
    // afterwards.
    static std::string Celda(TMatriz& M, int C, int F) {
        M.MoveTo(F);
        return M.GetCelda(C);
    }
    // Builds a fresh TTablasRed over the fixture's network on each call, so nothing carries over
    // between calls except what the network and the singletons hold. Decimales is the table
    // precision, which some columns do not follow.
    TTablasRed Tablas(int Decimales = 3) { return TTablasRed(*red, patrones, Decimales); }
};

TEST_F(TablasRedTest, TablaNodosColumnasYFormatos) {
    auto* n2 = red->GetNodo("N2");
    // Only N2 gets a pattern. Its column 5 must then show the pattern's name, MEDIO for "2", while
    // N1, left as the fixture built it, shows CONSTANTE.
    n2->SetPatron("2");
    n2->SetCoeficienteEmisor(0.5);
    TMatriz m;
    Tablas(2).GetTablaNodos(red->GetListaNodos(), m);
    ASSERT_EQ(m.GetNumFilas(), 4);
    EXPECT_EQ(m.GetNumColumnas(), 7);
    EXPECT_EQ(Celda(m, 0, 2), "N2");
    EXPECT_EQ(Celda(m, 1, 2), "100");
    EXPECT_EQ(Celda(m, 5, 2), "MEDIO");
    EXPECT_EQ(Celda(m, 5, 1), "CONSTANTE");
    EXPECT_EQ(Celda(m, 0, 4), "N4");
}

TEST_F(TablasRedTest, NodoConPatronDesconocidoNombraElNodo) {
    // The fixture has no pattern "99", so the table fails when it reaches N3.
    red->GetNodo("N3")->SetPatron("99");
    TMatriz m;
    const std::string mensaje = Mensaje([&] { Tablas().GetTablaNodos(red->GetListaNodos(), m); });
    // rfind with start position 0 can only match at the beginning, so comparing it with 0 is a
    // "starts with" test. The message has to lead with the failing node, so the user knows which
    // one to correct.
    EXPECT_EQ(mensaje.rfind("Id: N3", 0), 0u) << mensaje;
    // The error does not roll the table back: rows written before N3 are still there, so after a
    // failure the caller holds a partly filled matrix.
    EXPECT_EQ(Celda(m, 0, 2), "N2");
}

TEST_F(TablasRedTest, TablaTubosIncluyeValvulasYBombas) {
    // Long decimals show that columns have their own precision. With a table precision of 3,
    // 123.4567891 still appears as 123.456789 and 0.123456 as 0.1235.
    red->GetTubo("P2")->SetValores(0.2, 123.4567891, 1e-4, 0.123456);
    red->GetTubo("P4")->SetAbierto(false);
    TMatriz m;
    Tablas().GetTablaTubos(red->GetListaTubos(), m);
    // The twelve rows cover valves and the pump as well as plain pipes, since they all come from
    // the same pipe list.
    EXPECT_EQ(m.GetNumFilas(), 12);
    EXPECT_EQ(m.GetNumColumnas(), 9);
    // Rows are looked up by ID, so the test does not depend on the order of the pipe list. Zero
    // means not found, because rows start at 1.
    int p2 = 0, p4 = 0, b1 = 0;
    for (int i = 1; i <= m.GetNumFilas(); ++i) {
        const std::string id = Celda(m, 0, i);
        if (id == "P2") p2 = i;
        if (id == "P4") p4 = i;
        if (id == "B1") b1 = i;
    }
    ASSERT_GT(p2, 0);
    ASSERT_GT(b1, 0);
    EXPECT_EQ(Celda(m, 1, p2), "N1");
    EXPECT_EQ(Celda(m, 2, p2), "N2");
    EXPECT_EQ(Celda(m, 4, p2), "123.456789");
    EXPECT_EQ(Celda(m, 6, p2), "0.1235");
    EXPECT_EQ(Celda(m, 7, p2), "ABIERTO");
    EXPECT_EQ(Celda(m, 7, p4), "CERRADO");
}

TEST_F(TablasRedTest, TablaEmisoresSoloConCoeficienteYSinCambiarUnidad) {
    red->GetNodo("N2")->SetCoeficienteEmisor(0.002);
    auto& variables = TControlVariable::GetInstance();
    // The unit is noted before the call and compared after it. The emitter table shows 0.002 as 2,
    // a factor of 1000, and must do so without leaving another unit selected for the rest of the
    // program.
    const std::string unidad = variables.GetUnidad("NODO", "Coeficiente_Emisor");
    TMatriz m;
    Tablas().GetTablaEmisores(red->GetListaNodos(), m);
    // The other three nodes have no emitter coefficient set here, so they get no row. The row's
    // own ID is the node's with the prefix "Emisor_".
    ASSERT_EQ(m.GetNumFilas(), 1);
    EXPECT_EQ(Celda(m, 0, 1), "Emisor_N2");
    EXPECT_EQ(Celda(m, 1, 1), "N2");
    EXPECT_EQ(Celda(m, 2, 1), "2");
    EXPECT_EQ(variables.GetUnidad("NODO", "Coeficiente_Emisor"), unidad);
}

// Returns the whole file as it is on disk. Binary mode matters because a text-mode read on Windows
// would turn "\r\n" into "\n" and hide the line endings under test. A file that cannot be opened
// gives an empty string, and the stream is closed on return, so the caller can delete the file.
std::string LeerArchivo(const std::filesystem::path& Archivo) {
    std::ifstream f(Archivo, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST_F(TablasRedTest, ExportarResultadosTiempoUnaLineaPorNodo) {
    TSimulacion::GetInstance().SetInicioTexto("06:00");
    TSimulacion::GetInstance().SetPasoTexto("01:00");
    // A duration of zero still leaves one step, the start itself, so the export has a single hour
    // column, 06:00.
    TSimulacion::GetInstance().SetDuracionTexto("00:00");
    ASSERT_EQ(TSimulacion::GetInstance().GetNumPasos(), 1);
    const auto archivo = std::filesystem::temp_directory_path() / "tablas_exportar.txt";
    Tablas().ExportarResultadosTiempo(archivo, "NODO", "DEMANDA_BASE");
    const std::string texto = LeerArchivo(archivo);
    // The text is already in memory, so the file goes before the checks and none is left behind
    // when one fails.
    std::filesystem::remove(archivo);
    // The expected text is built with the same conversion and formatting calls, from N1's base
    // demand of 0.01 in SI, so the check holds whatever the default display unit is.
    const std::string demanda =
        FormatearReal(TControlVariable::GetInstance().ConvertirDesdeSI("NODO", "DEMANDA_BASE", 0.01));
    EXPECT_EQ(texto.rfind("Id - Hora\t06:00\t\r\n", 0), 0u) << texto;
    // The search starts with the previous line's "\r\n" so that N1 is matched as the first field
    // of a line. Each value is followed by a tab, the last one included.
    EXPECT_NE(texto.find("\r\nN1\t" + demanda + "\t\r\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find("\r\nN4\t0\t\r\n"), std::string::npos) << texto;
}

TEST_F(TablasRedTest, ExportarSinElementosSoloCabecera) {
    TRed vacia("Vacia", TListaOrdenadaFabrica::GetInstance());
    const auto archivo = std::filesystem::temp_directory_path() / "tablas_exportar_vacia.txt";
    TTablasRed(vacia, patrones, 3).ExportarResultadosTiempo(archivo, "NODO", "DEMANDA_BASE");
    const std::string texto = LeerArchivo(archivo);
    std::filesystem::remove(archivo);
    EXPECT_EQ(texto.rfind("Id - Hora\t", 0), 0u) << texto;
    // Hours are the only text here that would contain a colon, so its absence shows that a network
    // without elements gets no hour columns.
    EXPECT_EQ(texto.find(':'), std::string::npos) << texto;
    // find returns the first line break. Finding it two characters before the end means the header
    // is the only line.
    EXPECT_EQ(texto.find("\r\n"), texto.size() - 2) << texto;
}

}  // namespace

namespace {

TEST_F(TablasRedTest, MatrizNodosRangoEInfinito) {
    // An infinite demand has to show in its cell as "Infinito" yet stay out of the range, or the
    // map's colour scale would have no usable upper limit.
    red->GetNodo("N3")->SetDemandaBase(std::numeric_limits<double>::infinity());
    double mayor = 0, menor = 0;
    auto& variables = TControlVariable::GetInstance();
    // mayor and menor are filled through references and hold the largest and smallest finite value
    // in display units. Here that is the converted 0.02 and 0, with N3 skipped.
    std::unique_ptr<TMatriz> m = Tablas().GetMatrizNodosVariable("DEMANDA_BASE", mayor, menor);
    ASSERT_EQ(m->GetNumFilas(), 4);
    EXPECT_EQ(Celda(*m, 5, 2), "N2");
    EXPECT_EQ(Celda(*m, 1, 2), "100");
    EXPECT_EQ(Celda(*m, 4, 3), "Infinito");
    EXPECT_DOUBLE_EQ(mayor, variables.ConvertirDesdeSI("NODO", "DEMANDA_BASE", 0.02));
    EXPECT_DOUBLE_EQ(menor, 0);
    // "ID" is refused as a map variable because it has no numeric range. The matrix already
    // carries it in column 5.
    const std::string mensaje = Mensaje([&] { Tablas().GetMatrizNodosVariable("ID", mayor, menor); });
    EXPECT_EQ(mensaje.rfind("ID ya no es propiedad valida", 0), 0u) << mensaje;
}

// A map table kept by the caller is cleared before it is filled: over a bigger table full of
// old cells it ends as a new table, cell by cell, units other than SI included.
TEST_F(TablasRedTest, MatrizGuardadaQuedaComoUnaNueva) {
    // Only the X of junctions is changed to kilometres, so N2's 100 metres must read 0.1 in both
    // the kept and the new matrix.
    TControlVariable::GetInstance().SetUnidad("UNION", "X", "Kilometros");
    double mayor = 0, menor = 0;
    TMatriz nodos, tubos;
    for (TMatriz* m : {&nodos, &tubos}) {
        // 12 columns and 30 rows exceed what either table needs, so a row, column or cell left
        // from before would show up as a size difference or as "viejo".
        m->SetNumColumnas(12);
        m->SetNumFilas(30);
        for (int c = 0; c <= 12; ++c)
            for (int f = 1; f <= 30; ++f) m->SetCelda(c, f, "viejo");
    }
    Tablas().GetMatrizNodosVariable("DEMANDA_BASE", mayor, menor, nodos);
    Tablas().GetMatrizTubosVariable(red->GetListaTubos(), "DIAMETRO", mayor, menor, tubos);
    const std::unique_ptr<TMatriz> nodosNueva = Tablas().GetMatrizNodosVariable("DEMANDA_BASE", mayor, menor);
    const std::unique_ptr<TMatriz> tubosNueva =
        Tablas().GetMatrizTubosVariable(red->GetListaTubos(), "DIAMETRO", mayor, menor);
    const std::pair<TMatriz*, TMatriz*> pares[] = {{&nodos, nodosNueva.get()}, {&tubos, tubosNueva.get()}};
    for (const auto& [guardada, nueva] : pares) {
        // The sizes are asserted first because the loops below use the new matrix's limits to read
        // the kept one.
        ASSERT_EQ(guardada->GetNumFilas(), nueva->GetNumFilas());
        ASSERT_EQ(guardada->GetNumColumnas(), nueva->GetNumColumnas());
        for (int f = 1; f <= nueva->GetNumFilas(); ++f)
            for (int c = 0; c <= nueva->GetNumColumnas(); ++c)
                EXPECT_EQ(Celda(*guardada, c, f), Celda(*nueva, c, f)) << "columna " << c << ", fila " << f;
    }
    EXPECT_EQ(Celda(nodos, 1, 2), "0.1");
}

// Given a positions array, each map matrix puts the positions there as numbers, the very numbers
// its text cells would show, and leaves those cells empty; every other cell and the range are the
// text table's, over a kept table full of old cells too.
TEST_F(TablasRedTest, MatricesConPosicionesNumericas) {
    auto& variables = TControlVariable::GetInstance();
    variables.SetCalculoEstatico();
    variables.SetUnidad("UNION", "X", "Kilometros");
    variables.SetUnidad("EMBALSE", "Y", "Kilometros");
    // Coordinates with long fractions, one of them tiny and negative, would reveal any difference
    // in rounding or unit conversion between the text cells and the numeric array.
    red->GetNodo("N2")->SetX(1234567.891234567);
    red->GetNodo("N3")->SetY(7654321.123456789);
    red->GetTanquePorID("T1")->SetX(-0.000123456789);
    using TLlenar = std::function<void(TMatriz&, TPosicionesMapa*)>;
    // All six lambdas write the range into these two variables, so a result must be copied before
    // the next call replaces it.
    double mayor = 0, menor = 0;
    // One entry per map matrix. posiciones is the number of position columns, starting at column
    // 1: three for an element at one point, six for a link with two ends.
    const struct {
        const char* tipo;
        int posiciones;
        TLlenar llenar;
    } casos[] = {
        {"nodos", 3, [&](TMatriz& m, TPosicionesMapa* p) {
             Tablas().GetMatrizNodosVariable("DEMANDA_BASE", mayor, menor, m, p);
         }},
        {"tubos", 6, [&](TMatriz& m, TPosicionesMapa* p) {
             Tablas().GetMatrizTubosVariable(red->GetListaTubos(), "DIAMETRO", mayor, menor, m, p);
         }},
        {"embalses", 3,
         [&](TMatriz& m, TPosicionesMapa* p) { Tablas().GetMatrizEmbalsesVariable("LGH", mayor, menor, m, p); }},
        {"tanques", 3,
         [&](TMatriz& m, TPosicionesMapa* p) { Tablas().GetMatrizTanquesVariable("LGH", mayor, menor, m, p); }},
        {"valvulas", 6, [&](TMatriz& m, TPosicionesMapa* p) {
             Tablas().GetMatrizValvulasVariable(red->GetListaValvulas(), "CAUDAL", mayor, menor, m, p);
         }},
        {"bombas", 6, [&](TMatriz& m, TPosicionesMapa* p) {
             Tablas().GetMatrizBombasVariable(red->GetListaBombas(), "CAUDAL", mayor, menor, m, p);
         }},
    };
    for (const auto& c : casos) {
        TMatriz texto, guardada;
        // A null array asks for the plain text table, which then serves as the reference for the
        // numeric run.
        c.llenar(texto, nullptr);
        const double mayorTexto = mayor, menorTexto = menor;
        guardada.SetNumColumnas(12);
        guardada.SetNumFilas(30);
        for (int col = 0; col <= 12; ++col)
            for (int f = 1; f <= 30; ++f) guardada.SetCelda(col, f, "viejo");
        TPosicionesMapa posiciones;
        // The array arrives prepared for 40 rows, more than any of these tables has, to check that
        // filling the matrix also adjusts it to the table's own row count.
        posiciones.Vaciar(40, 6);
        c.llenar(guardada, &posiciones);
        EXPECT_EQ(mayor, mayorTexto) << c.tipo;
        EXPECT_EQ(menor, menorTexto) << c.tipo;
        ASSERT_EQ(guardada.GetNumFilas(), texto.GetNumFilas()) << c.tipo;
        ASSERT_EQ(guardada.GetNumColumnas(), texto.GetNumColumnas()) << c.tipo;
        ASSERT_GT(texto.GetNumFilas(), 0) << c.tipo;
        for (int f = 1; f <= texto.GetNumFilas(); ++f)
            for (int col = 0; col <= texto.GetNumColumnas(); ++col) {
                // Column 0 and the columns after the positions stay text in both modes. For nodes,
                // positions are columns 1 to 3; for pipes, 1 to 6.
                const bool posicion = col >= 1 && col <= c.posiciones;
                EXPECT_EQ(Celda(guardada, col, f), posicion ? "" : Celda(texto, col, f))
                    << c.tipo << ", columna " << col << ", fila " << f;
                if (posicion) {
                    // The array counts rows from 1 like the matrix but columns from 0, hence col -
                    // 1: column 4 of a pipe row is index 3. Formatting the number must give back
                    // exactly the text cell, so the array holds converted display values, not SI.
                    EXPECT_EQ(FormatearReal(posiciones.Get(f, col - 1)), Celda(texto, col, f))
                        << c.tipo << ", columna " << col << ", fila " << f;
                }
            }
        // One row past the table must be out of range even though the array was prepared for 40,
        // so a reader cannot pick up positions from an earlier, longer table.
        EXPECT_THROW(posiciones.Get(texto.GetNumFilas() + 1, 0), std::out_of_range) << c.tipo;
    }
}

TEST_F(TablasRedTest, MatrizTubosExtremosVerticesYSentido) {
    double mayor = 0, menor = 0;
    std::unique_ptr<TMatriz> m = Tablas().GetMatrizTubosVariable(red->GetListaTubos(), "DIAMETRO", mayor, menor);
    ASSERT_EQ(m->GetNumFilas(), 12);
    int p3 = 0;
    for (int i = 1; i <= m->GetNumFilas(); ++i)
        if (Celda(*m, 8, i) == "P3") p3 = i;
    ASSERT_GT(p3, 0);
    // P3 is a pipe with vertices, and the matrix marks it with -1. Flags are written as -1 for
    // true and 0 for false, also in the direction column 10.
    EXPECT_EQ(Celda(*m, 9, p3), "-1");
    const bool sentido = red->GetTubo("P3")->GetSentido();
    EXPECT_EQ(Celda(*m, 10, p3), sentido ? "-1" : "0");
    // Columns 1 to 3 are the first end and 4 to 6 the second. The direction flag decides which
    // node comes first, so the 0 and the 100 change places with it.
    EXPECT_EQ(Celda(*m, 2, p3), sentido ? "0" : "100");
    EXPECT_EQ(Celda(*m, 5, p3), sentido ? "100" : "0");
    EXPECT_GE(mayor, menor);
}

}  // namespace

namespace {

TEST_F(TablasRedTest, TablasDeEmbalsesBombasVerticesYMarcas) {
    TMatriz embalses, bombas, vertices, marcas;
    // One builder serves four tables in a row, so a call must not depend on what the previous one
    // left in it.
    auto t = Tablas();
    t.GetTablaEmbalses(*red->GetListaEmbalses(), embalses);
    t.GetTablaBombas(red->GetListaBombas(), bombas);
    t.GetTablaVertices(vertices);
    t.GetTablaMarcas(marcas);
    ASSERT_EQ(embalses.GetNumFilas(), 1);
    EXPECT_EQ(Celda(embalses, 0, 1), "E1");
    EXPECT_EQ(Celda(embalses, 1, 1), "50");
    EXPECT_EQ(Celda(embalses, 2, 1), "-100");
    ASSERT_EQ(bombas.GetNumFilas(), 1);
    EXPECT_EQ(Celda(bombas, 1, 1), "30");
    EXPECT_EQ(Celda(bombas, 4, 1),
              FormatearReal(TControlVariable::GetInstance().ConvertirDesdeSI("BOMBA", "Q1", 0.01)));
    ASSERT_EQ(vertices.GetNumFilas(), 2);
    EXPECT_EQ(Celda(vertices, 0, 2), "X2");
    EXPECT_EQ(Celda(vertices, 2, 2), "80");
    EXPECT_EQ(Celda(vertices, 4, 2), "P3");
    ASSERT_EQ(marcas.GetNumFilas(), 1);
    EXPECT_EQ(Celda(marcas, 3, 1), "Etiqueta");
}

}  // namespace

namespace {

// Finds the first row whose given column equals ID, and returns 0, never a valid row, when there
// is none. It leaves the matrix on the found row, or on the last one if the search fails. Callers
// assert a result above 0 before reading cells with it.
int FilaDe(TMatriz& M, int Columna, const std::string& ID) {
    for (int i = 1; i <= M.GetNumFilas(); ++i) {
        M.MoveTo(i);
        if (M.GetCelda(Columna) == ID) return i;
    }
    return 0;
}

// Each valve kind's table: its columns after the valve elevation, converted with the valve's
// own kind (the position of the "VRP" valve is shown in kilometres, the others in metres).
TEST_F(TablasRedTest, TablasDeValvulasPorTipo) {
    auto& variables = TControlVariable::GetInstance();
    // The position unit is changed for "VRP" alone. V1's position of 1 metre must read 0.001 while
    // the other kinds keep showing 1, which fails if a table converts with another kind's unit.
    variables.SetUnidad("VRP", "POS_VALVULA", "Kilometros");
    variables.SetUnidad("VRP", "P_OBJETIVO", "KPa");
    variables.SetUnidad("VCC", "Q_OBJETIVO", "Lps");
    variables.SetUnidad("VPG", "ALPHA", "min^2/m^5");
    variables.SetUnidad("VBP", "CAIDA_PRESION", "KPa");
    // Values go in as SI and come out converted: 98060 becomes 98.06 KPa, 0.0123456 becomes
    // 12.3456 Lps, and 7200 divided by 3600 becomes 2 min^2/m^5. BETA and GAMMA are shown as
    // given.
    red->SetValorFromObjeto("VRP", "P_OBJETIVO", "V1", 98060);
    red->SetValorFromObjeto("VCC", "Q_OBJETIVO", "V2", 0.0123456);
    red->SetValorFromObjeto("VPG", "ALPHA", "V3", 7200);
    red->SetValorFromObjeto("VPG", "BETA", "V3", 3);
    red->SetValorFromObjeto("VPG", "GAMMA", "V3", 4.5);
    red->SetValorFromObjeto("VRC", "% APERTURA", "V4", 37.5);
    red->SetValorFromObjeto("VBP", "CAIDA_PRESION", "V6", 9806);
    // columnas is the last column index, not a count: CHEQUE has columns 0 to 3 and nothing after
    // the elevation, so its value is 3 and resto is empty. The text 12.3456 keeps four decimals
    // although the table precision is 3.
    const struct {
        const char* tipo;
        const char* id;
        int columnas;
        const char* posicion;
        std::vector<std::string> resto;
    } casos[] = {
        {"VRP", "V1", 4, "0.001", {"98.06"}},
        {"VCC", "V2", 4, "1", {"12.3456"}},
        {"CHEQUE", "V5", 3, "1", {}},
        {"VPG", "V3", 6, "1", {"2", "3", "4.5"}},
        {"VRC", "V4", 5, "1", {"CONSTANTE", "37.5"}},
        {"VBP", "V6", 4, "1", {"9.806"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        TMatriz m;
        Tablas().GetTablaValvulas(caso.tipo, *red->GetListaHidraObjetos(caso.tipo), m);
        ASSERT_EQ(m.GetNumFilas(), 1);
        EXPECT_EQ(m.GetNumColumnas(), caso.columnas);
        EXPECT_EQ(Celda(m, 0, 1), caso.id);
        EXPECT_EQ(Celda(m, 1, 1), caso.tipo);
        EXPECT_EQ(Celda(m, 2, 1), caso.posicion);
        EXPECT_EQ(Celda(m, 3, 1), "0");
        // resto begins at column 4, straight after the valve elevation in column 3.
        for (std::size_t c = 0; c < caso.resto.size(); ++c) EXPECT_EQ(Celda(m, 4 + static_cast<int>(c), 1), caso.resto[c]);
    }
}

// The store's tank table and the interface's tank grid: SI columns stay SI whatever the
// display unit, and a tank that is neither inflow nor outflow shows pattern "0" and no flow.
TEST_F(TablasRedTest, TablaYGrillaDeTanques) {
    auto& variables = TControlVariable::GetInstance();
    // These units test the columns in both directions: the maximum level of 5 is converted to
    // 0.005 in both tables, the base flow stays 0.003 in both, and the concentration is converted
    // to 2 in the table but stays 0.002 in the grid.
    variables.SetUnidad("TANQUE", "NIVEL_MAX", "Kilometros");
    variables.SetUnidad("TANQUE", "CAUDAL_BASE", "Lps");
    variables.SetUnidad("TANQUE", "CONCENTRACION", "mg/litro");
    red->AddTanque("T2", "COMPENSACION", 300, 0, 10.4567, nullptr);
    // Both tanks get the same data, so any difference between their rows comes from their type. T1
    // is ENTRADA and T2 COMPENSACION.
    for (const char* id : {"T1", "T2"}) {
        TTanque* t = red->GetTanquePorID(id);
        t->SetNivelMax(5);
        t->SetNivelMin(0.5);
        t->SetCaudalBase(0.003);
        t->SetConcentracion(0.002);
        t->SetDiametro(12.5);
    }
    TMatriz tabla, grilla;
    Tablas(2).GetTablaTanques(*red->GetListaTanques(), tabla);
    Tablas(2).GetGrillaTanques(*red->GetListaTanques(), grilla);
    ASSERT_EQ(tabla.GetNumFilas(), 2);
    EXPECT_EQ(tabla.GetNumColumnas(), 14);
    const int t1 = FilaDe(tabla, 0, "T1"), t2 = FilaDe(tabla, 0, "T2");
    ASSERT_GT(t1, 0);
    ASSERT_GT(t2, 0);
    EXPECT_EQ(Celda(tabla, 1, t1), "ENTRADA");
    EXPECT_EQ(Celda(tabla, 2, t1), "200");
    // Decimals apply to some columns only: T2's 10.4567 is rounded to 10.46, while the level 0.005
    // keeps its third decimal.
    EXPECT_EQ(Celda(tabla, 4, t2), "10.46");
    EXPECT_EQ(Celda(tabla, 6, t1), "0.005");
    EXPECT_EQ(Celda(tabla, 7, t1), "0.5");
    EXPECT_EQ(Celda(tabla, 8, t1), "0.003");
    EXPECT_EQ(Celda(tabla, 9, t1), "2");
    EXPECT_EQ(Celda(tabla, 11, t1), "12.5");

    ASSERT_EQ(grilla.GetNumFilas(), 2);
    EXPECT_EQ(grilla.GetNumColumnas(), 11);
    EXPECT_EQ(Celda(grilla, 3, t2), "10.46");
    EXPECT_EQ(Celda(grilla, 4, t1), "ENTRADA");
    EXPECT_EQ(Celda(grilla, 5, t1), "0.002");
    EXPECT_EQ(Celda(grilla, 7, t1), "0.005");
    EXPECT_EQ(Celda(grilla, 9, t1), "MEDIO");
    EXPECT_EQ(Celda(grilla, 10, t1), "0.003");
    EXPECT_EQ(Celda(grilla, 9, t2), "CONSTANTE");
    // T2 does have a base flow of 0.003 set, but the grid shows 0 for a tank of this type.
    EXPECT_EQ(Celda(grilla, 10, t2), "0");
    EXPECT_EQ(Celda(grilla, 11, t1), red->GetTanquePorID("T1")->GetForma());
    EXPECT_EQ(variables.GetUnidad("TANQUE", "CAUDAL_BASE"), "Lps");
}

// A result table and a time table round the map variable to the table decimals.
TEST_F(TablasRedTest, ResultadosYTiempoRedondeados) {
    auto& variables = TControlVariable::GetInstance();
    variables.SetCalculoPeriodoExtendido();
    TSimulacion& reloj = TSimulacion::GetInstance();
    reloj.SetInicioTexto("06:00");
    reloj.SetPasoTexto("01:00");
    reloj.SetDuracionTexto("02:00");
    // The number of steps is held in two singletons. It is copied from TSimulacion, three steps
    // for two hours at one-hour intervals, so that TControlTiempo agrees with it.
    TControlTiempo::GetInstance().SetNumPasos(reloj.GetNumPasos());
    variables.SetCurrentVariable("BOMBA", "CAUDAL");
    variables.SetUnidad("BOMBA", "CAUDAL", "Lps");
    red->GetTubo("B1")->SetNumPasos(3);
    // Gives the three steps 0.0123456, 0.0246912 and 0.0370368. In Lps with two decimals, the
    // first reads 12.35 and the third 37.04. The series is sized to three steps before it is
    // written.
    for (int s = 0; s < 3; ++s) red->SetCaudalTubo("B1", s, 0.0123456 * (s + 1));

    TMatriz tiempo;
    Tablas(2).GetTablaTiempo("BOMBA", 1, tiempo);
    ASSERT_EQ(tiempo.GetNumFilas(), 3);
    EXPECT_EQ(Celda(tiempo, 0, 1), "06:00");
    EXPECT_EQ(Celda(tiempo, 1, 1), "12.35");
    EXPECT_EQ(Celda(tiempo, 0, 3), "08:00");
    EXPECT_EQ(Celda(tiempo, 1, 3), "37.04");

    TMatriz resultados;
    Tablas(2).GetTablaResultados("BOMBA", *red->GetListaHidraObjetos("BOMBA"), resultados);
    ASSERT_EQ(resultados.GetNumFilas(), 1);
    EXPECT_EQ(Celda(resultados, 0, 1), "B1");
    // A result table has one row per element and one value for it, here that of step 0.
    EXPECT_EQ(Celda(resultados, 1, 1), "12.35");
}

TEST_F(TablasRedTest, MatricesDeEmbalsesYTanques) {
    auto& variables = TControlVariable::GetInstance();
    variables.SetUnidad("EMBALSE", "X", "Kilometros");
    red->AddTanque("T2", "COMPENSACION", 300, 0, 5, nullptr);
    // T2's infinite head leaves T1 as the only finite value, so both ends of the range must equal
    // it.
    red->GetTanquePorID("T2")->SetLGH(std::numeric_limits<double>::infinity());
    red->GetTanquePorID("T1")->SetLGH(12.3456);
    double mayor = 0, menor = 0;
    std::unique_ptr<TMatriz> embalses = Tablas(2).GetMatrizEmbalsesVariable("LGH", mayor, menor);
    ASSERT_EQ(embalses->GetNumFilas(), 1);
    EXPECT_EQ(Celda(*embalses, 1, 1), "-0.1");
    EXPECT_EQ(Celda(*embalses, 4, 1), "50");
    EXPECT_EQ(Celda(*embalses, 5, 1), "E1");
    EXPECT_DOUBLE_EQ(mayor, 50);

    std::unique_ptr<TMatriz> tanques = Tablas(2).GetMatrizTanquesVariable("LGH", mayor, menor);
    ASSERT_EQ(tanques->GetNumFilas(), 2);
    EXPECT_EQ(Celda(*tanques, 5, 1), "T1");
    EXPECT_EQ(Celda(*tanques, 1, 1), "200");
    EXPECT_EQ(Celda(*tanques, 4, 1), "12.35");
    EXPECT_EQ(Celda(*tanques, 4, 2), "Infinito");
    // The range is kept unrounded, 12.3456, although the cell shows 12.35. The smallest value also
    // proves that the 50 from the reservoir call is not carried into this one.
    EXPECT_DOUBLE_EQ(mayor, 12.3456);
    EXPECT_DOUBLE_EQ(menor, 12.3456);

    const std::string mensaje = Mensaje([&] { Tablas().GetMatrizEmbalsesVariable("ID", mayor, menor); });
    // Reservoirs refuse "ID" too, but with a different message from the one for nodes, valves and
    // pumps.
    EXPECT_EQ(mensaje.find("ID ya no es propiedad valida"), std::string::npos) << mensaje;
    EXPECT_NE(mensaje, "(sin error)");
}

// Valve and pump matrices: both ends by the direction flag, the range over absolute values,
// infinite values kept out of it, and "ID" refused.
TEST_F(TablasRedTest, MatricesDeValvulasYBombas) {
    auto& variables = TControlVariable::GetInstance();
    variables.SetCalculoEstatico();
    variables.SetUnidad("VALVULA", "CAUDAL", "Lps");
    variables.SetUnidad("BOMBA", "CAUDAL", "Lps");
    // A negative, an infinite and a small positive flow in one table. The cell keeps the sign,
    // -20, while the range takes absolute values: 20 is the largest, the infinite one is skipped,
    // and valves without flow give 0 as the smallest.
    red->SetCaudalTubo("V1", 0, -0.02);
    red->SetCaudalTubo("V2", 0, std::numeric_limits<double>::infinity());
    red->SetCaudalTubo("V3", 0, 0.005);
    red->SetCaudalTubo("B1", 0, 0.0304);
    double mayor = 0, menor = 0;
    std::unique_ptr<TMatriz> v = Tablas().GetMatrizValvulasVariable(red->GetListaValvulas(), "CAUDAL", mayor, menor);
    ASSERT_EQ(v->GetNumFilas(), 6);
    EXPECT_EQ(v->GetNumColumnas(), 10);
    // Links end with the value followed by the ID: columns 9 and 10 for valves, 7 and 8 for pumps.
    const int v1 = FilaDe(*v, 10, "V1"), v2 = FilaDe(*v, 10, "V2");
    ASSERT_GT(v1, 0);
    ASSERT_GT(v2, 0);
    EXPECT_EQ(Celda(*v, 9, v1), "-20");
    EXPECT_EQ(Celda(*v, 9, v2), "Infinito");
    EXPECT_EQ(Celda(*v, 7, v2), "1");
    EXPECT_DOUBLE_EQ(mayor, 20);
    EXPECT_DOUBLE_EQ(menor, 0);
    const bool sentido = red->GetTubo("V1")->GetSentido();
    EXPECT_EQ(Celda(*v, 2, v1), sentido ? "0" : "100");
    EXPECT_EQ(Celda(*v, 5, v1), sentido ? "100" : "0");

    std::unique_ptr<TMatriz> b = Tablas().GetMatrizBombasVariable(red->GetListaBombas(), "CAUDAL", mayor, menor);
    ASSERT_EQ(b->GetNumFilas(), 1);
    EXPECT_EQ(b->GetNumColumnas(), 8);
    EXPECT_EQ(Celda(*b, 7, 1), "30.4");
    EXPECT_EQ(Celda(*b, 8, 1), "B1");
    // The pump's ends also follow the direction flag, so column 1 holds the X of whichever end
    // comes first.
    EXPECT_EQ(Celda(*b, 1, 1), red->GetTubo("B1")->GetSentido() ? "-100" : "100");
    EXPECT_DOUBLE_EQ(mayor, 30.4);

    // std::function gives the two lambdas, which have different types, a common one to loop over.
    // The list lives until the loop ends.
    for (const auto& llamada : std::initializer_list<std::function<void()>>{
             [&] { Tablas().GetMatrizValvulasVariable(red->GetListaValvulas(), "ID", mayor, menor); },
             [&] { Tablas().GetMatrizBombasVariable(red->GetListaBombas(), "ID", mayor, menor); }}) {
        const std::string mensaje = Mensaje(llamada);
        EXPECT_EQ(mensaje.rfind("ID ya no es propiedad valida", 0), 0u) << mensaje;
    }
}

}  // namespace
