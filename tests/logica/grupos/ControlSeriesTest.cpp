/*
 * Exercises the store of time series, from adding and replacing to interpolation and comparison. A
 * helper adds a series under its scenario, element, type and variable, fills it point by point and
 * returns the identifier that later calls use. The scenario "Medida" marks a series as measured,
 * and other scenarios count as calculated. Lookups and common times are tested first, then
 * interpolation, and last the comparisons that build on both. Each test has its own controller, so
 * no series passes from one to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "logica/grupos/ControlSeries.h"
#include "logica/utilidades/NalvoError.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

using Lista = std::vector<std::string>;

// Adds a series with the points (time text, value) and returns its identifier.
std::string Agregar(TControlSeries& control, const std::string& escenario, const std::string& elemento,
                    std::vector<std::pair<std::string, double>> puntos, const std::string& tipo = "NODO",
                    const std::string& variable = "PRESION") {
    // Adding under the same four keys replaces the earlier series by an empty one, so a second
    // call with equal keys starts over instead of appending.
    const std::string id = control.AddSerieCalculada(escenario, elemento, tipo, variable, "d", "Pascales");
    for (const auto& [hora, valor] : puntos) control.AddValor(id, hora, valor);
    return id;
}

// Points of a series are counted from 0, unlike the items of the ordered lists, which start at 1.
std::vector<double> Valores(const TSerie& serie) {
    std::vector<double> v;
    for (int i = 0; i < serie.GetCount(); ++i) v.push_back(serie.GetValor(i));
    return v;
}

Lista Horas(const TSerie& serie) {
    Lista h;
    for (int i = 0; i < serie.GetCount(); ++i) h.push_back(serie.GetHora(i));
    return h;
}

TEST(ControlSeriesTest, AddingReplacingAndDeleting) {
    TControlSeries control;
    control.AddSerie("x:y", "Medida", "N1", "NODO", "PRESION", "desc", "Pascales");
    // The refused call leaves the first series untouched: its element is still N1, not N2.
    EXPECT_EQ(Mensaje([&] { control.AddSerie("x:y", "E", "N2", "NODO", "PRESION", "", "Pascales"); }),
              "Ya existe una serie con el mismo identificador x:y");
    EXPECT_EQ(control.GetSerie("x:y").GetIdElemento(), "N1");
    EXPECT_EQ(control.GetTipoElemento("x:y"), "NODO");
    EXPECT_EQ(control.GetVariable("x:y"), "PRESION");
    EXPECT_EQ(control.GetIdElemento("x:y"), "N1");

    const std::string id = Agregar(control, "Esc", "N1", {{"00:00", 1}});
    // The identifier joins scenario, variable, type and element, which is not the order of the
    // arguments.
    EXPECT_EQ(id, "Esc:PRESION:NODO:N1");
    // Equal keys give the same identifier. The count stays at 2, the old point at 00:00 is gone
    // and the new description is in place.
    EXPECT_EQ(control.AddSerieCalculada("Esc", "N1", "NODO", "PRESION", "otra", "Pascales"), id);
    EXPECT_EQ(control.GetCount(), 2);
    EXPECT_EQ(control.GetSerie(id).GetCount(), 0);
    EXPECT_EQ(control.GetSerie(id).GetDescripcion(), "otra");

    EXPECT_EQ(Mensaje([&] { control.AddValor("no", "00:00", 1); }), "La serie no no existe");
    EXPECT_EQ(Mensaje([&] { control.GetSerie("no"); }), "La serie no existe");
    EXPECT_EQ(Mensaje([&] { control.DeleteSerie("no"); }), "La serie no existe");
    EXPECT_TRUE(control.ExisteSerieDe("Esc", "NODO", "N1", "PRESION"));
    // The type is part of the key, so a pipe N1 is not taken for the node N1.
    EXPECT_FALSE(control.ExisteSerieDe("Esc", "TUBO", "N1", "PRESION"));
    control.DeleteSeries({"x:y", id});
    EXPECT_EQ(control.GetCount(), 0);
}

TEST(ControlSeriesTest, AddSerieMatrizFillsTheReplacedSeries) {
    TControlSeries control;
    Agregar(control, "Esc", "N1", {{"05:00", 9}});
    // This series stands outside the controller; its matrix is the source of the points. It has
    // the keys of the series added above, whose 05:00 point must disappear.
    TSerie fuente("Esc", "N1", "NODO", "PRESION", "", "Pascales");
    fuente.AddValor("00:00", 1.5);
    fuente.AddValor("00:10", 2);
    const std::string id =
        control.AddSerieMatriz("Esc", "N1", "NODO", "PRESION", "Calculada: Esc", "Pascales", *fuente.GetMatriz());
    EXPECT_EQ(Valores(control.GetSerie(id)), (std::vector<double>{1.5, 2}));
    // The matrix comes back in the unit asked for: 1.5 Pa is 0.0015 kPa, shown with three decimals
    // as 0.002. Column 2 holds the value.
    auto m = control.GetMatrizSerie(id, "KPa");
    m->First();
    EXPECT_EQ(m->GetCelda(2), "0.002");
}

TEST(ControlSeriesTest, Lookups) {
    TControlSeries control;
    const auto m1 = Agregar(control, "Medida", "N1", {});
    const auto c1 = Agregar(control, "Escenario_Base", "N1", {});
    const auto m2 = Agregar(control, "Medida", "N2", {});
    // q1 differs from m1 in the variable, and t1 in both type and variable, so a lookup that
    // ignored either one would return too many.
    const auto q1 = Agregar(control, "Medida", "N1", {}, "NODO", "CLORO");
    const auto t1 = Agregar(control, "Medida", "N1", {}, "TUBO", "CAUDAL");

    // Results follow the order in which the series were added.
    EXPECT_EQ(control.GetSeriesPorTipoVariable("NODO", "PRESION"), (Lista{m1, c1, m2}));
    EXPECT_EQ(control.GetSeriesPorElemento("NODO", "PRESION", "N1"), (Lista{m1, c1}));
    EXPECT_EQ(control.GetSeriesMedidas(), (Lista{m1, m2, q1, t1}));
    EXPECT_EQ(control.GetElementosMedidos("NODO", "PRESION"), (Lista{"N1", "N2"}));
    // Here the element ID alone decides, so the pipe series t1 counts as well: m1, c1, q1 and t1.
    EXPECT_EQ(control.GetSeriesElemento("N1").size(), 4u);
    ASSERT_EQ(control.GetCalculadasElemento("N1").size(), 1u);
    EXPECT_EQ(control.GetCalculadasElemento("N1")[0]->GetIdentificador(), c1);
    // The result keeps the order of the request and drops the calculated c1, which leaves m2 and
    // m1.
    const auto medidas = control.GetMedidasLista({c1, m2, m1});
    ASSERT_EQ(medidas.size(), 2u);
    EXPECT_EQ(medidas[0]->GetIdentificador(), m2);
    // One unknown identifier makes the whole request fail, even though m1 exists.
    EXPECT_THROW(control.GetMedidasLista({m1, "no"}), NalvoError);
    EXPECT_EQ(control.GetSeriesLista({t1, m1})[0]->GetIdentificador(), t1);
}

TEST(ControlSeriesTest, CommonTimesOfAnElement) {
    TControlSeries control;
    EXPECT_TRUE(control.GetHorasComunes("N1").empty());
    Agregar(control, "Medida", "N1", {{"00:00", 1}, {"01:00", 2}, {"01:00", 3}, {"02:00", 4}});
    // With a single series its own times are the common ones, and the repeated 01:00 is kept.
    EXPECT_EQ(control.GetHorasComunes("N1"), (Lista{"00:00", "01:00", "01:00", "02:00"}));
    Agregar(control, "Escenario_Base", "N1", {{"00:00", 1}, {"00:30", 2}, {"01:00", 3}, {"01:30", 4}});
    Agregar(control, "Medida", "N2", {{"02:00", 1}});
    // 02:00 is missing from the calculated series, and 00:30 and 01:30 from the measured one. The
    // 02:00 of N2 does not count, as it belongs to another element.
    EXPECT_EQ(control.GetHorasComunes("N1"), (Lista{"00:00", "01:00", "01:00"}));
}

TEST(ControlSeriesTest, InterpolationAtTheMeasuredTimes) {
    TControlSeries control;
    const auto c = Agregar(control, "Escenario_Base", "N1", {{"00:00", 10}, {"01:00", 20}, {"02:00", 40}});
    const auto m = Agregar(control, "Medida", "N1", {{"00:00", 0}, {"00:30", 0}, {"01:00", 0}, {"01:30", 0}});
    // The first series gives the times and the second the values. 00:30 lies halfway between 10
    // and 20 and gives 15; 01:30 lies halfway between 20 and 40 and gives 30.
    auto serie = control.Interpolar(control.GetSerie(m), control.GetSerie(c));
    EXPECT_EQ(Valores(*serie), (std::vector<double>{10, 15, 20, 30}));
    EXPECT_EQ(Horas(*serie), (Lista{"00:00", "00:30", "01:00", "01:30"}));
    // The result carries the identifier of the calculated series, so the identifier does not tell
    // the two apart.
    EXPECT_EQ(serie->GetIdentificador(), c);
    EXPECT_EQ(serie->GetDescripcion(), "Serie Escenario_Basecon algunos valores interpolados");

    // Outside the calculated times the nearest end holds; one value per measured time.
    const auto fuera = Agregar(control, "Medida", "N2", {{"03:00", 0}, {"00:00", 0}});
    // Calculated from 01:00 to 02:00: the measured 03:00 takes the last value, 7, and 00:00 the
    // first, 5. The result keeps the measured order, which here is not by time.
    const auto tarde = Agregar(control, "Esc", "N2", {{"01:00", 5}, {"02:00", 7}});
    EXPECT_EQ(Valores(*control.Interpolar(control.GetSerie(fuera), control.GetSerie(tarde))),
              (std::vector<double>{7, 5}));

    // One point gives no interval to interpolate in, so the call is refused.
    const auto corta = Agregar(control, "Esc", "N3", {{"00:00", 1}});
    EXPECT_EQ(Mensaje([&] { control.Interpolar(control.GetSerie(m), control.GetSerie(corta)); }),
              "No se puede interpolar, la serie tiene menos de 2 datos");
}

TEST(ControlSeriesTest, Comparisons) {
    TControlSeries control;
    const auto m = Agregar(control, "Medida", "N1", {{"00:00", 1}, {"01:00", 2}, {"02:00", 3}});
    const auto c = Agregar(control, "Escenario_Base", "N1", {{"00:00", 10}, {"00:30", 15}, {"01:00", 20}, {"01:30", 30}});
    Agregar(control, "Medida", "N2", {{"00:00", 5}});

    // Both series are cut down to 00:00 and 01:00, with the measured one first. They are copies,
    // so the stored series keep their other points.
    const auto comunes = control.CompararHorasComunes(control.GetSerie(m));
    ASSERT_EQ(comunes.Count(), 2);
    EXPECT_EQ(comunes[0].GetIdentificador(), m);
    EXPECT_EQ(comunes[1].GetIdentificador(), c);
    EXPECT_EQ(Horas(comunes[0]), (Lista{"00:00", "01:00"}));
    EXPECT_EQ(Valores(comunes[1]), (std::vector<double>{10, 20}));
    EXPECT_NE(&comunes[0], &control.GetSerie(m));

    // Here the measured series is the stored object itself, and the calculated one is brought to
    // its times. 02:00 is past the last calculated time, 01:30, so it takes 30.
    const auto interpolada = control.CompararInterpolando(control.GetSerie(m));
    ASSERT_EQ(interpolada.Count(), 2);
    EXPECT_EQ(&interpolada[0], &control.GetSerie(m));
    EXPECT_EQ(Valores(interpolada[1]), (std::vector<double>{10, 20, 30}));
    // The comparisons add nothing to the controller.
    EXPECT_EQ(control.GetCount(), 3);
}

}  // namespace
