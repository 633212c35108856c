#pragma once
// Enter and exit handlers of a control, through an event filter on its focus events. A handler
// that pops up a message moves the focus; the guard keeps that from running the handlers again.
// Focus that moves because another window (or application) became active, or a popup opened, is
// no entering or leaving by the user and runs neither handler.
#include <QObject>
#include <QWidget>
#include <functional>

class QEvent;

// Whether a focus event comes from the user moving within the window.
bool EsFocoDelUsuario(const QEvent& evento);

class TFiltroFoco : public QObject {
    Q_OBJECT
public:
    // Installs itself on the control, which owns it. Either handler may be empty.
    TFiltroFoco(QWidget& control, std::function<void()> alEntrar, std::function<void()> alSalir);

    static TFiltroFoco* AlSalir(QWidget& control, std::function<void()> alSalir);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    std::function<void()> alEntrar_;
    std::function<void()> alSalir_;
    bool activo_ = false;
};
