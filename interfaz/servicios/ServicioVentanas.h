#pragma once
// Showing one window from another: modally (the caller waits for its modal result) or not.
// Tests put in a scripted service that records the windows and does not wait.
#include <QDialog>
#include <QPointer>
#include <deque>
#include <functional>
#include <vector>

class IServicioVentanas {
public:
    virtual ~IServicioVentanas() = default;
    virtual int MostrarModal(QDialog& ventana) = 0;
    virtual void Mostrar(QWidget& ventana) = 0;
};

class TServicioVentanasQt : public IServicioVentanas {
public:
    int MostrarModal(QDialog& ventana) override;
    void Mostrar(QWidget& ventana) override;
};

struct TVentanaMostrada {
    QPointer<QWidget> ventana;
    bool modal;
};

// Shows each window without waiting. A modal showing first runs the next scripted action on the
// window (type, press a key, choose); when that closes the window its own result is the answer,
// otherwise the next scripted result (QDialog::Rejected when the script is exhausted).
class TServicioVentanasGuion : public IServicioVentanas {
public:
    using TAccion = std::function<void(QDialog&)>;

    int MostrarModal(QDialog& ventana) override;
    void Mostrar(QWidget& ventana) override;

    void Responder(int resultado);
    void Actuar(TAccion accion);
    const std::vector<TVentanaMostrada>& Mostradas() const { return mostradas_; }
    // The last window shown, or null.
    QWidget* Ultima() const;

private:
    std::vector<TVentanaMostrada> mostradas_;
    std::deque<int> resultados_;
    std::deque<TAccion> acciones_;
};
