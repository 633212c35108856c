/*
 * Checks the process-wide record of which calculations have results: two hydraulic flags and four
 * quality flags. A hydraulic run sets the first two, and a quality flag can be set only once the
 * run it depends on has been recorded; otherwise the setter throws and changes nothing. The tests
 * read all six flags as one array, so that a change in a flag they did not mean to touch also
 * shows. The object is shared, so the fixture resets it before and after each test.
 */
#include "logica/control/ControlEstado.h"

#include <array>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "logica/utilidades/NalvoError.h"

namespace {

using Banderas = std::array<bool, 6>;

// The order here is the index used elsewhere: 0 hydraulics, 1 extended period, 2 quality, 3 age, 4
// chlorine, 5 dynamic age. The expected arrays and Requisito::bandera depend on it.
Banderas Leer(const TControlEstado& e) {
    return {e.GetHidraulicaCalculada(), e.GetPeriodoExtendido(), e.GetCalidadCalculada(),
            e.GetEdadCalculada(), e.GetCloroCalculado(), e.GetEdadDinamicaCalculada()};
}

class ControlEstadoTest : public ::testing::Test {
protected:
    void SetUp() override { estado.Reiniciar(); }
    void TearDown() override { estado.Reiniciar(); }
    TControlEstado& estado = TControlEstado::GetInstance();
};

TEST_F(ControlEstadoTest, EsUnaSolaInstanciaQueEmpiezaSinResultados) {
    EXPECT_EQ(&estado, &TControlEstado::GetInstance());
    EXPECT_EQ(Leer(estado), (Banderas{}));
}

TEST_F(ControlEstadoTest, LosCalculosHidraulicosFijanSoloLasDosPrimerasBanderas) {
    estado.SetCalculoEstatico();
    EXPECT_EQ(Leer(estado), (Banderas{true, false, false, false, false, false}));
    estado.SetCalculoPeriodoExtendido();
    EXPECT_EQ(Leer(estado), (Banderas{true, true, false, false, false, false}));
    // A steady run after an extended one must clear the extended-period flag, not just leave the
    // hydraulic flag set.
    estado.SetCalculoEstatico();
    EXPECT_EQ(Leer(estado), (Banderas{true, false, false, false, false, false}));
}

struct Requisito {
    const char* nombre;
    std::function<void(TControlEstado&)> preparar;  // the hydraulic run the setter needs
    std::function<void(TControlEstado&)> fijar;
    // Index into the array that Leer returns.
    int bandera;
};

// Each quality setter refused without its hydraulic run (flag untouched), accepted after it.
TEST_F(ControlEstadoTest, CadaSetterDeCalidadExigeSuCalculoHidraulico) {
    const auto estatico = [](TControlEstado& e) { e.SetCalculoEstatico(); };
    const auto extendido = [](TControlEstado& e) { e.SetCalculoPeriodoExtendido(); };
    const std::array<Requisito, 4> casos{{
        {"calidad", estatico, [](TControlEstado& e) { e.SetCalidadCalculada(); }, 2},
        {"edad", estatico, [](TControlEstado& e) { e.SetEdadCalculada(); }, 3},
        {"cloro", extendido, [](TControlEstado& e) { e.SetCloroCalculado(); }, 4},
        {"edad dinamica", extendido, [](TControlEstado& e) { e.SetEdadDinamicaCalculada(); }, 5},
    }};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case starts with no hydraulic run; the run recorded by the previous case would let
        // the setter through.
        estado.Reiniciar();
        try {
            c.fijar(estado);
            ADD_FAILURE() << "sin calculo hidraulico debia fallar";
        } catch (const NalvoAssertionError& e) {
            // Only the start of the message is compared, since a line number that may change
            // follows it.
            EXPECT_EQ(std::string(e.what()).rfind("Assertion failure (ControlEstado, line ", 0), 0u)
                << e.what();
        }
        // The refused setter must leave all six flags false, not only its own.
        EXPECT_EQ(Leer(estado), (Banderas{}));
        c.preparar(estado);
        c.fijar(estado);
        EXPECT_TRUE(Leer(estado)[c.bandera]);
    }
}

TEST_F(ControlEstadoTest, ElCloroPideUnPeriodoExtendidoNoBastaElEstatico) {
    // A steady run is enough for quality and age, but not for these two, which need results over
    // time.
    estado.SetCalculoEstatico();
    EXPECT_THROW(estado.SetCloroCalculado(), NalvoAssertionError);
    EXPECT_THROW(estado.SetEdadDinamicaCalculada(), NalvoAssertionError);
    EXPECT_FALSE(estado.GetCloroCalculado());
    EXPECT_FALSE(estado.GetEdadDinamicaCalculada());
}

TEST_F(ControlEstadoTest, UnCalculoNuevoConservaLasBanderasDeCalidad) {
    estado.SetCalculoPeriodoExtendido();
    estado.SetCloroCalculado();
    // The steady run withdraws the extended-period flag that chlorine required when it was set,
    // yet the chlorine flag stays. The dependency is checked at the moment of setting and not kept
    // up afterwards.
    estado.SetCalculoEstatico();
    EXPECT_FALSE(estado.GetPeriodoExtendido());
    EXPECT_TRUE(estado.GetCloroCalculado());
}

TEST_F(ControlEstadoTest, ReiniciarBorraTodasLasBanderas) {
    // The extended run comes first because it satisfies the requirement of all four quality
    // setters.
    estado.SetCalculoPeriodoExtendido();
    estado.SetCalidadCalculada();
    estado.SetEdadCalculada();
    estado.SetCloroCalculado();
    estado.SetEdadDinamicaCalculada();
    EXPECT_EQ(Leer(estado), (Banderas{true, true, true, true, true, true}));
    estado.Reiniciar();
    EXPECT_EQ(Leer(estado), (Banderas{}));
}

}  // namespace
