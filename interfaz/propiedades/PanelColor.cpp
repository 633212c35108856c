/*
 * Paints the stored colour as the frame's background and swaps it for the one accepted in the
 * dialog; colorElegido reports only that choice, not a direct SetColor call.
 */
#include "interfaz/propiedades/PanelColor.h"

#include <QMouseEvent>

#include "interfaz/graficos/GraficoEscena.h"

TPanelColor::TPanelColor(IServicioDialogos& dialogos, QWidget* duenio) : QFrame(duenio), dialogos_(dialogos) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    SetColor(color_);
}

void TPanelColor::SetColor(TColor Color) {
    color_ = Color;
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, ColorQt(Color));
    setPalette(paleta);
}

void TPanelColor::ElegirColor() {
    const std::optional<TColor> elegido = dialogos_.ElegirColor(color_);
    if (!elegido) return;
    SetColor(*elegido);
    emit colorElegido(*elegido);
}

void TPanelColor::mouseReleaseEvent(QMouseEvent* evento) {
    // Qt sends the release here even when the pointer has left the panel, so dragging out before
    // letting go cancels the click.
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint())) ElegirColor();
    QFrame::mouseReleaseEvent(evento);
}
