/*
 * Hosts the report frame in a dialog and fills it at the end of construction, through
 * EjecutarSeguro, so the frame is already in its layout when its lists are loaded.
 */
#include "interfaz/resultados/FormReporteCompleto.h"

#include <QVBoxLayout>

#include "interfaz/resultados/FrameReporteCompleto.h"
#include "interfaz/servicios/GuardiaEventos.h"

TFormReporteCompleto::TFormReporteCompleto(TServiciosInterfaz& servicios, QWidget* duenio)
    : QDialog(duenio), FrameReporteCompleto(new TFrameReporteCompleto(servicios, this)) {
    setObjectName("FormReporteCompleto");
    setWindowTitle("Reporte Completo");
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(FrameReporteCompleto);
    EjecutarSeguro(servicios.mensajes, [this] { FrameReporteCompleto->Inicializar(); });
}
