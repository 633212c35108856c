#pragma once
// Fixture of the result windows: the application, scripted services and the GUI controller on
// a small network solved over three steps (00:00, 01:00, 02:00). Reservoir E1 feeds the
// junctions "1" to "4" and tank K1; check valve V1, pressure-reducing valve R1, and two pumps
// added out of ID order (B1, then B0).
#include <QComboBox>
#include <QTest>
#include <stdexcept>

#include "interfaz/servicios/AplicacionPruebas.h"
#include "interfaz/servicios/LanzadorProgramasGuion.h"
#include "interfaz/servicios/ServicioDialogosGuion.h"
#include "interfaz/servicios/ServicioMensajesGuion.h"
#include "interfaz/servicios/ServicioPortapapeles.h"
#include "interfaz/servicios/ServiciosInterfaz.h"
#include "tests/interfaz/ControlGUIPrueba.h"

// The application exists before any widget of the fixture.
struct ConAplicacion {
    ConAplicacion() { AsegurarAplicacion(); }
};

class ResultadosPrueba : private ConAplicacion, public ControlGUIPrueba {
protected:
    void RedPeriodoExtendido() {
        gui.AddEmbalse("E1", false, 0, 0, 90, 100);
        gui.AddNodo("1", false, 100, 0, 10, 1);
        gui.AddNodo("2", false, 200, 0, 20, 1);
        gui.AddNodo("3", false, 200, 100, 30, 1);
        gui.AddNodo("4", false, 0, 100, 10, 1);
        gui.AddTanque("K1", "COMPENSACION", 300, 0, 40, false);
        gui.UpdateTanque("K1", "COMPENSACION", 300, 0, 40, 0, 30, 0.5, 5, 0, "0");
        gui.SetDiametroTanque("K1", 50);
        gui.AddTubo("T1", "E1", "1", 0.3, 100, 0.0001, 0, false);
        gui.AddTubo("T2", "1", "2", 0.2, 100, 0.0001, 0, false);
        gui.AddTubo("T3", "3", "2", 0.2, 150, 0.0001, 0, false);
        gui.AddTubo("T4", "2", "K1", 0.2, 100, 0.0001, 0, false);
        gui.AddValvulaNueva("CHEQUE", "V1", "1", "4", 0.2, 100, 0.0001, 0, false);
        gui.AddValvulaNueva("VRP", "R1", "4", "3", 0.2, 100, 0.0001, 0, false);
        gui.AddBombaTubo("B1", "E1", "4", 30, 25, 15, 5, 10, 15, 0.2, 10, 0.0001, 0);
        gui.AddBombaTubo("B0", "E1", "1", 20, 15, 5, 5, 10, 15, 0.2, 10, 0.0001, 0);
        gui.SetHoraInicial("00:00");
        gui.SetDeltaTiempo("01:00");
        gui.SetDuracion("02:00");
    }

    void Resolver() {
        RedPeriodoExtendido();
        gui.CalcularDinamico();
    }

    TServicioMensajesGuion mensajes;
    TServicioDialogosGuion dialogos;
    TLanzadorProgramasGuion lanzador;
    TServicioVentanasGuion ventanas;
    TServiciosInterfaz servicios{mensajes, dialogos, lanzador, ventanas};
    TServicioPortapapelesGuion portapapeles;
};

template <class Control>
Control& Hijo(QObject& ventana, const char* nombre) {
    auto* control = ventana.findChild<Control*>(nombre);
    if (control == nullptr) throw std::runtime_error(std::string("no control ") + nombre);
    return *control;
}

// Chooses the entry as the user does.
inline void ElegirIndice(QComboBox& combo, int indice) {
    combo.setCurrentIndex(indice);
    emit combo.activated(indice);
}

// Chooses the entry with the text as the user does.
inline void ElegirTexto(QComboBox& combo, const std::string& texto) {
    const int indice = combo.findText(QString::fromStdString(texto));
    ASSERT_GE(indice, 0) << texto;
    ElegirIndice(combo, indice);
}

inline std::vector<std::string> TextosCombo(const QComboBox& combo) {
    std::vector<std::string> textos;
    for (int i = 0; i < combo.count(); ++i) textos.push_back(combo.itemText(i).toStdString());
    return textos;
}
