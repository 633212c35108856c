#pragma once
// "Curvas": opens the form that creates a regulating-valve curve or the one that edits one.
#include <QDialog>

struct TServiciosInterfaz;

class TFormCurvas : public QDialog {
    Q_OBJECT
public:
    TFormCurvas(TServiciosInterfaz& Servicios, QWidget* Duenio);

private:
    // Shows the form modally, then closes this window.
    void AbrirYCerrar(QDialog& Form);

    TServiciosInterfaz& servicios_;
};
