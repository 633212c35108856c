#pragma once
// The 3D chart widget: paints its 3D scene back to front; a drag with the left button turns the
// view when the scene allows it. Every mouse event is passed on.
#include <optional>

#include "interfaz/graficos/GraficoEscena.h"
#include "interfaz/utilidades/Escena3D.h"

class Chart3D : public TGraficoEscena {
    Q_OBJECT
public:
    explicit Chart3D(QWidget* Padre = nullptr);

    TEscena3D& Escena() { return escena_; }
    const TEscena3D& Escena() const { return escena_; }

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    TEscena3D escena_;
    std::optional<QPointF> arrastre_;
};
