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

    TFrameCalculoCosto& Frame() const { return *frame_; }

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    IServicioMensajes& mensajes_;
    TFrameCalculoCosto* frame_;
};
