#pragma once
// Fixture of the display-option windows: the application, scripted services and the GUI
// controller on a new network with a map scene.
#include <QAbstractButton>
#include <QComboBox>
#include <QTest>
#include <stdexcept>
#include <string>

#include "interfaz/servicios/AplicacionPruebas.h"
#include "interfaz/servicios/LanzadorProgramasGuion.h"
#include "interfaz/servicios/ServicioDialogosGuion.h"
#include "interfaz/servicios/ServicioMensajesGuion.h"
#include "interfaz/servicios/ServiciosInterfaz.h"
#include "tests/interfaz/ControlGUIPrueba.h"

// The application exists before any widget of the fixture.
struct ConAplicacionPropiedades {
    ConAplicacionPropiedades() { AsegurarAplicacion(); }
};

class PruebaPropiedades : private ConAplicacionPropiedades, public ControlGUIPrueba {
protected:
    template <class Control = QWidget>
    static Control& Hijo(const QObject& ventana, const char* nombre) {
        auto* control = ventana.findChild<Control*>(nombre);
        if (control == nullptr) throw std::runtime_error(std::string("no control ") + nombre);
        return *control;
    }
    static void Pulsar(const QObject& ventana, const char* boton) {
        QTest::mouseClick(&Hijo<QAbstractButton>(ventana, boton), Qt::LeftButton);
    }
    // Chooses the entry as the user does (the activated signal fires).
    static void Elegir(QComboBox& combo, const std::string& texto) {
        const int i = combo.findText(QString::fromStdString(texto));
        if (i < 0) throw std::runtime_error("no entry " + texto);
        combo.setCurrentIndex(i);
        emit combo.activated(i);
    }
    static std::string Texto(const QComboBox& combo) { return combo.currentText().toStdString(); }

    TServicioMensajesGuion mensajes;
    TServicioDialogosGuion dialogos;
    TLanzadorProgramasGuion lanzador;
    TServicioVentanasGuion ventanas;
    TServiciosInterfaz servicios{mensajes, dialogos, lanzador, ventanas};
};
