/*
 * Loads a measurement file and a rule file, then calibrates the network for a typed scenario name
 * and recalculates its hydraulics. Both file buttons go through Abrir, which asks for a path,
 * passes it to a TControlGUI loader and shows it once loaded. The loaded data are not kept here:
 * the calibration call passes just the name and a progress object, so it relies on what
 * TControlGUI already holds.
 */
#include "interfaz/calibracion/FrameCalibracionLogicaDifusa.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/ControlesNombrados.h"
#include "interfaz/controles/ModeloProgresoControl.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "logica/utilidades/NalvoError.h"

// BtnCalibra is initialised first because the class declares it first, ahead of the private
// members.
TFrameCalibracionLogicaDifusa::TFrameCalibracionLogicaDifusa(TServiciosInterfaz& servicios, QWidget* padre)
    : QFrame(padre),
      BtnCalibra(Nombrado(new QPushButton("CalibrarRed", this), "BtnCalibra")),
      servicios_(servicios),
      BtnMed(Nombrado(new QPushButton("Abrir Mediciones", this), "BtnMed")),
      EditMediciones(Nombrado(new QLineEdit(this), "EditMediciones")),
      BtnAbrirReglas(Nombrado(new QPushButton("Abrir Reglas", this), "BtnAbrirReglas")),
      EditReglas(Nombrado(new QLineEdit(this), "EditReglas")),
      EditCalibra(Nombrado(new QLineEdit(this), "EditCalibra")),
      ProgressBarCalibracionLogicaDifusa(Nombrado(new QProgressBar(this), "ProgressBarCalibracionLogicaDifusa")) {
    setObjectName("FrameCalibracionLogicaDifusa");
    // The two path fields are read-only displays of what was loaded; typing a path there would
    // load nothing. EditCalibra stays enabled because the scenario name is typed.
    EditMediciones->setEnabled(false);
    EditReglas->setEnabled(false);
    ProgressBarCalibracionLogicaDifusa->setRange(0, 100);
    ProgressBarCalibracionLogicaDifusa->setValue(0);
    auto* archivos = new QGridLayout;
    archivos->addWidget(new QLabel("Mediciones:", this), 0, 0);
    archivos->addWidget(EditMediciones, 0, 1);
    archivos->addWidget(BtnMed, 0, 2);
    archivos->addWidget(new QLabel("Reglas:", this), 1, 0);
    archivos->addWidget(EditReglas, 1, 1);
    archivos->addWidget(BtnAbrirReglas, 1, 2);
    archivos->addWidget(new QLabel("Escenario:", this), 2, 0);
    archivos->addWidget(EditCalibra, 2, 1);
    archivos->addWidget(BtnCalibra, 2, 2);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addLayout(archivos);
    disposicion->addWidget(ProgressBarCalibracionLogicaDifusa);
    disposicion->addStretch();
    connect(BtnMed, &QPushButton::clicked, this, &TFrameCalibracionLogicaDifusa::BtnMedClick);
    connect(BtnAbrirReglas, &QPushButton::clicked, this, &TFrameCalibracionLogicaDifusa::BtnAbrirReglasClick);
    connect(BtnCalibra, &QPushButton::clicked, this, &TFrameCalibracionLogicaDifusa::BtnCalibraClick);
}

void TFrameCalibracionLogicaDifusa::Abrir(const std::string& filtro, QLineEdit& edit,
                                         const std::function<void(const std::string&)>& cargar) {
    // The lambda captures the parameters by reference, so it has to finish before Abrir returns.
    EjecutarSeguro(servicios_.mensajes, [&] {
        TPeticionArchivo peticion;
        peticion.filtro = filtro;
        const auto elegido = servicios_.dialogos.AbrirArchivo(peticion);
        // Cancelling leaves both the loaded data and the path shown as they were.
        if (!elegido) return;
        // Adds context to a loader's error: "x" becomes "No se pudo abrir el archivo x". The
        // rethrow also skips setText, so the field keeps the path shown before.
        try {
            cargar(elegido->ruta);
        } catch (const std::exception& e) {
            throw NalvoError("No se pudo abrir el archivo " + std::string(e.what()));
        }
        edit.setText(QString::fromStdString(elegido->ruta));
    });
}

void TFrameCalibracionLogicaDifusa::BtnMedClick() {
    Abrir("Archivos de Calibracion LD (*.cal)|*.cal|", *EditMediciones,
          [](const std::string& archivo) { TControlGUI::GetInstance().LoadFileCalibraLD(archivo); });
}

void TFrameCalibracionLogicaDifusa::BtnAbrirReglasClick() {
    Abrir("Archivos de Reglas LD (*.txt)|*.txt|", *EditReglas,
          [](const std::string& archivo) { TControlGUI::GetInstance().LoadReglasLD(archivo); });
}

void TFrameCalibracionLogicaDifusa::BtnCalibraClick() {
    EjecutarSeguro(servicios_.mensajes, [this] {
        const std::string nombre = EditCalibra->text().toStdString();
        // Lives on the stack until the lambda ends, so it outlasts the calibration that reports to
        // it.
        TModeloProgresoProgressBar progreso(ProgressBarCalibracionLogicaDifusa);
        // Checked before TControlGUI is called, so an empty name changes nothing in the network.
        if (nombre.empty()) throw NalvoError("No Ingreso Nombre");
        TControlGUI& gui = TControlGUI::GetInstance();
        // If the calibration throws, neither the message nor the hydraulic calculation happens.
        gui.CalibrarLD(nombre, progreso);
        servicios_.mensajes.Mostrar("RED CALIBRADA");
        gui.CalcularHidraulica();
    });
}
