// The group controller and the group and action operations on a network built through the
// network controller.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/grupos/AccionesRed.h"
#include "logica/grupos/ControlGrupo.h"
#include "logica/grupos/MiembrosOrdenados.h"
#include "logica/red/Nodo.h"
#include "logica/utilidades/Grafo.h"
#include "logica/utilidades/Union.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "tests/logica/grupos/GrupoPrueba.h"
#include "tests/logica/red/ControlRedPrueba.h"

namespace {

using V = std::vector<std::string>;

// Uses a group controller and an action set of its own, apart from those inside the network
// controller, but working on the same current network. Declaration order matters because acciones
// is built from grupos.
class ControlGrupoPrueba : public ControlRedPrueba {
protected:
    ControlGrupoPrueba() : grupos(*TListaOrdenadaFabrica::GetInstance()), acciones(grupos) {
        RedBasica();
        // T4 is 50 m long against 100 m for the others. That difference is what the tests by
        // length and per unit of length rely on.
        control.AddTubo("T4", "N3", "N1", 0.2, 50, 0.0001, 0);
    }
    TControlGrupo grupos;
    TAccionesRed acciones;
};

// The helper groups are created on first request and afterwards refilled in place, so a reference
// obtained earlier stays valid but its content changes.
TEST_F(ControlGrupoPrueba, GruposAuxiliaresSeRellenanYSeConservan) {
    TGrupo& a = grupos.GetNodosConsecutivos();
    EXPECT_EQ(Orden(a), (V{"N1", "N2", "N3"}));
    control.AddNodo("N0", 0, 0, 0, 0);
    TGrupo& b = grupos.GetNodosConsecutivos();
    // The same object, now with N0 as well: the second request filled the existing group again and
    // did not add another.
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(grupos.GetNumGrupos(), 1);
    EXPECT_EQ(b.GetCount(), 4);
    EXPECT_EQ(b.GetTipo(), "NODO");
    EXPECT_EQ(b.GetDescripcion(), "NODOConsecutivo");
    EXPECT_EQ(grupos.GetTubosConsecutivos().GetCount(), 4);
    EXPECT_EQ(Orden(grupos.GetGrupoUniones("X")).back(), "N3");
    EXPECT_THROW(grupos.GetGrupoUniones("W"), TControlGrupoException);
    // The group is registered under its key before the key is refused, so it exists even though
    // the call threw.
    EXPECT_TRUE(grupos.ExisteGrupo("W"));
}

// Filters the nodes by Z, where N1 is at 10, N2 at 20 and N3 higher. Only ENTRE uses the second
// value, and it includes both limits.
TEST_F(ControlGrupoPrueba, FiltrosDeLosOchoOperadores) {
    struct Caso {
        const char* operador;
        double v1;
        double v2;
        V esperado;
    } casos[] = {
        {"NINGUNO", 0, 0, {}},           {"TODOS", 0, 0, {"N1", "N2", "N3"}},
        {"MENOR", 20, 0, {"N1"}},        {"MENOR o IGUAL", 20, 0, {"N1", "N2"}},
        {"IGUAL", 20, 0, {"N2"}},        {"MAYOR o IGUAL", 20, 0, {"N2", "N3"}},
        {"MAYOR", 20, 0, {"N3"}},        {"ENTRE", 10, 20, {"N1", "N2"}},
        {"OTRO", 0, 100, {}},
    };
    for (const auto& c : casos) {
        // The last row has an operator that is not known. It raises no error and selects nothing,
        // even though the range from 0 to 100 would hold every node.
        grupos.NewGrupo("F", "filtro", "NODO", "Z", c.operador, c.v1, c.v2);
        EXPECT_EQ(Orden(grupos.GetGrupo("F")), c.esperado) << c.operador;
        EXPECT_EQ(grupos.GetNumGrupos(), 1);  // the older group of the name was replaced
    }
    EXPECT_EQ(Mensaje([&] { grupos.NewGrupo("F", "", "NODO", "DIAMETRO", "TODOS", 0, 0); }),
              "[TControlGrupo.NewGrupo]\nLa variable DIAMETRO NO corresponde al Tipo = NODO");
    EXPECT_EQ(Mensaje([&] { grupos.NewGrupo("F", "", "VBP", "DIAMETRO", "TODOS", 0, 0); }),
              "[TControlGrupo.CorrespondeVariableTipo]: \nEl tipo = VBP No está definido.");
}

// Walks through the life of a group: creation from elements, set operations, renaming, removal of
// a member and deletion. The steps build on each other, so their order counts.
TEST_F(ControlGrupoPrueba, ConjuntosRenombrarBorrarYQuitar) {
    grupos.NewGrupoDeElementos("A", "", "NODO", {"N1", "N2"});
    grupos.NewGrupoDeElementos("B", "", "NODO", {"N2", "N3"});
    grupos.NewGrupoDeElementos("T", "", "TUBO", {"T1"});
    EXPECT_EQ(Mensaje([&] { grupos.NewGrupoDeElementos("X", "", "NODO", {"T1"}); }),
              "El Elemento con ID = T1\nNo pertenece a los elementos del tipo NODO");
    // A second group under a taken name is refused.
    EXPECT_THROW(grupos.NewGrupoDeElementos("A", "", "NODO", {}), TControlGrupoException);

    // The new group's name is made from the operation and both operands, as in (A) UNION (B).
    // Repeating the operation therefore meets a taken name and throws.
    grupos.NewGrupoPorOperacion("UNION", "A", "B");
    grupos.NewGrupoPorOperacion("INTERSECCION", "A", "B");
    grupos.NewGrupoPorOperacion("DIFERENCIA", "A", "B");
    EXPECT_EQ(Orden(grupos.GetGrupo("(A) UNION (B)")), (V{"N1", "N2", "N3"}));
    EXPECT_EQ(Orden(grupos.GetGrupo("(A) INTERSECCION (B)")), (V{"N2"}));
    EXPECT_EQ(Orden(grupos.GetGrupo("(A) DIFERENCIA (B)")), (V{"N1"}));
    EXPECT_THROW(grupos.NewGrupoPorOperacion("UNION", "A", "B"), TControlGrupoException);
    const std::string m = Mensaje([&] { grupos.NewGrupoUnion("A", "T"); });
    EXPECT_NE(m.find("El Grupo1 tiene el tipo NODO\nEl Grupo2 tiene el tipo TUBO\nLos tipos deben ser iguales"),
              std::string::npos);
    grupos.NewGrupoPorOperacionLista("L", "UNION", {"A", "B"});
    // N2 belongs to both A and B but is counted once: N1, N2 and N3.
    EXPECT_EQ(grupos.GetGrupo("L").GetCount(), 3);

    // Renaming a group to its own name counts as a taken name.
    EXPECT_EQ(Mensaje([&] { grupos.RenombrarGrupo("A", "A"); }), "Ya existe un gurpo con ese nombre");
    EXPECT_EQ(Mensaje([&] { grupos.RenombrarGrupo("Z", "Y"); }), "No existe un gurpo con ese nombre");
    EXPECT_TRUE(grupos.GetListaGrupos().Existe("A"));
    grupos.RenombrarGrupo("A", "A2");
    EXPECT_TRUE(grupos.ExisteGrupo("A2"));
    EXPECT_FALSE(grupos.ExisteGrupo("A"));
    // The list of groups finds the group under its new name only.
    EXPECT_EQ(grupos.GetListaGrupos().Find("A2")->GetID(), "A2");
    EXPECT_FALSE(grupos.GetListaGrupos().Existe("A"));

    TItem& n2 = *Red().GetNodo("N2");
    // Takes the node out of every group that holds it, here A2 and B. The node itself stays in the
    // network, so n2 can be used again below.
    grupos.QuitarDeGrupos(n2);
    EXPECT_EQ(Orden(grupos.GetGrupo("A2")), (V{"N1"}));
    EXPECT_EQ(Orden(grupos.GetGrupo("B")), (V{"N3"}));
    grupos.QuitarDeGrupos(n2);  // in no group any more: nothing happens

    const int antes = grupos.GetNumGrupos();
    grupos.DeleteGrupo("nadie");
    grupos.DeleteGrupo("B");
    // Only B counts: deleting a name that does not exist is ignored.
    EXPECT_EQ(grupos.GetNumGrupos(), antes - 1);
    EXPECT_EQ(Mensaje([&] { grupos.DeleteGrupo(""); }), "No se permite un ID Nulo");
    grupos.VaciarGrupos();
    // The same call as before gives another message, because the check for an empty list comes
    // before the check of the ID.
    EXPECT_EQ(Mensaje([&] { grupos.DeleteGrupo(""); }), "No hay Grupos para eliminar");
}

// Sums are converted from the display unit to SI, while factors are used as they are.
TEST_F(ControlGrupoPrueba, AritmeticaConConversionDeUnidades) {
    TControlVariable::GetInstance().SetUnidad("NODO", "DEMANDA_BASE", "Lps");
    grupos.NewGrupoDeElementos("G", "", "NODO", {"N1", "N2"});
    const double antes = SI("NODO", "DEMANDA_BASE", "N1");
    acciones.AplicarSumaSobreGrupo("G", "DEMANDA_BASE", 1);
    EXPECT_NEAR(SI("NODO", "DEMANDA_BASE", "N1"), antes + 0.001, 1e-12);
    acciones.AplicarMultiplicacionSobreGrupo("G", "DEMANDA_BASE", 2);
    // Traced for N2: 1 L/s adds 0.001, then the result is doubled. The factor 2 was not converted,
    // or it would have been 0.002.
    EXPECT_NEAR(SI("NODO", "DEMANDA_BASE", "N2"), 2 * (antes + 0.001), 1e-12);
    EXPECT_NEAR(SI("NODO", "DEMANDA_BASE", "N3"), antes, 1e-12);

    // Division by zero leaves every member as it was.
    const std::string m = Mensaje([&] { acciones.AplicarDivisionSobreGrupo("G", "DEMANDA_BASE", 0); });
    // Each layer puts its own name in front of the message, controller first and then group, so
    // only the beginning is compared.
    EXPECT_EQ(m.rfind("[TControlGrupo.AplicarDivisionSobreGrupo]\n[TGrupo.AplicarDivision]\n", 0), 0u) << m;
    EXPECT_NEAR(SI("NODO", "DEMANDA_BASE", "N1"), 2 * (antes + 0.001), 1e-12);
    // G holds nodes, and the type of the group is checked before the state of any member is
    // touched.
    EXPECT_EQ(Mensaje([&] { acciones.AplicarOperacionSobreGrupo("G", "", "CERRAR_TUBO", 0); }),
              "El grupo G no es de tubos");
    EXPECT_EQ(Mensaje([&] { acciones.AplicarOperacionSobreGrupo("G", "Z", "POTENCIA", 0); }),
              "[TControlRed.AplicarOperacionSobreGrupo]\nLa operacion POTENCIA NO está definida.");
}

TEST_F(ControlGrupoPrueba, PorUnidadDeLongitudYEstadoDeTubos) {
    // With metres as the display unit the value needs no scaling, so the result is simply value
    // times length.
    TControlVariable::GetInstance().SetUnidad("TUBO", "DIAMETRO", "Metros");
    grupos.NewGrupoDeElementos("P", "", "TUBO", {"T1", "T4"});
    acciones.AplicarOperacionSobreGrupo("P", "DIAMETRO", "SUSTITUCION_UNIDAD_LONGITUD", 0.002);
    // 0.002 x 100 = 0.2 for T1 and 0.002 x 50 = 0.1 for T4. T1 already had 0.2, so it is T4 that
    // shows the change.
    EXPECT_NEAR(SI("TUBO", "DIAMETRO", "T1"), 0.2, 1e-12);
    EXPECT_NEAR(SI("TUBO", "DIAMETRO", "T4"), 0.1, 1e-12);
    acciones.AplicarOperacionSobreGrupo("P", "", "CERRAR_TUBO", 0);
    EXPECT_FALSE(Red().GetTubo("T4")->GetAbierto());
    EXPECT_TRUE(Red().GetTubo("T2")->GetAbierto());
    acciones.SetEstadoTubosGrupo("P", true);
    EXPECT_TRUE(Red().GetTubo("T4")->GetAbierto());
}

TEST_F(ControlGrupoPrueba, AccionesSobreGrupos) {
    acciones.AddAccion("NODO", "Z", "SUMA", 1);
    // An identical action is kept once, as the list below shows.
    acciones.AddAccion("NODO", "Z", "SUMA", 1);
    acciones.AddAccion("NODO", "Z", "MULTIPLICACION", 2);
    acciones.AddAccion("TUBO", "DIAMETRO", "SUMA", 0.1);
    // The names come in sorted order and not in order of insertion: the product was added after
    // the sum but stands before it.
    EXPECT_EQ(acciones.GetListaAcciones(), (V{"NODO: Z*2", "NODO: Z+1", "TUBO: DIAMETRO+0.1"}));
    EXPECT_EQ(acciones.GetAccionesPorTipo("TUBO"), (V{"TUBO: DIAMETRO+0.1"}));
    EXPECT_TRUE(acciones.HayAccionIgual("NODO", "Z", "SUMA", 1));

    grupos.NewGrupoDeElementos("G1", "", "NODO", {"N1"});
    grupos.NewGrupoDeElementos("G2", "", "NODO", {"N2"});
    // Each group in turn gets both actions in the given order: (Z + 1) * 2.
    acciones.AplicarAccionesSobreGrupos({"G1", "G2"}, {"NODO: Z+1", "NODO: Z*2"});
    // (10 + 1) x 2 = 22 here and (20 + 1) x 2 = 42 for N2. The opposite order would give 21 and
    // 41.
    EXPECT_NEAR(Red().GetNodo("N1")->GetZ(), 22, 1e-12);
    EXPECT_NEAR(Red().GetNodo("N2")->GetZ(), 42, 1e-12);
    acciones.DeleteAccion("NODO: Z+1");
    EXPECT_FALSE(acciones.ExisteAccion("NODO: Z+1"));
    // Actions are looked up by name at the moment of use, so a deleted one makes the call throw.
    EXPECT_THROW(acciones.AplicarAccionSobreGrupo("NODO: Z+1", "G1"), TAccionException);
}

// Each class has a static Ordenar that sorts any group by the named key. The rows for valves and
// pumps run on plain pipes, since the functions do not require members of their own class.
TEST_F(ControlGrupoPrueba, ClavesDeOrdenDeLasQuinceClases) {
    // N0 and E0 come first by ID but last by X, so sorting by ID cannot be mistaken for sorting by
    // the key.
    control.AddNodo("N0", 300, 0, 40, 0);
    control.AddEmbalse("E0", 500, 0, 50, 60);
    using Ordenar = void (*)(TGrupo&, const std::string&);
    struct Caso {
        const char* clase;
        Ordenar ordenar;
        V miembros;
        const char* clave;
        V esperado;
    } casos[] = {
        {"Union", &TGrupoUnion::Ordenar, {"N0", "N1", "N2"}, "X", {"N1", "N2", "N0"}},
        {"Nodo", &TGrupoNodo::Ordenar, {"N0", "N1", "N2"}, "Z", {"N1", "N2", "N0"}},
        {"Fuente", &TGrupoFuente::Ordenar, {"E0", "E1"}, "X", {"E1", "E0"}},
        {"Embalse", &TGrupoEmbalse::Ordenar, {"E0", "E1"}, "Consecutivo", {"E0", "E1"}},
        {"Tanque", &TGrupoTanque::Ordenar, {"E0", "E1"}, "X", {"E1", "E0"}},
        {"Arco", &TGrupoArco::Ordenar, {"T1", "T4"}, "LONGITUD", {"T1", "T4"}},
        {"Tubo", &TGrupoTubo::Ordenar, {"T1", "T4"}, "LONGITUD", {"T4", "T1"}},
        {"Valvula", &TGrupoValvula::Ordenar, {"T1", "T4"}, "LONGITUD", {"T4", "T1"}},
        {"VRP", &TGrupoVRP::Ordenar, {"T1", "T4"}, "LONGITUD", {"T4", "T1"}},
        {"VCC", &TGrupoVCC::Ordenar, {"T1", "T4"}, "LONGITUD", {"T4", "T1"}},
        {"VPG", &TGrupoVPG::Ordenar, {"T1", "T4"}, "LONGITUD", {"T4", "T1"}},
        {"VRC", &TGrupoVRC::Ordenar, {"T1", "T4"}, "LONGITUD", {"T4", "T1"}},
        {"VCheque", &TGrupoVCheque::Ordenar, {"T1", "T4"}, "LONGITUD", {"T4", "T1"}},
        {"VBP", &TGrupoVBP::Ordenar, {"T1", "T4"}, "X", {"T1", "T4"}},
        {"Bomba", &TGrupoBomba::Ordenar, {"T1", "T4"}, "LONGITUD", {"T4", "T1"}},
    };
    // Arco does not order by LONGITUD and VBP does not order by X: both rows expect T1, T4 as
    // added, with no error. Tubo by LONGITUD puts the 50 m T4 first.
    for (const auto& c : casos) {
        TGrupo g("G");
        for (const auto& id : c.miembros) {
            // The first letter decides where to look: IDs with T are pipes, the others are
            // junctions of the graph. The cast gives both branches the common type TItem.
            TItem* e = id[0] == 'T' ? static_cast<TItem*>(Red().GetTubo(id)) : Red().GetGrafo().GetUnion(id);
            g.Add(dynamic_cast<TAgrupableItem*>(e));
        }
        c.ordenar(g, c.clave);
        EXPECT_EQ(Orden(g), c.esperado) << c.clase << " " << c.clave;
    }
}

// Sorted lists are built for the caller alone, leaving the sequence numbers stored in the elements
// as they were.
TEST_F(ControlGrupoPrueba, ListasOrdenadasSinRenumerarLosElementos) {
    // Numeric IDs are compared as numbers and come before the others: 9, 10, N1. A plain text
    // comparison would put 10 before 9.
    control.AddNodo("10", 300, 0, 40, 0);
    control.AddNodo("9", 400, 0, 40, 0);
    TMiembrosOrdenados listas(grupos);
    const int secuencia = Red().GetNodo("N1")->GetNumeroSecuencia();
    auto nodos = listas.GetNodosOrdenados();
    V ids;
    // MoveTo counts from 1 and returns the item at that position, so the loop runs up to and
    // including Count.
    for (int i = 1; i <= nodos->Count(); ++i) ids.push_back(nodos->MoveTo(i)->GetID());
    EXPECT_EQ(ids, (V{"9", "10", "N1", "N2", "N3"}));
    EXPECT_EQ(Red().GetNodo("N1")->GetNumeroSecuencia(), secuencia);
    auto tubos = listas.GetTubosOrdenadosPor("LONGITUD");
    // The shortest pipe comes first: T4 with 50 m, before the three of 100 m.
    EXPECT_EQ(tubos->MoveTo(1)->GetID(), "T4");
}

}  // namespace
