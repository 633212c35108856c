#pragma once
// A chooser: a line of text and one button per form; a button creates its form anew and shows
// it modally.
#include <QDialog>
#include <functional>
#include <memory>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QVBoxLayout;

class TSelectorFormas : public QDialog {
    Q_OBJECT
public:
    using TCrearForma = std::function<std::unique_ptr<QDialog>(TServiciosInterfaz&, QWidget*)>;

    TSelectorFormas(TServiciosInterfaz& servicios, QWidget* duenio, const char* titulo, const char* texto);

protected:
    void AgregarOpcion(const char* nombre, const char* texto, TCrearForma crear);

private:
    TServiciosInterfaz& servicios_;
    QVBoxLayout* columna_;
};

// "Fractalidad": the fractal dimension or the box-covering sectors.
class TFormFractality : public TSelectorFormas {
    Q_OBJECT
public:
    TFormFractality(TServiciosInterfaz& servicios, QWidget* duenio);
};

// "Sectorización": the box-covering or the community-detection sectors.
class TFormSectorizar : public TSelectorFormas {
    Q_OBJECT
public:
    TFormSectorizar(TServiciosInterfaz& servicios, QWidget* duenio);
};
