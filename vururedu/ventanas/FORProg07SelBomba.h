#pragma once
// Program 07: the operating point of a pump on a single pipe, and its two help windows. The
// calculator is created once and shown again: numbers and results stay, each showing resets
// the units and the fluid.
#include "vururedu/ventanas/FormCalculadora.h"

namespace vururedu {

class TFORProg07SelBomba : public TFormCalculadora {
    Q_OBJECT
public:
    TFORProg07SelBomba(TServiciosInterfaz& servicios, QWidget* padre);

public slots:
    void btnCalcularClick();
    void btnEjemploClick();
    void btnCancelarClick() { close(); }
    void btnAyudaClick();
    void btnExplicaABCClick();
    void cmbFluidoSelect() { AplicarFluido(); }
};

// What A, B and C of the pump curve are.
class TFORProg07SelBombaABC : public QDialog {
    Q_OBJECT
public:
    explicit TFORProg07SelBombaABC(QWidget* padre);

public slots:
    void btnAceptarClick() { close(); }
};

// What the operating point of a pump and a system is.
class TFORProg7SelBombaAyuda : public QDialog {
    Q_OBJECT
public:
    explicit TFORProg7SelBombaAyuda(QWidget* padre);

public slots:
    void BtnCanClick() { close(); }
};

}  // namespace vururedu
