// Creating a measured series from a ".val" file: refusals, the question before replacing, and
// the old series kept until the new file has been read.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "interfaz/calibracion/FormCrearSerie.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "tests/interfaz/calibracion/CalibracionPrueba.h"
#include "tests/persistencia/CarpetaTemporal.h"

namespace {

// Fixture for the form that makes a measured series from a file. Its bases supply the model (gui),
// the scripted windows, file dialogs and messages, and a folder for test files. Each test fills
// the form as a user would, then compares the messages shown with the series held by the model.
class CrearSerie : public CalibracionPrueba, protected CarpetaPrivada {
protected:
    CrearSerie() {
        // The network goes in first: no test refreshes the form later, so its element list must
        // find the four junctions when the form is made.
        RedPeriodoExtendido();
        forma = std::make_unique<TFormCrearSerie>(servicios, nullptr);
    }

    QComboBox& Combo(const char* nombre) { return Hijo<QComboBox>(*forma, nombre); }
    void Elegir(const char* combo, const std::string& texto) { ElegirTexto(Combo(combo), texto); }
    // Presses "Aceptar" with the file; a question is answered with the button, when given.
    void Crear(const std::string& archivo, const char* respuesta = nullptr) {
        // The path goes straight into the edit, so these tests need no answer from the file
        // dialog.
        Hijo<QLineEdit>(*forma, "EditNombreArchivo").setText(QString::fromStdString(archivo));
        // The answer is queued before the click, because the question opens while the click is
        // still being handled. Without a button nothing is queued: the caller expects no question.
        if (respuesta != nullptr)
            ventanas.Actuar([this, respuesta](QDialog& pregunta) {
                // The text is copied now because the click on the next line ends the question.
                preguntas.push_back(Hijo<QLabel>(pregunta, "LabelPregunta").text().toStdString());
                QTest::mouseClick(&Hijo<QPushButton>(pregunta, respuesta), Qt::LeftButton);
            });
        QTest::mouseClick(&Hijo<QPushButton>(*forma, "BtnCrear"), Qt::LeftButton);
    }
    // The values of the one measured series of junction "1".
    std::vector<std::string> Valores() {
        const std::vector<std::string> series = gui.GetSeriesElemento("NODO", "PRESION", "1");
        // An EXPECT, since ASSERT cannot be used in a function that returns a value. The test
        // therefore goes on after a failure, and the next line must guard series[0] against an
        // empty vector.
        EXPECT_EQ(series.size(), 1u);
        return series.empty() ? std::vector<std::string>{} : ValoresSerie(series[0]);
    }

    // Held by pointer so that the form can be made after the network; a plain member would be
    // built before the constructor body runs.
    std::unique_ptr<TFormCrearSerie> forma;
    // Question texts in the order shown. They add up over the calls of one test and are not
    // cleared.
    std::vector<std::string> preguntas;
};

TEST_F(CrearSerie, ListsFollowTheKind) {
    EXPECT_EQ(forma->windowTitle().toStdString(), "Crear serie");
    EXPECT_EQ(Combo("ComboBoxTipoElemento").currentText().toStdString(), "NODO");
    EXPECT_EQ(Combo("ComboBoxIdElemento").count(), 4);
    // The expected count and unit come from the model, so a change in its variables or units does
    // not break the test.
    EXPECT_EQ(Combo("ComboBoxVariable").count(), static_cast<int>(gui.GetVariablesSeries("NODO").size()));
    EXPECT_EQ(Combo("ComboBoxUnidad").currentText().toStdString(),
              gui.GetUnidadVariable("NODO", Combo("ComboBoxVariable").currentText().toStdString()));
    GuardarPantalla(*forma, "FormCrearSerie");
    // Reservoirs have elements but no series variables, so the variable and unit lists must become
    // empty and not keep the junction entries.
    Elegir("ComboBoxTipoElemento", "EMBALSE");
    EXPECT_EQ(Combo("ComboBoxIdElemento").itemText(0).toStdString(), "E1");
    EXPECT_EQ(Combo("ComboBoxVariable").count(), 0);
    EXPECT_EQ(Combo("ComboBoxUnidad").count(), 0);
    // This also shows that the lists just emptied are filled again.
    Elegir("ComboBoxTipoElemento", "TUBO");
    Elegir("ComboBoxVariable", "VELOCIDAD");
    EXPECT_EQ(Combo("ComboBoxUnidad").currentText().toStdString(), gui.GetUnidadVariable("TUBO", "VELOCIDAD"));
    // "..." puts the chosen file in the edit.
    dialogos.Responder(TArchivoElegido{Ruta("m.val"), 1});
    // "m.val" is never written: the button only carries the path over.
    QTest::mouseClick(&Hijo<QToolButton>(*forma, "BtnExaminarArchivo"), Qt::LeftButton);
    EXPECT_EQ(Hijo<QLineEdit>(*forma, "EditNombreArchivo").text().toStdString(), Ruta("m.val"));
    EXPECT_EQ(dialogos.Peticiones().back().peticion.filtro, "Archivos de valores de serie| *.val");
    EXPECT_TRUE(mensajes.Textos().empty());
}

TEST_F(CrearSerie, ReplacingAsksAndKeepsTheOldSeriesOnFailure) {
    Elegir("ComboBoxVariable", "PRESION");
    // Only the variable was chosen, so the series goes to junction "1", the one Valores reads.
    // Each line is hour, tab, value, and "00:15\t6" comes back as "00:15=6".
    Crear(Escribir("a.val", "00:00\t5\r\n00:15\t6\r\n"));
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"La serie ha sido creada"});
    EXPECT_EQ(Valores(), (std::vector<std::string>{"00:00=5", "00:15=6"}));
    // A missing file is refused before any question.
    mensajes.Limpiar();
    Crear(Ruta("nada.val"));
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"El archivo " + Ruta("nada.val") + " no existe"});
    // Nothing has cleared the windows, so this also proves that the first creation asked no
    // question.
    EXPECT_TRUE(ventanas.Mostradas().empty());
    // "No" keeps the old series.
    mensajes.Limpiar();
    const std::string b = Escribir("b.val", "00:00\t7\r\n");
    Crear(b, "BtnNo");
    EXPECT_EQ(preguntas, std::vector<std::string>{"Ya existe una serie para PRESION del NODO 1, ¿desea reemplazarlo?"});
    EXPECT_TRUE(mensajes.Textos().empty());
    EXPECT_EQ(Valores(), (std::vector<std::string>{"00:00=5", "00:15=6"}));
    // "Sí" leaves one series, the new one.
    Crear(b, "BtnSi");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"La serie ha sido creada"});
    // The old series had two values and the new one has one, so a leftover "00:15=6" would show
    // that they had been merged.
    EXPECT_EQ(Valores(), std::vector<std::string>{"00:00=7"});
    // A bad file after "Sí" leaves the old one.
    mensajes.Limpiar();
    // The first line is good and the second is not. A reader that stored values as it went would
    // leave "00:00=9" behind, so the old "00:00=7" proves that the whole file is read before
    // replacing.
    Crear(Escribir("c.val", "00:00\t9\r\nx\r\n"), "BtnSi");
    EXPECT_EQ(mensajes.Errores().size(), 1u);
    EXPECT_EQ(Valores(), std::vector<std::string>{"00:00=7"});
}

TEST_F(CrearSerie, CancelCloses) {
    // Queued first, because MostrarModal returns only once the window has closed.
    ventanas.Actuar([](QDialog& ventana) { QTest::mouseClick(&Hijo<QPushButton>(ventana, "BtnCancelar"), Qt::LeftButton); });
    EXPECT_EQ(ventanas.MostrarModal(*forma), QDialog::Rejected);
    EXPECT_FALSE(forma->isVisible());
}

}  // namespace
