// The main window: its start, captions and names, the log, the file commands with their
// questions, the run messages, the map extent, the views and the programs it starts.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QLineEdit>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <fstream>

#include "interfaz/graficos/Chart3D.h"
#include "interfaz/graficos/ChartVisualizacion.h"
#include "interfaz/principal/FormPreguntarUsuarioClave.h"
#include "interfaz/principal/FormRangoCoordenadas.h"
#include "interfaz/principal/Rotacion.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "tests/interfaz/principal/PruebaPrincipal.h"

namespace {

// Answers queued with ventanas.Responder() for the save and replace questions. They are separate
// from QDialog::Accepted and QDialog::Rejected, which the extended-period tests queue for forms.
constexpr int kSi = 6, kNo = 7, kCancelar = 2;

// The exact text one start writes while the clock reads 09:05: seven lines, each ended by \r\n,
// with TrackBarNodos both third and last. Tests compare it as a whole, so a change in the order or
// number of slider updates at start must be repeated here.
const char* const kArranque =
    "(09:05): TrackBarIntensidad\r\n(09:05): TrackBarVelRotacion\r\n(09:05): TrackBarNodos\r\n"
    "(09:05): TrackBarTuberias\r\n(09:05): TrackBarAnchoFlechas\r\n(09:05): TrackBarAltoFlechas\r\n"
    "(09:05): TrackBarNodos\r\n";

// Types the login and accepts it.
TServicioVentanasGuion::TAccion Login(const std::string& Usuario, const std::string& Clave) {
    // The strings are captured by copy because the action runs later, when the dialog is shown; by
    // then the temporaries passed to Login are gone.
    return [=](QDialog& Forma) {
        // keyClicks adds to the text already in the field, so this action suits only a form whose
        // fields are still empty. A second login in the same window has to accept the kept texts
        // instead.
        QTest::keyClicks(Forma.findChild<QLineEdit*>("EditUsuario"), QString::fromStdString(Usuario));
        QTest::keyClicks(Forma.findChild<QLineEdit*>("MaskEditClave"), QString::fromStdString(Clave));
        Forma.findChild<QPushButton*>("BtnAceptar")->click();
    };
}

// Adds two helpers to the shared fixture. A test first prepares files and the network, calls
// Crear() to build the window, queues the answers the next command will need, and only then
// presses the button.
class FormaInterfaz1Prueba : public PruebaPrincipal {
protected:
    // Leaves a two-node network on disk and an empty one in gui, then returns the file's path.
    // Because gui is emptied, a later count of 2 nodes can only come from reading the file.
    std::string RedGuardada(const std::string& Nombre) {
        Cadena(2, 10);
        gui.SaveToTextFile(Ruta(Nombre));
        gui.NuevaRed();
        return Ruta(Nombre);
    }
    // findChild returns null for an unknown name and the callers use the result at once, so the
    // name must match the widget's object name exactly.
    QTabWidget* Pestanas(const char* Nombre) const { return ventana->findChild<QTabWidget*>(Nombre); }
};

TEST_F(FormaInterfaz1Prueba, ArrancaConLasSieteLineasDelLogYElPanelOculto) {
    Crear();
    EXPECT_EQ(LeerLog(), kArranque);
    EXPECT_EQ(ventana->windowTitle(), "Nalvo 2019");
    EXPECT_TRUE(ventana->findChild<QWidget*>("PanelHerramientas")->isHidden());
    EXPECT_FALSE(Boton("BtnMostrarHerramientas")->isHidden());
    // These four commands work on the results of a run, so they start disabled; the calculation
    // tests below check which run enables which.
    for (const char* b : {"ButtonConcetracionEstable", "ButtonEdadAguaEstable", "ButtonHoraVisualizacion",
                          "ButtonCalidadAgua"})
        EXPECT_FALSE(Boton(b)->isEnabled()) << b;
    EXPECT_TRUE(Boton("BtnSeleccionar")->isChecked());
    // The values gui and the rotation hold once the start has finished, with no slider moved by
    // the test.
    EXPECT_EQ(gui.GetTamanoNodos(), 5);
    EXPECT_EQ(gui.GetGrosorTuberias(), 1);
    EXPECT_EQ(gui.GetAnchoFlechas(), 5);
    EXPECT_EQ(gui.GetAltoFlechas(), 5);
    EXPECT_EQ(gui.GetIntensidadLuz(), 40);
    EXPECT_EQ(ventana->Rotacion().GetPaso(), 3);
    EXPECT_EQ(ventana->Rotacion().GetIntervalo(), 20);
    EXPECT_FALSE(ventana->Rotacion().GetActiva());
    EXPECT_EQ(ventana->Grafico3D().Escena().rotacion, 330);
    EXPECT_EQ(ventana->Grafico3D().Escena().elevacion, 345);
    EXPECT_TRUE(mensajes.Mensajes().empty());
    // A second start the same day appends.
    ventana.reset();
    // The first window is destroyed before this one is made, so both starts write to the same
    // day's log one after the other.
    Crear();
    // Two starts give 14 lines. A log opened by truncating would hold only the last seven.
    EXPECT_EQ(LeerLog(), std::string(kArranque) + kArranque);
    Pantalla("principal_inicio");
}

TEST_F(FormaInterfaz1Prueba, CadaAccionEsUnaLineaEscritaAlMomento) {
    Crear();
    reloj.FijarAhora({2026, 12, 15, 9, 5, 0});
    Pulsar("ButtonCalcularEstable");
    // The log is read while the window is still open, so a line kept in a buffer until closing
    // would be missed here. The text also marks where the next lines begin.
    const std::string tras = LeerLog();
    EXPECT_NE(tras.find("(09:05): ButtonCalcularEstable\r\n"), std::string::npos);
    // Moving the clock by one minute shows that the time is taken for each line and not once at
    // the start.
    reloj.FijarAhora({2026, 12, 15, 9, 6, 0});
    Pestanas("PageControlHerramientas")->setCurrentWidget(ventana->findChild<QWidget*>("TabSheetVer"));
    // A tab widget signals only a real change of page, so the test goes to TabSheetVer first and
    // then back; each change must give one line.
    Pestanas("PageControlHerramientas")->setCurrentWidget(ventana->findChild<QWidget*>("TabSheetCalculos"));
    EXPECT_EQ(LeerLog().substr(tras.size()),
              "(09:06): PageControlHerramientas: TabSheetVer\r\n"
              "(09:06): PageControlHerramientas: TabSheetCalculos\r\n");
}

TEST_F(FormaInterfaz1Prueba, UnLogQueNoSeAbreSeAvisaUnaVezYLaVentanaSigue) {
    // A plain file takes the name of the log folder, so no log can be created inside it. The
    // temporary stream closes at the end of the statement, before the window starts.
    std::ofstream(carpeta_ / "Log Interfaz") << "un archivo, no una carpeta";
    Crear();
    ASSERT_EQ(Errores().size(), 1u);
    // The error has to name the log file, whose date is written month-day-year: 15 December 2026
    // gives 12-15-2026.
    EXPECT_NE(Errores()[0].find("log_12-15-2026.txt"), std::string::npos);
    // This press would write another log line; the count staying at 1 shows that the failure is
    // not reported again.
    Pulsar("ButtonVerMarcas");
    EXPECT_EQ(Errores().size(), 1u);
}

TEST_F(FormaInterfaz1Prueba, UnLogQueNoSeEscribeSeAvisaUnaVezYLaOrdenSeCumple) {
    std::filesystem::create_directory(carpeta_ / "Log Interfaz");
    // Opening /dev/full succeeds but writing to it fails as on a full disk, so this reaches the
    // write error, unlike the previous test, where the file cannot be opened. The folder must
    // exist before the link can be made in it.
    std::filesystem::create_symlink("/dev/full", carpeta_ / "Log Interfaz" / "log_12-15-2026.txt");
    Crear();
    EXPECT_EQ(Errores().size(), 1u);
    // The start goes on after the failed writes: the slider values still reach gui.
    EXPECT_EQ(gui.GetIntensidadLuz(), 40);
    EXPECT_EQ(gui.GetTamanoNodos(), 5);
    Pulsar("ButtonVerMarcas");
    EXPECT_EQ(Errores().size(), 1u);
}

TEST_F(FormaInterfaz1Prueba, PestanasBotonesYNombres) {
    Crear();
    QTabWidget* herramientas = Pestanas("PageControlHerramientas");
    // Pairs of object name and caption in tab order. The loop compares by index, so a tab added or
    // moved in the window needs the same change at the same place here.
    const std::vector<std::pair<const char*, const char*>> pestanas = {
        {"TabSheetArchivo", "Archivar"},        {"TabSheetVer", "Ver"},
        {"TabSheetCalculos", "Calcular"},       {"TabSheetDiseno", "Editar"},
        {"TabSheetDisOptimizado", "Diseñar"},   {"TabSheetCalcularAvanzado", "Calcular (Avanzado)"},
        {"TabSheetBtn3D", "3D"}};
    // A fatal check, because the loop runs over the window's tabs and would read past the end of
    // the table if there were more of them.
    ASSERT_EQ(herramientas->count(), static_cast<int>(pestanas.size()));
    for (int i = 0; i < herramientas->count(); ++i) {
        EXPECT_EQ(herramientas->widget(i)->objectName(), pestanas[i].first);
        EXPECT_EQ(herramientas->tabText(i), QString::fromUtf8(pestanas[i].second));
    }
    // Index 5 is TabSheetCalcularAvanzado, and index 6 below is TabSheetBtn3D, which exists from
    // the start but is shown only while the 3D page is open.
    EXPECT_TRUE(herramientas->isTabVisible(5));
    EXPECT_TRUE(herramientas->isTabEnabled(5));
    EXPECT_FALSE(herramientas->isTabVisible(6));
    QTabWidget* visual = Pestanas("PageControlVisual");
    EXPECT_EQ(visual->tabText(0), "Mapa");
    EXPECT_EQ(visual->tabText(1), "3D");
    // Captions are compared exactly, accents and line breaks included; the table is UTF-8 and is
    // converted with fromUtf8 before the comparison.
    const std::vector<std::pair<const char*, const char*>> botones = {
        {"ButtonAbrir", "Abrir"},
        {"ButtonGuardar", "Guardar"},
        {"ButtonGuardarComo", "Guardar Como"},
        {"ButtonNuevo", "Nuevo"},
        {"ButtonImportar", "Importar"},
        {"ButtonExportar", "Exportar"},
        {"ButtonNalvo", "Nalvo"},
        {"ButtonVerMarcas", "Ver Marcas"},
        {"ButtonProporcion", "Proporción"},
        {"ButtonConfigurarVisualizacion", "Configurar Visualización"},
        {"ButtonDefinirCoordenadas", "Definir Coordenadas"},
        {"ButtonHoraVisualizacion", "Hora de la Visualización"},
        {"ButtonPropiedadesVisuales", "Propiedades Visuales"},
        {"ButtonCalcularEstable", "Calcular Estable"},
        {"ButtonCalcularExtendido", "Periodo Extendido"},
        {"ButtonCalidadAgua", "Calidad de Agua"},
        {"ButtonEdadAguaEstable", "Edad Agua Estable"},
        {"ButtonConcetracionEstable", "Concetración Estable"},
        {"ButtonCalcularLongitudes", "Calcular Longitudes"},
        {"ButtonCosto", "Costo"},
        {"ButtonVerTablas", "Ver Tablas"},
        {"ButtonGuardarResultados", "Guardar Resultados"},
        {"ButtonCalculadorHidrau", "Calculador\nHidráulico"},
        {"ButtonCambiarEcuaHidra", "Ecuación\nHidráulica"},
        {"BtnEditarRed", "Editar Red"},
        {"BtnEditarPatrones", "Editar Patrones"},
        {"BtnEditarCurvas", "Editar Curvas"},
        {"BtnEditarVertices", "Editar Vértices"},
        {"BtnEditarGrupos", "Editar Grupos"},
        {"BtnPropiedadesInsercion", "Prop. Inserción"},
        {"BtnEmbalse", "Embalse"},
        {"BtnTanque", "Tanque"},
        {"BtnValvula", "Válvula"},
        {"BtnBomba", "Bomba"},
        {"BtnInsMarcas", "Insertar Marcas"},
        {"BtnDefinirGrupo", "Definir Grupos"},
        {"ButtonOpus", "Opus"},
        {"ButtonDisenoRapido", "Diseño Rápido"},
        {"ButtonAlgoritmosGeneticos", "Algoritmos Genéticos"},
        {"ButtonSOGH", "SOGH"},
        {"ButtonBusquedaArmonia", "Búsqueda de Armonía"},
        {"ButtonAYDD", "Aumentar y Disminuir"},
        {"ButtonDibujarArbol", "Dibujar Árbol"},
        {"ButtonFractality", "Fractalidad"},
        {"ButtonTrasienteInverso", "Trasiente Inverso"},
        {"ButtonSectorizar", "Sectorizar"},
        {"ButtonRehabilitacion", "Rehabilitación"},
        {"ButtonCalibrar", "Calibrar"},
        {"ButtonIluminacion", "Iluminación"},
        {"ButtonColorFondo", "Fondo"},
        {"ButtonColorTubos", "Color Tubos"},
        {"ButtonRotacionAuto", "Rotación"},
    };
    for (const auto& [nombre, titulo] : botones) {
        QToolButton* boton = Boton(nombre);
        // Fatal, since the next line dereferences the button; the name in the message tells which
        // entry is missing.
        ASSERT_NE(boton, nullptr) << nombre;
        EXPECT_EQ(boton->text(), QString::fromUtf8(titulo)) << nombre;
    }
    // For these buttons only the existence of the object name is checked, not the caption.
    for (const char* nombre : {"ButtonEjes", "ButtonCurvas", "ButtonZoomIn", "ButtonZoomOut", "ButtonMoreDecimals",
                               "ButtonLessDecimals", "BtnBuscarElemento", "BtnNodo", "BtnInsTubo", "BtnSeleccionar",
                               "BtnEliminarElemento", "BtnMoverNodo", "ButtonRotarIzq", "ButtonRotarDer",
                               "BtnPortapapeles", "Image11", "Image10", "BtnOcultarHerramientas",
                               "ButtonMostrarHerramientas", "BtnFondoVisual"})
        EXPECT_NE(Boton(nombre), nullptr) << nombre;
    // The button must exist, as Boton() is dereferenced here, but it stays out of sight.
    EXPECT_TRUE(Boton("ButtonCriticality")->isHidden());
    for (const char* grupo : {"GroupBoxRotacionAuto", "GroupBoxIluminacion", "GroupBoxSuperficie", "GroupBoxTerreno",
                              "GroupBoxFondo", "GroupBoxPropVisuales"})
        EXPECT_NE(ventana->findChild<QGroupBox*>(grupo), nullptr) << grupo;
    EXPECT_EQ(ventana->findChild<QGroupBox*>("GroupBoxPropVisuales")->title(), "Propiedades Visuales");
    // findChildren searches all levels below the status bar, so any QLabel added inside it changes
    // this count.
    EXPECT_EQ(ventana->findChild<QStatusBar*>("StatusBarNalvo")->findChildren<QLabel*>().size(), 5);
    EXPECT_NE(ventana->findChild<ChartVisualizacion*>("ChartVisualizacion"), nullptr);
    EXPECT_NE(ventana->findChild<Chart3D*>("Chart3D"), nullptr);
    EXPECT_EQ(ventana->findChild<QTableWidget*>("StrGrEscalasSuperficie")->columnCount(), 96);
    // The field is compared with gui's current value instead of a fixed number, so a new default
    // does not break the test.
    EXPECT_EQ(ventana->findChild<QLineEdit*>("EditResolucionHorizontal")->text().toInt(),
              gui.GetResolucionHorizontal());
}

// From 1024 px on every tool button is as wide as its caption needs, on every tab; a row wider
// than the window scrolls sideways.
TEST_F(FormaInterfaz1Prueba, LosTitulosDeLosBotonesSeVenEnterosDesde1024) {
    Crear();
    QTabWidget* herramientas = Pestanas("PageControlHerramientas");
    for (const QSize pantalla : {QSize(1024, 768), QSize(1280, 800)}) {
        ventana->resize(pantalla);
        for (int i = 0; i < herramientas->count(); ++i) {
            // Hidden tabs, such as 3D while the map is open, are skipped because their buttons are
            // not laid out on screen.
            if (!herramientas->isTabVisible(i)) continue;
            herramientas->setCurrentIndex(i);
            // Resizing and changing the tab only post layout work; the events must be processed
            // before width() gives the final size.
            QApplication::processEvents();
            const auto botones = herramientas->widget(i)->findChildren<QToolButton*>();
            ASSERT_FALSE(botones.empty()) << i;
            for (QToolButton* b : botones) {
                // Layouts pass over hidden widgets, so the width of a hidden button says nothing
                // about its caption.
                if (b->isHidden()) continue;
                const QFontMetrics medidas(b->font());
                // A caption may have two lines, such as "Calculador\nHidráulico"; each is measured
                // alone because the button needs the width of the longest line, not of their sum.
                // A button without text gives one empty line of width 0 and passes with any
                // positive width.
                for (const QString& linea : b->text().split('\n'))
                    EXPECT_GT(b->width(), medidas.horizontalAdvance(linea))
                        << b->objectName().toStdString() << " at " << pantalla.width();
                // The text check alone would let an icon or the margins be cut; sizeHint() counts
                // these too.
                EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
            }
        }
        // Both pictures are taken on the same tab, whichever tab the loop ended on. The size goes
        // into the name, as in principal_1024x768.
        herramientas->setCurrentWidget(ventana->findChild<QWidget*>("TabSheetCalculos"));
        QApplication::processEvents();
        GuardarPantallaEn(*ventana,
                          "principal_" + std::to_string(pantalla.width()) + "x" + std::to_string(pantalla.height()),
                          pantalla);
    }
}

// A button whose form is not in the catalogue is off; registering its form turns it on.
// The catalogue starts empty here so that the test does not depend on the forms wired in.
TEST_F(FormaInterfaz1Prueba, CatalogoDeFormas) {
    Crear();
    EXPECT_TRUE(Boton("ButtonNalvo")->isEnabled());
    ventana->Catalogo() = TCatalogoFormas();
    // Changing the catalogue does not touch the buttons by itself; their state is worked out again
    // in this call, so it must follow each change.
    ventana->HabilitarFormas();
    EXPECT_FALSE(Boton("ButtonNalvo")->isEnabled());
    EXPECT_FALSE(Boton("ButtonOpus")->isEnabled());
    // Importing stays available with an empty catalogue, as the button does not depend on a
    // registered form.
    EXPECT_TRUE(Boton("ButtonImportar")->isEnabled());
    int preparada = 0;
    // The first function builds the form as a child of the window, which then owns it. The second
    // prepares the form, and the counter shows how often it runs.
    ventana->Catalogo().Registrar(
        "TFormDisenoOPUS", [](QWidget& Duenio) -> QDialog* { return new QDialog(&Duenio); },
        [&](QDialog&, const std::string&) { ++preparada; });
    ventana->HabilitarFormas();
    ASSERT_TRUE(Boton("ButtonOpus")->isEnabled());
    Pulsar("ButtonOpus");
    Pulsar("ButtonOpus");
    ASSERT_EQ(ventanas.Mostradas().size(), 2u);
    // The same pointer in both showings means that the form is built at the first press and kept
    // for the second.
    EXPECT_EQ(ventanas.Mostradas()[0].ventana, ventanas.Mostradas()[1].ventana);  // once
    // Preparation runs at each showing, so a reused form can be brought up to date before it
    // appears.
    EXPECT_EQ(preparada, 2);
    EXPECT_NE(LeerLog().find("ButtonOpus\r\n"), std::string::npos);
}

TEST_F(FormaInterfaz1Prueba, AcercaDeEstaEnElCatalogo) {
    Crear();
    Pulsar("ButtonNalvo");
    EXPECT_EQ(ventanas.Ultima()->windowTitle(), "Acerca de");
    EXPECT_NE(LeerLog().find("ButtonNalvo\r\n"), std::string::npos);
}

TEST_F(FormaInterfaz1Prueba, NuevoPreguntaSoloConNudosYCancelarNoCambiaNada) {
    Crear();
    // With no nodes there is nothing to save, so the command runs without a question.
    Pulsar("ButtonNuevo");
    EXPECT_TRUE(ventanas.Mostradas().empty());
    gui.AddNodo("N1", false, 0, 0, 0, 0);
    // The action runs inside the question when it appears, so the real dialog is used: its text is
    // checked and then its own button pressed. The node count afterwards shows that Button1
    // cancels.
    ventanas.Actuar([](QDialog& Dialogo) {
        EXPECT_EQ(Dialogo.findChild<QLabel*>("Label1")->text(), QString::fromUtf8("¿Desea guardar los cambios?"));
        Dialogo.findChild<QPushButton*>("Button1")->click();
    });
    Pulsar("ButtonNuevo");
    ASSERT_EQ(ventanas.Mostradas().size(), 1u);
    EXPECT_EQ(gui.GetNumeroNodos(), 1);
    // "No" discards the node without saving and lets the command go on.
    ventanas.Responder(kNo);
    Pulsar("ButtonNuevo");
    EXPECT_EQ(gui.GetNumeroNodos(), 0);
}

// "Sí" runs the command only once the network is saved.
TEST_F(FormaInterfaz1Prueba, SiGuardaAntesYUnGuardadoCanceladoOFallidoCancelaElComando) {
    Crear();
    gui.AddNodo("N1", false, 0, 0, 0, 0);
    ventanas.Responder(kSi);  // the save dialog is cancelled
    Pulsar("ButtonNuevo");
    EXPECT_EQ(gui.GetNumeroNodos(), 1);
    ventanas.Responder(kSi);
    // The folder does not exist, so the file cannot be created. Unlike the cancelled dialog before
    // it, this adds an error message, but both leave the node in place.
    dialogos.Responder(TArchivoElegido{Ruta("no/existe/x.red"), 1});  // the save fails
    Pulsar("ButtonNuevo");
    EXPECT_EQ(gui.GetNumeroNodos(), 1);
    EXPECT_EQ(Errores().size(), 1u);
    // The file exists beforehand with known contents, so that any writing to it can be seen.
    std::ofstream(Ruta("x.red")) << "viejo";
    // Window answers are used in the order they are queued: this one goes to the save question and
    // the kNo below to the replace question. The chosen name "x" becomes x.red, which is why the
    // existing file is noticed.
    ventanas.Responder(kSi);
    dialogos.Responder(TArchivoElegido{Ruta("x"), 1});
    ventanas.Responder(kNo);  // replace refused
    Pulsar("ButtonNuevo");
    EXPECT_EQ(gui.GetNumeroNodos(), 1);
    EXPECT_EQ(Leer(Ruta("x.red")), "viejo");
    ventanas.Responder(kSi);
    // There is no y.red yet, so no replace question comes and one window answer is enough. Only
    // this round both writes the file and empties the network.
    dialogos.Responder(TArchivoElegido{Ruta("y"), 1});
    Pulsar("ButtonNuevo");
    EXPECT_EQ(gui.GetNumeroNodos(), 0);
    EXPECT_TRUE(std::filesystem::exists(Ruta("y.red")));
}

TEST_F(FormaInterfaz1Prueba, AbrirGuardarYGuardarComo) {
    const std::string red = RedGuardada("x.red");
    Crear();
    dialogos.Responder(TArchivoElegido{red, 1});
    Pulsar("ButtonAbrir");
    ASSERT_EQ(dialogos.Peticiones().size(), 1u);
    EXPECT_EQ(dialogos.Peticiones()[0].peticion.filtro, "Archivos de NALVO (*.red)|*.red|");
    // The title carries the file's name without its folder.
    EXPECT_EQ(ventana->windowTitle(), "Nalvo 2019  -  x.red");
    EXPECT_EQ(gui.GetNumeroNodos(), 2);
    // Besides loading the nodes, opening must also build the map's series, or the network would be
    // there but not drawn.
    EXPECT_FALSE(gui.GetSeriesMapa().nodos->Puntos().empty());
    // With the file gone, finding it again after "Guardar" proves that it was written anew.
    std::filesystem::remove(red);
    Pulsar("ButtonGuardar");  // straight to x.red
    EXPECT_EQ(dialogos.Peticiones().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(red));
    // The name is given without an extension; the command adds ".red" and the title then follows
    // the new file.
    dialogos.Responder(TArchivoElegido{Ruta("otra"), 1});
    Pulsar("ButtonGuardarComo");
    EXPECT_TRUE(std::filesystem::exists(Ruta("otra.red")));
    EXPECT_EQ(ventana->windowTitle(), "Nalvo 2019  -  otra.red");
    dialogos.Responder(TArchivoElegido{Ruta("nada.red"), 1});
    // Two nodes are loaded, so opening another file first asks about saving; "No" moves on to
    // reading the missing file.
    ventanas.Responder(kNo);
    Pulsar("ButtonAbrir");
    ASSERT_EQ(Errores().size(), 1u);
    EXPECT_NE(Errores().back().find("No se pudo abrir el archivo: "), std::string::npos);
}

TEST_F(FormaInterfaz1Prueba, ImportarInpYGuardarPideNombre) {
    // The .inp file is written by gui itself, and the network is then emptied so that the two
    // nodes counted later come from the import.
    Cadena(2, 10);
    gui.EscribirInpPeriodoExtendido(Ruta("r.inp"));
    gui.NuevaRed();
    Crear();
    dialogos.Responder(TArchivoElegido{Ruta("falta.inp"), 1});
    Pulsar("ButtonImportar");
    // A missing file is reported as an ordinary message and not as an error, unlike in "Abrir".
    EXPECT_EQ(Textos().back(), "El archivo no existe");
    dialogos.Responder(TArchivoElegido{Ruta("r.inp"), 1});
    Pulsar("ButtonImportar");
    // The order of the entries fixes the index given with a chosen file: 1 is .inp, 2 is .mdb, 3
    // is .gdb and 4 is .dxf. Moving an entry changes the meaning of those numbers in the tests.
    EXPECT_EQ(dialogos.Peticiones().back().peticion.filtro,
              "Archivos de EPANET (*.inp)|*.inp|Archivos de Base de Datos ACCESS(*.mdb)|*.mdb|Archivos de Base de "
              "Datos InterBase(*.gdb)|*.gdb|Archivo DXF (*.dxf)|*.dxf|");
    EXPECT_EQ(gui.GetNumeroNodos(), 2);
    EXPECT_EQ(ventana->windowTitle(), "Nalvo 2019  -  r.inp");
    EXPECT_TRUE(ventana->GetMantenerProporcion());
    // An empty answer closes the file dialog without a choice; the request is still recorded,
    // which is what the test needs.
    dialogos.Responder(std::nullopt);
    Pulsar("ButtonGuardar");  // not a ".red": asks for a name
    EXPECT_TRUE(dialogos.Peticiones().back().guardar);
    // A drawing in pairs of lines, a group code and its value: it opens an ENTITIES section,
    // closes it with nothing inside and ends the file. That is enough for the reader to accept it.
    std::ofstream(Ruta("plano.dxf")) << "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n";
    ventanas.Responder(kNo);
    dialogos.Responder(TArchivoElegido{Ruta("plano.dxf"), 4});
    Pulsar("ButtonImportar");
    ASSERT_NE(ventanas.Ultima(), nullptr);
    // The class name is taken from the meta-object, so the test needs no header of the form. The
    // path in its field shows that the chosen file was passed on.
    EXPECT_STREQ(ventanas.Ultima()->metaObject()->className(), "TFormImportarDXF");
    EXPECT_EQ(ventanas.Ultima()->findChild<QLineEdit*>("EditArchivoDXF")->text().toStdString(), Ruta("plano.dxf"));
}

// An imported file whose pipes have several Hazen-Williams coefficients: the window says that
// the first one is used. An imported tank that fills during the day: the extended-period run
// ends with the tank warning, and its results enable the time chooser and the quality button.
TEST_F(FormaInterfaz1Prueba, ImportarInpMuestraSuAvisoYElTanqueLlenoDejaResultados) {
    Crear();
    const std::string datos = std::string(NALVO_TEST_DATA) + "/inp/";
    dialogos.Responder(TArchivoElegido{datos + "grid-8x9-pump-gpm.inp", 1});
    Pulsar("ButtonImportar");
    ASSERT_FALSE(Textos().empty());
    // rfind(text, 0) looks only at position 0, so a result of 0 means "starts with"; the rest of
    // the message is left free.
    EXPECT_EQ(Textos().back().rfind("Todos los tubos usan el coeficiente de Hazen-Williams C = 120 del primer tubo", 0),
              0u)
        << Textos().back();

    // Plain dialogs are enough here: the run depends only on the dialog's result, and the buttons
    // only on the class being registered.
    const auto fabrica = [](QWidget& Duenio) -> QDialog* { return new QDialog(&Duenio); };
    for (const char* clase : {"TFormDatosPeriodoExtendido", "TFormCalidadAguaExtendido", "TFormSeleccionTiempo"})
        ventana->Catalogo().Registrar(clase, fabrica);
    ventana->HabilitarFormas();
    dialogos.Responder(TArchivoElegido{datos + "tanque_lleno.inp", 1});
    Pulsar("ButtonImportar");
    ventanas.Responder(QDialog::Accepted);
    Pulsar("ButtonCalcularExtendido");
    // The text after << is evaluated only when the check fails, which means that the list has an
    // entry; so back() is never called on an empty list.
    EXPECT_TRUE(Errores().empty()) << Errores().back();
    ASSERT_FALSE(Textos().empty());
    // The message begins with the warning itself and not with the usual success line, yet the
    // results are kept and enable both buttons.
    EXPECT_EQ(Textos().back().rfind("ADVERTENCIA: A las ", 0), 0u) << Textos().back();
    EXPECT_TRUE(gui.GetPeriodoExtendido());
    EXPECT_TRUE(Boton("ButtonHoraVisualizacion")->isEnabled());
    EXPECT_TRUE(Boton("ButtonCalidadAgua")->isEnabled());
}

// Export and import through a database: the login is asked each time and keeps its texts; a
// cancelled login does nothing; "Guardar" after a database import asks for a name.
TEST_F(FormaInterfaz1Prueba, ExportarEImportarBaseDeDatosConElLogin) {
    Crear();
    Cadena(3, 10);
    // Index 2 selects the database format, so "base" becomes base.mdb.
    dialogos.Responder(TArchivoElegido{Ruta("base"), 2});
    Pulsar("ButtonExportar");  // login cancelled
    EXPECT_FALSE(std::filesystem::exists(Ruta("base.mdb")));
    // Each chosen file serves one request, so the same choice is queued again for the second try.
    dialogos.Responder(TArchivoElegido{Ruta("base"), 2});
    ventanas.Actuar(Login("ana", "secreta"));
    Pulsar("ButtonExportar");
    ASSERT_TRUE(std::filesystem::exists(Ruta("base.mdb"))) << (Errores().empty() ? "" : Errores().back());
    // The login form outlives its showing, and its fields can still be read after it was accepted.
    TFormPreguntarUsuarioClave* login = ventana->DialogoUsuario();
    EXPECT_EQ(login->GetUsuario(), "ana");
    EXPECT_EQ(login->GetClave(), "secreta");
    // Index 1 exports to an .inp file; no login is queued because this format needs none.
    dialogos.Responder(TArchivoElegido{Ruta("r"), 1});
    Pulsar("ButtonExportar");
    EXPECT_TRUE(std::filesystem::exists(Ruta("r.inp")));
    gui.NuevaRed();
    dialogos.Responder(TArchivoElegido{Ruta("base.mdb"), 2});
    // Only the accept button is pressed, as the fields still hold the earlier user and password;
    // typing them again would append to those texts.
    ventanas.Actuar([](QDialog& Forma) { Forma.findChild<QPushButton*>("BtnAceptar")->click(); });
    Pulsar("ButtonImportar");
    EXPECT_EQ(gui.GetNumeroNodos(), 3);
    EXPECT_TRUE(Errores().empty()) << Errores().back();
    dialogos.Responder(std::nullopt);
    Pulsar("ButtonGuardar");
    EXPECT_TRUE(dialogos.Peticiones().back().guardar);
}

TEST_F(FormaInterfaz1Prueba, MensajesDelCalculoEstable) {
    Crear();
    Cadena(12, 150);  // every junction above the reservoir's head
    Pulsar("ButtonCalcularEstable");
    ASSERT_FALSE(Textos().empty());
    const std::string texto = Textos().back();
    // The number of iterations is left open: the start of the message and its later part are
    // checked apart.
    EXPECT_EQ(texto.rfind("CALCULO EXITOSO\nIteraciones = ", 0), 0u) << texto;
    EXPECT_NE(texto.find("\nTiempo de Cálculo = 0 ms\nADVERTENCIA: Hay presiones negativas o nulas en los nodos: \n"),
              std::string::npos);
    int ids = 0;
    // Each listed id is followed by two spaces, as in "N1  ", so counting the pairs counts the
    // ids. The search goes on from p + 2 to step past the pair just found.
    for (std::size_t p = texto.find("  "); p != std::string::npos; p = texto.find("  ", p + 2)) ++ids;
    EXPECT_EQ(ids, 10);
    EXPECT_TRUE(Boton("ButtonConcetracionEstable")->isEnabled());
    EXPECT_TRUE(Boton("ButtonEdadAguaEstable")->isEnabled());
    // A steady run gives no series of times, so it enables the concentration and age buttons but
    // not the time chooser.
    EXPECT_FALSE(Boton("ButtonHoraVisualizacion")->isEnabled());
    Pulsar("ButtonEdadAguaEstable");
    EXPECT_EQ(Textos().back(), "Listo!\nTiempo = 0 ms");
    Pulsar("ButtonConcetracionEstable");
    EXPECT_EQ(Textos().back(), "Cálculo exitoso\nTiempo = 0 ms");
    Pantalla("principal_calculo");
}

// The reservoir's head is the junction's elevation: zero pressure is warned about too.
TEST_F(FormaInterfaz1Prueba, PresionNulaSeAvisa) {
    Crear();
    gui.AddEmbalse("E1", false, 0, 0, 90, 100);
    gui.AddNodo("N1", false, 100, 0, 100, 0);
    // The junction draws nothing, so there is no flow and no head loss in the pipe: the pressure
    // is 100 - 100 = 0. A test for values below zero alone would miss it.
    gui.AddTubo("T1", "E1", "N1", 0.3, 100, 0.0001, 0, false);
    Pulsar("ButtonCalcularEstable");
    ASSERT_FALSE(Textos().empty());
    EXPECT_NE(Textos().back().find("en los nodos: \nN1  "), std::string::npos) << Textos().back();
}

TEST_F(FormaInterfaz1Prueba, CambioDeEcuacion) {
    Crear();
    // The starting equation is set explicitly, so that the direction of the first change is known.
    gui.SetEcuacionFriccion("HAZEN-WILLIAMS");
    Pulsar("ButtonCambiarEcuaHidra");
    EXPECT_EQ(gui.GetEcuacionFriccion(), "DARCY-WEISSBACH");
    EXPECT_EQ(Textos(), std::vector<std::string>{"Se ha cambiado a ecuación hidraulica"});
    Pulsar("ButtonCambiarEcuaHidra");
    EXPECT_EQ(gui.GetEcuacionFriccion(), "HAZEN-WILLIAMS");
    // The change back to Hazen-Williams shows no message: the list still holds only the one from
    // the first press.
    EXPECT_EQ(Textos().size(), 1u);
    EXPECT_EQ(LeerLog(), kArranque);  // no log lines
}

TEST_F(FormaInterfaz1Prueba, UnionesDesconectadasSeListan) {
    Crear();
    Cadena(2, 10);
    // No pipe reaches this node, so the run has to report it as disconnected.
    gui.AddNodo("SOLO", false, 500, 500, 10, 0.001);
    Pulsar("ButtonCalcularEstable");
    ASSERT_FALSE(Textos().empty()) << (Errores().empty() ? "" : Errores().back());
    // The parts of this list are separated by \r and not \n, and the comparison is exact.
    EXPECT_NE(Textos().back().find("\rUniones: \rSOLO"), std::string::npos) << Textos().back();
}

TEST_F(FormaInterfaz1Prueba, DefinirCoordenadas) {
    Crear();
    gui.SetExtensionMapa(10.12345, 0, 500, 400);
    ventanas.Actuar([](QDialog& Forma) {
        // Fields show three decimals: 10.12345 appears as 10.123.
        EXPECT_EQ(Forma.findChild<QLineEdit*>("txtMinX")->text(), "10.123");
        // Text that is not a number is left in the field on purpose: cancelling must close the
        // form without checking it and without touching the title.
        Forma.findChild<QLineEdit*>("txtMinX")->setText("abc");
        Forma.findChild<QPushButton*>("BtnCancelar")->click();
    });
    Pulsar("ButtonDefinirCoordenadas");
    EXPECT_TRUE(Errores().empty());
    EXPECT_EQ(ventana->windowTitle(), "Nalvo 2019");
    ventanas.Actuar([](QDialog& Forma) { Forma.findChild<QPushButton*>("BtnAutoAjuste")->click(); });
    Pulsar("ButtonDefinirCoordenadas");
    double x1, y1, x2, y2;
    gui.GetExtensionMapa(x1, y1, x2, y2);
    // The network is empty, so there are no coordinates to fit and the extent falls back to 0 to
    // 1000 on both axes.
    EXPECT_EQ(std::vector<double>({x1, y1, x2, y2}), std::vector<double>({0, 0, 1000, 1000}));
    EXPECT_EQ(ventana->windowTitle(), QString::fromUtf8("Nalvo 2019 ( Red sin proporción ) "));
    // Setting the extent through the form gives up the fixed proportion, and the title says so.
    // The map's scene must take the same ranges as gui.
    EXPECT_FALSE(ventana->GetMantenerProporcion());
    const TEscenaMapa& mapa = ventana->Mapa().Escena();
    EXPECT_EQ(mapa.RangoX().maximo, 1000);
    EXPECT_EQ(mapa.RangoY().minimo, 0);
}

TEST_F(FormaInterfaz1Prueba, CambioDeResolucion) {
    Crear();
    ventana->CambioResolucion(1024, 1280);
    EXPECT_EQ(Textos().back(), "Resolución Cambiada: 1024 x 1280");
}

TEST_F(FormaInterfaz1Prueba, PaginasMapaY3DYTeclas) {
    Crear();
    QTabWidget* herramientas = Pestanas("PageControlHerramientas");
    QTabWidget* visual = Pestanas("PageControlVisual");
    const double inicial = ventana->Grafico3D().Escena().rotacion;
    // While the map is shown, the arrow keys must not turn the hidden 3D view.
    QTest::keyClick(ventana.get(), Qt::Key_Right);
    EXPECT_EQ(ventana->Grafico3D().Escena().rotacion, inicial);
    const std::size_t antes = LeerLog().size();
    visual->setCurrentWidget(ventana->findChild<QWidget*>("TabSheet3D"));
    // Opening the 3D page also changes the tool tab, but the exact comparison allows only the line
    // for the page the user chose.
    EXPECT_EQ(LeerLog().substr(antes), "(09:05): PageControlVisual: TabSheet3D\r\n");
    EXPECT_TRUE(herramientas->isTabVisible(6));
    EXPECT_EQ(herramientas->currentWidget()->objectName(), "TabSheetBtn3D");
    for (int i = 0; i < 3; ++i) QTest::keyClick(ventana.get(), Qt::Key_Right);
    // Each press turns the view by 5, so three presses add 15: from 330 to 345. One press to the
    // left then takes it back to 340.
    EXPECT_EQ(ventana->Grafico3D().Escena().rotacion, inicial + 15);
    QTest::keyClick(ventana.get(), Qt::Key_Left);
    EXPECT_EQ(ventana->Grafico3D().Escena().rotacion, inicial + 10);
    const double z = gui.GetZoom();
    const Chart3D& chart = ventana->Grafico3D();
    EXPECT_DOUBLE_EQ(z, chart.Escena().ZoomAjustado(0.9));
    // gui keeps the zoom with its decimals while the chart gets the whole part, so the two may
    // differ by less than 1.
    EXPECT_EQ(chart.Escena().zoom, std::trunc(z));
    Pantalla("principal_3d");
    visual->setCurrentWidget(ventana->findChild<QWidget*>("TabSheetVisualizacion"));
    EXPECT_FALSE(herramientas->isTabVisible(6));
    // Returning to the map hides the 3D tools, so another tab has to be made current; this is the
    // calculation tab.
    EXPECT_EQ(herramientas->currentWidget()->objectName(), "TabSheetCalculos");
}

TEST_F(FormaInterfaz1Prueba, ZoomDel3DYRuedaUnPasoPorMuesca) {
    Crear();
    Pestanas("PageControlVisual")->setCurrentIndex(1);
    // Chosen near the upper limit: one step in gives 950 * 1.1 = 1045, which is above 1000. The
    // chart stops at 1000 while gui keeps 950.
    gui.SetZoom(950);
    ventana->AcercarZoom();
    EXPECT_EQ(ventana->Grafico3D().Escena().zoom, 1000);
    EXPECT_EQ(gui.GetZoom(), 950);
    ventana->AlejarZoom();
    // The step out starts from gui's 950 and not from the chart's 1000: 950 * 0.9 = 855.
    EXPECT_NEAR(gui.GetZoom(), 855, 1e-9);
    EXPECT_EQ(ventana->Grafico3D().Escena().zoom, std::trunc(gui.GetZoom()));
    const QPointF centro = ventana->rect().center();
    // Qt gives the wheel's angle in eighths of a degree, so 120 is 15 degrees, one notch of a
    // common mouse.
    QWheelEvent rueda(centro, ventana->mapToGlobal(centro), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(ventana.get(), &rueda);
    // One notch must give one step, 855 * 1.1 = 940.5; handling the event twice would give about
    // 1034.6.
    EXPECT_NEAR(gui.GetZoom(), 855 * 1.1, 1e-9);
}

TEST_F(FormaInterfaz1Prueba, RotacionAutomaticaYPanel) {
    Crear();
    Pestanas("PageControlVisual")->setCurrentIndex(1);
    Pulsar("ButtonRotacionAuto");
    EXPECT_TRUE(ventana->Rotacion().GetActiva());
    EXPECT_EQ(ventana->Rotacion().GetPaso(), 3);
    // Turning the rotation on also opens the tool panel with its own group, and the other group in
    // the panel is hidden.
    EXPECT_FALSE(ventana->findChild<QWidget*>("PanelHerramientas")->isHidden());
    EXPECT_FALSE(ventana->findChild<QGroupBox*>("GroupBoxRotacionAuto")->isHidden());
    EXPECT_TRUE(ventana->findChild<QGroupBox*>("GroupBoxPropVisuales")->isHidden());
    const double antes = ventana->Grafico3D().Escena().rotacion;
    // One step is made directly instead of waiting for the timer, so the change is exactly the
    // step of 3.
    ventana->Rotacion().Paso();
    EXPECT_EQ(ventana->Grafico3D().Escena().rotacion, antes + 3);
    // Moving the slider changes the step while the rotation is running; no restart is needed.
    ventana->findChild<QSlider*>("TrackBarVelRotacion")->setValue(5);
    EXPECT_EQ(ventana->Rotacion().GetPaso(), 5);
    Pulsar("ButtonRotacionAuto");
    EXPECT_FALSE(ventana->Rotacion().GetActiva());
    Pulsar("BtnOcultarHerramientas");
    EXPECT_TRUE(ventana->findChild<QWidget*>("PanelHerramientas")->isHidden());
}

// The other programs start through the launcher after the save question; Nalvo closes only
// when they started.
TEST_F(FormaInterfaz1Prueba, IniciarVururedUYPelmar2b) {
    Crear();
    // The first start is made to fail. The network is empty, so no save question comes before it.
    lanzador.Responder({false, "No se encontró vururedu"});
    Pulsar("Image11");
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(Textos().back(), "No se encontró vururedu");
    gui.AddNodo("N1", false, 0, 0, 0, 0);
    ventanas.Responder(kCancelar);
    Pulsar("Image10");
    // The count is still 1, from the failed start: cancelling the question stops the command
    // before the launcher is reached.
    EXPECT_EQ(lanzador.Lanzamientos().size(), 1u);
    ventanas.Responder(kNo);
    // No launcher answer is queued this time and the start counts as successful, so the window
    // closes.
    Pulsar("Image10");
    ASSERT_EQ(lanzador.Lanzamientos().size(), 2u);
    EXPECT_EQ(lanzador.Lanzamientos()[0].programa, "vururedu");
    EXPECT_EQ(lanzador.Lanzamientos()[1].programa, "pelmar2b");
    EXPECT_FALSE(ventana->isVisible());
}

TEST_F(FormaInterfaz1Prueba, PropiedadesVisualesYCopiaDelMapa) {
    Crear();
    Pulsar("ButtonConfigurarVisualizacion");
    EXPECT_FALSE(ventana->findChild<QGroupBox*>("GroupBoxPropVisuales")->isHidden());
    ventana->findChild<QSlider*>("TrackBarTuberias")->setValue(4);
    EXPECT_EQ(gui.GetGrosorTuberias(), 4);
    // The two lines must follow each other directly: showing the group may not write slider lines
    // of its own in between.
    EXPECT_NE(LeerLog().find("ButtonConfigurarVisualizacion\r\n(09:05): TrackBarTuberias\r\n"), std::string::npos);
    ventana->findChild<QAction*>("MenuItemCopiarRed")->trigger();
    EXPECT_EQ(portapapeles.Imagenes().size(), 1u);
    Pantalla("principal_propiedades_visuales");
}

// With the forms of the extended period wired in: the run, its message and the buttons its
// results enable; the time chooser opens modeless at the map's top right.
TEST_F(FormaInterfaz1Prueba, PeriodoExtendidoConSusFormas) {
    Crear();
    const auto fabrica = [](QWidget& Duenio) -> QDialog* { return new QDialog(&Duenio); };
    std::string vista;
    for (const char* clase : {"TFormDatosPeriodoExtendido", "TFormCalidadAguaExtendido"})
        ventana->Catalogo().Registrar(clase, fabrica);
    // The preparing function also receives the name of the view the form was opened from; it is
    // stored here and checked below.
    ventana->Catalogo().Registrar("TFormSeleccionTiempo", fabrica,
                                  [&](QDialog&, const std::string& Vista) { vista = Vista; });
    ventana->HabilitarFormas();
    EXPECT_TRUE(Boton("ButtonCalcularExtendido")->isEnabled());
    // The form is registered, but there are no results yet; the button needs both.
    EXPECT_FALSE(Boton("ButtonHoraVisualizacion")->isEnabled());
    Cadena(2, 10);  // a new network has one pattern of one multiplier
    // Rejecting the data form must leave no run behind; the next press accepts it and calculates.
    ventanas.Responder(QDialog::Rejected);
    Pulsar("ButtonCalcularExtendido");
    EXPECT_FALSE(gui.GetPeriodoExtendido());
    ventanas.Responder(QDialog::Accepted);
    Pulsar("ButtonCalcularExtendido");
    ASSERT_FALSE(Textos().empty()) << (Errores().empty() ? "" : Errores().back());
    EXPECT_EQ(Textos().back().rfind("CALCULO EXITOSO\nNúmero de Simulaciones = ", 0), 0u) << Textos().back();
    EXPECT_TRUE(Boton("ButtonHoraVisualizacion")->isEnabled());
    EXPECT_TRUE(Boton("ButtonCalidadAgua")->isEnabled());
    Pulsar("ButtonHoraVisualizacion");
    EXPECT_FALSE(ventanas.Mostradas().back().modal);
    EXPECT_EQ(vista, "2D");
    const QWidget& chart = ventana->Mapa();
    const QWidget* hora = ventanas.Ultima();
    // Compares the right edges in screen coordinates, so the form ends where the map ends whatever
    // its own width.
    EXPECT_EQ(hora->x() + hora->width(), ventana->mapToGlobal(QPoint(0, 0)).x() + chart.x() + chart.width());
}

TEST_F(FormaInterfaz1Prueba, DespuesDelArranqueElSeparadorEsElPunto) {
    // Set before the window is made: the start must replace the comma by a point, or "1.5" would
    // not be read as 1.5.
    SetSeparadorDecimal(',');
    Crear();
    EXPECT_EQ(LeerReal("1.5"), 1.5);
}

TEST_F(FormaInterfaz1Prueba, LasFlechasSobreElGrafico3D) {
    Crear();
    Pestanas("PageControlVisual")->setCurrentIndex(1);
    const double inicial = ventana->Grafico3D().Escena().rotacion;
    // The key goes to the chart, as when it has the focus, and must turn the view once: 5, not 10
    // from being handled by both chart and window.
    QTest::keyClick(&ventana->Grafico3D(), Qt::Key_Right);
    EXPECT_EQ(ventana->Grafico3D().Escena().rotacion, inicial + 5);
}

TEST_F(FormaInterfaz1Prueba, SuperficieSeMuestraRellenaYLuegoSeOculta) {
    Crear();
    Pestanas("PageControlVisual")->setCurrentIndex(1);
    // All three flags are cleared so that the press alone accounts for the result. With neither
    // fill nor levels chosen the surface would have nothing to show, so the button turns the fill
    // on as well.
    gui.SetMostrarSuperficie(false);
    gui.SetSuperficieRellena(false);
    gui.SetNivelesSuperficie(false);
    Pulsar("ButtonSuperficie");
    EXPECT_TRUE(gui.GetMostrarSuperficie());
    EXPECT_TRUE(gui.GetSuperficieRellena());
    EXPECT_FALSE(ventana->findChild<QGroupBox*>("GroupBoxSuperficie")->isHidden());
    Pulsar("ButtonSuperficie");
    EXPECT_FALSE(gui.GetMostrarSuperficie());
    // The same rule for the terrain, which has flags of its own.
    gui.SetTerrenoRelleno(false);
    gui.SetNivelesTerreno(false);
    gui.SetMostrarTerreno(false);
    Pulsar("ButtonTerreno");
    EXPECT_TRUE(gui.GetMostrarTerreno());
    EXPECT_TRUE(gui.GetTerrenoRelleno());
    gui.SetMostrarTerreno(false);
}

// Pictures of the window on a small grid after a steady run: the map and the 3D page.
TEST_F(FormaInterfaz1Prueba, PantallasConUnaRedCalculada) {
    Malla();
    gui.SaveToTextFile(Ruta("malla.red"));
    gui.NuevaRed();
    Crear();
    // Loads the file directly, without the file dialog or its questions.
    ventana->CargarRed(Ruta("malla.red"));
    Pulsar("ButtonCalcularEstable");
    ASSERT_FALSE(Textos().empty());
    EXPECT_EQ(Textos().back().rfind("CALCULO EXITOSO", 0), 0u) << Textos().back();
    Pantalla("principal_red_calculada");
    Pestanas("PageControlVisual")->setCurrentIndex(1);
    gui.SetMostrarSuperficie(false);
    gui.SetSuperficieRellena(false);
    gui.SetNivelesSuperficie(false);
    Pulsar("ButtonSuperficie");
    EXPECT_TRUE(Errores().empty()) << Errores().back();
    // An empty 3D scene would still give a picture, so the series are checked before it is taken.
    EXPECT_FALSE(ventana->Grafico3D().Escena().Series().empty());
    Pantalla("principal_red_calculada_3d");
    gui.SetMostrarSuperficie(false);
}

// A network file that cannot be read shows the reader's error naming it; the network on the
// map and its file name stay.
TEST_F(FormaInterfaz1Prueba, UnaRedQueNoSeLeeDejaLaRedAbierta) {
    const std::string red = RedGuardada("x.red");
    Crear();
    dialogos.Responder(TArchivoElegido{red, 1});
    Pulsar("ButtonAbrir");
    ASSERT_EQ(gui.GetNumeroNodos(), 2);
    // Opening the stream creates the file and nothing is written, so it exists but holds no
    // network. This reaches the reader's error and not the one for a missing file.
    std::ofstream(Ruta("vacia.red")).flush();
    dialogos.Responder(TArchivoElegido{Ruta("vacia.red"), 1});
    ventanas.Responder(kNo);
    Pulsar("ButtonAbrir");
    ASSERT_EQ(Errores().size(), 1u);
    EXPECT_NE(Errores().back().find("vacia.red"), std::string::npos) << Errores().back();
    EXPECT_EQ(gui.GetNumeroNodos(), 2);
    // The old name must stay together with the old network; otherwise the next "Guardar" would
    // write it over the file that failed to load.
    EXPECT_EQ(gui.GetNombreArchivo(), red);
    EXPECT_EQ(ventana->windowTitle(), "Nalvo 2019  -  x.red");
}

// A drawing that cannot be read shows the reader's error; the form made for it is freed, not
// left hidden under the main window.
TEST_F(FormaInterfaz1Prueba, ADrawingThatFailsToReadLeavesNoHiddenForm) {
    Crear();
    // The file breaks off after group code 2, before the section's name, so the reader fails in
    // the middle of a pair.
    std::ofstream(Ruta("roto.dxf")) << "0\nSECTION\n2\n";
    dialogos.Responder(TArchivoElegido{Ruta("roto.dxf"), 4});
    Pulsar("ButtonImportar");
    EXPECT_FALSE(Errores().empty());
    // findChildren also returns hidden forms at every level, so one that was made and never shown
    // would be found here.
    EXPECT_TRUE(ventana->findChildren<QDialog*>("FormImportarDXF").isEmpty());
    // The record of shown windows is checked too; the pointer is tested first because an entry may
    // have no window to ask for its name.
    for (const TVentanaMostrada& mostrada : ventanas.Mostradas())
        EXPECT_FALSE(mostrada.ventana && mostrada.ventana->objectName() == "FormImportarDXF");
}

// The status text is written to its own panel from the start; the first panel is left to the
// cursor's coordinates.
TEST_F(FormaInterfaz1Prueba, StatusTextAndCoordinatesHaveTheirOwnPanels) {
    Crear();
    const auto paneles = ventana->findChild<QStatusBar*>("StatusBarNalvo")->findChildren<QLabel*>();
    // Fatal, as the panels are read by index below.
    ASSERT_EQ(paneles.size(), 5);
    std::string estado;
    gui.GetTextoEstado(estado);
    EXPECT_EQ(paneles[0]->text(), "");
    // Compared with gui's own text and not a fixed one, so the test checks which panel receives
    // it, whatever the wording.
    EXPECT_EQ(paneles[1]->text().toStdString(), estado);
}

}  // namespace
