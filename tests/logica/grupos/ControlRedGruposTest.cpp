// Groups, actions and ordered lists reached through the network controller, which owns the
// group controller.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/grupos/Accion.h"
#include "logica/grupos/ControlGrupo.h"
#include "logica/grupos/Grupo.h"
#include "tests/logica/red/ControlRedPrueba.h"

namespace {

using V = std::vector<std::string>;

// Fixture that adds N4, with a demand of 2 L/s, to the basic network, so a filter on demand has a
// node to find.
class ControlRedGruposPrueba : public ControlRedPrueba {
protected:
    ControlRedGruposPrueba() {
        // The display unit is set before N4 is added, and in the constructor so that it holds for
        // each test: the later checks count on the 2 being 0.002 m^3/s.
        TControlVariable::GetInstance().SetUnidad("NODO", "DEMANDA_BASE", "Lps");
        RedBasica();
        control.AddNodo("N4", 300, 0, 40, 2);
    }
    // Looks the group up by name on each call, so it shows the membership as it stands after a
    // deletion.
    V Miembros(const std::string& Grupo) {
        V ids;
        for (auto* m : control.GetGrupo(Grupo).GetMiembros()) ids.push_back(m->GetID());
        return ids;
    }
};

TEST_F(ControlRedGruposPrueba, FiltroYAritmeticaEnUnidadesDePantalla) {
    // 1 L/s: only N4 (2 L/s) passes; read as 1 m^3/s nothing would.
    control.NewGrupo("D", "con demanda", "NODO", "DEMANDA_BASE", "MAYOR", "Lps", 1, 0);
    EXPECT_EQ(Miembros("D"), V{"N4"});
    EXPECT_EQ(control.GetTipoGrupo("D"), "NODO");
    EXPECT_EQ(control.GetDescripcionGrupo("D"), "con demanda");

    control.NewGrupoDeElementos("G", "", "NODO", {"N1", "N4"});
    // The 1 is taken in L/s like the filter limit: N1 goes from 0 to 0.001 m^3/s and N4 from 0.002
    // to 0.003, while N2, outside the group, stays at 0.
    control.AplicarSumaSobreGrupo("G", "DEMANDA_BASE", 1);
    EXPECT_NEAR(SI("NODO", "DEMANDA_BASE", "N1"), 0.001, 1e-12);
    EXPECT_NEAR(SI("NODO", "DEMANDA_BASE", "N4"), 0.003, 1e-12);
    EXPECT_NEAR(SI("NODO", "DEMANDA_BASE", "N2"), 0, 1e-12);
    // A factor is a plain number and is not converted: 0.003 * 2 = 0.006.
    control.AplicarMultiplicacionSobreGrupo("G", "DEMANDA_BASE", 2);
    EXPECT_NEAR(SI("NODO", "DEMANDA_BASE", "N4"), 0.006, 1e-12);
    EXPECT_THROW(control.AplicarDivisionSobreGrupo("G", "DEMANDA_BASE", 0), TControlGrupoException);
    EXPECT_NEAR(SI("NODO", "DEMANDA_BASE", "N4"), 0.006, 1e-12);

    control.NewGrupoPorOperacion("D", "G", "INTERSECCION");
    EXPECT_EQ(control.GetNumGrupos(), 3);
    // Comparing addresses shows that the network controller hands out the group controller's own
    // list and not a copy.
    EXPECT_EQ(&control.GetGrupos(), &control.GetControlGrupo().GetListaGrupos());
}

TEST_F(ControlRedGruposPrueba, AccionesAplicadasPorNombre) {
    control.NewGrupoDeElementos("G", "", "NODO", {"N1", "N2"});
    control.AddAccion("NODO", "DEMANDA_BASE", "SUMA", 1.5);
    // Adding an equal action again has no effect, so the list below holds one.
    control.AddAccion("NODO", "DEMANDA_BASE", "SUMA", 1.5);
    const V lista = control.GetListaAcciones();
    ASSERT_EQ(lista.size(), 1u);
    // The identifier is made by the controller, so the test reads it from the list.
    const std::string id = lista.front();
    EXPECT_TRUE(control.HayAccionIgual("NODO", "DEMANDA_BASE", "SUMA", 1.5));
    EXPECT_EQ(control.GetTipoAccion(id), "NODO");
    EXPECT_EQ(control.GetVariableAccion(id), "DEMANDA_BASE");
    EXPECT_EQ(control.GetOperacionAccion(id), "SUMA");
    EXPECT_EQ(control.GetValorAccion(id), 1.5);
    control.AplicarAccionesSobreGrupos({"G"}, {id});
    EXPECT_NEAR(SI("NODO", "DEMANDA_BASE", "N2"), 0.0015, 1e-12);

    // Looking up an unknown action gives null, but asking for its value throws.
    EXPECT_EQ(control.GetAccion("NO"), nullptr);
    EXPECT_EQ(Mensaje([&] { control.GetValorAccion("NO"); }), "[TControlRed.GetAccion]: no existe la acción NO");

    // A new network starts without groups or actions, with the same group controller.
    TControlGrupo* antes = &control.GetControlGrupo();
    control.NuevaRed();
    EXPECT_EQ(&control.GetControlGrupo(), antes);
    EXPECT_EQ(control.GetNumGrupos(), 0);
    EXPECT_TRUE(control.GetListaAcciones().empty());
}

TEST_F(ControlRedGruposPrueba, BorrarUnElementoLoSacaDeSusGrupos) {
    control.NewGrupoDeElementos("G", "", "NODO", {"N2", "N4"});
    // N4 is in both groups, one listed by hand and one filled by a filter, and its deletion must
    // reach both.
    control.NewGrupo("D", "", "NODO", "DEMANDA_BASE", "MAYOR", "Lps", 1, 0);
    control.DelNodo("N4");
    EXPECT_EQ(Miembros("G"), V{"N2"});
    EXPECT_TRUE(Miembros("D").empty());

    // A refused deletion keeps the memberships.
    EXPECT_ANY_THROW(control.DelNodo("N2"));
    EXPECT_EQ(Miembros("G"), V{"N2"});
}

TEST_F(ControlRedGruposPrueba, ListasOrdenadasPorElControlador) {
    // Added as 10 and then 9 to show the order by value; as plain text "10" would come first.
    control.AddNodo("10", 400, 0, 40, 0);
    control.AddNodo("9", 500, 0, 40, 0);
    auto nodos = control.GetNodosOrdenados();
    V ids;
    for (int i = 1; i <= nodos->Count(); ++i) ids.push_back(nodos->MoveTo(i)->GetID());
    // The inner parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(ids, (V{"9", "10", "N1", "N2", "N3", "N4"}));
    EXPECT_EQ(control.GetNumNodos(), 6);
    EXPECT_EQ(control.GetTubosOrdenadosPor("ID")->Count(), 3);
}

}  // namespace
