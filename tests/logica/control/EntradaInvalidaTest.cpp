// Malformed files through the application controller, one table of cases per reader: each is
// refused with a message naming the file, and the current network, its settings, groups,
// scenarios and display units, the fuzzy rules and the series stay as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "logica/diseno/ReglasLD.h"
#include "logica/grupos/ControlSeries.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "persistencia/BaseDatosAccess.h"
#include "persistencia/BaseDatosInterbase.h"
#include "persistencia/DAOGenerico.h"
#include "persistencia/LectorArchivosDXF.h"
#include "tests/logica/control/ControladoraPrueba.h"
#include "tests/logica/utilidades/EntradaMalaPrueba.h"
#include "tests/persistencia/CarpetaTemporal.h"

namespace {

// One malformed file: a label for the failure trace and the exact contents to write.
struct TVariante {
    std::string nombre;
    // A std::string and not a C string, since UTF-16 text contains zero bytes.
    std::string bytes;
};

// A table of the text store's format.
std::string Tabla(const std::string& Nombre, const std::string& Campos, const std::vector<std::string>& Filas) {
    // For example, NODO with one row "A1\t1" gives the lines [NODO], <ID\tDEMANDA_BASE>, A1\t1 and
    // [FIN NODO], then a blank line. The closing mark repeats the table name.
    std::string texto = "[" + Nombre + "]\r\n<" + Campos + ">\r\n";
    for (const auto& f : Filas) texto += f + "\r\n";
    return texto + "[FIN " + Nombre + "]\r\n\r\n";
}

// Each node needs a row in both tables under the same ID. The pipe rows of the cases refer to A1
// and A2, so this text has to come before them.
const std::string kNodos = Tabla("NODO", "ID\tDEMANDA_BASE", {"A1\t1", "A2\t2"}) +
                           Tabla("UNION", "ID\tX\tY\tZ", {"A1\t0\t0\t1", "A2\t10\t0\t2"});
// A row gives its seven values in this order: "T9 A1 A2 10 100 0.0001 0" is a pipe from A1 to A2
// with length 10, diameter 100 and roughness 0.0001.
const std::string kTubo = "ID\tNODO1\tNODO2\tLONGITUD\tDIAMETRO\tRUGOSIDAD\tCOEF_MENORES";

// DXF text goes in pairs of lines, a group code and then its value. This drawing has one layer and
// one LINE on it from (0,0,0) to (10,0,0). The layer name appears twice, in the layer table and in
// the entity, and carries the diameter.
const std::string kDibujo = "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  2\nRED_100mm_pvc\n"
                            "  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\nRED_100mm_pvc\n"
                            " 10\n0\n 20\n0\n 30\n0\n 11\n10\n 21\n0\n 31\n0\n  0\nENDSEC\n  0\nEOF\n";

class EntradaInvalidaPrueba : public ControladoraPrueba, protected CarpetaPrivada {
protected:
    // The controller outlives the test, so a drawing read here would otherwise stay loaded for the
    // next one. This body runs before the base classes are destroyed.
    ~EntradaInvalidaPrueba() override { controladora.LiberarLectorDXF(); }

    // Everything a load may change, as text: the network store's text form (network, units,
    // settings, groups, scenarios, diameter sets), the series and the fuzzy rule of one lookup.
    std::string Estado() {
        // The same file is overwritten on every call; only the returned text is compared.
        controladora.SaveToTextFile(Ruta("estado.red"));
        std::string estado = Leer(Ruta("estado.red"));
        // Adds what GetSeriesMedidas lists and not the stored values, so a series that appears or
        // disappears shows up, but a changed value would not.
        for (const std::string& serie : red.GetControlSeries().GetSeriesMedidas()) estado += "|" + serie;
        TReglasLD& reglas = TReglasLD::GetInstance();
        // The lookup has to come first, since the two getters below are read for the rule it
        // finds.
        reglas.BuscarRegla("DQ_GRANN", "DP_GRANN", "VELALTAN", "PRECONSIDERABLEN");
        return estado + "|" + reglas.GetSalidaDKs() + reglas.GetSalidaDDiam();
    }

    // Each variant written to its own file of the extension and given to Cargar: the error
    // names the file and the state stays.
    // Preparar runs before the state is taken.
    void Rechazados(const std::string& Extension, const std::vector<TVariante>& Variantes,
                    const std::function<void(const std::string&)>& Cargar,
                    const std::function<void()>& Preparar = [] {}) {
        RedBasica();
        // Gives the state a unit choice of its own, which a refused load must leave alone.
        red.SetUnidadLongitud("Pies");
        Preparar();
        // Taken once for all variants, so a change that slips through in one also fails the
        // variants after it.
        const std::string antes = Estado();
        int n = 0;
        for (const TVariante& v : Variantes) {
            SCOPED_TRACE(Extension + ": " + v.nombre);
            // Files are numbered mal1, mal2 and so on. A fresh path for each variant means a
            // message that names an earlier file does not pass the search below.
            const std::string archivo = Escribir("mal" + std::to_string(++n) + "." + Extension, v.bytes);
            const std::string error = Mensaje([&] { Cargar(archivo); });
            EXPECT_NE(error, "(sin error)");
            EXPECT_NE(error.find(archivo), std::string::npos) << error;
            EXPECT_EQ(Estado(), antes);
        }
    }

    // A database file of the kind holding RedBasica, changed by Cambiar through the store.
    std::string BaseCambiada(const std::string& Nombre, bool Access,
                             const std::function<void(TBaseDatosGenerica&)>& Cambiar) {
        // Replaces the current network, so callers must make their database variants before they
        // set up the state to be compared.
        controladora.NuevaRed();
        RedBasica();
        const std::string archivo = Ruta(Nombre);
        if (Access) controladora.SaveToAccess(archivo, "u", "clave");
        else controladora.SaveToInterBase(archivo, "SYSDBA", "clave");
        controladora.NuevaRed();
        // The two factories are different derived types. Casting one to the common base gives the
        // conditional a single type, and the reference binds to the instance without a copy.
        const TBaseDatosGenericaFabrica& fabrica =
            Access ? static_cast<const TBaseDatosGenericaFabrica&>(TBaseDatosAccessFabrica::GetInstance())
                   : TBaseDatosInterbaseFabrica::GetInstance();
        auto base = fabrica.CrearBaseDatos("\t", *TListaOrdenadaFabrica::GetInstance());
        // User and password repeat those of the save above. The Access kind also takes the
        // template file, by a relative name, so the working directory matters.
        base->Connect(Access ? TDAOGenerico::ParametrosAccess(archivo, "NalvoAcD.dll", "u", "clave")
                             : TDAOGenerico::ParametrosInterBase(archivo, "SYSDBA", "clave"));
        Cambiar(*base);
        // Disconnects before the file is read, so the bytes returned are those of a closed
        // database.
        base->Disconnect();
        // Returns the contents and not the path: Rechazados writes them again under its own name,
        // which the message must then show.
        return Leer(archivo);
    }

    // A variant of a database kind: its name, the file it is made in (without extension) and
    // the change made to it through the store.
    struct TCambioBase {
        const char* nombre;
        // Kept apart from nombre, which is only a label and may hold spaces and accents. It should
        // differ between changes, as each one saves its own file.
        const char* archivo;
        std::function<void(TBaseDatosGenerica&)> cambiar;
    };

    // The variants common to every database kind, from a valid file's bytes, then one file of
    // the kind for each change.
    std::vector<TVariante> VariantesBase(bool Access, const std::vector<TCambioBase>& Cambios) {
        const std::string extension = Access ? ".mdb" : ".gdb";
        // The empty change yields an untouched database, whose first third becomes the truncated
        // variant.
        const std::string valida = BaseCambiada("valida" + extension, Access, [](TBaseDatosGenerica&) {});
        std::vector<TVariante> variantes = {{"truncado", valida.substr(0, valida.size() / 3)},
                                            {"aleatorio", Aleatorio(4096, 7)},
                                            {"vacío", ""},
                                            {"texto en UTF-16", Utf16(kNodos)},
                                            {"texto del almacén", kNodos}};
        // Each change starts from a newly saved RedBasica, so the changes do not add up.
        for (const TCambioBase& c : Cambios)
            variantes.push_back({c.nombre, BaseCambiada(c.archivo + extension, Access, c.cambiar)});
        return variantes;
    }
};

TEST_F(EntradaInvalidaPrueba, AlmacenDeTexto) {
    const std::string valido = kNodos + Tabla("TUBO", kTubo, {"T9\tA1\tA2\t10\t100\t0.0001\t0"});
    // Cutting 20 bytes removes the 14 of the closing mark and blank line and 6 of the row, which
    // then ends at "0.00" with no last column. 1e999 is beyond a double as written, while 1e308
    // fits and overflows only when kilometres become metres (1e311).
    Rechazados("red",
               {{"truncado", valido.substr(0, valido.size() - 20)},
                {"aleatorio", Aleatorio(2000, 1)},
                {"vacío", ""},
                {"solo líneas vacías", "\r\n\r\n"},
                {"UTF-16", Utf16(valido)},
                {"nan", kNodos + Tabla("TUBO", kTubo, {"T9\tA1\tA2\tnan\t100\t0.0001\t0"})},
                {"inf", Tabla("NODO", "ID\tDEMANDA_BASE", {"A1\tinf"})},
                {"1e999", Tabla("NODO", "ID\tDEMANDA_BASE", {"A1\t1e999"})},
                {"1e308 en kilómetros", Tabla("UNIDADES", "ID\tUNIDAD", {"union.x\tKilometros"}) +
                                            Tabla("NODO", "ID\tDEMANDA_BASE", {"A1\t1"}) +
                                            Tabla("UNION", "ID\tX\tY\tZ", {"A1\t1e308\t0\t1"})},
                {"longitud -1", kNodos + Tabla("TUBO", kTubo, {"T9\tA1\tA2\t-1\t100\t0.0001\t0"})},
                {"diámetro -1", kNodos + Tabla("TUBO", kTubo, {"T9\tA1\tA2\t10\t-1\t0.0001\t0"})},
                {"rugosidad -1", kNodos + Tabla("TUBO", kTubo, {"T9\tA1\tA2\t10\t100\t-1\t0"})},
                {"patrón que no existe", kNodos + Tabla("NODO_PATRON", "ID\tNODO_ID\tPATRON_ID", {"1\tA1\t9"})}},
               [&](const std::string& a) { controladora.LoadFromTextFile(a); });
}

TEST_F(EntradaInvalidaPrueba, ArchivoInp) {
    // Builds a small network with three values left open: the pipe length, the elevation of J1 and
    // the valve setting. The title line contains "[JUNCTIONS]" in mid-text, which must not be
    // taken for the start of that section.
    const auto inp = [](const std::string& Largo, const std::string& Cota, const std::string& Ajuste) {
        return "[TITLE]\nred [JUNCTIONS] de prueba\n\n[JUNCTIONS]\nJ1\t" + Cota + "\t5\nJ2\t8\t1\n\n"
               "[RESERVOIRS]\nR1\t60\n\n[PIPES]\nP1\tR1\tJ1\t" + Largo + "\t12\t100\t0\tOpen\n\n"
               "[VALVES]\nV1\tJ1\tJ2\t6\tPRV\t" + Ajuste + "\t0\n\n[OPTIONS]\nUnits\tGPM\n\n[END]\n";
    };
    const std::string valido = inp("1000", "10", "30");
    // The truncated file ends right after the pipe length, so P1 lacks its diameter and what
    // follows. 1e308 psi is a finite number, but at about 2.31 feet of water per psi it passes the
    // double limit of about 1.8e308.
    Rechazados("inp",
               {{"truncado", valido.substr(0, valido.find("\t12\t100"))},
                {"aleatorio", Aleatorio(3000, 8)},
                {"vacío", ""},
                {"solo el título", "[TITLE]\nred vacía\n"},
                {"UTF-16", Utf16(valido)},
                {"nan", inp("nan", "10", "30")},
                {"inf", inp("1000", "inf", "30")},
                {"1e308 psi en pies de agua", inp("1000", "10", "1e308")}},
               [&](const std::string& a) { controladora.ImportarInp(a); });
}

TEST_F(EntradaInvalidaPrueba, BaseAccess) {
    const std::vector<TVariante> variantes = VariantesBase(
        true, {{"sin tablas", "vacia",
                [](TBaseDatosGenerica& b) {
                    // The list is fetched once and walked by position from 1, so dropping tables
                    // does not shift the positions still to come.
                    const auto tablas = b.GetTablas();
                    for (int i = 1; i <= tablas->Count(); ++i) b.DropTable(tablas->GetLista().MoveTo(i)->GetID());
                }},
               {"nan", "nan", [](TBaseDatosGenerica& b) { b.UpdateRow("NODO", "ID", "nan", "DEMANDA_BASE", "N1", "="); }},
               {"longitud -1", "l", [](TBaseDatosGenerica& b) { b.UpdateRow("TUBO", "ID", "-1", "LONGITUD", "T2", "="); }},
               {"patrón que no existe", "p", [](TBaseDatosGenerica& b) { b.InsertRow("NODO_PATRON", "99\tN1\t9"); }},
               {"ID de 300 caracteres", "id",
                [](TBaseDatosGenerica& b) { b.InsertRow("NODO", std::string(300, 'x') + "\t0"); }}});
    // Rechazados calls RedBasica without clearing first, and making the variants used this same
    // controller, so the network is emptied here.
    controladora.NuevaRed();
    Rechazados("mdb", variantes, [&](const std::string& a) { controladora.LoadFromAccess(a, "u", "clave"); });
}

TEST_F(EntradaInvalidaPrueba, BaseInterBase) {
    // UpdateRow takes the new value before the column it goes to: the first change sets
    // DEMANDA_BASE to inf in the row whose ID is N1. An ID of "[NODO]" is a legal database value,
    // but in the text form its row would look like the heading of a table.
    const std::vector<TVariante> variantes = VariantesBase(
        false,
        {{"inf", "inf", [](TBaseDatosGenerica& b) { b.UpdateRow("NODO", "ID", "inf", "DEMANDA_BASE", "N1", "="); }},
         {"rugosidad -1", "r", [](TBaseDatosGenerica& b) { b.UpdateRow("TUBO", "ID", "-1", "RUGOSIDAD", "T2", "="); }},
         {"patrón que no existe", "p", [](TBaseDatosGenerica& b) { b.InsertRow("NODO_PATRON", "99\tN1\t9"); }},
         {"ID que el texto no guarda", "id", [](TBaseDatosGenerica& b) { b.InsertRow("NODO", "[NODO]\t0"); }}});
    controladora.NuevaRed();
    Rechazados("gdb", variantes, [&](const std::string& a) { controladora.LoadFromInterBase(a, "SYSDBA", "clave"); });
}

TEST_F(EntradaInvalidaPrueba, ArchivoCal) {
    const std::string valido = "[PRIMARIO]\nG1,TUBOS,VALORES,T1,T2\n[ACCION]\nG1,DIAMETRO,MULTIPLICAR,2\n";
    // Dropping 3 bytes removes ",2" and the line end, so the action keeps its operation but has no
    // factor.
    Rechazados("cal",
               {{"truncado", valido.substr(0, valido.size() - 3)},
                {"aleatorio", Aleatorio(3000, 2)},
                {"vacío", ""},
                {"UTF-16", Utf16(valido)},
                {"sin secciones", "G1,TUBOS,VALORES,T1\nG1,DIAMETRO,MULTIPLICAR,2\n"},
                {"nan", "[PRIMARIO]\nG1,TUBOS,VALORES,T1\n[ACCION]\nG1,DIAMETRO,MULTIPLICAR,nan\n"},
                {"inf", "[PRIMARIO]\nG1,NODOS,CONDICION,DEMANDA,MENOR,inf\n"}},
               [&](const std::string& a) { controladora.LoadFileCal(a); });
}

TEST_F(EntradaInvalidaPrueba, DibujoDXF) {
    // Ninety bytes end inside the first ENDSEC, at "ENDS", before any entity. The header-only
    // drawing is complete up to EOF but has no entities section.
    Rechazados("dxf",
               {{"truncado", kDibujo.substr(0, 90)},
                {"aleatorio", Aleatorio(3000, 3)},
                {"vacío", ""},
                {"solo el encabezado", "  0\nSECTION\n  2\nHEADER\n  9\n$INSUNITS\n 70\n4\n  0\nENDSEC\n  0\nEOF\n"},
                {"UTF-16", Utf16(kDibujo)}},
               [&](const std::string& a) { controladora.ImportarDXF(a); });
}

// Drawings that read but whose entities fail: the network stays as the reading left it.
TEST_F(EntradaInvalidaPrueba, EntidadesDXF) {
    // Replaces only the first match, in a copy, so kDibujo stays intact. A text that is not found
    // makes replace throw, so a case cannot go on with an unchanged drawing.
    const auto cambiar = [](std::string Texto, const std::string& De, const std::string& A) {
        return Texto.replace(Texto.find(De), De.size(), A);
    };
    // The diameter case replaces twice: the first pass changes the layer table and the second the
    // entity, so the line still names a defined layer. 1e308 m is finite, but at about 39.37
    // inches per metre it overflows.
    const TVariante casos[] = {
        {"coordenada nan", cambiar(kDibujo, " 21\n0\n", " 21\nnan\n")},
        {"coordenada 1e999", cambiar(kDibujo, " 11\n10\n", " 11\n1e999\n")},
        {"diámetro 1e308 m en pulgadas", cambiar(cambiar(kDibujo, "RED_100mm_pvc", "RED_1e308m_pvc"), "RED_100mm_pvc",
                                                 "RED_1e308m_pvc")},
        {"sin líneas", cambiar(kDibujo, "  0\nLINE\n", "  0\nPOINT\n")},
    };
    int n = 0;
    for (const TVariante& c : casos) {
        SCOPED_TRACE(c.nombre);
        controladora.NuevaRed();
        RedBasica();
        const std::string archivo = Escribir("e" + std::to_string(++n) + ".dxf", c.bytes);
        // Outside Mensaje on purpose: these drawings must read without error, and only the
        // creation of the network may fail.
        controladora.ImportarDXF(archivo);
        // Taken after the reading, so only what CrearRedDesdeDXF does is compared.
        const std::string antes = Estado();
        const std::string error = Mensaje([&] { controladora.CrearRedDesdeDXF(""); });
        EXPECT_NE(error, "(sin error)");
        // For the drawing without lines an error is enough; its message need not name the file.
        if (c.nombre != "sin líneas") {
            EXPECT_NE(error.find(archivo), std::string::npos) << error;
        }
        EXPECT_EQ(Estado(), antes);
        controladora.LiberarLectorDXF();
    }
}

TEST_F(EntradaInvalidaPrueba, TablaDeCotasDXF) {
    // One row for each end of the line in kDibujo, (0,0) and (10,0), with its elevation last.
    const std::string valida = "P1\t0\t0\t55\r\nP2\t10\t0\t60\r\n";
    const std::string dibujo = Escribir("cotas.dxf", kDibujo);
    // Seven bytes leave "P1\t0\t0\t", a point without its elevation. The drawing is read once,
    // before the state is taken, and serves all variants, so the file named in the error must be
    // the table and not the drawing.
    Rechazados("txt",
               {{"truncado", valida.substr(0, 7)},
                {"aleatorio", Aleatorio(500, 4)},
                {"vacío", ""},
                {"UTF-16", Utf16(valida)},
                {"nan", "P1\t0\t0\tnan\r\n"},
                {"cabecera", "ID\tX\tY\tZ\r\n" + valida}},
               [&](const std::string& a) { controladora.CrearRedDesdeDXF(a); },
               [&] { controladora.ImportarDXF(dibujo); });
}

TEST_F(EntradaInvalidaPrueba, ReglasDifusas) {
    std::string validas;
    // One line per rule, as many as kNumeroReglas. Cutting 5 bytes leaves the last one as
    // "KS\tKM\tC", with its fourth field gone.
    for (int r = 0; r < TReglasLD::kNumeroReglas; ++r) validas += "KS\tKM\tCF\tD\r\n";
    Rechazados("reglas",
               {{"truncado", validas.substr(0, validas.size() - 5)},
                {"aleatorio", Aleatorio(3000, 5)},
                {"vacío", ""},
                {"solo líneas vacías", "\r\n\r\n\r\n"},
                {"UTF-16", Utf16(validas)}},
               [&](const std::string& a) { controladora.LoadReglasLD(a); });
}

TEST_F(EntradaInvalidaPrueba, AlmacenDeSeries) {
    TControlSeries& series = red.GetControlSeries();
    series.AddSerie("S1", TSerie::kMedida, "N1", "NODO", "PRESION", "medida", "Metros");
    series.AddValor("S1", "01:00", 2.5);
    controladora.GuardarSeries(Ruta("validas.ser"), {"S1"});
    // Deleted after saving, so S1 is absent from the state taken later, and a refused file that
    // still left the series behind would show.
    series.DeleteSerie("S1");
    const std::string validas = Leer(Ruta("validas.ser"));
    std::string noFinita = validas;
    // Relies on the value being the last field of its row. Both texts are 6 characters long, so
    // nothing else moves.
    noFinita.replace(noFinita.find("\t2.5\r\n"), 6, "\tnan\r\n");
    std::string huerfana = validas;
    // The last "S1\t" is in the value row, so the series itself stays S1 and its value now refers
    // to S9, which the file does not define.
    huerfana.replace(huerfana.rfind("S1\t"), 3, "S9\t");
    Rechazados("ser",
               {{"truncado", validas.substr(0, validas.size() - 30)},
                {"aleatorio", Aleatorio(2000, 6)},
                {"vacío", ""},
                {"UTF-16", Utf16(validas)},
                {"nan", noFinita},
                {"valor de una serie que no está", huerfana}},
               [&](const std::string& a) { controladora.CargarSeries(a); });
}

}  // namespace
