/*
 * Keeps a growing array of entry lists, one per node index. Adding an entry extends the array as
 * needed, while reading a list demands an index that already exists.
 */
#include "logica/calculoHidraulico/AdjacencyList.h"

#include <algorithm>

#include "logica/calculoHidraulico/ESparseSolver.h"

void TAdjacencyList::SetSize(int N) {
    // Checked before the cast, which would turn a negative size into a huge unsigned one.
    if (N < 0) throw ESparseSolver("[TAdjacenyList.SetSize] : Tamaño negativo");
    listas_.resize(static_cast<size_t>(N));
}

void TAdjacencyList::Crecer(int Nodo) {
    // Adding to node 7 of a 3-node array leaves 8 lists, with 3 to 6 empty.
    if (Nodo >= GetSize()) listas_.resize(static_cast<size_t>(Nodo) + 1);
}

void TAdjacencyList::Add(int Nodo, int Vecino, long double Valor, int Arco) {
    if (Nodo < 0) throw ESparseSolver("[TAdjacenyList.Add] : Indice negativo");
    Crecer(Nodo);
    listas_[static_cast<size_t>(Nodo)].push_back({Vecino, Arco, Valor});
}

void TAdjacencyList::AddBidirectional(int A, int B, int Arco) {
    if (A < 0 || B < 0) throw ESparseSolver("[TAdjacenyList.AddBidirectional] : Indice de nodo negativo");
    // Growing once to the larger index makes both lists exist before either is written.
    Crecer(std::max(A, B));
    // When A equals B, both entries land in the same list.
    listas_[static_cast<size_t>(A)].push_back({B, Arco, 0});
    listas_[static_cast<size_t>(B)].push_back({A, Arco, 0});
}

const std::vector<TAdjacencyNode>& TAdjacencyList::GetListaDeNodo(int Nodo) const {
    if (Nodo < 0 || Nodo >= GetSize()) throw ESparseSolver("[TAdjacenyList.GetListaDeNodo] : Indice fuera de rango");
    return listas_[static_cast<size_t>(Nodo)];
}

bool TAdjacencyList::Contiene(int Nodo, int Vecino) const {
    // An index out of range throws here rather than answering false.
    const auto& lista = GetListaDeNodo(Nodo);
    return std::any_of(lista.begin(), lista.end(), [Vecino](const TAdjacencyNode& e) { return e.Vecino == Vecino; });
}

int TAdjacencyList::GetNumEntradas() const {
    size_t total = 0;
    for (const auto& lista : listas_) total += lista.size();
    return static_cast<int>(total);
}
