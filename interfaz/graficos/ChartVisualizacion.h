#pragma once
// The plan chart widget: paints its map scene (series clipped to the plot area, then the axes)
// and, when the scene allows it, zooms to a rubber band dragged with the left button. Every
// mouse event is passed on; a press before the band starts, so a listener may forbid it.
#include <QPoint>
#include <optional>
#include <vector>

#include "interfaz/graficos/GraficoEscena.h"
#include "interfaz/utilidades/EscenaMapa.h"

class ChartVisualizacion : public TGraficoEscena {
    Q_OBJECT
public:
    explicit ChartVisualizacion(QWidget* Padre = nullptr);

    TEscenaMapa& Escena() { return escena_; }
    const TEscenaMapa& Escena() const { return escena_; }

protected:
    void Pintar(QPainter& Pintor) const override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    TEscenaMapa escena_;
    // Kept from paint to paint for its room.
    mutable std::vector<TPrimitiva> primitivas_;
    std::optional<QPointF> bandaDesde_;
    QPointF bandaHasta_;
};
