#pragma once
// The pictures of the pump help windows: the pump curve H = A Q^2 + B Q + C with its
// coefficients, or the pump curve crossing the system curve at the operating point.
#include <QWidget>

namespace vururedu {

class TCurvasBomba : public QWidget {
    Q_OBJECT
public:
    enum class TTipo {
        Coeficientes,  // what A, B and C are
        Operacion,     // where the pump meets the system
    };

    TCurvasBomba(TTipo tipo, QWidget* padre);
    QSize sizeHint() const override { return {360, 230}; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    TTipo tipo_;
};

}  // namespace vururedu
