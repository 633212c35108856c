/*
 * Wraps the frame with the three times in a dialog with one button. The frame is loaded from the
 * controller once, in the constructor; as the same instance is reused, later openings show the
 * texts left in it. The button writes them back and accepts.
 */
#include "interfaz/resultados/FormDatosPeriodoExtendido.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/resultados/FrameDatosPeriodoExtendido.h"
#include "interfaz/servicios/GuardiaEventos.h"

TFormDatosPeriodoExtendido& TFormDatosPeriodoExtendido::GetInstance(TServiciosInterfaz& servicios, QWidget* duenio) {
    static QPointer<TFormDatosPeriodoExtendido> instancia;
    // The QPointer turns null when the owner destroys the dialog, so the next call builds a new
    // one; while it lives, the arguments of later calls are ignored.
    if (instancia.isNull()) instancia = new TFormDatosPeriodoExtendido(servicios, duenio);
    return *instancia;
}

TFormDatosPeriodoExtendido::TFormDatosPeriodoExtendido(TServiciosInterfaz& servicios, QWidget* duenio)
    : QDialog(duenio, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      servicios_(servicios),
      FrameDatosPeriodoExtendido(new TFrameDatosPeriodoExtendido(servicios, this)),
      BtnAceptar(new QPushButton("Calcular", this)) {
    setObjectName("FormDatosPeriodoExtendido");
    setWindowTitle("Simulación de Período Extendido");
    BtnAceptar->setObjectName("BtnAceptar");
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(FrameDatosPeriodoExtendido);
    disposicion->addWidget(BtnAceptar, 0, Qt::AlignHCenter);
    FrameDatosPeriodoExtendido->MostrarTiemposControlador();
    connect(BtnAceptar, &QPushButton::clicked, this,
            [this] { EjecutarSeguro(servicios_.mensajes, [this] { BtnAceptarClick(); }); });
}

void TFormDatosPeriodoExtendido::BtnAceptarClick() {
    // If this throws, accept() is not reached and the dialog stays open.
    FrameDatosPeriodoExtendido->AplicarTiemposControlador();
    accept();
}
