#pragma once
// "Calidad de Agua": the form that holds the water-quality frame, opened only when
// extended-period hydraulic results exist.
#include <QDialog>

#include "interfaz/servicios/ServiciosInterfaz.h"

class IServicioReloj;
class TFrameCalidad;

class TFormCalidadAguaExtendido : public QDialog {
    Q_OBJECT
public:
    TFormCalidadAguaExtendido(TServiciosInterfaz& servicios, IServicioReloj& reloj, QWidget* duenio);

    // Shows a new form modally; without extended-period results only the message
    // "Calcule primero la hidráulica en período extendido".
    static void Abrir(TServiciosInterfaz& servicios, IServicioReloj& reloj, QWidget* duenio);

    TFrameCalidad& Frame() { return *frame_; }

private:
    TFrameCalidad* frame_;
};
