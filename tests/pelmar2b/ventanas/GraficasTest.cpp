// The chart forms of "Gráficas": the lateral and manifold profiles and the sub-module 3-D view.
#include <QAreaSeries>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <numbers>

#include "../ProyectoPrueba.h"
#include "PruebaPelmar.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "pelmar2b/HidraUtils.h"

namespace pelmar2b {
namespace {

// Sub-module 1: two laterals of 25 plants generated as a pair on one junction; sub-module 2
// (six laterals) fed through the small network.
class Graficas : public PruebaPelmar {
protected:
    // The pair is generated first and so gets index 0; the call after it adds the second
    // sub-module and the network. Nothing is calculated yet, which lets a test look at the bare
    // geometry.
    Graficas() {
        Proyecto().GenerarLaterales(50, 2, 10, 20, 3, 50, 0.0015, 16, 0.0015, 6, 2, 0);
        ProyectoConRed(Proyecto());
    }
    void Calcular() { Proyecto().CalcularSubModulos(); }
    // Copies the points, so a profile taken before a button press stays as it was when the form
    // redraws.
    std::vector<QPointF> Puntos(QLineSeries& s) {
        const auto p = s.points();
        return {p.begin(), p.end()};
    }
    // Hands over the messages and empties the recorder, so each check sees only what came since
    // the last one.
    std::vector<std::string> Avisos() {
        std::vector<std::string> t = mensajes.Textos();
        mensajes.Limpiar();
        return t;
    }
};

TEST_F(Graficas, LateralProfileWithItsSeriesAndEndMessages) {
    Calcular();
    Menu("Laterales1");
    TForm8& f = app.GraficaLaterales();
    ASSERT_EQ(ventanas.Ultima(), &f);
    EXPECT_TRUE(ventanas.Mostradas().back().modal);
    EXPECT_EQ(f.windowTitle(), "Laterales");
    EXPECT_EQ(f.Chart().title(), "Lateral");
    EXPECT_EQ(f.Series1().name(), "H [m]");
    EXPECT_EQ(f.Series1().color(), QColor(Qt::red));
    const auto h = Puntos(f.Series1());
    // 25 plants give 26 points, numbered 0 to 25 with both ends included.
    ASSERT_EQ(h.size(), 26u);
    EXPECT_EQ(h.front().x(), 0);
    EXPECT_EQ(h.back().x(), 25);
    EXPECT_EQ(h[3].y(), Proyecto().PresionEmisor(0, 0, 3));
    EXPECT_TRUE(f.Series2().points().isEmpty());
    GuardarPantalla(f, "pelmar2b_laterales_presion");

    Pulsar(f, "RadioButton2");
    // The form shows either the pressure or the elevation with the grade line, and the series of
    // the other choice are emptied.
    EXPECT_TRUE(f.Series1().points().isEmpty());
    const auto z = Puntos(f.Series2());
    const auto lgh = Puntos(f.Series3());
    ASSERT_EQ(lgh.size(), 26u);
    // At each point the grade line is pressure plus elevation.
    for (int i = 0; i < 26; ++i) EXPECT_DOUBLE_EQ(lgh[i].y(), Proyecto().PresionEmisor(0, 0, i) + z[i].y());
    EXPECT_TRUE(f.Cintas3D().empty());
    Pulsar(f, "CheckBox1");
    EXPECT_TRUE(Control<QCheckBox>(f, "CheckBox1").isChecked());
    // "3D": each drawn line gets a ribbon from the line back to its copy moved into depth.
    ASSERT_EQ(f.Cintas3D().size(), 2u) << "Z and LGH";
    const QAreaSeries& cinta = *f.Cintas3D()[1];
    EXPECT_EQ(cinta.lowerSeries()->points(), f.Series3().points());
    // The depth is measured at the first point and must then hold for all 26, so the copy is
    // shifted as a whole, to the right and upwards.
    const QPointF profundidad = cinta.upperSeries()->at(0) - f.Series3().at(0);
    EXPECT_GT(profundidad.x(), 0);
    EXPECT_GT(profundidad.y(), 0);
    for (int i = 0; i < 26; ++i) EXPECT_EQ(cinta.upperSeries()->at(i), f.Series3().at(i) + profundidad) << i;
    EXPECT_EQ(cinta.pen().color(), QColor(Qt::blue));
    // The three line series stay in the chart even when empty, and two ribbons join them; without
    // "3D" the count returns to 3.
    EXPECT_EQ(f.Chart().series().size(), 5);
    GuardarPantalla(f, "pelmar2b_laterales_lgh_3d");
    Pulsar(f, "RadioButton1");
    EXPECT_EQ(f.Cintas3D().size(), 1u) << "H only";
    Pulsar(f, "CheckBox1");
    EXPECT_TRUE(f.Cintas3D().empty());
    EXPECT_EQ(f.Chart().series().size(), 3);
    Pulsar(f, "RadioButton2");
    GuardarPantalla(f, "pelmar2b_laterales_lgh");

    // At the first sub-module and the first lateral the two back buttons only warn and move
    // nothing.
    Pulsar(f, "BitBtn1");
    Pulsar(f, "BitBtn3");
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"Ya se llegó al primer Submodulo", "Ya se llegó al primer lateral"}));
    Pulsar(f, "BitBtn4");
    EXPECT_EQ(Texto(f, "Edit2"), "2");
    Pulsar(f, "BitBtn4");
    EXPECT_EQ(Avisos(), std::vector<std::string>{"Ya se llegó al último Lateral"});
    Pulsar(f, "BitBtn2");
    EXPECT_EQ(Texto(f, "Edit1"), "2");
    // Changing the sub-module returns to its first lateral, although lateral 2 was on show.
    EXPECT_EQ(Texto(f, "Edit2"), "1");
    // The boxes count from one and the project from zero, so sub-module 2, lateral 1 is (1, 0).
    EXPECT_EQ(Puntos(f.Series3()).size(), static_cast<size_t>(Proyecto().NumeroNodosLateral(1, 0)));
    Pulsar(f, "BitBtn2");
    EXPECT_EQ(Avisos(), std::vector<std::string>{"Ya se llegó al último Submodulo"});
}

TEST_F(Graficas, ManifoldProfileFromTheInletWithTheRegulator) {
    Calcular();
    Menu("Mltiples1");
    TForm9& f = app.GraficaMultiples();
    ASSERT_EQ(ventanas.Ultima(), &f);
    EXPECT_EQ(f.windowTitle(), "Múltiples");
    EXPECT_EQ(f.Chart().title(), "Múltiple");
    // Rounded to two decimals like the box; the first point of the chart uses this rounded value
    // too.
    const double H = HidraUtils::Redondear(2, Proyecto().CabezaSubModulo(0));
    EXPECT_EQ(Texto(f, "Edit2"), FormatearReal(H));
    // From cubic metres per second to litres per hour: 1000 litres times 3600 seconds. A flow of
    // 0.001 gives 3600.
    EXPECT_EQ(Texto(f, "Edit3"), FormatearReal(HidraUtils::Redondear(1, Proyecto().CaudalSubModulo(0) * 3.6e6)));
    const auto h = Puntos(f.Series1());
    // The inlet and one point for each of the two laterals.
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[0], QPointF(0, H));
    EXPECT_DOUBLE_EQ(h[1].x(), 6);
    EXPECT_EQ(h[1].x(), h[2].x()) << "a pair of laterals meets at one junction";
    EXPECT_EQ(h[2].y(), Proyecto().CabezaLateral(0, 1));
    GuardarPantalla(f, "pelmar2b_multiples");
    Pulsar(f, "RadioButton2");
    // The grade line at the inlet is the head plus the inlet's elevation, 3.
    EXPECT_DOUBLE_EQ(Puntos(f.Series3())[0].y(), H + 3);
    Pulsar(f, "BitBtn1");
    Pulsar(f, "BitBtn2");
    Pulsar(f, "BitBtn2");
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"Ya se llegó al primer Submodulo", "Ya se llegó al último Submodulo"}));
    EXPECT_EQ(Texto(f, "Edit1"), "2");
    // Six laterals and the inlet.
    EXPECT_EQ(Puntos(f.Series2()).size(), 7u);
}

TEST_F(Graficas, FormsKeepTheirPlaceAndStartAgainWhenTheProjectIsSmaller) {
    Calcular();
    Menu("Laterales1");
    // The sub-module has to change before the lateral, since changing it sets the lateral back to
    // 1.
    Pulsar(app.GraficaLaterales(), "BitBtn2");
    Pulsar(app.GraficaLaterales(), "BitBtn4");
    Menu("Mltiples1");
    Pulsar(app.GraficaMultiples(), "BitBtn2");
    app.GraficaLaterales().hide();
    app.GraficaMultiples().hide();
    Menu("Laterales1");
    EXPECT_EQ(Texto(app.GraficaLaterales(), "Edit1"), "2") << "kept while the program runs";
    EXPECT_EQ(Texto(app.GraficaLaterales(), "Edit2"), "2");
    app.GraficaLaterales().hide();

    Menu("Nuevo1");
    // Only one sub-module this time, while the forms still remember the second one.
    Proyecto().GenerarLaterales(50, 2, 10, 20, 3, 50, 0.0015, 16, 0.0015, 6, 2, 0);
    Calcular();
    Menu("Laterales1");
    EXPECT_EQ(app.GraficaLaterales().SubModulo(), 0) << "beyond the new project: from 0";
    EXPECT_EQ(app.GraficaLaterales().Lateral(), 1) << "within the new sub-module: kept";
    EXPECT_EQ(app.GraficaLaterales().Series1().count(), 26);
    Menu("Mltiples1");
    EXPECT_EQ(Texto(app.GraficaMultiples(), "Edit1"), "1");
    EXPECT_TRUE(mensajes.Errores().empty());
}

class Grafica3D : public Graficas {
protected:
    // What a test needs to know of a drawn series: its title, how many segments or points it has,
    // and the colour of the first. The default comparison lets whole lists be checked at once.
    struct TSerieVista {
        std::string titulo;
        size_t cuantos;
        TColor color;
        bool operator==(const TSerieVista&) const = default;
    };
    // Lists the series in drawing order. Segments keep their title, points are called "punto", and
    // other kinds are left out. Element 0 is read for the colour, so a listed series must not be
    // empty.
    std::vector<TSerieVista> Vistas() {
        std::vector<TSerieVista> v;
        for (const auto& s : app.Grafica3D().Chart1().Escena().Series()) {
            if (const auto* l = dynamic_cast<const TSerieTitulada<TSerieVectores>*>(s.get()))
                v.push_back({l->titulo, l->Segmentos().size(), l->Segmentos()[0].inicio.color});
            else if (const auto* p = dynamic_cast<const TSerieTitulada<TSeriePuntos>*>(s.get()))
                v.push_back({"punto", p->Puntos().size(), p->Puntos()[0].color});
        }
        return v;
    }
    // Where the inlet's point series lies on the chart.
    QPointF Entrada() {
        // Index 2 is the single red point in the geometry list below. The form must have been
        // drawn already.
        const auto& p = dynamic_cast<const TSeriePuntos&>(*app.Grafica3D().Chart1().Escena().Series()[2]).Puntos()[0];
        return {p.x, p.y};
    }
};

TEST_F(Grafica3D, GeometryFirstThenTheHeads) {
    constexpr TColor rojo = ColorRGB(255, 0, 0), verde = ColorRGB(0, 128, 0), azul = ColorRGB(0, 0, 255),
                     aguamarina = ColorRGB(0, 255, 255);
    Menu("Grfica3D1");
    TForm10& f = app.Grafica3D();
    ASSERT_EQ(ventanas.Ultima(), &f);
    EXPECT_EQ(f.windowTitle(), "Grafica 3D de los Submódulos");
    EXPECT_EQ(Texto(f, "Edit1"), "1");
    // The order matters here: the manifold with its 2 segments, the inlet at index 2, then the
    // pair of laterals with 25 segments each.
    const std::vector<TSerieVista> geometria = {{"punto", 1, aguamarina}, {"Múltiple ", 2, rojo},
                                                {"punto", 1, rojo},       {"Lateral ", 25, verde},
                                                {"Lateral ", 25, verde}};
    EXPECT_EQ(Vistas(), geometria);
    GuardarPantalla(f, "pelmar2b_grafica3d_geometria");
    // Closed and opened again after the calculation, so that the form draws the project with its
    // heads.
    f.hide();
    Calcular();
    Menu("Grfica3D1");
    const auto todo = Vistas();
    // The five series of the geometry come first and keep their places. The heads start at index
    // 5, and their group of three at 5 + 1 + 2 = 8.
    ASSERT_EQ(todo.size(), 5u + 1 + 2 + 3 + 2);
    EXPECT_EQ(todo[5], (TSerieVista{"MultipleH ", 2, azul}));
    EXPECT_EQ(todo[8], (TSerieVista{"MultipleH ", 1, azul}));
    EXPECT_EQ(todo.back(), (TSerieVista{"", 1, azul}));
    GuardarPantalla(f, "pelmar2b_grafica3d_cabezas");
    Pulsar(f, "BitBtn1");
    Pulsar(f, "BitBtn2");
    EXPECT_EQ(Texto(f, "Edit1"), "2");
    Pulsar(f, "BitBtn2");
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"Este es el primer submódulo!", "Este es el último submódulo!"}));
}

TEST_F(Grafica3D, RightThreeTimesAboutZTurnsFifteenDegreesAndThePresetRestores) {
    Menu("Grfica3D1");
    TForm10& f = app.Grafica3D();
    const QPointF inicial = Entrada();
    // Each press turns 5 degrees, so three make 15.
    for (int i = 0; i < 3; ++i) Pulsar(f, "BitBtn4");
    EXPECT_NEAR(f.Vista().gamaZ, 15 * std::numbers::pi / 180, 1e-12);
    // A view turned by hand no longer matches a preset, so the list shows none.
    EXPECT_EQ(Control<QComboBox>(f, "ComboBox1").currentText(), "");
    // The expected place is worked out on a separate view with the same angle, projecting the
    // inlet at (10, 20, 3).
    TVistaIsometrica girada = VistaInicial();
    girada.gamaZ = 15 * std::numbers::pi / 180;
    const TPuntoPlano esperado = girada.Proyectar(10, 20, 3);
    EXPECT_NEAR(Entrada().x(), esperado.x, 1e-9);
    EXPECT_NEAR(Entrada().y(), esperado.y, 1e-9);
    Elegir(f, "ComboBox1", 0);
    EXPECT_EQ(f.Vista().gamaZ, 0);
    EXPECT_EQ(Entrada(), inicial);
    // The opposite button starts from the restored zero and gives -5 degrees, with nothing left of
    // the earlier turn.
    Pulsar(f, "BitBtn3");
    EXPECT_NEAR(f.Vista().gamaZ, -5 * std::numbers::pi / 180, 1e-12);
}

TEST_F(Grafica3D, TheHiddenCubeDrawsTwelveRedEdges) {
    Menu("Grfica3D1");
    TForm10& f = app.Grafica3D();
    auto& cubo = Control<QPushButton>(f, "Button1");
    EXPECT_TRUE(cubo.isHidden());
    EXPECT_TRUE(Control<QComboBox>(f, "ComboBox2").isHidden());
    // Qt's click works on a hidden button as long as it is enabled.
    cubo.click();
    const auto v = Vistas();
    // One series of a single segment for each edge. Twelve in all also shows that the sub-module's
    // own drawing was replaced.
    ASSERT_EQ(v.size(), 12u);
    for (const TSerieVista& s : v) EXPECT_EQ(s, (TSerieVista{"", 1, ColorRGB(255, 0, 0)}));
    GuardarPantalla(f, "pelmar2b_grafica3d_cubo");
}

}  // namespace
}  // namespace pelmar2b
