/*
 * Checks unit conversion against factors worked out here from the unit definitions. Familias pairs
 * each unit class with its dimension number and its units in order; one test compares that with
 * the lists the classes build, another compares the ratio of two table entries with the
 * converter's factor for the same pair. Units reach the converter either as items carrying a name
 * and a dimension, or by name alone, in which case the dimension is looked up first. The remaining
 * tests cover that lookup, refused conversions and overflow, comparing most messages word for
 * word.
 */
#include "logica/utilidades/UnidadConverter.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/utilidades/ListaAgregacionAdaptador.h"
#include "logica/utilidades/UnidadItem.h"
#include "logica/utilidades/Unidades.h"

namespace {

// Relative closeness for factors that are products of stored constants.
::testing::AssertionResult Cerca(double esperado, double obtenido, double tolerancia = 1e-12) {
    // The error is relative, so one tolerance serves factors from 1e-6 to 1e6 and beyond: 1000
    // against 1000.0000000001 is off by 1e-13 and passes. The expected value must not be 0; a NaN
    // result fails, since its comparison with the tolerance is false.
    const double error = std::fabs(obtenido - esperado) / std::fabs(esperado);
    if (error <= tolerancia) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "esperado " << esperado << ", obtenido " << obtenido << " (error relativo " << error
           << ")";
}

// Tests use ratios of two aInterna values, so a factor from one unit to another is the first
// divided by the second: Kilometros to Pies is 1000 / 0.3048, about 3280.84.
struct Unidad {
    std::string nombre;
    double aInterna;  // value in this unit x aInterna = value in the family's first unit
};

struct Familia {
    const char* clase;
    // Builds the unit object on demand from the list factory it is given; the caller owns the
    // result.
    std::function<std::unique_ptr<TUnidades>(const TListaGenericaFabrica*)> crear;
    uint8_t dimension;
    std::vector<Unidad> unidades;  // in the family's order
};

template <class F>
std::function<std::unique_ptr<TUnidades>(const TListaGenericaFabrica*)> Crear() {
    return [](const TListaGenericaFabrica* f) { return std::make_unique<F>(f); };
}

constexpr double kPie = 0.3048;
constexpr double kPulgada = 0.0254;
constexpr double kMilla = 1609.344;
// This value and the exact gallon used for the MegaGalón row differ by about 1 part in 10,000, far
// beyond the 1e-12 tolerance, so the two cannot be exchanged.
constexpr double kGalon = 0.003785;          // the programs' US gallon, m^3
constexpr double kAcrePie = 1233.48677149;   // the programs' acre-foot, m^3
constexpr double kDia = 86400;

// Factors written from the unit definitions, independently of the converter's tables.
const std::vector<Familia>& Familias() {
    // Built on the first call and kept, so the returned reference stays valid. Longitud and
    // Diametro share dimension 0 and the same first unit. The Pies^3/min literal differs from kPie
    // cubed over 60 by about 2 parts in 1e12, enough to fail the tolerance if it were computed.
    // The CoefReacCuerpo rows are expressed per second, which is not among the units, so even the
    // first has a factor other than 1; the ratios still hold: 1/hora to 1/día is 86400 / 3600 =
    // 24.
    static const std::vector<Familia> familias = {
        {"Longitud", Crear<TUnidadesLongitud>(), 0,
         {{"Metros", 1}, {"Kilometros", 1000}, {"Pies", kPie}, {"Millas", kMilla}}},
        {"Diametro", Crear<TUnidadesDiametro>(), 0,
         {{"Metros", 1}, {"Milimetros", 1e-3}, {"Centimetros", 1e-2}, {"Pulgadas", kPulgada},
          {"Milipies", kPie / 1000}}},
        {"Caudal", Crear<TUnidadesCaudal>(), 1,
         {{"m^3/s", 1},
          {"m3/min", 1.0 / 60},
          {"m^3/h", 1.0 / 3600},
          {"Lps", 1e-3},
          {"L/Min", 1e-3 / 60},
          {"Pies^3/s", kPie * kPie * kPie},
          {"Pies^3/min", 0.000471947443201},  // stored rounded up in its last digit
          {"MegaGalón/día", 1e6 * 0.003785411784 / kDia},  // exact US gallon
          {"Acre-Pie/día", kAcrePie / kDia},
          {"MegaLitro/día", 1000.0 / kDia},
          {"m^3/día", 1 / kDia},
          {"Galones/min", kGalon / 60},
          {"MegaGalónImperial/día", 1e6 * 0.00454609 / kDia}}},  // imperial gallon
        {"Tiempo", Crear<TUnidadesTiempo>(), 4,
         {{"Seg", 1}, {"Min", 60}, {"Horas", 3600}, {"Dias", kDia}}},
        {"Velocidad", Crear<TUnidadesVelocidad>(), 2,
         {{"m/s", 1}, {"Km/h", 1000.0 / 3600}, {"Pies/s", kPie}, {"Milla/Hora", kMilla / 3600}}},
        {"Presion", Crear<TUnidadesPresion>(), 3,
         {{"Pascales", 1},
          {"M.C.A.", 9806},
          {"Mega Pascales", 1e6},
          {"Atmosferas", 1 / 9.8692e-06},
          {"Milimetros Hg", 1 / 0.0075006151},
          {"KPa", 1000},
          {"PSI", 1 / 0.0001450377},
          {"Bar", 1e5},
          {"Pulg Hg", 1 / 0.000296134},
          {"Kgf/cm^2", 1 / 1.01972e-05}}},
        {"Concentracion", Crear<TUnidadesConcentracion>(), 7,
         {{"Kg/m^3", 1},
          {"g/m^3", 1e-3},
          {"g/litro", 1},
          {"mg/litro", 1e-3},
          {"micro g/litro", 1e-6},
          {"g/cm^3", 1000},
          {"mg/m^3", 1e-6}}},
        {"Volumen", Crear<TUnidadesVolumen>(), 5,
         {{"m3", 1},
          {"Lts", 1e-3},
          {"Pies^3", 1 / 35.3147},
          {"acre-Pie", kAcrePie},
          {"Galón(U.S.A.)", kGalon}}},
        {"Adimensional", Crear<TUnidadesAdimensional>(), 12, {{"-", 1}}},
        {"Caudal_PresionX", Crear<TUnidadesCaudal_PresionX>(), 13,
         {{"(m^3/s)/m^x", 1}, {"(Lps)/m^x", 1e-3}}},
        {"Alpha", Crear<TUnidadesAlpha>(), 14,
         {{"s^2/m^5", 1}, {"s^2/pies^5", 380.1239}, {"min^2/m^5", 3600}}},
        {"Beta", Crear<TUnidadesBeta>(), 15,
         {{"s/m^2", 1}, {"s/pies^2", 10.7639}, {"min/m^2", 60}}},
        {"Area", Crear<TUnidadesArea>(), 16,
         {{"m^2", 1},
          {"cm^2", 1e-4},
          {"pies^2", kPie * kPie},
          {"pulg^2", kPulgada * kPulgada},
          {"Hectarea", 1e4},
          {"Km^2", 1e6},
          {"Acre", 4046.85}}},
        {"CoefReacCuerpo", Crear<TUnidadesCoefReacCuerpo>(), 17,
         {{"1/día", 1 / kDia}, {"1/hora", 1.0 / 3600}, {"1/min", 1.0 / 60}}},
        {"CoefReacPared", Crear<TUnidadesCoefReacPared>(), 18,
         {{"m/día", 1}, {"pies/día", kPie}}},
    };
    return familias;
}

const TListaGenericaFabrica* Fabrica() { return TListaAgregacionFabrica::GetInstance(); }

const TUnidadConverter& Conversor() { return TUnidadConverter::GetInstance(); }

TEST(UnidadesTest, CadaFamiliaListaSusUnidadesEnOrdenConSuDimension) {
    for (const auto& familia : Familias()) {
        SCOPED_TRACE(familia.clase);
        const auto unidades = familia.crear(Fabrica());
        auto& lista = unidades->GetLista();
        // Must stop the test on a mismatch, because the loop below uses the list's count to index
        // the table. The list counts from 1 and the vector from 0, hence k - 1.
        ASSERT_EQ(lista.Count(), static_cast<int>(familia.unidades.size()));
        for (int k = 1; k <= lista.Count(); ++k) {
            const auto* u = dynamic_cast<const TUnidadItem*>(lista.MoveTo(k));
            ASSERT_NE(u, nullptr);
            EXPECT_EQ(u->GetID(), familia.unidades[k - 1].nombre);
            EXPECT_EQ(u->GetDimension(), familia.dimension);
        }
    }
}

// Every unit of every family against the independent table: to and from the internal unit,
// between every pair of the family, and values taken there and back.
TEST(UnidadConverterTest, TodosLosFactoresContraUnaTablaIndependiente) {
    const auto& conversor = Conversor();
    for (const auto& familia : Familias()) {
        SCOPED_TRACE(familia.clase);
        for (const auto& a : familia.unidades) {
            const TUnidadItem desde(a.nombre, familia.dimension);
            // Starts from the first unit again for each a, so both directions and the unit with
            // itself are covered: 16 pairs for the four units of Longitud.
            for (const auto& b : familia.unidades) {
                SCOPED_TRACE(a.nombre + " -> " + b.nombre);
                const TUnidadItem hasta(b.nombre, familia.dimension);
                EXPECT_TRUE(Cerca(a.aInterna / b.aInterna,
                                  conversor.GetFactorDeConversion(desde, hasta)));
                // None of these values is 0, since Cerca divides by the expected one. They cover a
                // negative sign and large and small magnitudes.
                for (double valor : {1.0, -2.5, 123456.789, 3e-7}) {
                    const double ida = conversor.ConvertirUnidad(desde, hasta, valor);
                    EXPECT_TRUE(Cerca(valor, conversor.ConvertirUnidad(hasta, desde, ida)));
                }
            }
        }
    }
}

TEST(UnidadConverterTest, CasosConocidos) {
    struct Caso {
        const char* desde;
        const char* hasta;
        uint8_t dimension;
        double factor;
    };
    // Metros to Pulgadas crosses two families, which works because both have dimension 0: 1 /
    // 0.0254 = 39.37007874015748. Factors that rest on rounded constants, such as 0.003785 / 60 *
    // 1000 for Galones/min to Lps, are written with those same constants.
    const Caso casos[] = {
        {"Metros", "Pulgadas", 0, 39.37007874015748},
        {"Pulgadas", "Metros", 0, 0.0254},
        {"Millas", "Pies", 0, 5280},
        {"M.C.A.", "Pascales", 3, 9806},
        {"Pascales", "M.C.A.", 3, 1.0 / 9806},
        {"s^2/pies^5", "min^2/m^5", 14, 380.1239 / 3600},
        {"1/hora", "1/día", 17, 24},
        {"1/día", "1/min", 17, 1.0 / 1440},
        {"g/cm^3", "Kg/m^3", 7, 1000},
        {"Kg/m^3", "g/cm^3", 7, 0.001},
        {"m^2", "cm^2", 16, 10000},
        {"Hectarea", "Acre", 16, 10000 / 4046.85},
        {"Galones/min", "Lps", 1, 0.003785 / 60 * 1000},
        {"Metros", "Metros", 0, 1},
        // dimensions without a table convert unchanged
        {"°C", "°F", 6, 1},
        // a name the dimension's table does not list counts as the internal unit
        {"Desconocida", "Kilometros", 0, 0.001},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.desde) + " -> " + c.hasta);
        const TUnidadItem desde(c.desde, c.dimension);
        const TUnidadItem hasta(c.hasta, c.dimension);
        EXPECT_TRUE(Cerca(c.factor, Conversor().GetFactorDeConversion(desde, hasta)));
        EXPECT_TRUE(Cerca(2 * c.factor, Conversor().ConvertirUnidad(desde, hasta, 2)));
    }
}

// Runs f and returns the text of the E it throws, or "(sin error)" when it returns normally. An
// exception of another type passes through and fails the test, so the template argument checks the
// type as well.
template <class E>
std::string MensajeDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    return "(sin error)";
}

TEST(UnidadConverterTest, DimensionesIncompatiblesConSuRastro) {
    const TUnidadItem metros("Metros", 0);
    const TUnidadItem lps("Lps", 1);
    // The trace names one method, while the undefined dimension below gives two, outermost first.
    // The mismatch is therefore reported by ConvertirUnidad itself, before the factor is asked
    // for.
    EXPECT_EQ(MensajeDe<TUnidadException>([&] { Conversor().ConvertirUnidad(metros, lps, 1); }),
              "[TUnidadConverter.ConvertirUnidad]Las Dimensiones NO son compatibles");
    EXPECT_EQ(
        MensajeDe<TUnidadException>([&] { Conversor().GetFactorDeConversion(metros, lps); }),
        "[TUnidadConverter.GetFactorDeConversion]Las Dimensiones NO son compatibles");
}

// A finite value the conversion would take to infinity is refused naming the value and unit;
// an infinite value stays infinite.
TEST(UnidadConverterTest, DesbordeAlConvertir) {
    const TUnidadItem metros("Metros", 0);
    const TUnidadItem milimetros("Milimetros", 0);
    // The factor is 1000, so 1e308 would become 1e311, past the largest double of about 1.8e308;
    // 1e300 becomes 1e303 and still fits.
    EXPECT_EQ(MensajeDe<TUnidadException>([&] { Conversor().ConvertirUnidad(metros, milimetros, 1e308); }),
              "[TUnidadConverter.ConvertirUnidad]El valor 1E308 en Metros excede el rango de los números");
    EXPECT_NE(MensajeDe<NalvoError>([&] { Conversor().ConvertirPorNombre("Metros", "Milimetros", -1e308); }),
              "(sin error)");
    EXPECT_NE(MensajeDe<NalvoError>([&] { Conversor().ConvertirAInterna("Kilometros", 1e308); }),
              "(sin error)");
    EXPECT_TRUE(std::isinf(Conversor().ConvertirUnidad(metros, milimetros, INFINITY)));
    EXPECT_DOUBLE_EQ(Conversor().ConvertirUnidad(metros, milimetros, 1e300), 1e303);
}

TEST(UnidadConverterTest, DimensionSinDefinir) {
    // Both items have the same dimension, so the compatibility check passes and the unknown number
    // itself is what is refused. Dimension 6, by contrast, has no table yet converts with factor
    // 1.
    const TUnidadItem a("a", 19);
    const TUnidadItem b("b", 19);
    EXPECT_EQ(MensajeDe<TUnidadException>([&] { Conversor().GetFactorDeConversion(a, b); }),
              "[TUnidadConverter.GetFactorDeConversion]NO se ha definido la Dimensión.");
    EXPECT_EQ(MensajeDe<TUnidadException>([&] { Conversor().ConvertirUnidad(a, b, 1); }),
              "[TUnidadConverter.ConvertirUnidad][TUnidadConverter.GetFactorDeConversion]"
              "NO se ha definido la Dimensión.");
}

TEST(UnidadConverterTest, DimensionPorNombre) {
    // Every unit of the families except the area ones, plus the names without a factor.
    for (const auto& familia : Familias()) {
        // Area names have no dimension by name, which is why m^2 and Acre are among the refused
        // names below. They still convert when the items carry dimension 16 themselves.
        if (familia.dimension == 16) continue;
        for (const auto& u : familia.unidades)
            EXPECT_EQ(Conversor().GetDimension(u.nombre), familia.dimension) << u.nombre;
    }
    const std::pair<const char*, uint8_t> otros[] = {
        {"°C", 6}, {"°F", 6}, {"m/s^2", 10}, {"m^2/s", 8}, {"Ns/m^2", 9}, {"-", 12}};
    for (const auto& [nombre, dimension] : otros)
        EXPECT_EQ(Conversor().GetDimension(nombre), dimension) << nombre;
    // Names must match exactly: "metros" fails on its case and "Kg/m3" on the missing ^. An empty
    // name is refused too.
    for (const char* nombre : {"m^2", "Acre", "metros", "", "Kg/m3"})
        EXPECT_EQ(MensajeDe<NalvoError>([&] { Conversor().GetDimension(nombre); }),
                  std::string("La unidad ") + nombre + " no tiene dimensión asociada");
}

TEST(UnidadConverterTest, ConversionPorNombre) {
    EXPECT_TRUE(Cerca(1000, Conversor().ConvertirPorNombre("Kg/m^3", "mg/litro", 1)));
    EXPECT_TRUE(Cerca(0.5, Conversor().ConvertirPorNombre("g/cm^3", "Kg/m^3", 0.0005)));
    EXPECT_TRUE(Cerca(3.6, Conversor().ConvertirPorNombre("m/s", "Km/h", 1)));
    EXPECT_TRUE(Cerca(0.001, Conversor().ConvertirPorNombre("Lps", "m^3/s", 1)));
    EXPECT_EQ(MensajeDe<NalvoError>([] { Conversor().ConvertirPorNombre("Lps", "Metros", 1); }),
              "Las unidades Lps y Metros no tienen la misma dimensión");
    // The units are compatible, but the name lookup fails first, so the message is about m^2 and
    // not about the pair.
    EXPECT_EQ(MensajeDe<NalvoError>([] { Conversor().ConvertirPorNombre("m^2", "cm^2", 1); }),
              "La unidad m^2 no tiene dimensión asociada");
    EXPECT_EQ(MensajeDe<NalvoError>([] { Conversor().ConvertirPorNombre("Lps", "Pints", 1); }),
              "La unidad Pints no tiene dimensión asociada");
}

TEST(UnidadConverterTest, ElItemDeUnidadSeCopiaConSuDimension) {
    const TUnidadItem pies("Pies", 0);
    // Clone hands over a raw pointer that the unique_ptr then owns. The cast below proves that the
    // copy is still a TUnidadItem and not just its TItem part.
    const std::unique_ptr<TItem> copia(pies.Clone());
    const auto* unidad = dynamic_cast<const TUnidadItem*>(copia.get());
    ASSERT_NE(unidad, nullptr);
    EXPECT_EQ(unidad->GetID(), "Pies");
    EXPECT_EQ(unidad->GetDimension(), 0);
}

}  // namespace
