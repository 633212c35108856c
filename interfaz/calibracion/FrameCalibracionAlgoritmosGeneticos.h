#pragma once
// The genetic calibration tab: parameters, fitness and results, and the network given the
// values of a chosen result.
#include <QFrame>

#include "interfaz/servicios/ServiciosInterfaz.h"

class IServicioPortapapeles;
class QPushButton;
class QTabWidget;
class TFrameAdaptabilidadCalibracionAG;
class TFrameParametrosCalibracionAlgoritmosGeneticos;
class TFrameResultadosAlgoritmoGenetico;

class TFrameCalibracionAlgoritmosGeneticos : public QFrame {
    Q_OBJECT
public:
    TFrameCalibracionAlgoritmosGeneticos(TServiciosInterfaz& servicios, IServicioPortapapeles& portapapeles,
                                         QWidget* padre = nullptr);

    void Inicializar();

public slots:
    void TabSheetCalculoAdaptabilidadShow();
    // The series to the fitness, the run, and its results brought to front.
    void FrameAlgoritmoGeneticoBtnCorrerAlgoritmoGeneticoClick();
    void BtnAsignarClick();
    void BtnCopiarClick();

private:
    TServiciosInterfaz& servicios_;
    IServicioPortapapeles& portapapeles_;
    QTabWidget* PageControl;
    TFrameParametrosCalibracionAlgoritmosGeneticos* FrameParametros;
    TFrameAdaptabilidadCalibracionAG* FrameAdaptabilidadCalibracionAG1;
    QWidget* TabSheetResultados;
    QPushButton* BtnAsignar;
    TFrameResultadosAlgoritmoGenetico* FrameResultadosAlgoritmoGenetico;
    QPushButton* BtnCopiar;
};
