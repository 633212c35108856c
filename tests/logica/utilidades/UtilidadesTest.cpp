/*
 * Checks the time, numeric, distance, progress, label and pair helpers against fixed inputs,
 * mostly tables walked in a loop that compares each result with its expected value or text. Error
 * cases go through Mensaje, which takes a callable and hands back the error text, so wording,
 * accents and line endings are part of what is checked. Every test builds its own data and shares
 * no state with the others, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "logica/utilidades/ManejoTiempo.h"
#include "logica/utilidades/Marca.h"
#include "logica/utilidades/ModeloProgresoProceso.h"
#include "logica/utilidades/Tupla2S.h"
#include "logica/utilidades/UtilidadesDistancia.h"
#include "logica/utilidades/UtilidadesNumericas.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

TEST(TManejoTiempo, MinutosAHoraTable) {
    // Minutes are truncated, so 59.9 gives 00:59 and not 01:00. Hours do not wrap at a day: 1440
    // is 24:00, and 6000 = 100 * 60 needs three digits.
    const std::pair<double, const char*> casos[] = {{0, "00:00"},    {59.9, "00:59"}, {90, "01:30"},
                                                    {1439, "23:59"}, {1440, "24:00"}, {6000, "100:00"},
                                                    {605, "10:05"}};
    for (auto [minutos, texto] : casos) EXPECT_EQ(TManejoTiempo::MinutosAHora(minutos), texto) << minutos;
    EXPECT_THROW(TManejoTiempo::MinutosAHora(std::nan("")), NalvoError);
}

TEST(TManejoTiempo, TimeTextToMinutes) {
    // A lone number counts as hours, and a missing part counts as zero. In "1::30" the doubled
    // colon does not shift the minutes: 60 + 30 = 90. In "2:5:9" the third part is ignored: 2 * 60
    // + 5 = 125.
    const std::pair<const char*, int> casos[] = {{"23:59", 1439}, {"1::30", 90}, {"1", 60},  {":30", 30},
                                                 {"00:00", 0},    {"", 0},       {"2:5:9", 125}, {"100:00", 6000}};
    for (auto [texto, minutos] : casos) EXPECT_EQ(TManejoTiempo::GetTimeStringAsInteger(texto), minutos) << texto;
}

TEST(TManejoTiempo, TimeTextFailures) {
    // Both kinds of failure, a part out of range and a part that is not a number, must start with
    // this prefix.
    const std::string prefijo = "[StringUtils/GetTimeStringAsInteger]";
    const std::pair<const char*, const char*> casos[] = {
        {"1:60", "Los minutos deben ser menores a 60"},
        {"1:-5", "Los minutos deben ser mayores o iguales a 0"},
        {"-1:00", "Las horas deben ser mayores o iguales a 0"},
    };
    for (auto [texto, motivo] : casos)
        EXPECT_EQ(Mensaje([&] { TManejoTiempo::GetTimeStringAsInteger(texto); }),
                  prefijo + "El formato para tiempo: " + texto + " no es válido\r\n" + motivo);
    EXPECT_EQ(Mensaje([] { TManejoTiempo::GetTimeStringAsInteger("a:10"); }),
              prefijo + "'a' is not a valid integer value");
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // rest of the text open. The hours would come to 5,999,999,940 minutes, more than a 32-bit int
    // holds.
    EXPECT_EQ(Mensaje([] { TManejoTiempo::GetTimeStringAsInteger("99999999:00"); }).rfind(prefijo, 0), 0u);
}

TEST(TManejoTiempo, StopwatchUnits) {
    // Convert takes a time in days, and the factor is the number of units in one day. Half a day
    // is 43,200,000 with unit 0 and 12 with unit 3.
    const std::pair<uint8_t, double> casos[] = {{0, 86400000}, {1, 86400}, {2, 1440}, {3, 24}, {4, 1}};
    for (auto [unidad, factor] : casos) EXPECT_DOUBLE_EQ(TManejoTiempo(unidad).Convert(0.5), 0.5 * factor);
    // Unit 5 is refused on construction, before any conversion is asked for.
    EXPECT_EQ(Mensaje([] { TManejoTiempo(5); }), "[TManejoTiempo.Convert]");
    TManejoTiempo reloj(TManejoTiempo::kMilisegundos);
    const double t = reloj.GetTiempoTranscurrido();
    EXPECT_GE(t, 0);
    // The limit is deliberately wide, a full minute in milliseconds, so that a slow machine does
    // not fail the test.
    EXPECT_LT(t, 60000);
    reloj.Reiniciar();
    EXPECT_GE(reloj.GetTiempoTranscurrido(), 0);
}

TEST(TUtilidadesNumericas, Redondear) {
    struct Caso {
        int decimales;
        double x;
        double r;
    };
    // Exact ties go to the even neighbour: 0.125 gives 0.12, 2.5 gives 2 and 3.5 gives 4. The 1e12
    // case with three decimals scales to 1e15, which a 32-bit integer could not hold.
    const Caso casos[] = {{2, 0.125, 0.12}, {2, 0.135, 0.14}, {2, 0.0000005, 0}, {0, 2.5, 2},
                          {0, 3.5, 4},      {0, -2.5, -2},    {3, 1e12, 1e12},   {1, 1.25, 1.2}};
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(TUtilidadesNumericas::Redondear(c.decimales, c.x), c.r) << c.x;
    EXPECT_EQ(TUtilidadesNumericas::RedondearATexto(2, 1.0 / 3), "0.33");
}

TEST(TUtilidadesNumericas, ResiduoAndStraightLine) {
    EXPECT_EQ(TUtilidadesNumericas::Residuo(7, 3), 1);
    // The remainder takes the sign of the dividend: -7 = -2 * 3 - 1, so the result is -1 and not
    // 2.
    EXPECT_EQ(TUtilidadesNumericas::Residuo(-7, 3), -1);
    EXPECT_EQ(Mensaje([] { TUtilidadesNumericas::Residuo(7, 0); }), "Floating point division by zero");
    double b = 0, m = 0;
    // The intercept comes out first and the slope second. Through (1, 3) and (3, 7) the slope is 4
    // / 2 = 2 and the intercept 3 - 2 * 1 = 1.
    TUtilidadesNumericas::RectaPorDosPuntos(b, m, 1, 3, 3, 7);
    EXPECT_DOUBLE_EQ(m, 2);
    EXPECT_DOUBLE_EQ(b, 1);
    // Equal x values are an error either way, but a vertical line divides 4 by 0, while two
    // identical points divide 0 by 0 and give the invalid operation text.
    EXPECT_THROW(TUtilidadesNumericas::RectaPorDosPuntos(b, m, 1, 3, 1, 7), TErrorPuntoFlotante);
    EXPECT_EQ(Mensaje([&] { TUtilidadesNumericas::RectaPorDosPuntos(b, m, 1, 3, 1, 3); }),
              "Invalid floating point operation");
}

TEST(TUtilidadesNumericas, OrdenarDescendente) {
    std::vector<double> a = {3, 1, 2};
    TUtilidadesNumericas::OrdenarDescendente(a, 3);
    EXPECT_EQ(a, (std::vector<double>{3, 2, 1}));
    // Only the first three values are sorted. The tail 0, 9 keeps its place even though 9 is the
    // largest, and a count beyond the five elements must throw.
    std::vector<double> b = {1, 2, 3, 0, 9};
    TUtilidadesNumericas::OrdenarDescendente(b, 3);
    EXPECT_EQ(b, (std::vector<double>{3, 2, 1, 0, 9}));
    EXPECT_THROW(TUtilidadesNumericas::OrdenarDescendente(b, 6), NalvoError);
}

TEST(TUtilidadesNumericas, Regressions) {
    double p = 0, i = 0;
    // Slot 0 of both vectors is ignored, which the 99 proves: it would spoil the fit if it were
    // read. Y comes before X, so the points (1, 3), (2, 5) and (3, 7) give y = 2x + 1.
    TUtilidadesNumericas::RegresionLineal({0, 3, 5, 7}, {99, 1, 2, 3}, p, i);
    EXPECT_DOUBLE_EQ(p, 2);
    EXPECT_DOUBLE_EQ(i, 1);
    EXPECT_EQ(Mensaje([&] { TUtilidadesNumericas::RegresionLineal({0, 1}, {0, 1, 2}, p, i); }),
              "Fallo en la regresión lineal, X y Y no tienen el mismo número de puntos");
    // Both usable X values are 4, so they have no spread and no slope can be found.
    EXPECT_EQ(Mensaje([&] { TUtilidadesNumericas::RegresionLineal({0, 1, 2}, {0, 4, 4}, p, i); }),
              "No se pudo hacer la regresión lineal");

    double a = 0, b = 0, c = 0;
    // The usable points (1, 1), (2, 4) and (3, 9) lie on y = x², hence 1, 0, 0.
    TUtilidadesNumericas::RegresionCuadratica({0, 1, 4, 9}, {0, 1, 2, 3}, a, b, c);
    EXPECT_NEAR(a, 1, 1e-12);
    EXPECT_NEAR(b, 0, 1e-12);
    EXPECT_NEAR(c, 0, 1e-12);
    TUtilidadesNumericas::RegresionCuadratica({0, 6, 3, 9, 31}, {0, -1, 0, 2, 4}, a, b, c);  // 2x² - x + 3
    EXPECT_NEAR(a, 2, 1e-12);
    EXPECT_NEAR(b, -1, 1e-12);
    EXPECT_NEAR(c, 3, 1e-12);
    // The first two cases fail on the sizes of the vectors. The last two get past those checks and
    // fail in the fit, because a parabola needs three different X values: one has only 1 and 2,
    // the other repeats 1.
    const std::pair<std::function<void()>, const char*> fallos[] = {
        {[&] { TUtilidadesNumericas::RegresionCuadratica({0, 1, 2}, {0, 1}, a, b, c); },
         "Fallo en la regresión caudrática, X y Y no tienen el mismo número de puntos"},
        {[&] { TUtilidadesNumericas::RegresionCuadratica({0, 1}, {0, 1}, a, b, c); },
         "Fallo en la regresión cuadrática, se debe tener al menos 3 puntos"},
        {[&] { TUtilidadesNumericas::RegresionCuadratica({0, 1, 4}, {0, 1, 2}, a, b, c); },
         "No se pudo hacer la regresión"},
        {[&] { TUtilidadesNumericas::RegresionCuadratica({0, 1, 4, 5}, {0, 1, 1, 2}, a, b, c); },
         "No se pudo hacer la regresión"},
    };
    for (const auto& [f, mensaje] : fallos) EXPECT_EQ(Mensaje(f), mensaje);
}

TEST(TUtilidadesNumericas, DecimalsAndThousands) {
    EXPECT_EQ(TUtilidadesNumericas::ParteDecimalTexto(2, 12.345), "34");
    EXPECT_EQ(TUtilidadesNumericas::ParteDecimalTexto(3, 7.25), "250");
    // In binary 0.29 * 100 comes to just under 29, so truncation leaves 28.
    EXPECT_EQ(TUtilidadesNumericas::ParteDecimalTexto(2, 0.29), "28");  // truncated, not rounded
    // A whole number gives a single "0", not one zero per requested decimal.
    EXPECT_EQ(TUtilidadesNumericas::ParteDecimalTexto(2, 3), "0");
    // Rounding to two decimals comes before grouping, so 999.999 carries over into a new thousands
    // group. Zeros inside a group are kept, as in 1.001,00, and the minus sign stays in front of
    // the first group.
    const std::pair<double, const char*> casos[] = {
        {1234.5, "1.234,50"}, {1001, "1.001,00"}, {0, "0,00"},         {999.999, "1.000,00"},
        {0.07, "0,07"},       {1000000, "1.000.000,00"}, {12345678.9, "12.345.678,90"}, {-1001.5, "-1.001,50"}};
    for (auto [x, texto] : casos) EXPECT_EQ(TUtilidadesNumericas::FormatearMiles(".", ",", x), texto) << x;
    EXPECT_EQ(TUtilidadesNumericas::FormatearMiles(" ", ".", 2500.25), "2 500.25");
    EXPECT_THROW(TUtilidadesNumericas::FormatearMiles(".", ",", std::numeric_limits<double>::infinity()), NalvoError);
}

TEST(TUtilidadesDistancia, PointToSegment) {
    struct Caso {
        double x, y, d;
    };
    // The segment runs from (0, 0) to (10, 0). Above or below it the distance is the perpendicular
    // one; past an end it is measured to that end, so (-3, 4) and (13, 4) both give 5.
    const Caso casos[] = {{5, 5, 5}, {-3, 4, 5}, {13, 4, 5}, {0, 0, 0}, {10, 0, 0}, {4, 0, 0}, {5, -2, 2}};
    for (const auto& c : casos)
        EXPECT_NEAR(TUtilidadesDistancia::DistanciaPuntoSegmento(0, 0, 10, 0, c.x, c.y), c.d, 1e-9) << c.x << "," << c.y;
    // A segment of zero length has no direction, so the distance is the one to its single point:
    // offsets 3 and 4 give 5.
    EXPECT_DOUBLE_EQ(TUtilidadesDistancia::DistanciaPuntoSegmento(1, 1, 1, 1, 4, 5), 5);
    EXPECT_NEAR(TUtilidadesDistancia::DistanciaPuntoSegmento3D(0, 0, 0, 0, 0, 10, 3, 4, 5), 5, 1e-9);
    EXPECT_DOUBLE_EQ(TUtilidadesDistancia::Distancia3D(0, 0, 0, 1, 2, 2), 3);
    EXPECT_DOUBLE_EQ(Utilidades::Distancia(0, 0, 3, 4), 5);
    EXPECT_DOUBLE_EQ(Utilidades::DistanciaPuntos({1, 1}, {4, 5}), 5);
}

TEST(TUtilidadesDistancia, Angle) {
    // The first point is the vertex and the other two set the directions. Here they are (1, 0) and
    // (0, 2), a right angle; their lengths do not matter.
    EXPECT_NEAR(TUtilidadesDistancia::Angulo(0, 0, 1, 0, 0, 2), std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(TUtilidadesDistancia::Angulo(1, 1, 2, 1, 0, 1), std::numbers::pi, 1e-12);
    EXPECT_NEAR(TUtilidadesDistancia::Angulo(0, 0, 1, 1, 2, 2), 0, 1e-6);
    // The second point falls on the vertex, which leaves a zero vector and no defined angle.
    EXPECT_EQ(Mensaje([] { TUtilidadesDistancia::Angulo(0, 0, 0, 0, 1, 0); }), "Invalid floating point operation");
}

TEST(TModeloProgresoProceso, Steps) {
    TModeloProgresoProceso p;
    EXPECT_EQ(p.GetPaso(), 1);
    p.Avanzar();
    p.Avanzar();
    EXPECT_EQ(p.GetPaso(), 3);
    p.Reiniciar();
    EXPECT_EQ(p.GetPaso(), 1);
}

TEST(TMarca, HitTest) {
    TMarca m("M1", 0, 0, "N1");
    EXPECT_EQ(m.GetTexto(), "M1");
    // After the point come the offset and scale for x, then for y. The area around the mark is
    // limited in both directions: 6 across is inside and 8 is not, 1.5 down is inside and 2 is
    // not.
    EXPECT_TRUE(m.ContienePunto(6, 1.5, 0, 1, 0, 1, 1));
    EXPECT_FALSE(m.ContienePunto(8, 0, 0, 1, 0, 1, 1));
    EXPECT_FALSE(m.ContienePunto(0, 2, 0, 1, 0, 1, 1));
    // Through a transform: position (10, 20) drawn at x*2+5, y*-1+100.
    TMarca t("M2", 10, 20, "A");
    // The mark is drawn at 10 * 2 + 5 = 25 and 20 * -1 + 100 = 80. The last argument is inverse to
    // the reach: one character at 0.5 reaches as far as two at 1, and two at 0.5 reach at least
    // 12.
    EXPECT_TRUE(t.ContienePunto(25 + 6, 80, 5, 2, 100, -1, 0.5));
    EXPECT_FALSE(t.ContienePunto(25 + 8, 80, 5, 2, 100, -1, 0.5));
    t.SetEtiqueta("Ñu");  // two characters
    EXPECT_TRUE(t.ContienePunto(25 + 12, 80, 5, 2, 100, -1, 0.5));
    // Clone returns a raw pointer that the caller must release, hence the unique_ptr. The cast
    // checks that the copy keeps its concrete type behind TItem.
    std::unique_ptr<TItem> copia(m.Clone());
    auto* marca = dynamic_cast<TMarca*>(copia.get());
    ASSERT_NE(marca, nullptr);
    EXPECT_EQ(marca->GetEtiqueta(), "N1");
    EXPECT_EQ(marca->GetY(), 0);
}

TEST(TTupla2S, PairWithoutId) {
    TTupla2S t("a", "b");
    EXPECT_EQ(t.GetID(), "");
    std::unique_ptr<TItem> copia(t.Clone());
    EXPECT_EQ(static_cast<TTupla2S*>(copia.get())->GetSegundo(), "b");
}

}  // namespace
