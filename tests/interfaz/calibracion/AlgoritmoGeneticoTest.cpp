// The parameter frame of the calibration genetic algorithm: its checks, its choosers and the
// strategies they build, over the calibration's default settings (6 generations of 12).
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "interfaz/calibracion/FrameAlgoritmoGenetico.h"
#include "interfaz/calibracion/FrameMetodosAlgoritmoGenetico.h"
#include "interfaz/calibracion/FrameResultadosAlgoritmoGenetico.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "logica/diseno/MetodoGeneracionInicial.h"
#include "logica/diseno/MetodoMutacion.h"
#include "logica/diseno/MetodoReproduccion.h"
#include "logica/diseno/MetodoSeleccion.h"
#include "logica/utilidades/Matriz.h"
#include "tests/interfaz/calibracion/CalibracionPrueba.h"

namespace {

// Sets the controls of the genetic algorithm's parameter frame by object name and compares what
// its getters return with what was put in. The base fixture first resets the calibration held by
// the controller, then the constructor fills the frame from it, so each test begins with the same
// settings. Choosing a method in a chooser swaps a sub-frame in or out, so edits belonging to a
// method exist only while that method is chosen. The last test stands apart: it fills a results
// frame from a hand-made table.
class AlgoritmoGenetico : public CalibracionPrueba {
protected:
    // The calibration was already reset by the base constructor, so the frame reads the settings
    // of creation and not those left by an earlier test.
    AlgoritmoGenetico() { frame.Inicializar(); }

    // The control is looked up anew on each call. A reference kept across a change of method could
    // point to a control of a sub-frame that is gone.
    QComboBox& Combo(const char* nombre) { return Hijo<QComboBox>(frame, nombre); }
    QLineEdit& Edit(const char* nombre) { return Hijo<QLineEdit>(frame, nombre); }
    // The random first generation and the n-points crossover, whose sub-frames hold edits.
    void ElegirConSubframes() {
        // Tests must call this before touching EditValorMinimo, EditValorMaximo, ComboBoxUnidades,
        // EditAmplitud or EditPorcentaje together, as the settings of creation use methods without
        // bounds or percentage.
        ElegirTexto(Combo("ComboBoxMetodoGeneracionInicial"), "Generación inicial aleatoria");
        ElegirTexto(Combo("ComboBoxMetodoReproduccion"), "Reproducción n puntos");
    }

    TFrameAlgoritmoGenetico frame{servicios};
};

TEST_F(AlgoritmoGenetico, ShowsTheCalibrationSettings) {
    EXPECT_EQ(Edit("EditNumGeneraciones").text(), "6");
    EXPECT_EQ(Edit("EditPoblacion").text(), "12");
    EXPECT_EQ(Edit("EditNumeroResultados").text(), "8");
    EXPECT_EQ(Combo("ComboBoxMetodoGeneracionInicial").currentText(), "Generación inicial actual");
    // The sub-frame of the current values names the element type and variable being calibrated.
    EXPECT_EQ(Hijo<QLabel>(frame, "LabelTipoActual").text(), "TUBO");
    EXPECT_EQ(Hijo<QLabel>(frame, "LabelVariableActual").text(), "DIAMETRO");
    EXPECT_EQ(Combo("ComboBoxMutacion").currentText(), "Mutación aleatoria");
    EXPECT_EQ(Edit("EditProbabilidadMutacion").text(), "0.5");
    EXPECT_EQ(TextosCombo(Combo("ComboBoxMetodoReproduccion")),
              (std::vector<std::string>{"Reproducción n puntos", "Reproducción uniforme"}));
    EXPECT_EQ(Combo("ComboBoxMetodoReproduccion").currentText(), "Reproducción uniforme");
    // The percentage edit belongs to the n-points sub-frame, so it must not exist while the
    // uniform crossover is chosen.
    EXPECT_EQ(frame.findChild<QLineEdit*>("EditPorcentaje"), nullptr);
    EXPECT_EQ(Combo("ComboBoxMetodoSeleccion").currentText(), "Selección por rango");
    // The bar keeps this maximum until a run sets it to the number of generations.
    EXPECT_EQ(Hijo<QProgressBar>(frame, "ProgressBarAlgoritmoGenetico").maximum(), 100);
    ElegirConSubframes();
    // Fixed bounds whatever the variable; a uniform crossover held gives the n-points 0.5.
    EXPECT_EQ(Edit("EditValorMinimo").text(), "50");
    EXPECT_EQ(Edit("EditValorMaximo").text(), "1800");
    EXPECT_EQ(Combo("ComboBoxUnidades").currentIndex(), 0);
    EXPECT_EQ(Edit("EditPorcentaje").text(), "0.5");
    GuardarPantalla(frame, "FrameAlgoritmoGenetico");
    // Back to the current values: the sub-frame is made anew, only one at a time.
    ElegirTexto(Combo("ComboBoxMetodoGeneracionInicial"), "Generación inicial actual");
    // findChild would also find a hidden sub-frame, so a null result shows that the old one is
    // really gone.
    EXPECT_EQ(frame.findChild<QLineEdit*>("EditValorMinimo"), nullptr);
    // A sub-frame left over from the first showing would make this 2.
    EXPECT_EQ(frame.findChildren<QLabel*>("LabelTipoActual").size(), 1);
}

TEST_F(AlgoritmoGenetico, BuilderChecks) {
    // One row puts a bad or borderline text in a single edit, calls the getter that reads it and
    // gives the message expected.
    struct Caso {
        const char* edit;
        const char* texto;
        std::function<void(TFrameAlgoritmoGenetico&)> leer;
        std::string mensaje;
    };
    // These readers drop the value returned, since the table is about the error a getter raises.
    const auto generaciones = [](TFrameAlgoritmoGenetico& f) { f.GetNumGeneraciones(); };
    const auto poblacion = [](TFrameAlgoritmoGenetico& f) { f.GetPoblacion(); };
    const auto resultados = [](TFrameAlgoritmoGenetico& f) { f.GetNumResultados(); };
    const auto mutacion = [](TFrameAlgoritmoGenetico& f) { f.GetMetodoMutacion(); };
    const auto reproduccion = [](TFrameAlgoritmoGenetico& f) { f.GetMetodoReproduccion(); };
    const auto inicial = [](TFrameAlgoritmoGenetico& f) { f.GetMetodoGeneracionInicial(); };
    // The text Mensaje is expected to give when the getter raises no error.
    const std::string ok = "(sin error)";
    // Limits are tried on both sides. The number of results may reach generations times
    // population, 6 x 12 = 72, so 72 passes and 73 is refused. Probabilities 0 and 1 are both
    // accepted, and so is a percentage of 100.
    const std::vector<Caso> casos = {
        {"EditNumGeneraciones", "x", generaciones, "El número de generaciones debe ser un entero"},
        {"EditNumGeneraciones", "0", generaciones, "Debe haber al menos una generación"},
        {"EditPoblacion", "2.5", poblacion, "El tamaño de la población debe ser un entero"},
        {"EditPoblacion", "0", poblacion, "Debe haber al menos un individuo por generación"},
        {"EditNumeroResultados", "1.5", resultados, "El número de resultados debe ser un valor entero"},
        {"EditNumeroResultados", "72", resultados, ok},
        {"EditNumeroResultados", "73", resultados, "El número de resultados no puede ser mayor a 72"},
        {"EditProbabilidadMutacion", "0", mutacion, ok},
        {"EditProbabilidadMutacion", "1", mutacion, ok},
        {"EditProbabilidadMutacion", "1.0001", mutacion, "La probabilidad debe ser menor o igual a 1"},
        {"EditProbabilidadMutacion", "-0.1", mutacion, "La probabilidad debe ser mayor o igual a 0"},
        {"EditProbabilidadMutacion", "p", mutacion, "La probabilidad debe ser numérica, entre 0 y 1"},
        {"EditAmplitud", "a", mutacion, "La amplitud debe ser un valor numérico"},
        {"EditPorcentaje", "100", reproduccion, ok},
        {"EditPorcentaje", "100.5", reproduccion, "El porcentaje debe ser menor o igual a 100"},
        {"EditPorcentaje", "-1", reproduccion, "El porcentaje debe ser mayor o igual a 0"},
        {"EditPorcentaje", "%", reproduccion, "El porcentaje debe ser un valor numérico"},
        {"EditValorMinimo", "m", inicial, "El valor mínimodebe ser numérico"},
        {"EditValorMaximo", "m", inicial, "El valor máximo debe ser numérico"},
    };
    for (const Caso& caso : casos) {
        // Puts back the good values before each row. Without it the population of 0 from the
        // fourth row would still be there when the limit of 72 is worked out.
        frame.Inicializar();
        // Must follow Inicializar, which shows the calibration's own methods again, and those lack
        // some of the edits named in the table.
        ElegirConSubframes();
        // setText does not consult a validator, so a wrong text reaches the getter and its own
        // check has to catch it.
        Edit(caso.edit).setText(caso.texto);
        EXPECT_EQ(Mensaje([&] { caso.leer(frame); }), caso.mensaje) << caso.edit << " = " << caso.texto;
    }
}

TEST_F(AlgoritmoGenetico, StrategiesBuiltFromTheControls) {
    ElegirConSubframes();
    // Bounds typed beside a unit are handed over in metres.
    ElegirTexto(Combo("ComboBoxUnidades"), "Milimetros");
    // The bounds are still the defaults 50 and 1800, read here as millimetres: 50 / 1000 = 0.05 m
    // and 1800 / 1000 = 1.8 m.
    auto inicial = frame.GetMetodoGeneracionInicial();
    ASSERT_TRUE(inicial);
    EXPECT_EQ(inicial->GetNombre(), "Generación inicial aleatoria");
    // The genes are random, so the test draws 200 of them and checks the range instead of exact
    // values.
    const auto individuo = inicial->CrearIndividuo("x", 200);
    for (int i = 0; i < 200; ++i) {
        const double valor = individuo->DarGen(i).DarValor();
        EXPECT_GE(valor, 0.05);
        EXPECT_LE(valor, 1.8);
    }
    Edit("EditProbabilidadMutacion").setText("0.25");
    Edit("EditAmplitud").setText("0.1");
    auto mutacion = frame.GetMetodoMutacion();
    EXPECT_DOUBLE_EQ(mutacion->GetProbabilidad(), 0.25);
    // A cast to a reference throws when the object is of another class, so this line also checks
    // which strategy was built.
    EXPECT_DOUBLE_EQ(dynamic_cast<TMetodoMutacionAleatoria&>(*mutacion).GetAmplitud(), 0.1);
    Edit("EditPorcentaje").setText("40");
    auto reproduccion = frame.GetMetodoReproduccion();
    EXPECT_DOUBLE_EQ(dynamic_cast<TMetodoReproduccionNPuntos&>(*reproduccion).GetPorcentaje(), 40);
    // Addresses are compared: the crossover refers to the mutation held by the calibration, not to
    // the one built above with probability 0.25.
    EXPECT_EQ(&reproduccion->GetMetodoMutacion(), &gui.GetMetodoMutacionAG());
    auto seleccion = frame.GetMetodoSeleccion();
    // The selection takes its size from the population, still 12.
    EXPECT_EQ(seleccion->GetTamano(), 12);
    ElegirTexto(Combo("ComboBoxMetodoGeneracionInicial"), "Generación inicial actual");
    EXPECT_EQ(frame.GetMetodoGeneracionInicial()->GetNombre(), "Generación inicial actual");
}

TEST_F(AlgoritmoGenetico, RunButtonSetsTheBarToTheGenerations) {
    // 9 differs from the 6 of the calibration, which proves that the bar follows the text of the
    // edit.
    Edit("EditNumGeneraciones").setText("9");
    frame.BtnCorrerAlgoritmoGeneticoClick();
    EXPECT_EQ(Hijo<QProgressBar>(frame, "ProgressBarAlgoritmoGenetico").maximum(), 9);
    // Two calls must give the same object, so a caller may hold on to the reference.
    EXPECT_EQ(&frame.GetProgreso(), &frame.GetProgreso());
}

TEST_F(AlgoritmoGenetico, ResultsGridGivesTheSelectedIndividualAndCopies) {
    TFrameResultadosAlgoritmoGenetico resultados;
    TMatriz tabla;
    tabla.SetNumColumnas(4);
    tabla.SetNumFilas(2);
    const std::vector<std::vector<std::string>> filas = {{"1", "2", "2_3", "0.125"}, {"2", "1", "1_7", "0.5"}};
    // SetCelda takes column then row, both from 1, while the vectors count from 0: "2_3" is
    // filas[0][2] and goes to column 3, row 1.
    for (int f = 1; f <= 2; ++f)
        for (int c = 1; c <= 4; ++c) tabla.SetCelda(c, f, filas[f - 1][c - 1]);
    resultados.Mostrar(tabla, {"Número", "Generación", "Individuo", "Adaptabilidad"});
    // Row 0 holds the titles, so row 2 is the second result. The current cell is in column 0, yet
    // the selection must give the individual's name from column 2.
    resultados.StringGridResultados->SetCeldaActual(0, 2);
    EXPECT_EQ(resultados.GetSeleccion(), "1_7");
    resultados.CopiarAlPortapapeles(portapapeles);
    // The copy begins with the titles, parts cells with tabs and ends each row with CR LF, the
    // last one included.
    EXPECT_EQ(portapapeles.Textos().back(), "Número\tGeneración\tIndividuo\tAdaptabilidad\r\n1\t2\t2_3\t0.125\r\n2\t1\t1_7\t0.5\r\n");
}

}  // namespace
