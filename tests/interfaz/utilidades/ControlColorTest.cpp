/*
 * Checks the colour scales of the interface: how colours blend, which scales exist at the start,
 * how they are added, changed, removed and assigned to targets, and how a scale is spread over a
 * strip of pixels. TControlColor is a single shared object, so the fixture resets it around each
 * test. Refused calls are checked by their message, obtained through Mensaje, and then by the
 * state they must leave alone. A short last test covers the bounds of the integer matrix.
 */
#include <gtest/gtest.h>

#include "interfaz/utilidades/ControlColor.h"
#include "interfaz/utilidades/IntegerMatrix.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

TIntegerList Lista(std::initializer_list<TColor> colores) {
    TIntegerList l;
    for (const TColor c : colores) l.Add(c);
    return l;
}

// Copies the list into a vector, so that a failed comparison covers size, order and each colour at
// once.
std::vector<TColor> Colores(const TIntegerList& l) {
    std::vector<TColor> v;
    for (int i = 0; i < l.Count(); ++i) v.push_back(l.Get(i));
    return v;
}

// Resets the shared object on both sides of a test: before, so that earlier changes do not count,
// and after, so that tests outside this fixture see the starting scales.
class Escalas : public ::testing::Test {
protected:
    void SetUp() override { control.Reiniciar(); }
    void TearDown() override { control.Reiniciar(); }

    // The names follow the order of Destinos, so one comparison covers the assignment of each
    // target.
    std::vector<std::string> Asignadas() const {
        std::vector<std::string> r;
        for (const auto& d : TControlColor::Destinos()) r.push_back(control.GetEscalaAsignada(d));
        return r;
    }

    TControlColor& control = TControlColor::GetInstance();
};

// Each channel is blended on its own and its fraction dropped: 255 going to 0 at 0.3 gives 178.5,
// stored as 178, and 10 going to 20 at 0.55 gives 15.5, stored as 15.
TEST(UtilidadesColor, ChannelsAndBlendsRoundDown) {
    const TColorItem c(ColorRGB(10, 20, 30));
    EXPECT_EQ(c.GetRojo(), 10);
    EXPECT_EQ(c.GetVerde(), 20);
    EXPECT_EQ(c.GetAzul(), 30);
    EXPECT_EQ(TUtilidadesColor::InterpolarColor(ColorRGB(255, 0, 0), ColorRGB(0, 0, 0), 0.3), ColorRGB(178, 0, 0));
    EXPECT_EQ(TUtilidadesColor::InterpolarColor(ColorRGB(0, 10, 0), ColorRGB(100, 20, 0), 0.55), ColorRGB(55, 15, 0));
    EXPECT_EQ(TEscalaItem("a", ColorRGB(0, 0, 0), ColorRGB(0, 0, 200)).GetColor(0.25), ColorRGB(0, 0, 50));
}

// The fraction runs over the whole scale, with the colours evenly spaced: Predeterminada passes
// yellow at 0.5, and Fuego at 0.5 has a green of 127.5, cut to 127.
TEST_F(Escalas, ColoursAtFractions) {
    struct Caso {
        const char* escala;
        double x;
        TColor color;
    };
    const Caso casos[] = {
        {"Fuego", 0.5, ColorRGB(255, 127, 0)},
        {"Predeterminada", 0, ColorRGB(0, 255, 255)},
        {"Predeterminada", 0.5, ColorRGB(255, 255, 0)},
        {"Predeterminada", 1, ColorRGB(255, 0, 0)},
        {"Café", 0.25, ColorRGB(138, 95, 23)},
    };
    for (const auto& c : casos) EXPECT_EQ(control.GetEscala(c.escala).GetColor(c.x), c.color) << c.escala << " " << c.x;
    // A fraction above 1 is not clamped: 1.5 would need a colour at position 2, and the call is
    // refused.
    EXPECT_EQ(Mensaje([&] { control.GetEscala("Fuego").GetColor(1.5); }), "La posición 2 no existe");
    EXPECT_EQ(control.GetColor("Embalses", 0.5), ColorRGB(255, 127, 0));
    EXPECT_EQ(Colores(control.GetColoresDestino("Nodos")),
              (std::vector<TColor>{ColorRGB(191, 232, 255), ColorRGB(141, 121, 255), ColorRGB(255, 66, 66)}));
}

// Names sort by their bytes, not by Spanish rules. An accented letter comes after the plain ones
// in UTF-8, so "Cálida" follows "Clásica". One scale may serve several targets, as Clásica and
// Café do here.
TEST_F(Escalas, ElevenBuiltInScalesInNameOrderAndTheStartAssignments) {
    EXPECT_EQ(control.GetNombresEscalas(),
              (std::vector<std::string>{"Agua", "Café", "Clara", "Clásica", "Cálida", "Fuego", "Invertida", "Oscura",
                                        "Predeterminada", "Rojo azul", "Terreno"}));
    EXPECT_EQ(control.GetNumEscalas(), 11);
    EXPECT_EQ(Asignadas(), (std::vector<std::string>{"Rojo azul", "Fuego", "Predeterminada", "Clásica", "Café",
                                                      "Clásica", "Café"}));
    EXPECT_EQ(control.GetEscala("Clara").GetNumColores(), 8);
}

TEST_F(Escalas, AddingAndChangingScales) {
    EXPECT_EQ(Mensaje([&] { control.AddEscala("Agua", Lista({1})); }), "La escala Agua ya existe");
    // The refused call offered a single colour; five are still there, so the existing scale was
    // not overwritten.
    EXPECT_EQ(Colores(control.GetColoresEscala("Agua")).size(), 5u);
    control.AddEscala("Azul", Lista({ColorRGB(0, 0, 255)}));
    EXPECT_EQ(control.GetNombresEscalas()[1], "Azul");
    EXPECT_TRUE(control.ExisteEscala("Azul"));
    // Replaces the colours instead of adding to them: blue is gone afterwards.
    control.SetColoresEscala("Azul", Lista({1, 2}));
    EXPECT_EQ(Colores(control.GetColoresEscala("Azul")), (std::vector<TColor>{1, 2}));
    control.AsignarEscala("Azul", "Tubos");
    EXPECT_EQ(control.GetEscalaAsignada("Tubos"), "Azul");
    EXPECT_EQ(control.GetColor("Tubos", 1), 2);
}

// Targets of a removed scale pass to the first remaining one by name. Embalses goes from Fuego to
// Agua, and as the loop removes the rest, all seven targets end on Terreno. The last scale cannot
// be removed, so a target is not left without one.
TEST_F(Escalas, RemovingMovesItsTargetsToTheFirstScaleAndTheLastCannotGo) {
    control.EliminarEscala("Fuego");
    EXPECT_FALSE(control.ExisteEscala("Fuego"));
    EXPECT_EQ(control.GetEscalaAsignada("Embalses"), "Agua");
    EXPECT_EQ(Mensaje([&] { control.GetEscala("Fuego"); }), "La escala Fuego no existe");
    for (const auto& nombre : control.GetNombresEscalas())
        if (nombre != "Terreno") control.EliminarEscala(nombre);
    EXPECT_EQ(Asignadas(), std::vector<std::string>(7, "Terreno"));
    EXPECT_EQ(Mensaje([&] { control.EliminarEscala("Terreno"); }), "No se puede eliminar la única escala");
    EXPECT_EQ(control.GetNumEscalas(), 1);
}

// "Bombas" is not a target and "Azul" is not a scale. For an unknown target the message depends on
// the call: one text for assignments, another for asking its colours.
TEST_F(Escalas, UnknownNamesAndTargetsAreRefusedAndChangeNothing) {
    struct Caso {
        std::function<void()> llamada;
        const char* mensaje;
    };
    const Caso casos[] = {
        {[&] { control.AsignarEscala("Agua", "Bombas"); }, "No se puede asignar escala a Bombas."},
        {[&] { control.GetEscalaAsignada("Bombas"); }, "No se puede asignar escala a Bombas."},
        {[&] { control.GetColor("Bombas", 0); }, "No existe una escala para Bombas."},
        {[&] { control.GetColoresDestino("Bombas"); }, "No existe una escala para Bombas."},
        {[&] { control.AsignarEscala("Azul", "Tubos"); }, "La escala Azul no existe"},
        {[&] { control.EliminarEscala("Azul"); }, "La escala Azul no existe"},
    };
    for (const auto& c : casos) EXPECT_EQ(Mensaje(c.llamada), c.mensaje);
    EXPECT_EQ(control.GetNumEscalas(), 11);
    EXPECT_EQ(control.GetEscalaAsignada("Tubos"), "Predeterminada");
}

// The last colour's anchor lies at the strip's width, one past its last pixel, so a strip of
// several colours stops just short of it. With width 4, pixel 3 is three quarters of the way: 200,
// 100, 40 becomes 150, 75, 30.
TEST(FranjaColores, AnchorsEndOnePastTheStrip) {
    const TColor c0 = ColorRGB(0, 0, 0), c1 = ColorRGB(200, 100, 40), c2 = ColorRGB(0, 0, 240);
    EXPECT_EQ(CalcularColoresFranja(Lista({c0, c1}), 4),
              (std::vector<TColor>{c0, ColorRGB(50, 25, 10), ColorRGB(100, 50, 20), ColorRGB(150, 75, 30)}));
    // Anchors 0, 2 (2.5 rounded to even) and 4.
    EXPECT_EQ(CalcularColoresFranja(Lista({c0, c1, c2}), 4),
              (std::vector<TColor>{c0, ColorRGB(100, 50, 20), c1, ColorRGB(100, 50, 140)}));
    // One colour leaves nothing to blend, so it fills the strip.
    EXPECT_EQ(CalcularColoresFranja(Lista({c1}), 5), std::vector<TColor>(5, c1));
    const TIntegerList fuego = Lista({ColorRGB(255, 255, 0), ColorRGB(255, 0, 0)});
    // The last pixel is 1/170 short of red: 255 / 170 = 1.5, cut to a green of 1. At width 122 it
    // is 2.09, cut to 2.
    EXPECT_EQ(CalcularColoresFranja(fuego, 170).back(), ColorRGB(255, 1, 0));
    EXPECT_EQ(CalcularColoresFranja(fuego, 122).back(), ColorRGB(255, 2, 0));
    EXPECT_EQ(CalcularColoresFranja(fuego, 170).size(), 170u);
}

// The constructor and the accessors take the column first, but the row is checked first: (5, 2) is
// outside both ways and reports row 2.
TEST(IntegerMatrix, RowsOfZerosCheckedRowFirst) {
    TIntegerMatrix m(3, 2);
    EXPECT_EQ(m.GetNumColumnas(), 3);
    EXPECT_EQ(m.GetNumFilas(), 2);
    EXPECT_EQ(m.GetValor(2, 1), 0);
    m.SetValor(2, 1, 7);
    EXPECT_EQ(m.GetValor(2, 1), 7);
    EXPECT_EQ(Mensaje([&] { m.GetValor(5, 2); }), "La fila 2 no existe");
    EXPECT_EQ(Mensaje([&] { m.SetValor(3, 1, 0); }), "La columna 3 no existe");
    EXPECT_EQ(Mensaje([&] { m.GetValor(-1, 0); }), "La columna -1 no existe");
    // Without rows the matrix reports no columns, even though four were asked for.
    EXPECT_EQ(TIntegerMatrix(4, 0).GetNumColumnas(), 0);
}

}  // namespace
