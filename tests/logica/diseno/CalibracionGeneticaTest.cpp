// Genetic calibration: the error of a network against measured series, the rating of an
// individual on a copy of the network, and whole calibrations with their tables and lists.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/diseno/CalibracionAlgoritmoGenetico.h"
#include "logica/grupos/Grupo.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/Matriz.h"
#include "logica/utilidades/ModeloProgresoProceso.h"
#include "tests/logica/diseno/CalibracionPrueba.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

using V = std::vector<std::string>;
using TPuntos = std::vector<std::pair<std::string, double>>;

// Builds a series table as the error routine reads it: hours in column 1, values in column 2.
// SetCelda takes the column before the row, both counted from 1, and holds text, so the numbers go
// through FormatearReal. An empty list gives a table without rows.
std::unique_ptr<TMatriz> Tabla(const TPuntos& Puntos) {
    auto m = std::make_unique<TMatriz>();
    m->SetNumColumnas(2);
    m->SetNumFilas(static_cast<int>(Puntos.size()));
    for (size_t i = 0; i < Puntos.size(); ++i) {
        m->SetCelda(1, static_cast<int>(i) + 1, Puntos[i].first);
        m->SetCelda(2, static_cast<int>(i) + 1, FormatearReal(Puntos[i].second));
    }
    return m;
}

using TCalib = TCalibracionAlgoritmoGenetico;

TEST(ErrorRelativoMedio, RecorreAmbasTablasPorSusHoras) {
    struct Caso {
        const char* nombre;
        TPuntos medida, calculada;
        bool comun;
        double absoluto, conSigno;
    };
    // The error is the mean over the common hours of (measured - calculated) / measured, with or
    // without its sign. In the first case the terms are -0.1 and 0.1, so the means are 0.1 and 0.
    // Hours found in one table alone are skipped and do not count in the divisor: 00:00 and 01:00
    // give (0 + 0.1) / 2 = 0.05. A measured 0 is replaced by 1e-6, both as divisor and in the
    // difference.
    const std::vector<Caso> casos = {
        {"iguales horas", {{"01:00", 10}, {"02:00", 20}}, {{"01:00", 11}, {"02:00", 18}}, true, 0.1, 0},
        {"9:00 es 09:00", {{"9:00", 10}}, {{"09:00", 11}}, true, 0.1, -0.1},
        {"9:00 antes que 10:00", {{"9:00", 10}, {"10:00", 20}}, {{"09:00", 11}, {"10:00", 18}}, true, 0.1, 0},
        {"horas de mas en la medida",
         {{"00:00", 5}, {"00:30", 7}, {"01:00", 10}},
         {{"00:00", 5}, {"01:00", 11}},
         true,
         0.05,
         -0.05},
        {"horas de mas en la calculada", {{"01:00", 10}}, {{"00:00", 3}, {"00:30", 4}, {"01:00", 8}}, true, 0.2, 0.2},
        {"medida cero", {{"00:00", 0}}, {{"00:00", 1}}, true, (1 - 1e-6) / 1e-6, -(1 - 1e-6) / 1e-6},
        {"sin horas comunes", {{"01:00", 10}}, {{"02:00", 10}}, false, 0, 0},
        {"medida vacia", {}, {{"02:00", 10}}, false, 0, 0},
    };
    for (const Caso& c : casos) {
        // No expected absolute error is negative, so a result left unwritten cannot pass for a
        // right one.
        double absoluto = -1;
        double conSigno = -1;
        EXPECT_EQ(TCalculoAdaptabilidadCalibracion::ErrorRelativoMedio(*Tabla(c.medida), *Tabla(c.calculada), false,
                                                                       absoluto),
                  c.comun)
            << c.nombre;
        TCalculoAdaptabilidadCalibracion::ErrorRelativoMedio(*Tabla(c.medida), *Tabla(c.calculada), true, conSigno);
        // Without common hours only the false return value is fixed; the output values are not
        // compared.
        if (!c.comun) continue;
        // The tolerance grows with the expected value, because the case of a measured 0 gives an
        // error near 1e6, where 1e-9 is finer than a double can resolve.
        EXPECT_NEAR(absoluto, c.absoluto, 1e-9 * std::max(1.0, c.absoluto)) << c.nombre;
        EXPECT_NEAR(conSigno, c.conSigno, 1e-9 * std::max(1.0, std::fabs(c.conSigno))) << c.nombre;
    }
}

TEST(CalibracionGeneticaListas, NombresMetodosYValoresPorDefecto) {
    EXPECT_EQ(TCalib::GetMetodosGeneracionInicial(), (V{"Generación inicial aleatoria", "Generación inicial actual"}));
    EXPECT_EQ(TCalib::GetMetodosMutacion(), (V{"Mutación aleatoria"}));
    EXPECT_EQ(TCalib::GetMetodosReproduccion(), (V{"Reproducción n puntos", "Reproducción uniforme"}));
    EXPECT_EQ(TCalib::GetMetodosSeleccion(), (V{"Selección por rango"}));
    EXPECT_EQ(TCalib::GetVariablesCalibrables("NODO"), (V{"DEMANDA_BASE", "Coeficiente_Emisor"}));
    EXPECT_EQ(TCalib::GetVariablesCalibrables("TUBO"), (V{"DIAMETRO", "RUGOSIDAD", "COEF_MENORES"}));
    EXPECT_EQ(TCalib::GetTitulosResultados(), (V{"Número", "Generación", "Individuo", "Adaptabilidad"}));
    struct Fila {
        const char* variable;
        const char* tipo;
        double minimo, maximo;
    };
    for (const Fila& f : std::vector<Fila>{{"DEMANDA_BASE", "NODO", 0, 4},
                                           {"Coeficiente_Emisor", "NODO", 0, 2},
                                           {"DIAMETRO", "TUBO", 0.05, 2},
                                           {"RUGOSIDAD", "TUBO", 1e-7, 0.01},
                                           {"COEF_MENORES", "TUBO", 0, 10}}) {
        EXPECT_EQ(TCalib::GetValorMinimoPorDefecto(f.variable), f.minimo) << f.variable;
        EXPECT_EQ(TCalib::GetValorMaximoPorDefecto(f.variable), f.maximo) << f.variable;
        // The constructor gets only the variable, so the element type has to be derived from it.
        TCalib calibracion(6, 12, 8, f.variable);
        EXPECT_EQ(calibracion.GetTipoElemento(), f.tipo);
    }
}

TEST(CalibracionGeneticaListas, Mensajes) {
    TCalib calibracion(6, 12, 8, "DIAMETRO");
    // The cases run in order on one shared calibracion, and the LONGITUD case changes its
    // variable. The last case fails because no calibration has run, so there is no final selection
    // to look in.
    const std::vector<std::pair<std::function<void()>, std::string>> casos = {
        {[] { TCalib::GetVariablesCalibrables("VALVULA"); }, "No se peude calibrar el tipo: VALVULA"},
        {[] { TCalib::GetValorMinimoPorDefecto("LONGITUD"); }, "No hay un valor mínimo por defecto para LONGITUD"},
        {[] { TCalib::GetValorMaximoPorDefecto("LONGITUD"); }, "No hay un valor máximo por defecto para LONGITUD"},
        {[] { TCalib(6, 12, 8, "Z"); }, "No hay un valor mínimo por defecto para Z"},
        {[&] {
             calibracion.SetVariableCalibracion("LONGITUD");
             calibracion.GetTipoElemento();
         },
         "No hay un tipo definido para LONGITUD"},
        {[&] { calibracion.AplicarIndividuo("1_1"); }, "El individuo 1_1 no está en la selección final"},
    };
    for (const auto& [f, esperado] : casos) EXPECT_EQ(Mensaje(f), esperado);
}

TEST(CalibracionGeneticaListas, EstrategiasPorDefectoYCambiadas) {
    TCalib calibracion(6, 12, 8, "DIAMETRO");
    EXPECT_EQ(calibracion.GetNumeroGeneraciones(), 6);
    EXPECT_EQ(calibracion.GetTamanoPoblacion(), 12);
    EXPECT_EQ(calibracion.GetMinimoResultados(), 8);
    // The selection keeps as many individuals as the minimum number of results, 8, not the
    // population of 12.
    EXPECT_EQ(calibracion.GetMetodoSeleccion().GetTamano(), 8);
    EXPECT_EQ(calibracion.GetMetodoGeneracionInicial().GetNombre(), "Generación inicial aleatoria");
    EXPECT_EQ(calibracion.GetMetodoReproduccion().GetNombre(), "Reproducción uniforme");
    auto& mutacion = dynamic_cast<TMetodoMutacionAleatoria&>(calibracion.GetMetodoMutacion());
    // The default amplitude is half the default range of the variable, here 0.975.
    EXPECT_DOUBLE_EQ(mutacion.GetAmplitud(), (2 - 0.05) / 2);
    EXPECT_DOUBLE_EQ(mutacion.GetProbabilidad(), 0.5);
    // Addresses are compared because selection and calibration must share one rating object; equal
    // copies would drift apart when the series list changes.
    EXPECT_EQ(&calibracion.GetMetodoSeleccion().GetCalculoAdaptabilidad(), &calibracion.GetCalculoAdaptabilidad());

    // A selection rating with a calibration rating brings it along; any other gets the calibration's.
    TCalculoAdaptabilidadCalibracion otra("TUBO", "DIAMETRO");
    // The selection already carries a calibration rating, so the calibration has to switch to that
    // object.
    TMetodoSeleccionRangoMinimosCuadrados conCalibracion(3, otra);
    calibracion.SetMetodoSeleccion(conCalibracion);
    EXPECT_EQ(&calibracion.GetCalculoAdaptabilidad(), &otra);
    // A rating that is not a TCalculoAdaptabilidadCalibracion. The setter must replace it in the
    // selection with the current one, which by now is otra and not the default.
    struct : TCalculoAdaptabilidad {
        void CalcularAdaptabilidad(Individuo::TIndividuo&) override {}
    } ajena;
    TMetodoSeleccionRangoMinimosCuadrados conAjena(3, ajena);
    calibracion.SetMetodoSeleccion(conAjena);
    EXPECT_EQ(&conAjena.GetCalculoAdaptabilidad(), &otra);
    EXPECT_EQ(&calibracion.GetMetodoSeleccion(), &conAjena);

    TMetodoMutacionAleatoria nueva(1, 0.1);
    calibracion.SetMetodoMutacion(nueva);
    // A new mutation has to reach the reproduction method too, which holds its own reference to
    // it.
    EXPECT_EQ(&calibracion.GetMetodoReproduccion().GetMetodoMutacion(), &nueva);
    calibracion.SetCapacidadResultados(3);
    EXPECT_EQ(calibracion.GetMinimoResultados(), 3);
    // The capacity is also passed on to the selection in use, here the one set last.
    EXPECT_EQ(conAjena.GetTamano(), 3);
}

class CalibracionGeneticaPrueba : public CalibracionPrueba {
protected:
    TModeloProgresoProceso progreso;
};

TEST_F(CalibracionGeneticaPrueba, SinSeriesTodoIndividuoValeCeroYLaTablaMuestraLaCapacidad) {
    TCalib calibracion(2, 3, 2, "DIAMETRO");
    calibracion.Calibrar(progreso);
    // One step for the initial generation and one for each of the 2 that follow.
    EXPECT_EQ(progreso.GetPaso(), 3);
    // With no series there is no error to add up, so every rating is 0. The ranking holds all 3
    // individuals although the capacity is 2; the capacity limits the rows of the table.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(calibracion.DarAdaptabilidad(i), 0);
    auto tabla = calibracion.GetTablaResultados();
    ASSERT_EQ(tabla->GetNumFilas(), 2);
    ASSERT_EQ(tabla->GetNumColumnas(), 4);
    // Table rows count from 1 and ranking positions from 0, so row 2 shows individual 1.
    tabla->MoveTo(2);
    EXPECT_EQ(tabla->GetCelda(1), "2");
    EXPECT_EQ(tabla->GetCelda(2), std::to_string(calibracion.DarGeneracion(1)));
    EXPECT_EQ(tabla->GetCelda(3), calibracion.DarNombre(1));
    EXPECT_EQ(tabla->GetCelda(4), "0");
    // Random genes are named after the pipes.
    V nombres;
    for (const TGen& g : calibracion.GetMetodoSeleccion().DarIndividuo(0).DarGenes()) nombres.push_back(g.DarNombre());
    // The order of the genes is not part of the check, only their names.
    std::sort(nombres.begin(), nombres.end());
    EXPECT_EQ(nombres, (V{"T1", "T2", "T3"}));
    // A capacity above the ranking's length.
    calibracion.SetCapacidadResultados(5);
    calibracion.SetNumeroGeneraciones(1);
    calibracion.Calibrar(progreso);
    // The table asks for 5 rows but the ranking has 3 individuals, at 0 to 2, so position 3 is the
    // first to fail.
    EXPECT_EQ(Mensaje([&] { calibracion.GetTablaResultados(); }), "3 no es un índice válido");
}

TEST_F(CalibracionGeneticaPrueba, ErrorDeLaRedContraLasSeriesMedidas) {
    const V presiones = MedirPresiones();
    const V caudal = {Medir("TUBO", "CAUDAL", "T1")};
    TCalculoAdaptabilidadCalibracion calculo("TUBO", presiones, "RUGOSIDAD");
    // Nothing has changed the network since the series were taken, so its own simulation must come
    // within 1 % of them.
    EXPECT_LT(calculo.CalcularError(), 0.01);
    TRed* red = &Red();

    struct Caso {
        double rugosidad;
        bool presionMayor;
    };
    // Rougher pipes lose more head, so simulated pressures fall below the measured ones and
    // measured minus calculated is positive. Smoother pipes do the opposite and turn the sign
    // negative.
    for (const Caso& c : {Caso{1e-3, false}, Caso{1e-6, true}}) {
        AsignarATodos("RUGOSIDAD", c.rugosidad);
        const double error = calculo.CalcularError();
        EXPECT_GT(error, 0.5) << c.rugosidad;
        // Simulated pressures above the measured ones give a negative sign.
        EXPECT_DOUBLE_EQ(calculo.CalcularErrorConSigno(), c.presionMayor ? -error : error) << c.rugosidad;
        calculo.SetListaSeries(caudal);
        // The sign comes from pressures. With a flow series alone the result is not negative,
        // whichever way the roughness moved.
        EXPECT_GE(calculo.CalcularErrorConSigno(), 0) << c.rugosidad;
        // Puts the pressure series back, since the next turn starts by computing the error against
        // them.
        calculo.SetListaSeries(presiones);
    }
    calculo.SetListaSeries({});
    EXPECT_EQ(calculo.CalcularError(), 0);
    EXPECT_EQ(calculo.CalcularErrorConSigno(), 0);
    // Computing an error runs a simulation, which must leave the current network object, the
    // chosen calculator and the time step as they were.
    EXPECT_EQ(&Red(), red);
    std::string calculadora;
    TControlCalculoHidraulico::GetInstance().GetNombreCalculadora(calculadora);
    EXPECT_EQ(calculadora, "SPARSE_SOLVER");
    EXPECT_EQ(TControlDinamico::GetInstance().GetPasoActual(), 0);
}

TEST_F(CalibracionGeneticaPrueba, LaCalibracionMejoraLaRugosidadYAplicaSusGenes) {
    const V presiones = MedirPresiones();
    // The pressures are taken before this line, so the roughness that produced them is the target
    // and the search starts at four times its value.
    AsignarATodos("RUGOSIDAD", 4 * kRugosidad);
    control.NewGrupoDeElementos("G", "", "TUBO", {"T1", "T2"});
    TRed* red = &Red();

    TCalib calibracion(6, 12, 8, "RUGOSIDAD");
    // The first generation starts from the values now in the network, which makes the result
    // depend on the roughness set above.
    TMetodoGeneracionInicialActual actual("TUBO", "RUGOSIDAD");
    // The amplitude of 3 * kRugosidad equals the gap between the starting value and kRugosidad.
    // The minimum set below keeps a mutation from taking a roughness to zero or less.
    TMetodoMutacionAleatoria mutacion(3 * kRugosidad, 0.5);
    mutacion.SetValorMinimo(1e-6);
    calibracion.SetMetodoGeneracionInicial(actual);
    calibracion.SetMetodoMutacion(mutacion);
    // Besides returning the rating, this call leaves the series as the calibration's own list,
    // which Calibrar then uses. Without it the run would have no series and rate every individual
    // 0.
    const double inicial = calibracion.CalcularAdaptabilidad(presiones);
    EXPECT_GT(inicial, 1);
    EXPECT_EQ(calibracion.GetListaCalculosAdaptabilidad(), presiones);

    calibracion.Calibrar(progreso);
    EXPECT_EQ(progreso.GetPaso(), 7);
    // Lower is better: the best individual must cut the starting error by at least a fifth, and
    // the ranking rises from there.
    EXPECT_LT(calibracion.DarAdaptabilidad(0), inicial * 0.8);
    for (int i = 1; i < 8; ++i) EXPECT_LE(calibracion.DarAdaptabilidad(i - 1), calibracion.DarAdaptabilidad(i));
    // The network is unchanged and current; its groups still point into it.
    EXPECT_EQ(&Red(), red);
    EXPECT_EQ(Valores("RUGOSIDAD"), std::vector<double>(3, 4 * kRugosidad));
    // Individuals are rated on copies of the network. Comparing pointers shows that the group
    // still refers to the pipe of the live network and not to one of a copy.
    EXPECT_EQ(control.GetGrupo("G").GetItem(1), Red().GetTubo("T1"));

    const std::string mejor = calibracion.DarNombre(0);
    // Calibrar changes nothing in the network; the genes are written to it only when an individual
    // is applied by name.
    calibracion.AplicarIndividuo(mejor);
    const auto& genes = calibracion.GetMetodoSeleccion().BuscarIndividuo(mejor).DarGenes();
    ASSERT_EQ(genes.size(), 3u);
    for (const TGen& g : genes)
        EXPECT_DOUBLE_EQ(control.GetValorVariable("TUBO", "RUGOSIDAD", g.DarNombre()), g.DarValor());
    // Rating the live network after applying the genes must repeat the error found on the copy, so
    // both ways of rating agree.
    EXPECT_NEAR(calibracion.CalcularAdaptabilidad(presiones), calibracion.DarAdaptabilidad(0), 1e-9);
    // A child's name holds ": ", which its copy and series carry.
    Individuo::TIndividuo hijo("Hijo: " + mejor, calibracion.GetMetodoSeleccion().BuscarIndividuo(mejor));
    calibracion.GetCalculoAdaptabilidad().CalcularAdaptabilidad(hijo);
    EXPECT_NEAR(hijo.DarAdaptabilidad(), calibracion.DarAdaptabilidad(0), 1e-9);

    // One seed, one result.
    AsignarATodos("RUGOSIDAD", 4 * kRugosidad);
    // Read before the second run, which replaces the ranking.
    const double primera = calibracion.DarAdaptabilidad(0);
    calibracion.Calibrar(progreso);
    EXPECT_EQ(calibracion.DarNombre(0), mejor);
    EXPECT_EQ(calibracion.DarAdaptabilidad(0), primera);
}

TEST_F(CalibracionGeneticaPrueba, SinNingunaCalificacionLograFallaConElPrimerMensaje) {
    const std::string medida = control.AddSerieCalculada(TSerie::kMedida, "N2", "NODO", "PRESION", "medida",
                                                         TControlVariable::GetUnidadSI("PRESION"));
    // The only measured hour, 30:00, is not among the simulated ones, so no individual can be
    // rated.
    control.AddValorSerie(medida, "30:00", 20);
    TRed* red = &Red();
    TCalib calibracion(2, 3, 2, "DIAMETRO");
    TMetodoGeneracionInicialActual actual("TUBO", "DIAMETRO");
    calibracion.SetMetodoGeneracionInicial(actual);
    calibracion.SetListaCalculosAdaptabilidad({medida});
    // When every rating fails, Calibrar raises the first error instead of returning a ranking made
    // up of infinities.
    EXPECT_EQ(Mensaje([&] { calibracion.Calibrar(progreso); }),
              "Las series medidas no tienen horas comunes con las calculadas");
    // The live network must be current again after the exception as well.
    EXPECT_EQ(&Red(), red);
    EXPECT_EQ(Mensaje([&] { calibracion.CalcularAdaptabilidad({medida}); }),
              "Las series medidas no tienen horas comunes con las calculadas");

    // An individual that fails among others is rated infinity.
    TCalculoAdaptabilidadCalibracion calculo("TUBO", {}, "DIAMETRO");
    Individuo::TIndividuo ajeno("x", {TGen("NO_EXISTE", 0.1)}, 1);
    // This call does not throw: it stores infinity, which puts the individual behind any finite
    // rating, and keeps the error text. The count of successful ratings stays at 0.
    calculo.CalcularAdaptabilidad(ajeno);
    EXPECT_EQ(ajeno.DarAdaptabilidad(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(calculo.GetCalificacionesExitosas(), 0);
    EXPECT_FALSE(calculo.GetPrimerError().empty());
    EXPECT_EQ(&Red(), red);
}

}  // namespace
