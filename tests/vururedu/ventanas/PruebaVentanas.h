#pragma once
// Fixture of the window tests: scripted services and the application object.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <stdexcept>
#include <string>

#include "interfaz/servicios/AplicacionPruebas.h"
#include "interfaz/servicios/LanzadorProgramasGuion.h"
#include "interfaz/servicios/ServicioDialogosGuion.h"
#include "interfaz/servicios/ServicioMensajesGuion.h"
#include "interfaz/servicios/ServiciosInterfaz.h"
#include "logica/utilidades/FormatoNumerico.h"

// Darcy friction factor by Colebrook-White (turbulent), iterated to a fixed point: an
// independent check of the calculators.
inline double ColebrookIndependiente(double rugosidadRelativa, double Re) {
    double f = 0.02;
    for (int i = 0; i < 200; ++i) {
        const double x = -2 * std::log10(rugosidadRelativa / 3.7 + 2.51 / (Re * std::sqrt(f)));
        f = 1 / (x * x);
    }
    return f;
}

class PruebaVentanas : public ::testing::Test {
protected:
    PruebaVentanas() { AsegurarAplicacion(); }

    // Child control by name; fails the test when missing.
    template <class T>
    static T& Control(QWidget& ventana, const char* nombre) {
        T* control = ventana.findChild<T*>(nombre);
        if (!control) throw std::runtime_error(std::string("Falta el control ") + nombre);
        return *control;
    }

    static void Escribir(QWidget& ventana, const char* edit, const std::string& texto) {
        auto& e = Control<QLineEdit>(ventana, edit);
        e.clear();
        QTest::keyClicks(&e, QString::fromStdString(texto));
    }

    static std::string Texto(QWidget& ventana, const char* edit) {
        return Control<QLineEdit>(ventana, edit).text().toStdString();
    }

    // Chooses a combo item as the user does (the activated signal fires).
    static void Elegir(QWidget& ventana, const char* combo, const std::string& texto) {
        auto& c = Control<QComboBox>(ventana, combo);
        const int i = c.findText(QString::fromStdString(texto));
        if (i < 0) throw std::runtime_error("Falta " + texto + " en " + combo);
        c.setCurrentIndex(i);
        emit c.activated(i);
    }

    // A result field as a number ("1.446 E-2" included).
    static double Numero(QWidget& ventana, const char* edit) {
        std::string t = Texto(ventana, edit);
        if (const auto p = t.find(" E"); p != std::string::npos) t.erase(p, 1);
        return LeerReal(t);
    }

    static void Pulsar(QWidget& ventana, const char* boton) {
        QTest::mouseClick(&Control<QAbstractButton>(ventana, boton), Qt::LeftButton);
    }

    TServicioMensajesGuion mensajes;
    TServicioDialogosGuion dialogos;
    TLanzadorProgramasGuion lanzador;
    TServicioVentanasGuion ventanas;
    TServiciosInterfaz servicios{mensajes, dialogos, lanzador, ventanas};
};
