#pragma once
// The network controller on a fresh empty network, with the catalogue, clock and formulas back
// at their start, and a small network built through the controller.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "logica/calculoHidraulico/Hidraulica.h"
#include "logica/control/ControlTiempo.h"
#include "logica/diseno/Costo.h"
#include "logica/red/ControlRed.h"
#include "logica/red/ControlVariable.h"
#include "logica/red/PertenenciaGrupos.h"
#include "logica/red/Red.h"
#include "logica/utilidades/NalvoError.h"
#include "tests/logica/utilidades/MensajePrueba.h"

// Groups that only record what the controller asks of them.
class GruposRegistrados : public TPertenenciaGrupos {
public:
    explicit GruposRegistrados(std::vector<std::string>& Registro) : registro_(Registro) {}
    void QuitarDeGrupos(const TItem& Elemento) override { registro_.push_back("Quitar " + Elemento.GetID()); }
    void VaciarGrupos() override { registro_.push_back("Vaciar"); }

private:
    std::vector<std::string>& registro_;
};

class ControlRedPrueba : public ::testing::Test {
protected:
    ControlRedPrueba() : control(TControlRed::GetInstance()) {
        Reiniciar();
        control.Inicializar();
        control.NuevaRed();
    }
    ~ControlRedPrueba() override {
        control.SetPertenenciaGrupos(nullptr);
        Reiniciar();
    }

    static void Reiniciar() {
        TControlTiempo::GetInstance().Reiniciar();
        THidraulica::GetInstance().Reiniciar();
        TControlVariable::GetInstance().Restablecer();
        TCosto::GetInstance().Reiniciar();
    }

    TRed& Red() { return control.GetRed(); }
    double SI(const std::string& Tipo, const std::string& Variable, const std::string& ID) {
        return Red().GetValorFromObjeto(Tipo, Variable, ID);
    }

    // N1 (0, 0, Z 10), N2 (100, 0, Z 20), N3 (200, 0, Z 30), reservoir E1 (0, 100, Z 50) at head 60;
    // pipes T1 N1-N2 and T2 N2-N3 (100 m, 0.2 m), T3 E1-N1.
    void RedBasica() {
        control.AddNodo("N1", 0, 0, 10, 0);
        control.AddNodo("N2", 100, 0, 20, 0);
        control.AddNodo("N3", 200, 0, 30, 0);
        control.AddEmbalse("E1", 0, 100, 50, 60);
        control.AddTubo("T1", "N1", "N2", 0.2, 100, 0.0001, 0);
        control.AddTubo("T2", "N2", "N3", 0.2, 100, 0.0001, 0);
        control.AddTubo("T3", "E1", "N1", 0.2, 100, 0.0001, 0);
    }

    static std::vector<std::string> IDs(const TListaIDs& Lista) {
        std::vector<std::string> ids;
        for (int i = 1; i <= Lista->Count(); ++i) ids.push_back(Lista->MoveTo(i)->GetID());
        return ids;
    }

    static bool EmpiezaCon(const std::string& Texto, const std::string& Prefijo) {
        return Texto.compare(0, Prefijo.size(), Prefijo) == 0;
    }

    TControlRed& control;
};
