/*
 * Checks the conversion of typed values to SI, the unit lists offered for a quantity, the fluid
 * table, the test for numeric text and the search in a list of diameters. Unit names are the keys
 * that tie the lists to the factors, so both sides must spell them alike. Numeric text depends on
 * a decimal separator held for the whole process, which the fixture changes and puts back.
 */
#include "vururedu/NumericUtils.h"

#include <gtest/gtest.h>

#include "logica/utilidades/FormatoNumerico.h"

using namespace vururedu;

namespace {

// Runs a test with the comma as separator. TearDown restores the point even after a failed
// assertion; otherwise later tests that expect text such as "998.2" would break.
class SeparadorComa : public testing::Test {
protected:
    void SetUp() override { SetSeparadorDecimal(','); }
    void TearDown() override { SetSeparadorDecimal('.'); }
};

struct CasoFactor {
    const char* unidad;
    double factor;
};

class FactoresASI : public testing::TestWithParam<CasoFactor> {};

TEST_P(FactoresASI, ConvertsTypedValuesToSI) {
    const auto [unidad, factor] = GetParam();
    // The tolerance scales with the factor, so it is equally strict for 1e6 and for 0.001: 2
    // inches must give 0.0508 m within 2.54e-7.
    EXPECT_NEAR(ConvertirASI(unidad, 2), 2 * factor, 1e-5 * factor) << unidad;
}

// Units with feet below the line have factors above 1, as 1 / 0.3048^2 = 10.7639. The last row
// fixes that an unknown unit passes through with factor 1 and raises nothing.
INSTANTIATE_TEST_SUITE_P(
    Tabla, FactoresASI,
    testing::Values(CasoFactor{"Pies", 0.30483}, CasoFactor{"Pulgadas", 0.0254}, CasoFactor{"Millas", 1609.344},
                    CasoFactor{"Kilómetros", 1000}, CasoFactor{"Milímetros", 0.001},
                    CasoFactor{"Metros de agua", 9806}, CasoFactor{"Pulgadas de agua", 0.0254 * 9806},
                    CasoFactor{"Kilopascales", 1000}, CasoFactor{"Megapascales", 1e6},
                    CasoFactor{"Kilogramos/centímetro^2", 98066.5}, CasoFactor{"Atmósferas", 101325},
                    CasoFactor{"Bares", 1e5}, CasoFactor{"Psi", 6894.76}, CasoFactor{"Pascales", 1},
                    CasoFactor{"Libra por segundo/pie^2", 47.88026}, CasoFactor{"Gramo por segundo/cm^2", 0.1},
                    CasoFactor{"Pascal por segundo", 1}, CasoFactor{"Litros por segundo", 0.001},
                    CasoFactor{"Metro^3/hora", 1 / 3600.0}, CasoFactor{"Pie^3/segundo", 0.0283168466},
                    CasoFactor{"Kilogramo/litro", 1000}, CasoFactor{"Slug/pie^3", 515.4639},
                    CasoFactor{"Segundo^2/pie^5", 380.123909}, CasoFactor{"Segundo/pie^2", 10.7639104167097},
                    CasoFactor{"Unidad desconocida", 1}));

TEST(FactoresASI, PressureUnitsAgreeWithEachOther) {
    // A standard atmosphere is 760 mm of mercury, 29.92 in of mercury and 1.033 kgf/cm^2.
    const double atm = ConvertirASI("Atmósferas", 1);
    EXPECT_NEAR(ConvertirASI("Milímetros de mercurio", 760), atm, 1e-4 * atm);
    EXPECT_NEAR(ConvertirASI("Torricellis", 760), atm, 1e-4 * atm);
    // 1.0332 * 98066.5 = 101322 Pa, about 3 Pa from the atmosphere and inside the tolerance of
    // about 10 Pa.
    EXPECT_NEAR(ConvertirASI("Kilogramos/centímetro^2", 1.0332), atm, 1e-4 * atm);
    EXPECT_NEAR(ConvertirASI("Megapascales", 0.101325), atm, 1e-4 * atm);
    EXPECT_NEAR(ConvertirASI("Kilopascales", 1), 1000.0000000000, 1e-9);
}

TEST(ListasUnidades, OfferedPerQuantity) {
    const auto diametro = LlenarComboUnidades("Diámetro");
    // The result may hold no list, so it is tested before it is dereferenced; the unknown quantity
    // at the end of this test gives that case.
    ASSERT_TRUE(diametro);
    EXPECT_EQ(diametro->unidades,
              (std::vector<std::string>{"Milímetros", "Metros", "Pies", "Pulgadas", "Centímetros"}));
    EXPECT_EQ(diametro->seleccion, 0);
    EXPECT_EQ(LlenarComboUnidades("Rugosidad")->unidades, diametro->unidades);

    const auto altura = LlenarComboUnidades("Altura");
    ASSERT_EQ(altura->unidades.size(), 12u);
    EXPECT_EQ(altura->unidades.front(), "Metros de agua");
    EXPECT_EQ(altura->unidades[1], "Pulgadas de agua");
    EXPECT_EQ(altura->unidades.back(), "Kilogramos/centímetro^2");
    EXPECT_EQ(LlenarComboUnidades("Presión")->unidades, altura->unidades);

    EXPECT_EQ(LlenarComboUnidades("Longitud")->unidades.size(), 7u);
    EXPECT_EQ(LlenarComboUnidades("Caudal")->unidades.front(), "Litros por segundo");
    EXPECT_EQ(LlenarComboUnidades("Viscosidad")->unidades,
              (std::vector<std::string>{"Pascal por segundo", "Libra por segundo/pie^2", "Gramo por segundo/cm^2"}));
    EXPECT_EQ(LlenarComboUnidades("Bomba A")->unidades.back(), "Segundo^2/pie^5");
    EXPECT_EQ(LlenarComboUnidades("Bomba C")->unidades, (std::vector<std::string>{"Metros", "Pies"}));
    EXPECT_FALSE(LlenarComboUnidades("Temperatura"));
}

TEST(ListasUnidades, EveryOfferedUnitHasAFactor) {
    for (const char* cantidad : {"Diámetro", "Longitud", "Altura", "Densidad", "Viscosidad", "Caudal", "Bomba A",
                                 "Bomba B", "Bomba C"})
    {
        const auto lista = LlenarComboUnidades(cantidad);
        for (const auto& unidad : lista->unidades) EXPECT_GT(FactorASI(unidad), 0) << unidad;
    }
}

TEST(Fluidos, TableAndList) {
    const auto& tabla = TablaFluidos();
    ASSERT_EQ(tabla.size(), 22u);
    EXPECT_EQ(tabla.front().nombre, "Agua a 5ºC");
    EXPECT_EQ(tabla.back().nombre, "Agua de mar a 20ºC");
    EXPECT_EQ(tabla[13].nombre, "Glicerina a 20ºC");
    EXPECT_DOUBLE_EQ(tabla[13].viscosidad, 1.49);
    const auto lista = LlenarComboUnidades("Fluido");
    ASSERT_EQ(lista->unidades.size(), 23u);
    EXPECT_EQ(lista->unidades.back(), "Otro");
    // The preselected entry is an index into the same list, so reordering the fluids means moving
    // it too.
    EXPECT_EQ(lista->unidades[lista->seleccion], "Agua a 15ºC");
}

TEST(Fluidos, DensityAndViscosityAsText) {
    EXPECT_EQ(DensidadFluido("Agua a 20ºC"), "998.2");
    EXPECT_EQ(ViscosidadFluido("Agua a 20ºC"), "0.001005");
    // Empty text means a fluid that is known but has no value of its own; an unknown name gives no
    // value at all, and callers must tell the two apart.
    EXPECT_EQ(DensidadFluido("Otro"), "");
    EXPECT_FALSE(DensidadFluido("Leche"));
    EXPECT_FALSE(ViscosidadFluido("Leche"));
}

TEST_F(SeparadorComa, FluidTextAndNumbersFollowTheProcessSeparator) {
    EXPECT_EQ(DensidadFluido("Agua a 15ºC"), "999,1");
    EXPECT_TRUE(EsNumero("1,5E-4"));
    EXPECT_FALSE(EsNumero("1;5"));
}

TEST(Fluidos, ChoosingAFluidLocksItsFieldsUnlessOther) {
    const TSeleccionFluido agua = SeleccionarFluido("Mercurio a 20ºC");
    EXPECT_EQ(agua.densidad, "13550");
    EXPECT_EQ(agua.viscosidad, "0.00156");
    EXPECT_FALSE(agua.editable);
    const TSeleccionFluido otro = SeleccionarFluido("Otro");
    EXPECT_EQ(otro.densidad, "");
    EXPECT_EQ(otro.viscosidad, "");
    EXPECT_TRUE(otro.editable);
    // Unit 0 is the first of the list, "Pascal por segundo" for viscosity, the unit the table
    // values are in.
    EXPECT_EQ(otro.unidadDensidad, 0);
    EXPECT_EQ(otro.unidadViscosidad, 0);
}

TEST(EsNumero, AcceptsRealsOnly) {
    EXPECT_TRUE(EsNumero("1.5E-4"));
    EXPECT_TRUE(EsNumero(" 12 "));
    EXPECT_FALSE(EsNumero("abc"));
    EXPECT_FALSE(EsNumero(""));
    // The point is the separator in force here, so the comma makes this text no number, while
    // blanks around a number are accepted.
    EXPECT_FALSE(EsNumero("2,2"));
}

TEST(Vectores, SortConvertAndCommercialSearch) {
    EXPECT_EQ(OrdenarVector({300, 100, 200}), (EstructuraVector{100, 200, 300}));
    const EstructuraVector si = ConvertirVectorASI({300, 100, 200}, "Milímetros");
    ASSERT_EQ(si.size(), 3u);
    // The conversion also sorts: 300, 100, 200 mm come back with 0.1 first and 0.3 last.
    EXPECT_DOUBLE_EQ(si[0], 0.1);
    EXPECT_DOUBLE_EQ(si[2], 0.3);
    const EstructuraVector lista{0.1, 0.15, 0.2};
    EXPECT_DOUBLE_EQ(BuscarDiametroComercial(lista, 0.15), 0.15);
    // The search gives the smallest diameter not below the one asked: 0.12 goes up to 0.15, while
    // 0.15 stays. Past the largest, or with an empty list, the answer is -1.
    EXPECT_DOUBLE_EQ(BuscarDiametroComercial(lista, 0.12), 0.15);
    EXPECT_DOUBLE_EQ(BuscarDiametroComercial(lista, 0.01), 0.1);
    EXPECT_EQ(BuscarDiametroComercial(lista, 0.21), -1);
    EXPECT_EQ(BuscarDiametroComercial({}, 0.1), -1);
}

}  // namespace
