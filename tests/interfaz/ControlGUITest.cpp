// The GUI controller's life cycle, display options, network files and the operations that do
// more than forward.
#include <unistd.h>

#include <filesystem>

#include "logica/grupos/Grupo.h"
#include "tests/interfaz/ControlGUIPrueba.h"
#include "tests/persistencia/CarpetaTemporal.h"

namespace {

using ControlGUIOpciones = ControlGUIPrueba;

// The fixture restores the presentation and opens a new network before the body runs, so these are
// the values after a reset, whatever earlier tests in the process set. An option with a new
// default needs its value changed here too.
TEST_F(ControlGUIOpciones, DefaultsOfTheDisplayOptions) {
    EXPECT_TRUE(gui.GetColoresTubos() && gui.GetColoresNodos() && gui.GetColoresEmbalses());
    EXPECT_FALSE(gui.GetEtiquetaNodos());
    EXPECT_TRUE(gui.GetEtiquetaEmbalses());
    EXPECT_FALSE(gui.GetEtiquetaTubos());
    EXPECT_FALSE(gui.GetMostrarIdNodos() || gui.GetMostrarIdTubos() || gui.GetMostrarIdEmbalses());
    EXPECT_FALSE(gui.GetMostrarEscalaNodos() || gui.GetMostrarEscalaEmbalses() || gui.GetMostrarEscalaTubos());
    // Each pair is the value read and the value expected. A failure prints only the two numbers,
    // so the getter has to be found by its expected value.
    const std::pair<int, int> enteros[] = {
        {gui.GetGrosorTuberias(), 2},        {gui.GetTamanoFuenteEjes(), 12},     {gui.GetTamanoNodos(), 3},
        {gui.GetTamanoAccesorios(), 5},      {gui.GetAnchoFlechas(), 7},          {gui.GetAltoFlechas(), 6},
        {gui.GetNumCurvasNivel(), 20},       {gui.GetResolucionHorizontal(), 25}, {gui.GetResolucionVertical(), 25},
        {gui.GetTransparenciaSuperficie(), 40}, {gui.GetEstiloCuadriculasSuperficie(), 0},
        {gui.GetTransparenciaTerreno(), 40}, {gui.GetEstiloCuadriculasTerreno(), 0}, {gui.GetIntensidadLuz(), 40},
        {gui.GetTamanoMarcador(), 5},        {gui.GetTiempoIntermitencia(), 2},
    };
    for (const auto& [valor, esperado] : enteros) EXPECT_EQ(valor, esperado);
    EXPECT_TRUE(gui.GetMostrarMarcas());
    EXPECT_FALSE(gui.GetMostrarCurvasNivel());
    EXPECT_EQ(gui.GetColorInicialContorno(), ColorRGB(255, 0, 0));
    EXPECT_EQ(gui.GetColorMedioContorno(), ColorRGB(255, 255, 0));
    EXPECT_EQ(gui.GetColorFinalContorno(), ColorRGB(0, 0, 255));
    EXPECT_EQ(gui.GetExponenteInterpolacion(), 2.0);
    EXPECT_FALSE(gui.GetMostrarSuperficie());
    EXPECT_TRUE(gui.GetSuperficieRellena());
    EXPECT_FALSE(gui.GetNivelesSuperficie());
    EXPECT_TRUE(gui.GetCuadriculasSuperficie());
    EXPECT_FALSE(gui.GetMostrarTerreno());
    EXPECT_TRUE(gui.GetTerrenoRelleno());
    EXPECT_FALSE(gui.GetNivelesTerreno() || gui.GetCuadriculasTerreno());
    EXPECT_TRUE(gui.GetColorearTubos3D());
    EXPECT_FALSE(gui.GetMostrarEjes());
    EXPECT_EQ(gui.GetColorFondo3D(), kColorBlanco);
    EXPECT_TRUE(gui.GetLongitudAutomatica());
    EXPECT_EQ(gui.GetZoom(), 100.0);
}

// A refused value must leave the old one in place, hence a read after each refusal. The limits
// differ: a junction size of 0 is refused, while arrows may have height and width 0, which is also
// how the map draws them before a run.
TEST_F(ControlGUIOpciones, ValidatingSettersRefuseAndKeepTheValue) {
    EXPECT_EQ(Mensaje([&] { gui.SetTamanoNodos(0); }), "El tamaño de los Nodos debe ser mayor a 0");
    EXPECT_EQ(gui.GetTamanoNodos(), 3);
    EXPECT_EQ(Mensaje([&] { gui.SetAltoFlechas(-1); }), "El alto de las flechas debe ser mayor o igual a 0");
    EXPECT_EQ(Mensaje([&] { gui.SetAnchoFlechas(-1); }), "El ancho de las flechas debe ser mayor o igual a 0");
    EXPECT_EQ(gui.GetAltoFlechas(), 6);
    EXPECT_EQ(gui.GetAnchoFlechas(), 7);
    gui.SetAltoFlechas(0);
    gui.SetAnchoFlechas(0);
    EXPECT_EQ(gui.GetAltoFlechas(), 0);
    EXPECT_EQ(gui.GetAnchoFlechas(), 0);
    gui.SetAltoFlechas(6);
    gui.SetAnchoFlechas(7);
}

// The path of the picture is absolute, so it still leads to the same file if the process later
// changes its current directory.
TEST_F(ControlGUIOpciones, OneInstancePerProcess) {
    EXPECT_EQ(&TControlGUI::GetInstance(), &gui);
    EXPECT_TRUE(std::filesystem::path(gui.GetArchivoTanque()).is_absolute());
    EXPECT_EQ(std::filesystem::path(gui.GetArchivoTanque()).filename(), "Tanque.bmp");
}

// Without the picture the first call fails; once it is there the next call makes the instance.
TEST(ControlGUISinImagen, WithoutThePictureNoInstanceRemains) {
    // There is one controller per process and it cannot be unmade, so its first creation can be
    // tested only if no fixture has run before. The fixture's constructor sets this flag.
    if (ControlGUICreado()) GTEST_SKIP() << "the controller exists in this process";
    CarpetaPrivada carpeta;
    // Resolved before the change of directory below; afterwards the relative name would point into
    // the empty temporary folder.
    const auto origen = std::filesystem::absolute("Tanque.bmp");
    const auto antes = std::filesystem::current_path();
    std::filesystem::current_path(carpeta.Ruta(""));
    EXPECT_EQ(Mensaje([] { TControlGUI::GetInstance(); }), "No se pudo cargar la imagen Tanque.bmp");
    // A file with the right name that is no bitmap fails with the same message as a missing one,
    // so the content is read and not just the existence checked.
    carpeta.Escribir("Tanque.bmp", "no es un bmp");
    EXPECT_EQ(Mensaje([] { TControlGUI::GetInstance(); }), "No se pudo cargar la imagen Tanque.bmp");
    // Overwriting is needed because the unreadable file already has this name. The call after it
    // succeeds, which shows that the two failures left no half-made instance behind.
    std::filesystem::copy_file(origen, carpeta.Ruta("Tanque.bmp"), std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(Mensaje([] { TControlGUI::GetInstance(); }), "(sin error)");
    // Goes back before the temporary folder goes out of scope, and so that later tests find their
    // relative paths.
    std::filesystem::current_path(antes);
}

using ControlGUIArchivos = ControlGUIPrueba;

// Each setting is first moved away from its default, since otherwise a reset that did nothing
// would pass. The elements of RedCompleta have IDs with letters, so they do not get in the way of
// the generated numbers.
TEST_F(ControlGUIArchivos, NewNetworkResetsNameContoursIDsAndExtent) {
    RedCompleta();
    gui.SetNombreArchivo("a.red");
    gui.SetMostrarCurvasNivel(true);
    gui.SetExtensionMapa(1, 2, 3, 4);
    gui.GenerarIdNodo();
    gui.GenerarIdTubo();
    // Kept because these two counters run on across networks: if the last vertex was "7", the next
    // one after the reset is "8". Junctions and pipes start at "1" again.
    const std::string vertice = gui.GenerarIdVertice();
    const std::string marca = gui.GenerarIdMarca();
    gui.NuevaRed();
    EXPECT_EQ(gui.GetNombreArchivo(), "");
    EXPECT_FALSE(gui.GetMostrarCurvasNivel());
    double x0, y0, x1, y1;
    gui.GetExtensionMapa(x0, y0, x1, y1);
    EXPECT_EQ((std::vector<double>{x0, y0, x1, y1}), (std::vector<double>{0, 0, 1000, 1000}));
    EXPECT_EQ(gui.GenerarIdNodo(), "1");
    EXPECT_EQ(gui.GenerarIdTubo(), "1");
    EXPECT_EQ(gui.GenerarIdVertice(), std::to_string(std::stoi(vertice) + 1));
    EXPECT_EQ(gui.GenerarIdMarca(), std::to_string(std::stoi(marca) + 1));
}

// The name follows the file that the open network came from or was last written to. It changes
// after the operation has succeeded, so a failure leaves the name and the network as they were.
TEST_F(ControlGUIArchivos, NameOnlyAfterASuccessfulLoadOrSave) {
    CarpetaPrivada carpeta;
    RedCompleta();
    const std::string archivo = carpeta.Ruta("red.red");
    gui.SaveToTextFile(archivo);
    EXPECT_EQ(gui.GetNombreArchivo(), archivo);
    // Clears the name that the save had set, so that the check after the load sees the load's own
    // effect.
    gui.NuevaRed();
    gui.LoadFromTextFile(archivo);
    EXPECT_EQ(gui.GetNombreArchivo(), archivo);
    EXPECT_EQ(gui.GetNumeroNodos(), 4);
    EXPECT_NE(Mensaje([&] { gui.LoadFromTextFile(carpeta.Ruta("no.red")); }), "(sin error)");
    EXPECT_EQ(gui.GetNombreArchivo(), archivo) << "the open network and its file stay";
    EXPECT_EQ(gui.GetNumeroNodos(), 4);
    // The folder "no" does not exist, so the file cannot be created and the save fails.
    EXPECT_NE(Mensaje([&] { gui.SaveToTextFile(carpeta.Ruta("no/existe.red")); }), "(sin error)");
    EXPECT_EQ(gui.GetNombreArchivo(), archivo);
}

// "Guardar" after a database load asks for a name instead of writing over the last ".red".
TEST_F(ControlGUIArchivos, DatabaseLoadClearsTheName) {
    CarpetaPrivada carpeta;
    RedCompleta();
    const std::string base = carpeta.Ruta("red.mdb");
    gui.SaveToAccess(base, "", "");
    // Set after the save to the database, so that there is a name for the load to clear, whatever
    // the save did to it.
    gui.SetNombreArchivo(carpeta.Ruta("a.red"));
    gui.LoadFromAccess(base, "", "");
    EXPECT_EQ(gui.GetNombreArchivo(), "");
    // Counts the junctions N1 to N4; the reservoir and the tank are not among them.
    EXPECT_EQ(gui.GetNumeroNodos(), 4);
}

using ControlGUIOperaciones = ControlGUIPrueba;

// X and Y are refused by both ways of making a group, by condition and by enumeration, and cannot
// be deleted either. The comparison minds the case: "x" is an ordinary ID.
TEST_F(ControlGUIOperaciones, ReservedGroupIDsAreRefused) {
    RedCompleta();
    EXPECT_EQ(Mensaje([&] { gui.CrearGrupo("X", "d", "NODO", "Z", ">", "m", 1, 0); }),
              "No se puede Crear un Grupo con el ID =X\nX es un ID reservado para un Grupo especial.");
    EXPECT_EQ(Mensaje([&] { gui.CrearGrupoEnumeracion("Y", "d", "NODO", {}); }),
              "No se puede Crear un Grupo con el ID =Y\nY es un ID reservado para un Grupo especial.");
    EXPECT_EQ(Mensaje([&] { gui.EliminarGrupo("Y"); }), "No se puede eliminar el Grupo Y\nY es un Grupo Especial.");
    EXPECT_FALSE(gui.ExisteGrupo("X"));
    EXPECT_EQ(Mensaje([&] { gui.CrearGrupoEnumeracion("x", "d", "NODO", {}); }), "(sin error)");
    EXPECT_TRUE(gui.ExisteGrupo("x"));
}

// The fifth and sixth texts change places on the way to the controller.
TEST_F(ControlGUIOperaciones, CrearGrupoSwapsTheFifthAndSixthTexts) {
    RedCompleta();
    const std::string unidad = gui.GetUnidadVariable("NODO", "Z");
    // The unit goes fifth and the comparison sixth here, the reverse of the order used further in.
    // Both are texts, so the compiler does not notice a mix-up. The junctions lie at 10, 20, 30
    // and 10, and above 15 there are N2 and N3, which gives 2.
    EXPECT_EQ(Mensaje([&] { gui.CrearGrupo("G", "altos", "NODO", "Z", unidad, "MAYOR", 15, 0); }), "(sin error)");
    EXPECT_EQ(gui.GetGrupo("G").GetCount(), 2);
}

// The ID CONSTANTE is reserved and refused with an error, while an ordinary ID creates the curve
// at once.
TEST_F(ControlGUIOperaciones, CurveConstantIsRefused) {
    EXPECT_EQ(Mensaje([&] { gui.AddCurva("CONSTANTE"); }), "No se pueden crear cuvas con Id = 0");
    gui.AddCurva("C1");
    EXPECT_TRUE(gui.GetListaCurvas()->Existe("C1"));
}

TEST_F(ControlGUIOperaciones, SetTuboPropAssertsWithItsPlace) {
    const std::string mensaje = Mensaje([&] { gui.SetTuboProp("PRESION"); });
    // The message ends with a source line number that moves with each edit of the controller, so
    // only its start is compared. PRESION is a variable of the nodes, which is why it is refused
    // for pipes.
    EXPECT_EQ(mensaje.rfind("[TControlGUI.SetTuboProp]:PRESION no es una variable valida para los Tubos (ControlGUI, line ", 0), 0u)
        << mensaje;
    gui.SetTuboProp("VELOCIDAD");
    EXPECT_EQ(gui.GetTuboProp(), "VELOCIDAD");
}

// The arguments after the IDs are mostly plain numbers, so values passed in the wrong order would
// still compile. Reading P_OBJETIVO back shows that 30 arrived there and not the 12 beside it. The
// valve is added first because RedCompleta has a check valve but none of kind VRP.
TEST_F(ControlGUIOperaciones, CompletaUpdatesTakeTheValveNumberSecond) {
    RedCompleta();
    gui.AddValvulaNueva("VRP", "V2", "N1", "N2", 0.2, 100, 0.0001, 0, false);
    gui.UpdateValvulaVRPCompleta("V2", 0.25, "N1", "N2", false, 0.2, 100, 0.0001, 0, 12, 30, "ABIERTO");
    EXPECT_DOUBLE_EQ(gui.GetValorVariable("VRP", "P_OBJETIVO", "V2"), 30);
}

// The prefix tells which layer reported the error, and it does not always match the method called:
// AddValvulaEnTubo reports under AddValvula. T1 is a plain pipe and NADA does not exist, so each
// call fails. The rest of each text is left open.
TEST_F(ControlGUIOperaciones, ErrorPrefixes) {
    RedCompleta();
    const std::string vrp = Mensaje([&] { gui.UpdateValvulaVRP("T1", 0.5, 0, 10); });
    EXPECT_EQ(vrp.rfind("[TControladora.UpdateValvulaVRP] ", 0), 0u) << vrp;
    const std::string bomba = Mensaje([&] { gui.UpdateBomba("NADA", 1, 2, 3, 4, 5, 6); });
    EXPECT_EQ(bomba.rfind("[TControlGUI.UpdateBomba][", 0), 0u) << bomba;
    const std::string valvula = Mensaje([&] { gui.AddValvulaEnTubo("VRP", "NADA"); });
    EXPECT_EQ(valvula.rfind("[TControladora.AddValvula] ", 0), 0u) << valvula;
}

TEST_F(ControlGUIOperaciones, TimesWithoutExtendedPeriodAreOnlyMidnight) {
    const auto tiempos = gui.GetListaTiempos();
    ASSERT_EQ(tiempos->Count(), 1);
    // Lists count from 1, so MoveTo(1) is the first and here the sole entry.
    EXPECT_EQ(tiempos->MoveTo(1)->GetID(), "00:00");
}

// The result is ignored on purpose: the test is about the side effect. Asking for the index on a
// network without results runs the hydraulics, so a caller may find results afterwards that it did
// not ask for.
TEST_F(ControlGUIOperaciones, IANCRunsASteadyCalculationFirst) {
    RedCompleta();
    EXPECT_FALSE(gui.GetHidraulicaCalculada());
    gui.GetIANC();
    EXPECT_TRUE(gui.GetHidraulicaCalculada());
}

// With the flag false the call neither calculates nor switches to an extended period, unlike
// GetIANC above.
TEST_F(ControlGUIOperaciones, IANCAtAnHourWithTheFlagClearRunsNothing) {
    RedCompleta();
    gui.CalcularIANCHora("06:00", false);
    EXPECT_FALSE(gui.GetHidraulicaCalculada());
    EXPECT_FALSE(gui.GetPeriodoExtendido());
}

// The index counts from 1 in the order of adding: B0 would sort before B1 but was added later and
// gets 2. A pipe that is no pump is an error and not an index such as 0 or -1.
TEST_F(ControlGUIOperaciones, PumpIndexIsItsPlaceInThePumpList) {
    RedCompleta();
    gui.AddBombaTubo("B0", "E1", "N1", 30, 25, 15, 5, 10, 15, 0.2, 10, 0.0001, 0);
    EXPECT_EQ(gui.GetIndiceBomba("B1"), 1);
    EXPECT_EQ(gui.GetIndiceBomba("B0"), 2);
    EXPECT_EQ(Mensaje([&] { gui.GetIndiceBomba("T1"); }), "El tubo T1 no es una bomba");
}

// The lists are passed as owning pointers by reference, so the callee can take them over. NADA in
// the third list makes the call fail after two valid lists, and even those must still belong to
// the caller, who can correct the input and try again.
TEST_F(ControlGUIOperaciones, ResultSeriesTakeTheListsOnlyOnSuccess) {
    using TLista = std::unique_ptr<std::vector<std::string>>;
    RedCompleta();
    TLista a = std::make_unique<std::vector<std::string>>(std::vector<std::string>{"CAUDAL"});
    TLista b = std::make_unique<std::vector<std::string>>(std::vector<std::string>{"PRESION"});
    TLista c = std::make_unique<std::vector<std::string>>(std::vector<std::string>{"NADA"});
    TLista d = std::make_unique<std::vector<std::string>>();
    EXPECT_NE(Mensaje([&] { gui.GenerarSeriesResultados(a, b, c, d); }), "(sin error)");
    EXPECT_TRUE(a && b && c && d);
}

// The unit is asked for by kind alone and follows the variable chosen for display. It must also be
// one of the units offered for that variable, or a selection list could not show it.
TEST_F(ControlGUIOperaciones, UnitsOfTheCurrentVariable) {
    gui.SetNodoProp("PRESION");
    std::string unidad;
    gui.GetUnidadVariableActual("NODO", unidad);
    EXPECT_EQ(unidad, gui.GetUnidadVariable("NODO", "PRESION"));
    EXPECT_TRUE(gui.GetUnidadesVariableActual("NODO").Existe(unidad));
}

using ControlGUIDiseno = ControlGUIPrueba;

// The renamed forwarders of the genetic calibration's store and the copied diameter set.
TEST_F(ControlGUIDiseno, DesignAndCalibrationSettingsGoThroughTheController) {
    gui.SetNumeroResultadosAG(5);
    EXPECT_EQ(gui.GetNumeroResultadosAG(), 5);
    // Read from the application controller to show that the value is stored there and that the GUI
    // controller keeps no copy of its own.
    EXPECT_EQ(TControladora::GetInstance().GetMinimoResultadosAG(), 5);
    gui.SetPresionMinimaDiseno(18);
    EXPECT_EQ(gui.GetPresionMinimaDiseno(), 18);
    gui.AddConjuntoDiametros("Prueba GUI", "Milimetros", {80, 160});
    // Starts with a value in it to show that the call replaces the contents: appending would give
    // 1, 80, 160. The diameters come back in the unit of the set, so 80 stays 80 and is not turned
    // into metres.
    std::vector<double> diametros = {1};
    gui.GetDiametrosConjunto("Prueba GUI", diametros);
    EXPECT_EQ(diametros, (std::vector<double>{80, 160}));
    EXPECT_EQ(gui.GetUnidadConjunto("Prueba GUI"), "Milimetros");
}

}  // namespace
