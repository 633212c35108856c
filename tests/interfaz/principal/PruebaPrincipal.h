#pragma once
// Fixture of the main window's tests: the application, scripted services and clock, a private
// folder for the log and the files, and the GUI controller back at its start between tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

#include "interfaz/ControlGUI.h"
#include "interfaz/graficos/ChartVisualizacion.h"
#include "interfaz/principal/FormaInterfaz1.h"
#include "interfaz/servicios/AplicacionPruebas.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "interfaz/servicios/LanzadorProgramasGuion.h"
#include "interfaz/servicios/ServicioDialogosGuion.h"
#include "interfaz/servicios/ServicioMensajesGuion.h"
#include "interfaz/utilidades/ControlColor.h"
#include "interfaz/utilidades/SerieGrafica.h"
#include "logica/control/ValoresPredeterminados.h"
#include "logica/red/ControlVariable.h"
#include "tests/logica/calculoHidraulico/CalculoRedPrueba.h"
#include "tests/logica/utilidades/MensajePrueba.h"
#include "tests/persistencia/CarpetaTemporal.h"

// The scripted messages, with a look at the window as each one is shown.
class TMensajesPrueba : public TServicioMensajesGuion {
public:
    void Mostrar(const std::string& Texto) override {
        if (alMostrar) alMostrar(Texto);
        TServicioMensajesGuion::Mostrar(Texto);
    }
    void MostrarError(const std::string& Texto) override {
        if (alMostrar) alMostrar(Texto);
        TServicioMensajesGuion::MostrarError(Texto);
    }
    std::function<void(const std::string&)> alMostrar;
};

class PruebaPrincipal : public ::testing::Test, protected CarpetaPrivada {
protected:
    PruebaPrincipal() {
        AsegurarAplicacion();
        Reiniciar();
        reloj.FijarAhora({2026, 12, 15, 9, 5, 0});
    }
    ~PruebaPrincipal() override {
        ventana.reset();
        Reiniciar();
    }

    static void Reiniciar() {
        ReiniciarEstadoCalculo();
        TControlVariable::GetInstance().Restablecer();
        TValoresPredeterminados::GetInstance().Reiniciar();
        TControlColor::GetInstance().Reiniciar();
        TControlGUI::GetInstance().NuevaRed();
        // The window's display settings outlive it: each test starts from their start values.
        TControlGUI::GetInstance().RestablecerPresentacion();
    }

    TFormaInterfaz1& Crear() {
        ventana = std::make_unique<TFormaInterfaz1>(servicios, carpeta_ / "Log Interfaz");
        ventana->show();
        return *ventana;
    }

    // Reservoir E1 (0, 0) at head 100 and a chain of junctions N1..Nn, 100 m apart, at Z.
    void Cadena(int N, double Z) {
        gui.AddEmbalse("E1", false, 0, 0, 90, 100);
        std::string anterior = "E1";
        for (int i = 1; i <= N; ++i) {
            const std::string id = "N" + std::to_string(i);
            gui.AddNodo(id, false, 100.0 * i, 50.0 * (i % 2), Z, 0.001);
            gui.AddTubo("T" + std::to_string(i), anterior, id, 0.3, 100, 0.0001, 0, false);
            anterior = id;
        }
    }

    // Reservoir E1 feeding a 3 x 3 grid of junctions N1..N9, 100 m apart, rising to the far corner.
    void Malla() {
        gui.AddEmbalse("E1", false, 0, 0, 40, 80);
        for (int f = 0; f < 3; ++f)
            for (int c = 0; c < 3; ++c)
                gui.AddNodo("N" + std::to_string(3 * f + c + 1), false, 100.0 * (c + 1), 100.0 * f, 20 + 5 * f + 3 * c,
                            0.002);
        gui.AddTubo("T0", "E1", "N1", 0.3, 100, 0.0001, 0, false);
        int t = 1;
        for (int f = 0; f < 3; ++f)
            for (int c = 0; c < 3; ++c) {
                const std::string n = "N" + std::to_string(3 * f + c + 1);
                if (c < 2)
                    gui.AddTubo("T" + std::to_string(t++), n, "N" + std::to_string(3 * f + c + 2), 0.2, 100, 0.0001, 0,
                                false);
                if (f < 2)
                    gui.AddTubo("T" + std::to_string(t++), n, "N" + std::to_string(3 * f + c + 4), 0.2, 100, 0.0001, 0,
                                false);
            }
    }

    QToolButton* Boton(const char* Nombre) const { return ventana->findChild<QToolButton*>(Nombre); }
    void Pulsar(const char* Nombre) const {
        QToolButton* boton = Boton(Nombre);
        ASSERT_NE(boton, nullptr) << Nombre;
        boton->click();
    }
    // The main window at its own size (the shared helper shrinks a window to its contents).
    void Pantalla(const std::string& Nombre) const {
        std::filesystem::create_directories(CarpetaPantallas());
        ASSERT_TRUE(ventana->grab().save(QString::fromStdString((CarpetaPantallas() / (Nombre + ".png")).string())));
    }
    // A series put on the map that only a redraw takes away (it expires with the redraw).
    std::weak_ptr<TSerieGrafica> Testigo() const { return ventana->Mapa().Escena().AgregarSerie<TSeriePuntos>(); }

    std::string LeerLog() const { return Leer((carpeta_ / "Log Interfaz" / "log_12-15-2026.txt").string()); }
    std::vector<std::string> Textos() const { return mensajes.Textos(); }
    std::vector<std::string> Errores() const { return mensajes.Errores(); }

    TControlGUI& gui = TControlGUI::GetInstance();
    TMensajesPrueba mensajes;
    TServicioDialogosGuion dialogos;
    TLanzadorProgramasGuion lanzador;
    TServicioVentanasGuion ventanas;
    TServicioRelojGuion reloj;
    TServicioPortapapelesGuion portapapeles;
    TServiciosPrincipal servicios{mensajes, dialogos, lanzador, ventanas, reloj, portapapeles};
    std::unique_ptr<TFormaInterfaz1> ventana;
};
