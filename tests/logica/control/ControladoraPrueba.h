#pragma once
// The application controller on a new network, with the process-wide clock, settings,
// catalogue, defaults and calculators back at their start; a calculator that records what it
// sees of the network during a run; and the small networks the tests run.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/calculoHidraulico/CalculoHidraulicoGenerico.h"
#include "logica/calculoHidraulico/Resiliencia.h"
#include "logica/control/ControlEstado.h"
#include "logica/control/Controladora.h"
#include "logica/control/ValoresPredeterminados.h"
#include "logica/diseno/Costo.h"
#include "logica/grupos/Calibra.h"
#include "logica/red/ControlRed.h"
#include "logica/red/ControlVariable.h"
#include "logica/red/Red.h"
#include "logica/red/Tubo.h"
#include "tests/logica/calculoHidraulico/CalculoRedPrueba.h"
#include "tests/logica/utilidades/MensajePrueba.h"

// Records the links of the network at every run and gives 3 iterations a run. Flows set in
// Caudales are written to the links on the first run; AlCalcular, when set, runs at every run.
class TCalculadoraGrabadora : public TCalculoHidraulicoGenerico {
public:
    TCalculadoraGrabadora() : TCalculoHidraulicoGenerico("GRABADORA") {}

    int Calcular(int Modo, TRed& Red, TEcuacionFriccionGenerica&) override {
        modos.push_back(Modo);
        std::set<std::string> ids;
        TListaGenerica& tubos = Red.GetListaTubos();
        for (int i = 1; i <= tubos.Count(); ++i) ids.insert(tubos.MoveTo(i)->GetID());
        enlaces.push_back(ids);
        if (enlaces.size() == 1)
            for (const auto& [id, q] : caudales) Red.GetTubo(id)->SetCaudal(0, q);
        if (alCalcular) alCalcular(Red);
        return 3;
    }

    std::vector<std::pair<std::string, double>> caudales;
    std::function<void(TRed&)> alCalcular;
    std::vector<int> modos;
    std::vector<std::set<std::string>> enlaces;
};

class ControladoraPrueba : public ::testing::Test {
protected:
    ControladoraPrueba() : controladora(TControladora::GetInstance()), red(TControlRed::GetInstance()) {
        Reiniciar();
        controladora.NuevaRed();
    }
    ~ControladoraPrueba() override { Reiniciar(); }

    static void Reiniciar() {
        ReiniciarEstadoCalculo();
        TControlVariable::GetInstance().Restablecer();
        TValoresPredeterminados::GetInstance().Reiniciar();
        TCosto::GetInstance().Reiniciar();
    }

    // The recording calculator, with nothing recorded, selected for the next runs. It lives as
    // long as the registry that keeps it.
    TCalculadoraGrabadora& Grabadora() {
        static TCalculadoraGrabadora grabadora;
        grabadora = TCalculadoraGrabadora();
        TControlCalculoHidraulico::GetInstance().RegistrarCalculadora(grabadora);
        controladora.SetCalculator("GRABADORA");
        return grabadora;
    }

    // Reservoir E1 (Z 50, head 60) feeding N1 (Z 10); N2 (Z 20) and N3 (Z 30) along a line of
    // 100 m pipes T1 E1-N1, T2 N1-N2, T3 N2-N3 of 0.2 m.
    void RedBasica() {
        red.AddEmbalse("E1", 0, 100, 50, 60);
        red.AddNodo("N1", 0, 0, 10, 1);
        red.AddNodo("N2", 100, 0, 20, 1);
        red.AddNodo("N3", 200, 0, 30, 1);
        red.AddTubo("T1", "E1", "N1", 0.2, 100, 0.0001, 0);
        red.AddTubo("T2", "N1", "N2", 0.2, 100, 0.0001, 0);
        red.AddTubo("T3", "N2", "N3", 0.2, 100, 0.0001, 0);
    }

    std::set<std::string> Enlaces() {
        std::set<std::string> ids;
        TListaGenerica& tubos = red.GetRed().GetListaTubos();
        for (int i = 1; i <= tubos.Count(); ++i) ids.insert(tubos.MoveTo(i)->GetID());
        return ids;
    }

    TTubo& Tubo(const std::string& ID) { return *red.GetRed().GetTubo(ID); }

    TControladora& controladora;
    TControlRed& red;
};
