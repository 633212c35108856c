#pragma once
// A square panel showing one colour; a click opens the colour dialog at that colour and gives the
// panel the colour accepted.
#include <QFrame>

#include "interfaz/servicios/ServicioDialogos.h"

class TPanelColor : public QFrame {
    Q_OBJECT
public:
    TPanelColor(IServicioDialogos& dialogos, QWidget* duenio);

    TColor GetColor() const { return color_; }
    void SetColor(TColor Color);
    // The click: the colour dialog at the panel's colour; a colour accepted becomes the panel's.
    void ElegirColor();

signals:
    // The user accepted a colour in the dialog.
    void colorElegido(TColor Color);

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    IServicioDialogos& dialogos_;
    TColor color_ = kColorBlanco;
};
