#pragma once
// "Visualización de propiedades": the display choices of junctions, reservoirs and pipes; "Aceptar"
// stores them, "Cancelar" leaves every option as it was. The caller redraws afterwards.
#include <QDialog>

#include "interfaz/servicios/ServiciosInterfaz.h"

class TFrameVisualizacionPropiedades;

class TFormVisualizacionPropiedades : public QDialog {
    Q_OBJECT
public:
    TFormVisualizacionPropiedades(TServiciosInterfaz& servicios, QWidget* duenio);

    TFrameVisualizacionPropiedades& Frame() const { return *FrameVisualizacionPropiedades; }

private:
    TServiciosInterfaz& servicios_;
    TFrameVisualizacionPropiedades* FrameVisualizacionPropiedades;
};
