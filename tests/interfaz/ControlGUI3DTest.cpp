// The 3D view of the GUI controller and the search marker, without widgets.
#include <algorithm>

#include "interfaz/utilidades/Ecuacion3D.h"
#include "interfaz/utilidades/Escena3D.h"
#include "interfaz/utilidades/NubePuntos.h"
#include "tests/interfaz/ControlGUIPrueba.h"

namespace {

// Adds a scene to draw into and a network whose demands are shown as a surface; the tests read
// results back from the scene and from the controller.
class ControlGUI3D : public ControlGUIPrueba {
protected:
    // Junction demands 100, 105, 110 and 100 shown with a surface.
    void DemandasConSuperficie(double Desde, double Hasta) {
        RedCompleta();
        // N2 gets the mean and N4 repeats the lowest value: 20 and 60 give 20, 40, 60 and 20.
        const double medio = (Desde + Hasta) / 2;
        const std::pair<const char*, double> demandas[] = {{"N1", Desde}, {"N2", medio}, {"N3", Hasta}, {"N4", Desde}};
        for (const auto& [id, q] : demandas) TControladora::GetInstance().SetValorVariable("NODO", "DEMANDA_BASE", id, q);
        gui.SetNodoProp("DEMANDA_BASE");
        gui.SetMostrarSuperficie(true);
    }
    // Runs even when a failed ASSERT ends the test early, so both switches are off again in any
    // case.
    ~ControlGUI3D() override {
        gui.SetMostrarSuperficie(false);
        gui.SetMostrarTerreno(false);
    }

    TEscena3D escena;
};

template <class S>
int Contar(const TEscena3D& Escena) {
    // The cast also counts series of classes derived from S.
    return static_cast<int>(std::count_if(Escena.Series().begin(), Escena.Series().end(),
                                          [](const auto& s) { return dynamic_cast<const S*>(s.get()) != nullptr; }));
}

TEST_F(ControlGUI3D, HeightsAreElevationsWithoutAVariableSurface) {
    RedCompleta();
    gui.Dibujar3D(escena);
    EXPECT_EQ(gui.GetEscala3D(), 1);
    const auto& nodos = gui.GetSeries3D().nodos->Puntos();
    ASSERT_EQ(nodos.size(), 4u);
    // In the scene, y is the height, while x and z span the ground.
    EXPECT_DOUBLE_EQ(nodos[0].y, 10);  // N1 at Z 10
    EXPECT_DOUBLE_EQ(nodos[0].x, 100);
    EXPECT_DOUBLE_EQ(nodos[0].z, 0);
    EXPECT_EQ(gui.GetSeries3D().embalses->Puntos().size(), 1u);
    EXPECT_EQ(gui.GetSeries3D().nodos->puntero.ancho, 4);
    EXPECT_EQ(gui.GetSeries3D().embalses->puntero.ancho, 10);
    // T3's chain runs through its three vertices at their own elevations.
    const auto& cadena = gui.GetSeries3D().vertices->Segmentos();
    // Three vertices cut the pipe into four segments. The second one starts at the first vertex,
    // whose elevation is 21.
    ASSERT_EQ(cadena.size(), 4u);
    EXPECT_DOUBLE_EQ(cadena[1].inicio.y, 21);
}

TEST_F(ControlGUI3D, PositiveValuesPutTheNetworkInABandBelowTheSurface) {
    DemandasConSuperficie(100, 110);
    gui.Dibujar3D(escena);
    // The offset is the height given to the lowest elevation. The network is squeezed into 1.5
    // units, from 92.25 to 93.75, so its top lies 6.25 below the lowest demand of 100.
    EXPECT_DOUBLE_EQ(gui.GetDesplazamiento3D(), 92.25);
    double zmin, zmax;
    gui.GetRangoZ(zmin, zmax);
    EXPECT_DOUBLE_EQ(gui.Altura(zmin), 92.25);
    EXPECT_DOUBLE_EQ(gui.Altura(zmax), 93.75);
    EXPECT_EQ(Contar<TSerieSuperficie>(escena), 1);
}

TEST_F(ControlGUI3D, MixedRangeLiesAboutZero) {
    // Demands of 20, 40, 60 and 20 put the offset just under zero, whereas 100 to 110 put it at
    // 92.25.
    DemandasConSuperficie(20, 60);
    gui.Dibujar3D(escena);
    EXPECT_DOUBLE_EQ(gui.GetDesplazamiento3D(), -0.075);
}

TEST_F(ControlGUI3D, FlatElevationsLieFlat) {
    gui.AddNodo("A", false, 0, 0, 5, 1);
    gui.AddNodo("B", false, 10, 0, 5, 2);
    gui.SetNodoProp("DEMANDA_BASE");
    gui.SetMostrarSuperficie(true);
    gui.Dibujar3D(escena);
    // Both junctions are at elevation 5, so the range is 0 and could not serve as a divisor; the
    // scale is expected to be 0.
    EXPECT_EQ(gui.GetEscala3D(), 0);
}

TEST_F(ControlGUI3D, TerrainAndItsContours) {
    RedCompleta();
    gui.SetMostrarTerreno(true);
    gui.SetNivelesTerreno(true);
    gui.Dibujar3D(escena);
    EXPECT_EQ(Contar<TSerieSuperficie>(escena), 1);
    EXPECT_EQ(Contar<TSerieContornos>(escena), 1);
    // The fixture's destructor does not reset this switch, so the test does.
    gui.SetNivelesTerreno(false);
}

TEST_F(ControlGUI3D, OneJunctionDrawsNoSurface) {
    gui.AddNodo("A", false, 0, 0, 5, 1);
    gui.SetNodoProp("DEMANDA_BASE");
    gui.SetMostrarSuperficie(true);
    gui.SetNivelesSuperficie(true);
    gui.Dibujar3D(escena);
    // Surface and contours are both switched on, yet a single point yields neither and drawing
    // does not fail.
    EXPECT_EQ(Contar<TSerieSuperficie>(escena), 0);
    EXPECT_EQ(Contar<TSerieContornos>(escena), 0);
    double zmin, zmax;
    gui.GetRangoZ(zmin, zmax);
    // The range is the fixed 0 to 100 here, although the only junction lies at elevation 5.
    EXPECT_EQ(zmin, 0);
    EXPECT_EQ(zmax, 100);
    gui.SetNivelesSuperficie(false);
}

TEST_F(ControlGUI3D, PressureLeavesSourcesOutOfTheSurface) {
    RedCompleta();
    gui.SetNodoProp("PRESION");
    gui.SetMostrarSuperficie(true);
    // Pressures are results, so they have to be calculated before the drawing can show them.
    gui.CalcularHidraulica();
    gui.Dibujar3D(escena);
    EXPECT_EQ(Contar<TSerieSuperficie>(escena), 1);
    // The double negative passes when SuperficieNoEsAltura() is true.
    EXPECT_FALSE(gui.SuperficieNoEsAltura() == false);
}

TEST_F(ControlGUI3D, SurfaceFailureHasItsMessage) {
    DemandasConSuperficie(100, 110);
    // A vertical resolution of 0 makes the surface fail on data that draws well in the band test
    // above. The value is set to 25 at the end because the destructor leaves it alone.
    gui.SetResolucionVertical(0);
    EXPECT_EQ(Mensaje([&] { gui.Dibujar3D(escena); }), "No se pudieron dibujar las curvas de superficie");
    gui.SetResolucionVertical(25);
}

// The 3D view keeps its tables from redraw to redraw, the surface's too: after a bigger network,
// a smaller one shows its own elements at their places and nothing of the old ones.
TEST_F(ControlGUI3D, RedrawOfASmallerNetworkKeepsNothingOfTheOldOne) {
    // Fills the tables with four junctions and a surface first, so anything left over would show
    // up in the smaller network.
    DemandasConSuperficie(100, 110);
    gui.Dibujar3D(escena);
    gui.NuevaRed();
    gui.AddEmbalse("R", false, 5, 7, 2, 50);
    gui.AddNodo("A", false, 15, 7, 1, 0);
    gui.AddNodo("B", false, 25, 17, 3, 0);
    gui.AddTubo("P", "R", "A", 0.1, 10, 0.0001, 0, false);
    // With the surface off, heights are plain elevations again, which is why B is expected at 3.
    gui.SetMostrarSuperficie(false);
    gui.Dibujar3D(escena);
    const auto& s = gui.GetSeries3D();
    ASSERT_EQ(s.nodos->Puntos().size(), 2u);
    EXPECT_EQ(s.nodos->Puntos()[1].x, 20);  // B 20 right of the network's west edge
    // Places count from the network's lowest coordinates, here the reservoir's 5 and 7: B at 25
    // and 17 lands on 20 and 10.
    EXPECT_EQ(s.nodos->Puntos()[1].z, 10);
    EXPECT_EQ(s.nodos->Puntos()[1].y, 3);
    ASSERT_EQ(s.embalses->Puntos().size(), 1u);
    EXPECT_EQ(s.embalses->Puntos()[0].x, 0);
    int tubos = 0;
    // Pipes may be spread over several vector series, so their segments are added up. The vertex
    // chains are vectors too and are left out by comparing pointers.
    for (const auto& serie : escena.Series())
        if (const auto* v = dynamic_cast<const TSerieVectores*>(serie.get()); v && v != s.vertices.get())
            tubos += static_cast<int>(v->Segmentos().size());
    EXPECT_EQ(tubos, 1);
    // The old network had a pipe with vertices, while P has none.
    EXPECT_TRUE(s.vertices->Segmentos().empty());
}

TEST_F(ControlGUI3D, SamplesOfTheCloud) {
    TNubePuntos nube;
    TEcuacion3D_Kriging superficie(3);
    // The last argument is the running sum and the result is the new one: 10 + 5 = 15. The second
    // call passes it on.
    double suma = TControlGUI::AgregarPuntoNube(nube, superficie, 1, 2, 5, 10);
    EXPECT_EQ(suma, 15);
    suma = TControlGUI::AgregarPuntoNube(nube, superficie, 3, 4, 6, suma);
    // Each call feeds both the cloud and the surface, so the second sample is looked for in both.
    EXPECT_EQ(nube.GetNumPuntos(), 2);
    EXPECT_EQ(superficie.GetPuntos()[1].x, 3);
    EXPECT_EQ(superficie.GetPuntos()[1].valor, 6);
}

TEST(ControlGUIInterpolacion, KrigingBelowAHundredSamplesGravitationalFromThere) {
    // 99 and 100 samples pin the limit from both sides.
    EXPECT_NE(dynamic_cast<TEcuacion3D_Kriging*>(TControlGUI::Interpolacion(99).get()), nullptr);
    EXPECT_NE(dynamic_cast<TEcuacion3D_Gravitacional*>(TControlGUI::Interpolacion(100).get()), nullptr);
}

// ---- Search marker --------------------------------------------------------------------------

// A blinker that records what it is handed and, like the real one, keeps only a weak reference.
class TIntermitenciaPrueba : public IIntermitencia {
public:
    // Kept outside the blinker, which the controller owns and may destroy, so the counts can still
    // be read afterwards. The weak reference lets a test see whether the series was released.
    struct TRegistro {
        int creadas = 0, detenidas = 0, periodo = 0;
        std::weak_ptr<TSeriePuntos> serie;
    };
    explicit TIntermitenciaPrueba(TRegistro& Registro) : registro_(Registro) { ++registro_.creadas; }
    void SetSerie(std::weak_ptr<TSeriePuntos> Serie) override { registro_.serie = std::move(Serie); }
    void SetPeriodo(int Periodo) override { registro_.periodo = Periodo; }
    void Terminate() override { ++registro_.detenidas; }

private:
    TRegistro& registro_;
};

class ControlGUIMarcador : public ControlGUIPrueba {
protected:
    ControlGUIMarcador() {
        // The creator captures the fixture, so it must not stay in the controller after the
        // fixture is gone.
        gui.SetCreadorIntermitencia([this] { return std::make_unique<TIntermitenciaPrueba>(registro); });
    }
    ~ControlGUIMarcador() override {
        // Stopping comes first, while registro still exists: the blinker writes to it through a
        // reference. Members are destroyed only after this body has run.
        gui.DetenerIntermitencia();
        gui.SetCreadorIntermitencia(nullptr);
    }

    TIntermitenciaPrueba::TRegistro registro;
};

TEST_F(ControlGUIMarcador, HiddenMarkerStoresThePlaceAndStartsNothing) {
    RedCompleta();
    gui.DibujarRed();
    // The marker was not made visible, so the position must neither draw a point nor create a
    // blinker.
    gui.SetPosicionMarcador(10, 20);
    EXPECT_EQ(registro.creadas, 0);
    EXPECT_TRUE(gui.GetSeriesMapa().marcador->Puntos().empty());
    EXPECT_FALSE(gui.GetSeriesMapa().marcador->puntero.visible);
}

TEST_F(ControlGUIMarcador, VisibleMarkerBlinksWithTheStyle) {
    RedCompleta();
    gui.DibujarRed();
    gui.SetTamanoMarcador(9);
    gui.SetMarcadorVisible(true);
    // Size and visibility are set beforehand; giving the position is what draws the point and
    // starts the blinking.
    gui.SetPosicionMarcador(100, 0);
    const TSeriePuntos& marcador = *gui.GetSeriesMapa().marcador;
    ASSERT_EQ(marcador.Puntos().size(), 1u);
    EXPECT_EQ(marcador.Puntos()[0].x, 100);
    EXPECT_EQ(marcador.Puntos()[0].color, ColorRGB(0, 0, 255));
    EXPECT_EQ(marcador.puntero.estilo, TEstiloPuntero::Circulo);
    EXPECT_EQ(marcador.puntero.ancho, 9);
    EXPECT_TRUE(marcador.puntero.gradiente);
    EXPECT_EQ(marcador.puntero.gradienteMedio, ColorRGB(255, 255, 0));
    EXPECT_EQ(registro.creadas, 1);
    EXPECT_EQ(registro.periodo, 2);
    EXPECT_EQ(registro.serie.lock().get(), &marcador);
    // A new period reaches the blinker already running, so the number created stays at 1.
    gui.SetTiempoIntermitencia(3);
    EXPECT_EQ(registro.creadas, 1);
    EXPECT_EQ(registro.periodo, 3);
    // The fixture resets neither size nor period, so the test sets them itself before it ends.
    gui.SetTamanoMarcador(5);
    gui.SetTiempoIntermitencia(2);
}

// A redraw hands the new, empty marker series to the blinker; the old one is gone safely.
TEST_F(ControlGUIMarcador, RedrawWhileBlinking) {
    RedCompleta();
    gui.DibujarRed();
    gui.SetMarcadorVisible(true);
    gui.SetPosicionMarcador(100, 0);
    // A weak copy, so that the test does not keep the old series alive. It is taken before the
    // redraw because the record is then overwritten.
    const std::weak_ptr<TSeriePuntos> anterior = registro.serie;
    gui.DibujarRed();
    EXPECT_TRUE(anterior.expired());
    EXPECT_EQ(registro.serie.lock(), gui.GetSeriesMapa().marcador);
    EXPECT_TRUE(gui.GetSeriesMapa().marcador->Puntos().empty());
    // The redraw dropped the point but left the marker usable: the next position draws one again.
    gui.SetPosicionMarcador(200, 0);
    EXPECT_EQ(gui.GetSeriesMapa().marcador->Puntos().size(), 1u);
}

TEST_F(ControlGUIMarcador, StoppingDropsTheMarkerAndANewSearchStartsAgain) {
    RedCompleta();
    gui.DibujarRed();
    gui.SetMarcadorVisible(true);
    gui.SetPosicionMarcador(100, 0);
    gui.DetenerIntermitencia();
    EXPECT_EQ(registro.detenidas, 1);
    EXPECT_FALSE(gui.GetIntermitenciaIniciada());
    // The series itself is released, not just emptied, which is why the weak reference in the
    // record has expired.
    EXPECT_EQ(gui.GetSeriesMapa().marcador, nullptr);
    EXPECT_TRUE(registro.serie.expired());
    gui.SetMarcadorVisible(true);
    gui.SetPosicionMarcador(1, 1);  // nothing to draw on until the next redraw
    // Still the first blinker: without a marker series the position starts nothing, even though
    // the marker is visible.
    EXPECT_EQ(registro.creadas, 1);
    gui.DibujarRed();
    gui.SetPosicionMarcador(1, 1);
    // The redraw supplied a new series, so the same position now creates a second blinker.
    EXPECT_EQ(registro.creadas, 2);
}

}  // namespace
