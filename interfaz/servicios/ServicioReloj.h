#pragma once
// The clock as seen by the windows: a steady count of seconds for timings and blinking, and the
// local date and time for logs. Tests put in a scripted clock that moves only when told.
#include <QElapsedTimer>

struct TFechaHora {
    int anio = 2000, mes = 1, dia = 1;
    int hora = 0, minuto = 0, segundo = 0;
};

class IServicioReloj {
public:
    virtual ~IServicioReloj() = default;
    // Seconds from an arbitrary start; never goes back.
    virtual double Segundos() = 0;
    virtual TFechaHora Ahora() = 0;
};

class TServicioRelojQt : public IServicioReloj {
public:
    TServicioRelojQt() { cronometro_.start(); }
    double Segundos() override { return cronometro_.nsecsElapsed() / 1e9; }
    TFechaHora Ahora() override;

private:
    QElapsedTimer cronometro_;
};

class TServicioRelojGuion : public IServicioReloj {
public:
    double Segundos() override { return segundos_; }
    TFechaHora Ahora() override { return ahora_; }

    void Avanzar(double Segundos) { segundos_ += Segundos; }
    void FijarAhora(const TFechaHora& Ahora) { ahora_ = Ahora; }

private:
    double segundos_ = 0;
    TFechaHora ahora_;
};
