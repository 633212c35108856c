/*
 * Checks the shared clock that holds the current time step and the number of steps. Indexes run
 * from 0 to the number of steps minus one, and a refused index leaves the current one in place.
 * The clock is one object for the process, so the fixture resets it around each test.
 */
#include "logica/control/ControlTiempo.h"

#include <gtest/gtest.h>

#include "logica/utilidades/NalvoError.h"

namespace {

class ControlTiempoTest : public ::testing::Test {
protected:
    void SetUp() override { reloj.Reiniciar(); }
    void TearDown() override { reloj.Reiniciar(); }
    TControlTiempo& reloj = TControlTiempo::GetInstance();
};

TEST_F(ControlTiempoTest, EmpiezaEnElPasoCeroDeUnSoloPaso) {
    EXPECT_EQ(&reloj, &TControlTiempo::GetInstance());
    EXPECT_EQ(reloj.GetTimeIndex(), 0);
    EXPECT_EQ(reloj.GetNumPasos(), 1);
}

TEST_F(ControlTiempoTest, AceptaIndicesDentroDelNumeroDePasos) {
    reloj.SetNumPasos(48);
    reloj.SetTimeIndex(47);
    EXPECT_EQ(reloj.GetTimeIndex(), 47);
    reloj.SetTimeIndex(0);
    EXPECT_EQ(reloj.GetTimeIndex(), 0);
}

TEST_F(ControlTiempoTest, RechazaIndicesFueraDeRangoSinMoverse) {
    reloj.SetNumPasos(3);
    reloj.SetTimeIndex(2);
    // With three steps the valid indexes are 0, 1 and 2, so 3 is the first one refused.
    for (int k : {3, 4, -1}) {
        SCOPED_TRACE(k);
        EXPECT_THROW(reloj.SetTimeIndex(k), NalvoAssertionError);
        EXPECT_EQ(reloj.GetTimeIndex(), 2);
    }
}

TEST_F(ControlTiempoTest, SinPasosSoloAceptaElInicio) {
    // Index 0 stays valid even with no steps, an exception to the upper limit.
    reloj.SetNumPasos(0);
    reloj.SetTimeIndex(0);
    EXPECT_EQ(reloj.GetTimeIndex(), 0);
    EXPECT_THROW(reloj.SetTimeIndex(1), NalvoAssertionError);
}

TEST_F(ControlTiempoTest, ReiniciarVuelveAlEstadoInicial) {
    reloj.SetNumPasos(10);
    reloj.SetTimeIndex(5);
    reloj.Reiniciar();
    EXPECT_EQ(reloj.GetTimeIndex(), 0);
    EXPECT_EQ(reloj.GetNumPasos(), 1);
}

}  // namespace
