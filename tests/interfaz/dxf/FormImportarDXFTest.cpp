/*
 * Opens drawings in the DXF import form, edits the layer grid through scripted popups, and checks
 * both the layers behind it and the network an import leaves. Layers keep their values in
 * metre-based units, while the cells show them in the units selected on gui, so edits convert one
 * way and redraws the other. Popup and file answers are queued before the click that needs them.
 * Grid rows 0 and 1 hold titles and units, so layer i sits in row i + 2, and cells are addressed
 * column first. The later tests start with an open network to see when an import replaces it.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <set>

#include "interfaz/dxf/FormImportarDXF.h"
#include "interfaz/dxf/FrameListaLayers.h"
#include "interfaz/dxf/UnidadesCapas.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "persistencia/LectorArchivosDXF.h"
#include "tests/interfaz/PruebaVentanas.h"
#include "tests/persistencia/DibujoDXF.h"

namespace {

const char* const kNinguno = "< Ningún Archivo Seleccionado >";

class FormImportarDXF : public PruebaVentanas {
protected:
    // The reader is a shared instance that holds the open drawing; without destroying it, one
    // test's layers would still be loaded in the next.
    ~FormImportarDXF() override { TLectorArchivosDXF::Destroy(); }

    // Layers "0", "RED_100mm_pvc" and "RIEGO_150mm_pe" in metres; one line in each named layer.
    std::string DibujoDosCapas() {
        return carpeta.Escribir("red.dxf", Dibujo()
                                               .Unidades(6)
                                               .Capas({"0", "RED_100mm_pvc", "RIEGO_150mm_pe"})
                                               .Entidades()
                                               .Linea("RED_100mm_pvc", 0, 0, 100, 0)
                                               .Linea("RIEGO_150mm_pe", 100, 0, 100, 50)
                                               .Fin());
    }

    // A form on the drawing, opened as the main window opens it, in the given units.
    std::unique_ptr<TFormImportarDXF> Abrir(const std::string& Archivo, const char* Diametro = "Milimetros",
                                            const char* Longitud = "Metros") {
        auto f = std::make_unique<TFormImportarDXF>(servicios, nullptr);
        // The file is opened first, then the units are set, then MostrarCapas fills the grid.
        // Cells are written in the units in force at that call, so a unit set on gui later does
        // not show until the grid is filled again.
        f->AbrirArchivo(Archivo);
        gui.SetUnidadVariable("TUBO", "DIAMETRO", Diametro);
        gui.SetUnidadVariable("TUBO", "LONGITUD", Longitud);
        f->MostrarCapas();
        f->show();
        return f;
    }

    static TStringGrid& Grid(QWidget& f) { return Hijo<TStringGrid>(f, "StringGridLayers"); }

    static std::vector<std::string> Fila(TStringGrid& grid, int fila) {
        std::vector<std::string> celdas;
        for (int c = 0; c < grid.ColCount(); ++c) celdas.push_back(grid.Celda(c, fila));
        return celdas;
    }

    TDXFLayer& Capa(int i) { return *gui.GetLayersDXF().at(i); }

    // Scripts the choice popup to take the item.
    void Elegir(const std::string& item) {
        // The script runs later, when the popup opens, so it keeps its own copy of the text; a
        // reference could outlive the argument.
        ventanas.Actuar([item](QDialog& v) {
            auto& combo = Hijo<QComboBox>(v, "CmbUnidades");
            combo.setCurrentIndex(combo.findText(QString::fromStdString(item)));
            QTest::keyClick(&combo, Qt::Key_Return);
        });
    }
    // Scripts the text popup: types the text, then the key.
    void Teclear(const std::string& texto, Qt::Key tecla = Qt::Key_Return) {
        ventanas.Actuar([texto, tecla](QDialog& v) {
            auto& e = Hijo<QLineEdit>(v, "EditValor");
            // Empties the box first, since keys are added to the text the popup opened with.
            e.clear();
            QTest::keyClicks(&e, QString::fromStdString(texto));
            QTest::keyClick(&e, tecla);
        });
    }
    static void Pulsar(QWidget& f, const char* boton) { QTest::mouseClick(&Hijo<QPushButton>(f, boton), Qt::LeftButton); }
};

TEST_F(FormImportarDXF, LayersShownInTheDisplayUnitsTheFirstLayerZeroOff) {
    const std::string dxf = DibujoDosCapas();
    auto f = Abrir(dxf);
    // Set straight on the layers in metres, so the form knows nothing of it until MostrarCapas is
    // called again.
    Capa(1).SetKm(0.0831);
    Capa(2).SetRugosidad(1.23456789e-4);
    gui.SetUnidadVariable("TUBO", "RUGOSIDAD", "Milimetros");
    f->MostrarCapas();
    EXPECT_EQ(f->windowTitle(), "Importar red desde archivo DXF");
    TStringGrid& grid = Grid(*f);
    EXPECT_EQ(Fila(grid, 0), (std::vector<std::string>{"NOMBRE", "ACTIVA", "DIAMETRO", "RUGOSIDAD", "km UNITARIO"}));
    EXPECT_EQ(Fila(grid, 1), (std::vector<std::string>{"", "", "Milimetros", "Milimetros", "1/Metros"}));
    ASSERT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(Fila(grid, 2)[0], "0");
    EXPECT_EQ(Fila(grid, 2)[1], "No");
    EXPECT_FALSE(Capa(0).GetImportar());
    // The diameters equal the figure in each layer's name, the drawing giving no other. The
    // roughness of 0.0015 mm is 1.5e-6 m, the value the roughness popup gives for PVC.
    EXPECT_EQ(Fila(grid, 3), (std::vector<std::string>{"RED_100mm_pvc", "Sí", "100", "0.0015", "0.0831"}));
    // 1.23456789e-4 m is 0.123456789 mm, and the cell shows it with six significant digits.
    EXPECT_EQ(Fila(grid, 4), (std::vector<std::string>{"RIEGO_150mm_pe", "Sí", "150", "0.123457", "0"}));
    EXPECT_EQ(Hijo<QLineEdit>(*f, "EditArchivoDXF").text().toStdString(), dxf);
    EXPECT_EQ(Hijo<QLineEdit>(*f, "EditArchivoPlano").text().toStdString(), kNinguno);
    EXPECT_NE(Hijo<QPlainTextEdit>(*f, "Memo").toPlainText().indexOf("Seleccione las capas"), -1);
    QCoreApplication::processEvents();
    GuardarPantalla(*f, "FormImportarDXF");
}

TEST(UnidadesCapas, ValuesReExpressedThroughTheInternalUnit) {
    // This test has no fixture, so it makes sure a Qt application exists and puts the shared units
    // back itself at the end.
    AsegurarAplicacion();
    TControlGUI& gui = TControlGUI::GetInstance();
    gui.SetUnidadVariable("TUBO", "DIAMETRO", "Milimetros");
    EXPECT_EQ(UnidadesCapas::Mostrado(gui, UnidadesCapas::kDiametro, 0.1), 100);
    // 100 mm is 0.1 m, which is 3.937 inches. Besides returning the number, the call changes the
    // unit on gui, as the next line checks.
    EXPECT_DOUBLE_EQ(UnidadesCapas::Reexpresar(gui, UnidadesCapas::kDiametro, 100, "Milimetros", "Pulgadas"), 3.937);
    EXPECT_EQ(gui.GetUnidadVariable("TUBO", "DIAMETRO"), "Pulgadas");
    gui.SetUnidadVariable("TUBO", "LONGITUD", "Kilometros");
    // This coefficient is per unit of length, so it converts the opposite way to a length: 0.0831
    // per metre times 1000 is 83.1 per kilometre. Its unit follows the one set for "LONGITUD".
    EXPECT_DOUBLE_EQ(UnidadesCapas::Mostrado(gui, UnidadesCapas::kKm, 0.0831), 83.1);
    EXPECT_DOUBLE_EQ(UnidadesCapas::Interno(gui, UnidadesCapas::kKm, 83.1), 0.0831);
    // Zero must stay exactly zero in both directions; a conversion that went through the
    // reciprocal would divide by zero.
    EXPECT_EQ(UnidadesCapas::Mostrado(gui, UnidadesCapas::kKm, 0), 0);
    EXPECT_EQ(UnidadesCapas::Interno(gui, UnidadesCapas::kKm, 0), 0);
    EXPECT_DOUBLE_EQ(UnidadesCapas::Reexpresar(gui, UnidadesCapas::kKm, 83.1, "Kilometros", "Metros"), 0.0831);
    gui.SetUnidadVariable("TUBO", "RUGOSIDAD", "Metros");
    EXPECT_DOUBLE_EQ(UnidadesCapas::Reexpresar(gui, UnidadesCapas::kRugosidad, 0.0000015, "Metros", "Milimetros"), 0.0015);
    TControlVariable::GetInstance().Restablecer();
}

TEST_F(FormImportarDXF, RowOneUnitsReExpressTheColumn) {
    auto f = Abrir(DibujoDosCapas());
    TStringGrid& grid = Grid(*f);
    Capa(1).SetKm(0.0831);
    f->MostrarCapas();
    Elegir("Pulgadas");
    // Column 2, row 1 is the unit cell of the diameters. Choosing inches there rewrites the cells
    // below, 150 mm becoming 5.906, while the layers stay in metres.
    PulsarCelda(grid, 2, 1);
    EXPECT_EQ(grid.Celda(2, 1), "Pulgadas");
    EXPECT_EQ(grid.Celda(2, 3), "3.937");
    EXPECT_EQ(grid.Celda(2, 4), "5.906");
    EXPECT_DOUBLE_EQ(Capa(1).GetDiametro(), 0.1) << "the layer keeps its value";
    EXPECT_EQ(gui.GetUnidadVariable("TUBO", "DIAMETRO"), "Pulgadas");

    std::vector<std::string> unidades;
    // Notes the choices offered before taking one. Capturing by reference works because the script
    // runs inside the PulsarCelda call below, while unidades still exists.
    ventanas.Actuar([&](QDialog& v) {
        auto& combo = Hijo<QComboBox>(v, "CmbUnidades");
        for (int i = 0; i < combo.count(); ++i) unidades.push_back(combo.itemText(i).toStdString());
        combo.setCurrentIndex(combo.findText("1/Kilometros"));
        QTest::keyClick(&combo, Qt::Key_Return);
    });
    PulsarCelda(grid, 4, 1);
    // Without this check the loop after it would pass on an empty list without testing anything.
    ASSERT_FALSE(unidades.empty());
    for (const std::string& u : unidades) EXPECT_EQ(u.rfind("1/", 0), 0u) << u;
    EXPECT_EQ(grid.Celda(4, 1), "1/Kilometros");
    EXPECT_EQ(grid.Celda(4, 3), "83.1");
    EXPECT_EQ(grid.Celda(4, 4), "0");
    // Choosing a unit for the coefficient sets the pipe's length unit, dropping the "1/" prefix.
    EXPECT_EQ(gui.GetUnidadVariable("TUBO", "LONGITUD"), "Kilometros");
    EXPECT_DOUBLE_EQ(Capa(1).GetKm(), 0.0831);
    EXPECT_TRUE(mensajes.Textos().empty());
}

TEST_F(FormImportarDXF, LayerCellsEditTheLayers) {
    auto f = Abrir(DibujoDosCapas(), "Milimetros", "Kilometros");
    TStringGrid& grid = Grid(*f);
    Elegir("No");
    PulsarCelda(grid, 1, 3);
    EXPECT_EQ(grid.Celda(1, 3), "No");
    EXPECT_FALSE(Capa(1).GetImportar());
    Elegir("Sí");
    PulsarCelda(grid, 1, 2);
    EXPECT_TRUE(Capa(0).GetImportar());

    struct Caso {
        const char* tecleado;
        std::string mensaje;
    };
    // "-1" is a number but negative, and "abc" is no number, so the messages differ; in both cases
    // the cell and the layer keep the 100 mm they had.
    for (const Caso& c : {Caso{"-1", "El valor de la celda debe ser positivo."},
                          Caso{"abc", "El valor de la celda debe ser numérico."}}) {
        mensajes.Limpiar();
        Teclear(c.tecleado);
        PulsarCelda(grid, 2, 3);
        EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{c.mensaje});
        EXPECT_EQ(grid.Celda(2, 3), "100");
        EXPECT_DOUBLE_EQ(Capa(1).GetDiametro(), 0.1);
    }
    mensajes.Limpiar();
    Teclear("250");
    PulsarCelda(grid, 2, 3);
    EXPECT_EQ(grid.Celda(2, 3), "250");
    EXPECT_DOUBLE_EQ(Capa(1).GetDiametro(), 0.25);
    Teclear("5");
    PulsarCelda(grid, 4, 3);
    EXPECT_EQ(grid.Celda(4, 3), "5");
    EXPECT_DOUBLE_EQ(Capa(1).GetKm(), 0.005) << "5 per kilometre is 0.005 per metre";

    // A typed key starts the text popup with that key; the arrows step between layer rows and
    // stop at the first and the last.
    const auto pasos = [&](Qt::Key tecla, const char* primera) {
        std::vector<std::string> iniciales;
        grid.SetCeldaActual(2, 3);
        // Two scripts are queued because the arrow closes the first popup and opens another on the
        // neighbouring row. Each records the text its popup opened with before pressing the arrow.
        for (int k = 0; k < 2; ++k)
            ventanas.Actuar([&iniciales, tecla](QDialog& v) {
                auto& e = Hijo<QLineEdit>(v, "EditValor");
                iniciales.push_back(e.text().toStdString());
                QTest::keyClick(&e, tecla);
            });
        QTest::keyClick(&grid, primera[0]);
        return iniciales;
    };
    // From row 3, "8" opens the first popup, Down stores it and opens row 4 with its "150", and
    // Down there ends at the last layer.
    EXPECT_EQ(pasos(Qt::Key_Down, "8"), (std::vector<std::string>{"8", "150"}));
    EXPECT_EQ(grid.Celda(2, 3), "8");
    EXPECT_EQ(grid.Row(), 4);
    // The same going up: "9" replaces the 8 in row 3, and row 2 opens with the "0" of the first
    // layer, where Up stops.
    EXPECT_EQ(pasos(Qt::Key_Up, "9"), (std::vector<std::string>{"9", "0"}));
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_DOUBLE_EQ(Capa(1).GetDiametro(), 0.009);
    EXPECT_TRUE(mensajes.Errores().empty()) << mensajes.Errores().front();
    const auto abiertas = ventanas.Mostradas().size();
    QTest::keyClick(&grid, Qt::Key_Escape);
    PulsarCelda(grid, 0, 1);
    EXPECT_EQ(ventanas.Mostradas().size(), abiertas) << "Escape and the title corner open nothing";
}

// The roughness cell opens the roughness popup: a material or a typed value goes into the cell
// in the display unit and onto the layer in metres; a refused value leaves both.
TEST_F(FormImportarDXF, RoughnessByMaterialOrTyped) {
    gui.SetUnidadVariable("TUBO", "RUGOSIDAD", "Milimetros");
    auto f = Abrir(DibujoDosCapas());
    TStringGrid& grid = Grid(*f);
    Capa(1).SetRugosidad(0.0001);
    f->MostrarCapas();
    const std::string otra = grid.Celda(3, 4);
    const auto material = [](const char* nombre) {
        return [nombre](QDialog& v) {
            auto& combo = Hijo<QComboBox>(v, "ComboBoxRugosidad");
            const int i = combo.findText(nombre);
            combo.setCurrentIndex(i);
            // setCurrentIndex from code does not emit activated, which Qt keeps for a choice made
            // by the user, so the signal is emitted by hand.
            emit combo.activated(i);
            QTest::keyClick(&combo, Qt::Key_Return);
        };
    };
    const auto tecleado = [](const char* texto) {
        return [texto](QDialog& v) {
            auto& e = Hijo<QLineEdit>(v, "EditRugosidad");
            e.setText(texto);
            QTest::keyClick(&e, Qt::Key_Return);
        };
    };
    struct Caso {
        TServicioVentanasGuion::TAccion accion;
        std::string celda;
        double capa;
        std::string error;
    };
    // The order matters: the two refused values expect the 0.25 mm left by the accepted one before
    // them, which is 2.5e-4 m on the layer.
    const Caso casos[] = {
        {material("PVC"), "0.0015", 1.5e-6, ""},
        {tecleado("0.25"), "0.25", 2.5e-4, ""},
        {tecleado("-1"), "0.25", 2.5e-4, "La rugosidad debe ser mayor a 0"},
        {tecleado("abc"), "0.25", 2.5e-4, "La rugosidad debe ser un valor numérico"},
    };
    for (const Caso& c : casos) {
        mensajes.Limpiar();
        ventanas.Actuar(c.accion);
        PulsarCelda(grid, 3, 3);
        EXPECT_EQ(grid.Celda(3, 3), c.celda);
        EXPECT_DOUBLE_EQ(Capa(1).GetRugosidad(), c.capa) << c.celda;
        EXPECT_EQ(mensajes.Errores(), c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error});
    }
    EXPECT_EQ(grid.Celda(3, 4), otra) << "the other layer keeps its roughness";
}

TEST_F(FormImportarDXF, ActDesSwitchesEveryLayer) {
    auto f = Abrir(DibujoDosCapas());
    auto& boton = Hijo<QPushButton>(*f, "BtnActDes");
    EXPECT_EQ(boton.text(), "Desactivar Todas");
    EXPECT_EQ(boton.toolTip(), "Desactiva todas las capas");
    Pulsar(*f, "BtnActDes");
    EXPECT_EQ(boton.text(), "Activar Todas");
    EXPECT_EQ(boton.toolTip(), "Activa todas las capas");
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Capa(i).GetImportar());
        EXPECT_EQ(Grid(*f).Celda(1, i + 2), "No");
    }
    Pulsar(*f, "BtnActDes");
    EXPECT_EQ(boton.text(), "Desactivar Todas");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Grid(*f).Celda(1, i + 2), "Sí");
    // Layer "0" was off when the drawing opened, so switching back on does not restore the earlier
    // choice; it turns that layer on too.
    EXPECT_TRUE(Capa(0).GetImportar());
}

TEST_F(FormImportarDXF, FileButtons) {
    const std::string dxf = DibujoDosCapas();
    auto f = Abrir(carpeta.Escribir("red.txt", "x"));
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"Por favor cargar un archivo DXF."});
    EXPECT_EQ(Grid(*f).RowCount(), 2);

    // Prepares the answer for the next file dialog. A dialog with no answer prepared counts as
    // cancelled, as further down.
    dialogos.Responder(TArchivoElegido{dxf, 1});
    Pulsar(*f, "BtnExaminarDXF");
    ASSERT_EQ(dialogos.Peticiones().size(), 1u);
    EXPECT_EQ(dialogos.Peticiones()[0].peticion.filtro, "Archivo DXF (*.dxf)|*.dxf|");
    EXPECT_EQ(Grid(*f).RowCount(), 5);
    EXPECT_TRUE(Hijo<QWidget>(*f, "FrameListaLayers").isVisible());
    EXPECT_TRUE(Hijo<QPushButton>(*f, "BtnImportar").isEnabled());

    Pulsar(*f, "BtnQuitarDXF");
    EXPECT_EQ(Hijo<QLineEdit>(*f, "EditArchivoDXF").text().toStdString(), kNinguno);
    EXPECT_FALSE(Hijo<QWidget>(*f, "FrameListaLayers").isVisible());
    EXPECT_FALSE(Hijo<QPushButton>(*f, "BtnImportar").isEnabled());
    EXPECT_EQ(Hijo<QPushButton>(*f, "BtnExaminarDXF").text(), "Cargar");
    EXPECT_EQ(Hijo<QPushButton>(*f, "BtnExaminarDXF").toolTip(), "Haga click para cargar un archivo DXF");
    Pulsar(*f, "BtnExaminarDXF");  // cancelled
    EXPECT_EQ(Hijo<QPushButton>(*f, "BtnExaminarDXF").text(), "Cargar");

    auto& texto = Hijo<QPushButton>(*f, "BtnExaminarTextoPlano");
    EXPECT_EQ(texto.text(), "Cargar");
    Pulsar(*f, "BtnExaminarTextoPlano");  // cancelled
    EXPECT_EQ(dialogos.Peticiones().back().peticion.filtro, "Tabla en un archivo de texto plano (*.txt)|*.txt|");
    EXPECT_EQ(texto.text(), "Cambiar");
    EXPECT_EQ(texto.toolTip(), "Haga click para cambiar archivo de texto");
    EXPECT_EQ(Hijo<QLineEdit>(*f, "EditArchivoPlano").text().toStdString(), kNinguno);
    // The file itself is not written here: choosing it just records the path. Whether it exists
    // comes up at import time.
    dialogos.Responder(TArchivoElegido{carpeta.Ruta("cotas.txt"), 1});
    Pulsar(*f, "BtnExaminarTextoPlano");
    EXPECT_EQ(Hijo<QLineEdit>(*f, "EditArchivoPlano").text().toStdString(), carpeta.Ruta("cotas.txt"));
    Pulsar(*f, "BtnQuitarTXT");
    EXPECT_EQ(Hijo<QLineEdit>(*f, "EditArchivoPlano").text().toStdString(), kNinguno);
    EXPECT_EQ(texto.text(), "Cargar");
    EXPECT_EQ(texto.toolTip(), "Haga click para cargar un archivo de texto");
}

class ImportarDXF : public FormImportarDXF {
protected:
    // The network open before the import: reservoir E1 and junction N1 joined by T1.
    void RedAnterior() {
        gui.AddEmbalse("E1", false, 0, 0, 90, 100);
        gui.AddNodo("N1", false, 100, 0, 10, 1);
        gui.AddTubo("T1", "E1", "N1", 0.3, 100, 0.0001, 0, false);
        // The name is set so that a test can tell whether the import took over the network or left
        // it as it was.
        gui.SetNombreArchivo("anterior.red");
    }
    void ElegirTabla(TFormImportarDXF& f, const std::string& Ruta) {
        dialogos.Responder(TArchivoElegido{Ruta, 1});
        Pulsar(f, "BtnExaminarTextoPlano");
    }
};

TEST_F(ImportarDXF, ATableNotEndingInTxtIsRefused) {
    RedAnterior();
    auto f = Abrir(DibujoDosCapas());
    ElegirTabla(*f, carpeta.Escribir("cotas.csv", "1\t10\n"));
    Pulsar(*f, "BtnImportar");
    EXPECT_EQ(mensajes.Textos(), (std::vector<std::string>{"Debe ser un archivo con extensión TXT.",
                                                           "Formato de archivo de texto no válido."}));
    // The one junction is N1, so the open network was not replaced. E1 is counted apart, as a
    // reservoir.
    EXPECT_EQ(gui.GetNumeroNodos(), 1);
    EXPECT_TRUE(f->isVisible());
    Pulsar(*f, "BtnCancelar");
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_TRUE(gui.GetLayersDXF().empty()) << "the reader is freed on closing";
}

TEST_F(ImportarDXF, PipesOfTheActiveLayersWithTheGridsValues) {
    RedAnterior();
    const std::string dxf = DibujoDosCapas();
    auto f = Abrir(dxf);
    TStringGrid& grid = Grid(*f);
    // Row 4 is switched off and row 3 given 200 mm and 0.02 per metre, so the import must yield
    // one pipe with these values and leave out the other line.
    Elegir("No");
    PulsarCelda(grid, 1, 4);
    Teclear("200");
    PulsarCelda(grid, 2, 3);
    Teclear("0.02");
    PulsarCelda(grid, 4, 3);
    Pulsar(*f, "BtnImportar");
    EXPECT_TRUE(mensajes.Textos().empty()) << mensajes.Textos().front();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(gui.GetNumeroTubos(), 1);
    EXPECT_EQ(gui.GetNumeroNodos(), 2);
    const std::string tubo = gui.GetIDTubo(1);
    // Values are returned in the selected unit; without the change to metres the diameter would
    // read 200.
    gui.SetUnidadVariable("TUBO", "DIAMETRO", "Metros");
    EXPECT_DOUBLE_EQ(gui.GetValorVariable("TUBO", "DIAMETRO", tubo), 0.2);
    EXPECT_DOUBLE_EQ(gui.GetValorVariable("TUBO", "COEF_MENORES", tubo), 2) << "0.02 per metre over 100 m";
    EXPECT_EQ(gui.GetNombreArchivo(), dxf);
    EXPECT_TRUE(gui.GetLayersDXF().empty()) << "the reader was freed";
}

TEST_F(ImportarDXF, AnElevationTableSetsTheJunctionsOrLeavesTheOpenNetwork) {
    RedAnterior();
    auto f = Abrir(DibujoDosCapas());
    ElegirTabla(*f, carpeta.Ruta("falta.txt"));
    Pulsar(*f, "BtnImportar");
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"No se pudieron importar las entidades del archivo DXF \"" +
                                                           Hijo<QLineEdit>(*f, "EditArchivoDXF").text().toStdString() +
                                                           "\": El archivo de texto especificado no existe."});
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Grid(*f).RowCount(), 5) << "the layers stay";
    EXPECT_EQ(gui.GetNumeroNodos(), 1);
    EXPECT_EQ(gui.GetNombreArchivo(), "anterior.red");

    // The same form is used again after the failure. The two lines meet at (100, 0), so they give
    // three junctions, and the table names a point with its x, y and elevation for each.
    ElegirTabla(*f, carpeta.Escribir("cotas.txt", "P1\t0\t0\t55\r\nP2\t100\t0\t60\r\nP3\t100\t50\t65\r\n"));
    Pulsar(*f, "BtnImportar");
    EXPECT_FALSE(f->isVisible());
    // A multiset compares the elevations whatever the order in which the junctions were numbered.
    std::multiset<double> cotas;
    gui.SetUnidadVariable("NODO", "Z", "Metros");
    for (int i = 1; i <= gui.GetNumeroNodos(); ++i) cotas.insert(gui.GetValorVariable("NODO", "Z", gui.GetIDNodo(i)));
    EXPECT_EQ(cotas, (std::multiset<double>{55, 60, 65}));
}

}  // namespace
