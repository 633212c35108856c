#include <string>

#include <gtest/gtest.h>

#include "logica/control/ControlTiempo.h"
#include "logica/control/Simulacion.h"
#include "logica/red/Nodo.h"
#include "logica/red/Patrones.h"
#include "logica/utilidades/Matriz.h"
#include "tests/logica/red/ControlRedPrueba.h"

namespace {

using ControlRedTablasTest = ControlRedPrueba;

// A pattern table read from the controller is written back unchanged, and a refused table
// leaves the pattern as it was.
TEST_F(ControlRedTablasTest, TablaPatronIdaYVuelta) {
    TPatron& patron = control.GetPatrones().AddPatronNuevo("Diario");
    patron.AddMultiplicador("A", 0, 0.5);
    patron.AddMultiplicador("B", 720, 1.5);
    const int posicion = control.GetPatrones().GetCount();
    TMatriz m;
    control.GetTablaPatron(posicion, m);
    control.SetTablaPatron(posicion, m);
    ASSERT_EQ(patron.GetCount(), 2);
    EXPECT_EQ(patron.GetIDMultiplicador(2), "PAT_" + patron.GetID() + "_MULT_2");
    EXPECT_DOUBLE_EQ(patron.GetTiempo(2), 720);
    EXPECT_DOUBLE_EQ(patron.GetMultiplicador(2), 1.5);

    m.SetCelda(3, 2, "");
    EXPECT_THROW(control.SetTablaPatron(posicion, m), NalvoError);
    EXPECT_EQ(patron.GetIDMultiplicador(1), "PAT_" + patron.GetID() + "_MULT_1");
    EXPECT_EQ(patron.GetCount(), 2);
}

TEST_F(ControlRedTablasTest, PatronAsignadoATodosLosNodos) {
    RedBasica();
    control.GetPatrones().AddPatronNuevo("Diario");
    const int posicion = control.GetPatrones().GetCount();
    EXPECT_TRUE(control.PatronSinUso(posicion));
    control.AsignarPatronATodosLosNodos(posicion);
    EXPECT_FALSE(control.PatronSinUso(posicion));
    EXPECT_EQ(control.GetPatronNodo("N3"), control.GetPatrones().GetPatronPorIndice(posicion).GetID());
}

TEST_F(ControlRedTablasTest, CurvaInexistenteSeNombra) {
    TMatriz m;
    EXPECT_THROW(control.GetTablaCurva("NO", m), NalvoError);
}

}  // namespace

namespace {

TEST_F(ControlRedTablasTest, HoraActualDelIndiceOCero) {
    TSimulacion& reloj = TSimulacion::GetInstance();
    reloj.SetInicioTexto("00:00");
    reloj.SetPasoTexto("01:00");
    reloj.SetDuracionTexto("02:00");
    TControlTiempo::GetInstance().SetNumPasos(reloj.GetNumPasos());
    TControlTiempo::GetInstance().SetTimeIndex(1);
    EXPECT_EQ(control.GetHoraActual(), "01:00");
    reloj.SetDuracionTexto("00:00");
    EXPECT_EQ(control.GetHoraActual(), "00:00");
    reloj.Reiniciar();
}

}  // namespace
