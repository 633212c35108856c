/*
 * Runs the application controller against real files in a test folder: calibration files, DXF
 * drawings, plain text networks and the two database stores. Most tests save or write a file,
 * replace the network, load the file and then compare counts, names or whole file contents.
 * Failures are provoked on purpose to show that the current network and the files already on disk
 * stay as they were. The controller, the network control and the calibrations are process-wide
 * objects, so state left by one step reaches the next unless it is cleared, and several tests
 * depend on that order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "logica/grupos/Accion.h"
#include "logica/diseno/ControlCalibraLD.h"
#include "logica/diseno/RegistroCalibra.h"
#include "logica/grupos/ControlSeries.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "persistencia/BaseDatosInterbase.h"
#include "persistencia/DAONalvo.h"
#include "persistencia/LectorArchivosDXF.h"
#include "tests/logica/control/ControladoraPrueba.h"
#include "tests/persistencia/CarpetaTemporal.h"

namespace {

class ControladoraPersistenciaPrueba : public ControladoraPrueba, protected CarpetaPrivada {
protected:
    // The controller outlives each test, so a DXF reader left open by a test that stopped early
    // would reach the next one. This body runs before the base destructors, hence before the
    // folder base is torn down.
    ~ControladoraPersistenciaPrueba() override { controladora.LiberarLectorDXF(); }
};

TEST_F(ControladoraPersistenciaPrueba, ArchivoCalDaUnEscenarioConSuNombre) {
    RedBasica();
    const std::string texto = "[PRIMARIO]\nG1,TUBOS,VALORES,T1,T2\n[ACCION]\nG1,DIAMETRO,MULTIPLICAR,2\n";
    std::string invertida = Escribir("x.cal", texto);
    // The same path with backslashes must also give the scenario name x.cal, so the name may not
    // depend on which separator the path uses.
    std::replace(invertida.begin(), invertida.end(), '/', '\\');
    // The file says TUBOS and MULTIPLICAR, while the action is described with TUBO and
    // MULTIPLICACION. The expected name is built from the latter, so the test also covers that
    // translation.
    const std::string accion = TAccion::Describir("TUBO", "DIAMETRO", "MULTIPLICACION", 2);
    for (const std::string& ruta : {Ruta("x.cal"), invertida}) {
        SCOPED_TRACE(ruta);
        controladora.LoadFileCal(ruta);
        ASSERT_TRUE(TCalibra::GetInstance().ExisteEscenario("x.cal"));
        EXPECT_EQ(TCalibra::GetInstance().GetNombresOperaciones("x.cal"),
                  std::vector<std::string>{TOperacion::ConstruirNombre(accion, "G1")});
        // Scenario and group are both removed so that the second path starts from the same state
        // as the first.
        TCalibra::GetInstance().DeleteEscenarios();
        red.DeleteGrupo("G1");
    }
    // A scenario with the file's name already exists, so the load must fail, and it must do so
    // without leaving the group G1 behind.
    TCalibra::GetInstance().AddEscenario("x.cal");
    EXPECT_NE(Mensaje([&] { controladora.LoadFileCal(Ruta("x.cal")); }), "(sin error)");
    EXPECT_FALSE(red.ExisteGrupo("G1"));
}

TEST_F(ControladoraPersistenciaPrueba, DibujoDXFEnCuatroPasos) {
    const std::string dxf = "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  2\nRED_100mm_pvc\n"
                            "  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\nRED_100mm_pvc\n"
                            " 10\n0\n 20\n0\n 30\n0\n 11\n10\n 21\n0\n 31\n0\n  0\nENDSEC\n  0\nEOF\n";
    controladora.ImportarDXF(Escribir("a.dxf", dxf));
    ASSERT_EQ(controladora.GetLayersDXF().size(), 1u);
    // The coefficient is set on the layer between reading the drawing and importing its entities.
    // The line is 10 long, so the pipe gets 0.5 * 10 = 5 as its minor loss coefficient.
    controladora.GetLayersDXF()[0]->SetKm(0.5);
    controladora.ImportarEntidadesDXF("");
    EXPECT_DOUBLE_EQ(red.GetValorVariable("TUBO", "COEF_MENORES", "1"), 5);
    EXPECT_TRUE(red.ExisteGrupo("RED_100mm_pvc"));
    // The reader is released and the network renewed before the same drawing is imported again.
    // This second pass leaves the layers untouched, and its pipe must be numbered 1 again.
    controladora.LiberarLectorDXF();
    controladora.NuevaRed();
    controladora.ImportarDXF(Ruta("a.dxf"));
    controladora.ImportarEntidadesDXF("");
    EXPECT_EQ(red.GetListaIDNodos()->Count(), 2);
    EXPECT_TRUE(red.ExisteTubo("1"));
}

TEST_F(ControladoraPersistenciaPrueba, RedDesdeDXFReemplazaLaRedSoloSiLaImportacionTermina) {
    const std::string dxf = "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n"
                            " 11\n10\n 21\n0\n 31\n0\n  0\nENDSEC\n  0\nEOF\n";
    RedBasica();
    controladora.ImportarDXF(Escribir("b.dxf", dxf));
    // The elevation file does not exist, so the import fails after the drawing itself was read.
    // The message must name the drawing and carry the inner cause.
    EXPECT_EQ(Mensaje([&] { controladora.CrearRedDesdeDXF(Ruta("faltan_cotas.txt")); }),
              "No se pudieron importar las entidades del archivo DXF \"" + Ruta("b.dxf") +
                  "\": El archivo de texto especificado no existe.");
    EXPECT_EQ(red.GetNumNodos(), 3);
    EXPECT_TRUE(red.ExisteTubo("T1"));
    // The drawing is not imported again: the reader must still be usable after the failed attempt.
    // The result has just the two ends of the line, and nothing of the old network.
    controladora.CrearRedDesdeDXF("");
    EXPECT_EQ(red.GetNumNodos(), 2);
    EXPECT_FALSE(red.ExisteTubo("T1"));
    controladora.LiberarLectorDXF();
}

TEST_F(ControladoraPersistenciaPrueba, GuardarYAbrirTextoPlano) {
    RedBasica();
    controladora.SaveToTextFile(Ruta("red.red"));
    controladora.NuevaRed();
    controladora.LoadFromTextFile(Ruta("red.red"));
    // The reservoir E1 is not part of this count, which covers N1, N2 and N3.
    EXPECT_EQ(red.GetNumNodos(), 3);
    EXPECT_EQ(red.GetNumTubos(), 3);
}

// A mark label the text store cannot hold, in the second row of its table, is refused naming the
// table, that row and the column; the file saved before stays as it was.
TEST_F(ControladoraPersistenciaPrueba, EtiquetaNoGuardableNombraSuFila) {
    for (const std::string etiqueta : {"dos\tpartes", "dos\nlineas", "dos\rlineas"}) {
        SCOPED_TRACE(etiqueta);
        // Each label starts from a new network, because the marks of the previous pass would
        // otherwise make the first save fail too.
        controladora.NuevaRed();
        RedBasica();
        controladora.SaveToTextFile(Ruta("red.red"));
        const std::string antes = Leer(Ruta("red.red"));
        // The marks are added after the good save. M1 has a valid label, so the refused one falls
        // in row 2 and the message has to count rows correctly.
        red.AddMarca("M1", "bien", 0, 0);
        red.AddMarca("M2", etiqueta, 1, 1);
        EXPECT_EQ(Mensaje([&] { controladora.SaveToTextFile(Ruta("red.red")); }),
                  "[TDAOGenerico.InsertarFila] El valor \"" + etiqueta +
                      "\" de la tabla MARCAS, fila 2, columna ETIQUETA no se puede guardar: contiene un tabulador o un "
                      "salto de línea");
        EXPECT_EQ(Leer(Ruta("red.red")), antes);
    }
}

// Opening another network from any store, importing one or starting a new one forgets the
// water-hammer valve and response nodes, the series, the genetic calibration's list and the
// fuzzy calibration's measurements of the network left behind; a store's own scenarios come with
// its network, the others go. A file saved afterwards names no junction of the old network.
TEST_F(ControladoraPersistenciaPrueba, OtraRedOlvidaLoQueEraDeLaAnterior) {
    red.AddEmbalse("E1", 0, 100, 50, 60);
    red.AddNodo("N1", 0, 0, 10, 1);
    red.AddTubo("T1", "E1", "N1", 0.2, 100, 0.0001, 0);
    controladora.SaveToTextFile(Ruta("otra.red"));
    // Contents of a network that never had water-hammer nodes. The last check of the test compares
    // against them.
    const std::string sinAriete = Leer(Ruta("otra.red"));
    TCalibra& calibra = TCalibra::GetInstance();
    // The scenario is added after the text save and before both database saves, and the table of
    // cases expects it back from the databases alone.
    calibra.AddEscenario("Guardado");
    controladora.SaveToAccess(Ruta("otra.mdb"), "SYSDBA", "clave");
    controladora.SaveToInterBase(Ruta("otra.gdb"), "SYSDBA", "clave");
    struct Caso {
        const char* nombre;
        std::function<void()> abrir;
        const char* escenario;  // the scenario the new network has, empty for none
    };
    const std::string inp = (std::filesystem::path(NALVO_TEST_DATA) / "inp" / "sectores_a.inp").string();
    const Caso casos[] = {
        {"nueva red", [&] { controladora.NuevaRed(); }, ""},
        {"abrir un archivo de texto", [&] { controladora.LoadFromTextFile(Ruta("otra.red")); }, ""},
        {"abrir una base SQLite", [&] { controladora.LoadFromAccess(Ruta("otra.mdb"), "SYSDBA", "clave"); }, "Guardado"},
        {"abrir una base Firebird", [&] { controladora.LoadFromInterBase(Ruta("otra.gdb"), "SYSDBA", "clave"); },
         "Guardado"},
        {"importar un INP", [&] { controladora.ImportarInp(inp); }, ""},
    };
    TControlCalibraLD& difusa = TControlCalibraLD::GetInstance();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case begins with a fresh network and then fills every kind of state that opening
        // another one must forget.
        controladora.NuevaRed();
        RedBasica();
        red.SetNodoValvulaAriete("N3");
        red.SetNodoSenal("N3");
        red.GetControlSeries().AddSerie("S1", "Escenario_Base", "N3", "NODO", "PRESION", "", "m");
        controladora.SetListaCalculosAdaptabilidad({"S1"});
        difusa.GetNodosMedidos().Agregar(std::make_unique<TNodoCalibra>("N3", "m"));
        calibra.AddEscenario("Anterior");
        c.abrir();
        EXPECT_EQ(red.GetNodoValvulaAriete(), "");
        EXPECT_EQ(red.GetNodoSenal(), "");
        EXPECT_EQ(red.GetControlSeries().GetCount(), 0);
        EXPECT_TRUE(controladora.GetListaCalculosAdaptabilidad().empty());
        EXPECT_EQ(difusa.GetNodosMedidos().Count(), 0);
        EXPECT_FALSE(calibra.ExisteEscenario("Anterior"));
        // An empty name in the case means that Guardado must be absent. The INP case follows the
        // Firebird one, so it also shows that a scenario loaded from a store does not outlive its
        // network.
        EXPECT_EQ(calibra.ExisteEscenario("Guardado"), *c.escenario != '\0');
    }
    controladora.LoadFromTextFile(Ruta("otra.red"));
    controladora.SaveToTextFile(Ruta("b.red"));
    // Comparing whole files catches any leftover reference to N3, including one the getters
    // checked above would not show.
    EXPECT_EQ(Leer(Ruta("b.red")), sinAriete);
}

// An InterBase file read, or failing to load, stays byte for byte as it was; a failed load
// leaves no store connected and the network as it was.
TEST_F(ControladoraPersistenciaPrueba, InterBaseSoloLeidaNoSeEscribe) {
    RedBasica();
    controladora.SaveToInterBase(Ruta("red.gdb"), "SYSDBA", "clave");
    const std::string guardado = Leer(Ruta("red.gdb"));
    controladora.NuevaRed();
    controladora.LoadFromInterBase(Ruta("red.gdb"), "SYSDBA", "clave");
    EXPECT_EQ(red.GetNumNodos(), 3);
    // The contents are compared inside EXPECT_TRUE so that a failure does not print two whole
    // database files.
    EXPECT_TRUE(Leer(Ruta("red.gdb")) == guardado);

    {
        // The file is opened directly through the storage layer, with a tab as separator, to add a
        // junction row that the controller's load will refuse. The object is disconnected and
        // destroyed before the file is read again.
        auto base = TBaseDatosInterbaseFabrica::GetInstance().CrearBaseDatos("\t", *TListaOrdenadaFabrica::GetInstance());
        base->Connect(Ruta("red.gdb") + "\tSYSDBA");
        base->InsertRow("NODO", "N9\tx");
        base->Disconnect();
    }
    // The reference is taken after the damage, since what must stay unchanged is the file as the
    // failing load finds it.
    const std::string danado = Leer(Ruta("red.gdb"));
    const std::string mensaje = Mensaje([&] { controladora.LoadFromInterBase(Ruta("red.gdb"), "SYSDBA", "clave"); });
    EXPECT_NE(mensaje.find("No se pudieron cargar los nodos"), std::string::npos) << mensaje;
    // These are the three junctions from the earlier successful load, kept although the new load
    // failed while reading junctions.
    EXPECT_EQ(red.GetNumNodos(), 3);
    // Asking for a table must fail for lack of an open database, which proves that the failed load
    // closed its connection.
    EXPECT_EQ(Mensaje([] { TDAONalvo::GetInstance().ExisteTabla("NODO"); }),
              "[TDAOGenerico] No se ha abierto ninguna base de datos");
    EXPECT_TRUE(Leer(Ruta("red.gdb")) == danado);
}

// The templates of the program folder (the tests' working folder) make the new files.
TEST_F(ControladoraPersistenciaPrueba, BasesDeDatos) {
    // Called through std::function: a member-function pointer called in a loop is misread by
    // the sanitizer build of this compiler.
    using TOperacion = std::function<void(TControladora&, const std::string&, const std::string&, const std::string&)>;
    struct Caso {
        const char* archivo;
        TOperacion guardar, abrir;
    };
    const Caso casos[] = {
        {"red.mdb", std::mem_fn(&TControladora::SaveToAccess), std::mem_fn(&TControladora::LoadFromAccess)},
        {"red.gdb", std::mem_fn(&TControladora::SaveToInterBase), std::mem_fn(&TControladora::LoadFromInterBase)}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.archivo);
        controladora.NuevaRed();
        RedBasica();
        // The database round trip is compared with the text round trip.
        controladora.SaveToTextFile(Ruta("a0.red"));
        controladora.NuevaRed();
        // The network goes through text once before the reference a.red is written, so that both
        // files compared below come from a network that was loaded and changes made by the text
        // format itself do not count as differences.
        controladora.LoadFromTextFile(Ruta("a0.red"));
        controladora.SaveToTextFile(Ruta("a.red"));
        c.guardar(controladora, Ruta(c.archivo), "SYSDBA", "clave");
        // The second save meets an existing file, so both creating and overwriting are covered
        // before the load.
        c.guardar(controladora, Ruta(c.archivo), "SYSDBA", "clave");
        controladora.NuevaRed();
        c.abrir(controladora, Ruta(c.archivo), "SYSDBA", "clave");
        controladora.SaveToTextFile(Ruta("b.red"));
        EXPECT_EQ(Leer(Ruta("b.red")), Leer(Ruta("a.red")));

        // A label the store refuses makes the save fail: a new file goes, an existing one stays.
        red.AddMarca("M1", "con\ttabulador", 0, 0);
        const std::string guardado = Leer(Ruta(c.archivo));
        EXPECT_NE(Mensaje([&] { c.guardar(controladora, Ruta(c.archivo), "SYSDBA", "clave"); }), "(sin error)");
        EXPECT_TRUE(Leer(Ruta(c.archivo)) == guardado);
        EXPECT_NE(Mensaje([&] { c.guardar(controladora, Ruta("nuevo.db"), "SYSDBA", "clave"); }), "(sin error)");
        EXPECT_FALSE(std::filesystem::exists(Ruta("nuevo.db")));

        // Opening a missing file must fail without creating it, and the message must not reveal
        // the password that was passed.
        const std::string mensaje = Mensaje([&] { c.abrir(controladora, Ruta("falta.db"), "admin", "clave"); });
        EXPECT_NE(mensaje.find("No se pudo establecer la conexion a DB"), std::string::npos) << mensaje;
        EXPECT_EQ(mensaje.find("clave"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(Ruta("falta.db")));
        // The junctions loaded from the database earlier in this pass must survive the failed
        // saves and the failed load.
        EXPECT_EQ(red.GetNumNodos(), 3);
    }
}

}  // namespace
