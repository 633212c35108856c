#pragma once
// The window "Crear serie", which holds the series creation frame; its "Cancelar" closes it.
#include <QDialog>

#include "interfaz/servicios/ServiciosInterfaz.h"

class TFrameCrearSerie;

class TFormCrearSerie : public QDialog {
    Q_OBJECT
public:
    // Fills the frame's lists.
    TFormCrearSerie(TServiciosInterfaz& servicios, QWidget* duenio);

    TFrameCrearSerie& Frame() { return *FrameCrearSerie; }

private:
    TFrameCrearSerie* FrameCrearSerie;
};
