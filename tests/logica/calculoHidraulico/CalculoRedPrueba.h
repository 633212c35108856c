/*
 * Gives each hydraulic test a known starting point and short ways to run a network and read it
 * back. The clock, settings, formulas and calculators are singletons shared by the whole test
 * process, so the fixture resets them both before and after the test body. A test takes a network
 * from NuevaRed, adds its elements, calls Calcular and then reads node and pipe values from that
 * same network, which is where the solver leaves its results.
 */
#pragma once
// Networks for the calculator tests, built through TRed's editing operations, with the
// process-wide clock, settings, formulas and calculator registry back at their start.
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "logica/calculoHidraulico/CalculoGauss.h"
#include "logica/calculoHidraulico/CalculoSparseSolver.h"
#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"
#include "logica/calculoHidraulico/Hidraulica.h"
#include "logica/control/ControlDinamico.h"
#include "logica/control/ControlTiempo.h"
#include "logica/control/ControlVersion.h"
#include "logica/control/Simulacion.h"
#include "logica/red/Bomba.h"
#include "logica/red/Embalse.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/red/Tanque.h"
#include "logica/red/Valvula.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"

// Clock, formulas, settings and calculators back at their start.
inline void ReiniciarEstadoCalculo() {
    TSimulacion::GetInstance().Reiniciar();
    TControlTiempo::GetInstance().Reiniciar();
    TControlDinamico::GetInstance().Reiniciar();
    THidraulica::GetInstance().Reiniciar();
    TControlVersion::GetInstance().Reiniciar();
    TControlCalculoHidraulico::GetInstance().Reiniciar();
    TCalculoGauss::GetInstance().Reiniciar();
    TCalculoSparseSolver::GetInstance().Reiniciar();
}

class CalculoRedPrueba : public ::testing::Test {
protected:
    CalculoRedPrueba() { Reiniciar(); }
    // Runs after the members of derived fixtures are gone, so a test's selections do not reach a
    // test that uses another fixture.
    ~CalculoRedPrueba() override { Reiniciar(); }

    static void Reiniciar() { ReiniciarEstadoCalculo(); }

    static std::unique_ptr<TRed> NuevaRed() {
        return std::make_unique<TRed>("Escenario_Base", TListaOrdenadaFabrica::GetInstance());
    }

    // Steady run with the calculator and equation named.
    static int Calcular(TRed& Red, const std::string& Calculadora, const std::string& Ecuacion = "DARCY-WEISSBACH") {
        auto& registro = TControlCalculoHidraulico::GetInstance();
        // Both selections stay in the registry after the call; a later run in the same test uses
        // them until they are changed or reset.
        registro.SetCalculator(Calculadora);
        registro.SetEcuacion(Ecuacion);
        return registro.Calcular(0, Red);
    }

    static double LGH(TRed& Red, const std::string& Nodo) { return Red.GetNodo(Nodo)->GetValor("LGH"); }
    static double Caudal(TRed& Red, const std::string& Tubo) { return Red.GetTubo(Tubo)->GetCaudal(); }
};
