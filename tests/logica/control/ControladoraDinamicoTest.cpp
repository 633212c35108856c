// Extended-period, scenario and resilience runs through the application controller.
#include "logica/control/ControlTiempo.h"
#include "logica/control/Simulacion.h"
#include "logica/red/Embalse.h"
#include "logica/red/Patrones.h"
#include "logica/red/Tanque.h"
#include "logica/utilidades/GrafoException.h"
#include "logica/utilidades/ModeloProgresoProceso.h"
#include "tests/logica/control/ControladoraPrueba.h"

namespace {

class DinamicoPrueba : public ControladoraPrueba {
protected:
    // Start 00:00, step 01:00, duration 02:00: three steps.
    void TresPasos() {
        // Both ends count: 00:00, 01:00 and 02:00.
        red.SetHoraInicioTexto("00:00");
        red.SetIntervaloTexto("01:00");
        red.SetDuracionTexto("02:00");
    }
};

// A closed pipe is kept out of the network that the calculator sees and put back afterwards. It
// must come back still closed and with room for all three steps, or reading its results at a later
// step would go out of range.
TEST_F(DinamicoPrueba, TuboCerradoVuelveConLugarParaCadaPaso) {
    RedBasica();
    red.AddTubo("TC", "N1", "N3", 0.2, 100, 0.0001, 0);
    red.SetEstadoTubo("TC", "CERRADO");
    TresPasos();
    TCalculadoraGrabadora& g = Grabadora();

    EXPECT_EQ(controladora.CalcularDinamico(), 3);

    // One entry for each call of the recording calculator, so three steps mean three calls.
    EXPECT_EQ(g.modos, (std::vector<int>{1, 1, 1}));
    for (const auto& enlaces : g.enlaces) EXPECT_FALSE(enlaces.contains("TC"));
    EXPECT_EQ(Tubo("TC").GetNumPasos(), 3);
    EXPECT_FALSE(Tubo("TC").GetAbierto());
    EXPECT_TRUE(controladora.GetPeriodoExtendido());
    // The run moves the shared clock through its steps and must leave it at the start.
    EXPECT_EQ(TControlTiempo::GetInstance().GetTimeIndex(), 0);
}

TEST_F(DinamicoPrueba, SinPasosNoCalculaNada) {
    RedBasica();
    red.SetIntervaloTexto("01:00");
    // A negative duration with a one-hour step leaves no step to calculate. The calculator is
    // never called, yet the run still counts as an extended-period one and the clock stays at 0.
    TSimulacion::GetInstance().SetDuracion(-60);
    TCalculadoraGrabadora& g = Grabadora();

    EXPECT_EQ(controladora.CalcularDinamico(), 0);

    EXPECT_TRUE(g.modos.empty());
    EXPECT_TRUE(controladora.GetPeriodoExtendido());
    EXPECT_EQ(TControlTiempo::GetInstance().GetTimeIndex(), 0);
}

// A tank at its minimum level does not stop the run. The warning is thrown once the steps are
// done, so the results are complete and the extended-period flag is set even though the call ends
// in an exception.
TEST_F(DinamicoPrueba, TanqueVacioAvisaDespuesDelUltimoPaso) {
    RedBasica();
    red.AddTanque("K1", "COMPENSACION", 300, 0, 40);
    red.UpDateTanque("K1", "COMPENSACION", 300, 0, 40, 0, 10, 2, 5, 0, "0");
    red.AddTubo("TK", "N3", "K1", 0.2, 100, 0.0001, 0);
    TresPasos();
    TCalculadoraGrabadora& g = Grabadora();
    // The level falls 2 m a step: 5, 3, 1 (below the minimum of 2 at 02:00).
    g.alCalcular = [](TRed& Red) {
        const int paso = TControlTiempo::GetInstance().GetTimeIndex();
        // The head is the tank's base elevation of 40 plus the level, so the steps get 45, 43 and
        // 41.
        Red.GetTanquePorID("K1")->SetLGHEnPaso(paso, 40 + 5 - 2 * paso);
    };

    try {
        controladora.CalcularDinamico();
        // Reached only if no warning was thrown.
        FAIL() << "sin aviso";
    } catch (const TNivelTanqueException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "ADVERTENCIA: A las 02:00 horas:\nError en el tanque K1.\nEl tanque ha alcanzado su nivel mínimo.");
        EXPECT_EQ(e.GetPasoTiempo(), 2);
    }
    // All three steps were calculated before the warning came out.
    EXPECT_EQ(g.modos.size(), 3u);
    EXPECT_TRUE(controladora.GetPeriodoExtendido());
}

TEST_F(DinamicoPrueba, FallaEnUnPasoDevuelveTubosYRed) {
    RedBasica();
    red.AddTubo("TC", "N1", "N3", 0.2, 100, 0.0001, 0);
    red.SetEstadoTubo("TC", "CERRADO");
    TresPasos();
    // Length 0 makes the run fail on T2 while the closed pipe TC is out of the network, which is
    // the moment when a failure could lose it.
    Tubo("T2").SetValores(0.2, 0, 0.0001, 0);
    // Kept to check by identity that the same network object is current after the failure, not an
    // equal copy.
    const std::shared_ptr<TRed> actual = red.GetRedCompartida();
    Grabadora();

    EXPECT_EQ(Mensaje([&] { controladora.CalcularDinamico(); }), "La longitud del tubo T2 debe ser mayor que Cero");

    EXPECT_EQ(red.GetRedCompartida(), actual);
    EXPECT_TRUE(red.ExisteTubo("TC"));
    EXPECT_EQ(TControlTiempo::GetInstance().GetTimeIndex(), 0);
}

// Counts the progress steps.
class ProgresoContado : public TModeloProgresoProceso {
public:
    void Avanzar() override { ++avances; }
    int avances = 0;
};

// Two scenarios of three steps each would be six advances if each calculated step counted. The
// expected five shows that progress does not follow the hydraulic steps one by one.
TEST_F(DinamicoPrueba, DosEscenariosAvanzanElProgresoCincoVeces) {
    RedBasica();
    TresPasos();
    TCalibra& calibra = TCalibra::GetInstance();
    calibra.AddEscenario("A");
    calibra.AddEscenario("B");
    const std::shared_ptr<TRed> actual = red.GetRedCompartida();
    Grabadora();
    ProgresoContado progreso;

    controladora.CalcularEscenarios({"A", "B"}, {"T1"}, {"N2"}, progreso);

    EXPECT_EQ(progreso.avances, 5);
    // The scenarios must leave the user's network as the current one.
    EXPECT_EQ(red.GetRedCompartida(), actual);
    // One series for each scenario, for the requested node and pipe.
    EXPECT_EQ(red.GetSeriesPorElemento("NODO", "PRESION", "N2").size(), 2u);
    EXPECT_EQ(red.GetSeriesPorElemento("TUBO", "VELOCIDAD", "T1").size(), 2u);
}

TEST_F(DinamicoPrueba, ResilienciaFallidaDevuelveRedYCargas) {
    RedBasica();
    const std::shared_ptr<TRed> actual = red.GetRedCompartida();
    TResilienciaVO parametros;
    parametros.NumIteraciones = 0;  // refused by the study after the heads went on
    parametros.VO_IANC.n = 1;
    // This load of 95 differs from the reservoir's own head of 60, so the last check can tell
    // whether the head was put back.
    parametros.VO_IANC.Cargas = {95};
    ProgresoContado progreso;

    // The message is searched and not compared whole, because only the part about the iterations
    // matters here.
    const std::string mensaje = Mensaje([&] { controladora.CalcularResiliencia(parametros, progreso); });

    EXPECT_EQ(red.GetRedCompartida(), actual);
    EXPECT_NE(mensaje.find("El número de iteraciones debe ser al menos 1."), std::string::npos) << mensaje;
    EXPECT_DOUBLE_EQ(red.GetValorVariable("EMBALSE", "LGH", "E1"), 60);
}

TEST_F(DinamicoPrueba, IndiceDeResilienciaConPresionesNulas) {
    RedBasica();
    // A reservoir head of 20 cannot give positive pressure at a node 30 high, so the index is
    // refused.
    red.UpDateEmbalse("E1", 0, 100, 50, 20, 0);  // head 20 below N3 at Z 30
    EXPECT_EQ(Mensaje([&] { controladora.CalcularIndiceResiliencia(15); }),
              "Hay presiones negativas o nulas en los nodos.\nNo se puede calcular el índice de resiliencia.");
    // The hydraulic run came before the refusal and its results remain valid.
    EXPECT_TRUE(controladora.GetHidraulicaCalculada());
}

// At an hour of an extended-period run the index is that hour's: one junction fed by one
// reservoir gives Ir = (H - Z - P*) / (Hs - Z - P*) with the junction's head H at that hour.
TEST_F(DinamicoPrueba, IndiceDeResilienciaALaHoraConSuDemanda) {
    red.AddEmbalse("E1", 0, 0, 50, 60);
    red.AddNodo("N1", 1000, 0, 10, 10);
    red.AddTubo("T1", "E1", "N1", 0.15, 1000, 0.0001, 0);
    red.AddPatron("P");
    // Patterns are referred to by ID from here on, so the ID is looked up from the name just
    // added.
    const std::string patron = red.GetIDPatron("P");
    red.GetPatrones().AddMultiplicadorHora("1", patron, "00:00", 1);
    // The demand doubles at 12:00, which gives the two hours different heads and therefore
    // different indexes.
    red.GetPatrones().AddMultiplicadorHora("2", patron, "12:00", 2);
    red.SetPatronNodo("N1", patron);
    std::vector<double> indices;
    for (const char* hora : {"00:00", "12:00"}) {
        SCOPED_TRACE(hora);
        // The hour must be set before the run, and the run must precede both readings below, since
        // the head and the index are taken from its results.
        controladora.SetSimulacionPorDefecto(hora);
        controladora.CalcularDinamico();
        const double H = red.GetValorVariable("NODO", "LGH", "N1");
        indices.push_back(controladora.GetIndiceResiliencia(15));
        // With reservoir head 60, elevation 10 and required pressure 15 the denominator is 35; a
        // head of 42.5 at the junction would give 17.5 / 35 = 0.5.
        EXPECT_NEAR(indices.back(), (H - 10 - 15) / (60 - 10 - 15), 1e-9);
    }
    // The larger demand loses more head in the pipe, so the index at 12:00 is lower. The margin of
    // 0.01 rules out two nearly equal values, as would come from reading the same hour twice.
    EXPECT_GT(indices[0], indices[1] + 0.01);
}

TEST_F(DinamicoPrueba, IndiceDeResilienciaPositivo) {
    RedBasica();
    const double indice = controladora.CalcularIndiceResiliencia(15);
    // Zero would mean no head to spare over the required pressure, and one would mean no head lost
    // on the way.
    EXPECT_GT(indice, 0);
    EXPECT_LT(indice, 1);
}

}  // namespace
