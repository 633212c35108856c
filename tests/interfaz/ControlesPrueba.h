#pragma once
// Finding a window's controls by name and pressing its buttons, for the window tests.
#include <QAbstractButton>
#include <QTest>
#include <QWidget>
#include <stdexcept>
#include <string>

struct ControlesPrueba {
    // The control of that name on a window; fails the test when there is none.
    template <class T>
    static T& Control(const QWidget& Ventana, const char* Nombre) {
        T* control = Ventana.findChild<T*>(Nombre);
        if (control == nullptr) throw std::runtime_error(std::string("sin control ") + Nombre);
        return *control;
    }
    static void Pulsar(const QWidget& Ventana, const char* Boton) {
        QTest::mouseClick(&Control<QAbstractButton>(Ventana, Boton), Qt::LeftButton);
    }
};
