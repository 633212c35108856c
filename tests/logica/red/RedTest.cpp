/*
 * Drives a whole network through the operations of TRed and checks what a caller sees: counts,
 * lists, access by keyword, conversions, deletions, copies and the preparation of a run. A test
 * starts from the network its fixture has just built, so its edits do not reach the next test.
 * Refusals are checked by passing a lambda to Mensaje, which gives back the error text, or "(sin
 * error)" when nothing was thrown. Positions count from 1 and lists follow ID order, so the arcs
 * run B1, P1 to P5, V1 to V6; the expected indices rest on that order.
 */
#include <cmath>
#include <limits>

#include "logica/red/Bomba.h"
#include "logica/red/ControlVariable.h"
#include "logica/red/Nodo.h"
#include "logica/red/Tanque.h"
#include "logica/red/Valvula.h"
#include "logica/red/Vertice.h"
#include "logica/utilidades/Grafo.h"
#include "logica/utilidades/GrafoException.h"
#include "tests/logica/red/RedCompletaPrueba.h"

namespace {

// Reads the list by position from 1 to Count, so the result shows the order as well as the
// contents; an empty list gives an empty vector.
std::vector<std::string> IDs(TListaGenerica& Lista) {
    std::vector<std::string> ids;
    for (int i = 1; i <= Lista.Count(); ++i) ids.push_back(Lista.MoveTo(i)->GetID());
    return ids;
}

TEST_F(RedCompletaPrueba, ListasYConteosPorTipo) {
    // The keywords overlap, so the counts do not add up to a total. TUBO covers every arc: 5 plain
    // pipes, 6 valves and 1 pump make 12. UNION covers 4 nodes, the reservoir and the tank, but
    // not the 2 vertices.
    const std::vector<std::pair<std::string, int>> conteos = {
        {"UNION", 6}, {"NODO", 4}, {"EMBALSE", 1}, {"TANQUE", 1}, {"TUBO", 12}, {"VALVULA", 6},
        {"VRP", 1},   {"VCC", 1},  {"VPG", 1},     {"VRC", 1},    {"CHEQUE", 1}, {"VBP", 1},
        {"BOMBA", 1}, {"VERTICE", 2}};
    for (const auto& [tipo, n] : conteos) EXPECT_EQ(red->GetCountTipo(tipo), n) << tipo;
    EXPECT_EQ(Mensaje([&] { red->GetCountTipo("MARCA"); }), "No hay lista de MARCA");
    // The pipe list is in ID order and names the graph's arcs position by position.
    EXPECT_EQ(IDs(red->GetListaTubos()), IDs(red->GetGrafo().GetListaArcos()));
    EXPECT_EQ(IDs(red->GetListaTubos()).front(), "B1");
    EXPECT_EQ(IDs(red->GetListaValvulas()), (std::vector<std::string>{"V1", "V2", "V3", "V4", "V5", "V6"}));
    EXPECT_EQ(red->GetTipoUnion("N1"), "NODO");
    EXPECT_EQ(red->GetTipoUnion("E1"), "EMBALSE");
    EXPECT_EQ(red->GetTipoUnion("T1"), "TANQUE");
    EXPECT_EQ(red->GetTipoUnion("X1"), "VERTICE");
    // An unknown ID is not an error here: the answer is the general keyword UNION.
    EXPECT_EQ(red->GetTipoUnion("ZZ"), "UNION");
    // Turns a position among all arcs into one among the valves, with -1 for an arc that is no
    // valve or a position outside the list. V2 is arc 8, after B1, five pipes and V1, and valve 2.
    EXPECT_EQ(red->GetIndiceValvula(0), -1);
    EXPECT_EQ(red->GetIndiceValvula(2), -1);  // P1
    EXPECT_EQ(red->GetIndiceValvula(8), 2);   // V2
    // The index is the place among all valves, not among those of its kind: V6 is the one VBP, yet
    // the answer is 6.
    EXPECT_EQ(red->GetIndiceVBP("V6"), 6);
    EXPECT_EQ(Mensaje([&] { red->GetIndiceVBP("V1"); }), "El tubo V1 no es una válvula rreguladora de presión");
    EXPECT_EQ(Mensaje([&] { red->GetIndiceVBP("Q"); }), "No se pudo encontrar el tubo Q");
    // Reservoirs and tanks share one list of sources, E1 at 1 and T1 at 2, so a position valid for
    // the list can still name the wrong kind.
    EXPECT_EQ(Mensaje([&] { red->GetTanque(1); }), "[TRed.GetTanque]La unión E1 no es un tanque.");
    EXPECT_EQ(Mensaje([&] { red->GetEmbalsePorIndice(2); }), "[TRed.GetEmbalse]La unión T1 no es un embalse");
    EXPECT_EQ(Mensaje([&] { red->GetNodo("Q"); }), "[TRed.GetNodo]No se encontró el Item con ID = Q");
    EXPECT_EQ(IDs(*red->GetListaIDsTubosSimples()), (std::vector<std::string>{"P1", "P2", "P3", "P4", "P5"}));
}

// Which keyword each operation accepts: by ID get, get at a step, set; by position the same.
TEST_F(RedCompletaPrueba, MatrizDeAccesoPorTipo) {
    // One row per keyword. The flags say whether get, get at a step and set are accepted, in that
    // order. Posicion counts in the list the keyword reads: TANQUE 2 is T1, behind E1 among the
    // sources, and TUBO 2 is P1, behind B1.
    struct Caso {
        const char* Tipo;
        const char* ID;
        int Posicion;
        const char* Variable;
        bool PorID[3];
        bool PorPosicion[3];
    };
    // The two access paths can differ for one keyword: VBP can be read by ID but not by position,
    // while setting works both ways. The VRP row uses V2, which is a VCC valve.
    const Caso casos[] = {
        {"UNION", "N1", 3, "X", {true, true, true}, {true, true, true}},
        {"NODO", "N1", 1, "X", {true, true, true}, {true, true, true}},
        {"EMBALSE", "E1", 1, "X", {true, true, true}, {true, true, true}},
        {"TANQUE", "T1", 2, "X", {true, true, true}, {true, true, true}},
        {"TUBO", "P1", 2, "DIAMETRO", {true, true, true}, {true, true, true}},
        {"VALVULA", "V1", 1, "DIAMETRO", {true, false, false}, {true, false, false}},
        {"VRP", "V2", 2, "DIAMETRO", {true, true, true}, {true, true, true}},
        {"VCC", "V2", 2, "DIAMETRO", {true, true, true}, {true, true, true}},
        {"VPG", "V3", 3, "DIAMETRO", {true, true, true}, {true, true, true}},
        {"VRC", "V4", 4, "DIAMETRO", {true, true, true}, {true, true, true}},
        {"CHEQUE", "V5", 5, "DIAMETRO", {true, true, true}, {true, true, true}},
        {"VBP", "V6", 6, "DIAMETRO", {true, false, true}, {false, false, true}},
        {"BOMBA", "B1", 1, "DIAMETRO", {true, true, false}, {true, true, false}},
        {"VERTICE", "X1", 1, "X", {true, false, false}, {true, false, false}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipo);
        const std::string tipo = c.Tipo;
        const std::string rechazoGet = "[TRed.GetValorFromObjeto]: EL tipo " + tipo + " No es valido";
        const std::string rechazoSet = "[TRed.SetValorFromObjeto]: EL tipo " + tipo + " No es valido";
        // A refusal must match the whole text, so a call that fails for another reason, such as an
        // unknown variable, does not pass as a rejected keyword.
        const auto comprobar = [](bool acepta, const std::string& rechazo, auto&& f) {
            const std::string mensaje = Mensaje(f);
            if (acepta) {
                EXPECT_EQ(mensaje, "(sin error)");
            } else {
                EXPECT_EQ(mensaje, rechazo);
            }
        };
        // The set by ID comes first so that 7.5 is in place for the read at the end of the loop.
        // The rows share one network, and values written by earlier rows stay.
        comprobar(c.PorID[2], rechazoSet, [&] { red->SetValorFromObjeto(tipo, c.Variable, c.ID, 7.5); });
        comprobar(c.PorID[0], rechazoGet, [&] { red->GetValorFromObjeto(tipo, c.Variable, c.ID); });
        comprobar(c.PorID[1], rechazoGet, [&] { red->GetValorFromObjetoEnPaso(c.ID, tipo, c.Variable, 0); });
        comprobar(c.PorPosicion[2], rechazoSet,
                  [&] { red->SetValorFromObjetoPorIndice(tipo, c.Variable, c.Posicion, 7.5); });
        comprobar(c.PorPosicion[0], rechazoGet,
                  [&] { red->GetValorFromObjetoPorIndice(tipo, c.Variable, c.Posicion); });
        comprobar(c.PorPosicion[1], rechazoGet,
                  [&] { red->GetValorFromObjetoPorIndiceEnPaso(tipo, c.Variable, c.Posicion, 0); });
        // A row that accepts set by ID must also accept get by ID, or this read would throw.
        if (c.PorID[2]) { EXPECT_EQ(red->GetValorFromObjeto(tipo, c.Variable, c.ID), 7.5); }
    }
    // Valve-kind keywords do not check the kind on get and set; GetObjeto does.
    EXPECT_EQ(red->GetValorFromObjeto("VRP", "Q_OBJETIVO", "V2"), 0);
    // Only the start is compared, as the error carries further text after the line break.
    EXPECT_EQ(Mensaje([&] { red->GetObjeto("V5", "VCC"); }).rfind("No se pudo encontrar el elemento V5\n", 0), 0u);
    EXPECT_EQ(Mensaje([&] { red->GetObjeto("V6", "VBP"); }),
              "No se pudo encontrar el elemento V6\nEl tipo  no es válido");
    EXPECT_EQ(red->GetObjeto("T1", "TANQUE"), red->GetTanquePorID("T1"));
    EXPECT_EQ(Mensaje([&] { red->GetValorFromObjeto("TANQUE", "X", "E1"); }), "La fuente E1 no es un Tanque");
    // Asking for a tank as a reservoir fails on both paths, but with different exception types:
    // the plain get throws one and the get at a step another.
    EXPECT_THROW(red->GetValorFromObjeto("EMBALSE", "X", "T1"), TLaUnionNoEsUnEmbalseException);
    EXPECT_THROW(red->GetValorFromObjetoEnPaso("T1", "EMBALSE", "X", 0), TEmbalseException);
    EXPECT_EQ(red->GetListaHidraObjetos("VPG")->Count(), 1);
    EXPECT_EQ(Mensaje([&] { red->GetListaHidraObjetos("VERTICE"); }),
              "[TRed.GetListaHidraObjetos]: No está definido el tipo: VERTICE");
}

TEST_F(RedCompletaPrueba, ValoresEnSIYEnUnidadesDeVista) {
    // Set and get work in SI units, and conversion to view units is a separate step through
    // TControlVariable. The check goes there and back, so it holds whatever view unit is in force.
    red->SetValorFromObjeto("NODO", "DEMANDA_BASE", "N2", 0.03);
    EXPECT_DOUBLE_EQ(red->GetNodo("N2")->GetDemandaBase(), 0.03);
    auto& variables = TControlVariable::GetInstance();
    const double vista = variables.ConvertirDesdeSI("NODO", "DEMANDA_BASE", red->GetValorFromObjeto("NODO", "DEMANDA_BASE", "N2"));
    EXPECT_NEAR(variables.ConvertirASI("NODO", "DEMANDA_BASE", vista), 0.03, 1e-12);
    EXPECT_DOUBLE_EQ(red->GetMaximoValor("NODO", "DEMANDA_BASE"), 0.03);
    // N4 has a base demand of 0, which gives the minimum. The total below is 0.01 + 0.03 + 0.005 =
    // 0.045, with the new value of N2 in place of 0.02.
    EXPECT_DOUBLE_EQ(red->GetMinimoValor("NODO", "DEMANDA_BASE"), 0);
    EXPECT_DOUBLE_EQ(red->GetMaximoValor("TANQUE", "Z"), 10);
    EXPECT_DOUBLE_EQ(red->GetDemandaTotal(), 0.01 + 0.03 + 0.005);
}

TEST_F(RedCompletaPrueba, ConversionesConservanVertices) {
    // Closing the pipe first gives it a state other than that of a new network, so the checks show
    // that open or closed survives the conversion in both directions.
    red->CerrarTubo("P3");
    red->ConvertirEnValvula("VRP", "P3", 50, 0);
    auto* valvula = dynamic_cast<TValvulaReductoraPresion*>(red->GetTubo("P3"));
    ASSERT_NE(valvula, nullptr);
    EXPECT_FALSE(valvula->GetAbierto());
    EXPECT_EQ(valvula->GetUnionIni()->GetID(), "N2");
    EXPECT_DOUBLE_EQ(valvula->GetDiametro(), 0.2);
    EXPECT_EQ(valvula->GetVertices().Count(), 2);
    EXPECT_EQ(red->GetCountVertices(), 2);
    EXPECT_EQ(red->GetCountValvulas(), 7);
    EXPECT_TRUE(red->TuboTieneVertices("P3"));
    // Removing the valve leaves a plain pipe under the same ID. It is an object of another class,
    // so the pipe is fetched again and the earlier valve pointer must not be used from here on.
    red->DeleteValvula("P3");
    TTubo* tubo = red->GetTubo("P3");
    EXPECT_EQ(dynamic_cast<TValvula*>(tubo), nullptr);
    EXPECT_FALSE(tubo->GetAbierto());
    EXPECT_EQ(tubo->GetVertices().Count(), 2);
    EXPECT_EQ(red->GetCountValvulas(), 6);
    red->AddBomba("P2", 30, 25, 15, 0.01, 0.02, 0.03);
    EXPECT_TRUE(red->EsBomba("P2"));
    EXPECT_EQ(red->GetCountBombas(), 2);
    EXPECT_EQ(Mensaje([&] { red->AddValvula("VRP", "V1"); }), "[TRed.AddValvula] El tubo ya es una válvula");
    red->AddValvula("VCC", "P1");
    // Without a position argument the new valve sits at 50. The cast relies on the line above
    // having turned P1 into a valve.
    EXPECT_DOUBLE_EQ(static_cast<TValvula*>(red->GetTubo("P1"))->GetPosicion(), 50);
}

TEST_F(RedCompletaPrueba, ReglasDeBorrado) {
    // A valve or pump is not removed as a plain pipe, by ID or by position.
    EXPECT_EQ(Mensaje([&] { red->DelTubo("V1"); }).rfind("[TRed.DelTubo]", 0), 0u);
    // Position 1 among the arcs is B1, so this covers the pump, while the check before it covers a
    // valve.
    EXPECT_EQ(Mensaje([&] { red->DeleteObjeto(1, "TUBO"); }).rfind("[TRed.DelTubo]", 0), 0u);
    EXPECT_EQ(red->GetCountArcos(), 12);
    EXPECT_TRUE(red->ExisteTubo("V1") && red->ExisteTubo("B1"));
    EXPECT_THROW(red->DelNodo("N1"), TArcoConectadoException);
    EXPECT_EQ(Mensaje([&] { red->DeleteObjeto(1, "NODO"); }), "No se puede Borrar un Nodo con Tubos");
    // VALVULA is refused when deleting by ID but accepted by position, where 1 is V1.
    EXPECT_EQ(Mensaje([&] { red->DeleteObjetoPorID("V2", "VALVULA"); }),
              "[TRed.DeleteObjeto]:\nEl tipo VALVULA No es valido");
    red->DeleteObjeto(1, "VALVULA");
    EXPECT_FALSE(red->EsValvula("V1"));
    // T1 still has P4, V4 and V5 attached.
    EXPECT_EQ(Mensaje([&] { red->DelTanque("T1"); }), "No se pudo eliminar el tanque T1");
    red->DelVertice("X1");
    EXPECT_TRUE(red->TuboTieneVertices("P3"));
    red->DelVertice("X2");
    EXPECT_FALSE(red->TuboTieneVertices("P3"));
    // P3 gets a vertex again so that deleting the pipe shows its vertices going with it: the count
    // drops from 1 to 0.
    red->AddVertice("X3", "P3", 120, 50, 0);
    red->DelTubo("P3");
    EXPECT_EQ(red->GetCountVertices(), 0);
    EXPECT_FALSE(red->ExisteTubo("P3"));
    red->DelMarca(1);
    EXPECT_EQ(red->GetCountMarcas(), 0);
}

TEST_F(RedCompletaPrueba, AltasRechazadasNoCambianNada) {
    EXPECT_THROW(red->AddTubo("PX", "N1", "N1", 0.1, 1, 0, 0), NalvoAssertionError);
    EXPECT_EQ(Mensaje([&] { red->AddTubo("PX", "N1", "QQ", 0.1, 1, 0, 0); }).rfind("[TRed.AddTubo]", 0), 0u);
    // E1 is the reservoir. Nodes, reservoirs and tanks share one set of IDs, so a node cannot take
    // it; the counts below show that the failed calls added nothing.
    EXPECT_THROW(red->AddNodoDatos("E1", 0, 0, 0, 0), std::exception);
    EXPECT_EQ(red->GetCountNodos(), 4);
    EXPECT_EQ(red->GetCountArcos(), 12);
    red->AddNodoDatos("P1", 5, 5, 0, 0);  // a union may share an arc's ID
    EXPECT_EQ(red->GetCountNodos(), 5);
    EXPECT_EQ(Mensaje([&] { TRed("", TListaOrdenadaFabrica::GetInstance()); }).rfind("[TRed.GetTubo]", 0), 0u);
    EXPECT_EQ(Mensaje([&] { red->UpDateTanque("T1", "ENTRADA", 0, 0, 0, 0, 5, 1, 6, 0, nullptr); }),
              "El nivel máximo del tanque T1 no puede ser mayor a su nivel de inicial");
    EXPECT_EQ(Mensaje([&] { red->UpdateValvulaVPGParametros("V2", 1, 0, 1, 2, 3); }),
              "[TRed.UpdateValvulaVCC]La válvula no es de propósito general");
}

TEST_F(RedCompletaPrueba, CopiaCompletaEIndependiente) {
    // V5 is closed before copying, so the copy has to carry over a changed state and not just the
    // values an element is built with.
    red->CerrarTubo("V5");
    auto copia = red->CreateCopia("CoefFugas", TListaOrdenadaFabrica::GetInstance());
    EXPECT_EQ(copia->GetID(), "CoefFugas");
    for (const char* tipo : {"UNION", "NODO", "EMBALSE", "TANQUE", "TUBO", "VALVULA", "VRP", "VCC", "VPG", "VRC",
                             "CHEQUE", "VBP", "BOMBA", "VERTICE"})
        EXPECT_EQ(copia->GetCountTipo(tipo), red->GetCountTipo(tipo)) << tipo;
    EXPECT_EQ(copia->GetCountMarcas(), 1);
    EXPECT_EQ(copia->GetTubo("P3")->GetVertices().Count(), 2);
    EXPECT_FALSE(copia->GetTuboAbierto("V5"));
    EXPECT_NE(copia->GetTubo("V1"), red->GetTubo("V1"));
    // The copy is changed in four ways: a diameter, a demand, a vertex and a deleted pipe. The
    // original must still show 0.2, 0.01, X at 120 and P5, which would fail if the two networks
    // shared elements.
    copia->SetValorFromObjeto("TUBO", "DIAMETRO", "V1", 0.9);
    copia->SetValorFromObjeto("NODO", "DEMANDA_BASE", "N1", 1);
    copia->UpDateVertice("X1", 0, 0, 0);
    copia->DelTubo("P5");
    EXPECT_DOUBLE_EQ(red->GetTubo("V1")->GetDiametro(), 0.2);
    EXPECT_DOUBLE_EQ(red->GetNodo("N1")->GetDemandaBase(), 0.01);
    EXPECT_DOUBLE_EQ(red->GetVertice(1)->GetX(), 120);
    EXPECT_TRUE(red->ExisteTubo("P5"));
    // Runs on the copy close reverse-flow valves and fit pumps.
    copia->GetTubo("V1")->SetCaudal(0, -0.001);
    // V5 is already closed in the copy, so the true result comes from V1, whose flow at step 0 is
    // negative.
    EXPECT_TRUE(copia->CerrarValvulasFlujoInverso());
    EXPECT_FALSE(copia->GetTuboAbierto("V1"));
    EXPECT_TRUE(red->GetTuboAbierto("V1"));
    copia->CalcularCoeficientesBombas();
    EXPECT_NE(static_cast<TBomba*>(copia->GetTubo("B1"))->GetAlpha(), 0);
}

TEST_F(RedCompletaPrueba, LongitudPoligonalHastaUnTanque) {
    // Length is measured in space, not on the plan: N2 and T1 are 100 apart with a height
    // difference of 10, which gives about 100.5.
    EXPECT_NEAR(red->GetLongitudPoligonal("P4", "N2", "T1"), std::hypot(100.0, 10.0), 1e-12);
    // The path runs (100, 0), (120, 50), (110, 80), (100, 100), about 53.85 + 31.62 + 22.36 =
    // 107.83. CalcularLongitudTubo then stores this in place of the 100 the pipe was created with.
    const double esperado = std::hypot(20.0, 50.0) + std::hypot(10.0, 30.0) + std::hypot(10.0, 20.0);
    EXPECT_NEAR(red->GetLongitudPoligonal("P3", "N2", "N3"), esperado, 1e-12);
    red->CalcularLongitudTubo("P3");
    EXPECT_NEAR(red->GetTubo("P3")->GetLongitud(), esperado, 1e-12);
}

TEST_F(RedCompletaPrueba, PeriodoExtendidoConPatrones) {
    // The pattern has the single multiplier 0.5. N1 goes from 0.01 to 0.005, while N2 has no
    // pattern and keeps 0.02. T1 already got the pattern when it was built, so its base flow of
    // 0.01 becomes an inflow of 0.005.
    red->GetNodo("N1")->SetPatron("2");
    red->GetTanquePorID("T1")->SetCaudalBase(0.01);
    red->PrepararPeriodoExtendido();
    const int n = TSimulacion::GetInstance().GetNumPasos();
    ASSERT_EQ(n, 48);
    TNodo* n1 = red->GetNodo("N1");
    TNodo* n2 = red->GetNodo("N2");
    EXPECT_EQ(n1->GetNumPasos(), n);
    // First, middle and last step: the one multiplier given at 0 holds through the whole run.
    for (int k : {0, 20, 47}) {
        EXPECT_DOUBLE_EQ(n1->GetDemandaActual(k), 0.005);
        EXPECT_DOUBLE_EQ(n2->GetDemandaActual(k), 0.02);
        EXPECT_DOUBLE_EQ(red->GetTanquePorID("T1")->GetCaudalEntrada(k), 0.005);
        EXPECT_DOUBLE_EQ(red->GetTanquePorID("T1")->GetCaudalSalida(k), 0);
    }
    EXPECT_EQ(red->GetTubo("V6")->GetNumPasos(), n);
    // Going back to a static run shrinks the series to one step and drops the pattern, so N1 shows
    // its base demand again.
    red->PrepararEstatico();
    EXPECT_EQ(n1->GetNumPasos(), 1);
    EXPECT_DOUBLE_EQ(n1->GetDemandaActual(0), 0.01);
    // An inflow tank without a pattern is refused with a clear message.
    red->AddTanque("T2", "ENTRADA", 300, 0, 0, nullptr);
    EXPECT_EQ(Mensaje([&] { red->PrepararPeriodoExtendido(); }),
              "El tanque de entrada T2 no tiene patrón para su caudal de entrada");
}

TEST_F(RedCompletaPrueba, CierreDeValvulasConFlujoInversoYExtremos) {
    red->GetTubo("V5")->SetCaudal(0, 0);       // check valve without flow stays open
    red->GetTubo("V2")->SetCaudal(0, -0.01);   // a flow-control valve is never closed
    // The result tells whether a valve was closed. Neither zero flow in V5 nor reverse flow in V2
    // counts, so it is false; with -0.001 in V5 the next call returns true.
    EXPECT_FALSE(red->CerrarValvulasFlujoInverso());
    red->GetTubo("V5")->SetCaudal(0, -0.001);
    EXPECT_TRUE(red->CerrarValvulasFlujoInverso());
    EXPECT_FALSE(red->GetTuboAbierto("V5"));
    EXPECT_TRUE(red->GetTuboAbierto("V2"));
    TRed vacia("Vacia", TListaOrdenadaFabrica::GetInstance());
    // Without elements the two maxima differ: GetMaximoVariable returns minus infinity, the
    // starting point of a search for a maximum, while GetMaximoValor gives 0.
    EXPECT_EQ(vacia.GetMaximoVariable("NODO", "X"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(vacia.GetMaximoValor("NODO", "X"), 0);
    EXPECT_EQ(vacia.GetTipoUnion("N1"), "UNION");
}

}  // namespace
