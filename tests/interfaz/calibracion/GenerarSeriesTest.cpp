// Series from runs: the model series frame over the current network and the model generation
// frame over checked scenarios, with its track bar.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTextEdit>
#include <QToolButton>

#include "interfaz/calibracion/FrameGenerarModelos.h"
#include "interfaz/calibracion/FrameElegirSeries.h"
#include "interfaz/calibracion/FrameGenerarSeriesModelo.h"
#include "interfaz/calibracion/FrameMostrarSeries.h"
#include "interfaz/controles/FrameListaChequeoGenerica.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/resultados/FrameDatosPeriodoExtendido.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "tests/interfaz/calibracion/CalibracionPrueba.h"

namespace {

// Checks the entries with these texts.
void Marcar(QListWidget& lista, const std::vector<std::string>& textos) {
    // Only adds checks and never removes one, so calls on the same list build up. A test that
    // needs an entry unchecked must do that itself.
    for (int i = 0; i < lista.count(); ++i)
        if (std::find(textos.begin(), textos.end(), lista.item(i)->text().toStdString()) != textos.end())
            lista.item(i)->setCheckState(Qt::Checked);
}

// Shared by the two frames that run the model to make series. Both hold their elements in check
// list frames, and Lista goes from the name of such a frame to the list widget inside it.
class GenerarSeries : public CalibracionPrueba {
protected:
    QListWidget& Lista(QWidget& frame, const char* nombre) {
        return Hijo<TFrameListaChequeoGenerica>(frame, nombre).Lista();
    }
};

TEST_F(GenerarSeries, ModelSeriesOnePerCheckedElementAndVariable) {
    RedPeriodoExtendido();
    TFrameGenerarSeriesModelo frame(servicios);
    // After the network, since the elements, variables and period shown come from the model.
    frame.Inicializar();
    QListWidget& tubos = Lista(frame, "ListaChequeoIdsTubos");
    QListWidget& nodos = Lista(frame, "ListaChequeoIdsNodos");
    QListWidget& variablesTubo = Lista(frame, "ListaChequeoVariablesTubo");
    QListWidget& variablesNodo = Lista(frame, "ListaChequeoVariablesNodos");
    EXPECT_EQ(TUtilidadesInterfaz::GetItemsLista(variablesTubo), gui.GetVariablesSeries("TUBO"));
    EXPECT_EQ(TUtilidadesInterfaz::GetItemsLista(nodos), (std::vector<std::string>{"1", "2", "3", "4"}));
    // The duration is the network's own, so the frame starts from the model's period and not from
    // a blank one.
    EXPECT_EQ(Hijo<QLineEdit>(frame, "TxtDuracion").text().toStdString(), "02:00");
    GuardarPantalla(frame, "FrameGenerarSeriesModelo");
    // Nothing checked: the run, no series.
    const size_t antes = NumSeries();
    QTest::mouseClick(&Hijo<QPushButton>(frame, "BtnGenerarSeries"), Qt::LeftButton);
    // The run takes place and leaves the model in extended period even though it adds no series.
    EXPECT_TRUE(gui.GetPeriodoExtendido());
    EXPECT_EQ(NumSeries(), antes);
    // Two pipes with one variable make two series. Pressure is checked too, but with no node to go
    // with it it adds none, so the total becomes antes + 2.
    Marcar(tubos, {"T1", "T2"});
    Marcar(variablesTubo, {"CAUDAL"});
    Marcar(variablesNodo, {"PRESION"});
    Hijo<TFrameDatosPeriodoExtendido>(frame, "FrameDatosPeriodoExtendido").SetDatos("00:00", "01:00", "00:30");
    QTest::mouseClick(&Hijo<QPushButton>(frame, "BtnGenerarSeries"), Qt::LeftButton);
    EXPECT_EQ(gui.GetSeriesElemento("TUBO", "CAUDAL", "T1").size(), 1u);
    EXPECT_EQ(NumSeries(), antes + 2) << "no node checked, no node series";
    EXPECT_EQ(gui.GetDuracion(), "01:00");
    // From 00:00 to 01:00 in steps of 00:30 there are two intervals and three instants, so the
    // series has three rows.
    EXPECT_EQ(gui.GetMatrizSerie(gui.GetSeriesElemento("TUBO", "CAUDAL", "T2").at(0))->GetNumFilas(), 3);
    // Showing the page again unchecks the elements and keeps the variables.
    frame.Refrescar();
    EXPECT_TRUE(TUtilidadesInterfaz::GetMarcados(tubos).empty());
    EXPECT_EQ(TUtilidadesInterfaz::GetMarcados(variablesTubo), std::vector<std::string>{"CAUDAL"});
    EXPECT_EQ(TUtilidadesInterfaz::GetMarcados(variablesNodo), std::vector<std::string>{"PRESION"});
    // The pipes are unchecked now, so the kept "CAUDAL" adds nothing. One node with the kept
    // "PRESION" makes one series: antes + 3.
    Marcar(nodos, {"3"});
    QTest::mouseClick(&Hijo<QPushButton>(frame, "BtnGenerarSeries"), Qt::LeftButton);
    EXPECT_EQ(NumSeries(), antes + 3);
    EXPECT_TRUE(mensajes.Textos().empty());
    // A bad period time builds nothing.
    Marcar(nodos, {"4"});
    Hijo<TFrameDatosPeriodoExtendido>(frame, "FrameDatosPeriodoExtendido").SetDatos("00:00", "xx", "00:30");
    QTest::mouseClick(&Hijo<QPushButton>(frame, "BtnGenerarSeries"), Qt::LeftButton);
    // The error comes before any series is made: nodes 3 and 4 are both checked, yet the count
    // stays at antes + 3.
    EXPECT_EQ(mensajes.Errores().size(), 1u);
    EXPECT_EQ(NumSeries(), antes + 3);
}

// Adds three scenarios to the network before filling the frame, which lists them at Inicializar.
// Running goes through each checked scenario and makes series for the checked pipes and nodes,
// while the bar shows the progress.
class GenerarModelos : public GenerarSeries {
protected:
    GenerarModelos() {
        RedPeriodoExtendido();
        // One-letter names, which the run test uses to tell these scenarios from any others in the
        // list.
        for (const char* nombre : {"A", "B", "C"}) gui.AddEscenario(nombre, std::string("Escenario ") + nombre);
        frame.Inicializar();
    }

    QListWidget& Escenarios() { return Hijo<QListWidget>(frame, "CheckListBoxEscenarios"); }
    QSlider& Barra() { return Hijo<QSlider>(frame, "TrackBarGeneracionModelos"); }
    void Ejecutar() { QTest::mouseClick(&Hijo<QToolButton>(frame, "BtnEjecutar"), Qt::LeftButton); }

    TFrameGenerarModelos frame{servicios};
};

TEST_F(GenerarModelos, AllScenariosCheckedAtStart) {
    QListWidget& escenarios = Escenarios();
    // At least three and not exactly three, so the test does not depend on whether the network
    // brings scenarios of its own.
    ASSERT_GE(escenarios.count(), 3);
    EXPECT_TRUE(TUtilidadesInterfaz::TodosMarcados(escenarios));
    EXPECT_TRUE(Hijo<QCheckBox>(frame, "CheckBoxSeleccionarTodas").isChecked());
    EXPECT_FALSE(Hijo<QCheckBox>(frame, "CheckBoxSoltarTodos").isChecked());
    // The bar shows how far a run has gone; the user cannot move it.
    EXPECT_FALSE(Barra().isEnabled());
    EXPECT_TRUE(TUtilidadesInterfaz::GetMarcados(Lista(frame, "FrameListaChequeoTubos")).empty());
    const int b = static_cast<int>(TUtilidadesInterfaz::GetItemsLista(escenarios).size()) - 1;
    // Selecting a row from code does not emit itemClicked, so the signal is sent by hand on the
    // next line, as a real click would do.
    escenarios.setCurrentRow(b);
    emit escenarios.itemClicked(escenarios.item(b));
    EXPECT_EQ(Hijo<QTextEdit>(frame, "RichEditDescripcionEscenario").toPlainText().toStdString(),
              gui.GetDescripcionEscenario(escenarios.item(b)->text().toStdString()));
    // Clicking one box must change the whole list, and the other box must bring all the checks
    // back.
    QTest::mouseClick(&Hijo<QCheckBox>(frame, "CheckBoxSoltarTodos"), Qt::LeftButton);
    EXPECT_TRUE(TUtilidadesInterfaz::NingunoMarcado(escenarios));
    QTest::mouseClick(&Hijo<QCheckBox>(frame, "CheckBoxSeleccionarTodas"), Qt::LeftButton);
    EXPECT_TRUE(TUtilidadesInterfaz::TodosMarcados(escenarios));
    GuardarPantalla(frame, "FrameGenerarModelos");
}

TEST_F(GenerarModelos, ThreeScenariosFillTheBarAndBuildSeries) {
    QListWidget& escenarios = Escenarios();
    // All scenarios start checked, so any whose name is longer than one letter is released here.
    // The ASSERT then confirms that exactly A, B and C will run.
    for (int i = 0; i < escenarios.count(); ++i)
        if (escenarios.item(i)->text().size() != 1) escenarios.item(i)->setCheckState(Qt::Unchecked);
    ASSERT_EQ(TUtilidadesInterfaz::GetMarcados(escenarios), (std::vector<std::string>{"A", "B", "C"}));
    Marcar(Lista(frame, "FrameListaChequeoTubos"), {"T1"});
    Marcar(Lista(frame, "FrameListaChequeoNodos"), {"2"});
    Ejecutar();
    // Three scenarios give a maximum of 7, against 1 when none is checked, so the range grows with
    // the work to do. The bar ends one step short of its maximum here.
    EXPECT_EQ(Barra().maximum(), 7);
    EXPECT_EQ(Barra().value(), 6);
    // Sorted so that the comparisons do not depend on the order in which the model returns the
    // series.
    const auto Series = [&](const char* tipo, const char* variable, const char* id) {
        std::vector<std::string> series = gui.GetSeriesElemento(tipo, variable, id);
        std::sort(series.begin(), series.end());
        return series;
    };
    // The scenario goes in front of the series name, which keeps the three runs of one node apart.
    // No variable was checked in this test: pressure and velocity both come from checking the
    // elements alone.
    EXPECT_EQ(Series("NODO", "PRESION", "2"),
              (std::vector<std::string>{"A:PRESION:NODO:2", "B:PRESION:NODO:2", "C:PRESION:NODO:2"}));
    EXPECT_EQ(Series("TUBO", "VELOCIDAD", "T1").size(), 3u);
    // The series page lists them.
    TFrameMostrarSeries mostrar(servicios);
    // A new frame, so what it lists comes from the model and not from an earlier state of the
    // page.
    mostrar.Inicializar();
    ElegirTexto(Hijo<QComboBox>(mostrar, "ComboBoxVariable"), "PRESION");
    std::vector<std::string> listadas = TUtilidadesInterfaz::GetItemsLista(mostrar.ElegirSeries().ListaSeries().Lista());
    std::sort(listadas.begin(), listadas.end());
    // The fixture measures nothing, so the series of node 2 are all the pressure series there are.
    EXPECT_EQ(listadas, Series("NODO", "PRESION", "2"));
    EXPECT_TRUE(mensajes.Textos().empty());
}

TEST_F(GenerarModelos, NothingCheckedStillWritesThePeriod) {
    QTest::mouseClick(&Hijo<QCheckBox>(frame, "CheckBoxSoltarTodos"), Qt::LeftButton);
    // Values that differ from the network's two-hour period, so that finding them in the model
    // proves they were written by this run.
    Hijo<TFrameDatosPeriodoExtendido>(frame, "FrameDatosPeriodoExtendido").SetDatos("01:00", "03:00", "00:30");
    Ejecutar();
    // With no scenario to run the bar has a single step and ends full.
    EXPECT_EQ(Barra().maximum(), 1);
    EXPECT_EQ(Barra().value(), 1);
    EXPECT_EQ((std::vector<std::string>{gui.GetHoraInicial(), gui.GetDuracion(), gui.GetDeltaTiempo()}),
              (std::vector<std::string>{"01:00", "03:00", "00:30"}));
    // Checked scenarios without checked pipes or nodes build no series.
    const size_t antes = NumSeries();
    // Now the scenarios are checked while pipes and nodes are still unchecked, as they were at the
    // start. They run, but with no element there is nothing to make a series of.
    QTest::mouseClick(&Hijo<QCheckBox>(frame, "CheckBoxSeleccionarTodas"), Qt::LeftButton);
    Ejecutar();
    EXPECT_EQ(NumSeries(), antes);

    EXPECT_TRUE(mensajes.Textos().empty());
}

}  // namespace
