#pragma once
// The GUI controller on a new network with the process-wide settings at their start, a map
// scene attached, and a network with every element kind.
#include <gtest/gtest.h>

#include "interfaz/ControlGUI.h"
#include "interfaz/utilidades/ControlColor.h"
#include "interfaz/utilidades/EscenaMapa.h"
#include "logica/control/ValoresPredeterminados.h"
#include "logica/red/ControlVariable.h"
#include "tests/logica/calculoHidraulico/CalculoRedPrueba.h"
#include "tests/logica/utilidades/MensajePrueba.h"

// Whether this process made the controller already (a test of its making needs a fresh process).
inline bool& ControlGUICreado() {
    static bool creado = false;
    return creado;
}

class ControlGUIPrueba : public ::testing::Test {
protected:
    ControlGUIPrueba() : gui((ControlGUICreado() = true, TControlGUI::GetInstance())) {
        Reiniciar();
        gui.NuevaRed();
        gui.InicializarSeries(mapa);
    }
    ~ControlGUIPrueba() override { Reiniciar(); }

    static void Reiniciar() {
        ReiniciarEstadoCalculo();
        TControlVariable::GetInstance().Restablecer();
        TValoresPredeterminados::GetInstance().Reiniciar();
        TControlColor::GetInstance().Reiniciar();
        TControlGUI::GetInstance().RestablecerPresentacion();
    }

    // Reservoir E1 (0, 0) head 100 feeding N1 (100, 0), N2 (200, 0), N3 (200, 100), N4 (0, 100); tank K1
    // (300, 0). Pipes T1 E1-N1, T2 N1-N2, T4 N2-K1, and T3 stored from N3 to N2 through the
    // vertices X1 (230, 90), X2 (250, 60), X3 (250, 30), whose flow runs against it. Check valve
    // V1 N1-N4, pump B1 E1-N4, mark M1 "Texto" at (100, 150).
    void RedCompleta() {
        gui.AddEmbalse("E1", false, 0, 0, 90, 100);
        gui.AddNodo("N1", false, 100, 0, 10, 1);
        gui.AddNodo("N2", false, 200, 0, 20, 1);
        gui.AddNodo("N3", false, 200, 100, 30, 1);
        gui.AddNodo("N4", false, 0, 100, 10, 1);
        gui.AddTanque("K1", "COMPENSACION", 300, 0, 40, false);
        gui.AddTubo("T1", "E1", "N1", 0.3, 100, 0.0001, 0, false);
        gui.AddTubo("T2", "N1", "N2", 0.2, 100, 0.0001, 0, false);
        gui.AddTubo("T3", "N3", "N2", 0.2, 150, 0.0001, 0, false);
        gui.AddTubo("T4", "N2", "K1", 0.2, 100, 0.0001, 0, false);
        gui.AddVertice("X1", "T3", 230, 90, 21);
        gui.AddVertice("X2", "T3", 250, 60, 22);
        gui.AddVertice("X3", "T3", 250, 30, 23);
        gui.AddValvulaNueva("CHEQUE", "V1", "N1", "N4", 0.2, 100, 0.0001, 0, false);
        gui.AddBombaTubo("B1", "E1", "N4", 30, 25, 15, 5, 10, 15, 0.2, 10, 0.0001, 0);
        gui.AddMarca("M1", "Texto", 100, 150);
    }

    // Reservoir R (head 100 m) feeding the loop N1-N2-N3-N4 of junctions at elevation 10 m, each
    // taking 10 L/s; pipes of 0.3 m, 100 m long. With a pump P from R to N3.
    void RedMalla(bool ConBomba = false) {
        gui.AddEmbalse("R", false, 0, 0, 50, 100);
        const char* nodos[] = {"N1", "N2", "N3", "N4"};
        const double x[] = {100, 200, 200, 100}, y[] = {0, 0, 100, 100};
        for (int i = 0; i < 4; ++i) gui.AddNodo(nodos[i], false, x[i], y[i], 10, 0.01);
        gui.AddTubo("T0", "R", "N1", 0.3, 100, 0.0001, 0, false);
        for (int i = 0; i < 4; ++i)
            gui.AddTubo("T" + std::to_string(i + 1), nodos[i], nodos[(i + 1) % 4], 0.3, 100, 0.0001, 0, false);
        if (ConBomba) gui.AddBombaTubo("P", "R", "N3", 30, 25, 15, 0.005, 0.01, 0.015, 0.3, 10, 0.0001, 0);
    }
    int NumeroTubos() { return gui.GetListaIDTubosSimples()->Count(); }

    TControlGUI& gui;
    TEscenaMapa mapa;
};
