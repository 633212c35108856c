// The genetic calibration tab over the small extended-period network, with measured pressures
// at junctions 1 and 2 taken from the model's own run.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include "interfaz/calibracion/FrameAdaptabilidadCalibracionAG.h"
#include "interfaz/calibracion/FrameCalibracionAlgoritmosGeneticos.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/controles/UtilidadesInterfaz.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "logica/diseno/MetodoMutacion.h"
#include "logica/diseno/MetodoReproduccion.h"
#include "logica/red/ControlRed.h"
#include "tests/interfaz/calibracion/CalibracionPrueba.h"
#include "tests/persistencia/CarpetaTemporal.h"

namespace {

// The network with measured pressures at 1 and 2 equal to those the model computes.
class ConSeriesMedidas : public CalibracionPrueba, protected CarpetaPrivada {
protected:
    // Checks the genetic calibration with measurements that agree with the model: the pressures
    // computed at two junctions are written to text files and imported again as the measured
    // series M1 and M2. This happens in the base fixture, before the derived fixtures initialise
    // their frames, so the series are there to be listed. One group of tests works on the fitness
    // frame alone, moving series between its lists and calculating; the other drives the whole
    // tab, from the choice of variable through a run to assigning a result to the network.
    ConSeriesMedidas() {
        // The network has to exist before any series can be computed on it.
        RedPeriodoExtendido();
        auto variablesTubo = std::make_unique<std::vector<std::string>>();
        auto variablesNodo = std::make_unique<std::vector<std::string>>(std::vector<std::string>{"PRESION"});
        auto nodos = std::make_unique<std::vector<std::string>>(std::vector<std::string>{"1", "2"});
        auto tubos = std::make_unique<std::vector<std::string>>();
        // With no pipes and no pipe variables asked for, the series made are the pressures of
        // junctions 1 and 2.
        gui.GenerarSeriesResultados(variablesTubo, variablesNodo, tubos, nodos);
        // ValoresSerie gives values in the display unit, so the same unit is named on import;
        // another one would scale the measurements away from the model.
        const std::string unidad = gui.GetUnidadVariable("NODO", "PRESION");
        for (const std::string nodo : {"1", "2"}) {
            std::string texto;
            // Turns a row such as "01:00=21.5" into "01:00", a tab and "21.5". The row is taken by
            // value because replace changes it.
            for (std::string fila : ValoresSerie(gui.GetSeriesElemento("NODO", "PRESION", nodo).front()))
                texto += fila.replace(fila.find('='), 1, "\t") + "\r\n";
            // The import names the series after its variable, type and element, which gives M1 for
            // junction 1 and M2 for junction 2.
            gui.ImportarSerieMedida(Escribir(nodo + ".val", texto), nodo, "NODO", "PRESION", "", unidad);
        }
    }

    static std::vector<std::string> Textos(const QListWidget& lista) { return TUtilidadesInterfaz::GetItemsLista(lista); }
    // Sends a mouse click instead of calling the slot, so the link between button and handler is
    // tested too.
    static void Pulsar(QWidget& ventana, const char* boton) {
        QTest::mouseClick(&Hijo<QPushButton>(ventana, boton), Qt::LeftButton);
    }
};

class AdaptabilidadCalibracion : public ConSeriesMedidas {
protected:
    QListWidget& Lista(const char* nombre) { return Hijo<QListWidget>(frame, nombre); }
    TFrameAdaptabilidadCalibracionAG frame{servicios};
};

TEST_F(AdaptabilidadCalibracion, SeriesMayBeInBothListsAndMovesAppend) {
    // Must come before Inicializar, which fills the calibration list from the controller.
    gui.SetListaCalculosAdaptabilidad({M2});
    frame.Inicializar();
    EXPECT_EQ(Textos(Lista("ListBoxSeriesDisponibles")), (std::vector<std::string>{M1, M2}));
    EXPECT_TRUE(Lista("ListBoxSeriesDisponibles").item(1)->isSelected());
    EXPECT_EQ(Textos(Lista("ListBoxSeriesCalibracion")), (std::vector<std::string>{M2}));
    Pulsar(frame, "BtnPasarDerechaTodo");
    EXPECT_TRUE(Textos(Lista("ListBoxSeriesDisponibles")).empty());
    // The whole left list {M1, M2} is added after the M2 already there, and the repeated name is
    // kept.
    EXPECT_EQ(frame.GetSeriesCalibracion(), (std::vector<std::string>{M2, M1, M2}));
    // Item 0 is the first M2. Moving it back leaves {M1, M2} on the right, which the next button
    // appends to {M2} on the left.
    Lista("ListBoxSeriesCalibracion").item(0)->setSelected(true);
    Pulsar(frame, "BtnPasarIzquierda");
    EXPECT_EQ(Textos(Lista("ListBoxSeriesDisponibles")), (std::vector<std::string>{M2}));
    Pulsar(frame, "BtnPasarIzquierdaTodo");
    EXPECT_EQ(Textos(Lista("ListBoxSeriesDisponibles")), (std::vector<std::string>{M2, M1, M2}));
    EXPECT_TRUE(frame.GetSeriesCalibracion().empty());
    GuardarPantalla(frame, "FrameAdaptabilidadCalibracionAG");
}

TEST_F(AdaptabilidadCalibracion, SameFitnessTwiceToThreeDecimals) {
    frame.Inicializar();
    Pulsar(frame, "BtnPasarDerechaTodo");
    Pulsar(frame, "BtnCalcularAdaptabilidad");
    // Kept for comparison: a second calculation with the same series must not change the figure.
    const QString primera = Hijo<QLineEdit>(frame, "EditAdaptabilidadActual").text();
    Pulsar(frame, "BtnCalcularAdaptabilidad");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{});
    EXPECT_FALSE(primera.isEmpty());
    EXPECT_EQ(Hijo<QLineEdit>(frame, "EditAdaptabilidadActual").text(), primera);
    // For "0.125" the point is at 1 and the size is 5, so 5 - 1 - 1 = 3 decimals. indexOf gives -1
    // for a whole number, which also passes.
    const qsizetype punto = primera.indexOf('.');
    EXPECT_TRUE(punto < 0 || primera.size() - punto - 1 <= 3) << primera.toStdString();
    // Calculating also hands the chosen series to the calibration.
    EXPECT_EQ(gui.GetListaCalculosAdaptabilidad(), (std::vector<std::string>{M1, M2}));
}

class CalibracionAG : public ConSeriesMedidas {
protected:
    // The measured series are imported by the base constructor, so the frame finds them here.
    CalibracionAG() { frame.Inicializar(); }
    QComboBox& Combo(const char* nombre) { return Hijo<QComboBox>(frame, nombre); }
    // Replaces the whole text at once; no key events are sent.
    void Teclear(const char* edit, const char* texto) { Hijo<QLineEdit>(frame, edit).setText(texto); }
    TFrameCalibracionAlgoritmosGeneticos frame{servicios, portapapeles};
};

TEST_F(CalibracionAG, ElementTypeChoosesACalibrableVariable) {
    EXPECT_EQ(Combo("ComboBoxTipoElemento").currentText(), "TUBO");
    EXPECT_EQ(Combo("ComboBoxVariable").currentText(), "DIAMETRO");
    EXPECT_EQ(Hijo<QLabel>(frame, "LabelUnidades").text().toStdString(), "(" + gui.GetUnidadVariable("TUBO", "DIAMETRO") + ")");
    // The new type refills the variable chooser and takes its first entry, which reaches the
    // controller at once, with no button pressed.
    ElegirTexto(Combo("ComboBoxTipoElemento"), "NODO");
    EXPECT_EQ(TextosCombo(Combo("ComboBoxVariable")), (std::vector<std::string>{"DEMANDA_BASE", "Coeficiente_Emisor"}));
    EXPECT_EQ(Combo("ComboBoxVariable").currentText(), "DEMANDA_BASE");
    EXPECT_EQ(gui.GetVariableCalibracionAG(), "DEMANDA_BASE");
    EXPECT_EQ(Hijo<QLabel>(frame, "LabelUnidades").text().toStdString(),
              "(" + gui.GetUnidadVariable("NODO", "DEMANDA_BASE") + ")");
    EXPECT_EQ(Hijo<QLabel>(frame, "LabelVariableActual").text(), "DEMANDA_BASE") << "parameters shown anew";
}

TEST_F(CalibracionAG, PopulationZeroStopsAfterTheEarlierSettings) {
    Teclear("EditNumGeneraciones", "3");
    Teclear("EditPoblacion", "0");
    Pulsar(frame, "BtnCorrerAlgoritmoGenetico");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"Debe haber al menos un individuo por generación"});
    // The settings are handed over one after another, not as a whole: the generations are stored
    // before the population is refused and stay changed.
    EXPECT_EQ(gui.GetNumeroGeneracionesAG(), 3);
    EXPECT_EQ(gui.GetVariableCalibracionAG(), "DIAMETRO");
    // The refused 0 never replaced the population of creation.
    EXPECT_EQ(gui.GetTamanoPoblacionAG(), 12);
    EXPECT_EQ(mensajes.Textos(), mensajes.Errores()) << "no \"Fin de la simulación\"";
}

TEST_F(CalibracionAG, RunShowsResultsAndAssignsAnIndividual) {
    // Every gene 150 mm and no mutation: the individual assigned gives every pipe 0.15 m.
    Teclear("EditNumGeneraciones", "2");
    Teclear("EditPoblacion", "3");
    Teclear("EditNumeroResultados", "4");
    ElegirTexto(Combo("ComboBoxMetodoGeneracionInicial"), "Generación inicial aleatoria");
    ElegirTexto(Combo("ComboBoxUnidades"), "Milimetros");
    // Equal bounds leave a single possible value, so the random first generation is known
    // beforehand.
    Teclear("EditValorMinimo", "150");
    Teclear("EditValorMaximo", "150");
    // A mutation could move a gene away from 150 mm; crossover between equal genes cannot.
    Teclear("EditProbabilidadMutacion", "0");
    ElegirTexto(Combo("ComboBoxMetodoReproduccion"), "Reproducción n puntos");
    Teclear("EditPorcentaje", "30");
    // The series must be on the calibration side before the run, as the fitness compares the model
    // with them.
    Hijo<TFrameAdaptabilidadCalibracionAG>(frame, "FrameAdaptabilidadCalibracionAG").BtnPasarDerechaTodoClick();
    Pulsar(frame, "BtnCorrerAlgoritmoGenetico");
    // Stops here on an error, since the checks below need a finished run and a filled grid.
    ASSERT_EQ(mensajes.Errores(), std::vector<std::string>{});
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"Fin de la simulación"});
    // The calibration holds the settings handed over.
    EXPECT_EQ(gui.GetNumeroGeneracionesAG(), 2);
    EXPECT_EQ(gui.GetTamanoPoblacionAG(), 3);
    EXPECT_EQ(gui.GetNumeroResultadosAG(), 4);
    EXPECT_DOUBLE_EQ(gui.GetMetodoMutacionAG().GetProbabilidad(), 0);
    EXPECT_EQ(gui.GetMetodoReproduccionAG().GetNombre(), "Reproducción n puntos");
    EXPECT_EQ(gui.GetListaCalculosAdaptabilidad(), (std::vector<std::string>{M1, M2}));
    EXPECT_EQ(Hijo<QProgressBar>(frame, "ProgressBarAlgoritmoGenetico").maximum(), 2);
    // The tab turns to the results page by itself when the run ends.
    EXPECT_EQ(Hijo<QTabWidget>(frame, "PageControl").currentWidget()->objectName(), "TabSheetResultados");
    TStringGrid& grid = Hijo<TStringGrid>(frame, "StringGridResultados");
    EXPECT_EQ(grid.Celda(0, 0) + "|" + grid.Celda(1, 0) + "|" + grid.Celda(2, 0) + "|" + grid.Celda(3, 0),
              "Número|Generación|Individuo|Adaptabilidad");
    GuardarPantalla(frame, "FrameCalibracionAlgoritmosGeneticos");
    // Row 0 holds the titles, so row 1 is the first result.
    grid.SetCeldaActual(0, 1);
    // Column 2 holds the individual's name, read now to compare with the message after assigning.
    const std::string individuo = grid.Celda(2, 1);
    Pulsar(frame, "BtnAsignar");
    EXPECT_EQ(mensajes.Textos().back(), "Se ha asignado el individuo " + individuo);
    // Whichever individual was listed first, its genes are 150 mm, so each of the four pipes must
    // get 0.15 m. The tolerance allows for rounding in the conversion.
    for (const char* tubo : {"T1", "T2", "T3", "T4"})
        EXPECT_NEAR(TControlRed::GetInstance().GetValorVariable("TUBO", "DIAMETRO", tubo), 0.15, 1e-12) << tubo;
    Pulsar(frame, "BtnCopiar");
    ASSERT_FALSE(portapapeles.Textos().empty());
    // rfind from position 0 tests the beginning of the text. The rows after the titles depend on
    // random individuals and are not compared.
    EXPECT_EQ(portapapeles.Textos().back().rfind("Número\tGeneración\tIndividuo\tAdaptabilidad\r\n", 0), 0u);
}

}  // namespace
