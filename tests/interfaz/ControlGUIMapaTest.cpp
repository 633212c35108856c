// The map of the GUI controller: series, drawing of every kind before and after a run, extent
// and axes, hit tests in any display unit, new IDs, status text and zone groups.
#include <algorithm>
#include <map>

#include "interfaz/utilidades/Poligono.h"
#include "interfaz/utilidades/SimboloSerieGrafica.h"
#include "logica/grupos/Grupo.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "tests/interfaz/ControlGUIPrueba.h"

namespace {

using ControlGUIMapa = ControlGUIPrueba;

// A comparable copy of a drawn segment. The defaulted comparison is exact and knows direction: the
// same leg drawn from the other end is a different segment, which is how the tests below tell
// which way a pipe was walked. Coordinates must therefore reach the series without rounding.
struct TSegmentoPrueba {
    double x0, y0, x1, y1;
    bool operator==(const TSegmentoPrueba&) const = default;
};

// Keeps the order of the series, so comparing the whole vector checks the order of the legs as
// well as their ends. The start comes from the point in inicio, the end from x1 and y1 of the
// segment itself.
std::vector<TSegmentoPrueba> Segmentos(const TSerieVectores& Serie) {
    std::vector<TSegmentoPrueba> segmentos;
    for (const auto& s : Serie.Segmentos()) segmentos.push_back({s.inicio.x, s.inicio.y, s.x1, s.y1});
    return segmentos;
}

std::vector<std::string> Etiquetas(const TSeriePuntos& Serie) {
    std::vector<std::string> etiquetas;
    for (const auto& p : Serie.Puntos()) etiquetas.push_back(p.etiqueta);
    return etiquetas;
}

// The scene is compared by address, so the test fails if a series is missing, doubled, replaced by
// an equal one or moved. Order matters because it decides which symbols lie over which.
TEST_F(ControlGUIMapa, SeriesInDrawingOrder) {
    RedCompleta();
    gui.DibujarRed();
    const auto& s = gui.GetSeriesMapa();
    // Valves and pumps contribute two series each, so the eleven members of the series record give
    // thirteen entries here.
    const std::vector<const TSerieGrafica*> orden = {
        s.tubos.get(),    s.nodos.get(),          &s.valvulas->GetPrimera(), &s.valvulas->GetSegunda(),
        &s.bombas->GetPrimera(), &s.bombas->GetSegunda(), s.embalses.get(), s.tanques.get(),
        s.etiquetasTubos.get(), s.marcador.get(), s.vertices.get(), s.marcas.get(), s.extension.get()};
    std::vector<const TSerieGrafica*> dibujadas;
    for (const auto& serie : mapa.Series()) dibujadas.push_back(serie.get());
    EXPECT_EQ(dibujadas, orden);
    EXPECT_EQ(s.nodos->puntero.estilo, TEstiloPuntero::Circulo);
    EXPECT_EQ(s.nodos->puntero.ancho, 3);
    EXPECT_EQ(s.embalses->puntero.alto, 5);
    EXPECT_EQ(s.embalses->puntero.ancho, 10);
    EXPECT_EQ(s.tanques->imagen, gui.GetArchivoTanque());
    EXPECT_EQ(s.valvulas->GetPrimera().puntero.ancho, 5);
}

// Before a run there are no results to give a direction: arrows have size zero and a pipe is drawn
// from its stored first node to its second. The positions checked here are in metres, the unit at
// the start, so they equal those given in RedCompleta.
TEST_F(ControlGUIMapa, EveryKindBeforeAnyRun) {
    RedCompleta();
    gui.DibujarRed();
    const auto& s = gui.GetSeriesMapa();
    EXPECT_EQ(s.tubos->altoFlecha, 0);
    EXPECT_EQ(s.tubos->anchoFlecha, 0);
    // T3 runs from N3 through X1, X2, X3; its last leg to N2 is the pipe vector with the head.
    EXPECT_EQ(Segmentos(*s.vertices), (std::vector<TSegmentoPrueba>{
                                          {200, 100, 230, 90}, {230, 90, 250, 60}, {250, 60, 250, 30}}));
    const auto tubos = Segmentos(*s.tubos);
    // Four pipes, V1 and B1 give one vector each. The inner legs of T3 are in the vertex series
    // and so do not add to the six.
    EXPECT_EQ(tubos.size(), 6u);  // the valve and the pump too
    EXPECT_NE(std::find(tubos.begin(), tubos.end(), TSegmentoPrueba{250, 30, 200, 0}), tubos.end());
    EXPECT_EQ(Etiquetas(*s.nodos).size(), 4u);
    // The junctions carry their label texts even though the labels are hidden; reservoirs show
    // theirs from the start.
    EXPECT_FALSE(s.nodos->marcas.visibles);
    EXPECT_TRUE(s.embalses->marcas.visibles);
    ASSERT_EQ(s.tanques->Puntos().size(), 1u);
    EXPECT_EQ(s.tanques->Puntos()[0].x, 300);
    // ASSERT rather than EXPECT, since the lines below index the first point and would read past
    // an empty series. A check valve is drawn in the first valve series, at the middle of its
    // ends: N1 (100, 0) and N4 (0, 100) give (50, 50).
    ASSERT_EQ(s.valvulas->GetPrimera().Puntos().size(), 1u);
    EXPECT_EQ(s.valvulas->GetPrimera().Puntos()[0].x, 50);
    EXPECT_EQ(s.valvulas->GetPrimera().Puntos()[0].y, 50);
    EXPECT_EQ(s.valvulas->GetPrimera().Puntos()[0].color, kColorNegro);
    // A pump goes to the second pump series, also at the middle: E1 (0, 0) and N4 (0, 100) give
    // (0, 50).
    ASSERT_EQ(s.bombas->GetSegunda().Puntos().size(), 1u);
    EXPECT_EQ(s.bombas->GetSegunda().Puntos()[0].x, 0);
    EXPECT_EQ(s.bombas->GetSegunda().Puntos()[0].y, 50);
    ASSERT_EQ(s.marcas->Puntos().size(), 1u);
    EXPECT_EQ(s.marcas->Puntos()[0].etiqueta, "Texto");
    // The mark is stored at y = 150 but its point is drawn 6 units lower, so a drawn mark's
    // position cannot be compared directly with the stored one.
    EXPECT_EQ(s.marcas->Puntos()[0].y, 144);
    EXPECT_EQ(s.marcas->marcas.fuente, "Arial Narrow");
    EXPECT_TRUE(s.etiquetasTubos->Puntos().empty());
}

// The counterpart of the test before any run. T3 is stored from N3 to N2 but its flow goes the
// other way, so a drawing that ignored the results would still give the legs in stored order and
// fail here.
TEST_F(ControlGUIMapa, AfterASteadyRunArrowsFollowTheFlow) {
    RedCompleta();
    gui.CalcularHidraulica();
    // Labels and the choice of the ID as their text are separate options; both are set so that T3
    // can be found by its label.
    gui.SetEtiquetaTubos(true);
    gui.SetMostrarIdTubos(true);
    gui.DibujarRed();
    const auto& s = gui.GetSeriesMapa();
    EXPECT_EQ(s.tubos->altoFlecha, 6);
    EXPECT_EQ(s.tubos->anchoFlecha, 7);
    // Flow from N2 to N3: the chain is walked from X3 back to X1, the head sits at N3.
    EXPECT_EQ(Segmentos(*s.vertices), (std::vector<TSegmentoPrueba>{
                                          {200, 0, 250, 30}, {250, 30, 250, 60}, {250, 60, 230, 90}}));
    const auto tubos = Segmentos(*s.tubos);
    EXPECT_NE(std::find(tubos.begin(), tubos.end(), TSegmentoPrueba{230, 90, 200, 100}), tubos.end());
    const auto& etiquetas = s.etiquetasTubos->Puntos();
    const auto t3 = std::find_if(etiquetas.begin(), etiquetas.end(), [](const auto& p) { return p.etiqueta == "T3"; });
    ASSERT_NE(t3, etiquetas.end());
    // T3's label sits at X2 (250, 60), the middle one of its three vertices, and not halfway along
    // the straight line between N3 and N2, which would be (200, 50).
    EXPECT_EQ(t3->x, 250);
    EXPECT_EQ(t3->y, 60);
    gui.SetEtiquetaTubos(false);
    gui.SetMostrarIdTubos(false);
}

// The junction and pipe tables are kept from redraw to redraw: a redraw of a smaller network
// draws its elements and nothing of the bigger one drawn before.
TEST_F(ControlGUIMapa, RedrawOfASmallerNetworkKeepsNothingOfTheOldOne) {
    // The big network is drawn first to fill the tables; the second drawing then has two junctions
    // and one pipe without vertices. A row left over from RedCompleta would show as an extra point
    // or segment.
    RedCompleta();
    gui.DibujarRed();
    gui.NuevaRed();
    gui.AddNodo("A", false, 5, 7, 1, 0);
    gui.AddNodo("B", false, 15, 7, 1, 0);
    gui.AddTubo("P", "A", "B", 0.1, 10, 0.0001, 0, false);
    gui.DibujarRed();
    const auto& s = gui.GetSeriesMapa();
    EXPECT_EQ(Segmentos(*s.tubos), (std::vector<TSegmentoPrueba>{{5, 7, 15, 7}}));
    ASSERT_EQ(s.nodos->Puntos().size(), 2u);
    // The sum 5 + 15 = 20 checks both junctions without fixing which of them comes first in the
    // series.
    EXPECT_EQ(s.nodos->Puntos()[0].x + s.nodos->Puntos()[1].x, 20);
    EXPECT_TRUE(s.vertices->Segmentos().empty());
}

// The map gets positions as numbers, not through text: coordinates of a utility grid, with more
// digits than a text cell keeps, land where their display value lies, in kilometres and with a
// comma as the decimal separator, for every element kind; their pixels hit the junctions.
TEST_F(ControlGUIMapa, PositionsKeepEveryDigit) {
    // The decimal separator outlives the test, so the destructor puts the point back on every way
    // out of the scope, a thrown exception included. Otherwise later tests would read and write
    // numbers with a comma.
    struct TSeparador {
        TSeparador() { SetSeparadorDecimal(','); }
        ~TSeparador() { SetSeparadorDecimal('.'); }
    } separador;
    // Sixteen significant digits, about as many as a double can hold. A trip through a shorter
    // text would change the last ones and break the exact comparisons below.
    const double x0 = 1234567.891234567, y0 = 7654321.123456789;
    const std::map<std::string, std::pair<double, double>> si = {{"E1", {x0, y0}},
                                                                 {"N1", {x0 + 100.123456789, y0 + 0.000123456789}},
                                                                 {"N2", {x0 + 200.987654321, y0 + 50.5}},
                                                                 {"K1", {x0 + 300.333333333, y0 - 1.1}}};
    gui.AddEmbalse("E1", false, si.at("E1").first, si.at("E1").second, 90, 100);
    gui.AddNodo("N1", false, si.at("N1").first, si.at("N1").second, 10, 1);
    gui.AddNodo("N2", false, si.at("N2").first, si.at("N2").second, 20, 1);
    gui.AddTanque("K1", "COMPENSACION", si.at("K1").first, si.at("K1").second, 40, false);
    gui.AddTubo("T1", "E1", "N1", 0.3, 100, 0.0001, 0, false);
    gui.AddValvulaNueva("CHEQUE", "V1", "N1", "N2", 0.2, 100, 0.0001, 0, false);
    gui.AddBombaTubo("B1", "E1", "N2", 30, 25, 15, 5, 10, 15, 0.2, 10, 0.0001, 0);
    // The units change after the elements are added, so the positions above are given in metres
    // and only the drawing is in kilometres.
    gui.SetUnidadVariable("UNION", "X", "Kilometros");
    gui.SetUnidadVariable("UNION", "Y", "Kilometros");
    gui.AjustarExtensionARed();
    gui.DibujarRed();
    TControlVariable& unidades = TControlVariable::GetInstance();
    // The expected display position, converted straight from the number given to the controller.
    // The comparisons use EXPECT_EQ on doubles, so the map has to reach the same bits.
    const auto en = [&](const std::string& Tipo, const std::string& ID) {
        return std::pair{unidades.ConvertirDesdeSI(Tipo, "X", si.at(ID).first),
                         unidades.ConvertirDesdeSI(Tipo, "Y", si.at(ID).second)};
    };
    // Converts each end first and averages afterwards. Averaging in metres and converting the
    // result could differ in the last bit, and the comparison is exact. Both ends use the
    // junction's unit, even when one of them is the reservoir E1.
    const auto medio = [&](const std::string& A, const std::string& B) {
        const auto [xa, ya] = en("UNION", A);
        const auto [xb, yb] = en("UNION", B);
        return std::pair{(xa + xb) / 2, (ya + yb) / 2};
    };
    const auto& s = gui.GetSeriesMapa();
    // A missing point gives (0, 0) instead of a read past the end. No expected position is near
    // zero, as x is about 1234.6 km and y about 7654.3 km, so a missing point still fails its
    // comparison.
    const auto punto = [](const TSeriePuntos& Serie, std::size_t i) {
        return i < Serie.Puntos().size() ? std::pair{Serie.Puntos()[i].x, Serie.Puntos()[i].y} : std::pair{0.0, 0.0};
    };
    EXPECT_EQ(punto(*s.nodos, 0), en("UNION", "N1"));
    EXPECT_EQ(punto(*s.nodos, 1), en("UNION", "N2"));
    EXPECT_EQ(punto(*s.embalses, 0), en("EMBALSE", "E1"));
    EXPECT_EQ(punto(*s.tanques, 0), en("TANQUE", "K1"));
    EXPECT_EQ(punto(s.valvulas->GetPrimera(), 0), medio("N1", "N2"));
    EXPECT_EQ(punto(s.bombas->GetSegunda(), 0), medio("E1", "N2"));
    const auto tubos = Segmentos(*s.tubos);
    const auto [xe, ye] = en("UNION", "E1");
    const auto [x1, y1] = en("UNION", "N1");
    // Either direction is accepted, because this test is about where the ends lie and not about
    // the orientation of the pipe.
    EXPECT_TRUE(std::find(tubos.begin(), tubos.end(), TSegmentoPrueba{xe, ye, x1, y1}) != tubos.end() ||
                std::find(tubos.begin(), tubos.end(), TSegmentoPrueba{x1, y1, xe, ye}) != tubos.end());
    // Taken after the drawing, so it holds the ranges just drawn. The search takes whole-element
    // positions counted from 1 and a tolerance of 3 pixels, which absorbs the rounding of a
    // position to a pixel.
    const TTransformacion2D t = mapa.Transformacion();
    for (const auto& [id, posicion] : {std::pair{"N1", 1}, {"N2", 2}}) {
        const auto [x, y] = en("UNION", id);
        const TPuntoPixel p = t.ValorAPixel(x, y);
        EXPECT_EQ(gui.BuscarNodoEnPunto(p.x, p.y, 3), posicion) << id;
    }
}

// Hit tests use the ranges the map shows now: after the network grows and is drawn again, after
// the window is resized, and after the axes are fixed and made automatic again, each junction's
// pixel under the new ranges finds it.
TEST_F(ControlGUIMapa, HitTestsFollowTheDrawingTheAxesAndTheWindowSize) {
    // Holds the third junction from the start, while dibujados says how many of the entries are on
    // the map at each step.
    const std::pair<double, double> nodos[] = {{0, 0}, {1000, 500}, {4000, 2000}};
    gui.AddNodo("A", false, 0, 0, 1, 0);
    gui.AddNodo("B", false, 1000, 500, 1, 0);
    gui.AddTubo("P", "A", "B", 0.1, 10, 0.0001, 0, false);
    int dibujados = 2;
    // Builds its own transformation from the ranges that the step should show instead of asking
    // the map for its current one, so a hit test working with stale ranges misses. The chart area
    // is read again at each call and follows a resize. Indices start at 0 here and positions at 1,
    // hence i + 1.
    const auto encuentra = [&](const char* Paso, double X0, double X1, double Y0, double Y1) {
        const TTransformacion2D t(mapa.AreaGrafico(), X0, X1, Y0, Y1);
        for (int i = 0; i < dibujados; ++i) {
            const TPuntoPixel p = t.ValorAPixel(nodos[i].first, nodos[i].second);
            EXPECT_EQ(gui.BuscarNodoEnPunto(p.x, p.y, 3), i + 1) << Paso << ", nodo " << i + 1;
        }
    };
    gui.AjustarExtensionARed();
    gui.DibujarRed();
    encuentra("primer dibujo", 0, 1000, 0, 500);
    gui.AddNodo("C", false, 4000, 2000, 1, 0);
    dibujados = 3;
    gui.AjustarExtensionARed();
    gui.DibujarRed();
    encuentra("red ampliada", 0, 4000, 0, 2000);
    // No redraw follows the resize or the changes of axes below: the hit tests must pick up the
    // new size and ranges by themselves.
    mapa.SetTamano(500, 300);
    encuentra("ventana menor", 0, 4000, 0, 2000);
    mapa.ejeX = {false, -1000, 5000};
    mapa.ejeY = {false, -500, 2500};
    encuentra("ejes fijos", -1000, 5000, -500, 2500);
    // The limits -1000 to 5000 and -500 to 2500 are still stored in the axes, but once automatic
    // the map goes back to the extent of the network, 0 to 4000 and 0 to 2000.
    mapa.ejeX.automatico = mapa.ejeY.automatico = true;
    encuentra("ejes automaticos", 0, 4000, 0, 2000);
}

// The fraction is the place of a value between the lowest and the highest, held within 0 and 1. In
// the range 0 to 10, "5" gives 0.5, "20" gives 1 and "-3" gives 0; with absolute values "-5"
// counts as 5 and gives 0.5. The infinity texts go to the ends. In a range without width, such as
// 4 to 4, the last flag chooses between 0 and 1, which avoids a division by zero.
TEST_F(ControlGUIMapa, ColourFractions) {
    struct Caso {
        const char* texto;
        double menor, mayor;
        bool absoluto, igualesArriba;
        double f;
    };
    const Caso casos[] = {
        {"Infinito", 0, 10, false, true, 1}, {"-Infinito", 0, 10, false, true, 0}, {"5", 0, 10, false, true, 0.5},
        {"-5", 0, 10, true, false, 0.5},     {"20", 0, 10, false, true, 1},        {"-3", 0, 10, false, true, 0},
        {"4", 4, 4, true, false, 0},         {"4", 4, 4, false, true, 1},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(TControlGUI::FraccionColor(c.texto, c.menor, c.mayor, c.absoluto, c.igualesArriba), c.f)
            << c.texto;
    EXPECT_EQ(Mensaje([] { TControlGUI::FraccionColor("x", 0, 1, false, false); }),
              "'x' is not a valid floating point value");
}

// With Z shown the junctions range from 10 to 30, so N1 takes the low end of the scale and N3, at
// index 2, the high end. Their base demands are all 1, a range without width, and then all of them
// take the high end.
TEST_F(ControlGUIMapa, EqualValuesAndColouringOff) {
    RedCompleta();
    gui.SetNodoProp("Z");
    gui.DibujarRed();
    const TControlColor& colores = TControlColor::GetInstance();
    const auto& s = gui.GetSeriesMapa();
    EXPECT_EQ(s.nodos->Puntos()[0].color, colores.GetColor("Nodos", 0));
    EXPECT_EQ(s.nodos->Puntos()[2].color, colores.GetColor("Nodos", 1));
    gui.SetNodoProp("DEMANDA_BASE");
    gui.DibujarRed();
    for (const auto& p : gui.GetSeriesMapa().nodos->Puntos()) EXPECT_EQ(p.color, colores.GetColor("Nodos", 1));
    // Pipes with the value 0 take the low end of their own scale; vectors with another text are
    // passed over.
    for (const auto& p : gui.GetSeriesMapa().tubos->Segmentos())
        if (p.inicio.etiqueta == "0") {
            EXPECT_EQ(p.inicio.color, colores.GetColor("Tubos", 0));
        }
    gui.SetColoresNodos(false);
    gui.SetMostrarMarcas(false);
    gui.DibujarRed();
    for (const auto& p : gui.GetSeriesMapa().nodos->Puntos()) EXPECT_EQ(p.color, kColorNegro);
    // Hiding the marks empties their series but leaves the mark in the network, so showing them
    // again needs no reload.
    EXPECT_TRUE(gui.GetSeriesMapa().marcas->Puntos().empty());
    EXPECT_EQ(gui.GetMarcas().Count(), 1);
    gui.SetColoresNodos(true);
    gui.SetMostrarMarcas(true);
}

TEST_F(ControlGUIMapa, FailedRedrawCarriesItsTrail) {
    // A horizontal resolution of 0 is accepted by the setter and fails only when the contours are
    // drawn. The message then has the outer step on its first line and the step that failed below
    // it.
    RedCompleta();
    gui.SetMostrarCurvasNivel(true);
    gui.SetResolucionHorizontal(0);
    EXPECT_EQ(Mensaje([&] { gui.DibujarRed(); }),
              "No se pudo dibujar la red\nNo se pudieron dibujar las curvas de superficie");
    // A complete redraw leaves the extent series last in the scene, so its absence from that place
    // shows that the drawing stopped before its end.
    EXPECT_TRUE(gui.GetSeriesMapa().extension == nullptr || mapa.Series().back() != gui.GetSeriesMapa().extension);
    gui.SetResolucionHorizontal(25);
    // The same controller and scene draw again once the resolution is valid: the failed attempt
    // leaves nothing that blocks the next one.
    EXPECT_EQ(Mensaje([&] { gui.DibujarRed(); }), "(sin error)");
    EXPECT_TRUE(std::any_of(mapa.Series().begin(), mapa.Series().end(), [](const auto& s) {
        return dynamic_cast<const TSerieContornos*>(s.get()) != nullptr;
    }));
    gui.SetMostrarCurvasNivel(false);
}

// The controller draws on the scene it was last given. After the move to the second scene the
// redraw must fill that one; the first may keep the twelve series it was initialised with but gets
// no thirteenth, which a redraw would have added.
TEST_F(ControlGUIMapa, WithoutAMapNothingIsDrawn) {
    RedCompleta();
    TEscenaMapa otro;
    gui.InicializarSeries(otro);
    gui.DibujarRed();
    EXPECT_FALSE(otro.Series().empty());
    EXPECT_TRUE(mapa.Series().empty() || mapa.Series().size() == 12u);
}

// The generator remembers how far it got as well as skipping IDs in use. With 1, 2 and 4 taken it
// gives 3, then 5 although no junction 3 was added, then 6. A new network starts it at 1 again.
TEST_F(ControlGUIMapa, NewIDsSkipThoseTaken) {
    gui.AddNodo("1", false, 0, 0, 0, 0);
    gui.AddNodo("2", false, 1, 0, 0, 0);
    gui.AddNodo("4", false, 2, 0, 0, 0);
    EXPECT_EQ(gui.GenerarIdNodo(), "3");
    EXPECT_EQ(gui.GenerarIdNodo(), "5");
    EXPECT_EQ(gui.GenerarIdNodo(), "6");
    gui.NuevaRed();
    EXPECT_EQ(gui.GenerarIdNodo(), "1");
}

// A chart twice as wide as high showing a square extent: X widens to twice the Y range.
TEST_F(ControlGUIMapa, EqualScalesWidenTheNarrowAxis) {
    mapa.SetTamano(1009, 646);
    const TRectanguloPixel area = mapa.AreaGrafico();
    // The margins are the chart's width less that of its area. Adding twice the area's height to
    // them gives an area exactly twice as wide as high, provided that the margins do not change
    // with the size.
    mapa.SetTamano(static_cast<int>(mapa.GetAncho() - area.ancho + 2 * area.alto), mapa.GetAlto());
    mapa.ejeX = {false, 0, 100};
    mapa.ejeY = {false, 0, 100};
    gui.AjustarProporcionEjes();
    // Y shows 100 units over the height, so X needs 200 units over the doubled width. They spread
    // evenly around the old centre, 50, which gives -50 to 150.
    EXPECT_NEAR(mapa.ejeX.minimo, -50, 1e-9);
    EXPECT_NEAR(mapa.ejeX.maximo, 150, 1e-9);
    EXPECT_EQ(mapa.ejeY.minimo, 0);
    double x0, y0, x1, y1;
    gui.GetExtensionMapa(x0, y0, x1, y1);
    EXPECT_NEAR(x0, -50, 1e-9);
    EXPECT_NEAR(x1, 150, 1e-9);
}

// Each part reads kind, variable and unit, and the expected text is put together from the current
// settings, so a different default variable or unit does not break the test.
TEST_F(ControlGUIMapa, StatusTextNamesTheShownVariables) {
    gui.SetNodoProp("PRESION");
    std::string texto;
    gui.GetTextoEstado(texto);
    EXPECT_EQ(texto, "NODO.PRESION(" + gui.GetUnidadVariable("NODO", "PRESION") + ")  ::  EMBALSE." +
                         gui.GetEmbalseProp() + "(" + gui.GetUnidadVariable("EMBALSE", gui.GetEmbalseProp()) +
                         ")  ::  TUBO." + gui.GetTuboProp() + "(" +
                         gui.GetUnidadVariable("TUBO", gui.GetTuboProp()) + ")");
    gui.SetMostrarIdNodos(true);
    gui.GetTextoEstado(texto);
    // Finding the text at position 0 means that the status begins with it. With IDs shown the
    // variable becomes ID and its unit is empty, while the reservoir's part stays in place.
    EXPECT_EQ(texto.rfind("NODO.ID()  ::  EMBALSE.", 0), 0u) << texto;
    gui.SetMostrarIdNodos(false);
}

// Pixels of the drawn elements hit them, in metres and in kilometres.
TEST_F(ControlGUIMapa, HitTestsAtTheDrawnPixels) {
    RedCompleta();
    for (const char* unidad : {"Metros", "Kilometros"}) {
        gui.SetUnidadVariable("UNION", "X", unidad);
        gui.SetUnidadVariable("UNION", "Y", unidad);
        // Positions in RedCompleta are in metres, the axes in the display unit: x = 200 is looked
        // up at 0.2 when kilometres are shown. The extent is fitted again after each change of
        // unit, since its numbers are in that unit too.
        const double f = std::string(unidad) == "Metros" ? 1 : 0.001;
        gui.AjustarExtensionARed();
        gui.DibujarRed();
        const TTransformacion2D t = mapa.Transformacion();
        const auto en = [&](double x, double y) { return t.ValorAPixel(x * f, y * f); };
        // Nodes are aimed at directly, the pipe, valve and pump at the middle between their ends,
        // where the symbols of the last two are drawn.
        const TPuntoPixel n2 = en(200, 0), e1 = en(0, 0), t1 = en(50, 0), v1 = en(50, 50), b1 = en(0, 50);
        EXPECT_EQ(gui.BuscarNodoEnPunto(n2.x, n2.y, 3), 2) << unidad;
        EXPECT_EQ(gui.BuscarNodoEnPunto(n2.x + 40, n2.y - 40, 3), -1) << unidad;
        EXPECT_EQ(gui.BuscarFuenteEnPunto(e1.x, e1.y, 3), 1) << unidad;
        // Any position from 1 counts as a hit, since the test does not fix the pipe's place in its
        // list; a miss is -1.
        EXPECT_GE(gui.BuscarTuboEnPunto(t1.x, t1.y, 3), 1) << unidad;
        // The check valve is found by the search for its own kind and by the general valve search,
        // but not by that for VRP valves.
        EXPECT_EQ(gui.BuscarChequeEnPunto(v1.x, v1.y, 3), 1) << unidad;
        EXPECT_EQ(gui.BuscarValvulaEnPunto(v1.x, v1.y, 3), 1) << unidad;
        EXPECT_EQ(gui.BuscarVRPEnPunto(v1.x, v1.y, 3), -1) << unidad;
        EXPECT_EQ(gui.BuscarBombaEnPunto(b1.x, b1.y, 3), 1) << unidad;
        EXPECT_EQ(gui.BuscarTuboEnPunto(v1.x + 60, v1.y - 60, 3), -1) << unidad;
    }
}

// A closed polygon through the corners; the vertices go with the returned list's owner.
class TZona {
public:
    explicit TZona(const std::vector<std::pair<double, double>>& Esquinas)
        : vertices_(TListaOrdenadaFabrica::GetInstance()->CrearLista()) {
        // Must come before the corners are added: the polygon joins them in list order, and a
        // sorted list could trace another outline.
        vertices_->SetOrdenada(false);
        for (auto [x, y] : Esquinas) {
            propios_.push_back(std::make_unique<TVO_Vertice>(std::to_string(propios_.size() + 1), x, y, 0));
            vertices_->Add(propios_.back().get());
        }
        poligono_ = std::make_unique<TPoligono>(*vertices_);
    }
    TPoligono* Poligono() { return poligono_.get(); }

private:
    // The list gets bare pointers to these vertices. Members are destroyed from the last to the
    // first, so the polygon goes first, then the list and the vertices at the end; another order
    // of declaration could leave one of them pointing at freed objects.
    std::vector<std::unique_ptr<TVO_Vertice>> propios_;
    std::unique_ptr<TListaGenerica> vertices_;
    std::unique_ptr<TPoligono> poligono_;
};

TEST_F(ControlGUIMapa, ZoneGroups) {
    RedCompleta();
    // The first corner is repeated to close the outline. With x from 150 to 260 and y from -10 to
    // 110 it holds N2 (200, 0) and N3 (200, 100), while N1 at x = 100 and N4 at x = 0 stay out. T3
    // lies wholly inside, its farthest vertex being at x = 250.
    TZona zona({{150, -10}, {260, -10}, {260, 110}, {150, 110}, {150, -10}});
    gui.SetPoligonoZona(zona.Poligono());
    gui.CrearGrupoPorZona("ZN", "nodos", "NODO");
    EXPECT_EQ(gui.GetGrupo("ZN").GetCount(), 2);  // N2 and N3
    gui.CrearGrupoPorZona("ZT", "tubos", "TUBO");
    EXPECT_GE(gui.GetGrupo("ZT").GetCount(), 1);
    EXPECT_EQ(Mensaje([&] { gui.CrearGrupoPorZona("ZX", "", "EMBALSE"); }), "Tipo no definido");
    EXPECT_EQ(Mensaje([&] { gui.CrearGrupoPorZona("X", "", "NODO"); }),
              "No se puede Crear un Grupo con el ID =X\nX es un ID reservado para un Grupo especial.");
    TZona vacia({{900, 900}, {950, 900}, {950, 950}, {900, 900}});
    gui.SetPoligonoZona(vacia.Poligono());
    gui.CrearGrupoPorZona("ZV", "", "NODO");
    // A zone without elements makes an empty group and is no error.
    EXPECT_EQ(gui.GetGrupo("ZV").GetCount(), 0);
    // Both zones are locals of this test, so the controller must let go of the polygon before they
    // are destroyed.
    gui.SetPoligonoZona(nullptr);
}

}  // namespace
