#pragma once
// Makes a network the controller's current one for a while: the network current before comes
// back on Volver and, at the latest, when the holder goes, whatever happened.
#include <memory>
#include <utility>

#include "logica/red/ControlRed.h"

class TRedActual {
public:
    TRedActual(TControlRed& Control, std::shared_ptr<TRed> Red)
        : control_(Control), anterior_(Control.GetRedCompartida()) {
        control_.SetRed(std::move(Red));
    }
    ~TRedActual() {
        try {
            Volver();
        } catch (...) {
        }
    }
    TRedActual(const TRedActual&) = delete;
    TRedActual& operator=(const TRedActual&) = delete;

    void Volver() {
        if (control_.GetRedCompartida() != anterior_) control_.SetRed(anterior_);
    }

private:
    TControlRed& control_;
    std::shared_ptr<TRed> anterior_;
};
