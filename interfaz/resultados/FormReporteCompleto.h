#pragma once
// The window "Reporte Completo", which holds the full report frame.
#include <QDialog>

#include "interfaz/servicios/ServiciosInterfaz.h"

class TFrameReporteCompleto;

class TFormReporteCompleto : public QDialog {
    Q_OBJECT
public:
    // Fills the frame's lists.
    TFormReporteCompleto(TServiciosInterfaz& servicios, QWidget* duenio);

    TFrameReporteCompleto& Frame() { return *FrameReporteCompleto; }

private:
    TFrameReporteCompleto* FrameReporteCompleto;
};
