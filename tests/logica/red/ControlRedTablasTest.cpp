/*
 * Checks the tables, patterns and clock times that the network controller hands out. The tests
 * start from the fixture's empty network, several of them after RedBasica, call TControlRed or the
 * singletons it works with, and read the filled TMatriz back through Columna. Matrix rows, list
 * items and pattern positions count from 1, whereas matrix columns, computation steps and the time
 * index count from 0. The fixture's Reiniciar does not reset the TSimulacion clock, so tests that
 * change it restore it themselves.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/control/ControlTiempo.h"
#include "logica/control/Simulacion.h"
#include "logica/red/Nodo.h"
#include "logica/red/Patrones.h"
#include "logica/utilidades/Matriz.h"
#include "tests/logica/red/ControlRedPrueba.h"

namespace {

using ControlRedTablasTest = ControlRedPrueba;

// A pattern table read from the controller is written back unchanged, and a refused table
// leaves the pattern as it was.
TEST_F(ControlRedTablasTest, TablaPatronIdaYVuelta) {
    TPatron& patron = control.GetPatrones().AddPatronNuevo("Diario");
    patron.AddMultiplicador("A", 0, 0.5);
    patron.AddMultiplicador("B", 720, 1.5);
    // The new pattern goes to the end, so the count taken right after adding is its 1-based
    // position.
    const int posicion = control.GetPatrones().GetCount();
    TMatriz m;
    control.GetTablaPatron(posicion, m);
    control.SetTablaPatron(posicion, m);
    ASSERT_EQ(patron.GetCount(), 2);
    // The times and values survive the round trip, but the IDs do not come from the table: "A" and
    // "B" give way to IDs built from the pattern's ID and the multiplier's position.
    EXPECT_EQ(patron.GetIDMultiplicador(2), "PAT_" + patron.GetID() + "_MULT_2");
    EXPECT_DOUBLE_EQ(patron.GetTiempo(2), 720);
    EXPECT_DOUBLE_EQ(patron.GetMultiplicador(2), 1.5);

    // One blank cell is enough to have the table refused. The ID and count checks after the throw
    // would catch a write that emptied the pattern before validating.
    m.SetCelda(3, 2, "");
    EXPECT_THROW(control.SetTablaPatron(posicion, m), NalvoError);
    EXPECT_EQ(patron.GetIDMultiplicador(1), "PAT_" + patron.GetID() + "_MULT_1");
    EXPECT_EQ(patron.GetCount(), 2);
}

TEST_F(ControlRedTablasTest, PatronAsignadoATodosLosNodos) {
    RedBasica();
    control.GetPatrones().AddPatronNuevo("Diario");
    const int posicion = control.GetPatrones().GetCount();
    // The pattern counts as unused until a junction refers to it. The assignment has to flip this
    // answer, and N3, the last junction added, must then report the pattern's ID rather than its
    // name.
    EXPECT_TRUE(control.PatronSinUso(posicion));
    control.AsignarPatronATodosLosNodos(posicion);
    EXPECT_FALSE(control.PatronSinUso(posicion));
    EXPECT_EQ(control.GetPatronNodo("N3"), control.GetPatrones().GetPatronPorIndice(posicion).GetID());
}

TEST_F(ControlRedTablasTest, CurvaInexistenteSeNombra) {
    TMatriz m;
    // An ID without a curve must throw; returning with an untouched matrix would fail here.
    EXPECT_THROW(control.GetTablaCurva("NO", m), NalvoError);
}

}  // namespace

namespace {

TEST_F(ControlRedTablasTest, HoraActualDelIndiceOCero) {
    TSimulacion& reloj = TSimulacion::GetInstance();
    reloj.SetInicioTexto("00:00");
    reloj.SetPasoTexto("01:00");
    reloj.SetDuracionTexto("02:00");
    // The step count goes in before the index so that index 1 lies inside the range. With times
    // 00:00, 01:00 and 02:00, index 1 is the second one, 01:00.
    TControlTiempo::GetInstance().SetNumPasos(reloj.GetNumPasos());
    TControlTiempo::GetInstance().SetTimeIndex(1);
    EXPECT_EQ(control.GetHoraActual(), "01:00");
    // A zero duration leaves 00:00 as the only time, so index 1 no longer has an entry and the
    // controller must answer 00:00 instead of failing.
    reloj.SetDuracionTexto("00:00");
    EXPECT_EQ(control.GetHoraActual(), "00:00");
    reloj.Reiniciar();
}

}  // namespace

namespace {

// Puts the simulation clock back to its defaults when the test ends.
struct RelojRestaurado {
    // As a destructor it also runs when a failed ASSERT returns early from the test, which a reset
    // on the last line would miss.
    ~RelojRestaurado() { TSimulacion::GetInstance().Reiniciar(); }
};

// Collects the text of column C, counted from 0, over the rows from 1 up. It moves the matrix's
// current row and leaves it on the last one, hence the non-const reference; a matrix without rows
// gives an empty vector.
std::vector<std::string> Columna(TMatriz& M, int C) {
    std::vector<std::string> celdas;
    for (int i = 1; i <= M.GetNumFilas(); ++i) {
        M.MoveTo(i);
        celdas.push_back(M.GetCelda(C));
    }
    return celdas;
}

// The interface's tables follow the kind's ordered member list (integer IDs in numeric order),
// not the network's list, where "10" comes before "9".
TEST_F(ControlRedTablasTest, TablasDeValvulasEnElOrdenDeLosMiembros) {
    RedBasica();
    // "10" is added before "9" and also precedes it as text, so only numeric ordering can give the
    // expected 9, 10.
    control.AddValvulaTubo("VRP", "10", "N1", "N3", 0.2, 100, 0.0001, 0);
    control.AddValvulaTubo("VRP", "9", "N2", "E1", 0.2, 100, 0.0001, 0);
    TMatriz datos, resultados;
    control.GetTablaValvulasReductoras(datos);
    control.GetTablaResultadosVRP(resultados);
    EXPECT_EQ(Columna(datos, 0), (std::vector<std::string>{"9", "10"}));
    EXPECT_EQ(Columna(datos, 1), (std::vector<std::string>{"VRP", "VRP"}));
    EXPECT_EQ(Columna(resultados, 0), (std::vector<std::string>{"9", "10"}));
    // Both valves are VRP, so the table of another kind must come out with no rows.
    TMatriz cheques;
    control.GetTablaValvulasCheque(cheques);
    EXPECT_EQ(cheques.GetNumFilas(), 0);
}

// The same for the junction, link, emitter, reservoir and pump tables and their results; the
// pipe map follows the links ordered by the variable drawn.
TEST_F(ControlRedTablasTest, TablasDeElementosEnElOrdenDeLosMiembros) {
    control.AddNodo("10", 0, 0, 10, 0);
    control.AddNodo("9", 100, 0, 20, 0);
    control.AddEmbalse("20", 0, 100, 50, 60);
    control.AddEmbalse("3", 0, 200, 50, 60);
    control.AddTubo("12", "10", "9", 0.1, 100, 0.0001, 0);
    control.AddTubo("8", "20", "10", 0.3, 100, 0.0001, 0);
    control.AddBombaTubo("11", "3", "9", 50, 45, 30, 0, 0.05, 0.1, 0.25, 10, 0.0001, 0);
    control.AddBombaTubo("7", "3", "10", 50, 45, 30, 0, 0.05, 0.1, 0.2, 10, 0.0001, 0);
    // Both junctions need a coefficient because the emitter table lists only junctions that have
    // one.
    control.SetValorVariable("NODO", "Coeficiente_Emisor", "10", 0.5);
    control.SetValorVariable("NODO", "Coeficiente_Emisor", "9", 0.5);
    // Pumps are links too, so 7 and 11 appear among the pipes here and again alone in the pump
    // table.
    const std::vector<std::string> nodos{"9", "10"}, tubos{"7", "8", "11", "12"};
    const struct {
        void (TControlRed::*tabla)(TMatrizGenerica&) const;
        // Column that holds the element's ID: 1 in the emitter table, 0 in the others.
        int columna;
        std::vector<std::string> ids;
    } casos[] = {
        {&TControlRed::GetTablaNodos, 0, nodos},
        {&TControlRed::GetTablaResultadosNodos, 0, nodos},
        {&TControlRed::GetTablaEmisores, 1, nodos},
        {&TControlRed::GetTablaTubos, 0, tubos},
        {&TControlRed::GetTablaResultadosTubos, 0, tubos},
        {&TControlRed::GetTablaEmbalses, 0, {"3", "20"}},
        {&TControlRed::GetTablaBombas, 0, {"7", "11"}},
    };
    for (const auto& c : casos) {
        TMatriz m;
        std::invoke(c.tabla, control, m);
        EXPECT_EQ(Columna(m, c.columna), c.ids);
    }
    double mayor = 0, menor = 0;
    std::unique_ptr<TMatriz> mapa = control.GetMatrizTubosVariable("DIAMETRO", mayor, menor);
    // Ascending diameter gives 12 (0.1), 7 (0.2), 11 (0.25) and 8 (0.3), an order that neither the
    // IDs nor the insertion would produce. The map keeps the ID in column 8.
    EXPECT_EQ(Columna(*mapa, 8), (std::vector<std::string>{"12", "7", "11", "8"}));
}

// A tank that sorts before the reservoir among the sources does not break the reservoirs'
// result table.
TEST_F(ControlRedTablasTest, ResultadosDeEmbalsesConTanqueAntes) {
    RedBasica();
    // "A" sorts before "E1", so the table has to skip a source that is not a reservoir and still
    // reach E1, whose head of 60 is the value expected in column 1.
    control.AddTanque("A", "COMPENSACION", 50, 50, 0);
    control.SetEmbalseProp("LGH");
    TMatriz m;
    control.GetTablaResultadosEmbalses(m);
    ASSERT_EQ(m.GetNumFilas(), 1);
    EXPECT_EQ(Columna(m, 0), std::vector<std::string>{"E1"});
    EXPECT_EQ(Columna(m, 1), std::vector<std::string>{"60"});
}

// The valve map lists the valves in the order of the variable drawn.
TEST_F(ControlRedTablasTest, MatrizDeValvulasOrdenadaPorLaVariable) {
    RedBasica();
    control.AddValvulaTubo("VRP", "A", "N1", "N3", 0.3, 100, 0.0001, 0);
    control.AddValvulaTubo("VCC", "B", "N2", "E1", 0.1, 100, 0.0001, 0);
    double mayor = 0, menor = 0;
    std::unique_ptr<TMatriz> m = control.GetMatrizValvulasVariable("DIAMETRO", mayor, menor);
    ASSERT_EQ(m->GetNumFilas(), 2);
    // B (0.1) comes before A (0.3) although its ID sorts later, and valves of different kinds
    // share the one map.
    EXPECT_EQ(Columna(*m, 10), (std::vector<std::string>{"B", "A"}));
    // The largest value comes back in the display unit, so the SI diameter is converted before
    // comparing.
    EXPECT_DOUBLE_EQ(mayor, control.ConvertirDesdeSI("VALVULA", "DIAMETRO", 0.3));
}

// With the table decimals at 2 a pressure of 23.456 m reads 23.46 at every step of the time
// table; the rows are the clock's step times.
TEST_F(ControlRedTablasTest, TablaTiempoDePresionRedondeada) {
    // Declared before the clock is touched, so the ASSERT on the decimals cannot leave it altered.
    const RelojRestaurado reloj;
    RedBasica();
    control.DisminuirDecimales();
    ASSERT_EQ(control.GetDecimales(), 2);
    control.SetHoraInicioTexto("06:00");
    control.SetIntervaloTexto("00:30");
    control.SetDuracionTexto("01:00");
    TControlVariable::GetInstance().SetCalculoPeriodoExtendido();
    control.SetNodoProp("PRESION");
    TControlVariable::GetInstance().SetUnidad("NODO", "PRESION", "M.C.A.");
    TNodo* n1 = Red().GetNodo("N1");
    // Room for the three steps, 06:00, 06:30 and 07:00, must exist before heads are stored by
    // step.
    n1->SetNumPasos(3);
    // N1 lies at Z 10, so a head of 33.456 is a pressure of 23.456 m, shown as 23.46; each later
    // step adds 1.
    for (int s = 0; s < 3; ++s) n1->SetLGH(s, 33.456 + s);
    TMatriz m;
    control.GetTablaTiempoNodo(m, 1);
    EXPECT_EQ(Columna(m, 0), (std::vector<std::string>{"06:00", "06:30", "07:00"}));
    EXPECT_EQ(Columna(m, 1), (std::vector<std::string>{"23.46", "24.46", "25.46"}));
}

// The clock's texts, its list of times and the time index pass through the controller.
TEST_F(ControlRedTablasTest, RelojEIndiceDeTiempo) {
    const RelojRestaurado reloj;
    control.SetHoraInicioTexto("06:00");
    control.SetIntervaloTexto("00:30");
    control.SetDuracionTexto("01:00");
    EXPECT_EQ(control.GetHoraInicioTexto(), "06:00");
    EXPECT_EQ(control.GetIntervaloTexto(), "00:30");
    EXPECT_EQ(control.GetDuracionTexto(), "01:00");
    const TListaIDs horas = control.GetListaTiempos();
    ASSERT_EQ(horas->Count(), 3);
    EXPECT_EQ(horas->MoveTo(3)->GetID(), "07:00");
    TControlTiempo::GetInstance().SetNumPasos(3);
    // Index 2 is the third time, 07:00, which the list above returns at position 3. With three
    // steps, index 3 is out of range: it must throw and leave the index at 2.
    control.SetIndiceTiempo(2);
    EXPECT_EQ(control.GetIndiceTiempo(), 2);
    EXPECT_EQ(control.GetHoraActual(), "07:00");
    EXPECT_THROW(control.SetIndiceTiempo(3), std::exception);
    EXPECT_EQ(control.GetIndiceTiempo(), 2);
}

// Reading any table, the emitters' included, leaves every display unit as it was.
TEST_F(ControlRedTablasTest, LeerTablasNoCambiaUnidades) {
    RedBasica();
    // One valve of each kind, a tank and an emitter give those tables rows to fill, so that
    // reading them handles real values.
    for (const char* tipo : {"VRP", "VCC", "VPG", "VRC", "CHEQUE", "VBP"})
        control.AddValvulaTubo(tipo, std::string("V") + tipo, "N1", "N3", 0.2, 100, 0.0001, 0);
    control.AddTanque("TQ", "ENTRADA", 300, 0, 5);
    control.SetValorVariable("NODO", "Coeficiente_Emisor", "N2", 0.5);
    auto& variables = TControlVariable::GetInstance();
    variables.SetUnidad("NODO", "Coeficiente_Emisor", "(m^3/s)/m^x");
    const char* const tipos[] = {"UNION", "NODO", "EMBALSE", "TANQUE", "TUBO", "VALVULA",
                                 "VRP", "VCC", "VPG", "VRC", "CHEQUE", "VBP", "BOMBA"};
    // Flattens the units of the visible variables of the listed kinds into one list in a fixed
    // order, so that two snapshots can be compared directly.
    const auto unidades = [&] {
        std::vector<std::string> u;
        for (const char* tipo : tipos) {
            TListaGenerica& lista = variables.GetVariablesVisibles(tipo);
            for (int i = 1; i <= lista.Count(); ++i) u.push_back(variables.GetUnidad(tipo, lista.MoveTo(i)->GetID()));
        }
        return u;
    };
    const std::vector<std::string> antes = unidades();
    const std::vector<void (TControlRed::*)(TMatrizGenerica&) const> tablas = {
        &TControlRed::GetTablaNodos,           &TControlRed::GetTablaTubos,
        &TControlRed::GetTablaEmisores,        &TControlRed::GetTablaEmbalses,
        &TControlRed::GetTablaBombas,          &TControlRed::GetTablaVertices,
        &TControlRed::GetTablaMarcas,          &TControlRed::GetTablaValvulasReductoras,
        &TControlRed::GetTablaValvulasControlCaudal, &TControlRed::GetTablaValvulasCheque,
        &TControlRed::GetTablaValvulasPropositoGeneral, &TControlRed::GetTablaValvulasRegulacion,
        &TControlRed::GetTablaValvulasReguladorasPresion, &TControlRed::GetTablaTanques,
        &TControlRed::GetGrillaTanques,        &TControlRed::GetTablaResultadosNodos,
        &TControlRed::GetTablaResultadosTubos, &TControlRed::GetTablaResultadosVRP,
        &TControlRed::GetTablaResultadosVCC,   &TControlRed::GetTablaResultadosVPG,
        &TControlRed::GetTablaResultadosVRC,   &TControlRed::GetTablaResultadosCheque,
        &TControlRed::GetTablaResultadosVBP,   &TControlRed::GetTablaResultadosBombas,
        &TControlRed::GetTablaResultadosTanques, &TControlRed::GetTablaResultadosEmbalses};
    for (const auto tabla : tablas) {
        TMatriz m;
        std::invoke(tabla, control, m);
    }
    TMatriz emisores;
    control.GetTablaEmisores(emisores);
    // Only N2 has a coefficient; the single row shows that the emitter table really processed an
    // element before the units are compared.
    EXPECT_EQ(emisores.GetNumFilas(), 1);
    EXPECT_EQ(unidades(), antes);
    EXPECT_EQ(variables.GetUnidad("NODO", "Coeficiente_Emisor"), "(m^3/s)/m^x");
}

// Patterns by position and by name through the controller.
TEST_F(ControlRedTablasTest, PatronesPorPosicionYNombre) {
    // A new network may already hold patterns, so positions and counts are checked relative to
    // this number.
    const int inicial = control.GetNumPatrones();
    TPatron& patron = control.AddPatron("Diario");
    patron.AddMultiplicador("A", 0, 1);
    patron.AddMultiplicador("B", 720, 2);
    const int posicion = control.GetNumPatrones();
    EXPECT_EQ(posicion, inicial + 1);
    EXPECT_EQ(control.GetIDPatronPorIndice(posicion), patron.GetID());
    EXPECT_EQ(control.GetIDPatron("Diario"), patron.GetID());
    // An unknown name gives an empty text, not an exception.
    EXPECT_EQ(control.GetIDPatron("Semanal"), "");
    EXPECT_TRUE(control.ExistePatron("Diario"));
    EXPECT_FALSE(control.HayPatron("Semanal"));
    EXPECT_EQ(control.GetMinNumMultiplicadores(), 1);
    // Times are in minutes: 06:00 is 360, halfway between 0 (value 1) and 720 (value 2), so
    // interpolation gives 1.5.
    EXPECT_DOUBLE_EQ(control.GetMultiplicadorPatron(posicion, "06:00"), 1.5);
    const TListaIDs nombres = control.GetListaNombresPatrones();
    ASSERT_EQ(nombres->Count(), posicion);
    EXPECT_EQ(nombres->MoveTo(posicion)->GetID(), "Diario");
    control.NormalizarPatron(posicion);
    // Normalizing scales the pattern to an average of 1 over the day, so its area equals the 1440
    // minutes.
    EXPECT_NEAR(control.GetAreaPatron(posicion), 1440, 1e-9);
    control.DeletePatron(posicion);
    EXPECT_EQ(control.GetNumPatrones(), inicial);
    EXPECT_FALSE(control.ExistePatron("Diario"));
}

}  // namespace
