/*
 * Wraps the water-quality frame in a dialog whose result follows the frame's Cerrado signal, and
 * refuses to open it without extended-period results.
 */
#include "interfaz/patrones/FormCalidadAguaExtendido.h"

#include <QLabel>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/patrones/FrameCalidad.h"

TFormCalidadAguaExtendido::TFormCalidadAguaExtendido(TServiciosInterfaz& servicios, IServicioReloj& reloj,
                                                     QWidget* duenio)
    : QDialog(duenio), frame_(new TFrameCalidad(servicios, reloj, this)) {
    setObjectName("FormCalidadAguaExtendido");
    setWindowTitle("Calidad de Agua");
    // The label is found by the object name that the frame derives from its edit's name. If none
    // matches, the caption stays as the frame wrote it.
    if (auto* etiqueta = frame_->findChild<QLabel*>("LblEmbalseConc"))
        etiqueta->setText(QString::fromUtf8("Concentración Inicial"));
    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(frame_);
    connect(frame_, &TFrameCalidad::Cerrado, this, [this](bool aceptado) { done(aceptado ? Accepted : Rejected); });
}

void TFormCalidadAguaExtendido::Abrir(TServiciosInterfaz& servicios, IServicioReloj& reloj, QWidget* duenio) {
    if (!TControlGUI::GetInstance().GetPeriodoExtendido()) {
        servicios.mensajes.Mostrar("Calcule primero la hidráulica en período extendido");
        return;
    }
    // The form lives on the stack, so MostrarModal must not return before the dialog has closed.
    TFormCalidadAguaExtendido forma(servicios, reloj, duenio);
    servicios.ventanas.MostrarModal(forma);
}
