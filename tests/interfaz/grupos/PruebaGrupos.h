#pragma once
// Fixture of the group, action and scenario windows: the GUI controller on the small network
// with every element kind, scripted services, only the base scenario, and helpers that act on
// controls as the user does.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "interfaz/servicios/AplicacionPruebas.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "interfaz/servicios/LanzadorProgramasGuion.h"
#include "interfaz/servicios/ServicioDialogosGuion.h"
#include "interfaz/servicios/ServicioMensajesGuion.h"
#include "interfaz/servicios/ServiciosInterfaz.h"
#include "logica/grupos/Calibra.h"
#include "logica/grupos/Grupo.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "tests/interfaz/ControlGUIPrueba.h"

class PruebaGrupos : public ControlGUIPrueba {
protected:
    PruebaGrupos() {
        AsegurarAplicacion();
        SoloEscenarioBase();
        RedCompleta();
    }
    ~PruebaGrupos() override { SoloEscenarioBase(); }

    static void SoloEscenarioBase() {
        TCalibra& calibra = TCalibra::GetInstance();
        calibra.DeleteEscenarios();
        calibra.AddEscenarioDescripcion("Escenario_Base", "Este es el escenario Base (Predefinido)");
    }

    template <class T>
    static T* Hijo(QWidget& ventana, const char* nombre) {
        T* hijo = ventana.findChild<T*>(nombre);
        EXPECT_NE(hijo, nullptr) << nombre;
        return hijo;
    }
    // Chooses the entry as the user does (the change handler runs).
    static void Elegir(QComboBox* combo, const std::string& texto) {
        const int i = combo->findText(QString::fromStdString(texto));
        ASSERT_GE(i, 0) << texto;
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
    static void Teclear(QLineEdit* edit, const std::string& texto) {
        edit->clear();
        QTest::keyClicks(edit, QString::fromStdString(texto));
    }
    static void Pulsar(QAbstractButton* boton) { QTest::mouseClick(boton, Qt::LeftButton); }
    static std::vector<std::string> Textos(const QListWidget& lista) {
        std::vector<std::string> textos;
        for (int i = 0; i < lista.count(); ++i) textos.push_back(lista.item(i)->text().toStdString());
        return textos;
    }
    static std::vector<std::string> Textos(const QComboBox& combo) {
        std::vector<std::string> textos;
        for (int i = 0; i < combo.count(); ++i) textos.push_back(combo.itemText(i).toStdString());
        return textos;
    }
    static void Marcar(QListWidget& lista, const std::vector<std::string>& textos) {
        for (const std::string& t : textos) {
            const auto entradas = lista.findItems(QString::fromStdString(t), Qt::MatchExactly);
            ASSERT_EQ(entradas.size(), 1) << t;
            entradas.front()->setCheckState(Qt::Checked);
        }
    }
    // A junction group by a condition on their elevation (N1 10, N2 20, N3 30, N4 10 m).
    void GrupoPorCota(const std::string& id, const std::string& descripcion, const std::string& operador, double a) {
        gui.CrearGrupo(id, descripcion, "NODO", "Z", gui.GetUnidadVariable("NODO", "Z"), operador, a, 0);
    }
    // Texts of the plain message boxes.
    std::vector<std::string> Avisos() const {
        std::vector<std::string> avisos;
        for (const TMensajeMostrado& m : mensajes.Mensajes())
            if (!m.esError) avisos.push_back(m.texto);
        return avisos;
    }
    // Members of a group, in the group's order.
    std::vector<std::string> Miembros(const std::string& grupo) {
        std::vector<std::string> ids;
        for (const auto* m : gui.GetGrupo(grupo).GetMiembros()) ids.push_back(m->GetID());
        return ids;
    }

    TServicioMensajesGuion mensajes;
    TServicioDialogosGuion dialogos;
    TLanzadorProgramasGuion lanzador;
    TServicioVentanasGuion ventanas;
    TServiciosInterfaz servicios{mensajes, dialogos, lanzador, ventanas};
};
