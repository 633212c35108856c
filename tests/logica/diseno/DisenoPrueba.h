/*
 * Lets a test write a pipe network as one chain of calls: Nodo, Embalse and Tubo each add an
 * element to the owned TRed and return the same builder. Nodes and reservoirs go in before the
 * pipes that name them by ID. N and T dereference the lookup directly, so they need an ID that was
 * already added.
 */
#pragma once
// Small networks for the design tests, built through TRed's editing operations.
#include <memory>
#include <string>

#include "logica/red/Embalse.h"
#include "logica/red/Nodo.h"
#include "logica/red/Red.h"
#include "logica/red/Tubo.h"
#include "logica/utilidades/ListaOrdenadaAdaptador.h"

class RedDiseno {
public:
    RedDiseno() : red(std::make_unique<TRed>("Escenario_Base", TListaOrdenadaFabrica::GetInstance())) {}

    RedDiseno& Nodo(const std::string& ID, double Z, double Demanda = 0.01) {
        red->AddNodoDatos(ID, 0, 0, Z, Demanda);
        return *this;
    }
    RedDiseno& Embalse(const std::string& ID, double Carga, double Z = 0) {
        red->AddEmbalseDatos(ID, 0, 0, Z, Carga);
        return *this;
    }
    RedDiseno& Tubo(const std::string& ID, const std::string& Ini, const std::string& Fin, double L, double D = 0.2,
                    double Rugosidad = 1.5e-6) {
        // AddTubo takes the diameter before the length, the reverse of this method's own order.
        red->AddTubo(ID, Ini, Fin, D, L, Rugosidad, 0);
        return *this;
    }
    TNodo& N(const std::string& ID) const { return *red->GetNodo(ID); }
    TTubo& T(const std::string& ID) const { return *red->GetTubo(ID); }

    std::unique_ptr<TRed> red;
};

// A looped network that the own solvers size comfortably: R feeds A, the loop A-B-D-C-A.
inline RedDiseno RedLazo(double D = 0.3) {
    RedDiseno r;
    r.Embalse("R", 60).Nodo("A", 10).Nodo("B", 12).Nodo("C", 8).Nodo("D", 15);
    r.Tubo("T1", "R", "A", 500, D).Tubo("T2", "A", "B", 400, D).Tubo("T3", "A", "C", 400, D);
    r.Tubo("T4", "B", "D", 300, D).Tubo("T5", "C", "D", 300, D);
    return r;
}
