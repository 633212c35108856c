#pragma once
// Fixture of the window tests: scripted services and the application object.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <stdexcept>
#include <string>

#include "interfaz/servicios/AplicacionPruebas.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "interfaz/servicios/LanzadorProgramasGuion.h"
#include "interfaz/servicios/ServicioDialogosGuion.h"
#include "interfaz/servicios/ServicioMensajesGuion.h"
#include "interfaz/servicios/ServiciosInterfaz.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "vururedu/ventanas/FormCalculadoraTuberias.h"

using vururedu::TGrillaCadenas;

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

// The current directory moved into a fresh temporary folder while the object lives.
class TCarpetaActualTemporal {
public:
    TCarpetaActualTemporal() : anterior_(QDir::currentPath()) { QDir::setCurrent(carpeta_.path()); }
    ~TCarpetaActualTemporal() { QDir::setCurrent(anterior_); }

private:
    QTemporaryDir carpeta_;
    QString anterior_;
};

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

    // A picture of every page of the window's page control, numbered from 1.
    template <class TVentana>
    static void GuardarPaginasDe(TVentana& ventana, const std::string& nombre) {
        for (int pagina = 0; pagina < ventana.Paginas().count(); ++pagina) {
            ventana.Paginas().setCurrentIndex(pagina);
            GuardarPantalla(ventana, nombre + "_" + std::to_string(pagina + 1));
        }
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

// Fixture of the windows with the pages "Datos Generales", "Tuberías" and "Resultados".
template <class TVentana>
class PruebaTuberias : public PruebaVentanas {
protected:
    PruebaTuberias() { ventana.show(); }

    void Calcular() { Pulsar(ventana, "btnCalcular"); }
    void Ejemplo() { Pulsar(ventana, "btnEjemplo"); }
    int Pagina() const { return ventana.Paginas().currentIndex(); }
    void FijarTuberias(int n) { ventana.Numero().setValue(n); }
    void FijarCelda(int fila, int columna, const std::string& texto) {
        ventana.GrillaTubos().FijarCelda(fila, columna, texto);
    }

    // Types into a pipe cell through the grid's cell editor and commits the text.
    void TeclearCelda(int fila, int columna, const std::string& texto) {
        TGrillaCadenas& grilla = ventana.GrillaTubos();
        grilla.setCurrentCell(fila, columna);
        grilla.editItem(grilla.item(fila, columna));
        auto* editor = grilla.viewport()->template findChild<QLineEdit*>();
        if (!editor) throw std::runtime_error("No se abrió el editor de la celda");
        editor->selectAll();  // what is typed replaces the cell's text
        QTest::keyClicks(editor, QString::fromStdString(texto));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the editor commits and closes through queued calls
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void GuardarPaginas(const std::string& nombre) { GuardarPaginasDe(ventana, nombre); }

    // Column 1 of the results grid, rows 1..
    std::vector<std::string> Caudales() {
        auto& grilla = Control<TGrillaCadenas>(ventana, "stgResultados");
        std::vector<std::string> caudales;
        for (int i = 1; i < grilla.rowCount(); ++i) caudales.push_back(grilla.Celda(i, 1));
        return caudales;
    }

    TVentana ventana{servicios, nullptr};
};

// The conversion error of a text that is not a number.
inline std::string ErrorConversion(const std::string& texto) {
    return "'" + texto + "' is not a valid floating point value";
}
