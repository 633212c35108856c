/*
 * Exercises the services that stand between the interface and the desktop: message boxes, file
 * dialogs, program launching, clipboard, clock, windows, screenshots and translations. The Qt
 * versions run against a live application, while the scripted versions hand out queued answers and
 * record what they were asked. A test that creates widgets, or uses the clipboard or an event
 * wait, first needs AsegurarAplicacion, through a fixture or by a direct call. Tests of modal
 * boxes queue a zero timer before opening the box, because the opening call blocks and the timer's
 * lambda is what closes it. The launcher and translation fixtures undo what they leave on disk or
 * in the application, so later tests start from the same state.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QGuiApplication>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "interfaz/servicios/AplicacionPruebas.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "interfaz/servicios/FiltroFoco.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "interfaz/servicios/LanzadorProgramasGuion.h"
#include "interfaz/servicios/LanzadorProgramasQt.h"
#include "interfaz/servicios/ServicioDialogosGuion.h"
#include "interfaz/servicios/ServicioDialogosQt.h"
#include "interfaz/servicios/ServicioMensajesGuion.h"
#include "interfaz/servicios/ServicioMensajesQt.h"
#include "interfaz/servicios/ServicioPortapapeles.h"
#include "interfaz/servicios/ServicioReloj.h"
#include "interfaz/servicios/ServicioVentanas.h"
#include "interfaz/servicios/TraduccionesQt.h"
#include "logica/utilidades/NalvoError.h"

namespace fs = std::filesystem;

namespace {

// Makes sure the application exists before each test body, since Qt cannot build a widget without
// one.
class Servicios : public ::testing::Test {
protected:
    void SetUp() override { AsegurarAplicacion(); }
};

// A filter is a row of description and pattern pairs split by bars. The pattern is appended in
// parentheses unless the description already ends with that same one: "Redes (*.red)" stays as it
// is, but "Redes (*.dat)" with *.red becomes "Redes (*.dat) (*.red)". Semicolons become spaces, a
// description without a pattern gets (*), and a trailing or blank last piece adds no entry.
TEST(FiltroArchivos, DelphiFiltersBecomeQtFilters) {
    struct Caso {
        const char* filtro;
        std::vector<std::string> qt;
    };
    const Caso casos[] = {
        {"Archivos de DRAVOK| *.cal", {"Archivos de DRAVOK (*.cal)"}},
        {"Redes (*.red)|*.red|Todos|*.*", {"Redes (*.red)", "Todos (*.*)"}},
        {"Redes (*.dat)|*.red", {"Redes (*.dat) (*.red)"}},
        {"Series|*.dat;*.spp; *.ser", {"Series (*.dat *.spp *.ser)"}},
        {"Sin patron", {"Sin patron (*)"}},
        {"Redes (*.red)|*.red|", {"Redes (*.red)"}},
        {"Redes|*.red|Todos|*.*| ", {"Redes (*.red)", "Todos (*.*)"}},
        {"", {}},
    };
    for (const auto& c : casos) {
        std::vector<std::string> qt;
        for (const auto& f : PartirFiltro(c.filtro)) qt.push_back(FiltroQt(f));
        EXPECT_EQ(qt, c.qt) << c.filtro;
    }
}

TEST(LanzadorProgramas, OnlyPlainFileNamesAreProgramNames) {
    for (const char* bueno : {"nalvo", "pelmar2b", "programa.sh"}) EXPECT_TRUE(EsNombreArchivoSimple(bueno)) << bueno;
    // Separators of both kinds, a drive prefix, dot names, a line break and the empty name are all
    // refused, whichever platform runs the test.
    for (const char* malo : {"", ".", "..", "../nalvo", "bin/nalvo", "..\\nalvo", "c:nalvo", "na\nlvo"})
        EXPECT_FALSE(EsNombreArchivoSimple(malo)) << malo;
}

// Gives each test an empty folder to launch from, filled with small shell scripts that leave a
// file behind as proof that they ran.
class LanzadorQt : public Servicios {
protected:
    void SetUp() override {
        Servicios::SetUp();
        // The process id keeps test runs going on at the same time out of each other's folder.
        // Tests of one process share the name, so TearDown has to remove it.
        carpeta_ = fs::temp_directory_path() / ("lanzador_" + std::to_string(QCoreApplication::applicationPid()));
        fs::create_directories(carpeta_);
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    // The default body creates the file named by the first argument, so its appearance proves both
    // that the program ran and that the argument arrived.
    void CrearPrograma(const fs::path& ruta, const char* cuerpo = "touch \"$1\"") {
        // The temporary stream is closed at the end of this statement, so the script is complete
        // on disk before it gets its permissions and is launched.
        std::ofstream(ruta) << "#!/bin/sh\n" << cuerpo << "\n";
        // Without the execute permission the system would refuse to start the script.
        fs::permissions(ruta, fs::perms::owner_all);
    }

    fs::path carpeta_;
};

TEST_F(LanzadorQt, StartsTheProgramOfItsFolderWithTheArguments) {
    CrearPrograma(carpeta_ / "programa");
    const fs::path marca = carpeta_ / "iniciado";
    TLanzadorProgramasQt lanzador(carpeta_.string());
    const auto r = lanzador.Lanzar("programa", {marca.string()});
    EXPECT_TRUE(r.iniciado) << r.mensaje;
    EXPECT_EQ(r.mensaje, "");
    // A successful Lanzar only says that the program started, so the test polls for the file, at
    // most 100 times 20 ms, about two seconds, and stops as soon as it appears.
    for (int i = 0; i < 100 && !fs::exists(marca); ++i) QTest::qWait(20);
    EXPECT_TRUE(fs::exists(marca));
}

TEST_F(LanzadorQt, StartsTheProgramInItsOwnFolderWhenCalledFromAnother) {
    // Both file names are relative, so the script only leaves its mark when its working directory
    // is the folder that holds Tanque.bmp.
    CrearPrograma(carpeta_ / "programa", "[ -f Tanque.bmp ] && touch iniciado");
    std::ofstream(carpeta_ / "Tanque.bmp") << "BM";
    const fs::path actual = fs::current_path(), otra = carpeta_ / "otra";
    fs::create_directories(otra);
    fs::current_path(otra);
    const auto r = TLanzadorProgramasQt(carpeta_.string()).Lanzar("programa", {});
    // The current directory belongs to the whole process, so it is put back before the checks;
    // otherwise later tests and TearDown would run from inside the folder being removed.
    fs::current_path(actual);
    EXPECT_TRUE(r.iniciado) << r.mensaje;
    for (int i = 0; i < 100 && !fs::exists(carpeta_ / "iniciado"); ++i) QTest::qWait(20);
    EXPECT_TRUE(fs::exists(carpeta_ / "iniciado"));
    EXPECT_FALSE(fs::exists(otra / "iniciado"));
}

TEST_F(LanzadorQt, ReportsAMissingProgramInsteadOfLookingInTheCurrentDirectory) {
    const fs::path actual = fs::current_path();
    CrearPrograma(carpeta_ / "programa");
    // The current directory now holds a runnable "programa", while the launcher's own folder
    // "otra" was not created. Falling back to the current directory would therefore start it and
    // fail the test.
    fs::current_path(carpeta_);
    TLanzadorProgramasQt lanzador((carpeta_ / "otra").string());
    const auto r = lanzador.Lanzar("programa", {});
    fs::current_path(actual);
    EXPECT_FALSE(r.iniciado);
    EXPECT_EQ(r.mensaje, "No se encontró el programa " + (carpeta_ / "otra" / "programa").string());
}

// The message tells the two refusals apart: a name with a path in it is rejected as a name, not
// reported as a program that was not found.
TEST_F(LanzadorQt, RefusesNamesThatLeaveItsFolder) {
    TLanzadorProgramasQt lanzador(carpeta_.string());
    const auto r = lanzador.Lanzar("../programa", {});
    EXPECT_FALSE(r.iniciado);
    EXPECT_EQ(r.mensaje, "Nombre de programa no válido: \"../programa\"");
}

TEST_F(LanzadorQt, DefaultFolderIsTheExecutables) {
    EXPECT_EQ(TLanzadorProgramasQt().Carpeta(), QCoreApplication::applicationDirPath().toStdString());
}

// Each scripted service gives a queued answer once and then falls back to a default: Ninguno for a
// question, no value for a dialog or colour, and a successful start for a launch. Calls are
// recorded in order whether or not an answer was waiting.
TEST(ServiciosGuion, RecordTextsAndAnswerFromTheScript) {
    TServicioMensajesGuion mensajes;
    mensajes.Responder(TResultadoModal::No);
    // Plain messages and errors do not use up the queued No; it is still there for the first
    // question below.
    mensajes.Mostrar("uno");
    mensajes.MostrarError("dos");
    EXPECT_EQ(mensajes.Preguntar("¿tres?", TTipoMensaje::Confirmacion, {TResultadoModal::Si, TResultadoModal::No}),
              TResultadoModal::No);
    EXPECT_EQ(mensajes.Preguntar("¿cuatro?", TTipoMensaje::Confirmacion, {TResultadoModal::Si}),
              TResultadoModal::Ninguno);
    // An error text goes into both lists, so Textos gives the full sequence and Errores only the
    // part shown as errors.
    EXPECT_EQ(mensajes.Textos(), (std::vector<std::string>{"uno", "dos", "¿tres?", "¿cuatro?"}));
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"dos"});

    TServicioDialogosGuion dialogos;
    dialogos.Responder(TArchivoElegido{"/tmp/a.red", 2});
    const auto elegido = dialogos.AbrirArchivo({"Abrir", "Redes|*.red|Todos|*.*", 1, "", "", ""});
    ASSERT_TRUE(elegido);
    EXPECT_EQ(elegido->ruta, "/tmp/a.red");
    EXPECT_EQ(elegido->indiceFiltro, 2);
    // The only queued file went to AbrirArchivo, so this call behaves like a cancelled dialog, yet
    // its request is still recorded, marked as a save.
    EXPECT_FALSE(dialogos.GuardarArchivo({"Guardar", "", 1, "", "", "red"}));
    ASSERT_EQ(dialogos.Peticiones().size(), 2u);
    EXPECT_TRUE(dialogos.Peticiones()[1].guardar);
    dialogos.ResponderColor(ColorRGB(1, 2, 3));
    EXPECT_EQ(dialogos.ElegirColor(kColorBlanco), ColorRGB(1, 2, 3));
    EXPECT_EQ(dialogos.ElegirColor(kColorNegro), std::nullopt);
    EXPECT_EQ(dialogos.ColoresIniciales(), (std::vector<TColor>{kColorBlanco, kColorNegro}));

    TLanzadorProgramasGuion lanzador;
    // The failure applies to the first launch alone; the second finds no queued answer and
    // succeeds.
    lanzador.Responder({false, "falló"});
    EXPECT_FALSE(lanzador.Lanzar("nalvo", {"a"}).iniciado);
    EXPECT_TRUE(lanzador.Lanzar("pelmar2b", {}).iniciado);
    ASSERT_EQ(lanzador.Lanzamientos().size(), 2u);
    EXPECT_EQ(lanzador.Lanzamientos()[0].argumentos, std::vector<std::string>{"a"});
}

// EjecutarSeguro turns whatever the action throws into an error message. An exception that got
// past it would end this test as a failure.
TEST(GuardiaEventos, ErrorsAreShownInTheErrorBoxAndDoNotEscape) {
    TServicioMensajesGuion mensajes;
    EjecutarSeguro(mensajes, [] { throw NalvoError("La longitud debe ser mayor a 0"); });
    // An int carries no text, so the generic message stands in for it.
    EjecutarSeguro(mensajes, [] { throw 3; });
    bool corrio = false;
    EjecutarSeguro(mensajes, [&] { corrio = true; });
    EXPECT_TRUE(corrio);
    EXPECT_EQ(mensajes.Errores(), (std::vector<std::string>{"La longitud debe ser mayor a 0", "Error desconocido"}));
}

// The leaving handler sends another FocusOut to the same field while it is running. That nested
// event must not start the handler again, or it would call itself without end.
TEST_F(Servicios, FocusFilterRunsHandlersOnceEvenWhenTheyMoveTheFocus) {
    QLineEdit edit;
    int entradas = 0, salidas = 0;
    new TFiltroFoco(edit, [&] { ++entradas; }, [&] {
        ++salidas;
        QFocusEvent otra(QEvent::FocusOut);  // a message box taking the focus from inside the handler
        QCoreApplication::sendEvent(&edit, &otra);
    });
    QFocusEvent entra(QEvent::FocusIn), sale(QEvent::FocusOut);
    QCoreApplication::sendEvent(&edit, &entra);
    QCoreApplication::sendEvent(&edit, &sale);
    // The second FocusOut is counted, which shows that the block on nested events is lifted once
    // the handler returns: two outer events give salidas 2, not 1 or 4.
    QCoreApplication::sendEvent(&edit, &sale);
    EXPECT_EQ(entradas, 1);
    EXPECT_EQ(salidas, 2);
}

// Moving focus by mouse, Tab, Backtab or other means runs the handlers, but switching windows or
// opening a popup does not, since the user has not left the field in that sense.
TEST_F(Servicios, FocusFilterIgnoresWindowSwitchesAndPopups) {
    const std::pair<Qt::FocusReason, int> casos[] = {{Qt::MouseFocusReason, 1},        {Qt::TabFocusReason, 1},
                                                     {Qt::BacktabFocusReason, 1},      {Qt::OtherFocusReason, 1},
                                                     {Qt::ActiveWindowFocusReason, 0}, {Qt::PopupFocusReason, 0}};
    for (const auto& [razon, veces] : casos) {
        // A fresh field for each reason keeps an earlier filter and its counters out of the next
        // case.
        QLineEdit edit;
        int entradas = 0, salidas = 0;
        new TFiltroFoco(edit, [&] { ++entradas; }, [&] { ++salidas; });
        QFocusEvent entra(QEvent::FocusIn, razon), sale(QEvent::FocusOut, razon);
        QCoreApplication::sendEvent(&edit, &entra);
        QCoreApplication::sendEvent(&edit, &sale);
        EXPECT_EQ(entradas, veces) << razon;
        EXPECT_EQ(salidas, veces) << razon;
    }
}

TEST_F(Servicios, QtMessageBoxAnswersThePressedButton) {
    TServicioMensajesQt mensajes("Vastelia 2019");
    QString titulo, texto;
    // Preguntar blocks in the box's own event loop. The timer is queued first and fires inside
    // that loop, where the box is the active modal widget and can be pressed.
    QTimer::singleShot(0, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        // Title and text are copied here because the box is only within reach while the question
        // is open.
        titulo = caja->windowTitle();
        texto = caja->text();
        for (QAbstractButton* b : caja->buttons())
            if (b->text() == "No") b->click();
    });
    const auto r = mensajes.Preguntar("¿Guardar?", TTipoMensaje::Confirmacion,
                                      {TResultadoModal::Si, TResultadoModal::No, TResultadoModal::Cancelar});
    EXPECT_EQ(r, TResultadoModal::No);
    EXPECT_EQ(titulo.toStdString(), "Vastelia 2019");
    EXPECT_EQ(texto.toStdString(), "¿Guardar?");
}

// Qt's Spanish translations installed as the programs do; skipped where the package is missing.
class TraduccionQt : public Servicios {
protected:
    // A skip or fatal failure here keeps the test body from running, but TearDown still runs.
    void SetUp() override {
        Servicios::SetUp();
        if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_es.qm"))
            GTEST_SKIP() << "Qt's Spanish translations are not installed (qt6-translations-l10n)";
        traductor_ = InstalarTraduccionesQt(AsegurarAplicacion());
        ASSERT_NE(traductor_, nullptr);
    }
    void TearDown() override {
        // The pointer is still null when SetUp skipped, and then there is nothing to remove.
        if (!traductor_) return;
        // An installed translator affects the whole application. Left in place, it would turn the
        // "Cancel" expected by MissingTranslationsInstallNothing into Spanish.
        QCoreApplication::removeTranslator(traductor_);
        delete traductor_;
    }

    QTranslator* traductor_ = nullptr;
};

TEST_F(TraduccionQt, StandardButtonsSpeakSpanish) {
    QDialogButtonBox botones(QDialogButtonBox::Yes | QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    // The ampersand marks the keyboard shortcut inside a button's text, so it is stripped before
    // comparing.
    EXPECT_EQ(botones.button(QDialogButtonBox::Yes)->text().remove('&'), "Sí");
    EXPECT_EQ(botones.button(QDialogButtonBox::Cancel)->text().remove('&'), "Cancelar");
    EXPECT_EQ(botones.button(QDialogButtonBox::Save)->text().remove('&'), "Guardar");
}

// The file chooser the programs open: Spanish buttons and only the file types asked for.
TEST_F(TraduccionQt, FileDialogSpeaksSpanishAndListsOnlyTheGivenTypes) {
    for (const QSize pantalla : {QSize(1024, 768), QSize(1280, 800)}) {
        // New lists on each pass mean that a dialog the lambda did not find leaves them empty and
        // fails the checks below.
        QStringList filtros, textos;
        QTimer::singleShot(0, [&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialogo) return;
            filtros = dialogo->nameFilters();
            for (QAbstractButton* b : dialogo->findChild<QDialogButtonBox*>()->buttons()) textos << b->text().remove('&');
            // The picture has to be taken while the dialog is open, so before reject. The first
            // pass names it dialogo_archivo_1024x768.
            GuardarPantallaEn(*dialogo,
                              "dialogo_archivo_" + std::to_string(pantalla.width()) + "x" +
                                  std::to_string(pantalla.height()),
                              pantalla);
            // Ends the modal loop, so AbrirArchivo returns without a file.
            dialogo->reject();
        });
        // The closing bar must not add a third, empty type, and descriptions that already show
        // their pattern must not show it twice.
        const auto elegido = TServicioDialogosQt().AbrirArchivo(
            {"Importar", "Archivos de EPANET (*.inp)|*.inp|Archivo DXF (*.dxf)|*.dxf|", 1, "", "", ""});
        EXPECT_FALSE(elegido.has_value());
        EXPECT_EQ(filtros, QStringList({"Archivos de EPANET (*.inp)", "Archivo DXF (*.dxf)"}));
        EXPECT_TRUE(textos.contains("Abrir")) << textos.join(", ").toStdString();
        EXPECT_TRUE(textos.contains("Cancelar")) << textos.join(", ").toStdString();
    }
}

// A folder without translation files gives a null pointer, and the buttons keep Qt's own English
// text.
TEST_F(Servicios, MissingTranslationsInstallNothing) {
    EXPECT_EQ(InstalarTraduccionesQt(AsegurarAplicacion(), "/no/existe"), nullptr);
    EXPECT_EQ(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text().remove('&'),
              "Cancel");
}

// MostrarModal shows the dialog but returns at once, with the queued Accepted first and Rejected
// when the queue is empty. Mostrar is recorded in the same list as a window that is not modal.
TEST_F(Servicios, ScriptedWindowServiceShowsWithoutWaiting) {
    TServicioVentanasGuion ventanas;
    QDialog dialogo;
    QWidget ventana;
    ventanas.Responder(QDialog::Accepted);
    EXPECT_EQ(ventanas.MostrarModal(dialogo), QDialog::Accepted);
    EXPECT_EQ(ventanas.MostrarModal(dialogo), QDialog::Rejected);
    ventanas.Mostrar(ventana);
    ASSERT_EQ(ventanas.Mostradas().size(), 3u);
    EXPECT_TRUE(ventanas.Mostradas()[0].modal);
    EXPECT_FALSE(ventanas.Mostradas()[2].modal);
    EXPECT_EQ(ventanas.Ultima(), &ventana);
    EXPECT_TRUE(dialogo.isVisible());
}

TEST_F(Servicios, ScreenshotGoesToTheScreensFolder) {
    QLabel etiqueta("Captura de prueba");
    const fs::path ruta = GuardarPantalla(etiqueta, "prueba_servicios");
    EXPECT_EQ(ruta, CarpetaPantallas() / "prueba_servicios.png");
    // Reading the file back proves that a decodable picture was written, not merely that a path
    // was returned.
    QImage imagen(QString::fromStdString(ruta.string()));
    EXPECT_FALSE(imagen.isNull());
    // A name that climbs out of the screens folder raises an assertion error instead of giving a
    // path.
    EXPECT_THROW(GuardarPantalla(etiqueta, "../fuera"), NalvoAssertionError);
}

// A window given its size keeps it (a main window used to shrink to its size hint); one never
// sized is fitted to its contents first.
TEST_F(Servicios, ScreenshotKeepsTheSizeTheWindowWasGiven) {
    QMainWindow principal;
    principal.setCentralWidget(new QLabel("Mapa"));
    principal.resize(1024, 768);
    principal.show();
    const QImage imagen(QString::fromStdString(GuardarPantalla(principal, "prueba_servicios_principal").string()));
    EXPECT_EQ(principal.size(), QSize(1024, 768));
    // The picture is measured in device pixels and the window in logical ones: at a ratio of 2,
    // 1024 x 768 becomes 2048 x 1536.
    EXPECT_EQ(imagen.size(), QSize(1024, 768) * principal.devicePixelRatio());
    QLabel etiqueta("Una etiqueta sin tamaño dado");
    const QImage suya(QString::fromStdString(GuardarPantalla(etiqueta, "prueba_servicios_etiqueta").string()));
    EXPECT_EQ(suya.size(), etiqueta.sizeHint() * etiqueta.devicePixelRatio());
}

}  // namespace

namespace {

// The scripted clock starts at zero and adds exactly what Avanzar is given, with its calendar time
// set apart by FijarAhora. The Qt clock is checked by the difference between two readings, so its
// starting value does not matter.
TEST(Reloj, ScriptedClockMovesOnlyWhenToldAndTheQtClockNeverGoesBack) {
    TServicioRelojGuion guion;
    EXPECT_EQ(guion.Segundos(), 0);
    guion.Avanzar(2.5);
    EXPECT_EQ(guion.Segundos(), 2.5);
    guion.FijarAhora({2026, 12, 17, 9, 5, 3});
    EXPECT_EQ(guion.Ahora().minuto, 5);

    AsegurarAplicacion();
    TServicioRelojQt reloj;
    const double antes = reloj.Segundos();
    QTest::qWait(20);
    // The limit sits a little under the 20 ms wait to allow for timer precision.
    EXPECT_GE(reloj.Segundos() - antes, 0.015);
    const TFechaHora ahora = reloj.Ahora();
    EXPECT_EQ(ahora.anio, QDate::currentDate().year());
}

// The Qt service is checked by reading the system clipboard back, the scripted one by its two
// separate lists of texts and pictures.
TEST(Portapapeles, TextAndPicturesReachTheClipboardOrTheScript) {
    AsegurarAplicacion();
    TServicioPortapapelesQt qt;
    qt.CopiarTexto("Caudal 12.5");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "Caudal 12.5");
    QImage imagen(4, 3, QImage::Format_RGB32);
    imagen.fill(Qt::blue);
    qt.CopiarImagen(imagen);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(4, 3));

    TServicioPortapapelesGuion guion;
    guion.CopiarTexto("a");
    guion.CopiarImagen(imagen);
    EXPECT_EQ(guion.Textos(), std::vector<std::string>{"a"});
    EXPECT_EQ(guion.Imagenes().size(), 1u);
}

}  // namespace
