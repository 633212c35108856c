#include "interfaz/calibracion/FormCrearSerie.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/calibracion/FrameCrearSerie.h"
#include "interfaz/servicios/GuardiaEventos.h"

TFormCrearSerie::TFormCrearSerie(TServiciosInterfaz& servicios, QWidget* duenio)
    : QDialog(duenio), FrameCrearSerie(new TFrameCrearSerie(servicios, this)) {
    setObjectName("FormCrearSerie");
    setWindowTitle("Crear serie");
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(FrameCrearSerie);
    connect(&FrameCrearSerie->Cancelar(), &QPushButton::clicked, this, &QDialog::reject);
    EjecutarSeguro(servicios.mensajes, [this] { FrameCrearSerie->Inicializar(); });
}
