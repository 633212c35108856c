// The GUI controller drawing on the chart widgets: the fixture network after a run on the map and
// in 3D (pictures under screens/), hit tests at drawn pixels, and the marker's blinking.
#include <QTest>

#include "interfaz/graficos/Chart3D.h"
#include "interfaz/graficos/ChartVisualizacion.h"
#include "interfaz/graficos/MyThread.h"
#include "interfaz/servicios/AplicacionPruebas.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "tests/interfaz/ControlGUIPrueba.h"

namespace {

// The application exists before any widget of the fixture.
struct ConAplicacion {
    ConAplicacion() { AsegurarAplicacion(); }
};

class ControlGUIGraficos : private ConAplicacion, public ControlGUIPrueba {
protected:
    ControlGUIGraficos() {
        mapaWidget.resize(1009, 646);
        gui.InicializarSeries(mapaWidget.Escena());
    }
    ~ControlGUIGraficos() override {
        gui.DetenerIntermitencia();
        gui.SetCreadorIntermitencia(nullptr);
    }

    ChartVisualizacion mapaWidget;
};

TEST_F(ControlGUIGraficos, NetworkAfterARunOnTheMapAndIn3D) {
    RedCompleta();
    gui.CalcularHidraulica();
    gui.SetNodoProp("PRESION");
    gui.SetEtiquetaNodos(true);
    gui.AjustarExtensionARed();
    gui.DibujarRed();
    EXPECT_FALSE(GuardarPantalla(mapaWidget, "controlgui_mapa").empty());
    Chart3D vista;
    vista.resize(1009, 646);
    gui.SetMostrarTerreno(true);
    gui.SetMostrarSuperficie(true);
    gui.Dibujar3D(vista.Escena());
    EXPECT_FALSE(GuardarPantalla(vista, "controlgui_3d").empty());
    gui.SetMostrarTerreno(false);
    gui.SetMostrarSuperficie(false);
    gui.SetEtiquetaNodos(false);
}

// The widget keeps its scene the size of the widget; each kind is hit where it is drawn.
TEST_F(ControlGUIGraficos, HitTestsOnTheWidget) {
    RedCompleta();
    gui.AjustarExtensionARed();
    gui.DibujarRed();
    const TTransformacion2D t = mapaWidget.Escena().Transformacion();
    const TPuntoPixel n3 = t.ValorAPixel(200, 100), k1 = t.ValorAPixel(300, 0), b1 = t.ValorAPixel(0, 50);
    EXPECT_EQ(gui.BuscarNodoEnPunto(n3.x, n3.y, 3), 3);
    EXPECT_EQ(gui.BuscarNodoEnPunto(n3.x + 30, n3.y, 3), -1);
    EXPECT_EQ(gui.BuscarFuenteEnPunto(k1.x, k1.y, 3), 2);
    EXPECT_EQ(gui.BuscarBombaEnPunto(b1.x, b1.y, 3), 1);
    EXPECT_EQ(gui.BuscarBombaEnPunto(b1.x + 30, b1.y, 3), -1);
}

TEST_F(ControlGUIGraficos, MarkerBlinksOnTheControllersClock) {
    TServicioRelojGuion reloj;
    gui.SetCreadorIntermitencia([&] { return std::make_unique<TMyThread>(reloj, false); });
    RedCompleta();
    gui.DibujarRed();
    gui.SetMarcadorVisible(true);
    gui.SetPosicionMarcador(100, 0);
    auto& thread = dynamic_cast<TMyThread&>(*gui.GetIntermitencia());
    // The marker series of the moment: a redraw replaces it and frees the old one.
    const auto visibleEn = [&](double t) {
        reloj.Avanzar(t - reloj.Segundos());
        thread.Execute();
        return gui.GetSeriesMapa().marcador->puntero.visible;
    };
    EXPECT_TRUE(visibleEn(0.5));
    EXPECT_FALSE(visibleEn(1.5));
    EXPECT_TRUE(visibleEn(2.2));
    gui.SetTiempoIntermitencia(3);
    EXPECT_FALSE(visibleEn(4.1));  // the clock was not restarted: 4 mod 3 = 1
    gui.DibujarRed();  // a new, empty marker series goes to the blinker
    EXPECT_TRUE(visibleEn(6.1));
    EXPECT_FALSE(visibleEn(7.1));
    gui.SetTiempoIntermitencia(2);
}

}  // namespace
