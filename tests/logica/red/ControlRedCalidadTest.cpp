// Graph analyses, the quality run and the checks after a run, reached through the controller.
#include <memory>
#include <string>
#include <vector>

#include "logica/control/ControlEstado.h"
#include "logica/red/Embalse.h"
#include "logica/red/Nodo.h"
#include "logica/red/Tanque.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/Matriz.h"
#include "logica/utilidades/Union.h"
#include "tests/logica/red/ControlRedPrueba.h"

namespace {

// Adds to the controller fixture a network whose results are written by hand, so that expected
// shares follow from simple sums and no hydraulic solver is needed.
class ControlRedCalidadPrueba : public ControlRedPrueba {
protected:
    // The basic network solved by hand: E1 feeds N1, N1 feeds N2, N2 feeds N3; E2 feeds N2 too,
    // with twice N1's share. Heads 59, 58, 57 at step 0.
    void RedResuelta() {
        RedBasica();
        control.AddEmbalse("E2", 100, 100, 50, 60);
        control.AddTubo("T4", "E2", "N2", 0.2, 100, 0.0001, 0);
        const double cargas[] = {59, 58, 57};
        for (int i = 0; i < 3; ++i) Red().GetNodo("N" + std::to_string(i + 1))->SetLGH(0, cargas[i]);
        // N1 receives 0.003 and passes on 0.002. N2 receives 0.002 from N1 and 0.004 from E2,
        // 0.006 in all, and passes on 0.005. The expected 2/6 and 4/6 come from these figures.
        Caudal("T3", 0.003);
        Caudal("T1", 0.002);
        Caudal("T4", 0.004);
        Caudal("T2", 0.005);
        // Goes last: the graph analyses follow the pipe directions, which are settled from the
        // results of step 0 set above. A pipe or flow added later needs this call again.
        Red().OrientarTubos(0);
    }
    void Caudal(const std::string& ID, double Q) { Red().GetTubo(ID)->SetCaudal(0, Q); }

    // Positions in the list start at 1, and reading moves the list's own cursor.
    static std::vector<std::string> IDsDe(TListaGenerica& Lista) {
        std::vector<std::string> ids;
        for (int i = 1; i <= Lista.Count(); ++i) ids.push_back(Lista.MoveTo(i)->GetID());
        return ids;
    }
};

TEST_F(ControlRedCalidadPrueba, SuministradorPrincipalYCaminoDeMaximoCaudal) {
    RedResuelta();
    // N2 has two feeders, E2 with 0.004 and N1 with 0.002; the larger flow wins.
    TUnion* padre = control.GetUnionPadreMaximoCaudal("N2");
    ASSERT_NE(padre, nullptr);
    EXPECT_EQ(padre->GetID(), "E2");
    // A source with nothing upstream gives null, not an error, so callers must check for it.
    EXPECT_EQ(control.GetUnionPadreMaximoCaudal("E1"), nullptr);

    struct Caso {
        const char* desde;
        std::vector<std::string> camino;
    };
    // A path begins with the element asked for and goes upstream to a source. From N3 it turns to
    // E2 at N2, leaving out N1 and E1.
    const Caso casos[] = {
        {"N3", {"N3", "N2", "E2"}},
        {"N1", {"N1", "E1"}},
        {"E1", {"E1"}},
    };
    for (const Caso& c : casos) {
        auto camino = control.GetCaminoMaximoCaudal(c.desde);
        EXPECT_EQ(IDsDe(*camino), c.camino) << c.desde;
    }
}

TEST_F(ControlRedCalidadPrueba, TrazadorDesdeUnaFuenteYProcedencia) {
    RedResuelta();
    control.SetTrazadorEmbalse("E2", 100);
    control.SetTrazadorFuente("E1", 0);
    control.CalcularTrazador("E2");
    EXPECT_NEAR(Red().GetNodo("N1")->GetTrazador(), 0, 1e-9);
    // Flow-weighted mixing: (0.002 × 0 + 0.004 × 100) / 0.006 = 66.7.
    EXPECT_NEAR(Red().GetNodo("N2")->GetTrazador(), 100.0 * 4 / 6, 1e-9);
    // The opposite question: how much of the water reaching N2 came through each element upstream.
    // N1 brings 2 parts of 6 and E2 brings 4.
    control.CalcularProcedencia("N2");
    EXPECT_NEAR(Red().GetNodo("N1")->GetProcedencia(), 100.0 * 2 / 6, 1e-9);
    EXPECT_NEAR(Red().GetEmbalse("E2")->GetProcedencia(), 100.0 * 4 / 6, 1e-9);
}

TEST_F(ControlRedCalidadPrueba, CalidadPorPalabraYPasoDeCalidad) {
    RedBasica();
    // The keyword is not enough: with no concentration calculator defined, the run is refused.
    EXPECT_EQ(Mensaje([&] { control.CalcularCalidad("EDAD_DINAMICA", ""); }), "Calculador de concentracion no definido");
    EXPECT_DOUBLE_EQ(control.GetPasoCalidad(), 5);
    control.SetPasoCalidad(2.5);
    EXPECT_DOUBLE_EQ(control.GetPasoCalidad(), 2.5);
    // The controller holds no separate step; the value lands in the shared hydraulics object.
    EXPECT_DOUBLE_EQ(THidraulica::GetInstance().GetPasoCalidad(), 2.5);
}

TEST_F(ControlRedCalidadPrueba, PresionesMenoresYValvulasSinContraflujo) {
    RedResuelta();
    const double p2 = Red().GetNodo("N2")->GetValor("PRESION");
    const double p3 = Red().GetNodo("N3")->GetValor("PRESION");
    // The midpoint below separates the two nodes just when N3 has the lower pressure.
    ASSERT_LT(p3, p2);
    const std::vector<std::string> bajas = {"N3"};
    EXPECT_EQ(control.GetNodosPresionMenor((p2 + p3) / 2), bajas);
    EXPECT_TRUE(control.HayPresionMenor((p2 + p3) / 2));
    // The comparison is strict: a node exactly at the limit is not listed.
    EXPECT_TRUE(control.GetNodosPresionMenor(p3).empty());
    EXPECT_FALSE(control.HayPresionMenor(p3));
    // False means that no valve had to be closed; this network has none.
    EXPECT_FALSE(control.CerrarValvulasContraflujo());
}

TEST_F(ControlRedCalidadPrueba, DatosDeCalidadDeLosElementos) {
    RedBasica();
    control.AddTanque("K1", "TANQUE", 50, 50, 10);
    control.SetCalidadInicialEmbalse("E1", 0.8, 2);
    TEmbalse* embalse = Red().GetEmbalse("E1");
    // Reservoir data arrives in displayed units, so the expected values go through the same
    // conversion. The initial chlorine also becomes the current concentration.
    const double cloro = control.ConvertirASI("EMBALSE", "CLORO0", 0.8);
    EXPECT_DOUBLE_EQ(embalse->GetCloro0(), cloro);
    EXPECT_DOUBLE_EQ(embalse->GetConcentracion(), cloro);
    EXPECT_DOUBLE_EQ(embalse->GetEdad0(), control.ConvertirASI("EMBALSE", "EDAD0", 2));

    control.SetCalidadInicialNodo("N2", 0.4, 3600);
    // Node data, in contrast, is stored as given.
    EXPECT_DOUBLE_EQ(Red().GetNodo("N2")->GetCloro0(), 0.4);
    EXPECT_DOUBLE_EQ(Red().GetNodo("N2")->GetEdad0(), 3600);

    // The first coefficient is Kw and the second Kb; both are reads of the same pipe.
    control.SetReaccionTubo("T1", -0.1, -0.5);
    EXPECT_DOUBLE_EQ(control.GetKwTubo("T1"), -0.1);
    EXPECT_DOUBLE_EQ(control.GetKbTubo("T1"), -0.5);

    control.SetCalidadInicialTanque("K1", 0.6, 1800, -0.2);
    EXPECT_DOUBLE_EQ(Red().GetTanquePorID("K1")->GetCloro0(), 0.6);
    EXPECT_DOUBLE_EQ(Red().GetTanquePorID("K1")->GetEdad0(), 1800);
    EXPECT_DOUBLE_EQ(Red().GetTanquePorID("K1")->GetKb(), -0.2);

    control.SetModeloMezclaTanque("K1", "2COMP");
    control.SetParametroMezclaTanque("K1", 0.3);
    EXPECT_EQ(Red().GetTanquePorID("K1")->GetModeloMezcla(), "2COMP");
    EXPECT_DOUBLE_EQ(Red().GetTanquePorID("K1")->GetFraccionMezcla(), 0.3);

    // Lookups refuse an element of another kind.
    EXPECT_NE(Mensaje([&] { control.SetCalidadInicialEmbalse("N1", 1, 1); }), "(sin error)");
    EXPECT_NE(Mensaje([&] { control.SetModeloMezclaTanque("E1", "FIFO"); }), "(sin error)");
}

TEST_F(ControlRedCalidadPrueba, TablasDeCalidadPorIDEnUnidadesInternas) {
    RedBasica();
    TMatriz tanques;
    control.GetTablaCalidadInicialTanques(tanques);
    // With no tanks the table is valid and has no rows.
    EXPECT_EQ(tanques.GetNumFilas(), 0);

    // Added after E1 but expected before it, which shows that rows are sorted by ID.
    control.AddEmbalse("A9", 300, 0, 50, 60);
    control.SetCalidadInicialNodo("N3", 0.25, 7200);
    control.AddTanque("K1", "TANQUE", 50, 50, 10);
    control.SetModeloMezclaTanque("K1", "FIFO");
    control.SetParametroMezclaTanque("K1", 0.5);
    Red().GetTanquePorID("K1")->SetCloro0(1.5);
    control.SetReaccionTubo("T2", -0.2, -1e-6);

    // The row is chosen by moving the cursor and counts from 1. Columns are given directly, and
    // column 0 holds the ID.
    auto celda = [](TMatriz& m, int c, int f) {
        m.MoveTo(f);
        return m.GetCelda(c);
    };
    TMatriz embalses, nodos, tubos;
    control.GetTablaCalidadInicialEmbalses(embalses);
    EXPECT_EQ(embalses.GetNumFilas(), 2);
    EXPECT_EQ(embalses.GetNumColumnas(), 3);
    EXPECT_EQ(celda(embalses, 0, 1), "A9");
    EXPECT_EQ(celda(embalses, 0, 2), "E1");

    control.GetTablaCalidadInicialNodos(nodos);
    EXPECT_EQ(celda(nodos, 0, 3), "N3");
    EXPECT_EQ(celda(nodos, 1, 3), "0.25");
    EXPECT_EQ(celda(nodos, 2, 3), "7200");

    control.GetTablaCalidadInicialTanques(tanques);
    ASSERT_EQ(tanques.GetNumFilas(), 1);
    // The two values that were not set come out as 0.
    const std::vector<std::string> fila = {"K1", "1.5", "0", "0", "FIFO", "0.5"};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(celda(tanques, c, 1), fila[c]) << c;

    control.GetTablaReaccionTubos(tubos);
    EXPECT_EQ(tubos.GetNumFilas(), Red().GetCountArcos());
    EXPECT_EQ(celda(tubos, 0, 2), "T2");
    EXPECT_EQ(celda(tubos, 1, 2), "-0.2");
    // Very small values are written with an exponent instead of a row of zeros.
    EXPECT_EQ(celda(tubos, 2, 2), "-1E-6");
}

TEST_F(ControlRedCalidadPrueba, UnTanqueAguasArribaNoEsUnSuministradorValido) {
    RedResuelta();
    control.AddTanque("K1", "TANQUE", 200, 100, 40);
    control.AddTubo("T5", "K1", "N3", 0.2, 100, 0.0001, 0);
    Red().GetTanquePorID("K1")->SetLGHEnPaso(0, 70);
    // T5 brings less water than T2, which carries 0.005. The tank is refused even so, for being
    // upstream at all and not for being the main feeder.
    Caudal("T5", 0.004);
    Red().OrientarTubos(0);
    EXPECT_EQ(Mensaje([&] { control.GetUnionPadreMaximoCaudal("N3"); }),
              "[TControlRed.GetUnionPadreMaximoCaudal]\nAuxUnion No tiene un tipo válido.");
}

TEST_F(ControlRedCalidadPrueba, ConcentracionYEdadQuedanRegistradasEnElCatalogo) {
    RedResuelta();
    TControlEstado& estado = TControlEstado::GetInstance();
    // The calculation mode is held in a shared object, so the test sets it instead of relying on
    // what was left there.
    estado.SetCalculoEstatico();
    Red().GetEmbalse("E1")->SetConcentracion(0);
    Red().GetEmbalse("E2")->SetConcentracion(1);
    control.CalcularConcentracion();
    EXPECT_TRUE(estado.GetCalidadCalculada());
    // E1 gives 0 and E2 gives 1, so the mix at N2 is 4/6.
    EXPECT_NEAR(Red().GetNodo("N2")->GetValor("CONCENTRACION"), 4.0 / 6, 1e-9);
    // The two results are marked separately: a concentration run says nothing about age.
    EXPECT_FALSE(estado.GetEdadCalculada());
    control.CalcularEdad();
    EXPECT_TRUE(estado.GetEdadCalculada());
    // Water reaching N3 has passed through N2 and then spent time in T2, so it must be older.
    EXPECT_GT(Red().GetNodo("N3")->GetValor("EDAD"), Red().GetNodo("N2")->GetValor("EDAD"));
}

}  // namespace
