// The "3D" tool tab of the main window, its option boxes and the automatic turning.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>

#include "interfaz/graficos/Chart3D.h"
#include "interfaz/graficos/GraficoEscena.h"
#include "interfaz/principal/Rotacion.h"
#include "interfaz/utilidades/SerieGrafica.h"
#include "tests/interfaz/principal/PruebaPrincipal.h"

namespace {

// GruposVisibles walks this list and returns the names in this order, so an expected list with
// more than one box has to follow it. GroupBoxPropVisuales is here although no button pressed in
// these tests is expected to open it: it must be noticed when it stays open.
const char* const kGruposVista3D[] = {"GroupBoxRotacionAuto", "GroupBoxIluminacion", "GroupBoxSuperficie",
                               "GroupBoxTerreno",      "GroupBoxFondo",       "GroupBoxPropVisuales"};

// The tests work the window through its child widgets, found by object name, and read the outcome
// from the controller, the 3D scene, the log and the scripted services. Crear3D or Crear3DConMalla
// has to run first: the window pointer is null until then, and the helpers that look up a widget
// or the scene follow it without a check.
class Vista3DPrueba : public PruebaPrincipal {
protected:
    // The window on its 3D page, the log read from here on.
    void Crear3D() {
        Crear();
        // The page change comes before the log is measured, so whatever creating the window and
        // changing the page write stays out of LogNuevo.
        ventana->findChild<QTabWidget*>("PageControlVisual")->setCurrentIndex(1);
        inicioLog_ = LeerLog().size();
    }
    // The window with the grid network loaded and, when asked, calculated, on its 3D page.
    void Crear3DConMalla(bool Calcular) {
        // The grid is built in the shared controller, saved, cleared and only then loaded through
        // the window. The window is thus created on an empty network and receives the grid by its
        // own loading path, not as a leftover of the controller.
        Malla();
        gui.SaveToTextFile(Ruta("malla.red"));
        gui.NuevaRed();
        Crear();
        ventana->CargarRed(Ruta("malla.red"));
        // The calculation also comes before the log is measured, so its button line does not
        // appear in LogNuevo.
        if (Calcular) Pulsar("ButtonCalcularEstable");
        ventana->findChild<QTabWidget*>("PageControlVisual")->setCurrentIndex(1);
        inicioLog_ = LeerLog().size();
    }
    // The offset is a count of bytes and relies on the log only growing: substr throws
    // std::out_of_range if the log has become shorter than it was when the page was opened.
    std::string LogNuevo() const { return LeerLog().substr(inicioLog_); }
    template <class T>
    T* Hijo(const QString& Nombre) const {
        // The search covers all levels below the window and needs both the name and the type to
        // match. A miss is reported with the name but does not stop the test, because ASSERT
        // macros cannot be used in a function that returns a value; a caller that then uses the
        // null pointer crashes right after the report.
        T* hijo = ventana->findChild<T*>(Nombre);
        EXPECT_NE(hijo, nullptr) << Nombre.toStdString();
        return hijo;
    }
    std::vector<std::string> GruposVisibles() const {
        std::vector<std::string> visibles;
        // isHidden looks at the box's own state, while isVisible would also depend on its parents.
        // A box that was opened inside a hidden panel therefore still counts as open.
        for (const char* grupo : kGruposVista3D)
            if (!Hijo<QGroupBox>(grupo)->isHidden()) visibles.push_back(grupo);
        return visibles;
    }
    double Rotacion() const { return ventana->Grafico3D().Escena().rotacion; }
    // Leaves a resolution box after typing the text into it.
    void Escribir(const char* Caja, const QString& Texto) {
        // The focus events are sent straight to the box, so the result does not depend on which
        // window the desktop has active. sendEvent returns after the handlers have run, which lets
        // both events live on the stack and means the check is finished when this method returns.
        QLineEdit* caja = Hijo<QLineEdit>(Caja);
        QFocusEvent entrar(QEvent::FocusIn);
        QApplication::sendEvent(caja, &entrar);
        caja->setText(Texto);
        QFocusEvent salir(QEvent::FocusOut);
        QApplication::sendEvent(caja, &salir);
    }
    QColor Fondo(const char* Caja) const { return Hijo<QLineEdit>(Caja)->palette().color(QPalette::Base); }

    size_t inicioLog_ = 0;
};

// All rows press buttons in the same window, so each one starts from the boxes the row before left
// open. The log is compared row by row from its own starting point, which also catches a button
// that should write nothing but does.
TEST_F(Vista3DPrueba, BotonesDeLaPestanaConSusLineasYSusCajas) {
    struct Caso {
        const char* boton;
        const char* grupo;  // null: every box hidden
        bool registra;
    };
    const Caso casos[] = {{"ButtonIluminacion", "GroupBoxIluminacion", false},
                          {"ButtonColorFondo", "GroupBoxFondo", true},
                          {"ButtonSuperficie", "GroupBoxSuperficie", true},
                          {"ButtonTerreno", "GroupBoxTerreno", true},
                          {"ButtonRotacionAuto", "GroupBoxRotacionAuto", true},
                          {"ButtonRotarIzq", nullptr, true},
                          {"ButtonColorTubos", nullptr, true},
                          {"BtnPortapapeles", nullptr, false}};
    Crear3D();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.boton);
        // With this box open before each press, a list holding just the expected name shows that
        // the press closed the others as well as opening its own.
        Hijo<QGroupBox>("GroupBoxPropVisuales")->setVisible(true);
        const size_t antes = LeerLog().size();
        Pulsar(c.boton);
        EXPECT_EQ(LeerLog().substr(antes), c.registra ? "(09:05): " + std::string(c.boton) + "\r\n" : "");
        // These two rows have a null box too, but which boxes they leave open is not checked. That
        // leaves ButtonRotarIzq as the row that must close them all.
        if (c.grupo == nullptr && std::string(c.boton) != "ButtonColorTubos" &&
            std::string(c.boton) != "BtnPortapapeles") {
            EXPECT_TRUE(GruposVisibles().empty());
        }
        if (c.grupo != nullptr) {
            EXPECT_EQ(GruposVisibles(), std::vector<std::string>{c.grupo});
        }
    }
    EXPECT_TRUE(Errores().empty());
    // The table presses BtnPortapapeles once, so exactly one picture is expected; the size is
    // asserted because the next line indexes the list.
    ASSERT_EQ(portapapeles.Imagenes().size(), 1u);
    EXPECT_FALSE(portapapeles.Imagenes()[0].isNull());
    // The table has already turned the view once, so the angle is read again here. One press left
    // gives antes - 5, and two presses right add 10, which ends at antes + 5.
    const double antes = Rotacion();
    Pulsar("ButtonRotarIzq");
    EXPECT_EQ(Rotacion(), antes - 5);
    Pulsar("ButtonRotarDer");
    Pulsar("ButtonRotarDer");
    EXPECT_EQ(Rotacion(), antes + 5);
}

// "Iluminación" does not show a hidden tool panel; the boxes that open do.
TEST_F(Vista3DPrueba, IluminacionNoMuestraElPanelOculto) {
    Crear3D();
    ASSERT_TRUE(Hijo<QWidget>("PanelHerramientas")->isHidden());
    Pulsar("ButtonIluminacion");
    EXPECT_TRUE(Hijo<QWidget>("PanelHerramientas")->isHidden());
    Pulsar("ButtonColorFondo");
    EXPECT_FALSE(Hijo<QWidget>("PanelHerramientas")->isHidden());
}

// A press flips whether the layer is shown. When it shows a layer that has neither fill nor
// contours, it also turns the fill on; in the other cases the fill stays as it was. So off,
// unfilled, with contours becomes shown and still unfilled, and shown, filled, with contours
// becomes hidden and still filled.
TEST_F(Vista3DPrueba, AlternarSuperficieYTerrenoSobreSusTresOpciones) {
    // Pointers to the controller's methods let one table of cases run over both layers, which must
    // follow the same rule.
    struct Capa {
        const char* boton;
        void (TControlGUI::*mostrar)(bool);
        void (TControlGUI::*rellenar)(bool);
        void (TControlGUI::*niveles)(bool);
        bool (TControlGUI::*mostrada)() const;
        bool (TControlGUI::*rellena)() const;
    };
    const Capa capas[] = {
        {"ButtonSuperficie", &TControlGUI::SetMostrarSuperficie, &TControlGUI::SetSuperficieRellena,
         &TControlGUI::SetNivelesSuperficie, &TControlGUI::GetMostrarSuperficie, &TControlGUI::GetSuperficieRellena},
        {"ButtonTerreno", &TControlGUI::SetMostrarTerreno, &TControlGUI::SetTerrenoRelleno,
         &TControlGUI::SetNivelesTerreno, &TControlGUI::GetMostrarTerreno, &TControlGUI::GetTerrenoRelleno}};
    // shown, filled, contours before -> shown and filled after
    const bool casos[][5] = {{false, false, false, true, true},
                             {true, false, false, false, false},
                             {false, true, false, true, true},
                             {false, false, true, true, false},
                             {true, true, true, false, true}};
    Crear3D();
    for (const Capa& capa : capas)
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(capa.boton) + " " + std::to_string(c[0]) + std::to_string(c[1]) +
                         std::to_string(c[2]));
            // All three options are set before the press, so no row depends on what the row before
            // left behind.
            std::invoke(capa.mostrar, gui, c[0]);
            std::invoke(capa.rellenar, gui, c[1]);
            std::invoke(capa.niveles, gui, c[2]);
            Pulsar(capa.boton);
            EXPECT_EQ(std::invoke(capa.mostrada, gui), c[3]);
            EXPECT_EQ(std::invoke(capa.rellena, gui), c[4]);
        }
    // All off: shown filled; pressed again: hidden.
    gui.SetMostrarSuperficie(false);
    gui.SetSuperficieRellena(false);
    gui.SetNivelesSuperficie(false);
    Pulsar("ButtonSuperficie");
    Pulsar("ButtonSuperficie");
    EXPECT_FALSE(gui.GetMostrarSuperficie());
    // The first press turned the fill on because nothing else was set, and the second only hides
    // the layer: the fill stays on.
    EXPECT_TRUE(gui.GetSuperficieRellena());
    EXPECT_TRUE(Errores().empty());
}

// Both resolutions accept 5 to 100 with the limits included, and the number of curves must be
// above 0. Empty text, letters and decimals share the "numérico" message. A negative number gets
// its own message and not the range one, so "-6" shows that the sign is checked before the range.
// Spaces around a number are accepted.
TEST_F(Vista3DPrueba, ResolucionYCurvasSeCompruebanAlSalirDeLaCaja) {
    const char* const kResolucion = "La Resolución Debe estar entre 5 y 100 Polígonos";
    struct Caso {
        const char* caja;
        const char* texto;
        int (TControlGUI::*leer)() const;
        int esperado;         // -1: refused, the previous value stays
        const char* mensaje;  // null: accepted
    };
    // The rows share one window and their order matters: once "100" is accepted for the vertical
    // resolution, the later "101", "" and "2.5" must all leave 100 in place.
    const Caso casos[] = {
        {"EditResolucionHorizontal", "4", &TControlGUI::GetResolucionHorizontal, -1, kResolucion},
        {"EditResolucionHorizontal", "101", &TControlGUI::GetResolucionHorizontal, -1, kResolucion},
        {"EditResolucionHorizontal", "5", &TControlGUI::GetResolucionHorizontal, 5, nullptr},
        {"EditResolucionVertical", "100", &TControlGUI::GetResolucionVertical, 100, nullptr},
        {"EditResolucionVertical", "101", &TControlGUI::GetResolucionVertical, -1, kResolucion},
        {"EditResolucionCurvasNivel", "0", &TControlGUI::GetNumCurvasNivel, -1,
         "El número de curvas debe ser mayor a 0"},
        {"EditResolucionCurvasNivel", " 7 ", &TControlGUI::GetNumCurvasNivel, 7, nullptr},
        {"EditResolucionCurvasNivel", "abc", &TControlGUI::GetNumCurvasNivel, -1,
         "El valor de la celda debe ser numérico."},
        {"EditResolucionVertical", "", &TControlGUI::GetResolucionVertical, -1,
         "El valor de la celda debe ser numérico."},
        {"EditResolucionVertical", "2.5", &TControlGUI::GetResolucionVertical, -1,
         "El valor de la celda debe ser numérico."},
        {"EditResolucionHorizontal", "-6", &TControlGUI::GetResolucionHorizontal, -1,
         "El valor de la celda debe ser positivo."},
    };
    Crear3D();
    Pulsar("ButtonSuperficie");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.caja) + " '" + c.texto + "'");
        // A refused text must leave this value both in the controller and in the box.
        const int antes = std::invoke(c.leer, gui);
        const size_t mensajesAntes = Textos().size();
        Escribir(c.caja, QString::fromUtf8(c.texto));
        const std::vector<std::string> textos = Textos();
        if (c.mensaje == nullptr) {
            EXPECT_EQ(textos.size(), mensajesAntes);
            EXPECT_EQ(std::invoke(c.leer, gui), c.esperado);
            // toInt ignores surrounding spaces, so for " 7 " this compares the number and does not
            // say whether the box keeps the spaces.
            EXPECT_EQ(Hijo<QLineEdit>(c.caja)->text().toInt(), c.esperado);
            EXPECT_EQ(Fondo(c.caja), QColor(Qt::white));
        } else {
            ASSERT_EQ(textos.size(), mensajesAntes + 1);
            EXPECT_EQ(textos.back(), c.mensaje);
            EXPECT_EQ(std::invoke(c.leer, gui), antes);
            // On refusal the typed text is replaced by the stored value, so the red background is
            // what still marks the box until it is entered again.
            EXPECT_EQ(Hijo<QLineEdit>(c.caja)->text(), QString::number(antes));
            EXPECT_EQ(Fondo(c.caja), QColor(Qt::red));
        }
    }
    // Entering again paints the box white; the accepted values are drawn with (no error box).
    QFocusEvent entrar(QEvent::FocusIn);
    // The last row, "-6", left this very box red, so turning white here is a real change.
    QApplication::sendEvent(Hijo<QLineEdit>("EditResolucionHorizontal"), &entrar);
    EXPECT_EQ(Fondo("EditResolucionHorizontal"), QColor(Qt::white));
    EXPECT_TRUE(Errores().empty());
    EXPECT_EQ(LogNuevo(), "(09:05): ButtonSuperficie\r\n");
}

// Focus that leaves a box because another window became active or a popup opened checks
// nothing; moving on within the window checks the box.
TEST_F(Vista3DPrueba, LaCajaSeCompruebaSoloAlSalirDentroDeLaVentana) {
    Crear3D();
    Pulsar("ButtonSuperficie");
    QLineEdit* caja = Hijo<QLineEdit>("EditResolucionHorizontal");
    const size_t mensajesAntes = Textos().size();
    // 4 is below the lower limit, so any check would show a message; an unchanged count of
    // messages means that no check ran.
    caja->setText("4");
    for (const Qt::FocusReason razon : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent salir(QEvent::FocusOut, razon);
        QApplication::sendEvent(caja, &salir);
    }
    EXPECT_EQ(Textos().size(), mensajesAntes);
    QFocusEvent tabulador(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caja, &tabulador);
    ASSERT_EQ(Textos().size(), mensajesAntes + 1);
    EXPECT_EQ(Textos().back(), "La Resolución Debe estar entre 5 y 100 Polígonos");
}

// Two texts, "Continua" and "Estilo Cuadrícula", lead to the same solid style, so the style alone
// does not tell which entry was chosen.
TEST_F(Vista3DPrueba, ListasDeEstiloTransparenciaYCasillas) {
    const std::pair<const char*, TEstiloPluma> estilos[] = {
        {"Continua", TEstiloPluma::Solido},         {"Discontinua", TEstiloPluma::Guiones},
        {"Puntos", TEstiloPluma::Puntos},           {"Raya-Punto", TEstiloPluma::GuionPunto},
        {"Limpia", TEstiloPluma::Ninguno},          {"Marco", TEstiloPluma::Marco},
        {"Estilo Cuadrícula", TEstiloPluma::Solido}};
    Crear3D();
    auto* superficie = Hijo<QComboBox>("GroupBoxSuperficieEstilo");
    auto* terreno = Hijo<QComboBox>("GroupBoxTerrenoEstilo");
    for (const auto& [texto, estilo] : estilos) {
        SCOPED_TRACE(texto);
        superficie->setCurrentText(QString::fromUtf8(texto));
        EXPECT_EQ(gui.GetEstiloCuadriculasSuperficie(), static_cast<int>(estilo));
    }
    // The two lists get different styles so that one writing into the other layer's option would
    // show.
    superficie->setCurrentText("Raya-Punto");
    terreno->setCurrentText("Puntos");
    EXPECT_EQ(gui.GetEstiloCuadriculasTerreno(), static_cast<int>(TEstiloPluma::Puntos));
    EXPECT_EQ(gui.GetEstiloCuadriculasSuperficie(), static_cast<int>(TEstiloPluma::GuionPunto));

    // The slider moves in tenths: position 7 is stored as 70. Moving the surface's slider
    // afterwards must leave the terrain's 70 alone.
    Hijo<QSlider>("GroupBoxTerrenoTransparencia")->setValue(7);
    EXPECT_EQ(gui.GetTransparenciaTerreno(), 70);
    Hijo<QSlider>("GroupBoxSuperficieTransparencia")->setValue(0);
    EXPECT_EQ(gui.GetTransparenciaSuperficie(), 0);
    EXPECT_EQ(gui.GetTransparenciaTerreno(), 70);

    // Both clicks are measured from this point: the contour box writes no line, while the
    // terrain's grid box writes one with its own name.
    const size_t antes = LeerLog().size();
    Hijo<QCheckBox>("GroupBoxSuperficieCurvasNivel")->click();
    EXPECT_EQ(gui.GetNivelesSuperficie(), Hijo<QCheckBox>("GroupBoxSuperficieCurvasNivel")->isChecked());
    EXPECT_TRUE(gui.GetNivelesSuperficie());
    EXPECT_EQ(LeerLog().substr(antes), "");
    Hijo<QCheckBox>("GroupBoxTerrenoCuadriculas")->click();
    EXPECT_TRUE(gui.GetCuadriculasTerreno());
    EXPECT_EQ(LeerLog().substr(antes), "(09:05): GroupBoxTerrenoCuadriculas\r\n");
    EXPECT_TRUE(Errores().empty());
}

TEST_F(Vista3DPrueba, RejillasDeEscalasPintanLaFranjaYAbrenLaConfiguracion) {
    Crear3D();
    Pulsar("ButtonSuperficie");
    auto* grid = Hijo<QTableWidget>("StrGrEscalasSuperficie");
    // The colour checks and the clicks below work with pixel positions that follow from these
    // sizes: columns one pixel wide make x the column number, and row n starts at y = 26 * n.
    ASSERT_EQ(grid->columnCount(), 96);
    EXPECT_EQ(grid->columnWidth(0), 1);
    EXPECT_EQ(grid->rowHeight(1), 26);
    // Samples the middle of the row, y = 13 for row 0 and y = 39 for row 1, at both ends, next to
    // the start and near the centre of the strip. The expected colours are worked out from the
    // scale the target has at the time of the call, so the same check serves again after a new
    // scale is assigned.
    const auto comprobarFila = [&](int Fila, const std::string& Destino) {
        SCOPED_TRACE(Destino);
        const QImage imagen = grid->grab().toImage();
        const auto franja = TFormaInterfaz1::CalcularColoresEscala(gui.GetColoresDestino(Destino), 96);
        for (int c : {0, 1, 47, 95}) EXPECT_EQ(imagen.pixelColor(c, 26 * Fila + 13), ColorQt(franja[c])) << c;
    };
    comprobarFila(0, "Superficie");
    comprobarFila(1, "Curvas de nivel");

    // The click opens the form on the row's target; a scale assigned there shows afterwards.
    std::string elegido;
    const std::vector<std::string> escalas = gui.GetNombresEscalas();
    const auto franjaActual = TFormaInterfaz1::CalcularColoresEscala(gui.GetColoresDestino("Curvas de nivel"), 96);
    // The new scale must give a different strip from the current one, or the check after the click
    // would pass even if the grid were never repainted.
    const auto otra = std::find_if(escalas.begin(), escalas.end(), [&](const std::string& e) {
        return TFormaInterfaz1::CalcularColoresEscala(gui.GetColoresEscala(e), 96) != franjaActual;
    });
    ASSERT_NE(otra, escalas.end());
    // The action has to be registered before the click, since it runs on the form that the click
    // opens. It reads the target the form has selected and assigns the scale straight through the
    // controller.
    ventanas.Actuar([&](QDialog& d) {
        elegido = d.findChild<QComboBox*>("CmbElementos")->currentText().toStdString();
        gui.AsignarEscala(*otra, elegido);
    });
    // Table widgets take mouse events on their viewport, not on the widget itself. The point's y
    // of 26 + 13 = 39 falls in row 1, the contours.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(10, 26 + 13));
    EXPECT_EQ(elegido, "Curvas de nivel");
    ASSERT_FALSE(ventanas.Mostradas().empty());
    EXPECT_TRUE(ventanas.Mostradas().back().ventana.isNull());  // closed and gone
    comprobarFila(1, "Curvas de nivel");
    EXPECT_EQ(gui.GetEscalaAsignada("Curvas de nivel"), *otra);

    Pulsar("ButtonTerreno");
    auto* terreno = Hijo<QTableWidget>("StrGrEscalasTerreno");
    for (const auto& [fila, destino] : {std::pair{0, "Terreno"}, std::pair{1, "Curvas terreno"}}) {
        ventanas.Actuar(
            [&](QDialog& d) { elegido = d.findChild<QComboBox*>("CmbElementos")->currentText().toStdString(); });
        // Row 0 is clicked at y = 5 and row 1 at y = 31, and at another x than before: the row
        // decides the target.
        QTest::mouseClick(terreno->viewport(), Qt::LeftButton, {}, QPoint(50, 26 * fila + 5));
        EXPECT_EQ(elegido, destino);
    }
    // Only the two tool buttons leave a line; clicks on the scale grids and the forms they open
    // write none.
    EXPECT_EQ(LogNuevo(), "(09:05): ButtonSuperficie\r\n(09:05): ButtonTerreno\r\n");
    EXPECT_TRUE(Errores().empty());
}

// Options changed in "Configuración de Propiedades Gráficas" show in the 3D boxes afterwards.
TEST_F(Vista3DPrueba, LasCajasSiguenLasOpcionesCambiadasEnOtraVentana) {
    Crear3D();
    Pulsar("ButtonSuperficie");
    // The values are typed key by key into emptied boxes and applied with the form's accept
    // button, as a user would do it. The click on the scale grid below is what opens the form.
    ventanas.Actuar([](QDialog& d) {
        for (const auto& [caja, texto] : {std::pair{"EditResolucionHorizontal", "40"}, std::pair{"EditNumCurvas", "7"},
                                          std::pair{"EditTransparencia", "30"}}) {
            auto* edit = d.findChild<QLineEdit*>(caja);
            edit->clear();
            QTest::keyClicks(edit, texto);
        }
        d.findChild<QPushButton*>("BtnAceptarOpciones")->click();
    });
    QTest::mouseClick(Hijo<QTableWidget>("StrGrEscalasSuperficie")->viewport(), Qt::LeftButton, {}, QPoint(10, 13));
    // The message after the check is evaluated only when the check fails, that is, when there is
    // an error for front() to return.
    EXPECT_TRUE(Errores().empty()) << Errores().front();
    EXPECT_EQ(gui.GetResolucionHorizontal(), 40);
    EXPECT_EQ(Hijo<QLineEdit>("EditResolucionHorizontal")->text(), "40");
    EXPECT_EQ(Hijo<QLineEdit>("EditResolucionCurvasNivel")->text(), "7");
    // The form takes a percentage and the slider shows tenths, so 30 puts it at position 3.
    EXPECT_EQ(Hijo<QSlider>("GroupBoxSuperficieTransparencia")->value(), 3);
}

// The fit puts the zoom at which the network takes nine tenths of the chart into the stored zoom
// and its whole part on the chart.
TEST_F(Vista3DPrueba, AjusteDel3D) {
    Crear3D();
    const Chart3D& chart = ventana->Grafico3D();
    // The expected zoom comes from the scene itself. The controller keeps it with its decimals
    // while the scene gets it truncated: a fit of 87.6 would be stored as 87.6 and drawn with 87.
    const double z = chart.Escena().ZoomAjustado(0.9);
    EXPECT_DOUBLE_EQ(gui.GetZoom(), z);
    EXPECT_EQ(chart.Escena().zoom, std::trunc(z));
    // Drawing fits the view again: after zooming out, Dibujar3D brings the stored zoom back to the
    // same value.
    ventana->AlejarZoom();
    ventana->Dibujar3D();
    EXPECT_DOUBLE_EQ(gui.GetZoom(), z);
}

// The sign of the step is the direction and its size is the speed: positive turns left, negative
// turns right. This is the reverse of the hand buttons, where ButtonRotarIzq lowers the angle. The
// test calls Paso itself, so the angles it expects do not depend on when the timer fires.
TEST_F(Vista3DPrueba, RotacionAutomaticaConDireccionYVelocidad) {
    Crear3D();
    TRotacion& rotacion = ventana->Rotacion();
    EXPECT_FALSE(rotacion.GetActiva());
    Pulsar("ButtonRotacionAuto");
    ASSERT_TRUE(rotacion.GetActiva());
    EXPECT_EQ(rotacion.GetIntervalo(), 20);
    // The buttons are taken by position, 0 for left and 1 for right, so their order inside the
    // group matters; the count is asserted before indexing.
    const auto radios = Hijo<QGroupBox>("RadioGroupDireccion")->findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 2);
    radios[1]->click();  // "Derecha" while turning: at once
    EXPECT_EQ(rotacion.GetPaso(), -3);
    double antes = Rotacion();
    rotacion.Paso();
    rotacion.Paso();
    EXPECT_EQ(Rotacion(), antes - 6);
    auto* velocidad = Hijo<QSlider>("TrackBarVelRotacion");
    // A new speed keeps the direction: turning right at 3, a move to 5 gives -5.
    velocidad->setValue(5);
    EXPECT_EQ(rotacion.GetPaso(), -5);
    // Through 0 a left turn stays left.
    radios[0]->click();
    EXPECT_EQ(rotacion.GetPaso(), 5);
    // A step of 0 has no sign, so the direction cannot be recovered from the last step: going 5,
    // 0, 2 must give 2.
    velocidad->setValue(0);
    velocidad->setValue(2);
    EXPECT_EQ(rotacion.GetPaso(), 2);
    antes = Rotacion();
    rotacion.Paso();
    EXPECT_EQ(Rotacion(), antes + 2);
    const size_t log = LeerLog().size();
    Pulsar("ButtonRotacionAuto");
    EXPECT_FALSE(rotacion.GetActiva());
    EXPECT_EQ(LeerLog().substr(log), "(09:05): ButtonRotacionAuto\r\n");
    // Stopped, "Dirección" changes nothing until turning starts again with it.
    radios[1]->click();
    EXPECT_FALSE(rotacion.GetActiva());
    // The restart combines the direction chosen while stopped with the speed left at 2, hence -2.
    Pulsar("ButtonRotacionAuto");
    EXPECT_EQ(rotacion.GetPaso(), -2);
}

TEST_F(Vista3DPrueba, IluminacionYColorDeTubos) {
    Crear3DConMalla(false);
    auto* intensidad = Hijo<QSlider>("TrackBarIntensidad");
    EXPECT_EQ(intensidad->value(), 4);
    // Back to the start at the end: the light outlives the window.
    for (int posicion : {0, 10, 7, 4}) {
        const size_t antes = LeerLog().size();
        // A slider signals only a real change of value. Starting from 4, the order 0, 10, 7, 4
        // moves it every time, so each pass must write its line. Position 7 is stored as 70 and
        // reaches the scene as 0.7.
        intensidad->setValue(posicion);
        EXPECT_EQ(gui.GetIntensidadLuz(), posicion * 10);
        EXPECT_DOUBLE_EQ(ventana->Grafico3D().Escena().luzAmbiente, posicion / 10.0);
        EXPECT_EQ(LeerLog().substr(antes), "(09:05): TrackBarIntensidad\r\n");
    }
    // The pipes are the last segment series drawn (the first one is the vertices').
    const auto anchoTubos = [&] {
        // Each segment series found overwrites the width, so the last one wins; -1 means there was
        // none, which is why the test loads a network.
        int ancho = -1;
        for (const auto& serie : ventana->Grafico3D().Escena().Series())
            if (const auto* tubos = dynamic_cast<const TSerieVectores*>(serie.get())) ancho = tubos->anchoPluma;
        return ancho;
    };
    const int inicial = anchoTubos();
    ASSERT_NE(inicial, -1);
    Pulsar("ButtonColorTubos");
    // Coloured pipes are drawn 1 wide and plain ones 2 wide. The expectations follow from the
    // width found at the start, so the test holds for either initial setting, and a second press
    // must restore it.
    EXPECT_EQ(gui.GetColorearTubos3D(), inicial == 2);
    EXPECT_EQ(anchoTubos(), inicial == 2 ? 1 : 2);
    Pulsar("ButtonColorTubos");
    EXPECT_EQ(anchoTubos(), inicial);
}

// Pictures: the 3D page with the terrain, a filled surface and contours, and each option box.
TEST_F(Vista3DPrueba, PantallasDelTresDYSusCajas) {
    // The network is calculated here, unlike in the lighting test, before the pictures are taken.
    Crear3DConMalla(true);
    gui.SetNivelesSuperficie(true);
    gui.SetSuperficieRellena(true);
    // The press toggles the layer, so it is hidden first to make sure the press shows it. The fill
    // and the contours are already on, so the press leaves them as they are.
    gui.SetMostrarSuperficie(false);
    Pulsar("ButtonSuperficie");
    gui.SetMostrarTerreno(false);
    gui.SetTerrenoRelleno(true);
    Pulsar("ButtonTerreno");
    EXPECT_TRUE(gui.GetMostrarSuperficie());
    EXPECT_TRUE(gui.GetMostrarTerreno());
    EXPECT_TRUE(Errores().empty()) << Errores().back();
    Pantalla("vista3d_terreno_superficie_curvas");
    for (const auto& [boton, nombre] :
         {std::pair{"ButtonIluminacion", "iluminacion"}, std::pair{"ButtonColorFondo", "fondo"},
          std::pair{"ButtonRotacionAuto", "rotacion"}}) {
        Pulsar(boton);
        Pantalla(std::string("vista3d_caja_") + nombre);
    }
    // The last box of the loop started the automatic turning; this second press stops it before
    // the remaining pictures are taken.
    Pulsar("ButtonRotacionAuto");
    // Each press toggles its layer: twice opens the box with the layer shown again.
    for (const auto& [boton, nombre] :
         {std::pair{"ButtonTerreno", "terreno"}, std::pair{"ButtonSuperficie", "superficie"}}) {
        Pulsar(boton);
        Pulsar(boton);
        Pantalla(std::string("vista3d_caja_") + nombre);
    }
    EXPECT_TRUE(gui.GetMostrarSuperficie());
    EXPECT_TRUE(gui.GetMostrarTerreno());
    EXPECT_TRUE(Errores().empty());
}

}  // namespace
