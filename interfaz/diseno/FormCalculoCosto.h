#pragma once
// "Cálculo del Costo de la Red": the cost frame in a window of its own, refreshed each time it
// is shown. Its close box applies nothing.
#include <QDialog>

class IServicioMensajes;
class TFrameCalculoCosto;

class TFormCalculoCosto : public QDialog {
    Q_OBJECT
public:
    TFormCalculoCosto(IServicioMensajes& Mensajes, QWidget* Duenio);

    // Applies the coefficients and closes; a coefficient that is no number keeps it open.
    void BtnCerrarClick();

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    // The frame shows the settings again and calculates.
    void Refrescar();

    IServicioMensajes& mensajes_;
    TFrameCalculoCosto* frame_;
};
