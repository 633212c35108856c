#pragma once
// What the open-network calculators (programs 14 and 15) share below their windows: the three
// grids as texts, the node-to-reservoir rows built from the reservoir counts, the check that
// the node-to-node pipes join the nodes into one tree, and the pipes listed in the results.
#include <string>
#include <utility>
#include <vector>

#include "vururedu/RedAbierta.h"
#include "vururedu/ventanas/DatosTuberias.h"

namespace vururedu {

// Columns of the node grid after "Nodo".
enum TColumnaNodo { kNoEmbalses, kCaudalLateral, kAlturaSupuesta };

// The grids of an open network as typed, with the units chosen for their columns.
struct TGrillasRedAbierta {
    TFilasTuberias nodos;       //!< node rows 1..n: "No. Embalses", "Caudal lateral", "Altura supuesta"
    TFilasTuberias embalses;    //!< node-to-reservoir rows, every column ("Del Nodo" first)
    TFilasTuberias nodoANodo;   //!< node-to-node rows, every column ("Nodo inicial" first)
    std::string unidadCotaNodo, unidadCaudalLateral, unidadLongitud, unidadRugosidad, unidadCotaEmbalse;
    std::string unidadDiametro;       //!< of the checked pipes (program 14)
    std::string unidadCaudalDemanda;  //!< of the demanded flows (program 15)
    TCampoTexto densidad, viscosidad;

    int NumNodos() const { return static_cast<int>(nodos.size()); }
    // A cell, empty beyond the typed rows and columns.
    static const std::string& Celda(const TFilasTuberias& filas, int fila, int columna);
    // The assumed head of node k (1..n) in metres of water.
    double CotaNodo(int k) const;
};

// A height as typed in its unit, in metres of water.
double MetrosAgua(double valor, const std::string& unidad);

// "Del Nodo" and "Al Embalse" of every node-to-reservoir row: for each node in order, its
// reservoirs 1..count. A count that is not an integer raises the conversion error.
std::vector<std::pair<int, int>> FilasEmbalses(const TFilasTuberias& nodos);

// The node-to-node pipes must join nodes 1..n into one tree: a row naming a node outside 1..n,
// a pipe from a node to itself or a pipe between nodes already joined is refused naming its row,
// and a node left apart is refused by its number.
class TArbolNodos {
public:
    explicit TArbolNodos(int n);
    void Unir(int fila, int inicial, int final);
    void ComprobarUnidos();

private:
    int Raiz(int k);
    std::vector<int> padres_;
};

// A pipe as the results list it: "Nodo " + i and "Embalse " + r or "Nodo " + j (i < j, so each
// pipe between nodes once), and where the network holds it (node, pipe of that node).
struct TTramoListado {
    std::string desde, hasta;
    int nodo, tuberia;
};
std::vector<TTramoListado> TramosListados(const TRedAbierta& red);

// Results of a run: the head of each node, the rows of the pipe grid ("Desde", "Hasta" and the
// values), the passes, and the cost for the design.
struct TResultadosRedAbierta {
    std::vector<std::string> cotas;
    std::vector<std::vector<std::string>> tramos;
    int pasos = 0;
    std::string costo;
};

}  // namespace vururedu
