#pragma once
// The network as the sectorisation engine sees it: junctions (nodes, reservoirs, tanks) in
// byte-wise ID order, links in ID order with their end positions, and optionally each link's
// flow and each junction's grade line (display units, read after the caller's hydraulic run).
// The adjacency and the junction weights are built from it.
#include <span>
#include <string>
#include <vector>

class TControlRed;
class TItem;

enum class TCriterioPeso {
    Topologia,  //!< every linked junction weighs 1
    SumQ,       //!< the flows entering the junction
    SumQLGH,    //!< those flows times the junction's grade line
};

struct TEnlaceSectores {
    int inicio;  //!< position of the start junction, from 0
    int fin;     //!< position of the end junction, from 0
};

struct TGrafoSectores {
    std::vector<TItem*> uniones;          //!< the network's own junction objects
    std::vector<TEnlaceSectores> enlaces;
    std::vector<double> caudales;         //!< per link; empty under Topologia
    std::vector<double> lgh;              //!< per junction; only under SumQLGH

    int N() const { return static_cast<int>(uniones.size()); }
    int M() const { return static_cast<int>(enlaces.size()); }
};

// Reads the junctions and links of the network, with what the criterion needs. A link whose
// end is not a junction fails naming both.
TGrafoSectores LeerGrafoSectores(const TControlRed& red, TCriterioPeso criterio);

// Per junction, the position of the junction at the other end of each of its link ends, in
// link order (parallel links repeat an entry; a link to itself gives two).
class TAdyacencia {
public:
    TAdyacencia(int N, const std::vector<TEnlaceSectores>& enlaces);

    std::span<const int> Vecinos(int u) const {
        return {vecinos_.data() + inicio_[u], static_cast<size_t>(inicio_[u + 1] - inicio_[u])};
    }
    int Grado(int u) const { return inicio_[u + 1] - inicio_[u]; }
    int N() const { return static_cast<int>(inicio_.size()) - 1; }

private:
    std::vector<int> inicio_;
    std::vector<int> vecinos_;
};

// Weight of every junction by the criterion: Topologia gives 1 to both ends of each link;
// otherwise a link's flow Q < 0 adds |Q| to its start and Q > 0 adds Q to its end, in link
// order; SumQLGH then multiplies each weight by the junction's grade line.
std::vector<double> PesosUniones(const TGrafoSectores& grafo, TCriterioPeso criterio);
