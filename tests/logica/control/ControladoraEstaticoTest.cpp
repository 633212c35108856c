// Steady run through the application controller: closed elements out during the run and back
// as they were afterwards, also after a failure.
#include "logica/grupos/Grupo.h"
#include "logica/red/Bomba.h"
#include "logica/red/Valvula.h"
#include "logica/red/Vertice.h"
#include "tests/logica/control/ControladoraPrueba.h"

namespace {

// Links that must be gone from the network while the calculator runs. B1, TC, P1 and VR qualify by
// their closed state, R1 by its 0 % opening although its state stays ABIERTO. C1 is left out on
// purpose, since an open check valve takes part in the run.
const std::set<std::string> kRetirados = {"B1", "TC", "R1", "P1", "VR"};

class EstaticoPrueba : public ControladoraPrueba {
protected:
    // RedBasica with, beside it: a closed pump B1 (flows in Lps), a closed pipe TC with two
    // vertices and its own reaction coefficients, a regulating valve R1 open at 0 %, an open
    // check valve C1, a closed pressure-breaking valve P1, a closed reducing valve VR, and the
    // group G of T1 and TC.
    void RedConCerrados() {
        // The basic network comes first because every element added below hangs on its E1, N1, N2
        // or N3.
        RedBasica();
        auto& variables = TControlVariable::GetInstance();
        for (const char* q : {"Q1", "Q2", "Q3"}) variables.SetUnidad("BOMBA", q, "Lps");
        // The six curve figures are the heads 40, 30, 10 and then the flows 5, 10, 15.
        // ComprobarDevueltos reads them back in that order, with the flows in the unit set just
        // above.
        red.AddBombaTubo("B1", "N1", "N2", 40, 30, 10, 5, 10, 15, 0.15, 50, 0.0001, 0);
        red.SetEstadoTubo("B1", "CERRADO");
        red.AddTubo("TC", "N2", "N3", 0.1, 120, 0.0002, 1.5);
        red.AddVertice("VX1", "TC", 120, 10, 22);
        red.AddVertice("VX2", "TC", 180, 10, 28);
        Tubo("TC").SetKb(0.7);
        Tubo("TC").SetKw(0.3);
        red.SetEstadoTubo("TC", "CERRADO");
        red.AddValvulaTubo("VRC", "R1", "N1", "N3", 0.2, 100, 0.0001, 0);
        // R1 is never closed through SetEstadoTubo, so its removal can only come from the opening
        // of 0. This keeps that rule apart from the one for closed elements.
        red.SetValorVariable("VRC", "% APERTURA", "R1", 0);
        red.AddValvulaTubo("CHEQUE", "C1", "E1", "N2", 0.2, 100, 0.0001, 0);
        red.AddValvulaTubo("VBP", "P1", "N1", "N3", 0.2, 100, 0.0001, 0);
        red.SetValorVariable("VBP", "CAIDA_PRESION", "P1", 12);
        red.SetEstadoTubo("P1", "CERRADO");
        red.AddValvulaTubo("VRP", "VR", "N1", "N2", 0.2, 100, 0.0001, 0);
        red.SetValorVariable("VRP", "P_OBJETIVO", "VR", 25);
        red.SetEstadoTubo("VR", "CERRADO");
        // TC belongs to G so that taking it out and bringing it back also has to restore its group
        // membership, while T1 stays in the network throughout.
        red.NewGrupoDeElementos("G", "", "TUBO", {"T1", "TC"});
    }

    // Every closed element back as RedConCerrados made it.
    void ComprobarDevueltos() {
        EXPECT_EQ(red.GetEstadoTubo("B1"), "CERRADO");
        // A failed ASSERT here leaves only this helper, not the test that called it, so the checks
        // after the call still run.
        ASSERT_TRUE(red.EsBomba("B1"));
        const double puntos[] = {40, 30, 10, 5, 10, 15};
        const char* variables[] = {"H1", "H2", "H3", "Q1", "Q2", "Q3"};
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(red.GetValorVariable("BOMBA", variables[i], "B1"), puntos[i], 1e-9);
        double d, l, r, k;
        Tubo("B1").GetValores(d, l, r, k);
        EXPECT_DOUBLE_EQ(d, 0.15);
        EXPECT_DOUBLE_EQ(l, 50);

        // The pipe is looked up by ID again after the run, so the reference is to whatever object
        // the network holds now. The group check below compares that same object's address.
        TTubo& tc = Tubo("TC");
        EXPECT_FALSE(tc.GetAbierto());
        tc.GetValores(d, l, r, k);
        EXPECT_DOUBLE_EQ(d, 0.1);
        EXPECT_DOUBLE_EQ(l, 120);
        EXPECT_DOUBLE_EQ(r, 0.0002);
        EXPECT_DOUBLE_EQ(k, 1.5);
        EXPECT_DOUBLE_EQ(tc.GetKb(), 0.7);
        EXPECT_DOUBLE_EQ(tc.GetKw(), 0.3);
        // The count is asserted first because the next line casts and dereferences position 2.
        // Positions count from 1, so finding VX2 there also shows that the vertices kept their
        // order.
        ASSERT_EQ(tc.GetVertices().Count(), 2);
        const auto* v2 = static_cast<TVertice*>(tc.GetVertices().MoveTo(2));
        EXPECT_EQ(v2->GetID(), "VX2");
        EXPECT_DOUBLE_EQ(v2->GetX(), 180);
        EXPECT_DOUBLE_EQ(v2->GetZ(), 28);
        EXPECT_TRUE(red.GetGrupo("G").Contiene(&tc));

        EXPECT_EQ(red.GetEstadoTubo("R1"), "ABIERTO");
        EXPECT_DOUBLE_EQ(red.GetValorVariable("VRC", "% APERTURA", "R1"), 0);
        EXPECT_EQ(red.GetEstadoTubo("P1"), "CERRADO");
        EXPECT_DOUBLE_EQ(red.GetValorVariable("VBP", "CAIDA_PRESION", "P1"), 12);
        EXPECT_EQ(red.GetEstadoTubo("VR"), "CERRADO");
        EXPECT_DOUBLE_EQ(red.GetValorVariable("VRP", "P_OBJETIVO", "VR"), 25);
    }
};

TEST_F(EstaticoPrueba, CerradosFueraDuranteLaCorridaYDeVueltaDespues) {
    RedConCerrados();
    const std::set<std::string> antes = Enlaces();
    TCalculadoraGrabadora& g = Grabadora();

    // The recorder gives 3 iterations a run, so a total of 3 means that nothing forced a second
    // run.
    EXPECT_EQ(controladora.CalcularEstatico(), 3);

    ASSERT_EQ(g.enlaces.size(), 1u);
    for (const std::string& id : kRetirados) EXPECT_FALSE(g.enlaces[0].contains(id)) << id;
    EXPECT_TRUE(g.enlaces[0].contains("C1"));
    EXPECT_EQ(g.modos, std::vector<int>{0});
    // Both sides are sets of IDs, so this proves that the same links are present but not that they
    // kept their order in the list. ComprobarDevueltos covers their contents.
    EXPECT_EQ(Enlaces(), antes);
    ComprobarDevueltos();
    EXPECT_TRUE(controladora.GetHidraulicaCalculada());
}

TEST_F(EstaticoPrueba, ChequeConFlujoInversoSeCierraYSeCorreOtraVez) {
    RedConCerrados();
    TCalculadoraGrabadora& g = Grabadora();
    // The flows have to be set after Grabadora(), which resets the recorder. They are written on
    // the first run only, so C1 sees -1 once, is closed, and the calculation is repeated without
    // it.
    g.caudales = {{"C1", -1}};

    // Iterations add up over the runs: 3 with C1 in the network plus 3 without it.
    EXPECT_EQ(controladora.CalcularEstatico(), 6);

    ASSERT_EQ(g.enlaces.size(), 2u);
    EXPECT_TRUE(g.enlaces[0].contains("C1"));
    EXPECT_FALSE(g.enlaces[1].contains("C1"));
    // Unlike the elements that were closed beforehand, C1 comes back in a new state, because the
    // run itself closed it.
    EXPECT_EQ(red.GetEstadoTubo("C1"), "CERRADO");
    EXPECT_TRUE(red.EsValvula("C1"));
    ComprobarDevueltos();
}

TEST_F(EstaticoPrueba, FallaDeValidacionDejaLaRedComoEstaba) {
    RedConCerrados();
    const std::set<std::string> antes = Enlaces();
    // A length of zero makes validation refuse T2. The closed elements must be back even though
    // the calculation ends in an exception.
    Tubo("T2").SetValores(0.2, 0, 0.0001, 0);
    Grabadora();

    EXPECT_EQ(Mensaje([&] { controladora.CalcularEstatico(); }), "La longitud del tubo T2 debe ser mayor que Cero");

    EXPECT_EQ(Enlaces(), antes);
    ComprobarDevueltos();
    EXPECT_FALSE(controladora.GetHidraulicaCalculada());
}

TEST_F(EstaticoPrueba, DevolucionIntentaTodosYLanzaElPrimerError) {
    // TX and TZ are both closed, so GuardarTubos takes both out. Deleting N4 while TX is out
    // leaves TX without an end node, and its return has to fail.
    RedBasica();
    red.AddNodo("N4", 300, 0, 30, 0);
    red.AddTubo("TX", "N3", "N4", 0.1, 100, 0.0001, 0);
    red.AddTubo("TZ", "N2", "N3", 0.1, 100, 0.0001, 0);
    red.SetEstadoTubo("TX", "CERRADO");
    red.SetEstadoTubo("TZ", "CERRADO");
    TListaTubosVO tubos = controladora.GuardarTubos();
    ASSERT_EQ(tubos.size(), 2u);
    // TX must be first in the list: only then does the later presence of TZ show that the return
    // goes on past a failed element.
    EXPECT_EQ(tubos[0]->GetID(), "TX");
    red.DelNodo("N4");

    EXPECT_NE(Mensaje([&] { controladora.RestaurarTubos(tubos); }), "(sin error)");

    // The list is emptied even when an element could not be returned, so a second call would not
    // add TZ twice.
    EXPECT_TRUE(tubos.empty());
    EXPECT_TRUE(red.ExisteTubo("TZ"));
    EXPECT_FALSE(red.GetRed().GetTuboAbierto("TZ"));
}

TEST_F(EstaticoPrueba, CalculoRealConTuboCerrado) {
    // Grabadora() is not called here, so the run uses the calculator left selected by the
    // fixture's reset instead of the recorder.
    RedBasica();
    red.AddTubo("TC", "N1", "N3", 0.2, 100, 0.0001, 0);
    red.SetEstadoTubo("TC", "CERRADO");

    EXPECT_GT(controladora.CalcularEstatico(), 0);

    EXPECT_TRUE(red.ExisteTubo("TC"));
    // Demands of 1 Lps over 100 m pipes of 0.2 m lose almost nothing: pressure = 60 - Z.
    EXPECT_NEAR(red.GetValorVariable("NODO", "PRESION", "N3"), 30, 0.05);
    // T1 is the only link out of the reservoir and carries the three demands: 1 + 1 + 1 = 3.
    EXPECT_NEAR(red.GetValorVariable("TUBO", "CAUDAL", "T1"), 3, 1e-6);
}

TEST_F(ControladoraPrueba, RedReemplazadaNoDejaGruposEnLaLiberada) {
    RedBasica();
    red.NewGrupoDeElementos("G", "", "TUBO", {"T1", "T3"});
    red.NewGrupoDeElementos("U", "", "NODO", {"N2"});
    std::shared_ptr<TRed> copia = red.GetCopiaRed("Copia");
    copia->DelTubo("T3");
    // The plain pointer is taken before the move, which leaves copia empty. It is needed below to
    // reach the objects of the new network.
    TRed* nueva = copia.get();

    red.SetRed(std::move(copia));

    const TGrupo& g = red.GetGrupo("G");
    // G had two pipes, but T3 is missing from the copy, so just T1 can be carried over.
    ASSERT_EQ(g.GetCount(), 1);
    EXPECT_EQ(g.GetItem(1), static_cast<TAgrupableItem*>(nueva->GetTubo("T1")));
    EXPECT_EQ(red.GetGrupo("U").GetItem(1)->GetID(), "N2");
    // Addresses are compared as well as IDs, because a group still pointing into the old network
    // would show the same ID.
    EXPECT_EQ(red.GetGrupo("U").GetItem(1), static_cast<TAgrupableItem*>(nueva->GetNodo("N2")));
}

TEST_F(ControladoraPrueba, ValoresDeValvulaSobrevivenAlBorrado) {
    RedBasica();
    red.AddValvulaTubo("VPG", "V1", "N1", "N2", 0.2, 100, 0.0001, 0);
    red.SetValorVariable("VPG", "ALPHA", "V1", 2);
    red.SetValorVariable("VPG", "BETA", "V1", 3);
    red.SetValorVariable("VPG", "GAMMA", "V1", 4);
    red.SetEstadoTubo("V1", "CERRADO");
    // The valve leaves the network here and its data lives on in the returned list, which is why
    // the values can be checked after ExisteTubo gives false.
    TListaValvulasVO valvulas = controladora.QuitarValvulasCerradas();
    ASSERT_EQ(valvulas.size(), 1u);
    EXPECT_FALSE(red.ExisteTubo("V1"));
    // The cast to a reference throws std::bad_cast if the saved object is of another type, so the
    // test fails instead of reading wrong fields.
    const auto& vpg = dynamic_cast<const TVO_VPG&>(*valvulas[0]);
    EXPECT_EQ(vpg.GetTipo(), "VPG");
    EXPECT_FALSE(vpg.GetAbierto());
    // The saved object holds SI values, so the figures entered in display units are converted
    // before comparing. After the return, BETA is read in display units again and must be 3.
    EXPECT_NEAR(vpg.GetAlpha(), red.ConvertirASI("VPG", "ALPHA", 2), 1e-12);
    EXPECT_NEAR(vpg.GetBeta(), red.ConvertirASI("VPG", "BETA", 3), 1e-12);
    EXPECT_NEAR(vpg.GetGamma(), red.ConvertirASI("VPG", "GAMMA", 4), 1e-12);
    controladora.RestaurarValvulas(valvulas);
    EXPECT_NEAR(red.GetValorVariable("VPG", "BETA", "V1"), 3, 1e-9);
}

}  // namespace
