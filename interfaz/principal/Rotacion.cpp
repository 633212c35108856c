/*
 * Adds a fixed step to one angle of the chart's scene on each tick; without a chart Paso does
 * nothing, and an unknown mode only repaints.
 */
#include "interfaz/principal/Rotacion.h"

#include "interfaz/graficos/Chart3D.h"

TRotacion::TRotacion(std::string Modo, QObject* Padre) : QObject(Padre), modo_(std::move(Modo)) {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &TRotacion::Paso);
}

void TRotacion::Paso() {
    if (chart_ == nullptr) return;
    if (modo_ == "Rotación")
        chart_->Escena().rotacion += paso_;
    else if (modo_ == "Elevación")
        chart_->Escena().elevacion += paso_;
    chart_->update();
}
