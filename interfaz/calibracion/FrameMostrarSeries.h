#pragma once
// The page of series: the selection frame on the left, and on the right the checked series as
// tables ("Datos") or as a chart ("Gráfica").
#include <QFrame>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QRadioButton;
class TFrameElegirSeries;
class TFrameMostrarDatosSeries;
class TFrameMostrarGraficaSeries;

class TFrameMostrarSeries : public QFrame {
    Q_OBJECT
public:
    TFrameMostrarSeries(TServiciosInterfaz& servicios, QWidget* padre = nullptr);

    // The selection frame, the legend and the chart title "Series".
    void Inicializar();
    // The checked series in the chosen view; the other view hidden.
    void Mostrar();

    TFrameElegirSeries& ElegirSeries() { return *FrameElegirSeries; }

private:
    TServiciosInterfaz& servicios_;
    QRadioButton* RadioButtonDatos;
    QRadioButton* RadioButtonGraficas;
    TFrameElegirSeries* FrameElegirSeries;
    TFrameMostrarDatosSeries* FrameMostrarDatosSeries;
    TFrameMostrarGraficaSeries* FrameMostrarGraficaSeries;
};
