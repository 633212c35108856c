/*
 * Turns the network into arrays indexed by junction position or link order, then derives the
 * adjacency and the junction weights from them. PesosUniones needs a graph read with the same
 * criterion, or one richer in data: its at() calls throw when the flows or grade lines it needs
 * were not read.
 */
#include "logica/red/GrafoSectores.h"

#include <cmath>
#include <unordered_map>

#include "logica/red/ControlRed.h"
#include "logica/utilidades/Item.h"
#include "logica/utilidades/ListaGenerica.h"
#include "logica/utilidades/NalvoError.h"

TGrafoSectores LeerGrafoSectores(const TControlRed& red, TCriterioPeso criterio) {
    TGrafoSectores grafo;
    std::unordered_map<std::string, int> posicion;
    const auto uniones = red.GetListaUniones();
    for (uniones->First(); !uniones->Eof(); uniones->Next()) {
        // Runs before the push, so N() is the index this junction is about to take.
        posicion.emplace(uniones->GetActual()->GetID(), grafo.N());
        grafo.uniones.push_back(uniones->GetActual());
    }
    const auto PosicionDe = [&](const std::string& tubo, const std::string& unionID) {
        const auto encontrada = posicion.find(unionID);
        if (encontrada == posicion.end())
            throw NalvoError("El enlace " + tubo + " llega a una unión que no existe: " + unionID);
        return encontrada->second;
    };
    const TListaIDs tubos = red.GetListaIDTubos();
    for (tubos->First(); !tubos->Eof(); tubos->Next()) {
        const std::string& id = tubos->GetActual()->GetID();
        grafo.enlaces.push_back({PosicionDe(id, red.GetNodoInicialTubo(id)), PosicionDe(id, red.GetNodoFinalTubo(id))});
        if (criterio != TCriterioPeso::Topologia) grafo.caudales.push_back(red.GetValorVariable("TUBO", "CAUDAL", id));
    }
    if (criterio == TCriterioPeso::SumQLGH)
        for (const TItem* u : grafo.uniones)
            grafo.lgh.push_back(red.GetValorVariable(red.GetTipoUnion(u->GetID()), "LGH", u->GetID()));
    return grafo;
}

// Counts the link ends one place to the right, so the running sum turns them into start offsets.
// Three junctions with links 0-1 and 1-2 give inicio_ 0,1,3,4 and vecinos_ 1,0,2,1.
TAdyacencia::TAdyacencia(int N, const std::vector<TEnlaceSectores>& enlaces) : inicio_(N + 1, 0) {
    for (const TEnlaceSectores& e : enlaces) {
        ++inicio_[e.inicio + 1];
        ++inicio_[e.fin + 1];
    }
    for (int u = 0; u < N; ++u) inicio_[u + 1] += inicio_[u];
    vecinos_.resize(inicio_[N]);
    // Write cursors, one per junction; inicio_ itself must stay intact for Vecinos and Grado.
    std::vector<int> siguiente(inicio_.begin(), inicio_.end() - 1);
    for (const TEnlaceSectores& e : enlaces) {
        vecinos_[siguiente[e.inicio]++] = e.fin;
        vecinos_[siguiente[e.fin]++] = e.inicio;
    }
}

std::vector<double> PesosUniones(const TGrafoSectores& grafo, TCriterioPeso criterio) {
    std::vector<double> pesos(grafo.N(), 0.0);
    for (int k = 0; k < grafo.M(); ++k) {
        const TEnlaceSectores& e = grafo.enlaces[k];
        // Topologia assigns instead of adding, so a junction with several links still weighs 1.
        // Under the other criteria a zero flow adds to neither end.
        if (criterio == TCriterioPeso::Topologia) {
            pesos[e.inicio] = 1;
            pesos[e.fin] = 1;
        } else if (const double q = grafo.caudales.at(k); q < 0) {
            pesos[e.inicio] += std::fabs(q);
        } else if (q > 0) {
            pesos[e.fin] += q;
        }
    }
    if (criterio == TCriterioPeso::SumQLGH)
        for (int u = 0; u < grafo.N(); ++u) pesos[u] *= grafo.lgh.at(u);
    return pesos;
}
