/*
 * Writes and reads time series in the .dat, .spp, .ser and .val text forms and compares both the
 * exact bytes and the series read back. A test usually fills one series controller, exports from
 * it and imports into a second, empty one, so that what is read can come only from the file.
 * Series are found by an identifier made of scenario, variable, element type and element. The
 * failing cases check the message and, where a controller is involved, that it keeps just the
 * series it had before.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "logica/grupos/ControlSeries.h"
#include "logica/grupos/LectorArchivosDat.h"
#include "logica/grupos/LectorArchivosSPP.h"
#include "logica/utilidades/NalvoError.h"
#include "tests/logica/utilidades/MensajePrueba.h"
#include "tests/persistencia/CarpetaTemporal.h"

namespace {

using Lista = std::vector<std::string>;

// Gives each test its own controller and, through the base class, a folder for its files.
class ArchivosSeriesTest : public CarpetaTemporal {
protected:
    // Returns the identifier the controller builds, for instance "Esc:PRESION:NODO:N3" for
    // scenario Esc and element N3. The tests use it for lookups and as the expected header text.
    std::string Agregar(const std::string& escenario, const std::string& elemento,
                        std::vector<std::pair<std::string, double>> puntos, const std::string& unidad = "Pascales") {
        const std::string id = control_.AddSerieCalculada(escenario, elemento, "NODO", "PRESION", "d", unidad);
        for (const auto& [hora, valor] : puntos) control_.AddValor(id, hora, valor);
        return id;
    }
    // std::to_string gives six decimals, so values that differ only beyond the sixth look the same
    // here.
    static std::string Puntos(const TSerie& serie) {
        std::string texto;
        for (int i = 0; i < serie.GetCount(); ++i)
            texto += serie.GetHora(i) + "=" + std::to_string(serie.GetValor(i)) + ";";
        return texto;
    }
    TControlSeries control_;
};

TEST_F(ArchivosSeriesTest, DatRoundTrip) {
    const auto n1 = Agregar("Esc", "N1", {{"00:00", 9806}, {"01:00", 19612}});
    const auto n2 = Agregar("Esc", "N2", {{"00:30", 0.5}});
    Agregar("Esc", "N3", {});
    // Values are converted from each series' unit on the way out: 9806 Pa becomes 1 and 0.5 Pa
    // becomes 0.5 / 9806. N3 has no points and leaves no line in the file.
    control_.ExportarDat(Ruta("p.dat"), "PRESION", "M.C.A.", {n1, n2, "Esc:PRESION:NODO:N3"});
    EXPECT_EQ(Leer(Ruta("p.dat")),
              ";PRESION (M.C.A.)\r\n;ID\tHORA\tVALOR\r\nN1\t00:00\t1\r\n\t01:00\t2\r\nN2\t00:30\t0.0000509891902916582\r\n");

    TControlSeries leido;
    // The unit given here is stored as a label for the values as they stand, so they stay 1 and 2
    // and are not turned back into pascals. The scenario of an imported .dat series is "Medida".
    leido.ImportarDat(Ruta("p.dat"), "NODO", "PRESION", "M.C.A.");
    ASSERT_EQ(leido.GetCount(), 2);
    const TSerie& s1 = leido.GetSerie("Medida:PRESION:NODO:N1");
    EXPECT_EQ(Puntos(s1), "00:00=1.000000;01:00=2.000000;");
    EXPECT_EQ(s1.GetDescripcion(), "Serie importada desde archivo .dat");
    EXPECT_EQ(s1.GetUnidad(), "M.C.A.");
    EXPECT_EQ(leido.GetSerie("Medida:PRESION:NODO:N2").GetCount(), 1);
    // Importing again appends the same series; lookups find the older ones.
    leido.ImportarDat(Ruta("p.dat"), "NODO", "PRESION", "M.C.A.");
    EXPECT_EQ(leido.GetCount(), 4);
}

TEST_F(ArchivosSeriesTest, DatReading) {
    TLectorArchivosDat lector;
    // Two runs of the same ID give two series.
    auto series = lector.Leer(Escribir("r.dat", "A\t00:00\t1\r\nB\t00:00\t2\r\nA\t01:00\t3\r\n\t02:00\t4\r\n"),
                              "NODO", "PRESION", "Pascales");
    // A line with an empty first column continues the series above it, so 02:00 belongs to the
    // second A. An ID that returns after another starts a new series, even with an identifier
    // already used.
    ASSERT_EQ(series.size(), 3u);
    EXPECT_EQ(series[2]->GetIdentificador(), series[0]->GetIdentificador());
    EXPECT_EQ(Puntos(*series[2]), "01:00=3.000000;02:00=4.000000;");

    struct Caso {
        const char* linea;
        const char* interno;
    };
    // A data line needs three columns, a numeric value and an ID, either its own or one from a
    // line above. An empty line is refused too.
    const Caso casos[] = {
        {"A\t00:00\t1\tx", "No hay suficientes columnas"},
        {"", "No hay suficientes columnas"},
        {"A\t00:00", "No hay suficientes columnas"},
        {"A\t00:00\tuno", "'uno' is not a valid floating point value"},
        {"\t00:00\t1", "Falta el ID del elemento de la serie"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linea);
        // The comment line in front shows that it is skipped and does not count as an ID for the
        // line after it.
        const std::string archivo = Escribir("m.dat", ";c\r\n" + std::string(caso.linea) + "\r\n");
        EXPECT_EQ(Mensaje([&] { lector.Leer(archivo, "NODO", "PRESION", "Pascales"); }),
                  "La línea \"" + std::string(caso.linea) + "\", no puede leerse como parte de una serie\r\n" +
                      caso.interno);
    }
}

TEST_F(ArchivosSeriesTest, EmptyOrHugeSeriesFilesFailWithShortMessagesNamingTheFile) {
    TLectorArchivosDat lector;
    TLectorArchivosSPP spp;
    // A file with nothing but comments is treated like an empty one: both are refused instead of
    // giving an empty list.
    for (const char* contenido : {"", ";uno\r\n;dos\r\n"}) {
        const std::string archivo = Escribir("vacio.dat", contenido);
        EXPECT_EQ(Mensaje([&] { lector.Leer(archivo, "NODO", "PRESION", "Pascales"); }),
                  "El archivo \"" + archivo + "\" no contiene ninguna serie");
    }
    const std::string vacio = Escribir("vacio.spp", "");
    EXPECT_EQ(Mensaje([&] { spp.Leer(vacio, "NODO", "PRESION", "Pascales"); }),
              "Falta el encabezado de las series en el archivo \"" + vacio + "\"");
    // Both files below carry this text into an error, once as a value that is no number and once
    // as a column too many. The message must stay under 1000 bytes, so it cannot quote the whole
    // field or line.
    const std::string enorme(4'000'000, '9');
    EXPECT_LT(Mensaje([&] { lector.Leer(Escribir("g.dat", "A\t00:00\t1" + enorme + "x\r\n"), "NODO", "PRESION",
                                        "Pascales"); })
                  .size(),
              1000u);
    EXPECT_LT(Mensaje([&] { spp.Leer(Escribir("g.spp", "HORA\tE:V:T:N1\r\n00:00\t1\t" + enorme + "\r\n"), "NODO",
                                     "PRESION", "Pascales"); })
                  .size(),
              1000u);
}

TEST_F(ArchivosSeriesTest, SppWritesOneFilePerSetOfTimesAndReadsThemBack) {
    const auto a = Agregar("Medida", "N1", {{"00:00", 1}, {"01:00", 2}});
    const auto b = Agregar("Esc", "N1", {{"00:00", 3}, {"01:00", 4.5}});
    const auto c = Agregar("Medida", "N2", {{"00:00", 9806}, {"02:00", 0}}, "Pascales");
    // The folder is joined with a backslash, which the export has to take as a separator on any
    // platform.
    control_.ExportarSpp(carpeta_.string() + "\\presiones.spp", "NODO", "PRESION", "Pascales", {a, b, c});
    // The name given is only a pattern: each group of series with the same times goes to its own
    // file, with the group's name before the extension.
    EXPECT_FALSE(std::filesystem::exists(Ruta("presiones.spp")));
    EXPECT_EQ(Leer(Ruta("presionesGrupo1.spp")),
              "HORA\t" + a + "\t" + b + "\r\n00:00\t1\t3\r\n01:00\t2\t4.5\r\n");
    // The series and the export are both in pascals, so 9806 is written unchanged.
    EXPECT_EQ(Leer(Ruta("presionesGrupo2.spp")), "HORA\t" + c + "\r\n00:00\t9806\r\n02:00\t0\r\n");

    TControlSeries leido;
    leido.ImportarSpp(Ruta("presionesGrupo1.spp"), "NODO", "PRESION", "Pascales");
    ASSERT_EQ(leido.GetCount(), 2);
    const TSerie& sb = leido.GetSerie(b);
    // Scenario and element are recovered from the identifier in the column header, since the file
    // has no other place for them.
    EXPECT_EQ(sb.GetEscenario(), "Esc");
    EXPECT_EQ(sb.GetIdElemento(), "N1");
    EXPECT_EQ(sb.GetDescripcion(), "Serie importada de archivo .spp");
    EXPECT_EQ(Puntos(sb), "00:00=3.000000;01:00=4.500000;");
}

TEST_F(ArchivosSeriesTest, SppGroupsByTimesInTimeOrder) {
    // As text "100:00" would come before "20:00". The export has to order by time, with hours
    // beyond 24 allowed.
    const auto largo = Agregar("Medida", "N1", {{"20:00", 1}, {"100:00", 2}});
    const auto vacia = Agregar("Medida", "N2", {});
    control_.ExportarSpp(Ruta("t.spp"), "", "", "M.C.A.", {largo, vacia});
    EXPECT_EQ(Leer(Ruta("tGrupo1.spp")), "HORA\t" + largo + "\r\n20:00\t0.000101978380583316\r\n100:00\t0.000203956761166633\r\n");
    // A series without points has an empty set of times, so it forms a group of its own, whose
    // file exists but holds nothing.
    EXPECT_EQ(Leer(Ruta("tGrupo2.spp")), "");
    // A name without folder or extension.
    TLectorArchivosSPP lector;
    EXPECT_EQ(lector.NombreArchivoGrupo("salida", TGrupoSeriePorHora("Grupo1")), std::filesystem::path("salidaGrupo1.spp"));
    // Both kinds of slash separate folders, and only the last extension is taken off: "f.x.spp"
    // becomes "f.xGrupo3.spp".
    EXPECT_EQ(lector.NombreArchivoGrupo("d\\e/f.x.spp", TGrupoSeriePorHora("Grupo3")),
              std::filesystem::path("d/e/f.xGrupo3.spp"));
}

TEST_F(ArchivosSeriesTest, SppReading) {
    TLectorArchivosSPP lector;
    auto series = lector.Leer(
        Escribir("a.spp", "HORA\tMedida:PRESION:NODO:N1\tMedida:PRESION:NODO:N2\r\n00:00\t30\t31\r\n"), "TUBO",
        "CAUDAL", "Lps");
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(series[1]->GetIdElemento(), "N2");
    // The element type comes from the caller's argument and wins over the NODO written in the
    // identifier.
    EXPECT_EQ(series[1]->GetTipoElemento(), "TUBO");
    EXPECT_EQ(series[1]->GetValor(0), 31);
    // A header with the time column alone is valid and gives no series. The rows below it match,
    // having no values either.
    EXPECT_TRUE(lector.Leer(Escribir("u.spp", "HORA\r\n00:00\r\n01:00\r\n"), "NODO", "PRESION", "Pascales").empty());

    struct Caso {
        const char* contenido;
        const char* mensaje;
    };
    // One case for each check: an identifier with three parts instead of four, a row with more
    // values than the header has series, and a value that is no number.
    const Caso casos[] = {
        {"HORA\tMedida:PRESION:N1\r\n",
         "Medida:PRESION:N1 no es válido como identificador de una serie. El identificador debe ser de la forma "
         "NombreEscenario:Variable:TipoElemento:IdElemento"},
        {"HORA\tE:V:T:N1\r\n00:00\t1\t2\r\n", "La línea \"00:00\t1\t2\" no tiene el mismo número de series que el encabezado"},
        {"HORA\tE:V:T:N1\r\n00:00\tx\r\n", "'x' is not a valid floating point value"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.contenido);
        EXPECT_EQ(Mensaje([&] { lector.Leer(Escribir("m.spp", caso.contenido), "NODO", "PRESION", "Pascales"); }),
                  caso.mensaje);
    }
    TControlSeries control;
    // The first row is good and the second has the invalid time 0:99. The import must refuse the
    // file as a whole, so the controller stays empty.
    EXPECT_THROW(control.ImportarSpp(Escribir("m.spp", "HORA\tE:V:T:N1\r\n00:00\t1\r\n0:99\t2\r\n"), "NODO",
                                     "PRESION", "Pascales"),
                 NalvoError);
    EXPECT_EQ(control.GetCount(), 0);
}

TEST_F(ArchivosSeriesTest, ComparisonFiles) {
    const auto m = Agregar("Medida", "N1", {{"00:00", 1}, {"01:00", 2}, {"02:00", 3}});
    const auto c = Agregar("Escenario_Base", "N1", {{"00:00", 10}, {"00:30", 15}, {"01:00", 20}, {"01:30", 30}});
    const auto otra = Agregar("Esc", "N9", {{"05:00", 7}});
    Lista ids{c, m, otra};
    // With the last argument true only the times present in both series are written: 00:00 and
    // 01:00. The measured series comes first, although the list names it second.
    control_.ExportarComparacionSpp(Ruta("cmp.spp"), "NODO", "PRESION", "Pascales", ids, true);
    // The list is changed by the call: the two series that were paired are taken out and the one
    // without a partner stays.
    EXPECT_EQ(ids, (Lista{otra}));
    EXPECT_EQ(Leer(Ruta("cmpGrupo1.spp")), "HORA\t" + m + "\t" + c + "\r\n00:00\t1\t10\r\n01:00\t2\t20\r\n");
    // The series left without a partner is still exported, in the next group.
    EXPECT_EQ(Leer(Ruta("cmpGrupo2.spp")), "HORA\t" + otra + "\r\n05:00\t7\r\n");

    Lista interpolar{m};
    // With the last argument false the calculated series, which the list does not name, is given a
    // value at each measured time. At 02:00, past its last point, it keeps the value of 01:30,
    // which is 30.
    control_.ExportarComparacionSpp(Ruta("int.spp"), "", "", "Pascales", interpolar, false);
    EXPECT_EQ(Leer(Ruta("intGrupo1.spp")),
              "HORA\t" + m + "\t" + c + "\r\n00:00\t1\t10\r\n01:00\t2\t20\r\n02:00\t3\t30\r\n");
    // Values worked out for the comparison must not stay behind as an extra series in the
    // controller.
    EXPECT_EQ(control_.GetCount(), 3);
}

TEST_F(ArchivosSeriesTest, SerRoundTripAndLayout) {
    const auto a = Agregar("Medida", "N1", {{"00:00", 0.12345}, {"01:30", 2}});
    // A series with an identifier of free form and with empty description and element, to check
    // that neither breaks the columns of the file.
    control_.AddSerie("raro", "Esc", "", "NODO", "PRESION", "", "Pascales");
    control_.AddValor("raro", "00:10", -1);
    control_.GuardarSeries(Ruta("s.ser"), {a, "raro"});
    // The file has two tables, first the series and then the points, tied together by the
    // identifier. Values are written with three decimals, so 0.12345 becomes 0.123.
    EXPECT_EQ(Leer(Ruta("s.ser")),
              "[SERIE]\r\n<ID\tDESCRIPCION\tESCENARIO\tELEMENTO_ID\tTIPO_ELEMENTO\tVARIABLE_ID\tUNIDAD>\r\n" + a +
                  "\td\tMedida\tN1\tNODO\tPRESION\tPascales\r\nraro\t\tEsc\t\tNODO\tPRESION\tPascales\r\n"
                  "[FIN SERIE]\r\n\r\n[SERIE_VALOR]\r\n<ID\tVALOR\tHORA>\r\n" +
                  a + "\t00:00\t0.123\r\n" + a + "\t01:30\t2\r\nraro\t00:10\t-1\r\n[FIN SERIE_VALOR]\r\n\r\n");

    TControlSeries leido;
    leido.CargarSeries(Ruta("s.ser"));
    ASSERT_EQ(leido.GetCount(), 2);
    const TSerie& sa = leido.GetSerie(a);
    EXPECT_EQ(sa.GetDescripcion(), "d");
    EXPECT_EQ(sa.GetEscenario(), "Medida");
    EXPECT_EQ(sa.GetIdElemento(), "N1");
    EXPECT_EQ(sa.GetTipoElemento(), "NODO");
    EXPECT_EQ(sa.GetVariable(), "PRESION");
    EXPECT_EQ(sa.GetUnidad(), "Pascales");
    // The rounding on saving is lost for good: the series comes back with 0.123, not 0.12345.
    EXPECT_EQ(Puntos(sa), "00:00=0.123000;01:30=2.000000;");
    // Empty texts keep their columns.
    EXPECT_EQ(leido.GetSerie("raro").GetDescripcion(), "");
    EXPECT_EQ(leido.GetSerie("raro").GetEscenario(), "Esc");
    // Loading adds to what the controller holds, so the same file a second time meets its own
    // identifiers and is refused, with the count unchanged.
    EXPECT_EQ(Mensaje([&] { leido.CargarSeries(Ruta("s.ser")); }),
              "No se pudieron cargar las series del archivo \"" + Ruta("s.ser") +
                  "\": Ya existe una serie con el mismo identificador " + a);
    EXPECT_EQ(leido.GetCount(), 2);
}

TEST_F(ArchivosSeriesTest, SerReadErrors) {
    // A complete first table, so that the cases using it can fail only on the second one.
    const std::string serie = "[SERIE]\r\n<ID\tDESCRIPCION\tESCENARIO\tELEMENTO_ID\tTIPO_ELEMENTO\tVARIABLE_ID\tUNIDAD>\r\n"
                              "a\td\tM\tN\tT\tV\tU\r\n[FIN SERIE]\r\n\r\n";
    struct Caso {
        std::string contenido;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"", "La tabla SERIE no esta en la Base de Datos"},
        {serie, "La tabla SERIE_VALOR no esta en la Base de Datos"},
        {"[SERIE]\r\n<ID\tD>\r\na\td\r\n[FIN SERIE]\r\n", "La matriz de series no tiene el formato requerido"},
        {serie + "[SERIE_VALOR]\r\n<ID\tVALOR\tHORA>\r\nb\t00:00\t1\r\n[FIN SERIE_VALOR]\r\n", "La serie b no existe"},
        {serie + "[SERIE_VALOR]\r\n<ID\tVALOR\tHORA>\r\na\t00:00\tx\r\n[FIN SERIE_VALOR]\r\n",
         "'x' is not a valid floating point value"},
    };
    // The file is named first; no series of a refused file is kept.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mensaje);
        // A new controller for each case, so that the count of 0 below speaks for that file alone.
        TControlSeries control;
        EXPECT_EQ(Mensaje([&] { control.CargarSeries(Escribir("m.ser", caso.contenido)); }),
                  "No se pudieron cargar las series del archivo \"" + Ruta("m.ser") + "\": " + caso.mensaje);
        EXPECT_EQ(control.GetCount(), 0);
    }
}

TEST_F(ArchivosSeriesTest, SerSaveRefusesWhatTheTextFormCannotHoldAndKeepsTheOldFile) {
    control_.AddSerie("malo", "Esc", "N1", "NODO", "PRESION", "con\ttabulador", "Pascales");
    const auto bien = Agregar("Esc", "N2", {{"00:00", 1}});
    const std::string archivo = Escribir("s.ser", "viejo");
    // The tab would split the description into two columns when read back. The error gives row 2
    // because the good series is row 1, and it must come before the old file is overwritten.
    EXPECT_EQ(Mensaje([&] { control_.GuardarSeries(archivo, {bien, "malo"}); }),
              "[TDAOGenerico.InsertarFila] El valor \"con\ttabulador\" de la tabla SERIE, fila 2, columna "
              "DESCRIPCION no se puede guardar: contiene un tabulador o un salto de línea");
    EXPECT_EQ(Leer(archivo), "viejo");
    // An identifier the controller does not hold stops the save just as early, so the old text
    // stays here too.
    EXPECT_THROW(control_.GuardarSeries(archivo, {"no"}), NalvoError);
    EXPECT_EQ(Leer(archivo), "viejo");
}

TEST_F(ArchivosSeriesTest, ImportingAMeasuredSeriesReplacesAnOlderOne) {
    const auto viejo = Agregar("Medida", "N1", {{"00:00", 1}});
    // The import builds the same identifier as the series above, scenario "Medida" included. Here
    // that means replacing the series, points and description, and not a duplicate error.
    control_.ImportarSerieMedida(Escribir("a.val", "00:00\t5\r\n00:15\t6\r\n"), "N1", "NODO", "PRESION", "nueva",
                                 "Pascales");
    ASSERT_EQ(control_.GetCount(), 1);
    EXPECT_EQ(control_.GetSerie(viejo).GetDescripcion(), "nueva");
    EXPECT_EQ(Puntos(control_.GetSerie(viejo)), "00:00=5.000000;00:15=6.000000;");
    // The first line is good and the second is not. The old series may go only after the whole
    // file has been read, so it is still there with the description "nueva".
    EXPECT_THROW(control_.ImportarSerieMedida(Escribir("b.val", "00:00\t5\r\nx\r\n"), "N1", "NODO", "PRESION", "otra",
                                              "Pascales"),
                 NalvoError);
    EXPECT_EQ(control_.GetSerie(viejo).GetDescripcion(), "nueva");
}

}  // namespace
