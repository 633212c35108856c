/*
 * Turns a left-button drag into small rotations of the scene, with arrastre_ serving both as the
 * last mouse position and as the sign that a drag is under way.
 */
#include "interfaz/graficos/Chart3D.h"

Chart3D::Chart3D(QWidget* Padre) : TGraficoEscena(escena_, Padre) {}

void Chart3D::mousePressEvent(QMouseEvent* evento) {
    if (escena_.arrastreGira && evento->button() == Qt::LeftButton) arrastre_ = evento->position();
    TGraficoEscena::mousePressEvent(evento);
}

void Chart3D::mouseMoveEvent(QMouseEvent* evento) {
    if (arrastre_) {
        const QPointF ahora = evento->position();
        // Turns by the step since the last move, not since the press: x going 10, 14, 20 gives 4,
        // then 6.
        escena_.Girar(ahora.x() - arrastre_->x(), ahora.y() - arrastre_->y());
        arrastre_ = ahora;
        update();
    }
    TGraficoEscena::mouseMoveEvent(evento);
}

void Chart3D::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton) arrastre_.reset();
    TGraficoEscena::mouseReleaseEvent(evento);
}
