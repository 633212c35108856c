// The constraint and fuzzy-logic calibration frames over the small extended-period network.
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QListWidget>
#include <filesystem>

#include "interfaz/calibracion/FrameCalibracionLogicaDifusa.h"
#include "interfaz/calibracion/FrameCalibracionRestricciones.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "logica/diseno/ReglasLD.h"
#include "tests/interfaz/calibracion/CalibracionPrueba.h"
#include "tests/persistencia/CarpetaTemporal.h"

namespace {

// Tests two calibration frames that report through scripted messages. The constraint frame needs a
// network and a measured series before it is initialised, then moves series across and calibrates,
// once with success and once with the series gone. The fuzzy-logic frame takes its measurements
// and rules from files: a test queues the answer of the file dialog, presses the button that asks
// for it, types a scenario name and calibrates. Files are written in a private folder, which also
// serves as current folder during the fuzzy-logic run.
class Restricciones : public CalibracionPrueba, protected CarpetaPrivada {
protected:
    Restricciones() {
        RedPeriodoExtendido();
        // Three hourly pressures at junction 2, one "time, tab, value" row each.
        gui.ImportarSerieMedida(Escribir("2.val", "00:00\t20\r\n01:00\t21\r\n02:00\t22\r\n"), "2", "NODO", "PRESION", "",
                                gui.GetUnidadVariable("NODO", "PRESION"));
        // Comes last so that the list of available series already holds the imported one.
        frame.Inicializar();
    }
    TFrameCalibracionRestricciones frame{servicios};
};

TEST_F(Restricciones, CalibratesAndShowsTheError) {
    QProgressBar& barra = Hijo<QProgressBar>(frame, "ProgressBarCalibracionRestricciones");
    EXPECT_EQ(barra.maximum(), 100);
    EXPECT_EQ(Hijo<QPushButton>(frame, "BtnCalcularAdaptabilidad").text(), "Calcular Error");
    Hijo<QListWidget>(frame, "ListBoxSeriesDisponibles").selectAll();
    // This button moves the selected series, hence the selectAll before it.
    QTest::mouseClick(&Hijo<QPushButton>(frame, "BtnPasarDerecha"), Qt::LeftButton);
    GuardarPantalla(frame, "FrameCalibracionRestricciones");
    QTest::mouseClick(&Hijo<QPushButton>(frame, "BtnCalibrar"), Qt::LeftButton);
    // The run sets its own maximum, in place of the 100 shown at the start.
    EXPECT_EQ(barra.maximum(), 50);
    ASSERT_EQ(mensajes.Errores(), std::vector<std::string>{});
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"Se ha calibrado con restricciones"});
    EXPECT_FALSE(Hijo<QLineEdit>(frame, "EditAdaptabilidadActual").text().isEmpty());
}

TEST_F(Restricciones, ErrorOfTheRunShownWithoutTheMessage) {
    // A series no longer in the store cannot be compared.
    QTest::mouseClick(&Hijo<QPushButton>(frame, "BtnPasarDerechaTodo"), Qt::LeftButton);
    // The frame has already copied the names into its calibration list, so it still asks for a
    // series that the store has lost.
    gui.EliminarSeries(gui.GetListaSeriesMedidas());
    QTest::mouseClick(&Hijo<QPushButton>(frame, "BtnCalibrar"), Qt::LeftButton);
    EXPECT_EQ(mensajes.Errores().size(), 1u);
    // Textos holds messages of both kinds; being equal to Errores shows that no message of success
    // followed.
    EXPECT_EQ(mensajes.Textos(), mensajes.Errores());
    EXPECT_EQ(Hijo<QProgressBar>(frame, "ProgressBarCalibracionRestricciones").maximum(), 50) << "set before the run";
}

// Reservoir R feeding junction 1 and, through it, junction 2.
class LogicaDifusa : public CalibracionPrueba, protected CarpetaPrivada {
protected:
    LogicaDifusa() {
        gui.AddEmbalse("R", false, 0, 0, 60, 60);
        gui.AddNodo("1", false, 100, 0, 0, 1);
        gui.AddNodo("2", false, 200, 0, 0, 2);
        gui.AddTubo("P1", "R", "1", 0.2, 100, 0.00001, 0, false);
        gui.AddTubo("P2", "1", "2", 0.2, 100, 0.00001, 0, false);
    }

    void Pulsar(const char* boton) { QTest::mouseClick(&Hijo<QPushButton>(frame, boton), Qt::LeftButton); }
    // The answer must be queued before the click, because the handler asks the dialog service
    // while the click is being handled. An empty optional stands for a cancelled dialog.
    void Abrir(const char* boton, std::optional<std::string> archivo) {
        if (archivo)
            dialogos.Responder(TArchivoElegido{*archivo, 1});
        else
            dialogos.Responder(std::nullopt);
        Pulsar(boton);
    }
    std::string Reglas() {
        std::string texto;
        // One line per rule, kNumeroReglas in all. The lines are identical, so the outcome does
        // not hang on which rules apply.
        for (int r = 0; r < TReglasLD::kNumeroReglas; ++r) texto += "DKSBAJAP\tDKMNULA\tDC_NULA\tDDIAM_NULA\r\n";
        return Escribir("reglas.txt", texto);
    }
    std::string Mediciones() {
        // The file lists the measured elements first with their type, then one section per
        // variable with a row for each element.
        return Escribir("med.cal", "[ELEMENTOS]\r\n<ID\tTIPO>\r\n2\tNODO\r\n[FIN ELEMENTOS]\r\n\r\n"
                                   "[PRESION]\r\n<NODO_ID\tPRESION>\r\n2\t50\r\n[FIN PRESION]\r\n\r\n");
    }
    QString Texto(const char* edit) { return Hijo<QLineEdit>(frame, edit).text(); }

    TFrameCalibracionLogicaDifusa frame{servicios};
};

TEST_F(LogicaDifusa, EmptyScenarioRunsNothing) {
    // Neither a name nor files were given, yet the sole error is about the name.
    Pulsar("BtnCalibra");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"No Ingreso Nombre"});
    EXPECT_EQ(mensajes.Textos(), mensajes.Errores());
}

TEST_F(LogicaDifusa, FilesLoadedOrKept) {
    Abrir("BtnMed", Mediciones());
    Abrir("BtnAbrirReglas", Reglas());
    ASSERT_EQ(mensajes.Errores(), std::vector<std::string>{});
    EXPECT_EQ(Texto("EditMediciones").toStdString(), Ruta("med.cal"));
    EXPECT_EQ(Texto("EditReglas").toStdString(), Ruta("reglas.txt"));
    // Cancelled: nothing changes; a bad file: the message, the names stay.
    Abrir("BtnMed", std::nullopt);
    Abrir("BtnAbrirReglas", std::nullopt);
    EXPECT_EQ(Texto("EditReglas").toStdString(), Ruta("reglas.txt"));
    // No such file was written, so loading fails after the dialog has been answered.
    Abrir("BtnMed", Ruta("falta.cal"));
    // Exactly one error in total, which also shows that the two cancelled dialogs reported
    // nothing.
    ASSERT_EQ(mensajes.Errores().size(), 1u);
    // Just the beginning is compared, as the rest of the message is not fixed here.
    EXPECT_EQ(mensajes.Errores()[0].rfind("No se pudo abrir el archivo ", 0), 0u) << mensajes.Errores()[0];
    EXPECT_EQ(Texto("EditMediciones").toStdString(), Ruta("med.cal"));
    Hijo<QLineEdit>(frame, "EditCalibra").setText("Calibracion");
    GuardarPantalla(frame, "FrameCalibracionLogicaDifusa");
}

// The measurements hold the flow of P1, the last pipe of junction 2's route up to the reservoir.
TEST_F(LogicaDifusa, ValidFilesCalibrateTheNetwork) {
    // The zones write their files under "Resultados" of the current folder.
    std::filesystem::create_directories(carpeta_ / "Resultados");
    // The current folder belongs to the whole process, so it is remembered in order to be put back
    // for later tests.
    const auto anterior = std::filesystem::current_path();
    std::filesystem::current_path(carpeta_);
    Abrir("BtnMed", Escribir("med.cal", "[ELEMENTOS]\r\n<ID\tTIPO>\r\nP1\tTUBO\r\n2\tNODO\r\n[FIN ELEMENTOS]\r\n\r\n"
                                        "[CAUDAL]\r\n<ID_TUBO\tCAUDAL>\r\nP1\t0.004\r\n[FIN CAUDAL]\r\n\r\n"
                                        "[PRESION]\r\n<NODO_ID\tPRESION>\r\n2\t50\r\n[FIN PRESION]\r\n\r\n"));
    Abrir("BtnAbrirReglas", Reglas());
    Hijo<QLineEdit>(frame, "EditCalibra").setText("Calibracion");
    // Read before the run, because calibrating changes the roughness in the network itself.
    const double rugosidad = gui.GetValorVariable("TUBO", "RUGOSIDAD", "P1");
    Pulsar("BtnCalibra");
    // Put back before the assertions: a failed ASSERT returns from the test at once and would
    // leave the process in the private folder.
    std::filesystem::current_path(anterior);
    ASSERT_EQ(mensajes.Errores(), std::vector<std::string>{});
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"RED CALIBRADA"});
    EXPECT_GT(gui.GetValorVariable("TUBO", "RUGOSIDAD", "P1"), rugosidad) << "the rules raise the roughness";
    // Finding the file here shows that the relative "Resultados" path was resolved against the
    // folder set above.
    EXPECT_TRUE(std::filesystem::exists(carpeta_ / "Resultados" / "Ks_2.txt"));
}

}  // namespace
