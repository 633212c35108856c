#pragma once
// Fixture of the water-hammer, resilience and rehabilitation window tests: the GUI controller on
// a new network, scripted services and clock, and control helpers.
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <stdexcept>
#include <string>

#include "interfaz/servicios/AplicacionPruebas.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "interfaz/servicios/LanzadorProgramasGuion.h"
#include "interfaz/servicios/ServicioDialogosGuion.h"
#include "interfaz/servicios/ServicioMensajesGuion.h"
#include "interfaz/servicios/ServicioPortapapeles.h"
#include "interfaz/servicios/ServicioReloj.h"
#include "interfaz/servicios/ServicioVentanas.h"
#include "logica/diseno/AG_Fugas.h"
#include "tests/interfaz/ControlGUIPrueba.h"
#include "tests/interfaz/ControlesPrueba.h"

class PruebaAriete : public ControlGUIPrueba, public ControlesPrueba {
protected:
    PruebaAriete() {
        AsegurarAplicacion();
        TAG_Fugas::GetInstance().Reiniciar();
    }
    ~PruebaAriete() override { TAG_Fugas::GetInstance().Reiniciar(); }

    // Reservoir "E" (head 100 m) feeding junctions "1" .. "8" 100 m apart along x, each taking
    // 2 L/s ("8" 30 L/s), and a branch "23" - "7b" off junction "4"; pipes of 0.3 m (branch 0.15 m).
    void RedLinea() {
        gui.AddEmbalse("E", false, 0, 0, 90, 100);
        std::string anterior = "E";
        for (int i = 1; i <= 8; ++i) {
            const std::string id = std::to_string(i);
            gui.AddNodo(id, false, 100.0 * i, 0, 0, i == 8 ? 0.03 : 0.002);
            gui.AddTubo("t" + id, anterior, id, 0.3, 100, 0.0001, 0, false);
            anterior = id;
        }
        gui.AddNodo("23", false, 400, 150, 0, 0.002);
        gui.AddNodo("7b", false, 400, 400, 0, 0.002);
        gui.AddTubo("r1", "4", "23", 0.15, 150, 0.0001, 0, false);
        gui.AddTubo("r2", "23", "7b", 0.15, 250, 0.0001, 0, false);
    }

    // A radio button or check box clicked on its indicator.
    static void Marcar(const QWidget& Ventana, const char* Boton) {
        auto& boton = Control<QAbstractButton>(Ventana, Boton);
        QTest::mouseClick(&boton, Qt::LeftButton, {}, QPoint(6, boton.height() / 2));
    }
    static void Escribir(const QWidget& Ventana, const char* Edit, const std::string& Texto) {
        auto& edit = Control<QLineEdit>(Ventana, Edit);
        edit.clear();
        QTest::keyClicks(&edit, QString::fromStdString(Texto));
    }
    static std::string Texto(const QWidget& Ventana, const char* Edit) {
        return Control<QLineEdit>(Ventana, Edit).text().toStdString();
    }

    TServicioMensajesGuion mensajes;
    TServicioDialogosGuion dialogos;
    TLanzadorProgramasGuion lanzador;
    TServicioVentanasGuion ventanas;
    TServiciosInterfaz servicios{mensajes, dialogos, lanzador, ventanas};
    TServicioRelojGuion reloj;
    TServicioPortapapelesGuion portapapeles;
};
