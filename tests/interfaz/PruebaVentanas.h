/*
 * Puts the process into a known state before a window test and back again after it. The
 * constructor makes sure the application exists, resets the singletons, starts a new network and
 * moves into a private folder; the destructor returns to the earlier folder and resets again. A
 * test hands `servicios` to its window and then reads from the scripted services what the window
 * asked for. The singletons and the current folder belong to the whole process, so two of these
 * tests cannot overlap within one process.
 */
#pragma once
// Fixture of the pattern and water-quality window tests: the application, the GUI controller on
// a new network with the process-wide settings at their start, scripted services and a private
// current folder.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <stdexcept>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/servicios/AplicacionPruebas.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "interfaz/servicios/LanzadorProgramasGuion.h"
#include "interfaz/servicios/ServicioDialogosGuion.h"
#include "interfaz/servicios/ServicioMensajesGuion.h"
#include "interfaz/servicios/ServicioReloj.h"
#include "interfaz/servicios/ServiciosInterfaz.h"
#include "logica/control/ValoresPredeterminados.h"
#include "logica/red/ControlVariable.h"
#include "tests/logica/calculoHidraulico/CalculoRedPrueba.h"
#include "tests/logica/utilidades/MensajePrueba.h"
#include "tests/persistencia/CarpetaTemporal.h"

template <class Control>
Control& Hijo(QObject& ventana, const char* nombre) {
    auto* control = ventana.findChild<Control*>(nombre);
    if (control == nullptr) throw std::runtime_error(std::string("no control ") + nombre);
    return *control;
}

class PruebaVentanas : public ::testing::Test {
protected:
    // The comma expression makes the application exist before the controller is first asked for.
    // `gui` is the first member, so this also precedes the construction of the other members.
    PruebaVentanas() : gui((AsegurarAplicacion(), TControlGUI::GetInstance())), anterior_(std::filesystem::current_path()) {
        Reiniciar();
        gui.NuevaRed();
        std::filesystem::current_path(carpeta.carpeta_);
    }
    ~PruebaVentanas() override {
        // Members are destroyed after this body, so the process has already left the private
        // folder when `carpeta` goes.
        std::filesystem::current_path(anterior_);
        Reiniciar();
    }

    static void Reiniciar() {
        ReiniciarEstadoCalculo();
        TControlVariable::GetInstance().Restablecer();
        TValoresPredeterminados::GetInstance().Reiniciar();
        TControlGUI::GetInstance().RestablecerPresentacion();
    }

    // Presses the grid's cell as the mouse does.
    static void PulsarCelda(TStringGrid& grid, int columna, int fila) {
        QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, grid.RectanguloCelda(columna, fila).center());
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, grid.RectanguloCelda(columna, fila).center());
    }

    TControlGUI& gui;
    CarpetaPrivada carpeta;
    TServicioMensajesGuion mensajes;
    TServicioDialogosGuion dialogos;
    TLanzadorProgramasGuion lanzador;
    TServicioVentanasGuion ventanas;
    // Built from the four services above, so it must stay declared after them: members are
    // initialised in order of declaration.
    TServiciosInterfaz servicios{mensajes, dialogos, lanzador, ventanas};

private:
    std::filesystem::path anterior_;
};
