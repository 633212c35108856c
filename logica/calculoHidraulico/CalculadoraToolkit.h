#pragma once
// Selects the toolkit calculator "EPANET" while the holder lives and the own sparse solver
// again when it goes, whatever happened.
#include "logica/calculoHidraulico/ControlCalculoHidraulico.h"

class TCalculadoraToolkit {
public:
    TCalculadoraToolkit() { TControlCalculoHidraulico::GetInstance().SetCalculator("EPANET"); }
    ~TCalculadoraToolkit() {
        try {
            TControlCalculoHidraulico::GetInstance().SetCalculator("SPARSE_SOLVER");
        } catch (...) {
        }
    }
    TCalculadoraToolkit(const TCalculadoraToolkit&) = delete;
    TCalculadoraToolkit& operator=(const TCalculadoraToolkit&) = delete;
};
