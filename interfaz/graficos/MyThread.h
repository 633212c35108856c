#pragma once
// The blinker of a point series: a timer of the interface thread (never a thread) that, at each
// tick, shows the series' pointer during the whole seconds that are a multiple of the period and
// hides it during the others. It only refers to the series: a series that is gone is left alone.
#include <QObject>
#include <QTimer>
#include <memory>

#include "interfaz/servicios/ServicioReloj.h"
#include "interfaz/utilidades/Intermitencia.h"
#include "interfaz/utilidades/SerieGrafica.h"

class TMyThread : public QObject, public IIntermitencia {
    Q_OBJECT
public:
    // Unless held, the blinking starts at once: the clock starts and the ticks begin.
    TMyThread(IServicioReloj& Reloj, bool Retenido, int IntervaloMs = 100);
    // Stops the ticks; the series is not touched.
    ~TMyThread() override;

    // Takes effect at the next tick.
    void SetSerie(std::weak_ptr<TSeriePuntos> Serie) override { serie_ = std::move(Serie); }
    // Takes effect at the next tick; the clock is not restarted. A negative period acts as its
    // absolute value; 0 keeps the pointer shown.
    void SetPeriodo(int Periodo) override { periodo_ = Periodo; }
    // Starts a held blinker.
    void Iniciar();
    // One tick.
    void Execute();
    // No tick runs after it.
    void Terminate() override;
    bool Activo() const { return timer_.isActive(); }

private:
    IServicioReloj& reloj_;
    QTimer timer_;
    std::weak_ptr<TSeriePuntos> serie_;
    int periodo_ = 0;
    double inicio_ = 0;
};
