#pragma once
// The picture of the problem a calculator solves, drawn with its symbols.
#include <QWidget>

class QPainter;

namespace vururedu {

class TEsquemaTuberia : public QWidget {
    Q_OBJECT
public:
    enum class TTipo {
        Comprobacion,  // a tank drives the flow through the pipe down to the arrival point
        Potencia,      // a pump lifts the flow from point 1 to point 2
        Serie,         // pipes one after another, an outflow leaving at each joint
        Paralelo,      // pipes side by side between the same two points
        RedAbierta,    // nodes joined to reservoirs and to one another, the first reservoir feeding
    };

    TEsquemaTuberia(TTipo tipo, QWidget* padre);
    QSize sizeHint() const override { return {320, 190}; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void PintarComprobacion(QPainter& p, int yDatum);
    void PintarPotencia(QPainter& p, int yDatum);
    void PintarSerie(QPainter& p, int yDatum);
    void PintarParalelo(QPainter& p, int yDatum);
    void PintarRedAbierta(QPainter& p, int yDatum);

    TTipo tipo_;
};

}  // namespace vururedu
