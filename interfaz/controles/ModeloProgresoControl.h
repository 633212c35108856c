#pragma once
// Progress models that mirror the step counter on a visible control the form owns: the control
// shows the completed steps (one less than the counter), limited to its maximum. The control
// may be absent or go away first; then only the counter moves.
#include <QPointer>
#include <QProgressBar>
#include <QSlider>
#include <algorithm>

#include "logica/utilidades/ModeloProgresoProceso.h"

template <class Control>
class TModeloProgresoControl : public TModeloProgresoProceso {
public:
    explicit TModeloProgresoControl(Control* control) : control_(control) {}

    void Avanzar() override {
        TModeloProgresoProceso::Avanzar();
        if (control_) control_->setValue(std::max(control_->value(), control_->minimum()) + 1);
    }

    void Reiniciar() override {
        TModeloProgresoProceso::Reiniciar();
        if (control_) control_->setValue(0);
    }

private:
    QPointer<Control> control_;
};

class TModeloProgresoProgressBar : public TModeloProgresoControl<QProgressBar> {
public:
    using TModeloProgresoControl::TModeloProgresoControl;
};

class TModeloProgresoTrackBar : public TModeloProgresoControl<QSlider> {
public:
    using TModeloProgresoControl::TModeloProgresoControl;
};
