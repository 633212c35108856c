#pragma once
// Fixture of the window tests of Pelmar2b: scripted services, a private folder and the program's
// windows as created at start-up.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <stdexcept>
#include <string>

#include "../../persistencia/CarpetaTemporal.h"
#include "interfaz/servicios/AplicacionPruebas.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "interfaz/servicios/LanzadorProgramasGuion.h"
#include "interfaz/servicios/ServicioDialogosGuion.h"
#include "interfaz/servicios/ServicioImpresion.h"
#include "interfaz/servicios/ServicioMensajesGuion.h"
#include "interfaz/servicios/ServiciosInterfaz.h"
#include "pelmar2b/ventanas/AplicacionPelmar.h"

namespace pelmar2b {

class PruebaPelmar : public ::testing::Test, protected CarpetaPrivada {
protected:
    template <class T>
    static T& Control(QWidget& ventana, const char* nombre) {
        T* control = ventana.findChild<T*>(nombre);
        if (!control) throw std::runtime_error(std::string("Falta el control ") + nombre);
        return *control;
    }
    QAction& Item(const char* nombre) { return Control<QAction>(Principal(), nombre); }
    // Chooses a menu item as the user does.
    void Menu(const char* nombre) { Item(nombre).trigger(); }
    // The menu of the bar with that caption.
    QAction& MenuBarra(const QString& titulo) {
        for (QAction* a : Principal().menuBar()->actions())
            if (a->text() == titulo) return *a;
        throw std::runtime_error("Falta el menú " + titulo.toStdString());
    }
    static std::string Texto(QWidget& ventana, const char* edit) {
        return Control<QLineEdit>(ventana, edit).text().toStdString();
    }
    static void Pulsar(QWidget& ventana, const char* boton) {
        QTest::mouseClick(&Control<QAbstractButton>(ventana, boton), Qt::LeftButton);
    }
    // The next file chooser answers this file.
    void Elegir(const std::string& ruta) { dialogos.Responder(TArchivoElegido{ruta, 1}); }
    static void Teclear(QWidget& ventana, const char* edit, const char* texto) {
        auto& e = Control<QLineEdit>(ventana, edit);
        e.clear();
        QTest::keyClicks(&e, texto);
    }
    // The pipe form adds a pipe of that diameter (inches), roughness 0.0015 mm and no minor losses
    // between the ends already given.
    static void AgregarTubo(QWidget& forma, const char* diametro) {
        Teclear(forma, "Edit4", diametro);
        Teclear(forma, "Edit5", "0.0015");
        Teclear(forma, "Edit7", "0");
        Pulsar(forma, "BitBtn3");
    }
    // Chooses an entry of a combo box as the user does.
    static void Elegir(QWidget& ventana, const char* combo, int indice) {
        auto& c = Control<QComboBox>(ventana, combo);
        c.setCurrentIndex(indice);
        emit c.activated(indice);
    }

    TForPrincipal& Principal() { return app.Principal(); }
    Riego& Proyecto() { return app.Proyecto(); }

    // The application exists before any window of the members below.
    struct TAplicacionLista {
        TAplicacionLista() { AsegurarAplicacion(); }
    } aplicacion_;
    TServicioMensajesGuion mensajes;
    TServicioDialogosGuion dialogos;
    TLanzadorProgramasGuion lanzador;
    TServicioVentanasGuion ventanas;
    TServiciosInterfaz servicios{mensajes, dialogos, lanzador, ventanas};
    TServicioImpresionGuion impresion{Ruta("red.pdf")};
    TAplicacionPelmar app{servicios, impresion};
};

}  // namespace pelmar2b
