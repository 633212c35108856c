#pragma once
// The window "Simulación de Período Extendido", opened before an extended-period run: it shows
// the controller's three times when it is made and keeps its own texts afterwards; "Calcular"
// hands them to the controller and closes with OK.
#include <QDialog>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QPushButton;
class TFrameDatosPeriodoExtendido;

class TFormDatosPeriodoExtendido : public QDialog {
    Q_OBJECT
public:
    // The one window of the process, made on the first call with the given owner.
    static TFormDatosPeriodoExtendido& GetInstance(TServiciosInterfaz& servicios, QWidget* duenio);

    TFrameDatosPeriodoExtendido& Frame() { return *FrameDatosPeriodoExtendido; }

private:
    TFormDatosPeriodoExtendido(TServiciosInterfaz& servicios, QWidget* duenio);
    // Start, duration and step, in this order, then OK.
    void BtnAceptarClick();

    TServiciosInterfaz& servicios_;
    TFrameDatosPeriodoExtendido* FrameDatosPeriodoExtendido;
    QPushButton* BtnAceptar;
};
