/*
 * Drives the main window through its menu items, buttons and chart, and checks captions, enabled
 * items, drawn series and messages. Projects are built and saved to disk by the fixture, then
 * reach the application by way of its own open action, which takes the path set beforehand.
 * Dialogs run inside the action that opens them, so a test hands ventanas.Actuar a handler first
 * and triggers the action afterwards. The results are read from the shared project, from the
 * widgets, and from the recorders mensajes, ventanas, dialogos and impresion. The steps build on
 * one another: open, calculate the sub-modules, design the network, then calculate the pump.
 */
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "../ProyectoPrueba.h"
#include "logica/utilidades/CodificacionTexto.h"
#include "PruebaPelmar.h"
#include "pelmar2b/ventanas/ForCreador.h"
#include "pelmar2b/ventanas/ForSplashScreen.h"

namespace pelmar2b {
namespace {

// Radians in one degree. The view angles are held in radians, so 45 * kGrado is about 0.785.
constexpr double kGrado = std::numbers::pi / 180;

// The helpers stack: Disenar opens what GuardarProyecto saved, by way of Abrir. Tests that need
// another file type or folder call the first two themselves.
class VentanaPrincipal : public PruebaPelmar {
protected:
    // A calculated project of one sub-module saved where the test says.
    std::string GuardarProyecto(const std::string& carpeta, const std::string& nombre) {
        // A local project, not the application's own, so the application knows these data only if
        // its reader brings them in from the file.
        Riego r;
        ProyectoConRed(r);
        // Needed before saving: a .pm2 file can give back heads above zero only if they were
        // calculated first.
        r.CalcularSubModulos();
        // Makes missing folders and accepts those already there, so one test can save twice under
        // the same name.
        std::filesystem::create_directories(Ruta(carpeta));
        const std::string ruta = Ruta(carpeta + "/" + nombre);
        r.GuardarArchivo(ruta, '\t');
        return ruta;
    }

    // The path must be set before the menu action, because the action asks for the file while it
    // runs. With no path set the request ends as cancelled, which MenusFollowTheOrderOfWork relies
    // on.
    void Abrir(const std::string& ruta) {
        Elegir(ruta);
        Menu("Abrir1");
    }

    // Opens the small project, calculates it and designs it with 40 m at the station.
    void Disenar() {
        Abrir(GuardarProyecto("datos", "proyecto.pmq"));
        Menu("Submodulos2");
        // Registered before the menu action, since the design form opens and waits inside it.
        // BitBtn1 accepts the form with the value it starts with.
        ventanas.Actuar([](QDialog& d) { Pulsar(d, "BitBtn1"); });
        Menu("DiseodeNalvo1");
    }

    // Enabled state of: "Datos", "Cálculos", "Guardar", "Guardar como...", "Diseño de Red",
    // "Comprobación de Diseño", "Calcular Cabeza Bomba".
    std::string Estado() {
        // One character for each item, in the order listed above. "1101000" therefore means that
        // only "Datos", "Cálculos" and "Guardar como..." are enabled, and substr(4) picks out the
        // last three.
        std::string s;
        for (QAction* a : {&MenuBarra("Datos"), &MenuBarra("Cálculos"), &Item("Guardar1"), &Item("Guardarcomo1"),
                           &Item("DiseodeNalvo1"), &Item("CalculodeRed1"), &Item("CalcularBomba1")})
            s += a->isEnabled() ? '1' : '0';
        return s;
    }

    // Runs the queued events after the show, so that work the window leaves for the event loop is
    // done before the test goes on.
    void MostrarPrincipal() {
        Principal().show();
        QCoreApplication::processEvents();
    }

    // Presses the chart at the pixel of a value of its scene.
    void Clic(double x, double y) {
        QCoreApplication::processEvents();  // the chart takes its final size first
        // The result depends on the current size and axes of the chart and may fall between
        // pixels, so it is rounded below to the nearest one.
        const TPuntoPixel p = Principal().Chart1().Escena().Transformacion().ValorAPixel(x, y);
        QTest::mousePress(&Principal().Chart1(), Qt::LeftButton, {}, QPoint(std::lround(p.x), std::lround(p.y)));
        // Released at the pixel where it was pressed, so the gesture stays a click and never
        // becomes a drag.
        QTest::mouseRelease(&Principal().Chart1(), Qt::LeftButton, {}, QPoint(std::lround(p.x), std::lround(p.y)));
    }
};

TEST_F(VentanaPrincipal, StartShowsTheSplashOnceAndClosingShowsTheCreators) {
    EXPECT_EQ(Principal().windowTitle(), "PELMAR 2.01");
    // The element type is written out so that addresses of different form classes can share one
    // list.
    for (QWidget* forma : std::initializer_list<QWidget*>{&app.Avance(), &app.DisenoRed(), &app.Bomba(), &app.AcercaDe()})
        EXPECT_EQ(forma->parentWidget(), &Principal());
    EXPECT_EQ(app.DisenoRed().windowTitle(), "Diseño de la Red de Tuberías (Tubos primarios y secundarios).");
    EXPECT_EQ(app.Bomba().windowTitle(), "Bomba");
    EXPECT_EQ(app.AcercaDe().windowTitle(), "Acerca de Pelmar 2");
    EXPECT_EQ(app.Avance().windowTitle(), "Calculando...");
    MostrarPrincipal();
    ASSERT_EQ(ventanas.Mostradas().size(), 1u);
    EXPECT_TRUE(ventanas.Mostradas()[0].modal);
    // Hiding first makes the next call a real second show; showing a window that is already
    // visible would prove nothing.
    Principal().hide();
    MostrarPrincipal();
    EXPECT_EQ(ventanas.Mostradas().size(), 1u);  // only at the first show

    // Starts false, so the test also fails when no dialog opens at all.
    bool creadores = false;
    ventanas.Actuar([&](QDialog& d) {
        creadores = qobject_cast<TForCreador*>(&d) && d.windowTitle() == "Los Creadores";
        GuardarPantalla(d, "pelmar2b_creadores");
    });
    Principal().close();
    EXPECT_TRUE(creadores);
    EXPECT_FALSE(Principal().isVisible());
}

TEST_F(VentanaPrincipal, SplashAndAboutCloseByTheirButtons) {
    bool splash = false;
    // Must be in place before the window is shown, because the splash comes up during
    // MostrarPrincipal and is closed here by its own button.
    ventanas.Actuar([&](QDialog& d) {
        splash = qobject_cast<TForSplashScreen*>(&d) && d.windowTitle() == "Pelmar 2.01";
        GuardarPantalla(d, "pelmar2b_splash");
        Pulsar(d, "BtnContinuar");
    });
    MostrarPrincipal();
    EXPECT_TRUE(splash);
    ventanas.Actuar([](QDialog& d) {
        GuardarPantalla(d, "pelmar2b_acerca_de");
        Pulsar(d, "BitBtn1");
    });
    Menu("Aceracde1");
    // The about form is kept by the application and reused, so it can be recognised by its address
    // and asked afterwards whether it is still visible.
    EXPECT_EQ(ventanas.Ultima(), &app.AcercaDe());
    EXPECT_FALSE(app.AcercaDe().isVisible());
}

// "Guardar" after "Abrir" writes the project back to the file it was read from.
TEST_F(VentanaPrincipal, GuardarEscribeEnElArchivoAbierto) {
    const std::string ruta = GuardarProyecto("datos", "proyecto.pm2");  // read whole: heads and flows too
    const std::string texto = LeerArchivoTexto(ruta);
    Abrir(ruta);
    // With the old file gone, equal text below can only come from the save; otherwise an action
    // that did nothing would pass.
    std::filesystem::remove(ruta);
    Menu("Guardar1");
    ASSERT_TRUE(std::filesystem::exists(ruta));
    EXPECT_EQ(LeerArchivoTexto(ruta), texto);
}

// The order of work enables the menus; later projects keep what the calculations enabled.
TEST_F(VentanaPrincipal, MenusFollowTheOrderOfWork) {
    EXPECT_FALSE(Item("Guardar1").isVisible());
    Item("Guardar1").setVisible(true);  // a hidden item reads as disabled
    EXPECT_EQ(Estado(), "1101000");
    Menu("Nuevo1");
    // A new project has no file to write back to, so the third digit, "Guardar", stays 0.
    EXPECT_EQ(Estado(), "1101000");
    Abrir(GuardarProyecto("datos", "proyecto.pmq"));
    // Opening gives the project a file name, and "Guardar" turns on.
    EXPECT_EQ(Estado(), "1111000");
    Menu("Abrir1");  // cancelled: the current project is prepared and drawn again
    EXPECT_EQ(Estado(), "1111000");
    // Seven series make up the plan. The same project takes five in 3-D before a design and ten
    // after one.
    EXPECT_EQ(Principal().Chart1().Escena().Series().size(), 7u);
    Menu("Submodulos2");
    EXPECT_EQ(mensajes.Textos().back(), "Proceso de Cálculo Exitoso.");
    // Each calculation opens the next step: the sub-modules enable the design, and the design
    // enables both the check and the pump.
    EXPECT_EQ(Estado(), "1111100");
    ventanas.Actuar([](QDialog& d) { Pulsar(d, "BitBtn1"); });
    Menu("DiseodeNalvo1");
    EXPECT_EQ(Estado(), "1111111");
    ventanas.Actuar([](QDialog& d) { Pulsar(d, "BitBtn2"); });
    Menu("CalcularBomba1");
    EXPECT_EQ(Estado(), "1111111");
    Menu("Nuevo1");
    // "Guardar" goes off again with the file name, while the last three digits keep the 1 they
    // gained from the earlier project.
    EXPECT_EQ(Estado(), "1101111");
    EXPECT_FALSE(Principal().DisenoMostrado());
    EXPECT_TRUE(Principal().Chart1().Escena().Series().empty());
    EXPECT_TRUE(mensajes.Errores().empty());
}

// Runs the items on an empty project. Each must answer with its own message and stop before it
// asks for a file.
TEST_F(VentanaPrincipal, MessagesOfMissingWork) {
    Menu("Submodulos2");
    Menu("aNalvo1");
    Menu("Laterales1");
    Menu("Mltiples1");
    Menu("Grfica3D1");
    // Comparing the whole list checks the order too, and an extra message would fail as well.
    EXPECT_EQ(mensajes.Textos(), (std::vector<std::string>{"No hay submódulos disponibles! ", "Debe calcular la RED primero.",
                                                           "Primero debe calcular los Submódulos!",
                                                           "Primero debe calcular los Submódulos!",
                                                           "No hay Submódulos disponibles!"}));
    EXPECT_TRUE(dialogos.Peticiones().empty());  // nothing was asked for, nothing written
    EXPECT_EQ(Estado().substr(4), "000");
}

// The reading mode hangs on the path cut at its dots. In "datos/proyecto.pm2" the piece after the
// first dot is "pm2", so heads are read; in "mis.datos/proyecto.pm2" the extension is only the
// third piece. Both files hold the same calculated project.
TEST_F(VentanaPrincipal, OpenReadsCalculatedResultsOnlyWhenTheSecondRunIsPm2) {
    Abrir(GuardarProyecto("datos", "proyecto.pm2"));
    EXPECT_GT(Proyecto().CabezaSubModulo(0), 0);  // mode 2
    EXPECT_EQ(Principal().windowTitle(), "PELMAR 2 - VASTELIA");
    EXPECT_EQ(Texto(Principal(), "Edit1"), Ruta("datos/proyecto.pm2"));
    // Descriptions and patterns alternate between bars, which offers four kinds of file: pmq, pm2,
    // txt and all.
    EXPECT_EQ(dialogos.Peticiones().back().peticion.filtro,
              "Archivos de Pelmar 2|*.pmq|Archivos Calculados de Pelmar 2 |*.pm2|Archivos de Texto|*.txt|Todos los "
              "Archivos|*.*|");
    Abrir(GuardarProyecto("mis.datos", "proyecto.pm2"));
    EXPECT_EQ(Proyecto().CabezaSubModulo(0), 0);  // mode 1: its second run is "datos/proyecto"
    // The sub-module itself was read, so the zero head above comes from the mode and not from a
    // failed open.
    EXPECT_EQ(Proyecto().NumeroSubModulos(), 1);
}

// A file the reader refuses is named in the error and leaves project, caption, file name and
// menus as they were.
TEST_F(VentanaPrincipal, AFailedOpenOrImportChangesNothing) {
    const std::string bueno = GuardarProyecto("datos", "proyecto.pmq");
    Abrir(bueno);
    // Taken after a good open, so the comparison covers "Guardar" being enabled too.
    const std::string estado = Estado();
    const std::string malo = Escribir("malo.pmq", "esto no es un proyecto\n");
    for (const char* item : {"Abrir1", "ImportardePelmar11", "deNalvo1"}) {
        // Cleared on each pass so that the single error counted below belongs to this item and not
        // to the one before.
        mensajes.Limpiar();
        Elegir(malo);
        Menu(item);
        ASSERT_EQ(mensajes.Errores().size(), 1u) << item;
        EXPECT_NE(mensajes.Errores()[0].find("\"" + malo + "\""), std::string::npos) << mensajes.Errores()[0];
        EXPECT_EQ(Proyecto().NumeroSubModulos(), 1) << item;
        EXPECT_EQ(Proyecto().NumeroTubos(), 2) << item;
        EXPECT_EQ(Principal().windowTitle(), "PELMAR 2 - VASTELIA") << item;
        EXPECT_EQ(Texto(Principal(), "Edit1"), bueno) << item;
        EXPECT_EQ(Estado(), estado) << item;
    }
}

TEST_F(VentanaPrincipal, ProgressCountsSubModulesFromOneAndClosesAtTheEnd) {
    Abrir(GuardarProyecto("datos", "proyecto.pmq"));
    Menu("Submodulos2");
    ASSERT_FALSE(ventanas.Mostradas().empty());
    EXPECT_EQ(ventanas.Mostradas().back().ventana.data(), &app.Avance());
    EXPECT_FALSE(ventanas.Mostradas().back().modal);
    // The form keeps its last text after it closes. With one sub-module that text is 1, where a
    // count from zero would leave 0.
    EXPECT_EQ(Texto(app.Avance(), "Edit1"), "1");
    EXPECT_GE(std::stoi(Texto(app.Avance(), "Edit2")), 1);
    EXPECT_FALSE(app.Avance().isVisible());
    // Two different numbers show which box takes which argument.
    app.Avance().MostrarAvance(2, 7);
    EXPECT_EQ(Texto(app.Avance(), "Edit1"), "2");
    EXPECT_EQ(Texto(app.Avance(), "Edit2"), "7");
    app.Avance().show();
    GuardarPantalla(app.Avance(), "pelmar2b_avance");
}

TEST_F(VentanaPrincipal, DesignShowsItsStatusAndTheHeadsIn3D) {
    MostrarPrincipal();
    Disenar();
    EXPECT_EQ(mensajes.Textos().back(), "Diseño Preliminar Finalizado.");
    EXPECT_FALSE(app.DisenoRed().isVisible());
    EXPECT_TRUE(Principal().DisenoMostrado());
    EXPECT_TRUE(Item("Ver3D1").isChecked());
    // Five series for the geometry in 3-D and five more that come with the design.
    EXPECT_EQ(Principal().Chart1().Escena().Series().size(), 10u);
    // isHidden tells whether the control itself was hidden, while isVisible would also depend on
    // its parents being shown.
    EXPECT_FALSE(Control<QPushButton>(Principal(), "Button3").isHidden());
    EXPECT_FALSE(Control<QComboBox>(Principal(), "ComboBox1").isHidden());
    EXPECT_TRUE(Control<QPushButton>(Principal(), "Button5").isHidden());
    GuardarPantalla(Principal(), "pelmar2b_principal_3d");
}

TEST_F(VentanaPrincipal, ADesignErrorIsShownWithItsClass) {
    Abrir(GuardarProyecto("datos", "proyecto.pmq"));
    Menu("Submodulos2");
    ventanas.Actuar([](QDialog& d) {
        auto& e = Control<QLineEdit>(d, "Edit1");
        // The box starts with "40"; without clearing it the typed characters would join that text
        // instead of replacing it.
        e.clear();
        // Ends in the letter o, not a zero, so the text cannot be read as a number.
        QTest::keyClicks(&e, "4o");
        Pulsar(d, "BitBtn1");
    });
    Menu("DiseodeNalvo1");
    EXPECT_EQ(mensajes.Textos().back(), "Error:   \nTConversionException\n'4o' is not a valid floating point value");
    // The failed design must leave the drawing without its results.
    EXPECT_FALSE(Principal().DisenoMostrado());
}

TEST_F(VentanaPrincipal, PumpYesSetsTheStationHeadAndChecksTheNetwork) {
    Disenar();
    // Drops the messages of the design, so that the first text below is the one the network check
    // gives.
    mensajes.Limpiar();
    double necesaria = 0;
    ventanas.Actuar([&](QDialog& d) {
        // Read while the form is still open, before BitBtn1 applies this head to the station.
        necesaria = std::get<0>(Proyecto().DatosBomba());
        GuardarPantalla(d, "pelmar2b_bomba");
        Pulsar(d, "BitBtn1");
    });
    Menu("CalcularBomba1");
    ASSERT_FALSE(mensajes.Textos().empty());
    // A search from position 0 backwards can match only at the start, so this tests the prefix and
    // leaves the rest of the message free.
    EXPECT_EQ(mensajes.Textos()[0].rfind("Submódulo Crítico = 1\n", 0), 0u);
    EXPECT_EQ(ventanas.Ultima(), &app.Bomba());
    // The grade line at a node is its elevation plus its head, so the station must now stand at
    // its own elevation plus the needed head.
    EXPECT_NEAR(Proyecto().LGHNodo(1), Proyecto().ZNodo(1) + necesaria, 1e-9);
    // Node 3 feeds the only sub-module. The needed head is the one that leaves exactly the
    // sub-module's own head there, with nothing to spare.
    EXPECT_NEAR(Proyecto().LGHNodo(3) - Proyecto().ZNodo(3), Proyecto().CabezaSubModulo(0), 1e-9);
    EXPECT_TRUE(Item("Ver3D1").isChecked());
}

TEST_F(VentanaPrincipal, ViewMenuLabelGroupsAreExclusiveAndEachRedrawsThePlan) {
    Abrir(GuardarProyecto("datos", "proyecto.pmq"));
    Menu("Elevacinm1");
    // Both items label nodes, so choosing this one unchecks the elevation. The pipe labels below
    // form another group and leave it checked.
    Menu("NodoID1");
    EXPECT_TRUE(Item("NodoID1").isChecked());
    EXPECT_FALSE(Item("Elevacinm1").isChecked());
    Menu("TuboID1");
    EXPECT_TRUE(Item("NodoID1").isChecked());
    EXPECT_TRUE(Item("TuboID1").isChecked());
    const auto& series = Principal().Chart1().Escena().Series();
    ASSERT_EQ(series.size(), 7u);
    // Series 4 carries the node labels and series 6 the pipe labels. A cast to a reference throws
    // if the series is of another kind, so a changed drawing order fails the test.
    EXPECT_EQ(dynamic_cast<const TSeriePuntos&>(*series[4]).Puntos()[0].etiqueta, "3");
    EXPECT_EQ(dynamic_cast<const TSeriePuntos&>(*series[6]).Puntos()[0].etiqueta, "2");
    EXPECT_TRUE(series[6]->marcas.visibles);
    MostrarPrincipal();
    GuardarPantalla(Principal(), "pelmar2b_principal_2d");
    Menu("NodoID1");  // a checked item unchecks
    EXPECT_FALSE(Item("NodoID1").isChecked());
    EXPECT_FALSE(Principal().Chart1().Escena().Series()[4]->marcas.visibles);

    Menu("VerCoordenadas1");
    EXPECT_TRUE(Principal().Chart1().Escena().ejesVisibles);
    Menu("Convenciones1");
    EXPECT_FALSE(Control<QFrame>(Principal(), "Panel1").isHidden());
    // Going to 3-D also switches off the coordinates, both the menu item and the axes of the
    // scene.
    Menu("Ver3D1");
    EXPECT_FALSE(Item("VerCoordenadas1").isChecked());
    EXPECT_FALSE(Principal().Chart1().Escena().ejesVisibles);
    EXPECT_EQ(Principal().Chart1().Escena().Series().size(), 5u);
    Menu("Ver3D1");
    EXPECT_EQ(Principal().Chart1().Escena().Series().size(), 7u);
    EXPECT_TRUE(Control<QPushButton>(Principal(), "Button3").isHidden());
}

TEST_F(VentanaPrincipal, ViewButtonsTurnAndPresetsRestore) {
    MostrarPrincipal();
    Abrir(GuardarProyecto("datos", "proyecto.pmq"));
    Menu("Ver3D1");
    Pulsar(Principal(), "Button3");
    EXPECT_NEAR(Principal().Vista().alfa, 45 * kGrado, 1e-12);
    Pulsar(Principal(), "Button4");
    Pulsar(Principal(), "Button4");
    EXPECT_NEAR(Principal().Vista().beta, 60 * kGrado, 1e-12);
    auto& combo = Control<QComboBox>(Principal(), "ComboBox1");
    ASSERT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemText(3), "Isométrico 4");
    combo.setCurrentIndex(1);
    // Qt emits activated only when the user picks an entry, not on setCurrentIndex, so the signal
    // is sent by hand.
    emit combo.activated(1);
    // A preset sets the angles outright instead of adding to them: 45 and 60 degrees both become
    // -30.
    EXPECT_NEAR(Principal().Vista().alfa, -30 * kGrado, 1e-12);
    EXPECT_NEAR(Principal().Vista().beta, -30 * kGrado, 1e-12);
    EXPECT_EQ(Principal().Chart1().Escena().Series().size(), 5u);
}

// A click names the element under the mouse and keeps that click from zooming.
TEST_F(VentanaPrincipal, ClickNamesTheElementBeforeAndAfterADesign) {
    MostrarPrincipal();
    Abrir(GuardarProyecto("datos", "proyecto.pm2"));
    TEscenaMapa& escena = Principal().Chart1().Escena();
    Clic(200, 0);
    ASSERT_FALSE(mensajes.Textos().empty());
    EXPECT_EQ(mensajes.Textos().back().rfind("Submódulo 1\nX = 200\nY = 0\nZ = 2\n", 0), 0u);
    EXPECT_FALSE(escena.zoomRectanguloActivo);
    Clic(100, 0);
    EXPECT_EQ(mensajes.Textos().back().rfind("Nodo 2\n", 0), 0u);
    // Counted before the click, because a click on nothing must leave this number as it is.
    const size_t mostrados = mensajes.Textos().size();
    // Pipe 1 passes under x = 50 at y = 0; 0.9 away from it is already too far to name it.
    Clic(50, 0.9);  // empty space
    EXPECT_EQ(mensajes.Textos().size(), mostrados);
    EXPECT_TRUE(escena.zoomRectanguloActivo);

    // The steps of Disenar without its opening, so the project already on screen is the one
    // designed.
    Menu("Submodulos2");
    ventanas.Actuar([](QDialog& d) { Pulsar(d, "BitBtn1"); });
    Menu("DiseodeNalvo1");
    ASSERT_TRUE(Principal().DisenoMostrado());
    // The chart now shows a projection, so the spatial point has to pass through the current view
    // to find where it is drawn. The height 2 is the Z named in the message above.
    const TPuntoPlano entrada = Principal().Vista().Proyectar(200, 0, 2);
    Clic(entrada.x, entrada.y);
    EXPECT_EQ(mensajes.Textos().back().rfind("Submódulo 1\n", 0), 0u);
    const TPuntoPlano tubo = Principal().Vista().Proyectar(50, 0, 0.5);
    Clic(tubo.x, tubo.y);
    EXPECT_EQ(mensajes.Textos().back().rfind("Tubo 1\n", 0), 0u);
}

TEST_F(VentanaPrincipal, RedPrintsTheChartToAPdf) {
    MostrarPrincipal();
    Abrir(GuardarProyecto("datos", "proyecto.pmq"));
    Menu("Red1");
    EXPECT_EQ(impresion.Impresiones(), 1);
    // Every PDF file starts with these four characters, which is enough to tell that a document
    // was written.
    EXPECT_EQ(Leer(Ruta("red.pdf")).substr(0, 4), "%PDF");
}

}  // namespace
}  // namespace pelmar2b
