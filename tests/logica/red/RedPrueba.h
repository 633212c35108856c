/*
 * Builds networks one element at a time: a test calls the union and arc helpers, which create the
 * element against the fixture's graph, add it there and hand back a plain pointer for the test to
 * read or change. The test must not delete these pointers, since the graph owns them. The
 * singletons in Reiniciar are put back both before and after a test, so a step count set through
 * Reloj does not reach the next one. EmpiezaCon stands apart from the fixture and checks how an
 * error text begins.
 */
#pragma once
// Small networks for the element tests: a graph that owns what is added to it, with the
// process-wide clock, formulas, catalogue and friction equation back at their start.
#include <exception>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "logica/calculoHidraulico/EcuacionFriccionActual.h"
#include "logica/calculoHidraulico/Hidraulica.h"
#include "logica/control/ControlTiempo.h"
#include "logica/control/ControlVersion.h"
#include "logica/red/Bomba.h"
#include "logica/red/ControlValvula.h"
#include "logica/red/ControlVariable.h"
#include "logica/red/Embalse.h"
#include "logica/red/Nodo.h"
#include "logica/red/Tanque.h"
#include "logica/red/Tubo.h"
#include "logica/red/Valvula.h"
#include "logica/utilidades/Grafo.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"
#include "logica/utilidades/NalvoError.h"
#include "tests/logica/utilidades/MensajePrueba.h"

class RedPrueba : public ::testing::Test {
protected:
    // The graph is constructed before this body runs but is still empty, so the elements of a test
    // are all created after the reset.
    RedPrueba() : grafo(TListaOrdenadaFabrica::GetInstance()) { Reiniciar(); }
    ~RedPrueba() override { Reiniciar(); }

    static void Reiniciar() {
        TControlTiempo::GetInstance().Reiniciar();
        THidraulica::GetInstance().Reiniciar();
        TControlVersion::GetInstance().Reiniciar();
        TControlVariable::GetInstance().Restablecer();
        TEcuacionFriccionActual::Reiniciar();
    }

    // The clock at Paso of Pasos steps.
    static void Reloj(int Pasos, int Paso) {
        TControlTiempo::GetInstance().SetNumPasos(Pasos);
        TControlTiempo::GetInstance().SetTimeIndex(Paso);
    }

    template <class U>
    U* AddUnion(std::unique_ptr<U> u) {
        // The smart pointer keeps the union until AddUnion returns, so a union refused with an
        // exception is freed here; release then leaves the graph as its owner.
        grafo.AddUnion(u.get());
        return u.release();
    }
    template <class A>
    A* AddArco(A* a) {
        grafo.AddArco(a);
        return a;
    }

    // Height comes before the plan position here, unlike in the constructor: Nodo("N1", 10) is a
    // node at the origin with Z 10.
    TNodo* Nodo(const std::string& ID, double Z = 0, double X = 0, double Y = 0) {
        return AddUnion(std::make_unique<TNodo>(ID, &grafo, X, Y, Z));
    }
    TEmbalse* Embalse(const std::string& ID, double LGH, double Z = 0) {
        return AddUnion(std::make_unique<TEmbalse>(ID, &grafo, 0, 0, Z, LGH));
    }
    TTanque* Tanque(const std::string& ID, double Z = 0, const std::string& Tipo = "COMPENSACION") {
        return AddUnion(std::make_unique<TTanque>(ID, &grafo, 0, 0, Z, Tipo));
    }
    TTubo* Tubo(const std::string& ID, const std::string& Ini, const std::string& Fin, double D = 0.2,
                double L = 100, double ks = 0.0001, double K = 0) {
        auto* tubo = AddArco(new TTubo(ID, &grafo, Ini, Fin));
        tubo->SetValores(D, L, ks, K);
        return tubo;
    }
    TValvula* Valvula(const std::string& Tipo, const std::string& ID, const std::string& Ini, const std::string& Fin,
                      double Posicion = 5, double Z = 0, double L = 10) {
        return AddArco(TControlValvula::GetInstance().CrearValvula(Tipo, ID, Ini, Fin, Posicion, Z, 0.2, L, 0.0001,
                                                                   0.5, &grafo));
    }
    TBomba* Bomba(const std::string& ID, const std::string& Ini, const std::string& Fin, double H1 = 50,
                  double H2 = 45, double H3 = 30, double Q1 = 0, double Q2 = 0.05, double Q3 = 0.1) {
        return AddArco(new TBomba(ID, Ini, Fin, H1, H2, H3, Q1, Q2, Q3, 0.3, 1, 0.0001, 0, &grafo));
    }

    TGrafo grafo;
};

// The message of a failed assertion starts with its text; the unit and line follow.
inline ::testing::AssertionResult EmpiezaCon(const std::string& Mensaje, const std::string& Inicio) {
    // Searching backwards from position 0 can match only at the very start, so a later occurrence
    // of the text does not count.
    if (Mensaje.rfind(Inicio, 0) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << Mensaje << "\" no empieza con \"" << Inicio << "\"";
}
