/*
 * Draws one of five schematic pictures with QPainter. A paint event clears the background, draws
 * the datum line and passes the painter on to the routine chosen by the type given at
 * construction. The routines share the height of that datum and the Cota helper for dimension
 * lines. Positions mix fixed offsets with the current width and height, so the pictures stretch
 * with the widget but need its minimum size. Drawing order matters throughout, since later shapes
 * cover earlier ones.
 */
#include "vururedu/ventanas/EsquemaTuberia.h"

#include <QPainter>
#include <QPainterPath>
#include <map>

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

// The minimum of 320 x 190 keeps the fixed offsets of the drawings from overlapping or leaving the
// widget.
TEsquemaTuberia::TEsquemaTuberia(TTipo tipo, QWidget* padre) : QWidget(padre), tipo_(tipo) {
    setMinimumSize(sizeHint());
}

void TEsquemaTuberia::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    // Leaves 22 pixels below the line for its label; at the minimum height of 190 the datum is at
    // 168.
    const int yDatum = height() - 22;
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    p.drawLine(8, yDatum, width() - 8, yDatum);
    p.setPen(Qt::darkGray);
    p.drawText(QRect(width() - 70, yDatum + 2, 62, 18), Qt::AlignRight, "Dátum");

    using TPintura = void (TEsquemaTuberia::*)(QPainter&, int);
    // Each type needs its entry: at() throws std::out_of_range for a missing one, and an exception
    // must not leave a Qt event handler. A new TTipo value therefore goes here as well.
    static const std::map<TTipo, TPintura> kPinturas{{TTipo::Comprobacion, &TEsquemaTuberia::PintarComprobacion},
                                                     {TTipo::Potencia, &TEsquemaTuberia::PintarPotencia},
                                                     {TTipo::Serie, &TEsquemaTuberia::PintarSerie},
                                                     {TTipo::Paralelo, &TEsquemaTuberia::PintarParalelo},
                                                     {TTipo::RedAbierta, &TEsquemaTuberia::PintarRedAbierta}};
    (this->*kPinturas.at(tipo_))(p, yDatum);
}

// The water starts 14 pixels below the rim, and H is measured to that same level, so both offsets
// must change together. The polyline runs down, across and up, which leaves the tank open at the
// top. At the minimum size the pipe falls from (109, 101) to (270, 130), as right() and bottom()
// of a QRect are one less than position plus size.
void TEsquemaTuberia::PintarComprobacion(QPainter& p, int yDatum) {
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
}

// Point 1 and the pump hang from the datum, while point 2 keeps a fixed height of 58 from the top.
// At the minimum size the pipe runs level at 138 until x = 160 and then climbs to (260, 58).
void TEsquemaTuberia::PintarPotencia(QPainter& p, int yDatum) {
    const QPoint punto1(50, yDatum - 30), bomba(120, yDatum - 30), punto2(width() - 60, 58);
    p.setPen(QPen(kTubo, 7, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(punto1, bomba);
    p.drawLine(bomba, QPoint(bomba.x() + 40, bomba.y()));
    p.drawLine(QPoint(bomba.x() + 40, bomba.y()), punto2);
    p.setPen(QPen(kTubo, 2));
    p.setBrush(QColor(240, 200, 80));
    // Painted after the pipe so that the filled circle covers it. The brush is then removed, or
    // later closed shapes would be filled too.
    p.drawEllipse(bomba, 13, 13);
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::black);
    p.drawText(QRect(bomba.x() - 20, bomba.y() + 14, 60, 18), Qt::AlignLeft, "Bomba η");
    p.drawText(QRect(punto1.x() - 30, 28, 150, 18), Qt::AlignLeft, "D, Ks, L, Km, Q");
    p.drawText(QRect(punto1.x() - 16, punto1.y() - 22, 20, 18), Qt::AlignLeft, "1");
    p.drawText(QRect(punto2.x() - 4, punto2.y() - 22, 20, 18), Qt::AlignLeft, "2");
    Cota(p, punto1.x() - 24, yDatum, punto1.y(), "Z1");
    Cota(p, punto2.x() + 20, yDatum, punto2.y(), "Z2");
    // The dotted lines show the head standing above each point, apart from the elevations Z1 and
    // Z2 measured from the datum.
    p.setPen(QPen(Qt::darkBlue, 1, Qt::DotLine));
    p.drawLine(punto1, QPoint(punto1.x(), punto1.y() - 30));
    p.drawLine(punto2, QPoint(punto2.x(), punto2.y() - 25));
    p.setPen(Qt::darkBlue);
    p.drawText(QRect(punto1.x() + 3, punto1.y() - 34, 30, 18), Qt::AlignLeft, "H1");
    p.drawText(QRect(punto2.x() - 32, punto2.y() - 28, 26, 18), Qt::AlignRight, "H2");
}

void TEsquemaTuberia::PintarSerie(QPainter& p, int yDatum) {
    const QRect tanque(20, 30, 54, 70);
    p.fillRect(tanque.adjusted(0, 12, 0, 0), kAgua);
    p.setPen(QPen(kTubo, 2));
    p.drawPolyline(QPolygon({tanque.topLeft(), tanque.bottomLeft(), tanque.bottomRight(), tanque.topRight()}));
    // A third of the width right of the tank, less a margin of 30. At 320 wide this is (320 - 73 -
    // 30) / 3 = 72, the remainder being dropped, so the joints fall at 145, 217 and 289.
    const int y = yDatum - 40, tramo = (width() - tanque.right() - 30) / 3;
    for (int i = 0; i < 3; ++i) {
        const int x0 = tanque.right() + i * tramo, x1 = x0 + tramo;
        // Pens of 9, 7 and 5 pixels make the diameters shrink along the line. Another pipe would
        // need a new formula, as the width soon reaches zero.
        p.setPen(QPen(kTubo, 9 - 2 * i, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(x0, y, x1, y);
        p.setPen(Qt::black);
        p.drawText(QRect(x0, y - 28, tramo, 18), Qt::AlignCenter, QString("D%1, L%1").arg(i + 1));
        p.setPen(QPen(Qt::darkBlue, 1));
        p.drawLine(x1, y + 4, x1, y + 24);
        p.drawLine(x1 - 4, y + 18, x1, y + 24);
        p.drawLine(x1 + 4, y + 18, x1, y + 24);
        p.drawText(QRect(x1 - 20, y + 24, 40, 16), Qt::AlignCenter, QString("q%1").arg(i + 1));
    }
    Cota(p, 10, yDatum, tanque.top() + 12, "H");
}

// The three pipes share both end points and separate by 50 pixels up or down, with pens of 7, 5
// and 3. At the minimum size they run at heights 38, 88 and 138, which leaves room above the first
// for its label.
void TEsquemaTuberia::PintarParalelo(QPainter& p, int yDatum) {
    const QPoint inicio(50, yDatum - 80), fin(width() - 50, yDatum - 80);
    const int separaciones[] = {-50, 0, 50};
    for (int i = 0; i < 3; ++i) {
        const int dy = separaciones[i];
        p.setPen(QPen(kTubo, 7 - 2 * i, Qt::SolidLine, Qt::FlatCap));
        const QPoint a(inicio.x() + 40, inicio.y() + dy), b(fin.x() - 40, fin.y() + dy);
        p.drawPolyline(QPolygon({inicio, a, b, fin}));
        p.setPen(Qt::black);
        p.drawText(QRect(a.x(), a.y() - 20, b.x() - a.x(), 18), Qt::AlignCenter, QString("Tubería %1").arg(i + 1));
    }
    // The end points come after the pipes to hide where the three lines meet.
    p.setPen(QPen(kTubo, 2));
    p.setBrush(kAgua);
    p.drawEllipse(inicio, 6, 6);
    p.drawEllipse(fin, 6, 6);
    p.setBrush(Qt::NoBrush);
    Cota(p, inicio.x() - 26, yDatum, inicio.y(), "H1");
    Cota(p, fin.x() + 14, yDatum, fin.y(), "H2");
}

// Node positions follow the width in whole numbers: 320 gives 320 * 2 / 5 = 128 and 320 * 3 / 4 =
// 240. Multiplying before dividing matters, because 2 / 5 alone would be 0.
void TEsquemaTuberia::PintarRedAbierta(QPainter& p, int yDatum) {
    const QPoint nodo1(width() * 2 / 5, yDatum - 70), nodo2(width() * 3 / 4, yDatum - 45);
    struct Embalse {
        QPoint nodo;
        QPoint lugar;
    };
    // The order sets the labels E1 to E5, and the first one is the feeding reservoir. Three hang
    // from node 1 and two from node 2.
    const Embalse embalses[] = {{nodo1, {34, 34}},
                                {nodo1, {nodo1.x() - 20, yDatum - 16}},
                                {nodo1, {nodo1.x() + 40, 30}},
                                {nodo2, {width() - 34, 40}},
                                {nodo2, {nodo2.x() - 10, yDatum - 8}}};
    p.setPen(QPen(kTubo, 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(nodo1, nodo2);
    // Pipes go first, in a loop of their own, so that the tanks and the node circles drawn
    // afterwards cover their ends.
    for (const Embalse& e : embalses) p.drawLine(e.nodo, e.lugar);
    int numero = 1;
    for (const Embalse& e : embalses) {
        const QRect tanque(e.lugar.x() - 14, e.lugar.y() - 14, 28, 18);
        p.fillRect(tanque.adjusted(0, 5, 0, 0), kAgua);
        p.setPen(QPen(kTubo, 2));
        p.drawPolyline(QPolygon({tanque.topLeft(), tanque.bottomLeft(), tanque.bottomRight(), tanque.topRight()}));
        p.setPen(Qt::black);
        p.drawText(QRect(tanque.left() - 8, tanque.top() - 16, 50, 16), Qt::AlignLeft, QString("E%1").arg(numero++));
    }
    p.setPen(QPen(kTubo, 2));
    p.setBrush(Qt::white);
    for (const QPoint& nodo : {nodo1, nodo2}) p.drawEllipse(nodo, 7, 7);
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::black);
    p.drawText(QRect(nodo1.x() + 8, nodo1.y() + 2, 60, 16), Qt::AlignLeft, "Nodo 1");
    p.drawText(QRect(nodo2.x() + 8, nodo2.y() + 2, 60, 16), Qt::AlignLeft, "Nodo 2");
}

}  // namespace vururedu
