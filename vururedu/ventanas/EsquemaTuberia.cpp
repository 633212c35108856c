#include "vururedu/ventanas/EsquemaTuberia.h"

#include <QPainter>
#include <QPainterPath>

namespace vururedu {

namespace {

const QColor kAgua(120, 170, 230);
const QColor kTubo(70, 70, 70);

// Vertical dimension line from the datum to a height, with its symbol.
void Cota(QPainter& p, int x, int yDatum, int y, const QString& simbolo) {
    p.setPen(QPen(Qt::darkRed, 1));
    p.drawLine(x, yDatum, x, y);
    p.drawLine(x - 4, y + 6, x, y);
    p.drawLine(x + 4, y + 6, x, y);
    p.drawText(QRect(x + 3, (y + yDatum) / 2 - 9, 50, 18), Qt::AlignLeft | Qt::AlignVCenter, simbolo);
}

}  // namespace

TEsquemaTuberia::TEsquemaTuberia(TTipo tipo, QWidget* padre) : QWidget(padre), tipo_(tipo) {
    setMinimumSize(sizeHint());
}

void TEsquemaTuberia::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const int yDatum = height() - 22;
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    p.drawLine(8, yDatum, width() - 8, yDatum);
    p.setPen(Qt::darkGray);
    p.drawText(QRect(width() - 70, yDatum + 2, 62, 18), Qt::AlignRight, "Dátum");

    if (tipo_ == TTipo::Comprobacion) {
        const QRect tanque(40, 30, 70, 80);
        p.fillRect(tanque.adjusted(0, 14, 0, 0), kAgua);
        p.setPen(QPen(kTubo, 2));
        p.drawPolyline(QPolygon({tanque.topLeft(), tanque.bottomLeft(), tanque.bottomRight(), tanque.topRight()}));
        Cota(p, 22, yDatum, tanque.top() + 14, "H");
        const QPoint inicio(tanque.right(), tanque.bottom() - 8), fin(width() - 50, yDatum - 38);
        p.setPen(QPen(kTubo, 7, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(inicio, fin);
        Cota(p, fin.x() + 14, yDatum, fin.y(), "z2");
        p.setPen(Qt::black);
        p.drawText(QRect(inicio.x() + 20, inicio.y() - 34, 170, 18), Qt::AlignLeft, "D, Ks, L");
        p.drawText(QRect(inicio.x() + 4, inicio.y() + 6, 40, 18), Qt::AlignLeft, "Km");
        p.drawText(QRect(fin.x() - 40, fin.y() - 26, 40, 18), Qt::AlignRight, "Q →");
        return;
    }
    const QPoint punto1(50, yDatum - 30), bomba(120, yDatum - 30), punto2(width() - 60, 58);
    p.setPen(QPen(kTubo, 7, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(punto1, bomba);
    p.drawLine(bomba, QPoint(bomba.x() + 40, bomba.y()));
    p.drawLine(QPoint(bomba.x() + 40, bomba.y()), punto2);
    p.setPen(QPen(kTubo, 2));
    p.setBrush(QColor(240, 200, 80));
    p.drawEllipse(bomba, 13, 13);
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::black);
    p.drawText(QRect(bomba.x() - 20, bomba.y() + 14, 60, 18), Qt::AlignLeft, "Bomba η");
    p.drawText(QRect(punto1.x() - 30, 28, 150, 18), Qt::AlignLeft, "D, Ks, L, Km, Q");
    p.drawText(QRect(punto1.x() - 16, punto1.y() - 22, 20, 18), Qt::AlignLeft, "1");
    p.drawText(QRect(punto2.x() - 4, punto2.y() - 22, 20, 18), Qt::AlignLeft, "2");
    Cota(p, punto1.x() - 24, yDatum, punto1.y(), "Z1");
    Cota(p, punto2.x() + 20, yDatum, punto2.y(), "Z2");
    p.setPen(QPen(Qt::darkBlue, 1, Qt::DotLine));
    p.drawLine(punto1, QPoint(punto1.x(), punto1.y() - 30));
    p.drawLine(punto2, QPoint(punto2.x(), punto2.y() - 25));
    p.setPen(Qt::darkBlue);
    p.drawText(QRect(punto1.x() + 3, punto1.y() - 34, 30, 18), Qt::AlignLeft, "H1");
    p.drawText(QRect(punto2.x() - 32, punto2.y() - 28, 26, 18), Qt::AlignRight, "H2");
}

}  // namespace vururedu
