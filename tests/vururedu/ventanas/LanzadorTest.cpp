/*
 * Drives the launcher application through simulated clicks and checks which window comes up, in
 * what order, whether it is modal, and whether a later click reuses it or makes a new one. The
 * fixture builds the application on services it takes from its base class, and those services keep
 * a record of messages, program starts and shown windows. A typical test clicks a named control
 * and then reads the newest record, so the order of clicks within a test matters. Other tests
 * cover the blinking warning labels, the start of external programs from another folder, and the
 * pictures saved of the group menus.
 */
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QTextEdit>
#include <filesystem>
#include <fstream>
#include <set>

#include "PruebaVentanas.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "interfaz/servicios/LanzadorProgramasQt.h"
#include "vururedu/ventanas/AplicacionVururedu.h"
#include "vururedu/ventanas/FORDisAdvertencia.h"
#include "vururedu/ventanas/FORFinalCreadores.h"
#include "vururedu/ventanas/FORInicioProgramitas.h"

using namespace vururedu;

namespace {

class Lanzador : public PruebaVentanas {
protected:
    // Built after the base class part of the fixture, so the services it is given already exist
    // when it creates its windows.
    TAplicacionVururedu app{servicios};

    // The newest window in the service's record. It can be null, hence the ASSERT_NE in tests
    // before they use the pointer.
    QWidget* Ultima() { return ventanas.Ultima(); }
    std::string ClaseUltima() { return Ultima() ? Ultima()->metaObject()->className() : ""; }

    // Opens the "Programas" window through the warning.
    TFORInicioProgramitas& AbrirProgramas() {
        // A window shown as modal does not block here: the first click returns with the warning on
        // screen, which lets the next statement press its accept button.
        Pulsar(app.Principal(), "ImageProgramas116");
        Pulsar(app.Advertencia(), "BitBtn1");
        // The record grows through the whole test, so the loop runs to the end and keeps the last
        // match. A second call in the same test therefore returns the newer window, not the first
        // one.
        TFORInicioProgramitas* programas = nullptr;
        for (const auto& m : ventanas.Mostradas())
            if (auto* p = qobject_cast<TFORInicioProgramitas*>(m.ventana.data())) programas = p;
        // The ASSERT macros can only be used in functions that return void, and this one must
        // return a reference. GoogleTest reports the exception as a failure of the calling test.
        if (!programas) throw std::runtime_error("No se abrió la ventana Programas");
        return *programas;
    }
};

// Qt puts the namespace into className(), while the expected names are written without it. In
// "vururedu::TFORProg10DisSerie" the last "::" is at position 8, so the text from position 10 on
// is returned. A name without "::" comes back whole.
std::string SinEspacioDeNombres(const char* clase) {
    const std::string c = clase;
    const auto p = c.rfind("::");
    return p == std::string::npos ? c : c.substr(p + 2);
}

TEST_F(Lanzador, StartUpCreatesTheSixWindowsWithTheirCaptions) {
    EXPECT_EQ(app.Principal().windowTitle(), "Vastelia");
    EXPECT_EQ(app.Diseno().windowTitle(), "FormProgramasDiseno");
    EXPECT_EQ(app.Potencia().windowTitle(), "FormCalculoPotencia");
    EXPECT_EQ(app.Comprobacion().windowTitle(), "FormComprobacionU");
    EXPECT_EQ(app.FactorFriccion().windowTitle(), "FormCalculoFactorFriccionU");
    EXPECT_EQ(app.Advertencia().windowTitle(), "Advertencia Configuración");
    std::vector<std::string> entradas;
    // Only direct children are collected, in the order Qt holds them. As the whole vector is
    // compared, an additional, missing or reordered entry button fails the test.
    for (QToolButton* b : app.Principal().findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) entradas.push_back(b->objectName().toStdString());
    EXPECT_EQ(entradas, (std::vector<std::string>{"ImageNALVO", "ImageProgramas116", "ImagePelmar", "ImageCred"}));
    EXPECT_EQ(Control<QToolButton>(app.Principal(), "ImageNALVO").cursor().shape(), Qt::PointingHandCursor);
    GuardarPantalla(app.Principal(), "vururedu_lanzador");
}

TEST_F(Lanzador, StartsTheOtherProgramsByNameAndReportsAFailedStart) {
    // The two answers are set up before the clicks and used in turn: the first start succeeds, the
    // second fails with the text that must then reach the user unchanged.
    lanzador.Responder({true, ""});
    lanzador.Responder({false, "No se encontró el programa /opt/bin/pelmar2b"});
    Pulsar(app.Principal(), "ImageNALVO");
    Pulsar(app.Principal(), "ImagePelmar");
    ASSERT_EQ(lanzador.Lanzamientos().size(), 2u);
    EXPECT_EQ(lanzador.Lanzamientos()[0].programa, "nalvo");
    EXPECT_EQ(lanzador.Lanzamientos()[1].programa, "pelmar2b");
    EXPECT_TRUE(lanzador.Lanzamientos()[0].argumentos.empty());
    EXPECT_EQ(mensajes.Errores(), std::vector<std::string>{"No se encontró el programa /opt/bin/pelmar2b"});
    // Starting an external program must not open a window of this application, whether the start
    // succeeds or fails.
    EXPECT_TRUE(ventanas.Mostradas().empty());
}

// Started from a folder without the programs' files, as a run from the source folder does: the
// entry still starts the program in its own folder, where its files are.
TEST_F(Lanzador, EntriesStartTheProgramsInTheirFolderWhenStartedFromAnother) {
    QTemporaryDir programas;
    const std::filesystem::path carpeta = programas.path().toStdString();
    for (const char* programa : {"nalvo", "pelmar2b"}) {
        // Each script looks for Tanque.bmp by relative name and writes its marker by relative name
        // too. The marker can thus appear in carpeta only if the script ran with that folder as
        // its current one. The temporary stream closes the script at the end of the statement,
        // before it is made executable and run.
        std::ofstream(carpeta / programa) << "#!/bin/sh\n[ -f Tanque.bmp ] && touch " << programa << ".iniciado\n";
        std::filesystem::permissions(carpeta / programa, std::filesystem::perms::owner_all);
    }
    std::ofstream(carpeta / "Tanque.bmp") << "BM";
    // The launcher that really starts processes replaces the recording one, while messages,
    // dialogs and windows still go to the fixture's services, so errors can be checked below.
    TLanzadorProgramasQt real(carpeta.string());
    TServiciosInterfaz conReal{mensajes, dialogos, real, ventanas};
    TAplicacionVururedu vururedu(conReal);
    // Must exist before the clicks: it makes the current folder differ from carpeta, and without
    // that the test would not show that the launcher changes folder.
    const TCarpetaActualTemporal otra;
    Pulsar(vururedu.Principal(), "ImageNALVO");
    Pulsar(vururedu.Principal(), "ImagePelmar");
    EXPECT_TRUE(mensajes.Textos().empty());
    for (const char* marca : {"nalvo.iniciado", "pelmar2b.iniciado"}) {
        // The programs run as separate processes, so their markers appear some time after the
        // click. The loop polls every 20 ms and gives up after 100 rounds, about 2 seconds for
        // each marker, and it stops as soon as the file exists.
        for (int i = 0; i < 100 && !std::filesystem::exists(carpeta / marca); ++i) QTest::qWait(20);
        EXPECT_TRUE(std::filesystem::exists(carpeta / marca)) << marca;
    }
    for (const QSize pantalla : {QSize(1024, 768), QSize(1280, 800)})
        GuardarPantallaEn(vururedu.Principal(), "vururedu_inicia_nalvo_" + std::to_string(pantalla.width()) + "x" +
                                                    std::to_string(pantalla.height()),
                          pantalla);
}

TEST_F(Lanzador, WarningLeadsToANewProgramasWindowAndClosingItBringsTheCredits) {
    TFORInicioProgramitas& primera = AbrirProgramas();
    // Fatal because the next checks index the record: entry 0 is the warning and entry 1 the
    // window it led to.
    ASSERT_EQ(ventanas.Mostradas().size(), 2u);
    EXPECT_EQ(ventanas.Mostradas()[0].ventana.data(), &app.Advertencia());
    EXPECT_TRUE(ventanas.Mostradas()[0].modal);
    EXPECT_TRUE(ventanas.Mostradas()[1].modal);
    EXPECT_EQ(primera.windowTitle(), "Programas");
    EXPECT_FALSE(app.Advertencia().isVisible());  // closed once the "Programas" window returned
    GuardarPantalla(app.Advertencia(), "vururedu_advertencia_configuracion");
    GuardarPantalla(primera, "vururedu_programas");

    // Rejecting the dialog is the same as closing it with Escape. The credits must follow as the
    // third record and not modal, unlike the credits opened from the main window, which are modal.
    primera.reject();
    ASSERT_EQ(ventanas.Mostradas().size(), 3u);
    EXPECT_FALSE(ventanas.Mostradas()[2].modal);
    auto* creditos = qobject_cast<TFORFinalCreadores*>(Ultima());
    ASSERT_NE(creditos, nullptr);
    EXPECT_TRUE(creditos->windowFlags() & Qt::FramelessWindowHint);
    GuardarPantalla(*creditos, "vururedu_creditos");
    Pulsar(*creditos, "Image2");
    EXPECT_FALSE(creditos->isVisible());

    // Going through the warning again must build another window, so the two addresses differ.
    TFORInicioProgramitas& segunda = AbrirProgramas();
    EXPECT_NE(&segunda, &primera);
}

TEST_F(Lanzador, CancellingTheWarningOpensNothing) {
    Pulsar(app.Principal(), "ImageProgramas116");
    Pulsar(app.Advertencia(), "BitBtn2");
    // The single record is the warning itself; pressing its cancel button must add none.
    EXPECT_EQ(ventanas.Mostradas().size(), 1u);
    EXPECT_FALSE(app.Advertencia().isVisible());
}

TEST_F(Lanzador, CreditsOfTheMainWindowAreNewOnEveryClick) {
    Pulsar(app.Principal(), "ImageCred");
    Pulsar(app.Principal(), "ImageCred");
    ASSERT_EQ(ventanas.Mostradas().size(), 2u);
    EXPECT_TRUE(ventanas.Mostradas()[0].modal);
    EXPECT_NE(ventanas.Mostradas()[0].ventana, ventanas.Mostradas()[1].ventana);
    EXPECT_NE(qobject_cast<TFORFinalCreadores*>(ventanas.Mostradas()[1].ventana.data()), nullptr);
}

TEST_F(Lanzador, DesignWarningIsCreatedOnceAndContinuesToTheDesignMenu) {
    TFORInicioProgramitas& programas = AbrirProgramas();
    Pulsar(programas, "ImageDiseno");
    auto* advertencia = qobject_cast<TFORDisAdvertencia*>(Ultima());
    ASSERT_NE(advertencia, nullptr);
    EXPECT_EQ(advertencia->windowTitle(), "Advertencia");
    // The text is split at line breaks so that the line count and both ends can be checked: nine
    // lines, index 0 to 8.
    const auto memo = Control<QTextEdit>(*advertencia, "Memo1").toPlainText().split('\n');
    ASSERT_EQ(memo.size(), 9);
    EXPECT_EQ(memo[0], "ADVERTENCIA:");
    EXPECT_EQ(memo[8], "de diseño.");
    EXPECT_TRUE(Control<QTextEdit>(*advertencia, "Memo1").isReadOnly());
    GuardarPantalla(*advertencia, "vururedu_advertencia_diseno");

    // Closing the warning is what leads on to the design menu. That menu is the one created at
    // start-up, so it is compared by address.
    Pulsar(*advertencia, "btnCerrar");
    EXPECT_FALSE(advertencia->isVisible());
    EXPECT_EQ(Ultima(), &app.Diseno());
    EXPECT_TRUE(ventanas.Mostradas().back().modal);

    // The same pointer coming back shows that the warning is kept after closing and shown again.
    Pulsar(programas, "ImageDiseno");
    EXPECT_EQ(Ultima(), advertencia);
}

TEST_F(Lanzador, ProgramasOpensTheStartUpGroupMenus) {
    TFORInicioProgramitas& programas = AbrirProgramas();
    // Each button is paired with the menu object the application already holds. Comparing pointers
    // proves that the existing menu is shown and not a second one of the same class.
    const std::pair<const char*, QWidget*> casos[] = {
        {"ImageCalPoten", &app.Potencia()},
        {"ImageComprobacion", &app.Comprobacion()},
        {"ImageCalFacFriccion", &app.FactorFriccion()},
    };
    for (const auto& [entrada, menu] : casos) {
        Pulsar(programas, entrada);
        EXPECT_EQ(Ultima(), menu) << entrada;
        EXPECT_TRUE(ventanas.Mostradas().back().modal) << entrada;
        // The click returned with the menu still open, so it is hidden here before the next entry
        // is tried.
        menu->hide();
    }
    // Program 06 is created on the first click and shown modally again on the next ones.
    Pulsar(programas, "ImageCalibracion");
    QWidget* calibracion = Ultima();
    ASSERT_NE(calibracion, nullptr);
    EXPECT_EQ(SinEspacioDeNombres(calibracion->metaObject()->className()), "TFORProg06CalibSimples");
    EXPECT_TRUE(ventanas.Mostradas().back().modal);
    calibracion->hide();
    Pulsar(programas, "ImageCalibracion");
    EXPECT_EQ(Ultima(), calibracion);
    EXPECT_TRUE(ventanas.Mostradas().back().modal);
    EXPECT_TRUE(mensajes.Textos().empty());
}

// Every entry of every group menu is enabled and opens its window class, created once or on each
// click, modal or not.
TEST_F(Lanzador, MenuToWindowTable) {
    // The expected values come from each menu's own table, so entries added there are covered
    // without a change here. This checks that the windows obey the table;
    // MenuEntriesFollowTheTable checks the table itself against fixed lists.
    TFormMenuGrupo* menus[] = {&app.Diseno(), &app.Potencia(), &app.Comprobacion(), &app.FactorFriccion()};
    for (TFormMenuGrupo* menu : menus) {
        for (const TEntradaMenu& entrada : menu->Descripcion().entradas) {
            SCOPED_TRACE(menu->Descripcion().clase + "." + entrada.control);
            auto& boton = Control<QToolButton>(*menu, entrada.control.c_str());
            // Fatal because a click on a disabled button does nothing: Ultima() would then still
            // give the window of the previous entry and the checks below would mislead.
            ASSERT_TRUE(boton.isEnabled());
            QTest::mouseClick(&boton, Qt::LeftButton);
            QWidget* primera = Ultima();
            ASSERT_NE(primera, nullptr);
            EXPECT_EQ(SinEspacioDeNombres(primera->metaObject()->className()), entrada.ventana);
            EXPECT_EQ(ventanas.Mostradas().back().modal, entrada.modal);
            primera->hide();
            QTest::mouseClick(&boton, Qt::LeftButton);
            QWidget* segunda = Ultima();
            // One comparison covers both kinds of entry: a window created once must come back as
            // the same object, and one created on each click must be a different object.
            EXPECT_EQ(segunda == primera, entrada.creacion == TCreacionVentana::UnaVez);
            segunda->hide();
        }
    }
    EXPECT_TRUE(mensajes.Textos().empty());
}

// Program 14 does not block its menu: several open-network checks stay open side by side.
TEST_F(Lanzador, SeveralOpenNetworkChecksAtOnce) {
    // Neither window is hidden between the clicks, so both must be visible at the end. A modal
    // window would keep the user from returning to the menu for the second one.
    Pulsar(app.Comprobacion(), "ImageRAbiertas");
    QWidget* primera = Ultima();
    Pulsar(app.Comprobacion(), "ImageRAbiertas");
    QWidget* segunda = Ultima();
    ASSERT_NE(primera, nullptr);
    EXPECT_NE(primera, segunda);
    EXPECT_TRUE(primera->isVisible());
    EXPECT_TRUE(segunda->isVisible());
    EXPECT_FALSE(ventanas.Mostradas().back().modal);
}

// The power menu keeps its calculators: numbers and grid cells stay, each showing sets the
// units and the fluid back to their first choices.
TEST_F(Lanzador, PowerCalculatorsAreKeptBetweenOpenings) {
    // One row per calculator: the menu button, a number field that must survive closing, and a
    // unit list that must go back to its first choice.
    struct Caso {
        const char* entrada;
        const char* campo;
        const char* combo;
    };
    const Caso casos[] = {{"ImageTSerie", "txtEficiencia", "cmbCabeza"},
                          {"ImageTParalelo", "txtH1", "UntH1"},
                          {"ImageBombaTuberias", "txtZ2", "UntZ2"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        Pulsar(app.Potencia(), c.entrada);
        QWidget* ventana = Ultima();
        ASSERT_NE(ventana, nullptr);
        Pulsar(*ventana, "btnEjemplo");
        Pulsar(*ventana, "btnCalcular");
        // Read before the unit and the fluid are changed. The comparison after reopening therefore
        // also shows that choosing another unit does not rewrite the number, and that putting the
        // unit back does not either.
        const std::string campo = Texto(*ventana, c.campo);
        Elegir(*ventana, c.combo, "Pascales");
        Elegir(*ventana, "cmbFluido", "Agua a 30ºC");
        ventana->hide();
        Pulsar(app.Potencia(), c.entrada);
        EXPECT_EQ(Ultima(), ventana);
        EXPECT_EQ(Texto(*ventana, c.campo), campo);
        EXPECT_EQ(Control<QComboBox>(*ventana, c.combo).currentText(), "Metros de agua");
        EXPECT_EQ(Control<QComboBox>(*ventana, "cmbFluido").currentText(), "Agua a 15ºC");
        // The cast gives null for a calculator of another class, which has no pipe grid to check
        // here. Where there is one, a cell beyond the first row and column must still hold its
        // data.
        if (auto* tuberias = qobject_cast<TFormCalculadoraTuberias*>(ventana)) {
            EXPECT_NE(tuberias->GrillaTubos().Celda(1, 1), "");
        }
        ventana->hide();
    }
    EXPECT_TRUE(mensajes.Textos().empty());
}

TEST_F(Lanzador, MenuEntriesFollowTheTable) {
    // Expected window classes in the order of each menu's entries, written out by hand so that a
    // change to a menu's table has to be repeated here.
    const std::vector<std::pair<TFormMenuGrupo*, std::vector<std::string>>> casos = {
        {&app.Diseno(), {"TFORProg04DisSimples", "TForMenuSeleccionDisSerie", "TFORProg13DisParalelo",
                         "TFORProg15DisNalvoAbiertas", "TFORProg05DisSimplesAltas"}},
        {&app.Potencia(), {"TFORProg03PotSimples", "TFORProg09PotSerie", "TFORProg12PotParalelo", "TFORProg07SelBomba"}},
        {&app.Comprobacion(), {"TFORProg01CompSimples", "TFORProg08CompSerie", "TFORProg11CompParalelo",
                               "TFORProg14CompNalvoAbiertas"}},
        {&app.FactorFriccion(), {"TFORProg02aFactorNewton", "TFORProg02bFactorNewtonRaphson"}},
    };
    for (const auto& [menu, clases] : casos) {
        std::vector<std::string> ventanasMenu;
        for (const auto& e : menu->Descripcion().entradas) {
            ventanasMenu.push_back(e.ventana);
            // The checking and friction factor menus create a window on each click; the design and
            // power menus keep theirs. A new menu needs its place in this condition.
            const bool comprobacion = menu == &app.Comprobacion() || menu == &app.FactorFriccion();
            EXPECT_EQ(e.creacion, comprobacion ? TCreacionVentana::CadaClic : TCreacionVentana::UnaVez) << e.ventana;
            // Program 14 is the one entry in these tables that must not be modal.
            EXPECT_EQ(e.modal, e.ventana != "TFORProg14CompNalvoAbiertas") << e.ventana;
        }
        EXPECT_EQ(ventanasMenu, clases);
    }
}

TEST_F(Lanzador, WarningLabelsBlinkThreeTicksOnOneTickOff) {
    const std::pair<TFormMenuGrupo*, int> casos[] = {
        {&app.Diseno(), 400}, {&app.Potencia(), 400}, {&app.Comprobacion(), 500}, {&app.FactorFriccion(), 400}};
    for (const auto& [menu, intervalo] : casos) {
        SCOPED_TRACE(menu->Descripcion().clase);
        // With the timer stopped, only the direct calls to TimerTimer() advance the blink. A
        // timeout arriving in between would shift the pattern.
        menu->Timer().stop();
        EXPECT_EQ(menu->Timer().interval(), intervalo);
        auto& primera = Control<QLabel>(*menu, "lblAdvertencia1");
        EXPECT_EQ(primera.text(), "ADVERTENCIA");
        EXPECT_EQ(Control<QLabel>(*menu, "lblAdvertencia2").text(),
                  "Los datos deben ser introducidos con el mismo separador decimal");
        EXPECT_EQ(Control<QLabel>(*menu, "lblAdvertencia3").text(),
                  "especificando en la configuración regional de Windows");
        std::string patron;
        for (int tick = 0; tick < 8; ++tick) {
            menu->TimerTimer();
            // Stays true only if no warning label is hidden, so the labels must blink together: a
            // single hidden one turns the tick into '-'. The menus are not shown in this test, so
            // isVisible() would be false for each label; isHidden() tells only whether the label
            // itself was hidden.
            bool visibles = true;
            for (QLabel* l : menu->findChildren<QLabel*>(QRegularExpression("^lblAdvertencia")))
                visibles = visibles && !l->isHidden();
            patron += visibles ? 'V' : '-';
        }
        // Eight ticks are two cycles of four. At 400 ms a cycle is 1200 ms shown and 400 ms
        // hidden; at 500 ms it is 1500 and 500.
        EXPECT_EQ(patron, "VVV-VVV-");
    }
}

// The series-design choice is kept by the design menu; each click opens a new program 10 or
// 10(2) window beside it, and its warning blinks as on the group menus.
TEST_F(Lanzador, SeriesDesignChoiceOpensANewWindowOnEveryClick) {
    Pulsar(app.Diseno(), "ImageTSerie");
    auto* eleccion = qobject_cast<TForMenuSeleccionDisSerie*>(Ultima());
    ASSERT_NE(eleccion, nullptr);
    EXPECT_EQ(eleccion->windowTitle(), "Selección de diseño");
    EXPECT_TRUE(ventanas.Mostradas().back().modal);
    for (const auto& [entrada, clase] : {std::pair{"ImageSerie", "TFORProg10DisSerie"},
                                         std::pair{"Image1por2", "TFORProg10Dis2Serie"}}) {
        // Each entry is clicked twice without closing the first window, so the second must be a
        // different object of the same class.
        Pulsar(*eleccion, entrada);
        QWidget* primera = Ultima();
        Pulsar(*eleccion, entrada);
        EXPECT_NE(Ultima(), primera);
        EXPECT_EQ(SinEspacioDeNombres(Ultima()->metaObject()->className()), clase);
        EXPECT_FALSE(ventanas.Mostradas().back().modal);
        // The choice window is the parent, so under Qt's ownership rules it deletes the program
        // windows when it is itself destroyed.
        EXPECT_EQ(Ultima()->parent(), eleccion);
    }
    // Hiding does not destroy the window: the next click on the design menu must bring back this
    // same object.
    eleccion->hide();
    Pulsar(app.Diseno(), "ImageTSerie");
    EXPECT_EQ(Ultima(), eleccion);

    eleccion->Timer().stop();
    EXPECT_EQ(eleccion->Timer().interval(), 400);
    std::string patron;
    for (int tick = 0; tick < 8; ++tick) {
        eleccion->TimerTimer();
        patron += Control<QLabel>(*eleccion, "lblAdvertencia1").isHidden() ? '-' : 'V';
    }
    EXPECT_EQ(patron, "VVV-VVV-");  // 1200 ms shown, 400 ms hidden
    GuardarPantalla(*eleccion, "vururedu_seleccion_diseno_serie");
}

// Each saved picture is the whole menu window, and every entry's place in it shows a picture
// (more than a flat button face).
TEST_F(Lanzador, GroupMenusPictures) {
    const std::pair<TFormMenuGrupo*, const char*> menus[] = {{&app.Diseno(), "vururedu_menu_diseno"},
                                                              {&app.Potencia(), "vururedu_menu_potencia"},
                                                              {&app.Comprobacion(), "vururedu_menu_comprobacion"},
                                                              {&app.FactorFriccion(), "vururedu_menu_factor_friccion"}};
    for (auto [menu, nombre] : menus) {
        SCOPED_TRACE(nombre);
        // The picture is loaded again from the path GuardarPantalla returns, so the checks apply
        // to the saved file and not to the live window.
        const QImage imagen(QString::fromStdString(GuardarPantalla(*menu, nombre).string()));
        ASSERT_FALSE(imagen.isNull());
        EXPECT_EQ(imagen.size(), menu->size());
        const auto botones = menu->findChildren<QToolButton*>();
        ASSERT_FALSE(botones.isEmpty());
        for (QToolButton* boton : botones) {
            // isVisibleTo() asks whether the button would show if the menu were shown, so the
            // answer does not depend on the menu being open. A hidden button leaves nothing in the
            // picture to check.
            if (!boton->isVisibleTo(menu)) continue;
            // The button's origin is translated into menu coordinates, because its own position is
            // relative to its direct parent, which may be a nested widget.
            const QImage zona = imagen.copy(QRect(boton->mapTo(menu, QPoint(0, 0)), boton->size()));
            // Distinct colours are counted. The limit is strict: an area with 8 colours fails and
            // one with 9 passes.
            std::set<QRgb> colores;
            for (int y = 0; y < zona.height(); ++y)
                for (int x = 0; x < zona.width(); ++x) colores.insert(zona.pixel(x, y));
            EXPECT_GT(colores.size(), 8u) << boton->objectName().toStdString();
        }
    }
}

TEST(ParpadeoAdvertencia, VisibleForThreeIntervalsHiddenForOne) {
    TParpadeoAdvertencia parpadeo(400);
    int visible = 0, oculto = 0;
    // The conditional picks which of the two sums receives the interval. Six of the eight ticks
    // are visible, 6 x 400 = 2400, and two are hidden, 2 x 400 = 800.
    for (int i = 0; i < 8; ++i) (parpadeo.Tick() ? visible : oculto) += parpadeo.Intervalo();
    EXPECT_EQ(visible, 2400);  // 1.2 s per cycle
    EXPECT_EQ(oculto, 800);    // 0.4 s per cycle
    // The counter starts again after each cycle of four ticks, so after two whole cycles it is
    // back at 0.
    EXPECT_EQ(parpadeo.Contador(), 0);
}

}  // namespace
