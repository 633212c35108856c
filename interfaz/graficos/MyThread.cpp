/*
 * Each tick works out the pointer's visibility afresh from the time since Iniciar, so a late tick
 * does not shift the rhythm.
 */
#include "interfaz/graficos/MyThread.h"

#include <cmath>

TMyThread::TMyThread(IServicioReloj& Reloj, bool Retenido, int IntervaloMs) : reloj_(Reloj) {
    timer_.setInterval(IntervaloMs);
    connect(&timer_, &QTimer::timeout, this, &TMyThread::Execute);
    if (!Retenido) Iniciar();
}

TMyThread::~TMyThread() { Terminate(); }

void TMyThread::Iniciar() {
    inicio_ = reloj_.Segundos();
    timer_.start();
}

void TMyThread::Execute() {
    const auto serie = serie_.lock();
    if (!serie) return;
    const auto t = static_cast<long long>(std::floor(reloj_.Segundos() - inicio_));
    // Testing for 0 first avoids a division by zero; period 2 shows it during seconds 0, 2 and 4.
    serie->puntero.visible = periodo_ == 0 || t % periodo_ == 0;
}

void TMyThread::Terminate() { timer_.stop(); }
