// Constraint calibration: the candidates of a pipe's variables, the limits of a run, and the
// network and its groups after a run that succeeds and after one that fails.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/diseno/CalibracionRestricciones.h"
#include "logica/grupos/Grupo.h"
#include "logica/utilidades/ModeloProgresoProceso.h"
#include "tests/logica/diseno/CalibracionPrueba.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

using TR = TCalibracionRestricciones;

// Walks the candidates by moving the variable's own cursor, then puts the cursor back, so a later
// ValorActual still answers for the position the caller had.
std::vector<double> Candidatos(TConstraintVariable& V) {
    std::vector<double> valores;
    const int cursor = V.DarCursor();
    for (int i = 0; i < V.DarNumeroValores(); ++i) {
        V.AsignarCursor(i);
        valores.push_back(V.ValorActual());
    }
    V.AsignarCursor(cursor);
    return valores;
}

// Diameters run from 92 % to 106 % of the start in steps of 2 %, roughness from 80 % to 115 % in
// steps of 5 %, so the fifth candidate is the start itself. Minor losses go in steps of 0.6 and
// never below 0: from 3 the fifth is 3 again, but from 1 it is 2.5.
TEST(CandidatosRestricciones, OchoCandidatosConElCursorEnElQuinto) {
    struct Caso {
        const char* variable;
        double x;
        std::vector<double> candidatos;
        double primero;
    };
    const std::vector<Caso> casos = {
        {"DIAMETRO", 100, {92, 94, 96, 98, 100, 102, 104, 106}, 100},
        {"RUGOSIDAD", 1, {0.8, 0.85, 0.9, 0.95, 1, 1.05, 1.1, 1.15}, 1},
        {"COEF_MENORES", 1, {0.1, 0.7, 1.3, 1.9, 2.5, 3.1, 3.7, 4.3}, 2.5},
        {"COEF_MENORES", 0, {0, 0.6, 1.2, 1.8, 2.4, 3, 3.6, 4.2}, 2.4},
        {"COEF_MENORES", 3, {0.6, 1.2, 1.8, 2.4, 3, 3.6, 4.2, 4.8}, 3},
        // All candidates equal: one kept, the cursor past it starts again at the first.
        {"DIAMETRO", 0, {0}, 0},
    };
    for (const Caso& c : casos) {
        auto v = TR::CrearVariable(c.variable, c.x);
        EXPECT_EQ(v->DarNombre(), c.variable);
        const auto valores = Candidatos(*v);
        // A fatal check, because the loop below indexes both vectors with the size of the first.
        ASSERT_EQ(valores.size(), c.candidatos.size()) << c.variable << " " << c.x;
        for (size_t i = 0; i < valores.size(); ++i) EXPECT_NEAR(valores[i], c.candidatos[i], 1e-12) << c.variable;
        EXPECT_NEAR(v->ValorActual(), c.primero, 1e-12) << c.variable << " " << c.x;
    }
}

TEST(CandidatosRestricciones, DescartarYQuitar) {
    TConstraintVariable v("RUGOSIDAD");
    // Six values go in and five stay: the second 2 is a duplicate and is not added.
    for (double x : {1.0, 2.0, 3.0, 2.0, 4.0, 5.0}) v.AgregarValor(x);
    EXPECT_EQ(v.DarNumeroValores(), 5);
    EXPECT_TRUE(v.ExisteValor(4));
    EXPECT_EQ(v.BuscarValor(7), nullptr);
    // Discarding marks values but leaves them in the list, so BuscarValor still finds 1 and 5
    // afterwards. Both limits are inclusive: 2 and 4 survive, and only QuitarDescartados shortens
    // the list.
    v.DescartarMenores(2);
    v.DescartarMayores(4);
    EXPECT_FALSE(v.BuscarValor(1)->EsValido());
    EXPECT_TRUE(v.BuscarValor(2)->EsValido());
    EXPECT_FALSE(v.BuscarValor(5)->EsValido());
    v.AsignarCursor(4);
    v.QuitarDescartados();
    EXPECT_EQ(Candidatos(v), (std::vector<double>{2, 3, 4}));
    // The cursor keeps its number; past the end it starts again.
    EXPECT_EQ(v.DarCursor(), 4);
    EXPECT_EQ(v.ValorActual(), 2);
    EXPECT_EQ(v.DarCursor(), 0);

    TConstraintElement e("T1");
    // The second "DIAMETRO" has no candidates. Finding 8 values afterwards shows that the element
    // kept the first variable and did not replace it with the empty one.
    e.AgregarVariable(TR::CrearVariable("DIAMETRO", 1));
    e.AgregarVariable(std::make_unique<TConstraintVariable>("DIAMETRO"));
    EXPECT_EQ(e.BuscarVariable("DIAMETRO")->DarNumeroValores(), 8);
    EXPECT_TRUE(e.ExisteVariable("DIAMETRO"));
    EXPECT_EQ(e.BuscarVariable("RUGOSIDAD"), nullptr);
    EXPECT_EQ(e.DarNombre(), "T1");
}

class RestriccionesPrueba : public CalibracionPrueba {
protected:
    TModeloProgresoProceso progreso;
};

// NuevaRed drops the fixture's three pipes. With nothing to probe, the progress still advances 2
// steps, the same 2 that other runs add to their number of probes.
TEST_F(RestriccionesPrueba, SinTubosSoloLaReferencia) {
    control.NuevaRed();
    control.AddEmbalse("E1", 0, 100, 50, 60);
    control.AddNodo("N1", 0, 0, 10, 5);
    TR calibracion({});
    calibracion.Calibrar(progreso);
    EXPECT_EQ(calibracion.GetNumeroPruebas(), 0);
    EXPECT_EQ(progreso.GetPaso(), 2);
}

TEST_F(RestriccionesPrueba, CuantasPruebasHaceUnaCorrida) {
    // Without series every error is 0: each probe tries one value; three probes test a pipe.
    struct Caso {
        int tubos;
        int pruebas;
    };
    // Ten pipes take 3 x 10 = 30 probes. At that rate fifty would take 150, yet the run stops at
    // 131, so the larger case exercises a limit that does not grow in proportion to the pipes.
    for (const Caso& c : {Caso{10, 30}, Caso{50, 131}}) {
        control.NuevaRed();
        control.AddEmbalse("E", 0, 0, 0, 60);
        // Builds a chain: T1 leaves the reservoir and pipe i joins node i - 1 to node i, so the
        // node at the far end has to be added before its pipe.
        for (int i = 1; i <= c.tubos; ++i) {
            control.AddNodo("N" + std::to_string(i), i, 0, 0, 0);
            control.AddTubo("T" + std::to_string(i), i == 1 ? "E" : "N" + std::to_string(i - 1),
                            "N" + std::to_string(i), 0.2, 100, kRugosidad, 1);
        }
        TR calibracion({});
        calibracion.Calibrar(progreso);
        EXPECT_EQ(calibracion.GetNumeroPruebas(), c.pruebas) << c.tubos;
        // The same progress object serves both cases, so this also checks that a run starts its
        // count again: 32 steps for the first case, then 133 and not 165.
        EXPECT_EQ(progreso.GetPaso(), c.pruebas + 2) << c.tubos;
        // The first value tried of a minor loss of 1 is 2.5; diameters and roughness stay.
        int cambiados = 0;
        for (int i = 1; i <= c.tubos; ++i) {
            const std::string id = "T" + std::to_string(i);
            const double k = control.GetValorVariable("TUBO", "COEF_MENORES", id);
            EXPECT_TRUE(k == 1 || k == 2.5) << id;
            cambiados += k == 2.5;
            // The first value tried is the fifth candidate. For a diameter of 0.2 or a roughness
            // of 1e-4 that is the starting value, so a probe that takes it changes nothing.
            EXPECT_DOUBLE_EQ(control.GetValorVariable("TUBO", "DIAMETRO", id), 0.2);
            EXPECT_DOUBLE_EQ(control.GetValorVariable("TUBO", "RUGOSIDAD", id), kRugosidad);
        }
        EXPECT_GT(cambiados, 0);
    }
}

// Measured with minor losses of 2.5, started from 1, the pipes in group "G".
class RestriccionesMedidasPrueba : public RestriccionesPrueba {
protected:
    // The order matters: the pressures must be measured while the pipes hold 2.5, and only then do
    // the coefficients go back to 1. Measuring later would leave the calibration no error to
    // reduce.
    RestriccionesMedidasPrueba() {
        AsignarATodos("COEF_MENORES", 2.5);
        presiones = MedirPresiones();
        AsignarATodos("COEF_MENORES", 1);
        control.NewGrupoDeElementos("G", "", "TUBO", {"T1", "T2"});
    }
    // Compares addresses, not contents. A run that left a copy of the network in place, or groups
    // pointing at the pipes of a copy, would fail here even with equal values. Items count from 1,
    // and T3 is not in the group.
    void ExpectRedYGruposIntactos(TRed* Anterior) {
        EXPECT_EQ(&Red(), Anterior);
        EXPECT_EQ(control.GetGrupo("G").GetItem(1), Red().GetTubo("T1"));
        EXPECT_EQ(control.GetGrupo("G").GetItem(2), Red().GetTubo("T2"));
    }
    std::vector<std::string> presiones;
};

TEST_F(RestriccionesMedidasPrueba, UnaCorridaAcercaLaRedYLeDejaSusGrupos) {
    TRed* red = &Red();
    TCalculoAdaptabilidadCalibracion calculo("TUBO", presiones, "DIAMETRO");
    const double inicial = calculo.CalcularErrorConSigno();
    // More loss measured than simulated: simulated pressures above, negative error.
    EXPECT_LT(inicial, -0.05);

    TR calibracion(presiones);
    calibracion.Calibrar(progreso);
    // Three probes for each of the three pipes.
    EXPECT_EQ(calibracion.GetNumeroPruebas(), 9);
    ExpectRedYGruposIntactos(red);
    const double final = calculo.CalcularErrorConSigno();
    // Absolute values are compared because the error is signed and a run may overshoot past zero.
    EXPECT_LT(std::fabs(final), std::fabs(inicial) / 2);
    EXPECT_NE(Valores("COEF_MENORES"), std::vector<double>(3, 1));

    // One seed, one result.
    const auto coeficientes = Valores("COEF_MENORES");
    const auto diametros = Valores("DIAMETRO");
    // The network has to be put back by hand before the second run, in all three variables, since
    // a calibration starts from the values it finds. The fixture's fixed run seed then allows
    // exact comparison of the results.
    AsignarATodos("COEF_MENORES", 1);
    for (const auto& [id, d] : {std::pair{"T3", 0.15}, {"T1", 0.12}, {"T2", 0.1}})
        control.SetValorVariable("TUBO", "DIAMETRO", id, d);
    AsignarATodos("RUGOSIDAD", kRugosidad);
    TR otra(presiones);
    otra.Calibrar(progreso);
    EXPECT_EQ(Valores("COEF_MENORES"), coeficientes);
    EXPECT_EQ(Valores("DIAMETRO"), diametros);
}

TEST_F(RestriccionesMedidasPrueba, UnaCorridaQueFallaDejaLaRedComoEstaba) {
    TRed* red = &Red();
    const auto diametros = Valores("DIAMETRO");
    // The wrapper is created after the fixture has taken its measurements, so its count starts
    // with the calibration. Three simulations of six steps use 18, so step 20 falls after the
    // calibration has begun its work and there is something to undo.
    TToolkitConFalla falla(TControlEpanet::GetInstance().GetToolkit(), 20);
    TControlEpanet::GetInstance().SetToolkit(&falla);
    TR calibracion(presiones);
    EXPECT_EQ(Mensaje([&] { calibracion.Calibrar(progreso); }), "No se pudieron resolver las ecuaciones hidráulicas.");
    // Exactly 20 means that no further hydraulic step was asked for once the failure had been
    // reported.
    EXPECT_EQ(falla.GetPasos(), 20);
    ExpectRedYGruposIntactos(red);
    EXPECT_EQ(Valores("COEF_MENORES"), std::vector<double>(3, 1));
    EXPECT_EQ(Valores("DIAMETRO"), diametros);
    EXPECT_EQ(Valores("RUGOSIDAD"), std::vector<double>(3, kRugosidad));
}

}  // namespace
