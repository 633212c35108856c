#pragma once
// Adjacency of the junctions of the head system: one list of entries per junction.
#include <vector>

// One entry: the neighbour junction (-1 for a source or none), the arc and the incidence sign.
struct TAdjacencyNode {
    int Vecino = -1;
    int Arco = -1;
    long double Valor = 0;
};

class TAdjacencyList {
public:
    // Refuses a negative size; existing lists beyond it are dropped.
    void SetSize(int N);
    int GetSize() const { return static_cast<int>(listas_.size()); }
    // Appends an entry to Nodo's list, growing the array when Nodo lies beyond it.
    void Add(int Nodo, int Vecino, long double Valor, int Arco);
    // An entry in each of the two lists.
    void AddBidirectional(int A, int B, int Arco);
    const std::vector<TAdjacencyNode>& GetListaDeNodo(int Nodo) const;
    bool Contiene(int Nodo, int Vecino) const;
    // Entries over all lists.
    int GetNumEntradas() const;

private:
    void Crecer(int Nodo);

    std::vector<std::vector<TAdjacencyNode>> listas_;
};
