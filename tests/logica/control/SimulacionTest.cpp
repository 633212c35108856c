/*
 * Checks how the start, duration and time step of a run, typed as text, turn into a number of
 * steps and a list of hours. The settings live in TSimulacion; TControlDinamico and the clock in
 * TControlTiempo take their step counts from them. All three are single shared instances, so they
 * are reset around each test. The last test adds a pattern list and follows its multipliers
 * through the steps.
 */
#include "logica/control/Simulacion.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/control/ControlDinamico.h"
#include "logica/control/ControlTiempo.h"
#include "logica/red/Patrones.h"
#include "logica/utilidades/ListaAgregacionAdaptador.h"
#include "logica/utilidades/NalvoError.h"
#include "tests/logica/utilidades/MensajePrueba.h"

namespace {

// Copies the hours into a vector so they can be compared whole; the list counts from 1 and each
// item's ID is the hour's text.
std::vector<std::string> Horas(const TSimulacion& simulacion) {
    const TListaIDs lista = simulacion.GetListaHoras();
    std::vector<std::string> horas;
    for (int i = 1; i <= lista->Count(); ++i) horas.push_back(lista->MoveTo(i)->GetID());
    return horas;
}

class SimulacionTest : public ::testing::Test {
protected:
    void SetUp() override { Reiniciar(); }
    void TearDown() override { Reiniciar(); }
    // The instances outlive a test, so without this the settings of one would carry over into the
    // next.
    static void Reiniciar() {
        TSimulacion::GetInstance().Reiniciar();
        TControlTiempo::GetInstance().Reiniciar();
        TControlDinamico::GetInstance().Reiniciar();
        TControlTiempo::GetInstance().Reiniciar();
    }
    TSimulacion& simulacion = TSimulacion::GetInstance();
};

TEST_F(SimulacionTest, ValoresPorDefecto) {
    EXPECT_EQ(simulacion.GetInicioTexto(), "00:00");
    EXPECT_EQ(simulacion.GetDuracionTexto(), "23:59");
    EXPECT_EQ(simulacion.GetPasoTexto(), "00:30");
    // 23:59 is 1439 minutes; 1439 / 30 gives 47 whole steps, plus the starting instant makes 48.
    // The last one falls at 23:30.
    EXPECT_EQ(simulacion.GetNumPasos(), 48);
    const auto horas = Horas(simulacion);
    ASSERT_EQ(horas.size(), 48u);
    EXPECT_EQ(horas.front(), "00:00");
    EXPECT_EQ(horas[1], "00:30");
    EXPECT_EQ(horas.back(), "23:30");
}

TEST_F(SimulacionTest, NumeroDePasosYHorasSegunLosAjustes) {
    struct Caso {
        const char *inicio, *duracion, *paso;
        int pasos;
        std::vector<std::string> horas;  // checked when given
    };
    // The count is the whole steps that fit in the duration, plus one for the start: 1440 / 45 + 1
    // = 33, while 59 minutes with a step of 60 leaves only the start. Hours past midnight keep
    // counting, so 23:00 plus 90 minutes is "24:30".
    const Caso casos[] = {
        {"06:00", "02:00", "01:00", 3, {"06:00", "07:00", "08:00"}},
        {"00:00", "24:00", "00:45", 33, {}},
        {"23:00", "03:00", "01:30", 3, {"23:00", "24:30", "26:00"}},
        {"00:00", "00:59", "01:00", 1, {"00:00"}},
        {"00:10", "00:00", "00:05", 1, {"00:10"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.inicio) + " " + c.duracion + " " + c.paso);
        simulacion.SetInicioTexto(c.inicio);
        simulacion.SetDuracionTexto(c.duracion);
        simulacion.SetPasoTexto(c.paso);
        EXPECT_EQ(simulacion.GetNumPasos(), c.pasos);
        EXPECT_EQ(TControlDinamico::GetInstance().GetNumPasos(), c.pasos);
        if (!c.horas.empty()) {
            EXPECT_EQ(Horas(simulacion), c.horas);
        }
    }
    simulacion.SetInicioTexto("06:00");
    simulacion.SetPasoTexto("01:00");
    // Steps count from 0: 06:00 + 2 * 60 minutes = 08:00. The last case left a duration of zero,
    // so GetHoraPaso does not limit the step to those of the run.
    EXPECT_EQ(TControlDinamico::GetInstance().GetHoraPaso(2), "08:00");
    EXPECT_DOUBLE_EQ(TControlDinamico::GetInstance().GetIntervalo(), 60);
    // SetDuracion takes minutes, unlike SetDuracionTexto.
    simulacion.SetDuracion(15);
    EXPECT_EQ(simulacion.GetDuracionTexto(), "00:15");
    EXPECT_EQ(simulacion.GetNumPasos(), 1);
}

TEST_F(SimulacionTest, UnPasoDeCeroMinutosSeRechaza) {
    // "0" and ":" also read as zero minutes, and the message repeats the text as typed. The
    // rejected step leaves the previous one in force.
    for (const char* texto : {"00:00", "0", ":"}) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(Mensaje([&] { simulacion.SetPasoTexto(texto); }),
                  std::string("[TSimulacion.SetPasoTexto]: El paso de tiempo ") + texto +
                      " no es válido, debe ser de al menos un minuto");
    }
    EXPECT_EQ(simulacion.GetPasoTexto(), "00:30");
    EXPECT_EQ(simulacion.GetNumPasos(), 48);
}

TEST_F(SimulacionTest, TextosMalFormadosSeRechazanSinCambiarNada) {
    // Sixty minutes, a negative hour and letters are refused by the three setters. Hours above 23
    // are valid: other tests use a duration of "24:00".
    for (const char* texto : {"01:60", "-1:00", "a:b"}) {
        EXPECT_THROW(simulacion.SetInicioTexto(texto), NalvoError) << texto;
        EXPECT_THROW(simulacion.SetDuracionTexto(texto), NalvoError) << texto;
        EXPECT_THROW(simulacion.SetPasoTexto(texto), NalvoError) << texto;
    }
    EXPECT_EQ(simulacion.GetInicioTexto(), "00:00");
    EXPECT_EQ(simulacion.GetDuracionTexto(), "23:59");
    EXPECT_EQ(simulacion.GetPasoTexto(), "00:30");
}

TEST_F(SimulacionTest, ElControlDinamicoLlevaElRelojConLosAjustes) {
    TControlTiempo& reloj = TControlTiempo::GetInstance();
    simulacion.SetDuracionTexto("02:00");
    TControlDinamico& dinamico = TControlDinamico::GetInstance();
    // 120 / 30 + 1 = 5 steps, numbered 0 to 4, so step 5 is refused and the current step stays at
    // 4.
    EXPECT_EQ(reloj.GetNumPasos(), 5);
    dinamico.SetPaso(4);
    EXPECT_EQ(dinamico.GetPasoActual(), 4);
    EXPECT_EQ(reloj.GetTimeIndex(), 4);
    EXPECT_THROW(dinamico.SetPaso(5), NalvoAssertionError);
    EXPECT_EQ(dinamico.GetPasoActual(), 4);
}

TEST_F(SimulacionTest, MultiplicadoresDeUnPatronEnCadaPaso) {
    TPatrones patrones(TListaAgregacionFabrica::GetInstance());
    patrones.AddPatron("P", "DIARIO");
    patrones.AddMultiplicadorHora("1", "P", "00:00", 0.5);
    patrones.AddMultiplicadorHora("2", "P", "06:00", 1.5);
    patrones.AddMultiplicadorHora("3", "P", "18:00", 1.0);
    TControlDinamico& dinamico = TControlDinamico::GetInstance();
    EXPECT_EQ(Mensaje([&] { dinamico.GetValoresPatron("P"); }),
              "[TControlDinamico.GetValoresPatron]: No hay patrones asignados");
    // The controller is given the address of a local object, so patrones must live as long as the
    // calls that use it.
    dinamico.SetPatrones(&patrones);

    simulacion.SetDuracionTexto("24:00");
    simulacion.SetPasoTexto("03:00");
    // The clock is set to other values on purpose: GetValoresPatron must bring it back to the
    // run's 9 steps (1440 / 180 + 1) and to step 0.
    TControlTiempo::GetInstance().SetNumPasos(20);
    dinamico.SetPaso(7);
    // Values between two hours are interpolated: 09:00 is a quarter of the way from 1.5 at 06:00
    // to 1.0 at 18:00, so 1.375. After 18:00 the line runs to the first value at 24:00, so 21:00
    // gives 0.75.
    const std::vector<double> esperados = {0.5, 1.0, 1.5, 1.375, 1.25, 1.125, 1.0, 0.75, 0.5};
    const auto valores = dinamico.GetValoresPatron("P");
    ASSERT_EQ(valores.size(), esperados.size());
    for (size_t k = 0; k < valores.size(); ++k) EXPECT_NEAR(valores[k], esperados[k], 1e-12) << k;
    EXPECT_EQ(TControlTiempo::GetInstance().GetNumPasos(), 9);
    EXPECT_EQ(dinamico.GetPasoActual(), 0);

    // Steps past midnight fold into the day.
    simulacion.SetInicioTexto("21:00");
    simulacion.SetDuracionTexto("12:00");
    simulacion.SetPasoTexto("06:00");
    // The steps fall at 21:00, 27:00 and 33:00, read as 21:00, 03:00 and 09:00.
    const auto noche = dinamico.GetValoresPatron("P");
    ASSERT_EQ(noche.size(), 3u);
    EXPECT_NEAR(noche[0], 0.75, 1e-12);
    EXPECT_NEAR(noche[1], 1.0, 1e-12);
    EXPECT_NEAR(noche[2], 1.375, 1e-12);

    // "0" stands for no pattern and gives a multiplier of 1; any other name must be in the list.
    EXPECT_DOUBLE_EQ(dinamico.GetValoresPatron("0").front(), 1);
    EXPECT_EQ(Mensaje([&] { dinamico.GetValoresPatron("Q"); }),
              "El Item con ID = Q NO está en la Lista");
}

}  // namespace
