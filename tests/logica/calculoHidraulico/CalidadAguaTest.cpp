// Extended-period water quality: segments and their pool, quality pipes and unions, reaction
// calculators, tank mixing models, the Lagrangian method and the run control.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/calculoHidraulico/ConcentracionCalculador.h"
#include "logica/calculoHidraulico/ControlCalidadAgua.h"
#include "logica/calculoHidraulico/GrafoCalidad.h"
#include "logica/calculoHidraulico/LagrangeCalidad.h"
#include "logica/calculoHidraulico/Segmento.h"
#include "logica/calculoHidraulico/TanqueGenericoCalAgua.h"
#include "logica/calculoHidraulico/TuboCalAgua.h"
#include "logica/calculoHidraulico/UnionCalAgua.h"
#include "logica/control/ControlEstado.h"
#include "logica/red/Patrones.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/red/Tubo.h"
#include "tests/logica/calculoHidraulico/CalculoRedPrueba.h"

namespace {

// ---- Segments and pool -----------------------------------------------------------------

TEST(SegmentoCalidad, ByProductAndChemicalShareOneValueAndUnknownVariablesAreRefused) {
    TSegmento s("1");
    // Written under one name and read under another: both lead to the same stored 3, so writing
    // either one overwrites the other. The three variables written next each keep a value of their
    // own.
    s.SetConcentracion("TRIHALOMETANO", 3);
    EXPECT_EQ(s.GetConcentracion("QUIMICO"), 3);
    s.SetConcentracion("CLORO", 1);
    s.SetConcentracion("EDAD_DINAMICA", 2);
    s.SetConcentracion("TRAZADOR", 4);
    EXPECT_EQ(s.GetConcentracion("CLORO"), 1);
    EXPECT_EQ(s.GetConcentracion("EDAD_DINAMICA"), 2);
    EXPECT_EQ(s.GetConcentracion("TRAZADOR"), 4);
    try {
        // Segments know the age as EDAD_DINAMICA; the short name EDAD is refused. FAIL() returns
        // from the test, so a missing exception is reported and not taken for a pass.
        s.GetConcentracion("EDAD");
        FAIL();
    } catch (const NalvoError& e) {
        EXPECT_STREQ(e.what(), "Variable de Calidad no Definida: EDAD");
    }
}

TEST(PoolSegmentos, NewSegmentsAreNumberedAndFreedOnesAreTakenAgain) {
    TPoolSegementos pool;
    TSegmento* a = pool.GetSegmento("p");
    TSegmento* b = pool.GetSegmento("p");
    TSegmento* c = pool.GetSegmento("p");
    // The numbers are strings, so the sum joins "1", "2" and "3" into "123" and checks the order
    // of numbering as well.
    EXPECT_EQ(a->GetID() + b->GetID() + c->GetID(), "123");
    b->SetVolumen(5);
    pool.LiberarSegmento(b);
    EXPECT_TRUE(b->EstaLibre());
    // The freed segment comes back under its old number 2, but with the new pipe's name and its
    // volume of 5 set back to 0. A reused segment must not bring water along from its former pipe.
    TSegmento* d = pool.GetSegmento("q");
    EXPECT_EQ(d->GetID(), "2");
    EXPECT_EQ(d->GetTuboID(), "q");
    EXPECT_EQ(d->GetVolumen(), 0);
    // Takes back the segments still in use without being given them one by one. Three objects were
    // created in all, since d is b reused, so three are free afterwards.
    pool.RecogerSegmentos();
    EXPECT_EQ(pool.GetNumLibres(), 3);
    EXPECT_TRUE(a->EstaLibre());
}

TEST(PoolSegmentos, SegmentsKeepTheirPlaceAndValuesWhileThePoolGrowsBlockAfterBlock) {
    TPoolSegementos pool;
    // Plain pointers are kept across the growth of the pool, as the pipes' trains do. If growing
    // moved the segments, these pointers would dangle and the checks below would read wrong
    // values.
    std::vector<TSegmento*> tomados;
    for (int i = 1; i <= 30000; ++i) {  // more than two blocks of segments
        tomados.push_back(pool.GetSegmento("t" + std::to_string(i % 7)));
        tomados.back()->SetVolumen(i);
    }
    for (int i = 1; i <= 30000; ++i) {
        // Position i - 1 holds the segment numbered i. ASSERT stops at the first mismatch, so a
        // broken pool does not print thousands of failures.
        const TSegmento& s = *tomados[static_cast<size_t>(i - 1)];
        ASSERT_EQ(s.GetID(), std::to_string(i));
        ASSERT_EQ(s.GetVolumen(), i);
        ASSERT_EQ(s.GetTuboID(), "t" + std::to_string(i % 7));
    }
    // Free segments are handed out first freed, first taken; the last check shows that the 20
    // requests reused them and created no new ones.
    for (int i = 0; i < 20; ++i) pool.LiberarSegmento(tomados[static_cast<size_t>(i)]);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(pool.GetSegmento("x"), tomados[static_cast<size_t>(i)]);  // in order
    EXPECT_EQ(pool.GetNumSegmentos(), 30000);
}

// ---- Calculators -------------------------------------------------------------------------

TEST(CalculadoresCalidad, ChlorineDecaysToOneOverEAfterOneDayAtKOne) {
    // The rate is per day and the time in seconds: 86400 s at rate 1 gives an exponent of -1, so
    // 2.5 falls to 2.5 / e, about 0.92. A positive rate means decay.
    EXPECT_NEAR(TCloroCalculador::CalcularDecaimiento(86400, 1, 2.5), 2.5 / std::exp(1.0), 1e-12);
    EXPECT_EQ(TCloroCalculador::CalcularDecaimiento(0, 3, 1.5), 1.5);
    try {
        // A rate of -1e6 over one day asks for exp(1e6), which overflows a double. The calculator
        // must report this and not pass an infinite concentration on.
        TCloroCalculador::CalcularDecaimiento(86400, -1e6, 1);
        FAIL();
    } catch (const NalvoError& e) {
        EXPECT_STREQ(e.what(), "[T CloroCalculador.CalcularDecaimiento]\nProblemas calculando la concentracion");
    }
    TSegmento s("1");
    s.SetConcentracion("EDAD_DINAMICA", 10);
    // Age grows by the length of the sub-step in seconds, 10 + 600 = 610, and the third argument
    // has no part in it. The tracer below does not react, so its 7 stays.
    TEdadCalculador::GetInstance().ReaccionarSegmento(s, 600, 99);
    EXPECT_EQ(s.GetConcentracion("EDAD_DINAMICA"), 610);
    s.SetConcentracion("TRAZADOR", 7);
    TTrazadorCalculador::GetInstance().ReaccionarSegmento(s, 600, 99);
    EXPECT_EQ(s.GetConcentracion("TRAZADOR"), 7);
}

// ---- Networks for the quality run ---------------------------------------------------------

// Settings and singletons back at their start, with a pattern collection for the run preparation.
class CalidadPrueba : public CalculoRedPrueba {
protected:
    CalidadPrueba() : patrones_(TListaOrdenadaFabrica::GetInstance()) {
        // The run control is given the address of this member, so the collection has to live as
        // long as runs are made.
        TControlDinamico::GetInstance().SetPatrones(&patrones_);
    }
    ~CalidadPrueba() override {
        // The body runs while patrones_ still exists and before the base destructor makes the
        // general reset. That reset does not reach the Lagrangian method or the run state, so both
        // are put back here.
        TLagrangeCalidad::GetInstance().LimpiarTubos();
        TControlDinamico::GetInstance().SetPaso(0);
        TControlDinamico::GetInstance().Reiniciar();
        TControlEstado::GetInstance().Reiniciar();
    }

    // Steps of Paso minutes over Duracion minutes; the network is sized for them.
    static void Periodo(TRed& Red, const char* Paso, double Duracion) {
        // Step and duration come first, because the network's series are sized from them; flows
        // are written by step index only afterwards. With "01:00" and 180 minutes, steps 0 to 3
        // are used.
        TSimulacion::GetInstance().SetPasoTexto(Paso);
        TSimulacion::GetInstance().SetDuracion(Duracion);
        Red.PrepararPeriodoExtendido();
    }
    static void Caudales(TRed& Red, const std::string& Tubo, double Q) {
        for (int k = 0; k < TControlDinamico::GetInstance().GetNumPasos(); ++k) Red.SetCaudalTubo(Tubo, k, Q);
    }
    static TTuboCalAgua& TuboCalidad(const std::string& ID) {
        // Searches the graph as last loaded with SetRed, so that call has to come first. An
        // unknown ID throws with its name, and the test needs no null check.
        for (TTuboCalAgua* t : TGrafoCalidad::GetInstance().GetTubos())
            if (t->GetID() == ID) return *t;
        throw NalvoError("sin tubo " + ID);
    }
    static TUnionCalAgua& UnionCalidad(const std::string& ID) {
        for (TUnionCalAgua* u : TGrafoCalidad::GetInstance().GetUniones())
            if (u->GetID() == ID) return *u;
        throw NalvoError("sin union " + ID);
    }

    TPatrones patrones_;
};

// A calculator that records the length of every sub-step.
class RegistroSubpasos : public TConcentracionCalculadorGenerico {
public:
    // The reactions are empty, so the water passes unchanged. The recording itself is done by a
    // derived class that overrides ReaccionarTubo and keeps the Dt it receives.
    void CalcularCoeficientes(const std::vector<TTuboCalAgua*>&) override {}
    void ReaccionarTubo(TTuboCalAgua&, double) override {}
    void ReaccionarSegmento(TSegmento&, double, double) override {}
    void Inicializar() override {}
    const std::string& GetVariable() const override {
        // Static because a reference is returned: the string must outlive the call.
        static const std::string v = "TRAZADOR";
        return v;
    }
};

TEST_F(CalidadPrueba, PipeTrainIsReversedOnlyWhenTheFlowDirectionChanges) {
    auto red = NuevaRed();
    red->AddEmbalseDatos("E", 0, 0, 0, 60);
    red->AddNodoDatos("a", 1, 0, 0, 0);
    red->AddTubo("t", "E", "a", 0.3, 100, 1e-4, 0);
    Periodo(*red, "01:00", 180);
    // One flow for each step: forward, backward, still, backward. Between steps 1 and 3 the train
    // must stay as it is, although the flow passes through 0.
    const double q[] = {0.1, -0.1, 0, -0.2};
    for (int k = 0; k < 4; ++k) red->SetCaudalTubo("t", k, q[k]);
    TGrafoCalidad::GetInstance().SetRed(*red);
    TTuboCalAgua& t = TuboCalidad("t");
    TPoolSegementos pool;
    TSegmento* A = pool.GetSegmento("t");
    TSegmento* B = pool.GetSegmento("t");
    // The pipe is oriented before it gets segments, so that A and B are added in the direction of
    // step 0. A then stands at position 1; positions count from 1.
    t.Orientar(0);
    t.AddSegmento(A);
    t.AddSegmento(B);
    EXPECT_EQ(t.GetIDNodoInicial(), "E");
    // The flow turns from 0.1 to -0.1: the train is reversed, B moves to position 1 and the
    // initial node becomes "a".
    t.Orientar(1);
    EXPECT_EQ(t.GetSegmento(1), B);
    EXPECT_EQ(t.GetIDNodoInicial(), "a");
    t.Orientar(2);  // 0 runs the same way as a negative flow
    EXPECT_EQ(t.GetSegmento(1), B);
    t.Orientar(3);
    EXPECT_EQ(t.GetSegmento(1), B);
    // From -0.2 back to 0.1 is again a change of direction, so the second reversal restores the
    // first order and the first initial node.
    t.Orientar(0);
    EXPECT_EQ(t.GetSegmento(1), A);
    EXPECT_EQ(t.GetIDNodoInicial(), "E");
    // The graph outlives this test but the pool is local, so the pipe lets go of its segments
    // while they still exist.
    t.LimpiarSegmentos();
}

TEST_F(CalidadPrueba, JunctionsAndReservoirsTurnTheSubStepIntoAConcentration) {
    auto red = NuevaRed();
    red->AddEmbalseDatos("E", 0, 0, 0, 60);
    red->AddNodoDatos("a", 1, 0, 0, 0);
    red->AddTubo("t", "E", "a", 0.3, 100, 1e-4, 0);
    red->GetEmbalse("E")->SetValor("CLORO0", 0.8);
    TGrafoCalidad::GetInstance().SetRed(*red);
    TUnionCalAgua& e = UnionCalidad("E");
    TUnionCalAgua& a = UnionCalidad("a");
    e.SetConcentracion("CLORO");
    a.SetConcentracion("CLORO");
    for (TUnionCalAgua* u : {&e, &a}) {
        // Both unions get the same water. The junction reports mass over volume, 3 / 2 = 1.5 for
        // chlorine and 4 / 2 = 2 for the tracer; the reservoir keeps its own 0.8 for chlorine but
        // mixes the tracer like a junction.
        u->AddVolumen(2);
        u->AddMasa("CLORO", 3);
        u->AddMasa("TRAZADOR", 4);
        u->CalcularConcentracion("CLORO", 300);
        u->CalcularConcentracion("TRAZADOR", 300);
        // Only after both variables are calculated, because they share the one volume of 2:
        // cleared earlier, the tracer would be left without water.
        u->Limpiar();
    }
    EXPECT_EQ(e.GetConcentracion("CLORO"), 0.8);
    EXPECT_EQ(a.GetConcentracion("CLORO"), 1.5);
    EXPECT_EQ(e.GetConcentracion("TRAZADOR"), 2);
    EXPECT_EQ(a.GetConcentracion("TRAZADOR"), 2);
    for (const char* v : {"CLORO", "EDAD_DINAMICA", "TRAZADOR"}) {
        // The volume is 0 after Limpiar. The result must be 0 for each variable and not the NaN of
        // 0 / 0, which would travel on with the water.
        a.CalcularConcentracion(v, 300);  // no water in this sub-step
        EXPECT_EQ(a.GetConcentracion(v), 0) << v;
    }
    try {
        // Unions too accept the age only as EDAD_DINAMICA.
        a.AddMasa("EDAD", 1);
        FAIL();
    } catch (const NalvoError& err) {
        EXPECT_STREQ(err.what(), "[TNodoCalAgua.AddMasa]\nVariable de Modelacion de Calidad de Agua no Definida: EDAD");
    }
    EXPECT_THROW(e.SetVariable("X", 1), NalvoError);
}

// ---- Tank mixing ------------------------------------------------------------------------

class TanqueCalidadPrueba : public CalidadPrueba {
protected:
    TanqueCalidadPrueba() {
        red_ = NuevaRed();
        red_->AddTanque("K", "COMPENSACION", 0, 0, 0, nullptr);
        red_->AddNodoDatos("a", 1, 0, 0, 0);
        red_->AddTubo("t", "a", "K", 0.3, 100, 1e-4, 0);
        // The tank tests work at step 0 alone, where Tanque writes level, inflow and outflow.
        Periodo(*red_, "01:00", 60);
        tanque_ = red_->GetTanquePorID("K");
    }
    // A tank union of the model holding Volumen at concentration C for the tracer.
    TTanqueGenericoCalAgua Tanque(const std::string& Modelo, double Volumen, double C, double Qi, double Qo) {
        // The mixing model has to be set before SetConcentracion below, which is where the keyword
        // is checked.
        tanque_->SetModeloMezcla(Modelo);
        tanque_->SetDiametro(std::sqrt(4 / M_PI));  // area 1 m2
        // With an area of 1 m2 the maximum level of 200 means 200 m3. The tank's bottom is at 0,
        // so the LGH written next equals the volume held.
        tanque_->SetNivelMax(200);
        tanque_->SetLGHEnPaso(0, Volumen);
        tanque_->SetCaudalEntrada(0, Qi);
        tanque_->SetCaudalSalida(0, Qo);
        // The segments come from pool_, a fixture member, so they are still there when the tank
        // union is returned by value.
        TTanqueGenericoCalAgua t(*tanque_, pool_);
        t.SetCalculador(&TTrazadorCalculador::GetInstance());
        t.SetConcentracion("TRAZADOR");
        // The reported concentration and that of the stored water are separate values; both must
        // start at C. Only the first segment is set here, so a model with more of them needs its
        // others set by the test.
        t.SetVariable("TRAZADOR", C);
        t.GetSegmentos().front()->SetConcentracion("TRAZADOR", C);
        return t;
    }
    static void Entrada(TTanqueGenericoCalAgua& T, double V, double C) {
        // A union takes mass, not concentration: 3 m3 at 2 arrive as a mass of 6.
        T.AddVolumen(V);
        T.AddMasa("TRAZADOR", V * C);
    }

    TPoolSegementos pool_;
    std::unique_ptr<TRed> red_;
    TTanque* tanque_;
};

TEST_F(TanqueCalidadPrueba, CompleteMixingAddsTheIncrementAndFollowsTheVolume) {
    auto t = Tanque("MEZCLA_COMPLETA", 100, 1, 0.01, 0.01);
    // 3 m3 at 2 enter 100 m3 at 1: the increment is 3 * (2 - 1) / 100 = 0.03. Inflow and outflow
    // are both 0.01 * 300 = 3 m3, so the volume stays at 100.
    Entrada(t, 3, 2);
    t.CalcularConcentracion("TRAZADOR", 300);
    EXPECT_NEAR(t.GetConcentracion("TRAZADOR"), 1.03, 1e-12);
    EXPECT_NEAR(t.GetVolumenTanque(), 100, 1e-12);
    // With volume 0 the usual quotient has no value. The increment is then the whole difference, 2
    // - 1 = 1, which brings the tank to the inflow's concentration.
    EXPECT_EQ(TTanqueGenericoCalAgua::CalcularIncremento(0, 1, 2, 0.01, 300), 1);  // empty tank takes the inflow
}

TEST_F(TanqueCalidadPrueba, StackedModelsDrawFromTheOldestOrTheNewest) {
    for (bool fifo : {true, false}) {
        auto t = Tanque(fifo ? "MEZCLA_FIFO" : "MEZCLA_LIFO", 5, 1, 0, 7.0 / 300);
        t.GetSegmentos();
        // a second, newer segment of 5 m3 at 2, stored by a sub-step without outflow
        tanque_->SetCaudalSalida(0, 0);
        // The tank now holds 5 m3 at 1 below 5 m3 at 2. The outflow was changed after the union
        // was built and still counts, since the flows are read from the tank in each calculation.
        Entrada(t, 5, 2);
        t.CalcularConcentracion("TRAZADOR", 300);
        EXPECT_EQ(t.GetConcentracion("TRAZADOR"), 2) << "the inflow concentration until water leaves";
        // Drops the 5 m3 that entered, or the next sub-step would store them a second time. The
        // reported value is then set to 1 by hand, to tell a kept value from one calculated anew,
        // which would be 2.
        t.Limpiar();
        t.SetVariable("TRAZADOR", 1);
        t.CalcularConcentracion("TRAZADOR", 300);
        EXPECT_EQ(t.GetConcentracion("TRAZADOR"), 1) << "no outflow keeps the reported value";
        tanque_->SetCaudalSalida(0, 7.0 / 300);
        // 7 m3 leave in 300 s: a whole segment of 5 and 2 m3 of the other. From the oldest that is
        // (5 + 4) / 7 = 9/7, from the newest (10 + 2) / 7 = 12/7.
        t.CalcularConcentracion("TRAZADOR", 300);
        const double esperado = fifo ? (5 * 1 + 2 * 2) / 7.0 : (5 * 2 + 2 * 1) / 7.0;
        EXPECT_NEAR(t.GetConcentracion("TRAZADOR"), esperado, 1e-12) << fifo;
        // The segment that ran empty is removed from the list, and the 3 m3 left are those of the
        // segment drawn from second.
        ASSERT_EQ(t.GetSegmentos().size(), 1u);
        EXPECT_NEAR(t.GetSegmentos().front()->GetVolumen(), 3, 1e-12);
        EXPECT_EQ(t.GetSegmentos().front()->GetConcentracion("TRAZADOR"), fifo ? 2 : 1);
        EXPECT_NEAR(t.GetVolumenTanque(), 3, 1e-12);
    }
}

TEST_F(TanqueCalidadPrueba, TwoCompartmentsFollowTheirTable) {
    // Vm = 200 m3 x 0.5 = 100 m3
    tanque_->SetFraccionMezcla(0.5);
    // Volumes are in m3 and flows in m3/s. The inflow volume has to agree with its flow over the
    // sub-step: 0.1 * 300 = 30.
    struct Caso {
        const char* nombre;
        double v, qi, qo, vin, cin;
        double cMezcla, vMezcla, vEstanca;
    };
    // The final volumes follow from the balance: "lleno" has 150 + 30 - 15 = 165, that is 100
    // mixing and 65 stagnant; "vaciando" has 150 - 30 = 120, that is 100 and 20. The concentration
    // 0 given for "rebose" is not used, as its value is worked out in the loop.
    const Caso casos[] = {
        // starts with all the water in the mixing zone; fills it within the sub-step
        {"llenando", 50, 0.1, 0, 30, 2, 1 + 30 * 1.0 / 50, 80, 0},
        // the mixing zone overflows after 100 s of 300: the rest goes to the stagnant zone
        {"rebose", 90, 0.1, 0, 30, 2, 0, 100, 20},
        // full mixing zone, more in than out: the stagnant zone grows
        {"lleno", 150, 0.1, 0.05, 30, 2, 1 + 30 * 1.0 / 100, 100, 65},
        // no inflow, the stagnant zone (at 1) drains into the mixing zone: no change of value
        {"vaciando", 150, 0, 0.1, 0, 0, 1, 100, 20},
        // nothing in or out
        {"quieto", 150, 0, 0, 0, 0, 1, 100, 50},
    };
    for (const Caso& c : casos) {
        auto t = Tanque("DOBLE_COMPARTIMIENTO", c.v, 1, c.qi, c.qo);
        // Tanque sets the concentration of the first segment only; the stagnant zone, the second
        // one, needs its 1 too.
        for (TSegmento* s : t.GetSegmentos()) s->SetConcentracion("TRAZADOR", 1);
        if (c.vin > 0) Entrada(t, c.vin, c.cin);
        t.CalcularConcentracion("TRAZADOR", 300);
        const auto& s = t.GetSegmentos();
        ASSERT_EQ(s.size(), 2u);
        if (std::string(c.nombre) == "rebose") {
            // first 100 s: M(90, 1, 2, 0.1, 100) = 10/90; then M(100, 1 + 10/90, 2, 0.1, 200)
            const double i1 = 10.0 / 90;
            const double esperado = 1 + i1 + 20 * (2 - (1 + i1)) / 100;
            EXPECT_NEAR(s[0]->GetConcentracion("TRAZADOR"), esperado, 1e-12);
            EXPECT_NEAR(s[1]->GetConcentracion("TRAZADOR"), esperado, 1e-12);
        } else {
            EXPECT_NEAR(s[0]->GetConcentracion("TRAZADOR"), c.cMezcla, 1e-12) << c.nombre;
        }
        EXPECT_NEAR(s[0]->GetVolumen(), c.vMezcla, 1e-9) << c.nombre;
        EXPECT_NEAR(s[1]->GetVolumen(), c.vEstanca, 1e-9) << c.nombre;
        EXPECT_NEAR(t.GetVolumenTanque(), c.vMezcla + c.vEstanca, 1e-9) << c.nombre;
        // What the tank reports is the mixing zone's value, not an average over both zones.
        EXPECT_EQ(t.GetConcentracion("TRAZADOR"), s[0]->GetConcentracion("TRAZADOR")) << c.nombre;
    }
}

TEST_F(TanqueCalidadPrueba, AnUnknownMixingKeywordIsRefusedWhenTheValuesAreLoaded) {
    tanque_->SetModeloMezcla("MEZCLA_RARA");
    // The constructor accepts the keyword; the refusal comes with SetConcentracion, so that is the
    // call inside the try.
    TTanqueGenericoCalAgua t(*tanque_, pool_);
    try {
        t.SetConcentracion("CLORO");
        FAIL();
    } catch (const NalvoError& e) {
        EXPECT_STREQ(e.what(), "Tipo de Mezcla no definido");
    }
}

// ---- Method and run -----------------------------------------------------------------------

// E -> t1 -> a -> t3 -> b (demand), a -> t2 -> tank K (fills, then drains), a -> t4 -> c (still).
class RedCalidadPrueba : public CalidadPrueba {
protected:
    RedCalidadPrueba() {
        red_ = NuevaRed();
        red_->AddEmbalseDatos("E", 0, 0, 0, 60);
        red_->AddNodoDatos("a", 1, 0, 0, 0);
        red_->AddNodoDatos("b", 2, 0, 0, 0.01);
        red_->AddNodoDatos("c", 3, 0, 0, 0);
        red_->AddTanque("K", "COMPENSACION", 4, 0, 10, nullptr);
        red_->AddTubo("t1", "E", "a", 0.3, 400, 1e-4, 0);
        red_->AddTubo("t2", "a", "K", 0.2, 300, 1e-4, 0);
        red_->AddTubo("t3", "a", "b", 0.15, 500, 1e-4, 0);
        red_->AddTubo("t4", "a", "c", 0.1, 200, 1e-4, 0);
        // Chlorine 1 at the only source, with the same decay in every pipe, makes 1 the upper
        // limit for the water supplied.
        red_->GetEmbalse("E")->SetValor("CLORO0", 1);
        tanque_ = red_->GetTanquePorID("K");
        tanque_->SetModeloMezcla("MEZCLA_COMPLETA");
        tanque_->SetNivelMax(10);
        for (const char* t : {"t1", "t2", "t3", "t4"}) red_->GetTubo(t)->SetValor("Kb", 0.5);
    }
    // Steps of Paso minutes for 24 hours; the tank fills for the first half of the day.
    void Dia(const char* Paso) {
        Periodo(*red_, Paso, 1440);
        TControlEstado::GetInstance().SetCalculoPeriodoExtendido();
        const int n = TControlDinamico::GetInstance().GetNumPasos();
        for (int k = 0; k < n; ++k) {
            // The flows are imposed, not solved, and must balance at "a": filling, 0.015 = 0.005 +
            // 0.01; draining, 0.005 + 0.005 = 0.01. A gap here would break the mass balance
            // checked in the tracer test.
            const double qk = k < n / 2 ? 0.005 : -0.005;
            red_->SetCaudalTubo("t1", k, 0.01 + qk);
            red_->SetCaudalTubo("t2", k, qk);
            red_->SetCaudalTubo("t3", k, 0.01);
            red_->SetCaudalTubo("t4", k, 0);
            // The tank has inflow and outflow series of its own, each zero or positive; they must
            // repeat the flow of t2 split by its sign, or tank and pipe would move different
            // volumes.
            tanque_->SetCaudalEntrada(k, std::max(qk, 0.0));
            tanque_->SetCaudalSalida(k, std::max(-qk, 0.0));
            tanque_->SetLGHEnPaso(k, 10 + 3);
        }
    }
    // The Lagrangian method stepped as the run control does, without the final clean-up.
    TLagrangeCalidad& Preparar(TConcentracionCalculadorGenerico& Calculador) {
        // The graph needs its network and step before the method gets it, and graph and calculator
        // have to be in place before Inicializar. The pipes keep their segments afterwards, so
        // call LimpiarTubos before preparing a second time in one test.
        TGrafoCalidad::GetInstance().SetRed(*red_);
        TGrafoCalidad::GetInstance().SetPaso(0);
        TLagrangeCalidad& m = TLagrangeCalidad::GetInstance();
        m.SetGrafo(TGrafoCalidad::GetInstance());
        m.SetCalculador(Calculador);
        TControlTiempoCalAgua::GetInstance().Reiniciar();
        m.Inicializar();
        m.SetTolerancia(1e-4);
        return m;
    }
    static double MasaTubos(const std::string& Variable) {
        double masa = 0;
        for (TTuboCalAgua* t : TGrafoCalidad::GetInstance().GetTubos())
            for (int i = 1; i <= t->GetNumSegmentos(); ++i)
                masa += t->GetSegmento(i)->GetVolumen() * t->GetSegmento(i)->GetConcentracion(Variable);
        return masa;
    }

    std::unique_ptr<TRed> red_;
    TTanque* tanque_;
};

TEST_F(RedCalidadPrueba, SubStepsSplitTheHydraulicStepAndAreReadForEveryRun) {
    Dia("00:12");
    struct Registro : RegistroSubpasos {
        void ReaccionarTubo(TTuboCalAgua& Tubo, double Dt) override {
            // One pipe is enough: recording all four would list each sub-step four times.
            if (Tubo.GetID() == "t1") dts.push_back(Dt);
        }
        std::vector<double> dts;
    } registro;
    TLagrangeCalidad& m = Preparar(registro);
    m.Avanzar(12);
    // 12 minutes are 720 s: two sub-steps of the default 300 s and a last one with the 120 s left.
    EXPECT_EQ(registro.dts, (std::vector<double>{300, 300, 120}));
    m.LimpiarTubos();
    // A quality step of 6 minutes divides the 720 s evenly. The method is a singleton used before
    // with 300 s, so this shows that the setting is read again and not kept from the first run.
    THidraulica::GetInstance().SetPasoCalidad(6);
    registro.dts.clear();
    Preparar(registro).Avanzar(12);
    EXPECT_EQ(registro.dts, (std::vector<double>{360, 360}));
}

TEST_F(RedCalidadPrueba, StillWaterAgesByTheTimeItStandsAndGrowsNoSegments) {
    Dia("00:10");
    TLagrangeCalidad& m = Preparar(TEdadCalculador::GetInstance());
    TTuboCalAgua& quieto = TuboCalidad("t4");
    // The starting age is read and not assumed; only the growth over 10 minutes, 600 s, is
    // checked.
    const double edad0 = quieto.GetSegmento(1)->GetConcentracion("EDAD_DINAMICA");
    m.Avanzar(10);
    ASSERT_EQ(quieto.GetNumSegmentos(), 1);
    EXPECT_NEAR(quieto.GetSegmento(1)->GetConcentracion("EDAD_DINAMICA"), edad0 + 600, 1e-9);
    // A still pipe takes in no water, so 50 more steps must not add segments to its train.
    for (int i = 0; i < 50; ++i) m.Avanzar(10);
    EXPECT_EQ(quieto.GetNumSegmentos(), 1);
}

TEST_F(RedCalidadPrueba, AFlushedPipeReleasesOneSegmentOfItsWholeVolume) {
    Dia("01:00");
    // Has to follow Dia, which writes 0 for this pipe at each step.
    red_->SetCaudalTubo("t4", 0, 1);  // 300 m3 a sub-step through 1.6 m3
    TLagrangeCalidad& m = Preparar(TTrazadorCalculador::GetInstance());
    TTuboCalAgua& t = TuboCalidad("t4");
    UnionCalidad("a").SetVariable("TRAZADOR", 5);
    m.Avanzar(5);
    ASSERT_EQ(t.GetNumSegmentos(), 1);
    // Only as much water as the pipe holds may stay in it; the rest of the 300 m3 goes straight
    // through, and the old contents leave entirely.
    EXPECT_NEAR(t.GetSegmento(1)->GetVolumen(), t.GetValor("VOLUMEN"), 1e-12);
}

TEST_F(RedCalidadPrueba, ADayOfTracerKeepsItsMassAndTheSourceAtOneHundred) {
    Dia("00:05");
    TLagrangeCalidad::GetInstance().SetNodoFuente("E");
    TLagrangeCalidad& m = Preparar(TTrazadorCalculador::GetInstance());
    const int n = TControlDinamico::GetInstance().GetNumPasos();
    auto& reloj = TControlTiempoCalAgua::GetInstance();
    // The graph hands out unions by their base class; the cast gives access to the tank's stored
    // volume, needed for the balance below.
    auto* tanque = dynamic_cast<TTanqueGenericoCalAgua*>(&UnionCalidad("K"));
    ASSERT_NE(tanque, nullptr);
    double entra = 0, sale = 0;
    int maxSegmentos = 0;
    for (int i = 0; i < n; ++i) {
        // Graph step first, then the advance, then the results; the clock moves on last, once the
        // values of step i have been read back.
        TGrafoCalidad::GetInstance().SetPaso(i);
        m.Avanzar(5);
        m.RegistrarResultados();
        // The hydraulic step of 5 minutes equals one sub-step of 300 s. While the tank fills, each
        // step brings in 0.015 * 300 * 100 = 450.
        entra += red_->GetTubo("t1")->GetValorEnPaso("CAUDAL", i) * 300 * 100;
        sale += 0.01 * 300 * red_->GetNodo("b")->GetValorEnPaso("TRAZADOR", i);
        EXPECT_EQ(UnionCalidad("E").GetConcentracion("TRAZADOR"), 100);
        for (TTuboCalAgua* t : TGrafoCalidad::GetInstance().GetTubos())
            maxSegmentos = std::max(maxSegmentos, t->GetNumSegmentos());
        reloj.Avanzar();
    }
    // What has not left through b must still be in the pipes or in the tank. The tank is
    // completely mixed, so one concentration stands for its whole volume.
    const double guardada = MasaTubos("TRAZADOR") + tanque->GetVolumenTanque() * tanque->GetConcentracion("TRAZADOR");
    // Makes sure that much of the tracer has really reached b; without it the balance could also
    // hold with everything still stored.
    EXPECT_GT(sale, 0.3 * entra);
    EXPECT_NEAR(entra, sale + guardada, 0.01 * entra);
    // While the tank drains, t1 takes in 0.005 * 300 = 1.5 m3 each sub-step and holds about 28.3
    // m3, so roughly 19 parcels fit in it. A longer train would mean that segments are not leaving
    // the pipe.
    EXPECT_LE(maxSegmentos, 20);
    EXPECT_LT(TPoolSegementos::GetInstance().GetNumSegmentos(), 200);
    // The way to c is the still pipe t4, so the tracer never gets there.
    EXPECT_EQ(red_->GetNodo("c")->GetValorEnPaso("TRAZADOR", n - 1), 0);
}

TEST_F(RedCalidadPrueba, ADayOfChlorineAndAgeThroughTheRunControl) {
    Dia("01:00");
    const int n = TControlDinamico::GetInstance().GetNumPasos();
    TControlCalidadAgua::CalcularCalidad(*red_, "CLORO", "");
    // After a run the trains have given back all their segments, so free and created counts agree.
    EXPECT_EQ(TPoolSegementos::GetInstance().GetNumLibres(), TPoolSegementos::GetInstance().GetNumSegmentos());
    TNodo* b = red_->GetNodo("b");
    // results written at the step whose time they belong to: step 0 holds the initial state,
    // the water at the end of the first hour is at step 1
    EXPECT_EQ(b->GetValorEnPaso("CLORO", 0), b->GetValor("CLORO0"));
    // The source's water needs about 1885 s through t1 and 884 s through t3, so it is at b within
    // the hour. Decay at 0.5 per day takes only about 2 percent on that way.
    EXPECT_GT(b->GetValorEnPaso("CLORO", 1), 0.9);
    for (int k = 1; k < n; ++k) {
        // Decay can only lower the source's 1. For scale, a full day at rate 0.5 would leave
        // exp(-0.5) = 0.61.
        EXPECT_LE(b->GetValorEnPaso("CLORO", k), 1.0) << k;
        EXPECT_GT(b->GetValorEnPaso("CLORO", k), 0.5) << k;
    }
    // The run is asked for as EDAD, while its results are stored under EDAD_DINAMICA.
    TControlCalidadAgua::CalcularCalidad(*red_, "EDAD", "");
    // b gets young water while the tank fills and the tank's older water while it drains:
    // its age stays below the day's length
    for (int k = 0; k < n / 2; ++k) EXPECT_LT(b->GetValorEnPaso("EDAD_DINAMICA", k), 3600.0) << k;
    for (int k = 0; k < n; ++k) EXPECT_LT(b->GetValorEnPaso("EDAD_DINAMICA", k), 16 * 3600.0) << k;
    EXPECT_EQ(TControlDinamico::GetInstance().GetPasoActual(), 0);

    // the still pipe's water ages for the whole day
    TLagrangeCalidad& m = Preparar(TEdadCalculador::GetInstance());
    for (int i = 0; i < n; ++i) m.Avanzar(60);
    // Each of the n steps adds 3600 s, so the expected age follows the number of steps advanced.
    EXPECT_NEAR(TuboCalidad("t4").GetSegmento(1)->GetConcentracion("EDAD_DINAMICA"), n * 3600.0, 1e-6);
}

TEST_F(RedCalidadPrueba, ToleranceFromTheReservoirsOrTheDefaultWithoutThem) {
    Dia("01:00");
    red_->AddEmbalseDatos("F", 9, 0, 0, 60);
    red_->GetEmbalse("E")->SetValor("CLORO0", 0.8);
    red_->GetEmbalse("F")->SetValor("CLORO0", 1.2);
    auto& control = TControlCalidadAgua::GetInstance();
    control.SetRed(*red_);
    control.CalcularTolerancia();
    // One ten-thousandth of the mean of 0.8 and 1.2. The smaller value would give 0.8e-4 and the
    // larger 1.2e-4, so the test tells the mean from both.
    EXPECT_NEAR(TLagrangeCalidad::GetInstance().GetTolerancia(), 1e-4, 1e-15);
    auto sinEmbalses = NuevaRed();
    sinEmbalses->AddNodoDatos("x", 0, 0, 0, 0);
    // Without reservoirs there is no mean to form, and the fixed 0.01 takes its place.
    control.SetRed(*sinEmbalses);
    control.CalcularTolerancia();
    EXPECT_EQ(TLagrangeCalidad::GetInstance().GetTolerancia(), 0.01);
}

TEST_F(RedCalidadPrueba, RunsRefuseUnknownVariablesAndMixingKeywordsBeforeStarting) {
    Dia("01:00");
    try {
        // The name of the result variable is not a name for a run; here only EDAD would do.
        TControlCalidadAgua::CalcularCalidad(*red_, "EDAD_DINAMICA", "");
        FAIL();
    } catch (const NalvoError& e) {
        EXPECT_STREQ(e.what(), "Calculador de concentracion no definido");
    }
    tanque_->SetModeloMezcla("OTRO");
    EXPECT_THROW(TControlCalidadAgua::CalcularCalidad(*red_, "CLORO", ""), NalvoError);
    // A refused run must leave nothing behind: no segment still in use, and the current step at 0.
    EXPECT_EQ(TPoolSegementos::GetInstance().GetNumLibres(), TPoolSegementos::GetInstance().GetNumSegmentos());
    EXPECT_EQ(TControlDinamico::GetInstance().GetPasoActual(), 0);
}

TEST_F(RedCalidadPrueba, ATracerRunWithAnUnknownSourceGivesZeroEverywhere) {
    Dia("01:00");
    // A source that is in no node is not an error: no node is held at 100, so no tracer enters the
    // network.
    TControlCalidadAgua::CalcularCalidad(*red_, "TRAZADOR", "nadie");
    const int n = TControlDinamico::GetInstance().GetNumPasos();
    for (const char* id : {"a", "b", "c"}) EXPECT_EQ(red_->GetNodo(id)->GetValorEnPaso("TRAZADOR", n - 1), 0) << id;
}

}  // namespace
