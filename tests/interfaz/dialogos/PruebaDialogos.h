#pragma once
// Fixture of the element and map dialogs: the application, scripted services, the GUI controller
// on the network with every element kind (plus a VRC and a VPG) and helpers that act on controls
// as a user does.
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "interfaz/servicios/AplicacionPruebas.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "interfaz/servicios/LanzadorProgramasGuion.h"
#include "interfaz/servicios/ServicioDialogosGuion.h"
#include "interfaz/servicios/ServicioMensajesGuion.h"
#include "interfaz/servicios/ServiciosInterfaz.h"
#include "tests/interfaz/ControlGUIPrueba.h"

// The application exists before any widget of the fixture.
struct ConAplicacion {
    ConAplicacion() { AsegurarAplicacion(); }
};

class PruebaDialogos : private ConAplicacion, public ControlGUIPrueba {
protected:
    // RedCompleta plus the VRC R1 N3-N4 (D 0.2, L 80, opening 40) and the VPG G1 N4-N2 (L 60,
    // position 20, Z 5).
    void RedConValvulas() {
        RedCompleta();
        gui.AddValvulaNueva("VRC", "R1", "N3", "N4", 0.2, 80, 0.0001, 0, false);
        gui.UpdateValvulaVRC("R1", "CONSTANTE", 30, 2, 40);
        gui.AddValvulaNueva("VPG", "G1", "N4", "N2", 0.2, 60, 0.0001, 0, false);
        gui.UpdateVPG("G1", 20, 5, 1, 2, 3);
    }

    template <class T = QWidget>
    static T& Control(QWidget& Ventana, const char* Nombre) {
        T* control = Ventana.findChild<T*>(Nombre);
        if (!control) throw std::runtime_error(std::string("sin control ") + Nombre);
        return *control;
    }
    static void Pulsar(QWidget& Ventana, const char* Boton) {
        QTest::mouseClick(&Control<QPushButton>(Ventana, Boton), Qt::LeftButton);
    }
    // Enters the edit, replaces its text and leaves it.
    static void Escribir(QLineEdit& Edit, const std::string& Texto) {
        QFocusEvent entra(QEvent::FocusIn), sale(QEvent::FocusOut);
        QApplication::sendEvent(&Edit, &entra);
        Edit.setText(QString::fromStdString(Texto));
        QApplication::sendEvent(&Edit, &sale);
    }
    static std::string Texto(const QLineEdit& Edit) { return Edit.text().toStdString(); }

    TServicioMensajesGuion mensajes;
    TServicioDialogosGuion dialogos;
    TLanzadorProgramasGuion lanzador;
    TServicioVentanasGuion ventanas;
    TServiciosInterfaz servicios{mensajes, dialogos, lanzador, ventanas};
};
