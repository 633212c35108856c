// The application controller's operations: requests passed on to the network controller and
// the other collaborators, the error prefixes, and the operations that add defaults or build a
// report.
#include <cmath>
#include <functional>

#include "logica/calculoHidraulico/GolpeAriete.h"
#include "logica/grupos/Grupo.h"
#include "logica/red/Nodo.h"
#include "logica/red/Patrones.h"
#include "logica/utilidades/Matriz.h"
#include "tests/logica/control/ControladoraPrueba.h"

namespace {

using OperacionesPrueba = ControladoraPrueba;

// Reading a cell moves the table's current row, which is why M is not const. Rows count from 1,
// while column 0 is also readable: the water hammer table keeps its times there.
std::string Celda(TMatriz& M, int Fila, int Columna) {
    M.MoveTo(Fila);
    return M.GetCelda(Columna);
}

TEST_F(OperacionesPrueba, PasanAlControlDeRed) {
    RedBasica();
    // Edit and lookup.
    controladora.UpDateNodo("N2", "0", 100, 0, 20, 4, 0, 0.5);
    // The 4 passed to UpDateNodo is the base demand, read back here by variable name.
    EXPECT_DOUBLE_EQ(controladora.GetValorVariable("NODO", "DEMANDA_BASE", "N2"), 4);
    EXPECT_EQ(controladora.GetNodoFinalTubo("T2"), "N2");
    EXPECT_EQ(controladora.GetNumNodos(), 3);
    controladora.SetEstadoTubo("T3", "CERRADO");
    EXPECT_EQ(controladora.GetEstadoTubo("T3"), "CERRADO");
    // Table.
    TMatriz tabla;
    controladora.GetTablaNodos(tabla);
    EXPECT_EQ(tabla.GetNumFilas(), 3);
    // Group under its own and another name.
    red.NewGrupoDeElementos("G", "", "TUBO", {"T1", "T2"});
    // Renaming leaves no trace of the old name: the group answers to "H" and no longer to "G".
    controladora.CambiarNombreGrupo("G", "H");
    EXPECT_TRUE(controladora.ExisteGrupo("H"));
    EXPECT_FALSE(controladora.ExisteGrupo("G"));
    red.NewGrupoDeElementos("K", "", "TUBO", {"T2", "T3"});
    // H holds T1 and T2, K holds T2 and T3, so the new group has T2 alone. The call takes no name
    // for the result, so the test reaches the group as the last one in the list, at position
    // GetNumGrupos().
    controladora.NewGrupoInterseccion("H", "K");
    const int grupos = controladora.GetNumGrupos();
    EXPECT_EQ(static_cast<TGrupo&>(*controladora.GetGrupos().MoveTo(grupos)).GetCount(), 1);
    // Series.
    const std::string serie = red.AddSerieCalculada("E", "T1", "TUBO", "CAUDAL", "", "Lps");
    EXPECT_TRUE(controladora.ExisteSerie(serie));
    controladora.EliminarSerie(serie);
    EXPECT_FALSE(controladora.ExisteSerie(serie));
    // Quality after a steady run.
    controladora.SetEstadoTubo("T3", "ABIERTO");
    controladora.CalcularEstatico();
    controladora.CalcularEdad();
    EXPECT_GT(controladora.GetValorVariable("NODO", "EDAD", "N3"), controladora.GetValorVariable("NODO", "EDAD", "N1"));
}

// One operation that must fail: llamada makes the call, prefijo is the exact start of the expected
// message, and nombre becomes part of the test's name.
struct CasoPrefijo {
    const char* nombre;
    std::function<void(TControladora&)> llamada;
    const char* prefijo;
};

// The prefix is written out in each row because it can't be derived from the method's name:
// AddValvulaEnPosicion and AddValvulaTubo both report as AddValvula, UpdateValvulaVBPCompleta as
// UpdateValvulaVRP, and UpdateValvulaVRC leaves out the class. A change to any of these texts,
// blanks included, breaks its row.
const CasoPrefijo kPrefijos[] = {
    {"AddValvula", [](TControladora& c) { c.AddValvula("VRP", "X"); }, "[TControladora.AddValvula] "},
    {"AddValvulaEnPosicion", [](TControladora& c) { c.AddValvulaEnPosicion("VRP", "X", 1, 0); },
     "[TControladora.AddValvula] "},
    {"AddValvulaTubo", [](TControladora& c) { c.AddValvulaTubo("VRP", "V", "X", "Y", 0.1, 1, 1, 0, false); },
     "[TControladora.AddValvula] "},
    {"UpdateValvulaPosicion", [](TControladora& c) { c.UpdateValvulaPosicion("X", 1, 0); },
     "[TControladora.UpdateValvula] "},
    {"UpdateValvulaVRP", [](TControladora& c) { c.UpdateValvulaVRP("X", 1, 0, 5); },
     "[TControladora.UpdateValvulaVRP] "},
    {"UpdateValvulaVBPCompleta",
     [](TControladora& c) { c.UpdateValvulaVBPCompleta("X", "N1", "N2", false, 0.1, 1, 1, 0, 0, 0, 5, "ABIERTO"); },
     "[TControladora.UpdateValvulaVRP] "},
    {"UpdateValvulaVCC", [](TControladora& c) { c.UpdateValvulaVCC("X", 1, 0, 5); },
     "[TControladora.UpdateValvulaVCC] "},
    {"UpdateVPG", [](TControladora& c) { c.UpdateVPG("X", 1, 0, 1, 1, 1); }, "[TControladora.UpdateVPG] "},
    {"UpdateValvulaVRC", [](TControladora& c) { c.UpdateValvulaVRC("X", "C", 1, 0, 5); }, "[UpdateValvulaVRC] "},
    {"UpdateBomba", [](TControladora& c) { c.UpdateBomba("X", 1, 2, 3, 4, 5, 6); }, "[TControladora.UpdateBomba]"},
};

// ControladoraPrueba is already a test fixture, so the parameter is added with WithParamInterface;
// TestWithParam would bring in a second ::testing::Test base.
class PrefijoPrueba : public ControladoraPrueba, public ::testing::WithParamInterface<CasoPrefijo> {};

TEST_P(PrefijoPrueba, FallaConElPrefijoDeLaOperacion) {
    RedBasica();
    const std::string mensaje = Mensaje([&] { GetParam().llamada(controladora); });
    const std::string prefijo = GetParam().prefijo;
    // The comparison is strict because the cause of the failure must follow the prefix. It is an
    // ASSERT so that the character at prefijo.size() is only read when it exists.
    ASSERT_GT(mensaje.size(), prefijo.size()) << mensaje;
    EXPECT_EQ(mensaje.substr(0, prefijo.size()), prefijo) << mensaje;
    EXPECT_NE(mensaje[prefijo.size()], '[' == prefijo.back() ? ' ' : '\0');
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique,
// so each nombre in the table has to keep to that.
INSTANTIATE_TEST_SUITE_P(Casos, PrefijoPrueba, ::testing::ValuesIn(kPrefijos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(OperacionesPrueba, PrefijoDeBombaSinBlanco) {
    RedBasica();
    const std::string mensaje = Mensaje([&] { controladora.UpdateBomba("X", 1, 2, 3, 4, 5, 6); });
    // rfind with position 0 tests how the message starts. The second '[' shows that the inner
    // error's own prefix follows at once, with no blank between them.
    EXPECT_EQ(mensaje.rfind("[TControladora.UpdateBomba][", 0), 0u) << mensaje;
}

TEST_F(OperacionesPrueba, UnidadesPredeterminadosMaterialesYArchivos) {
    controladora.SetUnidadVariable("TUBO", "DIAMETRO", "Milimetros");
    EXPECT_EQ(controladora.GetUnidadVariable("TUBO", "DIAMETRO"), "Milimetros");
    // ConvertirASI takes the value in the current display unit: 200 mm gives 0.2 m.
    EXPECT_NEAR(controladora.ConvertirASI("TUBO", "DIAMETRO", 200), 0.2, 1e-12);
    EXPECT_NEAR(controladora.GetValorPredeterminado("TUBO", "DIAMETRO"), 100, 1e-9);
    // The 150 is taken as millimetres because that unit is still set; after the change to metres
    // the same default reads 0.15.
    controladora.SetValorPredeterminado("TUBO", "DIAMETRO", 150);
    controladora.SetUnidadVariable("TUBO", "DIAMETRO", "Metros");
    EXPECT_NEAR(controladora.GetValorPredeterminado("TUBO", "DIAMETRO"), 0.15, 1e-12);
    TMatriz materiales;
    controladora.LlenarTablaMateriales(materiales);
    EXPECT_EQ(materiales.GetNumFilas(), 20);
    EXPECT_EQ(Celda(materiales, 1, 1), "Acero");
    // The extension is added unless the name already ends in it, and case counts: "a.red" stays as
    // it is, but "a.RED" becomes "a.RED.red".
    EXPECT_EQ(TControladora::AgregarExtension("red1", "red"), "red1.red");
    EXPECT_EQ(TControladora::AgregarExtension("a.red", "red"), "a.red");
    EXPECT_EQ(TControladora::AgregarExtension("a.RED", "red"), "a.RED.red");
}

TEST_F(OperacionesPrueba, EscenariosYSusOperaciones) {
    RedBasica();
    controladora.AddAccion("TUBO", "DIAMETRO", "SUMA", 0.1);
    // AddAccion is given no name for the action, so the test takes it from the network's list.
    // front() is the right one only while no earlier action exists.
    const std::string accion = red.GetListaAcciones().front();
    red.NewGrupoDeElementos("G", "", "TUBO", {"T1"});
    controladora.AddEscenario("E1", "primero");
    EXPECT_TRUE(controladora.ExisteEscenario("E1"));
    EXPECT_EQ(controladora.GetDescripcionEscenario("E1"), "primero");
    controladora.AddOperacionEscenario("E1", accion, "G");
    const std::vector<std::string> operaciones = controladora.GetOperacionesEscenario("E1");
    // Stops the test here if the list is empty, since operaciones[0] is used below. That entry is
    // the operation's identifier within the scenario, needed to ask for its group and action and
    // to delete it.
    ASSERT_EQ(operaciones.size(), 1u);
    EXPECT_EQ(controladora.GetGrupoOperacion("E1", operaciones[0]), "G");
    EXPECT_EQ(controladora.GetAccionOperacion("E1", operaciones[0]), accion);
    controladora.EliminarOperacionEscenario("E1", operaciones[0]);
    EXPECT_TRUE(controladora.GetOperacionesEscenario("E1").empty());
    EXPECT_EQ(controladora.GetTiposElementoSeries(), (std::vector<std::string>{"NODO", "TUBO"}));
    EXPECT_EQ(controladora.GetVariablesSeries("TUBO"), (std::vector<std::string>{"CAUDAL", "VELOCIDAD"}));
}

TEST_F(OperacionesPrueba, NuevosElementosConValoresPredeterminados) {
    // With the flag true, the defaults replace the hydraulic arguments but not the position. The
    // 99s are there to be ignored: the head becomes the default 50, not 99.
    controladora.AddEmbalse("E1", true, 5, 6, 99, 99);
    EXPECT_DOUBLE_EQ(red.GetValorVariable("EMBALSE", "LGH", "E1"), 50);
    controladora.AddNodo("N1", true, 10, 20, 99, 99);
    EXPECT_DOUBLE_EQ(red.GetValorVariable("NODO", "X", "N1"), 10);
    EXPECT_DOUBLE_EQ(red.GetValorVariable("NODO", "Y", "N1"), 20);
    EXPECT_DOUBLE_EQ(red.GetValorVariable("NODO", "Z", "N1"), 0);
    EXPECT_DOUBLE_EQ(red.GetValorVariable("NODO", "DEMANDA_BASE", "N1"), 0);
    EXPECT_DOUBLE_EQ(red.GetValorVariable("NODO", "Exponente_Emisor", "N1"), 0.5);
    controladora.AddNodo("N2", false, 30, 20, 7, 2);
    EXPECT_DOUBLE_EQ(red.GetValorVariable("NODO", "Z", "N2"), 7);
    // The default diameter 0.1 replaces 0.3 and the default roughness replaces 0.001, but the
    // length of 100 is kept, since it belongs to this pipe and has no default. With the flag
    // false, T2 keeps its 0.3.
    controladora.AddTubo("T1", "E1", "N1", 0.3, 100, 0.001, 0, true);
    EXPECT_DOUBLE_EQ(Tubo("T1").GetDiametro(), 0.1);
    EXPECT_DOUBLE_EQ(Tubo("T1").GetRugosidad(), 0.0000015);
    EXPECT_DOUBLE_EQ(Tubo("T1").GetLongitud(), 100);
    EXPECT_DOUBLE_EQ(Tubo("T1").GetKb(), 0.55);
    EXPECT_DOUBLE_EQ(Tubo("T1").GetKw(), 0.15);
    controladora.AddTubo("T2", "N1", "N2", 0.3, 100, 0.001, 0, false);
    EXPECT_DOUBLE_EQ(Tubo("T2").GetDiametro(), 0.3);
    controladora.AddValvulaTubo("VRP", "V1", "N1", "N2", 0.3, 100, 0.001, 0, true);
    EXPECT_DOUBLE_EQ(Tubo("V1").GetDiametro(), 0.1);
    controladora.AddValvulaTubo("VRP", "V2", "N1", "N2", 0.3, 100, 0.001, 0, false);
    EXPECT_DOUBLE_EQ(Tubo("V2").GetDiametro(), 0.3);
    // Tanks have no default elevation of their own; a new tank takes the one for junctions. So
    // setting NODO to 12 gives K1 an elevation of 12, while K2, with the flag false, keeps its 30.
    controladora.SetValorPredeterminado("NODO", "Z", 12);
    controladora.AddTanque("K1", "COMPENSACION", 1, 2, 30, true);
    EXPECT_DOUBLE_EQ(red.GetValorVariable("TANQUE", "Z", "K1"), 12);
    controladora.AddTanque("K2", "COMPENSACION", 1, 2, 30, false);
    EXPECT_DOUBLE_EQ(red.GetValorVariable("TANQUE", "Z", "K2"), 30);
}

TEST_F(OperacionesPrueba, ListasPorTipo) {
    RedBasica();
    EXPECT_EQ(controladora.GetListaElementosTipo("NODO")->Count(), 3);
    EXPECT_EQ(controladora.GetListaElementosTipo("TUBO")->Count(), 3);
    EXPECT_EQ(controladora.GetListaElementosTipo("EMBALSE")->Count(), 1);
    // A valve is not a type that can be listed, so asking for it is an error and not an empty
    // list.
    EXPECT_EQ(Mensaje([&] { controladora.GetListaElementosTipo("VALVULA"); }), "NO esta definido el tipo VALVULA");
}

TEST_F(OperacionesPrueba, ReportesDeResultados) {
    RedBasica();
    controladora.CalcularEstatico();
    // A report has one row per element of the type, and asking for it also makes its variable the
    // current one for that type.
    const auto nodos = controladora.GetReporte("NODO", "PRESION");
    EXPECT_EQ(nodos->GetNumFilas(), 3);
    EXPECT_EQ(controladora.GetCurrentVariable("NODO"), "PRESION");
    EXPECT_EQ(controladora.GetReporte("EMBALSE", "LGH")->GetNumFilas(), 1);
    EXPECT_EQ(controladora.GetReporte("TUBO", "CAUDAL")->GetNumFilas(), 3);
    // A known type with no elements gives a report without rows, not an error.
    EXPECT_EQ(controladora.GetReporte("BOMBA", "CAUDAL")->GetNumFilas(), 0);
}

TEST_F(OperacionesPrueba, SimulacionPorDefecto) {
    controladora.SetSimulacionPorDefecto("06:00");
    EXPECT_EQ(controladora.GetHoraInicioTexto(), "06:00");
    // Only the start is passed in; duration and interval are fixed values. The duration is shorter
    // than the interval, so no second instant fits in the run.
    EXPECT_EQ(controladora.GetDuracionTexto(), "00:10");
    EXPECT_EQ(controladora.GetIntervaloTexto(), "00:15");
}

TEST_F(OperacionesPrueba, LongitudYCoeficienteDePerdidasMenores) {
    RedBasica();
    red.SetCoordenadasUnion("N3", 400, 0, 30);
    controladora.ActualizarLongitudTubo("T3");
    // The length is measured in space: 300 m in plan and 10 m in elevation give about 300.17 m.
    // Leaving out the elevation would give 300 and fail.
    const double longitud = std::hypot(300.0, 10.0);
    EXPECT_NEAR(Tubo("T3").GetLongitud(), longitud, 1e-9);
    // The minor loss coefficient is recomputed with the length: 0.0831 * 300.17 is about 24.94.
    EXPECT_NEAR(Tubo("T3").GetCoefMenores(), 0.0831 * longitud, 1e-9);
}

TEST_F(OperacionesPrueba, NombresDePatrones) {
    TPatron& patron = controladora.AddPatron("Diario");
    const auto nombres = controladora.GetNombresPatrones();
    // Compared with the controller's own count, not a fixed number, so patterns that already exist
    // don't matter.
    EXPECT_EQ(nombres->Count(), controladora.GetNumPatrones());
    std::string nombre;
    controladora.GetNombrePatron(patron.GetID(), nombre);
    EXPECT_EQ(nombre, "Diario");
}

TEST_F(OperacionesPrueba, GolpeDeArieteYTablaDelNodo) {
    red.AddEmbalse("E", 0, 0, 0, 100);
    red.AddNodo("V", 100, 0, 0, 50);  // 50 Lps
    red.AddTubo("t1", "E", "V", 0.3, 100, 0.00001, 0);
    controladora.SetNodoValvulaAriete("V");
    controladora.SetTiempoCierre(0);
    controladora.SetTiempoSimulacionAriete(1);
    // At 1000 m/s the wave crosses the 100 m pipe in 0.1 s and is back after 0.2 s, so the 1 s
    // simulated covers several reflections.
    controladora.SetCeleridad(1000);
    controladora.SetIntervaloAriete(100);
    controladora.SetNodoSenal("V");
    EXPECT_EQ(controladora.GetNodoSenal(), "V");
    EXPECT_DOUBLE_EQ(controladora.GetCeleridad(), 1000);

    controladora.CalcularGolpeAriete();
    TMatriz tabla;
    // Eleven rows at 0.1 s run from 0 to 1 s, both ends included: row r is at (r - 1) * 0.1 s, so
    // row 3 reads 0.2. Column 0 is the time and column 1 the head, both as text.
    controladora.GetTablaGolpeArieteNodo(tabla, "V", 0.1, 11);

    ASSERT_EQ(tabla.GetNumFilas(), 11);
    EXPECT_EQ(Celda(tabla, 1, 0), "0");
    EXPECT_EQ(Celda(tabla, 3, 0), "0.2");
    const double inicial = std::stod(Celda(tabla, 1, 1));
    // Before the closure the head is the reservoir's 100 m less the friction loss, which is under
    // 1 m in this short pipe.
    EXPECT_GT(inicial, 99);
    EXPECT_LT(inicial, 100);
    // The instant closure raises the head by a dV / g (about 72 m) once the wave is back.
    double maximo = 0;
    for (int r = 1; r <= 11; ++r) maximo = std::max(maximo, std::stod(Celda(tabla, r, 1)));
    // 0.05 m3/s through a radius of 0.15 m (0.0225 is its square) is about 0.707 m/s, which gives
    // the 72 m. The 3 m margin allows for friction and the discrete steps.
    EXPECT_NEAR(maximo - inicial, 1000 * (0.05 / (M_PI * 0.0225)) / 9.81, 3);
    // The run must not leave the node marked.
    EXPECT_FALSE(red.GetRed().GetNodo("V")->GetDimensionadoAriete());
}

}  // namespace
