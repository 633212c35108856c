#pragma once
// The picture of the problem a single-pipe calculator solves, drawn with its symbols.
#include <QWidget>

namespace vururedu {

class TEsquemaTuberia : public QWidget {
    Q_OBJECT
public:
    enum class TTipo {
        Comprobacion,  // a tank drives the flow through the pipe down to the arrival point
        Potencia,      // a pump lifts the flow from point 1 to point 2
    };

    TEsquemaTuberia(TTipo tipo, QWidget* padre);
    QSize sizeHint() const override { return {320, 190}; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    TTipo tipo_;
};

}  // namespace vururedu
