/*
 * Paints the map in layers and runs the zoom band, whose start corner, bandaDesde_, also tells
 * that a drag is under way. The press sets both corners, each move shifts the second, and the left
 * release hands them to the scene as a zoom and clears the band.
 */
#include "interfaz/graficos/ChartVisualizacion.h"

#include <QPainter>

ChartVisualizacion::ChartVisualizacion(QWidget* Padre) : TGraficoEscena(escena_, Padre) {}

void ChartVisualizacion::Pintar(QPainter& Pintor) const {
    const TRectanguloPixel a = escena_.AreaGrafico();
    Pintor.save();
    Pintor.setClipRect(QRectF(a.izquierda, a.arriba, a.ancho, a.alto));
    escena_.Primitivas(primitivas_);
    PintarPrimitivas(Pintor, primitivas_);
    Pintor.restore();
    // Axes and legends come after restore(), because the clip to the plot area would cut off
    // whatever lies outside it.
    PintarPrimitivas(Pintor, escena_.PrimitivasEjes());
    PintarPrimitivas(Pintor, escena_.PrimitivasLeyendas());
    if (bandaDesde_) {
        Pintor.setPen(QPen(Qt::black, 1, Qt::DashLine));
        Pintor.setBrush(Qt::NoBrush);
        // Dragging up or left would give a negative width or height, which normalized() turns
        // round.
        Pintor.drawRect(QRectF(*bandaDesde_, bandaHasta_).normalized());
    }
}

// Listeners hear the press first, so they may allow or forbid the band of this click.
void ChartVisualizacion::mousePressEvent(QMouseEvent* evento) {
    TGraficoEscena::mousePressEvent(evento);
    if (escena_.zoomRectanguloActivo && evento->button() == Qt::LeftButton)
        bandaDesde_ = bandaHasta_ = evento->position();
}

void ChartVisualizacion::mouseMoveEvent(QMouseEvent* evento) {
    if (bandaDesde_) {
        bandaHasta_ = evento->position();
        update();
    }
    TGraficoEscena::mouseMoveEvent(evento);
}

void ChartVisualizacion::mouseReleaseEvent(QMouseEvent* evento) {
    if (bandaDesde_ && evento->button() == Qt::LeftButton) {
        const QPointF hasta = evento->position();
        escena_.ZoomRectangulo({bandaDesde_->x(), bandaDesde_->y()}, {hasta.x(), hasta.y()});
        bandaDesde_.reset();
        update();
    }
    TGraficoEscena::mouseReleaseEvent(evento);
}
