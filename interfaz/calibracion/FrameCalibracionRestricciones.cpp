/*
 * Calibrates with restrictions against the series chosen in an embedded fitness frame, then has
 * that same frame recompute the error. The frame is thus both the source of the input and the
 * display of the outcome, while the bar below it shows the progress of the run.
 */
#include "interfaz/calibracion/FrameCalibracionRestricciones.h"

#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/calibracion/FrameAdaptabilidadCalibracionAG.h"
#include "interfaz/controles/ModeloProgresoControl.h"
#include "interfaz/servicios/GuardiaEventos.h"

TFrameCalibracionRestricciones::TFrameCalibracionRestricciones(TServiciosInterfaz& servicios, QWidget* padre)
    : QFrame(padre),
      servicios_(servicios),
      BtnCalibrar(new QPushButton("Calibrar", this)),
      FrameAdaptabilidadCalibracionAG(new TFrameAdaptabilidadCalibracionAG(servicios, this)),
      ProgressBarCalibracionRestricciones(new QProgressBar(this)) {
    setObjectName("FrameCalibracionRestricciones");
    BtnCalibrar->setObjectName("BtnCalibrar");
    ProgressBarCalibracionRestricciones->setObjectName("ProgressBarCalibracionRestricciones");
    ProgressBarCalibracionRestricciones->setRange(0, 100);
    ProgressBarCalibracionRestricciones->setValue(0);
    // The fitness frame is shared with the genetic calibration, so its captions are replaced here
    // to speak of error and not of fitness.
    FrameAdaptabilidadCalibracionAG->SetTextosCalculo("Calcular error actual para calibración con las series escogidas",
                                                      "Error actual", "Calcular Error");
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(FrameAdaptabilidadCalibracionAG);
    disposicion->addWidget(ProgressBarCalibracionRestricciones);
    disposicion->addWidget(BtnCalibrar, 0, Qt::AlignRight);
    connect(BtnCalibrar, &QPushButton::clicked, this, &TFrameCalibracionRestricciones::BtnCalibrarClick);
}

TFrameCalibracionRestricciones::~TFrameCalibracionRestricciones() = default;

void TFrameCalibracionRestricciones::Inicializar() { FrameAdaptabilidadCalibracionAG->Inicializar(); }

void TFrameCalibracionRestricciones::BtnCalibrarClick() {
    EjecutarSeguro(servicios_.mensajes, [this] {
        // Created on the first click and reused afterwards, always over the same bar.
        if (!progreso_) progreso_ = std::make_unique<TModeloProgresoProgressBar>(ProgressBarCalibracionRestricciones);
        // Replaces the constructor's maximum of 100 before the calibration receives the progress
        // object.
        ProgressBarCalibracionRestricciones->setMaximum(50);
        TControlGUI::GetInstance().CalibrarRestricciones(FrameAdaptabilidadCalibracionAG->GetSeriesCalibracion(),
                                                         *progreso_);
        // Same path as pressing the frame's own button. It must follow the calibration, or the
        // error shown would be that of the values before it.
        FrameAdaptabilidadCalibracionAG->BtnCalcularAdaptabilidadClick();
        servicios_.mensajes.Mostrar("Se ha calibrado con restricciones");
    });
}
