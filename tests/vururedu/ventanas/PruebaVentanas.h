#pragma once
// Fixture of the window tests: scripted services and the application object.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <string>

#include "interfaz/servicios/AplicacionPruebas.h"
#include "interfaz/servicios/LanzadorProgramasGuion.h"
#include "interfaz/servicios/ServicioDialogosGuion.h"
#include "interfaz/servicios/ServicioMensajesGuion.h"
#include "interfaz/servicios/ServiciosInterfaz.h"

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

    static void Pulsar(QWidget& ventana, const char* boton) {
        QTest::mouseClick(&Control<QAbstractButton>(ventana, boton), Qt::LeftButton);
    }

    TServicioMensajesGuion mensajes;
    TServicioDialogosGuion dialogos;
    TLanzadorProgramasGuion lanzador;
    TServicioVentanasGuion ventanas;
    TServiciosInterfaz servicios{mensajes, dialogos, lanzador, ventanas};
};
