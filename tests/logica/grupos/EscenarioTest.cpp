// Scenarios with their operations, and the scenario list with its cursor.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/grupos/ControlEscenario.h"
#include "logica/grupos/Escenario.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

using V = std::vector<std::string>;

// Reads the list by position, from 1 to Count(), so a name that occurs twice is seen twice.
V Nombres(TListaGenerica& Lista) {
    V ids;
    for (int i = 1; i <= Lista.Count(); ++i) ids.push_back(Lista.MoveTo(i)->GetID());
    return ids;
}

}  // namespace

TEST(Escenario, AddOperacionesRecorreGruposYDentroAcciones) {
    TEscenario e("E");
    // Without a description the name takes its place.
    EXPECT_EQ(e.GetDescripcion(), "E");
    e.AddOperaciones({"a1", "a2"}, {"g1", "g2"});
    // A key is the action, the fixed text and the group. The groups form the outer loop: both
    // actions for g1 come before those for g2.
    const V claves = {"a1-EN EL GRUPO-g1", "a2-EN EL GRUPO-g1", "a1-EN EL GRUPO-g2", "a2-EN EL GRUPO-g2"};
    EXPECT_EQ(e.GetNombresOperaciones(), claves);
    // One entry per operation, in the order of the keys, so repeats stay and equal positions in
    // the two lists belong to the same operation.
    EXPECT_EQ(e.GetListaAcciones(), (V{"a1", "a2", "a1", "a2"}));
    EXPECT_EQ(e.GetListaGrupos(), (V{"g1", "g1", "g2", "g2"}));

    // The same pairs again add nothing; a new pair goes to the end.
    e.AddOperaciones({"a2", "a1"}, {"g2", "g1"});
    e.AddOperacionAccionGrupo("a3", "g1");
    // Four pairs from the first call plus a3 with g1.
    EXPECT_EQ(e.GetNombresOperaciones().size(), 5u);
    EXPECT_EQ(e.GetNombresOperaciones().back(), "a3-EN EL GRUPO-g1");
    EXPECT_EQ(e.GetAccionOperacion("a2-EN EL GRUPO-g1"), "a2");
    EXPECT_EQ(e.GetGrupoOperacion("a2-EN EL GRUPO-g1"), "g1");
    EXPECT_EQ(Mensaje([&] { e.GetAccionOperacion("x-EN EL GRUPO-g1"); }),
              "El escenario E no tiene la operación x-EN EL GRUPO-g1");
}

TEST(Escenario, UnaOperacionRepetidaQuedaDelLlamador) {
    TEscenario e("E", "descripción");
    EXPECT_EQ(e.GetDescripcion(), "descripción");
    auto primera = std::make_unique<TOperacion>("a", "g");
    // The address is kept before the move, since the unique_ptr is empty afterwards.
    const TOperacion* tomada = primera.get();
    // Null means that the scenario took ownership.
    EXPECT_EQ(e.AddOperacion(std::move(primera)), nullptr);

    auto repetida = std::make_unique<TOperacion>("a", "g");
    const TOperacion* devuelta = repetida.get();
    // With the key already present, the very object passed in comes back and the caller owns it
    // again. The one added first stays in place.
    auto resto = e.AddOperacion(std::move(repetida));
    EXPECT_EQ(resto.get(), devuelta);
    ASSERT_EQ(e.GetOperaciones().size(), 1u);
    EXPECT_EQ(e.GetOperaciones().front().get(), tomada);
    EXPECT_EQ(e.GetOperacion("a-EN EL GRUPO-g"), tomada);
}

TEST(Escenario, QuitarOperacionesPorObjetoYPorClave) {
    TEscenario e("E");
    e.AddOperaciones({"a1", "a2", "a3"}, {"g"});
    // The vector counts from 0, so this is the operation of a2. The scenario owns it, and the
    // pointer must not be used after the removal below.
    const TOperacion* segunda = e.GetOperaciones()[1].get();

    // Neither an unknown key nor an object held by another scenario changes anything.
    e.DeleteOperacion("a9-EN EL GRUPO-g");
    // It has the same key as the first operation but is another object. RemoveOperacion goes by
    // identity and DeleteOperacion by key, so a1 stays.
    TOperacion ajena("a1", "g");
    e.RemoveOperacion(&ajena);
    EXPECT_EQ(e.GetListaAcciones(), (V{"a1", "a2", "a3"}));

    e.RemoveOperacion(segunda);
    EXPECT_EQ(e.GetListaAcciones(), (V{"a1", "a3"}));
    e.DeleteOperacion("a1-EN EL GRUPO-g");
    EXPECT_EQ(e.GetListaAcciones(), (V{"a3"}));
    EXPECT_FALSE(e.ExisteOperacion("a1-EN EL GRUPO-g"));
}

TEST(ControlEscenario, NombresRepetidosYEscenarioBase) {
    TControlEscenario c;
    c.AddEscenarioDescripcion("Escenario_Base", "Este es el escenario Base (Predefinido)");
    c.AddEscenario("S1");
    // Both ways of adding refuse a name in use with the same message.
    EXPECT_EQ(Mensaje([&] { c.AddEscenarioDescripcion("S1", "otro"); }), "Ya existe el escenario con nombre: S1");
    EXPECT_EQ(Mensaje([&] { c.AddEscenario("S1"); }), "Ya existe el escenario con nombre: S1");
    EXPECT_EQ(c.GetDescripcion("S1"), "S1");

    // The base scenario may be added again: appended, while lookups find the first.
    c.AddEscenario("Escenario_Base");
    EXPECT_EQ(Nombres(c.GetEscenarios()), (V{"Escenario_Base", "S1", "Escenario_Base"}));
    EXPECT_TRUE(c.ExisteEscenario("Escenario_Base"));
    EXPECT_EQ(c.GetDescripcion("Escenario_Base"), "Este es el escenario Base (Predefinido)");
    // The change reaches the first base scenario; the one at position 3 keeps its default
    // description, its name.
    c.SetDescripcion("Escenario_Base", "cambiada");
    EXPECT_EQ(c.GetEscenario("Escenario_Base").GetDescripcion(), "cambiada");
    EXPECT_EQ(static_cast<TEscenario*>(c.GetEscenarios().MoveTo(3))->GetDescripcion(), "Escenario_Base");

    // Deleting by name takes the first one out.
    c.DeleteEscenario("Escenario_Base");
    EXPECT_EQ(Nombres(c.GetEscenarios()), (V{"S1", "Escenario_Base"}));
    // With the first one gone, the same name now finds the second.
    EXPECT_EQ(c.GetDescripcion("Escenario_Base"), "Escenario_Base");
}

TEST(ControlEscenario, CursorDeLaLista) {
    TControlEscenario c;
    EXPECT_FALSE(c.HayActual());
    // Without a current scenario GetActual gives null, whereas GetNombreActual throws, as checked
    // below.
    EXPECT_EQ(c.GetActual(), nullptr);
    c.AddEscenario("A");
    c.AddEscenario("B");
    c.AddEscenario("C");

    V recorridos;
    // The usual walk: it ends with the cursor past C, where there is no current scenario and a
    // further Next throws.
    for (c.First(); c.HayActual(); c.Next()) recorridos.push_back(c.GetNombreActual());
    EXPECT_EQ(recorridos, (V{"A", "B", "C"}));
    EXPECT_EQ(c.GetActual(), nullptr);
    EXPECT_EQ(Mensaje([&] { c.Next(); }), "No hay más escenarios");
    EXPECT_EQ(Mensaje([&] { c.GetNombreActual(); }), "No hay un escenario actual");

    c.Last();
    EXPECT_EQ(c.GetNombreActual(), "C");
    // Deleting moves the cursor to the scenario deleted, then off it.
    c.DeleteEscenario("B");
    // The cursor was on C. Deleting B takes it to B and then back to A, so code that deletes
    // during a walk cannot count on keeping its place.
    EXPECT_EQ(c.GetNombreActual(), "A");
    c.DeleteTodos();
    EXPECT_EQ(c.GetEscenarios().Count(), 0);
    EXPECT_FALSE(c.HayActual());
    c.AddEscenario("A");
    // The scenario added to the emptied list is current without a call to First.
    EXPECT_EQ(c.GetNombreActual(), "A");
}

TEST(ControlEscenario, OperacionesPorNombreDeEscenario) {
    TControlEscenario c;
    c.AddEscenario("S");
    c.AddOperaciones("S", {"a1", "a2"}, {"g"});
    c.AddOperacionAccionGrupo("S", "a3", "h");
    // This pair was added on the line above, so the operation is returned and the scenario keeps
    // three.
    EXPECT_NE(c.AddOperacion("S", std::make_unique<TOperacion>("a3", "h")), nullptr);
    EXPECT_EQ(c.GetAccionesEscenario("S"), (V{"a1", "a2", "a3"}));
    EXPECT_EQ(c.GetGruposEscenario("S"), (V{"g", "g", "h"}));
    EXPECT_EQ(c.GetAccionOperacion("S", "a3-EN EL GRUPO-h"), "a3");
    EXPECT_EQ(c.GetGrupoOperacion("S", "a3-EN EL GRUPO-h"), "h");
    // The first operation is a1 with g; once a3 has gone too, a2 is left.
    c.RemoveOperacion("S", c.GetOperaciones("S").front().get());
    c.DeleteOperacion("S", "a3-EN EL GRUPO-h");
    EXPECT_EQ(c.GetNombresOperaciones("S"), V{"a2-EN EL GRUPO-g"});
    // Same address: the controller hands out the scenario's own container, so later changes to the
    // scenario show through it.
    EXPECT_EQ(&c.GetOperaciones("S"), &c.GetEscenario("S").GetOperaciones());
}

TEST(ControlEscenario, NombresQueNoExisten) {
    TControlEscenario c;
    c.AddEscenario("S");
    // Shared by the calls that look the scenario up first. The rows for SetDescripcion and
    // DeleteEscenario give texts of their own.
    const std::string noExiste = "El escenario X no existe";
    // One row per call: its name for the failure output, the call itself and the message expected.
    const struct {
        const char* operacion;
        std::function<void()> f;
        std::string mensaje;
    } casos[] = {
        {"GetEscenario", [&] { c.GetEscenario("X"); }, noExiste},
        {"GetDescripcion", [&] { c.GetDescripcion("X"); }, noExiste},
        {"SetDescripcion", [&] { c.SetDescripcion("X", "d"); }, "No existe el escenario X"},
        {"DeleteEscenario", [&] { c.DeleteEscenario("X"); }, "El Item con ID = X NO está en la Lista"},
        {"AddOperacion", [&] { c.AddOperacion("X", std::make_unique<TOperacion>("a", "g")); }, noExiste},
        {"AddOperacionAccionGrupo", [&] { c.AddOperacionAccionGrupo("X", "a", "g"); }, noExiste},
        {"AddOperaciones", [&] { c.AddOperaciones("X", {"a"}, {"g"}); }, noExiste},
        {"DeleteOperacion", [&] { c.DeleteOperacion("X", "k"); }, noExiste},
        {"RemoveOperacion", [&] { c.RemoveOperacion("X", nullptr); }, noExiste},
        {"GetOperaciones", [&] { c.GetOperaciones("X"); }, noExiste},
        {"GetAccionesEscenario", [&] { c.GetAccionesEscenario("X"); }, noExiste},
        {"GetGruposEscenario", [&] { c.GetGruposEscenario("X"); }, noExiste},
        {"GetNombresOperaciones", [&] { c.GetNombresOperaciones("X"); }, noExiste},
        {"GetAccionOperacion", [&] { c.GetAccionOperacion("X", "k"); }, noExiste},
        {"GetGrupoOperacion", [&] { c.GetGrupoOperacion("X", "k"); }, noExiste},
    };
    // The operation name is printed on failure, as the rows share this one check.
    for (const auto& caso : casos) EXPECT_EQ(Mensaje(caso.f), caso.mensaje) << caso.operacion;
    EXPECT_FALSE(c.ExisteEscenario("X"));
    // None of the failed calls created X or disturbed S.
    EXPECT_EQ(Nombres(c.GetEscenarios()), V{"S"});
}

TEST(ControlEscenario, InstanciaUnica) {
    TControlEscenario& c = TControlEscenario::GetInstance();
    EXPECT_EQ(&c, &TControlEscenario::GetInstance());
    // The instance is shared by the whole process, so the test empties it before use and again at
    // the end, to keep other tests from seeing its scenarios.
    c.DeleteTodos();
    c.AddEscenario("S");
    EXPECT_TRUE(TControlEscenario::GetInstance().ExisteEscenario("S"));
    c.DeleteTodos();
    EXPECT_EQ(c.GetEscenarios().Count(), 0);
}
