// Editing the network with the mouse on the main window's map.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <cmath>
#include <functional>

#include "interfaz/graficos/ChartVisualizacion.h"
#include "interfaz/utilidades/ListaSingleton.h"
#include "interfaz/utilidades/SerieGrafica.h"
#include "logica/grupos/Grupo.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/Marca.h"
#include "logica/utilidades/NalvoError.h"
#include "logica/utilidades/UtilidadesNumericas.h"
#include "tests/interfaz/principal/PruebaPrincipal.h"

namespace {

// E1 (0, 0) -T1- N1 (100, 0) -T2- N2 (100, 100); N3 (0, 100) alone; N4 (45, 45) -T4- N5 (55, 55).
class EdicionMapa : public PruebaPrincipal {
protected:
    // Crear comes first because ventana is used at the end. The redraw comes last so that the map
    // shows the elements added after the window was made.
    EdicionMapa() {
        Crear();
        gui.AddEmbalse("E1", false, 0, 0, 90, 100);
        const std::tuple<const char*, double, double> nudos[] = {
            {"N1", 100, 0}, {"N2", 100, 100}, {"N3", 0, 100}, {"N4", 45, 45}, {"N5", 55, 55}};
        for (const auto& [id, x, y] : nudos) gui.AddNodo(id, false, x, y, 10, 0.001);
        gui.AddTubo("T1", "E1", "N1", 0.3, 100, 0.0001, 0, false);
        gui.AddTubo("T2", "N1", "N2", 0.3, 100, 0.0001, 0, false);
        gui.AddTubo("T4", "N4", "N5", 0.3, 14, 0.0001, 0, false);
        gui.AjustarEjes();
        ventana->Redibujar();
    }

    ChartVisualizacion& Mapa() const { return ventana->Mapa(); }
    // Gives the nearest whole pixel on the map widget, so a click can miss the model point by up
    // to half a pixel each way. It uses the transformation of the moment, so a result is stale
    // once the axes change.
    QPoint Px(double X, double Y) const {
        const TPuntoPixel p = Mapa().Escena().Transformacion().ValorAPixel(X, Y);
        return QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
    }
    void Clic(double X, double Y) const { QTest::mouseClick(&Mapa(), Qt::LeftButton, {}, Px(X, Y)); }
    void ClicPixel(QPoint P) const { QTest::mouseClick(&Mapa(), Qt::LeftButton, {}, P); }
    // The model point a pixel stands for, as the window rounds it.
    std::pair<double, double> Modelo(QPoint P) const {
        // Expected positions are worked out from the pixel and not from the model numbers a test
        // began with, because rounding to a pixel has already shifted them.
        const TTransformacion2D t = Mapa().Escena().Transformacion();
        return {TUtilidadesNumericas::Redondear(2, t.PixelAValorX(P.x())),
                TUtilidadesNumericas::Redondear(2, t.PixelAValorY(P.y()))};
    }
    // Half-drawn links and zones add series to the scene, so comparing this count with an earlier
    // one shows whether a trace is still there.
    std::size_t NumSeries() const { return Mapa().Escena().Series().size(); }
    // Returns the ID of the pipe found within a tolerance of 5 at that point, or an empty text
    // when the search gives a negative index.
    std::string TuboEn(double X, double Y) const {
        const QPoint p = Px(X, Y);
        const int i = gui.BuscarTuboEnPunto(p.x(), p.y(), 5);
        return i < 0 ? "" : gui.GetIDTubo(i);
    }
    // ASSERT leaves only this function when the control is missing; the calling action carries on
    // with its next step.
    template <class T>
    static void PulsarEn(QDialog& D, const char* Nombre) {
        T* control = D.findChild<T*>(Nombre);
        ASSERT_NE(control, nullptr) << Nombre;
        control->click();
    }
    // Prepares the answer for the next valve dialog, so it must be called before the click that
    // opens it.
    void ElegirValvula(const char* Radio) {
        ventanas.Actuar([Radio](QDialog& d) {
            PulsarEn<QRadioButton>(d, Radio);
            PulsarEn<QPushButton>(d, "BTNInsertar");
        });
    }
    // Selecting everything first makes the typed text replace the old one. With an empty Texto
    // nothing is typed and the box keeps what it held. The text is captured by value because the
    // action runs after this method has returned.
    void Escribir(const std::string& Texto) {
        ventanas.Actuar([Texto](QDialog& d) {
            auto* edit = d.findChild<QLineEdit*>("EditValor");
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromStdString(Texto));
            QTest::keyClick(edit, Qt::Key_Return);
        });
    }
};

TEST_F(EdicionMapa, NudoEmbalseYTanqueEnElPunto) {
    const int nudos = gui.GetNumeroNodos(), embalses = gui.GetNumeroEmbalses();
    Pulsar("BtnNodo");
    Clic(20, 80);
    EXPECT_EQ(gui.GetNumeroNodos(), nudos + 1);
    QPoint p = Px(20, 80);
    // The search returns an index, so 0 is a hit and only a negative value means that nothing was
    // found.
    EXPECT_GE(gui.BuscarNodoEnPunto(p.x(), p.y(), 1), 0);
    Pulsar("BtnEmbalse");
    Clic(80, 20);
    EXPECT_EQ(gui.GetNumeroEmbalses(), embalses + 1);
    Pulsar("BtnTanque");
    // One answer is prepared for two clicks. The first tank takes SALIDA from it; the second
    // dialog has no action left and keeps its initial choice.
    ventanas.Actuar([](QDialog& d) { PulsarEn<QRadioButton>(d, "RadioBtnTanqueSalida"); });
    Clic(20, 20);
    Clic(30, 20);  // closed at once: compensation
    ASSERT_EQ(gui.GetNumeroTanques(), 2);
    p = Px(20, 20);
    EXPECT_EQ(gui.GetTipoTanque(gui.GetIDFuente(gui.BuscarFuenteEnPunto(p.x(), p.y(), 1))), "SALIDA");
    p = Px(30, 20);
    EXPECT_EQ(gui.GetTipoTanque(gui.GetIDFuente(gui.BuscarFuenteEnPunto(p.x(), p.y(), 1))), "COMPENSACION");
    EXPECT_FALSE(Mapa().Escena().zoomRectanguloActivo);
    EXPECT_TRUE(Errores().empty());
}

TEST_F(EdicionMapa, TuboPorDosVerticesConSuLongitudYSinTrazo) {
    const std::size_t base = NumSeries();
    Pulsar("BtnInsTubo");
    // The click on N2 starts the link. The next two hit no node and become its vertices, and the
    // click on N3 closes it.
    Clic(100, 100);
    EXPECT_TRUE(ventana->GetDibujando());
    Clic(70, 60);
    Clic(30, 60);
    const std::size_t conTrazo = NumSeries();
    EXPECT_GT(conTrazo, base);
    QTest::mouseMove(&Mapa(), Px(20, 90));
    QTest::mouseMove(&Mapa(), Px(10, 80));
    EXPECT_EQ(NumSeries(), conTrazo + 1);  // one guide line, the last one
    GuardarPantalla(*ventana, "MapaEnlaceEnTrazo");
    Clic(0, 100);
    EXPECT_FALSE(ventana->GetDibujando());
    EXPECT_EQ(NumSeries(), base);  // the redraw took the trace away
    // The point (50, 60) is the middle of the leg between the two vertices, away from the other
    // pipes.
    const std::string id = TuboEn(50, 60);
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(gui.GetNodoInicial(id), "N2");
    EXPECT_EQ(gui.GetNodoFinal(id), "N3");
    EXPECT_EQ(gui.GetVerticesTubo(id).Count(), 2);
    // The legs are (30, 40), (40, 0) and (30, 40) model units long in x and y, which gives 50, 40
    // and 50, or 140 in all.
    EXPECT_NEAR(gui.GetValorVariable("TUBO", "LONGITUD", id), 50 + 40 + 50, 4.0);  // points rounded to pixels
    EXPECT_TRUE(Errores().empty());
}

TEST_F(EdicionMapa, ElMismoNudoDosVecesNoCreaNadaYElSiguienteEmpiezaLimpio) {
    const int tubos = gui.GetNumeroTubos();
    const std::size_t base = NumSeries();
    Pulsar("BtnInsTubo");
    Clic(100, 100);
    Clic(20, 60);
    // Returning to the start node ends the link without creating a pipe, and its vertex at (20,
    // 60) has to go with it.
    Clic(100, 100);
    EXPECT_EQ(gui.GetNumeroTubos(), tubos);
    EXPECT_FALSE(ventana->GetDibujando());
    EXPECT_EQ(NumSeries(), base);  // the trace of the given-up link is gone
    Clic(100, 100);
    Clic(0, 100);
    EXPECT_EQ(gui.GetNumeroTubos(), tubos + 1);
    const std::string id = TuboEn(50, 100);
    ASSERT_FALSE(id.empty());
    EXPECT_FALSE(gui.TieneVertices(id));
    // A straight link from N2 to N3 measures 100. With the abandoned vertex at (20, 60) it would
    // measure about 134, so the length also shows that the vertex was dropped.
    EXPECT_NEAR(gui.GetValorVariable("TUBO", "LONGITUD", id), 100, 1.0);
}

TEST_F(EdicionMapa, OtraHerramientaOlvidaElEnlaceACmedias) {
    const std::size_t base = NumSeries();
    Pulsar("BtnInsTubo");
    Clic(100, 100);
    Clic(20, 60);
    // The tool is changed while the link has a start node and one vertex but no end.
    Pulsar("BtnSeleccionar");
    EXPECT_FALSE(ventana->GetDibujando());
    EXPECT_EQ(NumSeries(), base);
    Pulsar("BtnInsTubo");
    // Had the old link survived the change of tool, this click on N2 would have closed it instead
    // of starting a new one.
    Clic(100, 100);
    Clic(0, 100);
    const std::string id = TuboEn(50, 100);
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(gui.GetNodoInicial(id), "N2");
    EXPECT_FALSE(gui.TieneVertices(id));  // no foreign vertex
    EXPECT_NEAR(gui.GetValorVariable("TUBO", "LONGITUD", id), 100, 1.0);
}

TEST_F(EdicionMapa, HerramientasDeEnlaceSobreUnTubo) {
    Pulsar("BtnInsTubo");
    // The witness expires when the map is redrawn, so it can tell whether a click caused a redraw.
    // Here the pipe tool is clicked on the middle of T2, where there is no node to start from.
    const auto testigo = Testigo();
    Clic(100, 50);
    EXPECT_FALSE(testigo.expired());  // nothing to redraw
    EXPECT_FALSE(gui.EsValvula("T2"));
    EXPECT_FALSE(ventana->GetDibujando());

    Pulsar("BtnValvula");
    ElegirValvula("RDBTNVCheque");
    // A click on the middle of an existing pipe turns that pipe into a valve, which keeps the ID
    // T2.
    Clic(100, 50);
    EXPECT_TRUE(gui.EsValvula("T2"));
    QPoint p = Px(100, 50);
    EXPECT_GE(gui.BuscarChequeEnPunto(p.x(), p.y(), 5), 0);
    EXPECT_EQ(ventana->GetTipoValvula(), "CHEQUE");
    EXPECT_TRUE(Errores().empty());

    // T2 is a valve by now, so a second conversion must be refused with a message.
    Clic(100, 50);
    EXPECT_EQ(Errores(), std::vector<std::string>{"No se pudo crear la válvula"});

    Pulsar("BtnBomba");
    Clic(50, 0);
    EXPECT_TRUE(gui.EsBomba("T1"));
    // A second pump on T1 is refused in the same way, which brings the errors to two.
    Clic(50, 0);
    EXPECT_EQ(Errores().size(), 2u);

    // A new valve: the same dialog, its last choice kept.
    Pulsar("BtnValvula");
    Clic(100, 100);
    Clic(0, 100);
    // Two dialogs in all: one for the valve on T2 and one for this new link. The refused click on
    // T2 did not open another.
    ASSERT_EQ(ventanas.Mostradas().size(), 2u);
    EXPECT_EQ(ventanas.Mostradas()[0].ventana, ventanas.Mostradas()[1].ventana);
    const std::string id = TuboEn(50, 100);
    ASSERT_FALSE(id.empty());
    EXPECT_TRUE(gui.EsValvula(id));
    p = Px(50, 100);
    // No answer was prepared for the second showing, so the check valve comes from the choice made
    // for T2.
    EXPECT_GE(gui.BuscarChequeEnPunto(p.x(), p.y(), 5), 0);

    Pulsar("BtnBomba");
    Clic(0, 100);
    Clic(100, 0);
    // The new link runs from (0, 100) to (100, 0) and crosses T4 at its middle, (50, 50). The
    // search is made at (25, 75), where only the new link passes.
    EXPECT_TRUE(gui.EsBomba(TuboEn(25, 75)));
}

// Each tool's message comes after the map was redrawn.
TEST_F(EdicionMapa, LosMensajesDeLasHerramientasSiguenAlRedibujo) {
    // Throws from inside the dialog's action, so the tool fails while it is waiting for its
    // answer.
    const auto falla = [](QDialog&) { throw NalvoError("la ventana falló"); };
    struct TCaso {
        const char* herramienta;
        std::function<void()> preparar;
        double x, y;  // the click that fails
        std::string mensaje;
    };
    // Each case makes its tool fail after it has been chosen. For instance, the link tool loses N3
    // when a link has already been started from it, and the valve tool meets a T2 that is already
    // a valve.
    const TCaso casos[] = {
        {"BtnTanque", [&] { ventanas.Actuar(falla); }, 20, 20, "No se pudo crear el nodo"},
        {"BtnInsTubo", [&] { Clic(0, 100); gui.DelNodo("N3"); }, 20, 60, "No se pudo crear la válvula"},
        {"BtnValvula", [&] { gui.AddValvulaEnTubo("VRP", "T2"); }, 100, 50, "No se pudo crear la válvula"},
        {"BtnSeleccionar", [&] { gui.UpDateNodoCompleto("N2", "ZZ", 100, 100, 10, 0.001, 0, 0, 0.5); }, 100, 100,
         "No se pueden ver las propiedades del elementoNo se encontró el Item con ID = ZZ"},
        {"BtnEliminarElemento", [&] { gui.AddBomba("T1", 0, 0, 0, 0, 0, 0); ventanas.Actuar(falla); }, 50, 0,
         "No se pudo eliminar el elemento"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.herramienta);
        Pulsar(c.herramienta);
        c.preparar();
        ventana->Redibujar();
        // The witness is taken after the preparation and its redraw, so only the click under test
        // can make it expire.
        const auto testigo = Testigo();
        std::vector<bool> redibujado;
        // Runs at the moment a message is shown and notes whether the old drawing was already
        // gone.
        mensajes.alMostrar = [&](const std::string&) { redibujado.push_back(testigo.expired()); };
        Clic(c.x, c.y);
        // The handler refers to testigo and redibujado, which end with this pass of the loop, so
        // it must be removed before then.
        mensajes.alMostrar = nullptr;
        ASSERT_FALSE(Errores().empty());
        EXPECT_EQ(Errores().back(), c.mensaje);
        // One entry means one message, and true means that the redraw came before it.
        EXPECT_EQ(redibujado, std::vector<bool>{true});
    }
}

TEST_F(EdicionMapa, UnEmbalseYUnNudoEnElMismoSitioDanElNudo) {
    // NE lies exactly on E1, so a click at (0, 0) matches both.
    gui.AddNodo("NE", false, 0, 0, 10, 0);
    ventana->Redibujar();
    Pulsar("BtnInsTubo");
    Clic(0, 0);
    Clic(0, 100);
    // The middle of the new link, which runs from (0, 0) to (0, 100).
    const std::string id = TuboEn(0, 50);
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(gui.GetNodoInicial(id), "NE");
}

TEST_F(EdicionMapa, SeleccionarPorTipoYVacio) {
    gui.AddTanque("TK", "ENTRADA", 50, 100, 10, false);
    ventana->Redibujar();
    // Each recorded signal holds the kind of element first and its ID second.
    QSignalSpy seleccion(ventana.get(), &TFormaInterfaz1::elementoSeleccionado);
    Pulsar("BtnSeleccionar");
    const QPoint tanque = Px(50, 100);
    ClicPixel(tanque + QPoint(8, 0));  // within twice the node size
    ASSERT_EQ(seleccion.size(), 1);
    EXPECT_EQ(seleccion[0][0].toString(), "TANQUE");
    EXPECT_EQ(seleccion[0][1].toString(), "TK");
    EXPECT_FALSE(Mapa().Escena().zoomRectanguloActivo);

    ClicPixel(Px(0, 100) + QPoint(8, 0));  // a junction is hit within the node size only
    const auto testigo = Testigo();
    Clic(20, 80);
    // The count is still 1, so neither the click beside N3 nor this one on empty map selected
    // anything.
    EXPECT_EQ(seleccion.size(), 1);
    EXPECT_FALSE(testigo.expired());
    // An empty click leaves the zoom rectangle available, while the click that chose the tank had
    // turned it off.
    EXPECT_TRUE(Mapa().Escena().zoomRectanguloActivo);

    const std::tuple<double, double, const char*, const char*> casos[] = {
        {0, 0, "EMBALSE", "E1"}, {100, 100, "NODO", "N2"}, {50, 0, "TUBO", "T1"}};
    for (const auto& [x, y, panel, id] : casos) {
        Clic(x, y);
        EXPECT_EQ(seleccion.back()[0].toString(), panel);
        EXPECT_EQ(seleccion.back()[1].toString(), id);
    }
    // With an accessory on them, the same pipes are reported differently: a valve by its own type,
    // here VCC, and a pump as BOMBA. The ID is still that of the pipe.
    gui.AddValvulaEnTubo("VCC", "T2");
    gui.AddBomba("T1", 0, 0, 0, 0, 0, 0);
    ventana->Redibujar();
    Clic(100, 50);
    EXPECT_EQ(seleccion.back()[0].toString(), "VCC");
    EXPECT_EQ(seleccion.back()[1].toString(), "T2");
    Clic(50, 0);
    EXPECT_EQ(seleccion.back()[0].toString(), "BOMBA");
    EXPECT_TRUE(Errores().empty());
}

TEST_F(EdicionMapa, UnTanqueSeEligeHastaElDobleDelTamanoDeNodo) {
    gui.AddTanque("TK", "ENTRADA", 50, 100, 10, false);
    QSignalSpy seleccion(ventana.get(), &TFormaInterfaz1::elementoSeleccionado);
    Pulsar("BtnSeleccionar");
    struct TCaso {
        int tamano, pixeles;
        bool elegido;
    };
    // Twice the node size, and never below 10 pixels.
    for (const TCaso& c : {TCaso{2, 9, true}, TCaso{2, 12, false}, TCaso{8, 15, true}, TCaso{8, 18, false}}) {
        SCOPED_TRACE(std::to_string(c.tamano) + " " + std::to_string(c.pixeles));
        gui.SetTamanoNodos(c.tamano);
        ventana->Redibujar();
        // The spy keeps the signals of earlier passes, so only the difference counts.
        const auto antes = seleccion.size();
        // With size 2, twice the size is 4 and the minimum of 10 applies: 9 pixels hit and 12
        // miss. With size 8 the reach is 16: 15 hit and 18 miss.
        ClicPixel(Px(50, 100) + QPoint(c.pixeles, 0));
        EXPECT_EQ(seleccion.size() - antes, c.elegido ? 1 : 0);
    }
}

TEST_F(EdicionMapa, MarcasNuevasYEditadas) {
    Pulsar("BtnInsMarcas");
    // An empty label must create no mark, even though the dialog was answered with Return.
    Escribir("");
    Clic(20, 80);
    EXPECT_EQ(gui.GetMarcas().Count(), 0);
    Escribir("Pozo");
    Clic(20, 80);
    ASSERT_EQ(gui.GetMarcas().Count(), 1);
    EXPECT_EQ(gui.GetMarca(1)->GetEtiqueta(), "Pozo");
    // The mark is stored at the rounded model point of the clicked pixel, which need not be
    // exactly (20, 80).
    const auto [x, y] = Modelo(Px(20, 80));
    EXPECT_DOUBLE_EQ(gui.GetMarca(1)->GetX(), x);
    EXPECT_DOUBLE_EQ(gui.GetMarca(1)->GetY(), y);

    Pulsar("BtnSeleccionar");
    std::string inicial;
    // Clicking a mark with the select tool opens the same dialog with its present label. The
    // action changes the text without pressing anything, and the new label must still be taken.
    ventanas.Actuar([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Marca");
        inicial = d.findChild<QLineEdit*>("EditValor")->text().toStdString();
        d.findChild<QLineEdit*>("EditValor")->setText("Pozo 2");
    });
    Clic(20, 80);
    EXPECT_EQ(inicial, "Pozo");
    EXPECT_EQ(gui.GetMarca(1)->GetEtiqueta(), "Pozo 2");

    Pulsar("BtnEliminarElemento");
    Clic(20, 80);
    EXPECT_EQ(gui.GetMarcas().Count(), 0);
}

TEST_F(EdicionMapa, EliminarPrimeroElAccesorioYLuegoElTubo) {
    struct TCaso {
        const char* tubo;
        double x, y;
        bool conTubo;
    };
    // The cases depend on their order. Removing only the accessory leaves the pipe for the next
    // case, which puts a new accessory on it and removes both.
    const TCaso casos[] = {{"T2", 100, 50, false}, {"T2", 100, 50, true}, {"T1", 50, 0, false}, {"T1", 50, 0, true}};
    Pulsar("BtnEliminarElemento");
    for (const TCaso& c : casos) {
        SCOPED_TRACE(std::string(c.tubo) + (c.conTubo ? " con tubo" : " solo"));
        if (std::string(c.tubo) == "T2") gui.AddValvulaEnTubo("VRP", "T2");
        else gui.AddBomba("T1", 0, 0, 0, 0, 0, 0);
        ventana->Redibujar();
        const int antes = ventanas.Mostradas().size();
        ventanas.Actuar([&c](QDialog& d) {
            // When the pipe should stay no radio button is touched, because removing only the
            // accessory is the dialog's initial choice.
            if (c.conTubo) PulsarEn<QRadioButton>(d, "RadioBtnEliminarTubo");
            PulsarEn<QPushButton>(d, "BtnAceptar");
        });
        Clic(c.x, c.y);
        EXPECT_EQ(static_cast<int>(ventanas.Mostradas().size()), antes + 1);
        EXPECT_EQ(TuboEn(c.x, c.y), c.conTubo ? "" : c.tubo);
        if (!c.conTubo) {
            EXPECT_FALSE(gui.EsValvula(c.tubo) || gui.EsBomba(c.tubo));
        }
        // Puts the removed pipe back between its old nodes, so the later cases and the counts
        // after the loop find the network complete.
        if (c.conTubo) gui.AddTubo(c.tubo, std::string(c.tubo) == "T2" ? "N1" : "E1",
                                   std::string(c.tubo) == "T2" ? "N2" : "N1", 0.3, 100, 0.0001, 0, false);
    }
    // A pipe, a lone junction, the reservoir once free.
    const int tubos = gui.GetNumeroTubos(), nudos = gui.GetNumeroNodos();
    ventana->Redibujar();
    // The middle of T4, a plain pipe. It goes at once, with no dialog prepared.
    Clic(50, 50);
    EXPECT_EQ(gui.GetNumeroTubos(), tubos - 1);
    Clic(0, 100);
    EXPECT_EQ(gui.GetNumeroNodos(), nudos - 1);
    EXPECT_TRUE(Errores().empty());
}

TEST_F(EdicionMapa, ZonaQueSeCierraCancelarYCrear) {
    struct TCaso {
        const char* tipo;  // empty: cancelled
        int miembros;
    };
    // The zone is the square from 35 to 65. It holds the junctions N4 and N5 and the pipe T4
    // between them, hence 2 members for NODO and 1 for TUBO. T1 and T2 lie outside.
    const TCaso casos[] = {{"", 0}, {"NODO", 2}, {"TUBO", 1}};
    int n = 0;
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.tipo);
        const std::string id = "Z" + std::to_string(++n);
        Pulsar("BtnDefinirGrupo");
        Clic(35, 35);
        EXPECT_TRUE(ventana->GetDibujando());
        Clic(65, 35);
        Clic(65, 65);
        Clic(35, 65);
        Clic(35, 47);  // 12 model units from the first vertex: still open
        // Earlier passes showed one dialog each, so n - 1 means that this outline has not asked
        // for anything yet.
        EXPECT_EQ(ventanas.Mostradas().size(), static_cast<std::size_t>(n - 1));
        EXPECT_TRUE(ventana->GetDibujando());
        QTest::mouseMove(&Mapa(), Px(37, 37));
        if (n == 1) GuardarPantalla(*ventana, "MapaZonaPorCerrar");
        ventanas.Actuar([&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Definir Grupo por Zona");
            if (!*c.tipo) return PulsarEn<QPushButton>(d, "BtnCancelar");
            d.findChild<QLineEdit*>("EditId")->setText(QString::fromStdString(id));
            d.findChild<QComboBox*>("CmbTipo")->setCurrentText(c.tipo);
            PulsarEn<QPushButton>(d, "BtnCrear");
        });
        // The point (37, 37) is about 2.8 units from (35, 35), so the click closes the zone and
        // opens the form instead of adding a corner.
        Clic(37, 37);  // within 10 model units of the first vertex
        EXPECT_EQ(ventanas.Mostradas().size(), static_cast<std::size_t>(n));
        EXPECT_FALSE(ventana->GetDibujando());
        // Closing the zone returns to the select tool even when it is cancelled, so each pass has
        // to press BtnDefinirGrupo again.
        EXPECT_TRUE(Boton("BtnSeleccionar")->isChecked());
        EXPECT_FALSE(Boton("BtnDefinirGrupo")->isChecked());
        EXPECT_EQ(gui.ExisteGrupo(id), *c.tipo != 0);
        if (*c.tipo) {
            EXPECT_EQ(gui.GetGrupo(id).GetCount(), c.miembros);
        }
    }
    EXPECT_TRUE(Errores().empty());
}

TEST_F(EdicionMapa, UnGrupoQueFallaNoSeRepiteConLaZonaSiguiente) {
    // Clicks the four corners and then a fifth point near the first, which closes the zone. The
    // answer for the form must be prepared before this runs.
    const auto zona = [&] {
        Pulsar("BtnDefinirGrupo");
        for (auto [x, y] : {std::pair{35.0, 35.0}, {65.0, 35.0}, {65.0, 65.0}, {35.0, 65.0}, {37.0, 37.0}}) Clic(x, y);
    };
    ventanas.Actuar([](QDialog& d) {
        d.findChild<QLineEdit*>("EditId")->setText("ZE");
        // The form accepts this type, but creating the group then fails with "Tipo no definido".
        d.findChild<QComboBox*>("CmbTipo")->setCurrentText("EMBALSE");
        PulsarEn<QPushButton>(d, "BtnCrear");
    });
    zona();
    EXPECT_EQ(Errores(), std::vector<std::string>{"Tipo no definido"});
    EXPECT_FALSE(gui.ExisteGrupo("ZE"));
    // The second zone is cancelled. If the answers given for ZE were still in use, it would bring
    // a second error or a group.
    ventanas.Actuar([](QDialog& d) { PulsarEn<QPushButton>(d, "BtnCancelar"); });
    zona();
    EXPECT_EQ(Errores().size(), 1u);  // nothing made from the earlier answers
    EXPECT_FALSE(gui.ExisteGrupo("ZE"));
}

// A zone whose closing fails makes no group, not even from the answers of the zone before, gives its
// polygon up and goes back to the select tool; the next zone is made of its own points.
TEST_F(EdicionMapa, UnaZonaQueFallaNoCreaNadaNiGuardaSusPuntos) {
    // The closing click is 2 units from the first corner in x and y. Lado has to be more than 10,
    // or the fourth corner would already be near enough to close the zone.
    const auto zona = [&](double X0, double Y0, double Lado) {
        for (auto [x, y] : {std::pair{X0, Y0}, {X0 + Lado, Y0}, {X0 + Lado, Y0 + Lado}, {X0, Y0 + Lado}})
            Clic(x, y);
        Clic(X0 + 2, Y0 + 2);
    };
    const auto crear = [](const char* Id) {
        // The returned action keeps only the pointer, so Id must still be valid when the dialog
        // opens; the calls below pass literals.
        return [Id](QDialog& d) {
            d.findChild<QLineEdit*>("EditId")->setText(Id);
            d.findChild<QComboBox*>("CmbTipo")->setCurrentText("NODO");
            PulsarEn<QPushButton>(d, "BtnCrear");
        };
    };
    Pulsar("BtnDefinirGrupo");
    ventanas.Actuar(crear("ZA"));
    // This zone succeeds and leaves its answers behind, so the failing zone that follows has
    // something it could wrongly reuse.
    zona(35, 35, 30);
    ASSERT_EQ(gui.GetGrupo("ZA").GetCount(), 2);

    // Counted with no zone in progress, so the same number after the failure shows that the
    // outline has left the map.
    const std::size_t base = NumSeries();
    const int grupos = gui.GetListaGrupos().Count();
    Pulsar("BtnDefinirGrupo");
    ventanas.Actuar([](QDialog&) { throw NalvoError("la ventana falló"); });
    zona(35, 35, 30);
    EXPECT_EQ(Errores(), std::vector<std::string>{"la ventana falló"});
    EXPECT_EQ(gui.GetListaGrupos().Count(), grupos);
    // ZA covers the same square as the failed zone and must keep its two junctions.
    EXPECT_EQ(gui.GetGrupo("ZA").GetCount(), 2);
    EXPECT_TRUE(Boton("BtnSeleccionar")->isChecked());
    EXPECT_FALSE(ventana->GetDibujando());
    // This list is shared and outlives the failed zone, so points left in it could be mixed into
    // the next one.
    EXPECT_EQ(TListaSingleton::GetInstance().GetLista().Count(), 0);
    EXPECT_EQ(NumSeries(), base);

    Pulsar("BtnDefinirGrupo");
    ventanas.Actuar(crear("ZC"));
    zona(90, 90, 20);  // around N2 alone
    ASSERT_TRUE(gui.ExisteGrupo("ZC"));
    // Points kept from the failed square could have brought in N4 and N5; a count of 1 leaves N2
    // alone.
    EXPECT_EQ(gui.GetGrupo("ZC").GetCount(), 1);
    EXPECT_EQ(Errores().size(), 1u);
}

TEST_F(EdicionMapa, ArrastrarUnNudoLoDejaEnElPuntoDeSoltar) {
    Pulsar("BtnMoverNodo");
    const QPoint desde = Px(0, 100), hasta = Px(20, 70);
    QTest::mousePress(&Mapa(), Qt::LeftButton, {}, desde);
    // The zoom rectangle is off while the node is held, so the drag moves N3 and does not mark an
    // area to zoom.
    EXPECT_FALSE(Mapa().Escena().zoomRectanguloActivo);
    QTest::mouseMove(&Mapa(), hasta);
    // The expected position comes from the release pixel, rounded as the window does it, since N3
    // need not land exactly on (20, 70).
    const auto [x, y] = Modelo(hasta);
    QTest::mouseRelease(&Mapa(), Qt::LeftButton, {}, hasta);
    EXPECT_TRUE(Mapa().Escena().zoomRectanguloActivo);
    EXPECT_DOUBLE_EQ(gui.GetValorVariable("UNION", "X", "N3"), x);
    EXPECT_DOUBLE_EQ(gui.GetValorVariable("UNION", "Y", "N3"), y);
    // Only junctions move.
    QTest::mousePress(&Mapa(), Qt::LeftButton, {}, Px(0, 0));
    QTest::mouseRelease(&Mapa(), Qt::LeftButton, {}, Px(20, 20));
    EXPECT_DOUBLE_EQ(gui.GetValorVariable("UNION", "X", "E1"), 0);
}

TEST_F(EdicionMapa, BarraDeEstadoSigueAlRaton) {
    TEscenaMapa& escena = Mapa().Escena();
    const TRectanguloPixel a = escena.AreaGrafico();
    // Each axis covers half as many model units as the plot has pixels, so one pixel is worth 0.5
    // units.
    escena.ejeX = {false, 0, a.ancho / 2};
    escena.ejeY = {false, 0, a.alto / 2};
    double x = 0, y = 0;
    // The pointer is 25 pixels from the left edge and 6 above the bottom one. At 0.5 units a pixel
    // that gives X = 12.5 and Y = 3, with Y growing upwards.
    ASSERT_TRUE(ventana->ActualizarBarraEstado(QPointF(a.izquierda + 25, a.arriba + a.alto - 6), x, y));
    EXPECT_DOUBLE_EQ(x, 12.5);
    EXPECT_DOUBLE_EQ(y, 3);
    const auto paneles = ventana->findChild<QStatusBar*>("StatusBarNalvo")->findChildren<QLabel*>();
    // The labels are read by position up to index 4, so at least five must exist before the checks
    // go on.
    ASSERT_GE(paneles.size(), 5);
    EXPECT_EQ(paneles[0]->text(), "[X = 12.5, Y = 3]");

    // The pointer is moved away first: a move to where an earlier test left it sends no event.
    const QPoint p = Px(33.333, 66.667);
    QTest::mouseMove(&Mapa(), p + QPoint(5, 5));
    QTest::mouseMove(&Mapa(), p);
    // Worked out after the axes were replaced, so it uses the same scale as the window did for the
    // move.
    const auto [mx, my] = Modelo(p);
    EXPECT_EQ(paneles[0]->text().toStdString(), "[X = " + FormatearReal(mx) + ", Y = " + FormatearReal(my) + "]");
    std::string estado, calculadora;
    gui.GetTextoEstado(estado);
    gui.GetNombreCalculadora(calculadora);
    EXPECT_EQ(paneles[1]->text().toStdString(), estado);
    EXPECT_EQ(paneles[2]->text().toStdString(), gui.GetHoraActual());
    EXPECT_EQ(paneles[3]->text().toStdString(), calculadora);
    EXPECT_EQ(paneles[4]->text().toStdString(), gui.GetEcuacionFriccion());

    escena.LimpiarSeries();  // no series: nothing changes
    EXPECT_FALSE(ventana->ActualizarBarraEstado(QPointF(1, 1), x, y));
    // The failed update must leave the last coordinates in the panel and not clear them.
    EXPECT_EQ(paneles[0]->text().toStdString(), "[X = " + FormatearReal(mx) + ", Y = " + FormatearReal(my) + "]");
}

}  // namespace
