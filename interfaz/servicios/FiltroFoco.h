#pragma once
// Enter and exit handlers of a control, through an event filter on its focus events. A handler
// that pops up a message moves the focus; the guard keeps that from running the handlers again.
#include <QObject>
#include <QWidget>
#include <functional>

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
