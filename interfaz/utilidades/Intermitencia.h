#pragma once
// What the GUI controller asks of a blinker of its search marker: the series to blink, the
// period, and stopping. The window library makes one on a timer of the interface thread.
#include <functional>
#include <memory>

#include "interfaz/utilidades/SerieGrafica.h"

class IIntermitencia {
public:
    virtual ~IIntermitencia() = default;
    // Takes effect at the next tick; the blinker only refers to the series.
    virtual void SetSerie(std::weak_ptr<TSeriePuntos> Serie) = 0;
    // Takes effect at the next tick; the clock is not restarted.
    virtual void SetPeriodo(int Periodo) = 0;
    // No tick runs after it.
    virtual void Terminate() = 0;
};

// Makes a blinker whose clock starts now.
using TCreadorIntermitencia = std::function<std::unique_ptr<IIntermitencia>()>;
