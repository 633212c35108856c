#pragma once
// The automatic turning of a 3D chart: every interval a timer of the interface thread adds the
// step to the chart's rotation ("Rotación") or elevation ("Elevación") angle and repaints it.
#include <QObject>
#include <QTimer>
#include <string>

class Chart3D;

class TRotacion : public QObject {
    Q_OBJECT
public:
    // Stopped, interval 10 ms, step 2 degrees.
    explicit TRotacion(std::string Modo, QObject* Padre = nullptr);

    void SetChart(Chart3D* Chart) { chart_ = Chart; }
    void SetIntervalo(int Milisegundos) { timer_.setInterval(Milisegundos); }
    int GetIntervalo() const { return timer_.interval(); }
    void SetPaso(int Grados) { paso_ = Grados; }
    int GetPaso() const { return paso_; }
    void Iniciar() { timer_.start(); }
    void Detener() { timer_.stop(); }
    bool GetActiva() const { return timer_.isActive(); }
    // One step, as a tick of the timer does.
    void Paso();

private:
    std::string modo_;
    Chart3D* chart_ = nullptr;
    int paso_ = 2;
    QTimer timer_;
};
