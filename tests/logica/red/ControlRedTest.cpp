// Life cycle of the network controller and its editing paths.
#include "ControlRedPrueba.h"

#include <cmath>

#include "logica/red/Curva.h"
#include "logica/red/Nodo.h"
#include "logica/red/Patrones.h"
#include "logica/red/Tanque.h"
#include "logica/red/Tubo.h"
#include "logica/red/Valvula.h"
#include "logica/utilidades/Union.h"

namespace {

using ControlRedVida = ControlRedPrueba;

// Every call answers the one controller: what is edited through one call is seen through the next.
TEST_F(ControlRedVida, UnaSolaInstancia) {
    // The node is added through one call and counted through another, so a result of 1 shows that
    // both reached the same network. It also relies on the test starting with no nodes.
    TControlRed::GetInstance().AddNodo("N9", 1.5, 2, 0.05, 10);
    EXPECT_EQ(TControlRed::GetInstance().GetNumNodos(), 1);
    EXPECT_EQ(&TControlRed::GetInstance(), &TControlRed::GetInstance());
}

// Inicializar and NuevaRed leave different states behind. After Inicializar the curve list is
// empty, while pattern "0" can already be found and three decimals are set. NuevaRed is what adds
// the curve CONSTANTE and names the network Escenario_Base, so code that needs that curve must run
// after NuevaRed.
TEST_F(ControlRedVida, InicializarDejaLasCurvasVaciasYNuevaRedPoneLaConstante) {
    control.Inicializar();
    EXPECT_EQ(control.GetCurvas().Count(), 0);
    EXPECT_EQ(control.GetDecimales(), 3);
    EXPECT_EQ(control.GetPatrones().GetPatron("0").GetID(), "0");
    control.NuevaRed();
    ASSERT_EQ(control.GetCurvas().Count(), 1);
    // MoveTo counts from 1, so this is the first and, by the count above, the only curve.
    EXPECT_EQ(control.GetCurvas().MoveTo(1)->GetID(), "CONSTANTE");
    EXPECT_EQ(control.GetRed().GetID(), "Escenario_Base");
}

// Covers what NuevaRed throws away besides the network: group membership, the map variable chosen
// for nodes and pipes, and the curves the user added. The recorder notes calls made on the groups
// object, so comparing with a single "Vaciar" shows that the groups are emptied once and that no
// element is taken out one by one.
TEST_F(ControlRedVida, NuevaRedVaciaLosGruposYRestableceLasVariablesDelMapa) {
    std::vector<std::string> registro;
    control.SetPertenenciaGrupos(std::make_unique<GruposRegistrados>(registro));
    // Both choices differ from the values expected after NuevaRed, DEMANDA_BASE and DIAMETRO.
    // Without them the checks would pass even if nothing were restored.
    control.SetNodoProp("PRESION");
    control.SetTuboProp("LONGITUD");
    control.AddCurva("C1");
    control.NuevaRed();
    EXPECT_EQ(registro, std::vector<std::string>{"Vaciar"});
    EXPECT_EQ(control.GetNodoProp(), "DEMANDA_BASE");
    EXPECT_EQ(control.GetTuboProp(), "DIAMETRO");
    EXPECT_EQ(control.GetValvulaProp(), "POS_VALVULA");
    EXPECT_EQ(control.GetBombaProp(), "DIAMETRO");
    EXPECT_EQ(control.GetTanqueProp(), "LGH");
    EXPECT_EQ(control.GetEmbalseProp(), "LGH");
    EXPECT_FALSE(control.ExisteCurva("C1"));
}

// The number of decimals outlives the network. It starts at 3, two increases make it 5, and
// 1.234567 is then shown as 1.23457, rounded rather than cut to 1.23456.
TEST_F(ControlRedVida, NuevaRedConservaLosDecimales) {
    control.AumentarDecimales();
    control.AumentarDecimales();
    control.NuevaRed();
    EXPECT_EQ(control.GetDecimales(), 5);
    EXPECT_EQ(control.FormatearValor(1.234567), "1.23457");
}

TEST_F(ControlRedVida, LaRedReemplazadaSeLiberaSalvoQueOtroLaRetenga) {
    // A weak pointer watches the network without keeping it alive. It expires only if the
    // controller held the last shared reference and let go of it in NuevaRed.
    std::weak_ptr<TRed> sola = control.GetRedCompartida();
    control.NuevaRed();
    EXPECT_TRUE(sola.expired());

    std::shared_ptr<TRed> retenida = control.GetRedCompartida();
    control.NuevaRed();
    // A count of 1 means that the test's own pointer is the sole owner left, so the controller
    // keeps no hidden reference to a replaced network. The retained network also stays readable.
    EXPECT_EQ(retenida.use_count(), 1);
    EXPECT_EQ(retenida->GetID(), "Escenario_Base");
}

// Replaces the current network by a copy and then puts the first one back, which is how a caller
// can work on a copy and return. Unlike NuevaRed, SetRed leaves curve C1 in place.
TEST_F(ControlRedVida, SetRedIntercambiaYDevuelveLaRedAnterior) {
    RedBasica();
    control.AddCurva("C1");
    std::shared_ptr<TRed> base = control.GetRedCompartida();
    std::shared_ptr<TRed> copia = control.GetCopiaRed("Copia");
    // Taken before the copy is moved away, because after the move copia no longer points to the
    // network and could not be used to watch its lifetime.
    std::weak_ptr<TRed> copiaViva = copia;
    EXPECT_EQ(base->GetCountNodos(), 3);

    // Moving hands over the test's only strong reference, so the controller alone keeps the copy
    // alive. That is why copiaViva expires as soon as base is set again below.
    control.SetRed(std::move(copia));
    EXPECT_EQ(control.GetRed().GetID(), "Copia");
    EXPECT_TRUE(control.ExisteCurva("C1"));
    // base is passed by copy and stays valid here, which allows the address comparison on the next
    // line: the very same object comes back, not an equal one.
    control.SetRed(base);
    EXPECT_EQ(&control.GetRed(), base.get());
    EXPECT_TRUE(copiaViva.expired());
    EXPECT_EQ(control.GetNumNodos(), 3);
}

// A pipe has two states, and the setter matches "ABIERTO" exactly. Other text is not refused but
// closes the pipe, so the lower-case "abierto" gives CERRADO. Callers must pass the exact spelling
// to open a pipe.
TEST_F(ControlRedVida, EstadosDelTubo) {
    RedBasica();
    const TListaGenerica& estados = control.GetListaEstadosTubo();
    ASSERT_EQ(estados.Count(), 2);
    EXPECT_EQ(control.GetEstadoTubo("T1"), "ABIERTO");
    for (const char* estado : {"abierto", "CERRADO", ""}) {
        // Opens the pipe again in each round. Otherwise a CERRADO left by the previous text would
        // make the check pass even if the current one had no effect.
        control.SetEstadoTubo("T1", "ABIERTO");
        control.SetEstadoTubo("T1", estado);
        EXPECT_EQ(control.GetEstadoTubo("T1"), "CERRADO") << estado;
    }
}

TEST_F(ControlRedVida, PropiedadesDelFluido) {
    control.SetTemperatura(30);
    EXPECT_EQ(control.GetTemperatura(), 30);
    // The viscosity is compared with the one held by the hydraulics singleton, not with a number,
    // so the test fixes that both agree after a change of temperature and leaves the formula open.
    EXPECT_EQ(control.GetViscosidad(), THidraulica::GetInstance().GetViscosidad());
    control.SetGravedad(9.7);
    EXPECT_EQ(control.GetGravedad(), 9.7);
}

// ---- Conversions of every edit path ------------------------------------------------------

class ControlRedConversion : public ControlRedPrueba {
protected:
    // A fresh network shown in units other than the internal ones.
    void Preparar() {
        // The order matters. The elements are added while the starting units still apply, so a
        // diameter of 0.2 and a length of 100 mean metres. If the units were changed first, the
        // same 100 would be read as kilometres.
        Reiniciar();
        control.NuevaRed();
        RedBasica();
        control.AddValvulaTubo("VRP", "V1", "N1", "N3", 0.2, 100, 0.0001, 0);
        control.AddValvulaTubo("VRC", "V2", "N2", "N3", 0.2, 100, 0.0001, 0);
        control.AddBombaTubo("B1", "N3", "N1", 50, 40, 20, 0, 0.05, 0.1, 0.2, 10, 0.0001, 0);
        control.AddCurva("C1");
        control.AddPuntoCurva("C1", 0, 10);
        control.AddPuntoCurva("C1", 100, 1);
        TControlVariable& cv = TControlVariable::GetInstance();
        // Setting a coordinate unit on UNION also passes it on to nodes, reservoirs, tanks and
        // vertices. The separate setting for the tank's X at the end must therefore come after
        // this line, or it would be overwritten with Kilometros.
        for (const char* v : {"X", "Y", "Z"}) cv.SetUnidad("UNION", v, "Kilometros");
        control.SetUnidadDiametro("Milimetros");
        control.SetUnidadRugosidad("Milimetros");
        control.SetUnidadLongitud("Kilometros");
        cv.SetUnidad("EMBALSE", "LGH", "Kilometros");
        cv.SetUnidad("VALVULA", "DIAMETRO", "Milimetros");
        // The position and elevation units are kept per valve kind, and the edit calls do not all
        // convert through the same kind. UpDateValvula, for one, uses VALVULA even for V1, which
        // is a VRP. Setting the three kinds alike gives the cases one scale for positions.
        for (const char* tipo : {"VRP", "VRC", "VALVULA"}) {
            cv.SetUnidad(tipo, "POS_VALVULA", "Kilometros");
            cv.SetUnidad(tipo, "Z_VALVULA", "Kilometros");
        }
        cv.SetUnidad("VALVULA", "LONGITUD", "Kilometros");
        cv.SetUnidad("VRP", "P_OBJETIVO", "M.C.A.");
        // Pump heads and flows are set one variable at a time, since H1, H2 and H3 have a unit
        // each, as do Q1, Q2 and Q3. A head of 100 feet becomes 30.48 m and a flow of 100 Lps
        // becomes 0.1 m^3/s.
        for (const char* h : {"H1", "H2", "H3"}) cv.SetUnidad("BOMBA", h, "Pies");
        for (const char* q : {"Q1", "Q2", "Q3"}) cv.SetUnidad("BOMBA", q, "Lps");
        cv.SetUnidad("TANQUE", "NIVEL_INI", "Pies");
        cv.SetUnidad("TANQUE", "CAUDAL_BASE", "Lps");
        // The unit of a cylindrical tank's diameter belongs to the shape CILINDRO, while the
        // stored value is read back under TANQUE.
        cv.SetUnidad("CILINDRO", "DIAMETRO", "Pies");
        cv.SetUnidad("TANQUE", "X", "Pies");
    }
};

// One edit and one stored value to look at afterwards. An edit that writes several values appears
// in several cases with the same call, so a failure names the value that was converted wrongly.
struct CasoConversion {
    const char* nombre;
    // Makes the edit with its arguments in the displayed units, except for the values the case
    // marks as unconverted or in SI.
    std::function<void(TControlRed&)> editar;
    const char* tipo;
    const char* variable;
    const char* id;
    // The value expected in internal units, as read by SI with the kind, variable and ID above.
    double esperado;
};

// Checks that the edit calls convert from the displayed unit before storing, and that they convert
// once. A missing conversion would leave 150 instead of 0.15 for a diameter in millimetres, and a
// double one would give 0.00015.
TEST_F(ControlRedConversion, CadaEdicionConvierteDesdeLaUnidadMostrada) {
    // Worked values: X of 1.5 km is stored as 1500 m, a demand of 10 Lps as 0.01 m^3/s, and a set
    // pressure of 10 M.C.A. as 10 * 9806 = 98060 Pa. Tracer, minor loss coefficient and opening
    // percentage are stored as given, and SetCoordenadasUnion takes metres already, so its Z of 5
    // stays 5 although coordinates are shown in kilometres.
    const CasoConversion casos[] = {
        {"AddNodo X", [](TControlRed& c) { c.AddNodo("N9", 1.5, 2, 0.05, 10); }, "NODO", "X", "N9", 1500},
        {"AddNodo Z", [](TControlRed& c) { c.AddNodo("N9", 1.5, 2, 0.05, 10); }, "NODO", "Z", "N9", 50},
        {"AddNodo demanda", [](TControlRed& c) { c.AddNodo("N9", 1.5, 2, 0.05, 10); }, "NODO", "DEMANDA_BASE", "N9",
         0.01},
        {"AddEmbalse carga", [](TControlRed& c) { c.AddEmbalse("E9", 1, 1, 0.1, 0.2); }, "EMBALSE", "LGH", "E9", 200},
        {"UpDateNodo demanda", [](TControlRed& c) { c.UpDateNodo("N1", "0", 0, 0, 0.01, 5, 0, 0.5); }, "NODO",
         "DEMANDA_BASE", "N1", 0.005},
        {"UpDateNodo exponente", [](TControlRed& c) { c.UpDateNodo("N1", "0", 0, 0, 0.01, 5, 0, 0.5); }, "NODO",
         "Exponente_Emisor", "N1", 0.5},
        {"UpDateNodoCompleto trazador sin convertir",
         [](TControlRed& c) { c.UpDateNodoCompleto("N1", "0", 0, 0, 0.01, 5, 7, 0, 0.5); }, "NODO", "TRAZADOR", "N1",
         7},
        {"UpDateEmbalse Y", [](TControlRed& c) { c.UpDateEmbalse("E1", 0, 0.3, 0.05, 0.06, 0); }, "EMBALSE", "Y", "E1",
         300},
        {"SetCoordenadasUnion en SI", [](TControlRed& c) { c.SetCoordenadasUnion("N1", 3, 4, 5); }, "NODO", "Z", "N1",
         5},
        {"AddTubo diametro", [](TControlRed& c) { c.AddTubo("T9", "N1", "N3", 150, 0.5, 0.1, 2.5); }, "TUBO",
         "DIAMETRO", "T9", 0.15},
        {"AddTubo longitud", [](TControlRed& c) { c.AddTubo("T9", "N1", "N3", 150, 0.5, 0.1, 2.5); }, "TUBO",
         "LONGITUD", "T9", 500},
        {"AddTubo rugosidad", [](TControlRed& c) { c.AddTubo("T9", "N1", "N3", 150, 0.5, 0.1, 2.5); }, "TUBO",
         "RUGOSIDAD", "T9", 0.0001},
        {"AddTubo menores sin convertir", [](TControlRed& c) { c.AddTubo("T9", "N1", "N3", 150, 0.5, 0.1, 2.5); },
         "TUBO", "COEF_MENORES", "T9", 2.5},
        {"UpDateTubo diametro",
         [](TControlRed& c) { c.UpDateTubo("T1", false, "N1", "N2", 300, 0.2, 0.1, 1.5, 0, 0, "ABIERTO"); }, "TUBO",
         "DIAMETRO", "T1", 0.3},
        {"UpDateTubo menores sin convertir",
         [](TControlRed& c) { c.UpDateTubo("T1", false, "N1", "N2", 300, 0.2, 0.1, 1.5, 0, 0, "ABIERTO"); }, "TUBO",
         "COEF_MENORES", "T1", 1.5},
        {"UpDateValvula con el tipo VALVULA",
         [](TControlRed& c) { c.UpDateValvula("V1", false, "N1", "N3", 250, 0.1, 0.1, 0, 0.05, 0, "ABIERTO"); },
         "VRP", "POS_VALVULA", "V1", 50},
        {"UpDateValvula diametro",
         [](TControlRed& c) { c.UpDateValvula("V1", false, "N1", "N3", 250, 0.1, 0.1, 0, 0.05, 0, "ABIERTO"); },
         "VRP", "DIAMETRO", "V1", 0.25},
        {"UpdateValvulaVRP consigna",
         [](TControlRed& c) { c.UpdateValvulaVRP("V1", "N1", "N3", false, 200, 0.1, 0.1, 0, 0.05, 0.002, 10, "ABIERTO"); },
         "VRP", "P_OBJETIVO", "V1", 98060},
        {"UpdateValvulaVRP cota",
         [](TControlRed& c) { c.UpdateValvulaVRP("V1", "N1", "N3", false, 200, 0.1, 0.1, 0, 0.05, 0.002, 10, "ABIERTO"); },
         "VRP", "Z_VALVULA", "V1", 2},
        {"UpdateValvulaVRC apertura sin convertir",
         [](TControlRed& c) {
             // The position 0.05 and the length 0.1 are both in kilometres, so the valve lies at
             // 50 m of 100 m and passes the range check. The opening of 45 is a percentage and is
             // stored unchanged.
             c.UpdateValvulaVRC("V2", "C1", "N2", "N3", false, 200, 0.1, 0.1, 0, 0.05, 0, 45, "ABIERTO");
         },
         "VRC", "% APERTURA", "V2", 45},
        {"UpdateValvulaVRPPosicion",
         [](TControlRed& c) { c.UpdateValvulaVRPPosicion("V1", 0.04, 0.001, 20); }, "VRP", "POS_VALVULA", "V1", 40},
        {"UpdateValvulaVRPPosicion consigna",
         [](TControlRed& c) { c.UpdateValvulaVRPPosicion("V1", 0.04, 0.001, 20); }, "VRP", "P_OBJETIVO", "V1",
         196120},
        {"AddValvulaTuboEnPosicion",
         [](TControlRed& c) { c.AddValvulaTuboEnPosicion("VRP", "V9", "N1", "N2", 0.03, 0, 100, 0.1, 0.1, 0); },
         "VRP", "POS_VALVULA", "V9", 30},
        {"AddValvulaTuboEnPosicion longitud",
         [](TControlRed& c) { c.AddValvulaTuboEnPosicion("VRP", "V9", "N1", "N2", 0.03, 0, 100, 0.1, 0.1, 0); },
         "VRP", "LONGITUD", "V9", 100},
        {"AddValvulaEnPosicion", [](TControlRed& c) { c.AddValvulaEnPosicion("VRP", "T2", 0.06, 0); }, "VRP",
         "POS_VALVULA", "T2", 60},
        {"AddBombaTubo altura",
         [](TControlRed& c) { c.AddBombaTubo("B9", "N1", "N2", 100, 80, 40, 0, 50, 100, 200, 0.01, 0.1, 0); },
         "BOMBA", "H1", "B9", 30.48},
        {"AddBombaTubo caudal",
         [](TControlRed& c) { c.AddBombaTubo("B9", "N1", "N2", 100, 80, 40, 0, 50, 100, 200, 0.01, 0.1, 0); },
         "BOMBA", "Q3", "B9", 0.1},
        {"AddBomba", [](TControlRed& c) { c.AddBomba("T2", 100, 80, 40, 0, 50, 100); }, "BOMBA", "Q2", "T2", 0.05},
        {"UpDateBomba diametro",
         [](TControlRed& c) {
             // Preparar sets no diameter unit under BOMBA by name, yet 300 must be read as
             // millimetres and stored as 0.3. The pump therefore follows SetUnidadDiametro.
             c.UpDateBomba("B1", "N3", "N1", "ABIERTO", 300, 0.01, 0.1, 0, 100, 80, 40, 0, 50, 100);
         },
         "BOMBA", "DIAMETRO", "B1", 0.3},
        {"UpDateCurvaBomba", [](TControlRed& c) { c.UpDateCurvaBomba("B1", 100, 80, 40, 0, 50, 100); }, "BOMBA",
         "H3", "B1", 12.192},
        {"AddTanque", [](TControlRed& c) { c.AddTanque("K9", "ENTRADA", 10, 0, 0); }, "TANQUE", "X", "K9", 3.048},
        {"AddTanqueNiveles",
         [](TControlRed& c) { c.AddTanqueNiveles("K9", "ENTRADA", "CILINDRO", 10, 5, 0, 2); }, "TANQUE",
         "NIVEL_INI", "K9", 3.048},
        {"AddTanqueNiveles caudal",
         [](TControlRed& c) { c.AddTanqueNiveles("K9", "ENTRADA", "CILINDRO", 10, 5, 0, 2); }, "TANQUE",
         "CAUDAL_BASE", "K9", 0.002},
        {"SetDiametroTanque",
         [](TControlRed& c) {
             // The cylinder is created within the same edit because its diameter is set by a
             // separate call that needs the tank to exist. The 100 feet given there are stored as
             // 30.48 m.
             c.AddTanqueNiveles("K9", "ENTRADA", "CILINDRO", 10, 5, 0, 2);
             c.SetDiametroTanque("K9", 100);
         },
         "TANQUE", "DIAMETRO", "K9", 30.48},
    };
    for (const CasoConversion& caso : casos) {
        // Rebuilds network and units for each case. The cases use the same new IDs, such as N9, T9
        // and K9, and several edit V1, so one case would otherwise disturb the next.
        Preparar();
        caso.editar(control);
        // The tolerance is relative for expected values above 1 and absolute below. For 196120 it
        // is about 0.0002, and for the roughness 0.0001 it stays at 1e-9 instead of shrinking to
        // 1e-13.
        EXPECT_NEAR(SI(caso.tipo, caso.variable, caso.id), caso.esperado, 1e-9 * std::max(1.0, caso.esperado))
            << caso.nombre;
    }
}

// ---- Error trails ------------------------------------------------------------------------

struct CasoRastro {
    // Must fail when run on the prepared network; otherwise the message is "(sin error)" and the
    // prefix does not match.
    std::function<void(TControlRed&)> editar;
    // Only the beginning of the message is fixed here. Where the prefix ends after the trail, the
    // text that follows may change without breaking the case.
    const char* prefijo;
};

// An edit that fails puts its own name in front of the message it received. With nested calls the
// names read from the outside in: UpDateTubo calls SetUnionesTubo, which does not find node X, and
// the message begins with both trails in that order.
TEST_F(ControlRedPrueba, CadaEdicionAnteponeSuRastro) {
    RedBasica();
    // V1 is a VCC on purpose. The updates meant for VRP, VPG, VBP and VRC valves then meet a valve
    // of another kind and fail, even with valid ends and a position inside the pipe.
    control.AddValvulaTubo("VCC", "V1", "N1", "N3", 0.2, 100, 0.0001, 0);
    // Some cases fail on an unknown node, pipe or curve, some on the wrong kind of element, and
    // some on a position outside the pipe. V1 is 100 m long, so the position 101 is just too far,
    // whether the length comes with the call or is the stored one.
    const CasoRastro casos[] = {
        {[](TControlRed& c) { c.AddTubo("T9", "N1", "X", 0.1, 10, 0, 0); }, "[TControlRed.AddTubo]"},
        {[](TControlRed& c) { c.AddBomba("X", 1, 1, 1, 1, 1, 1); }, "[TControlRed.AddBomba]"},
        {[](TControlRed& c) { c.AddBombaTubo("B9", "N1", "X", 3, 2, 1, 0, 1, 2, 0.1, 10, 0, 0); },
         "[TControlRed.AddBombaTubo]"},
        {[](TControlRed& c) { c.UpDateTubo("T1", false, "N1", "X", 0.1, 10, 0, 0, 0, 0, "ABIERTO"); },
         "[TControlRed.UpDateTubo] [TControlRed.SetUnionesTubo]"},
        {[](TControlRed& c) { c.UpdateValvulaVCC("V1", "X", "N3", false, 0.1, 100, 0, 0, 10, 0, 1, "ABIERTO"); },
         "[TControlRed.UpdateValvulaVCC] [TControlRed.SetUnionesTubo]"},
        {[](TControlRed& c) { c.UpDateBomba("T1", "N1", "N2", "ABIERTO", 0.1, 10, 0, 0, 3, 2, 1, 0, 1, 2); },
         "[TControlRed.UpDateBomba] "},
        {[](TControlRed& c) { c.SetUnionesTubo("T1", "N1", "X"); }, "[TControlRed.SetUnionesTubo]"},
        {[](TControlRed& c) { c.UpDateCurvaBomba("T1", 3, 2, 1, 0, 1, 2); }, "[TControlRed.UpDateCurvaBomba] "},
        {[](TControlRed& c) { c.UpDateValvula("V1", false, "N1", "N3", 0.1, 100, 0, 0, 101, 0, "ABIERTO"); },
         "[TControlRed.UpDateValvula] La posición"},
        {[](TControlRed& c) { c.UpdateValvulaVRP("V1", "N1", "N3", false, 0.1, 100, 0, 0, 10, 0, 1, "ABIERTO"); },
         "[TControlRed.UpdateValvulaVRP] "},
        {[](TControlRed& c) { c.UpdateValvulaVPG("V1", "N1", "N3", false, 0.1, 100, 0, 0, 10, 0, 1, 1, 1, "ABIERTO"); },
         "[TControlRed.UpdateValvulaVPG] "},
        {[](TControlRed& c) { c.UpdateValvulaVBP("V1", "N1", "N3", false, 0.1, 100, 0, 0, 10, 0, 1, "ABIERTO"); },
         "[TControlRed.UpdateValvulaVBP] "},
        {[](TControlRed& c) {
             // Two things are wrong here, the curve ID and the kind of valve, and the message
             // names the curve. The curve is thus looked up before the valve is touched. The last
             // case gives the existing curve CONSTANTE to reach the later failure.
             c.UpdateValvulaVRC("V1", "NO", "N1", "N3", false, 0.1, 100, 0, 0, 10, 0, 1, "ABIERTO");
         },
         "[TControlRed.UpdateValvulaVRC] No se encontró el Item con ID = NO"},
        {[](TControlRed& c) { c.UpDateValvulaPosicion("V1", -1, 0); }, "[TControlRed.UpDateValvulaPosicion] "},
        {[](TControlRed& c) { c.UpdateValvulaVRPPosicion("V1", 1, 0, 1); }, "[TControlRed.UpdateValvulaVRPPosicion] "},
        {[](TControlRed& c) { c.UpdateValvulaVCCPosicion("V1", 101, 0, 1); },
         "[TControlRed.UpdateValvulaVCCPosicion] La posición"},
        {[](TControlRed& c) { c.UpdateValvulaVPGPosicion("V1", 1, 0, 1, 1, 1); },
         "[TControlRed.UpdateValvulaVPGPosicion] "},
        {[](TControlRed& c) { c.UpdateValvulaVBPPosicion("V1", 1, 0, 1); }, "[TControlRed.UpdateValvulaVBPPosicion] "},
        {[](TControlRed& c) { c.UpdateValvulaVRCPosicion("V1", "CONSTANTE", 1, 0, 1); },
         "[TControlRed.UpdateValvulaVRCPosicion] "},
    };
    // The cases share one network, so they also depend on refused edits changing nothing: V1 must
    // still be a VCC of 100 m between N1 and N3 when the last ones run.
    for (const CasoRastro& caso : casos) {
        // Mensaje runs the edit and returns the text of the error it throws, or "(sin error)" if
        // it ends normally.
        const std::string mensaje = Mensaje([&] { caso.editar(control); });
        EXPECT_TRUE(EmpiezaCon(mensaje, caso.prefijo)) << caso.prefijo << " <> " << mensaje;
    }
}

// ---- Valve position and half-applied updates ---------------------------------------------

TEST_F(ControlRedPrueba, PosicionDeLaValvulaEntreCeroYLaLongitud) {
    RedBasica();
    control.AddValvulaTubo("VRP", "V1", "N1", "N2", 0.2, 100, 0.0001, 0);
    // Both ends of the range are allowed. Position 100 on a length of 100 is accepted here and
    // position 0 just below; 100.001 is the first value refused.
    control.UpdateValvulaVRP("V1", "N1", "N2", false, 0.2, 100, 0.0001, 0, 100, 0, 10, "ABIERTO");
    EXPECT_EQ(SI("VRP", "POS_VALVULA", "V1"), 100);
    control.UpdateValvulaVRP("V1", "N1", "N2", false, 0.2, 100, 0.0001, 0, 0, 0, 10, "ABIERTO");

    // The refused call also asks for other ends and for a closed valve. The checks after it show
    // that the position is tested before any of that is applied, so the valve keeps N1, N2 and
    // ABIERTO.
    const std::string mensaje = Mensaje([&] {
        control.UpdateValvulaVRP("V1", "N2", "N3", false, 0.2, 100, 0.0001, 0, 100.001, 0, 10, "CERRADO");
    });
    EXPECT_EQ(mensaje,
              "[TControlRed.UpdateValvulaVRP] La posición de la válvula debe estar entre 0 y la longitud del tubo");
    EXPECT_EQ(control.GetNodoInicialTubo("V1"), "N1");
    EXPECT_EQ(control.GetNodoFinalTubo("V1"), "N2");
    EXPECT_EQ(control.GetEstadoTubo("V1"), "ABIERTO");
}

// The calls that change only the position carry no length, so the limit is the length already
// stored. With 100 stored, 90 is accepted and 150 is refused, and the valve stays at 90.
TEST_F(ControlRedPrueba, LaPosicionSeComparaConLaLongitudGuardada) {
    RedBasica();
    control.AddValvulaTubo("VRP", "V1", "N1", "N2", 0.2, 100, 0.0001, 0);
    control.UpdateValvulaVRPPosicion("V1", 90, 1, 5);
    EXPECT_EQ(SI("VRP", "POS_VALVULA", "V1"), 90);
    EXPECT_NE(Mensaje([&] { control.UpdateValvulaVRPPosicion("V1", 150, 1, 5); }), "(sin error)");
    EXPECT_EQ(SI("VRP", "POS_VALVULA", "V1"), 90);
}

TEST_F(ControlRedPrueba, SoloUnionesNoTocaLosDatos) {
    RedBasica();
    // The true after the ID restricts the update to the ends of the pipe. The remaining arguments
    // are deliberately different from the stored data, such as 999 against a length of 100, so
    // that any of them written by mistake would show.
    control.UpDateTubo("T1", true, "N1", "N3", 0.5, 999, 0.1, 3, 1, 1, "CERRADO");
    EXPECT_EQ(control.GetNodoFinalTubo("T1"), "N3");
    EXPECT_EQ(SI("TUBO", "DIAMETRO", "T1"), 0.2);
    EXPECT_EQ(SI("TUBO", "LONGITUD", "T1"), 100);
    EXPECT_EQ(control.GetEstadoTubo("T1"), "ABIERTO");
}

// A refusal of the network after the ends were changed leaves the link as it was.
TEST_F(ControlRedPrueba, UnaActualizacionFallidaDejaElTuboComoEstaba) {
    RedBasica();
    // As a VCC the valve exists and accepts new ends, diameter and length, but it is not of the
    // kind that the two valve updates below expect.
    control.AddValvulaTubo("VCC", "V1", "N1", "N2", 0.2, 100, 0.0001, 0);
    // The nodes exist and position 40 lies within the new length of 80, so the checks on the
    // arguments pass. The refusal comes from the kind of link: V1 is neither VRP nor VRC, and T1
    // is a plain pipe, not a pump.
    const struct {
        const char* id;
        std::function<void(TControlRed&)> editar;
    } casos[] = {
        {"V1",
         [](TControlRed& c) { c.UpdateValvulaVRP("V1", "N2", "N3", false, 0.5, 80, 0.001, 4, 40, 3, 10, "CERRADO"); }},
        {"V1",
         [](TControlRed& c) {
             c.UpdateValvulaVRC("V1", "CONSTANTE", "N2", "N3", false, 0.5, 80, 0.001, 4, 40, 3, 10, "CERRADO");
         }},
        {"T1",
         [](TControlRed& c) {
             c.UpDateBomba("T1", "N2", "N3", "CERRADO", 0.5, 80, 0.001, 4, 30, 20, 10, 0, 0.1, 0.2);
         }},
    };
    for (const auto& caso : casos) {
        // SI needs the kind under which the link is stored. Building a std::string makes this a
        // comparison of text; comparing two char pointers would compare addresses.
        const std::string tipo = caso.id == std::string("V1") ? "VCC" : "TUBO";
        // Read before the failed edit, so the test compares with what was really stored and not
        // with numbers repeated from the network's set-up.
        const double d = SI(tipo, "DIAMETRO", caso.id);
        const double l = SI(tipo, "LONGITUD", caso.id);
        EXPECT_NE(Mensaje([&] { caso.editar(control); }), "(sin error)");
        EXPECT_EQ(control.GetNodoInicialTubo(caso.id), "N1");
        EXPECT_EQ(control.GetNodoFinalTubo(caso.id), "N2");
        EXPECT_EQ(SI(tipo, "DIAMETRO", caso.id), d);
        EXPECT_EQ(SI(tipo, "LONGITUD", caso.id), l);
        EXPECT_EQ(control.GetEstadoTubo(caso.id), "ABIERTO");
    }
    // The valve was added without a position and reads 50, half of its length of 100. The failed
    // updates asked for 40, which must not have been kept.
    EXPECT_EQ(SI("VCC", "POS_VALVULA", "V1"), 50);
}

TEST_F(ControlRedPrueba, EdicionesDeNodosYEmbalses) {
    RedBasica();
    EXPECT_EQ(control.GetPatronNodo("N1"), "0");
    control.UpDateNodo("N1", "P7", 1, 2, 3, 4, 0, 0.5);
    EXPECT_EQ(control.GetPatronNodo("N1"), "P7");
    control.UpDateEmbalse("E1", 0, 100, 50, 60, 0.8);
    // UpDateEmbalse takes a single quality value, and 0.8 goes to both the concentration and the
    // initial chlorine. The two must stay equal, and the next line checks that the value was
    // converted on the way in.
    EXPECT_EQ(SI("EMBALSE", "CONCENTRACION", "E1"), SI("EMBALSE", "CLORO0", "E1"));
    EXPECT_EQ(SI("EMBALSE", "CONCENTRACION", "E1"), control.ConvertirASI("EMBALSE", "CONCENTRACION", 0.8));
    // Moves the node on the plane only. Its elevation keeps the value of 20 that the basic network
    // gave it, in contrast to SetCoordenadasUnion, which takes all three coordinates.
    control.SetXYUnion("N2", 7, 8);
    EXPECT_EQ(SI("NODO", "X", "N2"), 7);
    EXPECT_EQ(SI("NODO", "Z", "N2"), 20);
}

// ---- Tanks -------------------------------------------------------------------------------

TEST_F(ControlRedPrueba, ComprobacionesDeUpDateTanqueEnSuOrden) {
    // AddTanqueNiveles takes the initial level first, while UpDateTanque below takes it last,
    // after maximum and minimum. Swapping the two orders compiles without complaint, since the
    // arguments are all numbers.
    control.AddTanqueNiveles("K1", "ENTRADA", "CILINDRO", 3, 5, 1, 0);
    const struct {
        const char* tipo;
        double max, min, ini;
        const char* mensaje;
    } casos[] = {
        {"ENTRADA", 5, 4, 6, "El Nivel máximo debe ser superior al nivel inicial"},
        {"OTRO", 5, 4, 6, "El Nivel máximo debe ser superior al nivel inicial"},
        {"ENTRADA", 5, 4, 3, "El Nivel mínimo debe ser inferior al nivel inicial"},
        {"OTRO", 5, 1, 3, "El tipo de tanque OTRO no es válido"},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(Mensaje([&] {
                      control.UpDateTanque("K1", caso.tipo, 9, 9, 9, 0, caso.max, caso.min, caso.ini, 0, "0");
                  }),
                  caso.mensaje);
        // The initial level stays 3 and X stays 0 although the calls ask for other coordinates.
        // The checks finish before the first value is written.
        EXPECT_EQ(SI("TANQUE", "NIVEL_INI", "K1"), 3);
        EXPECT_EQ(SI("TANQUE", "X", "K1"), 0);
    }
    // Type and levels are valid here and the pattern is unknown. The tank keeps type ENTRADA, so
    // the pattern is looked up before the new type is stored.
    EXPECT_EQ(Mensaje([&] { control.UpDateTanque("K1", "SALIDA", 9, 9, 9, 0, 5, 1, 3, 0, "P9"); }),
              "No se encontró el Item con ID = P9");
    EXPECT_EQ(control.GetTipoTanque("K1"), "ENTRADA");
}

TEST_F(ControlRedPrueba, TanqueDeCompensacionGuardaCaudalCero) {
    control.AddTanqueNiveles("K1", "COMPENSACION", "CILINDRO", 3, 5, 1, 0);
    // A flow of 5 is given but a compensation tank stores 0, without an error. The same 5 is kept
    // as soon as the type is SALIDA, as the second update shows.
    control.UpDateTanque("K1", "COMPENSACION", 0, 0, 0, 0, 5, 1, 3, 5, "0");
    EXPECT_EQ(SI("TANQUE", "CAUDAL_BASE", "K1"), 0);
    control.UpDateTanque("K1", "SALIDA", 0, 0, 0, 0, 5, 1, 3, 5, "0");
    EXPECT_DOUBLE_EQ(SI("TANQUE", "CAUDAL_BASE", "K1"), 5);
}

TEST_F(ControlRedPrueba, AddTanqueNivelesSinTipoNiComprobacion) {
    // The initial level 9 is above both levels that follow it, which UpDateTanque would refuse.
    // Adding a tank does not compare the levels, so a caller that wants this check has to make it
    // or use UpDateTanque.
    control.AddTanqueNiveles("K1", "", "PRISMA_PLANO", 9, 5, 7, 0);
    EXPECT_EQ(control.GetTipoTanque("K1"), "COMPENSACION");
    EXPECT_EQ(control.GetFormaTanque("K1"), "PRISMA_PLANO");
    EXPECT_EQ(control.GetPatronTanque("K1"), "0");
}

// The shape is rejected while the tank is being added, and the tank must not stay behind half
// made. Both counters return to 0, and K1 can be used again straight away for a valid tank.
TEST_F(ControlRedPrueba, UnTanqueDeFormaRechazadaNoQuedaEnLaRed) {
    EXPECT_NE(Mensaje([&] { control.AddTanqueNiveles("K1", "ENTRADA", "ESFERA", 3, 5, 1, 0); }), "(sin error)");
    EXPECT_EQ(control.GetNumTanques(), 0);
    EXPECT_EQ(control.GetNumFuentes(), 0);
    control.AddTanqueNiveles("K1", "ENTRADA", "CILINDRO", 3, 5, 1, 0);
    EXPECT_EQ(control.GetNumTanques(), 1);
}

TEST_F(ControlRedPrueba, DimensionesYPatronDelTanque) {
    control.GetPatrones().AddPatron("P1", "Diario");
    control.AddTanqueNiveles("K1", "ENTRADA", "PRISMA_PLANO", 3, 5, 1, 0);
    control.SetDimensionesTanque("K1", 4, 6);
    EXPECT_EQ(control.GetAnchoTanque("K1"), 4);
    EXPECT_EQ(control.GetLargoTanque("K1"), 6);
    control.SetPatronTanque("K1", "P1");
    EXPECT_EQ(control.GetPatronTanque("K1"), "P1");
    EXPECT_EQ(Mensaje([&] { control.SetPatronTanque("K1", "P2"); }), "No se encontró el Item con ID = P2");
    // A reservoir is added to show that ValidarTanque looks at the kind of element and not just at
    // whether the ID exists.
    control.AddEmbalse("E1", 0, 0, 0, 10);
    EXPECT_NE(Mensaje([&] { control.ValidarTanque("E1"); }), "(sin error)");
    // There is nothing to compare for a valid tank: the call must simply return, and an error
    // thrown here would fail the test.
    control.ValidarTanque("K1");
}

// ---- Curves ------------------------------------------------------------------------------

TEST_F(ControlRedPrueba, CurvasDeValvulasDeRegulacion) {
    control.AddCurva("C1");
    EXPECT_EQ(Mensaje([&] { control.AddCurva("C1"); }), "[TControlRed.AddCurva] La curva con ID C1 ya existe");
    control.AddPuntoCurva("C1", 50, 1);
    control.AddPuntoCurva("C1", 7, 2.5);
    control.AddPuntoCurva("C1", 100, 0.5);
    control.AddPuntoCurva("C1", 45.5, 1.2);
    // Find returns a general element, so the cast relies on this list holding TCurva objects. The
    // reference points to the stored curve, which is why the effect of LimpiarCurva is visible
    // through it further down; it is not used after DeleteCurva.
    auto& curva = static_cast<TCurva&>(*control.GetCurvas().Find("C1"));
    ASSERT_EQ(curva.GetCount(), 4);
    const char* ids[] = {"007", "045.5", "050", "100"};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(curva.GetPunto(k).GetID(), ids[k - 1]);
    EXPECT_EQ(IDs(control.GetListaIDCurvas()), (std::vector<std::string>{"CONSTANTE", "C1"}));

    // Clearing removes the points but keeps the curve and its ID. Deleting it takes the ID away
    // too, and after that both calls fail with the plain lookup message, without the trail that
    // AddCurva adds.
    control.LimpiarCurva("C1");
    EXPECT_EQ(curva.GetCount(), 0);
    control.DeleteCurva("C1");
    EXPECT_FALSE(control.ExisteCurva("C1"));
    for (const auto& absent : std::vector<std::function<void()>>{[&] { control.LimpiarCurva("C1"); },
                                                                  [&] { control.DeleteCurva("C1"); }})
        EXPECT_EQ(Mensaje(absent), "No se encontró el Item con ID = C1");
}

TEST_F(ControlRedPrueba, CurvaDeLaValvulaVRC) {
    RedBasica();
    control.AddValvulaTubo("VRC", "V1", "N1", "N2", 0.2, 100, 0.0001, 0);
    control.AddCurva("C1");
    control.AddPuntoCurva("C1", 0, 5);
    // The curve comes first and the valve second, both as text, so the compiler cannot notice if
    // they are swapped.
    control.SetCurvaValvulaVRC("C1", "V1");
    EXPECT_EQ(control.GetCurvaValvulaVRC("V1"), "C1");
    // Assigning CONSTANTE raises no error and leaves the earlier curve C1 in place. An unknown
    // curve such as C9 is an error instead.
    control.SetCurvaValvulaVRC("CONSTANTE", "V1");
    EXPECT_EQ(control.GetCurvaValvulaVRC("V1"), "C1");
    EXPECT_EQ(Mensaje([&] { control.SetCurvaValvulaVRC("C9", "V1"); }), "No se encontró el Item con ID = C9");
}

// ---- Deletion ----------------------------------------------------------------------------

TEST_F(ControlRedPrueba, BorrarQuitaDeLosGruposSoloSiLaRedAcepta) {
    std::vector<std::string> registro;
    control.SetPertenenciaGrupos(std::make_unique<GruposRegistrados>(registro));
    RedBasica();
    // N4 has no pipes, so it is a node that the network accepts to delete, as the fourth in the
    // list.
    control.AddNodo("N4", 0, 0, 0, 0);
    // The valve counts among the pipes as well as among the valves. That is why position 4 of
    // "TUBO" is refused below while position 1 of "VALVULA" deletes it.
    control.AddValvulaTubo("VRP", "V1", "N1", "N3", 0.2, 100, 0.0001, 0);

    // Refused: a junction with pipes, a reservoir position holding the wrong kind, a pipe that
    // is a valve, unknown kinds and positions.
    const std::vector<std::function<void()>> rechazos = {
        [&] { control.DeleteObjeto(1, "NODO"); },
        [&] { control.DeleteObjeto(1, "TANQUE"); },
        [&] { control.DeleteObjeto(4, "TUBO"); },
        [&] { control.DeleteObjeto(1, "CURVA"); },
        [&] { control.DeleteObjeto(9, "NODO"); },
        [&] { control.DeleteObjetoPorID("N1", "NODO"); },
        [&] { control.DeleteObjetoPorID("V1", "VALVULA"); },
        [&] { control.DelNodo("N2"); },
        [&] { control.DelTanque("E1"); },
    };
    // If the groups were updated before the network had agreed, a refused deletion would leave an
    // element in the network but outside its group. The empty record after these calls rules that
    // out.
    for (const auto& rechazo : rechazos) EXPECT_NE(Mensaje(rechazo), "(sin error)");
    EXPECT_TRUE(registro.empty());
    EXPECT_EQ(control.GetNumNodos(), 4);

    // The first two deletions go by position within the kind, the third by ID. The groups receive
    // the element's ID in each case, once, which is what the record checks.
    control.DeleteObjeto(4, "NODO");
    control.DeleteObjeto(1, "VALVULA");
    control.DeleteObjetoPorID("T2", "TUBO");
    EXPECT_EQ(registro, (std::vector<std::string>{"Quitar N4", "Quitar V1", "Quitar T2"}));
    EXPECT_EQ(control.GetNumNodos(), 3);
    EXPECT_FALSE(control.EsValvula("V1"));
    EXPECT_FALSE(control.ExisteTubo("T2"));
}

TEST_F(ControlRedPrueba, BorradosPorID) {
    RedBasica();
    control.AddMarca("M1", "Texto", 0, 0);
    control.AddValvulaTubo("VRP", "V1", "N1", "N3", 0.2, 100, 0.0001, 0);
    control.AddBombaTubo("B1", "N3", "N1", 50, 40, 20, 0, 0.05, 0.1, 0.2, 10, 0.0001, 0);
    // DeleteBomba takes away the pump but leaves its pipe, which DelTubo then removes under the
    // same ID. DeleteValvulaTubo, in contrast, removes the valve together with its pipe.
    control.DeleteBomba("B1");
    EXPECT_FALSE(control.EsBomba("B1"));
    control.DelTubo("B1");
    control.DeleteValvulaTubo("V1");
    EXPECT_FALSE(control.ExisteTubo("V1"));
    control.DelTubo("T3");
    control.DelEmbalse("E1");
    EXPECT_EQ(control.GetNumEmbalses(), 0);
    // Labels are deleted by their position in the list, counted from 1, and not by an ID such as
    // M1.
    control.DelMarca(1);
    EXPECT_EQ(control.GetMarcas().Count(), 0);
}

// ---- Geometry ----------------------------------------------------------------------------

TEST_F(ControlRedPrueba, CotasDeVerticesPorNumero) {
    RedBasica();
    // The vertices are added with elevation 0, so the values read later can only come from
    // AsignarCotasVertices.
    for (int k = 1; k <= 4; ++k) control.AddVertice("T1-" + std::to_string(k), "T1", 20.0 * k, 5, 0);
    control.AsignarCotasVertices();
    // Elevations are spread by the number of the vertex, not by distance. T1 climbs from 10 to 20
    // and has four vertices, so each step is 10 / 4 = 2.5 and the last vertex already has the
    // elevation of the final node. By distance along X the first would get 12 instead of 12.5.
    const double esperado[] = {12.5, 15, 17.5, 20};
    TListaGenerica& vertices = control.GetVerticesTubo("T1");
    ASSERT_EQ(vertices.Count(), 4);
    for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(static_cast<TUnion*>(vertices.MoveTo(k))->GetZ(), esperado[k - 1]);
    // A vertex taken out leaves the others in their order.
    control.DelVertice("T1-2");
    ASSERT_EQ(control.GetVerticesTubo("T1").Count(), 3);
    // After T1-2 is gone, positions 1, 2 and 3 hold T1-1, T1-3 and T1-4. The positions close up,
    // while the IDs keep their numbers.
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(vertices.MoveTo(k)->GetID(), "T1-" + std::to_string(k == 1 ? 1 : k + 1));
    EXPECT_TRUE(control.TieneVertices("T1"));
    control.DelVerticesTubo("T1");
    EXPECT_FALSE(control.TieneVertices("T1"));
}

// A vertex ID already in the network is refused, on the same pipe or another; nothing is added.
TEST_F(ControlRedPrueba, VerticeConIDRepetido) {
    RedBasica();
    control.AddVertice("V1", "T1", 20, 5, 0);
    for (const char* tubo : {"T1", "T2"}) {
        SCOPED_TRACE(tubo);
        EXPECT_EQ(Mensaje([&] { control.AddVertice("V1", tubo, 40, 5, 0); }),
                  "[TRed.AddVertice]El elemento V1 ya existe");
        // T1 keeps its one vertex and T2 gets none. The next line counts over the whole network,
        // so a vertex stored there without being linked to a pipe would also be noticed.
        EXPECT_EQ(control.GetVerticesTubo(tubo).Count(), std::string(tubo) == "T1" ? 1 : 0);
        EXPECT_EQ(control.GetRed().GetCountVertices(), 1);
    }
}

TEST_F(ControlRedPrueba, LongitudDeUnTubo) {
    RedBasica();
    control.AddValvulaTubo("VRP", "V1", "N1", "N3", 0.2, 5, 0.0001, 0);
    control.AddBombaTubo("B1", "N3", "N2", 50, 40, 20, 0, 0.05, 0.1, 0.2, 10, 0.0001, 0);
    // For a valve or a pump the computed length is the straight distance between its ends, and not
    // the 5 or 10 given when it was added.
    EXPECT_DOUBLE_EQ(control.CalcularLongitudTubo("V1"), control.GetTubo("V1")->GetDistanciaUniones());
    EXPECT_DOUBLE_EQ(control.CalcularLongitudTubo("B1"), control.GetTubo("B1")->GetDistanciaUniones());
    // The vertex lies halfway between N1 at elevation 10 and N2 at 20. Each half measures
    // hypot(50, 5), about 50.25, so the pipe is about 100.5 long.
    control.AddVertice("T1-1", "T1", 50, 0, 15);
    EXPECT_DOUBLE_EQ(control.CalcularLongitudTubo("T1"), 2 * std::hypot(50.0, 5.0));
    // CalcularLongitudTubo only returns the result; the stored length is still 100 until
    // RecalcularLongitudTubo writes it.
    EXPECT_EQ(SI("TUBO", "LONGITUD", "T1"), 100);
    control.RecalcularLongitudTubo("T1");
    EXPECT_DOUBLE_EQ(SI("TUBO", "LONGITUD", "T1"), 2 * std::hypot(50.0, 5.0));
    // Recalculates the network in one call, valves included: V1 goes from 5 to hypot(200, 20),
    // about 201.
    control.RecalcularLongitudes();
    EXPECT_DOUBLE_EQ(SI("VRP", "LONGITUD", "V1"), std::hypot(200.0, 20.0));
}

}  // namespace
