/*
 * Checks the map and 3D chart widgets by what they paint and by how mouse drags change their
 * scenes, and the marker's blinker by whether its series is visible. Fill helpers load a scene
 * with series, and the tests then grab the picture and compare pixels or read back the axes and
 * angles. Drags are events sent straight to the widget, so their effect is in the scene as soon as
 * the helper returns. The blinker reads a scripted clock that moves when a test advances it, which
 * makes the on and off seconds exact; its timer still needs a running event loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "interfaz/graficos/Chart3D.h"
#include "interfaz/graficos/ChartVisualizacion.h"
#include "interfaz/graficos/MyThread.h"
#include "interfaz/servicios/AplicacionPruebas.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "interfaz/utilidades/SimboloSerieGrafica.h"

namespace {

// In a Qt mouse event, boton is the button that caused it and botones the ones held afterwards. A
// press therefore carries the left button in both, a move has it just in botones, and a release
// just in boton.
void Raton(QWidget& w, QEvent::Type tipo, QPointF donde, Qt::MouseButton boton, Qt::MouseButtons botones) {
    QMouseEvent e(tipo, donde, w.mapToGlobal(donde), boton, botones, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

// Press, move in steps and release with the left button.
void Arrastrar(QWidget& w, QPointF desde, QPointF hasta) {
    Raton(w, QEvent::MouseButtonPress, desde, Qt::LeftButton, Qt::LeftButton);
    // The moves end exactly on the target: from x = 100 to 160 they pass 115, 130, 145 and 160.
    for (int k = 1; k <= 4; ++k)
        Raton(w, QEvent::MouseMove, desde + (hasta - desde) * k / 4, Qt::NoButton, Qt::LeftButton);
    Raton(w, QEvent::MouseButtonRelease, hasta, Qt::LeftButton, Qt::NoButton);
}

class Graficos : public ::testing::Test {
protected:
    // Qt needs an application object before the first widget is built, and the test bodies that
    // build them run after SetUp.
    void SetUp() override { AsegurarAplicacion(); }
};

// A small network: pipes with arrow heads, junctions, reservoirs, a tank picture, valve and pump
// symbols, pipe labels, a blinking marker with its gradient and flat contour curves.
void LlenarMapa(TEscenaMapa& e, const std::string& tanque) {
    auto curvas = e.AgregarSerie<TSerieContornos>();
    curvas->numNiveles = 6;
    curvas->usarRangoColores = true;
    // An 11 x 11 grid over 1000 x 600. The value peaks at 100 in the middle, i = j = 5, and falls
    // to 100 - 25 - 25 = 50 at the corners, so the levels form closed rings around the centre.
    for (int j = 0; j <= 10; ++j)
        for (int i = 0; i <= 10; ++i) curvas->AddXYZ(100.0 * i, 100 - (i - 5) * (i - 5) - (j - 5) * (j - 5), 60.0 * j, 0);
    auto tubos = e.AgregarSerie<TSerieVectores>();
    tubos->altoFlecha = 12;
    tubos->anchoFlecha = 8;
    tubos->anchoPluma = 2;
    const double nudos[][2] = {{0, 0}, {400, 0}, {800, 0}, {400, 300}, {800, 300}, {0, 600}, {800, 600}};
    const int tramos[][2] = {{0, 1}, {1, 2}, {1, 3}, {3, 4}, {2, 4}, {3, 5}, {4, 6}};
    auto etiquetas = std::make_shared<TSeriePuntos>();
    // These points exist for their labels: the symbol is hidden and the mark shown at the middle
    // of each pipe.
    etiquetas->puntero.visible = false;
    etiquetas->marcas.visibles = true;
    for (int k = 0; k < 7; ++k) {
        const auto& a = nudos[tramos[k][0]];
        const auto& b = nudos[tramos[k][1]];
        // With seven pipes k / 6.0 runs from 0 to 1, so the colours span the whole way between the
        // two given.
        tubos->AddVector(a[0], a[1], 0, b[0], b[1], 0, "", TUtilidadesColor::InterpolarColor(0xFF0000, 0x0000FF, k / 6.0));
        etiquetas->AddXYZ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, 0, "T" + std::to_string(k + 1), 0);
    }
    auto nodos = e.AgregarSerie<TSeriePuntos>();
    nodos->puntero.estilo = TEstiloPuntero::Circulo;
    nodos->puntero.ancho = nodos->puntero.alto = 9;
    // Ends 0, 5 and 6 are skipped because the reservoir, the tank and the blinking marker are
    // placed on them.
    for (int k = 1; k < 5; ++k) nodos->AddXYZ(nudos[k][0], nudos[k][1], 0, std::to_string(k), ColorRGB(0, 160, 0));
    TValvulaSerieGrafica valvulas(&e);
    valvulas.SetTamano(10, 10);
    // The middle of the second pipe, (400, 0) to (800, 0).
    valvulas.AddValvula("V1", 0, 600, 0, 0);
    TBombaSerieGrafica bombas(&e);
    bombas.SetTamano(10, 10);
    // The middle of the third pipe, (400, 0) to (400, 300), where its label T3 also stands.
    bombas.AddBomba("B1", 0, 400, 150, 0);
    auto embalses = e.AgregarSerie<TSeriePuntos>();
    embalses->puntero.ancho = 20;
    embalses->puntero.alto = 10;
    embalses->marcas = {true, kColorBlanco, kColorNegro, true, 5};
    embalses->AddXYZ(0, 0, 0, "E1", ColorRGB(255, 255, 0));
    auto tanques = e.AgregarSerie<TSerieImagenes>();
    tanques->imagen = tanque;
    tanques->marcas = {true, kColorBlanco, kColorNegro, false, 10, 25};
    tanques->AddXYZ(0, 600, 0, "TQ", 0);
    e.AgregarSerie(etiquetas);
    auto marcador = e.AgregarSerie<TSeriePuntos>();
    marcador->puntero = {true, TEstiloPuntero::Circulo, 16, 16, true, 0xFF0000, 0x00FFFF, 0xFF0000};
    marcador->AddXYZ(800, 600, 0, "", 0xFF0000);
}

TEST_F(Graficos, MapWithEverySeriesKind) {
    const QString tanque = QDir::temp().filePath("Tanque_prueba.bmp");
    // A small picture of one plain colour, saved before the scene is filled because the series is
    // given the file's path.
    QImage dibujo(15, 15, QImage::Format_RGB32);
    dibujo.fill(Qt::darkCyan);
    ASSERT_TRUE(dibujo.save(tanque));
    ChartVisualizacion chart;
    chart.resize(1009, 646);
    LlenarMapa(chart.Escena(), tanque.toStdString());
    const auto ruta = GuardarPantalla(chart, "mapa_series");
    EXPECT_TRUE(std::filesystem::exists(ruta));
    const QImage imagen = chart.grab().toImage();
    const TPuntoPixel p = chart.Escena().Transformacion().ValorAPixel(0, 600);
    // A pixel 4 right and 4 down from the tank's point must fall on the 15 x 15 picture and have
    // its colour unchanged.
    EXPECT_EQ(imagen.pixelColor(static_cast<int>(p.x) + 4, static_cast<int>(p.y) + 4), QColor(Qt::darkCyan));
}

TEST_F(Graficos, RubberBandZoomsTheMapAndDraggingBackUndoes) {
    ChartVisualizacion chart;
    chart.resize(600, 400);
    auto s = chart.Escena().AgregarSerie<TSeriePuntos>();
    s->AddXYZ(0, 0, 0, "", 0);
    s->AddXYZ(1000, 1000, 0, "", 0);
    QSignalSpy soltados(&chart, &ChartVisualizacion::ratonSoltado);
    const TTransformacion2D t = chart.Escena().Transformacion();
    // Y grows upwards in values and downwards in pixels, so (200, 800) is the upper left corner of
    // the band and (600, 400) the lower right. Dragging that way zooms in.
    const TPuntoPixel desde = t.ValorAPixel(200, 800), hasta = t.ValorAPixel(600, 400);
    Arrastrar(chart, {desde.x, desde.y}, {hasta.x, hasta.y});
    EXPECT_EQ(soltados.count(), 1);
    EXPECT_FALSE(chart.Escena().ejeX.automatico);
    // The drag uses fractional pixels, so a widget that rounded them to whole ones would miss this
    // tolerance.
    EXPECT_NEAR(chart.Escena().RangoX().minimo, 200, 1e-9);
    EXPECT_NEAR(chart.Escena().RangoY().maximo, 800, 1e-9);
    // Up and to the left, the opposite way, which gives the axes back their automatic range.
    Arrastrar(chart, {300, 300}, {100, 100});
    EXPECT_TRUE(chart.Escena().ejeX.automatico);
    // With the rubber band off, a drag in the zooming direction must leave the range alone.
    chart.Escena().zoomRectanguloActivo = false;
    Arrastrar(chart, {100, 100}, {300, 300});
    EXPECT_FALSE(chart.Escena().HayZoom());
}

TEST_F(Graficos, CopiedPictureIsOnWhite) {
    ChartVisualizacion chart;
    chart.resize(300, 200);
    chart.Escena().colorFondo = ColorRGB(200, 0, 0);
    chart.Escena().AgregarSerie<TSeriePuntos>()->AddXYZ(1, 1, 0, "", 0);
    TServicioPortapapelesGuion portapapeles;
    chart.CopiarImagen(portapapeles);
    ASSERT_EQ(portapapeles.Imagenes().size(), 1u);
    const QImage& copia = portapapeles.Imagenes()[0];
    EXPECT_EQ(copia.size(), QSize(300, 200));
    // The corner pixel shows the background: white in the copy, while the picture drawn without
    // the white option keeps the scene's own colour.
    EXPECT_EQ(copia.pixelColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(chart.Imagen(false).pixelColor(2, 2), QColor(200, 0, 0));
}

// Arrow heads outlined in their own colour are filled once as the shape the outline covers: the
// picture is the one of filling and then stroking them, whichever way they point.
TEST_F(Graficos, ArrowHeadsLookFilledAndStroked) {
    ChartVisualizacion chart;
    chart.resize(300, 300);
    // Without the axes the scene's primitives are just the shafts and the heads, which the count
    // further down relies on.
    chart.Escena().ejesVisibles = false;
    auto tubos = chart.Escena().AgregarSerie<TSerieVectores>();
    tubos->altoFlecha = 12;
    tubos->anchoFlecha = 8;
    tubos->anchoPluma = 3;
    // Seven directions, straight and slanted, because antialiased edges depend on the angle.
    const double hacia[][2] = {{100, 0}, {-100, 0}, {0, 100}, {0, -100}, {70, 70}, {-70, 30}, {20, -90}};
    for (const auto& d : hacia) tubos->AddVector(0, 0, 0, d[0], d[1], 0, "", ColorRGB(200, 30, 30));
    const QImage imagen = chart.Imagen(true).convertToFormat(QImage::Format_RGB32);

    // The reference is painted from the scene's own primitives in the plain way, filling each head
    // and stroking its outline, on the same white ground and with the same clipping area.
    QImage referencia(imagen.size(), QImage::Format_RGB32);
    referencia.fill(Qt::white);
    QPainter pintor(&referencia);
    pintor.setRenderHint(QPainter::Antialiasing);
    const TRectanguloPixel a = chart.Escena().AreaGrafico();
    pintor.setClipRect(QRectF(a.izquierda, a.arriba, a.ancho, a.alto));
    int cabezas = 0;
    for (const TPrimitiva& p : chart.Escena().Primitivas()) {
        QPolygonF puntos;
        for (const auto& q : p.puntos) puntos << QPointF(q.x, q.y);
        pintor.setPen(QPen(ColorQt(p.colorPluma), p.anchoPluma));
        // A line is a shaft; what is left is a head, and there must be one for each of the 7
        // vectors.
        if (p.tipo == TTipoPrimitiva::Linea) {
            pintor.drawLine(puntos[0], puntos[1]);
            continue;
        }
        ++cabezas;
        pintor.setBrush(ColorQt(p.colorRelleno));
        pintor.drawPolygon(puntos);
    }
    pintor.end();
    ASSERT_EQ(cabezas, 7);

    int distintos = 0, peor = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) {
            const QColor p = imagen.pixelColor(x, y), q = referencia.pixelColor(x, y);
            // The difference of a pixel is that of its worst colour channel.
            const int d = std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                    std::abs(p.blue() - q.blue())});
            distintos += d > 16;
            peor = std::max(peor, d);
        }
    // Edges may blend slightly differently, so a few pixels are allowed to differ: up to 14 of the
    // 90000 by more than 16, and none by more than 64.
    EXPECT_LE(peor, 64);
    EXPECT_LE(distintos, 14);
}

// A hill of 21 x 21 nodes with its contour curves at their level height.
void LlenarEscena3D(TEscena3D& e) {
    auto superficie = e.AgregarSerie<TSerieSuperficie>();
    auto curvas = e.AgregarSerie<TSerieContornos>();
    superficie->transparencia = 50;
    superficie->usarPaleta = true;
    curvas->numNiveles = 8;
    curvas->usarPaleta = true;
    // Thirty levels rising from 3.33 to 100, the height of the hill. The curves use the surface's
    // colours at half strength, so they stand out against it.
    for (int h = 1; h <= 30; ++h) {
        const TColor c = TUtilidadesColor::InterpolarColor(ColorRGB(0, 0, 255), ColorRGB(255, 0, 0), (h - 1) / 29.0);
        superficie->paleta.AddNivel(h * 100.0 / 30, c);
        curvas->paleta.AddNivel(h * 100.0 / 30, TUtilidadesColor::Escalar(c, 0.5));
    }
    for (int j = 0; j <= 20; ++j)
        for (int i = 0; i <= 20; ++i) {
            const double x = i * 50.0, z = j * 50.0;
            // A bell centred on (500, 500): 100 at the top and about 0.39 at the corners, where
            // the squared distance is 500000. Surface and curves get the same points, so the
            // curves lie on the surface.
            const double v = 100 * std::exp(-((x - 500) * (x - 500) + (z - 500) * (z - 500)) / 90000);
            superficie->AddXYZ(x, v, z, 0);
            curvas->AddXYZ(x, v, z, 0);
        }
    auto nodos = e.AgregarSerie<TSeriePuntos>();
    nodos->puntero.estilo = TEstiloPuntero::Circulo;
    // Sits exactly on the summit.
    nodos->AddXYZ(500, 100, 500, "", ColorRGB(0, 0, 0));
}

TEST_F(Graficos, SceneWithSurfaceAndContours) {
    Chart3D chart;
    chart.resize(1009, 646);
    LlenarEscena3D(chart.Escena());
    chart.Escena().rotacion = 330;
    chart.Escena().elevacion = 340;
    EXPECT_TRUE(std::filesystem::exists(GuardarPantalla(chart, "escena_3d")));
}

TEST_F(Graficos, DragTurnsThe3DView) {
    Chart3D chart;
    chart.resize(600, 400);
    LlenarEscena3D(chart.Escena());
    QSignalSpy presionados(&chart, &Chart3D::ratonPresionado);
    // Taken before the drag, to prove that the new angles also change what is painted.
    const QImage antes = chart.grab().toImage();
    Arrastrar(chart, {100, 100}, {160, 80});
    EXPECT_EQ(presionados.count(), 1);
    // Half a degree for each pixel: 60 to the right add 30 to the initial 345, and 375 wraps round
    // to 15. The 20 pixels upwards take 10 off the elevation.
    EXPECT_DOUBLE_EQ(chart.Escena().rotacion, 345 + 30 - 360);
    EXPECT_DOUBLE_EQ(chart.Escena().elevacion, 345 - 10);
    EXPECT_NE(chart.grab().toImage(), antes);
    // With turning off, the same drag must leave the angle at 15.
    chart.Escena().arrastreGira = false;
    Arrastrar(chart, {100, 100}, {160, 80});
    EXPECT_DOUBLE_EQ(chart.Escena().rotacion, 15);
}

class Parpadeo : public Graficos {
protected:
    void SetUp() override {
        Graficos::SetUp();
        serie = std::make_shared<TSeriePuntos>();
    }

    // Takes an absolute time and advances the clock by the difference, so the times of one test
    // have to rise. Execute runs one tick directly, without waiting for the timer.
    bool Visible(double t, TMyThread& b) {
        reloj.Avanzar(t - reloj.Segundos());
        b.Execute();
        return serie->puntero.visible;
    }

    // Belongs to the fixture, so it outlasts the blinkers that the tests create as locals and that
    // read it.
    TServicioRelojGuion reloj;
    std::shared_ptr<TSeriePuntos> serie;
};

// The whole seconds since the blinker was made, modulo the period, must be 0 for the marker to
// show. With period 2, 100.99 is second 0 and shows, 101.5 is second 1 and hides, and 102 is
// second 2 and shows.
TEST_F(Parpadeo, ShownDuringTheWholeSecondsThatAreMultiplesOfThePeriod) {
    reloj.Avanzar(100);  // the clock of the blinker starts when it is made
    TMyThread b(reloj, false);
    b.SetSerie(serie);
    b.SetPeriodo(2);
    EXPECT_TRUE(Visible(100, b));
    EXPECT_TRUE(Visible(100.99, b));
    EXPECT_FALSE(Visible(101, b));
    EXPECT_FALSE(Visible(101.5, b));
    EXPECT_TRUE(Visible(102, b));
    // A new period does not restart the count: 104 is second 4, and 4 mod 3 = 1 hides; 106.2 is
    // second 6 and shows.
    b.SetPeriodo(3);
    EXPECT_FALSE(Visible(104, b));
    EXPECT_TRUE(Visible(106.2, b));
    // The sign makes no difference: second 7 is odd, so it hides.
    b.SetPeriodo(-2);
    EXPECT_FALSE(Visible(107, b));
    b.SetPeriodo(1);
    EXPECT_TRUE(Visible(107.5, b));
    // A period of 0 has no remainder to take, and the marker stays shown.
    b.SetPeriodo(0);
    EXPECT_TRUE(Visible(108.5, b));
}

TEST_F(Parpadeo, TicksComeFromATimerOfTheInterfaceThreadUntilStopped) {
    // Made suspended, so it does not tick; the second blinker starts at once.
    TMyThread retenido(reloj, true, 5);
    EXPECT_FALSE(retenido.Activo());
    TMyThread b(reloj, false, 5);
    EXPECT_TRUE(b.Activo());
    b.SetSerie(serie);
    b.SetPeriodo(2);
    reloj.Avanzar(1);
    // Waiting runs the event loop, which the timer needs to fire. Second 1 is odd for period 2, so
    // the first tick hides the marker.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !serie->puntero.visible; }, 2000));
    b.Terminate();
    EXPECT_FALSE(b.Activo());
    // Second 2 would show the marker again, so its staying hidden proves that no tick came after
    // Terminate.
    reloj.Avanzar(1);
    QTest::qWait(30);
    EXPECT_FALSE(serie->puntero.visible);
}

TEST_F(Parpadeo, ASeriesReplacedOrGoneIsNeverTouched) {
    TEscenaMapa mapa;
    auto marcador = mapa.AgregarSerie<TSeriePuntos>();
    {
        TMyThread b(reloj, false, 5);
        b.SetSerie(marcador);
        b.SetPeriodo(2);
        mapa.LimpiarSeries();  // a redraw drops the marker series
        // Lets go of the test's own pointer as well, so that neither the scene nor the test keeps
        // the series alive when the blinker ticks.
        marcador.reset();
        reloj.Avanzar(1);
        b.Execute();
        // Gives the timer's own ticks a chance to run while the series is gone.
        QTest::qWait(20);
        auto nueva = mapa.AgregarSerie<TSeriePuntos>();
        b.SetSerie(nueva);
        b.Execute();
        // The clock is at second 1, so the new series is hidden by the first tick after it is
        // handed over.
        EXPECT_FALSE(nueva->puntero.visible);
        mapa.LimpiarSeries();
        nueva.reset();
        b.Execute();
        b.Terminate();
    }
    // The blinker has been destroyed by now and has put no series back into the scene.
    EXPECT_TRUE(mapa.Series().empty());
}

}  // namespace
