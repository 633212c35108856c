// The scenario manager: modified copies of the current network, one per scenario, built from
// the network controller's groups and actions.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/grupos/Accion.h"
#include "logica/grupos/Calibra.h"
#include "logica/grupos/ControlEscenario.h"
#include "logica/grupos/ControlSeries.h"
#include "logica/grupos/Grupo.h"
#include "logica/red/Nodo.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/ModeloProgresoProceso.h"
#include "tests/logica/calculoHidraulico/CalculoRedPrueba.h"
#include "tests/logica/red/ControlRedPrueba.h"

namespace {

using V = std::vector<std::string>;

// The three-pipe network of the controller fixture, with its own scenario list and manager.
// Diameters are shown in millimetres and demands in litres per second, so that a value taken
// unconverted would show.
class CalibraPrueba : public ControlRedPrueba {
protected:
    // The constructor order matters: RedBasica must have created T1, T2, N2 and N3 before they can
    // be named as group members. T3 and N1 stay out of both groups, so the tests can check that an
    // action stops at the edge of its group.
    CalibraPrueba() : calibra(escenarios) {
        RedBasica();
        TControlVariable::GetInstance().SetUnidad("TUBO", "DIAMETRO", "Milimetros");
        TControlVariable::GetInstance().SetUnidad("NODO", "DEMANDA_BASE", "Lps");
        control.NewGrupoDeElementos("G", "", "TUBO", {"T1", "T2"});
        control.NewGrupoDeElementos("N", "", "NODO", {"N2", "N3"});
    }

    // Adds the action and gives its name.
    std::string Accion(const std::string& Tipo, const std::string& Variable, const std::string& Operacion,
                       double Valor) {
        // AddAccion's result is not used. The name is built again by Describir from the same four
        // values, and that text is the key by which a scenario's operations refer to the action,
        // so both calls must get identical arguments.
        control.AddAccion(Tipo, Variable, Operacion, Valor);
        return TAccion::Describir(Tipo, Variable, Operacion, Valor);
    }

    // A scenario applying the actions to the group, in order, generated.
    std::shared_ptr<TRed> Generar(const std::string& Escenario, const V& Acciones, const std::string& Grupo) {
        // The scenario and its operations must exist before generation, and the operations run in
        // the order in which they were added. The result is shared with the manager, so a caller
        // that keeps it also keeps the copy alive.
        calibra.AddEscenario(Escenario);
        for (const auto& a : Acciones) calibra.AddOperacionAccionGrupo(Escenario, a, Grupo);
        calibra.GenerarCopiaEscenario(Escenario);
        return calibra.GetCopiaEscenario(Escenario);
    }

    // Gives the value in SI units whatever display unit is set: a diameter of 0.2 m reads as 0.2
    // here, not as 200. The expected numbers in the tests are therefore in metres and cubic metres
    // per second.
    static double Valor(TRed& Red, const std::string& Tipo, const std::string& Variable, const std::string& ID) {
        return Red.GetValorFromObjeto(Tipo, Variable, ID);
    }

    // Keeps the manager's order, since several tests check the position of each copy and not just
    // its presence.
    static V Nombres(const std::vector<std::shared_ptr<TRed>>& Copias) {
        V ids;
        for (const auto& c : Copias) ids.push_back(c->GetID());
        return ids;
    }

    // Must stay declared before calibra: members are built in declaration order, and calibra's
    // constructor receives this object. They are destroyed in reverse, so the list also outlives
    // the manager.
    TControlEscenario escenarios;
    TCalibra calibra;
};

// A scenario without operations still yields a full copy, with the same counts and values but
// elements of its own.
TEST_F(CalibraPrueba, EscenarioBaseCopiaLaRedSinCambios) {
    EXPECT_TRUE(calibra.GetCopiasEscenarios().empty());
    // Asking for a copy that has not been generated gives null and does not throw, so callers have
    // to test the result.
    EXPECT_EQ(calibra.GetCopiaEscenario("Escenario_Base"), nullptr);
    calibra.AddEscenarioDescripcion("Escenario_Base", "Este es el escenario Base (Predefinido)");
    EXPECT_EQ(calibra.GetDescripcionEscenario("Escenario_Base"), "Este es el escenario Base (Predefinido)");
    // Adding a scenario only records it; the copy appears when a generation runs.
    calibra.GenerarEscenarios();

    const std::shared_ptr<TRed> copia = calibra.GetCopiaEscenario("Escenario_Base");
    ASSERT_NE(copia, nullptr);
    EXPECT_NE(copia.get(), &Red());
    EXPECT_EQ(copia->GetID(), "Escenario_Base");
    EXPECT_EQ(copia->GetListaTubos().Count(), 3);
    EXPECT_EQ(copia->GetListaNodos().Count(), 3);
    // Different pointers for the same ID show that the pipes themselves were copied. If the copy
    // shared them, an action on a scenario would change the current network.
    EXPECT_NE(copia->GetTubo("T1"), Red().GetTubo("T1"));
    EXPECT_DOUBLE_EQ(Valor(*copia, "TUBO", "DIAMETRO", "T1"), 0.2);
    EXPECT_EQ(Nombres(calibra.GetCopiasEscenarios()), V{"Escenario_Base"});
}

// Applies the same two actions in both orders. The results differ, so an implementation that
// sorted or grouped the operations would fail one of the cases.
TEST_F(CalibraPrueba, OperacionesEnOrdenSobreLaCopia) {
    // 100 mm is 0.1 m: (d + 0.1) x 2 and d x 2 + 0.1; pipes outside the group and the current
    // network keep d = 0.2 m.
    const std::string suma = Accion("TUBO", "DIAMETRO", "SUMA", 100);
    // The operand of a multiplication is not converted from millimetres. With conversion the
    // factor would be 0.002 and neither expected diameter would come out.
    const std::string producto = Accion("TUBO", "DIAMETRO", "MULTIPLICACION", 2);
    const struct {
        const char* escenario;
        V acciones;
        double diametro;
    } casos[] = {
        {"SumaYProducto", {suma, producto}, 0.6},
        {"ProductoYSuma", {producto, suma}, 0.5},
    };
    for (const auto& caso : casos) {
        // Each case has its own scenario name and starts from the unchanged network: (0.2 + 0.1) x
        // 2 = 0.6 for the first, 0.2 x 2 + 0.1 = 0.5 for the second.
        const auto copia = Generar(caso.escenario, caso.acciones, "G");
        ASSERT_NE(copia, nullptr) << caso.escenario;
        EXPECT_NEAR(Valor(*copia, "TUBO", "DIAMETRO", "T1"), caso.diametro, 1e-12) << caso.escenario;
        EXPECT_NEAR(Valor(*copia, "TUBO", "DIAMETRO", "T2"), caso.diametro, 1e-12) << caso.escenario;
        EXPECT_DOUBLE_EQ(Valor(*copia, "TUBO", "DIAMETRO", "T3"), 0.2) << caso.escenario;
    }
    // SI reads the current network, whose T1 and T2 would show 0.6 or 0.5 if the actions had been
    // applied to it and not to the copy.
    for (const char* tubo : {"T1", "T2", "T3"}) EXPECT_DOUBLE_EQ(SI("TUBO", "DIAMETRO", tubo), 0.2) << tubo;
    // The user's group still holds the current network's pipes.
    for (const auto* miembro : control.GetGrupo("G").GetMiembros())
        EXPECT_EQ(miembro, Red().GetTubo(miembro->GetID()));
}

// Runs one action of each kind on a fresh copy. Each row names the group to act on and carries its
// own check, usually with one element inside the group or one outside it.
TEST_F(CalibraPrueba, CadaClaseDeAccionComoEnLaAplicacion) {
    // T2 is closed beforehand so that ABRIR_TUBO has a pipe to open. The closed state is also what
    // the end of the test looks for in the current network.
    control.SetEstadoTubo("T2", "CERRADO");
    const struct {
        const char* escenario;
        std::string tipo, variable, operacion;
        double valor;
        std::string grupo;
        std::function<void(TRed&)> comprobar;
    } casos[] = {
        // +1 L/s is 0.001 m^3/s, not 1 m^3/s.
        {"Demanda", "NODO", "DEMANDA_BASE", "SUMA", 1, "N",
         [](TRed& r) {
             // The base demand starts at 0, so the sum leaves just the converted amount. N1 is not
             // in group N and keeps its 0.
             EXPECT_NEAR(Valor(r, "NODO", "DEMANDA_BASE", "N2"), 0.001, 1e-12);
             EXPECT_NEAR(Valor(r, "NODO", "DEMANDA_BASE", "N1"), 0, 1e-12);
         }},
        {"Resta", "TUBO", "DIAMETRO", "RESTA", 50, "G",
         [](TRed& r) { EXPECT_NEAR(Valor(r, "TUBO", "DIAMETRO", "T2"), 0.15, 1e-12); }},
        {"Sustitucion", "TUBO", "DIAMETRO", "SUSTITUCION", 300, "G",
         [](TRed& r) { EXPECT_NEAR(Valor(r, "TUBO", "DIAMETRO", "T1"), 0.3, 1e-12); }},
        // Factors and divisors are plain numbers.
        {"Division", "TUBO", "DIAMETRO", "DIVISION", 4, "G",
         [](TRed& r) { EXPECT_NEAR(Valor(r, "TUBO", "DIAMETRO", "T1"), 0.05, 1e-12); }},
        // 0.02 per metre on 100 m pipes.
        {"PorLongitud", "TUBO", "COEF_MENORES", "SUSTITUCION_UNIDAD_LONGITUD", 0.02, "G",
         [](TRed& r) {
             // The value is multiplied by each pipe's own length: 0.02 x 100 = 2. T3 has the same
             // length but is outside G, so its coefficient stays at 0.
             EXPECT_NEAR(Valor(r, "TUBO", "COEF_MENORES", "T1"), 2, 1e-12);
             EXPECT_NEAR(Valor(r, "TUBO", "COEF_MENORES", "T3"), 0, 1e-12);
         }},
        {"Abrir", "TUBO", "ESTADO", "ABRIR_TUBO", 0, "G",
         [](TRed& r) { EXPECT_TRUE(r.GetTubo("T2")->GetAbierto()); }},
        {"Cerrar", "TUBO", "ESTADO", "CERRAR_TUBO", 0, "G",
         [](TRed& r) {
             EXPECT_FALSE(r.GetTubo("T1")->GetAbierto());
             EXPECT_TRUE(r.GetTubo("T3")->GetAbierto());
         }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.escenario);
        // The action's name is the only operation of the scenario. Effects do not add up from row
        // to row, because every copy is made from the current network and not from an earlier
        // copy.
        const auto copia = Generar(caso.escenario, {Accion(caso.tipo, caso.variable, caso.operacion, caso.valor)},
                                   caso.grupo);
        ASSERT_NE(copia, nullptr);
        caso.comprobar(*copia);
    }
    // None of them reached the current network.
    EXPECT_TRUE(Red().GetTubo("T1")->GetAbierto());
    // Still closed although the scenario Abrir opened T2 in its copy.
    EXPECT_FALSE(Red().GetTubo("T2")->GetAbierto());
    EXPECT_DOUBLE_EQ(SI("NODO", "DEMANDA_BASE", "N2"), 0);
    EXPECT_DOUBLE_EQ(SI("TUBO", "DIAMETRO", "T2"), 0.2);
    EXPECT_DOUBLE_EQ(SI("TUBO", "COEF_MENORES", "T1"), 0);
}

// Covers who owns a copy: the manager drops its reference when a scenario is generated again, and
// the old network dies unless somebody else holds it.
TEST_F(CalibraPrueba, RegenerarReemplazaYLiberaLaCopiaAnterior) {
    const std::string suma = Accion("TUBO", "DIAMETRO", "SUMA", 100);
    // A weak pointer does not keep the copy alive. The shared pointer returned by Generar ends
    // with this statement, which leaves the manager as the only owner.
    std::weak_ptr<TRed> primera = Generar("S", {suma}, "G");
    ASSERT_FALSE(primera.expired());
    calibra.GenerarCopiaEscenario("S");
    // Expires at once on replacement, so a raw pointer or reference into a copy must not be kept
    // across a regeneration.
    EXPECT_TRUE(primera.expired());

    // A copy a caller still holds outlives its replacement, unchanged.
    const std::shared_ptr<TRed> retenida = calibra.GetCopiaEscenario("S");
    calibra.AddEscenario("Otro");
    calibra.GenerarEscenariosLista({"S", "Otro"});
    const std::shared_ptr<TRed> nueva = calibra.GetCopiaEscenario("S");
    EXPECT_NE(nueva, retenida);
    EXPECT_NEAR(Valor(*retenida, "TUBO", "DIAMETRO", "T1"), 0.3, 1e-12);
    // Still 0.2 + 0.1 = 0.3. Had the new copy been built on top of the old one, the sum would have
    // been applied twice and given 0.4.
    EXPECT_NEAR(Valor(*nueva, "TUBO", "DIAMETRO", "T1"), 0.3, 1e-12);
    // One entry per name, a regenerated one at the end.
    calibra.GenerarEscenariosLista({"S"});
    // The previous run left S before Otro. Generating S alone removes its entry and appends the
    // new one, hence Otro first.
    EXPECT_EQ(Nombres(calibra.GetCopiasEscenarios()), (V{"Otro", "S"}));
}

// A generation stores its copy only once every operation has succeeded. Otherwise the scenario
// keeps what it had: nothing, or its previous copy.
TEST_F(CalibraPrueba, UnaGeneracionFallidaNoGuardaNada) {
    const std::string suma = Accion("TUBO", "DIAMETRO", "SUMA", 100);
    // Holds the good copy of S, so that later checks can compare identity and not just values.
    const auto anterior = Generar("S", {suma}, "G");
    const struct {
        // Serves both as the trace text and as the name of the row's own scenario.
        const char* caso;
        std::string accion, grupo, mensaje;
    } casos[] = {
        {"grupo", suma, "NoHay", "[TControlGrupo.GetGrupo]\nNo se encuentra el grupo con ID = NoHay"},
        {"accion", "TUBO: DIAMETRO*7", "G", "[TControlRed.GetAccion]: no existe la acción TUBO: DIAMETRO*7"},
        {"tubos", Accion("NODO", "ESTADO", "CERRAR_TUBO", 0), "N", "El grupo N no es de tubos"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        calibra.AddEscenario(caso.caso);
        // Adding an operation does not check that its action or group exists. A wrong name is
        // accepted here and reported only when the scenario is generated.
        calibra.AddOperacionAccionGrupo(caso.caso, caso.accion, caso.grupo);
        EXPECT_EQ(Mensaje([&] { calibra.GenerarCopiaEscenario(caso.caso); }), caso.mensaje);
        EXPECT_EQ(calibra.GetCopiaEscenario(caso.caso), nullptr);

        // Failing on a later operation keeps the copy generated before.
        calibra.AddOperacionAccionGrupo("S", caso.accion, caso.grupo);
        // S first applies its valid sum to the new copy and then fails on the added operation.
        // That half-changed copy is discarded, and the same pointer as before is still stored.
        EXPECT_EQ(Mensaje([&] { calibra.GenerarCopiaEscenario("S"); }), caso.mensaje);
        EXPECT_EQ(calibra.GetCopiaEscenario("S"), anterior);
        // Takes the failing operation out again. Left in place, it would fail first in the
        // following rows and hide their own messages.
        calibra.DeleteOperacion("S", TOperacion::ConstruirNombre(caso.accion, caso.grupo));
    }

    // A member refusing the variable, behind the group controller's prefix.
    calibra.AddEscenario("Rechazo");
    // The action itself can be registered, since the mismatch between node and diameter shows up
    // only when it is applied to a member of N.
    calibra.AddOperacionAccionGrupo("Rechazo", Accion("NODO", "DIAMETRO", "MULTIPLICACION", 2), "N");
    EXPECT_TRUE(EmpiezaCon(Mensaje([&] { calibra.GenerarCopiaEscenario("Rechazo"); }),
                           "[TControlGrupo.AplicarMultiplicacionSobreGrupo]\n"));
    EXPECT_EQ(calibra.GetCopiaEscenario("Rechazo"), nullptr);
    EXPECT_DOUBLE_EQ(SI("TUBO", "DIAMETRO", "T1"), 0.2);
}

// Scenario B names a group that does not exist. Copies made before it in the run are kept, and
// scenarios after it are not attempted.
TEST_F(CalibraPrueba, UnaCorridaSeDetieneEnElEscenarioQueFalla) {
    calibra.AddEscenario("A");
    calibra.AddEscenario("B");
    calibra.AddOperacionAccionGrupo("B", Accion("TUBO", "DIAMETRO", "SUMA", 1), "NoHay");
    calibra.AddEscenario("C");
    const struct {
        const char* corrida;
        std::function<void()> generar;
    } corridas[] = {
        {"GenerarEscenarios", [&] { calibra.GenerarEscenarios(); }},
        {"GenerarEscenariosLista", [&] { calibra.GenerarEscenariosLista({"A", "B", "C"}); }},
    };
    for (const auto& corrida : corridas) {
        EXPECT_NE(Mensaje(corrida.generar), "(sin error)") << corrida.corrida;
        // A is stored before B fails, and C is never reached. The second run replaces the copy of
        // A, so there is still one entry.
        EXPECT_EQ(Nombres(calibra.GetCopiasEscenarios()), V{"A"}) << corrida.corrida;
    }
    TModeloProgresoProceso progreso;
    EXPECT_NE(Mensaje([&] { calibra.GenerarEscenariosProgreso({"C", "B", "A"}, progreso); }), "(sin error)");
    // The counter stands at 2, the place of the failing B in the list. A complete run over two
    // names, as in ListasDeEscenariosConCualquierCursor, leaves it at 3.
    EXPECT_EQ(progreso.GetPaso(), 2);
    // A is left from the earlier runs, and C was generated just before B failed, so C comes last.
    // The A named in this list was not regenerated, or it would stand after C.
    EXPECT_EQ(Nombres(calibra.GetCopiasEscenarios()), (V{"A", "C"}));
    EXPECT_EQ(Mensaje([&] { calibra.GenerarEscenariosLista({"X"}); }), "El escenario X no existe");
}

// GenerarEscenarios walks the scenario list with its cursor, while the variants that take names
// leave the cursor where it was.
TEST_F(CalibraPrueba, ListasDeEscenariosConCualquierCursor) {
    for (const char* e : {"A", "B", "C"}) calibra.AddEscenario(e);
    calibra.GenerarEscenarios();
    EXPECT_EQ(Nombres(calibra.GetCopiasEscenarios()), (V{"A", "B", "C"}));
    // The walk left the cursor past the end; a list of names does not use it.
    EXPECT_EQ(Mensaje([&] { calibra.GetNombreEscenarioActual(); }), "No hay un escenario actual");
    TModeloProgresoProceso progreso;
    calibra.GenerarEscenariosProgreso({"B", "A"}, progreso);
    EXPECT_EQ(progreso.GetPaso(), 3);
    // Each regenerated copy moves to the end: A, B, C becomes A, C, B after generating B, and C,
    // B, A after generating A.
    EXPECT_EQ(Nombres(calibra.GetCopiasEscenarios()), (V{"C", "B", "A"}));
    // Positions in the list count from 1, so 2 is B.
    calibra.GetEscenarios().MoveTo(2);
    EXPECT_EQ(calibra.GetNombreEscenarioActual(), "B");
    calibra.GenerarEscenariosLista({"C"});
    EXPECT_EQ(calibra.GetNombreEscenarioActual(), "B");
}

// Scenarios and their copies are stored apart. Deleting a scenario takes away its definition but
// leaves the network already generated from it.
TEST_F(CalibraPrueba, BorrarEscenariosDejaSusCopias) {
    calibra.AddEscenario("A");
    calibra.AddEscenario("B");
    calibra.GenerarEscenarios();
    calibra.DeleteEscenario("A");
    EXPECT_FALSE(calibra.ExisteEscenario("A"));
    EXPECT_NE(calibra.GetCopiaEscenario("A"), nullptr);
    calibra.DeleteEscenarios();
    EXPECT_EQ(calibra.GetEscenarios().Count(), 0);
    EXPECT_EQ(Nombres(calibra.GetCopiasEscenarios()), (V{"A", "B"}));
    EXPECT_EQ(Mensaje([&] { calibra.GenerarCopiaEscenario("B"); }), "El escenario B no existe");
    // The failed call does not touch the stored copy either: the unknown scenario is refused
    // before anything is replaced.
    EXPECT_NE(calibra.GetCopiaEscenario("B"), nullptr);
}

// The manager's calls for editing operations by scenario name, and what each one does with a
// scenario that does not exist.
TEST_F(CalibraPrueba, OperacionesDelEscenarioPorElGestor) {
    calibra.AddEscenario("S");
    // Combines every action with every group. The groups form the outer loop, so g1 gets a1 and
    // then a2 before g2 gets anything.
    calibra.AddOperaciones("S", {"a1", "a2"}, {"g1", "g2"});
    EXPECT_EQ(calibra.GetNombresOperaciones("S"), (V{"a1-EN EL GRUPO-g1", "a2-EN EL GRUPO-g1",
                                                      "a1-EN EL GRUPO-g2", "a2-EN EL GRUPO-g2"}));
    // Actions and groups come back as parallel lists with one entry per operation, repeats
    // included; the same index in both belongs to one operation.
    EXPECT_EQ(calibra.GetAccionesEscenario("S"), (V{"a1", "a2", "a1", "a2"}));
    EXPECT_EQ(calibra.GetGruposEscenario("S"), (V{"g1", "g1", "g2", "g2"}));
    EXPECT_EQ(calibra.GetAccionOperacion("S", "a2-EN EL GRUPO-g2"), "a2");
    EXPECT_EQ(calibra.GetGrupoOperacion("S", "a2-EN EL GRUPO-g2"), "g2");
    // Repeats a pair that the scenario already has. The call still returns an operation, but the
    // list checked below has no extra entry for it.
    EXPECT_NE(calibra.AddOperacion("S", std::make_unique<TOperacion>("a1", "g1")), nullptr);
    // Removes a1 on g1, the first operation, by its address. The next call removes a2 on g2 by
    // name, which leaves a2 on g1 and a1 on g2.
    calibra.DeleteOperacionObjeto("S", calibra.GetOperaciones("S").front().get());
    calibra.DeleteOperacion("S", "a2-EN EL GRUPO-g2");
    // Deleting an operation that is not in the scenario does nothing and raises no error.
    calibra.DeleteOperacion("S", "no-EN EL GRUPO-g2");
    EXPECT_EQ(calibra.GetAccionesEscenario("S"), (V{"a2", "a1"}));
    calibra.SetDescripcionEscenario("S", "d");
    EXPECT_EQ(calibra.GetDescripcionEscenario("S"), "d");

    // The wording for an unknown scenario depends on the call, so the exact text is checked for
    // each one.
    const struct {
        const char* operacion;
        std::function<void()> f;
        std::string mensaje;
    } casos[] = {
        {"GetDescripcionEscenario", [&] { calibra.GetDescripcionEscenario("X"); }, "El escenario X no existe"},
        {"SetDescripcionEscenario", [&] { calibra.SetDescripcionEscenario("X", "d"); }, "No existe el escenario X"},
        {"DeleteEscenario", [&] { calibra.DeleteEscenario("X"); }, "El Item con ID = X NO está en la Lista"},
        {"AddOperaciones", [&] { calibra.AddOperaciones("X", {"a"}, {"g"}); }, "El escenario X no existe"},
        {"GetOperaciones", [&] { calibra.GetOperaciones("X"); }, "El escenario X no existe"},
        {"GenerarCopiaEscenario", [&] { calibra.GenerarCopiaEscenario("X"); }, "El escenario X no existe"},
    };
    for (const auto& caso : casos) EXPECT_EQ(Mensaje(caso.f), caso.mensaje) << caso.operacion;
    // These two queries answer for an unknown scenario without throwing, unlike the calls in the
    // table.
    EXPECT_FALSE(calibra.ExisteEscenario("X"));
    EXPECT_EQ(calibra.GetCopiaEscenario("X"), nullptr);
}

// The order of the names is part of the check. An unknown type is treated differently by the two
// queries: the calibration one throws and the measurement one returns an empty list.
TEST_F(CalibraPrueba, VariablesDeCalibracionYMedicion) {
    EXPECT_EQ(calibra.GetTiposCalibracion(), (V{"NODO", "TUBO"}));
    EXPECT_EQ(calibra.GetVariablesCalibracion("NODO"), (V{"DEMANDA_BASE", "Coeficiente_Emisor", "Exponente_Emisor"}));
    EXPECT_EQ(calibra.GetVariablesCalibracion("TUBO"), (V{"RUGOSIDAD", "DIAMETRO", "COEF_MENORES"}));
    EXPECT_EQ(Mensaje([&] { calibra.GetVariablesCalibracion("EMBALSE"); }),
              "El tipo EMBALSE no tiene variables de calibración");
    EXPECT_EQ(calibra.GetVariablesMedicion("NODO"), (V{"PRESION", "LGH"}));
    EXPECT_EQ(calibra.GetVariablesMedicion("TUBO"), (V{"CAUDAL", "VELOCIDAD"}));
    EXPECT_TRUE(calibra.GetVariablesMedicion("EMBALSE").empty());
}

// The shared manager works on the shared scenario list, not on one of its own, so a scenario added
// through either is seen by the other.
TEST_F(CalibraPrueba, GestorUnicoSobreLaListaUnica) {
    TCalibra& unico = TCalibra::GetInstance();
    EXPECT_EQ(&unico, &TCalibra::GetInstance());
    EXPECT_EQ(&unico.GetEscenarios(), &TControlEscenario::GetInstance().GetEscenarios());
    unico.AddEscenarioDescripcion("Escenario_Base", "Este es el escenario Base (Predefinido)");
    EXPECT_TRUE(TControlEscenario::GetInstance().ExisteEscenario("Escenario_Base"));
    unico.GenerarEscenariosLista({"Escenario_Base"});
    EXPECT_NE(unico.GetCopiaEscenario("Escenario_Base"), nullptr);
    // Both instances live beyond this test, so the scenario added here is removed from the common
    // list.
    unico.DeleteEscenarios();
    EXPECT_EQ(TControlEscenario::GetInstance().GetEscenarios().Count(), 0);
}

// Groups for a copy are rebuilt by ID from the user's groups: same name, type and member order,
// but pointing to the copy's elements.
TEST_F(CalibraPrueba, GruposCopiadosConLosElementosDeLaCopia) {
    // The user's group in an order other than by ID; the copy keeps it.
    control.GetGrupo("G").OrdenarPorValor([](TItem& m) { return m.GetID() == "T2" ? 0.0 : 1.0; });
    // The groups made below point into this network, so it is declared before them and destroyed
    // after them.
    const std::unique_ptr<TRed> copia = control.GetCopiaRed("C");
    // The repeated G gives no second group, and the result follows the order of first mention: G,
    // then N.
    const auto grupos = TCalibra::GetGruposCopia(*copia, {"G", "N", "G"});
    ASSERT_EQ(grupos.size(), 2u);
    const TGrupo& g = *grupos[0];
    EXPECT_EQ(g.GetID(), "G");
    EXPECT_EQ(g.GetTipo(), "TUBO");
    ASSERT_EQ(g.GetCount(), 2);
    // GetItem counts from 1. T2 comes first because the user's group was sorted with 0 for T2 and
    // 1 for T1.
    EXPECT_EQ(g.GetItem(1), copia->GetTubo("T2"));
    EXPECT_EQ(g.GetItem(2), copia->GetTubo("T1"));
    EXPECT_EQ(grupos[1]->GetItem(1), copia->GetNodo("N2"));
    EXPECT_EQ(control.GetGrupo("G").GetItem(1), Red().GetTubo("T2"));
}

// With the calculators and the clock back at their start before and after.
class CalibraCalculoPrueba : public CalibraPrueba {
protected:
    // The calculators and the simulation clock are single instances shared by all tests in the
    // process. The destructor resets them even when an ASSERT leaves the test early.
    CalibraCalculoPrueba() { ReiniciarEstadoCalculo(); }
    ~CalibraCalculoPrueba() override { ReiniciarEstadoCalculo(); }
};

// Solves a generated copy by itself and checks that the results stay in it.
TEST_F(CalibraCalculoPrueba, UnaCopiaSeResuelvePorSuCuenta) {
    const auto copia = Generar("Demanda", {Accion("NODO", "DEMANDA_BASE", "SUMA", 10)}, "N");
    auto& registro = TControlCalculoHidraulico::GetInstance();
    registro.SetCalculator("SPARSE_SOLVER");
    ASSERT_GT(registro.Calcular(0, *copia), 0);
    // 10 L/s at N2 and at N3, all from the reservoir through T3.
    EXPECT_NEAR(copia->GetTubo("T3")->GetCaudal(), 0.02, 1e-6);
    // T2 carries the 0.01 of one node only, while T3 carries both demands.
    EXPECT_NEAR(copia->GetTubo("T2")->GetCaudal(), 0.01, 1e-6);
    EXPECT_LT(copia->GetNodo("N3")->GetValor("LGH"), copia->GetNodo("N1")->GetValor("LGH"));
    // The current network was never solved, so its flow is still 0.
    EXPECT_DOUBLE_EQ(Red().GetTubo("T3")->GetCaudal(), 0);
}

// Follows a whole run: generate the scenarios, solve each copy over all time steps, then turn its
// results into a named series.
TEST_F(CalibraCalculoPrueba, SeriesCalculadasDeUnaCorrida) {
    TSimulacion::GetInstance().SetDuracionTexto("01:00");
    // One hour in steps of one hour gives two results, at 00:00 and at 01:00.
    TSimulacion::GetInstance().SetPasoTexto("01:00");
    calibra.AddEscenarioDescripcion("Escenario_Base", "Este es el escenario Base (Predefinido)");
    calibra.AddEscenario("Demanda");
    calibra.AddOperacionAccionGrupo("Demanda", Accion("NODO", "DEMANDA_BASE", "SUMA", 10), "N");
    calibra.GenerarEscenarios();
    auto& registro = TControlCalculoHidraulico::GetInstance();
    registro.SetCalculator("SPARSE_SOLVER");
    TControlDinamico& dinamico = TControlDinamico::GetInstance();
    dinamico.SetPatrones(&control.GetPatrones());
    std::vector<std::string> series;
    for (const auto& copia : calibra.GetCopiasEscenarios()) {
        for (int k = 0; k < dinamico.GetNumPasos(); ++k) {
            // The step has to be set before solving, and all steps of a copy are solved before its
            // series is taken.
            dinamico.SetPaso(k);
            ASSERT_GT(registro.Calcular(1, *copia), 0) << copia->GetID() << " " << k;
        }
        series.push_back(control.GenerarSerieCalculada("TUBO", "CAUDAL", "T3", *copia));
    }
    // A series name starts with the ID of the copy, so the same pipe and variable from two
    // scenarios do not collide.
    EXPECT_EQ(series, (V{"Escenario_Base:CAUDAL:TUBO:T3", "Demanda:CAUDAL:TUBO:T3"}));
    const TSerie& base = control.GetControlSeries().GetSerie(series[0]);
    const TSerie& demanda = control.GetControlSeries().GetSerie(series[1]);
    ASSERT_EQ(demanda.GetCount(), 2);
    EXPECT_EQ(demanda.GetHora(1), "01:00");
    // Series count from 0, unlike the groups and lists, which count from 1. Without demand the
    // base flow is 0; the other scenario draws 0.01 at each of two nodes, 0.02 in all.
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(base.GetValor(i), 0, 1e-9);
        EXPECT_NEAR(demanda.GetValor(i), 0.02, 1e-6);
    }
    // Done last, after the final use of the references to the two series.
    control.DeleteSeries(series);
}

}  // namespace
