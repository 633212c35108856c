/*
 * Declares a frame that lends one child to two tasks, choosing the series and showing the error,
 * and keeps its progress object between runs.
 */
#pragma once
// Calibration by constrained random search against the chosen measured series, then the error
// that remains.
#include <QFrame>
#include <memory>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QProgressBar;
class QPushButton;
class TFrameAdaptabilidadCalibracionAG;
class TModeloProgresoProgressBar;

class TFrameCalibracionRestricciones : public QFrame {
    Q_OBJECT
public:
    TFrameCalibracionRestricciones(TServiciosInterfaz& servicios, QWidget* padre = nullptr);
    // Defined in the .cpp, where TModeloProgresoProgressBar is complete; the unique_ptr cannot
    // delete a type that is only forward declared.
    ~TFrameCalibracionRestricciones() override;

    void Inicializar();

public slots:
    void BtnCalibrarClick();

private:
    TServiciosInterfaz& servicios_;
    QPushButton* BtnCalibrar;
    TFrameAdaptabilidadCalibracionAG* FrameAdaptabilidadCalibracionAG;
    QProgressBar* ProgressBarCalibracionRestricciones;
    // Null until the first BtnCalibrarClick.
    std::unique_ptr<TModeloProgresoProgressBar> progreso_;
};
