#pragma once
// Program 15: design of a branched network. The design flow of every pipe comes from the
// demands by a walk of the tree from junction 1; then the head corrections are repeated while
// every pipe takes the list diameter that carries its design flow; finally the network is
// priced.
#include <vector>

#include "vururedu/HidraUtils.h"
#include "vururedu/RedAbierta.h"

namespace vururedu {

struct TUnCaudalDemandado {
    int i;     // from index
    int j;     // to index
    double Q;  // design flow
};
using TCaudalesDemandados = std::vector<TUnCaudalDemandado>;

class TDisNalvoAbiertas : public TRedAbierta {
public:
    // Cost of a pipe: K (1000 D)^x L, D in m and L in m.
    TDisNalvoAbiertas(int n, double rho, double mu, double coeficienteCosto, double exponenteCosto);

    void AddNodo(int numTuberias, int k, double cota, double demanda);
    // A pipe of junction `nodo`; diferencia: head of `otro` minus head of `propio`.
    void AddTuberia(int nodo, int propio, int otro, double caudalInicial, double diferencia, double Km, double ks,
                    double L, double D);
    void AddEmbalse(int r, double cabeza);
    void AddCaudalDemandado(int i, int j, double Q);

    // Reservoir 1 above junction 1; every other reservoir below its junction.
    void ComprobarCotasSupuestas() const;
    // Design flows of the tree below k (parent 0 for the root); refuses a network with a loop.
    void CalcularQ(int k, int padre);
    // Position of the pipe from clave to clave2 in junction clave's list.
    int BuscarIndice(int clave, int clave2) const;
    // Design flow of pipe j of junction k; 0 when it has none.
    double GetQd(int k, int j) const;

    void CalcularDZ(int k);
    double CalcularDij(int k, int j) const;
    double CalcularQij(int k, int j) const;
    void DyQ(int k);
    void CorregirCabezasNodos(TCotasAnteriores& anteriores, const EstructuraVector& lista);
    // Sweeps until no head moves more than the tolerance; gives the pass count. A failing
    // sweep is raised: a half-finished design is never returned.
    int ComprobarCabezas(TCotasAnteriores& anteriores, const EstructuraVector& lista, double tolerancia);
    double CalcularCosto() const;

    double GetQ(int k, int j) const { return Nodo(k).Tuberia(j).Q; }
    double GetD(int k, int j) const { return Nodo(k).Tuberia(j).D; }
    const TCaudalesDemandados& GetCaudalesDemandados() const { return caudales_; }

private:
    // Holds a junction fed by a single design pipe at the head where that pipe carries its design flow.
    void LimitarCabeza(int k, double antes);
    void RecorrerArbol(int k, int padre, std::vector<bool>& visitados);

    double nu_ = 0, coeficienteCosto_, exponenteCosto_;
    TCaudalesDemandados caudales_;
    EstructuraVector lista_;  // diameter list of the sweep under way
};

}  // namespace vururedu
