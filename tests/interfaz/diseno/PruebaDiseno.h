#pragma once
// Fixture of the design wizard's window tests: the GUI controller on a new network with the
// design settings at their start, scripted services and a wizard without an owner.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <string>

#include "interfaz/diseno/AsistenteDiseno.h"
#include "interfaz/diseno/GrupoRadio.h"
#include "interfaz/servicios/AplicacionPruebas.h"
#include "interfaz/servicios/CapturaPantalla.h"
#include "interfaz/servicios/LanzadorProgramasGuion.h"
#include "interfaz/servicios/ServicioDialogosGuion.h"
#include "interfaz/servicios/ServicioMensajesGuion.h"
#include "logica/diseno/AproximadorDiametros.h"
#include "logica/diseno/ControlDiseno.h"
#include "logica/diseno/Costo.h"
#include "logica/diseno/HarmonySearch.h"
#include "tests/interfaz/ControlGUIPrueba.h"
#include "tests/interfaz/ControlesPrueba.h"

class PruebaDiseno : public ControlGUIPrueba, public ControlesPrueba {
protected:
    PruebaDiseno() {
        AsegurarAplicacion();
        ReiniciarDiseno();
    }
    ~PruebaDiseno() override { ReiniciarDiseno(); }

    static void ReiniciarDiseno() {
        TControlDiseno::GetInstance().Reiniciar();
        TDiameterAproximer::GetInstance().Reiniciar();
        TCosto::GetInstance().Reiniciar();
        THarmonySearch::GetInstance().Reiniciar();
    }

    // Chooses the radio item of that text by hand.
    static void Elegir(const QWidget& Ventana, const char* Grupo, const std::string& Item) {
        auto& grupo = Control<TGrupoRadio>(Ventana, Grupo);
        for (int i = 0; i < grupo.Cuenta(); ++i)
            if (grupo.Boton(i)->text().toStdString() == Item) {
                // On the indicator: a radio button takes clicks only on its indicator and text.
                QTest::mouseClick(grupo.Boton(i), Qt::LeftButton, {}, QPoint(6, grupo.Boton(i)->height() / 2));
                return;
            }
        throw std::runtime_error("sin item " + Item);
    }
    static void Escribir(const QWidget& Ventana, const char* Edit, const std::string& Texto) {
        auto& edit = Control<QLineEdit>(Ventana, Edit);
        edit.clear();
        QTest::keyClicks(&edit, QString::fromStdString(Texto));
    }
    static std::string Texto(const QWidget& Ventana, const char* Edit) {
        return Control<QLineEdit>(Ventana, Edit).text().toStdString();
    }
    // Clicks the list entry of that text.
    static void ClickEnLista(QListWidget& Lista, const std::string& Texto) {
        const auto items = Lista.findItems(QString::fromStdString(Texto), Qt::MatchExactly);
        if (items.isEmpty()) throw std::runtime_error("sin entrada " + Texto);
        Lista.scrollToItem(items.front());
        QTest::mouseClick(Lista.viewport(), Qt::LeftButton, {}, Lista.visualItemRect(items.front()).center());
    }
    // Windows the scripted service showed, by object name, in order.
    std::vector<std::string> Mostradas() const {
        std::vector<std::string> nombres;
        for (const TVentanaMostrada& v : ventanas.Mostradas())
            nombres.push_back((v.ventana ? v.ventana->objectName().toStdString() : "(liberada)") +
                              (v.modal ? " modal" : ""));
        return nombres;
    }

    TServicioMensajesGuion mensajes;
    TServicioDialogosGuion dialogos;
    TLanzadorProgramasGuion lanzador;
    TServicioVentanasGuion ventanas;
    TServiciosInterfaz servicios{mensajes, dialogos, lanzador, ventanas};
    TControlDiseno& diseno = TControlDiseno::GetInstance();
};
