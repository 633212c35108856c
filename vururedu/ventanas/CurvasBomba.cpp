/*
 * Paints two schematic charts from fixed formulas on a unit square, not from the data of a pump.
 * paintEvent draws the axes and the pump curve for both types, then either marks the coefficient C
 * and returns, or adds the system curve and the crossing point. Curva and the markers scale unit
 * values to pixels in the same way, which keeps the markers on the curves when the widget is
 * resized.
 */
#include "vururedu/ventanas/CurvasBomba.h"

#include <QPainter>
#include <QPainterPath>

namespace vururedu {

namespace {

// Curve drawn over Q in [0, 1] with heads in [0, 1], in the plot rectangle.
template <class F>
QPainterPath Curva(const QRectF& area, F altura) {
    QPainterPath camino;
    for (int k = 0; k <= 50; ++k) {
        const double q = k / 50.0;
        // Screen y grows downward, so the height is taken up from the bottom edge: 0 lies on the Q
        // axis and 1 at the top of the plot.
        const QPointF punto(area.left() + q * area.width(), area.bottom() - altura(q) * area.height());
        if (k == 0)
            camino.moveTo(punto);
        else
            camino.lineTo(punto);
    }
    return camino;
}

// Both formulas must stay within 0 and 1 or the line leaves the plot: the pump ends at 0.2 for q =
// 1, and the system rises from 0.25 to 0.8.
double Bomba(double q) { return 0.85 + 0.1 * q - 0.75 * q * q; }
double Sistema(double q) { return 0.25 + 0.55 * q * q; }

}  // namespace

TCurvasBomba::TCurvasBomba(TTipo tipo, QWidget* padre) : QWidget(padre), tipo_(tipo) { setMinimumSize(sizeHint()); }

void TCurvasBomba::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    // At the minimum size of 360 by 230 the plot is 280 by 170 pixels; the margins hold the axis
    // letters.
    const QRectF area(50, 20, width() - 80, height() - 60);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(area.bottomLeft(), area.topLeft());
    p.drawLine(area.bottomLeft(), area.bottomRight());
    p.drawText(QRectF(area.right() - 60, area.bottom() + 4, 60, 18), Qt::AlignRight, "Q");
    p.drawText(QRectF(area.left() - 40, area.top() - 4, 36, 18), Qt::AlignRight, "H");

    p.setPen(QPen(Qt::darkBlue, 2.5));
    p.drawPath(Curva(area, Bomba));
    p.drawText(QRectF(area.left() + 8, area.top() - 2, 240, 18), Qt::AlignLeft,
               tipo_ == TTipo::Coeficientes ? "H = A·Q² + B·Q + C" : "Curva de la bomba");
    if (tipo_ == TTipo::Coeficientes) {
        const double yC = area.bottom() - Bomba(0) * area.height();
        p.setPen(QPen(Qt::darkRed, 1, Qt::DashLine));
        p.drawLine(QPointF(area.left() - 6, yC), QPointF(area.left() + 30, yC));
        p.drawText(QRectF(area.left() - 44, yC - 9, 34, 18), Qt::AlignRight, "C");
        p.setPen(Qt::black);
        p.drawText(QRectF(area.left() + 20, area.bottom() - 44, area.width() - 20, 40), Qt::AlignLeft | Qt::TextWordWrap,
                   "A: curvatura (s²/m⁵), B: pendiente en Q = 0 (s/m²),\nC: altura a caudal nulo (m)");
        return;
    }
    p.setPen(QPen(Qt::darkGreen, 2.5));
    p.drawPath(Curva(area, Sistema));
    p.drawText(QRectF(area.right() - 130, area.top() + 14, 130, 18), Qt::AlignRight, "Curva del sistema");
    // Root of 1.3q² - 0.1q - 0.6 = 0, which is Bomba(q) = Sistema(q), at a height of about 0.534.
    // A change to either formula needs a new q, or the dot leaves the crossing.
    const double q = 0.7189;  // where the two curves above meet
    const QPointF punto(area.left() + q * area.width(), area.bottom() - Sistema(q) * area.height());
    p.setPen(QPen(Qt::red, 1, Qt::DashLine));
    p.drawLine(punto, QPointF(punto.x(), area.bottom()));
    p.drawLine(punto, QPointF(area.left(), punto.y()));
    // Set only after both curves are drawn, because drawPath fills with the current brush and
    // would paint their inside red.
    p.setBrush(Qt::red);
    p.drawEllipse(punto, 4, 4);
    p.drawText(QRectF(punto.x() + 6, punto.y() - 22, 150, 18), Qt::AlignLeft, "Punto de operación");
}

}  // namespace vururedu
