#pragma once
// A network with every element kind, built through the network's editing operations, and
// the process-wide state put back to its start around each test.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "logica/calculoHidraulico/Hidraulica.h"
#include "logica/control/ControlDinamico.h"
#include "logica/control/ControlTiempo.h"
#include "logica/control/ControlVersion.h"
#include "logica/control/Simulacion.h"
#include "logica/red/Patrones.h"
#include "logica/red/Red.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "tests/logica/utilidades/MensajePrueba.h"

// Unions: reservoir E1 (-100, 0) head 50; nodes N1 (0, 0), N2 (100, 0), N3 (100, 100),
// N4 (0, 100); "ENTRADA" tank T1 (200, 0, Z 10) with the pattern given. Arcs: pipes P1 E1-N1,
// P2 N1-N2, P3 N2-N3 (vertices X1, X2), P4 N2-T1, P5 N3-N4; valves V1 VRP N1-N4, V2 VCC N1-N3,
// V3 VPG N4-N2, V4 VRC N3-T1, V5 CHEQUE N4-T1, V6 VBP E1-N4; pump B1 E1-N2. Mark M1.
inline std::unique_ptr<TRed> CrearRedCompleta(TPatron* PatronTanque) {
    auto red = std::make_unique<TRed>("Escenario_Base", TListaOrdenadaFabrica::GetInstance());
    red->AddEmbalseDatos("E1", -100, 0, 0, 50);
    red->AddNodoDatos("N1", 0, 0, 0, 0.01);
    red->AddNodoDatos("N2", 100, 0, 0, 0.02);
    red->AddNodoDatos("N3", 100, 100, 0, 0.005);
    red->AddNodoDatos("N4", 0, 100, 0, 0);
    red->AddTanque("T1", "ENTRADA", 200, 0, 10, PatronTanque);
    red->AddTubo("P1", "E1", "N1", 0.3, 100, 1e-4, 0);
    red->AddTubo("P2", "N1", "N2", 0.2, 100, 1e-4, 0);
    red->AddTubo("P3", "N2", "N3", 0.2, 100, 1e-4, 0);
    red->AddTubo("P4", "N2", "T1", 0.2, 100, 1e-4, 0);
    red->AddTubo("P5", "N3", "N4", 0.15, 100, 1e-4, 0);
    red->AddValvulaCompleta("VRP", "V1", "N1", "N4", 1, 0, 0.2, 2, 1e-4, 0);
    red->AddValvulaEnMitad("VCC", "V2", "N1", "N3", 0.2, 2, 1e-4, 0);
    red->AddValvulaCompleta("VPG", "V3", "N4", "N2", 1, 0, 0.2, 2, 1e-4, 0);
    red->AddValvulaCompleta("VRC", "V4", "N3", "T1", 1, 0, 0.2, 2, 1e-4, 0);
    red->AddValvulaCompleta("CHEQUE", "V5", "N4", "T1", 1, 0, 0.2, 2, 1e-4, 0);
    red->AddValvulaCompleta("VBP", "V6", "E1", "N4", 1, 0, 0.2, 2, 1e-4, 0);
    red->AddBombaCompleta("B1", "E1", "N2", 30, 25, 15, 0.01, 0.02, 0.03, 0.2, 1, 1e-4, 0);
    red->AddVertice("X1", "P3", 120, 50, 0);
    red->AddVertice("X2", "P3", 110, 80, 0);
    red->AddMarca("M1", "Etiqueta", 50, 50);
    return red;
}

class RedCompletaPrueba : public ::testing::Test {
protected:
    RedCompletaPrueba() : patrones(TListaOrdenadaFabrica::GetInstance()) {
        Reiniciar();
        patrones.AddPatron("2", "MEDIO");
        patrones.AddMultiplicador("1", "2", 0, 0.5);
        TControlDinamico::GetInstance().SetPatrones(&patrones);
        red = CrearRedCompleta(&patrones.GetPatron("2"));
    }
    ~RedCompletaPrueba() override { Reiniciar(); }

    static void Reiniciar() {
        TControlDinamico::GetInstance().Reiniciar();
        TSimulacion::GetInstance().Reiniciar();
        TControlTiempo::GetInstance().Reiniciar();
        THidraulica::GetInstance().Reiniciar();
        TControlVersion::GetInstance().Reiniciar();
    }

    TPatrones patrones;
    std::unique_ptr<TRed> red;
};

