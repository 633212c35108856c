#pragma once
// Box covering of a network's junctions: boxes are balls of r hops around a centre, grown over
// junctions not covered yet; each box takes the uncovered junction whose ball weighs most (the
// first in list order on equal weights). Ball weights are kept between boxes and recomputed
// only for the junctions within r hops of the last box.
#include <functional>
#include <vector>

#include "logica/red/GrafoSectores.h"

class TCoberturaCajas {
public:
    TCoberturaCajas(const TAdyacencia& adyacencia, const std::vector<double>& pesos);

    // Covers every junction; sector[u] gets the number (1, 2, ...) of the box that covers it.
    // alCubrir receives the number of covered junctions after each box. Answers the box count.
    int Cubrir(int radio, std::vector<int>& sector, const std::function<void(int)>& alCubrir);

private:
    struct TBola {
        double peso;
        int tamano;
    };
    // Grows the ball around the centre over the uncovered junctions, in hop order and, within a
    // hop, in frontier and adjacency order; the weight sums the centre first, then each junction
    // as it joins. With a box number, the members get it.
    TBola Crecer(int centro, int radio, std::vector<int>& sector, int caja);
    // The uncovered junctions within r hops of the junctions of the last box.
    void Afectadas(const std::vector<int>& caja, int radio, const std::vector<int>& sector);

    const TAdyacencia& adyacencia_;
    const std::vector<double>& pesos_;
    std::vector<unsigned> visita_;  //!< generation of the last walk that reached each junction
    unsigned generacion_ = 0;
    std::vector<int> alcanzadas_;   //!< junctions of the last walk, in the order reached
};
